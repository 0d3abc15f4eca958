// The compiled built-in tables hold exactly the rows of their data files
// (src/resources/tables/*.tsv): a generator fault or a stale generated file
// shows here as the first row that differs.

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalog/BuiltinTables.h"
#include "geometry/palette/PaletteBuiltin.h"
#include "support/TestSupport.h"

namespace {

namespace builtin_tables_test {
using namespace catalog::builtin;
using Row = std::vector<std::string>;

/// The rows of a data file after its column row; a field in double quotes
/// without them.
std::vector<Row> ReadTable(const std::string& name) {
  // Binary mode leaves the bytes as they stand, so lines have to end in a plain LF; a CR would
  // stay in the last field and take part in the comparison of names.
  std::ifstream in(testsupport::SourceDir() / "src" / "resources" / "tables" / name, std::ios::binary);
  // An ASSERT cannot be used in a function that returns a value. A file that does not open gives
  // no rows, and the callers' check of the row count then stops the test.
  EXPECT_TRUE(in) << name;
  std::vector<Row> rows;
  std::string line;
  bool header = true;
  while (std::getline(in, line)) {
    if (header) {
      header = false;
      continue;
    }
    Row fields;
    std::size_t start = 0;
    // Splits at every tab and keeps empty fields: "a", tab, tab, "b" gives three fields, and a tab
    // at the end gives an empty last one. A row without links therefore still has its full number
    // of columns.
    for (;;) {
      const std::size_t tab = line.find('\t', start);
      std::string field = line.substr(start, tab == std::string::npos ? std::string::npos : tab - start);
      // Only the outer pair of quotes is taken off; quotes do not protect a tab, and doubled
      // quotes inside stay doubled. The size check keeps a field that is a single quote from
      // counting as its own pair.
      if (field.size() >= 2 && field.front() == '"' && field.back() == '"') field = field.substr(1, field.size() - 2);
      fields.push_back(field);
      if (tab == std::string::npos) break;
      start = tab + 1;
    }
    rows.push_back(fields);
  }
  return rows;
}

// Reads numbers separated by blanks up to the first thing that is not a number; empty text gives
// an empty list, which is how a row without links compares equal.
std::vector<std::uint32_t> Numbers(const std::string& text) {
  std::istringstream in(text);
  std::vector<std::uint32_t> out;
  for (std::uint32_t n; in >> n;) out.push_back(n);
  return out;
}

// Throws when the text does not start with a number, an empty field included, and the test then
// fails with that exception.
std::uint32_t Number(const std::string& text) { return static_cast<std::uint32_t>(std::stoul(text)); }

TEST(BuiltinTables, CataloguesMatchTheirDataFiles) {
  struct Case {
    const char* file;
    const BuiltinCatalogueRow* rows;
    std::size_t count;
  };
  // Each file is paired with its compiled rows and their count, so a new catalogue table needs a
  // line here to be compared.
  const Case cases[] = {
      {"catalogue-dengen.tsv", kDengenRows, kDengenRowsCount},
      {"catalogue-kno.tsv", kKNoRows, kKNoRowsCount},
      {"catalogue-protection.tsv", kProtectionRows, kProtectionRowsCount},
      {"catalogue-pipe.tsv", kPipeRows, kPipeRowsCount},
      {"catalogue-workform.tsv", kWorkFormRows, kWorkFormRowsCount},
      {"catalogue-cable.tsv", kCableRows, kCableRowsCount},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const std::vector<Row> rows = ReadTable(c.file);
    // The counts must agree before the loop, which uses one index for both the file and the
    // compiled array.
    ASSERT_EQ(rows.size(), c.count);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      SCOPED_TRACE(i);
      const Row& r = rows[i];
      ASSERT_EQ(r.size(), 6u);
      const BuiltinCatalogueRow& row = c.rows[i];
      EXPECT_EQ(row.number, Number(r[0]));
      EXPECT_EQ(row.group, Number(r[1]));
      EXPECT_EQ(row.name, r[2]);
      EXPECT_EQ(row.colorNo, Number(r[3]));
      EXPECT_EQ(row.width, Number(r[4]));
      // The links of all catalogues lie in one shared array, and a row owns linkCount of them from
      // linkOffset: offset 4 with count 2 means elements 4 and 5. The end is checked first, so
      // that the copy below stays inside the array.
      ASSERT_LE(std::size_t{row.linkOffset} + row.linkCount, kCatalogueLinksCount);
      const std::vector<std::uint32_t> links(kCatalogueLinks + row.linkOffset,
                                             kCatalogueLinks + row.linkOffset + row.linkCount);
      EXPECT_EQ(links, Numbers(r[5]));
    }
  }
}

TEST(BuiltinTables, PensAndRefrigerantPairsMatchTheirDataFiles) {
  const std::vector<Row> pens = ReadTable("pens.tsv");
  ASSERT_EQ(pens.size(), kPenRowsCount);
  for (std::size_t i = 0; i < pens.size(); ++i) {
    SCOPED_TRACE(i);
    const Row& r = pens[i];
    ASSERT_EQ(r.size(), 5u);
    const BuiltinPenRow& row = kPenRows[i];
    EXPECT_EQ(row.number, Number(r[0]));
    EXPECT_EQ(row.name, r[1]);
    EXPECT_EQ(row.width, Number(r[2]));
    EXPECT_EQ(row.colorNo, Number(r[3]));
    // A pen keeps its links in the row itself, two at most; the count is checked before it is used
    // as the end of the copy.
    ASSERT_LE(row.linkCount, 2u);
    EXPECT_EQ(std::vector<std::uint32_t>(row.links, row.links + row.linkCount), Numbers(r[4]));
  }
  const std::vector<Row> pairs = ReadTable("refrigerant-pairs.tsv");
  ASSERT_EQ(pairs.size(), kRefrigerantPairsCount);
  for (std::size_t i = 0; i < pairs.size(); ++i) {
    // A row with too few columns makes at() throw, so it fails the test and is not read past its
    // end.
    EXPECT_EQ(kRefrigerantPairs[i].liquid, pairs[i].at(0)) << i;
    EXPECT_EQ(kRefrigerantPairs[i].gas, pairs[i].at(1)) << i;
  }
}

TEST(BuiltinTables, SubItemsMatchTheirDataFiles) {
  struct Case {
    const char* file;
    const CodeAndName* rows;
    std::size_t count;
  };
  for (const Case& c : {Case{"saimoku-places.tsv", kSaimokuPlaces, kSaimokuPlacesCount},
                        Case{"saimoku-items.tsv", kSaimokuItems, kSaimokuItemsCount}}) {
    SCOPED_TRACE(c.file);
    const std::vector<Row> rows = ReadTable(c.file);
    ASSERT_EQ(rows.size(), c.count);
    for (std::size_t i = 0; i < rows.size(); ++i) {
      // The number of columns is not checked here: a row with fewer than two throws, and further
      // columns are ignored.
      EXPECT_EQ(c.rows[i].code, rows[i].at(0)) << i;
      EXPECT_EQ(c.rows[i].name, rows[i].at(1)) << i;
    }
  }
}

TEST(BuiltinTables, PaletteMatchesItsDataFile) {
  const std::vector<Row> rows = ReadTable("palette.tsv");
  ASSERT_EQ(rows.size(), static_cast<std::size_t>(kBuiltinPaletteCount));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(rows[i].size(), 3u);
    // The first column is the colour's number and must equal its position, since the palette is
    // read by index.
    EXPECT_EQ(Number(rows[i][0]), i);
    EXPECT_EQ(kBuiltinPalette[i].name, rows[i][1]);
    // The file writes RRGGBB; the table holds 0x00BBGGRR.
    const std::uint32_t rgb = static_cast<std::uint32_t>(std::stoul(rows[i][2], nullptr, 16));
    // Swaps red and blue and leaves green in place: 112233 in the file gives 0x330000, 0x2200 and
    // 0x11, together 0x00332211.
    EXPECT_EQ(kBuiltinPalette[i].color, ((rgb & 0xFF) << 16) | (rgb & 0xFF00) | (rgb >> 16));
  }
}

}  // namespace builtin_tables_test
}  // namespace
