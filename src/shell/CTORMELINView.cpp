// The drawing view: the paper fit, the update hints, the markers, the
// prompt box and the overlay, and the routing of input to the current
// command.
#include "shell/CTORMELINView.h"

#include <QFont>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QScreen>
#include <QTextOption>
#include <QTimer>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>
#include <cmath>
#include <new>
#include <vector>

#include "catalog/ui/MessageBoxes.h"
#include "dialogs/CInputBox.h"
#include "geometry/canvas/ColorRef.h"
#include "geometry/util/Paths.h"
#include "geometry/util/Settings.h"
#include "model/CTORMELINDoc.h"
#include "model/DocumentHost.h"
#include "model/PaperSize.h"
#include "shell/QtInput.h"
#include "shell/ViewCommands.h"
#include "shell/ViewFrame.h"
#include "shell/ViewSettings.h"
#include "shell/protocol/InputCodes.h"
#include "shell/protocol/MouseListener.h"

namespace {

/// The window is fitted by its width while it is less than this many times
/// as wide as high, whatever the paper's own aspect.
constexpr double kFitAspect = 1.4;

std::uint32_t SteadyTickMs() {
  using namespace std::chrono;
  return static_cast<std::uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

QPointF ToDevice(const TDPrnCanvas2d& canvas, double x, double y) {
  canvas.WorldToDevice(x, y);
  return {x, y};
}

/// A circle 6 pixels across whose bounding square starts 3 pixels left of
/// and above the point.
void DrawMarker(QPainter& painter, QPointF at, std::uint32_t argb) {
  painter.setPen(QPen(QColor::fromRgba(argb), 1.0));
  painter.setBrush(Qt::NoBrush);
  painter.drawEllipse(QRectF(at.x() - 3, at.y() - 3, 6, 6));
}

/// The riser value dialog the program installed.
RiserValueDialog installedRiserDialog = nullptr;

}  // namespace

CTORMELINView::CTORMELINView(QWidget* parent) : QWidget(parent), clock_(SteadyTickMs) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoSystemBackground);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  ReadViewSettings();
  commands_ = std::make_unique<ViewCommands>(this, &canvas_);
  activation_ = std::make_unique<CommandActivation>(*this, *commands_);
  current_ = &commands_->Get(CommandKind::EditSelectArea);
  current_->SetStep(0);
  promptText_ = current_->GetTitle() + current_->GetPrompt(0);
}

CTORMELINView::~CTORMELINView() {
  while (busyDepth_ > 0) SetBusyCursor(false);
}

void CTORMELINView::ReadViewSettings() {
  ViewSettings settings;
  LoadViewSettings(settings);
  MouseWheelDelta = settings.MouseWheelDelta;
  BackFindShapes = settings.BackFindShapes;
  BlockListX = settings.BlockListX;
  BlockListY = settings.BlockListY;
  HeaderFooterTexts = settings.HeaderFooterTexts;
  HeaderFooterFonts = settings.HeaderFooterFonts;
  HeaderFooterSizes = settings.HeaderFooterSizes;
  viewFileUnreadable_ = settings.ViewFileUnreadable;
  headerFooterFileUnreadable_ = settings.HeaderFooterFileUnreadable;
}

bool CTORMELINView::SaveViewSettings() const {
  ViewSettings settings;
  settings.MouseWheelDelta = MouseWheelDelta;
  settings.BackFindShapes = BackFindShapes;
  settings.BlockListX = BlockListX;
  settings.BlockListY = BlockListY;
  settings.HeaderFooterTexts = HeaderFooterTexts;
  settings.HeaderFooterFonts = HeaderFooterFonts;
  settings.HeaderFooterSizes = HeaderFooterSizes;
  settings.ViewFileUnreadable = viewFileUnreadable_;
  settings.HeaderFooterFileUnreadable = headerFooterFileUnreadable_;
  return ::SaveViewSettings(settings);
}

// --- document and updates ---------------------------------------------------------------

void CTORMELINView::SetDocument(CTORMELINDoc* document) {
  document_ = document;
  InvalidateView();
}

void CTORMELINView::OnInitialUpdate() {
  if (document_) OnUpdate(1);
}

void CTORMELINView::OnUpdate(int hint) {
  if (!document_) return;
  switch (hint) {
    case 0:
      // The cached picture at once (wiping previews), the fresh rendering
      // at the next paint.
      overlay_.Clear();
      InvalidateView();
      break;
    case 1:
    case 21:
      FitPaper();
      break;
    case 20:
      RenderView();
      update();
      break;
    case 22:
      document_->ReorderForDrawing();
      FitPaper();
      break;
    default:
      InvalidateView();
      break;
  }
}

void CTORMELINView::UpdateAllViews(int hint) {
  if (!document_) return;
  if (DocumentHost* host = document_->Host()) {
    host->UpdateAllViews(static_cast<ViewUpdate>(hint));
  } else {
    OnUpdate(hint);
  }
}

void CTORMELINView::FitPaper() {
  if (!document_) return;
  std::string name;
  double shortSide = 0, longSide = 0;
  GetPaperSize(document_->PaperSize, name, shortSide, longSide);
  // Landscape, centred on the drawing's origin.
  double hx = std::max(shortSide, longSide) / 2;
  double hy = std::min(shortSide, longSide) / 2;
  const int w = width(), h = height();
  if (w < 1 || h < 1) return;
  if (h * kFitAspect > w) {
    hy = hx * h / w;
  } else {
    hx = hy * w / h;
  }
  canvas_.SetDeviceSize(w, h);
  canvas_.SetWorldWindow(-hx, -hy, hx, hy);
  // A preview drawn for the old window would stay where it was.
  overlay_.Clear();
  const double window[4] = {-hx, -hy, hx, hy};
  std::copy(std::begin(window), std::end(window), canvas_.savedWindowA);
  std::copy(std::begin(window), std::end(window), canvas_.savedWindowB);
  document_->ComputeExtent();
  RenderView();
  update();
  current_->OnViewRefit();
  current_->SkipEraseCount = 0;
}

// --- markers, prompt box, overlay (the cached picture: CTORMELINViewCache.cpp) ------------

void CTORMELINView::DrawMarkers(QPainter& painter) {
  painter.setRenderHint(QPainter::Antialiasing, false);
  const QPointF printOrigin = ToDevice(canvas_, document_->PrintOriginX, document_->PrintOriginY);
  if (PrintFrameShown == 1) {
    const double x = document_->PrintOriginX, y = document_->PrintOriginY;
    const double hw = PrintFrameWidth / 2, hh = PrintFrameHeight / 2;
    const QPolygonF frame({ToDevice(canvas_, x - hw, y - hh), ToDevice(canvas_, x + hw, y - hh),
                           ToDevice(canvas_, x + hw, y + hh), ToDevice(canvas_, x - hw, y + hh),
                           ToDevice(canvas_, x - hw, y - hh)});
    painter.setPen(QPen(QColor::fromRgba(0xFFFF0000), 1.0, Qt::DotLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(frame);
  } else {
    DrawMarker(painter, ToDevice(canvas_, document_->editBaseX, document_->editBaseY), 0xFFFFFF00);
  }
  DrawMarker(painter, printOrigin, 0xFFFF0000);
}

QImage CTORMELINView::ComposedImage() {
  BringCacheUpToDate();
  QImage image = cache_.copy();
  QPainter painter(&image);
  PaintOver(painter);
  return image;
}

void CTORMELINView::PaintOver(QPainter& painter) {
  DrawPromptBox(painter);
  DrawOverlay(painter);
}

void CTORMELINView::DrawPromptBox(QPainter& painter) {
  if (promptText_.empty()) return;
  const double scaleX = logicalDpiX() / 96.0, scaleY = logicalDpiY() / 96.0;
  int fontPx = 12;
  int maxWidth = 1000, maxHeight = 40;
  if (scaleX > 1) {
    fontPx = static_cast<int>(12 * scaleX);
    maxWidth = static_cast<int>(1000 * scaleX);
    maxHeight = static_cast<int>(40 * scaleY);
  }
  QFont font;
  font.setFamilies({QStringLiteral("ＭＳ ゴシック"), QStringLiteral("MS Gothic"), QStringLiteral("IPAGothic"),
                    QStringLiteral("Noto Sans CJK JP"), QStringLiteral("monospace")});
  font.setPixelSize(fontPx);
  const QString text = QString::fromStdString(promptText_);
  // Wrapped at blanks where possible, inside a word where it must be.
  QTextOption option(Qt::AlignLeft | Qt::AlignTop);
  option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  const QRectF layout(5, 5, maxWidth, maxHeight);
  painter.save();
  painter.setFont(font);
  const QRectF box = painter.boundingRect(layout, text, option).intersected(layout).toAlignedRect();
  // Black box with white text, or white on black when the background is
  // white (or there is no palette).
  const TDPalette& palette = canvas_.Palette();
  const bool whiteBox = palette.GetCount() == 0 || (palette.GetColor(0) & 0xFFFFFF) == 0xFFFFFF;
  painter.setClipRect(box);
  painter.fillRect(box, whiteBox ? Qt::white : Qt::black);
  painter.setPen(whiteBox ? Qt::black : Qt::white);
  painter.drawText(box.translated(0, 1), text, option);
  painter.restore();
}

void CTORMELINView::DrawOverlay(QPainter& painter) {
  if (!overlay_.entities.empty() && document_) {
    std::vector<CData*> entities;
    for (const std::shared_ptr<CData>& entity : overlay_.entities) entities.push_back(entity.get());
    BlockList& blocks =
        overlay_.blocks == OverlayBlocks::CopyBuffer ? document_->copyBuffer.blocks : document_->blocks;
    painter.save();
    document_->DrawPlacementPreview(painter, canvas_, entities, blocks);
    painter.restore();
  }
  for (const OverlayPolyline& line : overlay_.polylines) {
    QPolygonF points;
    points.reserve(static_cast<qsizetype>(line.pointsPx.size()));
    for (const GeoPoint2& p : line.pointsPx) points.append(QPointF(p.x, p.y));
    painter.setPen(QPen(QColor::fromRgba(line.argb), line.widthPx, line.dotted ? Qt::DotLine : Qt::SolidLine));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolyline(points);
  }
}

void CTORMELINView::paintEvent(QPaintEvent*) {
  const PaintingScope painting;
  QPainter painter(this);
  // What a lack of memory leaves out of the paint is told after it.
  try {
    if (PaintZoomPreview(painter)) {
      // The exact picture follows as soon as this one is on the screen.
      PaintOver(painter);
      QTimer::singleShot(0, this, [this] {
        if (!RenderPending()) return;
        BringCacheUpToDate();
        update();
      });
      return;
    }
    BringCacheUpToDate();
    // A picture that memory could not be had for shows the background.
    if (cache_.isNull())
      painter.fillRect(rect(), ColorRefToQColor(canvas_.Palette().GetColor(0)));
    else
      painter.drawImage(0, 0, cache_);
    PaintOver(painter);
  } catch (const std::bad_alloc&) {
    PictureCutShort();
  }
}

void CTORMELINView::resizeEvent(QResizeEvent*) {
  // The scale and the window's top left corner stay; the window grows or
  // shrinks with the client area.
  const double left = canvas_.WindowLeft(), top = canvas_.WindowTop();
  const double scale = std::abs(canvas_.ScaleY());
  const int w = width(), h = height();
  if (w >= 1 && h >= 1 && scale > 0) {
    canvas_.SetDeviceSize(w, h);
    canvas_.SetWorldWindow(left, top - h / scale, left + w / scale, top);
  }
  InvalidateView();
}

// --- ViewHost ----------------------------------------------------------------------------

void CTORMELINView::SetPromptText(const std::string& text) { promptText_ = text; }

void CTORMELINView::InvalidateView() {
  renderPending_ = true;
  update();
}

void CTORMELINView::WindowChanged() { update(); }

void CTORMELINView::RepaintFromCache() {
  overlay_.Clear();
  update();
}

void CTORMELINView::SetCurrentCommand(MouseListener* command) {
  if (command) current_ = command;
}

std::uint32_t CTORMELINView::TickCountMs() { return clock_(); }

void CTORMELINView::SetFillCursor() { setCursor(Qt::PointingHandCursor); }

void CTORMELINView::SetBusyCursor(bool busy) {
  if (busy) {
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    ++busyDepth_;
  } else if (busyDepth_ > 0) {
    QGuiApplication::restoreOverrideCursor();
    --busyDepth_;
  }
}

void CTORMELINView::SetOverlay(PreviewOverlay overlay) {
  overlay_ = std::move(overlay);
  update();
}

void CTORMELINView::ClearOverlay() {
  if (overlay_.empty()) return;
  overlay_.Clear();
  update();
}

// --- command activation ---------------------------------------------------------------------

void CTORMELINView::RestartCommand(MouseListener& command) { activation_->Restart(command); }

void CTORMELINView::ResetCommandStep(MouseListener& command) { activation_->ResetStep(command); }

void CTORMELINView::StartTemporaryCommand(MouseListener& command, bool begin) {
  activation_->StartTemporary(command, begin);
}

MouseListener* CTORMELINView::PreviousCommand() const { return activation_->Previous(); }

void CTORMELINView::OnEntitiesRebuilt() {
  MouseListener* command = current_;
  if (!command) return;
  if (command->OnEntitiesRebuilt()) command->SetStep(0);
  // A temporary command hands back to its target at the step it stored;
  // a target that dropped its pick starts again at step 0.
  std::vector<const MouseListener*> seen{command};
  while (MouseListener* target = command->ReturnCommand) {
    if (std::find(seen.begin(), seen.end(), target) != seen.end()) break;
    seen.push_back(target);
    if (target->OnEntitiesRebuilt()) command->ReturnStep = 0;
    command = target;
  }
}

void CTORMELINView::OnEditCommitted() { GiveRefusalWay(); }

void CTORMELINView::GiveRefusalWay() {
  if (current_) current_->ShowPromptOverRefusal();
}

void CTORMELINView::SetFrame(ViewFrame* frame) {
  frame_ = frame;
  activation_->SetFrame(frame);
}

bool CTORMELINView::OnCommand(int id) {
  const bool handled = activation_->Run(id) || RunEditCommand(id) || RunMenuCommand(id) || RunPrintCommand(id);
  if (handled) NotifyCommandStates();
  return handled;
}

std::optional<CommandUiState> CTORMELINView::CommandState(int id) {
  if (auto state = activation_->State(id)) return state;
  if (auto state = EditCommandState(id)) return state;
  if (auto state = MenuCommandState(id)) return state;
  return PrintCommandState(id);
}

int CTORMELINView::PlaceSummaryTable(int bar, double x, double y) {
  return frame_ ? frame_->PlaceSummaryTable(bar, x, y) : 0;
}

void CTORMELINView::NotifyCommandStates() {
  if (frame_) frame_->CommandStatesChanged();
}

void CTORMELINView::OnRangeSelect() { OnCommand(118); }
void CTORMELINView::OnPipeStartEnd() { OnCommand(33023); }
void CTORMELINView::OnSelectPipeFigures() { OnCommand(33375); }
void CTORMELINView::OnSelectDuctFigures() { OnCommand(33377); }
void CTORMELINView::OnSelectDuctFittings() { OnCommand(33378); }
void CTORMELINView::OnMoveEditText() { OnCommand(33486); }

void CTORMELINView::ShowToolsForCurrentCommand() {
  activation_->ShowToolsForCurrentCommand();
  NotifyCommandStates();
}

// --- input ---------------------------------------------------------------------------------

void CTORMELINView::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (!rect().contains(at)) return;
  const unsigned flags = MouseFlagsFromQt(event->buttons(), event->modifiers());
  if (event->button() == Qt::LeftButton) {
    current_->OnLButtonDown(flags, at.x(), at.y());
  } else if (event->button() == Qt::RightButton) {
    current_->OnRButtonDown(flags, at.x(), at.y());
  }
  event->accept();
}

void CTORMELINView::mouseReleaseEvent(QMouseEvent* event) {
  // The widget holds the mouse from the press on, so a release outside the
  // window arrives here too; it is delivered, or the command would keep a
  // button down and a drag running.
  const QPoint at = event->position().toPoint();
  const unsigned flags = MouseFlagsFromQt(event->buttons(), event->modifiers());
  if (event->button() == Qt::LeftButton) {
    current_->OnLButtonUp(flags, at.x(), at.y());
  } else if (event->button() == Qt::RightButton) {
    current_->OnRButtonUp(flags, at.x(), at.y());
  }
  // A release may have ended a temporary command or changed the selection.
  NotifyCommandStates();
  event->accept();
}

void CTORMELINView::mouseMoveEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  if (!rect().contains(at)) return;
  const unsigned flags = MouseFlagsFromQt(event->buttons(), event->modifiers());
  current_->OnMouseMove(flags, at.x(), at.y());
  current_->DrawPreview(flags, at.x(), at.y());
  if (!current_->OnSetCursor()) unsetCursor();
  event->accept();
}

void CTORMELINView::wheelEvent(QWheelEvent* event) {
  const QPoint at = event->position().toPoint();
  const int notch = event->angleDelta().y();
  // A horizontal wheel carries no vertical delta; it is not a zoom.
  if (!rect().contains(at) || notch == 0) {
    event->ignore();
    return;
  }
  const unsigned flags = MouseFlagsFromQt(event->buttons(), event->modifiers());
  current_->OnMouseWheel(flags, WheelDeltaForCommands(notch, MouseWheelDelta), at.x(), at.y());
  event->accept();
}

void InstallRiserValueDialog(RiserValueDialog dialog) { installedRiserDialog = dialog; }

std::optional<std::string> CTORMELINView::AskRiserValue(const std::string& initial, const RiserValueCheck& takes) {
  if (riserDialog) {
    std::optional<std::string> answer = riserDialog(initial);
    if (answer && takes && !takes(*answer)) return std::nullopt;
    return answer;
  }
  if (!installedRiserDialog) return std::nullopt;
  return installedRiserDialog(initial, this, takes);
}

std::optional<std::string> CTORMELINView::AskText(const std::string& prompt, const std::string& initial, int x,
                                                  int y) {
  CInputBox box(this);
  box.prompt = prompt;
  box.value = initial;
  box.adjustSize();
  QPoint at = mapToGlobal(QPoint(x, y));
  if (const QScreen* screen = this->screen()) {
    const QRect area = screen->availableGeometry();
    at.setX(std::max(area.left(), std::min(at.x(), area.right() - box.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() - box.height())));
  }
  box.move(at);
  if (box.DoModal() != QDialog::Accepted) return std::nullopt;
  return box.value;
}

bool CTORMELINView::AskYesNo(const std::string& text) {
  return ExecMessageBox(this, QMessageBox::Question, QString(), QString::fromStdString(text),
                        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

bool CTORMELINView::IsKeyDown(unsigned key) { return key == vkey::kSpace && spaceDown_; }

void CTORMELINView::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space && !event->isAutoRepeat()) spaceDown_ = false;
  QWidget::keyReleaseEvent(event);
}

void CTORMELINView::focusOutEvent(QFocusEvent* event) {
  spaceDown_ = false;
  QWidget::focusOutEvent(event);
}

void CTORMELINView::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Space) spaceDown_ = true;
  const unsigned key = VirtualKeyFromQt(event->key());
  if (key == 0) {
    QWidget::keyPressEvent(event);
    return;
  }
  OnKeyDown(key, event->modifiers().testFlag(Qt::ControlModifier), 1, 0);
  event->accept();
}

bool CTORMELINView::focusNextPrevChild(bool) { return false; }
