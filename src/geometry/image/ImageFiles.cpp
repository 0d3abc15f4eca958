/*
 * Moves pictures between files, memory and a painter. Conversion to BMP opens the source through a
 * descriptor, checks the pixel count before and after decoding, and passes the decoded image to
 * the general writer. That writer encodes the whole picture in memory first, so a failed encoding
 * never touches the target file.
 */
#include "geometry/image/ImageFiles.h"

#include <QBuffer>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <string_view>

#include <unistd.h>

#include "geometry/util/Paths.h"
#include "platform/FileIo.h"
#include "platform/FileReasons.h"

bool OpenImageFile(const std::string& path, QFile& file) {
  const int fd = OpenRegularFile(path, nullptr);
  if (fd < 0) return false;
  // The QFile takes over the descriptor only when this open succeeds; after a failure it must be
  // closed here or it leaks.
  if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return false;
  }
  return true;
}

bool ConvertImageToBmp(const std::string& path) {
  const std::string target = ReplaceExtension(path, ".bmp");
  if (target.empty()) return false;
  QFile file;
  if (!OpenImageFile(path, file)) return false;
  QImageReader reader(&file);
  const QSize size = reader.size();  // from the header, before decoding
  // Widened before multiplying, since 65536 by 65536 would overflow int. A format that reports no
  // size passes here and is checked after decoding.
  if (size.isValid() && static_cast<long long>(size.width()) * size.height() > kMaxImagePixels) return false;
  QImage image;
  if (!reader.read(&image) || image.isNull()) return false;
  if (static_cast<long long>(image.width()) * image.height() > kMaxImagePixels) return false;

  std::string why;
  return WriteImageFile(image, "bmp", target, &why);
}

bool WriteImageFile(const QImage& image, const char* format, const std::string& path, std::string* error) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (!writer.write(image)) {
    if (error)
      *error = FileReason(FileAction::Write, path, "画像のデータを作れませんでした (" + writer.errorString().toStdString() + ")");
    return false;
  }
  // The file writer refuses a read-only target, which a rename would replace.
  return WriteFileAtomic(path, std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), error);
}

bool CanWriteJpeg() { return QImageWriter::supportedImageFormats().contains("jpeg"); }

bool DrawBitmapToDC(QPainter& painter, const QImage& image) {
  if (image.isNull() || !painter.isActive()) return false;
  // RGB888 has no alpha channel, so a transparent source cannot leave transparent pixels when
  // Source mode copies it unblended.
  const QImage rgb = image.convertToFormat(QImage::Format_RGB888);
  painter.save();
  painter.resetTransform();
  painter.setClipping(false);
  painter.setOpacity(1.0);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(QPoint(0, 0), rgb);
  painter.restore();
  return true;
}
