#pragma once
// Helpers of the test programs that paint.

#include <gtest/gtest.h>

#include <QImage>
#include <memory>
#include <string>

class QGuiApplication;

namespace testsupport {

class TempDir;

/// A QGuiApplication for the program (painting texts needs one) and an
/// empty settings folder, so that a user's palette or settings never change
/// what is drawn.  Register one per program with
/// ::testing::AddGlobalTestEnvironment.
class GuiEnvironment : public ::testing::Environment {
 public:
  explicit GuiEnvironment(const char* programName);
  ~GuiEnvironment() override;
  void SetUp() override;
  void TearDown() override;

 private:
  std::string name_;
  std::unique_ptr<QGuiApplication> app_;
  std::unique_ptr<TempDir> settings_;
  std::string previousRoot_;
};

/// A white image at 96 dots per inch.
QImage WhiteImage(int width, int height);

/// The pixels that differ between two pictures of one size; -1 when their
/// sizes differ.
int DifferingPixels(const QImage& a, const QImage& b);

/// The white pixels of a picture on white whose four neighbours are all
/// inked: holes in a stroke, where nothing drawn leaves one.
int EnclosedWhitePixels(const QImage& image);

/// Compares `image` with tests/data/<folder>/<name>.png: two pixels differ
/// when a channel differs by more than `channelTolerance`; the images match
/// when at most `maxDiffering` pixels differ.  With the environment variable
/// `updateVariable` set, writes the reference instead (and passes).  On a
/// mismatch the actual picture is written beside the test binary as
/// <name>.actual.png.
::testing::AssertionResult MatchesReferenceImage(const QImage& image, const std::string& folder,
                                                 const std::string& name, const char* updateVariable,
                                                 int channelTolerance, int maxDiffering);

}  // namespace testsupport
