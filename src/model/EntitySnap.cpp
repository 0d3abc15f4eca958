// Snap candidates that every entity class offers near the cursor.

#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"

CData* CData::CollectSnapCandidates(CPickCandidates& /*candidates*/, double /*px*/, double /*py*/, double /*tolerance*/,
                                    const BlockList& /*blocks*/) {
  return nullptr;
}

CData* CDataTen::CollectSnapCandidates(CPickCandidates& /*candidates*/, double /*px*/, double /*py*/,
                                       double /*tolerance*/, const BlockList& /*blocks*/) {
  return nullptr;
}

CData* CDataSen::CollectSnapCandidates(CPickCandidates& /*candidates*/, double /*px*/, double /*py*/,
                                       double /*tolerance*/, const BlockList& /*blocks*/) {
  return nullptr;
}

CData* CDataEnko::CollectSnapCandidates(CPickCandidates& /*candidates*/, double /*px*/, double /*py*/,
                                        double /*tolerance*/, const BlockList& /*blocks*/) {
  return nullptr;
}

CData* CDataMoji::CollectSnapCandidates(CPickCandidates& /*candidates*/, double /*px*/, double /*py*/,
                                        double /*tolerance*/, const BlockList& /*blocks*/) {
  return nullptr;
}

CData* CDataSunpou::CollectSnapCandidates(CPickCandidates& /*candidates*/, double /*px*/, double /*py*/,
                                          double /*tolerance*/, const BlockList& /*blocks*/) {
  return nullptr;
}

CData* CDataSolid::CollectSnapCandidates(CPickCandidates& /*candidates*/, double /*px*/, double /*py*/,
                                         double /*tolerance*/, const BlockList& /*blocks*/) {
  return nullptr;
}

CData* CDataBlock::CollectSnapCandidates(CPickCandidates& /*candidates*/, double /*px*/, double /*py*/,
                                         double /*tolerance*/, const BlockList& /*blocks*/) {
  return nullptr;
}

CData* CDataList::CollectSnapCandidates(CPickCandidates& /*candidates*/, double /*px*/, double /*py*/,
                                        double /*tolerance*/, const BlockList& /*blocks*/) {
  return nullptr;
}
