// The command catalogue: every class with its title and step count, the
// shared prompts byte for byte, and the facts users see (shared titles,
// repeated steps).
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "platform/Cp932.h"
#include "shell/protocol/CommandCatalogue.h"

namespace {

// Compares the command catalogue with expected values written out here, so an edit to its data has
// to be matched by an edit in these tests. The first test walks a table of rows in step with
// CommandCatalogue() and ties lookup by kind to the same entries. The later ones go through that
// list again to match prompts with SharedPrompt, to send texts through code page 932 and back, and
// to total flags and families. Each test reads the catalogue through const references and keeps
// its counters local, so none depends on another having run.
TEST(CommandCatalogueTest, EveryClassWithTitleAndStepCount) {
  struct Row {
    const char* className;
    const char* title;
    std::size_t steps;
  };
  // Order matters: row i is compared with catalogue entry i, so a new command needs its row at the
  // same position. Titles may repeat, as with CommandAddSunpou and CommandAddSunpouAndLine, which
  // differ in steps (4 and 7). The step count includes repeated prompts, so CommandAddTable1 has 4
  // although its prompts are all the same text.
  const Row rows[] = {
      {"CommandAddSunpou", "【配管長さ測定 始点・終点指示】", 4},
      {"CommandAddSunpouAndLine", "【配管長さ測定 始点・終点指示】", 7},
      {"CommandAddSunpou2", "【配管長さ測定 始点・次点･･･指示】", 4},
      {"CommandAddSunpou3", "【配管付属品類 配置点指示】", 4},
      {"CommandAddSunpou4", "【配管長さ測定 線分･次線･･･指示】", 5},
      {"CommandEditSelectSunpou", "【配管寸法図形選択】", 3},
      {"CommandEditSelectSunpouFuzoku", "【配管付属寸法図形選択】", 3},
      {"CommandEditTrim", "【配管線分 線分指示】", 4},
      {"CommandEditDelLine", "【配管線分部分消去 線分指示】", 6},
      {"CommandAddSunpou_d", "【ダクト長さ測定 始点・終点指示】", 4},
      {"CommandAddSunpou_dm", "【ダクト長さ測定 始点・終点指示】", 7},
      {"CommandEditSelectSunpouDuct", "【ダクト寸法図形選択】", 3},
      {"CommandEditTrimDuct", "【ダクト寸法線分 線分指示】", 4},
      {"CommandEditDelDuctLine", "【ダクト寸法線分部分消去 線分指示】", 6},
      {"CommandAddSunpou_dfuzoku", "【配管付属品類 配置点指示】", 4},
      {"CommandEditSelectSunpouDFuzoku", "【ダクト付属寸法図形選択】", 3},
      {"CommandAddSunpouE1", "【配線長さ測定 始点・終点指示】", 4},
      {"CommandAddSunpouE2", "【配線長さ測定 始点・終点指示】", 7},
      {"CommandAddSunpouMultNoHaisen", "【同一経路配線の複写】", 1},
      {"CommandEditSelectSunpouHaisen", "【配線寸法図形選択】", 3},
      {"CommandEditTrimHaisen", "【配線寸法線分 線分指示】", 4},
      {"CommandEditDelHaisenLine", "【配線寸法線分部分消去 線分指示】", 6},
      {"CommandAddKosuu", "【個数文字(文字角度は文字コマンドで指定)】", 4},
      {"CommandAddKosuu2", "【長さの測定 始点・終点指示】", 7},
      {"CommandAddMensekiLine", "【面積線分】", 7},
      {"CommandAddSunpouMenseki1", "【面積矩形】", 7},
      {"CommandAddSunpouMenseki2", "【面積矩形】", 7},
      {"CommandAddSunpouEn", "【面積円】", 7},
      {"CommandAddSunpouPolygon", "【面積多角形】", 7},
      {"CommandEditSelectSuuryoumoji", "【数量文字選択】", 3},
      {"CommandAddTable1", "【表書込】", 4},
      {"CommandAddTable2", "【ブロックリスト表作図】", 4},
      {"CommandAddTable3", "【ブロックリスト表作図】", 4},
      {"CommandAddTable4", "【矩形ダクト付属品表作図】", 4},
      {"CommandAddSen", "【線分 ２点指示】", 4},
      {"CommandAddSikaku", "【四角形 ２点指示】", 4},
      {"CommandAddSikaku2", "【四角形 指示】", 4},
      {"CommandAddEn", "【円 ２点指示】", 4},
      {"CommandAddEnko", "【円弧 中心・開始角・終了角指示】", 4},
      {"CommandAddRen2Sen", "【２線】", 4},
      {"CommandAddText", "【文字作図】", 2},
      {"CommandAddMark", "【ブロック記号配置】", 4},
      {"CommandMoveText", "【文字】", 4},
      {"CommandAddHikidashiSen", "【引出線付文字移動】", 4},
      {"CommandAddKeikouLine", "【ソリッド線分】", 4},
      {"CommandAddKeikouBox", "【四角形 ２点指示】", 4},
      {"CommandAddKeikouEn", "【ソリッド円】", 4},
      {"CommandAddPolygon2", "【ソリッド多角形】", 4},
      {"CommandAddPolygon", "【ソリッド流し込み】", 4},
      {"CommandEditSelectArea", "【範囲選択】", 3},
      {"CommandParaEditer", "【範囲選択】", 3},
      {"CommandEditBasePoint", "【編集基準点】", 4},
      {"CommandEditPaste", "【貼り付け】", 4},
      {"CommandEditText", "【文字編集】", 2},
      {"CommandEditTrimArc", "【円弧伸縮 円弧指示】", 3},
      {"CommandEditTrimV", "【コーナー ２線分指示】", 3},
      {"CommandEditMentori", "【面取 ２線分指示】", 3},
      {"CommandGetProperty", "【属性取得】", 1},
      {"CommandGetKakudo1", "【線角度取得】", 1},
      {"CommandGetSunpouProperty", "【属性取得(寸法図形)】", 1},
      {"CommandGetSunpouDuctProperty", "【属性取得(寸法図形)】", 1},
      {"CommandGetSunpouDuctFuzokuProperty", "【属性取得(ダクト付属寸法図形)】", 1},
      {"CommandGetSunpouHaisenProperty", "【属性取得(配線寸法図形)】", 1},
      {"CommandGetSunpouKosuuProperty", "【属性取得(寸法個数文字)】", 1},
      {"CommandSetSunpouProperty", "【寸法図形属性貼付】", 1},
      {"CommandFilePrinter", "【印刷】", 1},
      {"CommandPrintBasePoint", "【印刷基準点】", 4},
  };
  // ASSERT rather than EXPECT, because the loop below indexes the catalogue by row number and must
  // not start when the sizes differ.
  ASSERT_EQ(CommandCatalogue().size(), std::size(rows));
  // The set holds views, not copies, so it relies on the catalogue's names outliving the loop.
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < std::size(rows); ++i) {
    const CommandCatalogueEntry& entry = CommandCatalogue()[i];
    SCOPED_TRACE(rows[i].className);
    EXPECT_EQ(entry.className, rows[i].className);
    EXPECT_EQ(entry.title, rows[i].title);
    EXPECT_EQ(entry.prompts.size(), rows[i].steps);
    // Compares addresses, not contents: lookup by kind must return the very element in the list.
    // Two entries sharing one kind would fail here, since the lookup can match only one of them.
    EXPECT_EQ(&GetCatalogueEntry(entry.kind), &entry);
    // insert reports false in second when the name is already present, so a duplicate class name
    // fails at its second occurrence.
    EXPECT_TRUE(names.insert(entry.className).second);
  }
}

// How many classes use each shared prompt: a changed byte in a shared text
// or a wrong key in a step list shows up here.
TEST(CommandCatalogueTest, SharedPromptUsage) {
  // The numbers count classes, not steps. Moving one class off a shared prompt, or giving one to a
  // new class, changes the number for that key.
  const std::map<char, int> expected = {{'a', 29}, {'b', 6}, {'c', 6}, {'d', 5}, {'e', 5}, {'f', 4}, {'g', 4}, {'h', 4}, {'i', 4}, {'j', 3}, {'k', 3}, {'l', 3}, {'m', 3}, {'n', 3}, {'o', 3}, {'p', 3}, {'q', 3}, {'r', 3}, {'s', 3}, {'t', 3}, {'u', 3}, {'v', 3}, {'w', 3}, {'x', 3}};
  for (const auto& [key, count] : expected) {
    SCOPED_TRACE(std::string(1, key));
    int used = 0;
    for (const CommandCatalogueEntry& entry : CommandCatalogue()) {
      for (std::string_view prompt : entry.prompts) {
        if (prompt == SharedPrompt(key)) {
          ++used;
          // Stops at the first match, so a class that shows the same prompt in several steps adds
          // 1, not one per step.
          break;
        }
      }
    }
    EXPECT_EQ(used, count);
  }
  // A key without a prompt yields an empty text. 'y' follows the last key in the map above, so
  // adding a shared prompt under it means changing this line too.
  EXPECT_EQ(SharedPrompt('y'), "");
}

// Texts are spelled as UTF-8 escapes because the differences that matter here, such as kinds of
// blank or dot, are hard to see in an editor. A hex escape runs on through any hex digits after
// it, so text following one must not start with 0-9 or a-f.
TEST(CommandCatalogueTest, PromptBytes) {
  // The ideographic space after "中心点指示" and full-width "Ｂ".
  EXPECT_EQ(SharedPrompt('a'),
            "\xE4\xB8\xAD\xE5\xBF\x83\xE7\x82\xB9\xE6\x8C\x87\xE7\xA4\xBA\xE3\x80\x80\xEF\xBC\xA2"
            "\xE7\x82\xB9\xE3\x82\x92\xE6\x8C\x87\xE5\xAE\x9A\xE3\x81\x97\xE3\x81\xA6\xE3\x81\x8F\xE3\x81\xA0"
            "\xE3\x81\x95\xE3\x81\x84 <L>\xE4\xBB\xBB\xE6\x84\x8F\xE7\x82\xB9 <R>\xE6\xA4\x9C\xE7\xB4\xA2"
            "\xE7\x82\xB9");
  // Two blanks before "<L>" in c and r.
  for (char key : {'c', 'r'}) {
    SCOPED_TRACE(std::string(1, key));
    // The blanks are anchored between the last character and "<L>", so one blank or three would
    // not match. Prompt 'a' above has a single blank at this place.
    EXPECT_NE(SharedPrompt(key).find("\xE3\x81\x84  <L>"), std::string_view::npos);
    EXPECT_EQ(SharedPrompt(key).find("   "), std::string_view::npos);
  }
  // The searched character takes three bytes, so + 3 steps past it and the next three bytes are
  // the character that follows, which must be the ideographic space.
  EXPECT_EQ(SharedPrompt('h').substr(SharedPrompt('h').find("\xE7\xA4\xBA") + 3, 3), "\xE3\x80\x80");
  const CommandCatalogueEntry& getProperty = GetCatalogueEntry(CommandKind::GetProperty);
  EXPECT_NE(getProperty.prompts[0].find("\xE3\x80\x80Shift+<L>"), std::string_view::npos);
  // Three half-width middle dots in two titles; the full-width dot in "始点・終点".
  const std::string halfWidthDots = "\xEF\xBD\xA5\xEF\xBD\xA5\xEF\xBD\xA5";
  // The half-width dot is EF BD A5 and the full-width one E3 83 BB. They look alike but are
  // different characters in code page 932 as well, so swapping them changes the text.
  EXPECT_NE(GetCatalogueEntry(CommandKind::AddSunpou2).title.find(halfWidthDots), std::string_view::npos);
  EXPECT_NE(GetCatalogueEntry(CommandKind::AddSunpou4).title.find(halfWidthDots), std::string_view::npos);
  EXPECT_NE(GetCatalogueEntry(CommandKind::AddSunpou).title.find("\xE5\xA7\x8B\xE7\x82\xB9\xE3\x83\xBB"),
            std::string_view::npos);
  // Every text survives the conversion to the code page of files and back.
  for (const CommandCatalogueEntry& entry : CommandCatalogue()) {
    SCOPED_TRACE(entry.className);
    // A character that code page 932 cannot represent would not come back the same, so a new title
    // or prompt has to stay within that character set.
    EXPECT_EQ(Cp932ToUtf8(Utf8ToCp932(entry.title)), entry.title);
    for (std::string_view prompt : entry.prompts) EXPECT_EQ(Cp932ToUtf8(Utf8ToCp932(prompt)), prompt);
  }
}

// A title does not identify a command: several kinds share one, so code that needs a particular
// command has to go by its kind.
TEST(CommandCatalogueTest, SharedTitlesAndRepeatedSteps) {
  for (CommandKind table : {CommandKind::AddTable1, CommandKind::AddTable2, CommandKind::AddTable3,
                            CommandKind::AddTable4}) {
    const CommandCatalogueEntry& entry = GetCatalogueEntry(table);
    SCOPED_TRACE(entry.className);
    // Checked before the loop, which would pass without comparing anything if the prompt list were
    // empty.
    ASSERT_EQ(entry.prompts.size(), 4u);
    for (std::string_view prompt : entry.prompts) {
      EXPECT_EQ(prompt, "表を配置する位置指定してください <L>任意点 <R>検索点");
    }
  }
  // Only equality is checked here; the wording itself is fixed by the rows of the first test, so
  // changing one of the pair means changing both.
  EXPECT_EQ(GetCatalogueEntry(CommandKind::AddKeikouBox).title, GetCatalogueEntry(CommandKind::AddSikaku).title);
  EXPECT_EQ(GetCatalogueEntry(CommandKind::AddTable2).title, GetCatalogueEntry(CommandKind::AddTable3).title);
  EXPECT_EQ(GetCatalogueEntry(CommandKind::EditSelectArea).title, "【範囲選択】");
  EXPECT_EQ(GetCatalogueEntry(CommandKind::ParaEditer).title, "【範囲選択】");
}

TEST(CommandCatalogueTest, FamiliesRecordsAndTemporaryCommands) {
  int records = 0, temporaries = 0;
  std::map<CommandFamily, int> families;
  for (const CommandCatalogueEntry& entry : CommandCatalogue()) {
    records += entry.carriesRecord;
    temporaries += entry.storesReturnTarget;
    // operator[] starts a family at 0 when it is first seen, so the map ends up with one key per
    // family in use. Only its size is checked below, and a family without commands would not be
    // counted.
    ++families[entry.family];
  }
  // A new command that carries a record raises this total, and one that stores a return target
  // raises the next. The totals don't show which entry changed, so a few entries are checked
  // singly below.
  EXPECT_EQ(records, 34);
  EXPECT_EQ(temporaries, 20);
  EXPECT_EQ(families.size(), 10u);
  // The family can't be read off the title: this command has the same title as CommandAddSunpou3.
  EXPECT_EQ(GetCatalogueEntry(CommandKind::AddSunpou_dfuzoku).family, CommandFamily::DuctFitting);
  EXPECT_EQ(GetCatalogueEntry(CommandKind::GetSunpouHaisenProperty).family, CommandFamily::PropertyPick);
  EXPECT_EQ(GetCatalogueEntry(CommandKind::FilePrinter).family, CommandFamily::Printing);
  EXPECT_TRUE(GetCatalogueEntry(CommandKind::AddSunpouMultNoHaisen).storesReturnTarget);
  EXPECT_TRUE(GetCatalogueEntry(CommandKind::AddTable1).storesReturnTarget);
  // The opposite case, so that the flag is seen to differ between entries.
  EXPECT_FALSE(GetCatalogueEntry(CommandKind::EditSelectArea).storesReturnTarget);
}

}  // namespace
