// The takeoff codes: kinds by range, size and wiring codes both ways, link
// numbers, and the count typed into a page's "＆" field after a run or into
// a duct fitting's "個".
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "geometry/util/Expression.h"
#include "geometry/util/Messages.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CJwwDoc.h"
#include "model/TakeoffCodes.h"

namespace {

namespace takeoff_codes_test {
using namespace SunpouGroupCode;

TEST(TakeoffCodes, LineCodesFallIntoTheirKindByUnsignedRange) {
  struct Case {
    std::uint32_t code;
    LineKind kind;
  };
  for (const Case& c : {Case{0, LineKind::None}, {1, LineKind::Pipe}, {19999, LineKind::Pipe},
                        {20000, LineKind::PipeFitting}, {29999, LineKind::PipeFitting}, {30000, LineKind::Other},
                        {1'000'000'000u, LineKind::Other}, {1'000'000'001u, LineKind::Duct},
                        {1'999'999'999u, LineKind::Duct}, {2'000'000'000u, LineKind::Other},
                        {2'040'030'015u, LineKind::DuctFitting}, {2'999'999'999u, LineKind::DuctFitting},
                        {3'000'000'000u, LineKind::Other}, {0xFFFFFFFFu, LineKind::Other}}) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(KindOfLineCode(c.code), c.kind);
  }
  // The bars' own ranges take in both halves.
  EXPECT_TRUE(kPiping.Contains(29999) && !kPiping.Contains(0) && !kPiping.Contains(30000));
  EXPECT_TRUE(kDuctBar.Contains(1'000'000'000u) && kDuctBar.Contains(2'999'999'999u));
  EXPECT_FALSE(kDuctBar.Contains(3'000'000'000u));
  EXPECT_TRUE(kDuctKind.Contains(32998) && !kDuctKind.Contains(32999));
  EXPECT_TRUE(kFittingKind.Contains(36000) && !kFittingKind.Contains(35999));
}

TEST(TakeoffCodes, SizeCodesEncodeAndDecode) {
  EXPECT_EQ(DuctSizeCode(40, 30), 1'040'030'000u);
  EXPECT_EQ(FittingSizeCode(40, 30, 15), 2'040'030'015u);
  EXPECT_EQ(FittingSizeCode(40, 30, 0), 2'040'030'000u);
  EXPECT_EQ(DecodeSizeCode(1'040'030'000u), (SizeTenths{40, 30, 0}));
  EXPECT_EQ(DecodeSizeCode(2'999'999'999u), (SizeTenths{999, 999, 999}));
  EXPECT_EQ(DecodeSizeCode(19999), std::nullopt);
  // A width below 10 forms no code; a field above 999 would spill into its
  // neighbour and read back as another size.
  EXPECT_EQ(DuctSizeCode(0, 30), std::nullopt);
  EXPECT_EQ(DuctSizeCode(40, 0), std::nullopt);
  EXPECT_EQ(DuctSizeCode(1000, 30), std::nullopt);
  EXPECT_EQ(FittingSizeCode(40, 30, 1000), std::nullopt);
}

TEST(TakeoffCodes, WiringCodesPackTheirFieldsBothWays) {
  const WiringCode1 first{20100, 2, 3, 1};
  EXPECT_EQ(first.Encode(), 271'732'356u);
  EXPECT_EQ(FormatString("%08x", first.Encode()), "10324e84");
  EXPECT_EQ(WiringCode1::Decode(0x10324E84u), first);
  const WiringCode2 second{0x2774, 5, 255, 15};
  EXPECT_EQ(second.Encode(), 0xFFF52774u);
  EXPECT_EQ(WiringCode2::Decode(0xFFF52774u), second);

  // A copy for one of several circuits changes bits 20-27 of code 1 only.
  EXPECT_EQ(WithCircuit(0x1FF24E84u, 12), 0x10C24E84u);
  EXPECT_EQ(WiringCode1::Decode(WithCircuit(first.Encode(), 254)).cable, 20100);
}

TEST(TakeoffCodes, LinkNumbersFollowTheLargestCurveNumberAndAreNeverZero) {
  CJwwDoc doc;
  EXPECT_EQ(NextLinkNumber(doc), 1u);
  auto duct = std::make_unique<CDataSen>(0, 0, 10, 0);
  duct->curveNumber = 1'040'030'000u;
  doc.entities.push_back(std::move(duct));
  EXPECT_EQ(NextLinkNumber(doc), 1'040'030'001u);

  // A quantity text without an equipment number carries -1: the next link
  // number is not 0 but follows the others.
  auto quantity = std::make_unique<CDataMoji>();
  quantity->curveNumber = kNoEquipmentNumber;
  doc.entities.push_back(std::move(quantity));
  EXPECT_EQ(NextLinkNumber(doc), 1'040'030'001u);

  // Block definitions count too.
  auto definition = std::make_unique<CDataList>();
  definition->curveNumber = 2'000'000'123u;
  doc.blocks.push_back(std::move(definition));
  EXPECT_EQ(NextLinkNumber(doc), 2'000'000'124u);

  EXPECT_EQ(LinkNumberAfter(0), 1u);
  EXPECT_EQ(LinkNumberAfter(0xFFFFFFFDu), 0xFFFFFFFEu);
  EXPECT_EQ(LinkNumberAfter(0xFFFFFFFEu), 0xFFFFFFFEu);
}

/// What the length and wiring bars total for a row of these texts: each as
/// they count it, written as a term of the row's calculation, read back.
double LengthBarRow(const std::vector<std::string>& texts) {
  std::string calculation;
  for (const std::string& text : texts) {
    const std::string counted = DimensionCountedText(text);
    calculation += CalculationTerm(counted) + "+";
  }
  return EvaluateJoinedCalculation(calculation);
}

// Whatever is typed into "＆" follows the run as "×" and the count, and the
// run then totals as its value times that count in the bar that totals
// it: the length and wiring bars read each text by itself without the part
// from its first "[" to its last "]".  What the bar would read otherwise is
// refused.
TEST(TakeoffCodes, ATypedCountFollowsTheRunAsItsBarReadsItOrIsRefused) {
  struct Case {
    const char* run;
    const char* typed;
    std::optional<std::string> count;  // the suffix; none: refused
    double value;                      // the run with its count
  };
  const std::optional<std::string> refused;
  const Case cases[] = {
      {"4.0", "2", "×2", 8.0},
      {"4.0", "２", "×２", 8.0},
      {"4.0", "×2", "×2", 8.0},
      {"4.0", "×２", "×２", 8.0},
      {"4.0", "＊２", "×２", 8.0},
      {"4.0", "*2", "×2", 8.0},
      {"4.0", " ×3　", "×3", 12.0},
      {"4.0", "1/2", "×1/2", 2.0},
      {"4.0", "１／２", "×１／２", 2.0},
      {"4.0", "＋２", "×＋２", 8.0},
      // A count with its allowance: 12.5×3×1.05 is not exactly 12.5
      // times 3×1.05 in its last bits.
      {"12.5", "3×1.05", "×3×1.05", 39.375},
      {"4.0", "2本", "×2本", 8.0},
      {"4.0", "2[本]", "×2[本]", 8.0},
      {"4.0", "", "", 4.0},
      {"4.0", "  ", "", 4.0},
      {"4.0", "　", "", 4.0},
      {"4.0", "× ", "", 4.0},
      {"4.0", "2+1", refused, 0.0},
      {"4.0", "a", refused, 0.0},
      {"4.0", "２＊", refused, 0.0},
      // 4.0×2) reads 8 by itself, among other texts as well: the wiring
      // bar refused it while it read a row's texts joined as one
      // calculation, which stopped at the ")".
      {"4.0", "2)", "×2)", 8.0},
      // [a]2[b] goes away with the count: 4.0× is left.  The wiring bar
      // took it while it read the texts joined.
      {"4.0", "[a]2[b]", refused, 0.0},
      // A riser, an accessory and a run in full-width digits.
      {"3.5", "2", "×2", 7.0},
      {"1.5H", "２", "×２", 3.0},
      {"[GV-10A]1", "2", "×2", 2.0},
      {"１６．０", "2", "×2", 32.0},
      // After an accessory's name everything up to the count's last "]"
      // goes with the name.
      {"[GV-10A]1", "2[本]", refused, 0.0},
      {"[GV-10A]1", "[a]2", "×[a]2", 2.0},
      // A riser typed as a sum would read 1+0.5×2.
      {"1+0.5", "2", refused, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.run) + " with \"" + c.typed + "\"");
    const std::optional<std::string> count = CountAfter(c.run, c.typed);
    EXPECT_EQ(count, c.count);
    if (count) {
      const std::string text = c.run + *count;
      EXPECT_DOUBLE_EQ(LengthBarRow({text}), c.value) << text;
      EXPECT_DOUBLE_EQ(LengthBarRow({text, "1.5", text}), 2.0 * c.value + 1.5) << text;
      EXPECT_EQ(CountText(text), *count);
    }
  }
}

// Whatever is typed into a duct fitting's "個" follows its "[kind size]" as
// typed, exactly when the duct bar, which reads the text without the part
// from its first "[" to its last "]", counts the text as that count; a
// count that it would read otherwise, or that is none, is refused.  An
// empty field writes the fitting without a count.
TEST(TakeoffCodes, ATypedCountFollowsADuctFittingAsTheBarCountsItOrIsRefused) {
  struct Case {
    const char* fitting;
    const char* typed;
    std::optional<std::string> count;  // none: refused
    double value;                      // the fitting with its count
  };
  const std::optional<std::string> refused;
  const char* box = "[ﾎﾞｯｸｽ500×300×100]";
  const Case cases[] = {
      {box, "1", "1", 1.0},
      {box, "2", "2", 2.0},
      {box, "×２", "２", 2.0},
      {box, " *2　", "2", 2.0},
      {box, "１／２", "１／２", 0.5},
      {box, "2個", "2個", 2.0},
      {box, "ー２", "ー２", -2.0},
      {box, "3)", "3)", 3.0},
      {box, "[a]2", "[a]2", 2.0},
      {"[ﾎﾞｯｸｽ400×300×]", "3", "3", 3.0},
      {box, "", "", 0.0},
      {box, "　", "", 0.0},
      {box, "2*", refused, 0.0},
      {box, "２＊", refused, 0.0},
      {box, "表示", refused, 0.0},
      {box, "1e400", refused, 0.0},
      // The bar takes the count away with the fitting's name.
      {box, "2[個]", refused, 0.0},
      {box, "2]", refused, 0.0},
      {box, "[a]2[b]", refused, 0.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fitting) + " with \"" + c.typed + "\"");
    const std::optional<std::string> count = CountOfFitting(c.fitting, c.typed);
    ASSERT_EQ(count, c.count);
    if (!count || count->empty()) continue;
    const std::string text = c.fitting + *count;
    EXPECT_DOUBLE_EQ(LengthBarRow({text}), c.value) << text;
    EXPECT_DOUBLE_EQ(LengthBarRow({text, "[ﾎﾞｯｸｽ500×300×100]1", text}), 2.0 * c.value + 1.0) << text;
  }
}

// A riser's value typed into 値の入力 is taken exactly when the length and
// duct bars count the riser's text, as the command writes it (its digits
// in full width where the record asks), as the value the dialog reads;
// then each bar counts the riser as that value, alone and among others.
TEST(TakeoffCodes, ARiserValueIsTakenWhereTheBarCountsItAsTheDialogReadsIt) {
  struct Case {
    const char* typed;
    bool fullWidthDigits;
    std::optional<double> taken;  // the value the bar counts; none: refused
  };
  const std::optional<double> refused;
  const Case cases[] = {
      {"1.5H", false, 1.5},
      {"1.5H", true, 1.5},
      {"１．５Ｈ", false, 1.5},
      {"１／２", false, 0.5},
      {"ー２", true, -2.0},
      {"-2.5", true, -2.5},
      {"2[本]", false, 2.0},
      {"[PS]1.5", true, 1.5},
      {"3m", false, 3.0},
      {"1,500", true, 1500.0},
      {"2]", false, 2.0},
      // The dialog reads a value the bar counts otherwise: it takes the
      // part from the first "[" to the last "]" away.
      {"[a]2[b]", false, refused},
      {"1[a]+[b]2", false, refused},
      {"[PS]1.5[m]", true, refused},
      {"[x]1[y]2", false, refused},
      // No number.
      {"表示", false, refused},
      {"２＊", false, refused},
      {"2*", true, refused},
      {"cos", false, refused},
      {"", false, refused},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + (c.fullWidthDigits ? " in full width" : ""));
    EXPECT_EQ(RiserValueCounted(c.typed, c.fullWidthDigits), c.taken.has_value());
    if (!c.taken) continue;
    const std::string text = RunText(c.typed, c.fullWidthDigits);
    EXPECT_EQ(LengthBarRow({text}), *c.taken) << text;
    EXPECT_DOUBLE_EQ(LengthBarRow({"4.0", text, "0.5H"}), *c.taken + 4.5) << text;
  }
  EXPECT_EQ(RunText("-12.5+1,000", true), "－１２.５＋１,０００");
  EXPECT_EQ(RunText("-12.5", false), "-12.5");
}

TEST(TakeoffCodes, TheCountOfARunBeginsAtItsFirstTimesSignEitherWidth) {
  const struct {
    const char* text;
    const char* count;
  } cases[] = {{"16.0×2", "×2"}, {"4.0＊２", "＊２"}, {"4.0＊２×3", "＊２×3"}, {"1.5×2＊3", "×2＊3"}, {"12.5", ""}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(SunpouGroupCode::CountText(c.text), c.count);
  }
}

}  // namespace takeoff_codes_test
}  // namespace
