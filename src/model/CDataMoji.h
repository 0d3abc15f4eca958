#pragma once
/// A text entity.  The text is laid out in a box of its measured width and
/// its character height; a text beginning "^@BM" is an image text that
/// shows a picture file in a box given by numbers inside the text.

#include <array>
#include <memory>
#include <string>

#include "geometry/GeoRecords.h"
#include "model/CData.h"
#include "model/FontName.h"
#include "model/ImageText.h"

class CDataMoji : public CData {
 public:
  /// Font of new texts.
  static constexpr const char* kDefaultFont = "ＭＳ ゴシック";

  /// An empty text at the origin, laid out at once (zero width).
  CDataMoji();
  /// A text whose record is read next: nothing is laid out and the font
  /// name is empty until then (reading lays the text out).
  struct ForReading {};
  explicit CDataMoji(ForReading) : fontName() {}
  /// The text laid out on (x, y) by base-point code 0 to 8 (rows from the
  /// bottom left) with the box shifted by (offsetX, offsetY) in its own
  /// frame; `angleDeg` counter-clockwise.  Afterwards the start point is
  /// the box's first corner and the end point its fourth.
  CDataMoji(std::string newText, int baseCode, double x, double y, double charWidth, double charHeight, double angleDeg,
            double offsetX, double offsetY);
  CDataMoji(const CDataMoji& other) = default;
  /// Header with selected flag and every own field, not the extent.
  CDataMoji& operator=(const CDataMoji& other) = default;

  /// The value the JWW record keeps in the pen-width place of a text.
  std::uint16_t textHeaderValue = 0;
  /// Whether the end point of the file is kept (see `fileEndX`).
  bool keepsFileEnd = false;
  /// Text kind number of the JWW text settings (20000 and 10000 added by
  /// the takeoff, 30000 for quantity texts).
  std::uint32_t textKind = 0;
  /// 1 when the text is an image text.
  std::int32_t isImageText = 0;
  double startX = 0.0;
  double startY = 0.0;
  double endX = 0.0;
  double endY = 0.0;
  /// Character width and height, paper millimetres.
  double sizeX = 3.0;
  double sizeY = 3.0;
  /// Character spacing.
  double spacing = 0.0;
  /// Degrees, counter-clockwise.
  double angle = 0.0;
  FontName fontName = kDefaultFont;
  /// UTF-8; "^" escapes and base-point suffixes are interpreted when drawn.
  std::string text;

  // What an image text shows (see `ImageTextFields`).  Few texts are image
  // texts, so the fields are kept aside, made when a text is first read as
  // one; a text that never was one reads as empty names and zero numbers.
  const std::string& ImageFolder() const { return ImageFields().folder; }
  const std::string& ImagePath() const { return ImageFields().path; }
  const std::array<double, 8>& ImageValues() const { return ImageFields().values; }
  const ImageTextFields& ImageFields() const { return image_ ? *image_ : NoImageFields(); }
  /// The fields for changing them, made when the text has none.
  ImageTextFields& Image();
  /// Reads the text into the fields as `ParseImageText` does: whether it
  /// is an image text.  Another text empties the names and keeps the
  /// numbers (and makes no fields).
  bool ParseImage();

  /// Corners of the laid-out box: bottom left, top left, top right, bottom
  /// right (before rotation).
  std::array<GeoPoint2, 4> corners{};

  /// A plain text read from a file takes the end of its laid-out box as its
  /// end point at once (picking and snapping use it, whether or not an
  /// extent has been computed since).  The end point the file held is kept
  /// and written back while the end point is still the one reading gave,
  /// so a drawing read and written again keeps its bytes.
  double fileEndX = 0.0;
  double fileEndY = 0.0;
  double readEndX = 0.0;
  double readEndY = 0.0;
  /// The end point as it goes into a file.
  void FileEndPoint(double* x, double* y) const {
    const bool unchanged = keepsFileEnd && endX == readEndX && endY == readEndY;
    *x = unchanged ? fileEndX : endX;
    *y = unchanged ? fileEndY : endY;
  }

  /// Sets start = (x, y), end = (x + size x, y) and the text, then lays the
  /// box out on (x, y) by the base-point code: with `useTextShifts` moved
  /// back by the text base-point shifts of its column (`shiftX`: left,
  /// centre, right) and row (`shiftY`: bottom, middle, top), else without
  /// any shift.
  void SetText(std::string newText, int baseCode, bool useTextShifts, const std::array<double, 3>& shiftX,
               const std::array<double, 3>& shiftY, double x, double y);

  const char* ClassName() const override { return "CDataMoji"; }
  void Serialize(CArchive& ar) override;
  std::unique_ptr<CData> Clone() const override;
  void Assign(const CData& other) override;

  void Draw(TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc, int outputFlag, int topLevel, int dimmed,
            int blockFrames, const DrawColourMode* colourMode, const BlockDrawTransform* blockTransform) override;
  void DrawHighlight(TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc, int outputFlag, int topLevel,
                     int dimmed, int blockFrames, const DrawColourMode* colourMode,
                     const BlockDrawTransform* blockTransform) override;
  /// Draws the picture of an image text (called by `Draw` and
  /// `DrawHighlight`).
  void DrawImageText(TDPrnCanvas2d& canvas, BlockList& blocks, const CJwwDoc& doc, int outputFlag, int topLevel,
                     int dimmed, int blockFrames, const DrawColourMode* colourMode,
                     const BlockDrawTransform* blockTransform);
  void Transform(double baseX, double baseY, double offsetX, double offsetY, double factorX, double factorY,
                 double angleRad) override;
  CData* CollectSnapCandidates(CPickCandidates& candidates, double px, double py, double tolerance,
                               const BlockList& blocks) override;
  int SelectInsideRect(double x1, double y1, double x2, double y2, const BlockList& blocks) override;
  int SelectQuantityInRect(double x1, double y1, double x2, double y2, const BlockList& blocks) override;
  int HitTest(int keyFlags, CHitList& hits, double px, double py, double tolerance, const BlockList& blocks,
              bool append) override;
  int HitTestText(CHitList& hits, double px, double py, double tolerance, const BlockList& blocks,
                  bool append) override;
  int HitTestTakeoff(CHitList& hits, double px, double py, double tolerance, const BlockList& blocks,
                     bool append) override;
  void ComputeExtent(const BlockList& blocks, const BlockDrawTransform* transform) override;
  void ComputeSelectionExtent(const BlockList& blocks, const BlockDrawTransform* transform) override;
  void SetSelected(int value) override;
  void CollectFlaggedTexts(int groupNo, int layerNo, std::uint16_t mask, std::vector<const CDataMoji*>& texts,
                           const BlockList& blocks) const override;
  int CollectTextsByPrefix(std::string_view prefix, std::vector<std::string>& plainTexts,
                           std::vector<std::string>& imageTexts) override;
  int ResizeImageText(std::string_view match, const std::string& newImagePath, double width, double height) override;
  int RefreshImageText(std::string_view prefix) override;
  int ConvertCharacters(int mode, const std::vector<std::string>& exceptions, const BlockList& blocks) override;
  int SetTextSpacing(double newSpacing, const BlockList& blocks) override;
  int ReplaceFont(const std::string& newFontName, const std::vector<std::string>& keepFonts,
                  const BlockList& blocks) override;
  int CollectFontNames(std::vector<std::string>& names, const BlockList& blocks) const override;
  int CollectTexts(std::vector<std::string>& texts, const BlockList& blocks) const override;
  int CollectImagePaths(std::vector<std::string>& folders, std::vector<std::string>& paths,
                        const BlockList& blocks) const override;
  int ReplaceWholeText(const std::vector<std::string>& searchTexts, const std::string& replacement) override;
  int ReplaceSubstring(const std::string& searchText, const std::string& replacement) override;
  void CopyPenAttributes(int flagBits, const CData& source, const BlockList& blocks) override;
  void CopyPenAttributesAlt(int flagBits, const CData& source, const BlockList& blocks) override;
  int ResizeText(double deltaSizeX, double deltaSizeY, double deltaSpacing) override;

  /// Lays the box out on (x, y) by base-point code and shift as the text
  /// constructor does: width measured from size x and spacing, height size
  /// y, turned by the angle; start := first corner, end := fourth corner,
  /// extent the box of start and end.
  void LayOutTextBox(int baseCode, double x, double y, double offsetX, double offsetY);

 private:
  /// Start := first corner, end := fourth corner, extent from the two.
  void TakeBoxEnds();
  static const ImageTextFields& NoImageFields();

  // The image fields, copied with the text.
  class ImageFieldsBox {
   public:
    ImageFieldsBox() = default;
    ImageFieldsBox(const ImageFieldsBox& other)
        : fields_(other.fields_ ? std::make_unique<ImageTextFields>(*other.fields_) : nullptr) {}
    ImageFieldsBox& operator=(const ImageFieldsBox& other) {
      if (this != &other) fields_ = other.fields_ ? std::make_unique<ImageTextFields>(*other.fields_) : nullptr;
      return *this;
    }
    ImageFieldsBox(ImageFieldsBox&&) noexcept = default;
    ImageFieldsBox& operator=(ImageFieldsBox&&) noexcept = default;
    explicit operator bool() const { return fields_ != nullptr; }
    ImageTextFields& operator*() const { return *fields_; }
    ImageTextFields* operator->() const { return fields_.get(); }
    ImageTextFields& Make() {
      if (!fields_) fields_ = std::make_unique<ImageTextFields>();
      return *fields_;
    }

   private:
    std::unique_ptr<ImageTextFields> fields_;
  };
  ImageFieldsBox image_;
};
