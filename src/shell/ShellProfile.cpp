#include "shell/ShellProfile.h"

#include <QFile>

#include <sys/stat.h>

#include "geometry/util/Settings.h"

std::string ProfilePath() {
  const std::string root = GetConfigRoot();
  if (root.empty()) return {};
  return root + "/" + kProfileOrganisation + "/" + kProfileApplication + ".conf";
}

std::unique_ptr<QSettings> OpenProfile() {
  // The profile last reported, so that it is told once and not at every
  // reading of the recent files.
  static std::string reported;
  const std::string path = ProfilePath();
  if (path.empty()) return nullptr;
  // Looked at before Qt opens it: Qt's open of a named pipe waits for a
  // writer that never comes.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
    if (reported != path) {
      reported = path;
      ReportUnreadableSettingsFile(path, "not a regular file: " + path);
    }
    return nullptr;
  }
  reported.clear();
  // The file by its path alone: with the organisation and application
  // names Qt would also read files of the whole organisation and of the
  // system.  On Linux the native format is this one.
  return std::make_unique<QSettings>(QFile::decodeName(path.c_str()), QSettings::IniFormat);
}
