#pragma once
/// The base of the widget-free option pages: the host they work for and
/// the notification that tells a page's widget to show the page's values
/// again.

#include <functional>
#include <string>

class ComboList;
class ToolHost;
struct MainFrameRecords;
class CTORMELINDoc;

/// A page changed a setting the drawing file carries: one undo step and the
/// modified flag, so that the change is offered for saving.
void MarkDrawingSettingsChanged(CTORMELINDoc& doc);

/// How a value field of a page was changed.
enum class FieldEvent {
  /// An item of the field's list was chosen.
  SelectionChanged,
  /// The user typed into the field.
  EditChanged,
  /// The field lost the keyboard focus.
  FocusLost,
  /// The field's list closed.
  DropDownClosed,
};

class ToolPage {
 public:
  explicit ToolPage(ToolHost& host) : host_(host) {}
  virtual ~ToolPage() = default;
  ToolPage(const ToolPage&) = delete;
  ToolPage& operator=(const ToolPage&) = delete;

  /// Called after every operation that changed what the page shows; the
  /// page's widget sets it to show the values again.
  std::function<void()> onChanged;
  /// Asks the page's widget to show the values again (after a change made
  /// from outside the page, such as a new pen colour).
  void Refresh() const {
    if (onChanged) onChanged();
  }

 protected:
  ToolHost& Host() const { return host_; }
  MainFrameRecords& Records() const;
  CTORMELINDoc* Document() const;
  void Countdown(int value) const;
  /// A catalogue that is saved with the drawing changed (it has no undo
  /// step): the drawing is marked modified, so that closing offers to save
  /// it.
  void MarkDrawingModified() const;
  /// The text a field event is about: the chosen item's text, or what the
  /// field shows for typing and focus loss.  False when there is nothing
  /// to take (no item chosen, a list that closed).
  static bool EventText(const ComboList& list, FieldEvent event, std::string& text);

 private:
  ToolHost& host_;
};
