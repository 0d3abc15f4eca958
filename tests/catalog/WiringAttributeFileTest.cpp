// The archive form of a catalogue and the ".es1" wiring attribute file.
#include <gtest/gtest.h>

#include <filesystem>

#include "catalog/CableList.h"
#include "catalog/KNoList.h"
#include "platform/Archive.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"

#include "CatalogTestSupport.h"

namespace {

// Checks how material lists are turned into archive bytes, saved to ".es1" files, read back and
// merged. Hex and Unhex let the tests state byte layouts as readable text, and Sample supplies a
// small list with and without links. The layout tests pin the exact bytes, and the damage tests
// then alter or cut those bytes and expect the list to stay unchanged. The last test covers
// lookups, updates and copying in memory, including what happens to the built-in flag.
std::string Hex(const std::string& s) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  // The unsigned type matters: a byte such as 0xFF held in a signed char would give a negative
  // index into digits.
  for (unsigned char c : s) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

// Reverses Hex. Spaces between pairs are skipped, so literals can be split freely across lines,
// but a space inside a pair would break the reading. A single digit left at the end is dropped.
std::string Unhex(const std::string& hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size();) {
    if (hex[i] == ' ') {
      ++i;
      continue;
    }
    out.push_back(static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16)));
    i += 2;
  }
  return out;
}

// Three entries are needed by the damage tests: the first one writes the class name in full, and
// the later ones refer back to it with the tag 01 80.
CMaterialList Sample() {
  CMaterialList list;
  list.AddEntry(20101, 1, "IE1.2mm", 123, 15, {});
  list.AddEntry(20221, 3, "IE1.6mm×2", 123, 15, {20102, 20102});
  list.AddEntry(7, 0, "", 200, 15, {0, 20202});
  return list;
}

TEST(WiringAttributeFile, BuiltinCablesGiveTheKnownBytes) {
  std::string bytes = CCableList().ToBytes();
  // Little-endian: flag 1, reserved value -1, then count 0x0352 = 850. FF FF introduces a class
  // with schema 0x64 and a 12-byte name. The first entry is 0x4E84 = 20100, group 0, name "-",
  // colour 0x78 = 120, width 15, no links. The second entry starts with 01 80, meaning the class
  // already named, so the name is not repeated.
  std::string start =
      "01 00 00 00 FF FF FF FF 52 03 FF FF 64 00 0C 00 43 49 6E 64 65 78 53 74 72 69 6E 67 "
      "84 4E 00 00 00 01 2D 78 00 0F 00 00 00 "
      "01 80 85 4E 00 00 01 07 49 45 31 2E 32 6D 6D 7B 00 0F 00 00 00";
  ASSERT_GT(bytes.size(), Unhex(start).size());
  EXPECT_EQ(Hex(bytes.substr(0, Unhex(start).size())), start);
  // The last four bytes are the two 16-bit counts of the empty second and third arrays.
  EXPECT_EQ(Hex(bytes.substr(bytes.size() - 4)), "00 00 00 00");
}

TEST(WiringAttributeFile, EntryAndListLayout) {
  // An empty list still takes 14 bytes: the flag, the reserved value and three 16-bit counts of
  // zero.
  EXPECT_EQ(Hex(CMaterialList().ToBytes()), "00 00 00 00 FF FF FF FF 00 00 00 00 00 00");

  struct Case {
    const char* name;
    CIndexString entry;
    std::string expect;  // the entry body
  } cases[] = {
      {"no links", CIndexString(1, 2, "A", 3, 4, {}), "01 00 00 00 02 01 41 03 00 04 00 00 00"},
      {"two links", CIndexString(1, 2, "", 3, 4, {20102, 20102}),
       "01 00 00 00 02 00 03 00 04 00 02 00 86 4E 86 4E"},
      {"double-byte name in code page 932", CIndexString(1, 0, "×", 0, 0, {}),
       "01 00 00 00 00 02 81 7E 00 00 00 00 00 00"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CArchive ar;
    c.entry.Store(ar);
    EXPECT_EQ(Hex(ar.Data()), c.expect);
    // The expected bytes prove only the writing side; loading them into a fresh entry proves that
    // both directions agree.
    CArchive in(ar.Data());
    CIndexString back;
    back.Load(in);
    EXPECT_EQ(back, c.entry);
  }
  CArchive ar;
  CIndexString(1, 0, std::string(255, 'x'), 0, 0, {}).Store(ar);
  // Offset 5 skips the 4-byte number and the group byte. A length byte of FF announces a 16-bit
  // length, so a name of exactly 255 bytes cannot use the short form and is written as FF, then FF
  // 00.
  EXPECT_EQ(Hex(ar.Data().substr(5, 3)), "FF FF 00");
}

TEST(WiringAttributeFile, SaveAndLoadRoundTrip) {
  testsupport::TempDir dir;
  std::string path = (dir / "sub/folder/plan.es1").string();  // folders are created
  CCableList cables;
  cables.AddEntry(40000, 3, "名前,\"引用\"", 1, 2, {20102, 0});
  ASSERT_TRUE(cables.SaveToFile(path));

  CKNoList other;  // flag 1, 256 circuits: all replaced
  std::string error;
  ASSERT_EQ(other.LoadFromFile(path, &error), 1) << error;
  EXPECT_EQ(other.Entries(), cables.Entries());
  EXPECT_EQ(other.BuiltinFlag(), 1);
  EXPECT_EQ(other.ReservedValue(), -1);
  EXPECT_EQ(other.ToBytes(), cables.ToBytes());
}

TEST(WiringAttributeFile, TheSecondAndThirdArraysAreKept) {
  // Lists of other writers may fill the two spare arrays; a load and a save
  // keep them.
  std::string bytes = Unhex(
      "01 00 00 00 05 00 00 00 00 00 "
      "01 00 FF FF 64 00 0C 00 43 49 6E 64 65 78 53 74 72 69 6E 67 09 00 00 00 00 01 61 01 00 02 00 00 00 "
      "01 00 01 80 0A 00 00 00 00 00 00 00 00 00 00 00");
  // The first array is empty, so the class is introduced in the second, and the third refers to it
  // with 01 80. Class numbering therefore runs across all three arrays of one archive and must not
  // restart for each.
  CMaterialList list;
  std::string error;
  ASSERT_TRUE(list.ReadFromBytes(bytes, &error)) << error;
  EXPECT_EQ(list.GetCount(), 0u);
  ASSERT_EQ(list.SecondArray().size(), 1u);
  EXPECT_EQ(list.SecondArray()[0].name, "a");
  ASSERT_EQ(list.ThirdArray().size(), 1u);
  EXPECT_EQ(list.ThirdArray()[0].number, 10);
  EXPECT_EQ(list.ReservedValue(), 5);
  EXPECT_EQ(list.ToBytes(), bytes);
}

TEST(WiringAttributeFile, DamagedInputLeavesTheListAsItWas) {
  const std::string good = Sample().ToBytes();
  std::string badClass = good;
  // The replacement is also 12 characters long, so the stored name length stays right and only the
  // class name is wrong.
  badClass.replace(badClass.find("CIndexString"), 12, "CIndexStrinX");
  // The count promises one object, but its tag is 00 00, which stands for a null pointer.
  std::string nullObject = Unhex("00 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00");
  std::string backReference = good;
  // Clearing the top bit turns the tag from "new object of class 1" into a reference to something
  // already loaded. The explicit length 2 keeps the zero byte in the replacement.
  backReference.replace(backReference.find("\x01\x80"), 2, std::string("\x01\x00", 2));
  // A 16-bit count of FF FF means that a 32-bit count follows, here 0x7FFFFFFF with no data behind
  // it. Reserving memory for such a count before checking it would be ruinous.
  std::string hugeCount = Unhex("00 00 00 00 FF FF FF FF FF FF FF FF FF 7F");
  std::string hugeLinks = Unhex(
      "00 00 00 00 FF FF FF FF 01 00 FF FF 64 00 0C 00 43 49 6E 64 65 78 53 74 72 69 6E 67 "
      "01 00 00 00 00 00 00 00 00 00 FF FF FF FF FF FF");
  // The name length uses both escapes, FF and then FF FF, before the 32-bit value 0x7FFFFFFF.
  std::string hugeName = Unhex(
      "00 00 00 00 FF FF FF FF 01 00 FF FF 64 00 0C 00 43 49 6E 64 65 78 53 74 72 69 6E 67 "
      "01 00 00 00 00 FF FF FF FF FF FF 7F 00 00");
  std::string binary;
  // The formula gives the same noise on every run, so a failure can be repeated.
  for (int i = 0; i < 4096; ++i) binary.push_back(static_cast<char>((i * 7919) >> 3));

  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"empty", ""},
      {"header only", good.substr(0, 8)},
      {"class of another name", badClass},
      {"absent object", nullObject},
      {"reference to an earlier object", backReference},
      {"count beyond the data", hugeCount},
      {"link count beyond the data", hugeLinks},
      {"name length beyond the data", hugeName},
      {"binary noise", binary},
      {"a byte after the end", good + '\0'},
  };
  testsupport::TempDir dir;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CKNoList list;
    std::string error;
    EXPECT_FALSE(list.ReadFromBytes(c.bytes, &error));
    EXPECT_FALSE(error.empty());
    std::string path = (dir / "bad.es1").string();
    testsupport::WriteFileBytes(path, c.bytes);
    // Cleared so that the next check sees a message from LoadFromFile and not the one left by
    // ReadFromBytes.
    error.clear();
    EXPECT_EQ(list.LoadFromFile(path, &error), 0);
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(list.MergeFromFile(path), 0);
    EXPECT_EQ(list.Entries(), CKNoList().Entries());
  }
  // A file larger than any catalogue is not read at all.
  catalogtest::MakeSparseFile(dir / "huge.es1", CMaterialList::kMaxFileBytes + 1);
  CKNoList list;
  std::string error;
  EXPECT_EQ(list.LoadFromFile((dir / "huge.es1").string(), &error), 0);
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(list.GetCount(), 256u);

  // Every cut of a good file fails the same way.
  for (std::size_t n = 0; n < good.size(); ++n) {
    SCOPED_TRACE(n);
    CMaterialList list = Sample();
    EXPECT_FALSE(list.ReadFromBytes(good.substr(0, n), nullptr));
    EXPECT_EQ(list.Entries(), Sample().Entries());
  }
}

TEST(WiringAttributeFile, MissingFileAndFailedSave) {
  testsupport::TempDir dir;
  CKNoList list;
  std::string error;
  EXPECT_EQ(list.LoadFromFile((dir / "none.es1").string(), &error), 0);
  EXPECT_EQ(list.MergeFromFile((dir / "none.es1").string()), 0);
  EXPECT_EQ(list.GetCount(), 256u);

  // A folder in the way of the file: reported, nothing replaced.
  std::filesystem::create_directories(dir / "plan.es1" / "keep");
  error.clear();
  EXPECT_FALSE(list.SaveToFile((dir / "plan.es1").string(), &error));
  EXPECT_FALSE(error.empty());
  EXPECT_TRUE(std::filesystem::is_directory(dir / "plan.es1" / "keep"));

  // A file in the way of the folder: the error box names the folder.
  testsupport::WriteFileBytes(dir / "file", "x");
  testsupport::RecordingSink sink;
  EXPECT_FALSE(list.SaveToFile((dir / "file/plan.es1").string()));
  ASSERT_EQ(sink.messages.size(), 1u);
  EXPECT_NE(sink.messages[0].find("保存ディレクトリの作成に失敗しました("), std::string::npos);

}

TEST(WiringAttributeFile, MergeAddsOnlyNewNumbersInFileOrder) {
  testsupport::TempDir dir;
  CMaterialList file;
  file.AddEntry(20101, 1, "changed", 1, 1, {});
  file.AddEntry(50001, 3, "new B", 1, 1, {});
  file.AddEntry(50000, 3, "new A", 1, 1, {});
  std::string path = (dir / "m.es1").string();
  ASSERT_TRUE(file.SaveToFile(path));

  CMaterialList list = Sample();
  // The result 1 means success, not the number of entries added: two are appended here. 20101 is
  // already present and keeps its own name, and 50001 stays ahead of 50000 because nothing is
  // sorted.
  ASSERT_EQ(list.MergeFromFile(path), 1);
  ASSERT_EQ(list.GetCount(), 5u);
  EXPECT_EQ(list.FindByNo(20101)->name, "IE1.2mm");
  EXPECT_EQ(list.GetAt(3).number, 50001);
  EXPECT_EQ(list.GetAt(4).number, 50000);
}

TEST(MaterialList, EntryAndListOperations) {
  CIndexString fresh;
  EXPECT_EQ(fresh, CIndexString(0, 0, "", 200, 15, {}));
  std::vector<std::uint16_t> out{1};
  CIndexString(1, 0, "", 0, 0, {20503, 0, 20202}).AppendLinks(out);
  // Links are added behind what the vector already holds, and the zero in the middle is left out.
  EXPECT_EQ(out, (std::vector<std::uint16_t>{1, 20503, 20202}));

  CMaterialList list = Sample();
  EXPECT_EQ(list.IndexOfNo(20101), 0);
  EXPECT_EQ(list.IndexOfNo(7), 2);
  // An unknown number also gives 0, the same as the first position, so this result cannot show
  // whether a number exists; FindEntry can.
  EXPECT_EQ(list.IndexOfNo(9999), 0);
  // 20101 + 65536 would become 20101 if cut to 16 bits, so the lookup must compare the full value.
  EXPECT_EQ(list.FindEntry(20101 + 65536), nullptr);
  EXPECT_NE(list.FindEntry(20101), nullptr);

  // Positions from 65535 on cannot be given in 16 bits.
  CMaterialList huge;
  for (int i = 0; i < 65536; ++i) huge.AddEntry(static_cast<std::uint16_t>(i), 0, "", 0, 0, {});
  testsupport::RecordingSink sink;
  EXPECT_EQ(huge.IndexOfNo(65534), 65534);
  EXPECT_TRUE(sink.messages.empty());
  // Position 65535 exists in this list, yet the call returns 0 and reports a message, while 65534
  // still works silently.
  EXPECT_EQ(huge.IndexOfNo(65535), 0);
  EXPECT_EQ(sink.messages, (std::vector<std::string>{"IndexToNo Err"}));

  EXPECT_TRUE(list.UpdateEntry(20221, 1, "x", 5, 6, {1, 0}));
  // The group code remains 3 although 1 was passed, and the zero link is stored as given.
  EXPECT_EQ(*list.FindByNo(20221), CIndexString(20221, 3, "x", 5, 6, {1, 0}));
  // An unknown number changes nothing (the first entry is not overwritten).
  EXPECT_FALSE(list.UpdateEntry(9999, 1, "y", 5, 6, {}));
  EXPECT_EQ(list.GetAt(0).name, "IE1.2mm");

  list.AddIfNew(CIndexString(7, 0, "dup", 0, 0, {}));
  list.AddCopy(CIndexString(7, 0, "dup", 0, 0, {}));
  // Only one of the two calls grows the list, from 3 to 4, so a number can occur twice; FindByNo
  // then returns the earlier entry.
  EXPECT_EQ(list.GetCount(), 4u);
  EXPECT_EQ(list.FindByNo(7)->name, "");

  // Assignment keeps the target's flag; self-assignment keeps the entries.
  CCableList cables;
  cables = Sample();
  EXPECT_EQ(cables.BuiltinFlag(), 1);
  EXPECT_EQ(cables.GetCount(), 3u);
  // Through the alias, source and target are one object; an assignment that emptied its target
  // first would lose the three entries.
  auto& self = cables;
  cables = self;
  EXPECT_EQ(cables.GetCount(), 3u);
  // A copy or clone starts with flag 0.
  EXPECT_EQ(CMaterialList(cables).BuiltinFlag(), 0);
  EXPECT_EQ(cables.Clone()->BuiltinFlag(), 0);
  EXPECT_EQ(cables.Clone()->Entries(), cables.Entries());
}

}  // namespace
