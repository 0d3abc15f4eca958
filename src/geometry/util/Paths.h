#pragma once
/// Path and folder helpers.  Paths are UTF-8 with "/" separators.

#include <string>
#include <string_view>

/// Splits a path into drive (always empty here), dir (up to and including
/// the last "/"), name (the file name up to its last ".") and ext (from the
/// last ".", included); folder = drive + dir.  "/d/plan.rev.jww" gives
/// dir "/d/", name "plan.rev", ext ".jww".  Always succeeds (true).
bool SplitPathWide(std::string_view path, std::string& drive, std::string& dir, std::string& name, std::string& ext,
                   std::string& folder);

/// The running program file's path (/proc/self/exe) split as SplitPathWide
/// does; folder ends in "/".  False, with every output empty, when the
/// program's path cannot be obtained.
bool GetModulePathParts(std::string& folder, std::string& drive, std::string& dir, std::string& name,
                        std::string& ext);

/// The file name of a path without folder and extension.  Also splits the
/// paths of drawings made on Windows: "\" counts as a separator and a
/// leading drive ("C:") is dropped ('C:\d\plan.rev.jww' gives "plan.rev").
std::string GetFileBaseName(std::string_view path);

/// The path with its extension replaced by `ext` (given with its ".").
/// "" when the path names no file (empty, or ending in "/").
std::string ReplaceExtension(std::string_view path, std::string_view ext);

/// Whether anything (a file, a folder, a symbolic link) exists under
/// exactly this path.  Never expands wildcards: "*" and "?" are ordinary
/// characters.
bool FileExists(const std::string& path);

/// Creates every missing folder of the path, from its start.  True when the
/// whole path is a folder afterwards (also for an empty path); false when a
/// part exists but is not a folder (nothing below it is created) or a
/// folder cannot be created, with errno telling why as mkdir would (EEXIST
/// for the whole path, ENOTDIR for a part before its end).
bool CreateDirectoryTree(const std::string& path);

/// Deletes a folder with all its files and subfolders, then the folder
/// itself; returns whether the folder itself was removed (false for a
/// missing folder).  Symbolic links inside are removed as links, their
/// targets untouched; a path that is itself a symbolic link, an empty path,
/// the root and a path with a ".." part are refused (false, nothing
/// deleted).  A failure on one file is passed over.
bool DeleteFolderTree(const std::string& path);
