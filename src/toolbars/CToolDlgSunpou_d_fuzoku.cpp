/*
 * Keeps the fields of the duct-fitting page and the shared duct records in step. Typed sizes
 * become a code and a name, which the selection handler and the paste steps write through
 * DuctPageBase into the duct record, the line template and the pen-number table. SetFromSunpou
 * goes the other way, rebuilding the fields from the records, and then runs the selection handlers
 * so that both sides agree.
 */
#include "toolbars/CToolDlgSunpou_d_fuzoku.h"

#include <vector>

#include "geometry/util/Expression.h"
#include "geometry/util/Messages.h"
#include "geometry/util/TextHelpers.h"
#include "toolbars/DuctSizes.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/PageValues.h"
#include "toolbars/ToolHost.h"

namespace {
constexpr std::uint32_t kFirstFittingKind = 36000;
constexpr std::uint32_t kLastFittingKind = 39999;
}  // namespace

// The lists must be filled before SetFromSunpou, which searches Kind and Count. Without a document
// it stops early and the defaults chosen here remain: the third kind (none if there are fewer),
// sizes of 100 and a count of 1.
CToolDlgSunpou_d_fuzoku::CToolDlgSunpou_d_fuzoku(ToolHost& host)
    : DuctPageBase(host, kFirstFittingKind, kLastFittingKind) {
  FillKinds();
  Kind.Select(2);
  FillSizes(Width);
  FillSizes(Height);
  FillSizes(Depth);
  for (int n = 1; n <= 10; ++n) Count.Add(std::to_string(n));
  Count.Select(0);
  SetFromSunpou();
}

// W 500, H 300 and D 100 give the tenths 50, 30 and 10 and the code 2,050,030,010.
std::optional<CToolDlgSunpou_d_fuzoku::Size> CToolDlgSunpou_d_fuzoku::FieldSize() const {
  const auto w10 = SizeTenths(Width.Text());
  const auto h10 = SizeTenths(Height.Text());
  const auto d10 = SizeTenths(Depth.Text(), true);
  if (!w10 || !h10 || !d10) return std::nullopt;
  return Size{*w10, *h10, *d10, FittingSizeCode(*w10, *h10, *d10)};
}

bool CToolDlgSunpou_d_fuzoku::SizeOffTheGrid() const {
  return OffTheSizeGrid({Width.Text(), Height.Text(), Depth.Text()});
}

bool CToolDlgSunpou_d_fuzoku::SizeMistyped() const {
  // The :: reaches the free function; inside the class the plain name would find this member,
  // which takes no arguments.
  return ::SizeMistyped(Width.Text()) || ::SizeMistyped(Height.Text()) || ::SizeMistyped(Depth.Text(), true);
}

std::optional<std::string> CToolDlgSunpou_d_fuzoku::FittingText() const {
  const std::string fitting = "[" + TrimBlanks(Kind.SelectedText() + SizeName()) + "]";
  const std::optional<std::string> count = SunpouGroupCode::CountOfFitting(fitting, Count.Text());
  if (!count) {
    StatusPrintf("<<個の「%s」を%sに掛ける数として読めません>>", Count.Text().c_str(), fitting.c_str());
    return std::nullopt;
  }
  return fitting + *count;
}

std::string CToolDlgSunpou_d_fuzoku::SizeName() const {
  return SizeNameText(Width.Text()) + "×" + SizeNameText(Height.Text()) + "×" + SizeNameText(Depth.Text());
}

void CToolDlgSunpou_d_fuzoku::OnCbnSelchangeWidth() {
  const std::optional<Size> size = FieldSize();
  TakeSizeAndKind(size ? std::optional(size->code) : std::nullopt, static_cast<std::uint32_t>(Kind.SelectedData(0)),
                  Record().DuctFuzokuhinColorNo);
}

void CToolDlgSunpou_d_fuzoku::ComposeSizeAttributes() {
  if (const std::optional<Size> size = FieldSize())
    ComposeSize(size->code, SizeName(), size->w10, Record().DuctFuzokuhinColorNo);
}

// The checks come before the first write, so a refusal leaves kind, code, text and the duct
// records as they were.
bool CToolDlgSunpou_d_fuzoku::ComposeAttributes(std::uint32_t& kind, std::uint32_t& code, std::string& text) {
  if (!Document()) return false;
  const std::optional<Size> size = FieldSize();
  if (!size) {
    MessagePrintf("%s", SizeRefusal(SizeOffTheGrid()));
    return false;
  }
  const std::string kindName = Kind.SelectedText();
  if (kindName.empty()) {
    MessagePrintf("付属品名を指定してください！");
    return false;
  }
  if (TypedCountText(Count.Text()).empty()) {
    MessagePrintf("数量を指定してください！");
    return false;
  }
  const std::optional<std::string> fitting = FittingText();
  if (!fitting) return false;
  text = *fitting;
  RegisterSize(size->code, SizeName(), size->w10, Record().DuctFuzokuhinColorNo);
  kind = static_cast<std::uint32_t>(Kind.SelectedData(0));
  code = size->code;
  Refresh();
  return true;
}

bool CToolDlgSunpou_d_fuzoku::SetFromSunpou() {
  if (!RefreshSubItems()) return false;
  MainFrameRecords& r = Records();
  const std::uint32_t code = r.DuctPenNumber();
  // A plain duct's code lies below the fitting base and leaves the name empty, so the fields keep
  // what they hold.
  const std::string name = r.PenNumberTable.GetCount() > 0 && code > kFittingCodeBase ? r.PenNumberTable.GetName(code) : "";
  if (!name.empty()) {
    std::vector<std::string> parts;
    SplitString(name, "×", parts);
    // Sizes are read as decimal numbers ("080" is 80).
    auto size = [](const std::string& part) { return std::to_string(LeadingNumber(part)); };
    if (parts.size() >= 2) {
      Width.Type(size(parts[0]));
      Height.Type(size(parts[1]));
    }
    if (parts.size() >= 3) Depth.Type(size(parts[2]));
    const std::string kind = r.PenNumberTable.GetName(r.DuctTemplate.points[0].curveNumber);
    // An empty prefix would match the first item, so a kind without a name must not change the
    // selection.
    if (const int index = Kind.FindPrefix(kind); !kind.empty() && index >= 0) Kind.Select(index);
    const std::string count = RemoveEnclosedPart(r.TextTemplate.text, U'[', U']');
    if (!count.empty()) {
      int index = Count.FindExact(count);
      if (index < 0) index = Count.Insert(0, count);
      Count.Select(index);
    }
  }
  // Must follow the field changes above, because it derives the size code and the kind's colour
  // from the fields.
  OnCbnSelchangeWidth();
  OnCbnSelchangeWorkForm();
  return true;
}

void CToolDlgSunpou_d_fuzoku::OnPaste(int mode) {
  // The numbers are not in sequence: mode 12 takes index 2 and runs 40254, mode 13 runs 40253.
  static constexpr int kCommands[] = {40251, 40252, 40254, 40253};  // modes 10 to 13
  if (mode < 10 || mode > 13 || !Document()) return;
  ComposeSizeAttributes();
  Host().RunCommand(kCommands[mode - 10]);
}
