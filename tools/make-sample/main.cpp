// make-sample OUT.jww
//
// Writes the sample drawing shipped in samples/floor-plan.jww: an A3 sheet
// at 1/50, printed at 71 % (A3 on A4), with the walls and doors of a small
// office floor, room names, a washbasin drawn as a block and placed three
// times, and three water-supply runs measured as pipe takeoff dimensions
// (15A, 20A, 25A) on layer 1, the write layer, with the pen-number table in
// the memo, as the program itself saves drawings.  Run it again after a
// change of the drawing model to refresh the sample; the tools' tests
// compare the two.

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "common/ToolUsage.h"
#include "catalog/PenNameWidthNoKikai.h"
#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CJwwDoc.h"
#include "model/CSunpouZokusei.h"

namespace {

constexpr const char* kUsage =
    "usage: make-sample OUT.jww\n"
    "Writes the sample drawing (a small office floor at 1/50 with measured pipe runs) to OUT.jww.\n";

/// Millimetres on paper per metre of the building at 1/50.
constexpr double kPaperPerMetre = 1000.0 / 50.0;
constexpr std::uint16_t kWallLayer = 0;
constexpr std::uint16_t kPipeLayer = 1;

double P(double metres) { return metres * kPaperPerMetre; }

void Put(CJwwDoc& doc, std::unique_ptr<CData> entity, std::uint16_t layer, std::uint16_t colour,
         std::uint16_t style = 1) {
  entity->layerGroup = 0;
  entity->layer = layer;
  entity->penColour = colour;
  entity->penStyle = static_cast<std::uint8_t>(style);
  doc.entities.push_back(std::move(entity));
}

void Line(CJwwDoc& doc, double x1, double y1, double x2, double y2, std::uint16_t colour = 2,
          std::uint16_t style = 1) {
  Put(doc, std::make_unique<CDataSen>(P(x1), P(y1), P(x2), P(y2)), kWallLayer, colour, style);
}

void Text(CJwwDoc& doc, const std::string& text, double x, double y, double size, std::uint16_t colour = 5) {
  Put(doc, std::make_unique<CDataMoji>(text, 4, P(x), P(y), size, size, 0.0, 0.0, 0.0), kWallLayer, colour);
}

/// A washbasin: a 0.6 m × 0.45 m counter with a round bowl, about its
/// centre.
std::unique_ptr<CDataList> WashbasinDefinition() {
  auto block = std::make_unique<CDataList>();
  block->blockNumber = 0;
  block->name = "洗面器";
  const double w = P(0.3), h = P(0.225);
  const double corners[5][2] = {{-w, -h}, {w, -h}, {w, h}, {-w, h}, {-w, -h}};
  for (int i = 0; i < 4; ++i) {
    auto side = std::make_unique<CDataSen>(corners[i][0], corners[i][1], corners[i + 1][0], corners[i + 1][1]);
    side->penColour = 3;
    block->members.push_back(std::move(side));
  }
  auto bowl = std::make_unique<CDataEnko>(0.0, -P(0.02), P(0.16));
  bowl->penColour = 3;
  block->members.push_back(std::move(bowl));
  return block;
}

void Washbasin(CJwwDoc& doc, double x, double y) {
  auto insertion = std::make_unique<CDataBlock>();
  insertion->insertX = P(x);
  insertion->insertY = P(y);
  insertion->blockNumber = 0;
  Put(doc, std::move(insertion), kWallLayer, 3);
}

/// A water-supply run from point to point, each leg a takeoff dimension of
/// the pipe size `penNumber`, measured from left to right (a vertical one
/// upwards) so that its length reads the right way up.
void PipeRun(CJwwDoc& doc, std::uint32_t penNumber, std::initializer_list<std::pair<double, double>> points) {
  CSunpouZokusei record;
  record.SenHabaGroupNo = static_cast<std::int32_t>(penNumber);
  record.SenColorNo = "5";
  record.SunpouMojihaba1 = 3.5;
  record.SunpouMojitaka1 = 3.5;
  const std::pair<double, double>* previous = nullptr;
  for (const auto& point : points) {
    if (previous) {
      auto [from, to] = std::pair(*previous, point);
      if (to.first < from.first || (to.first == from.first && to.second < from.second)) std::swap(from, to);
      CDataSen leg(P(from.first), P(from.second), P(to.first), P(to.second));
      auto dimension = std::make_unique<CDataSunpou>();
      dimension->ConstructFromLine(leg, doc, record, 0);
      doc.entities.push_back(std::move(dimension));
    }
    previous = &point;
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::string output;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (tool::IsHelp(arg)) return tool::Help(kUsage);
    if (tool::IsOption(arg) || !output.empty()) return tool::Refuse("make-sample", arg, kUsage);
    output = arg;
  }
  if (output.empty()) return tool::Refuse("make-sample", "", kUsage);
  CJwwDoc doc;
  doc.ResetToNewDrawing();
  doc.PaperSize = 3;  // A3
  // Printed on A4, as the print page's "71% (A3→A4,A2→A3)".
  doc.PrintScale = 0.71;
  for (double& scale : doc.GroupDrawScale) scale = 50.0;
  doc.GroupName[0] = "拾図01-1F平面図";
  doc.LayerName[0][kWallLayer] = "建築-平面";
  doc.LayerName[0][kPipeLayer] = "給水-屋内-VP";

  // Outer walls of a 16 m × 9 m floor centred on the origin, the corridor
  // and the partitions.
  Line(doc, -8, -4.5, 8, -4.5);
  Line(doc, 8, -4.5, 8, 4.5);
  Line(doc, 8, 4.5, -8, 4.5);
  Line(doc, -8, 4.5, -8, -4.5);
  Line(doc, -8, 0.5, 8, 0.5);
  Line(doc, -8, -1.3, 8, -1.3);
  Line(doc, -2, 0.5, -2, 4.5);
  Line(doc, 3, 0.5, 3, 4.5);
  Line(doc, 0, -1.3, 0, -4.5);
  Line(doc, 4.5, -1.3, 4.5, -4.5);
  // Doors as quarter-circle swings.
  for (double x : {-4.0, 1.0, 5.5}) {
    auto swing = std::make_unique<CDataEnko>(P(x), P(0.5), P(0.9));
    swing->startAngle = 0.0;
    swing->arcAngle = 3.14159265358979 / 2;
    swing->fullCircle = 0;
    Put(doc, std::move(swing), kWallLayer, 2);
  }
  // Grid lines in dash-dot.
  for (double x : {-8.0, 0.0, 8.0}) Line(doc, x, -5.5, x, 5.5, 1, 6);

  Text(doc, "事務室", -5, 2.5, 4.0);
  Text(doc, "会議室", 0.5, 2.5, 4.0);
  Text(doc, "倉庫", 5.5, 2.5, 4.0);
  Text(doc, "廊下", -5, -0.4, 4.0);
  Text(doc, "便所", 2.25, -3.0, 4.0);
  Text(doc, "給湯室", 6.25, -3.0, 4.0);
  Text(doc, "機械室", -4, -3.0, 4.0);
  Text(doc, "サンプル 1階平面図 S=1/50", 0, -6.2, 5.0, 1);

  doc.blocks.push_back(WashbasinDefinition());
  Washbasin(doc, 1.0, -4.0);
  Washbasin(doc, 2.2, -4.0);
  Washbasin(doc, 6.0, -4.0);

  // Pipe runs on layer 1: the main in 25A from the mechanical room along the
  // corridor, branches in 20A and 15A to the basins.  The drawing opens
  // with their layer as the write layer, so that the first total of the
  // length bar lists them.
  doc.SetWriteLayer(0, kPipeLayer);
  PipeRun(doc, 1003, {{-6.5, -3.5}, {-6.5, -0.4}, {3.5, -0.4}});
  PipeRun(doc, 1002, {{3.5, -0.4}, {3.5, -3.6}, {1.0, -3.6}});
  PipeRun(doc, 1001, {{3.5, -0.4}, {6.0, -0.4}, {6.0, -3.6}});

  doc.Memo = CPenNameWidthNoKikai().ToText();
  std::string error;
  if (!doc.WriteJwwFile(output, &error)) {
    std::fprintf(stderr, "make-sample: %s\n", error.c_str());
    return 1;
  }
  return 0;
}
