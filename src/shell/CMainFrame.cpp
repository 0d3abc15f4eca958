// The main window: construction, the document host, files, the window
// rectangle and closing.  The window's bars are in MainFrameWindow.cpp, the
// commands in MainFrameCommands.cpp.
#include "shell/CMainFrame.h"

#include <QPageLayout>
#include <QPrinter>
#include <QPrinterInfo>

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QScreen>
#include <QSettings>
#include <QUrl>
#include <algorithm>
#include <filesystem>

#include "dialogs/CDelFolderDlg.h"
#include "dialogs/QtAttributeDialogs.h"
#include "dialogs/QtTextToolDialogs.h"
#include "document/ClipboardSink.h"
#include "document/DrawingLifecycle.h"
#include "document/LeftoverFolders.h"
#include "geometry/palette/TDPalette.h"
#include "geometry/util/PrintScales.h"
#include "geometry/util/Settings.h"
#include "model/CTORMELINDoc.h"
#include "platform/Cp932.h"
#include "shell/CStatusBar2.h"
#include "shell/CTORMELINView.h"
#include "shell/CommandActions.h"
#include "shell/FileDialogColumns.h"
#include "shell/FrameDialogs.h"
#include "shell/FrameIds.h"
#include "shell/FrameSummaryBars.h"
#include "shell/FrameToolHost.h"
#include "shell/PrintDialogs.h"
#include "shell/QtDocumentPrompts.h"
#include "shell/ScreenRoom.h"
#include "shell/ShellProfile.h"
#include "shell/ViewCommands.h"
#include "shell/ViewDialogs.h"
#include "toolbars/ui/ToolDialogbarWidget.h"

namespace {

constexpr const char* kAppTitle = "VESKAR";
constexpr const char* kWindowSection = "Window";
constexpr const char* kRecentSection = "Recent File List";

std::string TitleFor(const std::string& path) {
  const std::string name = path.empty() ? std::string(DrawingLifecycle::kUntitled)
                                        : PathForDisplay(std::filesystem::path(path).filename().string());
  return name + " - " + kAppTitle;
}

/// The first ".jww" file among dropped URLs; empty when none.
QString DroppedDrawing(const QMimeData* data) {
  if (!data || !data->hasUrls()) return {};
  for (const QUrl& url : data->urls()) {
    if (!url.isLocalFile()) continue;
    const QString file = url.toLocalFile();
    if (file.endsWith(QStringLiteral(".jww"), Qt::CaseInsensitive)) return file;
  }
  return {};
}

}  // namespace

CMainFrame::CMainFrame(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("MainFrame"));
  FitFileDialogColumns();
  KeepDialogsOnScreen();
  {
    // A first run writes the files it does not find; those that could not
    // be written are told together, in one message.
    SettingsSaveFailures failures;
    Records.Load();
    // Read once, before the view's canvas takes its colours from it:
    // drawing never reads the palette file.
    TDPalette::ReadUserPalette();
  }
  tools_ = std::make_unique<FrameToolHost>(*this);

  actions_ = std::make_unique<CommandActions>(this, [this](int command) { OnCommand(command); });
  qtPrompts_ = std::make_unique<QtDocumentPrompts>(this);
  prompts_ = std::make_unique<PromptsRelay>();
  prompts_->target = qtPrompts_.get();
  qtDialogs_ = std::make_unique<QtFrameDialogs>(this);
  dialogs_ = qtDialogs_.get();
  qtViewDialogs_ = std::make_unique<QtViewDialogs>(this, [this] { return ViewPalette(); });
  viewDialogs_ = qtViewDialogs_.get();
  clipboard_ = std::make_unique<QtClipboardSink>();
  qtPrintDialogs_ = std::make_unique<QtPrintDialogs>(this);
  printDialogs_ = qtPrintDialogs_.get();
  summaryBars_ = std::make_unique<FrameSummaryBars>(*this);

  CreateWindowParts();

  document_ = std::make_unique<CTORMELINDoc>(this);
  view_ = new CTORMELINView(this);
  view_->setObjectName(QStringLiteral("DrawingView"));
  setCentralWidget(view_);
  view_->SetDocument(document_.get());
  view_->SetFrame(this);
  view_->setFocus();
  view_->SetToolHost(tools_.get());
  lifecycle_ = std::make_unique<DrawingLifecycle>(*document_, this, prompts_.get());
  qtTextDialogs_ = std::make_unique<QtTextToolDialogs>(this);
  lifecycle_->SetTextDialogs(qtTextDialogs_.get());
  qtAttributeDialogs_ = std::make_unique<QtAttributeDialogs>(this, [this](int colour) -> std::optional<int> {
    return document_ ? viewDialogs_->ChoosePenColour(*document_, colour) : std::nullopt;
  });
  attributeDialogs_ = qtAttributeDialogs_.get();
  lifecycle_->SetAttributeHost(this);

  setAcceptDrops(true);
  setWindowTitle(QString::fromStdString(TitleFor("")));
  RefreshRecentFilesMenu();
  UpdateCommandStates();
}

CMainFrame::~CMainFrame() {
  // The windows go down first, as a close takes them, while what they show
  // is whole: a cell editor open in a summary bar takes its text as its
  // window goes, into the bar and through it this frame's drawing and
  // records, and a bar's grid measures its headers from the bar's summary
  // as it hides.  A closed window is down already; one still shown (the
  // program ended by a termination signal) would go only after them, and a
  // floating bar, a window of its own, after its summary.
  for (QWidget* window : findChildren<QWidget*>())
    if (window->isWindow()) window->hide();
  hide();
  // The option bar's widgets go before the pages they show.
  delete toolPagesWidget_;
  toolPagesWidget_ = nullptr;
  // The view and its commands must not see the document or the frame go.
  if (view_) {
    view_->SetDocument(nullptr);
    view_->SetFrame(nullptr);
  }
  lifecycle_.reset();
  delete view_;
  view_ = nullptr;
}

void CMainFrame::SetDocumentPrompts(DocumentPrompts* prompts) {
  prompts_->target = prompts ? prompts : qtPrompts_.get();
}

DocumentPrompts& CMainFrame::Prompts() { return *prompts_; }

void CMainFrame::SetFrameDialogs(FrameDialogs* dialogs) { dialogs_ = dialogs ? dialogs : qtDialogs_.get(); }

void CMainFrame::SetTextToolDialogs(TextToolDialogs* dialogs) {
  lifecycle_->SetTextDialogs(dialogs ? dialogs : qtTextDialogs_.get());
}

void CMainFrame::SetAttributeDialogs(AttributeDialogs* dialogs) {
  attributeDialogs_ = dialogs ? dialogs : qtAttributeDialogs_.get();
}

// --- AttributeCommandHost --------------------------------------------------------------------

void CMainFrame::RunViewCommand(int command) {
  if (view_) view_->OnCommand(command);
}

std::optional<std::string> CMainFrame::ComposeFittingText() {
  std::uint32_t kind = 0, code = 0;
  std::string text;
  if (!tools_->Pages().Sunpou_d_fuzoku.ComposeAttributes(kind, code, text)) return std::nullopt;
  return text;
}

void CMainFrame::SetPrintDialogs(PrintDialogs* dialogs) {
  printDialogs_ = dialogs ? dialogs : qtPrintDialogs_.get();
}

QPrinter* CMainFrame::Printer() {
  if (!printer_) {
    printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (QPrinterInfo::defaultPrinter().isNull()) {
      printer_->setOutputFormat(QPrinter::PdfFormat);
      printer_->setResolution(600);
      printer_->setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape,
                                          QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter));
    }
  }
  return printer_.get();
}

std::optional<ExportPage> CMainFrame::PrinterPage() {
  return view_ ? view_->PrinterPage(false) : std::nullopt;
}

void CMainFrame::SetViewDialogs(ViewDialogs* dialogs) {
  viewDialogs_ = dialogs ? dialogs : qtViewDialogs_.get();
  UpdateCommandStates();
}

// --- DocumentHost and DocumentFilesHost ------------------------------------------------------

ToolHost& CMainFrame::Tools() { return *tools_; }

void CMainFrame::UpdateAllViews(ViewUpdate hint) {
  if (view_) view_->OnUpdate(static_cast<int>(hint));
  tools_->Pages().Edit.UpdateSelectByAttributeButton();
  if (lifecycle_) lifecycle_->RefreshModifiedMark();
  RefreshPanes();
  UpdateCommandStates();
}

void CMainFrame::EntitiesRebuilt() {
  if (view_) view_->OnEntitiesRebuilt();
}

void CMainFrame::EditCommitted() {
  if (view_) view_->OnEditCommitted();
}

void CMainFrame::PrintScaleReplaced() {
  if (!view_ || !document_) return;
  // A print frame on the drawing takes the new size; a hidden one stays
  // hidden.
  const double scale = PrintedScale(document_->PrintScale);
  if (view_->PrintFrameShown == 1)
    tools_->SetViewPrintScale(scale, ToolHost::PrintSize::Keep);
  else
    view_->PrintScale = scale;
  tools_->Pages().Print.SelectDrawingScale();
}

void CMainFrame::ClearImageCache() {
  if (view_) view_->Canvas().ClearImageCache();
}

void CMainFrame::InvalidateView() {
  if (view_) view_->InvalidateView();
}

void CMainFrame::MakeDefaultCommandCurrent() {
  if (view_) view_->ResetCommandStep(view_->Commands().Get(CommandKind::EditSelectArea));
}

void CMainFrame::MakePasteCommandCurrent() {
  if (view_) view_->ResetCommandStep(view_->Commands().Get(CommandKind::EditPaste));
}

void CMainFrame::RestartCurrentCommand() {
  if (view_ && view_->CurrentCommand()) view_->CurrentCommand()->Begin();
}

const TDPalette* CMainFrame::ViewPalette() const { return view_ ? &view_->Canvas().Palette() : nullptr; }

std::string CMainFrame::WindowTitle() const { return windowTitle().toStdString(); }

void CMainFrame::SetWindowTitle(const std::string& title) { setWindowTitle(QString::fromStdString(title)); }

void CMainFrame::DocumentPathChanged(const std::string& path) {
  documentReady_ = true;
  setWindowTitle(QString::fromStdString(TitleFor(path)));
  if (!path.empty()) AddRecentFile(path);
}

void CMainFrame::AddLeftoverFolder(const std::string& folder) {
  if (leftovers_) leftovers_->Add(folder);
}

ClipboardSink* CMainFrame::Clipboard() { return clipboard_.get(); }

// --- files ------------------------------------------------------------------------------------

bool CMainFrame::OpenDrawing(const std::string& path) { return lifecycle_->OpenDocument(path); }

std::vector<std::string> CMainFrame::RecentFiles() const {
  std::vector<std::string> files;
  auto profile = OpenProfile();
  if (!profile) return files;
  profile->beginGroup(QString::fromUtf8(kRecentSection));
  for (int i = 1; i <= frame_id::kRecentCount; ++i) {
    const QVariant value = profile->value(QStringLiteral("File%1").arg(i));
    // A name that is no UTF-8 is kept as its bytes.
    const std::string file = value.typeId() == QMetaType::QByteArray ? value.toByteArray().toStdString()
                                                                      : QFile::encodeName(value.toString()).toStdString();
    if (!file.empty()) files.push_back(file);
  }
  return files;
}

void CMainFrame::AddRecentFile(const std::string& path) {
  std::vector<std::string> files = RecentFiles();
  std::erase(files, path);
  files.insert(files.begin(), path);
  if (files.size() > static_cast<std::size_t>(frame_id::kRecentCount)) files.resize(frame_id::kRecentCount);
  if (!ChangeProfile([&files](QSettings& profile) {
        profile.beginGroup(QString::fromUtf8(kRecentSection));
        for (int i = 0; i < frame_id::kRecentCount; ++i) {
          const QString key = QStringLiteral("File%1").arg(i + 1);
          if (static_cast<std::size_t>(i) < files.size()) {
            const QByteArray bytes = QByteArray::fromStdString(files[static_cast<std::size_t>(i)]);
            const QString name = QFile::decodeName(bytes);
            // Text where the name is UTF-8, as before; otherwise its bytes,
            // which the text would lose.
            if (QFile::encodeName(name) == bytes)
              profile.setValue(key, name);
            else
              profile.setValue(key, bytes);
          } else
            profile.remove(key);
        }
        profile.endGroup();
      }))
    return;
  RefreshRecentFilesMenu();
}

void CMainFrame::RefreshRecentFilesMenu() {
  if (!fileMenu_ || !exitAction_) return;
  if (recentActions_.empty()) {
    for (int i = 0; i < frame_id::kRecentCount; ++i) {
      QAction* action = actions_->Get(frame_id::kRecentFirst + i, QString());
      fileMenu_->insertAction(exitAction_, action);
      recentActions_.push_back(action);
    }
    recentSeparator_ = fileMenu_->insertSeparator(exitAction_);
  }
  const std::vector<std::string> files = RecentFiles();
  for (std::size_t i = 0; i < recentActions_.size(); ++i) {
    QAction* action = recentActions_[i];
    if (i < files.size()) {
      QString shown = QString::fromStdString(PathForDisplay(files[i]));
      shown.replace(QLatin1Char('&'), QStringLiteral("&&"));
      action->setText(QStringLiteral("&%1 %2").arg(i + 1).arg(shown));
      action->setVisible(true);
    } else {
      action->setVisible(false);
    }
  }
  recentSeparator_->setVisible(!files.empty());
}

// --- settings files and the window rectangle ----------------------------------------------------------

bool CMainFrame::SaveSettingsFiles() {
  // The files that could not be written are told together, in one message.
  SettingsSaveFailures failures;
  bool saved = Records.Save();
  if (view_) saved = view_->SaveViewSettings() && saved;
  return saved;
}

void CMainFrame::SaveWindowRect() {
  const bool normal = !(isMaximized() || isMinimized() || isFullScreen());
  const QRect rect = normal ? geometry() : normalGeometry();
  if (!rect.isValid()) return;
  ChangeProfile([&rect](QSettings& profile) {
    profile.beginGroup(QString::fromUtf8(kWindowSection));
    profile.setValue(QStringLiteral("left"), rect.left());
    profile.setValue(QStringLiteral("top"), rect.top());
    profile.setValue(QStringLiteral("right"), rect.left() + rect.width());
    profile.setValue(QStringLiteral("bottom"), rect.top() + rect.height());
    profile.endGroup();
  });
}

void CMainFrame::RestoreWindowRect() {
  int left = 0, top = 0, right = 0, bottom = 0;
  if (auto profile = OpenProfile()) {
    profile->beginGroup(QString::fromUtf8(kWindowSection));
    left = profile->value(QStringLiteral("left"), 0).toInt();
    top = profile->value(QStringLiteral("top"), 0).toInt();
    right = profile->value(QStringLiteral("right"), 0).toInt();
    bottom = profile->value(QStringLiteral("bottom"), 0).toInt();
    profile->endGroup();
  }
  // In 64 bits: corners near both ends of the int range must not overflow.
  const qint64 width = qint64{right} - left;
  const qint64 height = qint64{bottom} - top;
  if (width <= 0 || height <= 0) {
    // No saved rectangle: three quarters of the screen, centred.
    if (const QScreen* primary = QGuiApplication::primaryScreen()) {
      const QRect area = primary->availableGeometry();
      QRect rect(0, 0, area.width() * 3 / 4, area.height() * 3 / 4);
      rect.moveCenter(area.center());
      resize(rect.size());
      move(rect.topLeft());
    }
    return;
  }
  // Never larger than all screens together: a damaged profile could ask for
  // a window of a billion pixels.
  QSize largest(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  if (const QScreen* primary = QGuiApplication::primaryScreen()) largest = primary->availableVirtualGeometry().size();
  // A corner that far out is on no screen; brought nearer, Qt's rectangle
  // arithmetic cannot overflow either.
  QRect rect(std::clamp(left, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX), std::clamp(top, -QWIDGETSIZE_MAX, QWIDGETSIZE_MAX),
             static_cast<int>(std::min<qint64>(width, largest.width())),
             static_cast<int>(std::min<qint64>(height, largest.height())));

  // A rectangle saved on a screen that is gone (a second monitor, a larger
  // resolution) would put the window where nobody can reach it; one partly
  // on a screen opens on the screen that holds most of it.
  const QScreen* home = nullptr;
  qint64 most = 0;
  for (const QScreen* screen : QGuiApplication::screens()) {
    const QRect common = screen->availableGeometry().intersected(rect);
    if (common.isEmpty() || qint64{common.width()} * common.height() <= most) continue;
    most = qint64{common.width()} * common.height();
    home = screen;
  }
  if (home) {
    // Partly past its edges (saved on a larger screen): made as small as
    // fits and moved onto it, as little as it takes.
    const QRect area = home->availableGeometry();
    rect.setSize(rect.size().boundedTo(area.size()));
    rect = MovedOnto(rect, area);
  } else {
    const QScreen* primary = QGuiApplication::primaryScreen();
    if (primary) {
      const QRect area = primary->availableGeometry();
      rect.setWidth(std::min(rect.width(), area.width()));
      rect.setHeight(std::min(rect.height(), area.height()));
      rect.moveCenter(area.center());
    }
  }
  setGeometry(rect);
}

// --- closing and dropping ---------------------------------------------------------------------------

void CMainFrame::closeEvent(QCloseEvent* event) {
  if (!lifecycle_->CloseDocument()) {
    event->ignore();
    return;
  }
  // The window closes whatever the user does with the copies.
  if (!BatchCopyFolders.empty()) {
    CDelFolderDlg dialog(BatchCopyFolders, this);
    dialog.exec();
  }
  // The profile and the settings files that could not be written are told
  // together, in one message.
  SettingsSaveFailures failures;
  SaveWindowRect();
  SaveSettingsFiles();
  event->accept();
}

void CMainFrame::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedDrawing(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void CMainFrame::dropEvent(QDropEvent* event) {
  const QString file = DroppedDrawing(event->mimeData());
  if (file.isEmpty()) return;
  event->acceptProposedAction();
  activateWindow();
  OpenDrawing(QFile::encodeName(file).toStdString());
}
