#pragma once
/// Image folders that could not be deleted when their drawing closed; the
/// application deletes them when it ends.

#include <string>
#include <vector>

class LeftoverFolders {
 public:
  void Add(const std::string& folder);
  const std::vector<std::string>& Folders() const { return folders_; }
  /// Deletes every folder with its contents (Paths.h `DeleteFolderTree`);
  /// those that still cannot be deleted stay listed.
  void DeleteAll();

 private:
  std::vector<std::string> folders_;
};
