#pragma once
// Shared helpers of the canvas tests: an image to paint on and the
// comparison with reference pictures in tests/data/canvas.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <memory>
#include <string>

namespace canvastest {

/// A white ARGB image of the given size at 96 dots per inch.
QImage WhiteImage(int width, int height);

/// Compares `image` with tests/data/canvas/<name>.png: two pixels differ
/// when a channel differs by more than `channelTolerance`; the images
/// match when at most `maxDiffering` pixels differ.  With the environment
/// variable TAKEOFF_UPDATE_CANVAS_REFERENCES set, writes the reference
/// instead (and passes).  On a mismatch the actual picture is written
/// beside the test binary as <name>.actual.png.
::testing::AssertionResult MatchesReference(const QImage& image, const std::string& name, int channelTolerance = 48,
                                            int maxDiffering = 12);

}  // namespace canvastest
