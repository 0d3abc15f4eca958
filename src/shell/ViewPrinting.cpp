// Printing from the view: the print options, the printer's page, printing
// the drawing or a batch of drawings, the print area dialog, the print
// pens and the batch list.

#include <QByteArray>
#include <QFile>
#include <QPainter>
#include <QPrinter>
#include <QRectF>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <utility>

#include "document/BatchPrint.h"
#include "document/DrawingLifecycle.h"
#include "document/PictureExport.h"
#include "document/PictureRender.h"
#include "document/PrintDialogModels.h"
#include "document/PrintPages.h"
#include "geometry/util/Messages.h"
#include "geometry/util/Paths.h"
#include "geometry/util/PrintScales.h"
#include "model/CTORMELINDoc.h"
#include "platform/Cp932.h"
#include "platform/FileIo.h"
#include "shell/CTORMELINView.h"
#include "shell/PrintDialogs.h"
#include "shell/ViewCommands.h"
#include "shell/ViewFrame.h"
#include "shell/protocol/MouseListener.h"
#include "toolbars/ToolHost.h"

namespace {

constexpr int kFilePrintSetup = 57606;
constexpr int kFilePrint = 57607;
constexpr int kFilePrintDirect = 57608;
constexpr int kPrintArea = 57609;
constexpr int kPrintBasePoint = 1086;

/// What the user is told when memory ran out while a page for the printer
/// was drawn.
constexpr const char* kPrinterPageShortText = "メモリが足りないため、図面の一部を印刷できませんでした。";

/// While a print job writes its temporary file, the printer's output file
/// name is the temporary file's; this gives the printer back a name when
/// the job ends, however it ends: the chosen file's when the file was
/// written, the one the printer held before otherwise.
class OutputNameGuard {
 public:
  OutputNameGuard(QPrinter& printer, QString chosen)
      : printer_(printer),
        previous_(printer.outputFileName()),
        format_(printer.outputFormat()),
        chosen_(std::move(chosen)) {}
  ~OutputNameGuard() {
    printer_.setOutputFileName(written_ ? chosen_ : previous_);
    // An empty name would turn a PDF printer into the system's printer.
    if (printer_.outputFormat() != format_) printer_.setOutputFormat(format_);
  }
  OutputNameGuard(const OutputNameGuard&) = delete;
  OutputNameGuard& operator=(const OutputNameGuard&) = delete;
  void Written() { written_ = true; }

 private:
  QPrinter& printer_;
  const QString previous_;
  const QPrinter::OutputFormat format_;
  const QString chosen_;
  bool written_ = false;
};

/// One print job on the printer.  A printer that writes a PDF file asks
/// for the file first (see DrawingLifecycle::SaveDialogRequest) and
/// writes a temporary file beside it, which takes the target's place only
/// when the job ended and the file is whole; a failed job removes it and
/// says so, naming the file.  A page that memory ran out for fails the
/// job as a failed write does; a printer, which has taken the page, is
/// told of it.
class PrinterJob {
 public:
  PrinterJob(QPrinter& printer, DrawingLifecycle* life) : printer_(printer), life_(life) {}
  ~PrinterJob() { End(false); }
  PrinterJob(const PrinterJob&) = delete;
  PrinterJob& operator=(const PrinterJob&) = delete;

  /// False when the file dialog was cancelled or the job could not start
  /// (reported).  `name`: the job's name.
  bool Begin(const std::string& name) {
    if (printer_.outputFormat() == QPrinter::PdfFormat) {
      DocumentPrompts* prompts = life_ ? life_->Prompts() : nullptr;
      if (!prompts) return false;
      FileDialogRequest request = life_->SaveDialogRequest(".pdf");
      if (request.initialName.empty()) request.initialName = std::string(DrawingLifecycle::kUntitled) + ".pdf";
      request.filter = FileFilter("PDF(*.pdf)", "*.pdf");
      request.defaultExtension = "pdf";
      const std::string target = prompts->ChooseFileToSave(request);
      if (target.empty()) return false;
      file_ = std::make_unique<AtomicFileWriter>(target);
      if (!file_->Open()) {
        ReportFailure();
        return false;
      }
      // The name the printer keeps is only shown to the user.
      outputName_.emplace(printer_, QString::fromStdString(PathForDisplay(target)));
      printer_.setOutputFileName(TempFileName());
    }
    printer_.setDocName(QString::fromStdString(name));
    if (!painter_.begin(&printer_)) {
      ErrorPrintf("印刷を開始できませんでした。");
      file_.reset();
      outputName_.reset();
      return false;
    }
    return true;
  }
  QPainter& NextPage() {
    if (pages_++ > 0) printer_.newPage();
    return painter_;
  }
  /// A page of the job could not be drawn whole for lack of memory.
  void PageCutShort() { cutShort_ = true; }
  /// Ends the job; a PDF replaces its target when `keep`, a page was
  /// printed, none was cut short and the file is whole, and is dropped
  /// otherwise.  A page cut short is told of.
  void End(bool keep) {
    if (!painter_.isActive()) return;
    const bool ended = painter_.end();
    if (cutShort_) {
      if (file_)
        ErrorPrintf("%s\n%s", kPageOutOfMemoryText, PathForDisplay(file_->Target()).c_str());
      else
        ErrorPrintf("%s", kPrinterPageShortText);
    }
    if (file_) {
      if (keep && !cutShort_ && pages_ > 0) {
        if (ended && file_->Commit(IsWholePdfFile))
          outputName_->Written();
        else
          ReportFailure();
      }
      file_.reset();  // removes what was not committed
    }
    outputName_.reset();
  }

 private:
  /// The temporary file as Qt can open it.  Qt names files by text, and a
  /// path that is no UTF-8 (a folder named in code page 932) has none; the
  /// descriptor the writer holds open names the same file then.
  QString TempFileName() const {
    const std::string& path = file_->TempPath();
    const QString name = QFile::decodeName(QByteArray::fromStdString(path));
    if (QFile::encodeName(name).toStdString() == path) return name;
    return QStringLiteral("/proc/self/fd/%1").arg(file_->TempDescriptor());
  }
  void ReportFailure() {
    const std::string error = WriteFailureReason(*file_, file_->Target());
    ErrorPrintf("ファイルに保存できませんでした。\n%s", error.c_str());
    StatusPrintf("%s", "ファイルに保存できませんでした。");
    file_.reset();
  }

  QPrinter& printer_;
  DrawingLifecycle* life_;
  /// Declared before the painter: the name is given back after the
  /// painter let go of the printer.
  std::optional<OutputNameGuard> outputName_;
  QPainter painter_;
  /// The PDF file being written; null on a printer.
  std::unique_ptr<AtomicFileWriter> file_;
  int pages_ = 0;
  bool cutShort_ = false;
};

}  // namespace

/// The pages of a batch: one job, a page per drawing (or the chosen export
/// of each drawing).
class ViewPageSink : public PrintPageSink {
 public:
  explicit ViewPageSink(CTORMELINView& view) : view_(view) {}
  bool BeginJob() override {
    if (!view_.ConfirmPrintOptions()) return false;
    if (view_.OutputMode != 1 && view_.OutputMode != 2) return true;
    job_.emplace(*view_.frame_->Printer(), view_.Lifecycle());
    return job_->Begin(view_.DocumentTitle());
  }
  bool PrintPage(const std::string& title) override {
    bool whole = true;
    if (!job_)
      view_.RunChosenExport();
    else
      whole = view_.PrintOnePage(job_->NextPage(), view_.frame_->Printer()->resolution(), title);
    ++view_.PageCounter;
    // A page cut short fails the job: the batch stops there.
    if (!whole) job_->PageCutShort();
    return whole;
  }
  void EndJob(bool) override {
    // A batch stops only at a page cut short, which fails the job.
    if (job_) job_->End(true);
  }

 private:
  CTORMELINView& view_;
  std::optional<PrinterJob> job_;
};

std::optional<ExportPage> CTORMELINView::PrinterPage(bool vector) {
  QPrinter* printer = frame_ ? frame_->Printer() : nullptr;
  if (!printer || !document_ || !printer->isValid()) return std::nullopt;
  const QRectF area = printer->pageLayout().paintRect(QPageLayout::Millimeter);
  if (!(area.width() > 0) || !(area.height() > 0) || printer->resolution() <= 0) return std::nullopt;
  ExportPage page;
  page.widthMm = area.width();
  page.heightMm = area.height();
  page.pixelsPerMm = printer->resolution() / 25.4;
  page.originX = document_->PrintOriginX;
  page.originY = document_->PrintOriginY;
  // The view's scale: 50 % until the print page or the print area dialog
  // gives it the drawing's (`PrintedScale`).
  page.scale = PrintedScale(PrintScale);
  PrintColourSettings settings;
  settings.colorOutput = ColorOutput;
  settings.dimensionColourMode = DimensionColourMode;
  settings.editLayersMonochrome = EditLayersMonochrome;
  settings.blackArgb = PrintBlackColour;
  settings.monoArgb = PrintMonoColour;
  const PrintColourChoice choice = ChoosePrintColours(settings, vector);
  if (choice.mode) printColourMode_ = *choice.mode;
  page.colourMode = choice.mode ? &printColourMode_ : nullptr;
  page.monochrome = choice.monochrome;
  page.blockFrames = ShowBlockFrames;
  page.skipPen9 = canvas_.skipAuxiliary;
  return page;
}

std::string CTORMELINView::DocumentTitle() const {
  DrawingLifecycle* life = Lifecycle();
  const std::string path = life ? life->PathName() : std::string();
  return path.empty() ? std::string(DrawingLifecycle::kUntitled)
                      : PathForDisplay(std::filesystem::path(path).filename().string());
}

bool CTORMELINView::ConfirmPrintOptions() {
  QPrinter* printer = frame_ ? frame_->Printer() : nullptr;
  if (!printer || !printer->isValid()) {
    MessagePrintf("プリンターが設定されていません");
    return false;
  }
  if (PrintSettingsConfirmed != 0) return true;
  PrintDialogs* boxes = frame_->PrintDialogBoxes();
  CSetPrnBefore dialog(ColorOutput, DimensionColourMode, PrintBlackColour, PrintMonoColour, canvas_.skipAuxiliary);
  dialog.OnInitDialog();
  if (!boxes || !boxes->EditPrintOptions(dialog)) {
    PrintCancelled = true;
    return false;
  }
  OutputMode = dialog.OutputForm;
  ColorOutput = dialog.Colour;
  DimensionColourMode = dialog.DimensionColourMode;
  EditLayersMonochrome = dialog.EditLayersMonochrome != 0;
  PrintBlackColour = dialog.BlackArgb;
  PrintMonoColour = dialog.MonoArgb;
  canvas_.skipAuxiliary = dialog.SkipPen9;
  PrintSettingsConfirmed = 1;
  return true;
}

void CTORMELINView::RunChosenExport() {
  DrawingLifecycle* life = Lifecycle();
  if (!life) return;
  if (OutputMode == 3)
    ExportMetafile(*life);
  else if (OutputMode == 4)
    ExportJpeg(*life);
  OnUpdate(1);
}

bool CTORMELINView::PrintOnePage(QPainter& painter, double dotsPerInch, const std::string& title) {
  const std::optional<ExportPage> page = PrinterPage(OutputMode == 1);
  if (!page || !document_) return true;
  PrintColourSettings settings;
  settings.colorOutput = ColorOutput;
  settings.dimensionColourMode = DimensionColourMode;
  settings.editLayersMonochrome = EditLayersMonochrome;
  StatusPrintf("%s", ChoosePrintColours(settings, OutputMode == 1).status.c_str());
  // A page that cannot be mapped stays blank.
  PageFailure failure = PageFailure::Unmapped;
  if (!DrawPrintPage(painter, *document_, *page, OutputMode == 2, &canvas_.Palette(), &failure) &&
      failure == PageFailure::OutOfMemory)
    return false;
  HeaderFooterSet texts;
  texts.texts = HeaderFooterTexts;
  texts.fonts = HeaderFooterFonts;
  texts.sizes = HeaderFooterSizes;
  const std::time_t t = std::time(nullptr);
  std::tm now{};
  localtime_r(&t, &now);
  DrawHeaderFooter(painter, QRectF(0, 0, page->widthMm * page->pixelsPerMm, page->heightMm * page->pixelsPerMm),
                   dotsPerInch, texts, title, now);
  return true;
}

void CTORMELINView::OnFilePrint() {
  if (!document_ || !frame_) return;
  PrintCancelled = false;
  if (!ConfirmPrintOptions()) return;
  if (OutputMode != 1 && OutputMode != 2) {
    RunChosenExport();
    return;
  }
  PrinterJob job(*frame_->Printer(), Lifecycle());
  const std::string title = DocumentTitle();
  if (job.Begin(GetFileBaseName(title).empty() ? title : GetFileBaseName(title))) {
    if (!PrintOnePage(job.NextPage(), frame_->Printer()->resolution(), title)) job.PageCutShort();
    ++PageCounter;
    job.End(true);
  }
  OnUpdate(1);
}

void CTORMELINView::PrintFileList() {
  if (!document_ || !frame_) return;
  OutputMode = 1;
  PrintSettingsConfirmed = 0;
  PageCounter = 1;
  // A copy: the list belongs to the document, which the batch reads over.
  const std::vector<std::string> files = document_->PrintFiles;
  if (files.empty()) {
    OnFilePrint();
    return;
  }
  DrawingLifecycle* life = Lifecycle();
  if (!life) return;
  PrintCancelled = false;
  ViewPageSink sink(*this);
  ::PrintFileList(*life, files, sink);
  document_->PrintFiles = files;
}

void CTORMELINView::OnPrintArea() {
  PrintDialogs* boxes = frame_ ? frame_->PrintDialogBoxes() : nullptr;
  if (!document_ || !boxes) return;
  CTORMELINDoc& doc = *document_;
  PrintScale = PrintedScale(doc.PrintScale);
  CSetPrintAreaDlg dialog(PrintScalePresetIndex(PrintScale), doc.PrintOriginX, doc.PrintOriginY, HeaderFooterTexts,
                          PrintScale);
  dialog.OnInitDialog();
  const int result = boxes->EditPrintArea(dialog);
  if (result != CSetPrintAreaDlg::kOk && result != CSetPrintAreaDlg::kOriginChange) return;
  HeaderFooterTexts = dialog.Texts;
  if (!PrintScaleInRange(dialog.Scale)) {
    // The drawing keeps its scale and origin.
    MessagePrintf("倍率は、25%%～200%% の範囲で指定してください");
  } else if (dialog.Scale != doc.PrintScale || dialog.OriginX != doc.PrintOriginX ||
             dialog.OriginY != doc.PrintOriginY) {
    doc.PrintScale = dialog.Scale;
    doc.PrintOriginX = dialog.OriginX;
    doc.PrintOriginY = dialog.OriginY;
    CTORMELINDoc::EditScope edit(doc, ViewUpdate::ShowCached);
    edit.MarkChanged();
  }
  PrintScale = PrintedScale(doc.PrintScale);
  if (ToolHost* tools = Tools()) tools->SetViewPrintScale(PrintScale, ToolHost::PrintSize::AfterDialog);
  OnUpdate(21);
  if (result == CSetPrintAreaDlg::kOriginChange) OnPrintBasePoint();
}

void CTORMELINView::OnPrintBasePoint() {
  MouseListener& basePoint = commands_->Get(CommandKind::PrintBasePoint);
  basePoint.SetReturnCommand(&commands_->Get(CommandKind::FilePrinter), 0);
  ResetCommandStep(basePoint);
}

bool CTORMELINView::OnPrinterSetup() {
  QPrinter* printer = frame_ ? frame_->Printer() : nullptr;
  PrintDialogs* boxes = frame_ ? frame_->PrintDialogBoxes() : nullptr;
  return printer && boxes && boxes->SetUpPrinter(*printer);
}

void CTORMELINView::OnPrintPens() {
  PrintDialogs* boxes = frame_ ? frame_->PrintDialogBoxes() : nullptr;
  if (!document_ || !boxes) return;
  CSetPrntPenWidthDlg dialog;
  dialog.LoadFrom(*document_);
  if (!boxes->EditPrintPens(dialog) || !dialog.StoreTo(*document_)) return;
  CTORMELINDoc::EditScope edit(*document_, ViewUpdate::ShowCached);
  edit.MarkChanged();
}

bool CTORMELINView::OnPrintFiles() {
  PrintDialogs* boxes = frame_ ? frame_->PrintDialogBoxes() : nullptr;
  if (!document_ || !boxes) return false;
  CFileSelectDlg dialog;
  dialog.Paths = document_->PrintFiles;
  if (!boxes->EditPrintFiles(dialog)) return false;
  document_->PrintFiles = dialog.Paths;
  return true;
}

std::optional<CommandUiState> CTORMELINView::PrintCommandState(int id) {
  if (id != kFilePrintSetup && id != kFilePrint && id != kFilePrintDirect && id != kPrintArea && id != kPrintBasePoint)
    return std::nullopt;
  CommandUiState state;
  state.enabled = document_ != nullptr;
  return state;
}

bool CTORMELINView::RunPrintCommand(int id) {
  switch (id) {
    case kFilePrintSetup:
      OnPrinterSetup();
      return true;
    case kFilePrint:
    case kFilePrintDirect:
      OnFilePrint();
      return true;
    case kPrintArea:
      OnPrintArea();
      return true;
    case kPrintBasePoint:
      OnPrintBasePoint();
      return true;
    default:
      return false;
  }
}
