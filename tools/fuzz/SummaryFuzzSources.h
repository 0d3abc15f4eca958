#pragma once
// What the summary targets total loaded files with: an empty drawing, the
// built-in pen-number, sub-item and wiring tables, the default record and
// palette.

#include "catalog/CableList.h"
#include "catalog/DengenList.h"
#include "catalog/KNoList.h"
#include "catalog/PenNameColorNoKikai.h"
#include "catalog/PenNameWidthNoKikai.h"
#include "catalog/PipeList.h"
#include "catalog/WorkFormList.h"
#include "geometry/palette/TDPalette.h"
#include "model/CDataList.h"
#include "model/CSunpouZokusei.h"
#include "model/CTORMELINDoc.h"
#include "summary/SummarySources.h"

namespace fuzz {

struct SummaryFuzzSources {
  SummarySources Sources() const {
    SummarySources s;
    s.doc = &doc;
    s.pens = &pens;
    s.subItems = &subItems;
    s.palette = &palette;
    s.attributes = &record;
    s.drawingFileStem = "plan";
    s.powerSources = &powerSources;
    s.circuits = &circuits;
    s.cables = &cables;
    s.conduits = &conduits;
    s.workForms = &workForms;
    return s;
  }

  CTORMELINDoc doc;
  CPenNameWidthNoKikai pens;
  CPenNameColorNoKikai subItems;
  TDPalette palette{false};
  CSunpouZokusei record;
  CDengenList powerSources;
  CKNoList circuits;
  CCableList cables;
  CPipeList conduits;
  CWorkFormList workForms;
};

}  // namespace fuzz
