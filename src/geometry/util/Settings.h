#pragma once
/// Where the program keeps its per-user settings files and reads its
/// read-only data tables.
///
/// Settings folder: <config root>/<program base name>/TextData/, where the
/// config root is $XDG_CONFIG_HOME, or $HOME/.config when that is unset,
/// empty or not absolute.  A program file under another name has settings
/// of its own.  Data folder: <folder of the program file>/TextData/;
/// nothing is ever written there.  Both end in "/".

#include <string>
#include <string_view>

/// The running program file's name without folder and extension; "" when
/// it cannot be obtained.
std::string GetProgramBaseName();

/// The per-user settings folder, ending in "/"; "" when no config root can
/// be named (neither variable set) or the program name is unknown, so that
/// callers never write below the filesystem root or the current folder.
std::string GetSettingsFolder();

/// GetSettingsFolder() + fileName; "" when the folder is unknown.
std::string GetSettingsFilePath(std::string_view fileName);

/// The data folder beside the program file, ending in "/"; "" when the
/// program's path cannot be obtained.
std::string GetDataFolder();

/// GetDataFolder() + fileName; "" when the folder is unknown.
std::string GetDataFilePath(std::string_view fileName);

/// For tests and tools: makes `root` the config root in place of the
/// environment (an empty root restores the environment).  Returns the
/// previous override.
std::string SetSettingsRootOverride(std::string root);

/// For tests and tools: makes `folder` the data folder in place of the one
/// beside the program file (an empty folder restores it).  Returns the
/// previous override.
std::string SetDataFolderOverride(std::string folder);
