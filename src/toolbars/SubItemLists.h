#pragma once
/// The detail and work-form lists that the pipe, duct and duct-fitting
/// pages share, and the swatch of the base colour of their choice: the
/// places and items of the sub-item table as "code.name".

#include <cstdint>

#include "toolbars/ComboList.h"

class CPenNameColorNoKikai;
class CSunpouZokusei;

struct SubItemLists {
  ComboList Detail;
  ComboList WorkForm;
  /// The base colour number the swatch shows (-1: no row).
  int Swatch = -1;

  /// Refills both lists from the table's rows, each text once, in row order.
  void Fill(const CPenNameColorNoKikai& table);
  /// Selects the detail and work form of a sub-item colour number (the
  /// first entries that begin with its place and item texts; with a number
  /// no row has, the first entries) and shows the base colour.  Writes no
  /// record.
  void SelectWorkForm(const CPenNameColorNoKikai& table, int colorNo);
  /// A new detail or work form: the record takes the pair's colour number
  /// as `SenColorIndex` and its base colour as `SenColorNo` ("%d\n").  False,
  /// nothing written, while either list has no selection.
  bool ApplyTo(const CPenNameColorNoKikai& table, CSunpouZokusei& record);
};
