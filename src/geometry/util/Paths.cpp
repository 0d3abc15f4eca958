#include "geometry/util/Paths.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

namespace {

/// Splits a file name (no separators) at its last ".".
void SplitName(std::string_view file, std::string& name, std::string& ext) {
  const std::size_t dot = file.rfind('.');
  if (dot == std::string_view::npos) {
    name.assign(file);
    ext.clear();
  } else {
    name.assign(file.substr(0, dot));
    ext.assign(file.substr(dot));
  }
}

/// Removes everything inside the open folder `fd` (which this call owns and
/// closes), without following symbolic links: every entry is reached
/// relative to its parent's descriptor and subfolders are opened with
/// O_NOFOLLOW, so nothing outside the folder can be touched even when an
/// entry is swapped for a link meanwhile.
void RemoveContents(int fd) {
  DIR* dir = fdopendir(fd);
  if (!dir) {
    close(fd);
    return;
  }
  std::vector<std::string> names;
  while (dirent* entry = readdir(dir)) {
    const std::string_view n(entry->d_name);
    if (n != "." && n != "..") names.emplace_back(n);
  }
  const int dfd = dirfd(dir);
  for (const std::string& n : names) {
    struct stat st;
    if (fstatat(dfd, n.c_str(), &st, AT_SYMLINK_NOFOLLOW) != 0) continue;
    if (S_ISDIR(st.st_mode)) {
      const int sub = openat(dfd, n.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
      if (sub >= 0) RemoveContents(sub);
      unlinkat(dfd, n.c_str(), AT_REMOVEDIR);
    } else {
      unlinkat(dfd, n.c_str(), 0);
    }
  }
  closedir(dir);
}

}  // namespace

bool SplitPathWide(std::string_view path, std::string& drive, std::string& dir, std::string& name, std::string& ext,
                   std::string& folder) {
  drive.clear();
  const std::size_t slash = path.rfind('/');
  const std::size_t fileStart = slash == std::string_view::npos ? 0 : slash + 1;
  dir.assign(path.substr(0, fileStart));
  SplitName(path.substr(fileStart), name, ext);
  folder = drive + dir;
  return true;
}

bool GetModulePathParts(std::string& folder, std::string& drive, std::string& dir, std::string& name,
                        std::string& ext) {
  folder.clear();
  drive.clear();
  dir.clear();
  name.clear();
  ext.clear();
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec || exe.empty()) return false;
  return SplitPathWide(exe.string(), drive, dir, name, ext, folder);
}

std::string GetFileBaseName(std::string_view path) {
  std::size_t fileStart = 0;
  if (path.size() >= 2 && path[1] == ':' &&
      ((path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z')))
    fileStart = 2;
  const std::size_t separator = path.find_last_of("/\\");
  if (separator != std::string_view::npos && separator + 1 > fileStart) fileStart = separator + 1;
  std::string name, ext;
  SplitName(path.substr(fileStart), name, ext);
  return name;
}

std::string ReplaceExtension(std::string_view path, std::string_view ext) {
  std::string drive, dir, name, oldExt, folder;
  SplitPathWide(path, drive, dir, name, oldExt, folder);
  if (name.empty() && oldExt.empty()) return {};
  return folder + name + std::string(ext);
}

bool FileExists(const std::string& path) {
  if (path.empty()) return false;
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

bool CreateDirectoryTree(const std::string& path) {
  for (std::size_t i = 1; i <= path.size(); ++i) {
    // Each prefix that ends before a "/" (repeated ones counted once), and
    // the whole path.
    if (i < path.size() && (path[i] != '/' || path[i - 1] == '/')) continue;
    if (i == path.size() && path[i - 1] == '/') break;
    const std::string prefix = path.substr(0, i);
    struct stat st;
    if (stat(prefix.c_str(), &st) == 0) {
      if (!S_ISDIR(st.st_mode)) {
        // As mkdir tells it: the folder itself taken, or a part before it.
        errno = path.find_first_not_of('/', i) == std::string::npos ? EEXIST : ENOTDIR;
        return false;
      }
      continue;
    }
    if (mkdir(prefix.c_str(), 0777) != 0) {
      // Another process may have made it meanwhile.
      if (errno != EEXIST || stat(prefix.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return false;
    }
  }
  return true;
}

bool DeleteFolderTree(const std::string& path) {
  std::string folder = path;
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  if (folder.empty() || folder == "/") return false;
  for (const auto& part : std::filesystem::path(folder))
    if (part == "..") return false;
  const int fd = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  RemoveContents(fd);
  return rmdir(folder.c_str()) == 0;
}
