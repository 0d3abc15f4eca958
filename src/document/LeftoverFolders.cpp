/*
 * Collects folder paths without duplicates or empty entries and later deletes them, dropping an
 * entry only once its folder no longer exists.
 */
#include "document/LeftoverFolders.h"

#include <algorithm>

#include "geometry/util/Paths.h"

void LeftoverFolders::Add(const std::string& folder) {
  if (folder.empty() || std::find(folders_.begin(), folders_.end(), folder) != folders_.end()) return;
  folders_.push_back(folder);
}

void LeftoverFolders::DeleteAll() {
  std::erase_if(folders_, [](const std::string& folder) {
    DeleteFolderTree(folder);
    return !FileExists(folder);
  });
}
