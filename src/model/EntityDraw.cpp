// Rendering of every entity class on the canvas, its selection picture and block markers.

#include "model/CDataBlock.h"
#include "model/CDataEnko.h"
#include "model/CDataList.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CDataSunpou.h"
#include "model/CDataTen.h"

void CData::Draw(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/, int /*outputFlag*/,
                 int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/, const DrawColourMode* /*colourMode*/,
                 const BlockDrawTransform* /*blockTransform*/) {}
void CData::DrawHighlight(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/, int /*outputFlag*/,
                          int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/, const DrawColourMode* /*colourMode*/,
                          const BlockDrawTransform* /*blockTransform*/) {}
void CData::DrawBlockInstance(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/,
                              int /*outputFlag*/, int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/,
                              const DrawColourMode* /*colourMode*/, const BlockDrawTransform* /*blockTransform*/) {}

void CDataTen::Draw(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/, int /*outputFlag*/,
                    int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/, const DrawColourMode* /*colourMode*/,
                    const BlockDrawTransform* /*blockTransform*/) {}
void CDataTen::DrawHighlight(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/,
                             int /*outputFlag*/, int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/,
                             const DrawColourMode* /*colourMode*/, const BlockDrawTransform* /*blockTransform*/) {}

void CDataSen::Draw(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/, int /*outputFlag*/,
                    int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/, const DrawColourMode* /*colourMode*/,
                    const BlockDrawTransform* /*blockTransform*/) {}
void CDataSen::DrawHighlight(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/,
                             int /*outputFlag*/, int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/,
                             const DrawColourMode* /*colourMode*/, const BlockDrawTransform* /*blockTransform*/) {}

void CDataEnko::Draw(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/, int /*outputFlag*/,
                     int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/, const DrawColourMode* /*colourMode*/,
                     const BlockDrawTransform* /*blockTransform*/) {}
void CDataEnko::DrawHighlight(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/,
                              int /*outputFlag*/, int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/,
                              const DrawColourMode* /*colourMode*/, const BlockDrawTransform* /*blockTransform*/) {}

void CDataMoji::Draw(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/, int /*outputFlag*/,
                     int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/, const DrawColourMode* /*colourMode*/,
                     const BlockDrawTransform* /*blockTransform*/) {}
void CDataMoji::DrawHighlight(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/,
                              int /*outputFlag*/, int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/,
                              const DrawColourMode* /*colourMode*/, const BlockDrawTransform* /*blockTransform*/) {}
void CDataMoji::DrawImageText(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/,
                              int /*outputFlag*/, int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/,
                              const DrawColourMode* /*colourMode*/, const BlockDrawTransform* /*blockTransform*/) {}

void CDataSunpou::Draw(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/, int /*outputFlag*/,
                       int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/, const DrawColourMode* /*colourMode*/,
                       const BlockDrawTransform* /*blockTransform*/) {}
void CDataSunpou::DrawHighlight(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/,
                                int /*outputFlag*/, int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/,
                                const DrawColourMode* /*colourMode*/, const BlockDrawTransform* /*blockTransform*/) {}

void CDataSolid::Draw(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/, int /*outputFlag*/,
                      int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/, const DrawColourMode* /*colourMode*/,
                      const BlockDrawTransform* /*blockTransform*/) {}
void CDataSolid::DrawHighlight(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/,
                               int /*outputFlag*/, int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/,
                               const DrawColourMode* /*colourMode*/, const BlockDrawTransform* /*blockTransform*/) {}

void CDataBlock::Draw(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/, int /*outputFlag*/,
                      int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/, const DrawColourMode* /*colourMode*/,
                      const BlockDrawTransform* /*blockTransform*/) {}
void CDataBlock::DrawHighlight(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/,
                               int /*outputFlag*/, int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/,
                               const DrawColourMode* /*colourMode*/, const BlockDrawTransform* /*blockTransform*/) {}
void CDataBlock::DrawBlockInstance(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/,
                                   int /*outputFlag*/, int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/,
                                   const DrawColourMode* /*colourMode*/, const BlockDrawTransform* /*blockTransform*/) {
}

void CDataList::Draw(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/, int /*outputFlag*/,
                     int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/, const DrawColourMode* /*colourMode*/,
                     const BlockDrawTransform* /*blockTransform*/) {}
void CDataList::DrawHighlight(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/,
                              int /*outputFlag*/, int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/,
                              const DrawColourMode* /*colourMode*/, const BlockDrawTransform* /*blockTransform*/) {}
void CDataList::DrawBlockInstance(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/,
                                  int /*outputFlag*/, int /*topLevel*/, int /*dimmed*/, int /*blockFrames*/,
                                  const DrawColourMode* /*colourMode*/, const BlockDrawTransform* /*blockTransform*/) {}
void CDataList::DrawMembers(TDPrnCanvas2d& /*canvas*/, BlockList& /*blocks*/, const CJwwDoc& /*doc*/,
                            int /*outputFlag*/) {}
