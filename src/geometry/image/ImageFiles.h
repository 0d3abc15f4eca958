#pragma once
/// Image file helpers of the drawing commands, image texts and picture
/// export.

#include <string>

class QFile;
class QImage;
class QPainter;

/// Images whose width times height exceeds this many pixels are refused
/// before they are decoded (a hostile header cannot make us allocate more);
/// 64 M pixels is 256 MiB at 32 bits per pixel.
constexpr long long kMaxImagePixels = 64LL * 1024 * 1024;

/// Opens the picture file at `path` by its bytes into `file` for a
/// QImageReader, which then reads it piece by piece as it decodes (and
/// refuses a picture too large from its header, before its pixels).  Qt
/// would open the file by a text name, which loses a folder name that is
/// no UTF-8.  False for a file that cannot be opened or is not a regular
/// file (a named pipe is refused at once, not waited on).
bool OpenImageFile(const std::string& path, QFile& file);

/// Loads the image file at `path` (any format Qt reads: BMP, PNG, JPEG,
/// GIF, ...) and saves it beside it under the same name with the extension
/// ".bmp" (through a temporary file).  True when the save succeeded; false
/// for a file that is not a readable image, one larger than
/// kMaxImagePixels, or a failed save.
bool ConvertImageToBmp(const std::string& path);

/// Writes `image` in `format` (as Qt names it: "bmp", "png", ...) to the
/// file at `path` through a temporary file; false with the reason in
/// `error` when it could not be encoded or written (the previous file then
/// stays as it was).
bool WriteImageFile(const QImage& image, const char* format, const std::string& path, std::string* error);

/// Whether images can be saved as JPEG here.
bool CanWriteJpeg();

/// Copies the image onto the painter's device at device pixel (0, 0) in its
/// own size in pixels, as opaque RGB pixels that replace what was there
/// (the painter's transform, clipping, opacity and composition mode do not
/// apply; its state is left as it was).  False when the image is null or the
/// painter is not active.
bool DrawBitmapToDC(QPainter& painter, const QImage& image);
