// What the constructors of the drawing and editing commands set besides
// title and prompts.
#include <gtest/gtest.h>

#include "commands/CommandAddEn.h"
#include "commands/CommandAddKeikouBox.h"
#include "commands/CommandAddKeikouEn.h"
#include "commands/CommandAddRen2Sen.h"
#include "commands/CommandAddSikaku2.h"
#include "commands/CommandEditSelectArea.h"

namespace {

// The commands in these tests get null for host and canvas and are not begun, so the values
// checked come from construction alone. A constructor that used either pointer would break them.
TEST(DrawingCommandsTest, DoubleLineOffsetsStartAtFive) {
  CommandAddRen2Sen command(nullptr, nullptr);
  EXPECT_EQ(command.Offset1, 5.0);
  EXPECT_EQ(command.Offset2, 5.0);
  EXPECT_EQ(command.GetTitle(), "【２線】");
}

// The constructors install the prompts of the builders that later replace
// them when the fixed-size mode is switched off.
TEST(DrawingCommandsTest, BuilderPromptsFromTheStart) {
  CommandAddSikaku2 rectangle(nullptr, nullptr);
  CommandAddEn circle(nullptr, nullptr);
  CommandAddKeikouBox solidBox(nullptr, nullptr);
  CommandAddKeikouEn solidCircle(nullptr, nullptr);
  const CommandBaseEditer* corners[] = {&rectangle, &circle};
  const CommandBaseEditer* cornersNoMidpoint[] = {&solidBox, &solidCircle};
  for (const CommandBaseEditer* command : corners) {
    // Asserted rather than expected, because the prompts are then read by index up to 3, which
    // needs four steps.
    ASSERT_EQ(command->GetStepCount(), 4);
    EXPECT_EQ(command->GetPrompt(0), SharedPrompt('x'));
    EXPECT_EQ(command->GetPrompt(1), SharedPrompt('u'));
    EXPECT_EQ(command->GetPrompt(3), SharedPrompt('a'));
  }
  // These two commands share the four steps of the pair above but must start with other prompts,
  // so the groups can't be merged into one loop.
  for (const CommandBaseEditer* command : cornersNoMidpoint) {
    ASSERT_EQ(command->GetStepCount(), 4);
    EXPECT_EQ(command->GetPrompt(0), SharedPrompt('i'));
    EXPECT_EQ(command->GetPrompt(3), SharedPrompt('f'));
  }
  EXPECT_EQ(solidBox.GetTitle(), "【四角形 ２点指示】");
  EXPECT_EQ(solidCircle.GetTitle(), "【ソリッド円】");
}

TEST(DrawingCommandsTest, WindowSelectIsAnEditingCommand) {
  CommandEditSelectArea select(nullptr, nullptr);
  // The next line reads through this pointer, so a command without a catalogue entry has to stop
  // the test here.
  ASSERT_NE(select.CatalogueEntry(), nullptr);
  EXPECT_EQ(select.CatalogueEntry()->family, CommandFamily::Editing);
  EXPECT_EQ(select.GetStepCount(), 3);
}

}  // namespace
