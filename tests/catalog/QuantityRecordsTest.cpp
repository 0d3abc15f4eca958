// Quantity records of the wiring summary and their derived lists.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "catalog/CableList.h"
#include "catalog/ElDataList.h"
#include "catalog/KNoList.h"
#include "catalog/PipeList.h"
#include "catalog/WorkFormList.h"
#include "geometry/util/CompensatedSum.h"
#include "geometry/util/Expression.h"
#include "platform/Archive.h"

namespace {

CIndexString E(std::uint16_t number, const char* name = "", std::uint8_t group = 0) {
  return CIndexString(number, group, name, 200, 15, {});
}

// A wiring record: power source, circuit, cable, conduit, work form.
struct Wiring {
  const char* name;
  const char* spec;
  CIndexString source, circuit, cable, conduit, form;
  std::string t1, t2, t3;
  int subKey = 0;
};

void Add(CElDataList& list, const Wiring& w, int index = 0) {
  list.AddRecord(index, w.name, w.spec, w.source, w.circuit, w.cable, w.conduit, w.form, w.t1, w.t2, w.t3, w.subKey,
                 0, 0, 0, 0);
}

TEST(QuantityRecord, KeysAndValues) {
  CElData r(0, "A", "B", E(1), E(2), E(20102), E(10101), E(30000), "2+3", "", "1.5", 2, 0, 0, 0, 0);
  EXPECT_EQ(r.GetKey1(), "AB000001000002020102010101030000002");
  EXPECT_EQ(r.GetKey2(), "AB000001000002020102010101030000");
  EXPECT_EQ(r.GetKey3(), "020102010101030000");
  EXPECT_EQ(r.GetKey4(), "020102030000");
  EXPECT_DOUBLE_EQ(r.GetValue1(), 5);
  EXPECT_DOUBLE_EQ(r.GetValue2(), 0);
  EXPECT_DOUBLE_EQ(r.GetValue3(), 1.5);

  CElData digits(0, "", "", E(1), E(2), E(3), E(4), E(5), "", "", "", 0, 0, 0, 0, 0);
  EXPECT_EQ(digits.GetKey1().size(), 33u);
  EXPECT_EQ(digits.GetKey2().size(), 30u);
  CElData big(0, "", "", E(1), E(2), E(3), E(4), E(5), "", "", "", 1000, 0, 0, 0, 0);
  EXPECT_EQ(big.GetKey1().size(), 34u);
  CElData negative(0, "", "", E(1), E(2), E(3), E(4), E(5), "", "", "", -5, 0, 0, 0, 0);
  EXPECT_EQ(negative.GetKey1().substr(30), "-05");

  // Copies keep the keys; replacing a text evaluates it but keeps the keys.
  CElData copy = r;
  copy.SetSizeText(1, "7*2");
  EXPECT_DOUBLE_EQ(copy.GetValue1(), 14);
  EXPECT_EQ(copy.GetKey1(), r.GetKey1());
}

TEST(QuantityRecord, StoredFormKeepsKeysOneAndThree) {
  CElData r(7, "名前", "仕様", CIndexString(1, 1, "単相", 211, 15, {}), E(2), CIndexString(20221, 1, "IE", 1, 2, {20102, 20102}),
            E(10101), E(30000), "1+1", "2", "", 3, 1.5, 2.5, 3.5, 4.5);
  CArchive ar;
  r.Store(ar);
  CArchive in(ar.Data());
  CElData back;
  back.Load(in);
  EXPECT_TRUE(in.AtEnd());
  EXPECT_EQ(back.GetSourceIndex(), 7);
  EXPECT_EQ(back.GetName(), "名前");
  EXPECT_EQ(back.GetIndex3(), r.GetIndex3());
  EXPECT_EQ(back.GetSizeText1(), "1+1");
  EXPECT_DOUBLE_EQ(back.GetValue1(), 2);
  EXPECT_EQ(back.GetKey1(), r.GetKey1());
  EXPECT_EQ(back.GetKey3(), r.GetKey3());
  EXPECT_EQ(back.GetKey2(), "");
  EXPECT_EQ(back.GetKey4(), "");
  EXPECT_DOUBLE_EQ(back.GetExtra(4), 4.5);
}

TEST(QuantityRecordList, EmptyAndUnusableRecords) {
  CElDataList list;
  list.AddCopy(CElData());  // empty key 1: left out of every derived list
  list.SortByKey1();
  list.SortByKey3();
  list.MergeByKey2();
  list.MergeByKey3();
  list.ExpandCompositeCables(CCableList(), CPipeList(), CWorkFormList());
  CMaterialList names;
  CElDataList pairs;
  list.CollectNamePairs(names, pairs);
  EXPECT_EQ(list.Records().size(), 1u);
  EXPECT_TRUE(list.SortedByKey1().empty());
  EXPECT_TRUE(list.SortedByKey3().empty());
  EXPECT_TRUE(list.MergedByKey2().empty());
  EXPECT_TRUE(list.MergedByKey3().empty());
  EXPECT_TRUE(list.Expanded().empty());
  EXPECT_EQ(names.GetCount(), 0u);
  EXPECT_TRUE(pairs.Records().empty());
}

TEST(QuantityRecordList, SortOrderIsCodePage932CharacterOrder) {
  // Byte order would put half-width "ｱ" (A1) after "亜" (88 9F); character
  // order puts it before (0xA1 < 0x889F).
  CElDataList list;
  for (const char* name : {"亜", "ｱ", "B", "A"}) Add(list, {name, "", E(1), E(2), E(3), E(4), E(5), "1", "", ""});
  list.SortByKey1();
  std::vector<std::string> order;
  for (const auto& r : list.SortedByKey1()) order.push_back(r.GetName());
  EXPECT_EQ(order, (std::vector<std::string>{"A", "B", "ｱ", "亜"}));
  list.SortByKey1();  // again: the same list
  EXPECT_EQ(list.SortedByKey1().size(), 4u);
  EXPECT_EQ(list.SortedByKey1()[2].GetName(), "ｱ");
}

TEST(QuantityRecordList, EqualKeysKeepTheirListOrderWhateverElseDiffers) {
  // Entries of equal numbers but other names: other records, equal keys.
  CElDataList list;
  Add(list, {"G", "L", E(1), E(2), E(3, "x"), E(4), E(5), "1", "", ""});
  Add(list, {"G", "L", E(1), E(2), E(3, "y"), E(4), E(5), "2", "", ""});
  Add(list, {"G", "L", E(1), E(2), E(3, "x"), E(4), E(5), "3", "", ""});
  Add(list, {"G", "L", E(1), E(2), E(2, "z"), E(4), E(5), "0", "", ""});  // a lower key, added last
  list.SortByKey1();
  list.SortByKey3();
  list.MergeByKey2();
  list.MergeByKey3();
  for (const auto* sorted : {&list.SortedByKey1(), &list.SortedByKey3()}) {
    std::string texts;
    for (const auto& r : *sorted) texts += r.GetSizeText1();
    EXPECT_EQ(texts, "0123");
  }
  for (const auto* merged : {&list.MergedByKey2(), &list.MergedByKey3()}) {
    ASSERT_EQ(merged->size(), 2u);
    EXPECT_EQ((*merged)[1].GetSizeText1(), "1+2+3");
    EXPECT_EQ((*merged)[1].GetIndex3().name, "x");  // the first record's
  }
}

TEST(QuantityRecordList, SortedListsKeepTheirRecordsWhenTheRawListChanges) {
  CElDataList list;
  Add(list, {"G", "L", E(1), E(2), E(3), E(4), E(5), "2", "", ""});
  Add(list, {"G", "L", E(1), E(1), E(3), E(4), E(5), "1", "", ""});
  list.SortByKey1();
  list.SortByKey3();
  // Neither a record added since, nor emptying the raw list, nor a copy
  // of the list changes what the sorted lists hold and the merges read.
  Add(list, {"G", "L", E(0), E(0), E(3), E(4), E(5), "0", "", ""});
  CElDataList copy = list;
  list.RemoveAllRecords();
  Add(list, {"G", "L", E(0), E(0), E(0), E(0), E(0), "9", "", ""});
  for (CElDataList* l : {&list, &copy}) {
    l->MergeByKey2();
    l->MergeByKey3();
    auto texts = [](const std::vector<CElData>& records) {
      std::string joined;
      for (const auto& r : records) joined += r.GetSizeText1() + "|";
      return joined;
    };
    EXPECT_EQ(texts(l->SortedByKey1()), "1|2|");
    EXPECT_EQ(texts(l->SortedByKey3()), "2|1|");
    EXPECT_EQ(texts(l->MergedByKey2()), "1|2|");
    EXPECT_EQ(texts(l->MergedByKey3()), "2+1|");
  }
  EXPECT_EQ(copy.Records().size(), 3u);
}

TEST(QuantityRecordList, RecordsNotAsBuiltAreRebuiltInTheDerivedLists) {
  CElDataList list;
  Add(list, {"G", "L", E(1), E(2), E(3), E(4), E(5), "2+3", "", ""});
  CElData typed = list.Records()[0];
  typed.SetSizeText(1, "2+3", 99);  // a value that is not the text's
  list.AddCopy(typed);
  CArchive ar;
  list.Records()[0].Store(ar);
  CArchive in(ar.Data());
  CElData loaded;
  loaded.Load(in);  // keys 2 and 4 not stored
  list.AddCopy(loaded);
  EXPECT_DOUBLE_EQ(list.Records()[1].GetValue1(), 99);
  EXPECT_EQ(list.Records()[2].GetKey2(), "");
  list.SortByKey1();
  list.MergeByKey2();
  ASSERT_EQ(list.SortedByKey1().size(), 3u);
  for (const auto& r : list.SortedByKey1()) {
    EXPECT_DOUBLE_EQ(r.GetValue1(), 5);
    EXPECT_EQ(r.GetKey2(), "GL000001000002000003000004000005");
  }
  ASSERT_EQ(list.MergedByKey2().size(), 1u);
  EXPECT_EQ(list.MergedByKey2()[0].GetSizeText1(), "2+3+2+3+2+3");
  EXPECT_DOUBLE_EQ(list.MergedByKey2()[0].GetValue1(), 15);
}

TEST(QuantityRecordList, RecordLikeAnotherIsTheRecordOfItsFields) {
  CElData first(4, "G", "L", E(1, "a"), E(2), CIndexString(20221, 1, "IE", 1, 2, {20102, 20102}), E(4), E(5), "9",
                "", "", 3, 1.5, 0, 0, 2.5);
  CElData loaded;  // keys 2 and 4 not stored
  CArchive ar;
  first.Store(ar);
  CArchive in(ar.Data());
  loaded.Load(in);
  for (const CElData* like : {&first, &loaded}) {
    CElDataList list;
    list.AddRecordLike(*like, 7, "1+2", "1+2", "x");
    const CElData& r = list.Records().at(0);
    const CElData built(7, "G", "L", E(1, "a"), E(2), CIndexString(20221, 1, "IE", 1, 2, {20102, 20102}), E(4), E(5),
                        "1+2", "1+2", "x", like == &first ? 3 : 0, 1.5, 0, 0, 2.5);
    EXPECT_EQ(r.GetSourceIndex(), 7);
    for (int n = 1; n <= 5; ++n) EXPECT_EQ(r.GetIndex(n), built.GetIndex(n)) << n;
    for (int n = 1; n <= 3; ++n) {
      EXPECT_EQ(r.GetSizeText(n), built.GetSizeText(n)) << n;
      EXPECT_DOUBLE_EQ(r.GetValue(n), built.GetValue(n)) << n;
    }
    for (int n = 1; n <= 4; ++n) EXPECT_DOUBLE_EQ(r.GetExtra(n), built.GetExtra(n)) << n;
    EXPECT_EQ(r.GetKey1(), built.GetKey1());
    EXPECT_EQ(r.GetKey2(), built.GetKey2());
    EXPECT_EQ(r.GetKey4(), built.GetKey4());
    EXPECT_TRUE(r.IsAsBuilt());
  }
}

TEST(QuantityRecordList, MergeJoinsQuantityTexts) {
  CElDataList list;
  Wiring w{"G", "L", E(1), E(2), E(20101), E(10100, "PF16", 4), E(30100, "", 1), "12.5", "12.5", "", 1};
  Add(list, w, 0);
  w.t1 = "3", w.t2 = "", w.t3 = "2H", w.subKey = 2;
  Add(list, w, 1);
  w.t1 = "4+1", w.t2 = "4+1", w.t3 = "", w.subKey = 1;
  Add(list, w, 2);
  Wiring other{"G", "L", E(1), E(3), E(20101), E(10100, "PF16", 4), E(30100, "", 1), "", "", "", 0};
  Add(list, other, 3);
  list.SortByKey1();
  ASSERT_EQ(list.SortedByKey1().size(), 4u);
  list.MergeByKey2();
  ASSERT_EQ(list.MergedByKey2().size(), 2u);
  const CElData& m = list.MergedByKey2()[0];
  EXPECT_EQ(m.GetSizeText1(), "12.5+4+1+3");  // key-1 order: sub-keys 1, 1, 2
  EXPECT_DOUBLE_EQ(m.GetValue1(), 20.5);
  EXPECT_EQ(m.GetSizeText2(), "12.5+4+1");
  EXPECT_EQ(m.GetSizeText3(), "2H");
  EXPECT_EQ(m.GetSourceIndex(), 0);
  EXPECT_EQ(list.MergedByKey2()[1].GetSizeText1(), "");
  EXPECT_DOUBLE_EQ(list.MergedByKey2()[1].GetValue1(), 0);

  list.SortByKey3();
  list.MergeByKey3();
  ASSERT_EQ(list.MergedByKey3().size(), 1u);
  EXPECT_EQ(list.MergedByKey3()[0].GetSizeText1(), "12.5+3+4+1+");  // the empty text joins too
  EXPECT_DOUBLE_EQ(list.MergedByKey3()[0].GetValue1(), 20.5);
}

TEST(QuantityRecordList, ExpansionIntoWiresAndConduits) {
  // The cables' catalogue names 20102 otherwise than the built-in list and
  // holds a cable of its own, 30627.
  CCableList cables;
  ASSERT_TRUE(cables.UpdateEntry(20102, 1, "IE1.6mm-改", 123, 15, {}));
  cables.AddEntry(30627, 3, "ZZ線", 200, 15, {});
  CElDataList list;
  // Composite 20221 (two IE1.6mm and the catalogue's own ZZ線) in a PF
  // conduit, 15 long.
  Add(list, {"", "", E(1), E(2), CIndexString(20221, 3, "IE1.6mm×2+ZZ", 123, 15, {20102, 20102, 30627}),
             E(10100, "PF16", 4), E(30100, "", 1), "15", "", ""});
  // A plain cable in a bare place of group 0 gives no wire record.
  Add(list, {"", "", E(1), E(2), E(20101, "renamed"), E(10000, "", 0), E(30100, "", 1), "9", "", ""});
  // A plain cable in a bare place of group 6 gives its own entry.
  Add(list, {"", "", E(1), E(2), E(20101, "renamed"), E(10006, "管内", 6), E(30200, "", 2), "1234567.5", "", ""});
  // A value joins with all its digits.
  Add(list, {"", "", E(1), E(2), E(20101, "renamed"), E(10006, "管内", 6), E(30300, "", 3), "12.3456789", "", ""});
  list.SortByKey3();
  list.MergeByKey3();
  list.ExpandCompositeCables(cables, CPipeList(), CWorkFormList());
  const auto& x = list.Expanded();
  ASSERT_EQ(x.size(), 4u);
  // In key-3 order: the conduit 10100 with the work form of group 1.
  EXPECT_EQ(x[0].GetIndex3().number, 10100);
  EXPECT_EQ(x[0].GetIndex5().name, "隠ぺい");
  EXPECT_EQ(x[0].GetSizeText1(), "15");
  // The plain cable keeps its record's entry (name included), at "管内".
  EXPECT_EQ(x[1].GetIndex3().name, "renamed");
  EXPECT_EQ(x[1].GetIndex5().name, "管内");
  EXPECT_EQ(x[1].GetSizeText1(), "1234567.5+12.3456789");
  EXPECT_DOUBLE_EQ(x[1].GetValue1(), 1234567.5 + 12.3456789);
  // Wire 20102 at "PF内", as the catalogue names it, once per link.
  EXPECT_EQ(x[2].GetIndex3().number, 20102);
  EXPECT_EQ(x[2].GetIndex3().name, "IE1.6mm-改");
  EXPECT_EQ(x[2].GetIndex5().name, "PF内");
  EXPECT_EQ(x[2].GetSizeText1(), "15+15");
  EXPECT_DOUBLE_EQ(x[2].GetValue1(), 30);
  // The component the built-in list lacks is totalled too.
  EXPECT_EQ(x[3].GetIndex3().number, 30627);
  EXPECT_EQ(x[3].GetIndex3().name, "ZZ線");
  EXPECT_EQ(x[3].GetIndex5().name, "PF内");
  EXPECT_EQ(x[3].GetSizeText1(), "15");
}

TEST(QuantityRecordList, ExpandedTextsReadBackAsTheirValues) {
  // A cable of two wires: each wire's part as it is shown where that reads
  // back as it, a large decimal too, and a part that is no decimal with
  // every digit it needs, so that the wire's text reads as its total.
  const struct {
    const char* text;
    const char* written;
  } cases[] = {{"0.799", "0.799"},
               {"6241451709994000000", "6241451709994000000"},
               {"1/3", "0.3333333333333333"},
               {"5/3", "1.6666666666666667"}};
  for (const auto& c : cases) {
    CElDataList list;
    Add(list, {"", "", E(1), E(2), CIndexString(20221, 1, "IE1.6mm×2", 123, 15, {20102, 20102}),
               E(10100, "PF16", 4), E(30100, "", 1), c.text, "", ""});
    list.SortByKey3();
    list.MergeByKey3();
    list.ExpandCompositeCables(CCableList(), CPipeList(), CWorkFormList());
    const auto wire = std::find_if(list.Expanded().begin(), list.Expanded().end(),
                                   [](const CElData& r) { return r.GetIndex3().number == 20102; });
    ASSERT_NE(wire, list.Expanded().end()) << c.text;
    EXPECT_EQ(wire->GetSizeText1(), std::string(c.written) + "+" + c.written);
    EXPECT_EQ(EvaluateJoinedCalculation(wire->GetSizeText1()), wire->GetValue1()) << c.text;
  }
}

TEST(QuantityRecordList, ValuesAreWrittenAsTheirDecimalSums) {
  // A sum of 100000 tenths: 10000.000000018848 as a plain sum of doubles.
  CompensatedSum tenths;
  for (int i = 0; i < 100000; ++i) tenths.Add(0.1);
  const struct {
    double value;
    const char* text;
  } cases[] = {{3.2 * 3, "9.6"},
               {3.2 * 3 + 100000.3, "100009.9"},
               {700096.3 + 700096.3, "1400192.6"},
               {1e6, "1000000"},
               {1e20, "100000000000000000000"},
               {tenths.Value(), "10000"},
               {1.0 / 3.0, "0.333333333333333"},
               {0.000001, "0.000001"},
               {-2.5, "-2.5"},
               {-0.0000001, "-0.0000001"},
               {std::numeric_limits<double>::quiet_NaN(), "0"},
               {std::numeric_limits<double>::infinity(), "0"}};
  for (const auto& c : cases) EXPECT_EQ(CElDataList::FormatValue(c.value), c.text) << c.text;
}

TEST(QuantityRecordList, NamePairsAndStoredForm) {
  CKNoList circuits;
  CElDataList list;
  CIndexString source(1, 1, "単相100V(L1)", 211, 15, {});
  for (int c : {10, 10, 11}) {
    Add(list, {"G", "L", source, *circuits.FindByNo(static_cast<std::uint16_t>(c)), E(20101), E(10100, "", 4),
               E(30100, "", 1), "1", "", ""});
  }
  list.SortByKey1();
  CMaterialList names;
  names.AddEntry(10, 0, "present", 0, 0, {});
  CElDataList pairs;
  list.CollectNamePairs(names, pairs);
  ASSERT_EQ(names.GetCount(), 3u);
  EXPECT_EQ(names.GetAt(1).name, "01");
  EXPECT_EQ(names.GetAt(2).name, "02");
  ASSERT_EQ(pairs.Records().size(), 2u);
  EXPECT_EQ(pairs.Records()[0].GetName(), "単相100V(L1)01");

  list.MergeByKey2();
  CArchive ar;
  list.Serialize(ar);
  CArchive in(ar.Data());
  CElDataList back;
  back.Serialize(in);
  EXPECT_EQ(back.Records().size(), 3u);
  EXPECT_EQ(back.SortedByKey1().size(), 3u);
  EXPECT_EQ(back.MergedByKey2().size(), 2u);
  EXPECT_EQ(back.MergedByKey2()[0].GetSizeText1(), "1+1");

  // A damaged stored form throws and leaves the lists as they were.
  for (std::size_t n : {std::size_t{0}, std::size_t{2}, ar.Data().size() / 2, ar.Data().size() - 1}) {
    SCOPED_TRACE(n);
    std::string cut = ar.Data().substr(0, n);
    CArchive bad(cut);
    EXPECT_THROW(back.Serialize(bad), CArchiveException);
    EXPECT_EQ(back.Records().size(), 3u);
  }
}

}  // namespace
