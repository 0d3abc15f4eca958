#pragma once
/// The text style and text anchor buttons of the text and count pages, and
/// the line-type button of the pen page.

#include <QPushButton>
#include <functional>

class PageDialogs;
class QMenu;
class ToolHost;

/// Shows the current text style ("[%2d] W=%.1f H=%.1f D=%.1f (%d)" with a
/// swatch of its colour); a click opens the menu of the eleven styles.
class CMojiStyleBtn : public QPushButton {
 public:
  CMojiStyleBtn(ToolHost& host, std::function<QColor(int)> paletteColor, QWidget* parent);
  /// A style was chosen from the menu (0 the free size, 1 to 10 the kinds).
  std::function<void(int)> onStyle;
  /// The style menu, with the current style checked.
  void FillMenu(QMenu& menu) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ToolHost& host_;
  std::function<QColor(int)> paletteColor_;
};

/// Shows "基点(%s)" of the current anchor; a click opens the anchor dialog.
class CMojiKitenBtn : public QPushButton {
 public:
  CMojiKitenBtn(ToolHost& host, QWidget* parent);
  void Sync();

 private:
  ToolHost& host_;
};

/// Shows the current line type; a click opens the menu of line types 1 to
/// 9 with the current one checked.
class CPenStyleBtn : public QPushButton {
 public:
  CPenStyleBtn(ToolHost& host, std::function<QColor(int)> paletteColor, QWidget* parent);
  std::function<void(int)> onItem;
  void FillMenu(QMenu& menu) const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ToolHost& host_;
  std::function<QColor(int)> paletteColor_;
};

/// The text anchor dialog for the text and count pages: on OK the anchor
/// and offsets are applied through the text page.
void ChooseTextAnchor(ToolHost& host, PageDialogs& dialogs);
