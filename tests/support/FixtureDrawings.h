#pragma once
// The shared real drawings, for the tests that draw them.

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <string>

#include "model/CJwwDoc.h"
#include "support/TestSupport.h"

namespace testsupport {

/// Reads each shared real drawing and calls `visit` with it, its file name
/// and its extent, where the extent is finite; a drawing that does not
/// read fails the test.  Returns the count of drawings read (0 without the
/// shared fixtures).
inline int ForEachFixtureDrawing(
    const std::function<void(CJwwDoc &doc, const std::string &name,
                             const EntityBox &box)> &visit) {
  const std::filesystem::path folder = FixtureDir();
  if (folder.empty())
    return 0;
  int drawings = 0;
  for (const auto &file : std::filesystem::directory_iterator(folder)) {
    if (file.path().extension() != ".jww")
      continue;
    CJwwDoc doc;
    if (doc.ReadJwwFile(file.path().string()) != 1) {
      ADD_FAILURE() << file.path() << " does not read";
      continue;
    }
    ++drawings;
    const EntityBox &box = doc.ComputeExtent();
    if (!(box.width >= 0) || !std::isfinite(box.width) ||
        !std::isfinite(box.height))
      continue;
    visit(doc, file.path().filename().string(), box);
  }
  return drawings;
}

} // namespace testsupport
