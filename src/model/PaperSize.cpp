/*
 * Answers a paper index from a constant table in which an entry's position is its index, so
 * entries can't be reordered or removed.
 */
#include "model/PaperSize.h"

#include <array>

namespace {

struct PaperEntry {
  const char* name;
  double widthMm;
  double heightMm;
};

constexpr PaperEntry kA4{"A4", 210, 297};

// Indexes 5 to 7 are unused and read as A4.
constexpr std::array<PaperEntry, 15> kPapers{{
    {"A0", 841, 1189},
    {"A1", 594, 841},
    {"A2", 420, 594},
    {"A3", 297, 420},
    kA4,
    kA4,
    kA4,
    kA4,
    {"2A", 1682, 2378},
    {"3A", 2523, 3567},
    {"4A", 3364, 4756},
    {"5A", 4205, 5945},
    {"10m", 10000, 10000},
    {"50m", 50000, 50000},
    {"100m", 100000, 100000},
}};

}  // namespace

void GetPaperSize(std::uint32_t paperIndex, std::string& name, double& widthMm, double& heightMm) {
  // The index is unsigned, so one comparison bounds it: 14 reads the last entry, 15 and above fall
  // back to A4.
  const PaperEntry& paper = paperIndex < kPapers.size() ? kPapers[paperIndex] : kA4;
  name = paper.name;
  widthMm = paper.widthMm;
  heightMm = paper.heightMm;
}
