#pragma once
/// The page that the exports render the drawing onto: the printer's
/// printable area and the print settings of the view.

struct DrawColourMode;

struct ExportPage {
  /// The printable area in millimetres.
  double widthMm = 210.0;
  double heightMm = 297.0;
  /// The drawing point at the centre of the page and the print scale (a
  /// page millimetre shows 1 / scale drawing millimetres).
  double originX = 0.0;
  double originY = 0.0;
  double scale = 1.0;
  /// Resolution of the output: pixels per millimetre.
  double pixelsPerMm = 300.0 / 25.4;
  bool monochrome = false;
  /// The view's block frame setting.
  int blockFrames = 0;
  /// The print colour mode; null for the normal mode.
  const DrawColourMode* colourMode = nullptr;
  /// "９番線色線種を印刷しない": pen colour 9 and line type 9 stay off the page.
  bool skipPen9 = true;
};
