#include "summary/SummaryFiles.h"

#include <QDir>
#include <QStandardPaths>
#include <filesystem>

#include "geometry/util/Expression.h"
#include "geometry/util/Messages.h"
#include "geometry/util/TextHelpers.h"
#include "model/CJwwDoc.h"
#include "platform/Cp932.h"
#include "platform/FileIo.h"
#include "summary/SummaryText.h"

std::pair<std::string, std::string> GroupLayerNames(const CJwwDoc& doc, bool layerFirst) {
  const std::size_t g = doc.WriteLayerGroup() & 15u;
  const std::size_t l = doc.WriteLayer() & 15u;
  std::string group = doc.GroupName[g];
  std::string layer = doc.LayerName[g][l];
  return layerFirst ? std::pair{layer, group} : std::pair{group, layer};
}

std::string SummaryFolder(const std::string& drawingFolder) {
  if (!drawingFolder.empty()) return drawingFolder;
  QString desktop = QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
  if (desktop.isEmpty() || !QDir(desktop).exists()) desktop = QDir::homePath();
  return desktop.toStdString();
}

std::string SummaryFileName(const std::string& name, int* check) {
  std::string half = ToHalfWidth(name);
  if (check) *check = ValidateFileName(half);
  return half;
}

std::string SummaryNameMessage(int check, const std::string& name) {
  switch (check) {
    case 1:
      return FormatString("保存ファイル名[%s]が空です\nレイヤ名やグループ名を変更してください", name.c_str());
    case 2:
      return FormatString("保存ファイル名[%s]が無効な文字です\nレイヤ名やグループ名を変更してください", name.c_str());
    case 3:
      return FormatString("保存ファイル名[%s]が無効な終端です\nレイヤ名やグループ名を変更してください", name.c_str());
    case 4:
      return FormatString("保存ファイル名[%s]がデバイスファイル名です\nレイヤ名やグループ名を変更してください",
                          name.c_str());
    case 5:
      return FormatString(
          "保存ファイル名[%s]が 2バイト文字が途中で切れています\nレイヤ名やグループ名を変更してください", name.c_str());
    default:
      return {};
  }
}

bool WriteSummaryLines(const std::string& path, const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) {
    text += line;
    text += "\r\n";
  }
  std::string error;
  return WriteFileAtomic(path, Utf8ToCp932(text), &error);
}

bool ReadSummaryLines(const std::string& path, std::vector<std::string>& lines) {
  std::string bytes, error;
  // A summary file of a few hundred rows is small; anything near this is
  // no summary file.
  if (!ReadWholeFile(path, &bytes, &error, std::size_t{256} << 20)) return false;
  const std::string text = Cp932ToUtf8(bytes);
  lines.clear();
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string::npos) end = text.size();
    std::string line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    start = end + 1;
  }
  return true;
}

std::string SummaryFileLabel(const std::string& path, std::size_t maxChars) {
  std::string name = std::filesystem::path(path).stem().string();
  if (maxChars > 0) name = FirstChars(name, maxChars);
  for (char& c : name) {
    if (c == '[') c = '(';
    if (c == ']') c = ')';
  }
  return name;
}

std::string LabelledCalculation(const std::string& label, const std::string& text) {
  if (EvaluateExpression(text) == 0.0) return {};
  return "[" + label + "] " + text + " ";
}
