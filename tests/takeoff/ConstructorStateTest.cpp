// What the constructors of the takeoff commands set besides title and
// prompts, and what survives a restart.
#include <gtest/gtest.h>

#include "takeoff/CommandAddSunpou.h"
#include "takeoff/CommandAddSunpouEn.h"
#include "takeoff/CommandAddSunpouMenseki1.h"
#include "takeoff/CommandAddSunpouMenseki2.h"
#include "takeoff/CommandEditDelLine.h"

namespace {

TEST(TakeoffCommandsTest, AreaRectangleCornerPromptsKeepTheStep) {
  CommandAddSunpouMenseki2 command(nullptr, nullptr);
  const char* keys = "xuaacaa";
  ASSERT_EQ(command.GetStepCount(), 7);
  command.SetStep(4);
  command.Prompts.assign(2, "fixed size");
  command.SetCornerPrompts();
  EXPECT_EQ(command.GetStep(), 4);
  EXPECT_EQ(command.GetTitle(), "【面積矩形】");
  ASSERT_EQ(command.GetStepCount(), 7);
  for (int i = 0; i < 7; ++i) EXPECT_EQ(command.GetPrompt(i), SharedPrompt(keys[i]));

  CommandAddSunpouMenseki1 rectangleText(nullptr, nullptr);
  CommandAddSunpouEn circle(nullptr, nullptr);
  for (const CommandBaseEditer* c : {static_cast<const CommandBaseEditer*>(&rectangleText),
                                     static_cast<const CommandBaseEditer*>(&circle)}) {
    ASSERT_EQ(c->GetStepCount(), 7);
    EXPECT_EQ(c->GetPrompt(0), SharedPrompt('i'));
    EXPECT_EQ(c->GetPrompt(4), SharedPrompt('c'));
  }
}

// A command made current again is restarted, not rebuilt: its own record
// keeps what was put into it.
TEST(TakeoffCommandsTest, RecordSurvivesARestart) {
  CommandAddSunpou pipe(nullptr, nullptr);
  EXPECT_EQ(pipe.Zokusei.SenHabaGroupNo, CSunpouZokusei().SenHabaGroupNo);
  pipe.Zokusei.SenHabaGroupNo = 4711;
  pipe.SetStep(2);
  pipe.Begin();
  EXPECT_EQ(pipe.GetStep(), 0);
  EXPECT_EQ(pipe.Zokusei.SenHabaGroupNo, 4711);

  CommandEditDelLine cut(nullptr, nullptr);
  EXPECT_EQ(cut.PickedDimension(), nullptr);
  EXPECT_EQ(cut.GetStepCount(), 6);
}

}  // namespace
