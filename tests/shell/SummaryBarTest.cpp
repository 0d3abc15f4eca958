// The length summary bar in the main window: "集計+" on the write layer,
// the ".ss0" file beside the drawing, loading it back, and the table
// placed with the "作図" button and a click, kept in the saved drawing.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QStyleOptionComboBox>
#include <QToolButton>
#include <cmath>
#include <QMenuBar>
#include <QScrollBar>
#include <QAbstractItemModel>
#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QItemSelectionModel>
#include <QMessageBox>
#include <QTranslator>
#include <algorithm>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <tuple>
#include <map>
#include <numeric>
#include <random>
#include <ostream>
#include <regex>

#include "document/DrawingLifecycle.h"
#include "model/CDataBlock.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSunpou.h"
#include "catalog/CableList.h"
#include "catalog/ui/CSetCBMPenWidthLinksColorNo.h"
#include "geometry/util/Expression.h"
#include "geometry/util/NumberFormat.h"
#include "geometry/util/Messages.h"
#include "model/CTORMELINDoc.h"
#include "platform/Cp932.h"
#include "platform/FileIo.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/CommandActions.h"
#include "shell/FrameSummaryBars.h"
#include "shell/ModalAnswers.h"
#include "shell/QtTranslations.h"
#include "shell/ShellTestSupport.h"
#include "shell/ViewCommands.h"
#include "summary/SummaryFiles.h"
#include "summary/SummaryGrid.h"
#include "summary/ui/CAtaiShuukei1Dlgbar.h"
#include "summary/ui/CAtaiShuukei2Dlgbar.h"
#include "summary/ui/CAtaiShuukeiDFuzokuDlgbar.h"
#include "summary/ui/CAtaiShuukeiHaisenDlgbar.h"
#include "summary/ui/CSetShukeiDlg.h"
#include "summary/ui/SummaryBar.h"
#include "summary/ui/SummaryGridView.h"
#include "support/OneCommentReader.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "takeoff/CommandAddSunpou.h"
#include "takeoff/CommandAddSunpouE1.h"
#include "takeoff/CommandAddTable1.h"
#include "takeoff/CommandAddTable2.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/CToolDlgKosuu.h"
#include "toolbars/CToolDlgKosuu2.h"
#include "toolbars/SunpouAttributeFiles.h"
#include "toolbars/ToolHost.h"
#include "toolbars/ui/PageWidget.h"
#include "toolbars/ui/ToolDialogbarWidget.h"

namespace {

/// The lines of a file's text written with CR LF, and a line's fields
/// (split at each comma; the bars' lines tested here hold no quotes).
std::vector<std::string> CrLfLines(const std::string& text) {
  std::vector<std::string> lines;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t end = text.find("\r\n", at);
    lines.push_back(text.substr(at, end - at));
    at = end == std::string::npos ? text.size() : end + 2;
  }
  return lines;
}
std::vector<std::string> CommaFields(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t from = 0;
  for (std::size_t at; (at = line.find(',', from)) != std::string::npos; from = at + 1)
    fields.push_back(line.substr(from, at - from));
  fields.push_back(line.substr(from));
  return fields;
}
std::string JoinedFields(const std::vector<std::string>& fields) {
  std::string line = fields.empty() ? std::string() : fields.front();
  for (std::size_t i = 1; i < fields.size(); ++i) line += "," + fields[i];
  return line;
}
/// Rows of a grid without their calculations (column 3), which name the
/// file a row was loaded from.
std::vector<std::vector<std::string>> WithoutCalculations(std::vector<std::vector<std::string>> rows) {
  for (auto& row : rows) row[2].clear();
  return rows;
}

class FilePrompts : public shelltest::ScriptedPrompts {
 public:
  std::vector<std::string> files;
  std::vector<std::string> ChooseFilesToOpen(const FileDialogRequest&, bool) override { return files; }
};

class SummaryBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shelltest::ClearSettings();
    frame = std::make_unique<CMainFrame>();
    frame->SetDocumentPrompts(&prompts);
    ASSERT_TRUE(frame->Lifecycle().NewDocument());
    frame->resize(1200, 800);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    prompts.saveAs = (dir / "plan.jww").string();
    ASSERT_TRUE(frame->Lifecycle().SaveAs());
    CTORMELINDoc& doc = frame->Document();
    doc.GroupName[0] = "1F";
    doc.LayerName[0][0] = "配管";
    frame->Records.PipeAttributes.LGShowWay = 0;
    const auto& pens = frame->Records.PenNumberTable.Entries();
    pen = pens.lower_bound(1001)->first;
    AddPipe(1.5, "A-a");
    AddPipe(2.0, "A-a");
    AddPipe(9, "A-a", 1);  // another layer
    frame->ShowPipeTools();
    bar = frame->SummaryBars().Length();
  }
  void TearDown() override {
    frame.reset();
    shelltest::ClearSettings();
  }

  /// The test's pen number and the sub-item become the current pipe
  /// attributes.
  void SetPipeAttributes(const std::string& subItem) {
    CSunpouZokusei& record = frame->Records.PipeAttributes;
    record.SenHabaGroupNo = static_cast<std::int32_t>(pen);
    record.SenColorIndex = static_cast<std::uint16_t>(frame->Records.SubItemTable.FindColorNoByCodes(subItem, "-"));
  }
  /// A pipe run of the length made by the pipe takeoff command as its
  /// clicks make it, on layer `layer` of group 0, with the test's pen
  /// number and the sub-item; the command measures it, unless a riser's
  /// `text` is given.
  void AddPipe(double metres, const std::string& subItem, int layer = 0, const std::string& text = "") {
    CTORMELINDoc& doc = frame->Document();
    SetPipeAttributes(subItem);
    const double scale = doc.GroupDrawScale[0] > 0.0 ? doc.GroupDrawScale[0] : 1.0;
    const double y = 10.0 * static_cast<double>(doc.entities.size());
    doc.SetWriteLayer(0, layer);
    auto& command = frame->View().Commands().Get<CommandAddSunpou>();
    ASSERT_NE(command.CreatePipeSunpou(CDataSen(0.0, y, metres * 1000.0 / scale, y), text), nullptr);
    doc.SetWriteLayer(0, 0);
  }

  /// A quantity text of the write layer, as the count command writes it,
  /// or a text with other flags.
  void AddQuantityText(const char* text, std::uint32_t curveNumber = 7, std::uint16_t flags = 0x4000) {
    auto t = std::make_unique<CDataMoji>();
    t->text = text;
    t->flags = flags;
    t->curveNumber = curveNumber;
    frame->Document().entities.push_back(std::move(t));
  }
  /// A zinc-sheet duct run with sub-item "A-a" on the write layer: 400×300
  /// (registered in the pen-number table) of 12.5 unless told otherwise.
  void AddDuctRun(std::uint32_t sizeCode = 1'040'030'000u, const char* text = "12.5") {
    frame->Records.PenNumberTable.Insert(1'040'030'000u, "400×300", 1, 0, {});
    auto d = std::make_unique<CDataSunpou>();
    d->flags = 0x10;
    d->line.curveNumber = sizeCode;
    d->points[0].curveNumber = 32001;
    d->text.curveNumber = static_cast<std::uint32_t>(frame->Records.SubItemTable.FindColorNoByCodes("A-a", "-"));
    d->text.text = text;
    frame->Document().entities.push_back(std::move(d));
  }

  /// Shows the wiring tools and chooses the page's entries.
  void ChooseWiringEntries() {
    frame->ShowWiringTools();
    shelltest::ChooseWiringEntries(frame->Tools().Pages().SunpouHaisen);
  }
  /// A wiring run of the length made by the wiring takeoff with the wiring
  /// page's entries, at height y.
  CDataSunpou* AddWiringRun(double metres, double y) {
    CTORMELINDoc& doc = frame->Document();
    const double scale = doc.GroupDrawScale[0] > 0.0 ? doc.GroupDrawScale[0] : 1.0;
    auto& takeoff = frame->View().Commands().Get<CommandAddSunpouE1>();
    return takeoff.AddWiringSunpouFromLine(CDataSen(0.0, y, metres * 1000.0 / scale, y), "");
  }

  /// Wiring runs of these cables (by their names in the wiring page's
  /// list) and lengths, 10 apart, with the page's other entries.
  void AddWiringRuns(const std::vector<std::pair<const char*, double>>& runs) {
    CToolDlgSunpouHaisen& page = frame->Tools().Pages().SunpouHaisen;
    double y = 0.0;
    for (const auto& [cable, metres] : runs) {
      ASSERT_GE(page.Cable.FindExact(cable), 0) << cable;
      page.Cable.Select(page.Cable.FindExact(cable));
      page.OnCbnSelchangeList();
      ASSERT_NE(AddWiringRun(metres, y), nullptr);
      y += 10.0;
    }
  }

  /// An empty drawing, the wiring takeoff chosen from its menu item and
  /// the wiring page's entries.
  void StartWiringTakeoff() {
    frame->Document().entities.clear();
    ASSERT_TRUE(ChooseMenuItem("配線 始点・終点指示 (&1)"));
    ASSERT_NO_FATAL_FAILURE(ChooseWiringEntries());
  }
  /// A wiring run of this length at height y drawn by two clicks on the
  /// view with the current command; the same point twice makes a riser.
  void ClickWiringRun(double metres, double y) {
    CTORMELINView& view = frame->View();
    CTORMELINDoc& doc = frame->Document();
    const double scale = doc.GroupDrawScale[0] > 0.0 ? doc.GroupDrawScale[0] : 1.0;
    auto pixel = [&](double along) {
      double x = along * 1000.0 / scale, py = y;
      view.Canvas().WorldToDevice(x, py);
      return QPoint(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(py)));
    };
    QTest::mouseClick(&view, Qt::LeftButton, {}, pixel(0.0));
    QTest::mouseClick(&view, Qt::LeftButton, {}, pixel(metres));
  }
  /// The wiring bar's grand-total view: each material's calculation and
  /// total by its name.
  std::map<std::string, std::pair<std::string, std::string>> WiringGrandTotals() {
    const SummaryGrid& grand = frame->SummaryBars().Wiring()->Summary().Grid(2);
    std::map<std::string, std::pair<std::string, std::string>> shown;
    for (int r = grand.FixedRows(); r < grand.RowCount(); ++r)
      shown[grand.Text(r, 1)] = {grand.Text(r, 3), grand.Text(r, 4)};
    return shown;
  }

  /// The wiring page's "編" with its editor: `act` on it, then OK.
  void EditCables(const std::function<void(CSetCBMPenWidthLinksColorNo&)>& act) {
    QToolButton* edit = nullptr;
    for (QToolButton* button :
         frame->ToolPagesWidget()->Page(ToolPageId::SunpouHaisen)->findChildren<QToolButton*>())
      if (button->toolTip() == QStringLiteral("配線の編集")) edit = button;
    ASSERT_NE(edit, nullptr);
    QTimer::singleShot(0, [act] {
      auto* editor = dynamic_cast<CSetCBMPenWidthLinksColorNo*>(QApplication::activeModalWidget());
      ASSERT_NE(editor, nullptr);
      act(*editor);
      editor->accept();
    });
    edit->click();
  }
  /// A double click on the editor's row of this number, its name dialog
  /// answered as `answer` changes the row's values.
  static void EditCableRow(CSetCBMPenWidthLinksColorNo& editor, int number,
                           const std::function<void(CableNameValues&)>& answer) {
    QAbstractItemModel& model = *editor.grid->model();
    for (int row = 0; row < model.rowCount(); ++row) {
      const QModelIndex cell = model.index(row, 0);
      if (model.data(cell).toInt() != number) continue;
      editor.nameDialog = [answer](QWidget*, const CableNameValues& values, const std::vector<CableComponentChoice>&) {
        CableNameValues changed = values;
        answer(changed);
        return std::optional<CableNameValues>(changed);
      };
      editor.grid->scrollTo(cell);
      const QPoint at = editor.grid->visualRect(cell).center();
      QTest::mouseClick(editor.grid->viewport(), Qt::LeftButton, {}, at);
      QTest::mouseDClick(editor.grid->viewport(), Qt::LeftButton, {}, at);
      return;
    }
    ADD_FAILURE() << "no row " << number;
  }
  /// The editor's "追加" of a cable of this number and name.
  static void AddCable(CSetCBMPenWidthLinksColorNo& editor, int number, const char* name) {
    editor.nameDialog = [=](QWidget*, const CableNameValues& values, const std::vector<CableComponentChoice>&) {
      CableNameValues added = values;
      added.number = number;
      added.name = name;
      return std::optional<CableNameValues>(added);
    };
    editor.addButton->click();
  }
  /// Through "編": cables 20101 and 20102 renamed "…-改", cable 30627 ZZ線
  /// added (after an add of conduit PF16's number 10100, where
  /// `conduitsNumber`), and composite 20221 linked to 30627 and 20101 in a
  /// second session (the component lists offer the catalogue as the editor
  /// opened it).
  void RenameAndAddCables(bool conduitsNumber) {
    ASSERT_NO_FATAL_FAILURE(EditCables([&](CSetCBMPenWidthLinksColorNo& editor) {
      EditCableRow(editor, 20101, [](CableNameValues& v) { v.name = "IE1.2mm-改"; });
      EditCableRow(editor, 20102, [](CableNameValues& v) { v.name = "IE1.6mm-改"; });
      if (conduitsNumber) AddCable(editor, 10100, "PF線");
      AddCable(editor, 30627, "ZZ線");
    }));
    ASSERT_NO_FATAL_FAILURE(EditCables([&](CSetCBMPenWidthLinksColorNo& editor) {
      EditCableRow(editor, 20221, [](CableNameValues& v) { v.components = {30627, 20101}; });
    }));
    const CCableList& cables = frame->Records.Cables;
    ASSERT_NE(cables.FindByNo(20221), nullptr);
    EXPECT_EQ(cables.FindByNo(20221)->links, (std::vector<std::uint16_t>{30627, 20101}));
    ASSERT_NE(cables.FindByNo(20102), nullptr);
    EXPECT_EQ(cables.FindByNo(20102)->name, "IE1.6mm-改");
  }
  /// The wiring bar's grand total: each material's total by its name.
  std::map<std::string, std::string> WiringTotalsByName() {
    std::map<std::string, std::string> shown;
    for (const auto& [name, row] : WiringGrandTotals()) shown[name] = row.second;
    return shown;
  }
  /// The wiring bar's "保存" into this file, then the drawing saved (its
  /// wiring file with it): the number and name of each line written.
  std::vector<std::string> SaveWiringFile(const std::filesystem::path& et2) {
    prompts.saveAs = et2.string();
    QTest::mouseClick(frame->SummaryBars().Wiring()->Button(1731), Qt::LeftButton);
    std::vector<std::string> written;
    for (const std::string& line : CrLfLines(FileText(et2)))
      if (!line.empty()) written.push_back(CommaFields(line)[2] + "," + CommaFields(line)[3]);
    EXPECT_TRUE(frame->Lifecycle().Save());
    return written;
  }
  /// A fresh session of the drawing, the wiring tools shown.
  void Reopen(const std::filesystem::path& drawing) {
    frame.reset();
    frame = std::make_unique<CMainFrame>();
    frame->SetDocumentPrompts(&prompts);
    frame->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(frame.get()));
    ASSERT_TRUE(frame->Lifecycle().OpenDocument(drawing.string()));
    frame->ShowWiringTools();
  }
  /// A fresh session of the drawing, the wiring bar's "読込" of `et2`;
  /// only what that told is left in the sink.
  void ReopenAndLoadWiringFile(const std::filesystem::path& drawing, const std::filesystem::path& et2) {
    ASSERT_NO_FATAL_FAILURE(Reopen(drawing));
    sink.messages.clear();
    prompts.files = {et2.string()};
    QTest::mouseClick(frame->SummaryBars().Wiring()->Button(1732), Qt::LeftButton);
  }

  /// The shown view of a bar drawn as a table by its "作図" button and a
  /// click at the view's centre, then the drawing saved: the texts of its
  /// one block read back.
  std::vector<std::string> SavedTableTexts(QAbstractButton* drawButton) {
    CTORMELINView& view = frame->View();
    QTest::mouseClick(drawButton, Qt::LeftButton);
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(view.width() / 2, view.height() / 2));
    EXPECT_TRUE(frame->Lifecycle().Save());
    CTORMELINDoc saved;
    EXPECT_EQ(saved.ReadJwwFile((dir / "plan.jww").string()), 1);
    EXPECT_EQ(saved.blocks.size(), 1u);
    std::vector<std::string> texts;
    if (saved.blocks.empty()) return texts;
    for (const auto& member : saved.blocks[0]->members)
      if (const auto* moji = dynamic_cast<const CDataMoji*>(member.get())) texts.push_back(moji->text);
    return texts;
  }
  /// The quantity bar's table drawn and read back so: its cells after the
  /// headings, row by row.
  std::vector<std::string> SavedQuantityTableRows() {
    const std::vector<std::string> cells = SavedTableTexts(frame->SummaryBars().Quantity()->Button(1724));
    const auto heading = std::find(cells.begin(), cells.end(), "数量");
    EXPECT_NE(heading, cells.end());
    return {heading == cells.end() ? cells.end() : heading + 1, cells.end()};
  }
  /// The wiring bar's view of this button drawn and read back so.
  std::vector<std::string> SavedWiringTableTexts(int viewButton) {
    CAtaiShuukeiHaisenDlgbar* wiring = frame->SummaryBars().Wiring();
    QTest::mouseClick(wiring->Button(viewButton), Qt::LeftButton);
    return SavedTableTexts(wiring->Button(1733));
  }

  void Click(int id) { QTest::mouseClick(bar->Button(id), Qt::LeftButton); }

  /// An empty drawing with one count placed by the count tool, chosen
  /// from its menu item, with these entries of its page; then "集計+" on
  /// the quantity bar.
  void CountWithTheToolAndTotal(const char* name, const char* size, const char* multiplier, const char* unit) {
    frame->Document().entities.clear();
    ASSERT_TRUE(ChooseMenuItem("個数 (&1)"));
    CToolDlgKosuu& page = frame->Tools().Pages().Kosuu;
    page.Name.Type(name);
    page.Spec.Type(size);
    page.Multiplier.Type(multiplier);
    page.Unit.Type(unit);
    CTORMELINView& view = frame->View();
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(view.width() / 3, view.height() / 3));
    CAtaiShuukei2Dlgbar* quantity = frame->SummaryBars().Quantity();
    ASSERT_TRUE(quantity->isVisible());
    QTest::mouseClick(quantity->Button(1720), Qt::LeftButton);
  }
  /// Commits this text whole into a field of the count page (or of
  /// another page), over what the field held, as an input method commits
  /// full-width text; an empty text clears the field with Delete.
  void TypeIntoCountPage(const char* field, const char* text, const char* page = "CToolDlgKosuu") {
    auto* combo = frame->findChild<QWidget*>(QString::fromUtf8(page))->findChild<QComboBox*>(
        QString::fromUtf8(field));
    ASSERT_TRUE(combo && combo->lineEdit());
    combo->lineEdit()->selectAll();
    if (*text) {
      QInputMethodEvent typing;
      typing.setCommitString(QString::fromUtf8(text));
      QApplication::sendEvent(combo->lineEdit(), &typing);
    } else {
      QTest::keyClick(combo->lineEdit(), Qt::Key_Delete);
    }
    ASSERT_EQ(combo->currentText().toStdString(), text);
  }
  /// A count of the count page: name, size (適用), × field and unit.
  struct Count {
    const char* name;
    const char* size;
    const char* typed;
    const char* unit = "";
  };
  /// An empty drawing, or one of these quantity texts typed by hand, with
  /// the counts placed side by side by the count tool, chosen from its
  /// menu item, the × field and the unit committed as an input method
  /// commits them; then "集計+" on the quantity bar.
  void PlaceCountsAndTotal(const std::vector<Count>& counts, const std::vector<const char*>& typedTexts = {}) {
    frame->Document().entities.clear();
    for (const char* text : typedTexts) AddQuantityText(text);
    ASSERT_TRUE(ChooseMenuItem("個数 (&1)"));
    CToolDlgKosuu& page = frame->Tools().Pages().Kosuu;
    CTORMELINView& view = frame->View();
    const int step = view.width() / static_cast<int>(counts.size() + 1);
    int x = step;
    for (const Count& c : counts) {
      page.Name.Type(c.name);
      page.Spec.Type(c.size);
      ASSERT_NO_FATAL_FAILURE(TypeIntoCountPage("Multiplier", c.typed));
      page.Unit.Type("");
      if (*c.unit) {
        ASSERT_NO_FATAL_FAILURE(TypeIntoCountPage("Unit", c.unit));
      }
      QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(x, view.height() / 3));
      x += step;
    }
    QTest::mouseClick(frame->SummaryBars().Quantity()->Button(1720), Qt::LeftButton);  // 集計+
  }
  /// The quantity bar's total rows (name, size, calculation, quantity) in
  /// its grid, in its ".ss2" file and in its table drawn and saved.
  void ExpectQuantityTotals(const std::vector<std::vector<std::string>>& want) {
    EXPECT_EQ(DataRows(frame->SummaryBars().Quantity()->Summary().Grid(1)), want);
    const std::string ss2 = FileText(dir / "1F-配管.ss2");
    std::vector<std::string> drawn;
    for (const auto& row : want) {
      const std::string line = "," + row[1] + "," + row[2] + "," + row[3] + "\r\n";
      EXPECT_NE(ss2.find(line), std::string::npos) << line << ss2;
      // An empty cell is drawn as no text.
      std::copy_if(row.begin(), row.end(), std::back_inserter(drawn), [](const std::string& c) { return !c.empty(); });
    }
    EXPECT_EQ(SavedQuantityTableRows(), drawn);
  }
  /// The texts of the quantity texts of the drawing.
  std::vector<std::string> QuantityTexts() {
    std::vector<std::string> texts;
    for (const auto& e : frame->Document().entities)
      if (const auto* t = dynamic_cast<const CDataMoji*>(e.get()); t && (t->flags & 0x4000)) texts.push_back(t->text);
    return texts;
  }
  /// The texts of the quantity texts of the drawing as saved and read back.
  std::vector<std::string> SavedQuantityTexts() {
    EXPECT_TRUE(frame->Lifecycle().Save());
    CTORMELINDoc saved;
    EXPECT_EQ(saved.ReadJwwFile((dir / "plan.jww").string()), 1);
    std::vector<std::string> texts;
    for (const auto& e : saved.entities)
      if (const auto* t = dynamic_cast<const CDataMoji*>(e.get()); t && (t->flags & 0x4000)) texts.push_back(t->text);
    return texts;
  }
  /// A file beside the drawing as text.
  std::string FileText(const std::filesystem::path& path) { return Cp932ToUtf8(testsupport::ReadFileBytes(path)); }
  /// Columns 1 to 4 of a grid's data rows.
  static std::vector<std::vector<std::string>> DataRows(const SummaryGrid& grid) {
    std::vector<std::vector<std::string>> rows;
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r)
      rows.push_back({grid.Text(r, 1), grid.Text(r, 2), grid.Text(r, 3), grid.Text(r, 4)});
    return rows;
  }

  /// A bar whose load reads back the file its collection saves: the file's
  /// extension, the bar, its load and save buttons and the grid a load
  /// totals into.
  struct BarFile {
    const char* extension;
    std::function<void()> showTools;
    SummaryBar* bar;
    int load, save;
    const SummaryGrid* totals;
  };

  /// Each bar's own file of the drawing's items beside the drawing
  /// ("1F-配管." and the extension), with the bar that reads it.
  std::vector<BarFile> SaveEachBarsFile() {
    prompts.answer = PromptAnswer::Yes;
    Click(1710);
    AddQuantityText("弁－20A－2");
    frame->ShowQuantityTools();
    QTest::mouseClick(frame->SummaryBars().Quantity()->Button(1720), Qt::LeftButton);
    AddDuctRun();
    EXPECT_TRUE(ChooseMenuItem("ﾀﾞｸﾄ付属品 集計ツール (&U)"));
    ChooseWiringEntries();
    EXPECT_NE(AddWiringRun(4.0, -1000.0), nullptr);
    EXPECT_TRUE(ChooseMenuItem("配線線分 集計ツール (&T)"));
    FrameSummaryBars& bars = frame->SummaryBars();
    return {
        {"ss0", [this] { frame->ShowPipeTools(); }, bars.Length(), 1713, 1712, &bars.Length()->Summary().Grid(1)},
        {"ss2", [this] { frame->ShowQuantityTools(); }, bars.Quantity(), 1723, 1722, &bars.Quantity()->Summary().Grid(1)},
        {"ss4", [this] { frame->ShowDuctTools(); }, bars.Duct(), 1764, 1763, &bars.Duct()->Summary().Grid(1)},
        {"et2", [this] { frame->ShowWiringTools(); }, bars.Wiring(), 1732, 1731, &bars.Wiring()->Summary().Grid(2)},
    };
  }

  /// What a bar's load button told of `file` and the totals it then showed,
  /// and the text its save button wrote of them into `savedName`.
  struct LoadedAndSaved {
    std::vector<std::string> told;
    std::vector<std::vector<std::string>> totals;
    std::string saved;
  };
  LoadedAndSaved LoadAndSave(const BarFile& c, const std::filesystem::path& file, const std::string& savedName) {
    sink.messages.clear();
    prompts.files = {file.string()};
    QTest::mouseClick(c.bar->Button(c.load), Qt::LeftButton);
    LoadedAndSaved result{sink.messages, DataRows(*c.totals), {}};
    prompts.saveAs = (dir / savedName).string();
    QTest::mouseClick(c.bar->Button(c.save), Qt::LeftButton);
    result.saved = FileText(dir / savedName);
    return result;
  }

  /// `saved`, what `first`'s load saved, loaded and saved again as
  /// `againName`: it is told nothing and totals as `first` but for the
  /// calculations.
  void ExpectSavedReadsBack(const BarFile& c, const LoadedAndSaved& first, const std::filesystem::path& saved,
                            const std::string& againName) {
    const LoadedAndSaved again = LoadAndSave(c, saved, againName);
    EXPECT_EQ(again.told, std::vector<std::string>{});
    EXPECT_EQ(WithoutCalculations(again.totals), WithoutCalculations(first.totals));
  }

  /// Chooses the main menu's item of this text; false when there is none
  /// or it is disabled.
  bool ChooseMenuItem(const char* text) {
    frame->UpdateCommandStates();
    QAction* item = shelltest::FindMenuItem(frame->menuBar()->actions(), QString::fromUtf8(text));
    if (!item || !item->isEnabled()) return false;
    item->trigger();
    return true;
  }

  testsupport::TempDir dir;
  testsupport::RecordingSink sink;
  FilePrompts prompts;
  std::unique_ptr<CMainFrame> frame;
  CAtaiShuukei1Dlgbar* bar = nullptr;
  std::uint32_t pen = 0;
};

TEST_F(SummaryBarTest, CollectSaveReloadAndPlaceTheTable) {
  // Besides the fixture's runs, a riser by two clicks on one point with
  // the pipe takeoff from its menu item.
  ASSERT_TRUE(ChooseMenuItem("配管 始点・終点指示 (&1)"));
  CTORMELINView& view = frame->View();
  ASSERT_EQ(view.CurrentCommand(), &view.Commands().Get<CommandAddSunpou>());
  SetPipeAttributes("A-a");
  view.riserDialog = [](const std::string&) { return std::optional<std::string>("1.5H"); };
  const std::size_t before = frame->Document().entities.size();
  const QPoint riserAt(view.width() / 3, view.height() / 3);
  QTest::mouseClick(&view, Qt::LeftButton, {}, riserAt);
  QTest::mouseClick(&view, Qt::LeftButton, {}, riserAt);
  ASSERT_EQ(frame->Document().entities.size(), before + 1);

  ASSERT_TRUE(bar->isVisible());
  const std::string size = frame->Records.PenNumberTable.GetName(pen);
  Click(1710);  // 集計+
  const SummaryGrid& pickup = bar->Summary().Grid(0);
  ASSERT_EQ(pickup.RowCount(), 2);
  EXPECT_EQ(pickup.Text(1, 1), size);
  EXPECT_EQ(pickup.Text(1, 2), "A-a");
  EXPECT_EQ(pickup.Text(1, 3), "1.5+2.0+1.5H");
  EXPECT_EQ(pickup.Text(1, 4), "5.0");
  EXPECT_EQ(bar->CurrentGridView(), bar->GridView(0));
  EXPECT_FALSE(bar->Button(1712)->isEnabled());
  EXPECT_EQ(bar->windowTitle().toStdString(), "積算数量算出表 [ｍ] 1F-配管");
  const SummaryGrid& subtotals = bar->Summary().Grid(1);
  ASSERT_GE(subtotals.RowCount(), 3);
  EXPECT_EQ(subtotals.Text(0, 0), "－1F－配管");
  EXPECT_EQ(subtotals.Text(1, 1), "--配管小計[plan]--");
  EXPECT_EQ(subtotals.Text(2, 1), "ABC.機械室･便所 計");
  EXPECT_EQ(subtotals.Text(2, 3), "5.0");  // the pick-up row's quantity

  // The automatic save: one line per subtotal row, in the code page.
  const auto file = dir / "1F-配管.ss0";
  ASSERT_TRUE(std::filesystem::exists(file));
  std::string bytes, error;
  ASSERT_TRUE(ReadWholeFile(file.string(), &bytes, &error)) << error;
  const std::string text = Cp932ToUtf8(bytes);
  EXPECT_TRUE(text.starts_with("－1F－配管,--配管小計[plan]--,,0,,\r\n")) << text;
  EXPECT_NE(text.find("－1F－配管,ABC.機械室･便所 計," + size + "," + std::to_string(pen) + ",5.0,5.0\r\n"),
            std::string::npos)
      << text;

  // Reloaded, the file totals to the same quantity.
  prompts.files = {file.string()};
  Click(1713);  // 読込
  const SummaryGrid& totals = bar->Summary().Grid(1);
  int row = 0;
  for (int r = 1; r < totals.RowCount(); ++r)
    if (totals.Text(r, 1) == "ABC.機械室･便所 計") row = r;
  ASSERT_GT(row, 0);
  EXPECT_EQ(totals.Text(row, 2), size);
  EXPECT_EQ(totals.Text(row, 3), "[1F-配管] 5.0 ");
  EXPECT_EQ(totals.Text(row, 4), "5");
  EXPECT_EQ(bar->CurrentGridView(), bar->GridView(1));
  EXPECT_EQ(bar->Summary().Totals, 1);

  // 作図, then a click in the drawing: the totals as a table block.
  Click(1714);
  auto& command = view.Commands().Get<CommandAddTable1>();
  ASSERT_EQ(view.CurrentCommand(), &command);
  const QPoint at(view.width() / 2, view.height() / 2);
  double x = at.x(), y = at.y();
  view.Canvas().DeviceToWorld(x, y);
  QTest::mouseClick(&view, Qt::LeftButton, {}, at);
  ASSERT_EQ(frame->Document().blocks.size(), 1u);
  EXPECT_TRUE(frame->Document().IsModified());
  ASSERT_TRUE(frame->Lifecycle().Save());

  CTORMELINDoc saved;
  ASSERT_EQ(saved.ReadJwwFile((dir / "plan.jww").string()), 1);
  ASSERT_EQ(saved.blocks.size(), 1u);
  EXPECT_TRUE(saved.blocks[0]->name.starts_with("集計"));
  std::vector<std::string> texts;
  for (const auto& member : saved.blocks[0]->members)
    if (const auto* moji = dynamic_cast<const CDataMoji*>(member.get())) texts.push_back(moji->text);
  ASSERT_GE(texts.size(), 2u);
  EXPECT_EQ(texts[0], "積算数量算出表 (合計) [ｍ]");
  EXPECT_EQ(texts[1], "『1F-配管』");
  EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.starts_with("[1F-配管] 5.0"); }));
  const CDataBlock* insertion = nullptr;
  for (const auto& e : saved.entities)
    if (auto* b = dynamic_cast<const CDataBlock*>(e.get())) insertion = b;
  ASSERT_NE(insertion, nullptr);
  EXPECT_NEAR(insertion->insertX, x, 1e-6);
  EXPECT_NEAR(insertion->insertY, y, 1e-6);
  EXPECT_EQ(insertion->blockNumber, saved.blocks[0]->blockNumber);

  // The click handed back to the pipe takeoff, whose Esc takes the table
  // back.
  EXPECT_EQ(view.CurrentCommand(), &view.Commands().Get<CommandAddSunpou>());
  QTest::keyClick(&view, Qt::Key_Escape);
  EXPECT_TRUE(std::none_of(frame->Document().entities.begin(), frame->Document().entities.end(),
                           [](const auto& e) { return dynamic_cast<const CDataBlock*>(e.get()) != nullptr; }));
}

TEST_F(SummaryBarTest, EditedTablesAskBeforeAResetAndTheMenuRunsThePickupOnly) {
  frame->Actions().Trigger(FrameSummaryBars::kLengthCollectTool);
  EXPECT_EQ(bar->Summary().Grid(0).RowCount(), 2);
  EXPECT_EQ(bar->Summary().Grid(1).RowCount(), 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "1F-配管.ss0"));

  // An edited calculation is kept when the question is answered No, and
  // "集計+" still subtotals and saves it.
  SummaryGridView* grid = bar->GridView(0);
  grid->model()->setData(grid->IndexOf(1, 3), QStringLiteral("10"));
  EXPECT_EQ(bar->Summary().Grid(0).Text(1, 4), "10.0");
  prompts.answer = PromptAnswer::No;
  Click(1710);
  ASSERT_EQ(prompts.questions.size(), 1u);
  EXPECT_EQ(prompts.questions[0], "表は編集されています。データから表を初期化しますか？");
  EXPECT_EQ(bar->Summary().Grid(0).Text(1, 3), "10");
  EXPECT_TRUE(std::filesystem::exists(dir / "1F-配管.ss0"));

  // A click on the row header selects the row's dimensions.
  grid->onClick(1, 0, {});
  int selected = 0;
  for (const auto& e : frame->Document().entities) selected += e->layer == 0 && e->selected != 0;
  EXPECT_EQ(selected, 2);
}

}  // namespace

namespace {

TEST_F(SummaryBarTest, CopyKeysPutTheSelectionOnTheClipboard) {
  Click(1710);
  SummaryGridView* grid = bar->GridView(0);
  grid->selectionModel()->select(grid->IndexOf(1, 3), QItemSelectionModel::Select);
  grid->selectionModel()->select(grid->IndexOf(1, 4), QItemSelectionModel::Select);
  grid->setFocus();
  QTest::keyClick(grid, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "1.5+2.0\t3.5");
  QTest::keyClick(grid, Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "\"1.5+2.0\"\t\"3.5\"");
  bar->OnCopyAll();
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(),
            "－1F－配管\tｻｲｽﾞ△\t摘要\t計算\t数量\r\n \t" + frame->Records.PenNumberTable.GetName(pen) +
                "\tA-a\t1.5+2.0\t3.5");
}

TEST(WordBreakCellTest, LinesThatFitAndTheEllipsis) {
  int overflow = 0;
  // 40 pixels at a 10-pixel line: 9 columns per line.
  auto lines = WordBreakLines("123456789012345678901234567", 40, 20, 10, &overflow);
  EXPECT_EQ(lines, (std::vector<std::string>{"123456789", "012345678"}));
  EXPECT_EQ(overflow, 1);  // "..." over the end of the second line
  lines = WordBreakLines("1234", 40, 5, 10, &overflow);
  EXPECT_TRUE(lines.empty());  // not even one line fits: the cell shows nothing
  EXPECT_EQ(overflow, -1);
  lines = WordBreakLines("1234", 40, 30, 0, &overflow);  // no line height: 11 pixels
  EXPECT_EQ(lines, (std::vector<std::string>{"1234"}));
  EXPECT_EQ(overflow, -1);
}

}  // namespace

namespace {

TEST_F(SummaryBarTest, QuantityBarTotalsSavesAndPlacesItsTable) {
  for (const char* text : {"弁－20A－2", "弁－20A－3"}) AddQuantityText(text);
  frame->ShowQuantityTools();
  CAtaiShuukei2Dlgbar* quantity = frame->SummaryBars().Quantity();
  ASSERT_TRUE(quantity->isVisible());
  // The tool menu item picks up only: no totals, no file.
  ASSERT_TRUE(ChooseMenuItem("数量文字 集計ツール (&M)"));
  EXPECT_EQ(quantity->Summary().Grid(0).RowCount(), 3);
  EXPECT_EQ(quantity->Summary().Grid(1).RowCount(), 1);
  EXPECT_FALSE(std::filesystem::exists(dir / "1F-配管.ss2"));
  QTest::mouseClick(quantity->Button(1720), Qt::LeftButton);
  const SummaryGrid& totals = quantity->Summary().Grid(1);
  ASSERT_EQ(totals.RowCount(), 2);
  EXPECT_EQ(totals.Text(1, 3), "2+3");
  EXPECT_EQ(totals.Text(1, 4), "5");
  EXPECT_EQ(quantity->CurrentGridView(), quantity->GridView(1));
  EXPECT_TRUE(std::filesystem::exists(dir / "1F-配管.ss2"));

  QTest::mouseClick(quantity->Button(1724), Qt::LeftButton);
  CTORMELINView& view = frame->View();
  ASSERT_EQ(view.CurrentCommand(), &view.Commands().Get<CommandAddTable2>());
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(view.width() / 2, view.height() / 2));
  ASSERT_TRUE(frame->Lifecycle().Save());
  CTORMELINDoc saved;
  ASSERT_EQ(saved.ReadJwwFile((dir / "plan.jww").string()), 1);
  ASSERT_EQ(saved.blocks.size(), 1u);
  EXPECT_TRUE(saved.blocks[0]->name.ends_with(")"));
}

TEST_F(SummaryBarTest, TheQuantityBarSavesADrawingNamedInTheCodePageBesideItUnderItsName) {
  // "配管１Ｆ.jww" in code page 932: the totals file takes the drawing's
  // name, half-width and still in the code page.
  const std::string stem = "\x94\x7A\x8A\xC7\x82\x50\x82\x65";
  prompts.saveAs = (dir / (stem + ".jww")).string();
  ASSERT_TRUE(frame->Lifecycle().SaveAs());
  for (const char* text : {"弁－20A－2", "弁－20A－3"}) AddQuantityText(text);
  frame->ShowQuantityTools();
  CAtaiShuukei2Dlgbar* quantity = frame->SummaryBars().Quantity();
  QTest::mouseClick(quantity->Button(1720), Qt::LeftButton);
  ASSERT_EQ(quantity->Summary().Grid(1).RowCount(), 2);

  // Qt's dialog, as the program has it; the user takes the name offered.
  frame->SetDocumentPrompts(nullptr);
  QString offered;
  shelltest::WhenModal([&](QDialog& dialog) {
    auto* files = qobject_cast<QFileDialog*>(&dialog);
    ASSERT_NE(files, nullptr);
    offered = files->selectedFiles().value(0);
    dialog.accept();
  });
  QTest::mouseClick(quantity->Button(1722), Qt::LeftButton);
  frame->SetDocumentPrompts(&prompts);
  EXPECT_EQ(offered, QString::fromStdString(dir.path().string() + "/配管1F.ss2"));
  const auto saved = dir / ("\x94\x7A\x8A\xC7" "1F.ss2");
  ASSERT_TRUE(std::filesystem::exists(saved));
  EXPECT_NE(testsupport::ReadFileBytes(saved).find(Utf8ToCp932("2+3")), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(dir / "配管1F.ss2"));
}

TEST_F(SummaryBarTest, DuctMenuItemCollectsAndSavesTheDuctBar) {
  AddDuctRun();
  // The menu item carries the id of the duct bar's "集計+".
  ASSERT_TRUE(ChooseMenuItem("ﾀﾞｸﾄ付属品 集計ツール (&U)"));
  CAtaiShuukeiDFuzokuDlgbar* duct = frame->SummaryBars().Duct();
  const SummaryGrid& pickup = duct->Summary().Grid(0);
  ASSERT_EQ(pickup.RowCount(), 2);
  EXPECT_EQ(pickup.Text(1, 1), frame->Records.PenNumberTable.GetName(32001));
  EXPECT_EQ(pickup.Text(1, 2), "400×300");
  EXPECT_EQ(pickup.Text(1, 5), "12.5");
  EXPECT_TRUE(std::filesystem::exists(dir / "1F-配管.ss4"));
  EXPECT_EQ(duct->CurrentGridView(), duct->GridView(0));
}

}  // namespace

namespace {

TEST_F(SummaryBarTest, CountsTypedInFullWidthDigitsCountInTheGridTheFileAndTheTable) {
  ASSERT_NO_FATAL_FAILURE(CountWithTheToolAndTotal("器具A", "X", "２", ""));
  ASSERT_EQ(QuantityTexts(), std::vector<std::string>{"器具A－X－２"});
  CAtaiShuukei2Dlgbar* quantity = frame->SummaryBars().Quantity();
  // The calculation keeps the digit as it was typed; the quantity is its
  // value.
  const std::vector<std::vector<std::string>> want = {{"器具A", "X", "２", "2"}};
  EXPECT_EQ(DataRows(quantity->Summary().Grid(0)), want);
  EXPECT_EQ(DataRows(quantity->Summary().Grid(1)), want);
  const std::string ss2 = FileText(dir / "1F-配管.ss2");
  EXPECT_TRUE(ss2.ends_with(",X,２,2\r\n")) << ss2;
  const std::vector<std::string> cells = SavedTableTexts(quantity->Button(1724));
  EXPECT_NE(std::find(cells.begin(), cells.end(), "2"), cells.end());
  for (const std::string& cell : cells) EXPECT_EQ(cell.find("0.000000"), std::string::npos) << cell;
}

// Counts of 16 digits and more, typed in the count page's × field as a
// number or rounded by the evaluator: the grids and the ".ss2" file show
// the value's own whole digits (its 15-digit form 1234567890123460 is
// another number, above it even rounded down), and rounding the largest
// double down to 15 digits stays finite.
TEST_F(SummaryBarTest, CountsOfSixteenDigitsAndMoreKeepTheirWholeDigits) {
  const struct {
    const char* typed;
    std::string value;
  } cases[] = {
      {"1234567890123457", "1234567890123457"},
      {"rounddown(1234567890123457:0)", "1234567890123457"},
      {"round(1234567890123456.5:0)", "1234567890123457"},
      {"roundcasedown(1.7976931348623157e308:15)", "179769313486231" + std::string(294, '0')},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    ASSERT_NO_FATAL_FAILURE(CountWithTheToolAndTotal("器具", "X", c.typed, ""));
    ASSERT_EQ(QuantityTexts(), std::vector<std::string>{std::string("器具－X－") + c.typed});
    CAtaiShuukei2Dlgbar* quantity = frame->SummaryBars().Quantity();
    const std::vector<std::vector<std::string>> want = {{"器具", "X", c.typed, c.value}};
    EXPECT_EQ(DataRows(quantity->Summary().Grid(0)), want);
    EXPECT_EQ(DataRows(quantity->Summary().Grid(1)), want);
    const std::string ss2 = FileText(dir / "1F-配管.ss2");
    EXPECT_TRUE(ss2.ends_with(",X," + std::string(c.typed) + "," + c.value + "\r\n")) << ss2;
  }
}

TEST_F(SummaryBarTest, ASpecWithADashOfItsOwnKeepsTheCount) {
  ASSERT_NO_FATAL_FAILURE(CountWithTheToolAndTotal("洗面器", "ＬＢ－１", "3", "台"));
  ASSERT_EQ(QuantityTexts(), std::vector<std::string>{"洗面器－ＬＢ－１－3[台]"});
  EXPECT_EQ(DataRows(frame->SummaryBars().Quantity()->Summary().Grid(1)),
            (std::vector<std::vector<std::string>>{{"洗面器", "ＬＢ－１", "3[台]", "3"}}));
  const std::string ss2 = FileText(dir / "1F-配管.ss2");
  EXPECT_TRUE(ss2.ends_with(",ＬＢ－１,3[台],3\r\n")) << ss2;
}

TEST_F(SummaryBarTest, ACountTypedWithAFullWidthMinusKeepsItsSign) {
  // The count page's × field typed with a full-width minus, alone or in
  // brackets: the count is negative in the bar, its file and the totals,
  // the size stays as typed.
  const struct {
    const char* name;
    const char* typed;
    const char* text;
  } cases[] = {
      {"控除", "－３", "控除－Z－－３"},
      {"括弧", "(－３)", "括弧－Z－(－３)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    frame->Document().entities.clear();
    ASSERT_TRUE(ChooseMenuItem("個数 (&1)"));
    CToolDlgKosuu& page = frame->Tools().Pages().Kosuu;
    page.Name.Type(c.name);
    page.Spec.Type("Z");
    page.Unit.Type("");
    ASSERT_NO_FATAL_FAILURE(TypeIntoCountPage("Multiplier", c.typed));
    ASSERT_EQ(page.Multiplier.Text(), c.typed);
    CTORMELINView& view = frame->View();
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(view.width() / 3, view.height() / 3));
    CAtaiShuukei2Dlgbar* quantity = frame->SummaryBars().Quantity();
    QTest::mouseClick(quantity->Button(1720), Qt::LeftButton);  // 集計+

    EXPECT_EQ(SavedQuantityTexts(), std::vector<std::string>{c.text});
    const std::string calculation = c.typed;
    const std::vector<std::vector<std::string>> want = {{c.name, "Z", calculation, "-3"}};
    EXPECT_EQ(DataRows(quantity->Summary().Grid(0)), want);
    EXPECT_EQ(DataRows(quantity->Summary().Grid(1)), want);
    const std::string ss2 = FileText(dir / "1F-配管.ss2");
    EXPECT_TRUE(ss2.ends_with(",Z," + calculation + ",-3\r\n")) << ss2;
    EXPECT_NE(ss2.find("," + std::string(c.name) + ","), std::string::npos) << ss2;
  }
}

TEST_F(SummaryBarTest, ADashInsideAnyBracketOrCommentOfACountStaysWithTheCount) {
  // Counts placed with the count tool, the × field and the unit typed as
  // an input method types them: each name and size is one row of the
  // totals, whose count keeps its brackets, comment and signs.
  ASSERT_NO_FATAL_FAILURE(PlaceCountsAndTotal({
      {"控除", "Z", "（－３）"},
      {"控除", "Z", "５"},
      {"括弧", "Z", "{－３}"},
      {"絶対", "Z", "|－３|"},
      {"弁", "２０Ａ", "２", "１Ｆ－東"},
      {"器具", "X", "２×（１＋２）"},
      {"洗面器", "ＬＢ－１", "3", "台"},
  }));
  ExpectQuantityTotals({
      {"控除", "Z", "（－３）+５", "2"},
      {"括弧", "Z", "{－３}", "-3"},
      {"絶対", "Z", "|－３|", "3"},
      {"弁", "２０Ａ", "２[１Ｆ－東]", "2"},
      {"器具", "X", "２×（１＋２）", "6"},
      {"洗面器", "ＬＢ－１", "3[台]", "3"},
  });
  EXPECT_EQ(SavedQuantityTexts(),
            (std::vector<std::string>{"控除－Z－（－３）", "控除－Z－５", "括弧－Z－{－３}", "絶対－Z－|－３|",
                                      "弁－２０Ａ－２[１Ｆ－東]", "器具－X－２×（１＋２）",
                                      "洗面器－ＬＢ－１－3[台]"}));
}

TEST_F(SummaryBarTest, TextsWithoutASizeTotalWithTheCountsOfAnEmptySize) {
  // Texts typed by hand without a size, or with a blank one, beside the
  // counts the count tool writes with an empty 適用: one item, one row.
  ASSERT_NO_FATAL_FAILURE(PlaceCountsAndTotal({{"名", "", "1"}, {"照明", "", "2"}}, {"名－3", "名－ －2", "照明"}));
  // The tool's counts (no item number, 4294967295) sort first.
  ExpectQuantityTotals({{"名", "", "1+3+2", "6"}, {"照明", "", "2+1", "3"}});
  EXPECT_EQ(FileText(dir / "1F-配管.ss2"),
            "－1F－配管,名,4294967295,,1+3+2,6\r\n－1F－配管,照明,4294967295,,2+1,3\r\n");
  EXPECT_EQ(SavedQuantityTexts(), (std::vector<std::string>{"名－3", "名－ －2", "照明", "名－－1", "照明－－2"}));
}

TEST_F(SummaryBarTest, FullWidthBracketsAndCommentMarksOfACountAreReadAsTheirHalfWidthForms) {
  // Counts typed into the count page's × field as an input method types
  // them: ［ ］, ｛ ｝ and ｜ hold their dashes and count as [ ], { } and |.
  const std::vector<Count> counts = {
      {"弁", "２０Ａ", "２［１Ｆ－東］"}, {"弁", "２０Ａ", "１"},        {"括弧", "Z", "｛－３｝"},
      {"括弧", "Z", "５"},               {"器具", "X", "２×｛１＋２｝"}, {"絶対", "Z", "｜－３｜"},
  };
  ASSERT_NO_FATAL_FAILURE(PlaceCountsAndTotal(counts));
  ExpectQuantityTotals({
      {"弁", "２０Ａ", "２［１Ｆ－東］+１", "3"},
      {"括弧", "Z", "｛－３｝+５", "2"},
      {"器具", "X", "２×｛１＋２｝", "6"},
      {"絶対", "Z", "｜－３｜", "3"},
  });
  std::vector<std::string> written;
  for (const Count& c : counts) written.push_back(std::string(c.name) + "－" + c.size + "－" + c.typed);
  EXPECT_EQ(SavedQuantityTexts(), written);
}

// Words after a count whose characters end in the bytes of "[" and "]"
// ("ー" 0x81 0x5B, "ゾ" 0x83 0x5D), typed by hand into quantity texts, are
// passed over as words after a number are, and a comment holding them
// ends at its own "]".  A count ending in the "ー" of the minus key in
// kana mode keeps it as a word when the bar joins it to the next by "+".
TEST_F(SummaryBarTest, AWordAfterACountIsPassedOverWhateverBytesItsCharactersEndIn) {
  ASSERT_NO_FATAL_FAILURE(PlaceCountsAndTotal({}, {"品－A－3ケース", "品－A－２", "品－E－４ロール",
                                                   "品－F－２[ゾーン]＋１", "品－H－2ｹｰｽ", "品－J－２ー", "品－J－３"}));
  ExpectQuantityTotals({
      {"品", "A", "3ケース+２", "5"},
      {"品", "E", "４ロール", "4"},
      {"品", "F", "２[ゾーン]＋１", "3"},
      {"品", "H", "2ｹｰｽ", "2"},
      {"品", "J", "２ー+３", "5"},
  });
}

// Counts typed into the count page's × field with the full-width ＊ and ／
// of an input method multiply and divide as × and ÷ do.
TEST_F(SummaryBarTest, FullWidthStarsAndSlashesOfACountMultiplyAndDivide) {
  ASSERT_NO_FATAL_FAILURE(PlaceCountsAndTotal({{"照明", "A", "２＊３"}, {"照明", "B", "１／２"}}));
  std::vector<std::string> totals;
  const SummaryGrid& grid = frame->SummaryBars().Quantity()->Summary().Grid(1);
  for (int r = 1; r < grid.RowCount(); ++r) totals.push_back(grid.Text(r, 2) + " " + grid.Text(r, 4));
  EXPECT_EQ(totals, (std::vector<std::string>{"A 6", "B 0.5"}));
}

TEST_F(SummaryBarTest, ACountTypedWithADashReadsBackAsTheNameSizeAndValueTyped) {
  // Whatever is typed into the × field of the count and length pages, the
  // text written reads back as the page's name and size and the value
  // typed: a count that would end the size, or whose value would change
  // before "×" and the length, is written in brackets.
  const struct {
    const char* item;
    const char* page;
    const char* typed;
    const char* written;  // the text up to the length measured
    double factor;        // the value read back ÷ the length (1 for a count)
  } cases[] = {
      {"個数 (&1)", "CToolDlgKosuu", "５－２", "差－B－(５－２)", 3},
      {"個数 (&1)", "CToolDlgKosuu", "－－３", "差－B－(－－３)", -3},  // as the evaluator reads "－－３"
      {"個数 (&1)", "CToolDlgKosuu", "－３", "差－B－－３", -3},
      {"個数 (&1)", "CToolDlgKosuu", "２[１Ｆ－東]", "差－B－２[１Ｆ－東]", 2},
      {"長さ (&2)", "CToolDlgKosuu2", "５－２", "差－B－(５－２)×", 3},
      {"長さ (&2)", "CToolDlgKosuu2", "5-2", "差－B－(5-2)×", 3},
      {"長さ (&2)", "CToolDlgKosuu2", "２", "差－B－２×", 2},
      // A count typed with the count mark of the ＆ lists.
      {"個数 (&1)", "CToolDlgKosuu", "×２", "差－B－２", 2},
      {"長さ (&2)", "CToolDlgKosuu2", "×２", "差－B－２×", 2},
      // A minus typed with the minus key in kana mode.
      {"個数 (&1)", "CToolDlgKosuu", "ー２", "差－B－ー２", -2},
      {"長さ (&2)", "CToolDlgKosuu2", "ー２", "差－B－ー２×", -2},
      {"個数 (&1)", "CToolDlgKosuu", "５ー２", "差－B－５ー２", 3},
  };
  CToolDialogbar& pages = frame->Tools().Pages();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " " + c.typed);
    frame->Document().entities.clear();
    ASSERT_TRUE(ChooseMenuItem(c.item));
    QuantityPageBase& page = std::string(c.page) == "CToolDlgKosuu" ? static_cast<QuantityPageBase&>(pages.Kosuu)
                                                                     : pages.Kosuu2;
    page.Name.Type("差");
    page.Spec.Type("B");
    pages.Kosuu.Unit.Type("");
    ASSERT_NO_FATAL_FAILURE(TypeIntoCountPage("Multiplier", c.typed, c.page));
    CTORMELINView& view = frame->View();
    const QPoint a(view.width() / 3, view.height() / 3);
    QTest::mouseClick(&view, Qt::LeftButton, {}, a);
    const bool length = &page == &pages.Kosuu2;
    if (length) {
      QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(200, 0));
      QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(50, -80));
    }
    CAtaiShuukei2Dlgbar* quantity = frame->SummaryBars().Quantity();
    QTest::mouseClick(quantity->Button(1720), Qt::LeftButton);  // 集計+

    const std::vector<std::string> texts = SavedQuantityTexts();
    ASSERT_EQ(texts.size(), 1u);
    ASSERT_TRUE(texts[0].starts_with(c.written)) << texts[0];
    const std::string measured = texts[0].substr(std::string(c.written).size());
    ASSERT_EQ(measured.empty(), !length) << texts[0];
    const double value = c.factor * (length ? std::stod(measured) : 1.0);
    const std::vector<std::vector<std::string>> rows = DataRows(quantity->Summary().Grid(1));
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0][0], "差");
    EXPECT_EQ(rows[0][1], "B");
    EXPECT_EQ(rows[0][2], texts[0].substr(std::string("差－B－").size()));
    EXPECT_NEAR(std::stod(rows[0][3]), value, 1e-9) << rows[0][3];
    const std::string ss2 = FileText(dir / "1F-配管.ss2");
    EXPECT_TRUE(ss2.ends_with(",B," + rows[0][2] + "," + rows[0][3] + "\r\n")) << ss2;
  }
}

TEST_F(SummaryBarTest, ACountPlacedWithTheMultiplierClearedCountsOne) {
  // The × field cleared, or left with a blank an input method typed, counts
  // one, as the bare name typed by hand does.
  ASSERT_NO_FATAL_FAILURE(PlaceCountsAndTotal({{"照明", "", ""}, {"照明", "", "　"}}, {"照明"}));
  ExpectQuantityTotals({{"照明", "", "1+1+1", "3"}});
  EXPECT_EQ(SavedQuantityTexts(), (std::vector<std::string>{"照明", "照明－－1", "照明－－1"}));
}

TEST_F(SummaryBarTest, ABlankBeforeOrAfterANameOrSizeMakesNoOtherRow) {
  // Names and sizes committed by an input method with a full-width blank
  // before them, and a text typed by hand with blanks around its name and
  // size: one row.
  frame->Document().entities.clear();
  AddQuantityText("　照明 － A　－1");
  ASSERT_TRUE(ChooseMenuItem("個数 (&1)"));
  CToolDlgKosuu& page = frame->Tools().Pages().Kosuu;
  page.Unit.Type("");
  CTORMELINView& view = frame->View();
  const std::pair<const char*, const char*> typed[] = {{"照明", "A"}, {"　照明", "　A"}, {"照明　", " A "}};
  int x = view.width() / 5;
  for (const auto& [name, size] : typed) {
    ASSERT_NO_FATAL_FAILURE(TypeIntoCountPage("Name", name));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCountPage("Spec", size));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCountPage("Multiplier", "1"));
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(x, view.height() / 3));
    x += view.width() / 5;
  }
  QTest::mouseClick(frame->SummaryBars().Quantity()->Button(1720), Qt::LeftButton);  // 集計+
  ExpectQuantityTotals({{"照明", "A", "1+1+1+1", "4"}});
  EXPECT_EQ(SavedQuantityTexts(),
            (std::vector<std::string>{"　照明 － A　－1", "照明－A－1", "照明－A－1", "照明－A－1"}));
}

TEST_F(SummaryBarTest, APageThatCannotWriteItsTextSaysSoAndWritesNothing) {
  // Entries of the count and length pages that no text reads back as: a
  // size ending in a dash (the reader takes it for the count's sign), a
  // size whose "[" opens a comment that holds the count, a count whose
  // bracket closes nothing before the length, and a × field that holds no
  // number (a word, a × without its second factor), which wrote a text
  // that totalled 0.
  const struct {
    const char* item;
    const char* page;
    const char* size;
    const char* typed;
    const char* unit;
  } cases[] = {
      {"個数 (&1)", "CToolDlgKosuu", "A－", "3", ""},
      {"個数 (&1)", "CToolDlgKosuu", "A[B", "5", "台"},
      {"長さ (&2)", "CToolDlgKosuu2", "A", "3)", ""},
      {"長さ (&2)", "CToolDlgKosuu2", "A－", "2", ""},
      {"個数 (&1)", "CToolDlgKosuu", "A", "2*", ""},
      {"個数 (&1)", "CToolDlgKosuu", "A", "２＊", "台"},
      {"個数 (&1)", "CToolDlgKosuu", "A", "表示", ""},
      {"長さ (&2)", "CToolDlgKosuu2", "A", "２＊", ""},
      {"長さ (&2)", "CToolDlgKosuu2", "A", "表示", ""},
      {"長さ (&2)", "CToolDlgKosuu2", "A", "2×表示", ""},
  };
  CToolDialogbar& pages = frame->Tools().Pages();
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.item) + " " + c.size + " " + c.typed);
    frame->Document().entities.clear();
    ASSERT_TRUE(ChooseMenuItem(c.item));
    const bool length = std::string(c.page) == "CToolDlgKosuu2";
    QuantityPageBase& page = length ? static_cast<QuantityPageBase&>(pages.Kosuu2) : pages.Kosuu;
    page.Name.Type("k00");
    ASSERT_NO_FATAL_FAILURE(TypeIntoCountPage("Spec", c.size, c.page));
    ASSERT_NO_FATAL_FAILURE(TypeIntoCountPage("Multiplier", c.typed, c.page));
    pages.Kosuu.Unit.Type(c.unit);
    sink.status.clear();
    CTORMELINView& view = frame->View();
    const QPoint a(view.width() / 3, view.height() / 3);
    QTest::mouseClick(&view, Qt::LeftButton, {}, a);
    if (length) {
      QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(200, 0));
      // Nothing waits for its place: this click starts another length.
      QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(50, -80));
    }
    EXPECT_TRUE(frame->Document().entities.empty());
    const std::string told = "名称[k00] 適用[" + std::string(c.size) + "] ×[" + c.typed +
                             "] の数量文字は、その名称・適用・数量に読み戻せないため記入しませんでした";
    EXPECT_NE(std::find(sink.status.begin(), sink.status.end(), told), sink.status.end());
  }
}

TEST_F(SummaryBarTest, JwCadsDimensionValuesAreNoItemsOfTheQuantityBar) {
  // The write layer holds dimension values as Jw_cad saves them (the
  // quantity bit with the dimension bit) beside a count of the count tool.
  frame->Document().entities.clear();
  const struct {
    const char* text;
    std::uint16_t flags;
  } values[] = {{"9,000", 0x4010}, {"1,500", 0x4010}, {"9,000", 0x4010}, {"2,500", 0x4810}};
  for (const auto& v : values) AddQuantityText(v.text, 0, v.flags);
  ASSERT_TRUE(ChooseMenuItem("個数 (&1)"));
  CToolDlgKosuu& page = frame->Tools().Pages().Kosuu;
  page.Name.Type("照明器具");
  page.Spec.Type("FL40");
  page.Multiplier.Type("2");
  page.Unit.Type("台");
  CTORMELINView& view = frame->View();
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(view.width() / 3, view.height() / 3));
  CAtaiShuukei2Dlgbar* quantity = frame->SummaryBars().Quantity();
  QTest::mouseClick(quantity->Button(1720), Qt::LeftButton);  // 集計+

  const std::vector<std::vector<std::string>> want = {{"照明器具", "FL40", "2[台]", "2"}};
  EXPECT_EQ(DataRows(quantity->Summary().Grid(0)), want);
  EXPECT_EQ(DataRows(quantity->Summary().Grid(1)), want);
  EXPECT_EQ(FileText(dir / "1F-配管.ss2"), "－1F－配管,照明器具,4294967295,FL40,2[台],2\r\n");
  EXPECT_EQ(SavedQuantityTableRows(), want[0]);
  // The dimension values stay in the saved drawing as they were.
  CTORMELINDoc saved;
  ASSERT_EQ(saved.ReadJwwFile((dir / "plan.jww").string()), 1);
  std::vector<std::pair<std::string, int>> texts;
  for (const auto& e : saved.entities)
    if (const auto* t = dynamic_cast<const CDataMoji*>(e.get())) texts.emplace_back(t->text, t->flags);
  EXPECT_EQ(texts, (std::vector<std::pair<std::string, int>>{{"9,000", 0x4010},
                                                              {"1,500", 0x4010},
                                                              {"9,000", 0x4010},
                                                              {"2,500", 0x4810},
                                                              {"照明器具－FL40－2[台]", 0x4000}}));
}

TEST_F(SummaryBarTest, WiringRunsWrittenInFullWidthDigitsAreCounted) {
  // The wiring record's option writes the run's digits full-width; the
  // bar counts the text and writes it in its calculation as the length bar
  // does, in half-width digits.
  ASSERT_NO_FATAL_FAILURE(StartWiringTakeoff());
  frame->Records.WiringAttributes.SunpouFlg = 8;
  ClickWiringRun(4.0, 0.0);
  std::vector<std::string> texts;
  for (const auto& e : frame->Document().entities)
    if (const auto* d = dynamic_cast<const CDataSunpou*>(e.get())) texts.push_back(d->text.text);
  ASSERT_EQ(texts, std::vector<std::string>{"４.０"});
  ASSERT_TRUE(ChooseMenuItem("配線線分 集計ツール (&T)"));
  const SummaryGrid& subtotal = frame->SummaryBars().Wiring()->Summary().Grid(0);
  ASSERT_EQ(subtotal.RowCount(), 2);
  EXPECT_EQ(
      (std::vector<std::string>{subtotal.Text(1, 6), subtotal.Text(1, 7), subtotal.Text(1, 8), subtotal.Text(1, 9)}),
      (std::vector<std::string>{"4.0", "4", "4", ""}));
  const std::string et3 = FileText(dir / "1F-配管.et3");
  EXPECT_TRUE(et3.ends_with("\t4.0\t4\t4\t\r\n")) << et3;
  EXPECT_EQ(WiringGrandTotals()["IE1.6mm"].second, "4");
}

TEST_F(SummaryBarTest, LoadedValuesThatAreNoFiniteNumberAreToldAndLeftOutOfTotalsAndSaves) {
  const std::vector<BarFile> cases = SaveEachBarsFile();
  ASSERT_FALSE(HasFailure());
  const auto badFolder = dir / "bad";
  std::filesystem::create_directory(badFolder);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extension);
    c.showTools();
    // The same file under the same name elsewhere, with three more copies
    // of its last row of a value: that value replaced by a sum past a
    // double's range, "NaN" and "inf".
    const std::string name = std::string("1F-配管.") + c.extension;
    const std::string good = FileText(dir / name);
    const std::vector<std::string> lines = CrLfLines(good);
    std::string valued;
    for (const std::string& line : lines)
      if (!line.ends_with(",") && !line.ends_with(",0")) valued = line;
    ASSERT_FALSE(valued.empty()) << good;
    std::string bad = good;
    for (const char* value : {"1e308+1e308", "NaN", "inf"})
      bad += valued.substr(0, valued.rfind(',') + 1) + value + "\r\n";
    std::ofstream(badFolder / name, std::ios::binary) << Utf8ToCp932(bad);

    const auto [goodTold, goodTotals, goodSaved] = LoadAndSave(c, dir / name, std::string("good.") + c.extension);
    EXPECT_TRUE(goodTold.empty());
    ASSERT_FALSE(goodTotals.empty());
    const auto [badTold, badTotals, badSaved] = LoadAndSave(c, badFolder / name, std::string("bad.") + c.extension);
    const std::size_t n = lines.size();
    EXPECT_EQ(badTold, std::vector<std::string>{FormatString(
                           "%s の値が数値でないか、合計が大きすぎる行を合計から除きました（%zu, %zu, %zu 行目）",
                           (badFolder / name).string().c_str(), n + 1, n + 2, n + 3)});
    EXPECT_EQ(badTotals, goodTotals);
    EXPECT_EQ(badSaved, goodSaved);
  }
}

TEST_F(SummaryBarTest, AQuantityFileWithLinesEndedByACarriageReturnAloneLoadsEachRowAndSavesWholeLines) {
  // Three rows as an older spreadsheet program saves them, each line ended
  // by a CR alone.
  const auto file = dir / "cronly.ss2";
  std::ofstream(file, std::ios::binary) << Utf8ToCp932(
      "－1F－配管,弁,7,20A,5,5\r－1F－配管,弁,7,20A,1,1\r－1F－配管,ポンプ,8,1.5kW,2,2\r");
  frame->ShowQuantityTools();
  CAtaiShuukei2Dlgbar* quantity = frame->SummaryBars().Quantity();
  prompts.answer = PromptAnswer::Yes;
  prompts.files = {file.string()};
  sink.messages.clear();
  QTest::mouseClick(quantity->Button(1723), Qt::LeftButton);
  EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
  EXPECT_EQ(DataRows(quantity->Summary().Grid(1)), (std::vector<std::vector<std::string>>{
                                                       {"弁", "20A", "[cronly]5+[cronly]1", "6"},
                                                       {"ポンプ", "1.5kW", "[cronly]2", "2"},
                                                   }));

  prompts.saveAs = (dir / "saved.ss2").string();
  QTest::mouseClick(quantity->Button(1722), Qt::LeftButton);
  EXPECT_EQ(FileText(dir / "saved.ss2"),
            "－1F－配管,弁,7,20A,[cronly]5+[cronly]1,6\r\n"
            "－1F－配管,ポンプ,8,1.5kW,[cronly]2,2\r\n");
}

TEST_F(SummaryBarTest, EveryBarsFileLoadsAndSavesTheSameWithLinesEndedByACarriageReturnAlone) {
  const std::vector<BarFile> cases = SaveEachBarsFile();
  ASSERT_FALSE(HasFailure());
  // Each file twice over, so that it has more than one line: once with its
  // CR LF line ends, once with a CR alone in their place.
  const auto twiceFolder = dir / "twice";
  const auto crFolder = dir / "cr";
  std::filesystem::create_directory(twiceFolder);
  std::filesystem::create_directory(crFolder);
  for (const BarFile& c : cases) {
    SCOPED_TRACE(c.extension);
    c.showTools();
    const std::string name = std::string("1F-配管.") + c.extension;
    const std::string twice = FileText(dir / name) + FileText(dir / name);
    std::string cr;
    for (std::size_t at = 0; at < twice.size(); ++at)
      if (twice[at] != '\n') cr += twice[at];
    ASSERT_LE(cr.size() + 2, twice.size());
    std::ofstream(twiceFolder / name, std::ios::binary) << Utf8ToCp932(twice);
    std::ofstream(crFolder / name, std::ios::binary) << Utf8ToCp932(cr);

    const auto [twiceTold, twiceTotals, twiceSaved] = LoadAndSave(c, twiceFolder / name, "twice." + name);
    ASSERT_TRUE(twiceTold.empty()) << twiceTold.front();
    const auto [crTold, crTotals, crSaved] = LoadAndSave(c, crFolder / name, "cr." + name);
    EXPECT_EQ(crTold, twiceTold);
    EXPECT_EQ(crTotals, twiceTotals);
    EXPECT_EQ(crSaved, twiceSaved);
  }
}

TEST_F(SummaryBarTest, ALineBreakInADrawingsTextIsSavedAsABlank) {
  // Quantity texts whose names hold a line break of each kind, collected
  // and saved by "集計+".
  prompts.answer = PromptAnswer::Yes;
  AddQuantityText("弁\r\n甲－20A－2");
  AddQuantityText("弁\n乙－20A－3");
  AddQuantityText("弁\r丙－20A－4");
  frame->ShowQuantityTools();
  QTest::mouseClick(frame->SummaryBars().Quantity()->Button(1720), Qt::LeftButton);
  EXPECT_EQ(FileText(dir / "1F-配管.ss2"),
            "－1F－配管,弁 甲,7,20A,2,2\r\n"
            "－1F－配管,弁 乙,7,20A,3,3\r\n"
            "－1F－配管,弁 丙,7,20A,4,4\r\n");
}

TEST_F(SummaryBarTest, AFileWithoutARowToTotalIsToldAndSoIsASaveOfNothing) {
  prompts.answer = PromptAnswer::Yes;
  ASSERT_NO_FATAL_FAILURE(ChooseWiringEntries());
  const auto empty = dir / "empty.txt";
  std::ofstream(empty, std::ios::binary) << "";
  // A material no catalogue holds.
  const auto unknown = dir / "unknown.et2";
  std::ofstream(unknown, std::ios::binary) << Utf8ToCp932("1F,配管,999,X,4,PF内,4,4\r\n");
  // A heading without a row under it (the length bar's totals kept it,
  // and 保存 wrote a file of it alone: ",--配管, ,0,,").
  const auto lengthHeading = dir / "heading.ss0", ductHeading = dir / "heading.ss4";
  std::ofstream(lengthHeading, std::ios::binary) << Utf8ToCp932(",--配管小計[plan]--,,0,,\r\n");
  std::ofstream(ductHeading, std::ios::binary) << Utf8ToCp932(",--亜鉛鉄板ﾀﾞｸﾄ小計[plan]--,0,,0,,\r\n");
  FrameSummaryBars& bars = frame->SummaryBars();
  const struct {
    std::function<void()> showTools;
    SummaryBar* bar;
    int load, save;
    std::vector<std::filesystem::path> files;
  } cases[] = {
      {[&] { frame->ShowWiringTools(); }, bars.Wiring(), 1732, 1731, {empty, unknown}},
      {[&] { frame->ShowPipeTools(); }, bars.Length(), 1713, 1712, {empty}},
      {[&] { frame->ShowPipeTools(); }, bars.Length(), 1713, 1712, {lengthHeading}},
      {[&] { frame->ShowQuantityTools(); }, bars.Quantity(), 1723, 1722, {empty}},
      {[&] { frame->ShowDuctTools(); }, bars.Duct(), 1764, 1763, {empty}},
      {[&] { frame->ShowDuctTools(); }, bars.Duct(), 1764, 1763, {ductHeading}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bar->windowTitle().toStdString());
    c.showTools();
    sink.messages.clear();
    prompts.files.clear();
    for (const auto& file : c.files) prompts.files.push_back(file.string());
    QTest::mouseClick(c.bar->Button(c.load), Qt::LeftButton);
    ASSERT_GE(sink.messages.size(), c.files.size());
    for (std::size_t i = 0; i < c.files.size(); ++i)
      EXPECT_EQ(sink.messages[i], (c.files[i] == unknown ? unknown.string() +
                                                               " の名称か細目が登録されていない行を合計から除きました（1 行目）\n"
                                                         : std::string()) +
                                      c.files[i].string() + " には合計できる行がありません");

    sink.messages.clear();
    const auto saved = dir / "saved.txt";
    prompts.saveAs = saved.string();
    QTest::mouseClick(c.bar->Button(c.save), Qt::LeftButton);
    const std::vector<std::string> refused{"保存する行がないため、" + saved.string() + " は書き込みませんでした"};
    EXPECT_EQ(sink.messages, refused);
    EXPECT_FALSE(std::filesystem::exists(saved));
    // A file of that name keeps what it held.
    std::ofstream(saved, std::ios::binary) << "previous\r\n";
    sink.messages.clear();
    QTest::mouseClick(c.bar->Button(c.save), Qt::LeftButton);
    EXPECT_EQ(sink.messages, refused);
    EXPECT_EQ(testsupport::ReadFileBytes(saved), "previous\r\n");
    std::filesystem::remove(saved);
  }
  // A heading without a row beside one with rows is saved as it was.
  frame->ShowPipeTools();
  const auto categories = dir / "categories.ss0";
  std::ofstream(categories, std::ios::binary)
      << Utf8ToCp932(",--配管, ,0,,\r\n,--付属品, ,0,,\r\n,仕切弁,GV-15A,21004,1,1\r\n");
  prompts.files = {categories.string()};
  QTest::mouseClick(bars.Length()->Button(1713), Qt::LeftButton);
  prompts.saveAs = (dir / "categories.saved.ss0").string();
  QTest::mouseClick(bars.Length()->Button(1712), Qt::LeftButton);
  EXPECT_TRUE(FileText(dir / "categories.saved.ss0").starts_with(",--配管, ,0,,\r\n,--付属品, ,0,,\r\n"))
      << FileText(dir / "categories.saved.ss0");
}

// 読込 of a wiring file whose lines name their material, place or work
// form otherwise than the drawing's catalogues name their numbers: each
// such line is told by its number and totalled, and saved, under the
// catalogues' names, as before.
TEST_F(SummaryBarTest, AWiringLineNamingItsNumberOtherwiseThanTheCatalogueIsToldAndTotalledUnderTheCataloguesName) {
  prompts.answer = PromptAnswer::Yes;
  ASSERT_NO_FATAL_FAILURE(ChooseWiringEntries());
  // The drawing's catalogue names cable 20101 otherwise than the file
  // (edited since, or the file is another drawing's).
  ASSERT_TRUE(frame->Records.Cables.UpdateEntry(20101, 1, "IX1.2mm", 123, 15, {}));
  const struct {
    const char* line;
    bool told;
  } lines[] = {
      {"1F,配管,20101,IE1.2mm,4,PF内,,4", true},          // the cable renamed
      {"1F,配管,20102,IE1.6mm,4,PF内,,3", false},         // as the catalogue
      {"1F,配管,20102, IE1.6mm\t,4,　PF内 ,,2", false},   // blanks around the names
      {"1F,配管,20102,IE1.6mm,4,管内,,1", true},           // the place (group 4 is PF内)
      {"1F,配管,10100,PF-16,1,隠ぺい,,5", true},           // the conduit
      {"1F,配管,10100,PF16,1,露出,,6", true},              // the work form (group 1 is 隠ぺい)
      {"1F,配管,20101,IE1.2mm,4,PF内,,NaN", false},       // left out: no total to rename
  };
  std::string text, told;
  for (std::size_t i = 0; i < std::size(lines); ++i) {
    text += std::string(lines[i].line) + "\r\n";
    if (lines[i].told) told += (told.empty() ? "" : ", ") + std::to_string(i + 1);
  }
  const auto file = dir / "other.et2";
  std::ofstream(file, std::ios::binary) << Utf8ToCp932(text);

  FrameSummaryBars& bars = frame->SummaryBars();
  const BarFile wiring{"et2", [this] { frame->ShowWiringTools(); }, bars.Wiring(), 1732, 1731,
                       &bars.Wiring()->Summary().Grid(2)};
  wiring.showTools();
  const auto [loadTold, totals, saved] = LoadAndSave(wiring, file, "saved.et2");
  EXPECT_EQ(loadTold, std::vector<std::string>{
                          file.string() + " の値が数値でないか、合計が大きすぎる行を合計から除きました（7 行目）\n" +
                          file.string() + " の名称か細目が番号の登録と異なる行を登録の名称で合計しました（" + told +
                          " 行目）"});
  // Totalled by the numbers, under the catalogue's names, and saved so.
  EXPECT_EQ(totals, (std::vector<std::vector<std::string>>{
                        {"PF16", "隠ぺい", "[other] 5 +[other] 6 ", "11"},
                        {"IX1.2mm", "PF内", "[other] 4 ", "4"},
                        {"IE1.6mm", "PF内", "[other] 3 +[other] 2 +[other] 1 ", "6"},
                    }));
  EXPECT_EQ(CrLfLines(saved), (std::vector<std::string>{
                                  "1F,配管,10100,PF16,1,隠ぺい,[other] 5 +[other] 6 ,11",
                                  "1F,配管,20101,IX1.2mm,4,PF内,[other] 4 ,4",
                                  "1F,配管,20102,IE1.6mm,4,PF内,[other] 3 +[other] 2 +[other] 1 ,6",
                              }));
}

}  // namespace

namespace {

TEST_F(SummaryBarTest, ANameThatWouldLeaveTheFolderIsRefusedWithItsMessage) {
  frame->Document().LayerName[0][0] = "..／..／x";
  Click(1710);
  EXPECT_EQ(bar->Summary().Grid(0).RowCount(), 2);
  ASSERT_FALSE(sink.messages.empty());
  EXPECT_EQ(sink.messages.back(),
            "保存ファイル名[1F－..／..／x]が無効な文字です\nレイヤ名やグループ名を変更してください");
  for (const auto& folder : {dir.path(), dir.path().parent_path(), dir.path().parent_path().parent_path()}) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
      EXPECT_FALSE(entry.path().filename().string().ends_with("x.ss0")) << entry.path();
  }
}

}  // namespace

namespace {

// The wiring page's "編" renames cables 20101 and 20102, adds a cable of
// its own (a conduit's number is refused) and links composite 20221 to it
// and to 20101.  "集計" names every material as the drawing's catalogue
// does, a composite's components too, and totals the added component;
// "保存" writes them so, and in a fresh session of the drawing "読込" of
// that file takes every line without a word, to the same totals.
TEST_F(SummaryBarTest, TheWiringBarsOwnFileOfRenamedAndAddedCablesReadsBackWithoutAWord) {
  frame->Document().entities.clear();
  ASSERT_NO_FATAL_FAILURE(ChooseWiringEntries());
  sink.messages.clear();
  ASSERT_NO_FATAL_FAILURE(RenameAndAddCables(true));
  EXPECT_EQ(sink.messages, std::vector<std::string>{"エラーが発生しました。\n番号の重複で登録できません 10100"});
  EXPECT_EQ(frame->Records.Cables.FindByNo(10100), nullptr);

  // Runs of plain 20101, of composite 20222 (20102 three times) and of the
  // relinked 20221, in conduit PF16.
  ASSERT_NO_FATAL_FAILURE(AddWiringRuns({{"IE1.2mm-改", 3.0}, {"IE1.6mm×3", 2.0}, {"IE1.6mm×2", 10.0}}));
  ASSERT_TRUE(ChooseMenuItem("配線線分 集計ツール (&T)"));
  const std::map<std::string, std::string> want = {
      {"PF16", "15"}, {"IE1.2mm-改", "13"}, {"IE1.6mm-改", "6"}, {"ZZ線", "10"}};
  EXPECT_EQ(WiringTotalsByName(), want);
  const auto et2 = dir / "wiring.et2";
  EXPECT_EQ(SaveWiringFile(et2),
            (std::vector<std::string>{"10100,PF16", "20101,IE1.2mm-改", "20102,IE1.6mm-改", "30627,ZZ線"}));
  ASSERT_NO_FATAL_FAILURE(ReopenAndLoadWiringFile(dir / "plan.jww", et2));
  EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
  EXPECT_EQ(WiringTotalsByName(), want);
}

// An older or hand-edited wiring file beside the drawing: cable 10100 PF16
// beside conduit 10100 PF16, composite 20221 linked to that cable and to
// IE1.2mm, and 30627 linked to composite IE1.6mm×3 and to IE1.2mm.  "集計"
// totals each composite's wires, the three IE1.6mm of 30627 among them,
// and the cable and the conduit of one number each at its own detail;
// "保存" writes them.  After "編" renames the cable PF16線, "読込" of that
// file totals the cable's line, which carries its place, under PF16線 (told
// as renamed), and the conduit's under PF16, each with its total.
TEST_F(SummaryBarTest, TheWiringFileOfACableSharingAConduitsNumberReadsBackToTheCableAfterItsRename) {
  frame->Document().entities.clear();
  ASSERT_TRUE(frame->Lifecycle().Save());
  CCableList older;
  older.AddEntry(10100, 3, "PF16", 200, 15, {});
  ASSERT_TRUE(older.UpdateEntry(20221, 3, "PF16+IE1.2mm", 123, 15, {10100, 20101}));
  older.AddEntry(30627, 3, "IE1.6mm×3+IE1.2mm", 123, 15, {20222, 20101});
  ASSERT_TRUE(older.SaveToFile((dir / "plan.es1").string()));
  ASSERT_NO_FATAL_FAILURE(Reopen(dir / "plan.jww"));
  ASSERT_NO_FATAL_FAILURE(ChooseWiringEntries());
  ASSERT_NO_FATAL_FAILURE(AddWiringRuns({{"PF16+IE1.2mm", 12.5}, {"IE1.6mm×3+IE1.2mm", 2.0}}));
  const auto grandRows = [this] {
    std::vector<std::string> rows;
    for (const auto& row : DataRows(frame->SummaryBars().Wiring()->Summary().Grid(2)))
      rows.push_back(row[0] + "|" + row[1] + "|" + row[3]);
    return rows;
  };
  sink.status.clear();
  ASSERT_TRUE(ChooseMenuItem("配線線分 集計ツール (&T)"));
  for (const std::string& status : sink.status) EXPECT_EQ(status.find("複合ケーブル"), std::string::npos) << status;
  EXPECT_EQ(grandRows(), (std::vector<std::string>{"PF16|PF内|12.5", "PF16|隠ぺい|14.5", "IE1.2mm|PF内|14.5",
                                                   "IE1.6mm|PF内|6"}));
  const auto et2 = dir / "wiring.et2";
  EXPECT_EQ(SaveWiringFile(et2),
            (std::vector<std::string>{"10100,PF16", "10100,PF16", "20101,IE1.2mm", "20102,IE1.6mm"}));

  ASSERT_NO_FATAL_FAILURE(EditCables([&](CSetCBMPenWidthLinksColorNo& editor) {
    EditCableRow(editor, 10100, [](CableNameValues& v) { v.name = "PF16線"; });
  }));
  sink.messages.clear();
  prompts.files = {et2.string()};
  QTest::mouseClick(frame->SummaryBars().Wiring()->Button(1732), Qt::LeftButton);
  EXPECT_EQ(sink.messages, std::vector<std::string>{et2.string() +
                                                    " の名称か細目が番号の登録と異なる行を登録の名称で合計しました（1 "
                                                    "行目）"});
  EXPECT_EQ(grandRows(), (std::vector<std::string>{"PF16線|PF内|12.5", "PF16|隠ぺい|14.5", "IE1.2mm|PF内|14.5",
                                                   "IE1.6mm|PF内|6"}));
}

// An older wiring file beside the drawing: cable 10100 PF16 beside conduit
// 10100 PF16, and composite 20221 linked to that cable and to IE1.2mm.  A
// run in conduit PF16 without a work form and a run of 20221 at no place
// give two rows of 10100 PF16 with an unnamed detail, the conduit's and
// the cable's, whose lines "保存" tells apart by the zeros before their
// detail alone (000 and 00); "読込" totals each line as its own without a
// word, and its totals save and read back so again.
TEST_F(SummaryBarTest, TheWiringFileOfACableAndAConduitOfOneNumberAndNameReadsBackAsWritten) {
  frame->Document().entities.clear();
  ASSERT_TRUE(frame->Lifecycle().Save());
  CCableList older;
  older.AddEntry(10100, 3, "PF16", 200, 15, {});
  ASSERT_TRUE(older.UpdateEntry(20221, 3, "PF16+IE1.2mm", 123, 15, {10100, 20101}));
  ASSERT_TRUE(older.SaveToFile((dir / "plan.es1").string()));
  ASSERT_NO_FATAL_FAILURE(Reopen(dir / "plan.jww"));
  ASSERT_NO_FATAL_FAILURE(ChooseWiringEntries());
  CToolDlgSunpouHaisen& page = frame->Tools().Pages().SunpouHaisen;
  ASSERT_EQ(page.Detail.FindExact(""), 0);
  page.Detail.Select(0);
  ASSERT_NO_FATAL_FAILURE(AddWiringRuns({{"IE1.6mm", 700096.3}}));
  page.Protection.Select(0);  // no place
  ASSERT_NO_FATAL_FAILURE(AddWiringRuns({{"PF16+IE1.2mm", 2.5}}));
  ASSERT_TRUE(ChooseMenuItem("配線線分 集計ツール (&T)"));
  const auto grandRows = [this] {
    std::vector<std::string> rows;
    for (const auto& row : DataRows(frame->SummaryBars().Wiring()->Summary().Grid(2)))
      rows.push_back(row[0] + "|" + row[1] + "|" + row[3]);
    return rows;
  };
  const std::vector<std::string> want = {"PF16||2.5", "PF16||700096.3", "IE1.2mm||2.5", "IE1.6mm|PF内|700096.3"};
  EXPECT_EQ(grandRows(), want);
  const auto et2 = dir / "wiring.et2";
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    SaveWiringFile(et2);
    std::vector<std::string> written;
    for (const std::string& line : CrLfLines(FileText(et2)))
      if (!line.empty()) written.push_back(CommaFields(line)[2] + "," + CommaFields(line)[4] + "," + CommaFields(line)[7]);
    EXPECT_EQ(written,
              (std::vector<std::string>{"10100,00,2.5", "10100,000,700096.3", "20101,0,2.5", "20102,4,700096.3"}));
    sink.messages.clear();
    prompts.files = {et2.string()};
    QTest::mouseClick(frame->SummaryBars().Wiring()->Button(1732), Qt::LeftButton);
    EXPECT_EQ(sink.messages, std::vector<std::string>{});
    EXPECT_EQ(grandRows(), want);
  }
}

// A drawing's wiring file whose composite 20221 links numbers that its
// catalogue lacks (an import, a hand edit), and whose 20222 links
// composites nested eight deep, ten links each (10^8 wires): in a session
// of that drawing "集計" tells the composite and each missing number once,
// and totals its other component and every other cable as before, and
// tells that 20222 was cut after its 65,535th wire, which count.
TEST_F(SummaryBarTest, ACompositesComponentsThatTheCatalogueLacksAreToldByTheCollection) {
  frame->Document().entities.clear();
  ASSERT_NO_FATAL_FAILURE(ChooseWiringEntries());
  // Runs of 20221, of 20222 and of 20221, in PF16.
  ASSERT_NO_FATAL_FAILURE(AddWiringRuns({{"IE1.6mm×2", 10.0}, {"IE1.6mm×3", 2.0}, {"IE1.6mm×2", 4.0}}));
  const std::vector<std::uint16_t> links = {30627, 20101, 30627, 30628};
  ASSERT_TRUE(frame->Records.Cables.UpdateEntry(20221, 3, "IE1.2mm+ZZ", 123, 15, links));
  for (int i = 0; i < 8; ++i) {
    const auto number = static_cast<std::uint16_t>(41001 + i);
    frame->Records.Cables.AddEntry(number, 3, "多線", 123, 15,
                                   std::vector<std::uint16_t>(10, i < 7 ? number + 1 : 20102));
  }
  ASSERT_TRUE(frame->Records.Cables.UpdateEntry(20222, 3, "IE1.6mm×3", 123, 15, {41001}));
  ASSERT_TRUE(frame->Lifecycle().Save());
  ASSERT_NO_FATAL_FAILURE(Reopen(dir / "plan.jww"));
  const CCableList& cables = frame->Records.Cables;
  ASSERT_NE(cables.FindByNo(20221), nullptr);
  EXPECT_EQ(cables.FindByNo(20221)->links, links);
  EXPECT_EQ(cables.FindByNo(30627), nullptr);
  EXPECT_EQ(cables.FindByNo(30628), nullptr);
  sink.status.clear();
  ASSERT_TRUE(ChooseMenuItem("配線線分 集計ツール (&T)"));
  EXPECT_EQ(WiringTotalsByName(),
            (std::map<std::string, std::string>{{"PF16", "16"}, {"IE1.2mm", "14"}, {"IE1.6mm", "131070"}}));
  EXPECT_EQ(std::count(sink.status.begin(), sink.status.end(),
                       "【配線集計】目録にない複合ケーブルの内容を集計から除きました（20221 IE1.2mm+ZZ の 30627、30628）。"
                       "線が 65535 本を超える複合ケーブルの 65536 本目からの線を集計から除きました（20222 IE1.6mm×3）"),
            1);
}

// The same on a real drawing of long wiring runs with its wiring file.
TEST_F(SummaryBarTest, ARealDrawingsWiringFileOfRenamedAndAddedCablesReadsBackWithoutAWord) {
  TAKEOFF_REQUIRE_FIXTURES();
  const auto fixture = testsupport::FixtureDir() / "long-wiring.jww";
  if (!std::filesystem::exists(fixture)) GTEST_SKIP() << "long-wiring.jww absent";
  // A copy, so that the files written beside it stay in the test's folder.
  const auto drawing = dir / "long-wiring.jww";
  std::filesystem::copy_file(fixture, drawing);
  if (std::filesystem::exists(testsupport::FixtureDir() / "long-wiring.es1"))
    std::filesystem::copy_file(testsupport::FixtureDir() / "long-wiring.es1", dir / "long-wiring.es1");
  ASSERT_TRUE(frame->Lifecycle().OpenDocument(drawing.string()));
  frame->ShowWiringTools();
  ASSERT_NO_FATAL_FAILURE(RenameAndAddCables(false));
  ASSERT_TRUE(ChooseMenuItem("配線線分 集計ツール (&T)"));
  const std::map<std::string, std::string> collected = WiringTotalsByName();
  ASSERT_FALSE(collected.empty());
  for (const char* old : {"IE1.2mm", "IE1.6mm"}) EXPECT_EQ(collected.count(old), 0u) << old;
  const auto et2 = dir / "long-wiring-saved.et2";
  const std::vector<std::string> written = SaveWiringFile(et2);
  const CCableList& cables = frame->Records.Cables;
  for (const std::string& line : written) {
    const std::size_t comma = line.find(',');
    const auto number = static_cast<std::uint16_t>(std::stoi(line.substr(0, comma)));
    if (const CIndexString* cable = cables.FindByNo(number)) {
      EXPECT_EQ(line.substr(comma + 1), cable->name);
    }
  }
  ASSERT_NO_FATAL_FAILURE(ReopenAndLoadWiringFile(drawing, et2));
  EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
  EXPECT_EQ(WiringTotalsByName(), collected);
}

TEST_F(SummaryBarTest, WiringIsCollectedSavedReloadedAndDeletedInOneUndoStep) {
  CTORMELINDoc& doc = frame->Document();
  doc.entities.clear();
  // Two runs drawn by the wiring takeoff with the wiring page's entries;
  // the second with the count "×3", which its text carries and the
  // totals therefore count once.
  ASSERT_NO_FATAL_FAILURE(ChooseWiringEntries());
  CToolDlgSunpouHaisen& page = frame->Tools().Pages().SunpouHaisen;
  auto run = [&](double metres, double y) { return AddWiringRun(metres, y); };
  const CDataSunpou* plain = run(12.5, 0.0);
  ASSERT_NE(plain, nullptr);
  EXPECT_EQ(plain->text.text, "12.5");
  page.Count.Select(2);
  const CDataSunpou* counted = run(2.5, 10.0);
  ASSERT_NE(counted, nullptr);
  EXPECT_EQ(counted->text.text, "2.5×3");
  EXPECT_EQ(counted->line.curveNumber >> 28, 2u);  // count index 2 in the code too
  // The menu item carries the id of the wiring bar's "集計+".
  ASSERT_TRUE(ChooseMenuItem("配線線分 集計ツール (&T)"));
  CAtaiShuukeiHaisenDlgbar* wiring = frame->SummaryBars().Wiring();
  const SummaryGrid& subtotal = wiring->Summary().Grid(0);
  ASSERT_EQ(subtotal.RowCount(), 2);
  EXPECT_EQ(subtotal.Text(1, 6), "12.5+2.5×3");
  EXPECT_EQ(subtotal.Text(1, 7), "20");
  for (const char* extension : {".et2", ".et3", ".et4"})
    EXPECT_TRUE(std::filesystem::exists(dir / (std::string("1F-配管") + extension))) << extension;
  const std::string grandTotal = wiring->Summary().Grid(2).Text(1, 4);
  EXPECT_EQ(grandTotal, "20");

  // Reloaded, the grand total is the same.
  prompts.files = {(dir / "1F-配管.et2").string()};
  frame->ShowWiringTools();
  QTest::mouseClick(wiring->Button(1732), Qt::LeftButton);
  EXPECT_EQ(wiring->CurrentGridView(), wiring->GridView(2));
  EXPECT_EQ(wiring->Summary().Grid(2).Text(1, 4), grandTotal);
  // A cancelled load leaves the grand total as it was.
  prompts.files.clear();
  QTest::mouseClick(wiring->Button(1732), Qt::LeftButton);
  EXPECT_EQ(wiring->Summary().Grid(2).Text(1, 4), grandTotal);

  // A click on the subtotal row header selects its figures; "削除" asks,
  // deletes them as one undo step and collects again.
  wiring->ShowSubtotalView();
  wiring->GridView(0)->onClick(1, 0, {});
  int selected = 0;
  for (const auto& e : frame->Document().entities) selected += e->selected != 0;
  EXPECT_EQ(selected, 2);
  prompts.answer = PromptAnswer::Yes;
  ASSERT_TRUE(frame->OnCommand(FrameSummaryBars::kDeleteFigures));
  // The question, then the reset question for the loaded totals.
  ASSERT_GE(prompts.questions.size(), 2u);
  EXPECT_EQ(prompts.questions[prompts.questions.size() - 2], "選択図形が削除されます。よろしいですか？");
  EXPECT_TRUE(frame->Document().entities.empty());
  EXPECT_EQ(wiring->Summary().Grid(0).RowCount(), 1);
  ASSERT_TRUE(frame->Document().Undo());
  EXPECT_EQ(frame->Document().entities.size(), 2u);

  // A wiring run whose cable no catalogue holds is left out and counted
  // in the status line; a pipe of the layer is no wiring and is not.
  CDataSunpou* unknown = run(1.0, 20.0);
  ASSERT_NE(unknown, nullptr);
  unknown->text.curveNumber = (unknown->text.curveNumber & ~0xFFFFu) | 999u;
  AddPipe(1.0, "A-a");
  sink.status.clear();
  ASSERT_TRUE(ChooseMenuItem("配線線分 集計ツール (&T)"));
  EXPECT_EQ(wiring->Summary().Grid(0).Text(1, 7), "20");
  ASSERT_FALSE(sink.status.empty());
  EXPECT_NE(std::find(sink.status.begin(), sink.status.end(),
                      "【配線集計】目録にない配線コードの寸法 1 個を集計から除きました"),
            sink.status.end());
}

// The wiring bar's "削除" asks in a box with OK and キャンセル: キャンセル
// keeps the selected figures, OK deletes them.
TEST_F(SummaryBarTest, TheWiringDeleteQuestionIsAnsweredWithOkOrCancel) {
  const QLocale previous;
  QTranslator translator;
  const bool japanese = InstallQtJapanese(translator);
  frame->Document().entities.clear();
  ASSERT_NO_FATAL_FAILURE(ChooseWiringEntries());
  ASSERT_NE(AddWiringRun(12.5, 0.0), nullptr);
  ASSERT_TRUE(ChooseMenuItem("配線線分 集計ツール (&T)"));
  CAtaiShuukeiHaisenDlgbar* wiring = frame->SummaryBars().Wiring();
  frame->SetDocumentPrompts(nullptr);  // Qt's boxes, as the program has them
  for (const QMessageBox::StandardButton answer : {QMessageBox::Cancel, QMessageBox::Ok}) {
    SCOPED_TRACE(answer == QMessageBox::Ok ? "OK" : "キャンセル");
    wiring->ShowSubtotalView();
    wiring->GridView(0)->onClick(1, 0, {});
    ASSERT_TRUE(frame->Document().entities.front()->selected);
    std::string question;
    QMessageBox::StandardButtons buttons;
    std::vector<std::string> texts;
    shelltest::WhenModal([&](QDialog& dialog) {
      auto* box = qobject_cast<QMessageBox*>(&dialog);
      ASSERT_NE(box, nullptr);
      question = box->text().toStdString();
      buttons = box->standardButtons();
      for (QAbstractButton* button : box->buttons()) texts.push_back(button->text().remove('&').toStdString());
      std::sort(texts.begin(), texts.end());
      if (QAbstractButton* button = box->button(answer)) {
        button->click();
      } else {
        box->reject();
      }
    });
    ASSERT_TRUE(frame->OnCommand(FrameSummaryBars::kDeleteFigures));
    EXPECT_EQ(question, "選択図形が削除されます。よろしいですか？");
    EXPECT_EQ(buttons, QMessageBox::Ok | QMessageBox::Cancel);
    if (japanese) {
      EXPECT_EQ(texts, (std::vector<std::string>{"OK", "キャンセル"}));  // in byte order
    }
    EXPECT_EQ(frame->Document().entities.size(), answer == QMessageBox::Ok ? 0u : 1u);
    EXPECT_EQ(wiring->Summary().Grid(0).RowCount(), answer == QMessageBox::Ok ? 1 : 2);
  }
  QCoreApplication::removeTranslator(&translator);
  QLocale::setDefault(previous);
}

TEST_F(SummaryBarTest, WiringGrandTotalsShowTheirSumsWithoutBinaryNoise) {
  // Runs drawn by clicks with the wiring takeoff: 4.0, 1.8 ×3 and 3.2 of
  // IE1.6mm and 9.3 ×3 of IE2.0mm, whose sums in doubles are
  // 12.600000000000001 and 27.900000000000002.
  ASSERT_NO_FATAL_FAILURE(StartWiringTakeoff());
  CTORMELINDoc& doc = frame->Document();
  CToolDlgSunpouHaisen& page = frame->Tools().Pages().SunpouHaisen;
  struct Run {
    const char* cable;
    double metres;
    int count;  // index in the count list: 0 none, 2 "×3"
    const char* text;
  } runs[] = {{"IE1.6mm", 4.0, 0, "4.0"}, {"IE1.6mm", 1.8, 2, "1.8×3"}, {"IE1.6mm", 3.2, 0, "3.2"},
              {"IE2.0mm", 9.3, 2, "9.3×3"}};
  double y = 0.0;
  for (const Run& run : runs) {
    page.Cable.Select(page.Cable.FindExact(run.cable));
    page.OnCbnSelchangeList();
    page.Count.Select(run.count);
    ClickWiringRun(run.metres, y);
    y -= 2000.0;
  }
  std::vector<std::string> texts;
  for (const auto& e : doc.entities)
    if (const auto* d = dynamic_cast<const CDataSunpou*>(e.get())) texts.push_back(d->text.text);
  ASSERT_EQ(texts, (std::vector<std::string>{"4.0", "1.8×3", "3.2", "9.3×3"}));

  // 集計: the grand totals in the bar and in the ".et2" beside the drawing.
  ASSERT_TRUE(ChooseMenuItem("配線線分 集計ツール (&T)"));
  CAtaiShuukeiHaisenDlgbar* wiring = frame->SummaryBars().Wiring();
  const std::map<std::string, std::pair<std::string, std::string>> want = {
      {"IE1.6mm", {"12.6", "12.6"}}, {"IE2.0mm", {"27.9", "27.9"}}, {"PF16", {"12.6+27.9", "40.5"}}};
  EXPECT_EQ(WiringGrandTotals(), want);
  std::string bytes, error;
  ASSERT_TRUE(ReadWholeFile((dir / "1F-配管.et2").string(), &bytes, &error)) << error;
  const std::string et2 = Cp932ToUtf8(bytes);
  for (const auto& [name, cells] : want) {
    const std::string ending = "," + cells.first + "," + cells.second + "\r\n";
    const std::size_t at = et2.find("," + name + ",");
    ASSERT_NE(at, std::string::npos) << name << "\n" << et2;
    EXPECT_EQ(et2.substr(et2.find("\r\n", at) + 2 - ending.size(), ending.size()), ending) << et2;
  }

  // The grand-total view drawn as a table, kept in the saved drawing.
  const std::vector<std::string> cells = SavedWiringTableTexts(1736);
  for (const char* cell : {"12.6", "27.9", "12.6+27.9", "40.5"})
    EXPECT_NE(std::find(cells.begin(), cells.end(), cell), cells.end()) << cell;
  for (const std::string& cell : cells) EXPECT_EQ(cell.find("0000"), std::string::npos) << cell;

  // 読込 of the ".et2": the totals read back as they were written.
  prompts.files = {(dir / "1F-配管.et2").string()};
  QTest::mouseClick(wiring->Button(1732), Qt::LeftButton);
  EXPECT_EQ(WiringGrandTotals(), (std::map<std::string, std::pair<std::string, std::string>>{
                       {"IE1.6mm", {"[1F-配管] 12.6 ", "12.6"}},
                       {"IE2.0mm", {"[1F-配管] 27.9 ", "27.9"}},
                       {"PF16", {"[1F-配管] 40.5 ", "40.5"}}}));
}

TEST_F(SummaryBarTest, WiringValuesAreTheirExactDecimalSumsInEveryViewFileAndTable) {
  // Runs of the composite cable IE1.6mm×2 in PF16 drawn by clicks with the
  // wiring takeoff, and risers typed into the value dialog: sums of seven
  // digits and more, and 3.2×3, which is 9.600000000000001 in doubles.
  ASSERT_NO_FATAL_FAILURE(StartWiringTakeoff());
  CTORMELINDoc& doc = frame->Document();
  CToolDlgSunpouHaisen& page = frame->Tools().Pages().SunpouHaisen;
  ASSERT_GE(page.Cable.FindExact("IE1.6mm×2"), 0);
  page.Cable.Select(page.Cable.FindExact("IE1.6mm×2"));
  page.OnCbnSelchangeList();
  std::string riser;
  frame->View().riserDialog = [&riser](const std::string&) { return std::optional<std::string>(riser); };
  auto runOf = [&](const char* count, double y) {
    page.Count.Type(count);
    ClickWiringRun(3.2, y);
  };
  auto riserOf = [&](const char* value, double y) {
    page.Count.Select(0);
    riser = value;
    ClickWiringRun(0.0, y);
  };
  CAtaiShuukeiHaisenDlgbar* wiring = frame->SummaryBars().Wiring();
  const SummaryGrid& subtotal = wiring->Summary().Grid(0);
  runOf("×3", 0.0);
  riserOf("100000.3H", -2000.0);
  ASSERT_TRUE(ChooseMenuItem("配線線分 集計ツール (&T)"));
  ASSERT_EQ(subtotal.RowCount(), 2);
  EXPECT_EQ(subtotal.Text(1, 6), "3.2×3+100000.3H");
  EXPECT_EQ((std::vector<std::string>{subtotal.Text(1, 7), subtotal.Text(1, 8), subtotal.Text(1, 9)}),
            (std::vector<std::string>{"100009.9", "9.6", "100000.3"}));

  runOf("×12", -4000.0);
  runOf("×15", -6000.0);
  riserOf("600000H", -8000.0);
  std::vector<std::string> texts;
  for (const auto& e : doc.entities)
    if (const auto* d = dynamic_cast<const CDataSunpou*>(e.get())) texts.push_back(d->text.text);
  ASSERT_EQ(texts, (std::vector<std::string>{"3.2×3", "100000.3H", "3.2×12", "3.2×15", "600000H"}));
  ASSERT_TRUE(ChooseMenuItem("配線線分 集計ツール (&T)"));
  ASSERT_EQ(subtotal.RowCount(), 2);
  EXPECT_EQ((std::vector<std::string>{subtotal.Text(1, 7), subtotal.Text(1, 8), subtotal.Text(1, 9)}),
            (std::vector<std::string>{"700096.3", "96", "700000.3"}));
  const SummaryGrid& circuit = wiring->Summary().Grid(1);
  ASSERT_EQ(circuit.RowCount(), 4);
  EXPECT_EQ((std::vector<std::string>{circuit.Text(3, 4), circuit.Text(3, 5), circuit.Text(3, 6)}),
            (std::vector<std::string>{"700096.3", "96", "700000.3"}));
  EXPECT_EQ(wiring->Summary().Grid(3).Text(3, 5), "700096.3");
  const std::map<std::string, std::pair<std::string, std::string>> grandTotals = {
      {"IE1.6mm", {"700096.3+700096.3", "1400192.6"}}, {"PF16", {"700096.3", "700096.3"}}};
  EXPECT_EQ(WiringGrandTotals(), grandTotals);

  // The three files beside the drawing hold the same texts.
  auto fileText = [&](const char* extension) {
    return Cp932ToUtf8(testsupport::ReadFileBytes(dir / (std::string("1F-配管") + extension)));
  };
  const std::string et2 = fileText(".et2"), et3 = fileText(".et3"), et4 = fileText(".et4");
  EXPECT_NE(et2.find(",IE1.6mm,"), std::string::npos) << et2;
  EXPECT_NE(et2.find(",700096.3+700096.3,1400192.6\r\n"), std::string::npos) << et2;
  EXPECT_NE(et2.find(",PF16,"), std::string::npos) << et2;
  EXPECT_NE(et2.find(",700096.3,700096.3\r\n"), std::string::npos) << et2;
  EXPECT_TRUE(et3.ends_with("\t700096.3\t96\t700000.3\r\n")) << et3;
  EXPECT_NE(et4.find("\t700096.3\t"), std::string::npos) << et4;
  for (const std::string* file : {&et2, &et3, &et4}) EXPECT_EQ(file->find("e+"), std::string::npos) << *file;

  // The grand-total view drawn as a table, kept in the saved drawing.
  const std::vector<std::string> cells = SavedWiringTableTexts(1736);
  for (const char* cell : {"700096.3+700096.3", "1400192.6", "700096.3"})
    EXPECT_NE(std::find(cells.begin(), cells.end(), cell), cells.end()) << cell;

  // 読込 of the ".et2" reads the totals back as they were written; one in
  // the six-digit exponent form an older collection wrote reads as well.
  prompts.files = {(dir / "1F-配管.et2").string()};
  QTest::mouseClick(wiring->Button(1732), Qt::LeftButton);
  EXPECT_EQ(WiringGrandTotals(), (std::map<std::string, std::pair<std::string, std::string>>{
                                     {"IE1.6mm", {"[1F-配管] 1400192.6 ", "1400192.6"}},
                                     {"PF16", {"[1F-配管] 700096.3 ", "700096.3"}}}));
  std::string old = et2;
  using Change = std::pair<std::string, std::string>;
  for (const auto& [from, to] :
       {Change{"700096.3+700096.3,1400192.6", "700096+700096,1.40019e+06"}, {"700096.3,700096.3", "700096,700096"}}) {
    ASSERT_NE(old.find(from), std::string::npos) << old;
    old.replace(old.find(from), from.size(), to);
  }
  const auto oldPath = dir / "old.et2";
  std::ofstream(oldPath, std::ios::binary) << Utf8ToCp932(old);
  prompts.files = {oldPath.string(), (dir / "1F-配管.et2").string()};
  QTest::mouseClick(wiring->Button(1732), Qt::LeftButton);
  EXPECT_EQ(WiringGrandTotals(), (std::map<std::string, std::pair<std::string, std::string>>{
                                     {"IE1.6mm", {"[old] 1.40019e+06 +[1F-配管] 1400192.6 ", "2800382.6"}},
                                     {"PF16", {"[old] 700096 +[1F-配管] 700096.3 ", "1400192.3"}}}));
}

// The wiring bar counts each run's text by itself, as the length bar counts
// a dimension's text: five runs of IE1.6mm×2 in PF16 drawn with the wiring
// takeoff, their texts retyped 2e, 4.0, 2-, 3)+4 and 1+2 (2 + 4.0 + 2 + 3 +
// 3), total 14 in the subtotal, its drawn table and its ".et3", PF16 14 and
// IE1.6mm 28 (two cores) in the grand total and the ".et2" of the same
// "集計+", 14 in the ".et4", and so does the ".et2" loaded again.  Read
// joined as one calculation (2e+4.0 is 20000) they totalled 19999 in the
// subtotal and for PF16, and IE1.6mm 39998.
TEST_F(SummaryBarTest, WiringRunsCountEachTextByItselfInEveryViewAndFile) {
  ASSERT_NO_FATAL_FAILURE(StartWiringTakeoff());
  CToolDlgSunpouHaisen& page = frame->Tools().Pages().SunpouHaisen;
  ASSERT_GE(page.Cable.FindExact("IE1.6mm×2"), 0);
  page.Cable.Select(page.Cable.FindExact("IE1.6mm×2"));
  page.OnCbnSelchangeList();
  const std::vector<std::string> texts = {"2e", "4.0", "2-", "3)+4", "1+2"};
  for (std::size_t i = 0; i < texts.size(); ++i) ClickWiringRun(4.0, -2000.0 * static_cast<double>(i));
  std::vector<CDataSunpou*> runs;
  for (const auto& e : frame->Document().entities)
    if (auto* run = dynamic_cast<CDataSunpou*>(e.get())) runs.push_back(run);
  ASSERT_EQ(runs.size(), texts.size());
  for (std::size_t i = 0; i < texts.size(); ++i) runs[i]->text.text = texts[i];

  frame->ShowWiringTools();
  CAtaiShuukeiHaisenDlgbar* wiring = frame->SummaryBars().Wiring();
  QTest::mouseClick(wiring->Button(1730), Qt::LeftButton);  // 集計+
  const SummaryGrid& subtotal = wiring->Summary().Grid(WiringSummary::kSubtotalView);
  ASSERT_EQ(subtotal.RowCount(), 2);
  EXPECT_EQ((std::vector<std::string>{subtotal.Text(1, 7), subtotal.Text(1, 8)}), (std::vector<std::string>{"14", "14"}))
      << subtotal.Text(1, 6);
  const std::string calculation = subtotal.Text(1, 6);
  EXPECT_EQ(EvaluateJoinedCalculation(calculation), 14.0) << calculation;
  const std::map<std::string, std::pair<std::string, std::string>> grandTotals = {{"IE1.6mm", {"14+14", "28"}},
                                                                                  {"PF16", {"14", "14"}}};
  EXPECT_EQ(WiringGrandTotals(), grandTotals);

  // The files of the same "集計+" beside the drawing.
  const auto fileLines = [&](const char* extension) {
    std::vector<std::string> lines;
    EXPECT_TRUE(ReadSummaryLines((dir / (std::string("1F-配管") + extension)).string(), lines)) << extension;
    return lines;
  };
  const std::vector<std::string> et2 = fileLines(".et2");
  for (const char* ending : {",PF16,1,隠ぺい,14,14", ",IE1.6mm,4,PF内,14+14,28"})
    EXPECT_EQ(std::count_if(et2.begin(), et2.end(), [&](const std::string& line) { return line.ends_with(ending); }),
              1)
        << ending;
  const std::vector<std::string> et3 = fileLines(".et3");
  ASSERT_EQ(et3.size(), 1u);
  EXPECT_TRUE(et3[0].ends_with("\t" + calculation + "\t14\t14\t")) << et3[0];
  const std::vector<std::string> et4 = fileLines(".et4");
  ASSERT_EQ(et4.size(), 5u);  // three heading rows, a row per core
  EXPECT_NE(et4[3].find("\tPF16\t隠ぺい\t14\t"), std::string::npos) << et4[3];

  // The subtotal drawn as a table, kept in the saved drawing.
  const std::vector<std::string> cells = SavedWiringTableTexts(1734);
  for (const std::string& cell : {calculation, std::string("14")})
    EXPECT_NE(std::find(cells.begin(), cells.end(), cell), cells.end()) << cell;

  // 読込 of the ".et2": the totals as they were written.
  prompts.files = {(dir / "1F-配管.et2").string()};
  QTest::mouseClick(wiring->Button(1732), Qt::LeftButton);
  EXPECT_EQ(WiringGrandTotals(), (std::map<std::string, std::pair<std::string, std::string>>{
                                     {"IE1.6mm", {"[1F-配管] 28 ", "28"}}, {"PF16", {"[1F-配管] 14 ", "14"}}}));
}

}  // namespace

namespace {

TEST_F(SummaryBarTest, DrawnTablesOfEveryBarKeepEachNumberWholeInAColumnThatHoldsIt) {
  // Totals of eleven digits and more in every bar: wider than any number
  // column's 7 or 10 display columns.
  std::vector<SummaryGrid> grids;
  CTORMELINView& view = frame->View();
  const auto draw = [&](SummaryBar* bar, int drawButton, const SummaryGrid& grid) {
    QTest::mouseClick(bar->Button(drawButton), Qt::LeftButton);
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(view.width() / 2, view.height() / 2));
    grids.push_back(grid);
  };

  // Wiring: a riser typed into the value dialog, each of the four views.
  ASSERT_NO_FATAL_FAILURE(StartWiringTakeoff());
  view.riserDialog = [](const std::string&) { return std::optional<std::string>("123456789.5H"); };
  ClickWiringRun(0.0, 0.0);
  ASSERT_TRUE(ChooseMenuItem("配線線分 集計ツール (&T)"));
  CAtaiShuukeiHaisenDlgbar* wiring = frame->SummaryBars().Wiring();
  for (int viewButton : {1734, 1735, 1736, 1737}) {
    QTest::mouseClick(wiring->Button(viewButton), Qt::LeftButton);
    draw(wiring, 1733, wiring->Summary().CurrentGrid());
  }
  // Length: a long run, the pick-up and the subtotal view.
  frame->ShowPipeTools();
  AddPipe(123456789.5, "A-a");
  Click(1710);
  draw(bar, 1714, bar->Summary().CurrentGrid());
  Click(1717);
  draw(bar, 1714, bar->Summary().CurrentGrid());
  // Quantity: two texts, the total and the pick-up view.
  AddQuantityText("盤－B－123456789012.5");
  AddQuantityText("盤－B－1");
  frame->ShowQuantityTools();
  CAtaiShuukei2Dlgbar* quantity = frame->SummaryBars().Quantity();
  QTest::mouseClick(quantity->Button(1720), Qt::LeftButton);
  draw(quantity, 1724, quantity->Summary().CurrentGrid());
  QTest::mouseClick(quantity->Button(1725), Qt::LeftButton);
  draw(quantity, 1724, quantity->Summary().CurrentGrid());
  // Duct: a long run, the pick-up and the subtotal view.
  AddDuctRun(1'040'030'000u, "123456789.5");
  ASSERT_TRUE(ChooseMenuItem("ﾀﾞｸﾄ付属品 集計ツール (&U)"));
  CAtaiShuukeiDFuzokuDlgbar* duct = frame->SummaryBars().Duct();
  draw(duct, 1765, duct->Summary().CurrentGrid());
  QTest::mouseClick(duct->Button(1768), Qt::LeftButton);
  draw(duct, 1765, duct->Summary().CurrentGrid());

  ASSERT_TRUE(frame->Lifecycle().Save());
  CTORMELINDoc saved;
  ASSERT_EQ(saved.ReadJwwFile((dir / "plan.jww").string()), 1);
  ASSERT_EQ(saved.blocks.size(), grids.size());
  const std::regex number("-?[0-9]+(\\.[0-9]+)?");
  for (std::size_t t = 0; t < grids.size(); ++t) {
    SCOPED_TRACE(saved.blocks[t]->members.empty() ? std::string() : saved.blocks[t]->name);
    std::vector<const CDataMoji*> texts;
    std::vector<double> rules;  // x of the vertical rules
    for (const auto& member : saved.blocks[t]->members) {
      if (const auto* moji = dynamic_cast<const CDataMoji*>(member.get())) texts.push_back(moji);
      if (const auto* line = dynamic_cast<const CDataSen*>(member.get()); line && line->startX == line->endX)
        rules.push_back(line->startX);
    }
    // Each number cell drawn as one text, whose box ends before the rule
    // on its right.
    std::map<std::string, int> numbers;
    std::size_t longest = 0;
    const SummaryGrid& grid = grids[t];
    for (int r = 0; r < grid.RowCount(); ++r) {
      for (int c = 1; c < grid.ColumnCount(); ++c) {
        const std::string cell = grid.Text(r, c);
        if (!std::regex_match(cell, number)) continue;
        ++numbers[cell];
        longest = std::max(longest, cell.size());
      }
    }
    for (const auto& [cell, cells] : numbers) {
      int whole = 0;
      for (const CDataMoji* drawn : texts) {
        if (drawn->text != cell) continue;
        ++whole;
        double right = std::numeric_limits<double>::infinity();
        for (double x : rules)
          if (x > drawn->startX) right = std::min(right, x);
        EXPECT_LE(drawn->endX, right) << cell;
      }
      EXPECT_EQ(whole, cells) << cell;
    }
    EXPECT_GE(longest, 11u);
  }
}

TEST_F(SummaryBarTest, SettingsEditTheSixSummaryOptions) {
  CSunpouZokusei record;
  CSetShukeiDlg dialog(record, nullptr);
  EXPECT_TRUE(dialog.Boxes[0]->isChecked());   // SumWay 1
  EXPECT_FALSE(dialog.Boxes[1]->isChecked());  // XyzWay 0
  dialog.Boxes[0]->setChecked(false);
  dialog.Boxes[1]->setChecked(true);
  dialog.Apply(record);
  EXPECT_EQ(record.SumWay, 0);
  EXPECT_EQ(record.XyzWay, 1);

  frame->SummaryBars().optionsEditor = [](CSunpouZokusei& options) {
    options.XyzWay = 1;
    options.Tani = "changed";  // only the six options are taken over
    return true;
  };
  Click(1715);
  EXPECT_EQ(frame->Records.PipeAttributes.XyzWay, 1);
  EXPECT_EQ(frame->Records.PipeAttributes.Tani, "ｍ");
  // Saved at once: the options outlive the session.
  CSunpouZokusei onDisk;
  ASSERT_EQ(LoadSunattr(onDisk), 1);
  EXPECT_EQ(onDisk.XyzWay, 1);
  Click(1710);
  EXPECT_EQ(bar->Summary().Grid(0).Text(1, 3), "[平面]1.5+2.0+");
}

// "設定" reads "Sunattr.txt" again before it shows the options: what
// another window of the program wrote there meanwhile is shown, kept by OK
// and used by the next collection, while what this window changed itself
// stays this window's.
TEST_F(SummaryBarTest, SettingsTakeWhatAnotherWindowWroteMeanwhile) {
  CSunpouZokusei other;
  other.Shousuten = "2桁";
  other.SumWay = 0;
  other.SenHabaGroupNo = 7;
  ASSERT_EQ(SaveSunattr(other), 1);
  // This window's own: the size chosen on the pipe page (which the other
  // window changed too) and the order of the subtitle.
  const std::int32_t size = frame->Records.PipeAttributes.SenHabaGroupNo;
  ASSERT_NE(size, other.SenHabaGroupNo);
  ASSERT_NE(frame->Records.PipeAttributes.LGShowWay, other.LGShowWay);
  std::vector<bool> shown;
  shelltest::WhenModal([&](QDialog& dialog) {
    auto* options = dynamic_cast<CSetShukeiDlg*>(&dialog);
    ASSERT_NE(options, nullptr);
    for (QCheckBox* box : options->Boxes) shown.push_back(box->isChecked());
    options->Boxes[5]->setChecked(false);  // Hoon65upOnly
    for (QAbstractButton* button : options->findChild<QDialogButtonBox*>()->buttons())
      if (button->text() == "OK") button->click();
  });
  Click(1715);
  EXPECT_EQ(shown, (std::vector<bool>{false, false, false, false, true, true}));
  CSunpouZokusei onDisk;
  ASSERT_EQ(LoadSunattr(onDisk), 1);
  EXPECT_EQ(onDisk.Shousuten, "2桁");
  EXPECT_EQ(onDisk.SumWay, 0);
  EXPECT_EQ(onDisk.Hoon65upOnly, 0);
  EXPECT_EQ(frame->Records.PipeAttributes.SenHabaGroupNo, size);
  EXPECT_EQ(onDisk.SenHabaGroupNo, size);

  Click(1710);
  const std::string text = Cp932ToUtf8(testsupport::ReadFileBytes(dir / "1F-配管.ss0"));
  EXPECT_NE(text.find("－1F－配管,ABC.機械室･便所 計," + frame->Records.PenNumberTable.GetName(pen) + "," +
                      std::to_string(pen) + ",3.50,3.50\r\n"),
            std::string::npos)
      << text;

  // A file that cannot be read by then is told and left as it is.
  const std::filesystem::path path = GetSettingsFilePath("Sunattr.txt");
  const std::uintmax_t tooLarge = (std::uintmax_t{16} << 20) + 1;
  std::filesystem::resize_file(path, tooLarge);
  sink.messages.clear();
  frame->SummaryBars().optionsEditor = [](CSunpouZokusei& options) {
    options.XyzWay = 1;
    return true;
  };
  Click(1715);
  EXPECT_EQ(sink.messages, std::vector<std::string>{"Sunattr.txtを読み込めません(" + path.string() + " は大きすぎます)"});
  EXPECT_EQ(std::filesystem::file_size(path), tooLarge);
  EXPECT_EQ(frame->Records.PipeAttributes.XyzWay, 1);
}

}  // namespace

namespace {

std::string FileBytes(const std::filesystem::path& path) {
  std::string bytes, error;
  EXPECT_TRUE(ReadWholeFile(path.string(), &bytes, &error)) << error;
  return bytes;
}

TEST_F(SummaryBarTest, ADeclinedResetKeepsLoadedTotalsAndWritesNothing) {
  // Quantity texts and a duct run on the write layer beside the pipes.
  for (const char* text : {"弁－20A－2", "弁－20A－3"}) AddQuantityText(text);
  AddDuctRun();

  struct Case {
    void (CMainFrame::*show)();
    SummaryBar* bar;
    int collect, load;
    const char* extension;
  };
  FrameSummaryBars& bars = frame->SummaryBars();
  const Case cases[] = {{&CMainFrame::ShowPipeTools, bars.Length(), 1710, 1713, ".ss0"},
                        {&CMainFrame::ShowQuantityTools, bars.Quantity(), 1720, 1723, ".ss2"},
                        {&CMainFrame::ShowDuctTools, bars.Duct(), 1761, 1764, ".ss4"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extension);
    (frame.get()->*c.show)();
    prompts.answer = PromptAnswer::Yes;
    QTest::mouseClick(c.bar->Button(c.collect), Qt::LeftButton);
    const auto own = dir / (std::string("1F-配管") + c.extension);
    const auto other = dir / (std::string("A-2F") + c.extension);
    ASSERT_TRUE(std::filesystem::exists(own));
    std::filesystem::copy_file(own, other, std::filesystem::copy_options::overwrite_existing);
    prompts.files = {own.string(), other.string()};
    QTest::mouseClick(c.bar->Button(c.load), Qt::LeftButton);
    const std::string ownBytes = FileBytes(own);
    const std::string loaded = c.bar->CopyText(SummaryBar::kCopyAll);
    ASSERT_NE(loaded.find("[A-2F]"), std::string::npos) << loaded;

    prompts.answer = PromptAnswer::No;
    prompts.questions.clear();
    QTest::mouseClick(c.bar->Button(c.collect), Qt::LeftButton);
    EXPECT_EQ(prompts.questions, std::vector<std::string>{SummaryBar::kResetQuestion});
    EXPECT_EQ(c.bar->CopyText(SummaryBar::kCopyAll), loaded);
    EXPECT_EQ(FileBytes(own), ownBytes);
  }
}

TEST_F(SummaryBarTest, PipesOfAPenTheTableLacksAreSavedAndTotalled) {
  // 1.5 m + 2.0 m of a listed pen and 7 m of a pen the table lacks.
  std::uint32_t unknown = 1500;
  while (frame->Records.PenNumberTable.Find(unknown)) ++unknown;
  const std::uint32_t listed = pen;
  pen = unknown;
  AddPipe(7, "A-a");
  pen = listed;
  sink.status.clear();
  Click(1710);
  ASSERT_FALSE(sink.status.empty());
  EXPECT_EQ(sink.status.back(), "【長さ集計】ペン番号表にない番号の行 1 行を番号のまま集計しました");
  const auto file = dir / "1F-配管.ss0";
  const std::string text = Cp932ToUtf8(FileBytes(file));
  const std::string number = std::to_string(unknown);
  EXPECT_NE(text.find("－1F－配管,ABC.機械室･便所 計," + number + "," + number + ",7.0,7.0\r\n"), std::string::npos)
      << text;

  prompts.files = {file.string()};
  Click(1713);
  const SummaryGrid& totals = bar->Summary().Grid(1);
  double sum = 0;
  for (int r = 1; r < totals.RowCount(); ++r)
    if (totals.Text(r, 1) == "ABC.機械室･便所 計") sum += std::stod(totals.Text(r, 4));
  EXPECT_EQ(sum, 3.5 + 7.0);
}

TEST_F(SummaryBarTest, DuctRunsOfASizeTheTableLacksAreSavedAndTotalled) {
  AddDuctRun();
  AddDuctRun(1'040'030'001u, "4.0");  // a size code the pen-number table lacks
  frame->ShowDuctTools();
  CAtaiShuukeiDFuzokuDlgbar* duct = frame->SummaryBars().Duct();
  sink.status.clear();
  QTest::mouseClick(duct->Button(1761), Qt::LeftButton);
  ASSERT_FALSE(sink.status.empty());
  EXPECT_EQ(sink.status.back(), "【ダクト付属集計】ペン番号表にない番号の行 1 行を番号のまま集計しました");
  const SummaryGrid& pickup = duct->Summary().Grid(0);
  ASSERT_EQ(pickup.RowCount(), 3);
  EXPECT_EQ(pickup.Text(2, 2), "1040030001");

  // The saved file holds the run in its kind block and in the insulation block.
  const auto file = dir / "1F-配管.ss4";
  const std::string text = Cp932ToUtf8(FileBytes(file));
  for (const char* line : {"－1F－配管,ABC.機械室･便所 計,32001,1040030001,1040030001,4.0,4.0\r\n",
                           "－1F－配管,a.屋内露出(一般室)(衛生) 計,0,1040030001,1040030001,4.0,4.0\r\n"})
    EXPECT_NE(text.find(line), std::string::npos) << line << "\n" << text;

  // Loaded back, each block totals both runs.
  prompts.files = {file.string()};
  QTest::mouseClick(duct->Button(1764), Qt::LeftButton);
  const SummaryGrid& totals = duct->Summary().Grid(1);
  std::map<std::string, double> sums;
  std::string block;
  for (int r = 1; r < totals.RowCount(); ++r) {
    if (totals.Text(r, 1).starts_with("--")) block = totals.Text(r, 1);
    else if (!totals.Text(r, 4).empty()) sums[block] += std::stod(totals.Text(r, 4));
  }
  EXPECT_EQ(sums, (std::map<std::string, double>{{"--亜鉛鉄板ﾀﾞｸﾄ", 16.5}, {"--保温", 16.5}}));
}

// Rows that a hand edit put below the heading of another category count
// under that heading, as the length bar counts them, in what 読込 shows
// and what 保存 writes: a heading of 保温 inserted after a duct file's
// first heading takes the duct runs below it (they were left out of every
// total, told nothing).
TEST_F(SummaryBarTest, DuctRowsBelowAnotherCategorysHeadingCountUnderIt) {
  frame->Records.PenNumberTable.Insert(1'025'020'000u, "250×200", 1, 0, {});
  AddDuctRun(1'025'020'000u, "10.0");
  AddDuctRun(1'040'030'000u, "15.5");
  frame->ShowDuctTools();
  CAtaiShuukeiDFuzokuDlgbar* duct = frame->SummaryBars().Duct();
  QTest::mouseClick(duct->Button(1761), Qt::LeftButton);  // 集計+, saved
  std::vector<std::string> lines = CrLfLines(FileText(dir / "1F-配管.ss4"));
  ASSERT_TRUE(CommaFields(lines.at(0))[1].starts_with("--亜鉛鉄板ﾀﾞｸﾄ小計[")) << lines[0];
  lines.insert(lines.begin() + 1, ",--保温小計[x]--,0,,0,,");
  const auto edited = dir / "edited" / "1F-配管.ss4";
  std::filesystem::create_directories(edited.parent_path());
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  std::ofstream(edited, std::ios::binary) << Utf8ToCp932(text);

  sink.messages.clear();
  prompts.files = {edited.string()};
  QTest::mouseClick(duct->Button(1764), Qt::LeftButton);  // 読込
  EXPECT_EQ(sink.messages, std::vector<std::string>{});
  const std::vector<std::vector<std::string>> totals = {
      {"--保温", "", "", ""},
      {"a.屋内露出(一般室)(衛生) 計", "250×200", "[1F-配管] 10.0 ", "10"},
      {"a.屋内露出(一般室)(衛生) 計", "400×300", "[1F-配管] 15.5 ", "15.5"},
      {"ABC.機械室･便所 計", "250×200", "[1F-配管] 10.0 ", "10"},
      {"ABC.機械室･便所 計", "400×300", "[1F-配管] 15.5 ", "15.5"},
  };
  EXPECT_EQ(DataRows(duct->Summary().Grid(1)), totals);
  prompts.saveAs = (dir / "saved.ss4").string();
  QTest::mouseClick(duct->Button(1763), Qt::LeftButton);  // 保存
  EXPECT_EQ(CrLfLines(FileText(dir / "saved.ss4")), (std::vector<std::string>{
                                                        ",--保温,0,,0,,",
                                                        ",a.屋内露出(一般室)(衛生) 計,0,250×200,1025020000,[1F-配管] 10.0 ,10",
                                                        ",a.屋内露出(一般室)(衛生) 計,0,400×300,1040030000,[1F-配管] 15.5 ,15.5",
                                                        ",ABC.機械室･便所 計,0,250×200,1025020000,[1F-配管] 10.0 ,10",
                                                        ",ABC.機械室･便所 計,0,400×300,1040030000,[1F-配管] 15.5 ,15.5",
                                                    }));
}

// A loaded row counts under the heading of its own file that it stands
// below, in both bars' 読込 and in what 保存 writes: of two files chosen
// in one 読込, the first's heading of 保温 that lost its closing quote is
// told with the row below it, which counted under the heading above, and
// the row above the second's first heading is told, which counted under
// the first file's last heading (the duct bar) or nowhere without a word.
TEST_F(SummaryBarTest, RowsCountUnderAHeadingOfTheirOwnFileThatWasReadOrAreTold) {
  const std::vector<BarFile> cases = SaveEachBarsFile();
  ASSERT_FALSE(HasFailure());
  for (const BarFile& c : cases) {
    const std::string extension = c.extension;
    if (extension != "ss0" && extension != "ss4") continue;
    SCOPED_TRACE(extension);
    c.showTools();
    const std::vector<std::string> lines = CrLfLines(FileText(dir / ("1F-配管." + extension)));
    ASSERT_EQ(lines.size(), 4u);
    ASSERT_TRUE(CommaFields(lines[2])[1].starts_with("--保温小計[")) << lines[2];
    std::vector<std::string> lost = lines, above = lines;
    lost[2].insert(lost[2].find(",--") + 1, "\"");
    above.insert(above.begin(), lines[3]);
    std::filesystem::create_directories(dir / "edited");
    const auto write = [&](const char* stem, const std::vector<std::string>& written) {
      std::string text;
      for (const std::string& line : written) text += line + "\r\n";
      const auto path = dir / "edited" / (stem + ("." + extension));
      std::ofstream(path, std::ios::binary) << Utf8ToCp932(text);
      return path.string();
    };
    const std::string first = write("lost", lost), second = write("above", above);
    sink.messages.clear();
    prompts.files = {first, second};
    QTest::mouseClick(c.bar->Button(c.load), Qt::LeftButton);
    EXPECT_EQ(sink.messages, (std::vector<std::string>{
                                 first + " の項目が足りない行を合計から除きました（3 行目）\n" + first +
                                     " の見出しが読めない行を合計から除きました（4 行目）",
                                 second + " の見出しより前の行を合計から除きました（1 行目）",
                             }));
    prompts.saveAs = (dir / ("saved." + extension)).string();
    QTest::mouseClick(c.bar->Button(c.save), Qt::LeftButton);
    const std::map<std::string, std::vector<std::string>> saved = {
        {"ss0",
         {",--配管, ,0,,", ",ABC.機械室･便所 計,15A,1001,[lost] 3.5 +[above] 3.5 ,7", ",--保温, ,0,,",
          ",a.屋内露出(一般室)(衛生) 計,15A,1001,[above] 3.5 ,3.5"}},
        {"ss4",
         {",--亜鉛鉄板ﾀﾞｸﾄ,0,,0,,", ",ABC.機械室･便所 計,32001,400×300,1040030000,[lost] 12.5 +[above] 12.5 ,25",
          ",--保温,0,,0,,", ",a.屋内露出(一般室)(衛生) 計,0,400×300,1040030000,[above] 12.5 ,12.5"}},
    };
    EXPECT_EQ(CrLfLines(FileText(dir / ("saved." + extension))), saved.at(extension));
  }
}

// What each bar's 保存 writes of the totals of its 読込 loads back with
// the same totals and without a word: the duct bar's totals, headed by
// their keywords without "小計[", were all told as above the first heading
// and no keyword was found.
TEST_F(SummaryBarTest, EachBarsSavedTotalsLoadBackWithoutAWord) {
  const std::vector<BarFile> cases = SaveEachBarsFile();
  ASSERT_FALSE(HasFailure());
  for (const BarFile& c : cases) {
    SCOPED_TRACE(c.extension);
    c.showTools();
    const auto own = dir / (std::string("1F-配管.") + c.extension);
    const LoadedAndSaved first = LoadAndSave(c, own, std::string("totals.") + c.extension);
    ASSERT_EQ(first.told, std::vector<std::string>{});
    ExpectSavedReadsBack(c, first, dir / (std::string("totals.") + c.extension), "again.saved");
  }
}

// Headings typed by hand in the length and duct bars' files count their
// rows, and what 保存 writes of the totals reads back: a heading after
// blanks in the dashes of kana mode, one in full-width dashes and
// brackets whose cell a spreadsheet broke into two lines (its rows were
// counted under the heading above, or told), and rows below a heading of
// no category told (they were dropped without a word).
TEST_F(SummaryBarTest, HeadingsTypedByHandCountTheirRowsAndTheirTotalsReadBack) {
  const std::vector<BarFile> cases = SaveEachBarsFile();
  ASSERT_FALSE(HasFailure());
  for (const BarFile& c : cases) {
    const std::string extension = c.extension;
    if (extension != "ss0" && extension != "ss4") continue;
    SCOPED_TRACE(extension);
    c.showTools();
    const std::string name = "1F-配管." + extension;
    const LoadedAndSaved good = LoadAndSave(c, dir / name, "good.saved");
    ASSERT_EQ(good.told, std::vector<std::string>{});
    std::vector<std::string> lines = CrLfLines(FileText(dir / name));
    ASSERT_EQ(lines.size(), 4u);
    std::vector<std::string> first = CommaFields(lines[0]), second = CommaFields(lines[2]);
    ASSERT_TRUE(second[1].starts_with("--保温小計[")) << lines[2];
    first[1] = " ーー" + first[1].substr(2) + "　";
    second[1] = "\"－－保温\n小計［" + second[1].substr(std::string("--保温小計[").size());
    second[1].replace(second[1].find("]--"), 3, "］－－\" ");
    std::vector<std::string> unknown = CommaFields(lines[2]);
    unknown[1] = "--断熱小計[x]--";
    lines[0] = JoinedFields(first);
    lines[2] = JoinedFields(second);
    lines.insert(lines.end(), {JoinedFields(unknown), lines[3]});
    std::filesystem::create_directories(dir / "typed");
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    const auto typed = dir / "typed" / name;
    std::ofstream(typed, std::ios::binary) << Utf8ToCp932(text);
    const LoadedAndSaved read = LoadAndSave(c, typed, "typed.saved");
    EXPECT_EQ(read.told, std::vector<std::string>{typed.string() +
                                                   " の分類のわからない見出しの下の行を合計から除きました（7 行目）"});
    EXPECT_EQ(WithoutCalculations(read.totals), WithoutCalculations(good.totals));
    const LoadedAndSaved back = LoadAndSave(c, dir / "typed.saved", "back.saved");
    EXPECT_EQ(back.told, std::vector<std::string>{});
    EXPECT_EQ(WithoutCalculations(back.totals), WithoutCalculations(good.totals));
  }
}

// Two files joined by cat, the first without its last line end, in each
// bar's 読込: the joined line, whose fields are more than the bar writes,
// is told, and in the length and duct bars so are the rows below the
// second file's heading that it holds, where the joined line's fields were
// cut and its value read by its leading figures ("3.5－1F－配管" as 2.5,
// "20.51F" as 20.51) and those rows counted under the heading above.  So
// is a line joined so where the second file's first field is empty (its
// value reads as a number, the second file's line follows it), where the
// first file's last line has a note (the second's line follows the note)
// or where the first file ends in a heading (its empty value and the
// second file's first field): none is read as one line with a note after
// it.  The totals are those of the lines that were not joined.
TEST_F(SummaryBarTest, TwoFilesJoinedWithoutALineEndAreToldInEveryBar) {
  const std::vector<BarFile> cases = SaveEachBarsFile();
  ASSERT_FALSE(HasFailure());
  for (const BarFile& c : cases) {
    const std::string extension = c.extension;
    SCOPED_TRACE(extension);
    c.showTools();
    const std::string name = "1F-配管." + extension;
    const std::vector<std::string> lines = CrLfLines(FileText(dir / name));
    const bool headings = extension == "ss0" || extension == "ss4";
    std::vector<std::string> emptyFirst = lines;
    emptyFirst[0].erase(0, emptyFirst[0].find(','));
    struct Join {
      const char* what;
      std::vector<std::string> first, second;
    };
    std::vector<std::string> noted = lines;
    noted.back() += ",,確認済み";
    std::vector<Join> joins = {{"whole files", lines, lines},
                               {"the second's first field empty", lines, emptyFirst},
                               {"the first's last line with a note", noted, lines}};
    if (headings) joins.push_back({"the first ending in a heading", {lines.begin(), lines.begin() + 3}, lines});
    for (std::size_t k = 0; k < joins.size(); ++k) {
      const Join& j = joins[k];
      SCOPED_TRACE(j.what);
      const auto text = [](const std::vector<std::string>& written) {
        std::string t;
        for (const std::string& line : written) t += line + "\r\n";
        return t;
      };
      const auto write = [&](const std::string& folder, const std::string& written) {
        std::filesystem::create_directories(dir / folder);
        std::ofstream(dir / folder / name, std::ios::binary) << Utf8ToCp932(written);
        return (dir / folder / name).string();
      };
      const std::string first = text(j.first);
      const std::string joined =
          write("joined" + std::to_string(k), first.substr(0, first.size() - 2) + text(j.second));
      // The lines that were not joined, as two files: the first without its
      // last line, the second without its first line (and the rows of its
      // first heading).
      const std::size_t n = j.first.size();
      const std::vector<std::string> before(j.first.begin(), j.first.end() - 1);
      std::vector<std::string> after(j.second.begin() + 1, j.second.end());
      std::string unread;
      for (std::size_t line = n + 1; headings && !after.empty() && !CommaFields(after.front())[1].starts_with("--");
           ++line) {
        unread += (unread.empty() ? "" : ", ") + std::to_string(line);
        after.erase(after.begin());
      }
      const std::string apart = "apart" + std::to_string(k);
      sink.messages.clear();
      prompts.files = {write(apart, text(before)), write(apart + "b", text(after))};
      QTest::mouseClick(c.bar->Button(c.load), Qt::LeftButton);
      const std::vector<std::vector<std::string>> want = DataRows(*c.totals);

      std::string told = FormatString("%s の項目が多すぎる行を合計から除きました（%zu 行目）", joined.c_str(), n);
      if (!unread.empty())
        told +=
            FormatString("\n%s の見出しが読めない行を合計から除きました（%s 行目）", joined.c_str(), unread.c_str());
      if (before.empty() && after.empty()) told += "\n" + joined + " には合計できる行がありません";
      const LoadedAndSaved read = LoadAndSave(c, joined, "joined.saved");
      EXPECT_EQ(read.told, std::vector<std::string>{told});
      EXPECT_EQ(WithoutCalculations(read.totals), WithoutCalculations(want));
    }
  }
}

// Rows of a file as a spreadsheet's user brings it, one file of each bar
// (tests/data/summary, in UTF-8 as a spreadsheet saves it): every line
// padded with empty fields to the widest, a note in a column after a row's
// or a heading's fields, a calculation holding a heading's mark as an
// older bar saved one typed into 計算 (--abc, ーーabc, －－abc, 小計[x],
// 小計［x］), and a name or a calculation broken into two lines in its cell
// (Alt+Enter).  Each row counts by its own fields, where a row with a note
// was told as having too many fields, one whose calculation holds a mark as
// a heading moved there with every row below it, and a padded record over
// two lines as cut short; a value holding such a mark is told for its line
// alone.  保存 writes the totals as the bar shows them, without the notes
// (the bar writes its own fields), and they load back without a word.
TEST_F(SummaryBarTest, RowsWithANoteAMarkInTheirCalculationOrABrokenCellCountByTheirOwnFields) {
  const std::vector<BarFile> cases = SaveEachBarsFile();
  ASSERT_FALSE(HasFailure());
  using Rows = std::vector<std::vector<std::string>>;
  // The totals, and the line told as one whose value is no number.
  const std::map<std::string, std::pair<Rows, int>> want = {
      {"ss0",
       {{{"--配管", " ", "", ""},
         {"ABC 計", "15A", "[rows] 2.5 ", "2.5"},
         {"ABC 計", "20A", "[rows] 15.7 ", "15.7"},
         {"ABC 計", "25A", "[rows] 29.2[ーーabc] ", "29.2"},
         {"GHI 計", "15A", "[rows] 7 ", "7"},
         {"GHI 計", "20A", "[rows] 3[－－abc] ", "3"},
         {"DEF 計", "25A", "[rows] 25.3[小計［x］ ［] ", "25.3"}},
        7}},
      {"ss2",
       {{{"洋風 大便器", "C-1", "[rows]2", "2"}, {"弁", "20A", "[rows]5", "5"}, {"弁", "25A", "[rows]3", "3"}}, 0}},
      {"ss4",
       {{{"--亜鉛鉄板ﾀﾞｸﾄ", "", "", ""},
         {"ABC 計", "250×200", "[rows] 10.0 ", "10"},
         {"ABC 計", "300×200", "", ""},
         {"ABC 計", "400×300", "[rows] 12.5[－－abc] ", "12.5"},
         {"DEF 計", "250×200", "[rows] 4.0 ", "4"},
         {"--ﾁｬﾝﾊﾞｰ", "", "", ""},
         {"G 計", "100×100×100", "[rows] 7 ", "7"}},
        8}},
      {"et2", {{{"PF16", "隠ぺい", "[rows] 12.5 ", "12.5"}, {"IE1.6mm", "PF内", "[rows] 2.5 +[rows] 1.5 ", "4"}}, 0}},
  };
  for (const BarFile& c : cases) {
    const std::string extension = c.extension;
    SCOPED_TRACE(extension);
    c.showTools();
    const auto file = testsupport::DataDir() / "summary" / ("rows." + extension);
    const LoadedAndSaved read = LoadAndSave(c, file, "rows.saved");
    const auto& [rows, valueLine] = want.at(extension);
    EXPECT_EQ(read.told, valueLine == 0
                             ? std::vector<std::string>{}
                             : std::vector<std::string>{FormatString(
                                   "%s の値が数値でないか、合計が大きすぎる行を合計から除きました（%d 行目）",
                                   file.string().c_str(), valueLine)});
    EXPECT_EQ(read.totals, rows);
    EXPECT_EQ(read.saved.find("確認"), std::string::npos) << read.saved;
    EXPECT_EQ(read.saved.find("備考"), std::string::npos) << read.saved;
    ExpectSavedReadsBack(c, read, dir / "rows.saved", "again.saved");
  }
}

TEST_F(SummaryBarTest, CollectingWithoutAPipeToolSaysWhyNothingIsListed) {
  frame->ShowQuantityTools();
  ASSERT_TRUE(ChooseMenuItem("長さ集計 バー (&L)"));
  ASSERT_TRUE(bar->isVisible());
  sink.status.clear();
  Click(1710);
  EXPECT_EQ(bar->Summary().Grid(0).RowCount(), 1);
  ASSERT_FALSE(sink.status.empty());
  EXPECT_EQ(sink.status.back(), "【長さ集計】配管のツールを選んでから集計してください");

  // With the pipe tools, a layer without pipes says so too.
  frame->ShowPipeTools();
  frame->Document().SetWriteLayer(0, 2);
  Click(1710);
  EXPECT_EQ(sink.status.back(), "【長さ集計】書込みレイヤに配管・付属品の拾い出しがありません");
}

TEST_F(SummaryBarTest, ALayerNameEndingInAStopIsSavedUnlessTheBarChecksNames) {
  // The length bar's automatic save refuses only names no file can have
  // in the folder; the quantity bar's checks every name.
  frame->Document().LayerName[0][0] = "配管．";
  Click(1710);
  EXPECT_TRUE(std::filesystem::exists(dir / "1F-配管..ss0"));
  EXPECT_TRUE(sink.messages.empty());

  AddQuantityText("弁－20A－2", 0);
  frame->ShowQuantityTools();
  QTest::mouseClick(frame->SummaryBars().Quantity()->Button(1720), Qt::LeftButton);
  EXPECT_FALSE(std::filesystem::exists(dir / "1F-配管..ss2"));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_EQ(sink.messages[0], "保存ファイル名[1F－配管．]が無効な終端です\nレイヤ名やグループ名を変更してください");
}

TEST_F(SummaryBarTest, WiringCrossViewsDrawTheirHeadersWithoutData) {
  frame->ShowWiringTools();
  CAtaiShuukeiHaisenDlgbar* wiring = frame->SummaryBars().Wiring();
  QTest::mouseClick(wiring->Button(1730), Qt::LeftButton);  // nothing of wiring on the layer
  CTORMELINView& view = frame->View();
  const QPoint at(view.width() / 2, view.height() / 2);
  // The subtotal view has its header row only: nothing to draw.
  QTest::mouseClick(wiring->Button(1733), Qt::LeftButton);
  QTest::mouseClick(&view, Qt::LeftButton, {}, at);
  EXPECT_TRUE(frame->Document().blocks.empty());
  ASSERT_FALSE(sink.messages.empty());
  EXPECT_EQ(sink.messages.back(), "まだ計算されていません。行数 1");

  // The circuit cross view's three header rows are a table.
  const std::vector<std::string> texts = SavedWiringTableTexts(1735);
  EXPECT_TRUE(std::find(texts.begin(), texts.end(), "配線") != texts.end());
  EXPECT_TRUE(std::find(texts.begin(), texts.end(), "中計") != texts.end());
}

TEST_F(SummaryBarTest, BarButtonsGiveTheKeysBackToTheDrawing) {
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  Click(1710);
  for (int button : {1710, 1717, 1716}) {
    bar->CurrentGridView()->setFocus();
    ASSERT_TRUE(bar->CurrentGridView()->hasFocus());
    Click(button);
    EXPECT_EQ(QApplication::focusWidget(), &frame->View()) << button;
  }
  // Keys typed into a cell being edited stay there; a button then ends
  // the edit, keeping what was typed, and the keys go to the drawing.
  SummaryGridView* grid = bar->GridView(0);
  grid->setFocus();
  grid->setCurrentIndex(grid->IndexOf(1, 3));
  QTest::keyClick(grid, Qt::Key_1);  // opens the cell's editor
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  ASSERT_TRUE(grid->isAncestorOf(QApplication::focusWidget()));
  QTest::keyClicks(QApplication::focusWidget(), "2");
  frame->SummaryBars().optionsEditor = [](CSunpouZokusei&) { return false; };
  Click(1715);  // 設定, cancelled
  EXPECT_EQ(bar->Summary().Grid(0).Text(1, 3), "12");
  EXPECT_EQ(bar->Summary().Grid(0).Text(1, 4), "12.0");
  EXPECT_EQ(QApplication::focusWidget(), &frame->View());
}

/// The contrast ratio of two colours (1 to 21).
double Contrast(const QColor& a, const QColor& b) {
  auto luminance = [](const QColor& c) {
    auto linear = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
  };
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(SummaryBarTest, BarsOpenWideEnoughForTheirColumnsAndTextsReadOnTheirColours) {
  // A long size name on dark red, and sub-items of light and dark colours
  // (those of items 0 and h are maroon).
  ASSERT_TRUE(frame->Records.PenNumberTable.UpdateEntry(pen, "亜鉛めっき鋼管(白) 100A", 50, 17, {}));
  for (const char* subItem : {"A-0", "B-h", "C-c", "D-d", "G-1", "H-ｷ"}) AddPipe(1, subItem);
  // Wide enough that the drawing can spare the bar all the grid needs.
  frame->resize(1920, 1080);
  Click(1710);
  for (int view : {0, 1}) {
    SCOPED_TRACE(view);
    view == 0 ? bar->ShowPickupView() : bar->ShowSubtotalView();
    SummaryGridView* grid = bar->GridView(view);
    const SummaryGrid& cells = grid->Grid();
    const QFontMetrics metrics(grid->font());
    // Every column on show (once the dock has been widened), none cutting
    // a text that does not wrap.
    shelltest::HandleEventsUntil([&] { return grid->WantedColumnsWidth() <= grid->viewport()->width(); });
    EXPECT_LE(grid->WantedColumnsWidth(), grid->viewport()->width());
    for (int c = 1; c < cells.ColumnCount(); ++c) {
      const int width = grid->columnWidth(c - 1);
      EXPECT_GE(width, grid->horizontalHeader()->sectionSizeHint(c - 1)) << c;
      for (int r = 1; r < cells.RowCount(); ++r) {
        const SummaryCell* cell = cells.Cell(r, c);
        if (!cell) continue;
        if (!(cell->format & kCellWordBreak)) {
          EXPECT_GT(width, metrics.horizontalAdvance(QString::fromStdString(cell->text))) << cell->text;
        }
        const QModelIndex index = grid->IndexOf(r, c);
        const QVariant background = index.data(Qt::BackgroundRole);
        if (!background.isValid()) continue;
        const QColor text = index.data(Qt::ForegroundRole).value<QColor>();
        EXPECT_GE(Contrast(text, background.value<QColor>()), 4.5) << cell->text;
      }
    }
  }
}

TEST_F(SummaryBarTest, EachBarShownTakesTheWidthItsGridNeeds) {
  // Wide enough that the drawing can spare each bar all its grid needs.
  frame->resize(1920, 1080);
  AddQuantityText("弁－20A－2");
  AddDuctRun();
  FrameSummaryBars& bars = frame->SummaryBars();
  struct BarShown {
    void (CMainFrame::*show)();
    SummaryBar* bar;
    int collect;
  };
  const BarShown length{&CMainFrame::ShowPipeTools, bars.Length(), 1710},
      quantity{&CMainFrame::ShowQuantityTools, bars.Quantity(), 1720},
      duct{&CMainFrame::ShowDuctTools, bars.Duct(), 1761}, wiring{&CMainFrame::ShowWiringTools, bars.Wiring(), 1730};
  // The grid on show fits its bar, neither cut nor with room to spare,
  // once the dock has followed.
  auto fits = [](const BarShown& s) {
    const SummaryGridView* grid = s.bar->CurrentGridView();
    auto wanted = [grid] {
      return 2 * grid->frameWidth() + grid->verticalHeader()->width() + grid->WantedColumnsWidth() +
             grid->verticalScrollBar()->sizeHint().width();
    };
    shelltest::HandleEventsUntil([&] { return std::abs(grid->width() - wanted()) <= 2; });
    return std::abs(grid->width() - wanted()) <= 2 ? ::testing::AssertionSuccess()
                                                   : ::testing::AssertionFailure()
                                                         << s.bar->windowTitle().toStdString() << ": grid "
                                                         << grid->width() << " px, needs " << wanted();
  };
  for (const BarShown& s : {length, quantity, duct, wiring}) {
    (frame.get()->*s.show)();
    QTest::mouseClick(s.bar->Button(s.collect), Qt::LeftButton);
    EXPECT_TRUE(fits(s));
  }
  const int wide = wiring.bar->width();
  for (const BarShown& s : {duct, wiring, quantity, wiring, length}) {
    (frame.get()->*s.show)();
    EXPECT_TRUE(fits(s));
    if (s.bar != wiring.bar) {
      EXPECT_LT(s.bar->width(), wide - 100) << s.bar->windowTitle().toStdString();
    }
  }
}

TEST_F(SummaryBarTest, OptionPagesShowTheirListsAndButtonsWhole) {
  frame->ShowWiringTools();
  QWidget* wiring = frame->findChild<QWidget*>(QStringLiteral("CToolDlgSunpouHaisen"));
  ASSERT_NE(wiring, nullptr);
  // Each list's widest entry fits its closed box.
  for (const char* name : {"Power", "Circuit", "Protection", "Detail"}) {
    auto* combo = wiring->findChild<QComboBox*>(QString::fromUtf8(name));
    ASSERT_NE(combo, nullptr) << name;
    QStyleOptionComboBox option;
    option.initFrom(combo);
    option.editable = combo->isEditable();
    const QRect field = combo->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, combo);
    const QFontMetrics metrics(combo->font());
    for (int i = 0; i < combo->count(); ++i)
      EXPECT_GE(field.width(), metrics.horizontalAdvance(combo->itemText(i))) << combo->itemText(i).toStdString();
  }
  for (QLabel* label : wiring->findChildren<QLabel*>())
    EXPECT_GE(label->width(), QFontMetrics(label->font()).horizontalAdvance(label->text())) << label->text().toStdString();

  frame->ShowPrintTools();
  QWidget* print = frame->findChild<QWidget*>(QStringLiteral("CToolDlgPrint"));
  ASSERT_NE(print, nullptr);
  for (QToolButton* button : print->findChildren<QToolButton*>())
    EXPECT_GT(button->width(), QFontMetrics(button->font()).horizontalAdvance(button->text()))
        << button->text().toStdString();
}

}  // namespace

namespace {

std::size_t Insertions(const CTORMELINDoc& doc) {
  return static_cast<std::size_t>(std::count_if(doc.entities.begin(), doc.entities.end(), [](const auto& e) {
    return dynamic_cast<const CDataBlock*>(e.get()) != nullptr;
  }));
}

TEST_F(SummaryBarTest, EachBarsDrawButtonPlacesOneTableAndReturnsToTheCommandBefore) {
  // Something for every bar to total: the fixture's pipes, a quantity
  // text, a duct run and a wiring run.
  AddQuantityText("弁－20A－2");
  AddDuctRun();
  ASSERT_NO_FATAL_FAILURE(ChooseWiringEntries());
  ASSERT_NE(AddWiringRun(12.5, 50.0), nullptr);
  CTORMELINView& view = frame->View();
  FrameSummaryBars& bars = frame->SummaryBars();
  struct Case {
    const char* takeoff;  // the menu item of the command current before
    CommandKind previous;
    SummaryBar* bar;
    int collect, draw;
  } cases[] = {
      {"配管 始点・終点指示 (&1)", CommandKind::AddSunpou, bars.Length(), 1710, 1714},
      {"長さ (&2)", CommandKind::AddKosuu2, bars.Quantity(), 1720, 1724},
      {"配線 始点・終点指示 (&1)", CommandKind::AddSunpouE1, bars.Wiring(), 1730, 1733},
      {"ダクト 始点・終点指示 (&1)", CommandKind::AddSunpou_d, bars.Duct(), 1761, 1765},
  };
  std::size_t tables = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.takeoff);
    ASSERT_TRUE(ChooseMenuItem(c.takeoff));
    ASSERT_EQ(view.Activation().CurrentKind(), c.previous);
    ASSERT_TRUE(c.bar->isVisible());
    QTest::mouseClick(c.bar->Button(c.collect), Qt::LeftButton);
    QTest::mouseClick(c.bar->Button(c.draw), Qt::LeftButton);
    ASSERT_NE(view.Activation().CurrentKind(), c.previous) << "the table command is current";
    // Two clicks: the first places the table and hands back, the second
    // is the previous command's own.
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(view.width() / 2, view.height() / 2));
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(view.width() / 3, view.height() / 3));
    ++tables;
    EXPECT_EQ(view.Activation().CurrentKind(), c.previous);
    EXPECT_EQ(frame->Document().blocks.size(), tables);
    EXPECT_EQ(Insertions(frame->Document()), tables);
  }
  ASSERT_TRUE(frame->Lifecycle().Save());
  CTORMELINDoc saved;
  ASSERT_EQ(saved.ReadJwwFile((dir / "plan.jww").string()), 1);
  EXPECT_EQ(saved.blocks.size(), 4u);
  EXPECT_EQ(Insertions(saved), 4u);
}

}  // namespace

namespace {

/// Column `value` of each data row of a grid by its column `key`.
std::map<std::string, std::string> ColumnByKey(const SummaryGrid& grid, int key, int value) {
  std::map<std::string, std::string> texts;
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r) texts[grid.Text(r, key)] = grid.Text(r, value);
  return texts;
}

TEST_F(SummaryBarTest, LengthAndDuctQuantitiesRoundTheirDecimalValuesHalfUpAndSubtotalTheShownRows) {
  // Pipe takeoffs of one sub-item each: runs measured to two decimals and
  // risers typed into the value dialog, shown by the bar to one decimal.
  // In doubles 0.35, 1.45 and 2.9*0.5 lie just below their halves, 0.25,
  // 1.25 and 2.25 on them.
  frame->Document().entities.clear();
  CSunpouZokusei& record = frame->Records.PipeAttributes;
  record.Shousuten = "2桁";
  AddPipe(1.25, "D-0");
  AddPipe(2.25, "E-0");
  AddPipe(1.0, "G-0");
  AddPipe(0.1, "A-0", 0, "0.35H");
  AddPipe(0.1, "B-0", 0, "1.45H");
  AddPipe(0.1, "C-0", 0, "0.25H");
  std::vector<std::string> texts;
  for (const auto& e : frame->Document().entities)
    if (const auto* d = dynamic_cast<const CDataSunpou*>(e.get())) texts.push_back(d->text.text);
  ASSERT_EQ(texts, (std::vector<std::string>{"1.25", "2.25", "1.00", "0.35H", "1.45H", "0.25H"}));
  record.Shousuten = "1桁";

  Click(1710);  // 集計+
  const SummaryGrid& pickup = bar->Summary().Grid(0);
  EXPECT_EQ(ColumnByKey(pickup, 2, 4), (std::map<std::string, std::string>{{"A-0", "0.4"},
                                                                           {"B-0", "1.5"},
                                                                           {"C-0", "0.3"},
                                                                           {"D-0", "1.3"},
                                                                           {"E-0", "2.3"},
                                                                           {"G-0", "1.0"}}));
  // An edited calculation is shown so too.
  int edited = 0;
  for (int r = pickup.FixedRows(); r < pickup.RowCount(); ++r)
    if (pickup.Text(r, 2) == "G-0") edited = r;
  ASSERT_GT(edited, 0);
  SummaryGridView* grid = bar->GridView(0);
  grid->model()->setData(grid->IndexOf(edited, 3), QStringLiteral("2.9*0.5"));
  EXPECT_EQ(pickup.Text(edited, 4), "1.5");

  // The subtotals add the rows as shown, in the bar and in the ".ss0".
  prompts.answer = PromptAnswer::No;
  Click(1710);
  const SummaryGrid& subtotals = bar->Summary().Grid(1);
  std::map<std::string, std::string> calculations = ColumnByKey(subtotals, 1, 3);
  std::map<std::string, std::string> quantities = ColumnByKey(subtotals, 1, 4);
  const std::string fileText = Cp932ToUtf8(testsupport::ReadFileBytes(dir / "1F-配管.ss0"));
  const std::string size = frame->Records.PenNumberTable.GetName(pen);
  struct Subtotal {
    std::string label, calculation, quantity;
  };
  for (const auto& [label, calculation, quantity] : {Subtotal{"ABC.機械室･便所 計", "0.4+1.5+0.3", "2.2"},
                                                     Subtotal{"DEF.一般 計", "1.3+2.3", "3.6"},
                                                     Subtotal{"G.屋外土中 計", "1.5", "1.5"}}) {
    SCOPED_TRACE(label);
    EXPECT_EQ(calculations[label], calculation);
    EXPECT_EQ(quantities[label], quantity);
    EXPECT_NE(fileText.find("," + label + "," + size + "," + std::to_string(pen) + "," + calculation + "," +
                            quantity + "\r\n"),
              std::string::npos)
        << fileText;
  }

  // A duct run just below its half in doubles, in the duct bar's rows and
  // subtotals.
  AddDuctRun(1'040'030'000u, "1.45");
  ASSERT_TRUE(ChooseMenuItem("ﾀﾞｸﾄ付属品 集計ツール (&U)"));
  CAtaiShuukeiDFuzokuDlgbar* duct = frame->SummaryBars().Duct();
  ASSERT_EQ(duct->Summary().Grid(0).RowCount(), 2);
  EXPECT_EQ(duct->Summary().Grid(0).Text(1, 5), "1.5");
  EXPECT_EQ(ColumnByKey(duct->Summary().Grid(1), 1, 4)["ABC.機械室･便所 計"], "1.5");
}

TEST_F(SummaryBarTest, QuantityValuesAndTotalsAreTheirDecimalValuesInTheBarItsFileAndTable) {
  frame->Document().entities.clear();
  for (const char* text : {"器具A－X－9876543.21", "器具B－Y－1234567.89", "器具B－Y－9876543.21",
                           "器具C－Z－3000.123W×4000.456L", "器具D－T－1/3", "器具D－T－1/3", "器具D－T－1/3",
                           "器具E－U－-3", "器具F－V－0"})
    AddQuantityText(text);
  frame->ShowQuantityTools();
  CAtaiShuukei2Dlgbar* quantity = frame->SummaryBars().Quantity();
  QTest::mouseClick(quantity->Button(1720), Qt::LeftButton);  // 集計+
  const SummaryGrid& pickup = quantity->Summary().Grid(0);
  const SummaryGrid& totals = quantity->Summary().Grid(1);
  EXPECT_EQ(ColumnByKey(pickup, 1, 4)["器具D"], "0.333333333333333");
  // A total is the sum of the values, shown once rounded.
  const std::map<std::string, std::string> collected = {{"器具A", "9876543.21"}, {"器具B", "11111111.1"},
                                                        {"器具C", "12001860.056088"}, {"器具D", "1"},
                                                        {"器具E", "-3"}, {"器具F", "0"}};
  EXPECT_EQ(ColumnByKey(totals, 1, 4), collected);
  const auto own = dir / "1F-配管.ss2";
  const std::string fileText = Cp932ToUtf8(testsupport::ReadFileBytes(own));
  for (const auto& [name, total] : collected)
    EXPECT_NE(fileText.find("," + ColumnByKey(totals, 1, 3)[name] + "," + total + "\r\n"), std::string::npos)
        << name << "\n" << fileText;

  // 読込 of two copies of the file.
  const auto copy = dir / "copy.ss2";
  std::filesystem::copy_file(own, copy);
  prompts.files = {own.string(), copy.string()};
  QTest::mouseClick(quantity->Button(1723), Qt::LeftButton);
  EXPECT_EQ(ColumnByKey(totals, 1, 4),
            (std::map<std::string, std::string>{{"器具A", "19753086.42"}, {"器具B", "22222222.2"},
                                                {"器具C", "24003720.112176"}, {"器具D", "2"},
                                                {"器具E", "-6"}, {"器具F", "0"}}));

  // The loaded totals drawn as a table, kept in the saved drawing.
  const std::vector<std::string> cells = SavedTableTexts(quantity->Button(1724));
  for (const char* cell : {"22222222.2", "2", "-6"})
    EXPECT_NE(std::find(cells.begin(), cells.end(), cell), cells.end()) << cell;
  for (const std::string& cell : cells)
    EXPECT_TRUE(cell.find("000000") == std::string::npos && cell.find("999999") == std::string::npos) << cell;
}

TEST_F(SummaryBarTest, AWiringRiserPastTenDigitsKeepsItsDecimalValue) {
  ASSERT_NO_FATAL_FAILURE(StartWiringTakeoff());
  CToolDlgSunpouHaisen& page = frame->Tools().Pages().SunpouHaisen;
  page.Cable.Select(page.Cable.FindExact("IE1.6mm"));
  page.OnCbnSelchangeList();
  std::string riser;
  frame->View().riserDialog = [&riser](const std::string&) { return std::optional<std::string>(riser); };
  page.Count.Type("×30");
  ClickWiringRun(3.2, 0.0);
  page.Count.Select(0);
  double y = -2000.0;
  for (const char* value : {"100000000000.1H", "0.2H"}) {
    riser = value;
    ClickWiringRun(0.0, y);
    y -= 2000.0;
  }
  ASSERT_TRUE(ChooseMenuItem("配線線分 集計ツール (&T)"));
  CAtaiShuukeiHaisenDlgbar* wiring = frame->SummaryBars().Wiring();
  const SummaryGrid& subtotal = wiring->Summary().Grid(0);
  ASSERT_EQ(subtotal.RowCount(), 2);
  EXPECT_EQ(subtotal.Text(1, 6), "3.2×30+100000000000.1H+0.2H");
  EXPECT_EQ((std::vector<std::string>{subtotal.Text(1, 7), subtotal.Text(1, 8), subtotal.Text(1, 9)}),
            (std::vector<std::string>{"100000000096.3", "96", "100000000000.3"}));
  const std::string et3 = Cp932ToUtf8(testsupport::ReadFileBytes(dir / "1F-配管.et3"));
  EXPECT_TRUE(et3.ends_with("\t100000000096.3\t96\t100000000000.3\r\n")) << et3;
  for (const auto& [name, cells] : WiringGrandTotals()) EXPECT_EQ(cells.second, "100000000096.3") << name;
}

// Texts written before counts and values that cannot be read were refused
// (a riser 2*, a fitting's count 2*) count 0 in the length and duct bars
// and leave the other texts of their row: in the bar, an edited
// calculation, the saved summary file, the file read back and the drawn
// table.
TEST_F(SummaryBarTest, ATextThatCannotBeReadCountsZeroAndLeavesTheOthersOfItsRow) {
  frame->Document().entities.clear();
  AddPipe(0.1, "A-a", 0, "2*");
  AddPipe(4.0, "A-a");
  Click(1710);  // 集計+
  const SummaryGrid& pickup = bar->Summary().Grid(0);
  ASSERT_EQ(pickup.RowCount(), 2);
  EXPECT_EQ(pickup.Text(1, 3), "[2*]+4.0");
  EXPECT_EQ(pickup.Text(1, 4), "4.0");
  EXPECT_EQ(ColumnByKey(bar->Summary().Grid(1), 1, 4)["ABC.機械室･便所 計"], "4.0");
  const std::string size = frame->Records.PenNumberTable.GetName(pen);
  const std::string line = "ABC.機械室･便所 計," + size + "," + std::to_string(pen) + ",4.0,4.0\r\n";
  EXPECT_NE(FileText(dir / "1F-配管.ss0").find(line), std::string::npos) << FileText(dir / "1F-配管.ss0");

  // The file read back totals as saved.
  prompts.files = {(dir / "1F-配管.ss0").string()};
  Click(1713);  // 読込
  EXPECT_EQ(ColumnByKey(bar->Summary().Grid(1), 1, 4)["ABC.機械室･便所 計"], "4");

  // The pick-up collected anew and drawn as a table.
  prompts.answer = PromptAnswer::Yes;
  Click(1710);
  ASSERT_EQ(pickup.RowCount(), 2);
  const std::vector<std::string> drawn = SavedTableTexts(bar->Button(1714));
  EXPECT_NE(std::find(drawn.begin(), drawn.end(), "4.0"), drawn.end());
  EXPECT_EQ(std::find(drawn.begin(), drawn.end(), "8.0"), drawn.end());

  // An edited calculation counts its texts so too.
  SummaryGridView* grid = bar->GridView(0);
  grid->model()->setData(grid->IndexOf(1, 3), QStringLiteral("3.000+4.000×2*"));
  EXPECT_EQ(pickup.Text(1, 4), "3.0");

  // A fitting's count 2* beside a count 1 of the same box.
  constexpr std::uint32_t kBoxSize = 2'050'030'100u;
  frame->Records.PenNumberTable.Insert(kBoxSize, "500×300×100", 1, 0, {});
  for (const char* text : {"[ﾎﾞｯｸｽ500×300×100]1", "[ﾎﾞｯｸｽ500×300×100]2*"}) {
    auto d = std::make_unique<CDataSunpou>();
    d->flags = 0x10;
    d->line.curveNumber = kBoxSize;
    d->points[0].curveNumber = 36031;  // ﾎﾞｯｸｽ
    d->text.curveNumber = static_cast<std::uint32_t>(frame->Records.SubItemTable.FindColorNoByCodes("A-a", "-"));
    d->text.text = text;
    frame->Document().entities.push_back(std::move(d));
  }
  prompts.answer = PromptAnswer::No;
  ASSERT_TRUE(ChooseMenuItem("ﾀﾞｸﾄ付属品 集計ツール (&U)"));
  CAtaiShuukeiDFuzokuDlgbar* duct = frame->SummaryBars().Duct();
  const SummaryGrid& ducts = duct->Summary().Grid(0);
  ASSERT_EQ(ducts.RowCount(), 2);
  EXPECT_EQ(ducts.Text(1, 4), "1+[2*]");
  EXPECT_EQ(ducts.Text(1, 5), "1.0");
  EXPECT_EQ(ColumnByKey(duct->Summary().Grid(1), 1, 4)["ABC.機械室･便所 計"], "1.0");
  const std::string ss4 = FileText(dir / "1F-配管.ss4");
  EXPECT_NE(ss4.find("ABC.機械室･便所 計,36031,500×300×100," + std::to_string(kBoxSize) + ",1.0,1.0\r\n"),
            std::string::npos)
      << ss4;
  prompts.files = {(dir / "1F-配管.ss4").string()};
  QTest::mouseClick(duct->Button(1764), Qt::LeftButton);  // 読込
  EXPECT_EQ(ColumnByKey(duct->Summary().Grid(1), 1, 4)["ABC.機械室･便所 計"], "1");
}

/// Opens the editor of a calculation cell of the grid as an estimator
/// does, by a double click: `*editor` holds the cell's text.
void OpenCellEditor(SummaryGridView* grid, int row, int column, QLineEdit** editor) {
  // The grid shown anew after the last edit, before this one opens.
  QApplication::processEvents();
  const QModelIndex index = grid->IndexOf(row, column);
  grid->scrollTo(index);
  const QPoint at = grid->visualRect(index).center();
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, at);
  *editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
  ASSERT_NE(*editor, nullptr);
  ASSERT_TRUE(grid->isAncestorOf(*editor));
  ASSERT_EQ((*editor)->text(), index.data().toString());
}

/// Retypes a cell of the grid as an estimator does: a double click opens
/// the cell's editor with its text, which is typed over with `typed` (none:
/// left unchanged) as an input method commits it, full-width forms too, and
/// Return takes it.
void Retype(SummaryGridView* grid, int row, int column, const char* typed = nullptr) {
  QLineEdit* editor = nullptr;
  ASSERT_NO_FATAL_FAILURE(OpenCellEditor(grid, row, column, &editor));
  if (typed) {
    editor->selectAll();
    QInputMethodEvent typing;
    typing.setCommitString(QString::fromUtf8(typed));
    QApplication::sendEvent(editor, &typing);
    ASSERT_EQ(editor->text().toStdString(), typed);
  }
  QTest::keyClick(editor, Qt::Key_Return);
  QApplication::processEvents();
}

// A calculation cell retyped unchanged keeps the quantity the bar showed,
// where it moved: "2e" before "4.0" read 2e+4.0 (20000.0), "(1" swallowed
// the next text (0.0), the "+" of 4.0×+2 and of 2*+4.0 was cut as a join
// (3.5 and 5.5), and a text behind a comment in full width lost its count
// with the plan and riser split.  Texts that would not stand as terms of
// their own are written so that they do ("(2e)"), one that cannot be read
// as a comment that counts 0 ("[(1]"); with the split and without.  The
// same in the quantity bar's totals (2×+3 with 1: 7, retyped 4), and a
// pick-up cell retyped as [a][b]3, two comments in a row before its count,
// counts 3 (0 before).  The saved summary file read back totals as shown,
// retyped too.
TEST_F(SummaryBarTest, ACalculationRetypedUnchangedKeepsItsTotal) {
  frame->Document().entities.clear();
  prompts.answer = PromptAnswer::Yes;  // the edited tables are collected anew
  const auto& pens = frame->Records.PenNumberTable.Entries();
  struct Row {
    std::vector<const char*> texts;
    const char* calculation;
    const char* split;
    const char* quantity;
  };
  const std::vector<Row> rows = {
      {{"2e", "4.0"}, "(2e)+4.0", "[平面](2e)+4.0+", "6.0"},
      {{"(1", "2.5"}, "[(1]+2.5", "[平面] [(1]+2.5+", "2.5"},
      {{"1.5", "4.0×＋２"}, "1.5+4.0×+2", "[平面]1.5+4.0×+2+", "9.5"},
      {{"2*+4.0", "1.5"}, "2*+4.0+1.5", "[平面]2*+4.0+1.5+", "9.5"},
      {{"0.35H", "1.45H", "0.1"}, "0.35H+1.45H+0.1", "[平面]0.1+ [立上]0.35H+1.45H+", "1.9"},
      {{"［１Ｆ］３", "12.3"}, "［1Ｆ］3+12.3", "[平面] ［1Ｆ］3+12.3+", "15.3"},
  };
  std::map<std::string, const Row*> bySize;
  auto entry = pens.lower_bound(1001);
  for (const Row& row : rows) {
    pen = entry->first;
    bySize[entry->second.Name] = &row;
    ++entry;
    for (const char* text : row.texts) AddPipe(0.1, "A-a", 0, text);
  }
  AddQuantityText("器具－C－2×+3");
  AddQuantityText("器具－C－1");
  AddQuantityText("器具－D－3");

  for (const bool split : {false, true}) {
    SCOPED_TRACE(split ? "split" : "joined");
    frame->Records.PipeAttributes.XyzWay = split ? 1 : 0;
    ASSERT_TRUE(ChooseMenuItem("配管 始点・終点指示 (&1)"));
    Click(1710);  // 集計+
    Click(1716);  // the pick-up view
    const SummaryGrid& pickup = bar->Summary().Grid(0);
    ASSERT_EQ(pickup.RowCount(), static_cast<int>(rows.size()) + 1);
    for (int r = 1; r < pickup.RowCount(); ++r) {
      const Row& row = *bySize.at(pickup.Text(r, 1));
      SCOPED_TRACE(row.calculation);
      EXPECT_EQ(pickup.Text(r, 3), split ? row.split : row.calculation);
      EXPECT_EQ(pickup.Text(r, 4), row.quantity);
      ASSERT_NO_FATAL_FAILURE(Retype(bar->GridView(0), r, 3));
      EXPECT_EQ(pickup.Text(r, 3), split ? row.split : row.calculation);
      EXPECT_EQ(pickup.Text(r, 4), row.quantity);
    }
    // The subtotals saved and read back: each row's calculation, behind
    // the file's label, reads as its quantity, retyped too.
    prompts.files = {(dir / "1F-配管.ss0").string()};
    Click(1713);  // 読込
    const SummaryGrid& loaded = bar->Summary().Grid(1);
    int read = 0;
    for (int r = 1; r < loaded.RowCount(); ++r) {
      if (loaded.Text(r, 3).empty()) continue;
      ++read;
      const double quantity = EvaluateQuantityText(loaded.Text(r, 4));
      ASSERT_NO_FATAL_FAILURE(Retype(bar->GridView(1), r, 3));
      EXPECT_EQ(EvaluateQuantityText(loaded.Text(r, 4)), quantity) << loaded.Text(r, 3);
    }
    EXPECT_GT(read, 0);
  }

  ASSERT_TRUE(ChooseMenuItem("数量文字 集計ツール (&M)"));
  CAtaiShuukei2Dlgbar* quantity = frame->SummaryBars().Quantity();
  QTest::mouseClick(quantity->Button(1720), Qt::LeftButton);  // 集計+
  const SummaryGrid& totals = quantity->Summary().Grid(1);
  ASSERT_EQ(quantity->CurrentGridView(), quantity->GridView(1));
  ASSERT_EQ(totals.RowCount(), 3);
  EXPECT_EQ(totals.Text(1, 3), "2×+3+1");
  EXPECT_EQ(totals.Text(1, 4), "7");
  ASSERT_NO_FATAL_FAILURE(Retype(quantity->GridView(1), 1, 3));
  EXPECT_EQ(totals.Text(1, 4), "7");
  EXPECT_NE(FileText(dir / "1F-配管.ss2").find("器具,7,C,2×+3+1,7\r\n"), std::string::npos)
      << FileText(dir / "1F-配管.ss2");

  // A count retyped behind two comments in a row.
  const SummaryGrid& picked = quantity->Summary().Grid(0);
  QTest::mouseClick(quantity->Button(1725), Qt::LeftButton);  // the pick-up view
  ASSERT_EQ(quantity->CurrentGridView(), quantity->GridView(0));
  int d = 1;
  while (d < picked.RowCount() && picked.Text(d, 2) != "D") ++d;
  ASSERT_LT(d, picked.RowCount());
  ASSERT_NO_FATAL_FAILURE(Retype(quantity->GridView(0), d, 3, "[a][b]3"));
  EXPECT_EQ(picked.Text(d, 3), "[a][b]3");
  EXPECT_EQ(picked.Text(d, 4), "3");
}

// A calculation of thousands of texts retyped unchanged keeps its total,
// in the bar and in the file it then saves: the cell's editor held 32,767
// characters and cut the rest, so that a row of 4,000 texts 1.2345678
// (39,999 characters, 4938.3) totalled 4045.7 after Return.  In each bar
// whose cells are edited, in the view that joins the texts.
TEST_F(SummaryBarTest, ACalculationOfThousandsOfTextsRetypedUnchangedKeepsItsTotal) {
  // Runs of 15A (D-a) and of a 400×300 duct, and counts, as the takeoff
  // tools write them.
  frame->Document().entities.clear();
  constexpr std::uint32_t kDuctSize = 1'040'030'000u;
  frame->Records.PenNumberTable.Insert(kDuctSize, "400×300", 1, 0, {});
  const auto subItem = static_cast<std::uint32_t>(frame->Records.SubItemTable.FindColorNoByCodes("D-a", "-"));
  auto addRun = [&](std::uint32_t size, std::uint32_t kind) {
    auto d = std::make_unique<CDataSunpou>();
    d->flags = 0x10;
    d->line.curveNumber = size;
    d->points[0].curveNumber = kind;
    d->text.curveNumber = subItem;
    d->text.text = "1.2345678";
    frame->Document().entities.push_back(std::move(d));
  };
  constexpr int kTexts = 4000;
  for (int i = 0; i < kTexts; ++i) {
    addRun(pen, 0);
    addRun(kDuctSize, 32001);
    AddQuantityText("器具－C－1.2345678");
  }
  std::string calculation = "1.2345678";
  for (int i = 1; i < kTexts; ++i) calculation += "+1.2345678";
  ASSERT_EQ(calculation.size(), 39'999u);

  FrameSummaryBars& bars = frame->SummaryBars();
  const struct {
    const char* bar;
    std::function<SummaryBar*()> collect;
    int view, column;
    const char* total;
    /// Saves what the bar holds after the edit; the saved file's text.
    std::function<std::string()> save;
  } cases[] = {
      {"length",
       [&]() -> SummaryBar* {
         frame->ShowPipeTools();
         Click(1710);  // 集計+
         Click(1716);  // the pick-up view
         return bars.Length();
       },
       0, 3, "4938.3",
       [&] {
         // 集計+ once more, the edit kept: the subtotals of the edited
         // pick-up, saved beside the drawing.
         prompts.answer = PromptAnswer::No;
         Click(1710);
         return FileText(dir / "1F-配管.ss0");
       }},
      {"duct",
       [&]() -> SummaryBar* {
         EXPECT_TRUE(ChooseMenuItem("ﾀﾞｸﾄ付属品 集計ツール (&U)"));
         QTest::mouseClick(bars.Duct()->Button(1767), Qt::LeftButton);  // the pick-up view
         return bars.Duct();
       },
       0, 4, "4938.3",
       [&] {
         prompts.answer = PromptAnswer::No;
         QTest::mouseClick(bars.Duct()->Button(1761), Qt::LeftButton);  // 集計+
         return FileText(dir / "1F-配管.ss4");
       }},
      {"quantity",
       [&]() -> SummaryBar* {
         EXPECT_TRUE(ChooseMenuItem("数量文字 集計ツール (&M)"));
         QTest::mouseClick(bars.Quantity()->Button(1720), Qt::LeftButton);  // 集計+, the totals
         return bars.Quantity();
       },
       1, 3, "4938.2712",
       [&] {
         prompts.saveAs = (dir / "retyped.ss2").string();
         QTest::mouseClick(bars.Quantity()->Button(1722), Qt::LeftButton);  // 保存
         return FileText(dir / "retyped.ss2");
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.bar);
    SummaryBar* shown = c.collect();
    SummaryGridView* grid = shown->GridView(c.view);
    ASSERT_EQ(shown->CurrentGridView(), grid);
    const SummaryGrid& cells = grid->Grid();
    ASSERT_EQ(cells.RowCount(), 2);
    ASSERT_EQ(cells.Text(1, c.column), calculation);
    ASSERT_EQ(cells.Text(1, c.column + 1), c.total);
    ASSERT_NO_FATAL_FAILURE(Retype(grid, 1, c.column));
    EXPECT_EQ(cells.Text(1, c.column), calculation);
    EXPECT_EQ(cells.Text(1, c.column + 1), c.total);
    const std::string saved = c.save();
    EXPECT_NE(saved.find(std::string(",") + c.total + "\r\n"), std::string::npos) << saved.substr(0, 200);
    EXPECT_EQ(saved.find("4045.7"), std::string::npos);
  }
}

/// The row of a grid whose label (column 1) is this; 0 when none.
int RowLabelled(const SummaryGrid& grid, const std::string& label) {
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r)
    if (grid.Text(r, 1) == label) return r;
  return 0;
}

// A quantity typed over a length or duct subtotal is what the row's
// calculation reads back as, in the file the bar's 保存 writes and once
// 読込 loads it: the subtotal of 4.0 and 2.5 typed over with 10.0 is saved
// as 10[4.0+2.5] and loaded behind the file's label, and its calculation
// retyped unchanged keeps 10.0 (it gave 6.5).  An older file that holds
// such a row as 4.0+2.5 loads so too.
TEST_F(SummaryBarTest, AQuantityTypedOverALengthOrDuctRowIsWhatItsFileAndItsLoadReadBack) {
  frame->Document().entities.clear();
  prompts.answer = PromptAnswer::Yes;
  AddPipe(4.0, "A-a");
  AddPipe(2.5, "B-a");
  frame->Records.PenNumberTable.Insert(1'040'030'000u, "400×300", 1, 0, {});
  for (const auto& [subItem, text] : {std::pair{"A-a", "4.0"}, std::pair{"B-a", "2.5"}}) {
    auto d = std::make_unique<CDataSunpou>();
    d->flags = 0x10;
    d->line.curveNumber = 1'040'030'000u;
    d->points[0].curveNumber = 32001;  // 亜鉛鉄板ﾀﾞｸﾄ
    d->text.curveNumber = static_cast<std::uint32_t>(frame->Records.SubItemTable.FindColorNoByCodes(subItem, "-"));
    d->text.text = text;
    frame->Document().entities.push_back(std::move(d));
  }
  FrameSummaryBars& bars = frame->SummaryBars();
  const struct {
    const char* extension;
    std::function<void()> collect;
    SummaryBar* bar;
    int subtotalView, save, load;
    const SummaryGrid* grid;
  } cases[] = {
      {"ss0", [&] { ASSERT_TRUE(ChooseMenuItem("配管 始点・終点指示 (&1)")); Click(1710); }, bars.Length(), 1717, 1712,
       1713, &bars.Length()->Summary().Grid(1)},
      {"ss4", [&] { ASSERT_TRUE(ChooseMenuItem("ﾀﾞｸﾄ付属品 集計ツール (&U)")); }, bars.Duct(), 1768, 1763, 1764,
       &bars.Duct()->Summary().Grid(1)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extension);
    ASSERT_NO_FATAL_FAILURE(c.collect());
    QTest::mouseClick(c.bar->Button(c.subtotalView), Qt::LeftButton);
    const SummaryGrid& grid = *c.grid;
    int r = RowLabelled(grid, "ABC.機械室･便所 計");
    ASSERT_GT(r, 0);
    ASSERT_EQ(grid.Text(r, 3), "4.0+2.5");
    ASSERT_NO_FATAL_FAILURE(Retype(c.bar->GridView(1), r, 4, "10.0"));
    ASSERT_EQ(grid.Text(r, 4), "10.0");
    const auto typed = dir / (std::string("typed.") + c.extension);
    prompts.saveAs = typed.string();
    QTest::mouseClick(c.bar->Button(c.save), Qt::LeftButton);
    EXPECT_NE(FileText(typed).find(",10[4.0+2.5],10.0\r\n"), std::string::npos) << FileText(typed);

    // The same row as the bar wrote it before, in a file of its own.
    std::string old = FileText(typed);
    if (const std::size_t at = old.find("10[4.0+2.5]"); at != std::string::npos)
      old.replace(at, std::string("10[4.0+2.5]").size(), "4.0+2.5");
    ASSERT_NE(old.find(",4.0+2.5,10.0\r\n"), std::string::npos) << old;
    const auto older = dir / (std::string("older.") + c.extension);
    std::ofstream(older, std::ios::binary) << Utf8ToCp932(old);

    for (const auto& [file, label] : {std::pair{typed, "typed"}, std::pair{older, "older"}}) {
      SCOPED_TRACE(label);
      prompts.files = {file.string()};
      QTest::mouseClick(c.bar->Button(c.load), Qt::LeftButton);
      r = RowLabelled(grid, "ABC.機械室･便所 計");
      ASSERT_GT(r, 0);
      EXPECT_EQ(grid.Text(r, 3), std::string("[") + label + "] 10[4.0+2.5] ");
      EXPECT_EQ(grid.Text(r, 4), "10");
      EXPECT_EQ(testsupport::ReadOneCommentAtATime(grid.Text(r, 3)), 10.0);
      ASSERT_NO_FATAL_FAILURE(Retype(c.bar->GridView(1), r, 3));
      EXPECT_EQ(grid.Text(r, 4), "10.0");
    }
  }
}

// A file named with full-width brackets loads as its totals in every bar:
// its label reads as one comment, "［" and "］" made "（" and "）" as "["
// and "]" are "(" and ")", where the evaluator took "］" for the end of the
// label's comment.  Each bar's file loaded as 設備図［1F］ beside a copy
// named B totals twice the file's quantity; a length or duct total, or the
// quantity bar's row of the file, retyped unchanged keeps it (it turned 0
// or lost the first file), and the wiring bar's 大計 is no longer 0.  A
// name in the code page, not UTF-8, is labelled as the text it decodes to.
TEST_F(SummaryBarTest, AFileNamedWithFullWidthBracketsLoadsAsItsTotalsInEveryBar) {
  const std::vector<BarFile> cases = SaveEachBarsFile();
  ASSERT_FALSE(HasFailure());
  for (const BarFile& c : cases) {
    SCOPED_TRACE(c.extension);
    c.showTools();
    const std::string extension = std::string(".") + c.extension;
    const auto file = dir / ("1F-配管" + extension);
    const auto bracketed = dir / ("設備図［1F］" + extension);
    const auto plain = dir / ("B" + extension);
    const auto codePage = dir / (Utf8ToCp932("東［2F］") + extension);
    for (const auto& copy : {bracketed, plain, codePage}) std::filesystem::copy_file(file, copy);
    const int view = c.extension == std::string("et2") ? 2 : 1;

    // The file by itself: each total's quantity.
    prompts.files = {file.string()};
    QTest::mouseClick(c.bar->Button(c.load), Qt::LeftButton);
    std::map<std::string, double> once;
    for (const auto& row : DataRows(*c.totals))
      if (!row[3].empty()) once[row[0] + "|" + row[1]] = EvaluateQuantityText(row[3]);
    ASSERT_FALSE(once.empty());

    for (const auto& first : {bracketed, codePage}) {
      SCOPED_TRACE(PathForDisplay(first.string()));
      prompts.files = {first.string(), plain.string()};
      QTest::mouseClick(c.bar->Button(c.load), Qt::LeftButton);
      const SummaryGrid& totals = *c.totals;
      std::map<std::string, double> twice;
      for (const auto& row : DataRows(totals))
        if (!row[3].empty()) twice[row[0] + "|" + row[1]] = EvaluateQuantityText(row[3]);
      ASSERT_EQ(twice.size(), once.size());
      for (const auto& [key, quantity] : once) EXPECT_EQ(twice[key], 2 * quantity) << key;
      if (c.extension == std::string("et2")) {
        // The wiring bar's cells are not edited: its loaded calculations
        // read, by their terms and as one expression, as their totals.
        for (int r = totals.FixedRows(); r < totals.RowCount(); ++r) {
          if (totals.Text(r, 3).empty()) continue;
          EXPECT_EQ(EvaluateJoinedCalculation(totals.Text(r, 3)), EvaluateQuantityText(totals.Text(r, 4)))
              << totals.Text(r, 3);
          EXPECT_EQ(EvaluateQuantityText(totals.Text(r, 3)), EvaluateQuantityText(totals.Text(r, 4)))
              << totals.Text(r, 3);
        }
        continue;
      }
      for (int r = totals.FixedRows(); r < totals.RowCount(); ++r) {
        if (totals.Text(r, 3).empty()) continue;
        const std::string shown = totals.Text(r, 4);
        const std::string label = first == bracketed ? "設備図（1F）" : "東（2F）";
        EXPECT_NE(totals.Text(r, 3).find("[" + label + "]"), std::string::npos) << totals.Text(r, 3);
        ASSERT_NO_FATAL_FAILURE(Retype(c.bar->GridView(view), r, 3));
        EXPECT_EQ(EvaluateQuantityText(totals.Text(r, 4)), EvaluateQuantityText(shown)) << totals.Text(r, 3);
      }
      if (c.extension != std::string("ss2")) continue;
      // The quantity bar's rows of the files, each of its value.
      CAtaiShuukei2Dlgbar* quantity = frame->SummaryBars().Quantity();
      QTest::mouseClick(quantity->Button(1725), Qt::LeftButton);  // the pick-up view
      const SummaryGrid& rows = quantity->Summary().Grid(0);
      ASSERT_EQ(rows.RowCount(), 3);
      for (int r = 1; r < rows.RowCount(); ++r) {
        ASSERT_NO_FATAL_FAILURE(Retype(quantity->GridView(0), r, 3));
        EXPECT_EQ(rows.Text(r, 4), "2") << rows.Text(r, 3);
      }
    }
  }
}

// A summary file's lines are read by what they hold: a heading by its
// label ("--" first) however many fields follow it, a data line when it
// has every field its bar totals.  Each bar's own file, damaged as a
// spreadsheet or a text editor leaves it and written with CR LF, LF or CR
// line ends, loaded with 読込 totals as the untouched file does, and the
// lines left out are named as cut short: the lines without their trailing
// empty fields and the headings cut to their label (a length or duct
// file's sections were dropped and told as values that are no number, or
// passed over without a word and their rows totalled under the heading
// before); a data line cut after each of its fields, with and without its
// separator, the last of which leaves the value blank (these passed
// without a word, were taken as 0, or were told as values that are no
// number); a row of 0 (it added an empty term to its total's calculation,
// "+"); blank lines, also of separators alone (such a line was a row of
// nothing, in the quantity bar with a broken bracket in its calculation).
TEST_F(SummaryBarTest, ASummaryFilesLinesAreReadByWhatTheyHold) {
  const std::vector<BarFile> cases = SaveEachBarsFile();
  ASSERT_FALSE(HasFailure());
  using Lines = std::vector<std::string>;
  const auto firstFields = [](const Lines& fields, std::size_t count) {
    std::string line = fields[0];
    for (std::size_t i = 1; i < count; ++i) line += "," + fields[i];
    return line;
  };
  // A damage of a file's lines, given its last data line's fields: the
  // lines it leaves, and the numbers of those cut short.
  struct Damage {
    const char* what;
    std::function<Lines(const Lines&, const Lines&, std::vector<std::size_t>&)> apply;
  };
  const Damage damages[] = {
      {"trailing empty fields trimmed",
       [](const Lines& lines, const Lines&, std::vector<std::size_t>&) {
         Lines damaged = lines;
         for (std::string& line : damaged) line.erase(line.find_last_not_of(',') + 1);
         return damaged;
       }},
      {"headings cut to their label",
       [&](const Lines& lines, const Lines&, std::vector<std::size_t>&) {
         Lines damaged;
         for (const std::string& line : lines) {
           const Lines fields = CommaFields(line);
           damaged.push_back(fields[1].starts_with("--") ? firstFields(fields, 2) : line);
         }
         return damaged;
       }},
      {"a data line cut after each field",
       [&](const Lines& lines, const Lines& data, std::vector<std::size_t>& cut) {
         Lines damaged = lines;
         for (std::size_t k = 1; k < data.size(); ++k) {
           damaged.push_back(firstFields(data, k));
           cut.push_back(damaged.size());
         }
         return damaged;
       }},
      {"a data line cut after each field, its separator kept: the last leaves the value blank",
       [&](const Lines& lines, const Lines& data, std::vector<std::size_t>& cut) {
         Lines damaged = lines;
         for (std::size_t k = 1; k < data.size(); ++k) {
           damaged.push_back(firstFields(data, k) + ",");
           cut.push_back(damaged.size());
         }
         return damaged;
       }},
      {"a row of 0",
       [&](const Lines& lines, const Lines& data, std::vector<std::size_t>&) {
         Lines damaged = lines;
         damaged.push_back(firstFields(data, data.size() - 2) + ",0,0");
         return damaged;
       }},
      {"blank lines",
       [](const Lines& lines, const Lines& data, std::vector<std::size_t>&) {
         Lines damaged = lines;
         damaged.insert(damaged.begin() + 1, {"", "  ", std::string(data.size() - 1, ',')});
         return damaged;
       }},
  };
  const std::pair<const char*, const char*> ends[] = {{"CR LF", "\r\n"}, {"LF", "\n"}, {"CR", "\r"}};
  for (const BarFile& c : cases) {
    SCOPED_TRACE(c.extension);
    c.showTools();
    const std::string name = std::string("1F-配管.") + c.extension;
    const std::string good = FileText(dir / name);
    const Lines lines = CrLfLines(good);
    Lines data;
    for (const std::string& line : lines)
      if (!CommaFields(line)[1].starts_with("--")) data = CommaFields(line);
    ASSERT_GE(data.size(), 6u);
    const auto [goodTold, untouched, goodSaved] = LoadAndSave(c, dir / name, "good." + name);
    ASSERT_TRUE(goodTold.empty()) << goodTold.front();

    for (std::size_t d = 0; d < std::size(damages); ++d) {
      SCOPED_TRACE(damages[d].what);
      // The quantity bar shows a row of 0 as a row of its own: its value
      // is a term of the total ("[1F-配管]0"), no empty one.
      if (c.extension == std::string("ss2") && std::string(damages[d].what) == "a row of 0") continue;
      std::vector<std::size_t> cut;
      const Lines damaged = damages[d].apply(lines, data, cut);
      std::string told;
      for (const std::size_t line : cut) told += (told.empty() ? "" : ", ") + std::to_string(line);
      for (const auto& [endName, end] : ends) {
        SCOPED_TRACE(endName);
        const auto folder = dir / (std::to_string(d) + endName);
        std::filesystem::create_directories(folder);
        std::string text;
        for (const std::string& line : damaged) text += line + end;
        std::ofstream(folder / name, std::ios::binary) << Utf8ToCp932(text);
        sink.messages.clear();
        prompts.files = {(folder / name).string()};
        QTest::mouseClick(c.bar->Button(c.load), Qt::LeftButton);
        EXPECT_EQ(sink.messages, cut.empty() ? std::vector<std::string>{}
                                             : std::vector<std::string>{FormatString(
                                                   "%s の項目が足りない行を合計から除きました（%s 行目）",
                                                   (folder / name).string().c_str(), told.c_str())});
        EXPECT_EQ(DataRows(*c.totals), untouched);
      }
    }
  }
}

// What a bar saves loads back as it was: the totals of a loaded file,
// saved with 保存 and loaded again with 読込, are told nothing and show the
// same rows and values, with a total of 0 of a label of its own (the
// length bar writes it without calculation and quantity) and a quantity
// cleared by hand (written blank beside a calculation that reads 0; the
// quantity bar read its row back as a broken bracket, "[[1F-配管] []").
// The wiring bar's cells are not edited, and its totals have a value; the
// duct bar's saved totals are headed by their keywords alone, which its
// load does not total.
TEST_F(SummaryBarTest, SavedTotalsLoadBackAsTheyWere) {
  const std::vector<BarFile> cases = SaveEachBarsFile();
  ASSERT_FALSE(HasFailure());
  for (const std::string folder : {"zero", "saved"}) std::filesystem::create_directory(dir / folder);
  for (const BarFile& c : cases) {
    if (c.extension == std::string("ss4")) continue;
    SCOPED_TRACE(c.extension);
    c.showTools();
    const bool wiring = c.extension == std::string("et2");
    const std::string name = std::string("1F-配管.") + c.extension;
    std::string text = FileText(dir / name);
    if (!wiring) {
      // A row of 0 of its own label after the last data line.
      std::string last = text.substr(0, text.size() - 2);
      last = last.substr(last.rfind("\r\n") + 2);
      ASSERT_EQ(last.find(",--"), std::string::npos) << last;
      const std::size_t label = last.find(',') + 1;
      last.replace(label, last.find(',', label) - label, "0.ゼロ 計");
      last = last.substr(0, last.rfind(',', last.rfind(',') - 1)) + ",0,0";
      text += last + "\r\n";
    }
    std::ofstream(dir / "zero" / name, std::ios::binary) << Utf8ToCp932(text);
    sink.messages.clear();
    prompts.files = {(dir / "zero" / name).string()};
    QTest::mouseClick(c.bar->Button(c.load), Qt::LeftButton);
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
    const SummaryGrid& totals = *c.totals;
    if (!wiring) {
      int cleared = totals.FixedRows();
      while (cleared < totals.RowCount() && totals.Text(cleared, 4).empty()) ++cleared;
      ASSERT_LT(cleared, totals.RowCount());
      QLineEdit* editor = nullptr;
      ASSERT_NO_FATAL_FAILURE(OpenCellEditor(c.bar->GridView(1), cleared, 4, &editor));
      editor->selectAll();
      QTest::keyClick(editor, Qt::Key_Delete);
      QTest::keyClick(editor, Qt::Key_Return);
      QApplication::processEvents();
      ASSERT_EQ(totals.Text(cleared, 4), "");
    }
    const auto rows = [&] {
      std::vector<std::pair<std::string, double>> values;
      for (int r = totals.FixedRows(); r < totals.RowCount(); ++r)
        values.emplace_back(totals.Text(r, 1) + "|" + totals.Text(r, 2), EvaluateQuantityText(totals.Text(r, 4)));
      return values;
    };
    const auto shown = rows();

    prompts.saveAs = (dir / "saved" / name).string();
    QTest::mouseClick(c.bar->Button(c.save), Qt::LeftButton);
    if (!wiring) {
      EXPECT_NE(FileText(dir / "saved" / name).find("],\r\n"), std::string::npos);
    }
    sink.messages.clear();
    prompts.files = {(dir / "saved" / name).string()};
    QTest::mouseClick(c.bar->Button(c.load), Qt::LeftButton);
    EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
    EXPECT_EQ(rows(), shown);
    for (int r = totals.FixedRows(); r < totals.RowCount(); ++r)
      EXPECT_EQ(totals.Text(r, 3).find("[]"), std::string::npos) << totals.Text(r, 3);
  }
}

// Two comments in a row that a bar writes stand apart, so that a reader
// that passes over one comment at a time reads them as comments too: the
// length bar's split of plan and riser writes [平面] [2*]+3+ for 2* and 3
// and [平面]1.5+ [立上] [2H*]+2.0H+ for 1.5, 2H* and 2.0H, and the text x]2
// beside 1 and 3 as 1+[x] [2]+3 (such a reader read 0, 1.5 and 1); the
// quantity bar's total of [a][b]3 is [a] [b]3, and a count of its file
// that begins with a comment is read behind the file's label apart from it.
TEST_F(SummaryBarTest, CommentsInARowThatABarWritesStandApart) {
  frame->Document().entities.clear();
  prompts.answer = PromptAnswer::Yes;
  frame->Records.PipeAttributes.XyzWay = 1;
  const auto& pens = frame->Records.PenNumberTable.Entries();
  const struct {
    std::vector<const char*> texts;
    const char* calculation;
    const char* quantity;
  } rows[] = {
      {{"2*", "3"}, "[平面] [2*]+3+", "3.0"},
      {{"1.5", "2H*", "2.0H"}, "[平面]1.5+ [立上] [2H*]+2.0H+", "3.5"},
      {{"1", "x]2", "3"}, "[平面]1+[x] [2]+3+", "4.0"},
  };
  std::map<std::string, std::size_t> bySize;
  auto entry = pens.lower_bound(1001);
  for (std::size_t i = 0; i < std::size(rows); ++i, ++entry) {
    pen = entry->first;
    bySize[entry->second.Name] = i;
    for (const char* text : rows[i].texts) AddPipe(0.1, "A-a", 0, text);
  }
  ASSERT_TRUE(ChooseMenuItem("配管 始点・終点指示 (&1)"));
  Click(1710);  // 集計+
  Click(1716);  // the pick-up view
  const SummaryGrid& pickup = bar->Summary().Grid(0);
  ASSERT_EQ(pickup.RowCount(), static_cast<int>(std::size(rows)) + 1);
  for (int r = 1; r < pickup.RowCount(); ++r) {
    const auto& row = rows[bySize.at(pickup.Text(r, 1))];
    EXPECT_EQ(pickup.Text(r, 3), row.calculation);
    EXPECT_EQ(pickup.Text(r, 4), row.quantity);
    EXPECT_EQ(FormatDecimalValue(testsupport::ReadOneCommentAtATime(pickup.Text(r, 3)), 1, DecimalPlaces::Fixed),
              row.quantity)
        << pickup.Text(r, 3);
    ASSERT_NO_FATAL_FAILURE(Retype(bar->GridView(0), r, 3));
    EXPECT_EQ(pickup.Text(r, 4), row.quantity);
  }

  AddQuantityText("弁－20A－[a][b]3");
  AddQuantityText("弁－20A－1");
  frame->ShowQuantityTools();
  CAtaiShuukei2Dlgbar* quantity = frame->SummaryBars().Quantity();
  QTest::mouseClick(quantity->Button(1720), Qt::LeftButton);  // 集計+
  const SummaryGrid& totals = quantity->Summary().Grid(1);
  ASSERT_EQ(totals.RowCount(), 2);
  EXPECT_EQ(totals.Text(1, 3), "[a] [b]3+1");
  EXPECT_EQ(totals.Text(1, 4), "4");
  EXPECT_EQ(testsupport::ReadOneCommentAtATime(totals.Text(1, 3)), 4.0);
  EXPECT_NE(FileText(dir / "1F-配管.ss2").find(",[a] [b]3+1,4\r\n"), std::string::npos);

  const auto file = dir / "counted.ss2";
  std::ofstream(file, std::ios::binary) << Utf8ToCp932("－1F－配管,弁,7,20A,[a]3,[a]3\r\n");
  prompts.files = {file.string()};
  QTest::mouseClick(quantity->Button(1723), Qt::LeftButton);  // 読込
  const SummaryGrid& loaded = quantity->Summary().Grid(0);
  ASSERT_EQ(loaded.RowCount(), 2);
  EXPECT_EQ(loaded.Text(1, 3), "[counted] [a]3");
  EXPECT_EQ(testsupport::ReadOneCommentAtATime(loaded.Text(1, 3)), 3.0);
  EXPECT_EQ(totals.Text(1, 4), "3");
}

// A loaded file that gives no row to total says so, after the rows
// outside a heading of the bar's were dropped and told: a length or duct
// file of data lines only, or one whose headings lost a character of their
// category, loaded with 読込 (the totals stayed empty without a word); a
// line cut short of its quantity is told as the quantity bar tells it, and
// the rows that do read are totalled, also in the wiring bar.
TEST_F(SummaryBarTest, ALoadedFileWithoutARowToTotalSaysSoAndALineCutShortIsTold) {
  const std::vector<BarFile> cases = SaveEachBarsFile();
  ASSERT_FALSE(HasFailure());
  for (const BarFile& c : cases) {
    SCOPED_TRACE(c.extension);
    c.showTools();
    const std::string name = std::string("1F-配管.") + c.extension;
    const std::string good = FileText(dir / name);
    const std::vector<std::string> lines = CrLfLines(good);
    std::vector<std::string> data;
    for (const std::string& line : lines)
      if (line.find(",--") == std::string::npos) data.push_back(line);
    ASSERT_FALSE(data.empty());
    const auto [goodTold, goodTotals, goodSaved] = LoadAndSave(c, dir / name, "good." + name);
    ASSERT_TRUE(goodTold.empty());

    // The file with a line cut short of its quantity after its last line.
    const std::string& last = data.back();
    const auto cut = dir / ("cut." + name);
    std::ofstream(cut, std::ios::binary) << Utf8ToCp932(good + last.substr(0, last.rfind(',')) + "\r\n");
    const auto [cutTold, cutTotals, cutSaved] = LoadAndSave(c, cut, "cut-saved." + name);
    EXPECT_EQ(cutTold, std::vector<std::string>{FormatString("%s の項目が足りない行を合計から除きました（%zu 行目）",
                                                             cut.string().c_str(), lines.size() + 1)});
    // The same totals, behind the other file's label.
    EXPECT_EQ(WithoutCalculations(cutTotals), WithoutCalculations(goodTotals));

    if (c.extension != std::string("ss0") && c.extension != std::string("ss4")) continue;
    // Data lines only, a thousand of them, each told as above the first
    // heading; each heading with its first character lost.
    std::string dataOnly;
    for (int i = 0; i < 1000; ++i) dataOnly += data.front() + "\r\n";
    std::string damaged = good;
    for (std::size_t at = damaged.find(",--"); at != std::string::npos; at = damaged.find(",--", at + 1)) {
      std::size_t end = at + 3;
      NextUtf8CodePoint(damaged, end);
      damaged.replace(at + 3, end - (at + 3), "?");
    }
    for (const auto& [label, text] : {std::pair{"data", dataOnly}, std::pair{"damaged", damaged}}) {
      const auto file = dir / (std::string(label) + "." + name);
      std::ofstream(file, std::ios::binary) << Utf8ToCp932(text);
      sink.messages.clear();
      prompts.files = {file.string()};
      QTest::mouseClick(c.bar->Button(c.load), Qt::LeftButton);
      const std::string before =
          label == std::string("data")
              ? file.string() + " の見出しより前の行を合計から除きました（1, 2, 3, 4, 5, 6, 7, 8, 9, 10 行目 ほか 990 行）\n"
              : file.string() + " の分類のわからない見出しの下の行を合計から除きました（2, 4 行目）\n";
      EXPECT_EQ(sink.messages.empty() ? std::string() : sink.messages.front(),
                before + file.string() + " には合計できる行がありません")
          << label;
    }
  }
}

// Rows of decimal texts with signs in all four bars: the texts' exact
// decimal sum, worked out here in thousandths, in every view, every file
// a collection saves, the file loaded back and the tables drawn, rounded
// once to the length and duct bars' one decimal, half up.  In doubles
// 57.247 - 845.048 + 788.6 is 0.799000000000021, 4.35 - 4.2 0.149999999999999
// (0.1 once rounded) and 0.1 + 0.2 - 0.3 0.0000000000000000277555756156289.
// Besides the recipes, random rows whose last text brings the sum to a
// few thousandths, to a half of the last decimal or to 0.
struct ExactSumRow {
  std::vector<std::int64_t> thousandths;
  std::int64_t Sum() const { return std::accumulate(thousandths.begin(), thousandths.end(), std::int64_t{0}); }
};

/// The text of a decimal of thousandths, as a user types it ("-4.2").
std::string ThousandthsText(std::int64_t thousandths) {
  std::string text = thousandths < 0 ? "-" : "";
  const std::int64_t size = thousandths < 0 ? -thousandths : thousandths;
  text += std::to_string(size / 1000);
  if (size % 1000 != 0) {
    std::string decimals = std::to_string(1000 + size % 1000).substr(1);
    while (decimals.back() == '0') decimals.pop_back();
    text += "." + decimals;
  }
  return text;
}

/// Thousandths rounded to tenths, half up (toward plus infinity), in
/// thousandths.
std::int64_t HalfUpToTenths(std::int64_t thousandths) {
  const std::int64_t shifted = thousandths + 50;
  const std::int64_t tenths = shifted >= 0 ? shifted / 100 : -((-shifted + 99) / 100);
  return tenths * 100;
}

/// The one-decimal text of a value of whole tenths ("0.2", "-1.0").
std::string TenthsText(std::int64_t thousandths) {
  const std::string text = ThousandthsText(thousandths);
  return text.find('.') == std::string::npos ? text + ".0" : text;
}

std::vector<ExactSumRow> ExactSumRows() {
  // The last of these: 1e15, 0.05 and -999999999999999.5, no decimal of 15
  // digits, whose 0.55 rounds up.
  std::vector<ExactSumRow> rows = {{{57247, -845048, 788600, 0, 0}},
                                   {{4350, -4200}},
                                   {{100, 200, -300}},
                                   {{1'000'000'000'000'000'000, 50, -999'999'999'999'999'500}}};
  std::mt19937 random(2024);
  const std::int64_t units[] = {1, 10, 100, 1000};
  const std::int64_t targets[] = {799, 150, -150, 2150, -250, 1050, 0, 3};
  for (int n = 0; n < 5; ++n) {
    ExactSumRow row;
    const int count = std::uniform_int_distribution<int>(2, 5)(random);
    for (int i = 0; i < count; ++i) {
      const std::int64_t unit = units[std::uniform_int_distribution<int>(0, 3)(random)];
      row.thousandths.push_back(std::uniform_int_distribution<std::int64_t>(-999'999, 999'999)(random) / unit * unit);
    }
    row.thousandths.push_back(targets[std::uniform_int_distribution<int>(0, 7)(random)] - row.Sum());
    rows.push_back(std::move(row));
  }
  return rows;
}

TEST_F(SummaryBarTest, EveryBarShowsTheExactDecimalSumOfItsTextsRoundedOnce) {
  prompts.answer = PromptAnswer::Yes;
  CTORMELINDoc& doc = frame->Document();
  CTORMELINView& view = frame->View();
  // The takeoffs of a row go before the next row's; the tables drawn stay.
  const auto clearTakeoffs = [&] {
    std::erase_if(doc.entities, [](const auto& e) { return dynamic_cast<const CDataBlock*>(e.get()) == nullptr; });
  };
  // What each table drawn must show, in the order drawn.
  std::vector<std::vector<std::string>> drawnWants;
  const auto draw = [&](SummaryBar* summaryBar, int drawButton, std::vector<std::string> wants) {
    QTest::mouseClick(summaryBar->Button(drawButton), Qt::LeftButton);
    QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(view.width() / 2, view.height() / 2));
    drawnWants.push_back(std::move(wants));
  };
  const auto fileText = [&](const char* extension) { return FileText(dir / (std::string("1F-配管.") + extension)); };
  const auto load = [&](SummaryBar* summaryBar, int button, const char* extension) {
    prompts.files = {(dir / (std::string("1F-配管.") + extension)).string()};
    QTest::mouseClick(summaryBar->Button(button), Qt::LeftButton);
  };
  const std::string subtotal = "ABC.機械室･便所 計";
  const std::string size = frame->Records.PenNumberTable.GetName(pen);
  FrameSummaryBars& bars = frame->SummaryBars();
  frame->ShowWiringTools();
  shelltest::ChooseWiringEntries(frame->Tools().Pages().SunpouHaisen);
  CToolDlgSunpouHaisen& page = frame->Tools().Pages().SunpouHaisen;
  ASSERT_GE(page.Cable.FindExact("IE1.6mm×2"), 0);
  page.Cable.Select(page.Cable.FindExact("IE1.6mm×2"));
  page.OnCbnSelchangeList();

  for (const ExactSumRow& row : ExactSumRows()) {
    std::vector<std::string> texts;
    for (const std::int64_t t : row.thousandths) texts.push_back(ThousandthsText(t));
    const std::int64_t sum = row.Sum();
    const std::string exact = ThousandthsText(sum), rounded = TenthsText(HalfUpToTenths(sum));
    const std::string roundedLoaded = ThousandthsText(HalfUpToTenths(sum));
    std::string joined;
    for (const std::string& text : texts) joined += (joined.empty() || text[0] == '-' ? "" : "+") + text;
    SCOPED_TRACE(joined);

    // Length: the runs' texts in one pick-up row.
    clearTakeoffs();
    frame->ShowPipeTools();
    for (const std::string& text : texts) {
      AddPipe(1.0, "A-a");
      dynamic_cast<CDataSunpou&>(*doc.entities.back()).text.text = text;
    }
    Click(1710);  // 集計+
    EXPECT_EQ(ColumnByKey(bar->Summary().Grid(0), 2, 4)["A-a"], rounded);
    draw(bar, 1714, {rounded});
    EXPECT_EQ(ColumnByKey(bar->Summary().Grid(1), 1, 4)[subtotal], rounded);
    const std::string ss0 = fileText("ss0");
    const std::string line = "," + subtotal + "," + size + "," + std::to_string(pen) + "," + rounded + "," + rounded;
    EXPECT_NE(ss0.find(line + "\r\n"), std::string::npos) << ss0;
    load(bar, 1713, "ss0");
    if (HalfUpToTenths(sum) != 0) {
      EXPECT_EQ(ColumnByKey(bar->Summary().Grid(1), 1, 4)[subtotal], roundedLoaded);
      draw(bar, 1714, {roundedLoaded});
    }

    // Duct: the runs' texts in one pick-up row.
    clearTakeoffs();
    for (const std::string& text : texts) AddDuctRun(1'040'030'000u, text.c_str());
    ASSERT_TRUE(ChooseMenuItem("ﾀﾞｸﾄ付属品 集計ツール (&U)"));
    CAtaiShuukeiDFuzokuDlgbar* duct = bars.Duct();
    ASSERT_EQ(duct->Summary().Grid(0).RowCount(), 2);
    EXPECT_EQ(duct->Summary().Grid(0).Text(1, 5), rounded);
    draw(duct, 1765, {rounded});
    EXPECT_EQ(ColumnByKey(duct->Summary().Grid(1), 1, 4)[subtotal], rounded);
    const std::string ss4 = fileText("ss4");
    EXPECT_NE(ss4.find("," + subtotal + ",32001,400×300,1040030000," + rounded + "," + rounded + "\r\n"),
              std::string::npos)
        << ss4;
    load(duct, 1764, "ss4");
    if (HalfUpToTenths(sum) != 0) {
      EXPECT_EQ(ColumnByKey(duct->Summary().Grid(1), 1, 4)[subtotal], roundedLoaded);
    }

    // Quantity: a text per value, and the row typed as one text.
    clearTakeoffs();
    for (const std::string& text : texts) AddQuantityText(("配管－－" + text).c_str());
    AddQuantityText(("器具－－" + joined).c_str());
    frame->ShowQuantityTools();
    CAtaiShuukei2Dlgbar* quantity = bars.Quantity();
    QTest::mouseClick(quantity->Button(1720), Qt::LeftButton);  // 集計+
    const SummaryGrid& totals = quantity->Summary().Grid(1);
    const std::map<std::string, std::string> wantTotals = {{"器具", exact}, {"配管", exact}};
    EXPECT_EQ(ColumnByKey(totals, 1, 4), wantTotals);
    EXPECT_EQ(ColumnByKey(quantity->Summary().Grid(0), 1, 4)["器具"], exact);
    const std::string ss2 = fileText("ss2");
    for (const auto& [name, total] : wantTotals)
      EXPECT_NE(ss2.find("," + ColumnByKey(totals, 1, 3)[name] + "," + total + "\r\n"), std::string::npos) << ss2;
    draw(quantity, 1724, {exact});
    load(quantity, 1723, "ss2");
    if (sum != 0) {
      EXPECT_EQ(ColumnByKey(totals, 1, 4), wantTotals);
    }

    // Wiring: a run of IE1.6mm×2 in PF16 per text, two cores.
    clearTakeoffs();
    frame->ShowWiringTools();
    for (std::size_t i = 0; i < texts.size(); ++i) {
      CDataSunpou* run = AddWiringRun(4.0, -2000.0 * static_cast<double>(i));
      ASSERT_NE(run, nullptr);
      run->text.text = texts[i];
    }
    CAtaiShuukeiHaisenDlgbar* wiring = bars.Wiring();
    QTest::mouseClick(wiring->Button(1730), Qt::LeftButton);  // 集計+
    const std::string cores = ThousandthsText(2 * sum);
    const std::string plan = sum == 0 ? "" : exact;  // a plan total of 0 is shown blank
    const WiringSummary& summary = wiring->Summary();
    ASSERT_EQ(summary.Grid(0).RowCount(), 2);
    EXPECT_EQ((std::vector<std::string>{summary.Grid(0).Text(1, 7), summary.Grid(0).Text(1, 8)}),
              (std::vector<std::string>{exact, plan}));
    ASSERT_EQ(summary.Grid(1).RowCount(), 4);
    EXPECT_EQ(summary.Grid(1).Text(3, 4), exact);
    EXPECT_EQ(summary.Grid(3).Text(3, 5), exact);
    const std::map<std::string, std::string> wantGrand = {{"IE1.6mm", cores}, {"PF16", exact}};
    std::map<std::string, std::string> grand;
    for (const auto& [name, cells] : WiringGrandTotals()) grand[name] = cells.second;
    EXPECT_EQ(grand, wantGrand);
    const std::string et2 = fileText("et2"), et3 = fileText("et3"), et4 = fileText("et4");
    for (const auto& [name, total] : wantGrand) {
      const std::size_t at = et2.find("," + name + ",");
      ASSERT_NE(at, std::string::npos) << et2;
      EXPECT_EQ(et2.substr(at, et2.find("\r\n", at) - at).substr(et2.find("\r\n", at) - at - total.size() - 1),
                "," + total)
          << et2;
    }
    EXPECT_TRUE(et3.ends_with("\t" + exact + "\t" + plan + "\t\r\n")) << et3;
    EXPECT_NE(et4.find("\tPF16\t隠ぺい\t" + exact + "\t"), std::string::npos) << et4;
    QTest::mouseClick(wiring->Button(1734), Qt::LeftButton);
    draw(wiring, 1733, {exact});
    QTest::mouseClick(wiring->Button(1736), Qt::LeftButton);
    draw(wiring, 1733, {exact, cores});
    load(wiring, 1732, "et2");
    if (sum != 0) {
      grand.clear();
      for (const auto& [name, cells] : WiringGrandTotals()) grand[name] = cells.second;
      EXPECT_EQ(grand, wantGrand);
    }
  }

  // Five texts 1/3 on the wiring row, no decimal: kept to 15 digits, and
  // the grand total adds its parts' values (10/3), not their texts.
  clearTakeoffs();
  for (int i = 0; i < 5; ++i) {
    CDataSunpou* run = AddWiringRun(4.0, -2000.0 * i);
    ASSERT_NE(run, nullptr);
    run->text.text = "1/3";
  }
  QTest::mouseClick(bars.Wiring()->Button(1730), Qt::LeftButton);  // 集計+
  std::map<std::string, std::string> thirds;
  for (const auto& [name, cells] : WiringGrandTotals()) {
    thirds[name] = cells.second;
    // Its calculation reads back as the total, by its terms and whole.
    double whole = 0.0;
    EXPECT_TRUE(TryEvaluateQuantityText(cells.first, &whole)) << cells.first;
    EXPECT_EQ(FormatDecimalValue(whole), cells.second) << cells.first;
    EXPECT_EQ(FormatDecimalValue(EvaluateJoinedCalculation(cells.first)), cells.second) << cells.first;
  }
  EXPECT_EQ(thirds,
            (std::map<std::string, std::string>{{"IE1.6mm", "3.33333333333333"}, {"PF16", "1.66666666666667"}}));
  EXPECT_NE(fileText("et2").find(",3.33333333333333\r\n"), std::string::npos) << fileText("et2");

  // The tables drawn, as the saved drawing keeps them.
  ASSERT_TRUE(frame->Lifecycle().Save());
  CTORMELINDoc saved;
  ASSERT_EQ(saved.ReadJwwFile((dir / "plan.jww").string()), 1);
  ASSERT_EQ(saved.blocks.size(), drawnWants.size());
  for (std::size_t t = 0; t < drawnWants.size(); ++t) {
    std::vector<std::string> cells;
    for (const auto& member : saved.blocks[t]->members)
      if (const auto* moji = dynamic_cast<const CDataMoji*>(member.get())) cells.push_back(moji->text);
    for (const std::string& want : drawnWants[t])
      EXPECT_NE(std::find(cells.begin(), cells.end(), want), cells.end()) << "table " << t << ": " << want;
  }
}

// The program ended by a termination signal while a calculation cell of a
// summary bar was being edited: its loop ends without the window closing,
// and the main window is destroyed while shown.  The editor took its text
// as the window went, after the frame's records, drawing and bars
// (heap-use-after-free); now before them, as a close takes it: the bar
// totals what was typed.  A floating bar is a window of its own, which went
// after its bar's summary.  (Docked, the quantity bar's edit reaches
// nothing but its own summary, still whole then: not a case; the wiring
// bar's cells are not edited.)
struct ProgramEndCase {
  const char* bar;
  bool floating;
  const char* total;
};

void PrintTo(const ProgramEndCase& end, std::ostream* out) {
  *out << end.bar << (end.floating ? ", floating" : ", docked");
}

class SummaryBarProgramEndTest : public SummaryBarTest, public ::testing::WithParamInterface<ProgramEndCase> {};

TEST_P(SummaryBarProgramEndTest, AnEditOpenAsTheProgramEndsIsTakenBeforeTheWindowGoes) {
  const ProgramEndCase& end = GetParam();
  frame->Document().entities.clear();
  AddPipe(1.5, "A-a");
  AddDuctRun();
  AddQuantityText("器具－C－1");
  FrameSummaryBars& bars = frame->SummaryBars();
  SummaryBar* shown = nullptr;
  int view = 0, column = 3;
  if (std::string(end.bar) == "length") {
    Click(1710);  // 集計+
    Click(1716);  // the pick-up view
    shown = bars.Length();
  } else if (std::string(end.bar) == "duct") {
    frame->ShowDuctTools();
    QTest::mouseClick(bars.Duct()->Button(1761), Qt::LeftButton);  // 集計+
    QTest::mouseClick(bars.Duct()->Button(1767), Qt::LeftButton);  // the pick-up view
    shown = bars.Duct();
    column = 4;
  } else {
    frame->ShowQuantityTools();
    QTest::mouseClick(bars.Quantity()->Button(1720), Qt::LeftButton);  // 集計+, the totals
    shown = bars.Quantity();
    view = 1;
  }
  ASSERT_TRUE(shown->isVisible());
  SummaryGridView* grid = shown->GridView(view);
  ASSERT_EQ(shown->CurrentGridView(), grid);
  ASSERT_EQ(grid->Grid().RowCount(), 2);
  QWidget* window = frame.get();
  if (end.floating) {
    shown->setFloating(true);
    window = shown;
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
  }
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window));

  // What the bar makes of the edit when it takes it.
  std::string taken = "(none)";
  grid->onEdited = [grid, column, &taken, edited = grid->onEdited](int r, int c) {
    edited(r, c);
    taken = grid->Grid().Text(r, column + 1);
  };
  QLineEdit* editor = nullptr;
  ASSERT_NO_FATAL_FAILURE(OpenCellEditor(grid, 1, column, &editor));
  editor->selectAll();
  QTest::keyClicks(editor, "2*3.5");

  // A termination signal ends the loop as the program's handler does, and
  // the program's end destroys the window.
  QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
  QApplication::exec();
  ASSERT_EQ(QApplication::activeWindow(), window);
  ASSERT_EQ(taken, "(none)");
  frame.reset();
  EXPECT_EQ(taken, end.total);
}

INSTANTIATE_TEST_SUITE_P(Bars, SummaryBarProgramEndTest,
                         ::testing::Values(ProgramEndCase{"length", false, "7.0"},
                                           ProgramEndCase{"length", true, "7.0"},
                                           ProgramEndCase{"duct", false, "7.0"},
                                           ProgramEndCase{"duct", true, "7.0"},
                                           ProgramEndCase{"quantity", true, "7"}),
                         [](const auto& info) {
                           return std::string(info.param.bar) + (info.param.floating ? "Floating" : "Docked");
                         });


// A summary file saved in UTF-8, with a byte order mark as spreadsheets
// save "CSV UTF-8" or without one as online sheets download it, reads in
// every bar as the file it was saved from in the code page: no message,
// the same totals cell for cell (before, the names read garbled, such as
// 豢矩｢ｨ螟ｧ萓ｿ蝎ｨ, or the length and duct files gave no row), the same
// totals when loaded beside the code-page file (one row of twice the
// value, not a second garbled one), and 保存 writes the code page.  The
// files hold a row of short half-width katakana texts, which read as UTF-8
// too ("ﾂｧ" is C2 A7, "§" in UTF-8); a file of such texts alone reads in
// the code page.  A file of neither is told as such and gives no row; a
// text the code page lacks, loaded from UTF-8, is saved in UTF-8 and loads
// back as it was.
TEST_F(SummaryBarTest, ASummaryFileInUtf8ReadsAsTheFileInTheCodePage) {
  const std::vector<BarFile> cases = SaveEachBarsFile();
  ASSERT_FALSE(HasFailure());
  // The name and size fields of each kind's data lines.
  const std::map<std::string, std::pair<std::size_t, std::size_t>> texts = {
      {"ss0", {1, 2}}, {"ss2", {1, 3}}, {"ss4", {1, 3}}, {"et2", {3, 5}}};
  const std::string bom = "\xEF\xBB\xBF";
  for (const BarFile& c : cases) {
    SCOPED_TRACE(c.extension);
    c.showTools();
    const std::string name = std::string("1F-配管.") + c.extension;
    std::vector<std::string> lines = CrLfLines(FileText(dir / name));
    std::vector<std::string> row = CommaFields(lines.back());
    ASSERT_FALSE(row[1].starts_with("--")) << lines.back();
    const auto [nameField, sizeField] = texts.at(c.extension);
    row[nameField] = "ﾂｧ";
    row[sizeField] = "ﾃｨ";
    lines.push_back(JoinedFields(row));
    std::string text;
    for (const std::string& line : lines) text += line + "\r\n";
    // The wiring bar totals its rows under its catalogues' names, and tells
    // the line that names its numbers otherwise: the row added.
    const auto told = [&](const std::filesystem::path& file) {
      return c.extension != std::string("et2")
                 ? std::vector<std::string>{}
                 : std::vector<std::string>{FormatString(
                       "%s の名称か細目が番号の登録と異なる行を登録の名称で合計しました（%zu 行目）",
                       file.string().c_str(), lines.size())};
    };

    const std::map<std::string, std::string> codings = {
        {"cp", Utf8ToCp932(text)}, {"utf8", text}, {"bom", bom + text}};
    std::map<std::string, LoadedAndSaved> loaded;
    for (const auto& [coding, bytes] : codings) {
      std::filesystem::create_directories(dir / coding);
      std::ofstream(dir / coding / name, std::ios::binary) << bytes;
      loaded[coding] = LoadAndSave(c, dir / coding / name, coding + std::string(".saved.") + c.extension);
    }
    const LoadedAndSaved& codePage = loaded["cp"];
    ASSERT_EQ(codePage.told, told(dir / "cp" / name));
    const auto cells = [](const std::vector<std::vector<std::string>>& rows) {
      std::string all;
      for (const auto& r : rows)
        for (const auto& cell : r) all += cell + "|";
      return all;
    };
    if (c.extension != std::string("et2")) {
      // The wiring bar names its rows from its catalogues.
      EXPECT_NE(cells(codePage.totals).find("ﾂｧ"), std::string::npos) << cells(codePage.totals);
    }
    for (const char* coding : {"utf8", "bom"}) {
      SCOPED_TRACE(coding);
      EXPECT_EQ(loaded[coding].told, told(dir / coding / name));
      EXPECT_EQ(loaded[coding].totals, codePage.totals);
      EXPECT_EQ(testsupport::ReadFileBytes(dir / (std::string(coding) + std::string(".saved.") + c.extension)),
                testsupport::ReadFileBytes(dir / (std::string("cp.saved.") + c.extension)));
    }
    // Loaded beside the code-page file, as the same file twice.
    const auto loadBoth = [&](const char* first, const char* second) {
      sink.messages.clear();
      prompts.files = {(dir / first / name).string(), (dir / second / name).string()};
      QTest::mouseClick(c.bar->Button(c.load), Qt::LeftButton);
      std::vector<std::string> both = told(dir / first / name);
      for (std::string& message : told(dir / second / name)) both.push_back(std::move(message));
      EXPECT_EQ(sink.messages, both);
      return DataRows(*c.totals);
    };
    const auto twice = loadBoth("cp", "cp");
    EXPECT_EQ(loadBoth("cp", "utf8"), twice);
    EXPECT_EQ(loadBoth("bom", "cp"), twice);

    // Neither: UTF-16 with its mark, as a spreadsheet saves "Unicode text".
    std::string utf16 = "\xFF\xFE";
    for (const char16_t unit : QString::fromStdString(text).toStdU16String()) {
      utf16 += static_cast<char>(unit & 0xFF);
      utf16 += static_cast<char>(unit >> 8);
    }
    {
      std::filesystem::create_directories(dir / "utf16");
      const auto file = dir / "utf16" / name;
      std::ofstream(file, std::ios::binary) << utf16;
      sink.messages.clear();
      prompts.files = {file.string()};
      QTest::mouseClick(c.bar->Button(c.load), Qt::LeftButton);
      ASSERT_FALSE(sink.messages.empty());
      EXPECT_EQ(sink.messages.front(), "Unable to load data\n" + file.string() +
                                           " を読み込めません: 文字コードがシフトJIS でも UTF-8 でもありません");
      EXPECT_EQ(DataRows(*c.totals), (std::vector<std::vector<std::string>>{}));
    }

    // The wiring bar's rows are named from its catalogues; the duct bar's
    // saved totals are headed by their keywords alone, which its load does
    // not total.
    if (c.extension == std::string("et2") || c.extension == std::string("ss4")) continue;
    // A size the code page lacks ("⌀", the diameter sign), loaded from
    // UTF-8: saved in UTF-8, it loads back as it was.
    row[sizeField] = "⌀20";
    const auto wide = dir / "wide" / name;
    std::filesystem::create_directories(wide.parent_path());
    std::ofstream(wide, std::ios::binary) << text + JoinedFields(row) + "\r\n";
    const LoadedAndSaved first = LoadAndSave(c, wide, std::string("wide.saved.") + c.extension);
    EXPECT_EQ(first.told, std::vector<std::string>{});
    EXPECT_NE(cells(first.totals).find("⌀20"), std::string::npos) << cells(first.totals);
    const auto savedWide = dir / "wide" / (std::string("wide.saved.") + c.extension);
    std::filesystem::rename(dir / (std::string("wide.saved.") + c.extension), savedWide);
    EXPECT_TRUE(testsupport::ReadFileBytes(savedWide).starts_with(bom));
    ExpectSavedReadsBack(c, first, savedWide, std::string("wide.again.") + c.extension);
  }

  // A quantity file of short half-width katakana texts alone: its bytes
  // are UTF-8 throughout, and read in the code page.
  frame->ShowQuantityTools();
  const BarFile& quantity = cases[1];
  const auto katakana = dir / "katakana.ss2";
  std::ofstream(katakana, std::ios::binary) << Utf8ToCp932("ﾂｧ,ﾂｧ,0,ﾃｨ,3,3\r\nﾂｧ,ﾃｨ,0,ﾃｨ,2,2\r\n");
  const LoadedAndSaved read = LoadAndSave(quantity, katakana, "katakana.saved.ss2");
  EXPECT_EQ(read.told, std::vector<std::string>{});
  ASSERT_EQ(read.totals.size(), 2u);
  EXPECT_EQ(read.totals[0][0], "ﾂｧ");
  EXPECT_EQ(read.totals[0][1], "ﾃｨ");
  EXPECT_EQ(read.totals[1][0], "ﾃｨ");
}

// Every number field of a summary file (the pen number of a length file,
// the item number of a quantity file, the kind and size codes of a duct
// file, the material's and the place's or work form's numbers of a wiring
// file) is read as a hand edit or another program leaves it: with blanks,
// tabs or full-width blanks around it, or in full-width digits, the file
// loads as the untouched one, told nothing, and 保存 writes the same codes
// (before, the code read 0 without a word, and the colour and the code
// that 保存 writes were lost; the wiring file gave no row).  A line whose
// number field is no number (2x, -1, past 32 bits, a pen number past 31
// bits, which the length bar's totals ordered above its heading) is left
// out and told by its number; so is a wiring line whose material, place or
// work form no catalogue holds (it was left out without a word, and a
// number past 16 or 8 bits was taken as the catalogue entry of its low
// bits).  A heading is taken whatever its numbers hold: they mean nothing
// to the totals, and its rows keep their category.  The item number that
// the quantity bar writes for a text without one, 4294967295, loads and
// saves as written, the rows in the order of the collection (it read as
// 2147483647, ordered last and saved so).
TEST_F(SummaryBarTest, EveryNumberFieldOfASummaryFileIsReadWithBlanksAroundIt) {
  AddQuantityText("栓－13A－1", 0xFFFFFFFFu);
  const std::vector<BarFile> cases = SaveEachBarsFile();
  ASSERT_FALSE(HasFailure());
  const auto collected = WithoutCalculations(DataRows(*cases[1].totals));
  const std::map<std::string, std::vector<std::size_t>> numberFields = {
      {"ss0", {3}}, {"ss2", {2}}, {"ss4", {2, 4}}, {"et2", {2, 4}}};
  const auto fullWidth = [](const std::string& digits) {
    std::string wide;
    for (const char d : digits) wide += std::string("０１２３４５６７８９").substr(static_cast<std::size_t>(d - '0') * 3, 3);
    return wide;
  };
  const std::pair<const char*, std::function<std::string(const std::string&)>> paddings[] = {
      {"blanks", [](const std::string& n) { return " " + n + " "; }},
      {"tabs", [](const std::string& n) { return "\t" + n + "  "; }},
      {"full-width blanks", [](const std::string& n) { return "　" + n + "　"; }},
      {"full-width digits", fullWidth},
  };
  for (const BarFile& c : cases) {
    SCOPED_TRACE(c.extension);
    c.showTools();
    const std::string name = std::string("1F-配管.") + c.extension;
    const std::vector<std::string> lines = CrLfLines(FileText(dir / name));
    const LoadedAndSaved good = LoadAndSave(c, dir / name, std::string("good.saved.") + c.extension);
    ASSERT_EQ(good.told, std::vector<std::string>{});
    ASSERT_FALSE(good.totals.empty());
    const std::string goodSaved = testsupport::ReadFileBytes(dir / (std::string("good.saved.") + c.extension));
    if (c.extension == std::string("ss2")) {
      EXPECT_NE(good.saved.find(",4294967295,"), std::string::npos) << good.saved;
      EXPECT_EQ(WithoutCalculations(good.totals), collected);
    }
    const auto write = [&](const std::string& folder, const std::vector<std::string>& written) {
      std::filesystem::create_directories(dir / folder);
      std::string text;
      for (const std::string& line : written) text += line + "\r\n";
      std::ofstream(dir / folder / name, std::ios::binary) << Utf8ToCp932(text);
      return dir / folder / name;
    };
    for (const std::size_t field : numberFields.at(c.extension)) {
      for (const auto& [what, pad] : paddings) {
        SCOPED_TRACE(std::string(what) + " around field " + std::to_string(field));
        std::vector<std::string> padded;
        for (const std::string& line : lines) {
          std::vector<std::string> fields = CommaFields(line);
          ASSERT_GT(fields.size(), field) << line;
          if (!fields[field].empty()) fields[field] = pad(fields[field]);
          padded.push_back(JoinedFields(fields));
        }
        const auto file = write(std::string(what) + std::to_string(field), padded);
        const LoadedAndSaved read = LoadAndSave(c, file, std::string("padded.saved.") + c.extension);
        EXPECT_EQ(read.told, std::vector<std::string>{});
        EXPECT_EQ(read.totals, good.totals);
        EXPECT_EQ(testsupport::ReadFileBytes(dir / (std::string("padded.saved.") + c.extension)), goodSaved);
      }
      // Copies of the last line whose number is none.
      std::vector<std::string> bad = lines;
      std::string told;
      std::vector<const char*> numbers = {"2x", "-1", "4294967296", "1 2"};
      if (c.extension == std::string("ss0")) numbers.push_back("2147483648");
      for (const char* number : numbers) {
        std::vector<std::string> fields = CommaFields(lines.back());
        fields[field] = number;
        bad.push_back(JoinedFields(fields));
        told += (told.empty() ? "" : ", ") + std::to_string(bad.size());
      }
      const auto file = write("bad" + std::to_string(field), bad);
      const LoadedAndSaved read = LoadAndSave(c, file, std::string("bad.saved.") + c.extension);
      EXPECT_EQ(read.told, std::vector<std::string>{FormatString("%s の番号が数値でない行を合計から除きました（%s 行目）",
                                                                 file.string().c_str(), told.c_str())});
      EXPECT_EQ(read.totals, good.totals);
      // Headings whose number is none.
      std::vector<std::string> headings;
      for (const std::string& line : lines) {
        std::vector<std::string> fields = CommaFields(line);
        if (fields[1].starts_with("--")) fields[field] = "x";
        headings.push_back(JoinedFields(fields));
      }
      if (headings == lines) continue;
      const LoadedAndSaved headed =
          LoadAndSave(c, write("headings" + std::to_string(field), headings), std::string("headed.") + c.extension);
      EXPECT_EQ(headed.told, std::vector<std::string>{});
      EXPECT_EQ(headed.totals, good.totals);
    }
    if (c.extension != std::string("et2")) continue;
    // Materials, places and work forms that no catalogue holds, among them
    // numbers whose low bits name one that it holds.
    std::vector<std::string> unknown = lines;
    std::string told;
    const std::vector<std::string> last = CommaFields(lines.back());
    const auto number = [&](std::size_t field) { return std::stoul(last[field]); };
    for (const auto& [field, value] : {std::pair{std::size_t{2}, 65000ul}, std::pair{std::size_t{2}, number(2) + 65536},
                                       std::pair{std::size_t{4}, 250ul}, std::pair{std::size_t{4}, number(4) + 256}}) {
      std::vector<std::string> fields = last;
      fields[field] = std::to_string(value);
      unknown.push_back(JoinedFields(fields));
      told += (told.empty() ? "" : ", ") + std::to_string(unknown.size());
    }
    const auto file = write("unknown", unknown);
    const LoadedAndSaved read = LoadAndSave(c, file, "unknown.saved.et2");
    EXPECT_EQ(read.told,
              std::vector<std::string>{FormatString("%s の名称か細目が登録されていない行を合計から除きました（%s 行目）",
                                                    file.string().c_str(), told.c_str())});
    EXPECT_EQ(read.totals, good.totals);
  }
}

// What a bar writes reads back as the same text.  A name holding a
// look-alike as input methods and converters outside Windows give it
// ("〜" U+301C for "～", "−" U+2212 for "－", and "‖", "—", "¢", "£", "¬",
// "¦"), loaded from UTF-8, reads as the code page's own form: loaded beside
// its twin in the code page it makes one row of twice the value (before,
// a row of its own), and 保存 writes the code page, the bytes the twin
// saves (before, the whole file in UTF-8).  A drawing's texts holding bytes
// that are no character of the code page (a group named in UTF-8 by
// another program, a count's name) are written so that they load back as
// they were (before, the file was refused as neither code).
TEST_F(SummaryBarTest, WhatABarWritesReadsBackAsTheSameText) {
  const std::vector<BarFile> cases = SaveEachBarsFile();
  ASSERT_FALSE(HasFailure());
  const std::pair<const char*, const char*> lookAlikes[] = {{"〜", "～"}, {"−", "－"}, {"‖", "∥"}, {"—", "―"},
                                                            {"¢", "￠"}, {"£", "￡"}, {"¬", "￢"}, {"¦", "￤"}};
  const std::string bom = "\xEF\xBB\xBF";
  for (const BarFile& c : cases) {
    SCOPED_TRACE(c.extension);
    c.showTools();
    const std::string extension = c.extension;
    const std::string name = "1F-配管." + extension;
    const std::vector<std::string> lines = CrLfLines(FileText(dir / name));
    ASSERT_FALSE(CommaFields(lines.back())[1].starts_with("--")) << lines.back();
    // The file with its last row's second field (the name; the layer of a
    // wiring file, whose names are its catalogues') ending in `text`.
    const auto withName = [&](const std::string& text) {
      std::string all;
      for (std::size_t k = 0; k < lines.size(); ++k) {
        std::vector<std::string> fields = CommaFields(lines[k]);
        if (k + 1 == lines.size()) fields[1] += text;
        all += JoinedFields(fields) + "\r\n";
      }
      return all;
    };
    const auto write = [&](const std::string& folder, const std::string& bytes) {
      std::filesystem::create_directories(dir / folder);
      std::ofstream(dir / folder / name, std::ios::binary) << bytes;
      return dir / folder / name;
    };
    const auto saved = [&](const std::string& savedName) { return testsupport::ReadFileBytes(dir / savedName); };
    const auto load = [&](const std::vector<std::filesystem::path>& files) {
      sink.messages.clear();
      prompts.files.clear();
      for (const auto& file : files) prompts.files.push_back(file.string());
      QTest::mouseClick(c.bar->Button(c.load), Qt::LeftButton);
      EXPECT_EQ(sink.messages, std::vector<std::string>{});
      return DataRows(*c.totals);
    };
    for (const auto& [look, own] : lookAlikes) {
      SCOPED_TRACE(own);
      const auto codePage = write("cp", Utf8ToCp932(withName(own)));
      const auto utf8 = write("utf8", withName(look));
      const LoadedAndSaved twin = LoadAndSave(c, codePage, "twin." + extension);
      const LoadedAndSaved read = LoadAndSave(c, utf8, "read." + extension);
      EXPECT_EQ(twin.told, std::vector<std::string>{});
      EXPECT_EQ(read.told, std::vector<std::string>{});
      EXPECT_EQ(read.totals, twin.totals);
      EXPECT_EQ(saved("read." + extension), saved("twin." + extension));
      if (extension != "et2") {
        EXPECT_NE(saved("read." + extension).find(Utf8ToCp932(own)), std::string::npos);
      }
      EXPECT_EQ(load({codePage, utf8}), load({codePage, codePage}));
    }
  }

  // The drawing's group named in UTF-8 by another program, in the first
  // field of every bar's lines, and a count named so: each bar's file as
  // its collection saves it loads as it was, and so does its save.
  const std::string stray = Cp932ToUtf8("\xE3\x83\x80\xE3\x82\xAF\xE3\x83\x88");  // ダクト in UTF-8
  AddQuantityText((stray + "－25A－3").c_str());
  frame->Document().GroupName[0] = stray;
  frame->ShowPipeTools();
  const std::vector<BarFile> strayCases = SaveEachBarsFile();
  ASSERT_FALSE(HasFailure());
  for (const BarFile& c : strayCases) {
    SCOPED_TRACE(c.extension);
    c.showTools();
    const std::string extension = c.extension;
    std::filesystem::path file;
    for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
      if (entry.path().filename().string().ends_with("-配管." + extension) &&
          !entry.path().filename().string().starts_with("1F"))
        file = entry.path();
    ASSERT_FALSE(file.empty());
    const LoadedAndSaved first = LoadAndSave(c, file, "stray." + extension);
    EXPECT_EQ(first.told, std::vector<std::string>{});
    ASSERT_FALSE(first.totals.empty());
    if (extension == "ss2") {
      bool named = false;
      for (const auto& row : first.totals) named |= row[0] == stray;
      EXPECT_TRUE(named);
    }
    // The duct bar's saved totals are headed by their keywords alone,
    // which its load does not total.
    if (extension == "ss4") continue;
    ExpectSavedReadsBack(c, first, dir / ("stray." + extension), "stray.again." + extension);
  }
}

// A name whose bytes in the code page are UTF-8 of kana ("繧｢繧ｯ" is E3 82
// A2 E3 82 AF, "アク"), loaded from UTF-8 into a bar that has collected
// nothing, so that its lines' first field is empty, is saved so that it
// loads back as itself (before, the code page's bytes read back as "アク").
TEST_F(SummaryBarTest, ANameWhoseCodePageBytesAreUtf8OfKanaLoadsBackAsItself) {
  prompts.answer = PromptAnswer::Yes;
  FrameSummaryBars& bars = frame->SummaryBars();
  const std::pair<BarFile, const char*> kanaFiles[] = {
      {{"ss0", [this] { frame->ShowPipeTools(); }, bars.Length(), 1713, 1712, &bars.Length()->Summary().Grid(1)},
       ",--配管, ,0,,\r\n,繧｢繧ｯ,15A,1001,3.5,3.5\r\n"},
      {{"ss2", [this] { frame->ShowQuantityTools(); }, bars.Quantity(), 1723, 1722,
        &bars.Quantity()->Summary().Grid(1)},
       ",繧｢繧ｯ,7,20A,2,2\r\n"},
  };
  for (const auto& [c, text] : kanaFiles) {
    SCOPED_TRACE(c.extension);
    c.showTools();
    const auto kana = dir / (std::string("kana.") + c.extension);
    std::ofstream(kana, std::ios::binary) << "\xEF\xBB\xBF" << text;
    const LoadedAndSaved first = LoadAndSave(c, kana, std::string("kana.saved.") + c.extension);
    EXPECT_EQ(first.told, std::vector<std::string>{});
    ASSERT_FALSE(first.totals.empty());
    EXPECT_EQ(first.totals.back()[0], "繧｢繧ｯ");
    ExpectSavedReadsBack(c, first, dir / (std::string("kana.saved.") + c.extension),
                         std::string("kana.again.") + c.extension);
  }
}

// A file is read line by line: a line damaged in a byte, or holding a NUL
// byte, is left out and told by its number, and the others load; a file
// joined from one in the code page and one in UTF-8 reads both parts as
// written.  Before, a short UTF-8 file damaged in a byte read garbled
// without a word (its bytes were characters of the code page too), a
// joined file read its UTF-8 lines garbled, and one NUL byte, or one
// damaged byte among thousands of rows, refused the whole file.
TEST_F(SummaryBarTest, ADamagedOrJoinedFileCostsItsBadLinesAloneAndReadsTheRestAsWritten) {
  const std::vector<BarFile> cases = SaveEachBarsFile();
  ASSERT_FALSE(HasFailure());
  for (const BarFile& c : cases) {
    SCOPED_TRACE(c.extension);
    c.showTools();
    const std::string extension = c.extension;
    const std::string name = "1F-配管." + extension;
    // The file with its last line twice, so that a line left out leaves
    // another to total.
    std::string text = FileText(dir / name);
    const auto lastLine = [](const std::string& t) {
      const std::size_t end = t.rfind("\r\n", t.size() - 3);
      return end == std::string::npos ? 0 : end + 2;
    };
    text += text.substr(lastLine(text));
    const std::size_t lines = CrLfLines(text).size();
    const std::string codePage = Utf8ToCp932(text);
    // The UTF-8 text with the second byte of the last line's first
    // character of three bytes replaced by "x", as in "洋" E6 78 8B.
    std::string damaged = text;
    std::size_t at = lastLine(damaged);
    while (static_cast<unsigned char>(damaged[at]) < 0xE0) ++at;
    damaged[at + 1] = 'x';
    const auto write = [&](const std::string& folder, const std::string& bytes) {
      std::filesystem::create_directories(dir / folder);
      std::ofstream(dir / folder / name, std::ios::binary) << bytes;
      return dir / folder / name;
    };
    const auto load = [&](const std::filesystem::path& file) {
      sink.messages.clear();
      prompts.files = {file.string()};
      QTest::mouseClick(c.bar->Button(c.load), Qt::LeftButton);
      return DataRows(*c.totals);
    };
    const auto told = [&](const std::filesystem::path& file, std::size_t line) {
      return std::vector<std::string>{FormatString("%s のシフトJIS でも UTF-8 でも読めない行を合計から除きました（%zu 行目）",
                                                   file.string().c_str(), line)};
    };
    const auto whole = load(write("cp", codePage));
    ASSERT_EQ(sink.messages, std::vector<std::string>{});
    const std::string withoutLast = text.substr(0, lastLine(text));
    const auto shorter = load(write("shorter", Utf8ToCp932(withoutLast)));

    const struct {
      const char* what;
      std::string bytes;
      std::vector<std::vector<std::string>> rows;
      std::size_t toldLine;  // 0: nothing told
    } files[] = {
        {"joined", codePage + text, {}, 0},
        {"joined the other way", text + codePage, {}, 0},
        {"UTF-8 damaged in a byte", damaged, shorter, lines},
        {"the code page and UTF-8 damaged in a byte", codePage + damaged, {}, 2 * lines},
        {"a NUL byte appended", codePage + std::string(1, '\0'), whole, lines + 1},
        {"a NUL byte in the last line", codePage.substr(0, codePage.size() - 4) + std::string(1, '\0') +
                                            codePage.substr(codePage.size() - 4), shorter, lines},
    };
    for (const auto& f : files) {
      SCOPED_TRACE(f.what);
      const auto file = write(f.what, f.bytes);
      const auto rows = load(file);
      EXPECT_EQ(sink.messages, f.toldLine ? told(file, f.toldLine) : std::vector<std::string>{});
      if (!f.rows.empty()) {
        EXPECT_EQ(WithoutCalculations(rows), WithoutCalculations(f.rows));
      }
    }
    // A joined file reads as its two files loaded together.
    prompts.files = {(dir / "cp" / name).string(), (dir / "cp" / name).string()};
    QTest::mouseClick(c.bar->Button(c.load), Qt::LeftButton);
    const auto twice = DataRows(*c.totals);
    EXPECT_EQ(WithoutCalculations(load(dir / "joined" / name)), WithoutCalculations(twice));
    EXPECT_EQ(WithoutCalculations(load(dir / "joined the other way" / name)), WithoutCalculations(twice));
  }
}

}  // namespace

namespace {

// Lines of a summary file as spreadsheets and editors write them load as
// the lines the bars write that they stand for, told nothing, and 保存
// writes the same: a heading whose value is no number is taken with its
// rows (it was left out, and its rows with it); a quoted cell that holds
// a line break, CR LF or a spreadsheet's LF, is one field, the break one
// blank as 保存 writes it, and a line after it is told by its own line in
// the file (the cell's lines were told as cut short); no-break spaces
// around a number or a value are passed over as blanks are (told as no
// number or value); a line of tabs, full-width blanks or no-break spaces
// is passed over as a line of blanks is (told as cut short).  A stray
// quote costs its own line alone: the lines after it load, and it stays
// cut short even where a later line's quote would close it.  So does a
// line of quoted fields whose label lost its closing quote (its fields
// shifted, the length bar took it with the size's text cut).  Blanks after
// a closing quote are no field (an empty field was read there, and the
// fields after it shifted); a quote inside a value that no quote begins, a
// quote doubled inside a quoted value (a spreadsheet's 2"0.5) and text
// right after a value's number (20.51F) are told as a value that is no
// number (their leading figures were taken).
TEST_F(SummaryBarTest, LinesAsSpreadsheetsAndEditorsWriteThemLoadAsTheLinesTheBarsWrite) {
  const std::vector<BarFile> cases = SaveEachBarsFile();
  ASSERT_FALSE(HasFailure());
  using Lines = std::vector<std::string>;
  const std::map<std::string, std::vector<std::size_t>> numberFields = {
      {"ss0", {3}}, {"ss2", {2}}, {"ss4", {2, 4}}, {"et2", {2, 4}}};
  // An edit of a file's lines, given its number fields: the lines it
  // gives (a line may hold the line breaks of a quoted cell), the lines
  // the bars write that read as them, and the lines of the file it gives
  // that were cut short and those whose value is no number.  Field 1 is a
  // text in every bar's file, the wiring file's layer, which its totals do
  // not show.
  struct Edited {
    Lines lines, twin;
    std::vector<std::size_t> cut, value = {};
  };
  const std::pair<const char*, std::function<Edited(const Lines&, const std::vector<std::size_t>&)>> edits[] = {
      {"headings whose value is no number",
       [](const Lines& lines, const std::vector<std::size_t>&) {
         Edited e{{}, lines, {}};
         for (const std::string& line : lines) {
           Lines fields = CommaFields(line);
           if (fields[1].starts_with("--")) fields.back() = "x";
           e.lines.push_back(JoinedFields(fields));
         }
         return e;
       }},
      {"cells holding a line break",
       [](const Lines& lines, const std::vector<std::size_t>&) {
         Edited e{lines, lines, {}};
         Lines fields = CommaFields(lines.back());
         for (const char* cell : {"\"洋風\r\n大便器\"", "\"洋風\n\n大便器\""}) {
           fields[1] = cell;
           e.lines.push_back(JoinedFields(fields));
         }
         for (const char* cell : {"洋風 大便器", "洋風  大便器"}) {
           fields[1] = cell;
           e.twin.push_back(JoinedFields(fields));
         }
         // The two lines span two and three lines of the file.
         e.lines.push_back(JoinedFields({fields[0], fields[1]}));
         e.cut.push_back(lines.size() + 6);
         return e;
       }},
      {"stray quotes",
       [](const Lines& lines, const std::vector<std::size_t>&) {
         Lines stray = CommaFields(lines.back());
         stray[1] = "\"洋風";
         Edited e{lines, lines, {lines.size() + 1, lines.size() + 3}};
         e.lines.insert(e.lines.end(), {JoinedFields(stray), lines.back(), JoinedFields(stray)});
         e.twin.push_back(lines.back());
         return e;
       }},
      {"every field quoted, a quote lost after a data line's field 1",
       [](const Lines& lines, const std::vector<std::size_t>&) {
         Edited e{{}, lines, {}};
         for (const std::string& line : lines) {
           std::string quoted;
           for (const std::string& field : CommaFields(line)) quoted += (quoted.empty() ? "\"" : ",\"") + field + "\"";
           if (e.cut.empty() && !CommaFields(line)[1].starts_with("--")) {
             // A copy of the first data line before it: "ABC 計,"15A" reads
             // as the label "ABC 計," and the size "5A\"".
             std::string lost = quoted;
             lost.erase(lost.find("\",", lost.find("\",\"") + 3), 1);
             e.lines.push_back(lost);
             e.cut.push_back(e.lines.size());
           }
           e.lines.push_back(quoted);
         }
         return e;
       }},
      {"blanks after every closing quote",
       [](const Lines& lines, const std::vector<std::size_t>&) {
         Edited e{{}, lines, {}};
         const char* const blanks[] = {" ", "\t", "　", "\u00A0", " \t "};
         std::size_t k = 0;
         for (const std::string& line : lines) {
           std::string quoted;
           for (const std::string& field : CommaFields(line))
             quoted += (quoted.empty() ? "\"" : ",\"") + field + "\"" + blanks[k++ % std::size(blanks)];
           e.lines.push_back(quoted);
         }
         return e;
       }},
      {"a stray quote inside each data line's value",
       [](const Lines& lines, const std::vector<std::size_t>&) {
         Edited e{{}, lines, {}};
         for (const std::string& line : lines) {
           Lines fields = CommaFields(line);
           if (!fields[1].starts_with("--") && !fields.back().empty()) {
             // "20.5" as "2"0.5" and "4" as "4"", before the line itself.
             fields.back().insert(1, "\"");
             e.lines.push_back(JoinedFields(fields));
             e.value.push_back(e.lines.size());
           }
           e.lines.push_back(line);
         }
         return e;
       }},
      {"values with text after their number, or a quote doubled inside their quotes",
       [](const Lines& lines, const std::vector<std::size_t>&) {
         Edited e{{}, lines, {}};
         for (const std::string& line : lines) {
           Lines fields = CommaFields(line);
           if (!fields[1].starts_with("--") && !fields.back().empty()) {
             // "20.5" as "20.51F" (a line joined on) and as "2""0.5", a
             // spreadsheet's 2"0.5, before the line itself.
             const std::string value = fields.back();
             for (const std::string& edited : {value + "1F", "\"" + value.substr(0, 1) + "\"\"" + value.substr(1) + "\""}) {
               fields.back() = edited;
               e.lines.push_back(JoinedFields(fields));
               e.value.push_back(e.lines.size());
             }
           }
           e.lines.push_back(line);
         }
         return e;
       }},
      {"no-break spaces around the numbers and values",
       [](const Lines& lines, const std::vector<std::size_t>& numbers) {
         Edited e{{}, lines, {}};
         for (const std::string& line : lines) {
           Lines fields = CommaFields(line);
           for (const std::size_t field : numbers)
             if (!fields[field].empty()) fields[field] = "\u00A0" + fields[field] + "\u00A0";
           if (!fields.back().empty()) fields.back() = "\u00A0 " + fields.back() + "\u00A0";
           e.lines.push_back(JoinedFields(fields));
         }
         return e;
       }},
      {"lines of tabs, full-width blanks and no-break spaces",
       [](const Lines& lines, const std::vector<std::size_t>&) {
         Edited e{lines, lines, {}};
         e.lines.insert(e.lines.begin() + 1, {"\t\t", "　　", "\u00A0", "\t,　,\u00A0 "});
         return e;
       }},
  };
  const std::string bom = "\xEF\xBB\xBF";
  for (const BarFile& c : cases) {
    SCOPED_TRACE(c.extension);
    c.showTools();
    const std::string name = std::string("1F-配管.") + c.extension;
    const Lines lines = CrLfLines(FileText(dir / name));
    ASSERT_FALSE(CommaFields(lines.back())[1].starts_with("--")) << lines.back();
    for (std::size_t k = 0; k < std::size(edits); ++k) {
      SCOPED_TRACE(edits[k].first);
      const Edited e = edits[k].second(lines, numberFields.at(c.extension));
      // The quantity and wiring files have no headings.
      if (e.lines == lines) continue;
      // In UTF-8, which holds the no-break space; each file under the name
      // its calculations are labelled with.
      const auto write = [&](const std::string& folder, const Lines& written) {
        std::filesystem::create_directories(dir / folder);
        std::string text = bom;
        for (const std::string& line : written) text += line + "\r\n";
        std::ofstream(dir / folder / name, std::ios::binary) << text;
        return dir / folder / name;
      };
      const LoadedAndSaved twin = LoadAndSave(c, write("twin" + std::to_string(k), e.twin), "twin.saved");
      ASSERT_EQ(twin.told, Lines{});
      const auto file = write("edited" + std::to_string(k), e.lines);
      const LoadedAndSaved read = LoadAndSave(c, file, "edited.saved");
      std::string told;
      for (const auto& [why, numbers] : {std::pair{"項目が足りない", e.cut}, {"値が数値でないか、合計が大きすぎる", e.value}}) {
        if (numbers.empty()) continue;
        std::string list;
        for (const std::size_t line : numbers) list += (list.empty() ? "" : ", ") + std::to_string(line);
        told += FormatString("%s%s の%s行を合計から除きました（%s 行目）", told.empty() ? "" : "\n",
                             file.string().c_str(), why, list.c_str());
      }
      EXPECT_EQ(read.told, told.empty() ? Lines{} : Lines{told});
      EXPECT_EQ(read.totals, twin.totals);
      EXPECT_EQ(read.saved, twin.saved);
    }
  }
}

/// The data rows of a bar's view (label or name, and size) with the sum of
/// the values their quantities read as; headings apart.
std::map<std::pair<std::string, std::string>, double> RowValues(const SummaryGrid& grid) {
  std::map<std::pair<std::string, std::string>, double> values;
  for (int r = grid.FixedRows(); r < grid.RowCount(); ++r)
    if (!grid.Text(r, 1).empty() && !grid.Text(r, 1).starts_with("--"))
      values[{grid.Text(r, 1), grid.Text(r, 2)}] += EvaluateQuantityText(grid.Text(r, 4));
  return values;
}

// A text typed into a quantity or a calculation cell is taken as the bar's
// file, saved and loaded back, reads it.  A quantity that a load leaves out
// (10m, 1"2.5 and ２．５ｍ, with text after its number or a quote; abc, no
// number) is refused with why, and so are, in the length and duct bars'
// subtotals, a size that puts a heading's mark into its line and a value
// on a heading's row: the cell keeps its text, where the bar showed and
// totalled it and 読込 of its 保存 left the row out as a value that is no
// number, or took it for a heading moved there with the rows below it.  A
// calculation holding such a mark is the row's own: taken, and read back.
// A quantity of the pick-up, which the totals read, is refused alike.
// A quantity typed in full width with ， blanks around is taken without its
// blanks, a calculation with ー and － gives its quantity, and 保存 then
// 読込 give back the rows and totals the bar showed without a word.  The
// wiring bar's grids take no typing.
TEST_F(SummaryBarTest, ATextTypedIntoACellIsTakenAsTheBarsFileReadsItBack) {
  frame->Document().entities.clear();
  prompts.answer = PromptAnswer::Yes;
  AddPipe(1.5, "A-a");
  AddPipe(2.5, "D-0");
  AddQuantityText("弁－20A－2");
  AddQuantityText("弁－25A－3");
  AddDuctRun();
  frame->Records.PenNumberTable.Insert(1'050'040'000u, "500×400", 1, 0, {});
  AddDuctRun(1'050'040'000u, "4.0");
  FrameSummaryBars& bars = frame->SummaryBars();
  const struct {
    const char* extension;
    std::function<void()> collect;
    SummaryBar* bar;
    int pickupView, pickupQuantity, savedView, save, load;
    bool headings;
  } cases[] = {
      {"ss0",
       [&] {
         frame->ShowPipeTools();
         Click(1710);
       },
       bars.Length(), 1716, 4, 1717, 1712, 1713, true},
      {"ss2",
       [&] {
         frame->ShowQuantityTools();
         QTest::mouseClick(bars.Quantity()->Button(1720), Qt::LeftButton);
       },
       bars.Quantity(), 1725, 4, 1726, 1722, 1723, false},
      {"ss4",
       [&] {
         ASSERT_TRUE(ChooseMenuItem("ﾀﾞｸﾄ付属品 集計ツール (&U)"));
         frame->ShowDuctTools();
       },
       bars.Duct(), 1767, 5, 1768, 1763, 1764, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extension);
    ASSERT_NO_FATAL_FAILURE(c.collect());
    // The pick-up's quantity, which the totals read, as well.
    QTest::mouseClick(c.bar->Button(c.pickupView), Qt::LeftButton);
    SummaryGridView* pickup = c.bar->GridView(0);
    ASSERT_TRUE(pickup->isVisible());
    const std::string picked = pickup->Grid().Text(1, c.pickupQuantity);
    sink.messages.clear();
    ASSERT_NO_FATAL_FAILURE(Retype(pickup, 1, c.pickupQuantity, "12.51F"));
    QApplication::processEvents();
    EXPECT_EQ(pickup->Grid().Text(1, c.pickupQuantity), picked);
    EXPECT_EQ(sink.messages, std::vector<std::string>{"数量「12.51F」は数値のあとに文字があるため入力できません"});

    QTest::mouseClick(c.bar->Button(c.savedView), Qt::LeftButton);
    SummaryGridView* view = c.bar->GridView(1);
    ASSERT_TRUE(view->isVisible());
    const SummaryGrid& grid = view->Grid();
    std::vector<int> rows, headings;
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r)
      (grid.Text(r, 1).starts_with("--") ? headings : rows).push_back(r);
    ASSERT_GE(rows.size(), 2u);
    ASSERT_EQ(headings.empty(), !c.headings);
    const auto refused = [&](int r, int column, const char* typed, const std::string& why) {
      SCOPED_TRACE(typed);
      const std::string before = grid.Text(r, column), quantity = grid.Text(r, 4);
      sink.messages.clear();
      ASSERT_NO_FATAL_FAILURE(Retype(view, r, column, typed));
      QApplication::processEvents();  // the refusal, told once the editor has closed
      EXPECT_EQ(grid.Text(r, column), before);
      EXPECT_EQ(grid.Text(r, 4), quantity);
      EXPECT_EQ(sink.messages,
                std::vector<std::string>{grid.Text(0, column) + "「" + typed + "」は" + why + "ため入力できません"});
    };
    for (const auto& [typed, why] : {std::pair{"10m", "数値のあとに文字がある"},
                                     {"1\"2.5", "引用符（\"）を含む"},
                                     {"２．５ｍ", "数値のあとに文字がある"},
                                     {"abc", "数値として読めない"}})
      refused(rows[0], 4, typed, why);
    if (c.headings) {
      refused(rows[1], 2, "--abc", "見出しの印（-- や 小計[）を含む");
      refused(headings[0], 4, "5", "見出しの行では合計されない");
      sink.messages.clear();
      ASSERT_NO_FATAL_FAILURE(Retype(view, rows[1], 3, "小計[x]"));
      QApplication::processEvents();
      EXPECT_EQ(sink.messages, std::vector<std::string>{});
      EXPECT_EQ(grid.Text(rows[1], 3), "小計[x]");
    }
    sink.messages.clear();
    ASSERT_NO_FATAL_FAILURE(Retype(view, rows[0], 4, "　１，２３４．５ "));
    EXPECT_EQ(grid.Text(rows[0], 4), "１，２３４．５");
    ASSERT_NO_FATAL_FAILURE(Retype(view, rows[1], 3, "ー1.125×－２"));
    EXPECT_EQ(EvaluateQuantityText(grid.Text(rows[1], 4)), c.headings ? 2.3 : 2.25);
    QApplication::processEvents();
    EXPECT_EQ(sink.messages, std::vector<std::string>{});
    const auto shown = RowValues(grid);
    EXPECT_EQ(shown.at({grid.Text(rows[0], 1), grid.Text(rows[0], 2)}), 1234.5);

    const auto file = dir / (std::string("typed.") + c.extension);
    prompts.saveAs = file.string();
    QTest::mouseClick(c.bar->Button(c.save), Qt::LeftButton);
    prompts.files = {file.string()};
    QTest::mouseClick(c.bar->Button(c.load), Qt::LeftButton);
    EXPECT_EQ(sink.messages, std::vector<std::string>{});
    EXPECT_EQ(RowValues(grid), shown);
  }

  // The wiring bar's grand total: neither a double click nor a key opens
  // an editor.
  ASSERT_NO_FATAL_FAILURE(ChooseWiringEntries());
  ASSERT_NE(AddWiringRun(4.0, -1000.0), nullptr);
  ASSERT_TRUE(ChooseMenuItem("配線線分 集計ツール (&T)"));
  CAtaiShuukeiHaisenDlgbar* wiring = bars.Wiring();
  QTest::mouseClick(wiring->Button(1736), Qt::LeftButton);
  SummaryGridView* grand = wiring->GridView(2);
  ASSERT_TRUE(grand->isVisible());
  ASSERT_GT(grand->Grid().RowCount(), 1);
  const std::string total = grand->Grid().Text(1, 4);
  const QPoint at = grand->visualRect(grand->IndexOf(1, 4)).center();
  QTest::mouseDClick(grand->viewport(), Qt::LeftButton, {}, at);
  QTest::keyClick(grand, Qt::Key_F2);
  QTest::keyClicks(grand, "9");
  EXPECT_EQ(qobject_cast<QLineEdit*>(QApplication::focusWidget()), nullptr);
  EXPECT_EQ(grand->Grid().Text(1, 4), total);
}

// In real message boxes, whose event loop takes the focus: a quantity that
// is no number typed into a cell is refused in one box, entered with
// Return or left for another cell, and the cell keeps its text.
TEST_F(SummaryBarTest, ATextACellRefusesIsToldInOneBox) {
  shelltest::BoxedMessageSink boxes;
  Click(1710);  // 集計+
  Click(1717);  // the subtotals
  SummaryGridView* view = bar->GridView(1);
  const SummaryGrid& grid = view->Grid();
  const int r = RowLabelled(grid, "ABC.機械室･便所 計");
  ASSERT_GT(r, 0);
  const std::string quantity = grid.Text(r, 4);
  for (const bool entered : {true, false}) {
    SCOPED_TRACE(entered ? "entered" : "left");
    boxes.boxes = 0;
    boxes.messages.clear();
    // The main window active again after the box before.
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    QLineEdit* editor = nullptr;
    ASSERT_NO_FATAL_FAILURE(OpenCellEditor(view, r, 4, &editor));
    editor->selectAll();
    QInputMethodEvent typing;
    typing.setCommitString(QStringLiteral("10m"));
    QApplication::sendEvent(editor, &typing);
    if (entered) QTest::keyClick(editor, Qt::Key_Return);
    else QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(view->IndexOf(r, 2)).center());
    shelltest::HandlePostedEvents();
    shelltest::HandlePostedEvents();
    EXPECT_EQ(boxes.messages, std::vector<std::string>{"数量「10m」は数値のあとに文字があるため入力できません"});
    EXPECT_EQ(boxes.boxes, 1);
    EXPECT_EQ(grid.Text(r, 4), quantity);
  }
}

/// Texts an estimator may type into a quantity or a calculation cell:
/// numbers in half and full width, digit-group commas in their place and
/// not, signs and the minus forms of an input method, exponents, values at
/// a rounding half; with units, comments, quotes, brackets, operators,
/// commas and words before or after them, a heading's marks (in the code
/// page's dash "―" and the em dash too) and a heading's words without
/// dashes, blanks around them, and blanks alone.
std::vector<std::string> TypedCellTexts(std::size_t count, unsigned seed) {
  std::mt19937 random(seed);
  const auto below = [&](std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random); };
  const auto pick = [&](std::initializer_list<const char*> list) { return std::string(list.begin()[below(list.size())]); };
  const auto chance = [&](std::size_t percent) { return below(100) < percent; };
  const auto fullWidth = [](const std::string& half) {
    std::string wide;
    for (const char c : half) {
      if (c >= '0' && c <= '9') wide += std::string("\xEF\xBC") + static_cast<char>('\x90' + (c - '0'));
      else if (c == '.') wide += "．";
      else if (c == ',') wide += "，";
      else if (c == '-') wide += "－";
      else if (c == '+') wide += "＋";
      else wide += c;
    }
    return wide;
  };
  const auto number = [&] {
    std::string text;
    if (chance(20)) {
      text = pick({"0.05", "0.25", "0.35", "1.45", "2.25", "2.675", "1.005", "0.125", "12.5"});
    } else {
      std::string digits = std::to_string(below(chance(30) ? 10'000'000 : 1'000));
      if (chance(25)) {
        // Digit-group commas, in their place or not.
        const std::size_t step = chance(80) ? 3 : 1 + below(4);
        for (std::size_t at = digits.size(); at > step; at -= step) digits.insert(at - step, ",");
      }
      text = digits;
      if (chance(50)) text += "." + std::to_string(below(1000));
    }
    if (chance(8)) text += pick({"e3", "E-2", "e+1", "e", "d2"});
    if (chance(30)) text = pick({"-", "－", "ー", "−", "‐", "+", "＋", "--"}) + text;
    return chance(35) ? fullWidth(text) : text;
  };
  std::vector<std::string> texts;
  while (texts.size() < count) {
    std::string text;
    switch (below(10)) {
      case 0:
      case 1:
        text = number();
        break;
      case 2:
        text = number() + pick({"m", "ｍ", "H", "A", "F", "個", " m", "mm", "%", "°", "[x]", "［台］個", "ｍ２", "1F"});
        break;
      case 3:
        text = pick({"[x]", "m", "約", "［１Ｆ］", "[a][b]", "x "}) + number();
        break;
      case 4: {
        text = number();
        // At a character's start: a quote typed inside a full-width digit
        // splits no character.
        std::size_t at = below(text.size() + 1);
        while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
        text = chance(50) ? text.insert(at, "\"") : "\"" + text + "\"" + (chance(50) ? number() : "");
        break;
      }
      case 5:
        text = pick({"(", "（", "{", "｛", "|"}) + number() + pick({")", "）", "}", "｝", "|", ""});
        break;
      case 6:
        text = number() + pick({"+", "-", "*", "/", "×", "÷", "＋", "＊", "／", "^", "<", "+[x]", "*"}) +
               (chance(80) ? number() : "");
        break;
      case 7:
        text = pick({"", " ", "　", "\t", "\u00A0", " 　 ", "\u00A0\u00A0"});
        break;
      case 8:
        text = pick({"abc", "cos", "π", "2*", "%", "--abc", "－－３", "ーー５", "--5", "-- 2", "a小計[b]",
                     "配管小計［x］", "[x]", "1,5", "１，５", "1,234,567.5", "１，２３４．５", "小計", "――abc",
                     "——abc", "――３", "―― 2", "―5", "――保温――", "＝＝保温＝＝", "─ ─保温", "保温小計", "保温計[x]",
                     "保温小計 [x]", "保温", "保温[x]"});
        break;
      default:
        text = number() + pick({",", "，", "、", " "}) + number();
        break;
    }
    if (chance(30)) text = pick({" ", "　", "\u00A0", "\t", "  "}) + text;
    if (chance(30)) text += pick({" ", "　", "\u00A0", "\t"});
    texts.push_back(std::move(text));
  }
  return texts;
}

// A text typed into a quantity or a calculation cell of the view a bar
// saves is taken or refused as a load reads the line its 保存 writes of it:
// on 300 random texts in each of the length, quantity and duct bars, each
// cell takes a text exactly where its line, written and read back, is
// taken, and at the value the bar reads in its cell (the calculation's at
// the quantity it gives), and each refusal is told once, for the reason a
// load tells of the line.  Each text is typed through the grid's model, as
// its editor hands it over; a refused one is put into the cell as a cell
// that takes every text held it, and written so.
TEST_F(SummaryBarTest, ACellTakesATypedTextWhereTheLoadTakesTheLineItsSaveWrites) {
  const std::vector<std::string> texts = TypedCellTexts(300, 20261218);
  frame->Document().entities.clear();
  prompts.answer = PromptAnswer::Yes;
  AddPipe(1.5, "A-a");
  AddQuantityText("弁－20A－2");
  AddDuctRun();
  FrameSummaryBars& bars = frame->SummaryBars();
  const std::string pipeSize = frame->Records.PenNumberTable.GetName(pen);
  using Loaded = std::map<std::string, std::string>;  // a loaded row's value by its label
  const auto loaded = [](const SummaryGrid& grid, int valueColumn) {
    Loaded rows;
    for (int r = grid.FixedRows(); r < grid.RowCount(); ++r)
      if (grid.Text(r, 1).starts_with("R")) rows[grid.Text(r, 1)] = grid.Text(r, valueColumn);
    return rows;
  };
  const struct {
    const char* extension;
    std::function<void()> collect;
    SummaryBar* bar;
    int savedView;
    const char* heading;  // each row's own heading; none in a file without
    std::function<void(SummaryGrid&, int r)> fill;
    std::function<Loaded(const std::string&)> load;
    std::function<int(const std::string&)> save;
  } cases[] = {
      {"ss0",
       [&] {
         frame->ShowPipeTools();
         Click(1710);
       },
       bars.Length(), 1717, "--配管小計[c]--",
       [&](SummaryGrid& grid, int r) {
         grid.SetText(r, 2, pipeSize);
         grid.SetData(r, 2, pen);
       },
       [&](const std::string& path) {
         LengthSummary fresh;
         fresh.ReadSummaryFile(path, LengthSummary::kSubtotalView);
         return loaded(fresh.Grid(LengthSummary::kSubtotalView), 4);
       },
       [&](const std::string& path) { return bars.Length()->Summary().WriteSummaryFile(path, 1); }},
      {"ss2",
       [&] {
         frame->ShowQuantityTools();
         QTest::mouseClick(bars.Quantity()->Button(1720), Qt::LeftButton);
       },
       bars.Quantity(), 1726, nullptr,
       [&](SummaryGrid& grid, int r) {
         grid.SetData(r, 1, 7);
         grid.SetText(r, 2, "20A");
       },
       [&](const std::string& path) {
         QuantitySummary fresh;
         fresh.ReadSummaryFile(path, QuantitySummary::kPickupView);
         return loaded(fresh.Grid(QuantitySummary::kPickupView), 4);
       },
       [&](const std::string& path) { return bars.Quantity()->Summary().WriteSummaryFile(path, 1); }},
      {"ss4",
       [&] {
         ASSERT_TRUE(ChooseMenuItem("ﾀﾞｸﾄ付属品 集計ツール (&U)"));
         frame->ShowDuctTools();
       },
       bars.Duct(), 1768, "--亜鉛鉄板ﾀﾞｸﾄ小計[c]--",
       [&](SummaryGrid& grid, int r) {
         grid.SetData(r, 1, 32001);
         grid.SetText(r, 2, "400×300");
         grid.SetData(r, 2, 1'040'030'000u);
       },
       [&](const std::string& path) {
         DuctSummary fresh;
         fresh.ReadSummaryFile(path, DuctSummary::kSubtotalView, &frame->Records.PenNumberTable);
         return loaded(fresh.Grid(DuctSummary::kSubtotalView), 4);
       },
       [&](const std::string& path) { return bars.Duct()->Summary().WriteSummaryFile(path, 1); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extension);
    ASSERT_NO_FATAL_FAILURE(c.collect());
    QTest::mouseClick(c.bar->Button(c.savedView), Qt::LeftButton);
    SummaryGridView* view = c.bar->GridView(1);
    SummaryGrid& grid = view->Grid();
    for (const int column : {4, 3}) {
      SCOPED_TRACE(column == 4 ? "quantity" : "calculation");
      // A row for each text, below a heading of its own.
      grid.DeleteDataRows();
      std::vector<int> rows;
      for (std::size_t i = 0; i < texts.size(); ++i) {
        if (c.heading) grid.SetText(grid.AppendRow(), 1, c.heading);
        const int r = grid.AppendRow();
        grid.SetText(r, 1, "R" + std::to_string(i));
        c.fill(grid, r);
        grid.SetText(r, 3, "1.5");
        grid.SetText(r, 4, "1.5");
        rows.push_back(r);
      }
      view->Refresh();
      // The bar shows its grid anew after each edit, queued to the grid's
      // view: the cells alone matter here, shown once.
      const auto showOnce = [&] {
        QCoreApplication::removePostedEvents(view, QEvent::MetaCall);
        view->Refresh();
      };
      sink.messages.clear();
      std::vector<bool> taken;
      for (std::size_t i = 0; i < texts.size(); ++i)
        taken.push_back(view->model()->setData(view->IndexOf(rows[i], column), QString::fromStdString(texts[i])));
      showOnce();
      QApplication::processEvents();
      const std::vector<std::string> refusals = sink.messages;
      const auto refused = static_cast<std::size_t>(std::count(taken.begin(), taken.end(), false));
      EXPECT_EQ(refusals.size(), refused);
      // A refused text as a cell that takes every text holds it.
      for (std::size_t i = 0; i < texts.size(); ++i) {
        if (taken[i]) continue;
        grid.SetText(rows[i], column, texts[i]);
        view->onEdited(rows[i], column);
      }
      showOnce();
      const std::string path = (dir / (std::string("corpus.") + c.extension)).string();
      ASSERT_EQ(c.save(path), 1);
      sink.messages.clear();
      const Loaded read = c.load(path);
      std::vector<std::string> differ;
      for (std::size_t i = 0; i < texts.size(); ++i) {
        const auto it = read.find("R" + std::to_string(i));
        const bool loadTakes = it != read.end();
        const double shown = EvaluateQuantityText(grid.Text(rows[i], 4));
        const double back = loadTakes ? EvaluateQuantityText(it->second) : 0.0;
        if (taken[i] != loadTakes || (taken[i] && shown != back))
          differ.push_back(FormatString("[%s] the cell %s it at %.17g, the load %s it at %.17g", texts[i].c_str(),
                                        taken[i] ? "takes" : "refuses", shown, loadTakes ? "takes" : "refuses", back));
      }
      EXPECT_EQ(differ, std::vector<std::string>{});
      // The reasons of the refusals are those the load tells.
      const auto anyRefusal = [&](const char* why) {
        return std::any_of(refusals.begin(), refusals.end(),
                           [&](const std::string& m) { return m.find(why) != std::string::npos; });
      };
      const std::string told = std::accumulate(sink.messages.begin(), sink.messages.end(), std::string());
      EXPECT_EQ(anyRefusal("見出しの印"), told.find("見出しの位置がずれた") != std::string::npos) << told;
      EXPECT_EQ(anyRefusal("数量「"), told.find("値が数値でないか") != std::string::npos) << told;
    }
  }
}

}  // namespace
