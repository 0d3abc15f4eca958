#pragma once
/// Where the program keeps its per-user settings files and reads its
/// read-only data tables.
///
/// Settings folder: <config root>/<program base name>/TextData/, where the
/// config root is $XDG_CONFIG_HOME, or $HOME/.config when that is unset,
/// empty or not absolute.  A program file under another name has settings
/// of its own.  Data folder: <folder of the program file>/TextData/;
/// nothing is ever written there.  Both end in "/".

#include <cstddef>
#include <functional>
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

/// The folder that holds the settings of every program (XDG_CONFIG_HOME,
/// or $HOME/.config), without a trailing "/"; "" when none can be named.
std::string GetConfigRoot();

/// How reading a settings file went.
enum class SettingsFileRead { Missing, Read, Unreadable };

/// Reads the settings file at `path` whole into `bytes`.  Missing, without
/// a message, when there is none, also when `path` is a link to a file not
/// there yet (a save makes that file); Unreadable (`bytes` empty) when it
/// is there but cannot be read: not a regular file, a loop of links,
/// larger than `maxBytes`, a read error.  That is reported by
/// ReportUnreadableSettingsFile; its owner then uses its defaults and never
/// writes over the file at exit.
SettingsFileRead ReadSettingsFile(const std::string& path, std::string& bytes, std::size_t maxBytes);

/// ReadSettingsFile telling nothing: why the file cannot be read in `why`.
SettingsFileRead ReadSettingsFileQuietly(const std::string& path, std::string& bytes, std::size_t maxBytes,
                                         std::string* why);

/// Tells that a settings file cannot be read or used:
/// "<file name>を読み込めません(<why>)".
void ReportUnreadableSettingsFile(const std::string& path, const std::string& why);

/// Tells that the settings file `name` was not written:
/// "<name>の保存に失敗しました\n<why>".  While a SettingsSaveFailures
/// lives, the text is kept for its one message instead.
void ReportUnsavedSettingsFile(const std::string& name, const std::string& why);

/// ReportUnsavedSettingsFile for a file whose failure is told in words of
/// its own: `text` is the whole text.
void ReportUnsavedSettingsText(const std::string& text);

/// Writes a settings file: `write` is given the path of `name` in the
/// settings folder.
using SettingsFileWriter = std::function<bool(const std::string& path, std::string* why)>;

/// Writes the settings file `name` through `write` after making the
/// settings folder; false with the reason in `why`, telling nothing, when
/// no folder can be named, the folder cannot be made ("保存ディレクトリの
/// 作成に失敗しました(<folder>): " and the words for the system's error) or
/// the write fails.  For a file whose
/// failure is told in words of its own.
bool WriteInSettingsFolder(const std::string& name, const SettingsFileWriter& write, std::string* why);

/// WriteInSettingsFolder for a settings file in another folder: `folder`
/// (ending in "/") is made, then `write` is given `folder` + `name`.
bool WriteInFolder(const std::string& folder, const std::string& name, const SettingsFileWriter& write,
                   std::string* why);

/// WriteInSettingsFolder, a failure told by ReportUnsavedSettingsFile with
/// the reason; false then.
bool WriteSettingsFile(const std::string& name, const SettingsFileWriter& write);

/// Gathers the settings files that could not be saved while it lives (the
/// exit writes them all at once) into one message, shown when it ends:
/// each file's text of ReportUnsavedSettingsFile, one after the other.
/// Nothing is shown when every file was saved.  A scope inside another
/// leaves the files to the outer one.  User-interface thread only.
class SettingsSaveFailures {
 public:
  SettingsSaveFailures();
  ~SettingsSaveFailures();
  SettingsSaveFailures(const SettingsSaveFailures&) = delete;
  SettingsSaveFailures& operator=(const SettingsSaveFailures&) = delete;

 private:
  friend void ReportUnsavedSettingsText(const std::string&);
  void Add(const std::string& text);

  bool outermost_;
  std::string texts_;
};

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
