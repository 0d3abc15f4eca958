// A cable opened into its wires: composites inside composites, and the
// components that cannot be opened.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "catalog/CableList.h"
#include "catalog/CableWires.h"

namespace {

// Two plain cables, and a composite that the built-in catalogue links to three of kIE16. The cases
// below rely on those entries.
constexpr std::uint16_t kIE12 = 20101, kIE16 = 20102, kIE16x3 = 20222;

// Everything that opening a cable tells, in one comparable value, so that a case also fails on a
// report it did not expect, such as a loop in a plain composite.
struct Opened {
  std::vector<std::uint16_t> wires;  // 0 for a null wire
  std::vector<std::uint16_t> unlisted, looped, tooDeep;
  bool cut = false;
  bool operator==(const Opened&) const = default;
};

// GoogleTest prints a failed comparison through this operator; it must stand in the namespace of
// Opened to be found.
std::ostream& operator<<(std::ostream& out, const Opened& o) {
  const auto list = [&](const char* name, const std::vector<std::uint16_t>& numbers) {
    out << name << " {";
    for (std::uint16_t n : numbers) out << ' ' << n;
    out << " } ";
  };
  list("wires", o.wires);
  list("unlisted", o.unlisted);
  list("looped", o.looped);
  list("tooDeep", o.tooDeep);
  return out << (o.cut ? "cut" : "");
}

Opened Open(std::uint16_t number, const CMaterialList& cables) {
  const CIndexString* cable = cables.FindByNo(number);
  EXPECT_NE(cable, nullptr) << number;
  // EXPECT does not leave the function, so an unknown number has to return here before the pointer
  // is used.
  if (!cable) return {};
  const CableWires wires(*cable, cables);
  Opened opened{{}, wires.unlisted, wires.looped, wires.tooDeep, wires.Cut()};
  // A component that could not be opened keeps its place as 0, so the expected lists show where
  // among the wires it stood.
  for (const CIndexString* wire : wires.Wires()) opened.wires.push_back(wire ? wire->number : 0);
  return opened;
}

TEST(CableWires, CompositesOpenIntoTheirWiresAndWhatCannotBeOpenedIsTold) {
  const struct Case {
    const char* name;
    // Changes the catalogue before the cable is opened, mostly by giving the built-in entry 20221
    // other links.
    std::function<void(CCableList&)> edit;
    std::uint16_t cable;
    // Wires, unlisted, looped and too deep numbers, then the cut. A link of 0 leaves no wire at
    // all, while a number the catalogue lacks leaves a null wire for each time it is linked but is
    // reported once.
    Opened want;
  } cases[] = {
      {"a plain cable is its own wire", [](CCableList&) {}, kIE12, {{kIE12}, {}, {}, {}, false}},
      {"a composite of wires", [](CCableList&) {}, kIE16x3, {{kIE16, kIE16, kIE16}, {}, {}, {}, false}},
      {"a composite of a composite",
       [](CCableList& c) { c.UpdateEntry(20221, 3, "x", 1, 1, {kIE16x3, 0, kIE12}); },
       20221,
       {{kIE16, kIE16, kIE16, kIE12}, {}, {}, {}, false}},
      {"components the catalogue lacks, each told once",
       [](CCableList& c) { c.UpdateEntry(20221, 3, "x", 1, 1, {30627, kIE12, 30627, 30628}); },
       20221,
       {{0, kIE12, 0, 0}, {30627, 30628}, {}, {}, false}},
      {"a composite linking itself",
       [](CCableList& c) { c.UpdateEntry(20221, 3, "x", 1, 1, {20221, kIE12}); },
       20221,
       {{0, kIE12}, {}, {20221}, {}, false}},
      {"a loop through another composite",
       [](CCableList& c) {
         c.UpdateEntry(20221, 3, "x", 1, 1, {kIE16x3, kIE12});
         // Opening 20221 enters kIE16x3, takes kIE16, then meets 20221 again while it is still
         // being opened. That gives a null wire and the report, and the outer composite goes on to
         // its kIE12. Being linked twice side by side, as in the next case, is not a loop.
         c.UpdateEntry(kIE16x3, 3, "y", 1, 1, {kIE16, 20221});
       },
       20221,
       {{kIE16, 0, kIE12}, {}, {20221}, {}, false}},
      {"a composite linked twice is no loop",
       [](CCableList& c) { c.UpdateEntry(20221, 3, "x", 1, 1, {kIE16x3, kIE16x3}); },
       20221,
       {std::vector<std::uint16_t>(6, kIE16), {}, {}, {}, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh catalogue for each case, so that no edit reaches the next one.
    CCableList cables;
    c.edit(cables);
    EXPECT_EQ(Open(c.cable, cables), c.want);
  }
}

// A chain of composites deeper than the most nesting stops and tells the
// composite where it stopped; composites each linking the next ten times
// (10^8 wires) are cut after the most wires.  Each keeps the wires before
// its stop.
TEST(CableWires, NestingAndWiresPastTheMostStopAndAreTold) {
  constexpr int kChain = CableWires::kMaxDepth + 4;
  CCableList chain;
  for (int i = 0; i < kChain; ++i) {
    const auto number = static_cast<std::uint16_t>(40001 + i);
    // Each composite links the next one before its own kIE12, and the last ends in a real wire.
    // The chain is longer than the limit, so that end is not reached.
    const std::uint16_t next = i + 1 < kChain ? static_cast<std::uint16_t>(number + 1) : kIE16;
    chain.AddEntry(number, 3, "chain", 1, 1, {next, kIE12});
  }
  const Opened deep = Open(40001, chain);
  // 40001 itself is at depth 0 and the composite at kMaxDepth is still opened, so the first one
  // refused is kMaxDepth + 1 further on.
  const auto stopped = static_cast<std::uint16_t>(40001 + CableWires::kMaxDepth + 1);
  EXPECT_EQ(deep.tooDeep, std::vector<std::uint16_t>{stopped});
  EXPECT_FALSE(deep.cut);
  // The stopped composite stands as a null wire; each composite above it
  // keeps its IE1.2mm.
  ASSERT_EQ(deep.wires.size(), static_cast<std::size_t>(CableWires::kMaxDepth + 2));
  // The null wire comes first because each composite opens its link to the next before its own
  // kIE12; the wires are added on the way back up.
  EXPECT_EQ(deep.wires.front(), 0);
  EXPECT_EQ(std::count(deep.wires.begin(), deep.wires.end(), kIE12), CableWires::kMaxDepth + 1);

  CCableList wide;
  for (int i = 0; i < 8; ++i) {
    const auto number = static_cast<std::uint16_t>(41001 + i);
    // Eight levels are too few for the depth limit, so only the limit on wires can act here.
    wide.AddEntry(number, 3, "wide", 1, 1, std::vector<std::uint16_t>(10, i < 7 ? number + 1 : kIE16));
  }
  const Opened many = Open(41001, wide);
  EXPECT_EQ(many.wires.size(), CableWires::kMaxWires);
  EXPECT_EQ(std::count(many.wires.begin(), many.wires.end(), kIE16), static_cast<long>(CableWires::kMaxWires));
  EXPECT_TRUE(many.cut);
  EXPECT_TRUE(many.tooDeep.empty());
  EXPECT_TRUE(many.looped.empty());

  // 3 × 5 × 17 × 257 wires are the most, and one more wire is cut.
  CCableList exact;
  // Multiplied out, 3 × 5 = 15, × 17 = 255, × 257 = 65535 wires, exactly kMaxWires.
  exact.AddEntry(42001, 3, "exact", 1, 1, std::vector<std::uint16_t>(3, 42002));
  exact.AddEntry(42002, 3, "exact", 1, 1, std::vector<std::uint16_t>(5, 42003));
  exact.AddEntry(42003, 3, "exact", 1, 1, std::vector<std::uint16_t>(17, 42004));
  exact.AddEntry(42004, 3, "exact", 1, 1, std::vector<std::uint16_t>(257, kIE16));
  // Opens 42001 first, which fills the list to the limit, so the kIE12 after it is the one wire
  // too many.
  exact.AddEntry(42005, 3, "one more", 1, 1, {42001, kIE12});
  const Opened most = Open(42001, exact);
  EXPECT_EQ(most.wires.size(), CableWires::kMaxWires);
  EXPECT_FALSE(most.cut);
  const Opened oneMore = Open(42005, exact);
  // The wire past the limit is dropped and the earlier ones stay; only the cut tells this result
  // from the full one.
  EXPECT_EQ(oneMore.wires, most.wires);
  EXPECT_TRUE(oneMore.cut);
}

}  // namespace
