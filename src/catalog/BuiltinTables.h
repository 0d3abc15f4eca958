#pragma once
/// The fixed tables that the catalogue classes load as their built-in
/// contents.  The rows are kept in the data files src/resources/tables/*.tsv,
/// from which tools/gen_builtin_tables.py writes the definitions at build
/// time; the classes turn the rows into entries.
///
/// Texts are UTF-8.  The rows keep the order in which the lists append them,
/// which is the order the option pages show.

#include <cstddef>
#include <cstdint>

namespace catalog::builtin {

/// One catalogue entry: the links are `linkCount` numbers from
/// `kCatalogueLinks[linkOffset]` on.
struct BuiltinCatalogueRow {
  std::uint16_t number;
  std::uint8_t group;
  const char* name;
  std::uint16_t colorNo;
  std::uint16_t width;
  std::uint16_t linkOffset;
  std::uint8_t linkCount;
};

extern const BuiltinCatalogueRow kDengenRows[];
extern const std::size_t kDengenRowsCount;
extern const BuiltinCatalogueRow kKNoRows[];
extern const std::size_t kKNoRowsCount;
extern const BuiltinCatalogueRow kProtectionRows[];
extern const std::size_t kProtectionRowsCount;
extern const BuiltinCatalogueRow kPipeRows[];
extern const std::size_t kPipeRowsCount;
extern const BuiltinCatalogueRow kWorkFormRows[];
extern const std::size_t kWorkFormRowsCount;
extern const BuiltinCatalogueRow kCableRows[];
extern const std::size_t kCableRowsCount;
extern const std::uint16_t kCatalogueLinks[];
extern const std::size_t kCatalogueLinksCount;

/// One built-in pen number; only the refrigerant pairs have links (two).
struct BuiltinPenRow {
  std::uint32_t number;
  const char* name;
  std::uint16_t width;
  std::uint16_t colorNo;
  std::uint8_t linkCount;
  std::uint16_t links[2];
};

extern const BuiltinPenRow kPenRows[];
extern const std::size_t kPenRowsCount;

/// A short refrigerant name "<liquid>x<gas>" that the oldest pen-table text
/// used; it reads as "L<liquid>×G<gas>".
struct RefrigerantPair {
  const char* liquid;
  const char* gas;
};

extern const RefrigerantPair kRefrigerantPairs[];
extern const std::size_t kRefrigerantPairsCount;

/// Sub-item places and items; the table is every place with every item.
struct CodeAndName {
  const char* code;
  const char* name;
};

extern const CodeAndName kSaimokuPlaces[];
extern const std::size_t kSaimokuPlacesCount;
extern const CodeAndName kSaimokuItems[];
extern const std::size_t kSaimokuItemsCount;

}  // namespace catalog::builtin
