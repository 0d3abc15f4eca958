#pragma once
/// Creation of entities by the class name stored in archives.

#include <memory>
#include <string_view>

class CData;

/// A new default-constructed entity of the named class ("CDataTen",
/// "CDataSen", "CDataEnko", "CDataMoji", "CDataSunpou", "CDataSolid",
/// "CDataBlock", "CDataList"); null for any other name.
std::unique_ptr<CData> CreateEntityByClassName(std::string_view className);

/// The function that makes a new entity of the named class whose record is
/// read next (it may skip work that reading redoes); null for an unknown
/// name.
using EntityFactory = std::unique_ptr<CData> (*)();
EntityFactory EntityReaderByClassName(std::string_view className);
