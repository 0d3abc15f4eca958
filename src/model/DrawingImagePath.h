#pragma once
/// Where the picture of an image text is read from.
///
/// Image paths come from drawing files and are outside input: a drawing
/// made on Windows writes absolute paths ("C:\\work\\a.bmp") or file names
/// relative to its folder, and a hostile one could name any file.  A
/// picture is therefore read only from the drawing's own folders, under the
/// plain file name of its path: a leading "%temp%" is dropped, then
/// everything up to the last "\\", "/" or ":"; a name that is still not
/// plain ("..", control characters) names no file.

#include <string>
#include <string_view>
#include <vector>

/// The prefix of an image path that names a picture of the image folder.
inline constexpr std::string_view kImageFolderPathPrefix = "%temp%";

/// `folder` + "/" + the plain file name of `imagePath`; empty when the
/// folder is empty or no plain name remains.
std::string ResolveDrawingImagePath(std::string_view folder, std::string_view imagePath);

/// The files to try for `imagePath`, in order: a "%temp%" path names a
/// picture of the image folder only (the pictures embedded in the
/// drawing); any other path is looked for in the folder of the drawing
/// file, then in the image folder.
std::vector<std::string> DrawingImageCandidates(std::string_view imageFolder, std::string_view drawingFolder,
                                                std::string_view imagePath);
