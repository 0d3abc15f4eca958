// The activation table and its handlers.
#include "shell/CommandActivation.h"

#include <algorithm>
#include <array>

#include "model/CTORMELINDoc.h"
#include "shell/ViewCommands.h"
#include "shell/protocol/MouseListener.h"
#include "shell/protocol/ViewHost.h"

namespace {

using K = CommandKind;
using A = ActivationKind;
using M = PageMethod;
using P = PagePrelude;
using O = OptionPages;

// Rows with this value leave the option pages as they are, because ShowTools then skips
// ShowOptionPages.
constexpr std::nullopt_t kNoPages = std::nullopt;

// id, command, kind, clears the selection, prelude, page method, option
// pages, checked while current.
// clang-format off
constexpr ActivationEntry kTable[] = {
    // pipe
    {33023, K::AddSunpou,               A::Restart, true, P::PipeWorkForm, M::Pipe, kNoPages, true},
    {33024, K::AddSunpouAndLine,        A::Restart, true, P::PipeWorkForm, M::Pipe, kNoPages, true},
    {33354, K::AddSunpou,               A::Restart, true, P::None, M::Pipe, kNoPages, true},
    {33075, K::AddSunpou2,              A::Restart, true, P::None, M::Pipe, kNoPages, true},
    {33087, K::AddSunpou3,              A::Restart, true, P::None, M::Pipe, kNoPages, true},
    {33375, K::EditSelectSunpou,        A::Restart, true, P::None, M::Pipe, kNoPages, true},
    {33376, K::EditSelectSunpouFuzoku,  A::Restart, true, P::None, M::Pipe, kNoPages, true},
    {33460, K::EditTrim,                A::Restart, true, P::None, M::None, O::Sunpou, true},
    {33468, K::EditDelLine,             A::Restart, true, P::None, M::None, O::Sunpou, true},
    // duct and duct fitting
    {33076, K::AddSunpou_d,             A::Restart, true, P::DuctWorkForm, M::Duct, kNoPages, true},
    {33025, K::AddSunpou_dm,            A::Restart, true, P::DuctWorkForm, M::Duct, kNoPages, true},
    {33077, K::AddSunpou_dfuzoku,       A::Restart, true, P::DuctWorkForm, M::DuctFitting, kNoPages, true},
    {33377, K::EditSelectSunpouDuct,    A::Restart, true, P::None, M::Duct, kNoPages, true},
    {33378, K::EditSelectSunpouDFuzoku, A::Restart, true, P::None, M::DuctFitting, kNoPages, true},
    {34447, K::EditTrimDuct,            A::Restart, true, P::None, M::Duct, kNoPages, true},
    {34448, K::EditDelDuctLine,         A::Restart, true, P::None, M::Duct, kNoPages, true},
    // wiring
    {33476, K::AddSunpouE1,             A::Restart, true, P::None, M::Wiring, kNoPages, true},
    {33089, K::AddSunpouE1,             A::Restart, true, P::WiringFromTemplate, M::Wiring, kNoPages, true},
    {33477, K::AddSunpouE2,             A::Restart, true, P::None, M::Wiring, kNoPages, true},
    {33379, K::EditSelectSunpouHaisen,  A::Restart, true, P::None, M::Wiring, kNoPages, true},
    {33461, K::EditTrimHaisen,          A::Restart, true, P::None, M::None, O::SunpouHaisen, true},
    {33462, K::EditDelHaisenLine,       A::Restart, true, P::None, M::None, O::SunpouHaisen, true},
    {40501, K::AddSunpouMultNoHaisen,   A::TemporaryBegun, false, P::None, M::Wiring, kNoPages, false},
    // quantity and area
    {33444, K::AddSunpouMenseki2,       A::Restart, true, P::None, M::Quantity, kNoPages, true},
    {33447, K::AddSunpouEn,             A::Restart, true, P::None, M::Quantity, kNoPages, true},
    {33457, K::AddSunpouPolygon,        A::Restart, true, P::None, M::Area, kNoPages, true},
    {33472, K::AddMensekiLine,          A::Restart, true, P::None, M::Area, kNoPages, true},
    {33478, K::AddKosuu,                A::Restart, true, P::None, M::Count, kNoPages, true},
    {33479, K::AddKosuu2,               A::Restart, true, P::None, M::QuantityLength, kNoPages, true},
    {33380, K::EditSelectSuuryoumoji,   A::Restart, true, P::None, M::None, kNoPages, true},
    // summary tables, for one table each: the selection and the shown
    // page stay
    {33370, K::AddTable2,               A::TemporaryBegun, false, P::None, M::None, kNoPages, true},
    {33371, K::AddTable3,               A::TemporaryBegun, false, P::None, M::None, kNoPages, true},
    {33372, K::AddTable4,               A::TemporaryBegun, false, P::None, M::None, kNoPages, true},
    // drawing
    {33343, K::AddSen,                  A::Restart, true, P::None, M::None, O::PenAndSen, true},
    {33344, K::AddHikidashiSen,         A::Restart, true, P::None, M::None, O::PenAndSen, true},
    {33346, K::AddSikaku2,              A::Restart, true, P::None, M::None, O::PenAndSikaku, true},
    {33348, K::AddEn,                   A::Restart, true, P::None, M::None, O::BrushAndSikaku, true},
    {33474, K::AddEnko,                 A::Restart, true, P::None, M::None, O::PenAndEnko, true},
    {33470, K::AddRen2Sen,              A::Restart, true, P::None, M::None, O::Sunpou, true},
    {33351, K::AddText,                 A::Restart, true, P::None, M::None, O::Moji, true},
    {33331, K::MoveText,                A::Restart, true, P::None, M::None, O::Moji, true},
    {33486, K::MoveText,                A::TemporaryBegun, false, P::None, M::None, O::Moji, false},
    {33358, K::AddMark,                 A::Restart, true, P::None, M::None, kNoPages, true},
    {33401, K::AddKeikouLine,           A::Restart, true, P::None, M::None, O::BrushAndSen, true},
    {33402, K::AddKeikouBox,            A::Restart, true, P::None, M::None, O::BrushAndSikaku, true},
    {33403, K::AddKeikouEn,             A::Restart, true, P::None, M::None, O::BrushAndSikaku, true},
    {33410, K::AddPolygon2,             A::Restart, true, P::None, M::None, O::BrushAndSen, true},
    {33411, K::AddPolygon,              A::Restart, false, P::None, M::None, O::FillTool, true},
    {116,   K::AddPolygon,              A::StepReset, false, P::None, M::None, kNoPages, false},
    {33413, K::ParaEditer,              A::Restart, true, P::None, M::None, O::Brush, true},
    // corner, chamfer and arc stretch: no menu item, reached by number
    {33463, K::EditTrimArc,             A::Restart, true, P::None, M::None, O::Sunpou, true},
    {33464, K::EditTrimV,               A::Restart, true, P::None, M::None, O::Sunpou, true},
    {33466, K::EditMentori,             A::Restart, true, P::None, M::None, O::Sunpou, true},
    // editing, picks and printing
    {118,   K::EditSelectArea,          A::StepReset, true, P::None, M::None, O::PenAndEdit, true},
    {126,   K::EditText,                A::StepReset, true, P::None, M::None, O::Moji, true},
    {57638, K::EditBasePoint,           A::Temporary, false, P::None, M::None, kNoPages, false},
    {33033, K::GetProperty,             A::Temporary, false, P::None, M::None, kNoPages, true},
    {33086, K::GetProperty,             A::Temporary, false, P::None, M::None, kNoPages, false},
    {33382, K::FilePrinter,             A::StepReset, true, P::None, M::Print, kNoPages, true},
};
// clang-format on

constexpr int kFamilyPick = 33086;
// Run sends this number and 116 to StartFill and not through Activate, so the kind, selection and
// page columns of their two rows do not steer the start. The rows are still needed: without them
// Run would return false and State would be empty.
constexpr int kFill = 33411;
constexpr int kFillTest = 116;
// Only State treats this number specially. Run starts it from its row like other temporary
// commands.
constexpr int kBasePoint = 57638;

template <std::size_t N>
bool Contains(const std::array<CommandKind, N>& kinds, CommandKind kind) {
  return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

// AddSunpouMenseki1 belongs to the family although no table row starts it, so code that looks up a
// row by kind must cope with finding none.
constexpr std::array kQuantityCommands = {K::AddKosuu,          K::AddKosuu2,         K::AddMensekiLine,
                                          K::AddSunpouMenseki1, K::AddSunpouMenseki2, K::AddSunpouEn,
                                          K::AddSunpouPolygon};
constexpr std::array kWiringCommands = {K::AddSunpouE1, K::AddSunpouE2, K::EditSelectSunpouHaisen,
                                        K::EditTrimHaisen, K::EditDelHaisenLine};
constexpr std::array kDuctCommands = {K::AddSunpou_d,      K::AddSunpou_dfuzoku, K::EditSelectSunpouDuct,
                                      K::EditSelectSunpouDFuzoku, K::EditTrimDuct,   K::EditDelDuctLine};
// This list, kQuantityCommands, kWiringCommands and kDuctCommands share no kind, so the order in
// which the families are tested does not change the result. A kind added to two of them would make
// that order matter.
constexpr std::array kPipeCommands = {K::AddSunpou,        K::AddSunpou2,       K::AddSunpou3,
                                      K::AddSunpou4,       K::AddSunpouAndLine, K::EditSelectSunpou,
                                      K::EditSelectSunpouFuzoku};
// The duct commands whose attribute pick is the duct one (both duct
// takeoff commands among them), and the two whose pick is the duct fitting
// one.
constexpr std::array kDuctPickCommands = {K::AddSunpou_d, K::AddSunpou_dm, K::EditSelectSunpouDuct, K::EditTrimDuct,
                                          K::EditDelDuctLine};
constexpr std::array kDuctFittingPickCommands = {K::AddSunpou_dfuzoku, K::EditSelectSunpouDFuzoku};
// The commands during which 33086 is enabled (the Tab key does not ask).
constexpr std::array kAttributePickCommands = {
    K::AddSunpouE1,           K::AddSunpouE2,          K::AddSunpou,
    K::AddSunpou_d,           K::AddSunpou_dfuzoku,    K::AddSunpouAndLine,
    K::AddSunpou2,            K::AddSunpou3,           K::AddKosuu,
    K::AddKosuu2,             K::AddMensekiLine,       K::AddSunpouMenseki1,
    K::AddSunpouMenseki2,     K::AddSunpouEn,          K::AddSunpouPolygon,
    K::EditSelectSunpouHaisen, K::EditSelectSunpou,    K::EditSelectSunpouFuzoku,
    K::EditSelectSunpouDuct,  K::EditSelectSunpouDFuzoku, K::EditSelectSuuryoumoji,
    K::EditTrimHaisen,        K::EditDelHaisenLine,    K::EditTrim,
    K::EditDelLine};

}  // namespace

// The table has static storage, so the span and the entry pointers from FindActivation stay valid
// for the whole run.
std::span<const ActivationEntry> ActivationTable() { return kTable; }

// A linear search that returns the first match. Each id stands in one row only; a second row with
// the same id would never be reached. Null means that the number is not an activation command.
const ActivationEntry* FindActivation(int id) {
  for (const ActivationEntry& entry : kTable)
    if (entry.id == id) return &entry;
  return nullptr;
}

bool IsQuantityCommand(CommandKind kind) { return Contains(kQuantityCommands, kind); }
bool IsWiringCommand(CommandKind kind) { return Contains(kWiringCommands, kind); }
bool IsDuctCommand(CommandKind kind) { return Contains(kDuctCommands, kind); }
bool IsPipeCommand(CommandKind kind) { return Contains(kPipeCommands, kind); }

// frame may be null. The methods that show pages test it first, so commands can still be started
// without a frame.
CommandActivation::CommandActivation(ViewHost& view, ViewCommands& commands, ViewFrame* frame)
    : view_(view), commands_(commands), frame_(frame) {}

// Empty in three cases: no current command, one that commands_ does not find, or one without a
// catalogue entry. Callers treat all three as belonging to no family.
std::optional<CommandKind> CommandActivation::CurrentKind() const {
  const CommandBaseEditer* current = commands_.Find(view_.CurrentCommand());
  if (!current || !current->CatalogueEntry()) return std::nullopt;
  return current->CatalogueEntry()->kind;
}

// --- the kinds ----------------------------------------------------------------------------

void CommandActivation::LeaveCurrent() {
  // The current command, and the command a temporary one would hand back to.
  MouseListener* current = view_.CurrentCommand();
  if (current) current->OnLeave();
  // A temporary command that is replaced for good will not hand back, so the command waiting
  // behind it is left as well. The comparison with current keeps one command from getting OnLeave
  // twice.
  if (current && current->ReturnCommand && current->ReturnCommand != current) current->ReturnCommand->OnLeave();
}

// LeaveCurrent must run first because it reads the current command from the view; after
// SetCurrentCommand it would leave the new one. Restarting the running command therefore gives it
// OnLeave and then Begin.
void CommandActivation::Restart(MouseListener& command) {
  LeaveCurrent();
  view_.SetCurrentCommand(&command);
  command.Begin();
  command.ShowPromptOverRefusal();
}

// Differs from Restart in one point: Begin is not called, the command is only put back to step 0.
void CommandActivation::ResetStep(MouseListener& command) {
  LeaveCurrent();
  view_.SetCurrentCommand(&command);
  command.SetStep(0);
  command.ShowPromptOverRefusal();
}

// The running command is suspended, not left, so it gets no OnLeave. Its step is read before the
// view switches over. For example, a command at step 2 is stored with return step 2; starting the
// same temporary command again takes that target and the 2 from the command itself, not its own
// step.
void CommandActivation::StartTemporary(MouseListener& command, bool begin) {
  MouseListener* current = view_.CurrentCommand();
  // Started again while it runs, a temporary command keeps the target it
  // was given: it must never become its own return target.
  const bool again = current == &command;
  MouseListener* target = again ? command.ReturnCommand : current;
  const int targetStep = again ? command.ReturnStep : (current ? current->GetStep() : 0);
  previous_ = current;
  view_.SetCurrentCommand(&command);
  if (begin) command.Begin();
  command.SetStep(0);
  // Set after Begin and SetStep from the values read above, so nothing those two calls do to the
  // return target can replace it. With no command to go back to, no return target is set.
  if (target) command.SetReturnCommand(target, targetStep);
  command.ShowPromptOverRefusal();
}

// --- handlers ----------------------------------------------------------------------------

bool CommandActivation::Run(int id) {
  // The row is looked up even for the specially handled numbers, so an id outside the table
  // returns false and changes nothing.
  const ActivationEntry* entry = FindActivation(id);
  if (!entry) return false;
  // The row of 33086 names GetProperty, but the pick really started depends on the current
  // command, so Activate is bypassed.
  if (id == kFamilyPick) {
    PickAttributesForFamily();
  } else if (id == kFill || id == kFillTest) {
    // 33411 passes true twice, to call Begin and to show the fill tool's page; 116 passes false
    // twice and does neither.
    StartFill(id == kFill, id == kFill);
  } else {
    Activate(*entry);
  }
  return true;
}

void CommandActivation::Activate(const ActivationEntry& entry) {
  MouseListener& command = commands_.Get(entry.command);
  switch (entry.kind) {
    case ActivationKind::Restart:
      Restart(command);
      break;
    case ActivationKind::StepReset:
      ResetStep(command);
      break;
    case ActivationKind::Temporary:
      StartTemporary(command, false);
      break;
    case ActivationKind::TemporaryBegun:
      StartTemporary(command, true);
      break;
  }
  // Cleared only after the command has started, so OnLeave and Begin still run with the old
  // selection in the document.
  if (entry.clearsSelection) ClearSelection();
  ShowTools(entry);
}

// The selection decides the first step: with one, the fill starts at step 2 and keeps it; without
// one, or without a document, it starts at step 0. That is why the rows of both fill numbers do
// not ask for the selection to be cleared.
void CommandActivation::StartFill(bool begin, bool showPage) {
  MouseListener& fill = commands_.Get(CommandKind::AddPolygon);
  view_.SetCurrentCommand(&fill);
  // Begin comes before the step is chosen, so the step set below is the one that stands.
  if (begin) fill.Begin();
  CTORMELINDoc* doc = view_.Document();
  if (doc && doc->HasSelection()) {
    // The fill starts at its step "追加・除外図形指示" with the selection.
    fill.SetStep(2);
  } else {
    fill.SetStep(0);
    ClearSelection();
  }
  fill.ShowPromptOverRefusal();
  if (showPage && frame_) frame_->ShowOptionPages(OptionPages::FillTool);
}

void CommandActivation::ClearSelection() {
  CTORMELINDoc* doc = view_.Document();
  if (!doc) return;
  // Read before SelectAll(0), which would otherwise hide whether there was anything to redraw. The
  // view is invalidated only if something had been selected.
  const bool hadSelection = doc->HasSelection();
  doc->SelectAll(0);
  if (hadSelection) view_.InvalidateView();
}

// Runs in a fixed order: prelude, page, option pages. For 33023 that means SelectPipeWorkForm,
// then ShowPipeTools, and no option pages; for 33460 only the option pages O::Sunpou are shown.
// The prelude comes first so that the work form or wiring template is set before its page is
// shown.
void CommandActivation::ShowTools(const ActivationEntry& entry) {
  if (!frame_) return;
  switch (entry.prelude) {
    case PagePrelude::None:
      break;
    case PagePrelude::PipeWorkForm:
      frame_->SelectPipeWorkForm();
      break;
    case PagePrelude::DuctWorkForm:
      frame_->SelectDuctWorkForm();
      break;
    case PagePrelude::WiringFromTemplate:
      frame_->SetWiringPageFromTemplate();
      break;
  }
  ShowPageMethod(entry.pageMethod);
  if (entry.optionPages) frame_->ShowOptionPages(*entry.optionPages);
}

// None makes no call at all, so the page shown before stays. A new PageMethod value needs its own
// case here, or its rows would silently show nothing.
void CommandActivation::ShowPageMethod(PageMethod method) {
  if (!frame_) return;
  switch (method) {
    case PageMethod::None:
      break;
    case PageMethod::Drawing:
      frame_->ShowDrawingTools();
      break;
    case PageMethod::Pipe:
      frame_->ShowPipeTools();
      break;
    case PageMethod::Duct:
      frame_->ShowDuctTools();
      break;
    case PageMethod::DuctFitting:
      frame_->ShowDuctFittingTools();
      break;
    case PageMethod::Wiring:
      frame_->ShowWiringTools();
      break;
    case PageMethod::Quantity:
      frame_->ShowQuantityTools();
      break;
    case PageMethod::Area:
      frame_->ShowAreaTools();
      break;
    case PageMethod::Count:
      frame_->ShowCountTools();
      break;
    case PageMethod::QuantityLength:
      frame_->ShowQuantityLengthTools();
      break;
    case PageMethod::Print:
      frame_->ShowPrintTools();
      break;
  }
}

// Picks the page from the family of the current command and not from the number that started it.
// Preludes and option pages are not applied, so the work form and the wiring template stay as they
// are. A command outside the four families, or none at all, gets the drawing tools.
void CommandActivation::ShowToolsForCurrentCommand() {
  if (!frame_) return;
  previous_ = view_.CurrentCommand();
  const std::optional<CommandKind> kind = CurrentKind();
  if (kind && IsQuantityCommand(*kind)) {
    // The quantity command's own pages, as its menu item shows them (the
    // area rectangle that no item starts shows those of its sibling).
    PageMethod method = PageMethod::Quantity;
    // The first row of the kind decides: AddKosuu gives Count, AddKosuu2 gives QuantityLength and
    // AddMensekiLine gives Area. AddSunpouMenseki1 matches no row and keeps Quantity.
    for (const ActivationEntry& entry : kTable)
      if (entry.command == *kind) {
        method = entry.pageMethod;
        break;
      }
    ShowPageMethod(method);
  } else if (kind && IsWiringCommand(*kind)) {
    // Covers the trim and delete commands for wiring too, although their own rows show only option
    // pages.
    frame_->ShowWiringTools();
  } else if (kind && IsDuctCommand(*kind)) {
    // Also for the two fitting commands, whose own items show the fitting
    // page.
    frame_->ShowDuctTools();
  } else if (kind && IsPipeCommand(*kind)) {
    frame_->ShowPipeTools();
  } else {
    frame_->ShowDrawingTools();
  }
}

// Starts the attribute pick that fits the current command, which becomes the return target. With
// AddSunpouE1 running, for instance, GetSunpouHaisenProperty starts and later returns to it at its
// stored step. The family must be read before the pick starts, since the pick then is the current
// command.
void CommandActivation::PickAttributesForFamily() {
  const std::optional<CommandKind> kind = CurrentKind();
  CommandKind pick = CommandKind::GetProperty;
  if (kind && IsQuantityCommand(*kind)) {
    pick = CommandKind::GetSunpouKosuuProperty;
  } else if (kind && IsWiringCommand(*kind)) {
    pick = CommandKind::GetSunpouHaisenProperty;
  } else if (kind && Contains(kDuctPickCommands, *kind)) {
    pick = CommandKind::GetSunpouDuctProperty;
  } else if (kind && Contains(kDuctFittingPickCommands, *kind)) {
    pick = CommandKind::GetSunpouDuctFuzokuProperty;
  } else {
    // Pipe commands land here: the handler of 33033.
    Activate(*FindActivation(33033));
    // Activate has already started the pick, so the call below must not run as well. The lookup of
    // 33033 is dereferenced without a test, so that row has to stay in the table.
    return;
  }
  // Started without Begin, and neither the selection nor the shown page is touched.
  StartTemporary(commands_.Get(pick), false);
}

// --- item states ----------------------------------------------------------------------------

bool CommandActivation::AttributePickEnabled() const {
  // With no current command the kind is empty and the pick is disabled.
  const std::optional<CommandKind> kind = CurrentKind();
  return kind && Contains(kAttributePickCommands, *kind);
}

// An empty result means that the number has no row here, which is different from a disabled
// command. Only the fields set below differ from the defaults of CommandUiState.
std::optional<CommandUiState> CommandActivation::State(int id) const {
  const ActivationEntry* entry = FindActivation(id);
  if (!entry) return std::nullopt;
  CommandUiState state;
  if (id == kFamilyPick) {
    state.enabled = AttributePickEnabled();
  } else if (id == kBasePoint) {
    // An empty kind compares unequal to EditPaste, so the item is also enabled while no command is
    // current.
    state.enabled = CurrentKind() != CommandKind::EditPaste;
  } else if (entry->checkedWhileCurrent) {
    state.checkable = true;
    // The check follows the command, not the number: while AddSunpou is current, both 33023 and
    // 33354 are checked, whichever of them started it. An empty kind equals no command and leaves
    // the item unchecked.
    state.checked = CurrentKind() == entry->command;
  }
  return state;
}
