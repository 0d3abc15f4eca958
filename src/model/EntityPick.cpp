// Hit tests, rectangle and circle selection and the selected flag of every entity class.

#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"

int CData::SelectInsideRect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/, const BlockList& /*blocks*/) {
  return 0;
}
int CData::AddTouchingRect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/, const BlockList& /*blocks*/) {
  return 0;
}
int CData::AddTouchingCircle(double /*circleX*/, double /*circleY*/, double /*circleRadius*/,
                             const BlockList& /*blocks*/) {
  return 0;
}
int CData::SelectDimensionInRect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/,
                                 std::uint32_t /*lowestCode*/, std::uint32_t /*highestCode*/,
                                 const BlockList& /*blocks*/) {
  return 0;
}
int CData::SelectQuantityInRect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/,
                                const BlockList& /*blocks*/) {
  return 0;
}
int CData::HitTest(int /*keyFlags*/, CHitList& /*hits*/, double /*px*/, double /*py*/, double /*tolerance*/,
                   const BlockList& /*blocks*/, bool /*append*/) {
  return 0;
}
int CData::HitTestText(CHitList& /*hits*/, double /*px*/, double /*py*/, double /*tolerance*/,
                       const BlockList& /*blocks*/, bool /*append*/) {
  return 0;
}
int CData::HitTestTakeoff(CHitList& /*hits*/, double /*px*/, double /*py*/, double /*tolerance*/,
                          const BlockList& /*blocks*/, bool /*append*/) {
  return 0;
}
int CData::SelectAtPoint(CHitList& /*hits*/, double /*px*/, double /*py*/, double /*tolerance*/,
                         const BlockList& /*blocks*/, bool /*append*/) {
  return 0;
}
void CData::SetSelected(int /*value*/) {}
int CData::SelectBlocksByNumber(std::uint32_t /*number*/, int /*value*/, int /*keepOthers*/, bool /*enable*/) {
  return 0;
}

int CDataTen::SelectInsideRect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/,
                               const BlockList& /*blocks*/) {
  return 0;
}
int CDataTen::AddTouchingRect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/, const BlockList& /*blocks*/) {
  return 0;
}
int CDataTen::AddTouchingCircle(double /*circleX*/, double /*circleY*/, double /*circleRadius*/,
                                const BlockList& /*blocks*/) {
  return 0;
}
int CDataTen::HitTest(int /*keyFlags*/, CHitList& /*hits*/, double /*px*/, double /*py*/, double /*tolerance*/,
                      const BlockList& /*blocks*/, bool /*append*/) {
  return 0;
}
void CDataTen::SetSelected(int /*value*/) {}

int CDataSen::SelectInsideRect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/,
                               const BlockList& /*blocks*/) {
  return 0;
}
int CDataSen::AddTouchingRect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/, const BlockList& /*blocks*/) {
  return 0;
}
int CDataSen::AddTouchingCircle(double /*circleX*/, double /*circleY*/, double /*circleRadius*/,
                                const BlockList& /*blocks*/) {
  return 0;
}
int CDataSen::HitTest(int /*keyFlags*/, CHitList& /*hits*/, double /*px*/, double /*py*/, double /*tolerance*/,
                      const BlockList& /*blocks*/, bool /*append*/) {
  return 0;
}
int CDataSen::HitTestTakeoff(CHitList& /*hits*/, double /*px*/, double /*py*/, double /*tolerance*/,
                             const BlockList& /*blocks*/, bool /*append*/) {
  return 0;
}
int CDataSen::SelectAtPoint(CHitList& /*hits*/, double /*px*/, double /*py*/, double /*tolerance*/,
                            const BlockList& /*blocks*/, bool /*append*/) {
  return 0;
}
void CDataSen::SetSelected(int /*value*/) {}

int CDataEnko::SelectInsideRect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/,
                                const BlockList& /*blocks*/) {
  return 0;
}
int CDataEnko::AddTouchingRect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/,
                               const BlockList& /*blocks*/) {
  return 0;
}
int CDataEnko::AddTouchingCircle(double /*circleX*/, double /*circleY*/, double /*circleRadius*/,
                                 const BlockList& /*blocks*/) {
  return 0;
}
int CDataEnko::HitTest(int /*keyFlags*/, CHitList& /*hits*/, double /*px*/, double /*py*/, double /*tolerance*/,
                       const BlockList& /*blocks*/, bool /*append*/) {
  return 0;
}
int CDataEnko::SelectAtPoint(CHitList& /*hits*/, double /*px*/, double /*py*/, double /*tolerance*/,
                             const BlockList& /*blocks*/, bool /*append*/) {
  return 0;
}
void CDataEnko::SetSelected(int /*value*/) {}

int CDataMoji::SelectInsideRect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/,
                                const BlockList& /*blocks*/) {
  return 0;
}
int CDataMoji::SelectQuantityInRect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/,
                                    const BlockList& /*blocks*/) {
  return 0;
}
int CDataMoji::HitTest(int /*keyFlags*/, CHitList& /*hits*/, double /*px*/, double /*py*/, double /*tolerance*/,
                       const BlockList& /*blocks*/, bool /*append*/) {
  return 0;
}
int CDataMoji::HitTestText(CHitList& /*hits*/, double /*px*/, double /*py*/, double /*tolerance*/,
                           const BlockList& /*blocks*/, bool /*append*/) {
  return 0;
}
int CDataMoji::HitTestTakeoff(CHitList& /*hits*/, double /*px*/, double /*py*/, double /*tolerance*/,
                              const BlockList& /*blocks*/, bool /*append*/) {
  return 0;
}
void CDataMoji::SetSelected(int /*value*/) {}

int CDataSunpou::SelectInsideRect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/,
                                  const BlockList& /*blocks*/) {
  return 0;
}
int CDataSunpou::SelectDimensionInRect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/,
                                       std::uint32_t /*lowestCode*/, std::uint32_t /*highestCode*/,
                                       const BlockList& /*blocks*/) {
  return 0;
}
int CDataSunpou::HitTest(int /*keyFlags*/, CHitList& /*hits*/, double /*px*/, double /*py*/, double /*tolerance*/,
                         const BlockList& /*blocks*/, bool /*append*/) {
  return 0;
}
int CDataSunpou::HitTestTakeoff(CHitList& /*hits*/, double /*px*/, double /*py*/, double /*tolerance*/,
                                const BlockList& /*blocks*/, bool /*append*/) {
  return 0;
}
void CDataSunpou::SetSelected(int /*value*/) {}

int CDataSolid::SelectInsideRect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/,
                                 const BlockList& /*blocks*/) {
  return 0;
}
int CDataSolid::SelectQuantityInRect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/,
                                     const BlockList& /*blocks*/) {
  return 0;
}
int CDataSolid::HitTest(int /*keyFlags*/, CHitList& /*hits*/, double /*px*/, double /*py*/, double /*tolerance*/,
                        const BlockList& /*blocks*/, bool /*append*/) {
  return 0;
}
void CDataSolid::SetSelected(int /*value*/) {}

int CDataBlock::SelectInsideRect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/,
                                 const BlockList& /*blocks*/) {
  return 0;
}
int CDataBlock::HitTest(int /*keyFlags*/, CHitList& /*hits*/, double /*px*/, double /*py*/, double /*tolerance*/,
                        const BlockList& /*blocks*/, bool /*append*/) {
  return 0;
}
void CDataBlock::SetSelected(int /*value*/) {}
int CDataBlock::SelectBlocksByNumber(std::uint32_t /*number*/, int /*value*/, int /*keepOthers*/, bool /*enable*/) {
  return 0;
}

int CDataList::SelectInsideRect(double /*x1*/, double /*y1*/, double /*x2*/, double /*y2*/,
                                const BlockList& /*blocks*/) {
  return 0;
}
int CDataList::HitTest(int /*keyFlags*/, CHitList& /*hits*/, double /*px*/, double /*py*/, double /*tolerance*/,
                       const BlockList& /*blocks*/, bool /*append*/) {
  return 0;
}
void CDataList::SetSelected(int /*value*/) {}
int CDataList::SelectBlocksByNumber(std::uint32_t /*number*/, int /*value*/, int /*keepOthers*/, bool /*enable*/) {
  return 0;
}
