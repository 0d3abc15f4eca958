/*
 * Turns a class name into a new entity through one constant table, which both lookups scan for an
 * exact, case-sensitive match. One lookup creates the entity at once; the other hands back the
 * table's function uncalled, so one search can serve many entities.
 */
#include "model/EntityRegistry.h"

#include <array>

#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"

namespace {

template <class T>
std::unique_ptr<CData> Make() {
  return std::make_unique<T>();
}

// Texts and dimensions are read right after they are made: their default
// layout would only be replaced.
template <class T>
std::unique_ptr<CData> MakeForReading() {
  // T needs a constructor that takes this tag; CDataSunpou accepts the text's tag too.
  return std::make_unique<T>(CDataMoji::ForReading{});
}

struct Factory {
  std::string_view name;
  std::unique_ptr<CData> (*create)();
  std::unique_ptr<CData> (*createForReading)();
};

// A class without an entry here gives null from both lookups. Where reading has no shortcut, both
// pointers are the same Make, so createForReading is never null.
constexpr std::array kFactories{
    Factory{"CDataTen", &Make<CDataTen>, &Make<CDataTen>},
    Factory{"CDataSen", &Make<CDataSen>, &Make<CDataSen>},
    Factory{"CDataEnko", &Make<CDataEnko>, &Make<CDataEnko>},
    Factory{"CDataMoji", &Make<CDataMoji>, &MakeForReading<CDataMoji>},
    Factory{"CDataSunpou", &Make<CDataSunpou>, &MakeForReading<CDataSunpou>},
    Factory{"CDataSolid", &Make<CDataSolid>, &Make<CDataSolid>},
    Factory{"CDataBlock", &Make<CDataBlock>, &Make<CDataBlock>},
    Factory{"CDataList", &Make<CDataList>, &Make<CDataList>},
};

}  // namespace

EntityFactory EntityReaderByClassName(std::string_view className) {
  for (const Factory& factory : kFactories) {
    if (factory.name == className) return factory.createForReading;
  }
  return nullptr;
}

std::unique_ptr<CData> CreateEntityByClassName(std::string_view className) {
  for (const Factory& factory : kFactories) {
    if (factory.name == className) return factory.create();
  }
  return nullptr;
}
