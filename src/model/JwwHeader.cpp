/*
 * Fills, streams and copies the settings record that a drawing carries ahead of its entities. One
 * routine sets the defaults, a second moves the fields through an archive in either direction, and
 * a third copies one record over another. The first takes its version as an argument, as does the
 * copy, while the streaming routine takes it from the archive. Fields that a layout lacks are
 * passed over, so after a read they hold whatever they held before it. The order of the streaming
 * statements is the file layout itself, so moving one changes the format for reading and writing
 * alike.
 */
#include "model/JwwHeader.h"

#include <string>

#include "platform/Archive.h"

namespace {

// The standard colours of a new drawing, as 0x00BBGGRR.
constexpr std::uint32_t Rgb(unsigned r, unsigned g, unsigned b) { return r | (g << 8) | (b << 16); }

// Colour for pen number n, chosen by range: 0-9 from `first`, 10-89 white, 90-106 from `mid`,
// 107-122 light grey, and white above that. n must not be negative, because the first test would
// then index before the table.
std::uint32_t DefaultPenColour(int n) {
  static const std::uint32_t first[10] = {Rgb(0, 0, 0),       Rgb(0, 0, 255),   Rgb(0, 255, 255), Rgb(255, 0, 255),
                                          Rgb(255, 255, 0),   Rgb(0, 255, 0),   Rgb(255, 255, 255),
                                          Rgb(0, 128, 128),   Rgb(160, 0, 0),   Rgb(128, 128, 128)};
  static const std::uint32_t mid[17] = {Rgb(0, 0, 0),       Rgb(0, 0, 0),       Rgb(255, 0, 0),     Rgb(0, 255, 0),
                                        Rgb(0, 0, 255),     Rgb(255, 255, 255), Rgb(255, 0, 255),   Rgb(0, 255, 255),
                                        Rgb(255, 255, 255), Rgb(192, 0, 128),   Rgb(192, 128, 64),  Rgb(255, 128, 0),
                                        Rgb(128, 192, 128), Rgb(0, 128, 255),   Rgb(128, 64, 255),  Rgb(192, 192, 192),
                                        Rgb(128, 128, 128)};
  if (n < 10) return first[n];
  if (n < 90) return Rgb(255, 255, 255);
  // `mid` has 17 entries for 90 to 106, so n = 99 gives mid[9], which is Rgb(192, 0, 128).
  if (n <= 106) return mid[n - 90];
  if (n <= 122) return Rgb(192, 192, 192);
  return Rgb(255, 255, 255);
}

// "Group07", "Layer123": the word and the number in at least two digits
// (made without the formatting functions: every read of a drawing makes
// all 272 names first).
std::string NumberedName(const char* word, int n) {
  std::string name(word);
  // Pads numbers below ten only: 7 gives "07", while 123 stays as it is.
  if (n < 10) name += '0';
  name += std::to_string(n);
  return name;
}

}  // namespace

// Leaves `Version` alone; the version in force comes in as the argument. Later loops overwrite
// parts of what earlier ones set, so the general defaults of a table must stay ahead of its
// special cases.
void CJwwHeader::ResetHeaderToDefaults(std::uint32_t jwwVersion) {
  Memo.clear();
  PaperSize = 4;
  WriteGroup = 0;
  for (int g = 0; g < kGroups; ++g) {
    GroupState[g] = g == 0 ? 3 : 2;
    // Layers are numbered through all groups, so this is the number of the group's first layer:
    // group 2 gets 32. The layer names below count the same way, and group 7, layer 11 becomes
    // "Layer123".
    GroupWriteLayer[g] = static_cast<std::uint32_t>(16 * g);
    GroupDrawScale[g] = 1.0;
    GroupProtect[g] = 0;
    GroupName[g] = NumberedName("Group", g);
    for (int l = 0; l < kLayers; ++l) {
      LayerState[g][l] = l == 0 ? 3 : 2;
      LayerProtect[g][l] = 0;
      LayerName[g][l] = NumberedName("Layer", 16 * g + l);
    }
  }
  ReservedWord = 0;
  ReservedSlots.fill(0);
  DimensionSettings.fill(0);
  EntityWidthFlag = 1;
  MaxDrawWidth = 1;
  PrintOriginX = PrintOriginY = 0;
  PrintScale = 1.0;
  PrintRotation = GridMode = 0;
  GridMinDisplay = GridSpacingX = GridSpacingY = 10.0;
  GridBaseX = GridBaseY = 0;
  ShadowLevel = ShadowLatitude = 0;
  ShadowTimeFlag = 0;
  WallShadowLevel = SkyMapLevel = SkyMapRadius = 0;
  DrawTime = 0;
  EyeAngle.fill(0);
  EyeHeight1 = EyeDistance1 = EyeHeight2 = EyeDistance2 = EyeVerticalAngle = 0;
  EyeInit = 100;
  Unit25D = 10;
  ViewZoom = RangeZoom = 1.0;
  ViewOriginX = ViewOriginY = RangeOriginX = RangeOriginY = 0;
  // Below version 300 jumps 5-8 and the extra settings keep their present values. Slot 0 of
  // `ZoomJump` is unused, hence the count from 1.
  int jumps = jwwVersion >= 300 ? 8 : 4;
  for (int j = 1; j <= jumps; ++j) ZoomJump[j] = JwwZoomJump{};
  if (jwwVersion >= 300) {
    ExtraDouble.fill(0);
    ExtraWord[0] = 0;
    ExtraWord[1] = 2;
  }
  for (int i = 0; i < 10; ++i) DoubleLineSpacing[i] = 10.0 * i;
  BothSidesDoubleLineGap = 0;
  for (int n = 0; n < kPens; ++n) {
    ScreenPenColor[n] = DefaultPenColour(n);
    ScreenPenWidth[n] = 1;
  }
  static const std::uint32_t printWidths[10] = {8, 8, 13, 30, 50, 70, 70, 70, 70, 1};
  static const double pointRadii[10] = {0.1, 0.2, 0.3, 0.4, 0.5, 0.5, 0.5, 0.5, 0.5, 0.1};
  // The ten basic print pens take their colours from the screen table, which must therefore be
  // filled first.
  for (int n = 0; n < 10; ++n) {
    PrintPenColor[n] = ScreenPenColor[n];
    PrintPenWidth[n] = printWidths[n];
    PrintPointRadius[n] = pointRadii[n];
  }
  // Extended print pens start at slot 100 and their colour is looked up by j, not by slot: slot
  // 103 gets DefaultPenColour(3). The last j, 649, reaches slot 749, the end of the tables. Slots
  // 10-99 are not touched here.
  for (int j = 0; j < 650; ++j) {
    PrintPenColor[100 + j] = DefaultPenColour(j);
    PrintPenWidth[100 + j] = 18;
    PrintPointRadius[100 + j] = 0.35;
  }
  for (auto& name : PrintPenName) name.clear();
  // General defaults for all line types; the loops below replace them for 2-9, 11-19 and 30-62.
  for (int t = 0; t < kLineTypes; ++t) {
    LineTypePattern[t] = 0xFFFFFFFF;
    LineTypeUnitDots[t] = 1;
    LineTypePitch[t] = 1;
    LineTypePrintPitch[t] = 10;
  }
  static const std::uint32_t patterns2to9[8] = {0x99999999, 0xC3C3C3C3, 0xE7E7E7E7, 0xF99FF99F,
                                                0xFFF99FFF, 0xF24FF24F, 0xFFF24FFF, 0x22222222};
  static const std::uint32_t dots2to9[8] = {8, 16, 32, 16, 32, 4, 4, 4};
  for (int t = 2; t <= 9; ++t) {
    LineTypePattern[t] = patterns2to9[t - 2];
    LineTypeUnitDots[t] = dots2to9[t - 2];
  }
  RandomLineAmplitude.fill(1);
  RandomLinePrintAmplitude.fill(1);
  static const std::uint32_t amp[5] = {1, 1, 2, 2, 2};
  // Types 11-15 derive their pitches from the number: type 13 gets pitch 5 and print pitch 15.
  // Type 15 alone has a different pattern.
  for (int t = 11; t <= 15; ++t) {
    LineTypePattern[t] = t < 15 ? 0xCCB2B32A : 0xFFF99FFF;
    RandomLineAmplitude[t] = amp[t - 11];
    LineTypePitch[t] = static_cast<std::uint32_t>(t - 8);
    RandomLinePrintAmplitude[t] = amp[t - 11];
    LineTypePrintPitch[t] = static_cast<std::uint32_t>(5 * (t - 10));
  }
  // Double-dash line types; their unit dots keep the general default of 1.
  static const std::uint32_t patterns16[4] = {0xFFF24FFF, 0xF24FF24F, 0xFFFE7FFF, 0xFFFE7FFF};
  static const std::uint32_t pitch16[4] = {2, 2, 2, 4};
  for (int t = 16; t <= 19; ++t) {
    LineTypePattern[t] = patterns16[t - 16];
    LineTypePitch[t] = pitch16[t - 16];
    LineTypePrintPitch[t] = 10 * pitch16[t - 16];
  }
  // Extended types repeat the patterns of 10-19 by their last digit: 37 takes the pattern of 17,
  // and 40 that of 10. This has to run after those patterns are set. Only the pattern is taken
  // over; dots and pitches are the general ones.
  for (int t = 30; t <= 62; ++t) {
    LineTypePattern[t] = LineTypePattern[10 + t % 10];
    LineTypeUnitDots[t] = 1;
    LineTypePitch[t] = 1;
    LineTypePrintPitch[t] = 10;
  }
  static const char* userNames[8] = {"continuous", "dotted",         "dashed spaced",        "dashed",
                                     "dashed dotted", "chain", "dashed double-dotted", "chain double dash"};
  static const std::uint32_t userCounts[8] = {1, 7, 3, 2, 10, 8, 12, 9};
  // Only the first eight user line types get a name and a count; the other 25 stay empty with a
  // count of 0.
  for (int n = 0; n < kUserLineTypes; ++n) {
    UserLineTypeName[n] = n < 8 ? userNames[n] : "";
    UserLineTypeSegmentCount[n] = n < 8 ? userCounts[n] : 0;
    UserLineTypeSegment[n].fill(0);
  }
  DrawOptions = {1, 1, 61, 0, 0, 0, 0, 1, 0, 0, 0};
  LastLineLength = LastBoxWidth = LastBoxHeight = LastCircleRadius = 0;
  SolidColorFlag = SolidColor = 0;
  for (int k = 1; k <= 10; ++k) {
    TextKindWidth[k] = k;
    TextKindHeight[k] = k;
    TextKindSpacing[k] = 0;
    TextKindColor[k] = 1;
  }
  TextWidth = TextHeight = 3.0;
  TextSpacing = 0.5;
  TextColor = 4;
  TextKind = 2;
  TextArrangeLineSpacing = 5.0;
  TextArrangeCount = 0;
  BaseOffsetFlag = 0;
  BaseOffsetX.fill(0);
  BaseOffsetY.fill(0);
}

// The same statements serve reading and writing, which keeps both directions in step. Only the
// drawing width and the sky map radius need separate branches, because their stored form differs
// from the one in memory.
void CJwwHeader::SerializeHeaderFields(CArchive& ar) {
  const bool storing = ar.IsStoring();
  const std::uint32_t version = ar.jwwVersion;
  auto io = [&ar](auto& v) { ArchiveIo(ar, v); };

  io(Memo);
  io(PaperSize);
  io(WriteGroup);
  for (int g = 0; g < kGroups; ++g) {
    io(GroupState[g]);
    io(GroupWriteLayer[g]);
    io(GroupDrawScale[g]);
    io(GroupProtect[g]);
    for (int l = 0; l < kLayers; ++l) {
      io(LayerState[g][l]);
      io(LayerProtect[g][l]);
    }
  }
  // Fourteen slots, then the five dimension settings, then the last reserved word: the slots are
  // not contiguous in the file.
  for (auto& slot : ReservedSlots) io(slot);
  for (auto& v : DimensionSettings) io(v);
  io(ReservedWord);
  if (storing) {
    // While the flag is set, -400 is written and `MaxDrawWidth` is ignored. A file holding -1 sets
    // the flag when read and is therefore written with -400; a file holding 5 clears it and gets 5
    // back.
    ar << (EntityWidthFlag ? std::int32_t{-400} : MaxDrawWidth);
  } else {
    ar >> MaxDrawWidth;
    EntityWidthFlag = MaxDrawWidth < 0 ? 1 : 0;
  }
  io(PrintOriginX);
  io(PrintOriginY);
  io(PrintScale);
  io(PrintRotation);
  io(GridMode);
  io(GridMinDisplay);
  io(GridSpacingX);
  io(GridSpacingY);
  io(GridBaseX);
  io(GridBaseY);
  // All 256 layer names come before the 16 group names, although the states above are stored group
  // by group.
  for (auto& group : LayerName)
    for (auto& name : group) io(name);
  for (auto& name : GroupName) io(name);
  io(ShadowLevel);
  io(ShadowLatitude);
  io(ShadowTimeFlag);
  io(WallShadowLevel);
  io(SkyMapLevel);
  if (storing) {
    // The file holds the doubled value: a radius of 50 is stored as 100 and halved again on
    // reading.
    ar << SkyMapRadius * 2.0;
  } else {
    double v;
    ar >> v;
    SkyMapRadius = v * 0.5;
  }
  io(Unit25D);
  io(ViewZoom);
  io(ViewOriginX);
  io(ViewOriginY);
  io(RangeZoom);
  io(RangeOriginX);
  io(RangeOriginY);
  // From version 300 on there are eight jumps, each with a group. The older layout has four
  // without a group, so reading it leaves the `group` members and jumps 5-8 as they were.
  if (version >= 300) {
    for (int j = 1; j <= 8; ++j) {
      io(ZoomJump[j].zoom);
      io(ZoomJump[j].originX);
      io(ZoomJump[j].originY);
      io(ZoomJump[j].group);
    }
    // The two words are interleaved with the doubles: three doubles, a word, three doubles, a
    // word.
    for (int i = 0; i < 3; ++i) io(ExtraDouble[i]);
    io(ExtraWord[0]);
    for (int i = 3; i < 6; ++i) io(ExtraDouble[i]);
    io(ExtraWord[1]);
  } else {
    for (int j = 1; j <= 4; ++j) {
      io(ZoomJump[j].zoom);
      io(ZoomJump[j].originX);
      io(ZoomJump[j].originY);
    }
  }
  for (auto& v : DoubleLineSpacing) io(v);
  io(BothSidesDoubleLineGap);
  for (int n = 0; n < 10; ++n) {
    io(ScreenPenColor[n]);
    io(ScreenPenWidth[n]);
  }
  for (int n = 0; n < 10; ++n) {
    io(PrintPenColor[n]);
    io(PrintPenWidth[n]);
    io(PrintPointRadius[n]);
  }
  // Line types 1 and 10 have no place in the file and keep their values in memory.
  for (int t = 2; t <= 9; ++t) {
    io(LineTypePattern[t]);
    io(LineTypeUnitDots[t]);
    io(LineTypePitch[t]);
    io(LineTypePrintPitch[t]);
  }
  // Types 11-15 carry two random amplitudes instead of the unit dots, so a record has five fields
  // rather than four.
  for (int t = 11; t <= 15; ++t) {
    io(LineTypePattern[t]);
    io(RandomLineAmplitude[t]);
    io(LineTypePitch[t]);
    io(RandomLinePrintAmplitude[t]);
    io(LineTypePrintPitch[t]);
  }
  for (int t = 16; t <= 19; ++t) {
    io(LineTypePattern[t]);
    io(LineTypeUnitDots[t]);
    io(LineTypePitch[t]);
    io(LineTypePrintPitch[t]);
  }
  // Written back exactly as read: the outside program owns their meaning.
  for (auto& v : DrawOptions) io(v);
  // This gate and the two after it are cumulative: version 300 passes this one and the next but
  // not the one for 420.
  if (version >= 223) {
    io(DrawTime);
    io(EyeInit);
    for (auto& v : EyeAngle) io(v);
    io(EyeHeight1);
    io(EyeDistance1);
    io(EyeHeight2);
    io(EyeDistance2);
    io(EyeVerticalAngle);
  }
  if (version >= 225) {
    io(LastLineLength);
    io(LastBoxWidth);
    io(LastBoxHeight);
    io(LastCircleRadius);
    io(SolidColorFlag);
    io(SolidColor);
  }
  // 257 pens go to slots 100-356, and slots 357-749 are not stored. All screen pens come before
  // the first print pen. Names are indexed from 0 while colours, widths and radii are offset by
  // 100, so pen 5 pairs PrintPenName[5] with PrintPenColor[105].
  if (version >= 420) {
    for (int n = 0; n <= 256; ++n) {
      io(ScreenPenColor[100 + n]);
      io(ScreenPenWidth[100 + n]);
    }
    for (int n = 0; n <= 256; ++n) {
      io(PrintPenName[n]);
      io(PrintPenColor[100 + n]);
      io(PrintPenWidth[100 + n]);
      io(PrintPointRadius[100 + n]);
    }
    for (int n = 0; n <= 32; ++n) {
      io(LineTypePattern[30 + n]);
      io(LineTypeUnitDots[30 + n]);
      io(LineTypePitch[30 + n]);
      io(LineTypePrintPitch[30 + n]);
    }
    for (int n = 0; n <= 32; ++n) {
      io(UserLineTypeName[n]);
      io(UserLineTypeSegmentCount[n]);
      // Segments count from 1; slot 0 is not stored. All ten are always stored, whatever the
      // segment count says.
      for (int k = 1; k <= 10; ++k) io(UserLineTypeSegment[n][k]);
    }
  }
  for (int k = 1; k <= 10; ++k) {
    io(TextKindWidth[k]);
    io(TextKindHeight[k]);
    io(TextKindSpacing[k]);
    io(TextKindColor[k]);
  }
  io(TextWidth);
  io(TextHeight);
  io(TextSpacing);
  io(TextColor);
  io(TextKind);
  io(TextArrangeLineSpacing);
  io(TextArrangeCount);
  io(BaseOffsetFlag);
  for (auto& v : BaseOffsetX) io(v);
  for (auto& v : BaseOffsetY) io(v);
}

void CJwwHeader::CopyHeaderFrom(const CJwwHeader& other, std::uint32_t jwwVersion) {
  // Zoom jumps 5-8 and the extra settings exist only from version 300 on.
  auto jumps = ZoomJump;
  // These copies must be taken before the assignment below, which overwrites the whole record,
  // including `Version` and the flag kept only in memory.
  auto extraD = ExtraDouble;
  auto extraW = ExtraWord;
  *this = other;
  // Puts the target's own values back where the older layout has no such fields. Jumps 1-4 stay as
  // copied.
  if (jwwVersion < 300) {
    for (int j = 5; j <= 8; ++j) ZoomJump[j] = jumps[j];
    ExtraDouble = extraD;
    ExtraWord = extraW;
  }
}
