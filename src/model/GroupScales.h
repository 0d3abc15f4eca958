#pragma once
/// The scale of each of the 16 layer groups that the main frame keeps from
/// one run to the next, in "JwwAttr.txt" in the settings folder (section
/// "用紙", keys "Scale00" to "Scale15", written "%f").

#include <array>
#include <string_view>

using GroupScaleTable = std::array<double, 16>;

inline constexpr const char* kScalesFileName = "JwwAttr.txt";

/// True for a scale (the n of 1/n) that the drawing's numbers carry: a
/// positive normal number (2.2e-308 at least), so that its reciprocal,
/// which turns full sizes into drawing sizes, is finite too.
bool IsUsableScale(double scale);

/// Reads the 16 scales.  0 with the table unchanged when the file does not
/// exist; -1 when it is there but cannot be read (reported; every scale
/// 1.0); else 1, a missing key or a value that is no usable scale
/// (IsUsableScale) giving 1.0 for its group.
int LoadScalesOfGroups(GroupScaleTable& scales);

/// The 16 scales from the bytes of a "JwwAttr.txt" file, as LoadScalesOfGroups.
void ReadScalesOfGroupsBytes(std::string_view bytes, GroupScaleTable& scales);

/// Writes the 16 scales; 1 when written, 0 (told, with the reason) when the
/// settings folder cannot be made or the file cannot be written.
int SaveScalesOfGroups(const GroupScaleTable& scales);
