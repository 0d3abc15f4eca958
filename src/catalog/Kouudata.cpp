/*
 * Reads equipment records from a comma-separated text file and, alongside, copies the record that
 * opens each run of equal code prefixes. Load finds the path and hands over to ReadFile, which
 * appends, so a reload that should replace the records needs RemoveAll first.
 */
#include "catalog/Kouudata.h"

#include "catalog/TextFile.h"
#include "geometry/util/Csv.h"
#include "geometry/util/Messages.h"
#include "geometry/util/Settings.h"
#include "platform/Cp932.h"

int CKouudata::Load(std::string* error) {
  std::string path = GetDataFilePath(kFileName);
  if (path.empty()) return 0;
  return ReadFile(path, error);
}

int CKouudata::ReadFile(const std::string& path, std::string* error) {
  std::vector<std::string> lines;
  if (!catalog::ReadTextLines(path, lines, error)) return 0;
  // Records are numbered within this file; the run of code prefixes starts
  // afresh with each file.
  std::int32_t n = 0;
  std::string previousPrefix;
  std::vector<std::string> f;
  for (const auto& line : lines) {
    SplitCsvLine(line, f);
    if (f.size() < 9) continue;
    records_.emplace_back(f[1], f[2], f[3], f[4], f[5], f[6], f[7], f[8], n);
    std::string prefix = records_.back().CodePrefix();
    // Prefixes A, A, B, A give heads at records 0, 2 and 3. The head is a copy, so growth of
    // records_ cannot invalidate it.
    if (prefix != previousPrefix) heads_.push_back(records_.back());
    previousPrefix = std::move(prefix);
    if (n % 10 == 0) StatusPrintf("機材文字データを読み込み中です.(%d)", n);
    ++n;
  }
  return 1;
}

void CKouudata::RemoveAll() {
  records_.clear();
  heads_.clear();
}
