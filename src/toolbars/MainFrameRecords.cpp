#include "toolbars/MainFrameRecords.h"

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
  const std::string penFile = GetSettingsFilePath(CPenNameWidthNoKikai::kFileName);
  PenNumberTable.LoadFile();
  if (!penFile.empty() && !FileExists(penFile)) PenNumberTable.SaveFile();

  // The saved sub-item table is only counted: an older program saved fewer
  // rows, and drawings of that time are converted as they are opened.
  CPenNameColorNoKikai saved;
  saved.LoadFile();
  SubItemRowCount = saved.GetRowCount();
  if (SubItemRowCount < kSubItemRows)
    MessagePrintf("現在の寸法属性は、最新ではありません。(%d) \nデータファイル読み込み時に更新されます", SubItemRowCount);

  LoadSunattr(PipeAttributes);
  LoadSunDattr(DuctAttributes);
  LoadSunEattr(WiringAttributes);

  if (!EquipmentTexts.Load()) StatusPrintf("%s", "資材データの読み込みに失敗しました");

  if (PipeAttributes.Mojihaba < kMinTextSize) PipeAttributes.Mojihaba = kMinTextSize;
  if (PipeAttributes.Mojitaka < kMinTextSize) PipeAttributes.Mojitaka = kRaisedTextHeight;

  QuantityTextTemplate.sizeX = PipeAttributes.Mojihaba;
  QuantityTextTemplate.sizeY = PipeAttributes.Mojitaka;
  QuantityTextTemplate.penColour = 4;
  QuantityTextTemplate.spacing = 0;
  WiringTemplate.line.curveNumber = static_cast<std::uint32_t>(WiringAttributes.SenHabaGroupNo);
  WiringTemplate.text.curveNumber = WiringAttributes.MojiHabaGroupNo;

  LoadScalesOfGroups(ScalesOfGroups);
}

bool MainFrameRecords::Save() const {
  const bool subItems = SubItemTable.SaveFile();
  const bool general = SaveSunattr(PipeAttributes) == 1;
  const bool duct = SaveSunDattr(DuctAttributes) == 1;
  const bool wiring = SaveSunEattr(WiringAttributes) == 1;
  const bool scales = SaveScalesOfGroups(ScalesOfGroups) == 1;
  const bool pens = PenNumberTable.SaveFile();
  return subItems && general && duct && wiring && scales && pens;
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
