/*
 * Checks the byte format of CArchive by writing values, comparing the bytes with fixed strings,
 * and reading them back through a second archive. Objects depend on order: classes and objects
 * draw numbers from one running count, so a reader must take the tags in the sequence they were
 * written. Damaged data must end in a CArchiveException with a cause and an offset. The last tests
 * run the archive over a sink and a source instead of memory, where data comes and goes in pieces
 * and Flush must come before the collected bytes are looked at.
 */
#include "platform/Archive.h"
#include "support/TrickleSource.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <optional>

namespace {

// Takes ints so that values above 0x7F can be listed without a cast; embedded zero bytes are kept,
// which a string literal would cut off.
std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

using testsupport::TrickleSource;

// Keeps what the archive hands over and counts the calls, so a test can see that the data really
// came in several pieces.
struct CollectingSink : CArchiveSink {
  void WriteAll(const char* data, std::size_t size) override {
    bytes.append(data, size);
    ++pieces;
  }
  std::string bytes;
  int pieces = 0;
};

std::string Hex(const std::string& s) {
  static const char* digits = "0123456789ABCDEF";
  std::string out;
  // The bytes are read as unsigned, because a negative char shifted right would give an index
  // before the digits.
  for (unsigned char c : s) {
    if (!out.empty()) out += ' ';
    out += digits[c >> 4];
    out += digits[c & 15];
  }
  return out;
}

TEST(Archive, ScalarsAreLittleEndianAndPacked) {
  CArchive ar;
  ar << std::uint8_t{1} << std::uint16_t{0x0203} << std::uint32_t{0x04050607} << std::int32_t{-1} << 1.0;
  // 1 + 2 + 4 + 4 + 8 = 19 bytes with no padding between them. The double 1.0 is
  // 0x3FF0000000000000, so its low zero bytes come first and F0 3F last.
  EXPECT_EQ(Hex(ar.Data()), "01 03 02 07 06 05 04 FF FF FF FF 00 00 00 00 00 00 F0 3F");
  CArchive in(ar.Data());
  std::uint8_t b;
  std::uint16_t w;
  std::uint32_t d;
  std::int32_t i;
  double x;
  in >> b >> w >> d >> i >> x;
  EXPECT_EQ(b, 1);
  EXPECT_EQ(w, 0x0203);
  EXPECT_EQ(d, 0x04050607u);
  EXPECT_EQ(i, -1);
  EXPECT_EQ(x, 1.0);
  EXPECT_TRUE(in.AtEnd());
}

TEST(Archive, StringLengthForms) {
  struct Case {
    std::size_t length;
    std::string prefix;
  };
  // Lengths up to 254 take one byte. 0xFF announces a 16-bit length, and 0xFFFF in that place a
  // 32-bit one. Length 0xFFFE already needs the long form, because as a 16-bit value it marks a
  // UTF-16 string.
  const Case cases[] = {
      {0, Bytes({0x00})},
      {254, Bytes({0xFE})},
      {255, Bytes({0xFF, 0xFF, 0x00})},
      {0xFFFD, Bytes({0xFF, 0xFD, 0xFF})},
      {0xFFFE, Bytes({0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00})},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.length);
    std::string text(c.length, 'x');
    CArchive ar;
    ar << text;
    EXPECT_EQ(ar.Data().substr(0, c.prefix.size()), c.prefix);
    EXPECT_EQ(ar.Data().size(), c.prefix.size() + c.length);
    CArchive in(ar.Data());
    std::string back;
    in >> back;
    EXPECT_EQ(back, text);
    EXPECT_TRUE(in.AtEnd());
  }
}

TEST(Archive, StringsAreCodePage932InTheFile) {
  CArchive ar;
  ar << std::string("配管");
  // The length byte counts the bytes in the file, four here, and not the two characters.
  EXPECT_EQ(Hex(ar.Data()), "04 94 7A 8A C7");
  // Bytes that are no valid character come back as they were.
  std::string odd = Bytes({0x03, 0x85, 0x40, 0xFF});
  CArchive in(odd);
  std::string text;
  in >> text;
  CArchive out;
  out << text;
  EXPECT_EQ(out.Data(), odd);
}

TEST(Archive, ReadsUtf16Strings) {
  // 0xFF, 0xFFFE marks UTF-16; then the length in characters.
  std::string data = Bytes({0xFF, 0xFE, 0xFF, 0x03, 0x41, 0x00, 0x4D, 0x91, 0xA1, 0x7B});
  CArchive in(data);
  std::string text;
  in >> text;
  // Length 3 means six bytes, low byte first: 41 00 is A, 4D 91 is U+914D and A1 7B is U+7BA1.
  EXPECT_EQ(text, "A配管");
  EXPECT_TRUE(in.AtEnd());
}

TEST(Archive, AStringReadIfChangedIsComparedInItsFormAndBytes) {
  // "A配管" in UTF-16, again, then the same four bytes as an 8-bit string,
  // then an 8-bit "AB".
  const std::string data = Bytes({0xFF, 0xFE, 0xFF, 0x03, 0x41, 0x00, 0x4D, 0x91, 0xA1, 0x7B,  //
                                  0xFF, 0xFE, 0xFF, 0x03, 0x41, 0x00, 0x4D, 0x91, 0xA1, 0x7B,  //
                                  0x06, 0x41, 0x00, 0x4D, 0x91, 0xA1, 0x7B,                    //
                                  0x02, 0x41, 0x42});
  CArchive in(data);
  std::string text, previous;
  // `previous` starts empty and receives the string as it stood in the file, so the first read
  // counts as a change.
  EXPECT_TRUE(in.ReadStringIfChanged(text, previous));
  EXPECT_EQ(text, "A配管");
  // A marker value: an unchanged string must return false and not touch the target, though the
  // archive still moves past it.
  text = "left alone";
  EXPECT_FALSE(in.ReadStringIfChanged(text, previous));
  EXPECT_EQ(text, "left alone");
  EXPECT_TRUE(in.ReadStringIfChanged(text, previous));
  std::string eightBit;
  // Skips the two UTF-16 strings of 10 bytes, then takes the length byte and its 6 bytes. Those
  // bytes equal the earlier ones, but read as 8-bit text they are another string, so the form has
  // to be part of the comparison.
  CArchive(std::string_view(data).substr(20, 7)) >> eightBit;
  EXPECT_EQ(text, eightBit);
  EXPECT_NE(text, "A配管");
  EXPECT_TRUE(in.ReadStringIfChanged(text, previous));
  EXPECT_EQ(text, "AB");
  EXPECT_TRUE(in.AtEnd());
}

TEST(Archive, CountForms) {
  for (std::uint32_t n : {0u, 0xFFFEu, 0xFFFFu, 0x10000u}) {
    CArchive ar;
    ar.WriteCount(n);
    // 0xFFFF in the two-byte field announces the four-byte form, so the count 0xFFFF itself needs
    // six bytes.
    EXPECT_EQ(ar.Data().size(), n < 0xFFFF ? 2u : 6u) << n;
    CArchive in(ar.Data());
    // With 0 the count is not measured against the data left; nothing follows it here. The same
    // 0x10000 read with the default argument is refused as too large further down.
    EXPECT_EQ(in.ReadCount(0), n);
  }
}

TEST(Archive, ObjectTagsShareOneNumbering) {
  CArchive ar;
  ar.WriteCount(3);
  ar.WriteObjectTag("CDataSen", 700);   // class 1, object 2
  ar.WriteObjectTag("CDataEnko", 700);  // class 3, object 4
  ar.WriteObjectTag("CDataSen", 700);   // known class 1, object 5
  ar.WriteObjectTag("CDataEnko", 700);  // known class 3
  // A new class is FF FF, the schema (700 is BC 02), the length of the name and the name. A known
  // one is its number with the top bit set: class 1 gives 0x8001, stored as 01 80, and class 3
  // gives 03 80.
  EXPECT_EQ(Hex(ar.Data()),
            "03 00 FF FF BC 02 08 00 43 44 61 74 61 53 65 6E FF FF BC 02 09 00 43 44 61 74 61 45 6E 6B 6F 01 80 03 80");
  CArchive in(ar.Data());
  EXPECT_EQ(in.ReadCount(), 3u);
  EXPECT_EQ(in.ReadObjectTag(), "CDataSen");
  EXPECT_EQ(in.ObjectSchema(), 700);
  EXPECT_EQ(in.ReadObjectTag(), "CDataEnko");
  EXPECT_EQ(in.ReadObjectTag(), "CDataSen");
  EXPECT_EQ(in.ReadObjectTag(), "CDataEnko");
}

TEST(Archive, LargeIndexesUseTheLongForm) {
  // A class first seen after 0x7FFF objects is referred to in the long form.
  CArchive ar;
  for (int i = 0; i < 0x7FFE; ++i) ar.WriteObjectTag("A", 1);  // class 1, objects 2..0x7FFF
  std::size_t before = ar.Data().size();
  ar.WriteObjectTag("B", 1);  // class 0x8000 (new, short), object 0x8001
  ar.WriteObjectTag("B", 1);
  // The first B tag takes 7 bytes: marker, schema, name length and one letter. In the second,
  // class 0x8000 no longer fits in 15 bits, so 0x7FFF announces a 32-bit value with the top bit
  // set, 0x80008000.
  EXPECT_EQ(Hex(ar.Data().substr(before + 7)), "FF 7F 00 80 00 80");
  CArchive in(ar.Data());
  for (int i = 0; i < 0x7FFE; ++i) ASSERT_EQ(in.ReadObjectTag(), "A");
  EXPECT_EQ(in.ReadObjectTag(), "B");
  EXPECT_EQ(in.ReadObjectTag(), "B");
}

TEST(Archive, HostileInputFailsWithAnOffset) {
  struct Case {
    const char* name;
    std::string data;
    std::function<void(CArchive&)> read;
    CArchiveException::Cause cause;
  };
  auto tag = [](CArchive& ar) { ar.ReadObjectTag(); };
  auto twoTags = [](CArchive& ar) {
    ar.ReadObjectTag();
    ar.ReadObjectTag();
  };
  auto str = [](CArchive& ar) {
    std::string s;
    ar >> s;
  };
  // A complete tag for a new class, which takes number 1 for the class and 2 for its object. The
  // cases that append to it then refer to number 2, once as an object and once as a class.
  const std::string lineClass = Bytes({0xFF, 0xFF, 0xBC, 0x02, 0x01, 0x00, 'A'});
  const Case cases[] = {
      {"truncated double", Bytes({1, 2, 3}), [](CArchive& ar) { double d; ar >> d; },
       CArchiveException::Cause::EndOfFile},
      {"null object", Bytes({0x00, 0x00}), tag, CArchiveException::Cause::Refused},
      {"reference to an earlier object", lineClass + Bytes({0x02, 0x00}), twoTags,
       CArchiveException::Cause::Refused},
      {"reference to a later object", Bytes({0x05, 0x00}), tag, CArchiveException::Cause::BadIndex},
      {"unknown class index", Bytes({0x05, 0x80}), tag, CArchiveException::Cause::BadIndex},
      {"object index used as a class", lineClass + Bytes({0x02, 0x80}), twoTags,
       CArchiveException::Cause::BadIndex},
      {"class name of 64 bytes", Bytes({0xFF, 0xFF, 0x00, 0x00, 64, 0}) + std::string(64, 'A'), tag,
       CArchiveException::Cause::BadClass},
      {"class name beyond the data", Bytes({0xFF, 0xFF, 0x00, 0x00, 10, 0, 'A'}), tag,
       CArchiveException::Cause::EndOfFile},
      {"class name with a control byte", Bytes({0xFF, 0xFF, 0x00, 0x00, 2, 0, 'A', 0x01}), tag,
       CArchiveException::Cause::BadClass},
      {"string longer than the data", Bytes({0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F}), str,
       CArchiveException::Cause::TooLarge},
      {"UTF-16 string longer than the data", Bytes({0xFF, 0xFE, 0xFF, 0x10, 'a', 0}), str,
       CArchiveException::Cause::TooLarge},
      {"count beyond the data", Bytes({0xFF, 0xFF, 0x00, 0x00, 0x01, 0x00}), [](CArchive& ar) { ar.ReadCount(); },
       CArchiveException::Cause::TooLarge},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // From memory, and from a source that gives one byte at a time: the
    // same fault at the same offset.
    std::size_t offsetInMemory = 0;
    // Memory must come first, since its offset is what the run from the source is compared with.
    for (bool fromSource : {false, true}) {
      TrickleSource source(c.data, 1);
      std::optional<CArchive> in;
      if (fromSource)
        in.emplace(source, c.data.size());
      else
        in.emplace(c.data);
      try {
        c.read(*in);
        // Reached when the read returns normally, which would otherwise let the case pass
        // unnoticed.
        ADD_FAILURE() << "no exception";
      } catch (const CArchiveException& e) {
        EXPECT_EQ(e.cause(), c.cause) << e.what();
        EXPECT_LE(e.offset(), c.data.size());
        EXPECT_NE(std::string(e.what()).find("offset"), std::string::npos);
        if (fromSource)
          EXPECT_EQ(e.offset(), offsetInMemory);
        else
          offsetInMemory = e.offset();
      }
    }
  }
}

// Several megabytes of strings, counts, objects and raw bytes, written
// through a sink and read back through a source in uneven pieces, so that
// values of every kind straddle the pieces of both.
TEST(Archive, SinksAndSourcesPassValuesAcrossTheirPieces) {
  // Enough records for i % 70000 to pass 0xFFFF, while i % 300 passes 254, so both the short and
  // the longer forms of counts and strings occur in the stream.
  constexpr int kRecords = 120000;
  auto store = [](CArchive& ar) {
    for (int i = 0; i < kRecords; ++i) {
      ar.WriteObjectTag(i % 2 ? "CDataSen" : "CDataMoji", 700);
      ar << static_cast<std::uint32_t>(i) << (i * 0.5) << std::string(static_cast<std::size_t>(i % 300), static_cast<char>('a' + i % 26));
      ar.WriteCount(static_cast<std::uint32_t>(i % 70000));
    }
    const std::string blob(3 << 20, 'z');  // larger than a piece
    ar << static_cast<std::uint32_t>(blob.size());
    ar.Write(blob.data(), blob.size());
  };
  CArchive inMemory;
  store(inMemory);
  const std::string expected = inMemory.Data();

  CollectingSink sink;
  CArchive piecewise(sink);
  store(piecewise);
  // The offset counts everything written, including what the archive still holds back; the sink
  // has the whole of it only after Flush.
  EXPECT_EQ(piecewise.Offset(), expected.size());
  piecewise.Flush();
  EXPECT_GT(sink.pieces, 3);
  ASSERT_EQ(sink.bytes.size(), expected.size());
  // Compared as a plain truth value, so that a mismatch does not print megabytes of data.
  EXPECT_TRUE(sink.bytes == expected);

  // The piece size bears no relation to the length of the records, so the breaks fall at changing
  // places inside the values.
  TrickleSource source(expected, 777777);
  CArchive in(source, expected.size());
  for (int i = 0; i < kRecords; ++i) {
    ASSERT_EQ(in.ReadObjectTag(), i % 2 ? "CDataSen" : "CDataMoji");
    std::uint32_t n = 0;
    double d = 0;
    std::string text;
    in >> n >> d >> text;
    ASSERT_EQ(n, static_cast<std::uint32_t>(i));
    ASSERT_EQ(d, i * 0.5);
    ASSERT_EQ(text, std::string(static_cast<std::size_t>(i % 300), static_cast<char>('a' + i % 26)));
    ASSERT_EQ(in.ReadCount(0), static_cast<std::uint32_t>(i % 70000));
  }
  std::uint32_t blobSize = 0;
  in >> blobSize;
  // The blob is the last thing in the stream, so its size must equal what is left.
  EXPECT_EQ(in.Remaining(), blobSize);
  in.Skip(blobSize - 10);
  // Rest does not move the position, which is why the ten bytes are skipped afterwards to reach
  // the end.
  EXPECT_EQ(in.Rest(), std::string(10, 'z'));
  in.Skip(10);
  EXPECT_TRUE(in.AtEnd());
}

TEST(Archive, ASourceShorterThanAnnouncedEndsLikeTheData) {
  const std::string data(5000, 'x');
  TrickleSource source(data, 1000);
  CArchive in(source, data.size() + 100);  // the file shrank after it was measured
  in.Skip(4990);
  try {
    // From 4990 the skip goes to 5010, inside the announced 5100 bytes but past the 5000 the
    // source holds. The announced size alone would let it through, so the source running dry has
    // to be reported as the end of the file.
    in.Skip(20);
    ADD_FAILURE() << "no exception";
  } catch (const CArchiveException& e) {
    EXPECT_EQ(e.cause(), CArchiveException::Cause::EndOfFile);
  }
}

}  // namespace
