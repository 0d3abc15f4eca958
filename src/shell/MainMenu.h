#pragma once
/// The main menu: its tree of submenus and items with their texts and
/// command numbers, and the set of the frame's own commands.

#include <set>

class CommandActions;
class QMenu;
class QMenuBar;

/// Fills the menu bar; every item's action comes from `actions`.  Returns
/// the "ファイル(&F)" menu (the main window puts the recent files into it,
/// before the exit item).
QMenu* BuildMainMenu(QMenuBar& bar, CommandActions& actions);

/// The commands the main frame carries out itself (the view's and the
/// document's are theirs to tell).
const std::set<int>& FrameCommandNumbers();
