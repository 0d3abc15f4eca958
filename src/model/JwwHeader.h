#pragma once
/// The settings block at the head of a JWW drawing file: everything the
/// outside CAD program keeps per drawing.  The program uses the paper, the
/// layer groups and layers, the scales and names, the pen and line-type
/// tables and the drawing width; the rest is kept only to be written back.
///
/// The document derives from this record, so every setting is a document
/// member under the same name.

#include <array>
#include <cstdint>
#include <string>

class CArchive;

struct JwwZoomJump {
  double zoom = 0;
  double originX = 0;
  double originY = 0;
  std::uint32_t group = 0;
};

struct CJwwHeader {
  static constexpr int kGroups = 16;
  static constexpr int kLayers = 16;
  static constexpr int kPens = 750;          // pen colour/width tables, 0-9 and 100-749
  static constexpr int kPrintPenNames = 257;  // extended pens 0-256
  static constexpr int kLineTypes = 63;      // 0-62
  static constexpr int kUserLineTypes = 33;

  std::uint32_t Version = 700;
  std::string Memo;
  std::uint32_t PaperSize = 4;
  std::uint32_t WriteGroup = 0;
  std::array<std::uint32_t, kGroups> GroupState{};
  std::array<std::uint32_t, kGroups> GroupWriteLayer{};
  std::array<double, kGroups> GroupDrawScale{};
  std::array<std::uint32_t, kGroups> GroupProtect{};
  std::array<std::array<std::uint32_t, kLayers>, kGroups> LayerState{};
  std::array<std::array<std::uint32_t, kLayers>, kGroups> LayerProtect{};
  std::uint32_t ReservedWord = 0;  // the value of the last reserved slot
  /// The first 14 reserved slots as read, written back as they were so that
  /// a drawing read and written again is unchanged.
  std::array<std::uint32_t, 14> ReservedSlots{};
  std::array<std::uint32_t, 5> DimensionSettings{};
  std::int32_t MaxDrawWidth = 1;
  double PrintOriginX = 0, PrintOriginY = 0, PrintScale = 1.0;
  std::uint32_t PrintRotation = 0, GridMode = 0;
  double GridMinDisplay = 10.0, GridSpacingX = 10.0, GridSpacingY = 10.0, GridBaseX = 0, GridBaseY = 0;
  std::array<std::array<std::string, kLayers>, kGroups> LayerName;
  std::array<std::string, kGroups> GroupName;
  double ShadowLevel = 0, ShadowLatitude = 0;
  std::uint32_t ShadowTimeFlag = 0;
  double WallShadowLevel = 0;
  double SkyMapLevel = 0;
  double SkyMapRadius = 0;  // in memory; the file holds twice the value
  std::uint32_t Unit25D = 10;
  double ViewZoom = 1.0, ViewOriginX = 0, ViewOriginY = 0;
  double RangeZoom = 1.0, RangeOriginX = 0, RangeOriginY = 0;
  std::array<JwwZoomJump, 9> ZoomJump{};  // 1-8
  std::array<double, 6> ExtraDouble{};
  std::array<std::uint32_t, 2> ExtraWord{};
  std::array<double, 10> DoubleLineSpacing{};
  double BothSidesDoubleLineGap = 0;
  std::array<std::uint32_t, kPens> ScreenPenColor{};
  std::array<std::uint32_t, kPens> ScreenPenWidth{};
  std::array<std::uint32_t, kPens> PrintPenColor{};
  std::array<std::uint32_t, kPens> PrintPenWidth{};
  std::array<double, kPens> PrintPointRadius{};
  std::array<std::uint32_t, kLineTypes> LineTypePattern{};
  std::array<std::uint32_t, kLineTypes> LineTypeUnitDots{};
  std::array<std::uint32_t, kLineTypes> LineTypePitch{};
  std::array<std::uint32_t, kLineTypes> LineTypePrintPitch{};
  std::array<std::uint32_t, 20> RandomLineAmplitude{};
  std::array<std::uint32_t, 20> RandomLinePrintAmplitude{};
  std::array<std::uint32_t, 11> DrawOptions{};
  std::uint32_t DrawTime = 0, EyeInit = 100;
  std::array<std::int32_t, 3> EyeAngle{};
  double EyeHeight1 = 0, EyeDistance1 = 0, EyeHeight2 = 0, EyeDistance2 = 0, EyeVerticalAngle = 0;
  double LastLineLength = 0, LastBoxWidth = 0, LastBoxHeight = 0, LastCircleRadius = 0;
  std::uint32_t SolidColorFlag = 0, SolidColor = 0;
  std::array<std::string, kPrintPenNames> PrintPenName;
  std::array<std::string, kUserLineTypes> UserLineTypeName;
  std::array<std::uint32_t, kUserLineTypes> UserLineTypeSegmentCount{};
  std::array<std::array<double, 11>, kUserLineTypes> UserLineTypeSegment{};  // 1-10
  std::array<double, 11> TextKindWidth{};   // 1-10
  std::array<double, 11> TextKindHeight{};  // 1-10
  std::array<double, 11> TextKindSpacing{};
  std::array<std::uint32_t, 11> TextKindColor{};
  double TextWidth = 3.0, TextHeight = 3.0, TextSpacing = 0.5;
  std::uint32_t TextColor = 4, TextKind = 2;
  double TextArrangeLineSpacing = 5.0, TextArrangeCount = 0;
  std::uint32_t BaseOffsetFlag = 0;
  std::array<double, 3> BaseOffsetX{};
  std::array<double, 3> BaseOffsetY{};

  /// Only in memory: set when the file's maximum drawing width is negative.
  std::uint32_t EntityWidthFlag = 1;

  /// The settings of a new drawing.  `jwwVersion` is the version in force,
  /// which decides how many zoom jumps and extra settings are set.
  void ResetHeaderToDefaults(std::uint32_t jwwVersion);

  /// Reads or writes the header after the signature and the version word,
  /// in the layout of `ar.jwwVersion` (the file's version while reading;
  /// the document raises it to 700 before writing).
  void SerializeHeaderFields(CArchive& ar);

  /// Copies every setting the file carries, under the same version
  /// conditions as the file.
  void CopyHeaderFrom(const CJwwHeader& other, std::uint32_t jwwVersion);
};

/// The signature that opens every JWW file.
inline constexpr char kJwwSignature[] = "JwwData.";
