#include "toolbars/MainFrameRecords.h"

#include "catalog/TextFile.h"
#include "geometry/util/Messages.h"
#include "geometry/util/Paths.h"
#include "geometry/util/Settings.h"
#include "model/GroupScales.h"
#include "toolbars/SunpouAttributeFiles.h"

namespace {

/// The quantity texts and the general record keep at least this size.
constexpr double kMinTextSize = 2.0;
/// A height below the minimum is raised to this, not to the minimum: the
/// texts the takeoff writes stay readable beside the width's minimum.
constexpr double kRaisedTextHeight = 4.0;

/// Reads a settings table file into `table` through its ReadBytes: as
/// ReadSettingsFile, a file whose bytes the table refuses (not text) being
/// reported and counted as unreadable.
template <class Table>
SettingsFileRead ReadTableFile(Table& table, const std::string& path) {
  std::string bytes, why;
  const SettingsFileRead read = ReadSettingsFile(path, bytes, catalog::kMaxTextFileBytes);
  if (read != SettingsFileRead::Read) return read;
  table.ReadBytes(bytes, &why);
  if (why.empty()) return read;
  ReportUnreadableSettingsFile(path, why);
  return SettingsFileRead::Unreadable;
}

void SetLineTemplateDefaults(CDataSen& line) {
  line.curveNumber = 0;
  line.penStyle = 1;
  line.penColour = 1;
  line.penWidth = 20;
  line.layer = 0;
  line.layerGroup = 0;
  line.flags = 0;
}

}  // namespace

MainFrameRecords::MainFrameRecords() {
  for (CDataSen& line : LineTemplates) SetLineTemplateDefaults(line);
  for (CDataMoji* text : {&TextTemplate, &QuantityTextTemplate}) {
    text->penColour = 4;
    text->sizeX = 3.0;
    text->sizeY = 3.0;
    text->spacing = 0.5;
  }
  ScalesOfGroups.fill(1.0);
}

void MainFrameRecords::Load() {
  // The pen-number table: the built-in entries, replaced by the saved file;
  // a first run writes the file from the built-in entries.
  UnreadableFiles.clear();
  auto unreadable = [this](const char* name) { UnreadableFiles.insert(name); };
  const std::string penFile = GetSettingsFilePath(CPenNameWidthNoKikai::kFileName);
  if (penFile.empty()) {
    PenNumberTable.LoadFile();  // tells that it cannot be read
  } else {
    const SettingsFileRead pens = ReadTableFile(PenNumberTable, penFile);
    if (pens == SettingsFileRead::Missing) PenNumberTable.SaveFile();
    if (pens == SettingsFileRead::Unreadable) unreadable(CPenNameWidthNoKikai::kFileName);
  }

  // The saved sub-item table is only counted: an older program saved fewer
  // rows, and drawings of that time are converted as they are opened.
  const std::string subItemFile = GetSettingsFilePath(CPenNameColorNoKikai::kFileName);
  CPenNameColorNoKikai saved;
  if (subItemFile.empty()) {
    saved.LoadFile();  // tells that it cannot be read
  } else if (ReadTableFile(saved, subItemFile) == SettingsFileRead::Unreadable) {
    unreadable(CPenNameColorNoKikai::kFileName);
  }
  SubItemRowCount = saved.GetRowCount();
  if (SubItemRowCount < kSubItemRows && !UnreadableFiles.contains(CPenNameColorNoKikai::kFileName))
    MessagePrintf("現在の寸法属性は、最新ではありません。(%d) \nデータファイル読み込み時に更新されます", SubItemRowCount);

  if (LoadSunattr(PipeAttributes) < 0) unreadable(SunpouFileName(SunpouFile::General));
  PipeAttributesOnDisk = PipeAttributes;
  if (LoadSunDattr(DuctAttributes) < 0) unreadable(SunpouFileName(SunpouFile::Duct));
  if (LoadSunEattr(WiringAttributes) < 0) unreadable(SunpouFileName(SunpouFile::Wiring));

  if (std::string why; !EquipmentTexts.Load(&why)) StatusPrintf("資材データの読み込みに失敗しました(%s)", why.c_str());

  if (PipeAttributes.Mojihaba < kMinTextSize) PipeAttributes.Mojihaba = kMinTextSize;
  if (PipeAttributes.Mojitaka < kMinTextSize) PipeAttributes.Mojitaka = kRaisedTextHeight;

  QuantityTextTemplate.sizeX = PipeAttributes.Mojihaba;
  QuantityTextTemplate.sizeY = PipeAttributes.Mojitaka;
  QuantityTextTemplate.penColour = 4;
  QuantityTextTemplate.spacing = 0;
  WiringTemplate.line.curveNumber = static_cast<std::uint32_t>(WiringAttributes.SenHabaGroupNo);
  WiringTemplate.text.curveNumber = WiringAttributes.MojiHabaGroupNo;

  if (LoadScalesOfGroups(ScalesOfGroups) < 0) unreadable(kScalesFileName);
}

bool MainFrameRecords::Save() {
  const bool subItems =
      SaveUnlessUnreadable(CPenNameColorNoKikai::kFileName, [this] { return SubItemTable.SaveFile(); });
  const bool general = SavePipeAttributes();
  const bool duct =
      SaveUnlessUnreadable(SunpouFileName(SunpouFile::Duct), [this] { return SaveSunDattr(DuctAttributes) == 1; });
  const bool wiring = SaveUnlessUnreadable(SunpouFileName(SunpouFile::Wiring),
                                           [this] { return SaveSunEattr(WiringAttributes) == 1; });
  const bool scales =
      SaveUnlessUnreadable(kScalesFileName, [this] { return SaveScalesOfGroups(ScalesOfGroups) == 1; });
  const bool pens = SavePenNumberTable();
  return subItems && general && duct && wiring && scales && pens;
}

bool MainFrameRecords::SavePenNumberTable() const {
  return SaveUnlessUnreadable(CPenNameWidthNoKikai::kFileName, [this] { return PenNumberTable.SaveFile(); });
}

bool MainFrameRecords::SavePipeAttributes() {
  return SaveUnlessUnreadable(SunpouFileName(SunpouFile::General), [this] {
    if (SaveSunattr(PipeAttributes) != 1) return false;
    PipeAttributesOnDisk = PipeAttributes;
    return true;
  });
}

void MainFrameRecords::ReloadPipeAttributes() {
  const std::string name = SunpouFileName(SunpouFile::General);
  if (UnreadableFiles.contains(name)) return;
  if (ReloadSunpouFile(PipeAttributes, PipeAttributesOnDisk, SunpouFile::General) < 0) UnreadableFiles.insert(name);
}

bool MainFrameRecords::SaveUnlessUnreadable(const std::string& name, const std::function<bool()>& write) const {
  // A file that could not be read at start is the user's to mend: the
  // defaults used in its place never replace it.
  return UnreadableFiles.contains(name) || write();
}

void MainFrameRecords::SetWiringTemplate(const CDataSunpou& dimension) {
  WiringTemplate.Assign(dimension);
  WiringAttributes.SenHabaGroupNo = static_cast<std::int32_t>(WiringTemplate.line.curveNumber);
  WiringAttributes.MojiHabaGroupNo = WiringTemplate.text.curveNumber;
}

void MainFrameRecords::SetDuctTemplate(const CDataSunpou& dimension) {
  DuctTemplate.Assign(dimension);
  DuctAttributes.SenHabaGroupNo = static_cast<std::int32_t>(DuctTemplate.line.curveNumber);
  DuctAttributes.MojiHabaGroupNo = DuctTemplate.text.curveNumber;
  DuctAttributes.Ten1HabaGroupNo = DuctTemplate.points[0].curveNumber;
}
