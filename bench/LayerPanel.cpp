// links: shell app
// Opening the layer panel on a drawing of 200,000 entities (180,000 lines,
// 10,000 arcs, 10,000 texts spread over the 16 layer groups and their
// layers on an A1 sheet): building the panel renders its 16 thumbnails,
// in the group view (every entity drawn once) and in the layer view (the
// entities of the write group).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>
#include <random>
#include <string>

#include "app/CommandTable.h"
#include "geometry/util/Settings.h"
#include "model/CDataEnko.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CTORMELINDoc.h"
#include "shell/LayerPanelDialog.h"

namespace {

void FillDrawing(CTORMELINDoc& doc) {
  std::mt19937 rng(1);
  std::uniform_real_distribution<double> x(-420, 420), y(-297, 297), d(-30, 30), r(1, 20);
  std::uniform_int_distribution<int> colour(1, 9), layer(0, 15);
  doc.PaperSize = 1;  // A1
  const auto place = [&](CData& entity) {
    entity.layerGroup = static_cast<std::uint16_t>(layer(rng));
    entity.layer = static_cast<std::uint16_t>(layer(rng));
    entity.penColour = static_cast<std::uint16_t>(colour(rng));
  };
  for (int i = 0; i < 180000; ++i) {
    auto line = std::make_unique<CDataSen>();
    line->startX = x(rng);
    line->startY = y(rng);
    line->endX = line->startX + d(rng);
    line->endY = line->startY + d(rng);
    place(*line);
    doc.entities.push_back(std::move(line));
  }
  for (int i = 0; i < 10000; ++i) {
    auto arc = std::make_unique<CDataEnko>(x(rng), y(rng), r(rng));
    place(*arc);
    doc.entities.push_back(std::move(arc));
  }
  for (int i = 0; i < 10000; ++i) {
    auto text = std::make_unique<CDataMoji>();
    text->startX = x(rng);
    text->startY = y(rng);
    text->endX = text->startX + 12;
    text->endY = text->startY;
    text->text = "配管 20A " + std::to_string(i);
    place(*text);
    doc.entities.push_back(std::move(text));
  }
}

CTORMELINDoc& Drawing() {
  static CTORMELINDoc doc;
  static const bool filled = (FillDrawing(doc), true);
  (void)filled;
  return doc;
}

void BM_OpenLayerPanel(benchmark::State& state) {
  CTORMELINDoc& doc = Drawing();
  const bool groups = state.range(0) != 0;
  for (auto _ : state) {
    CShowLayerDlg panel("bench", groups, doc, nullptr);
    benchmark::DoNotOptimize(panel.Thumbnail(15).constBits());
  }
  state.counters["entities"] = static_cast<double>(doc.entities.size());
}
BENCHMARK(BM_OpenLayerPanel)->Arg(1)->Arg(0)->ArgName("groups")->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  InstallProgramCommands();
  QTemporaryDir settings;
  SetSettingsRootOverride(settings.path().toStdString());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
