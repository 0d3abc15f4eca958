// The summary table commands: a click while the bar has nothing to draw
// leaves the drawing, its undo history and its modified flag alone.
#include "TakeoffCommandFixture.h"
#include "model/CTORMELINDoc.h"
#include "takeoff/CommandAddTable2.h"

namespace {

class SummaryTablePlace : public TakeoffCommandFixture {};

TEST_F(SummaryTablePlace, APlacedTableThatDrewNothingTakesNoUndoStep) {
  CommandAddTable2 command{&view, &canvas};
  command.Begin();
  const std::size_t steps = UndoSteps();
  Left(command, 10, 10);
  EXPECT_EQ(UndoSteps(), steps);
  EXPECT_FALSE(tools.document.IsModified());
  EXPECT_EQ(command.GetStep(), 0);
}

}  // namespace
