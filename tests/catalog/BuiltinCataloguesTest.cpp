/*
 * Checks the built-in catalogues against known values: counts and highest numbers, chosen entries
 * of each kind, and the links from composite cables to their components. Entries are looked up
 * either by number, which finds the first match, or by position, which is needed where a number is
 * repeated. Each test builds its own catalogue objects, so the tests share no state and can run in
 * any order.
 */
#include <gtest/gtest.h>

#include <set>

#include "catalog/CableList.h"
#include "catalog/DengenList.h"
#include "catalog/KNoList.h"
#include "catalog/PipeList.h"
#include "catalog/ProtectionList.h"
#include "catalog/WorkFormList.h"

namespace {

using Links = std::vector<std::uint16_t>;

// The expected fields of one entry. Links are not among them; the tests that care compare whole
// entries or read the links.
struct Expect {
  std::uint16_t number;
  std::uint8_t group;
  const char* name;
  std::uint16_t colorNo;
  std::uint16_t width;
};

// Finds each row by its number, so the order of the rows does not matter. A missing number ends
// this call at that row, since the entry could not be read, but the calling test goes on after it.
void CheckEntries(const CMaterialList& list, std::initializer_list<Expect> rows) {
  for (const auto& r : rows) {
    SCOPED_TRACE(r.number);
    const CIndexString* e = list.FindByNo(r.number);
    ASSERT_NE(e, nullptr);
    EXPECT_EQ(e->groupCode, r.group);
    EXPECT_EQ(e->name, r.name);
    EXPECT_EQ(e->colorNo, r.colorNo);
    EXPECT_EQ(e->lineWidth, r.width);
  }
}

TEST(BuiltinCatalogues, CountsFlagsAndMaximum) {
  struct Case {
    const char* name;
    // Each catalogue is copied into the common base type here, which lets one table hold all six;
    // only the entries are compared through it.
    CMaterialList list;
    std::size_t count;
    std::uint16_t maxNo;
  } cases[] = {
      {"power sources", CDengenList(), 16, 15},      {"circuits", CKNoList(), 256, 255},
      {"places", CProtectionList(), 11, 10010},      {"conduits", CPipeList(), 190, 10613},
      {"work forms", CWorkFormList(), 10, 30900},    {"cables", CCableList(), 850, 30626},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.list.GetCount(), c.count);
    EXPECT_EQ(c.list.GetMaxNo(), c.maxNo);
  }
  // Copies start with flag 0; a catalogue object itself carries flag 1.
  EXPECT_EQ(CCableList().BuiltinFlag(), 1);
  EXPECT_EQ(CKNoList().ReservedValue(), -1);
}

TEST(BuiltinCatalogues, PowerSourcesCircuitsPlacesWorkForms) {
  CDengenList dengen;
  EXPECT_EQ(dengen.GetAt(0).name, "-");
  CheckEntries(dengen, {{7, 7, "単相100/200V(L12)", 217, 15}, {15, 15, "計装(Ic)", 225, 15}});

  CKNoList kno;
  EXPECT_EQ(kno.GetAt(0).name, "-");
  // Positions run on from entry 10, named "01": 10 + 59 = 69 is therefore "60", and the "L" names
  // begin at 70.
  EXPECT_EQ(kno.GetAt(69).name, "60");
  EXPECT_EQ(kno.GetAt(70).name, "L01");
  CheckEntries(kno, {{9, 9, "I", 219, 15}, {10, 10, "01", 220, 15}, {219, 219, "E30", 429, 15},
                     {250, 250, "P01", 460, 15}, {255, 255, "*", 465, 15}});

  CProtectionList places;
  EXPECT_EQ(places.GetAt(0).name, "");
  CheckEntries(places, {{10001, 1, "天井・ﾋﾟｯﾄ", 102, 15}, {10010, 10, "冷媒管共巻", 134, 15}});

  CWorkFormList forms;
  EXPECT_EQ(forms.GetAt(0).name, "");
  CheckEntries(forms, {{30800, 8, "ﾗｯｸ2段目以降", 208, 15}, {30600, 6, "地中(防ﾃ巻)", 206, 15}});
  // A number that no entry has gives null, not a neighbouring entry.
  EXPECT_EQ(forms.FindByNo(30050), nullptr);
}

TEST(BuiltinCatalogues, Conduits) {
  CPipeList pipes;
  CProtectionList places;
  // The conduits begin with the same entries as the places, at the same positions, so the first
  // eleven are compared whole. The conduits' own entries follow.
  for (std::size_t i = 0; i < places.GetCount(); ++i) EXPECT_EQ(pipes.GetAt(i), places.GetAt(i));
  CheckEntries(pipes, {{10100, 4, "PF16", 106, 15},
                       {10214, 5, "KFEP150", 106, 15},
                       {10304, 6, "MM2-C", 107, 15},
                       {10357, 6, "F2-101(WP)", 107, 15},
                       {10366, 6, "F2-101(WP)-ﾋﾌｸ", 107, 15},
                       {10387, 6, "F2-17(ﾋﾌｸ)", 107, 15},
                       {10400, 6, "ﾓｰﾙ5", 107, 15},
                       {10407, 6, "D100", 107, 15},
                       {10425, 6, "D1000", 107, 15},
                       {10427, 6, "ﾚｰｽｳｴｲ45×40", 107, 15},
                       {10509, 7, "R1000", 110, 15},
                       {10613, 8, "ﾒｯｾﾝ135", 111, 18}});
}

TEST(BuiltinCatalogues, CablesAsTheyStand) {
  CCableList cables;
  const CIndexString& first = cables.GetAt(0);
  // Compares the whole entry, including its empty list of links, which CheckEntries does not look
  // at.
  EXPECT_EQ(first, CIndexString(20100, 0, "-", 120, 15, {}));
  CheckEntries(cables, {{20101, 1, "IE1.2mm", 123, 15},
                        {20652, 1, "CE3.5sq-3C E2sq×2", 125, 15},
                        {21260, 2, "TKEE0.4-30P", 135, 15},
                        {28610, 1, "CV100sq-4C", 124, 15},
                        {20687, 3, "6.6kV-CET38sq", 129, 15},
                        {28697, 3, "6.6kV-EM-FPT38sq", 128, 15},
                        {20323, 1, "CE100q×3", 125, 15},
                        {21115, 2, "CPEE0.9-10", 134, 15},
                        {30023, 1, "CE5.5sq-3C E5,5sq", 125, 15},
                        {22306, 1, "FP14sq", 142, 15},
                        {30626, 1, "Z", 120, 15}});
  EXPECT_EQ(cables.FindByNo(20302), nullptr);
  // Repeated names keep their own numbers.
  EXPECT_EQ(cables.FindByNo(21127)->name, cables.FindByNo(21129)->name);
  EXPECT_EQ(cables.FindByNo(30093)->name, "CE-T100sq E38sq");
  EXPECT_EQ(cables.FindByNo(30373)->name, "CE-T100sq E38sq");

  // The second 20652 follows the first and is reached only by position.
  std::size_t at = cables.IndexOfNo(20652);
  EXPECT_EQ(cables.GetAt(at + 1), CIndexString(20652, 1, "CE3.5sq-3C E3.5sq×2", 125, 15, {20503, 20202, 20202}));

  // Group codes: 2 for 20901..21718, 3 for the twelve 6.6 kV cables.
  int group3 = 0;
  for (const auto& e : cables.Entries()) {
    SCOPED_TRACE(e.number);
    EXPECT_EQ(e.lineWidth, 15);
    // The check runs one way: a number in the range must have code 2, but code 2 on a number
    // outside it would not fail here.
    if (e.number >= 20901 && e.number <= 21718) {
      EXPECT_EQ(e.groupCode, 2);
    }
    if (e.groupCode == 3) ++group3;
  }
  EXPECT_EQ(group3, 12);
}

TEST(BuiltinCatalogues, CableLinks) {
  CCableList cables;
  // The links are compared in order and with repeats, since a repeated number stands for a further
  // wire of the same kind: 20221 is two of 20102, and 20241 is three. Links(7, 28192) is seven
  // times 28192; in braces it would be the two numbers 7 and 28192.
  struct Case {
    std::uint16_t number;
    Links links;
  } cases[] = {
      {20100, {}},
      {20101, {}},
      {20221, {20102, 20102}},
      {20241, {20102, 20102, 20102}},
      {20331, {20308, 20308, 20308, 20204}},
      {20621, {20601, 20204}},
      {20706, {20701, 20701, 20702}},
      {20841, {20801, 20801}},
      {28225, Links(7, 28192)},
      {28251, {28193, 28193, 28193}},
      {28262, {28202, 28202}},
      {30001, {20501, 20202}},
      {30023, {20504, 20204}},
      {30331, {20601, 20204, 20204}},
      // Rows whose links do not follow their names, kept as files know them.
      {28882, {28857, 28857}},
      {28883, {28871, 28871, 28871}},
      {30121, {20608, 20207}},
      {30302, {20504, 20203, 20203}},
      {30373, {20605, 20208, 20208}},
      {30401, {20608, 20207, 20207}},
      {30626, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.number);
    // AppendLinks adds to what the list already holds, so each case starts with an empty one.
    Links got;
    cables.FindByNo(c.number)->AppendLinks(got);
    EXPECT_EQ(got, c.links);
  }
  int linked = 0;
  for (const auto& e : cables.Entries()) {
    if (e.links.empty()) continue;
    ++linked;
    // Every link must lead to an entry of the same catalogue that has no links itself. The
    // built-in composites are thus one level deep, and 20331, for example, leads straight to three
    // of 20308 and one of 20204.
    for (auto l : e.links) {
      SCOPED_TRACE(e.number);
      const CIndexString* component = cables.FindByNo(l);
      ASSERT_NE(component, nullptr);
      EXPECT_TRUE(component->links.empty());
    }
  }
  // The total guards the rows not named above: a row that lost or gained all its links would
  // change it.
  EXPECT_EQ(linked, 297);
}

TEST(BuiltinCatalogues, NumbersUniqueExceptTheRepeatedCable) {
  // The places are not listed on their own, because the conduits begin with the same entries.
  for (const CMaterialList& list : {CMaterialList(CDengenList()), CMaterialList(CKNoList()),
                                    CMaterialList(CPipeList()), CMaterialList(CWorkFormList()),
                                    CMaterialList(CCableList())}) {
    // A multiset keeps repeats, so count gives how often a number occurs. The loop meets 20652
    // twice and expects 2 each time; any other number must give 1.
    std::multiset<std::uint16_t> numbers;
    for (const auto& e : list.Entries()) numbers.insert(e.number);
    for (auto n : numbers) {
      SCOPED_TRACE(n);
      EXPECT_EQ(numbers.count(n), n == 20652 ? 2u : 1u);
    }
  }
}

}  // namespace
