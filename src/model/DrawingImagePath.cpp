/*
 * Turns an image path stored in a drawing into files to try in local folders. Just the bare name
 * survives, and no check is made that a file exists.
 */
#include "model/DrawingImagePath.h"

#include "model/JwwFile.h"

std::string ResolveDrawingImagePath(std::string_view folder, std::string_view imagePath) {
  if (folder.empty()) return {};
  std::string_view name = imagePath;
  if (name.starts_with(kImageFolderPathPrefix)) name.remove_prefix(kImageFolderPathPrefix.size());
  // Cuts at the last separator of either style or drive colon: "C:\pics\a.png" leaves "a.png".
  const std::size_t cut = name.find_last_of("\\/:");
  if (cut != std::string_view::npos) name.remove_prefix(cut + 1);
  if (!IsPlainImageFileName(name)) return {};
  std::string path(folder);
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}

std::vector<std::string> DrawingImageCandidates(std::string_view imageFolder, std::string_view drawingFolder,
                                                std::string_view imagePath) {
  std::vector<std::string> candidates;
  auto add = [&](std::string_view folder) {
    std::string file = ResolveDrawingImagePath(folder, imagePath);
    if (!file.empty()) candidates.push_back(std::move(file));
  };
  // A prefixed path skips the drawing's folder; otherwise that folder comes first, so order is
  // priority.
  if (!imagePath.starts_with(kImageFolderPathPrefix)) add(drawingFolder);
  add(imageFolder);
  return candidates;
}
