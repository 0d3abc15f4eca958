// The document's text operations: replacement on selected shown texts,
// character-width conversion, spacing, fonts, size steps, image texts and
// block numbers.  Each counts the texts it really changed and lays only
// those out again.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "model/CDataBlock.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSunpou.h"
#include "model/CJwwDoc.h"
#include "platform/Cp932.h"

namespace {

CDataMoji& AddText(CJwwDoc& doc, const std::string& text, bool selected = true, int group = 1, int layer = 2) {
  auto t = std::make_unique<CDataMoji>(text, 0, 10, 20, 3, 3, 0, 0, 0);
  t->selected = selected ? 1 : 0;
  t->layerGroup = static_cast<std::uint16_t>(group);
  t->layer = static_cast<std::uint16_t>(layer);
  CDataMoji& added = *t;
  doc.entities.push_back(std::move(t));
  return added;
}

CDataSunpou& AddDimension(CJwwDoc& doc, const std::string& text, bool selected = true) {
  auto d = std::make_unique<CDataSunpou>();
  d->selected = selected ? 1 : 0;
  d->line.curveNumber = 77;
  d->text.text = text;
  d->text.selected = 0;  // the dimension's own flag decides
  CDataSunpou& added = *d;
  doc.entities.push_back(std::move(d));
  return added;
}

/// A drawing of four texts and a dimension, all "A" but one, on group 1
/// layer 2 except one on a hidden layer.
struct ReplaceFixture {
  CJwwDoc doc;
  CDataMoji& selectedA = AddText(doc, "A");
  CDataMoji& selectedAB = AddText(doc, "AB");
  CDataMoji& unselectedA = AddText(doc, "A", false);
  CDataMoji& hiddenA = AddText(doc, "A", true, 3, 4);
  CDataSunpou& dimension = AddDimension(doc, "A");
  ReplaceFixture() { doc.LayerState[3][4] = 0; }
};

TEST(TextOps, WholeTextReplacementTakesSelectedShownExactMatchesOnly) {
  ReplaceFixture f;
  const double endBefore = f.selectedA.endX;
  EXPECT_EQ(f.doc.ReplaceWholeTexts({"A"}, "BBBB"), 2);
  EXPECT_EQ(f.selectedA.text, "BBBB");
  EXPECT_GT(f.selectedA.endX, endBefore);  // laid out again
  EXPECT_EQ(f.selectedAB.text, "AB");
  EXPECT_EQ(f.unselectedA.text, "A");
  EXPECT_EQ(f.hiddenA.text, "A");
  EXPECT_EQ(f.dimension.text.text, "BBBB");
  EXPECT_EQ(f.dimension.line.curveNumber, 77u);
  // The same text again changes nothing and counts nothing.
  EXPECT_EQ(f.doc.ReplaceWholeTexts({"BBBB"}, "BBBB"), 0);
}

TEST(TextOps, SubstringReplacementTakesEveryOccurrenceOfSelectedShownTexts) {
  ReplaceFixture f;
  EXPECT_EQ(f.doc.ReplaceSubstrings("A", "x"), 3);
  EXPECT_EQ(f.selectedA.text, "x");
  EXPECT_EQ(f.selectedAB.text, "xB");
  EXPECT_EQ(f.unselectedA.text, "A");
  EXPECT_EQ(f.hiddenA.text, "A");
  EXPECT_EQ(f.dimension.text.text, "x");

  CJwwDoc doc;
  CDataMoji& three = AddText(doc, "aaa");
  CDataMoji& widths = AddText(doc, "Ａa");
  EXPECT_EQ(doc.ReplaceSubstrings("aa", "b"), 1);
  EXPECT_EQ(three.text, "ba");  // left to right, no overlap
  EXPECT_EQ(widths.text, "Ａa");
  EXPECT_EQ(doc.ReplaceSubstrings("A", ""), 0);  // neither width nor case matches
  EXPECT_EQ(doc.ReplaceSubstrings("a", ""), 2);  // an empty replacement removes
  EXPECT_EQ(three.text, "b");
  EXPECT_EQ(widths.text, "Ａ");
}

TEST(TextOps, SubstringReplacementKeepsADuplicateCodeWhole) {
  CJwwDoc doc;
  // 0x8790 is the duplicate code of ≒ (0x81E0): the two are different
  // characters of the file, and only the plain one matches.
  const std::string duplicate = Cp932ToUtf8("\x87\x90");
  CDataMoji& text = AddText(doc, duplicate + "≒");
  EXPECT_EQ(doc.ReplaceSubstrings("≒", "="), 1);
  EXPECT_EQ(text.text, duplicate + "=");
  EXPECT_EQ(Utf8ToCp932(text.text), "\x87\x90=");
}

TEST(TextOps, ConversionTakesEveryTextButImageTextsAndUnsavableResults) {
  CJwwDoc doc;
  CDataMoji& shown = AddText(doc, "１２．５");
  CDataMoji& hiddenUnselected = AddText(doc, "３", false, 3, 4);
  doc.LayerState[3][4] = 0;
  CDataMoji& plain = AddText(doc, "abc");
  CDataMoji& picture = AddText(doc, "^@BM１.bmp,10,10");
  CDataMoji& unsavable = AddText(doc, "１\xF0\x9F\x98\x80");  // an emoji code page 932 lacks
  CDataSunpou& dimension = AddDimension(doc, "４", false);
  const double endBefore = shown.endX;

  EXPECT_EQ(doc.ConvertCharacters(0, {}), 3);
  EXPECT_EQ(shown.text, "12.5");
  EXPECT_LT(shown.endX, endBefore);  // half-width characters are narrower
  EXPECT_EQ(hiddenUnselected.text, "3");
  EXPECT_EQ(plain.text, "abc");
  EXPECT_EQ(picture.text, "^@BM１.bmp,10,10");
  EXPECT_EQ(unsavable.text, "１\xF0\x9F\x98\x80");
  EXPECT_EQ(dimension.text.text, "4");
  EXPECT_EQ(doc.ConvertCharacters(0, {}), 0);
  EXPECT_EQ(doc.ConvertCharacters(12, {}), 0);
}

TEST(TextOps, SpacingAndFontsCountOnlyTextsThatChange) {
  CJwwDoc doc;
  CDataMoji& first = AddText(doc, "ab", false);
  CDataMoji& kept = AddText(doc, "cd", false, 3, 4);
  kept.fontName = "Keep";
  CDataMoji& picture = AddText(doc, "^@BMp.bmp,10,10");
  picture.fontName = "Picture";
  CDataSunpou& dimension = AddDimension(doc, "1.0", false);
  const double endBefore = first.endX;

  EXPECT_EQ(doc.SetTextSpacing(2.0), 3);
  EXPECT_DOUBLE_EQ(first.spacing, 2.0);
  EXPECT_GT(first.endX, endBefore);
  EXPECT_DOUBLE_EQ(dimension.text.spacing, 2.0);
  EXPECT_DOUBLE_EQ(picture.spacing, 0.0);
  EXPECT_EQ(doc.SetTextSpacing(2.0), 0);

  EXPECT_EQ(doc.ReplaceFonts("New", {"Keep"}), 2);
  EXPECT_EQ(first.fontName, "New");
  EXPECT_EQ(kept.fontName, "Keep");
  EXPECT_EQ(picture.fontName, "Picture");
  EXPECT_EQ(dimension.text.fontName, "New");
  // Every font already the new one or kept: nothing to count.
  EXPECT_EQ(doc.ReplaceFonts("New", {"Keep"}), 0);
}

TEST(TextOps, SizeStepsTakeSelectedTextsThatStayPositive) {
  CJwwDoc doc;
  CDataMoji& big = AddText(doc, "a");
  CDataMoji& small = AddText(doc, "b");
  small.sizeX = small.sizeY = 1.0;
  CDataMoji& unselected = AddText(doc, "c", false);
  CDataSunpou& dimension = AddDimension(doc, "1.0");
  const double endBefore = big.endX;

  EXPECT_EQ(doc.ResizeTexts(1, 1, 0), 3);
  EXPECT_DOUBLE_EQ(big.sizeX, 4.0);
  EXPECT_DOUBLE_EQ(big.sizeY, 4.0);
  EXPECT_GT(big.endX, endBefore);
  EXPECT_DOUBLE_EQ(unselected.sizeX, 3.0);
  EXPECT_DOUBLE_EQ(dimension.text.sizeY, 4.0);

  EXPECT_EQ(doc.ResizeTexts(-2, -2, 0), 2);
  EXPECT_DOUBLE_EQ(small.sizeX, 2.0);  // 2 - 2 would not be positive
  EXPECT_DOUBLE_EQ(big.sizeX, 2.0);
  EXPECT_EQ(doc.ResizeTexts(0, 0, -1), 0);  // spacing would be negative
}

TEST(TextOps, ImageTextsResizeRefreshAndCollect) {
  CJwwDoc doc;
  CDataMoji& picture = AddText(doc, "^@BMold.bmp,20,10", false);
  CDataMoji& other = AddText(doc, "^@BMold.bmp,20,10", false, 3, 4);
  doc.LayerState[3][4] = 0;  // hidden: not visited
  CDataMoji& tag = AddText(doc, "#1 plain", false);

  std::vector<std::string> plain, images;
  EXPECT_EQ(doc.CollectTextsByPrefix("old", plain, images), 1);
  EXPECT_EQ(images, std::vector<std::string>{"^@BMold.bmp,20,10"});
  EXPECT_EQ(doc.CollectTextsByPrefix("#1", plain, images), 1);
  EXPECT_EQ(plain, std::vector<std::string>{"#1 plain"});

  EXPECT_EQ(doc.ResizeImageTexts("^@BMold.bmp,20,10", "new.bmp", 40, 30), 1);
  EXPECT_EQ(picture.text, "^@BMnew.bmp,13.333333,10.000000");
  EXPECT_EQ(picture.isImageText, 1);
  EXPECT_EQ(other.text, "^@BMold.bmp,20,10");

  EXPECT_EQ(doc.RefreshImageTexts("#1"), 1);
  EXPECT_EQ(tag.text, " ");
}

TEST(TextOps, BlockNumbersChangeOnlyToAnExistingDefinition) {
  CJwwDoc doc;
  for (std::uint32_t n = 0; n < 2; ++n) {
    auto definition = std::make_unique<CDataList>();
    definition->blockNumber = n;
    doc.blocks.push_back(std::move(definition));
  }
  auto insertion = std::make_unique<CDataBlock>();
  insertion->selected = 1;
  CDataBlock& block = *insertion;
  doc.entities.push_back(std::move(insertion));
  EXPECT_EQ(doc.ChangeBlockNumbers(2), 0);  // as many as there are definitions
  EXPECT_EQ(doc.ChangeBlockNumbers(0), 0);  // already so
  EXPECT_EQ(doc.ChangeBlockNumbers(1), 1);
  EXPECT_EQ(block.blockNumber, 1u);
}

}  // namespace
