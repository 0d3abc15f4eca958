// The psychrometric chart from its menu item in the main window: drawn on
// layer group 0, layer 0 as one undo step, and kept by the saved drawing.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <map>
#include <set>
#include <string>

#include "document/DrawingLifecycle.h"
#include "model/CDataMoji.h"
#include "model/CJwwDoc.h"
#include "model/CTORMELINDoc.h"
#include "shell/CMainFrame.h"
#include "shell/ShellTestSupport.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

namespace {

/// Entities per class name, and the texts.
struct Census {
  std::map<std::string, int> classes;
  // A multiset keeps repeated labels, so a text lost from one of several equal ones still shows
  // when two censuses are compared.
  std::multiset<std::string> texts;
  // Stays true for a drawing without entities, so it proves something only together with the class
  // counts.
  bool allOnGroupZeroLayerZero = true;
};
Census Count(const CJwwDoc& doc) {
  Census c;
  for (const auto& e : doc.entities) {
    ++c.classes[e->ClassName()];
    if (const auto* text = dynamic_cast<const CDataMoji*>(e.get())) c.texts.insert(text->text);
    c.allOnGroupZeroLayerZero = c.allOnGroupZeroLayerZero && e->layerGroup == 0 && e->layer == 0;
  }
  return c;
}

TEST(ChartMenuTest, MenuItemDrawsTheChartAndTheSavedDrawingKeepsIt) {
  shelltest::ClearSettings();
  testsupport::RecordingSink sink;
  shelltest::ScriptedPrompts prompts;
  shelltest::ScriptedDialogs dialogs;
  // Declared after the prompts and dialogs, whose addresses it is given, so that it is destroyed
  // before them.
  CMainFrame frame;
  frame.SetDocumentPrompts(&prompts);
  frame.SetFrameDialogs(&dialogs);
  ASSERT_TRUE(frame.Lifecycle().NewDocument());
  CTORMELINDoc& doc = frame.Document();
  // Moves the write layer away from 0, so a chart that merely followed the current layer would
  // fail the check below.
  doc.SetWriteLayer(2, 7);
  // Taken after the setup, so the later difference of one belongs to the chart alone.
  const std::size_t levels = doc.History().UndoCount();

  QAction* item = shelltest::FindMenuItem(frame.menuBar()->actions(), QStringLiteral("空気線図の作成"));
  ASSERT_NE(item, nullptr);
  ASSERT_TRUE(item->isEnabled());
  item->trigger();

  const Census drawn = Count(doc);
  // The census is const, so at() is used; it throws for a class that was not drawn, which also
  // fails the test.
  EXPECT_GT(drawn.classes.at("CDataSen"), 500);
  EXPECT_EQ(drawn.classes.at("CDataEnko"), 1 + 2 * 13);  // protractor, two circles per mark
  EXPECT_EQ(drawn.classes.at("CDataSolid"), 13);
  EXPECT_TRUE(drawn.allOnGroupZeroLayerZero);
  EXPECT_EQ(drawn.texts.count("乾球温度[℃]"), 1u);
  EXPECT_TRUE(doc.IsModified());
  EXPECT_EQ(frame.WindowTitle(), "無題 - VESKAR*");
  EXPECT_EQ(doc.History().UndoCount(), levels + 1);

  testsupport::TempDir dir;
  prompts.saveAs = (dir / "chart.jww").string();
  ASSERT_TRUE(frame.Lifecycle().SaveAs());
  EXPECT_FALSE(doc.IsModified());
  // A fresh document reads the file back, so the comparison covers what was written and not what
  // is still in memory.
  CJwwDoc saved;
  std::string error;
  ASSERT_EQ(saved.ReadJwwFile(prompts.saveAs, &error), 1) << error;
  const Census read = Count(saved);
  // Compares whole maps: a class missing, added or differing in number fails. Positions and order
  // are not compared.
  EXPECT_EQ(read.classes, drawn.classes);
  EXPECT_EQ(read.texts, drawn.texts);
  EXPECT_TRUE(read.allOnGroupZeroLayerZero);

  // One undo takes the whole chart away.
  ASSERT_TRUE(doc.Undo());
  EXPECT_TRUE(doc.entities.empty());
  shelltest::ClearSettings();
}

}  // namespace
