#pragma once
/// Applies the renumberings of a pen-number table merge to a drawing.

#include <string>

class CJwwDoc;
struct CPenMergeResult;

/// Every dimension of the drawing, in the entity list and inside the block
/// definitions, whose line part carries a merged entry's old number takes
/// the new number as its line's curve number, the entry's display width as
/// its line's pen width and the entry's colour number as its text's pen
/// colour.  Each dimension is looked up once with the number it had before,
/// so the renumberings apply all at once.  Returns the number of dimensions
/// that changed.
int ApplyPenMerge(CJwwDoc& doc, const CPenMergeResult& merge);

/// The notice for entries the merge could not place ("" when none was
/// dropped): their names and numbers.
std::string DroppedPenNotice(const CPenMergeResult& merge);
