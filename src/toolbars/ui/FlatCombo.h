#pragma once
/// The drop-down list of the option pages, bound to a `ComboList`: the
/// user's choices and typing go into the list and to the page's handler;
/// `Sync` shows the list's state again.  Enter in the field and the closing
/// of the drop-down list have handlers of their own.

#include <QComboBox>
#include <cstdint>
#include <functional>

#include "toolbars/ToolPage.h"

class ComboList;

/// Sets the combo box's drop-down width to fit its widest item: the
/// widest text plus the font's average character width, two frame edges
/// and a vertical scroll bar, at most the width of the box's screen.
/// Returns that width.
int FitComboDropDownWidth(QComboBox& box);

class FlatCombo : public QComboBox {
 public:
  FlatCombo(ComboList& list, QWidget* parent);

  /// Every change the user makes, after the list took it.
  std::function<void(FieldEvent)> onEvent;
  /// Enter in the field, after the typed text was appended to the list
  /// (when new and `AppendOnEnter`).
  std::function<void()> onEnter;
  bool AppendOnEnter = true;

  /// Shows the list's items, selection and text; sends nothing.
  void Sync();
  /// The width the closed box needs to show its widest item whole.
  int WidthForWidestItem() const;
  ComboList& List() { return list_; }

  void hidePopup() override;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Send(FieldEvent event);

  ComboList& list_;
  std::uint64_t shownRevision_ = ~std::uint64_t{0};
  int widestText_ = 0;
};
