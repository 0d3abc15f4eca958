#pragma once
/// What the text commands share: the pick of a text (or of a takeoff
/// dimension's text) under the cursor, the box corners of a text, the
/// drawing's text base-point shifts and the refusal of typed texts that a
/// drawing file cannot hold.

#include <array>
#include <string>

#include "geometry/GeoRecords.h"

class CData;
class CDataMoji;
class CDataSunpou;
class CTORMELINDoc;
class TDPrnCanvas2d;
class ToolHost;

namespace textcommand {

/// The pick tolerance of the text commands, in pixels.
inline constexpr double kPickPixels = 4.0;

/// What a pick found: the text to work on, the entity hit (the text itself
/// or the dimension that holds it) and the dimension, when one was hit.
struct PickedText {
  CDataMoji* text = nullptr;
  CData* hit = nullptr;
  CDataSunpou* dimension = nullptr;
};

/// The first text, or the text of the first takeoff dimension, among the
/// entities of editable, unprotected layers within 4 pixels of the drawing
/// point (`backwards`: from the end of the entity list).  Nothing at a
/// canvas scale of 0.
PickedText PickText(CTORMELINDoc& doc, const TDPrnCanvas2d& canvas, GeoPoint2 at, bool backwards);

/// The corners of the text's box: 0 bottom left (its start point), 1 top
/// left, 2 top right, 3 bottom right (its end point), turned by its angle.
std::array<GeoPoint2, 4> TextCorners(const CDataMoji& text);

/// Lays the text out with a new string on (x, y) by a base-point code,
/// with the drawing's text base-point shifts when `withShifts` and the
/// drawing's switch is on.
void LayOut(CDataMoji& text, const CTORMELINDoc& doc, std::string newText, int baseCode, GeoPoint2 at,
            bool withShifts);

/// After a pick: the text template takes every attribute of the text, and
/// the text page shows its string, its angle (to three decimals) and its
/// vertical writing.
void TakeOverPickedText(ToolHost& tools, const CDataMoji& text);

/// The page's string is written: it joins the page's history and the
/// page's input is emptied.
void FinishPageText(ToolHost& tools, const std::string& text);

/// A typed text whose characters the drawing's code page lacks is refused
/// with a message naming them; true when it was refused.
bool RefuseUnwritable(const std::string& text);

}  // namespace textcommand
