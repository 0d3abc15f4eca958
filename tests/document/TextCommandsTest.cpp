// The document's text commands: each asks its dialog, changes the texts in
// one undo step when something changed, and takes no step, no modified mark
// and no view update when nothing did.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "DocumentTestSupport.h"
#include "document/DocumentCommandMap.h"
#include "prompts/TextToolDialogs.h"
#include "support/RecordingSink.h"
#include "support/ScriptedTextDialogs.h"
#include "support/TestSupport.h"

using testsupport::RecordingSink;
using testsupport::ScriptedTextDialogs;

namespace {

/// What the text commands change, for every text of the drawing.
struct TextState {
  std::string text, font;
  double sizeX = 0, spacing = 0;
  // Lets the tests compare whole vectors of states, so that an unwanted change in any text or
  // field shows up.
  bool operator==(const TextState&) const = default;
};

// Lists the texts in the order of the entities, taking the inner text of a dimension as one of
// them. Entities of other kinds add no row.
std::vector<TextState> StateOf(const CJwwDoc& doc) {
  std::vector<TextState> state;
  for (const auto& e : doc.entities) {
    const CDataMoji* t = dynamic_cast<const CDataMoji*>(e.get());
    if (const auto* d = dynamic_cast<const CDataSunpou*>(e.get())) t = &d->text;
    if (t) state.push_back({t->text, t->fontName, t->sizeX, t->spacing});
  }
  return state;
}

/// A session whose drawing holds a selected text "１A" and a selected
/// dimension with the text "2.0", with the history starting there.
struct TextSession : DocumentSession {
  ScriptedTextDialogs dialogs;
  TextSession() {
    life.SetTextDialogs(&dialogs);
    auto text = std::make_unique<CDataMoji>("１A", 0, 0, 0, 3, 3, 0, 0, 0);
    text->selected = 1;
    doc.entities.push_back(std::move(text));
    auto dimension = std::make_unique<CDataSunpou>();
    dimension->selected = 1;
    dimension->text.text = "2.0";
    doc.entities.push_back(std::move(dimension));
    // Comes after the entities are added, so that putting them in is neither an undo step nor a
    // modification: the tests expect an unmodified document when a command does nothing.
    doc.ResetHistory();
  }
  // The cast is unchecked and relies on the constructor adding the text first; a test that puts
  // another entity in front of it would break this.
  const CDataMoji& Text() const { return static_cast<const CDataMoji&>(*doc.entities[0]); }
};

using Answer = std::function<void(ScriptedTextDialogs&)>;

/// One command run on a fresh session with scripted answers, and what the
/// drawing and its history were before.
struct CommandRun {
  // The order of the members matters, as they are initialised in the order they are declared: the
  // session must exist before its texts and its undo count are taken.
  RecordingSink sink;
  TextSession s;
  std::vector<TextState> before = StateOf(s.doc);
  std::size_t levels = s.doc.History().UndoCount();
  bool enabled = false;
  bool ran = false;
  CommandRun(int command, const Answer& answer) {
    // The answers have to be in place before the command runs, because it asks its dialogs while
    // running. Whether it is enabled is also asked first, while the drawing is still untouched.
    answer(s.dialogs);
    enabled = DocumentCommandEnabled(s.doc, command);
    ran = RunDocumentCommand(s.life, command);
  }
};

TEST(TextCommands, EachCommandChangesTheTextsInOneUndoStep) {
  struct Case {
    const char* name;
    int command;
    Answer answer;
    ViewUpdate hint;
    std::function<void(const CDataMoji&)> check;
  };
  // The text is a full-width 1 followed by a plain A, size 3. Command 33001 has to match all of
  // it, 33011 just a part, and 32975 turns the full-width digit into "1". Spacing takes an
  // expression (2*1.5 is 3), and the last two commands move the size by 1, to 4 and to 2.
  const Case cases[] = {
      {"whole texts", 33001, [](auto& d) { d.replacement = TextReplaceRequest{"", "１A", "X"}; },
       ViewUpdate::ShowCached, [](const CDataMoji& t) { EXPECT_EQ(t.text, "X"); }},
      {"parts of texts", 33011, [](auto& d) { d.replacement = TextReplaceRequest{"", "A", "B"}; },
       ViewUpdate::FitPaper, [](const CDataMoji& t) { EXPECT_EQ(t.text, "１B"); }},
      {"fonts", 32994, [](auto& d) { d.font = FontReplaceRequest{{}, "New", {}}; }, ViewUpdate::FitPaper,
       [](const CDataMoji& t) { EXPECT_EQ(t.fontName, "New"); }},
      {"character kinds", 32975, [](auto& d) { d.conversion = CharacterConversionRequest{0, {}}; },
       ViewUpdate::Render, [](const CDataMoji& t) { EXPECT_EQ(t.text, "1A"); }},
      {"spacing", 32979, [](auto& d) { d.inputValue = "2*1.5"; }, ViewUpdate::Render,
       [](const CDataMoji& t) { EXPECT_DOUBLE_EQ(t.spacing, 3.0); }},
      {"enlarge", 36011, [](auto&) {}, ViewUpdate::ShowCached,
       [](const CDataMoji& t) { EXPECT_DOUBLE_EQ(t.sizeX, 4.0); }},
      {"shrink", 36012, [](auto&) {}, ViewUpdate::ShowCached,
       [](const CDataMoji& t) { EXPECT_DOUBLE_EQ(t.sizeX, 2.0); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommandRun run(c.command, c.answer);
    TextSession& s = run.s;
    ASSERT_TRUE(run.enabled && run.ran);
    c.check(s.Text());
    EXPECT_EQ(s.doc.History().UndoCount(), run.levels + 1);
    EXPECT_TRUE(s.doc.IsModified());
    // One update per command, even though a command such as the spacing changes both the text and
    // the dimension.
    ASSERT_EQ(s.frame.updates.size(), 1u);
    EXPECT_EQ(s.frame.updates.front(), c.hint);
    // A single undo has to bring back each text of the drawing, the dimension's too, and not just
    // the one checked above.
    ASSERT_TRUE(s.doc.Undo());
    EXPECT_EQ(StateOf(s.doc), run.before);
  }
}

TEST(TextCommands, NothingChangedTakesNoStepAndMarksNothing) {
  struct Case {
    const char* name;
    int command;
    Answer answer;
  };
  // The rows fall into three groups: the dialog is cancelled, the answer is refused (an empty
  // search text, "abc"), or a valid answer matches nothing or sets what is already there. "A" is
  // not found by 33001 because the whole text is "１A", and a font in the keep list is not
  // replaced.
  const Case cases[] = {
      {"replacement cancelled", 33001, [](auto&) {}},
      {"empty search text", 33001, [](auto& d) { d.replacement = TextReplaceRequest{"", "", "X"}; }},
      {"whole text not found", 33001, [](auto& d) { d.replacement = TextReplaceRequest{"", "A", "X"}; }},
      {"replaced by itself", 33011, [](auto& d) { d.replacement = TextReplaceRequest{"", "A", "A"}; }},
      {"every font kept", 32994, [](auto& d) { d.font = FontReplaceRequest{{}, "New", {"ＭＳ ゴシック"}}; }},
      {"the font already set", 32994, [](auto& d) { d.font = FontReplaceRequest{{}, "ＭＳ ゴシック", {}}; }},
      {"no character of the kind", 32975, [](auto& d) { d.conversion = CharacterConversionRequest{9, {}}; }},
      {"every character excepted", 32975, [](auto& d) { d.conversion = CharacterConversionRequest{0, {"１"}}; }},
      {"the spacing already set", 32979, [](auto& d) { d.inputValue = "0"; }},
      {"an invalid spacing", 32979, [](auto& d) { d.inputValue = "abc"; }},
      {"spacing cancelled", 32979, [](auto&) {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CommandRun run(c.command, c.answer);
    const TextSession& s = run.s;
    // The command counts as run even when it changes nothing, so the return value does not tell
    // whether the drawing changed.
    ASSERT_TRUE(run.ran);
    EXPECT_EQ(StateOf(s.doc), run.before);
    EXPECT_EQ(s.doc.History().UndoCount(), run.levels);
    EXPECT_FALSE(s.doc.IsModified());
    EXPECT_TRUE(s.frame.updates.empty());
  }
}

TEST(TextCommands, TheDialogsAreAskedAsTheCommandsSay) {
  RecordingSink sink;
  TextSession s;
  // A third text with another font gives the font dialog two names to offer. The first two
  // entities share one font, which is to be listed once.
  s.doc.entities.push_back(std::make_unique<CDataMoji>("b", 0, 0, 0, 3, 3, 0, 0, 0));
  static_cast<CDataMoji&>(*s.doc.entities.back()).fontName = "Other";
  // No answers are scripted, so each dialog counts as cancelled, and what is left to check is what
  // the dialogs were shown.
  RunDocumentCommand(s.life, 33001);
  RunDocumentCommand(s.life, 33011);
  RunDocumentCommand(s.life, 32994);
  RunDocumentCommand(s.life, 32979);
  ASSERT_EQ(s.dialogs.replacementsShown.size(), 2u);
  EXPECT_EQ(s.dialogs.replacementsShown[0].caption, "文字列単位の変換");
  EXPECT_EQ(s.dialogs.replacementsShown[1].caption, "文字列内の部分文字変換");
  EXPECT_EQ(s.dialogs.replacementsShown[0].searchText, "");
  ASSERT_EQ(s.dialogs.fontsShown.size(), 1u);
  EXPECT_EQ(s.dialogs.fontsShown[0].drawingFonts, (std::vector<std::string>{"ＭＳ ゴシック", "Other"}));
  ASSERT_EQ(s.dialogs.inputsShown.size(), 1u);
  EXPECT_EQ(s.dialogs.inputsShown[0].prompt, "文字間隔[mm]");
  EXPECT_EQ(s.dialogs.inputsShown[0].value, "0.0");
  EXPECT_TRUE(sink.status.empty()) << "cancelled commands report nothing";

  // Without a main frame the frame's commands ask nothing.
  DrawingLifecycle frameless(s.doc, nullptr, nullptr);
  frameless.SetTextDialogs(&s.dialogs);
  RunDocumentCommand(frameless, 33001);
  // Still the two from before: the command returned without asking, although the dialogs were set.
  EXPECT_EQ(s.dialogs.replacementsShown.size(), 2u);
}

TEST(TextCommands, ConversionAndSpacingReportTheirCountsAndInvalidSpacingIsRefused) {
  RecordingSink sink;
  TextSession s;
  s.dialogs.conversion = CharacterConversionRequest{0, {}};
  // Run twice on purpose. The first run converts the one full-width digit; the second finds none
  // left and still reports, with a count of 0, although it takes no undo step.
  RunDocumentCommand(s.life, 32975);
  RunDocumentCommand(s.life, 32975);
  EXPECT_EQ(sink.status, (std::vector<std::string>{"【全角半角変換】1 文字変換しました",
                                                   "【全角半角変換】0 文字変換しました"}));
  sink.status.clear();
  s.dialogs.inputValue = "2*1.5";
  RunDocumentCommand(s.life, 32979);
  // Two are counted because the spacing goes to the selected text and to the text of the selected
  // dimension.
  EXPECT_EQ(sink.status, std::vector<std::string>{"【文字間隔を3.0に】2 文字変換しました"});
  sink.status.clear();
  // One expression divides by zero, the other lacks its second operand. Both are refused with a
  // message that quotes the input as typed, and the spacing of 3.0 set before stays.
  for (const char* invalid : {"1/0", "２＊"}) {
    s.dialogs.inputValue = invalid;
    RunDocumentCommand(s.life, 32979);
    EXPECT_TRUE(sink.status.empty());
    ASSERT_EQ(sink.messages.size(), 1u);
    EXPECT_EQ(sink.messages.front(), "文字間隔が正しくありません(" + std::string(invalid) + ")");
    EXPECT_DOUBLE_EQ(s.Text().spacing, 3.0);
    // Emptied for each input, so that the count of one message holds for the next one too.
    sink.messages.clear();
  }
  // The minus key of kana mode types "ー".
  s.dialogs.inputValue = "ー１";
  RunDocumentCommand(s.life, 32979);
  // The full-width digit is read as well, so the input gives -1: a negative spacing is valid.
  EXPECT_EQ(sink.status, std::vector<std::string>{"【文字間隔を-1.0に】2 文字変換しました"});
  EXPECT_DOUBLE_EQ(s.Text().spacing, -1.0);
}

TEST(TextCommands, EnableRulesNeedEntitiesOrASelection) {
  CJwwDoc doc;
  // These five need just some entity in the drawing. The two size commands, 36011 and 36012, need
  // a selected one and are checked apart.
  const int textCommands[] = {33001, 33011, 32994, 32975, 32979};
  for (int command : textCommands) EXPECT_FALSE(DocumentCommandEnabled(doc, command)) << command;
  EXPECT_TRUE(DocumentCommandEnabled(doc, 117)) << "other document commands stay enabled";
  doc.entities.push_back(std::make_unique<CDataMoji>());
  for (int command : textCommands) EXPECT_TRUE(DocumentCommandEnabled(doc, command)) << command;
  EXPECT_FALSE(DocumentCommandEnabled(doc, 36011));
  EXPECT_FALSE(DocumentCommandEnabled(doc, 36012));
  doc.entities.front()->selected = 1;
  EXPECT_TRUE(DocumentCommandEnabled(doc, 36011));
  EXPECT_TRUE(DocumentCommandEnabled(doc, 36012));
}

}  // namespace
