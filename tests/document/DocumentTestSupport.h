#pragma once
// A main frame and scripted dialogs for the document's file flows, and
// small builders of drawings and figures.

#include <array>
#include <cstdlib>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QByteArray>
#include <QImage>

#include "catalog/CableList.h"
#include "catalog/PenNameWidthNoKikai.h"
#include "document/ClipboardSink.h"
#include "document/DocumentFilesHost.h"
#include "document/DrawingLifecycle.h"
#include "geometry/palette/TDPalette.h"
#include "model/CDataBlock.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "model/CSunpouZokusei.h"
#include "model/CTORMELINDoc.h"
#include "model/DocumentHost.h"
#include "prompts/DocumentPrompts.h"

/// The environment variables of a child test process: its parent's
/// copy-buffer folder, and the drawing it writes after pasting the buffer.
inline constexpr const char* kChildCopyFolderVariable = "TAKEOFF_TEST_COPY_FOLDER";
inline constexpr const char* kPasteOutVariable = "TAKEOFF_TEST_PASTE_OUT";

/// What the child process does instead of running the tests: paste the
/// buffer into a drawing of its own, place it at (500, 500) and write the
/// drawing to `out`.  0 on success.
int PasteInChildProcess(const std::string& out);

class FakeClipboard : public ClipboardSink {
 public:
  ClipboardResult PutPicture(const QByteArray& svgBytes, const QImage& picture) override {
    svg = svgBytes;
    image = picture;
    ++puts;
    return result;
  }
  ClipboardResult result = ClipboardResult::Ok;
  QByteArray svg;
  QImage image;
  int puts = 0;
};

/// The main frame and its view: settings for the document, and a record of
/// what the file flows asked of them.
class FakeFrame : public DocumentHost, public DocumentFilesHost {
 public:
  FakeFrame() : palette(false) { scales.fill(1.0); }

  // DocumentHost
  const CData& PenTemplate() const override { return pen; }
  const CDataMoji& TextTemplate() const override { return textStyle; }
  int TextKindNumber() const override { return 0; }
  CPenNameWidthNoKikai* PenNumberTable() override { return &penTable; }
  const CSunpouZokusei& PipeAttributes() const override { return record; }
  const CSunpouZokusei& DuctAttributes() const override { return record; }
  const CSunpouZokusei& WiringAttributes() const override { return record; }
  const std::array<double, 16>& GroupScales() const override { return scales; }
  std::uint32_t CurrentDuctPenNumber() const override { return 0; }
  void UpdateAllViews(ViewUpdate hint) override { updates.push_back(hint); }

  // DocumentFilesHost
  bool HasActiveView() const override { return activeView; }
  void ClearImageCache() override { ++imageCacheClears; }
  void InvalidateView() override { ++invalidations; }
  void MakeDefaultCommandCurrent() override { ++defaultCommands; }
  void MakePasteCommandCurrent() override { ++pasteCommands; }
  void RestartCurrentCommand() override { ++restarts; }
  const TDPalette* ViewPalette() const override { return activeView ? &palette : nullptr; }
  CCableList* CableCatalogue() override { return &cables; }
  void PenTableChanged(bool drawingOpened) override { penTableChanges.push_back(drawingOpened); }
  void CableCatalogueChanged() override { ++cableChanges; }
  int SavedSubItemRowCount() const override { return subItemRows; }
  std::string WindowTitle() const override { return title; }
  void SetWindowTitle(const std::string& t) override {
    title = t;
    ++titleChanges;
  }
  void DocumentPathChanged(const std::string& path) override { paths.push_back(path); }
  void AddLeftoverFolder(const std::string& folder) override { leftovers.push_back(folder); }
  std::optional<ExportPage> PrinterPage() override { return page; }
  ClipboardSink* Clipboard() override { return &clipboard; }

  CDataSen pen;
  CDataMoji textStyle;
  CSunpouZokusei record;
  CPenNameWidthNoKikai penTable;
  std::array<double, 16> scales{};
  std::vector<ViewUpdate> updates;

  bool activeView = true;
  TDPalette palette;
  CCableList cables;
  int subItemRows = 360;
  std::string title = "plan.jww - takeoff";
  std::optional<ExportPage> page;
  FakeClipboard clipboard;
  int imageCacheClears = 0, invalidations = 0, defaultCommands = 0, pasteCommands = 0, restarts = 0;
  int cableChanges = 0, titleChanges = 0;
  std::vector<bool> penTableChanges;
  std::vector<std::string> paths, leftovers;
};

/// Answers every question and dialog from queues filled by the test (an
/// empty queue answers Cancel, No, or an empty choice) and records what
/// was asked.
class ScriptedPrompts : public DocumentPrompts {
 public:
  PromptAnswer AskYesNoCancel(const std::string& text) override {
    questions.push_back(text);
    return Pop(answers, PromptAnswer::Cancel);
  }
  bool AskYesNo(const std::string& text) override {
    questions.push_back(text);
    return Pop(yesNo, false);
  }
  std::vector<std::string> ChooseFilesToOpen(const FileDialogRequest& request, bool multiple) override {
    requests.push_back(request);
    lastMultiple = multiple;
    return Pop(openFiles, std::vector<std::string>{});
  }
  std::string ChooseFileToSave(const FileDialogRequest& request) override {
    requests.push_back(request);
    return Pop(saveFiles, std::string());
  }
  bool EditFigureFileSettings(FigureFileSettings& settings) override {
    settingsShown.push_back(settings);
    if (!figureSettings) return false;
    settings = *figureSettings;
    return true;
  }

  std::deque<PromptAnswer> answers;
  std::deque<bool> yesNo;
  std::deque<std::vector<std::string>> openFiles;
  std::deque<std::string> saveFiles;
  std::optional<FigureFileSettings> figureSettings;

  std::vector<std::string> questions;
  std::vector<FileDialogRequest> requests;
  std::vector<FigureFileSettings> settingsShown;
  bool lastMultiple = false;

 private:
  template <class T>
  static T Pop(std::deque<T>& queue, T fallback) {
    if (queue.empty()) return fallback;
    T value = std::move(queue.front());
    queue.pop_front();
    return value;
  }
};

/// A drawing document with its life cycle on a fake frame, answering from
/// scripted prompts.
struct DocumentSession {
  FakeFrame frame;
  ScriptedPrompts prompts;
  CTORMELINDoc doc{&frame};
  DrawingLifecycle life{doc, &frame, &prompts};
};

/// Makes the session's drawing one whose takeoff attributes still follow
/// the older sub-item layout: an old memo tag and a dimension of sub-item
/// code 233, on a frame of 344 sub-item rows.
inline void MakeOldAttributeDrawing(DocumentSession& s) {
  s.frame.subItemRows = 344;
  s.doc.Memo = "<VESKAR4>PenNameWidthNo\n";
  auto dimension = std::make_unique<CDataSunpou>();
  dimension->text.curveNumber = 233;
  s.doc.entities.push_back(std::move(dimension));
}

/// Sets an environment variable for the scope ("" unsets it).
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    if (const char* old = std::getenv(name)) previous_ = old;
    if (value.empty())
      ::unsetenv(name);
    else
      ::setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (previous_)
      ::setenv(name_, previous_->c_str(), 1);
    else
      ::unsetenv(name_);
  }

 private:
  const char* name_;
  std::optional<std::string> previous_;
};

// --- builders ----------------------------------------------------------------------

inline std::unique_ptr<CDataSen> MakeLine(double x1, double y1, double x2, double y2) {
  return std::make_unique<CDataSen>(x1, y1, x2, y2);
}

inline std::unique_ptr<CDataBlock> MakeInsertion(std::uint32_t number, double x = 0, double y = 0) {
  auto insertion = std::make_unique<CDataBlock>();
  insertion->blockNumber = number;
  insertion->insertX = x;
  insertion->insertY = y;
  return insertion;
}

/// A definition with `lines` lines (and an insertion of `inner` when given).
inline std::unique_ptr<CDataList> MakeDefinition(std::uint32_t number, const std::string& name, int lines,
                                                 std::optional<std::uint32_t> inner = std::nullopt) {
  auto definition = std::make_unique<CDataList>();
  definition->blockNumber = number;
  definition->name = name;
  for (int i = 0; i < lines; ++i) definition->members.push_back(MakeLine(0, i, 10, i));
  if (inner) definition->members.push_back(MakeInsertion(*inner));
  return definition;
}

/// The definition an insertion of `number` shows (the first with it).
inline const CDataList* DefinitionOf(const BlockList& blocks, std::uint32_t number) {
  for (const auto& definition : blocks)
    if (definition->blockNumber == number) return definition.get();
  return nullptr;
}
