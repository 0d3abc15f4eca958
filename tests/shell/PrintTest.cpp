// Printing on the offscreen main window: Ctrl+P, the menu item
// "印刷(&P)..." with its print page and tool button, the print options
// asked once per run, the exports, the print area and pen dialogs, the
// batch list, the print base point picked with the mouse, and every
// output form with everything selected.  The printer is a PDF file; the
// dialogs answer from the test.
#include <gtest/gtest.h>

#include <QAction>
#include <QBuffer>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QImageReader>
#include <QInputDialog>
#include <QMenuBar>
#include <QMimeData>
#include <QPageLayout>
#include <QPrinter>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <QTransform>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include <zlib.h>

#include "document/DrawingLifecycle.h"
#include "document/PrintDialogModels.h"
#include "geometry/canvas/CanvasGlyphCache.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CTORMELINDoc.h"
#include "platform/FileIo.h"
#include "shell/CMainFrame.h"
#include "shell/CTORMELINView.h"
#include "shell/CommandActions.h"
#include "shell/ModalAnswers.h"
#include "shell/PrintDialogs.h"
#include "shell/ScriptedPrintDialogs.h"
#include "shell/ShellTestSupport.h"
#include "shell/ViewCommands.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "toolbars/ui/PageWidget.h"
#include "toolbars/ui/ToolDialogbarWidget.h"

namespace fs = std::filesystem;
using K = CommandKind;
using shelltest::ScriptedPrintDialogs;

namespace {

int PdfPages(const fs::path& path) {
  const std::string bytes = testsupport::ReadFileBytes(path);
  int pages = 0;
  for (std::size_t at = bytes.find("/Type /Page"); at != std::string::npos; at = bytes.find("/Type /Page", at + 1))
    if (bytes.compare(at, 12, "/Type /Pages") != 0) ++pages;
  return bytes.starts_with("%PDF") ? pages : -1;
}

/// The streams of a PDF file (the page's drawing and pictures), which two
/// prints of one page share; the rest holds the time of printing.
std::vector<std::string> PdfStreams(const fs::path& path) {
  const std::string bytes = testsupport::ReadFileBytes(path);
  constexpr std::string_view kStart = ">>\nstream\n";
  std::vector<std::string> streams;
  for (std::size_t at = bytes.find(kStart); at != std::string::npos; at = bytes.find(kStart, at)) {
    at += kStart.size();
    const std::size_t end = bytes.find("\nendstream", at);
    if (end == std::string::npos) break;
    streams.push_back(bytes.substr(at, end - at));
  }
  return streams;
}

/// The page's drawing in a PDF file: the box of every path painted and of
/// every clip, in points from the page's lower left corner.
struct PdfDrawing {
  std::vector<QRectF> painted;
  std::vector<QRectF> clips;
};

/// Reads the page streams of a PDF file that Qt wrote (paths, clips and
/// transformations; Flate-compressed streams are inflated).
PdfDrawing ReadPdfDrawing(const fs::path& path) {
  PdfDrawing drawing;
  for (const std::string& stream : PdfStreams(path)) {
    std::string content(std::max<std::size_t>(stream.size() * 8, 1 << 16), '\0');
    for (int round = 0;; ++round) {
      uLongf size = content.size();
      const int status = uncompress(reinterpret_cast<Bytef*>(content.data()), &size,
                                    reinterpret_cast<const Bytef*>(stream.data()), stream.size());
      if (status == Z_BUF_ERROR && round < 6) {
        content.resize(content.size() * 4);
        continue;
      }
      content.resize(status == Z_OK ? size : 0);
      break;
    }
    // Pictures and fonts are no drawing.
    if (content.find('\0') != std::string::npos) continue;
    std::vector<QTransform> saved;
    QTransform ctm;
    std::vector<double> operands;
    std::vector<QPointF> points;
    bool clipping = false;
    std::istringstream tokens(content);
    std::string token;
    auto take = [&](std::size_t pairs) {
      for (std::size_t i = operands.size() - std::min(operands.size(), pairs * 2); i + 1 < operands.size(); i += 2)
        points.push_back(ctm.map(QPointF(operands[i], operands[i + 1])));
    };
    auto box = [&] {
      QRectF r;
      if (!points.empty()) {
        const auto [minX, maxX] = std::minmax_element(points.begin(), points.end(),
                                                      [](const QPointF& a, const QPointF& b) { return a.x() < b.x(); });
        const auto [minY, maxY] = std::minmax_element(points.begin(), points.end(),
                                                      [](const QPointF& a, const QPointF& b) { return a.y() < b.y(); });
        r = QRectF(QPointF(minX->x(), minY->y()), QPointF(maxX->x(), maxY->y()));
      }
      return r;
    };
    while (tokens >> token) {
      std::erase_if(token, [](char c) { return c == '[' || c == ']'; });
      char* end = nullptr;
      const double number = std::strtod(token.c_str(), &end);
      if (!token.empty() && end == token.c_str() + token.size()) {
        operands.push_back(number);
        continue;
      }
      if (token == "m" || token == "l") {
        take(1);
      } else if (token == "c") {
        take(3);
      } else if (token == "v" || token == "y") {
        take(2);
      } else if (token == "re" && operands.size() >= 4) {
        const double* r = &operands[operands.size() - 4];
        for (const QPointF& corner : {QPointF(r[0], r[1]), QPointF(r[0] + r[2], r[1] + r[3])})
          points.push_back(ctm.map(corner));
      } else if (token == "cm" && operands.size() >= 6) {
        const double* m = &operands[operands.size() - 6];
        ctm = QTransform(m[0], m[1], m[2], m[3], m[4], m[5]) * ctm;
      } else if (token == "q") {
        saved.push_back(ctm);
      } else if (token == "Q" && !saved.empty()) {
        ctm = saved.back();
        saved.pop_back();
      } else if (token == "W" || token == "W*") {
        clipping = true;
      } else if (token == "S" || token == "s" || token == "f" || token == "F" || token == "f*" || token == "B" ||
                 token == "B*" || token == "b" || token == "b*" || token == "n") {
        if (token != "n") drawing.painted.push_back(box());
        if (clipping) drawing.clips.push_back(box());
        clipping = false;
        points.clear();
      }
      operands.clear();
    }
  }
  return drawing;
}

/// Millimetres of points.
double Mm(double points) { return points * 25.4 / 72.0; }

/// Whether two boxes meet (edges and boxes of lines, which have no area,
/// included).
bool Meets(const QRectF& a, const QRectF& b) {
  return a.left() <= b.right() && b.left() <= a.right() && a.top() <= b.bottom() && b.top() <= a.bottom();
}

/// The picture on the clipboard as PNG bytes; empty when there is none.
std::string ClipboardPng() {
  const QMimeData* data = QGuiApplication::clipboard()->mimeData();
  if (!data || !data->hasImage()) return {};
  QBuffer png;
  png.open(QIODevice::WriteOnly);
  qvariant_cast<QImage>(data->imageData()).save(&png, "PNG");
  return png.data().toStdString();
}

class PrintTest : public ::testing::Test {
 protected:
  void SetUp() override {
    shelltest::ClearSettings();
    frame = std::make_unique<CMainFrame>();
    frame->SetDocumentPrompts(&prompts);
    frame->SetPrintDialogs(&dialogs);
    // Whatever printers the machine has, the tests print to PDF files.
    QPrinter& printer = *frame->Printer();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setResolution(600);
    printer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                      QPageLayout::Millimeter));
    ASSERT_TRUE(frame->Lifecycle().NewDocument());
    // Drawing millimetres are paper millimetres.
    frame->CheckScale(1.0, false);
    Doc().AddEntity(std::make_unique<CDataSen>(0, 0, 100, 0), 0, 0, 0);
    Doc().AddEntity(std::make_unique<CDataSen>(0, 0, 0, 60), 0, 0, 0);
    frame->resize(1000, 700);
    frame->show();
    frame->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    View().setFocus();
    View().FitPaper();
  }
  void TearDown() override {
    CanvasGlyphCache::SetPrintFault(false);
    frame.reset();
    shelltest::ClearSettings();
  }

  CTORMELINView& View() { return frame->View(); }
  CTORMELINDoc& Doc() { return frame->Document(); }
  std::optional<K> Current() { return View().Activation().CurrentKind(); }
  void CtrlP() { QTest::keyClick(&View(), Qt::Key_P, Qt::ControlModifier); }
  /// The print page's button with this caption.
  QToolButton* PageButton(const char* text) {
    PageWidget* page = frame->ToolPagesWidget()->Page(ToolPageId::Print);
    for (QToolButton* button : page->findChildren<QToolButton*>())
      if (button->text() == QString::fromUtf8(text)) return button;
    ADD_FAILURE() << text;
    return nullptr;
  }
  void OpenPrintPage() {
    QAction* item = shelltest::FindMenuItem(frame->menuBar()->actions(), QStringLiteral("印刷(&P)..."));
    ASSERT_NE(item, nullptr);
    item->trigger();
    ASSERT_EQ(Current(), K::FilePrinter);
    ASSERT_TRUE(frame->ToolPagesWidget()->Page(ToolPageId::Print)->isVisible());
  }
  /// Ctrl+P writes the printer's page as a JPEG picture at 100 dots per
  /// inch.
  void PrintPagesAsPictures() {
    frame->Printer()->setResolution(100);
    dialogs.outputForm = CSetPrnBefore::kJpeg;
  }
  /// Prints the page with Ctrl+P into the picture `name`.
  QImage PrintedPage(const char* name) {
    prompts.saveAs = (dir / name).string();
    CtrlP();
    return QImage(QString::fromStdString((dir / name).string()));
  }
  /// The pixels whose grey differs by more than a quarter between two
  /// pages; every pixel when their sizes differ.
  static int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return std::max(a.width() * a.height(), b.width() * b.height());
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x) differing += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 64;
    return differing;
  }
  /// The printed length in millimetres of the drawing's line that runs
  /// right from the print origin at the page's centre.
  double InkedLength(const char* name) {
    const QImage image = PrintedPage(name);
    if (image.isNull()) return -1.0;
    int last = image.width() / 2;
    for (int x = image.width() / 2; x < image.width(); ++x)
      for (int dy = -3; dy <= 3; ++dy)
        if (qGray(image.pixel(x, image.height() / 2 + dy)) < 200) last = x;
    return (last - image.width() / 2) * 25.4 / 100;
  }
  /// The text of the print page's scale list, without the blanks that
  /// align it.
  QString ShownScale() {
    auto* scales = frame->ToolPagesWidget()->Page(ToolPageId::Print)->findChild<QComboBox*>();
    return scales ? scales->currentText().trimmed() : QString();
  }
  QPoint Pixel(double x, double y) {
    View().Canvas().WorldToDevice(x, y);
    return QPoint(static_cast<int>(std::floor(x)), static_cast<int>(std::floor(y)));
  }

  testsupport::TempDir dir;
  testsupport::RecordingSink sink;
  shelltest::ScriptedPrompts prompts;
  ScriptedPrintDialogs dialogs;
  std::unique_ptr<CMainFrame> frame;
};

TEST_F(PrintTest, CtrlPPrintsToAPdfAndAsksForTheOptionsOnlyOnce) {
  EXPECT_TRUE(frame->Actions().Find(57608)->isEnabled());
  dialogs.outputForm = CSetPrnBefore::kRaster;
  prompts.saveAs = (dir / "raster.pdf").string();
  CtrlP();
  EXPECT_EQ(dialogs.optionsShown, 1);
  EXPECT_EQ(PdfPages(dir / "raster.pdf"), 1);
  EXPECT_NE(testsupport::ReadFileBytes(dir / "raster.pdf").find("/Subtype /Image"), std::string::npos);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1)
      << "no partial file is left";
  EXPECT_EQ(View().OutputMode, CSetPrnBefore::kRaster);

  // The second print of the run keeps the options.
  dialogs.outputForm = CSetPrnBefore::kVector;
  prompts.saveAs = (dir / "again.pdf").string();
  CtrlP();
  EXPECT_EQ(dialogs.optionsShown, 1);
  EXPECT_EQ(PdfPages(dir / "again.pdf"), 1);
  EXPECT_EQ(View().PageCounter, 2);
  EXPECT_NE(std::find(sink.status.begin(), sink.status.end(), "通常モードで印刷(白黒)"), sink.status.end());

  // A cancelled file dialog prints nothing.
  prompts.saveAs.clear();
  CtrlP();
  EXPECT_EQ(View().PageCounter, 2);
}

TEST_F(PrintTest, AFailedPdfPrintKeepsTheOldFileRemovesItsPartialFileAndSaysSo) {
  dialogs.outputForm = CSetPrnBefore::kVector;
  const fs::path target = dir / "plan.pdf";
  prompts.saveAs = target.string();
  CtrlP();
  const std::string old = testsupport::ReadFileBytes(target);
  ASSERT_EQ(PdfPages(target), 1);
  struct Case {
    const char* name;
    FileWriteFault fault;
    bool readOnly;
    std::string reason;
  };
  const std::string written = target.string() + " に書き込めません: ";
  const Case cases[] = {
      {"disk full while printing", FileWriteFault::Write, false, written + "ファイルを最後まで書けませんでした"},
      {"disk full at the flush", FileWriteFault::Flush, false,
       written + "ディスクの空きが足りません (" + std::strerror(ENOSPC) + ")"},
      {"rename fails", FileWriteFault::Rename, false,
       target.string() + " を置き換えられません: 読み書きの途中でエラーが発生しました (" + std::strerror(EIO) + ")"},
      {"read-only target", FileWriteFault::None, true, written + "読み取り専用のファイルです"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sink.messages.clear();
    sink.status.clear();
    if (c.readOnly) fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    SetFileWriteFault(c.fault, "plan.pdf");
    CtrlP();
    SetFileWriteFault(FileWriteFault::None);
    EXPECT_EQ(testsupport::ReadFileBytes(target), old);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir.path())) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"plan.pdf"});
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].find("ファイルに保存できませんでした。"), std::string::npos) << sink.messages[0];
    EXPECT_NE(sink.messages[0].find(c.reason), std::string::npos) << sink.messages[0];
    ASSERT_FALSE(sink.status.empty());
    EXPECT_EQ(sink.status.back(), "ファイルに保存できませんでした。");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write);
  }
  // A long name that fits the folder is printed too.
  std::string name;
  for (int i = 0; i < 82; ++i) name += "図";
  prompts.saveAs = (dir / (name + ".pdf")).string();
  CtrlP();
  EXPECT_EQ(PdfPages(dir / (name + ".pdf")), 1);
  // So is one in a folder named in code page 932 (図面), which has no text
  // of its own.
  const fs::path folder = dir / std::string("\x90\x7D\x96\xCA");
  fs::create_directory(folder);
  prompts.saveAs = (folder / "plan.pdf").string();
  sink.messages.clear();
  CtrlP();
  EXPECT_TRUE(sink.messages.empty()) << sink.messages.front();
  EXPECT_EQ(PdfPages(folder / "plan.pdf"), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1) << "no partial file is left";
}

TEST_F(PrintTest, APrintOrExportThatMemoryRunsOutForKeepsTheOldFileLeavesNoPartialFileAndSaysSoOnce) {
  // The text is drawn after the lines: the page is cut short there.
  Doc().AddEntity(std::make_unique<CDataMoji>("配管", 0, 10, 10, 5, 5, 0, 0, 0), 0, 0, 0);
  frame->Printer()->setResolution(100);
  struct Case {
    const char* name;
    int form;
    const char* file;
  };
  const Case cases[] = {
      {"vector PDF", CSetPrnBefore::kVector, "vector.pdf"},
      {"raster PDF", CSetPrnBefore::kRaster, "raster.pdf"},
      {"JPEG", CSetPrnBefore::kJpeg, "plan.jpg"},
      {"SVG", CSetPrnBefore::kMetafile, "plan.svg"},
  };
  std::vector<std::string> files;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    View().PrintSettingsConfirmed = 0;
    dialogs.outputForm = c.form;
    const fs::path target = dir / c.file;
    prompts.saveAs = target.string();
    CtrlP();
    const std::string old = testsupport::ReadFileBytes(target);
    ASSERT_FALSE(old.empty());
    files.push_back(c.file);
    std::sort(files.begin(), files.end());
    sink.messages.clear();

    CanvasGlyphCache::SetPrintFault(true);
    CtrlP();
    CanvasGlyphCache::SetPrintFault(false);
    EXPECT_EQ(testsupport::ReadFileBytes(target), old);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(dir.path())) left.push_back(entry.path().filename().string());
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, files) << "no partial file is left";
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_NE(sink.messages[0].find("メモリが足りないため、図面を出力できませんでした。\n" + target.string()),
              std::string::npos)
        << sink.messages[0];
  }
}

TEST_F(PrintTest, ThePrinterHoldsTheChosenPdfFileAfterAPrintAndThePreviousOneAfterAFailedPrint) {
  dialogs.outputForm = CSetPrnBefore::kVector;
  const fs::path chosen = dir / "plan.pdf";
  prompts.saveAs = chosen.string();
  CtrlP();
  ASSERT_EQ(PdfPages(chosen), 1);
  OpenPrintPage();
  PageButton("プリンタ")->click();
  EXPECT_EQ(dialogs.shownOutputFile, chosen.string());

  struct Case {
    const char* name;
    FileWriteFault fault;
  };
  const Case cases[] = {
      {"disk full while printing", FileWriteFault::Write},
      {"rename fails", FileWriteFault::Rename},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sink.messages.clear();
    prompts.saveAs = (dir / "other.pdf").string();
    SetFileWriteFault(c.fault, "other.pdf");
    CtrlP();
    SetFileWriteFault(FileWriteFault::None);
    ASSERT_EQ(sink.messages.size(), 1u);
    ASSERT_FALSE(fs::exists(dir / "other.pdf"));
    dialogs.shownOutputFile.clear();
    PageButton("プリンタ")->click();
    EXPECT_EQ(dialogs.shownOutputFile, chosen.string());
  }
  EXPECT_EQ(frame->Printer()->outputFormat(), QPrinter::PdfFormat);
}

TEST_F(PrintTest, ThePdfFileDialogStartsInTheDrawingsFolderOnItsNameOrForANewDrawingWhereTheLastDialogWas) {
  dialogs.outputForm = CSetPrnBefore::kVector;
  const fs::path site = dir / "site", out = dir / "out";
  fs::create_directories(site);
  fs::create_directories(out);
  prompts.saveAs = (site / "plan.jww").string();
  ASSERT_TRUE(frame->Lifecycle().SaveAs());
  ASSERT_TRUE(frame->Lifecycle().NewDocument());
  prompts.openFiles = {(site / "plan.jww").string()};
  QTest::keyClick(&View(), Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(frame->Lifecycle().PathName(), (site / "plan.jww").string());

  // Qt's file dialog, as the program has it: where it starts, and the
  // user's answer.
  QString shownFolder, shownFile;
  QStringList shownTypes;
  int shown = 0;
  const auto answer = [&](std::function<void(QFileDialog&)> then) {
    shelltest::WhenModal([&, then](QDialog& dialog) {
      auto* files = qobject_cast<QFileDialog*>(&dialog);
      if (!files) {
        ADD_FAILURE() << "no file dialog";
        dialog.reject();
        return;
      }
      ++shown;
      shownFolder = QDir(files->directory()).canonicalPath();
      shownFile = files->selectedFiles().value(0);
      shownTypes.clear();
      if (auto* types = files->findChild<QComboBox*>(QStringLiteral("fileTypeCombo")))
        for (int i = 0; i < types->count(); ++i) shownTypes << types->itemText(i);
      then(*files);
    });
  };
  const auto canonical = [](const fs::path& folder) {
    return QDir(QString::fromStdString(folder.string())).canonicalPath();
  };
  frame->SetDocumentPrompts(nullptr);
  answer([&](QFileDialog& files) {
    // The user prints into another folder.
    files.setDirectory(canonical(out));
    files.selectFile(QStringLiteral("printed.pdf"));
    static_cast<QDialog&>(files).accept();
  });
  CtrlP();
  ASSERT_EQ(shown, 1);
  EXPECT_EQ(shownFolder, canonical(site));
  EXPECT_EQ(shownFile, canonical(site) + QStringLiteral("/plan.pdf"));
  EXPECT_EQ(shownTypes, QStringList{QStringLiteral("PDF(*.pdf)")});
  EXPECT_EQ(PdfPages(out / "printed.pdf"), 1);

  // A new drawing's file starts in the folder of the last dialog.
  frame->SetDocumentPrompts(&prompts);
  ASSERT_TRUE(frame->Lifecycle().NewDocument());
  frame->SetDocumentPrompts(nullptr);
  frame->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(frame.get()));
  View().setFocus();
  answer([](QFileDialog& files) { files.reject(); });
  CtrlP();
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(shownFolder, canonical(out));
  EXPECT_EQ(shownFile, canonical(out) + QStringLiteral("/無題.pdf"));
  frame->SetDocumentPrompts(&prompts);
}

TEST_F(PrintTest, CancelledOptionsPrintNothingAndAreAskedAgain) {
  prompts.saveAs = (dir / "out.pdf").string();
  CtrlP();
  EXPECT_EQ(dialogs.optionsShown, 1);
  EXPECT_TRUE(View().PrintCancelled);
  EXPECT_FALSE(fs::exists(dir / "out.pdf"));
  dialogs.outputForm = CSetPrnBefore::kVector;
  ASSERT_TRUE(frame->Actions().Trigger(57608));
  EXPECT_EQ(dialogs.optionsShown, 2);
  EXPECT_EQ(PdfPages(dir / "out.pdf"), 1);
}

TEST_F(PrintTest, TheExportFormsWriteTheDrawingAtThePrintersPageSize) {
  dialogs.outputForm = CSetPrnBefore::kJpeg;
  prompts.saveAs = (dir / "plan.jpg").string();
  CtrlP();
  QImageReader jpeg(QString::fromStdString((dir / "plan.jpg").string()));
  // The printable area, 277 × 190 mm, at 600 dots per inch.
  EXPECT_NEAR(jpeg.size().width(), 277 * 600 / 25.4, 1.0);
  EXPECT_NEAR(jpeg.size().height(), 190 * 600 / 25.4, 1.0);

  View().PrintSettingsConfirmed = 0;
  dialogs.outputForm = CSetPrnBefore::kMetafile;
  prompts.saveAs = (dir / "plan.svg").string();
  CtrlP();
  const std::string svg = testsupport::ReadFileBytes(dir / "plan.svg");
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("viewBox=\"0 0 6543 4488\""), std::string::npos) << svg.substr(0, 200);
  EXPECT_EQ(dialogs.optionsShown, 2);
}

TEST_F(PrintTest, TheFirstPrintIsAtHalfScaleAndThePrintPageShowsTheScaleItPrints) {
  // The output form "Jpegファイル" writes the printer's page as a picture,
  // here at 100 dots per inch: the drawing's 100 mm line runs right from
  // the print origin at the centre.
  PrintPagesAsPictures();
  ASSERT_EQ(Doc().PrintScale, 1.0);
  EXPECT_NEAR(InkedLength("first.jpg"), 50.0, 1.0);

  // The print page shows the drawing's scale and the page is printed at it.
  OpenPrintPage();
  QComboBox* scales = frame->ToolPagesWidget()->Page(ToolPageId::Print)->findChild<QComboBox*>();
  ASSERT_NE(scales, nullptr);
  EXPECT_EQ(scales->currentText(), QStringLiteral("100% (A4→A4,A3→A3)"));
  EXPECT_NEAR(View().PrintFrameWidth, 277.0, 1e-6);
  EXPECT_NEAR(InkedLength("page.jpg"), 100.0, 1.0);
  // A scale chosen on the page is the one printed.
  scales->setCurrentIndex(4);
  scales->activated(4);
  EXPECT_EQ(Doc().PrintScale, 0.5);
  EXPECT_NEAR(InkedLength("chosen.jpg"), 50.0, 1.0);
}

TEST_F(PrintTest, ATypedPrintScaleIsPrintedWithin25To200PercentAndRefusedOutside) {
  // The drawing's 100 mm line runs right from the print origin; its length
  // in the PDF is the scale printed.
  dialogs.outputForm = CSetPrnBefore::kVector;
  OpenPrintPage();
  QComboBox* scales = frame->ToolPagesWidget()->Page(ToolPageId::Print)->findChild<QComboBox*>();
  ASSERT_NE(scales, nullptr);
  const auto printedLineMm = [&](const std::string& name) {
    prompts.saveAs = (dir / name).string();
    // The input box has closed: the window takes the keys again.
    frame->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(frame.get()));
    CtrlP();
    double widest = 0.0;
    for (const QRectF& path : ReadPdfDrawing(dir / name).painted)
      if (path.height() < path.width()) widest = std::max(widest, path.width());
    return Mm(widest);
  };
  struct Case {
    const char* typed;
    double scale;  // 0: refused
    const char* shown;
  };
  const Case cases[] = {
      {"25", 0.25, "任意倍率 (25.00%)"},
      {"200", 2.0, "任意倍率 (200.00%)"},
      {"10", 0.0, nullptr},
      {"300", 0.0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    scales->setCurrentIndex(4);
    emit scales->activated(4);
    ASSERT_EQ(Doc().PrintScale, 0.5);
    sink.messages.clear();
    shelltest::WhenModal([&](QDialog& dialog) {
      auto& box = static_cast<QInputDialog&>(dialog);
      box.setTextValue(QString::fromUtf8(c.typed));
      box.accept();
    });
    scales->setCurrentIndex(7);
    emit scales->activated(7);
    const double printed = c.scale > 0 ? c.scale : 0.5;
    if (c.scale > 0) {
      EXPECT_TRUE(sink.messages.empty());
      EXPECT_EQ(ShownScale(), QString::fromUtf8(c.shown));
    } else {
      EXPECT_EQ(sink.messages, std::vector<std::string>{"倍率は、25%～200% の範囲で指定してください"});
      EXPECT_EQ(ShownScale(), QStringLiteral("50% (A2→A4,A1→A3)")) << "the list shows the scale kept";
    }
    EXPECT_EQ(Doc().PrintScale, printed);
    EXPECT_NEAR(View().PrintFrameWidth, 277.0 / printed, 1e-6);
    EXPECT_NEAR(printedLineMm(std::string(c.typed) + ".pdf"), 100.0 * printed, 0.5);
  }
}

TEST_F(PrintTest, APdfHoldsWhatThePrintFrameHolds) {
  // A4 landscape with margins of 10 mm: the frame is the printable area,
  // 277 × 190 mm about the print origin.  Lines beyond it, in the margins
  // and off the sheet, are left out; lines across its edges are cut there.
  // A date variable left of the frame is printed as the date, which
  // reaches into it.
  Doc().AddEntity(std::make_unique<CDataSen>(200, 0, 300, 0), 0, 0, 0);
  Doc().AddEntity(std::make_unique<CDataSen>(-400, -300, -500, -300), 0, 0, 0);
  Doc().AddEntity(std::make_unique<CDataSen>(0, 80, 0, 120), 0, 0, 0);
  Doc().AddEntity(std::make_unique<CDataSen>(100, 50, 200, 50), 0, 0, 0);
  Doc().AddEntity(std::make_unique<CDataMoji>("%J", 0, -165, -50, 5, 5, 0, 0, 0), 0, 0, 0);
  dialogs.outputForm = CSetPrnBefore::kVector;
  OpenPrintPage();
  ASSERT_EQ(Doc().PrintScale, 1.0);
  prompts.saveAs = (dir / "frame.pdf").string();
  CtrlP();
  const PdfDrawing drawing = ReadPdfDrawing(dir / "frame.pdf");
  // The printable area in points from the sheet's lower left corner (Qt
  // places it to a point).
  const QPageLayout layout = frame->Printer()->pageLayout();
  const QRectF area = layout.paintRect(QPageLayout::Point);
  const double sheetHeight = layout.fullRect(QPageLayout::Point).height();
  const QRectF printable(area.left(), sheetHeight - area.bottom(), area.width(), area.height());
  ASSERT_NEAR(Mm(printable.width()), 277.0, 0.5);
  // The pens' widths aside.
  const QRectF near = printable.adjusted(-3, -3, 3, 3);
  int outside = 0, lines = 0, date = 0;
  for (const QRectF& path : drawing.painted) {
    // The date's glyphs lie 50 mm below the origin within 100 mm of the
    // frame's left side (those before the frame are printed with the date,
    // and cut).
    constexpr double kMm = 72 / 25.4;
    if (path.right() < printable.left() + 100 * kMm &&
        std::fabs(path.center().y() - (printable.center().y() - 50 * kMm)) < 10 * kMm) {
      date += Meets(path, printable);
    } else {
      outside += !Meets(path, near);
      ++lines;
    }
  }
  EXPECT_EQ(outside, 0);
  EXPECT_EQ(lines, 4) << "the lines that reach into the frame";
  EXPECT_GT(date, 0) << "the date in the frame";
  ASSERT_FALSE(drawing.clips.empty()) << "the page is cut to the frame";
  const QRectF clip = drawing.clips.front();
  EXPECT_NEAR(Mm(clip.width()), 277.0, 0.1);
  EXPECT_NEAR(Mm(clip.height()), 190.0, 0.1);
  EXPECT_NEAR(clip.center().x(), printable.center().x(), 1.0);
  EXPECT_NEAR(clip.center().y(), printable.center().y(), 1.0);
}

TEST_F(PrintTest, AnUndoOrRedoOfThePrintScaleIsWhatThePagePrintsAndFrames) {
  PrintPagesAsPictures();
  OpenPrintPage();
  QComboBox* scales = frame->ToolPagesWidget()->Page(ToolPageId::Print)->findChild<QComboBox*>();
  ASSERT_NE(scales, nullptr);
  scales->setCurrentIndex(4);
  scales->activated(4);
  ASSERT_EQ(Doc().PrintScale, 0.5);
  ASSERT_NEAR(View().PrintFrameWidth, 277.0 / 0.5, 1e-6);

  QTest::keyClick(&View(), Qt::Key_Z, Qt::ControlModifier);
  ASSERT_EQ(Doc().PrintScale, 1.0);
  EXPECT_EQ(ShownScale(), QStringLiteral("100% (A4→A4,A3→A3)"));
  EXPECT_NEAR(View().PrintFrameWidth, 277.0, 1e-6);
  EXPECT_NEAR(View().PrintFrameHeight, 190.0, 1e-6);
  EXPECT_NEAR(InkedLength("undone.jpg"), 100.0, 1.0);
  prompts.saveAs = (dir / "undone.jww").string();
  ASSERT_TRUE(frame->Lifecycle().SaveAs());
  CJwwDoc saved;
  ASSERT_EQ(saved.ReadJwwFile(prompts.saveAs), 1);
  EXPECT_EQ(saved.PrintScale, 1.0);

  QTest::keyClick(&View(), Qt::Key_Y, Qt::ControlModifier);
  ASSERT_EQ(Doc().PrintScale, 0.5);
  EXPECT_EQ(ShownScale(), QStringLiteral("50% (A2→A4,A1→A3)"));
  EXPECT_NEAR(View().PrintFrameWidth, 277.0 / 0.5, 1e-6);
  EXPECT_NEAR(InkedLength("redone.jpg"), 50.0, 1.0);
}

TEST_F(PrintTest, AnOpenedDrawingIsPrintedAtItsOwnScaleBeforeThePrintPageIsShown) {
  // The sample drawing keeps 71 %: Ctrl+P right after opening prints the
  // page that the print page then shows and prints.
  const fs::path sample = testsupport::SourceDir() / "samples" / "floor-plan.jww";
  ASSERT_TRUE(fs::exists(sample));
  PrintPagesAsPictures();
  prompts.openFiles = {sample.string()};
  QTest::keyClick(&View(), Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(frame->Lifecycle().PathName(), fs::absolute(sample).lexically_normal().string());
  ASSERT_EQ(Doc().PrintScale, 0.71);
  const QImage atOnce = PrintedPage("at-once.jpg");
  ASSERT_FALSE(atOnce.isNull());

  OpenPrintPage();
  EXPECT_EQ(ShownScale(), QStringLiteral("71% (A3→A4,A2→A3)"));
  const QImage fromThePage = PrintedPage("from-the-page.jpg");
  // Texts drawn turned (the dimensions' vertical values) come from Qt's
  // glyph cache, whose state after earlier windows may move a few of their
  // pixels: a page at another scale differs in thousands.
  EXPECT_LT(DifferingPixels(atOnce, fromThePage), 200) << "printed at the scale the page shows";
  prompts.saveAs = (dir / "opened.jww").string();
  ASSERT_TRUE(frame->Lifecycle().SaveAs());
  CJwwDoc saved;
  ASSERT_EQ(saved.ReadJwwFile(prompts.saveAs), 1);
  EXPECT_EQ(saved.PrintScale, 0.71);

  // A new drawing takes its own 100 % in place of the sample's scale.
  ASSERT_TRUE(frame->Lifecycle().NewDocument());
  Doc().AddEntity(std::make_unique<CDataSen>(0, 0, 100, 0), 0, 0, 0);
  EXPECT_NEAR(InkedLength("new.jpg"), 100.0, 1.0);
}

TEST_F(PrintTest, ThePrintPageOfTheMenuItemPrintsTheDrawingOrTheBatchList) {
  // The tool button of "印刷(&P)..." shows the print page with the print
  // command, as the menu item does.
  QWidget* button = frame->FileEditToolBar->widgetForAction(frame->Actions().Find(33382));
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(Current(), K::FilePrinter);
  EXPECT_TRUE(frame->ToolPagesWidget()->Page(ToolPageId::Print)->isVisible());
  ASSERT_TRUE(frame->OnCommand(118));
  // Three drawings for the batch; the open one is saved first.
  std::vector<std::string> files;
  for (int i = 1; i <= 3; ++i) {
    CJwwDoc other;
    for (int k = 0; k < i; ++k) other.entities.push_back(std::make_unique<CDataSen>(0, k, 10, k));
    files.push_back((dir / ("batch" + std::to_string(i) + ".jww")).string());
    ASSERT_EQ(other.WriteJwwFile(files.back()), 1);
  }
  prompts.saveAs = (dir / "mine.jww").string();
  ASSERT_TRUE(frame->Lifecycle().SaveAs());

  OpenPrintPage();
  QToolButton* run = PageButton("編集ファイル印刷");
  ASSERT_NE(run, nullptr);
  dialogs.files = files;
  PageButton("一括印刷ﾌｧｲﾙ指定・解除")->click();
  EXPECT_EQ(Doc().PrintFiles, files);
  EXPECT_EQ(run->text(), QStringLiteral("一括印刷実行"));

  dialogs.outputForm = CSetPrnBefore::kVector;
  prompts.saveAs = (dir / "batch.pdf").string();
  run->click();
  EXPECT_EQ(PdfPages(dir / "batch.pdf"), 3);
  EXPECT_EQ(frame->Lifecycle().PathName(), (dir / "mine.jww").string());
  EXPECT_EQ(Doc().entities.size(), 2u);
  EXPECT_EQ(Doc().PrintFiles, files);

  // An emptied list prints the open drawing, asking for the options again.
  dialogs.files = std::vector<std::string>{};
  PageButton("一括印刷ﾌｧｲﾙ指定・解除")->click();
  EXPECT_EQ(run->text(), QStringLiteral("編集中のデータを印刷"));
  prompts.saveAs = (dir / "single.pdf").string();
  run->click();
  EXPECT_EQ(PdfPages(dir / "single.pdf"), 1);
  EXPECT_EQ(dialogs.optionsShown, 2);
}

TEST_F(PrintTest, ThePrintAreaAndPenDialogsApplyOnOkAndChangeNothingOnCancel) {
  OpenPrintPage();
  const std::size_t levels = Doc().History().UndoCount();
  const double scale = Doc().PrintScale;
  PageButton("ヘッダ・フッタ")->click();
  EXPECT_EQ(dialogs.areaShown, 1);
  EXPECT_EQ(Doc().History().UndoCount(), levels);
  EXPECT_EQ(Doc().PrintScale, scale);

  dialogs.area = [](CSetPrintAreaDlg& d) {
    d.OnScaleSelChange(4);
    d.OnOriginChange("100, 50");
    d.Texts[0] = "&[ファイル名]";
    return CSetPrintAreaDlg::kOk;
  };
  PageButton("ヘッダ・フッタ")->click();
  EXPECT_EQ(Doc().PrintScale, 0.5);
  EXPECT_EQ(Doc().PrintOriginX, 100.0);
  EXPECT_EQ(Doc().PrintOriginY, 50.0);
  EXPECT_EQ(View().HeaderFooterTexts[0], "&[ファイル名]");
  EXPECT_EQ(View().PrintFrameShown, 1);
  EXPECT_NEAR(View().PrintFrameWidth, 277 / 0.5, 1e-6);
  EXPECT_NEAR(View().PrintFrameHeight, 190 / 0.5, 1e-6);
  EXPECT_EQ(frame->Tools().Pages().Print.ScaleList.Selected(), 4);
  EXPECT_EQ(Doc().History().UndoCount(), levels + 1);

  // 300 % is refused and the drawing keeps its scale and origin.
  dialogs.area = [](CSetPrintAreaDlg& d) {
    d.OnScaleSelChange(7, "300");
    d.OnOriginChange("0");
    return CSetPrintAreaDlg::kOk;
  };
  ASSERT_TRUE(frame->OnCommand(57609));
  EXPECT_EQ(sink.messages.back(), "倍率は、25%～200% の範囲で指定してください");
  EXPECT_EQ(Doc().PrintScale, 0.5);
  EXPECT_EQ(View().PrintScale, 0.5);
  EXPECT_EQ(Doc().PrintOriginX, 100.0);

  // "原点変更" applies the values and starts the base point command.
  dialogs.area = [](CSetPrintAreaDlg& d) {
    d.OnScaleSelChange(2);
    return CSetPrintAreaDlg::kOriginChange;
  };
  PageButton("ヘッダ・フッタ")->click();
  EXPECT_EQ(Doc().PrintScale, 1.0);
  EXPECT_EQ(Current(), K::PrintBasePoint);

  // Pens: Cancel changes nothing, OK stores them, and the saved drawing
  // keeps them with the print area.
  const std::uint32_t width = Doc().PrintPenWidth[1];
  PageButton("ペン幅・色")->click();
  EXPECT_EQ(Doc().PrintPenWidth[1], width);
  dialogs.pens = [](CSetPrntPenWidthDlg& d) {
    d.Widths[0] = 13;
    d.Times8_5();
    d.SetPenColour(0, 0x123456);
    return true;
  };
  PageButton("ペン幅・色")->click();
  EXPECT_EQ(Doc().PrintPenWidth[1], 111u);
  EXPECT_EQ(Doc().PrintPenColor[1], 0x563412u);
  prompts.saveAs = (dir / "pens.jww").string();
  ASSERT_TRUE(frame->Lifecycle().SaveAs());
  CJwwDoc saved;
  ASSERT_EQ(saved.ReadJwwFile((dir / "pens.jww").string()), 1);
  EXPECT_EQ(saved.PrintPenWidth[1], 111u);
  EXPECT_EQ(saved.PrintPenColor[1], 0x563412u);
  EXPECT_EQ(saved.PrintScale, 1.0);
  EXPECT_EQ(saved.PrintOriginX, 100.0);
  EXPECT_EQ(saved.PrintOriginY, 50.0);
}

TEST_F(PrintTest, ThePrintBasePointPickedWithTheMouseIsSavedAndFramed) {
  OpenPrintPage();
  EXPECT_EQ(View().PrintFrameShown, 1) << "the page shows the frame";
  PageButton("印刷範囲")->click();
  ASSERT_EQ(Current(), K::PrintBasePoint);

  // Left: a free point.
  const QPoint free = Pixel(30, 20);
  QTest::mouseClick(&View(), Qt::LeftButton, Qt::NoModifier, free);
  EXPECT_EQ(Current(), K::FilePrinter);
  double x = free.x(), y = free.y();
  View().Canvas().DeviceToWorld(x, y);
  EXPECT_NEAR(Doc().PrintOriginX, x, 1e-9);
  EXPECT_NEAR(Doc().PrintOriginY, y, 1e-9);

  // Right: the point found near the click; on empty paper nothing.
  PageButton("印刷範囲")->click();
  QTest::mouseClick(&View(), Qt::RightButton, Qt::NoModifier, Pixel(100, 0) + QPoint(3, 2));
  EXPECT_EQ(Current(), K::FilePrinter);
  EXPECT_EQ(Doc().PrintOriginX, 100.0);
  EXPECT_EQ(Doc().PrintOriginY, 0.0);
  PageButton("印刷範囲")->click();
  QTest::mouseClick(&View(), Qt::RightButton, Qt::NoModifier, Pixel(-120, -80));
  EXPECT_EQ(Current(), K::FilePrinter);
  EXPECT_EQ(Doc().PrintOriginX, 100.0);

  // A right drag from a point takes it as A and asks for B: the midpoint.
  PageButton("印刷範囲")->click();
  const QPoint a = Pixel(0, 60);
  QTest::mousePress(&View(), Qt::RightButton, Qt::NoModifier, a);
  QTest::mouseRelease(&View(), Qt::RightButton, Qt::NoModifier, a + QPoint(80, 0));
  EXPECT_EQ(Current(), K::PrintBasePoint);
  EXPECT_EQ(View().Commands().Get(K::PrintBasePoint).GetStep(), 2);
  QTest::mouseClick(&View(), Qt::RightButton, Qt::NoModifier, Pixel(100, 0));
  EXPECT_EQ(Current(), K::FilePrinter);
  EXPECT_EQ(Doc().PrintOriginX, 50.0);
  EXPECT_EQ(Doc().PrintOriginY, 30.0);

  // The frame is drawn about the point that is printed, and the saved
  // drawing keeps it.
  const QImage image = View().ComposedImage();
  const QPoint centre = Pixel(50, 30);
  const double halfWidth = View().PrintFrameWidth / 2;
  const QPoint left = Pixel(50 - halfWidth, 30);
  ASSERT_TRUE(image.rect().contains(left)) << "the window shows the frame's left side";
  // The frame is dotted: some pixel of its side near there is red.
  bool red = false;
  for (int dy = -8; dy <= 8; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (image.rect().contains(left + QPoint(dx, dy)) && image.pixel(left + QPoint(dx, dy)) == qRgb(255, 0, 0))
        red = true;
  EXPECT_TRUE(red);
  EXPECT_TRUE(image.rect().contains(centre));
  prompts.saveAs = (dir / "origin.jww").string();
  ASSERT_TRUE(frame->Lifecycle().SaveAs());
  CJwwDoc saved;
  ASSERT_EQ(saved.ReadJwwFile((dir / "origin.jww").string()), 1);
  EXPECT_EQ(saved.PrintOriginX, 50.0);
  EXPECT_EQ(saved.PrintOriginY, 30.0);
}

TEST_F(PrintTest, EveryOutputFormWritesTheDrawingAsItIsWhateverIsSelected) {
  // The sample drawing printed in every output form with nothing selected,
  // then after Ctrl+A: the same files and the same clipboard, with no mark
  // of the selection on its texts and dimensions, and the selection kept.
  const fs::path sample = testsupport::SourceDir() / "samples" / "floor-plan.jww";
  ASSERT_TRUE(fs::exists(sample));
  prompts.openFiles = {sample.string()};
  QTest::keyClick(&View(), Qt::Key_O, Qt::ControlModifier);
  ASSERT_EQ(frame->Lifecycle().PathName(), fs::absolute(sample).lexically_normal().string());
  frame->Printer()->setResolution(100);

  struct Route {
    const char* name;
    int form;
    const char* file;
  };
  const Route routes[] = {
      {"vector PDF", CSetPrnBefore::kVector, "vector.pdf"},
      {"raster PDF", CSetPrnBefore::kRaster, "raster.pdf"},
      {"JPEG", CSetPrnBefore::kJpeg, "page.jpg"},
      {"SVG and the clipboard", CSetPrnBefore::kMetafile, "page.svg"},
  };
  // What each form leaves: the file's bytes (a PDF's streams), and for
  // the SVG the clipboard's SVG and picture.
  const auto printAll = [&](const std::string& prefix) {
    std::vector<std::vector<std::string>> outputs;
    for (const Route& r : routes) {
      View().PrintSettingsConfirmed = 0;
      dialogs.outputForm = r.form;
      const fs::path file = dir / (prefix + r.file);
      prompts.saveAs = file.string();
      QGuiApplication::clipboard()->clear();
      CtrlP();
      std::vector<std::string> parts;
      if (file.extension() == ".pdf")
        parts = PdfStreams(file);
      else
        parts.push_back(testsupport::ReadFileBytes(file));
      if (r.form == CSetPrnBefore::kMetafile) {
        const QMimeData* data = QGuiApplication::clipboard()->mimeData();
        parts.push_back(data ? data->data(QStringLiteral("image/svg+xml")).toStdString() : std::string());
        parts.push_back(ClipboardPng());
      }
      outputs.push_back(std::move(parts));
    }
    return outputs;
  };
  const auto selectedFlags = [&] {
    std::vector<int> flags;
    for (const auto& e : Doc().entities) flags.push_back(e->selected);
    return flags;
  };

  ASSERT_FALSE(Doc().HasSelection());
  // Qt's first vector page after a window has painted the drawing's texts
  // may place their outlines a few thousandths of a point apart from every
  // later page (its glyph cache is filled then): one round first, so that
  // the two rounds compared meet the same cache.
  printAll("warm-");
  const auto clean = printAll("clean-");
  const QImage cleanPage(QString::fromStdString((dir / "clean-page.jpg").string()));
  ASSERT_FALSE(cleanPage.isNull());
  int inked = 0;
  for (int y = 0; y < cleanPage.height(); ++y)
    for (int x = 0; x < cleanPage.width(); ++x) inked += qGray(cleanPage.pixel(x, y)) < 128;
  EXPECT_GT(inked, 1000) << "the page shows the drawing";

  QTest::keyClick(&View(), Qt::Key_A, Qt::ControlModifier);
  const std::vector<int> flags = selectedFlags();
  ASSERT_EQ(std::count(flags.begin(), flags.end(), 0), 0) << "Ctrl+A selects every entity of the sample";
  const auto selected = printAll("selected-");
  EXPECT_EQ(selectedFlags(), flags) << "printing keeps the selection";

  for (std::size_t i = 0; i < std::size(routes); ++i) {
    SCOPED_TRACE(routes[i].name);
    ASSERT_FALSE(clean[i].empty());
    for (const std::string& part : clean[i]) EXPECT_FALSE(part.empty());
    EXPECT_TRUE(selected[i] == clean[i]) << "the selection shows on what leaves the program";
  }
}

}  // namespace
