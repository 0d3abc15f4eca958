#pragma once
/// Picture commands: pictures converted to BMP and wrapped into drawings
/// of their own, and image paths of chosen drawings made relative.  Neither
/// changes the open drawing.

#include <memory>
#include <string>

class CData;
class CJwwDoc;
class DrawingLifecycle;

/// The drawing that shows one picture: group scales and paper of
/// `current`, one image text "^@BM<name>.bmp,<long side>,<short side>"
/// (six decimals) in the lower left corner of the paper with the pen of
/// `pen` (when given) and the full BMP path as its picture.
std::unique_ptr<CJwwDoc> MakePictureDrawing(const CJwwDoc& current, const CData* pen, const std::string& bmpPath);

/// Command "画像ファイル(TIF,PNG,JPG)をビットマップファイルに変換しJWW
/// ファイル貼り付ける": each chosen picture becomes "<name>.bmp" and
/// "<name>.jww" beside it.  An existing drawing of that name is replaced
/// only when the user agrees; a name with a comma is refused (it would
/// break the image text).
void OnImagesToDrawings(DrawingLifecycle& life);

/// Command "画像文字列を相対パス(JWWデータファイルパス)へ変換": every chosen
/// drawing whose image texts name a folder is written back without it
/// (its embedded pictures kept); a drawing that cannot be read is left
/// alone, and a failed write ends the run.
void OnImageTextsToRelativePaths(DrawingLifecycle& life);
