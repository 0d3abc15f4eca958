#pragma once
/// The clipboard as the copy and export commands use it: a picture, as SVG
/// with a PNG rendering beside it.

#include <QByteArray>

class QImage;

enum class ClipboardResult {
  Ok,
  /// The clipboard could not be opened.
  CannotOpen,
  /// The clipboard did not take the picture.
  Refused,
};

class ClipboardSink {
 public:
  virtual ~ClipboardSink() = default;
  /// Replaces the clipboard's contents with the picture.
  virtual ClipboardResult PutPicture(const QByteArray& svg, const QImage& image) = 0;
};

/// The system clipboard of the running Qt application.
class QtClipboardSink : public ClipboardSink {
 public:
  /// The MIME type of the SVG form.
  static constexpr const char* kSvgMimeType = "image/svg+xml";
  ClipboardResult PutPicture(const QByteArray& svg, const QImage& image) override;
};
