#pragma once
/// Character-cell layout of drawing texts, without fonts.
///
/// A drawing text is laid out cell by cell: every character occupies a cell
/// of the text's character width and height, cells follow one another along
/// the text direction at a pitch of width plus spacing, and a half-width
/// character (ASCII, half-width katakana) advances half a pitch.  In-line
/// escapes introduced by "^" draw small raised or lowered characters and
/// overlay marks, change bold, italic, underline and strikeout, change the
/// fill colour, or switch the style escapes off.
///
/// `LayoutText` is the one walk over these rules.  The canvas paints the
/// items it returns and `MeasureText` sums the same walk's pen advances, so
/// what is measured is exactly what is drawn.
///
/// Texts are UTF-8; one character is one code point.

#include <string>
#include <string_view>
#include <vector>

/// Style changes that an escape asks of the canvas, in text order.
enum class TextStyleOp {
  SaveAndBold,       ///< "^!": save the style, bold on
  SaveAndItalic,     ///< "^/": save the style, italic on
  SaveAndUnderline,  ///< "^_": save the style, underline on
  SaveAndStrikeout,  ///< "^-": save the style, strikeout on
  SaveAndPlain,      ///< "^#": save the style, all four flags off
  SaveAndGothic,     ///< "^\": save the style, face and drawing face become the default face
  Restore,           ///< "^&": restore the saved style; the drawing face becomes its face
  ResetFromCode,     ///< "^%": bold and italic again from the text's style code
};

/// The frame of one text in output coordinates: where the first cell
/// starts, one full pitch along the text (`stepX`, `stepY`) and one
/// character height upward (`upX`, `upY`).
struct TextFrame {
  double originX = 0, originY = 0;
  double stepX = 0, stepY = 0;
  double upX = 0, upY = 0;
};

/// One thing to do while painting a text, in order.
struct TextLayoutItem {
  enum class Kind { Glyph, Style, FillColour };
  Kind kind = Kind::Glyph;
  /// Glyph: the characters drawn as one string (one character, or two
  /// for the "^w" pair).
  std::string glyphs;
  /// Glyph: output position of the cell's start (P0 + pen + escape offset).
  double x = 0, y = 0;
  /// Glyph: drawn in a cell of half the width and height.
  bool halfCell = false;
  /// Style: the change.
  TextStyleOp style = TextStyleOp::Restore;
  /// FillColour: the palette colour number for the brush.
  int colourIndex = 0;
};

/// The pen offset after a text, in output units (the sum of full and half
/// pitches the text advanced).
struct TextPen {
  double dx = 0, dy = 0;
};

/// Lays a text out in `frame`.  When `items` is not null the glyphs, style
/// changes and fill colours are appended to it in order.  Returns the pen
/// offset after the last character.
TextPen LayoutText(std::string_view text, const TextFrame& frame, std::vector<TextLayoutItem>* items);

/// The extent along x of a text in world units: the walk of `LayoutText`
/// with a full pitch of (width + spacing) × cos(angle).  0 for an empty
/// text; 0 (up to rounding) at 90 degrees.
double MeasureText(double charWidth, std::string_view text, double spacing, double angleDeg);
