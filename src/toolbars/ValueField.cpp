/*
 * Evaluates a value field whose list offers "no fixed value" ahead of its presets. Evaluate takes
 * the text from the list, hands the parsed values to the caller's `take` and then sets the kept
 * text and the flag by its answer.
 */
#include "toolbars/ValueField.h"

#include "toolbars/PageValues.h"

const std::vector<const char*> kAnglePresets = {"15", "30", "45", "60", "75", "90", "-75",
                                                 "-60", "-45", "-30", "-15"};

ValueField::ValueField(const std::vector<const char*>& presets) {
  // Must stay the first item: Reset selects index 0 and Evaluate treats it as no value.
  list.Add(kUnspecified);
  for (const char* preset : presets) list.Add(preset);
}

void ValueField::Reset() {
  flag = 0;
  list.Select(0);
}

ValueField::Result ValueField::Evaluate(FieldEvent event, bool keepText, bool pairText,
                                        const std::function<bool(const CValueText&)>& take) {
  std::string source;
  if (event == FieldEvent::SelectionChanged) {
    if (list.Selected() < 0) return Result::Nothing;
    if (list.Selected() == 0) {
      flag = 0;
      return Result::Unspecified;
    }
    source = list.SelectedText();
  } else {
    text = list.Text();
    source = text;
  }
  const CValueText values(source, pairText ? 3 : 1);
  const bool counts = take(values);
  if (!keepText) text = pairText ? values.GetText() : values.GetSingleText();
  flag = 1;
  // Comes after the text is set, so rejected values empty it even with `keepText`.
  if (!counts) {
    text.clear();
    flag = 0;
  }
  return Result::Evaluated;
}
