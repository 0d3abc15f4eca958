#pragma once
/// The status bar of the main window: the message line and seven live
/// panes (paper, write group, scale, write layer, the three lock keys).
///
/// Each pane has flags that say whether it is clickable and by which
/// button and click kind, and a tool tip.  A text set into a pane may carry
/// its tool tip after a line feed: the part before the first line feed is
/// shown, the part after it becomes the pane's tool tip.  A click that its
/// pane's flags allow is passed on as (indicator id, mouse message number),
/// for example (59142, 513) for a left press on the paper pane.
///
/// The panes' texts never make the window wider: the message line gives
/// way first (cut with an ellipsis, its whole text in its tool tip), and
/// in a window too narrow for the other panes' texts (a small screen, a
/// large font) the widest of them are cut next, with an ellipsis, so that
/// short texts such as the scale stay whole.

#include <QStatusBar>
#include <functional>
#include <string>
#include <vector>

class QLabel;

/// Pane flags.
namespace pane_flag {
constexpr unsigned kAutoSize = 0x0001;
constexpr unsigned kClickable = 0x0002;
constexpr unsigned kHoverCursor = 0x0004;
constexpr unsigned kDoubleClick = 0x0100;
constexpr unsigned kPress = 0x0200;
constexpr unsigned kLeft = 0x1000;
constexpr unsigned kRight = 0x2000;
constexpr unsigned kMiddle = 0x4000;
}  // namespace pane_flag

class CStatusBar2 : public QStatusBar {
 public:
  /// Pane positions.
  static constexpr int kPaneCount = 8;
  static constexpr int kMessagePosition = 0;

  explicit CStatusBar2(QWidget* parent = nullptr);
  ~CStatusBar2() override;

  /// Creates the eight panes with their initial texts, tool tips and flags.
  bool SetupPanes();
  int PaneCount() const { return static_cast<int>(panes_.size()); }
  /// The indicator id of a pane position; -1 outside the panes.
  int IndicatorAt(int position) const;
  /// The position of a pane by its indicator id; -1 when none has it.
  int PositionOf(int indicator) const;

  /// Sets the text ("text" or "text\ntool tip", see the class comment).
  void SetPaneText(int position, const std::string& text);
  /// Sets the text of a pane that shows `name`, cut to the width of
  /// kShownNameColumns digits when it is wider: a window is never sized by
  /// the name.  A name cut short is told whole (TipText) above the pane's
  /// own tool tip.
  void SetPaneNameText(int position, const std::string& text, const std::string& name);
  std::string PaneText(int position) const;
  std::string PaneTooltip(int position) const;
  /// An empty text removes the tool tip.
  void SetPaneTooltip(int position, const std::string& text);
  /// Adds the double-click kind when no kind bit (0x0F00) is given and the
  /// left button when no button bit (0xF000) is given.
  void SetPaneFlags(int position, unsigned flags);
  /// 0 outside the panes.
  unsigned GetPaneFlags(int position) const;
  /// The position of the first pane containing the point (bar
  /// coordinates); -1 when none.
  int HitTestPane(QPoint point) const;
  /// The pane's rectangle in bar coordinates (empty outside the panes).
  QRect PaneRect(int position) const;
  /// The pane's widget (null outside the panes).
  QLabel* PaneWidget(int position) const;

  /// A mouse press or double click on a pane: when its flags allow it,
  /// `onPaneCommand` receives the indicator and the mouse message.  True
  /// when it did.
  bool OnPaneClick(int position, Qt::MouseButton button, bool doubleClick);

  std::function<void(int indicator, int mouseMessage)> onPaneCommand;

 protected:
  bool event(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  /// Shares the room right of the message line among the panes: in a bar
  /// too narrow for their texts, the widest are cut down to one width
  /// they share.
  void ShareRoomOfPanes();
  /// Puts the message line's whole text in its tool tip, above the pane's
  /// own tip, while the line shows it cut.
  void TellMessageWhole();

  class PaneLabel;
  struct Pane {
    int indicator = 0;
    unsigned flags = 0;
    PaneLabel* label = nullptr;
    /// What the pane's tool tip tells of it.
    std::string help;
    /// The tool tip last set (SetPaneTooltip).
    std::string tip;
  };
  std::vector<Pane> panes_;
};
