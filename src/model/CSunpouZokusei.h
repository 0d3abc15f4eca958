#pragma once
/// The takeoff attribute record: everything a new takeoff entity takes
/// over from the current settings (text font, sizes and offsets, line pen,
/// unit, decimals and rounding, riser settings, summary options, the codes
/// written into the curve numbers of the entity's parts, and 256 circuit
/// flags).  A plain value; the field names are the keys of its settings
/// files.  Colour numbers kept as texts are read by their leading digits.
///
/// The defaults are those of a first start, when no settings file exists.
/// A file that lacks a key gives that key its own default instead, which
/// differs in a few keys (the text offsets, the riser value and the kind;
/// see toolbars/SunpouAttributeFiles.h).

#include <array>
#include <cstdint>
#include <string>

class CSunpouZokusei {
 public:
  /// Font of the dimension's text part.
  std::string FontName = "ＭＳ ゴシック";
  /// 1: the text kind of the text part is 20000 instead of `MojiShu`.
  std::int32_t Shotai = 1;
  /// 1: 10000 is added to that text kind.
  std::int32_t Futoji = 1;
  /// Curve number of the text part in builds of mode 0 (the sub-item
  /// colour number).
  std::uint16_t SenColorIndex = 142;
  /// Pen colour of the line part (leading digits).
  std::string SenColorNo = "142";
  /// Unit of measured lengths: exactly "ｍ" divides by 1000.
  std::string Tani = "ｍ";
  /// What a full-size length in millimetres is divided by in the unit
  /// `Tani`: 1000 for "ｍ", else 1.
  double UnitDivisor() const { return Tani == "ｍ" ? 1000.0 : 1.0; }
  /// Decimals: "3桁", "2桁", "1桁", any other text 0.
  std::string Shousuten = "1桁";
  /// Rounding: "切上" up, "切捨" down, any other text half up.
  std::string Ketaika = "四捨五入";
  /// Size and spacing of separately placed takeoff texts and quantity texts.
  double Mojihaba = 4.0;
  double Mojitaka = 4.0;
  double Mojikankaku = 0.0;
  /// Offsets of the dimension's text part along and across the line.
  double MojiOffX = 0.0;
  double MojiOffY = 0.5;
  /// Text kind of the text part when `Shotai` is not 1.
  std::uint32_t MojiShu = 0;
  /// Flag bits; 8: dimension texts with full-width digits.
  std::uint16_t SunpouFlg = 0;
  /// Pen colour of the text part when `LinkString` is not 1 (leading digits).
  std::string MojiColorNo = "121";
  /// Pen width of the line part.
  std::int32_t SenHaba = 20;
  /// Curve number of the line part (pipe pen number, duct or fitting size
  /// code, or the second wiring code).
  std::int32_t SenHabaGroupNo = 2;
  /// 1: the text part takes its colour from `MojiLinkColorNo`.
  std::int32_t LinkString = 1;
  std::string MojiLinkColorNo = "121";
  /// Scale of the summary tables drawn into the drawing.
  double HyouBairitsu = 1.0;
  double TachiagariX = 10.0;
  double TachiagariY = 17.3;
  /// Factor of the riser stub drawn for a zero-length pick.
  double TachiagariBairitsu = 1.0;
  /// Last riser value.
  std::string TachiagariH = "1.5";
  // Summary options of the length summary bar.
  std::int32_t SumWay = 1;
  std::int32_t XyzWay = 0;
  std::int32_t LGShowWay = 1;
  std::int32_t SplitAB = 0;
  std::int32_t DeleteKK = 1;
  std::int32_t Hoon65upOnly = 1;
  /// Curve number of the text part in builds of mode 1 (the first wiring
  /// code).
  std::uint32_t MojiHabaGroupNo = 2;
  /// Curve number of the first point part in duct builds (duct kind
  /// 32000-32998 or fitting kind 36000-39999); `kNoKind` while the duct
  /// page has no kind chosen.
  std::uint32_t Ten1HabaGroupNo = 0;
  static constexpr std::uint32_t kNoKind = 0xFFFFFFFFu;
  /// Circuit flags of the wiring record, one per circuit number 0-255.
  std::array<std::uint16_t, 256> MultKairoNo{};
  std::string SunpouFontName1 = "ＭＳ ゴシック";
  /// Size and spacing of the dimension's text part.
  double SunpouMojihaba1 = 5.0;
  double SunpouMojitaka1 = 5.0;
  double SunpouMojikankaku1 = 0.0;
  std::string SunpouFontName2 = "ＭＳ ゴシック";
  double SunpouMojihaba2 = 2.0;
  double SunpouMojitaka2 = 2.0;
  double SunpouMojikankaku2 = 2.0;
  /// Colour number of duct takeoff entities.
  std::int32_t DuctColorNo = 103;
  /// Colour number of duct fittings.
  std::int32_t DuctFuzokuhinColorNo = 103;
};
