#pragma once
/// What the main frame keeps current whatever drawing is open: the pen and
/// text templates, the three takeoff attribute records, the catalogues,
/// the pen-number and sub-item tables, the equipment texts, the wiring and
/// duct templates and the scales handed to new drawings.  Other parts read
/// and write these members in place.
///
/// `Load` reads the per-user settings files in the order of start-up;
/// `Save` writes them back.  Nothing is read or written by a constructor or
/// destructor, so temporary records never touch the user's files.

#include <array>
#include <cstdint>
#include <functional>
#include <set>
#include <string>

#include "catalog/CableList.h"
#include "catalog/DengenList.h"
#include "catalog/KNoList.h"
#include "catalog/Kouudata.h"
#include "catalog/PenNameColorNoKikai.h"
#include "catalog/PenNameWidthNoKikai.h"
#include "catalog/PipeList.h"
#include "catalog/WorkFormList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CSunpouZokusei.h"
#include "model/TakeoffPenTables.h"

struct MainFrameRecords {
  /// The number of rows of the current sub-item table; a saved table with
  /// fewer rows is out of date.
  static constexpr int kSubItemRows = 360;

  /// The defaults of every record (no file is read).
  MainFrameRecords();

  /// Line templates: [0] the current pen (line type, colour number, width;
  /// its curve number holds the pen number of the current pipe size), [1]
  /// the duct template whose curve number is the current duct pen number,
  /// [2] and [3] unused.
  std::array<CDataSen, 4> LineTemplates;
  CDataSen& PenTemplate() { return LineTemplates[0]; }
  const CDataSen& PenTemplate() const { return LineTemplates[0]; }
  std::uint32_t DuctPenNumber() const { return LineTemplates[1].curveNumber; }
  /// The duct line template: only its curve number counts, the size code
  /// of the last duct or duct fitting composed or picked.
  CDataSen& DuctLineTemplate() { return LineTemplates[1]; }
  /// Alpha of new translucent solids, kept shifted into the top byte.
  std::uint32_t SolidAlpha = 0;
  /// The current text style; its text kind is the current style number.
  CDataMoji TextTemplate;
  /// Style of the quantity texts of the count, length and area commands.
  CDataMoji QuantityTextTemplate;
  /// The text kind chosen on the text option page (0: the template's own).
  int TextKindNumber = 0;
  /// 1 while the fitting takeoff command was the last length takeoff
  /// command made current: the length bar heads its sizes "名称".
  int NameModeFlag = 0;
  /// The text anchor of new texts, 0 to 8: 左下, 中下, 右下, 左中, 中央, 右中,
  /// 左上, 中上, 右上.
  int TextAnchor = 0;
  /// The block definition last chosen in the block list; -1 for none.
  int CurrentBlockNumber = -1;
  CPenNameWidthNoKikai PenNumberTable;
  CPenNameColorNoKikai SubItemTable;
  /// Pipe, quantity and area tools.
  CSunpouZokusei PipeAttributes;
  /// The general record as "Sunattr.txt" held it when this run last read
  /// or wrote it: what tells the values this run changed from those that
  /// another program changed in the file since.
  CSunpouZokusei PipeAttributesOnDisk;
  /// Ducts and duct fittings.
  CSunpouZokusei DuctAttributes;
  /// Wiring, with the circuit flags.
  CSunpouZokusei WiringAttributes;
  CKouudata EquipmentTexts;
  /// Which option page receives a name from the name reference (1 count,
  /// 2 quantity length, 3 area; -1 none).
  int NameReferenceTarget = -1;
  /// 1 when the wiring page opened the reuse selection.
  int ReuseSelectionTarget = -1;
  CDengenList PowerSources;
  CKNoList CircuitNumbers;
  CCableList Cables;
  CPipeList Conduits;
  CWorkFormList WorkForms;
  /// The wiring and the duct dimension last picked as models.
  CDataSunpou WiringTemplate;
  CDataSunpou DuctTemplate;
  /// Rows of the saved "saimoku1.txt" when the program started (360 when
  /// there was none).
  int SubItemRowCount = kSubItemRows;
  /// Scales handed to every new drawing.
  std::array<double, 16> ScalesOfGroups{};
  /// The names of the settings files that were there at start but could
  /// not be read (each reported then; defaults used in its place): Save
  /// never writes over them.
  std::set<std::string> UnreadableFiles;

  /// Reads the settings: "pipwidno.txt" (written from the built-in table
  /// when missing), counts the rows of "saimoku1.txt" and warns "現在の寸法
  /// 属性は、最新ではありません。(%d) \nデータファイル読み込み時に更新されます"
  /// when it has fewer than 360 (the built-in rows stay in use), reads the
  /// three takeoff attribute records ("Sunattr.txt", "SunDattr.txt",
  /// "SunEattr.txt"), reads "kikai2.csv" from the data folder, bounds the
  /// general record's text size, gives the quantity-text and wiring
  /// templates the records' values and reads the group scales from
  /// "JwwAttr.txt".  A file that is there but cannot be read is reported
  /// and noted in UnreadableFiles.
  void Load();
  /// Writes "saimoku1.txt", the three takeoff attribute records,
  /// "JwwAttr.txt" and "pipwidno.txt" in that order, each unless it is in
  /// UnreadableFiles; false when one of them was not written.
  bool Save();
  /// Writes "pipwidno.txt" unless it is in UnreadableFiles (as Save does
  /// it); false when it was not written (told).
  bool SavePenNumberTable() const;
  /// Writes the general takeoff record, "Sunattr.txt", unless it is in
  /// UnreadableFiles (as Save does it); false when it was not written (told).
  bool SavePipeAttributes();
  /// Reads "Sunattr.txt" again into the general record (ReloadSunpouFile):
  /// what another program changed there since comes in, what this run
  /// changed stays.  A file in UnreadableFiles is not read; one that cannot
  /// be read now is reported and joins them.
  void ReloadPipeAttributes();

  /// The tables the takeoff attribute pastes and the re-measuring read
  /// their pens from.
  TakeoffPenTables PenTables() const { return {&PenNumberTable, &SubItemTable, &Cables, &Conduits}; }

  /// Copies the picked wiring dimension in; its line-part and text-part
  /// curve numbers become the wiring record's two wiring codes.
  void SetWiringTemplate(const CDataSunpou& dimension);
  /// Copies the picked duct dimension in; its line-part, text-part and
  /// first-point curve numbers become the duct record's codes.
  void SetDuctTemplate(const CDataSunpou& dimension);

 private:
  /// Calls `write` unless the settings file `name` is in UnreadableFiles;
  /// true when it was written or left alone, false when `write` failed.
  bool SaveUnlessUnreadable(const std::string& name, const std::function<bool()>& write) const;
};
