// The JWW record of every entity class.

#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"

void CData::Serialize(CArchive& /*ar*/) {}

void CDataTen::Serialize(CArchive& /*ar*/) {}

void CDataSen::Serialize(CArchive& /*ar*/) {}

void CDataEnko::Serialize(CArchive& /*ar*/) {}

void CDataMoji::Serialize(CArchive& /*ar*/) {}

void CDataSunpou::Serialize(CArchive& /*ar*/) {}

void CDataSolid::Serialize(CArchive& /*ar*/) {}

void CDataBlock::Serialize(CArchive& /*ar*/) {}

void CDataList::Serialize(CArchive& /*ar*/) {}
