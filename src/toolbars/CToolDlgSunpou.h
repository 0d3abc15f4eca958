#pragma once
/// The pipe page: the detail and work form (together the sub-item colour
/// number) and the pipe size, or in accessory mode the accessory, of new
/// pipe dimensions; each choice goes at once into the general record and
/// the pen template.  The commands read the record and the "＆" text.

#include <cstdint>
#include <string>
#include <vector>

#include "toolbars/ComboList.h"
#include "toolbars/SubItemLists.h"
#include "toolbars/ToolPage.h"

class CPenNameWidthNoKikai;

class CToolDlgSunpou : public ToolPage {
 public:
  explicit CToolDlgSunpou(ToolHost& host);

  SubItemLists Lists;
  /// Sizes (list mode 0: pen numbers below 20000) or accessories (mode 1:
  /// above 20000) of the pen-number table; `PenNumbers` holds each entry's
  /// number text.
  ComboList Size;
  std::vector<std::string> PenNumbers;
  int ListMode = 0;
  /// "サイズ" or "名称".
  std::string SizeLabel = "サイズ";
  int SizeSwatch = 0;
  /// The "＆" field: text appended to each new pipe dimension's text
  /// ("×1" to "×16", or anything typed).
  ComboList Suffix{true};

  /// Switches between sizes (0) and accessories (1) and refills the lists.
  void SetListMode(int mode);
  /// Refills the three lists and selects from the current settings: the
  /// detail and work form of the record's `SenColorIndex`, the size of the
  /// pen template's number (the same name first, else the first that begins
  /// with it, else the second entry).
  void ReloadLists();
  /// A size was chosen: its colour, pen number and width go into the
  /// general record, its number into the pen template.
  void OnSizeChanged();
  /// A detail or work form was chosen.
  void OnDetailChanged();
  /// Shows a picked pipe dimension's sub-item colour number and pen number.
  void SelectByCode(int colorNo, std::uint32_t penNumber);

  /// The pen-number table editor's result: with `ok` the edited table
  /// becomes the main frame's, is written to "pipwidno.txt" and the lists
  /// are filled again.
  void ApplyPenTableEdit(bool ok, const CPenNameWidthNoKikai& edited);
  /// "配管図形の値を更新": the pipe dimensions take the current attributes.
  void OnReapply();
  /// The pastes of all attributes (0), detail and work form (1), size (2).
  void OnPaste(int mode);

 private:
  /// The three lists filled again; the detail and work form selected from
  /// the record; nothing written.
  void FillLists();
};
