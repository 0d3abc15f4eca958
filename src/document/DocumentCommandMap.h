#pragma once
// The drawing document's own commands, by their command numbers: the menu,
// the tool bars and the main frame send a number the frame does not handle
// itself here.

#include <set>

class CJwwDoc;
class DrawingLifecycle;

/// The numbers `RunDocumentCommand` handles.
const std::set<int>& DocumentCommandNumbers();

/// Runs the document command `command` on the drawing of `life`; false
/// when the number is not one of the document's.
bool RunDocumentCommand(DrawingLifecycle& life, int command);

/// Whether the document command may run on `doc` now (its menu item and
/// button are enabled): the text commands and the selection by kind need
/// an entity in the drawing; the size steps, the code pens and the duct and
/// fitting pastes a selected one; the others always may.  True for a
/// number that is not one of the document's.
bool DocumentCommandEnabled(const CJwwDoc& doc, int command);
