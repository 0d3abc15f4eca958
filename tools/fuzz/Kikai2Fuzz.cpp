// libFuzzer target over the equipment texts "kikai2.csv": the records read
// are looked up as the quantity pages and the name catalogue look them up.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "FuzzFile.h"
#include "catalog/Kouudata.h"
#include "catalog/edit/NameCatalogue.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteInput(data, size, "kikai2.csv");
  CKouudata equipment;
  if (!equipment.ReadFile(path)) {
    if (!equipment.Records().empty()) std::abort();
    return 0;
  }
  for (const CStringTable1331& head : equipment.GroupHeads()) {
    if (head.Code.size() >= 8 && NameCatalogue::FindEquipmentByCode("M0-" + head.Code.substr(2), equipment).empty())
      (void)NameCatalogue::SizeTextsOf(head.Name, equipment);
  }
  if (!equipment.Records().empty()) (void)NameCatalogue::SizeTextsOf(equipment.Records().back().Name, equipment);
  return 0;
}
