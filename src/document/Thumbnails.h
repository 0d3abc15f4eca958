#pragma once
/// The thumbnails of the layer panel and the block list: a picture of one
/// layer group, one layer, or one block definition.  A thumbnail that
/// memory runs out for shows what was drawn.

#include <QColor>
#include <QImage>
#include <QSize>

class CJwwDoc;
class TDPrnCanvas2d;

/// Black or white, whichever reads on the thumbnails' background: the
/// colour of the labels written over them.
QColor ThumbnailTextColour(const TDPrnCanvas2d& canvas);

/// The entities of group `group` (all its layers when `layer` is -1, else
/// that layer), whatever their states, on the whole paper (landscape,
/// centred on the origin) over the background colour (palette entry 0;
/// white without a palette).  The canvas is set to screen output with the
/// picture's size and paper window.
QImage RenderLayerThumbnail(CJwwDoc& doc, TDPrnCanvas2d& canvas, QSize size, int group, int layer);

/// Block definition `number` inserted at the origin, fitted with 10 mm
/// around it, with a mark at its base point, inside a frame; only the frame
/// when the drawing has no definition of that number.
QImage RenderBlockThumbnail(CJwwDoc& doc, TDPrnCanvas2d& canvas, QSize size, int number);

/// The size in pixels of a cell of a panel of 4 × 4 thumbnails (a
/// thumbnail with its label).
struct PanelCellSize {
  int width;
  int height;
  bool operator==(const PanelCellSize&) const = default;
};
/// The cells' size when a panel's 4 × 4 cells of `full` size have `width` ×
/// `height` pixels of room (the screen's available area less the panel's
/// frame and what else it shows): the full size where they fit; else as
/// large as fits in the full size's proportions, but not below a quarter
/// of it.
PanelCellSize FitPanelCells(int width, int height, PanelCellSize full);
