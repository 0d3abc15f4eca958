#include <gtest/gtest.h>

#include "CanvasTestEnv.h"

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>

#include "geometry/util/Settings.h"
#include "support/TestSupport.h"

namespace {

// The canvases read the palette file of the settings folder: the tests
// point it at an empty temporary folder, so a user's palette never changes
// their colours.  Painting texts needs the application object.
class CanvasEnvironment : public ::testing::Environment {
 public:
  void SetUp() override {
    static int argc = 1;
    static char name[] = "canvas_tests";
    static char* argv[] = {name, nullptr};
    if (!QGuiApplication::instance()) app_ = std::make_unique<QGuiApplication>(argc, argv);
    settings_ = std::make_unique<testsupport::TempDir>();
    previousRoot_ = SetSettingsRootOverride(settings_->path().string());
  }
  void TearDown() override {
    SetSettingsRootOverride(previousRoot_);
    settings_.reset();
    app_.reset();
  }

 private:
  std::unique_ptr<QGuiApplication> app_;
  std::unique_ptr<testsupport::TempDir> settings_;
  std::string previousRoot_;
};

[[maybe_unused]] ::testing::Environment* const kEnvironment =
    ::testing::AddGlobalTestEnvironment(new CanvasEnvironment);

}  // namespace

namespace canvastest {

QImage WhiteImage(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.setDotsPerMeterX(3780);  // 96 dots per inch
  image.setDotsPerMeterY(3780);
  image.fill(Qt::white);
  return image;
}

::testing::AssertionResult MatchesReference(const QImage& image, const std::string& name, int channelTolerance,
                                            int maxDiffering) {
  const std::filesystem::path file = testsupport::DataDir() / "canvas" / (name + ".png");
  const QImage actual = image.convertToFormat(QImage::Format_ARGB32);
  if (std::getenv("TAKEOFF_UPDATE_CANVAS_REFERENCES")) {
    std::filesystem::create_directories(file.parent_path());
    if (!actual.save(QString::fromStdString(file.string()), "PNG"))
      return ::testing::AssertionFailure() << "cannot write " << file;
    return ::testing::AssertionSuccess();
  }
  QImage expected(QString::fromStdString(file.string()));
  if (expected.isNull()) return ::testing::AssertionFailure() << "no reference picture " << file;
  expected = expected.convertToFormat(QImage::Format_ARGB32);
  if (expected.size() != actual.size())
    return ::testing::AssertionFailure() << "size differs from " << file;
  int differing = 0;
  for (int y = 0; y < actual.height(); ++y)
    for (int x = 0; x < actual.width(); ++x) {
      const QRgb a = actual.pixel(x, y), e = expected.pixel(x, y);
      if (std::abs(qRed(a) - qRed(e)) > channelTolerance || std::abs(qGreen(a) - qGreen(e)) > channelTolerance ||
          std::abs(qBlue(a) - qBlue(e)) > channelTolerance || std::abs(qAlpha(a) - qAlpha(e)) > channelTolerance)
        ++differing;
    }
  if (differing > maxDiffering) {
    actual.save(QString::fromStdString(name + ".actual.png"), "PNG");
    return ::testing::AssertionFailure() << differing << " pixels differ from " << file << " (at most "
                                         << maxDiffering << " may); wrote " << name << ".actual.png";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace canvastest
