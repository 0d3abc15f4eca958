#include "geometry/text/TextLayout.h"

#include <cmath>

#include "geometry/text/TextHelpers.h"
#include "geometry/util/TextHelpers.h"
#include "platform/Cp932.h"

namespace {

constexpr double kPi = 3.1415926535898;

// Walks a text and places its glyphs.  The pen moves by one full pitch for
// a full-width character, by half a pitch for a half-width one and for the
// escapes that advance; escapes that draw over the previous cell leave it.
class LayoutWalk {
 public:
  LayoutWalk(const TextFrame& frame, std::vector<TextLayoutItem>* items) : f_(frame), items_(items) {}

  void Run(const std::u32string& cps) {
    const std::size_t n = cps.size();
    std::size_t i = 0;
    while (i < n) {
      const char32_t c = cps[i];
      if (IsCp932DuplicateTag(c)) {  // part of the character before it
        ++i;
        continue;
      }
      if (c != U'^') {
        Glyph(std::u32string(1, c), false, 0, 0);
        if (IsHalfWidthChar(c))
          AdvanceHalf();
        else
          AdvanceFull();
        ++i;
        continue;
      }
      if (i + 1 == n) {  // a caret at the end draws nothing
        AdvanceHalf();
        ++i;
        continue;
      }
      i += Escape(cps, i);
    }
  }

  TextPen pen() const { return {dx_, dy_}; }

 private:
  // Handles the escape at `i` (a caret followed by at least one character)
  // and returns the number of characters it consumed.
  std::size_t Escape(const std::u32string& cps, std::size_t i) {
    const std::size_t n = cps.size();
    const char32_t q = cps[i + 1];
    const bool hasX = i + 2 < n;
    const char32_t x = hasX ? cps[i + 2] : 0;
    switch (q) {
      case U'd':
      case U'u':
      case U'c':
      case U'o': {
        std::u32string g;
        if (hasX) g.push_back(ToFullWidthChar(x));  // full-width characters map to themselves
        if (q == U'd') Glyph(g, true, 0, 0);
        if (q == U'u') Glyph(g, true, 0, 0.5);
        if (q == U'c') Glyph(g, true, 0, 0.25);
        if (q == U'o') Glyph(g, true, -0.75, 0.25);
        if (q != U'o') AdvanceHalf();
        return 3;
      }
      case U'b':
      case U'B':
      case U'n': {
        std::u32string g = hasX ? std::u32string(1, x) : std::u32string();
        Glyph(g, false, q == U'b' ? -0.625 : q == U'B' ? -0.375 : -0.5, 0);
        return 3;
      }
      case U'*':
        styleEscapes_ = false;
        AdvanceHalf();
        return 2;
      case U'^':
        styleEscapes_ = true;
        AdvanceHalf();
        return 2;
      case U'!':
      case U'/':
      case U'_':
      case U'-':
      case U'#':
      case U'\\':
      case U'&':
      case U'%':
        if (!styleEscapes_) break;
        Style(q == U'!'    ? TextStyleOp::SaveAndBold
              : q == U'/'  ? TextStyleOp::SaveAndItalic
              : q == U'_'  ? TextStyleOp::SaveAndUnderline
              : q == U'-'  ? TextStyleOp::SaveAndStrikeout
              : q == U'#'  ? TextStyleOp::SaveAndPlain
              : q == U'\\' ? TextStyleOp::SaveAndGothic
              : q == U'&'  ? TextStyleOp::Restore
                           : TextStyleOp::ResetFromCode);
        return 2;
      case U'w':
        if (!hasX || !IsHalfWidthChar(x)) break;
        {
          // At the end of the text the second character is the terminator,
          // which counts as half-width and draws nothing.
          const char32_t y = i + 3 < n ? cps[i + 3] : 0;
          if (IsHalfWidthChar(y)) {
            std::u32string g(1, x);
            if (y != 0) g.push_back(y);
            Glyph(g, true, -0.8, 0.25);
            return 4;
          }
          Glyph(std::u32string(1, x), true, -0.7, 0.25);
          return 3;
        }
      case U'$':
        if (!hasX || !IsHalfWidthChar(x)) break;
        FillColour(x >= U'1' && x <= U'8' ? static_cast<int>(x - U'0') : 1);
        return 3;
      default:
        break;
    }
    // Anything else: the caret alone, and the next character is an
    // ordinary one.
    AdvanceHalf();
    return 1;
  }

  void AdvanceFull() {
    dx_ += f_.stepX;
    dy_ += f_.stepY;
  }
  void AdvanceHalf() {
    dx_ += f_.stepX / 2;
    dy_ += f_.stepY / 2;
  }

  // A glyph string at the pen moved by `b` pitches and `u` heights.
  void Glyph(const std::u32string& g, bool half, double b, double u) {
    if (!items_ || g.empty()) return;
    TextLayoutItem item;
    item.kind = TextLayoutItem::Kind::Glyph;
    item.glyphs = FromCodePoints(g);
    item.x = f_.originX + dx_ + b * f_.stepX + u * f_.upX;
    item.y = f_.originY + dy_ + b * f_.stepY + u * f_.upY;
    item.halfCell = half;
    items_->push_back(std::move(item));
  }

  void Style(TextStyleOp op) {
    if (!items_) return;
    TextLayoutItem item;
    item.kind = TextLayoutItem::Kind::Style;
    item.style = op;
    items_->push_back(std::move(item));
  }

  void FillColour(int index) {
    if (!items_) return;
    TextLayoutItem item;
    item.kind = TextLayoutItem::Kind::FillColour;
    item.colourIndex = index;
    items_->push_back(std::move(item));
  }

  const TextFrame& f_;
  std::vector<TextLayoutItem>* items_;
  double dx_ = 0, dy_ = 0;
  bool styleEscapes_ = true;
};

}  // namespace

TextPen LayoutText(std::string_view text, const TextFrame& frame, std::vector<TextLayoutItem>* items) {
  LayoutWalk walk(frame, items);
  walk.Run(ToCodePoints(text));
  return walk.pen();
}

double MeasureText(double charWidth, std::string_view text, double spacing, double angleDeg) {
  TextFrame frame;
  frame.stepX = (charWidth + spacing) * (angleDeg == 0.0 ? 1.0 : std::cos(angleDeg * kPi / 180.0));
  if (text.find('^') != std::string_view::npos) return LayoutText(text, frame, nullptr).dx;
  // Without escapes the pen moves by each character as the walk moves it,
  // in the same order of sums; measured straight from the UTF-8 (a caret
  // byte is never inside a longer character).
  double dx = 0;
  for (std::size_t pos = 0; pos < text.size();) {
    if (static_cast<unsigned char>(text[pos]) < 0x80) {
      dx += frame.stepX / 2;
      ++pos;
      continue;
    }
    const char32_t raw = NextUtf8CodePoint(text, pos);
    const char32_t c = raw == 0xFFFFFFFF ? char32_t{0xFFFD} : raw;  // as the code points give it
    if (IsCp932DuplicateTag(c)) continue;
    dx += IsHalfWidthChar(c) ? frame.stepX / 2 : frame.stepX;
  }
  return dx;
}
