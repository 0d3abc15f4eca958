#pragma once
/// The text page: the text to write (with a history of at most 20 texts,
/// newest first), its angle, style, anchor and vertical writing, all the
/// main frame's current text settings that new texts take.

#include <optional>
#include <string>

#include "toolbars/ComboList.h"
#include "toolbars/TextSettings.h"
#include "toolbars/ToolPage.h"

class CDataMoji;

class CToolDlgMoji : public ToolPage {
 public:
  static constexpr int kHistoryLimit = 20;

  explicit CToolDlgMoji(ToolHost& host);

  /// Input field 1399 with the history of written texts.
  ComboList Input{true};
  std::string InputText;
  /// Angle field 1402.
  ComboList Angle{true};
  std::string AngleText;
  /// Check box 1405 "縦字".
  bool Vertical = false;

  /// The input changed: the text template takes the text, and the current
  /// command may take it at once (the text-move command).
  void OnInput(FieldEvent event);
  /// Enter in the input field: the typed text goes to the front of the
  /// history; true when the current command took the Enter.
  bool OnInputEnter();
  /// The angle chosen, typed, left or entered becomes the template's angle
  /// in degrees as typed; a text that is no number is refused when the
  /// field is left and at Enter, which adds the angles taken to the list
  /// (see `TakeTextAngle`).
  void OnAngle(FieldEvent event);
  void OnAngleEnter();
  /// A click on "縦字".
  void OnVertical(bool checked);

  /// Shows the text in the input field.
  void SetText(std::string text);
  /// The text in the input field.
  std::string GetText();
  /// Puts a text that is not empty and not listed yet at the front of the
  /// history and drops the oldest texts beyond 20; a listed text keeps its
  /// place.
  void AddToHistory(const std::string& text);
  /// Shows the angle text; the template's angle is left alone.
  void SetAngleText(std::string text);
  /// Checks or clears "縦字"; the template is left alone.
  void SetVertical(int flag);
  /// Makes `style` the current text kind (see `ApplyTextStyle`); nothing
  /// without a document.
  void SetTextStyle(int style, const CDataMoji* text);
  /// The style item (0 to 10) of the style menu shown as current.
  int CurrentStyle() const;
  /// The anchor dialog was confirmed.
  void ApplyAnchor(const TextAnchorSettings& settings);

 private:
  void TakeAngle(std::optional<FieldEvent> event);
};
