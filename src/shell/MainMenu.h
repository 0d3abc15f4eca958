#pragma once
/// The main menu: its tree of submenus and items with their texts and
/// command numbers, and the set of commands that this build carries out
/// (every other item is shown disabled).

#include <set>

class CommandActions;
class QMenu;
class QMenuBar;

/// Fills the menu bar; every item's action comes from `actions`.  Returns
/// the "ファイル(&F)" menu (the main window puts the recent files into it,
/// before the exit item).
QMenu* BuildMainMenu(QMenuBar& bar, CommandActions& actions);

/// The commands this build carries out; the actions of all others are
/// disabled.
const std::set<int>& ImplementedCommands();
