#pragma once
// A drawing with takeoff dimensions built directly, and the tables and
// record the summaries read.

#include <memory>
#include <string>

#include "catalog/PenNameColorNoKikai.h"
#include "catalog/PenNameWidthNoKikai.h"
#include "model/CDataMoji.h"
#include "model/CDataSunpou.h"
#include "model/CSunpouZokusei.h"
#include "model/CTORMELINDoc.h"
#include "summary/SummarySources.h"

namespace summarytest {

struct Drawing {
  Drawing() {
    pens.Clear();
    doc.GroupName[0] = "1F";
    doc.LayerName[0][0] = "配管";
    record.LGShowWay = 0;
  }

  /// A pipe dimension on group g, layer l with the line code (pen
  /// number), the sub-item code text ("A-a", "" for none) and the text.
  CDataSunpou& AddPipe(std::uint32_t pen, const std::string& subItem, const std::string& text, int g = 0, int l = 0,
                       std::uint16_t flags = 0x10) {
    auto d = std::make_unique<CDataSunpou>();
    d->layerGroup = d->line.layerGroup = d->text.layerGroup = static_cast<std::uint16_t>(g);
    d->layer = d->line.layer = d->text.layer = static_cast<std::uint16_t>(l);
    d->flags = flags;
    d->line.curveNumber = pen;
    d->text.curveNumber = subItem.empty() ? 9999u : static_cast<std::uint32_t>(subItems.FindColorNoByCodes(subItem, "-"));
    d->text.text = text;
    CDataSunpou& ref = *d;
    doc.entities.push_back(std::move(d));
    return ref;
  }

  /// A duct or duct-fitting dimension: size code, kind (point code).
  CDataSunpou& AddDuct(std::uint32_t size, std::uint32_t kind, const std::string& subItem, const std::string& text) {
    CDataSunpou& d = AddPipe(size, subItem, text);
    d.points[0].curveNumber = kind;
    return d;
  }

  /// A quantity text on group g, layer l with the item number.
  void AddQuantityText(const std::string& text, std::uint32_t item, int g = 0, int l = 0,
                       std::uint16_t flags = 0x4000) {
    auto t = std::make_unique<CDataMoji>();
    t->text = text;
    t->curveNumber = item;
    t->flags = flags;
    t->layerGroup = static_cast<std::uint16_t>(g);
    t->layer = static_cast<std::uint16_t>(l);
    doc.entities.push_back(std::move(t));
  }

  SummarySources Sources() const {
    SummarySources s;
    s.doc = &doc;
    s.pens = &pens;
    s.subItems = &subItems;
    s.attributes = &record;
    s.drawingFileStem = baseName;
    return s;
  }

  CTORMELINDoc doc;
  CPenNameWidthNoKikai pens;
  CPenNameColorNoKikai subItems;
  CSunpouZokusei record;
  std::string baseName = "plan";
};

}  // namespace summarytest
