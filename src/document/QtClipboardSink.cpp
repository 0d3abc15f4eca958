/*
 * Offers one picture on the clipboard as SVG and bitmap in a single data object, since a second
 * setMimeData would replace the first.
 */
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>
#include <QClipboard>

#include "document/ClipboardSink.h"

ClipboardResult QtClipboardSink::PutPicture(const QByteArray& svg, const QImage& image) {
  if (!QGuiApplication::instance()) return ClipboardResult::CannotOpen;
  QClipboard* clipboard = QGuiApplication::clipboard();
  if (!clipboard) return ClipboardResult::CannotOpen;
  // Tested before anything is set, so a refusal leaves the old contents.
  if (svg.isEmpty() || image.isNull()) return ClipboardResult::Refused;
  auto* data = new QMimeData;
  data->setData(kSvgMimeType, svg);
  data->setImageData(image);
  clipboard->setMimeData(data);  // the clipboard owns the data now
  return ClipboardResult::Ok;
}
