#pragma once
/// One value field of the line, rectangle, arc and distance pages: the
/// list whose first item "(無指定)" means "no fixed value", the text the
/// page keeps for it, and the flag that says whether the field's value is
/// fixed.  Commands use a value only while its flag is set.

#include <functional>
#include <string>
#include <vector>

#include "geometry/util/ValueText.h"
#include "toolbars/ComboList.h"
#include "toolbars/ToolPage.h"

/// The angle presets of the line, rectangle and arc pages.
extern const std::vector<const char*> kAnglePresets;

struct ValueField {
  /// "(無指定)" followed by the presets.
  explicit ValueField(const std::vector<const char*>& presets);

  ComboList list{true};
  std::string text;
  int flag = 0;

  /// The flag off and the field showing "(無指定)"; the value and the text
  /// stay.
  void Reset();
  /// Shows the kept text in the field.
  void ShowText() { list.SetText(text); }

  enum class Result { Nothing, Unspecified, Evaluated };
  /// The common evaluation of a field event: the text (a chosen item, or
  /// what the field shows) is read as up to three values (one without
  /// `pairText`, so that "１，０００" is 1000); `take` stores
  /// them and tells whether they count (not too small); the kept text
  /// becomes the normalised text ("%g", or "%g , %g" with `pairText`)
  /// unless `keepText`; the flag is set, or cleared with an empty text when
  /// they do not count.  Choosing "(無指定)" only clears the flag
  /// (Unspecified); no chosen item does nothing (Nothing).
  Result Evaluate(FieldEvent event, bool keepText, bool pairText, const std::function<bool(const CValueText&)>& take);
};
