// Every test of this program runs with an empty settings folder, so that a
// user's palette file cannot change a canvas.
#include <gtest/gtest.h>

#include "geometry/util/Settings.h"
#include "support/TestSupport.h"

namespace {

class EmptySettings : public ::testing::Environment {
 public:
  void SetUp() override { previous_ = SetSettingsRootOverride(dir_.path().string()); }
  void TearDown() override { SetSettingsRootOverride(previous_); }

 private:
  testsupport::TempDir dir_;
  std::string previous_;
};

[[maybe_unused]] auto* const kEnv = ::testing::AddGlobalTestEnvironment(new EmptySettings);

}  // namespace
