#pragma once
/// The reading of a quantity text "name－size－calculation": where its
/// name, its size (the 規格寸法 of the summaries) and its calculation begin.
/// The quantity bar, the attribute paste of the quantity pages and the
/// attribute pick of a quantity text all read a text through this one
/// function, so that each finds the same count.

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
/// their trailing blanks, so a text written with them totals with one
/// written without.  A text without a size has the empty size, as one
/// written with an empty size ("名－－3") has: "名－3" has the size "" and
/// the calculation "3", and a text without a dash is all name, with the
/// size "" and the calculation "1".
QuantityTextParts SplitQuantityText(std::string_view text);

/// The quantity text name + "－" + size + "－" + count + after, the name
/// and size without their trailing blanks, as the takeoff pages write a
/// count as typed (`after` is what follows it: a
/// unit's comment "[台]", or "×" and a measured length).  The count is
/// written in brackets, "(５－２)", when the text would otherwise not read
/// back as this name, size and calculation, or when the brackets change
/// the calculation's value (a count "5-2" before "×1.234"): the text then
/// reads back as the name, the size and the value typed.
std::string ComposeQuantityText(std::string_view name, std::string_view size, std::string_view count,
                                std::string_view after = {});
