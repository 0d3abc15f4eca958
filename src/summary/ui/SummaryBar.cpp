/*
 * Builds the dock shared by the summary bars: a wrapping row of command buttons, a stack of grids
 * and a row of view buttons, all inside one scroll area. Copying and the size calculations work on
 * the grid CurrentGridView names. RefreshGrids redraws the grids and asks SideBarsLayout for a
 * fit, which later reads WantedWidth, RowsHeight and WantedHeight to share out the space. The path
 * helpers return an empty string when there is nothing to write to, and SaveToChosenFile takes
 * that as a quiet stop. The document, the prompts and the drawing's folder come from the host.
 */
#include "summary/ui/SummaryBar.h"

#include <QApplication>
#include <QClipboard>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMetaObject>
#include <QScrollArea>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

#include "catalog/ui/FlowLayout.h"
#include "geometry/util/Messages.h"
#include "model/CSunpouZokusei.h"
#include "model/CTORMELINDoc.h"
#include "platform/Cp932.h"
#include "prompts/DocumentPrompts.h"
#include "summary/SummaryFiles.h"
#include "summary/SummaryGrid.h"
#include "summary/ui/SideBarsLayout.h"
#include "summary/ui/SummaryBarHost.h"
#include "summary/ui/SummaryGridView.h"

namespace {

// A number not listed gets an empty icon, which leaves the button with its caption alone.
QIcon IconFor(int resource, const QStyle* style) {
  switch (resource) {
    case 276:
      return style->standardIcon(QStyle::SP_BrowserReload);
    case 378:
      return style->standardIcon(QStyle::SP_DialogSaveButton);
    case 380:
      return style->standardIcon(QStyle::SP_DialogOpenButton);
    case 280:
      return style->standardIcon(QStyle::SP_FileDialogDetailedView);
    case 297:
      return style->standardIcon(QStyle::SP_FileDialogInfoView);
    default:
      return {};
  }
}

}  // namespace

// Returns 1 when the text was handed to the clipboard. Empty text returns 0 before the clipboard
// is touched, so a copy with nothing selected does not wipe what the user copied earlier.
int CopyTextToClipboard(const std::string& text) {
  if (text.empty()) return 0;
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return 0;
  clipboard->setText(QString::fromStdString(text));
  return 1;
}

SummaryBar::SummaryBar(const char* title, const char* objectName, int barId, SummaryBarHost& host, QWidget* parent)
    : QDockWidget(QString::fromUtf8(title), parent), host_(host) {
  // QMainWindow's saveState and restoreState find a dock by its object name, so the name must be
  // unique in the window and stay the same between runs.
  setObjectName(QString::fromUtf8(objectName));
  setProperty("barId", barId);
  setAllowedAreas(Qt::AllDockWidgetAreas);
  body_ = new QWidget(this);
  auto* column = new QVBoxLayout(body_);
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(1);
  // The buttons of a row wrap onto more rows in a bar narrower than the
  // row, so that the bar can narrow as far as one button.
  topRow_ = new FlowLayout(nullptr, 0, 0);
  stack_ = new QStackedWidget(body_);
  bottomRow_ = new FlowLayout(nullptr, 0, 0);
  auto* bottom = new QHBoxLayout;
  bottom->setSpacing(0);
  column->addLayout(topRow_);
  // The stretch gives the grids all the spare height; the button rows keep their own.
  column->addWidget(stack_, 1);
  column->addLayout(bottom);
  bottom->addLayout(bottomRow_);
  auto* frame = new QFrame(body_);
  frame->setObjectName(QStringLiteral("SunkenFrame"));
  frame->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  bottom->addWidget(frame, 1);
  // Lower than its rows of buttons and its grid, the bar scrolls rather
  // than making the main window taller.
  auto* scroll = new QScrollArea(this);
  scroll->setFrameShape(QFrame::NoFrame);
  // The body follows the viewport's size and scrolls only once it would fall below its minimum.
  // WantedWidth and WantedHeight count on this when they add up the parts around the grid.
  scroll->setWidgetResizable(true);
  // The scroll area would otherwise take the focus on a click, and the bar itself is meant to have
  // it for keyPressEvent.
  scroll->setFocusPolicy(Qt::NoFocus);
  scroll->setWidget(body_);
  setWidget(scroll);
  setFocusPolicy(Qt::StrongFocus);
  // A bar with another kind of parent joins no shared layout, hence the pointer test in
  // RefreshGrids. Watch runs here before the derived part of the bar exists, so it may only
  // register the bar; a fit at this point would need the virtual CurrentGridView.
  if (auto* window = qobject_cast<QMainWindow*>(parent)) {
    sideBars_ = &SideBarsLayout::Of(*window);
    sideBars_->Watch(*this);
  }
}

QToolButton* SummaryBar::AddButton(QLayout* row, int id, const char* caption, const char* tooltip,
                                   std::function<void()> handler) {
  auto* button = new QToolButton(body_);
  button->setObjectName(QStringLiteral("Button%1").arg(id));
  button->setText(QString::fromUtf8(caption));
  button->setToolTip(QString::fromUtf8(tooltip));
  button->setMinimumWidth(60);
  // The handler runs to its end first, dialogs included, and only then does the keyboard go back
  // to the drawing view.
  connect(button, &QToolButton::clicked, this, [this, handler = std::move(handler)] {
    handler();
    ReturnKeysToView();
  });
  row->addWidget(button);
  // Button looks ids up here; adding an id twice leaves only the later button to be found.
  buttons_[id] = button;
  return button;
}

QAbstractButton* SummaryBar::AddCommandButton(int id, const char* caption, int icon, const char* tooltip,
                                              std::function<void()> handler) {
  QToolButton* button = AddButton(topRow_, id, caption, tooltip, std::move(handler));
  button->setIcon(IconFor(icon, style()));
  button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  return button;
}

// A click toggles a checkable button by itself before the handler runs, so the handler has to set
// the states again through ShowGridView.
QAbstractButton* SummaryBar::AddViewButton(int id, const char* caption, const char* tooltip,
                                           std::function<void()> handler) {
  QToolButton* button = AddButton(bottomRow_, id, caption, tooltip, std::move(handler));
  button->setCheckable(true);
  return button;
}

// The order of the calls gives the grids their numbers: the first is view 0 with the object name
// "Grid0", and GridView and ShowGridView use the same index.
SummaryGridView* SummaryBar::AddGrid(SummaryGrid& grid) {
  auto* view = new SummaryGridView(grid, stack_);
  view->setObjectName(QStringLiteral("Grid%1").arg(views_.size()));
  view->onRightClick = [this](int, int, const QPoint& pos) { ShowCopyMenu(pos); };
  view->onCopyKey = [this](int command) { RunCopyCommand(command); };
  stack_->addWidget(view);
  views_.push_back(view);
  return view;
}

// Passes each typed text through the given function before the cell gets it. A refusal returns
// false and leaves the text as typed; otherwise the text is replaced by the function's version,
// which may differ from what was typed.
void SummaryBar::TakeTypedTexts(SummaryGridView* grid,
                                std::function<TypedCellText(int row, int column, const std::string& typed)> take) {
  grid->onTyped = [this, take = std::move(take)](int row, int column, std::string& text) {
    TypedCellText cell = take(row, column, text);
    if (!cell.refusal.empty()) {
      // Told once the editor has closed: no box's event loop runs while
      // the editor hands its text over and closes.
      QMetaObject::invokeMethod(
          this, [refusal = std::move(cell.refusal)] { MessagePrintf("%s", refusal.c_str()); }, Qt::QueuedConnection);
      return false;
    }
    text = std::move(cell.text);
    return true;
  };
}

QAbstractButton* SummaryBar::Button(int id) const {
  const auto it = buttons_.find(id);
  return it == buttons_.end() ? nullptr : it->second;
}

SummaryGridView* SummaryBar::GridView(int view) const {
  return view >= 0 && static_cast<std::size_t>(view) < views_.size() ? views_[static_cast<std::size_t>(view)] : nullptr;
}

// The raised button is given by its position in the list of buttons, not by its id. Ids without a
// button are skipped, and buttons beyond the end of the captions keep their text.
void SummaryBar::ShowGridView(int view, const std::vector<int>& viewButtons, const std::vector<std::string>& captions,
                              int raisedButton) {
  for (std::size_t i = 0; i < viewButtons.size(); ++i) {
    if (QAbstractButton* button = Button(viewButtons[i])) {
      if (i < captions.size()) button->setText(QString::fromStdString(captions[i]));
      // The button of the view on show is the unchecked one and the others are checked: with two
      // buttons and 0 raised, the first is unchecked and the second checked.
      button->setChecked(static_cast<int>(i) != raisedButton);
    }
  }
  // A number with no grid leaves the present page in place.
  if (SummaryGridView* shown = GridView(view)) stack_->setCurrentWidget(shown);
}

void SummaryBar::RefreshGrids() {
  for (SummaryGridView* view : views_) view->Refresh();
  // New contents can change the wanted sizes. FitSoon merges requests made before the next fit, so
  // refreshing several times in a row costs one layout pass.
  if (sideBars_) sideBars_->FitSoon();
}

void SummaryBar::ReturnKeysToView() { host_.FocusDrawingView(); }

int SummaryBar::WantedGridWidth() const {
  const SummaryGridView* view = CurrentGridView();
  if (!view) return 0;
  // Room for the vertical scroll bar is counted even when none is showing, so that its appearance
  // does not cover part of the last column.
  return 2 * view->frameWidth() + view->verticalHeader()->minimumWidth() + view->WantedColumnsWidth() +
         view->verticalScrollBar()->sizeHint().width();
}

int SummaryBar::WantedWidth() const {
  // The bar's own frame and scroll bar, what of the body lies around the
  // grid, and the grid: a body wider than the scroll area's viewport (a
  // bar squeezed below its contents' minimum) counts at its own width.
  // Never less than the body's least width: a grid narrower than the
  // buttons above it (an empty one) leaves them whole, unscrolled.
  const auto* scroll = static_cast<const QScrollArea*>(widget());
  const int body = std::max({body_->width() - stack_->width() + WantedGridWidth(), body_->minimumSizeHint().width(),
                             body_->minimumWidth()});
  // With a bar of 320, a viewport of 300, body and stack both 300 and a grid wanting 450, the body
  // comes to 450 and the result to 320 - 300 + 450 = 470.
  return width() - scroll->viewport()->width() + body;
}

int SummaryBar::WantedGridHeight() const {
  const SummaryGridView* view = CurrentGridView();
  if (!view) return 0;
  const QHeaderView* columns = view->horizontalHeader();
  // Its columns wider than it, the grid has a scroll bar below them.
  const int inside = view->width() - 2 * view->frameWidth() - view->verticalHeader()->width();
  // A view 300 wide with a frame of 1 and a row header of 38 has 260 inside: columns totalling 261
  // add the scroll bar's height, 260 do not.
  const int scrollBar = columns->length() > inside ? view->horizontalScrollBar()->sizeHint().height() : 0;
  return 2 * view->frameWidth() + (columns->isHidden() ? 0 : columns->height()) + view->verticalHeader()->length() +
         scrollBar;
}

// The height at which the last row's lower edge is just in view. Unlike WantedHeight it leaves out
// what lies below the rows, such as the view buttons. Without a current grid only the bar's own
// surroundings count.
int SummaryBar::RowsHeight() const {
  const auto* scroll = static_cast<const QScrollArea*>(widget());
  const SummaryGridView* view = CurrentGridView();
  const int rowsEnd = view ? view->viewport()->mapTo(body_, QPoint(0, view->verticalHeader()->length())).y() : 0;
  return height() - scroll->viewport()->height() + rowsEnd;
}

int SummaryBar::WantedHeight() const {
  // As the wanted width: what of the bar and its body lies around the
  // grid, at their own heights, and never less than the body's least.
  const auto* scroll = static_cast<const QScrollArea*>(widget());
  const int body = std::max({body_->height() - stack_->height() + WantedGridHeight(),
                             body_->minimumSizeHint().height(), body_->minimumHeight()});
  return height() - scroll->viewport()->height() + body;
}

// The question appears only when something was edited; with a count of 0 the reset goes ahead
// unasked.
bool SummaryBar::ConfirmReset(int edited) {
  return edited == 0 || host_.Prompts().AskYesNo(kResetQuestion);
}

std::string SummaryBar::CopyText(int command) const {
  const SummaryGridView* view = CurrentGridView();
  if (!view) return {};
  const SummaryGrid& grid = const_cast<SummaryGridView*>(view)->Grid();
  auto selected = [view](int r, int c) { return view->IsSelected(r, c); };
  switch (command) {
    case kCopyAll:
      return CopyAllText(grid);
    case kCopy:
      // Plain copying follows the style set for this bar, while the wrapped command below uses its
      // fixed style whatever that setting is.
      return CopySelectionText(grid, selected, plainCopyStyle_);
    case kCopyWrapped:
      return CopySelectionText(grid, selected, CopyStyle::Wrapped);
    default:
      // An unknown command gives empty text, which CopyTextToClipboard ignores.
      return {};
  }
}

void SummaryBar::OnCopy() { CopyTextToClipboard(CopyText(kCopy)); }
void SummaryBar::OnCopyWrapped() { CopyTextToClipboard(CopyText(kCopyWrapped)); }
void SummaryBar::OnCopyAll() { CopyTextToClipboard(CopyText(kCopyAll)); }

// The result tells whether the command was one of the three copy commands, not whether anything
// reached the clipboard: an empty selection still returns true.
bool SummaryBar::RunCopyCommand(int command) {
  if (command != kCopy && command != kCopyWrapped && command != kCopyAll) return false;
  CopyTextToClipboard(CopyText(command));
  return true;
}

void SummaryBar::ShowCopyMenu(const QPoint& globalPos) {
  // The bar that opened the menu copies (not every visible bar).
  QMenu menu(this);
  menu.addAction(QStringLiteral("コピー (&C)"), this, [this] { OnCopy(); });
  menu.addAction(QStringLiteral("折り返しコピー (&R)"), this, [this] { OnCopyWrapped(); });
  menu.addAction(QStringLiteral("すべてコピー (&A)"), this, [this] { OnCopyAll(); });
  menu.exec(globalPos);
}

void SummaryBar::keyPressEvent(QKeyEvent* event) {
  // Only the Ctrl bit is tested, so Ctrl+Shift+C copies too. Keys handled here are not passed on
  // to the dock.
  if (event->modifiers() & Qt::ControlModifier) {
    if (event->key() == Qt::Key_C) {
      OnCopy();
      return;
    }
    if (event->key() == Qt::Key_R) {
      OnCopyWrapped();
      return;
    }
  }
  QDockWidget::keyPressEvent(event);
}

// Only works out the path and writes nothing. The extension comes without its dot: "et2" and a
// file name "A" give the summary folder followed by "/A.et2". The result is empty without a
// document or when the name is refused, and callers must test for that.
std::string SummaryBar::AutoSavePath(const char* extension, bool checkName) {
  const SummarySources sources = host_.Sources();
  if (!sources.doc) return {};
  const std::string name = sources.FileBaseName();
  int check = 0;
  const std::string fileName = checkName ? SummaryFileName(name, &check) : AutoSaveFileName(name, &check);
  if (check != 0) {
    // The message is made from the drawing's name, which may hold a percent sign, so it goes in as
    // an argument and not as the format.
    MessagePrintf("%s", SummaryNameMessage(check, name).c_str());
    return {};
  }
  return SummaryFolder(sources.drawingFolder) + "/" + fileName + "." + extension;
}

std::vector<std::string> SummaryBar::ChooseSummaryFiles(const char* extension) {
  FileDialogRequest request;
  request.title = "合計対象の集計ファイル を選択してください...(複数選択は Shift Key と Ctrl Key の組み合わせで)";
  request.filter = FileFilter(std::string("集計テキストデータファイル(*.") + extension + ")", std::string("*.") + extension);
  request.defaultExtension = extension;
  request.initialFolder = SummaryFolder(host_.Sources().drawingFolder);
  return host_.Prompts().ChooseFilesToOpen(request, true);
}

// The proposed name is checked before the dialog opens; a refused one ends in a message and an
// empty path, with no dialog shown.
std::string SummaryBar::ChooseSummaryFileToSave(const std::string& name, const char* extension) {
  int check = 0;
  const std::string fileName = SummaryFileName(name, &check);
  if (check != 0) {
    MessagePrintf("%s", SummaryNameMessage(check, name).c_str());
    return {};
  }
  FileDialogRequest request;
  request.filter = FileFilter(std::string("小計テキストデータファイル(*.") + extension + ")", std::string("*.") + extension);
  request.defaultExtension = extension;
  request.initialName = fileName;
  request.initialFolder = SummaryFolder(host_.Sources().drawingFolder);
  return host_.Prompts().ChooseFileToSave(request);
}

// The path serves only for the empty test and the message; the write function must know its target
// itself.
void SummaryBar::SaveToChosenFile(const std::string& path, const SummaryGrid& grid, bool headings,
                                  const std::function<void()>& write) {
  if (path.empty()) return;
  // The headings of the length and duct bars' categories ("--" before their
  // name) are no rows to save.
  bool rows = false;
  // Stops at the first row worth saving. With headings on, a grid holding only "--A" and "--B" is
  // not written, while one further row "X" is enough. With headings off, a single row below the
  // fixed ones will do.
  for (int r = grid.FixedRows(); r < grid.RowCount() && !rows; ++r)
    rows = !headings || !grid.Text(r, 1).starts_with("--");
  if (!rows) {
    MessagePrintf("保存する行がないため、%s は書き込みませんでした", PathForDisplay(path).c_str());
    return;
  }
  write();
}

int SummaryBar::PlaceTable(const SummaryGrid& grid, const SummaryTableLayout& layout, double x, double y,
                           const char* emptyMessage) {
  CTORMELINDoc* doc = host_.Document();
  if (!doc) return 0;
  // A lone row counts as an empty table and brings up the caller's message; a missing document
  // returns 0 without one.
  if (grid.RowCount() <= 1) {
    MessagePrintf("%s", emptyMessage);
    return 0;
  }
  return PlaceSummaryTable(*doc, grid, layout, x, y, host_.Attributes().HyouBairitsu);
}

// View 0 is the subtotal and other values are treated as the total. The brackets mark the view on
// show: view 0 gives "[小計]" and "合計". The save and load buttons must have been added beforehand.
void SummaryBar::ShowTwoViews(int view, int firstButton, int secondButton, int saveButton, int loadButton) {
  const bool first = view == 0;
  ShowGridView(view, {firstButton, secondButton},
               first ? std::vector<std::string>{"[小計]", "合計"} : std::vector<std::string>{"小計", "[合計]"},
               first ? 0 : 1);
  // Saving is offered only while the total is on show.
  Button(saveButton)->setEnabled(!first);
  Button(loadButton)->setEnabled(true);
  RefreshGrids();
}

// Returns 0 with the tables untouched when the user declines. The grids are refreshed after the
// reset, so that they show the emptied data and the bars are fitted to it.
int SummaryBar::ResetIfConfirmed(int edited, const std::function<void()>& reset) {
  if (!ConfirmReset(edited)) return 0;
  reset();
  RefreshGrids();
  return 1;
}
