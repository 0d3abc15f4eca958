/*
 * Keeps a grid of riser texts that starts from computed defaults and can be overlaid from a CSV
 * settings file and saved back. `Load` fetches the bytes and `Read` puts them into the cells;
 * `Save` writes what `Write` produces. Cells that a file does not supply keep the value they had.
 */
#include "takeoff/RiserPresets.h"

#include <vector>

#include "catalog/TextFile.h"
#include "geometry/util/Csv.h"
#include "geometry/util/Messages.h"
#include "geometry/util/Paths.h"
#include "geometry/util/Settings.h"
#include "platform/Cp932.h"
#include "platform/FileIo.h"

RiserPresets::RiserPresets() {
  // Row 1, column 5 gives "1.5H": the row is the whole part and the column the tenths.
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) cells_[r][c] = FormatString("%.1fH", r + c / 10.0);
  // Replaces the "0.0H" that the loop gave the first cell.
  cells_[0][0] = "★1";
}

const std::string& RiserPresets::Cell(int row, int column) const {
  // Static, because the function returns a reference that must outlive the call.
  static const std::string kNone;
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return kNone;
  return cells_[row][column];
}

void RiserPresets::SetCell(int row, int column, std::string text) {
  if (row < 0 || row >= kRows || column < 0 || column >= kColumns) return;
  cells_[row][column] = std::move(text);
}

void RiserPresets::Read(std::string_view bytes) {
  std::vector<std::string> lines;
  if (!catalog::SplitTextBytes(bytes, lines, nullptr)) return;
  std::vector<std::string> fields;
  for (std::size_t i = 0; i < lines.size() && i < kRows; ++i) {
    SplitCsvLine(lines[i], fields);
    // A short row ends the reading: rows before it are already taken over, while this one and
    // those after it stay unchanged.
    if (fields.size() < static_cast<std::size_t>(kColumns)) return;
    for (int c = 0; c < kColumns; ++c) cells_[i][c] = fields[c];
  }
}

std::string RiserPresets::Write() const {
  std::string text;
  for (const auto& row : cells_) {
    for (int c = 0; c < kColumns; ++c) {
      if (c > 0) text += ',';
      // A quote inside a value is doubled, so that it reads back as it was.
      text += catalog::CsvQuoted(catalog::OneLine(row[c]));
    }
    text += '\n';
  }
  // Converted once at the end, so the text above is assembled in UTF-8 throughout.
  return Utf8ToCp932(text);
}

void RiserPresets::Load() {
  const std::string path = GetSettingsFilePath(kFileName);
  // A missing file is no error; the present cells simply stay.
  if (path.empty() || !FileExists(path)) return;
  std::string bytes, error;
  if (!ReadWholeFile(path, &bytes, &error, kMaxFileBytes)) {
    MessagePrintf("%sを読み込めません(%s)", kFileName, error.c_str());
    return;
  }
  Read(bytes);
}

bool RiserPresets::Save(std::string* error) const {
  // `WriteInSettingsFolder` calls this with the path to write, and the reason for a failure
  // travels back through `why`.
  const auto write = [this](const std::string& path, std::string* why) {
    if (WriteFileAtomic(path, Write(), why)) return true;
    *why = "ファイルの書き込みに失敗しました(" + *why + ")";
    return false;
  };
  std::string why;
  if (WriteInSettingsFolder(kFileName, write, &why)) return true;
  // The caller may pass null; on success `error` is left untouched.
  if (error) *error = why;
  return false;
}
