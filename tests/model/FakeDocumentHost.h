/*
 * Feeds a document the pen, text style and attributes that it asks its main frame for. A test sets
 * the public fields, and the overrides return them, partly by reference, so a change between two
 * edits shows in the next call. View updates are only recorded, in order, for a test to count.
 */
#pragma once
// A main frame for document tests: settable templates and settings, and a
// record of the view updates.

#include <array>
#include <vector>

#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CSunpouZokusei.h"
#include "model/DocumentHost.h"

class FakeDocumentHost : public DocumentHost {
 public:
  // The braces on the member alone would leave sixteen scales of 0; 1.0 is the neutral factor.
  FakeDocumentHost() { scales.fill(1.0); }

  const CData& PenTemplate() const override { return pen; }
  const CDataMoji& TextTemplate() const override { return textStyle; }
  int TextKindNumber() const override { return textKind; }
  CPenNameWidthNoKikai* PenNumberTable() override { return nullptr; }
  const CSunpouZokusei& PipeAttributes() const override { return pipe; }
  const CSunpouZokusei& DuctAttributes() const override { return duct; }
  const CSunpouZokusei& WiringAttributes() const override { return wiring; }
  const std::array<double, 16>& GroupScales() const override { return scales; }
  std::uint32_t CurrentDuctPenNumber() const override { return ductPen; }
  void UpdateAllViews(ViewUpdate hint) override { updates.push_back(hint); }

  CDataSen pen;
  CDataMoji textStyle;
  int textKind = 0;
  CSunpouZokusei pipe, duct, wiring;
  std::array<double, 16> scales{};
  std::uint32_t ductPen = 0;
  std::vector<ViewUpdate> updates;
};
