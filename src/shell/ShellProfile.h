#pragma once
/// The program's profile: the per-user settings store of Qt under the
/// organisation "VESKAR5" and the application "VESKAR"
/// (~/.config/VESKAR5/VESKAR.conf on Linux).  It holds the recent-file list
/// (section "Recent File List", keys "File1" to "File10") and the window
/// rectangle (section "Window", keys "left", "top", "right", "bottom").

#include <QSettings>
#include <memory>

inline constexpr const char* kProfileOrganisation = "VESKAR5";
inline constexpr const char* kProfileApplication = "VESKAR";

inline std::unique_ptr<QSettings> OpenProfile() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope,
                                     QString::fromUtf8(kProfileOrganisation), QString::fromUtf8(kProfileApplication));
}
