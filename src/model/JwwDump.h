#pragma once
/// A readable listing of a drawing for checking files by eye and in tests:
/// the version, a header summary, the entity counts per class (top level
/// and inside block definitions) and one line per entity.

#include <string>

class CJwwDoc;

/// The listing of `doc`, lines ending in "\n".  Numbers are written in their
/// shortest exact form, texts in UTF-8 with C escapes.
std::string DumpJwwDocument(const CJwwDoc& doc);

/// The listing without the entity lines: version, header summary, counts
/// per class and block definitions.
std::string DumpJwwSummary(const CJwwDoc& doc);
