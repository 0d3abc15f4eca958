#pragma once
/// The program's profile: the per-user settings store of Qt under the
/// organisation "VESKAR5" and the application "VESKAR", in the config root
/// of the settings folder (~/.config/VESKAR5/VESKAR.conf on Linux).  It
/// holds the recent-file list (section "Recent File List", keys "File1" to
/// "File10") and the window rectangle (section "Window", keys "left",
/// "top", "right", "bottom").

#include <QSettings>
#include <cstdint>
#include <memory>
#include <string>

inline constexpr const char* kProfileOrganisation = "VESKAR5";
inline constexpr const char* kProfileApplication = "VESKAR";

/// "<config root>/VESKAR5/VESKAR.conf"; "" when no config root can be named.
std::string ProfilePath();

/// A profile holds ten file names and a rectangle; a file far larger is
/// none.
inline constexpr std::uintmax_t kMaxProfileBytes = std::uintmax_t{1} << 20;

/// The profile, to read and write; null when it is not to be touched: no
/// config root can be named, or the profile is there but cannot be used:
/// not a regular file (a named pipe would hold the reading forever),
/// larger than kMaxProfileBytes, or a file Qt cannot read or parse.  That
/// is reported once, until the profile is usable again; the window then
/// takes its defaults and nothing is written into the profile.
std::unique_ptr<QSettings> OpenProfile();
