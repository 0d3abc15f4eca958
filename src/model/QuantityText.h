#pragma once
/// The reading of a quantity text "name－size－calculation": where its
/// name, its size (the 規格寸法 of the summaries) and its calculation begin.
/// The quantity bar, the attribute paste of the quantity pages and the
/// attribute pick of a quantity text all read a text through this one
/// function, so that each finds the same count.

#include <optional>
#include <string>
#include <string_view>

struct QuantityTextParts {
  std::string name;
  std::string size;
  std::string calculation;
};

/// The name is what precedes the first "－", the calculation what follows
/// the "－" that ends the size, the size what lies between (dashes of its
/// own included).  The size ends at the last "－" that stands outside
/// every bracket pair the calculation's evaluator reads ("( )", "{ }",
/// "| |") and outside every "[ ]" comment, or at the one before it when
/// the two stand together, so that a negative count keeps its sign
/// ("控除－Z－－３", "括弧－Z－（－３）", "弁－２０Ａ－２[１Ｆ－東]").
/// Full-width brackets and comment marks ("（ ）", "｛ ｝", "｜", "［ ］")
/// count as their half-width forms, as the evaluator of quantity texts
/// reads them.  A bracket that never closes is taken as a plain
/// character; a closing bracket that closes nothing makes the brackets
/// before it none of the calculation's, and when no dash follows it the
/// last dash of all ends the size.  The name's own dash never ends the
/// size.
///
/// Full-width blanks are read as blanks, and the name and the size without
/// their leading and trailing blanks (`QuantityTextField`), so a text
/// written with them totals with one written without.  A text without a size has the empty size, as one
/// written with an empty size ("名－－3") has: "名－3" has the size "" and
/// the calculation "3", and a text without a dash is all name, with the
/// size "" and the calculation "1".
QuantityTextParts SplitQuantityText(std::string_view text);

/// A name or size as a quantity text reads it: full-width blanks as
/// blanks, without leading and trailing blanks.  The summary files' rows
/// are read through it too.
std::string QuantityTextField(std::string_view text);

/// The quantity text name + "－" + size + "－" + count + after, the name
/// and size without their leading and trailing blanks, as the takeoff
/// pages write a count as typed (`after` is what follows it: a unit's
/// comment "[台]", or "×" and a measured figure that multiplies the
/// count).  The count is written in brackets, "(５－２)", when the text
/// would otherwise not read back as this name and size (as
/// `QuantityTextField` gives them) with a calculation worth the count's
/// value times what follows (`ReadsAsValue`): "5-2" before "×1.234".
///
/// Nothing when neither form reads back so, or when the count or what
/// follows is no valid expression: a size ending in "－" ("A－"), whose
/// dash the reader takes for the count's sign, or a count "3)" before
/// "×1.234", which totals 3.  With neither count nor `after` the text ends
/// in the size's dash and only its name and size must read back.
std::optional<std::string> ComposeQuantityText(std::string_view name, std::string_view size, std::string_view count,
                                               std::string_view after = {});

/// Whether a calculation reads as `value`: it is a valid quantity text
/// (`TryEvaluateQuantityText`) whose total differs from `value` by at most
/// 1e-12 times the larger of 1 and |value|.  Every check that a text
/// written or extended "reads back" as what was typed uses this one rule.
/// A text multiplies its factors in another order than the value it must
/// read as was worked out in ("12.5×3×1.05", a run with a count typed
/// with its allowance, is not exactly 12.5 times 3×1.05), so the two may
/// differ in their last bits, by a few parts in 1e16, which an exact
/// comparison would take for a misreading; the bound is relative to 1 at
/// least because a sum rounds by its terms, not by its result.  A text
/// that reads otherwise (a factor lost, a sign taken by the size, a count
/// cut short) is off by far more, and no difference within the bound
/// shows in the thousandths that figures are written with, for values up
/// to a billion.
bool ReadsAsValue(std::string_view calculation, double value);

/// The text an attribute paste gives a quantity text: `ComposeQuantityText`
/// of the name, size and the text's own calculation, or, when that reads
/// back as nothing, the three joined as they stand, so that the paste
/// keeps whatever calculation the text held.
std::string PastedQuantityText(std::string_view name, std::string_view size, std::string_view calculation);
