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

struct Factory {
  std::string_view name;
  std::unique_ptr<CData> (*create)();
};

constexpr std::array kFactories{
    Factory{"CDataTen", &Make<CDataTen>},       Factory{"CDataSen", &Make<CDataSen>},
    Factory{"CDataEnko", &Make<CDataEnko>},     Factory{"CDataMoji", &Make<CDataMoji>},
    Factory{"CDataSunpou", &Make<CDataSunpou>}, Factory{"CDataSolid", &Make<CDataSolid>},
    Factory{"CDataBlock", &Make<CDataBlock>},   Factory{"CDataList", &Make<CDataList>},
};

}  // namespace

std::unique_ptr<CData> CreateEntityByClassName(std::string_view className) {
  for (const Factory& factory : kFactories) {
    if (factory.name == className) return factory.create();
  }
  return nullptr;
}
