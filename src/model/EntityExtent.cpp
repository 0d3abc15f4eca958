// Extent and selection extent of every entity class.

#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"

void CData::ComputeExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {}
void CData::ComputeSelectionExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {}

void CDataTen::ComputeExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {}
void CDataTen::ComputeSelectionExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {}

void CDataSen::ComputeExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {}
void CDataSen::ComputeSelectionExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {}

void CDataEnko::ComputeExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {}
void CDataEnko::ComputeSelectionExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {}

void CDataMoji::ComputeExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {}
void CDataMoji::ComputeSelectionExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {}

void CDataSunpou::ComputeExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {}
void CDataSunpou::ComputeSelectionExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {}

void CDataSolid::ComputeExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {}
void CDataSolid::ComputeSelectionExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {}

void CDataBlock::ComputeExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {}
void CDataBlock::ComputeSelectionExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {}

void CDataList::ComputeExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {}
void CDataList::ComputeSelectionExtent(const BlockList& /*blocks*/, const BlockDrawTransform* /*transform*/) {}
