#include "model/DrawingImagePath.h"

#include "model/JwwFile.h"

std::string ResolveDrawingImagePath(std::string_view imageFolder, std::string_view imagePath) {
  if (imageFolder.empty()) return {};
  std::string_view name = imagePath;
  if (name.starts_with(kImageFolderPathPrefix)) name.remove_prefix(kImageFolderPathPrefix.size());
  const std::size_t cut = name.find_last_of("\\/:");
  if (cut != std::string_view::npos) name.remove_prefix(cut + 1);
  if (!IsPlainImageFileName(name)) return {};
  std::string path(imageFolder);
  if (path.back() != '/') path += '/';
  path += name;
  return path;
}
