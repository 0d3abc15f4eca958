#pragma once
// A drawing with takeoff dimensions built directly, the tables, record and
// wiring catalogues the summaries read, and readers of what they write.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "catalog/CableList.h"
#include "catalog/DengenList.h"
#include "catalog/ElDataList.h"
#include "catalog/KNoList.h"
#include "catalog/PenNameColorNoKikai.h"
#include "catalog/PenNameWidthNoKikai.h"
#include "catalog/PipeList.h"
#include "catalog/WorkFormList.h"
#include "geometry/util/Expression.h"
#include "model/CDataMoji.h"
#include "model/CDataSunpou.h"
#include "model/CSunpouZokusei.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "summary/SummaryFiles.h"
#include "summary/SummarySources.h"
#include "support/OneCommentReader.h"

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

  /// A wiring run on group 0, layer 0 with its two wiring codes.
  CDataSunpou& AddWiring(std::uint32_t code1, std::uint32_t code2, const std::string& text) {
    CDataSunpou& d = AddPipe(0, "", text, 0, 0, kWiringDimensionFlag);
    d.text.curveNumber = code1;
    d.line.curveNumber = code2;
    return d;
  }

  /// The sources with the built-in wiring catalogues, which the wiring bar
  /// reads too.
  SummarySources WiringSources() const {
    SummarySources s = Sources();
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
  CSunpouZokusei record;
  std::string baseName = "plan";
  CDengenList powerSources;
  CKNoList circuits;
  CCableList cables;
  CPipeList conduits;
  CWorkFormList workForms;
};

/// The fields of each line of a summary file, split at `separator` (for
/// texts without quotes).
inline std::vector<std::vector<std::string>> FileFields(const std::filesystem::path& path, char separator) {
  std::vector<std::string> lines;
  EXPECT_TRUE(ReadSummaryLines(path.string(), lines)) << path;
  std::vector<std::vector<std::string>> fields;
  for (const std::string& line : lines) {
    fields.emplace_back();
    std::size_t from = 0;
    for (std::size_t at; (at = line.find(separator, from)) != std::string::npos; from = at + 1)
      fields.back().push_back(line.substr(from, at - from));
    fields.back().push_back(line.substr(from));
  }
  return fields;
}

/// A calculation read back term by term, written as the wiring bar writes
/// its totals; where it reads otherwise as one expression, here or by a
/// reader that passes over one comment at a time (beyond the rounding of a
/// sum), the three readings, which no total shows.
inline std::string ReadBack(const std::string& calculation) {
  const double joined = EvaluateJoinedCalculation(calculation);
  const double whole = EvaluateQuantityText(calculation);
  const double oneAtATime = testsupport::ReadOneCommentAtATime(calculation);
  const double slack = 1e-12 * std::max(1.0, std::fabs(joined));
  if (std::fabs(whole - joined) > slack || std::fabs(oneAtATime - joined) > slack)
    return "by its terms " + CElDataList::FormatValue(joined) + ", as one expression " +
           CElDataList::FormatValue(whole) + ", one comment at a time " + CElDataList::FormatValue(oneAtATime);
  return CElDataList::FormatValue(joined);
}

}  // namespace summarytest
