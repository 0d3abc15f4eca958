// Move, scale and rotation of every entity class about a base point.

#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"

void CData::Transform(double /*baseX*/, double /*baseY*/, double /*offsetX*/, double /*offsetY*/, double /*factorX*/,
                      double /*factorY*/, double /*angleRad*/) {}

void CDataTen::Transform(double /*baseX*/, double /*baseY*/, double /*offsetX*/, double /*offsetY*/, double /*factorX*/,
                         double /*factorY*/, double /*angleRad*/) {}

void CDataSen::Transform(double /*baseX*/, double /*baseY*/, double /*offsetX*/, double /*offsetY*/, double /*factorX*/,
                         double /*factorY*/, double /*angleRad*/) {}

void CDataEnko::Transform(double /*baseX*/, double /*baseY*/, double /*offsetX*/, double /*offsetY*/,
                          double /*factorX*/, double /*factorY*/, double /*angleRad*/) {}

void CDataMoji::Transform(double /*baseX*/, double /*baseY*/, double /*offsetX*/, double /*offsetY*/,
                          double /*factorX*/, double /*factorY*/, double /*angleRad*/) {}

void CDataSunpou::Transform(double /*baseX*/, double /*baseY*/, double /*offsetX*/, double /*offsetY*/,
                            double /*factorX*/, double /*factorY*/, double /*angleRad*/) {}

void CDataSolid::Transform(double /*baseX*/, double /*baseY*/, double /*offsetX*/, double /*offsetY*/,
                           double /*factorX*/, double /*factorY*/, double /*angleRad*/) {}

void CDataBlock::Transform(double /*baseX*/, double /*baseY*/, double /*offsetX*/, double /*offsetY*/,
                           double /*factorX*/, double /*factorY*/, double /*angleRad*/) {}

void CDataList::Transform(double /*baseX*/, double /*baseY*/, double /*offsetX*/, double /*offsetY*/,
                          double /*factorX*/, double /*factorY*/, double /*angleRad*/) {}
