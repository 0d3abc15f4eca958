/*
 * Registers the GUI test environment during static initialisation and forwards the canvas tests'
 * two helpers to the shared support code, fixing the reference folder and update variable.
 */
#include <gtest/gtest.h>

#include "CanvasTestEnv.h"

#include "support/GuiTestSupport.h"

namespace {

// GoogleTest takes ownership of the environment and deletes it, so nothing here may.
[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new testsupport::GuiEnvironment("canvas_tests"));

}  // namespace

namespace canvastest {

QImage WhiteImage(int width, int height) { return testsupport::WhiteImage(width, height); }

::testing::AssertionResult MatchesReference(const QImage& image, const std::string& name, int channelTolerance,
                                            int maxDiffering) {
  return testsupport::MatchesReferenceImage(image, "canvas", name, "TAKEOFF_UPDATE_CANVAS_REFERENCES",
                                            channelTolerance, maxDiffering);
}

}  // namespace canvastest
