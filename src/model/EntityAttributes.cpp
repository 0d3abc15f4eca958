// Takeoff attribute paste, pen copies and line-to-dimension conversion of every entity class.

#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"

int CData::ApplyCodePens(const CPenNameWidthNoKikai& /*penTable*/, const BlockList& /*blocks*/) { return 0; }
int CData::ConvertLineToDimension(EntityList& /*results*/, const CJwwDoc& /*doc*/, const CSunpouZokusei& /*record*/) {
  return 0;
}
int CData::ReapplyDimensionAttributes(const CJwwDoc& /*doc*/, const CSunpouZokusei& /*record*/) { return 0; }
void CData::CopyPenAttributes(int /*flagBits*/, const CData& /*source*/, const BlockList& /*blocks*/) {}
int CData::PasteDimensionAttributes(const CJwwDoc& /*doc*/, const CSunpouZokusei& /*record*/, int /*mode*/,
                                    const BlockList& /*blocks*/) {
  return 0;
}
int CData::PasteDimensionAttributesMode(const CJwwDoc& /*doc*/, const CSunpouZokusei& /*record*/,
                                        const std::string& /*name*/, int /*mode*/, const BlockList& /*blocks*/) {
  return 0;
}
int CData::ConvertLineToDimensionAlt(EntityList& /*results*/, const CJwwDoc& /*doc*/,
                                     const CSunpouZokusei& /*record*/) {
  return 0;
}
int CData::ReapplyDimensionAttributesAlt(const CJwwDoc& /*doc*/, const CSunpouZokusei& /*record*/) { return 0; }
void CData::CopyPenAttributesAlt(int /*flagBits*/, const CData& /*source*/, const BlockList& /*blocks*/) {}
int CData::PasteDimensionText(const CJwwDoc& /*doc*/, const CSunpouZokusei& /*record*/, int /*mode*/,
                              const BlockList& /*blocks*/) {
  return 0;
}
int CData::ConvertLineToDimensionMode1(EntityList& /*results*/, const CJwwDoc& /*doc*/,
                                       const CSunpouZokusei& /*record*/) {
  return 0;
}
int CData::ReapplyDimensionAttributesMode1(const CJwwDoc& /*doc*/, const CSunpouZokusei& /*record*/) { return 0; }

void CDataTen::CopyPenAttributes(int /*flagBits*/, const CData& /*source*/, const BlockList& /*blocks*/) {}
void CDataTen::CopyPenAttributesAlt(int /*flagBits*/, const CData& /*source*/, const BlockList& /*blocks*/) {}

int CDataSen::ConvertLineToDimension(EntityList& /*results*/, const CJwwDoc& /*doc*/,
                                     const CSunpouZokusei& /*record*/) {
  return 0;
}
void CDataSen::CopyPenAttributes(int /*flagBits*/, const CData& /*source*/, const BlockList& /*blocks*/) {}
int CDataSen::ConvertLineToDimensionAlt(EntityList& /*results*/, const CJwwDoc& /*doc*/,
                                        const CSunpouZokusei& /*record*/) {
  return 0;
}
void CDataSen::CopyPenAttributesAlt(int /*flagBits*/, const CData& /*source*/, const BlockList& /*blocks*/) {}
int CDataSen::ConvertLineToDimensionMode1(EntityList& /*results*/, const CJwwDoc& /*doc*/,
                                          const CSunpouZokusei& /*record*/) {
  return 0;
}

void CDataEnko::CopyPenAttributes(int /*flagBits*/, const CData& /*source*/, const BlockList& /*blocks*/) {}
void CDataEnko::CopyPenAttributesAlt(int /*flagBits*/, const CData& /*source*/, const BlockList& /*blocks*/) {}

void CDataMoji::CopyPenAttributes(int /*flagBits*/, const CData& /*source*/, const BlockList& /*blocks*/) {}
void CDataMoji::CopyPenAttributesAlt(int /*flagBits*/, const CData& /*source*/, const BlockList& /*blocks*/) {}

int CDataSunpou::ApplyCodePens(const CPenNameWidthNoKikai& /*penTable*/, const BlockList& /*blocks*/) { return 0; }
int CDataSunpou::ReapplyDimensionAttributes(const CJwwDoc& /*doc*/, const CSunpouZokusei& /*record*/) { return 0; }
void CDataSunpou::CopyPenAttributes(int /*flagBits*/, const CData& /*source*/, const BlockList& /*blocks*/) {}
int CDataSunpou::PasteDimensionAttributes(const CJwwDoc& /*doc*/, const CSunpouZokusei& /*record*/, int /*mode*/,
                                          const BlockList& /*blocks*/) {
  return 0;
}
int CDataSunpou::PasteDimensionAttributesMode(const CJwwDoc& /*doc*/, const CSunpouZokusei& /*record*/,
                                              const std::string& /*name*/, int /*mode*/, const BlockList& /*blocks*/) {
  return 0;
}
int CDataSunpou::ReapplyDimensionAttributesAlt(const CJwwDoc& /*doc*/, const CSunpouZokusei& /*record*/) { return 0; }
void CDataSunpou::CopyPenAttributesAlt(int /*flagBits*/, const CData& /*source*/, const BlockList& /*blocks*/) {}
int CDataSunpou::PasteDimensionText(const CJwwDoc& /*doc*/, const CSunpouZokusei& /*record*/, int /*mode*/,
                                    const BlockList& /*blocks*/) {
  return 0;
}
int CDataSunpou::ReapplyDimensionAttributesMode1(const CJwwDoc& /*doc*/, const CSunpouZokusei& /*record*/) { return 0; }

void CDataSolid::CopyPenAttributes(int /*flagBits*/, const CData& /*source*/, const BlockList& /*blocks*/) {}
void CDataSolid::CopyPenAttributesAlt(int /*flagBits*/, const CData& /*source*/, const BlockList& /*blocks*/) {}

void CDataBlock::CopyPenAttributes(int /*flagBits*/, const CData& /*source*/, const BlockList& /*blocks*/) {}
void CDataBlock::CopyPenAttributesAlt(int /*flagBits*/, const CData& /*source*/, const BlockList& /*blocks*/) {}

int CDataList::ApplyCodePens(const CPenNameWidthNoKikai& /*penTable*/, const BlockList& /*blocks*/) { return 0; }
