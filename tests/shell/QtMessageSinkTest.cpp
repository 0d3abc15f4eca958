// The program's message sink: a message asked for while the view paints
// waits for the paint to end.
#include "shell/QtMessageSink.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QEvent>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <string>
#include <vector>

#include "geometry/util/Messages.h"
#include "shell/ShellTestSupport.h"

namespace {

/// Notes the text of every message box that shows and closes it.
class BoxCloser : public QObject {
 public:
  BoxCloser() { qApp->installEventFilter(this); }
  ~BoxCloser() override { qApp->removeEventFilter(this); }
  std::vector<std::string> shown;

  bool eventFilter(QObject* object, QEvent* event) override {
    if (auto* box = qobject_cast<QMessageBox*>(object); box && event->type() == QEvent::Show) {
      shown.push_back(box->text().toStdString());
      QTimer::singleShot(0, box, &QDialog::accept);
    }
    return false;
  }
};

TEST(QtMessageSinkTest, AMessageAskedForWhileThePaintRunsIsShownOnceAfterIt) {
  QtMessageSink sink;
  MessageSink* previous = SetMessageSink(&sink);
  BoxCloser boxes;
  {
    const PaintingScope painting;
    const PaintingScope nested;
    MessagePrintf("%s", "first");
    MessagePrintf("%s", "first");
    ErrorPrintf("%s", "second");
    EXPECT_TRUE(boxes.shown.empty()) << "no box opens inside the paint";
  }
  shelltest::HandlePostedEvents();
  EXPECT_EQ(boxes.shown, (std::vector<std::string>{"first", "エラーが発生しました。\nsecond"}));

  MessagePrintf("%s", "after");
  EXPECT_EQ(boxes.shown.back(), "after") << "outside a paint the box opens at once";
  SetMessageSink(previous);
}

}  // namespace
