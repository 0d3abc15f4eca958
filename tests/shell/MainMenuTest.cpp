// The main menu and the three tool bars as the program builds them: every
// item and button with its command number, text and position; and every
// key an item shows beside its text runs what the item runs.
#include <gtest/gtest.h>

#include <QAction>
#include <QDialog>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "document/CopyBufferFile.h"
#include "model/CDataBlock.h"
#include "model/CDataList.h"
#include "model/CDataSen.h"
#include "shell/CMainFrame.h"
#include "shell/CommandActions.h"
#include "shell/MainWindowFixture.h"
#include "shell/ModalAnswers.h"
#include "shell/ShellTestSupport.h"
#include "shell/ViewCommands.h"

namespace {

// One line per item: the submenu's depth in blanks, then the command
// number and text ("\t" stands for the tab before a shortcut), "-" for a
// separator, or a submenu's title (with the number of items of the
// submenus that list papers, scales, groups and layers).
constexpr const char* kMenu = R"(
ファイル(&F)
  57600 新規作成 (&N)\tCtrl+N
  57601 開く (&O)...\tCtrl+O
  57603 上書き保存 (&S)\tCtrl+S
  57604 名前を付けて保存 (&A)...
  -
  117 図形ファイルを読み込み
  -
  33382 印刷(&P)...
  -
  57665 アプリケーションの終了 (&X)
編集(&E)
  57643 元に戻す (&U)\tCtrl+Z
  57644 やり直す (&R)\tCtrl+Y
  -
  118 範囲選択 (&S)\tCtrl+H
  57638 基準点の設定 (&B)\tCtrl+B
  -
  57635 切り取り (&T)\tCtrl+X
  57634 コピー (&C)\tCtrl+C
  57637 貼り付け (&P)\tCtrl+V
  57632 消去 (&D)\tDel
  57642 すべて選択 (&A)\tCtrl+A
  -
  123 ブロック図形選択(&G)...\tCtrl+G
  40110 ブロック図形変更(&K)...
  -
  33001 文字列(&S)...
  33011 単語(&T)...
  33433 属性変更 (&X)
  33107 作図属性の設定 (&E)
表示(&V)
  59392 ツール バー (&T)
  33387 作図 バー (&D)
  33388 長さバーの表示切り替え
  33389 数量バーの表示切り替え
  33085 長さ集計バーの表示切り替え
  33390 数量集計バーの表示切り替え
  補助 バー (&T)
    33456 長さ集計 バー (&L)
    33455 文字集計 バー (&M)
  -
  33324 グループレイヤ表示 (&G)
  33326 レイヤ表示 (&L)
  グループレイヤ表示変更 (&H)
    33310 全グループレイヤ編集表示 (&A)
    33311 書込みグループレイヤ以外を全グループレイヤ非編集表示 (&H)
    33312 書込みグループレイヤ以外を全グループレイヤ非表示表(&I)
  レイヤ表示変更 (&M)
    33315 全レイヤ編集表示 (&A)
    33316 書込みレイヤ以外を全レイヤ非編集表示 (&H)
    33317 書込みレイヤ以外を全レイヤ非表示 (&I)
  -
  32923 ブロック枠表示 (&B)
  33072 再描画 (&D)
設定(&S)
  33491 初期設定 (&S)...
  32774 目盛 (&M)...
  33055 文字種類 (&T)...
  32954 カラーファイル(&C)...
  33405 線色選択ツール (&D)...
  32949 線色の設定...
  -
  用紙サイズ (&P) [12]
  縮尺 (&R) [14]
  書込みグループ (&G) [17]
  書込みレイヤ (&L) [17]
  -
  59157 集計表の倍率 (&X)
  59158 書込文字サイズ (&Y)
  59159 立上線長さの倍率 (&Z)
ツール(&T)
  基本図形ツール (&B)
    33343 線分 (&L)
    33346 四角形 (&R)
    33348 円 (&E)
    33474 円弧 (&A)
    33470 ２線 (&D)
    33331 文字 (&T)
    33344 引出線付文字移動 (&H)
  ソリッドツール (&S)
    33401 線分 (&M)
    33402 四角形 (&B)
    33403 円 (&D)
    33410 多角形 (&E)
    33411 流し込み (&F)
  文字変換ツール (&C)
    32994 フォント(&F)...
    32975 種類(&K)...
    32979 間隔(&D)...
    36011 文字拡大(&U)...
    36012 文字縮小(&N)...
    33113 寸法文字色を線幅を元にリンク色に変更
  -
  33033 属性取得(線色・線種・レイヤ) (&G)\tF3
  33086 属性取得(寸法図形) (&H)\tTab
  -
  配管線分 測定ツール (&M)
    33023 配管 始点・終点指示 (&1)
    33024 配管 始点・終点指示・文字配置指示 (&2)
    33075 配管連続 始点・点指示(&3)
    33087 配管 長さ属性付属品 指示(&4)
    -
    33375 配管図形選択 (&I)
    編集ツール (&E)
      33460 配管 線分 線伸縮 (&T)
      33468 配管 線分 線消去 (&D)
    33118 配管線分 全属性貼り付け (&P)
    33426 配管線分 細目・作業形態属性の貼り付け (&C)
    33427 配管線分 サイズ属性の貼り付け (&M)
    -
    33081 配管線分 集計ツール (&T)
  ダクト線分 測定ツール (&N)
    33076 ダクト 始点・終点指示 (&1)
    33025 ダクト 始点・終点指示・文字配置指示 (&2)
    33077 ダクト 長さ属性付属品 指示(&3)
    -
    33377 ﾀﾞｸﾄ図形選択 (&L)
    33378 ﾀﾞｸﾄ付属品選択 (&M)
    編集ツール (&E)
      34447 ダクト 線分 線伸縮 (&T)
      34448 ダクト 線分 線消去 (&D)
    -
    33081 ﾀﾞｸﾄ線分 集計ツール (&T)
    1761 ﾀﾞｸﾄ付属品 集計ツール (&U)
  配線線分 測定ツール (&E)
    33476 配線 始点・終点指示 (&1)
    33477 配線 始点・終点指示・文字配置指示 (&2)
    -
    33379 配線図形選択 (&K)
    編集ツール (&E)
      33461 配線 線分 線伸縮 (&U)
      33462 配線 線分 線消去 (&E)
    40501 複数の回路番号を一括作成 (&M)
    59166 回路番号で選択 (&N)
    -
    1730 配線線分 集計ツール (&T)
  数量文字 測定ツール (&L)
    33478 個数 (&1)
    33479 長さ (&2)
    -
    33472 長さ×幅 (&L)
    33444 横×縦 (&R)
    33447 円 (&E)
    33457 多角形 (&S)
    -
    33380 数量・面積文字選択 (&J)
    1468 数量文字 属性貼り付け (&P)
    33362 数量文字 集計ツール (&M)
  -
  33490 名称参照 (&N)...
  40100 空気線図の作成
ヘルプ(&H)
  32933 画像ファイル(TIF,PNG,JPG)をビットマップファイルに変換しJWWファイル貼り付ける (&B)...
  40123 画像文字列を相対パス(JWWデータファイルパス)へ変換 (&D)...
  -
  57664 バージョン情報 (&A)...
)";

/// The menu bar in the form of kMenu.
void Describe(const QMenu& menu, int depth, std::vector<std::string>& lines) {
  const std::string indent(static_cast<std::size_t>(depth) * 2, ' ');
  for (const QAction* action : menu.actions()) {
    if (!action->isVisible()) continue;  // recent files not yet used
    if (action->isSeparator()) {
      lines.push_back(indent + "-");
    } else if (const QMenu* sub = action->menu()) {
      const std::string title = sub->title().toStdString();
      if (title == "用紙サイズ (&P)" || title == "縮尺 (&R)" || title == "書込みグループ (&G)" ||
          title == "書込みレイヤ (&L)") {
        int items = 0;
        for (const QAction* item : sub->actions()) items += item->isSeparator() ? 0 : 1;
        lines.push_back(indent + title + " [" + std::to_string(items) + "]");
      } else {
        lines.push_back(indent + title);
        Describe(*sub, depth + 1, lines);
      }
    } else {
      std::string text = action->text().toStdString();
      for (std::size_t tab; (tab = text.find('\t')) != std::string::npos;) text.replace(tab, 1, "\\t");
      lines.push_back(indent + std::to_string(action->data().toInt()) + " " + text);
    }
  }
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);)
    if (!line.empty()) lines.push_back(line);
  return lines;
}

/// A bar's buttons by position: command numbers, "-" for separators.
std::string Buttons(const QToolBar& bar) {
  std::string list;
  for (const QAction* action : bar.actions()) {
    if (!list.empty()) list += ",";
    list += action->isSeparator() ? "-" : std::to_string(action->data().toInt());
  }
  return list;
}

class MainMenuTest : public ::testing::Test {
 protected:
  void SetUp() override { shelltest::ClearSettings(); }
  void TearDown() override { shelltest::ClearSettings(); }
};

TEST_F(MainMenuTest, EveryItemStandsWithItsNumberAndText) {
  CMainFrame frame;
  std::vector<std::string> actual;
  for (const QAction* action : frame.menuBar()->actions()) {
    actual.push_back(action->menu()->title().toStdString());
    Describe(*action->menu(), 1, actual);
  }
  const std::vector<std::string> expected = Lines(kMenu);
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(actual[i], expected[i]) << "line " << i;
}

TEST_F(MainMenuTest, EveryButtonStandsAtItsPosition) {
  CMainFrame frame;
  EXPECT_EQ(Buttons(*frame.FileEditToolBar),
            "57600,57601,57603,33382,-,57643,57644,-,118,57638,-,57635,57634,57637,-,57632,-,33324,33326,-,"
            "33310,33311,33312,-,33315,33316,33317,-,33033,33072,-,123,40110");
  EXPECT_EQ(Buttons(*frame.DrawingToolBar), "33343,33346,33348,33331,33401,33402,33403,33410,33411,-,36011,36012,33344");
  EXPECT_EQ(Buttons(*frame.MeasureToolBar),
            "33086,-,33375,33023,33024,33075,33460,33468,-,33376,33087,-,33380,33478,33479,-,33472,33444,33447,"
            "33457,-,33086,33379,33476,33477,33461,33462,-,33086,33377,33076,33025,34447,34448,-,33378,33077,-");
  // The three attribute-pick buttons are three buttons of one command.
  const QList<QAction*> measure = frame.MeasureToolBar->actions();
  for (int position : {0, 21, 28}) {
    SCOPED_TRACE(position);
    EXPECT_EQ(measure[position]->data().toInt(), 33086);
    EXPECT_EQ(measure[position]->toolTip(), QStringLiteral("属性取得(寸法図形)"));
    EXPECT_EQ(measure[position]->isEnabled(), measure[0]->isEnabled());
  }
  EXPECT_NE(measure[0], measure[21]);
  EXPECT_NE(measure[21], measure[28]);
  EXPECT_EQ(measure[9]->toolTip(), QStringLiteral("配管付属品選択"));
}

// The items that show a key beside their text, in the menu's order.
void ItemsShowingAKey(const QList<QAction*>& actions, std::vector<QAction*>& items) {
  for (QAction* action : actions) {
    if (QMenu* sub = action->menu()) ItemsShowingAKey(sub->actions(), items);
    else if (action->text().contains(QLatin1Char('\t'))) items.push_back(action);
  }
}

/// What a command changed that the window shows or the drawing keeps.
struct Outcome {
  int current = -1;  // the view's current command, -1 for none
  std::size_t entities = 0;
  std::size_t selected = 0;
  std::size_t undo = 0;
  std::size_t redo = 0;
  bool modified = false;
  std::string path;
  bool copyBuffer = false;
  bool saved = false;
  std::string dialog;  // the title of the modal dialog it opened
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << "current " << o.current << ", " << o.entities << " entities, " << o.selected << " selected, undo "
             << o.undo << ", redo " << o.redo << (o.modified ? ", modified" : "") << ", path \"" << o.path << "\""
             << (o.copyBuffer ? ", copy buffer" : "") << (o.saved ? ", saved" : "") << ", dialog \"" << o.dialog
             << "\"";
}

class MenuKeysTest : public shelltest::MainFrameTest {
 protected:
  void SetUp() override {
    previousBuffer_ = SetCopyBufferFolderOverride(bufferDir_.path().string() + "/");
    ASSERT_NO_FATAL_FAILURE(MainFrameTest::SetUp());
    ASSERT_NO_FATAL_FAILURE(ShowActive(1000, 700));
    std::filesystem::copy_file(testsupport::SourceDir() / "samples" / "floor-plan.jww", dir / "open.jww");
  }
  void TearDown() override {
    MainFrameTest::TearDown();
    SetCopyBufferFolderOverride(previousBuffer_);
  }

  /// A new drawing of three lines, the third drawn after the history began
  /// (one edit to undo), no copy buffer and no saved file; the command
  /// `start` chosen, then the first line alone selected and `more` done;
  /// not modified.
  void Prepare(int start, const std::function<void()>& more) {
    Doc().SetModifiedFlag(false);
    ASSERT_TRUE(frame->Lifecycle().NewDocument());
    Doc().AddEntity(std::make_unique<CDataSen>(0, 0, 10, 0), 0, 0, 0);
    Doc().AddEntity(std::make_unique<CDataSen>(0, 5, 10, 5), 0, 0, 0);
    Doc().ResetHistory();
    Doc().AddEntity(std::make_unique<CDataSen>(0, 9, 10, 9), 0, 0, 0);
    std::filesystem::remove(bufferDir_ / kCopyBufferFileName);
    std::filesystem::remove(dir / "saved.jww");
    prompts.saveAs = (dir / "saved.jww").string();
    prompts.openFiles = {(dir / "open.jww").string()};
    frame->UpdateCommandStates();
    ASSERT_TRUE(frame->Actions().Trigger(start));
    Doc().SelectAll(0);
    Doc().entities.front()->selected = 1;
    if (more) more();
    Doc().SetModifiedFlag(false);
    frame->UpdateCommandStates();
    // The window active again after a dialog: its keys need it.
    ASSERT_NO_FATAL_FAILURE(ActivateView());
  }
  Outcome Now(std::string dialog = {}) {
    Outcome o;
    const std::optional<CommandKind> kind = View().Activation().CurrentKind();
    o.current = kind ? static_cast<int>(*kind) : -1;
    o.entities = Doc().entities.size();
    for (const auto& e : Doc().entities) o.selected += e->selected ? 1 : 0;
    o.undo = Doc().History().UndoCount();
    o.redo = Doc().History().RedoCount();
    o.modified = Doc().IsModified();
    o.path = frame->Lifecycle().PathName();
    o.copyBuffer = std::filesystem::exists(bufferDir_ / kCopyBufferFileName);
    o.saved = std::filesystem::exists(dir / "saved.jww");
    o.dialog = std::move(dialog);
    return o;
  }

  testsupport::TempDir bufferDir_;
  std::string previousBuffer_;
};

// The keys are taken from the items' texts: a text that shows a key other
// than the one that runs the item fails here, as F4 beside the attribute
// pick did (F4 draws the psychrometric chart; the pick runs on Tab).
TEST_F(MenuKeysTest, EveryKeyAnItemShowsRunsWhatTheItemRuns) {
  constexpr int kRangeSelect = 118;
  constexpr int kLine = 33343;
  constexpr int kDuctTakeoff = 33076;
  struct Case {
    int command;
    /// The command chosen before, and what the drawing needs for the item
    /// to be enabled.
    int start;
    std::function<void()> more;
    bool opensDialog = false;
  };
  const auto undo = [&] { Doc().Undo(); };
  const auto copy = [&] { View().OnCommand(57634); };
  const auto block = [&] {
    auto definition = std::make_unique<CDataList>();
    definition->name = "b0";
    definition->members.push_back(std::make_unique<CDataSen>(0, 0, 10, 5));
    Doc().blocks.push_back(std::move(definition));
    Doc().AddEntity(std::make_unique<CDataBlock>(), 0, 0, 0);
  };
  const Case cases[] = {
      {57600, kRangeSelect, {}},           // 新規作成
      {57601, kRangeSelect, {}},           // 開く
      {57603, kRangeSelect, {}},           // 上書き保存: a new drawing asks its name
      {57643, kRangeSelect, {}},           // 元に戻す
      {57644, kRangeSelect, undo},         // やり直す
      {118, kLine, {}},                    // 範囲選択
      {57638, kRangeSelect, {}},           // 基準点の設定
      {57635, kRangeSelect, {}},           // 切り取り
      {57634, kRangeSelect, {}},           // コピー
      {57637, kRangeSelect, copy},         // 貼り付け
      {57632, kRangeSelect, {}},           // 消去
      {57642, kRangeSelect, {}},           // すべて選択
      {123, kRangeSelect, block, true},    // ブロック図形選択
      {33033, kRangeSelect, {}},           // 属性取得(線色・線種・レイヤ)
      {33086, kDuctTakeoff, {}},           // 属性取得(寸法図形): the duct pick
  };
  std::vector<QAction*> items;
  ItemsShowingAKey(frame->menuBar()->actions(), items);
  ASSERT_FALSE(items.empty());
  for (QAction* item : items) {
    const int command = item->data().toInt();
    const QString shown = item->text().section(QLatin1Char('\t'), 1);
    SCOPED_TRACE(item->text().toStdString());
    const auto c = std::find_if(std::begin(cases), std::end(cases), [&](const Case& x) { return x.command == command; });
    ASSERT_NE(c, std::end(cases)) << "no case for this item";
    const QKeySequence keys(shown, QKeySequence::PortableText);
    ASSERT_EQ(keys.count(), 1) << shown.toStdString();
    // Runs the command one way, answering the dialog it opens.
    const auto run = [&](const std::function<void()>& way) {
      std::string title;
      if (c->opensDialog)
        shelltest::WhenModal([&title](QDialog& dialog) {
          title = dialog.windowTitle().toStdString();
          dialog.reject();
        });
      way();
      shelltest::HandlePostedEvents();
      return Now(title);
    };
    ASSERT_NO_FATAL_FAILURE(Prepare(c->start, c->more));
    const Outcome untouched = Now();
    ASSERT_TRUE(item->isEnabled());
    const Outcome chosen = run([&] { item->trigger(); });
    EXPECT_NE(chosen, untouched) << "the item changes nothing here";
    ASSERT_NO_FATAL_FAILURE(Prepare(c->start, c->more));
    EXPECT_EQ(Now(), untouched);
    const Outcome pressed = run([&] { QTest::keyClick(&View(), keys[0].key(), keys[0].keyboardModifiers()); });
    EXPECT_EQ(pressed, chosen) << shown.toStdString();
  }
}

}  // namespace
