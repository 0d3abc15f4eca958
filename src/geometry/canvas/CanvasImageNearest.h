#pragma once
/// Pictures painted without smoothing: each device pixel shows the
/// picture's pixel nearest to the pixel's centre, computed from that pixel
/// alone, so that every part of a view drawn apart (a band, a clipped
/// strip) paints a picture's pixels as the whole view does.

#include <QImage>
#include <QRect>
#include <QRectF>
#include <QTransform>

/// The pixels that painting `image` without smoothing reads: at (x, y)
/// `qPremultiply(image.pixel(x, y))`, as 32-bit values of
/// Format_ARGB32_Premultiplied.  When the picture's own 32-bit values are
/// these already (an opaque picture of 32 bits a pixel), the picture itself
/// is returned, shared; otherwise a copy.  A null picture gives a null one.
QImage NearestPixelsOf(const QImage& image);

/// Fills `part`, a Format_ARGB32_Premultiplied image the size of the
/// device pixels `area` (its top left pixel is `area.topLeft()`), with
/// the picture: a device pixel whose centre `fromDevice` maps into
/// `destination` takes the pixel of `pixels` (`NearestPixelsOf`) at
///   floor(source.left + (mapped x - destination.left) * kx),
///   floor(source.top + (mapped y - destination.top) * ky),
/// each kept within the pixels that `source` touches (kx, ky: the source's
/// size over the destination's); every other pixel of `part` becomes 0.
/// `source` lies within the picture and the destination is not empty.
///
/// Only the rows and the spans of a row that the picture's outline covers
/// are looked at, and a run of device pixels showing one picture pixel is
/// filled at once: the ends of the spans and runs are found from the pixels
/// at them, mapped as above, and everything between follows, since along a
/// row the mapped position moves one way.
void FillNearest(QImage& part, const QRect& area, const QImage& pixels, const QTransform& fromDevice,
                 const QRectF& source, const QRectF& destination);
