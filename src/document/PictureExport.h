#pragma once
/// The picture of the selection on the clipboard (copy and cut), and the
/// exports of the whole drawing on the printer's page: the vector picture
/// (SVG, into a file and onto the clipboard) and the JPEG image.

class DrawingLifecycle;

/// Puts the picture of the selection on the clipboard (SVG with a PNG
/// beside it) and reports the result on the status line or in a box; then
/// the views show their picture again.  Nothing without a selection.
void CopyPictureToClipboard(DrawingLifecycle& life);

/// The export chosen in the print settings: without a page from the
/// printer or the preview, "プレビュー又はプリンタの設定で出力サイズを設定
/// してください"; otherwise as `OnCreateMetafile`.
void ExportMetafile(DrawingLifecycle& life);
/// The document command: asks for an SVG file, writes the drawing into it
/// through a temporary file, puts it on the clipboard and refits the views;
/// a cancelled dialog changes nothing.  Nothing (no message) without a
/// page.
void OnCreateMetafile(DrawingLifecycle& life);
/// The JPEG export: asks for a file and writes the drawing at the page's
/// size and resolution (quality 80) through a temporary file; the views are
/// refitted whether it was written or cancelled.
void ExportJpeg(DrawingLifecycle& life);
