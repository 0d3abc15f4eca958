#pragma once
/// The program's profile: the per-user settings store of Qt under the
/// organisation "VESKAR5" and the application "VESKAR", in the config root
/// of the settings folder (~/.config/VESKAR5/VESKAR.conf on Linux).  It
/// holds the recent-file list (section "Recent File List", keys "File1" to
/// "File10") and the window rectangle (section "Window", keys "left",
/// "top", "right", "bottom").

#include <QSettings>
#include <cstdint>
#include <functional>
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
/// takes its defaults and nothing is written into the profile.  A profile
/// that may not be written (a read-only file, see CheckFileWritable) is
/// read, and that it will not be written is told with its reason
/// ("VESKAR.confの保存に失敗しました", as ChangeProfile tells a failed
/// write) as it is read, before any write; it is then not written in this
/// session.  For reading: the program writes the profile through
/// ChangeProfile.
std::unique_ptr<QSettings> OpenProfile();

/// Makes in the profile the changes `change` makes in the QSettings it is
/// given (which holds what the profile holds) and writes the profile whole,
/// as every settings file is written: the previous file stays as it was
/// when the write fails.  False when nothing was written: the profile is
/// not to be touched (see OpenProfile, which tells why, once), or it could
/// not be written in this session.  The first write that fails, or the
/// read-only file OpenProfile finds, is told with its reason by
/// ReportUnsavedSettingsFile ("VESKAR.confの保存に失敗しました"), in the
/// one message of a SettingsSaveFailures that lives; the profile is then
/// neither written nor told of again until the next session.
bool ChangeProfile(const std::function<void(QSettings&)>& change);

/// Starts a session of the program: a profile that could not be written in
/// the session before is tried again.  For the start of a program.
void StartProfileSession();
