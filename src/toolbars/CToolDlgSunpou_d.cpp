/*
 * Keeps the duct record in step with the size, kind and work form on the page. FieldSize turns the
 * two size texts into tenths and one size code, which the change handler and ComposeAttributes
 * both use. SetFromSunpou goes the other way: it splits the pen name of the record's code into the
 * fields, then runs the change handlers.
 */
#include "toolbars/CToolDlgSunpou_d.h"

#include <vector>

#include "geometry/util/TextHelpers.h"
#include "model/CSunpouZokusei.h"
#include "toolbars/DuctSizes.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"

namespace {
constexpr std::uint32_t kFirstDuctKind = 32000;
constexpr std::uint32_t kLastDuctKind = 32998;
}  // namespace

CToolDlgSunpou_d::CToolDlgSunpou_d(ToolHost& host) : DuctPageBase(host, kFirstDuctKind, kLastDuctKind) {
  FillKinds();
  Kind.Select(0);
  FillSizes(Width);
  FillSizes(Height);
  SetFromSunpou();
}

std::optional<CToolDlgSunpou_d::Size> CToolDlgSunpou_d::FieldSize() const {
  const auto w10 = SizeTenths(Width.Text());
  const auto h10 = SizeTenths(Height.Text());
  if (!w10 || !h10) return std::nullopt;
  return Size{*w10, *h10, DuctSizeCode(*w10, *h10)};
}

bool CToolDlgSunpou_d::SizeOffTheGrid() const { return OffTheSizeGrid({Width.Text(), Height.Text()}); }

std::string CToolDlgSunpou_d::SizeName() const {
  return SizeNameText(Width.Text()) + "×" + SizeNameText(Height.Text());
}

void CToolDlgSunpou_d::OnCbnSelchangeWidth() {
  const std::optional<Size> size = FieldSize();
  // An unusable size is passed on as no code and a missing kind as kNoKind, so the base class sees
  // both cases.
  TakeSizeAndKind(size ? std::optional(size->code) : std::nullopt, static_cast<std::uint32_t>(Kind.SelectedData(CSunpouZokusei::kNoKind)),
                  Record().DuctColorNo);
}

void CToolDlgSunpou_d::ComposeAttributes() {
  if (const std::optional<Size> size = FieldSize()) ComposeSize(size->code, SizeName(), size->w10, Record().DuctColorNo);
}

bool CToolDlgSunpou_d::SetFromSunpou() {
  if (!RefreshSubItems()) return false;
  MainFrameRecords& r = Records();
  const std::uint32_t code = r.DuctPenNumber();
  if (r.PenNumberTable.GetCount() > 0 && code > kDuctCodeBase && code < kFittingCodeBase) {
    std::vector<std::string> parts;
    // A name such as "500×300" fills both fields; a name without "×" leaves the height as it was.
    SplitString(r.PenNumberTable.GetName(code), "×", parts);
    if (!parts.empty() && !parts[0].empty()) {
      Width.Type(parts[0]);
      if (parts.size() >= 2) Height.Type(parts[1]);
    }
    const std::string kind = r.PenNumberTable.GetName(r.DuctTemplate.points[0].curveNumber);
    if (const int index = Kind.FindPrefix(kind); !kind.empty() && index >= 0) Kind.Select(index);
  }
  OnCbnSelchangeWidth();
  OnCbnSelchangeWorkForm();
  return true;
}

void CToolDlgSunpou_d::OnPaste(int mode) {
  static constexpr int kCommands[] = {40241, 40242, 40244, 40243};  // modes 10 to 13
  if (mode < 10 || mode > 13 || !Document()) return;
  // Runs before the command so that the paste finds the fields' current size in the record.
  ComposeAttributes();
  Host().RunCommand(kCommands[mode - 10]);
}
