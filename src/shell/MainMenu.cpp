/*
 * Turns a flat table of levels, command numbers and texts into the nested menus of the main
 * window, and gathers the command numbers that the frame handles itself. BuildMainMenu walks the
 * table with a stack of open menus and takes the action of each item from CommandActions, so menu
 * and tool bars can share it. Four submenus have no entries in the table; the Fill functions
 * generate them from the paper and scale lists and from number ranges. FrameCommandNumbers walks
 * the same lists and ranges, so a paper size or scale added there reaches both the menu and the
 * command set.
 */
#include "shell/MainMenu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <vector>

#include "shell/CommandActions.h"
#include "shell/FrameIds.h"
#include "shell/FrameSummaryBars.h"
#include "shell/StatusPaneTexts.h"

namespace {

// Neither this nor kSeparator can be taken for a command: the lowest command number in kMenu is
// 117.
constexpr int kSubmenu = 0;
constexpr int kSeparator = -1;

// One row of the menu table. The rows are kept in display order, and the nesting comes from the
// level alone, so moving a row can move it into another submenu.
struct MenuEntry {
  /// 0 for a top-level menu; the entries after a submenu one level deeper
  /// belong to it.
  int level;
  /// A command number, kSubmenu or kSeparator.
  int command;
  // UTF-8. An ampersand marks the access key, and what follows a tab is drawn in the shortcut
  // column. That part is display text; the frame sets its working shortcuts separately.
  const char* text;
};

// clang-format off
const MenuEntry kMenu[] = {
    {0, kSubmenu, "ファイル(&F)"},
    {1, 57600, "新規作成 (&N)\tCtrl+N"},
    {1, 57601, "開く (&O)...\tCtrl+O"},
    {1, 57603, "上書き保存 (&S)\tCtrl+S"},
    {1, 57604, "名前を付けて保存 (&A)..."},
    {1, kSeparator, ""},
    {1, 117, "図形ファイルを読み込み"},
    {1, kSeparator, ""},
    {1, 33382, "印刷(&P)..."},
    {1, kSeparator, ""},
    {1, 57665, "アプリケーションの終了 (&X)"},

    {0, kSubmenu, "編集(&E)"},
    {1, 57643, "元に戻す (&U)\tCtrl+Z"},
    {1, 57644, "やり直す (&R)\tCtrl+Y"},
    {1, kSeparator, ""},
    {1, 118, "範囲選択 (&S)\tCtrl+H"},
    {1, 57638, "基準点の設定 (&B)\tCtrl+B"},
    {1, kSeparator, ""},
    {1, 57635, "切り取り (&T)\tCtrl+X"},
    {1, 57634, "コピー (&C)\tCtrl+C"},
    {1, 57637, "貼り付け (&P)\tCtrl+V"},
    {1, 57632, "消去 (&D)\tDel"},
    {1, 57642, "すべて選択 (&A)\tCtrl+A"},
    {1, kSeparator, ""},
    {1, 123, "ブロック図形選択(&G)...\tCtrl+G"},
    {1, 40110, "ブロック図形変更(&K)..."},
    {1, kSeparator, ""},
    {1, 33001, "文字列(&S)..."},
    {1, 33011, "単語(&T)..."},
    {1, 33433, "属性変更 (&X)"},
    {1, 33107, "作図属性の設定 (&E)"},

    {0, kSubmenu, "表示(&V)"},
    {1, 59392, "ツール バー (&T)"},
    {1, 33387, "作図 バー (&D)"},
    {1, 33388, "長さバーの表示切り替え"},
    {1, 33389, "数量バーの表示切り替え"},
    {1, 33085, "長さ集計バーの表示切り替え"},
    {1, 33390, "数量集計バーの表示切り替え"},
    {1, kSubmenu, "補助 バー (&T)"},
    {2, 33456, "長さ集計 バー (&L)"},
    {2, 33455, "文字集計 バー (&M)"},
    {1, kSeparator, ""},
    {1, 33324, "グループレイヤ表示 (&G)"},
    {1, 33326, "レイヤ表示 (&L)"},
    {1, kSubmenu, "グループレイヤ表示変更 (&H)"},
    {2, 33310, "全グループレイヤ編集表示 (&A)"},
    {2, 33311, "書込みグループレイヤ以外を全グループレイヤ非編集表示 (&H)"},
    {2, 33312, "書込みグループレイヤ以外を全グループレイヤ非表示表(&I)"},
    {1, kSubmenu, "レイヤ表示変更 (&M)"},
    {2, 33315, "全レイヤ編集表示 (&A)"},
    {2, 33316, "書込みレイヤ以外を全レイヤ非編集表示 (&H)"},
    {2, 33317, "書込みレイヤ以外を全レイヤ非表示 (&I)"},
    {1, kSeparator, ""},
    {1, 32923, "ブロック枠表示 (&B)"},
    {1, 33072, "再描画 (&D)"},

    {0, kSubmenu, "設定(&S)"},
    {1, 33491, "初期設定 (&S)..."},
    {1, 32774, "目盛 (&M)..."},
    {1, 33055, "文字種類 (&T)..."},
    {1, 32954, "カラーファイル(&C)..."},
    {1, 33405, "線色選択ツール (&D)..."},
    {1, 32949, "線色の設定..."},
    {1, kSeparator, ""},
    {1, kSubmenu, "用紙サイズ (&P)"},
    {1, kSubmenu, "縮尺 (&R)"},
    {1, kSubmenu, "書込みグループ (&G)"},
    {1, kSubmenu, "書込みレイヤ (&L)"},
    {1, kSeparator, ""},
    {1, 59157, "集計表の倍率 (&X)"},
    {1, 59158, "書込文字サイズ (&Y)"},
    {1, 59159, "立上線長さの倍率 (&Z)"},

    {0, kSubmenu, "ツール(&T)"},
    {1, kSubmenu, "基本図形ツール (&B)"},
    {2, 33343, "線分 (&L)"},
    {2, 33346, "四角形 (&R)"},
    {2, 33348, "円 (&E)"},
    {2, 33474, "円弧 (&A)"},
    {2, 33470, "２線 (&D)"},
    {2, 33331, "文字 (&T)"},
    {2, 33344, "引出線付文字移動 (&H)"},
    {1, kSubmenu, "ソリッドツール (&S)"},
    {2, 33401, "線分 (&M)"},
    {2, 33402, "四角形 (&B)"},
    {2, 33403, "円 (&D)"},
    {2, 33410, "多角形 (&E)"},
    {2, 33411, "流し込み (&F)"},
    {1, kSubmenu, "文字変換ツール (&C)"},
    {2, 32994, "フォント(&F)..."},
    {2, 32975, "種類(&K)..."},
    {2, 32979, "間隔(&D)..."},
    {2, 36011, "文字拡大(&U)..."},
    {2, 36012, "文字縮小(&N)..."},
    {2, 33113, "寸法文字色を線幅を元にリンク色に変更"},
    {1, kSeparator, ""},
    {1, 33033, "属性取得(線色・線種・レイヤ) (&G)\tF3"},
    {1, 33086, "属性取得(寸法図形) (&H)\tTab"},
    {1, kSeparator, ""},
    {1, kSubmenu, "配管線分 測定ツール (&M)"},
    {2, 33023, "配管 始点・終点指示 (&1)"},
    {2, 33024, "配管 始点・終点指示・文字配置指示 (&2)"},
    {2, 33075, "配管連続 始点・点指示(&3)"},
    {2, 33087, "配管 長さ属性付属品 指示(&4)"},
    {2, kSeparator, ""},
    {2, 33375, "配管図形選択 (&I)"},
    {2, kSubmenu, "編集ツール (&E)"},
    {3, 33460, "配管 線分 線伸縮 (&T)"},
    {3, 33468, "配管 線分 線消去 (&D)"},
    {2, 33118, "配管線分 全属性貼り付け (&P)"},
    {2, 33426, "配管線分 細目・作業形態属性の貼り付け (&C)"},
    {2, 33427, "配管線分 サイズ属性の貼り付け (&M)"},
    {2, kSeparator, ""},
    {2, 33081, "配管線分 集計ツール (&T)"},
    {1, kSubmenu, "ダクト線分 測定ツール (&N)"},
    {2, 33076, "ダクト 始点・終点指示 (&1)"},
    {2, 33025, "ダクト 始点・終点指示・文字配置指示 (&2)"},
    {2, 33077, "ダクト 長さ属性付属品 指示(&3)"},
    {2, kSeparator, ""},
    {2, 33377, "ﾀﾞｸﾄ図形選択 (&L)"},
    {2, 33378, "ﾀﾞｸﾄ付属品選択 (&M)"},
    {2, kSubmenu, "編集ツール (&E)"},
    {3, 34447, "ダクト 線分 線伸縮 (&T)"},
    {3, 34448, "ダクト 線分 線消去 (&D)"},
    {2, kSeparator, ""},
    {2, 33081, "ﾀﾞｸﾄ線分 集計ツール (&T)"},
    {2, 1761, "ﾀﾞｸﾄ付属品 集計ツール (&U)"},
    {1, kSubmenu, "配線線分 測定ツール (&E)"},
    {2, 33476, "配線 始点・終点指示 (&1)"},
    {2, 33477, "配線 始点・終点指示・文字配置指示 (&2)"},
    {2, kSeparator, ""},
    {2, 33379, "配線図形選択 (&K)"},
    {2, kSubmenu, "編集ツール (&E)"},
    {3, 33461, "配線 線分 線伸縮 (&U)"},
    {3, 33462, "配線 線分 線消去 (&E)"},
    {2, 40501, "複数の回路番号を一括作成 (&M)"},
    {2, 59166, "回路番号で選択 (&N)"},
    {2, kSeparator, ""},
    {2, 1730, "配線線分 集計ツール (&T)"},
    {1, kSubmenu, "数量文字 測定ツール (&L)"},
    {2, 33478, "個数 (&1)"},
    {2, 33479, "長さ (&2)"},
    {2, kSeparator, ""},
    {2, 33472, "長さ×幅 (&L)"},
    {2, 33444, "横×縦 (&R)"},
    {2, 33447, "円 (&E)"},
    {2, 33457, "多角形 (&S)"},
    {2, kSeparator, ""},
    {2, 33380, "数量・面積文字選択 (&J)"},
    {2, 1468, "数量文字 属性貼り付け (&P)"},
    {2, 33362, "数量文字 集計ツール (&M)"},
    {1, kSeparator, ""},
    {1, 33490, "名称参照 (&N)..."},
    {1, 40100, "空気線図の作成"},

    {0, kSubmenu, "ヘルプ(&H)"},
    {1, 32933, "画像ファイル(TIF,PNG,JPG)をビットマップファイルに変換しJWWファイル貼り付ける (&B)..."},
    {1, 40123, "画像文字列を相対パス(JWWデータファイルパス)へ変換 (&D)..."},
    {1, kSeparator, ""},
    {1, 57664, "バージョン情報 (&A)..."},
};
// clang-format on

void FillPaperMenu(QMenu& menu, CommandActions& actions) {
  // The entries are made checkable so that the size in use can carry a check mark when the command
  // states are refreshed.
  for (const PaperChoice& choice : kPaperChoices) {
    QAction* action = actions.Get(choice.command, QString::fromUtf8(choice.name));
    action->setCheckable(true);
    menu.addAction(action);
  }
}

// Ties command kScaleFirst + i to kScaleValues[i], so the order of the values decides which
// command means which scale. kScaleCount must not exceed the length of kScaleValues.
void FillScaleMenu(QMenu& menu, CommandActions& actions) {
  for (int i = 0; i < frame_id::kScaleCount; ++i) {
    QAction* action = actions.Get(frame_id::kScaleFirst + i, QStringLiteral("1/%1").arg(kScaleValues[i]));
    action->setCheckable(true);
    menu.addAction(action);
  }
  // The custom scale has a command number of its own outside the loop, and is checkable like the
  // fixed ones.
  QAction* custom = actions.Get(frame_id::kScaleCustom, QStringLiteral("カスタム"));
  custom->setCheckable(true);
  menu.addAction(custom);
}

// One entry per write group, numbered in hexadecimal: g = 10 becomes "グループ A". The command is
// kWriteGroupFirst + g, so the group can be got back by subtraction.
void FillGroupMenu(QMenu& menu, CommandActions& actions) {
  for (int g = 0; g < 16; ++g) {
    QAction* action = actions.Get(frame_id::kWriteGroupFirst + g, QStringLiteral("グループ %1").arg(g, 0, 16).toUpper());
    action->setCheckable(true);
    menu.addAction(action);
  }
  menu.addSeparator();
  // Not checkable, unlike the entries above it, since it is no choice of a group.
  menu.addAction(actions.Get(frame_id::kGroupSettings, QStringLiteral("G-0～F ...")));
}

// Works as FillGroupMenu does, with the layer commands: l = 15 gives "レイヤ F" under
// kWriteLayerFirst + 15.
void FillLayerMenu(QMenu& menu, CommandActions& actions) {
  for (int l = 0; l < 16; ++l) {
    QAction* action = actions.Get(frame_id::kWriteLayerFirst + l, QStringLiteral("レイヤ %1").arg(l, 0, 16).toUpper());
    action->setCheckable(true);
    menu.addAction(action);
  }
  menu.addSeparator();
  menu.addAction(actions.Get(frame_id::kLayerSettings, QStringLiteral("0～F ...")));
}

}  // namespace

// The stack holds the chain of open menus, and a row's level says how many of them it keeps. After
// row 33468 at level 3 the stack is tool menu, pipe submenu, edit submenu; the next row, 33118 at
// level 2, cuts it to two, so the item lands in the pipe submenu again. The number 33081 occurs
// twice with different texts, which is why items are fetched by number and text.
QMenu* BuildMainMenu(QMenuBar& bar, CommandActions& actions) {
  std::vector<QMenu*> stack;
  QMenu* fileMenu = nullptr;
  for (const MenuEntry& entry : kMenu) {
    // This only ever may shrink the stack. A row can be at most one level deeper than the submenu
    // before it, and a level 0 row must be a submenu; otherwise back() would yield a null pointer
    // or read an empty vector.
    stack.resize(static_cast<std::size_t>(entry.level));
    const QString text = QString::fromUtf8(entry.text);
    if (entry.command == kSubmenu) {
      QMenu* menu = entry.level == 0 ? bar.addMenu(text) : stack.back()->addMenu(text);
      // The first submenu is taken as the file menu, so that menu has to stay at the top of the
      // table.
      if (!fileMenu) fileMenu = menu;
      // The generated submenus are recognised by their full text. A label changed in kMenu must be
      // changed here as well, or its submenu stays empty.
      if (text == QStringLiteral("用紙サイズ (&P)")) FillPaperMenu(*menu, actions);
      if (text == QStringLiteral("縮尺 (&R)")) FillScaleMenu(*menu, actions);
      if (text == QStringLiteral("書込みグループ (&G)")) FillGroupMenu(*menu, actions);
      if (text == QStringLiteral("書込みレイヤ (&L)")) FillLayerMenu(*menu, actions);
      stack.push_back(menu);
    } else if (entry.command == kSeparator) {
      stack.back()->addSeparator();
    } else {
      // A command shown twice with two texts has an action per text.
      stack.back()->addAction(actions.GetWithText(entry.command, text));
    }
  }
  return fileMenu;
}

// The set is built on the first call and kept for the life of the program, so callers may hold the
// reference. A std::set drops repeats, so a number that comes from two of the sources below does
// no harm.
const std::set<int>& FrameCommandNumbers() {
  static const std::set<int> commands = [] {
    std::set<int> ids = {frame_id::kFileNew,
                         frame_id::kFileOpen,
                         frame_id::kFileSave,
                         frame_id::kFileSaveAs,
                         frame_id::kAppExit,
                         frame_id::kAppAbout,
                         frame_id::kScaleCustom,
                         frame_id::kToggleFileEditBar,
                         frame_id::kToggleDrawingBar,
                         frame_id::kToggleMeasureBar,
                         frame_id::kToggleQuantityBarLayout,
                         frame_id::kToggleLengthSummary,
                         frame_id::kToggleQuantitySummary,
                         frame_id::kLengthSummaryBar,
                         frame_id::kQuantitySummaryBar,
                         frame_id::kTableFactor,
                         frame_id::kWriteTextSize,
                         frame_id::kRiserFactor,
                         frame_id::kTextKinds,
                         frame_id::kGroupSettings,
                         frame_id::kLayerSettings,
                         frame_id::kNameReference,
                         frame_id::kReuseSelection,
                         frame_id::kReuseSelectionModal,
                         frame_id::kEquipmentTexts,
                         frame_id::kSubItemOverview,
                         frame_id::kQuantityTextPaste};
    // The two iterators come from two calls, so CommandNumbers has to return a reference to one
    // lasting container and not a new one each time.
    ids.insert(FrameSummaryBars::CommandNumbers().begin(), FrameSummaryBars::CommandNumbers().end());
    // Recent files occupy a run of numbers from kRecentFirst to kRecentFirst + kRecentCount - 1.
    // They are listed here although the menu table has no rows for them.
    for (int i = 0; i < frame_id::kRecentCount; ++i) ids.insert(frame_id::kRecentFirst + i);
    for (const PaperChoice& choice : kPaperChoices) ids.insert(choice.command);
    for (int i = 0; i < frame_id::kScaleCount; ++i) ids.insert(frame_id::kScaleFirst + i);
    // The same 16 offsets, 0 to 15, that FillGroupMenu and FillLayerMenu use.
    for (int i = 0; i < 16; ++i) {
      ids.insert(frame_id::kWriteGroupFirst + i);
      ids.insert(frame_id::kWriteLayerFirst + i);
    }
    return ids;
  }();
  return commands;
}
