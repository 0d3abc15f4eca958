#pragma once
/// Where the picture of an image text is read from.
///
/// Image paths come from drawing files and are outside input: a drawing
/// made on Windows writes absolute paths ("C:\\work\\a.bmp") or paths
/// relative to its folder, and a hostile one could name any file.  Every
/// picture is therefore read only from the drawing's own image folder,
/// under the plain file name of its path: a leading "%temp%" is dropped,
/// then everything up to the last "\\", "/" or ":"; a name that is still
/// not plain ("..", control characters) names no file.

#include <string>
#include <string_view>

/// The prefix of an image path that names a picture of the image folder.
inline constexpr std::string_view kImageFolderPathPrefix = "%temp%";

/// The file to read for `imagePath`: `imageFolder` + "/" + its plain file
/// name; empty when the folder is empty or no plain name remains.
std::string ResolveDrawingImagePath(std::string_view imageFolder, std::string_view imagePath);
