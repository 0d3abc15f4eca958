#pragma once
/// The values and rules of the four print dialogs, without their windows:
/// the print area ("印刷範囲"), the print options ("印刷"), the print pens
/// ("印刷時のペン") and the batch print list ("印刷ファイル　リスト").  The
/// Qt dialogs show these and call their handlers; the tests call the same
/// handlers.  None of them stores anything: the openers copy values in
/// before and out after OK.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CJwwDoc;

/// "印刷範囲": scale, origin (the centre of the printed range) and the six
/// header and footer texts.
class CSetPrintAreaDlg {
 public:
  static constexpr int kPresetCount = 7;
  static constexpr int kCustom = 7;
  /// The dialog's results: OK, "原点変更" and Cancel.
  static constexpr int kOk = 1;
  static constexpr int kOriginChange = 1086;
  static constexpr int kCancel = 2;

  CSetPrintAreaDlg(int presetIndex, double originX, double originY, const std::array<std::string, 6>& texts,
                   double scale);

  /// The preset whose factor equals the scale cut to whole hundredths;
  /// `kCustom` when none does.
  static int PresetIndexOf(double scale);
  static double PresetFactor(int index);
  /// The items every header and footer list offers.
  static const std::vector<std::string>& TokenItems();

  /// Fills the scale list, selects the preset (a custom scale shows
  /// "任意倍率 (%f%%)") and shows the origin.
  void OnInitDialog();
  /// A scale item was chosen.  For the custom item `customPercent` is the
  /// answer of "任意倍率を入力してください(25%～200%)" (an expression of
  /// percent), nothing when that box was cancelled: then the previous item
  /// and scale stay.
  void OnScaleSelChange(int index, const std::optional<std::string>& customPercent = std::nullopt);
  /// The origin text changed: one value is used for both coordinates; a
  /// coordinate of 10000 or more in size puts the origin at (0, 0).
  void OnOriginChange(const std::string& text);
  /// "0, 0".
  void OnZeroOrigin();

  double Scale;
  double OriginX;
  double OriginY;
  int PresetIndex;
  std::array<std::string, 6> Texts;
  std::vector<std::string> ScaleItems;
  int Selected = 2;
  /// What the origin edit shows once it loses the focus.
  std::string OriginText;

 private:
  void FillScaleList(std::optional<double> customScale);
};

/// "印刷": output form and colour modes.
class CSetPrnBefore {
 public:
  /// Output forms.
  static constexpr int kVector = 1;
  static constexpr int kRaster = 2;
  static constexpr int kMetafile = 3;
  static constexpr int kJpeg = 4;

  CSetPrnBefore(int colour, int dimensionColourMode, std::uint32_t blackArgb, std::uint32_t monoArgb, bool skipPen9);

  /// "ベクトル", "編集レイヤをモノクロ２色印刷" unticked.
  void OnInitDialog();
  /// The three colour checks exclude each other: ticking one unticks the
  /// other two.
  void SetColour(bool ticked);
  void SetDimensionColourMode(bool ticked);
  void SetEditLayersMonochrome(bool ticked);
  /// A colour chosen for "クロ色変更" or "モノ色変更" (0xRRGGBB); stored
  /// opaque.
  void SetBlackColour(std::uint32_t rgb);
  void SetMonoColour(std::uint32_t rgb);

  int OutputForm = kVector;
  int Colour;
  int DimensionColourMode;
  int EditLayersMonochrome = 0;
  std::uint32_t BlackArgb;
  std::uint32_t MonoArgb;
  bool SkipPen9;
};

/// "印刷時のペン": widths (hundredths of a millimetre) and colours of
/// print pens 1 to 8.
class CSetPrntPenWidthDlg {
 public:
  static constexpr int kPens = 8;
  static constexpr int kMaxWidth = 10000;

  CSetPrntPenWidthDlg() = default;
  /// The drawing's print pens 1 to 8.
  void LoadFrom(const CJwwDoc& doc);
  /// Writes widths and colours back (0x00BBGGRR); true when one changed.
  bool StoreTo(CJwwDoc& doc) const;

  /// "×8.5" (rounded to whole hundredths) and "×10".
  void Times8_5();
  void Times10();
  /// A colour chosen for a pen (0xRRGGBB).
  void SetPenColour(int pen, std::uint32_t rgb);
  /// The range message of the first value out of range; nothing when all
  /// are in range (then OK may close the dialog).
  std::optional<std::string> RangeError() const;

  std::array<int, kPens> Widths{13, 18, 25, 35, 50, 70, 70, 70};
  std::array<int, kPens> Red{};
  std::array<int, kPens> Green{};
  std::array<int, kPens> Blue{};

 private:
  void Multiply(double factor);
};

/// "印刷ファイル　リスト": the drawings of a batch, in order.
class CFileSelectDlg {
 public:
  /// "[%03d] %s" with the row number from 1 and the path.
  std::vector<std::string> ListItems() const;
  /// "追加 (&A)": the chosen files are appended in the dialog's order (a
  /// file already listed is listed again).
  void Add(const std::vector<std::string>& files);
  /// "解除 (&D)": the selected rows go.
  void Remove(std::vector<int> rows);
  /// "すべて解除 (&C)".
  void RemoveAll() { Paths.clear(); }

  std::vector<std::string> Paths;
};
