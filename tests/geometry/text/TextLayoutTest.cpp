/*
 * Checks how a text with caret escapes is measured and laid out in cells. A half-width character
 * advances the pen by half the pitch and a full-width one by all of it, while escapes shift,
 * shrink or overlay glyphs or change the style. LayoutText walks the text along the step and up
 * vectors of a TextFrame, fills an optional item list and returns the pen relative to the origin.
 * MeasureText gives only the advance along x, and several tests hold the two to exactly equal
 * results.
 */
#include "geometry/text/TextLayout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/Cp932.h"

namespace {

struct MeasureCase {
  const char* name;
  const char* text;
  double expected;
};

// Width 2 and spacing 1 give a full pitch of 3, a half pitch of 1.5.
TEST(MeasureText, AdvancesByCellsAndEscapes) {
  // An escape that cannot apply falls back to plain cells: in "^$色" the caret and the $ take 1.5
  // each and 色 takes 3. After "^*" the style escapes take room too, so "^*^!bold" is seven half
  // cells, 10.5, where "^!bold^&" is only the four letters, 6.
  const MeasureCase cases[] = {
      {"empty", "", 0},
      {"half-width pair", "AB", 3},
      {"full-width pair", "日本", 6},
      {"half-width katakana", "ｱｲ", 3},
      {"raised digit", "m^u2", 3},
      {"lowered, centred, overlay", "a^d1^c2^o3", 1.5 + 1.5 + 1.5},
      {"backspace marks do not advance", "a^bX^BX^nX", 1.5},
      {"caret at the end", "X^", 3},
      {"lone caret and letter", "^", 1.5},
      {"escape without its character", "^d", 1.5},
      {"style escapes", "^!bold^&", 6},
      {"style escapes off", "^*^!bold", 1.5 + 1.5 + 5 * 1.5},
      {"style escapes on again", "^*^^^!b", 1.5 + 1.5 + 1.5},
      {"fill colour", "^$3abc", 4.5},
      {"fill colour needs a half-width character", "^$色", 1.5 + 1.5 + 3},
      {"overlay pair", "^wab", 0},
      {"overlay single before full-width", "^wa日", 3},
      {"overlay refused for full-width", "a^w日", 1.5 + 1.5 + 1.5 + 3},
      {"overlay pair at the end", "^wa", 0},
      {"unknown escape", "^zq", 1.5 + 1.5 + 1.5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(MeasureText(2, c.text, 1, 0), c.expected);
  }
}

// Texts read from a file take the columns of their code page 932 bytes:
// a single byte that is no character half a pitch, the duplicate of a
// character as much as the character.
TEST(MeasureText, CountsTheColumnsOfFileBytes) {
  // The columns must survive the conversion to UTF-8 that happens before measuring: five bytes
  // that are no character give 7.5, and the lone first byte after "A" adds 1.5.
  const MeasureCase cases[] = {
      {"NEC duplicate of a symbol", "\x87\x90", 3},
      {"NEC-selected IBM duplicate", "\xED\x40", 3},
      {"duplicate after a raised escape", "^u\x87\x90" "a", 1.5 + 1.5},
      {"bytes that are no character", "\x80\xA0\xFD\xFE\xFF", 5 * 1.5},
      {"lone first byte at the end", "A\x81", 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(MeasureText(2, Cp932ToUtf8(c.text), 1, 0), c.expected);
  }
}

// A text without escapes is measured apart from the walk that lays texts
// out: both give the same width to the last bit, on sums that round.
TEST(MeasureText, PlainTextsGiveTheWalksWidthExactly) {
  // The last two texts are broken UTF-8, so both ways of measuring must also split malformed bytes
  // into the same cells.
  const std::string texts[] = {"配管 20A", "Room 17", "ｱｲ日本ｳ", Cp932ToUtf8("\x87\x90\xED\x40\x80\xFD" "a"),
                               "\xC3", "a\xE0\x80z\xF0"};
  for (const std::string& text : texts) {
    for (double width : {0.1, 2.7, 3.3}) {
      SCOPED_TRACE(text + " " + std::to_string(width));
      TextFrame frame;
      // The step must be the same width plus spacing that MeasureText receives, since the
      // comparison allows no rounding difference.
      frame.stepX = width + 0.7;
      EXPECT_EQ(MeasureText(width, text, 0.7, 0), LayoutText(text, frame, nullptr).dx);
    }
  }
}

// The last argument is an angle in degrees and the result keeps its sign: 日 has a pitch of 3,
// which gives 1.5 at 60 and -3 at 180. The cosine is not exact, hence the tolerance.
TEST(MeasureText, ProjectsThePitchOnX) {
  EXPECT_NEAR(MeasureText(2, "AB日", 1, 90), 0, 1e-12);
  EXPECT_NEAR(MeasureText(2, "日", 1, 60), 1.5, 1e-12);
  EXPECT_NEAR(MeasureText(2, "日", 1, 180), -3, 1e-12);
}

struct GlyphAt {
  std::string glyphs;
  double x, y;
  // Tells whether the glyph is drawn into a half cell, not whether it is a half-width character: a
  // plain "A" has false, a raised 日 has true.
  bool half;
};

// Drops the style and colour items, so a case lists glyphs only.
std::vector<GlyphAt> Glyphs(const std::vector<TextLayoutItem>& items) {
  std::vector<GlyphAt> out;
  for (const auto& it : items)
    if (it.kind == TextLayoutItem::Kind::Glyph) out.push_back({it.glyphs, it.x, it.y, it.halfCell});
  return out;
}

// A frame with its origin at (100, 50), a pitch of 4 along x and a
// character height of 8 upward (output y grows downward).
TextFrame TestFrame() {
  TextFrame f;
  f.originX = 100;
  f.originY = 50;
  f.stepX = 4;
  f.upY = -8;
  return f;
}

struct LayoutCase {
  const char* name;
  const char* text;
  std::vector<GlyphAt> glyphs;
  // Relative to the origin, unlike the glyph positions: "A日B" ends at 2 + 4 + 2 = 8 while its B
  // stands at 106.
  double penX;
};

TEST(LayoutText, PlacesGlyphsAndEscapes) {
  // Raising moves a glyph up by half the height, 50 - 4 = 46, and centring by a quarter, 48. The
  // back marks leave the pen at 104 and draw 2.5, 1.5 and 2 to its left. A caret that starts no
  // escape yields no glyph but still takes half a cell, so in "^zq" the z stands at 102.
  const LayoutCase cases[] = {
      {"half then full", "A日B", {{"A", 100, 50, false}, {"日", 102, 50, false}, {"B", 106, 50, false}}, 8},
      {"raised digit is mapped to full width", "m^u2", {{"m", 100, 50, false}, {"２", 102, 46, true}}, 4},
      {"lowered", "^dx", {{"ｘ", 100, 50, true}}, 2},
      {"centred", "^c+", {{"＋", 100, 48, true}}, 2},
      {"overlay over previous cell", "A^oz", {{"A", 100, 50, false}, {"ｚ", 99, 48, true}}, 2},
      {"full-width stays", "^u日", {{"日", 100, 46, true}}, 2},
      {"back marks", "日^b/^B/^n/",
       {{"日", 100, 50, false}, {"/", 101.5, 50, false}, {"/", 102.5, 50, false}, {"/", 102, 50, false}}, 4},
      {"overlay pair", "X^wab", {{"X", 100, 50, false}, {"ab", 98.8, 48, true}}, 2},
      {"overlay pair at the end", "X^wa", {{"X", 100, 50, false}, {"a", 98.8, 48, true}}, 2},
      {"overlay single", "X^wa日", {{"X", 100, 50, false}, {"a", 99.2, 48, true}, {"日", 102, 50, false}}, 6},
      {"caret alone", "^zq", {{"z", 102, 50, false}, {"q", 104, 50, false}}, 6},
      {"style escapes off draw their character", "^*^!",
       {{"!", 104, 50, false}}, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<TextLayoutItem> items;
    TextPen pen = LayoutText(c.text, TestFrame(), &items);
    auto got = Glyphs(items);
    // Stops the case on a mismatch, because the loop indexes both lists by the same i.
    ASSERT_EQ(got.size(), c.glyphs.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(got[i].glyphs, c.glyphs[i].glyphs);
      EXPECT_DOUBLE_EQ(got[i].x, c.glyphs[i].x);
      EXPECT_DOUBLE_EQ(got[i].y, c.glyphs[i].y);
      EXPECT_EQ(got[i].half, c.glyphs[i].half);
    }
    EXPECT_DOUBLE_EQ(pen.dx, c.penX);
    // Raised and lowered glyphs must not leave the pen off the base line.
    EXPECT_DOUBLE_EQ(pen.dy, 0);
  }
}

// The text runs up the output. "A" moves the pen by half of -4 to y = -2, and raising the 2 adds
// half of upX, so it lands at x = -4 with y unchanged.
TEST(LayoutText, FollowsARotatedFrame) {
  TextFrame f;
  f.stepX = 0;
  f.stepY = -4;  // upward on the output
  f.upX = -8;
  std::vector<TextLayoutItem> items;
  TextPen pen = LayoutText("A^u2", f, &items);
  auto g = Glyphs(items);
  ASSERT_EQ(g.size(), 2u);
  EXPECT_DOUBLE_EQ(g[1].x, -4);
  EXPECT_DOUBLE_EQ(g[1].y, -2);
  EXPECT_DOUBLE_EQ(pen.dy, -4);
}

TEST(LayoutText, ReportsStyleAndColourChangesInOrder) {
  struct Case {
    const char* text;
    std::vector<std::string> expected;  // "S<op>", "C<n>" or the glyph
  };
  // Colour digits 1 to 8 are the range seen here: 9 and 0 both come out as 1. With no digit after
  // it, "^$" draws the $ and reports no colour.
  const Case cases[] = {
      {"^!b^&", {"S0", "b", "S6"}},
      {"^/^_^-^#^\\^%", {"S1", "S2", "S3", "S4", "S5", "S7"}},
      {"^*^!", {"!"}},
      {"^$3a^$9b^$0", {"C3", "a", "C1", "b", "C1"}},
      {"^$8", {"C8"}},
      {"^$", {"$"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<TextLayoutItem> items;
    LayoutText(c.text, TestFrame(), &items);
    std::vector<std::string> got;
    for (const auto& it : items) {
      switch (it.kind) {
        case TextLayoutItem::Kind::Glyph:
          got.push_back(it.glyphs);
          break;
        case TextLayoutItem::Kind::Style:
          // The expected "S0" to "S7" rest on the numeric values of the style enum, so reordering
          // it breaks these cases.
          got.push_back("S" + std::to_string(static_cast<int>(it.style)));
          break;
        case TextLayoutItem::Kind::FillColour:
          got.push_back("C" + std::to_string(it.colourIndex));
          break;
      }
    }
    EXPECT_EQ(got, c.expected);
  }
}

// The pen after the layout, measured along x, is exactly what MeasureText
// returns for the same text: the canvas and the commands agree.
TEST(LayoutText, MeasureAgreesWithLayout) {
  // These texts mix escapes with plain characters, including a caret at the end, so they cover
  // what the plain-text comparison above leaves out.
  const char* texts[] = {"配管 50A", "^u2^d3X^wab^*^!z", "ｶﾞｽ^$2管^", "^o1^b2^n3"};
  for (const char* t : texts) {
    SCOPED_TRACE(t);
    TextFrame f;
    f.stepX = 2.7 + 0.3;
    EXPECT_EQ(LayoutText(t, f, nullptr).dx, MeasureText(2.7, t, 0.3, 0));
  }
}

}  // namespace
