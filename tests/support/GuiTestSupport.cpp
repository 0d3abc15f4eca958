/*
 * Sets up the Qt application and settings root that painting tests run under, then makes and
 * judges the pictures they paint. SetUp and TearDown bracket the whole run and are the only parts
 * that hold state. The picture functions work on the images passed in, either counting pixels
 * directly or comparing against a stored PNG.
 */
#include "support/GuiTestSupport.h"

#include <QGuiApplication>
#include <cstdlib>
#include <filesystem>

#include "geometry/util/Settings.h"
#include "support/TestSupport.h"

namespace testsupport {

GuiEnvironment::GuiEnvironment(const char* programName) : name_(programName) {}

// Defined here because the unique_ptr members need the complete types to delete, and the header
// only forward-declares them.
GuiEnvironment::~GuiEnvironment() = default;

void GuiEnvironment::SetUp() {
  // QGuiApplication keeps references to argc and argv, so both are static; argv[0] points into
  // name_, which must outlive the application.
  static int argc = 1;
  static char* argv[] = {name_.data(), nullptr};
  // An application that already exists is used as it is; app_ then stays null and TearDown leaves
  // that application alone.
  if (!QGuiApplication::instance()) app_ = std::make_unique<QGuiApplication>(argc, argv);
  settings_ = std::make_unique<TempDir>();
  previousRoot_ = SetSettingsRootOverride(settings_->path().string());
}

void GuiEnvironment::TearDown() {
  // The previous root comes back before the temporary folder goes, so the override never names a
  // released folder.
  SetSettingsRootOverride(previousRoot_);
  settings_.reset();
  app_.reset();
}

QImage WhiteImage(int width, int height) {
  QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
  image.setDotsPerMeterX(3780);  // 96 dots per inch
  image.setDotsPerMeterY(3780);
  // A new QImage has uninitialised pixels, so the fill is required.
  image.fill(Qt::white);
  return image;
}

int DifferingPixels(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  int n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
  return n;
}

int EnclosedWhitePixels(const QImage& image) {
  // Only exact opaque white counts as blank; a faint antialiased grey is already ink.
  auto inked = [&](int x, int y) { return image.pixel(x, y) != 0xFFFFFFFFu; };
  int n = 0;
  for (int y = 1; y + 1 < image.height(); ++y)
    for (int x = 1; x + 1 < image.width(); ++x)
      n += !inked(x, y) && inked(x - 1, y) && inked(x + 1, y) && inked(x, y - 1) && inked(x, y + 1);
  return n;
}

::testing::AssertionResult MatchesReferenceImage(const QImage& image, const std::string& folder,
                                                 const std::string& name, const char* updateVariable,
                                                 int channelTolerance, int maxDiffering) {
  const std::filesystem::path file = DataDir() / folder / (name + ".png");
  const QImage actual = image.convertToFormat(QImage::Format_ARGB32);
  // Being set is enough: even a value of "0" rewrites the reference.
  if (std::getenv(updateVariable)) {
    std::filesystem::create_directories(file.parent_path());
    if (!actual.save(QString::fromStdString(file.string()), "PNG"))
      return ::testing::AssertionFailure() << "cannot write " << file;
    return ::testing::AssertionSuccess();
  }
  QImage expected(QString::fromStdString(file.string()));
  if (expected.isNull()) return ::testing::AssertionFailure() << "no reference picture " << file;
  expected = expected.convertToFormat(QImage::Format_ARGB32);
  if (expected.size() != actual.size()) return ::testing::AssertionFailure() << "size differs from " << file;
  int differing = 0;
  for (int y = 0; y < actual.height(); ++y)
    for (int x = 0; x < actual.width(); ++x) {
      const QRgb a = actual.pixel(x, y), e = expected.pixel(x, y);
      // With a tolerance of 2, channel values 100 and 102 match, while 100 and 103 make the pixel
      // differ, counted once however many channels are off.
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

}  // namespace testsupport
