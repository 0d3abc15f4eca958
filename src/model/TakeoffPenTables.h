#pragma once
/// The main frame's tables that the takeoff attribute operations read pens
/// from.  A null pointer stands for a table the frame does not have; the
/// operations are given no tables at all when there is no main frame.

class CMaterialList;
class CPenNameColorNoKikai;
class CPenNameWidthNoKikai;

struct TakeoffPenTables {
  /// Pen number (line code) to display width and colour.
  const CPenNameWidthNoKikai* penNumbers = nullptr;
  /// Sub-item colour number (text code) to base colour number.
  const CPenNameColorNoKikai* subItems = nullptr;
  /// Cable numbers of wiring text codes, protection pipes of wiring line
  /// codes.
  const CMaterialList* cables = nullptr;
  const CMaterialList* pipes = nullptr;
};
