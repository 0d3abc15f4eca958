// The table of command classes: one instance of each for every view.
#include "app/CommandTable.h"

#include <QString>
#include <optional>
#include <string>

#include "commands/CommandAddEn.h"
#include "commands/CommandAddEnko.h"
#include "commands/CommandAddHikidashiSen.h"
#include "commands/CommandAddKeikouBox.h"
#include "commands/CommandAddKeikouEn.h"
#include "commands/CommandAddKeikouLine.h"
#include "commands/CommandAddMark.h"
#include "commands/CommandAddPolygon.h"
#include "commands/CommandAddPolygon2.h"
#include "commands/CommandAddRen2Sen.h"
#include "commands/CommandAddSen.h"
#include "commands/CommandAddSikaku.h"
#include "commands/CommandAddSikaku2.h"
#include "commands/CommandAddText.h"
#include "commands/CommandEditBasePoint.h"
#include "commands/CommandEditMentori.h"
#include "commands/CommandEditPaste.h"
#include "commands/CommandEditSelectArea.h"
#include "commands/CommandEditText.h"
#include "commands/CommandEditTrimArc.h"
#include "commands/CommandEditTrimV.h"
#include "commands/CommandFilePrinter.h"
#include "commands/CommandGetKakudo1.h"
#include "commands/CommandGetProperty.h"
#include "commands/CommandMoveText.h"
#include "commands/CommandParaEditer.h"
#include "commands/CommandPrintBasePoint.h"
#include "shell/CTORMELINView.h"
#include "takeoff/CommandAddKosuu.h"
#include "takeoff/CommandAddKosuu2.h"
#include "takeoff/CommandAddMensekiLine.h"
#include "takeoff/CommandAddSunpou.h"
#include "takeoff/CommandAddSunpou2.h"
#include "takeoff/CommandAddSunpou3.h"
#include "takeoff/CommandAddSunpou4.h"
#include "takeoff/CommandAddSunpouAndLine.h"
#include "takeoff/CommandAddSunpouE1.h"
#include "takeoff/CommandAddSunpouE2.h"
#include "takeoff/CommandAddSunpouEn.h"
#include "takeoff/CommandAddSunpouMenseki1.h"
#include "takeoff/CommandAddSunpouMenseki2.h"
#include "takeoff/CommandAddSunpouMultNoHaisen.h"
#include "takeoff/CommandAddSunpouPolygon.h"
#include "takeoff/CommandAddSunpou_d.h"
#include "takeoff/CommandAddSunpou_dfuzoku.h"
#include "takeoff/CommandAddSunpou_dm.h"
#include "takeoff/CommandAddTable1.h"
#include "takeoff/CommandAddTable2.h"
#include "takeoff/CommandAddTable3.h"
#include "takeoff/CommandAddTable4.h"
#include "takeoff/CommandEditDelDuctLine.h"
#include "takeoff/CommandEditDelHaisenLine.h"
#include "takeoff/CommandEditDelLine.h"
#include "takeoff/CommandEditSelectSunpou.h"
#include "takeoff/CommandEditSelectSunpouDFuzoku.h"
#include "takeoff/CommandEditSelectSunpouDuct.h"
#include "takeoff/CommandEditSelectSunpouFuzoku.h"
#include "takeoff/CommandEditSelectSunpouHaisen.h"
#include "takeoff/CommandEditSelectSuuryoumoji.h"
#include "takeoff/CommandEditTrim.h"
#include "takeoff/CommandEditTrimDuct.h"
#include "takeoff/CommandEditTrimHaisen.h"
#include "takeoff/CommandGetSunpouDuctFuzokuProperty.h"
#include "takeoff/CommandGetSunpouDuctProperty.h"
#include "takeoff/CommandGetSunpouHaisenProperty.h"
#include "takeoff/CommandGetSunpouKosuuProperty.h"
#include "takeoff/CommandGetSunpouProperty.h"
#include "takeoff/CommandSetSunpouProperty.h"
#include "takeoff/ui/CAtaiInputDlg.h"
#include "shell/ViewCommands.h"

// Turns a command kind into a newly made command object and connects the shell to that table and
// to a dialog for a riser value. Control starts at the install function, which hands over two
// function addresses; later calls come back through them, one asking for a command bound to a
// given view and canvas, the other for a text typed by the user. No state is kept here, so two
// requests for the same kind give two separate objects. The caller owns the object it receives,
// while the view and canvas pointers are passed on without a transfer of ownership.
std::unique_ptr<CommandBaseEditer> MakeCommand(CommandKind kind, ViewHost* view, TDPrnCanvas2d* canvas) {
  // No default: a class added to the catalogue without a line here is a
  // compiler warning.
  switch (kind) {
    // A kind selects the class whose name is the enumerator with Command in front: AddTable2, for
    // example, yields a CommandAddTable2. The compiler can report an enumerator with no case but
    // not a wrong pairing, because every class converts to the same base pointer. Check both names
    // when adding or moving a case. The cases from here to AddTable4 build classes declared under
    // takeoff/.
    case CommandKind::AddSunpou:
      // The result changes from a pointer to the derived class into one to CommandBaseEditer. That
      // needs each class to derive publicly from the base, and the base to have a virtual
      // destructor, since the owner later deletes the object through the base type. Both pointers
      // go to the constructor as received, so the caller must supply what the command expects.
      return std::make_unique<CommandAddSunpou>(view, canvas);
    case CommandKind::AddSunpouAndLine:
      return std::make_unique<CommandAddSunpouAndLine>(view, canvas);
    case CommandKind::AddSunpou2:
      return std::make_unique<CommandAddSunpou2>(view, canvas);
    case CommandKind::AddSunpou3:
      return std::make_unique<CommandAddSunpou3>(view, canvas);
    case CommandKind::AddSunpou4:
      return std::make_unique<CommandAddSunpou4>(view, canvas);
    case CommandKind::EditSelectSunpou:
      return std::make_unique<CommandEditSelectSunpou>(view, canvas);
    case CommandKind::EditSelectSunpouFuzoku:
      return std::make_unique<CommandEditSelectSunpouFuzoku>(view, canvas);
    case CommandKind::EditTrim:
      return std::make_unique<CommandEditTrim>(view, canvas);
    case CommandKind::EditDelLine:
      return std::make_unique<CommandEditDelLine>(view, canvas);
    // The names that follow differ by small suffixes, such as _d, _dm and _dfuzoku, and each
    // stands for a class of its own. Copying a neighbouring case and changing only one of its two
    // names still compiles and starts the wrong command.
    case CommandKind::AddSunpou_d:
      return std::make_unique<CommandAddSunpou_d>(view, canvas);
    case CommandKind::AddSunpou_dm:
      return std::make_unique<CommandAddSunpou_dm>(view, canvas);
    case CommandKind::EditSelectSunpouDuct:
      return std::make_unique<CommandEditSelectSunpouDuct>(view, canvas);
    case CommandKind::EditTrimDuct:
      return std::make_unique<CommandEditTrimDuct>(view, canvas);
    case CommandKind::EditDelDuctLine:
      return std::make_unique<CommandEditDelDuctLine>(view, canvas);
    case CommandKind::AddSunpou_dfuzoku:
      return std::make_unique<CommandAddSunpou_dfuzoku>(view, canvas);
    case CommandKind::EditSelectSunpouDFuzoku:
      return std::make_unique<CommandEditSelectSunpouDFuzoku>(view, canvas);
    case CommandKind::AddSunpouE1:
      return std::make_unique<CommandAddSunpouE1>(view, canvas);
    case CommandKind::AddSunpouE2:
      return std::make_unique<CommandAddSunpouE2>(view, canvas);
    case CommandKind::AddSunpouMultNoHaisen:
      return std::make_unique<CommandAddSunpouMultNoHaisen>(view, canvas);
    case CommandKind::EditSelectSunpouHaisen:
      return std::make_unique<CommandEditSelectSunpouHaisen>(view, canvas);
    case CommandKind::EditTrimHaisen:
      return std::make_unique<CommandEditTrimHaisen>(view, canvas);
    case CommandKind::EditDelHaisenLine:
      return std::make_unique<CommandEditDelHaisenLine>(view, canvas);
    case CommandKind::AddKosuu:
      return std::make_unique<CommandAddKosuu>(view, canvas);
    case CommandKind::AddKosuu2:
      return std::make_unique<CommandAddKosuu2>(view, canvas);
    case CommandKind::AddMensekiLine:
      return std::make_unique<CommandAddMensekiLine>(view, canvas);
    case CommandKind::AddSunpouMenseki1:
      return std::make_unique<CommandAddSunpouMenseki1>(view, canvas);
    case CommandKind::AddSunpouMenseki2:
      return std::make_unique<CommandAddSunpouMenseki2>(view, canvas);
    case CommandKind::AddSunpouEn:
      return std::make_unique<CommandAddSunpouEn>(view, canvas);
    case CommandKind::AddSunpouPolygon:
      return std::make_unique<CommandAddSunpouPolygon>(view, canvas);
    case CommandKind::EditSelectSuuryoumoji:
      return std::make_unique<CommandEditSelectSuuryoumoji>(view, canvas);
    case CommandKind::AddTable1:
      return std::make_unique<CommandAddTable1>(view, canvas);
    case CommandKind::AddTable2:
      return std::make_unique<CommandAddTable2>(view, canvas);
    case CommandKind::AddTable3:
      return std::make_unique<CommandAddTable3>(view, canvas);
    case CommandKind::AddTable4:
      return std::make_unique<CommandAddTable4>(view, canvas);
    // From here to GetKakudo1 the classes come from commands/ instead of takeoff/. A new case
    // needs the header from the matching directory among the includes above, because make_unique
    // must see the complete class.
    case CommandKind::AddSen:
      return std::make_unique<CommandAddSen>(view, canvas);
    case CommandKind::AddSikaku:
      return std::make_unique<CommandAddSikaku>(view, canvas);
    case CommandKind::AddSikaku2:
      return std::make_unique<CommandAddSikaku2>(view, canvas);
    case CommandKind::AddEn:
      return std::make_unique<CommandAddEn>(view, canvas);
    case CommandKind::AddEnko:
      return std::make_unique<CommandAddEnko>(view, canvas);
    case CommandKind::AddRen2Sen:
      return std::make_unique<CommandAddRen2Sen>(view, canvas);
    case CommandKind::AddText:
      return std::make_unique<CommandAddText>(view, canvas);
    case CommandKind::AddMark:
      return std::make_unique<CommandAddMark>(view, canvas);
    case CommandKind::MoveText:
      return std::make_unique<CommandMoveText>(view, canvas);
    case CommandKind::AddHikidashiSen:
      return std::make_unique<CommandAddHikidashiSen>(view, canvas);
    case CommandKind::AddKeikouLine:
      return std::make_unique<CommandAddKeikouLine>(view, canvas);
    case CommandKind::AddKeikouBox:
      return std::make_unique<CommandAddKeikouBox>(view, canvas);
    case CommandKind::AddKeikouEn:
      return std::make_unique<CommandAddKeikouEn>(view, canvas);
    // Position in the switch has no effect on the choice, so AddPolygon2 may stand before
    // AddPolygon. Only the enumerator's value decides.
    case CommandKind::AddPolygon2:
      return std::make_unique<CommandAddPolygon2>(view, canvas);
    case CommandKind::AddPolygon:
      return std::make_unique<CommandAddPolygon>(view, canvas);
    case CommandKind::EditSelectArea:
      return std::make_unique<CommandEditSelectArea>(view, canvas);
    case CommandKind::ParaEditer:
      return std::make_unique<CommandParaEditer>(view, canvas);
    case CommandKind::EditBasePoint:
      return std::make_unique<CommandEditBasePoint>(view, canvas);
    case CommandKind::EditPaste:
      return std::make_unique<CommandEditPaste>(view, canvas);
    case CommandKind::EditText:
      return std::make_unique<CommandEditText>(view, canvas);
    case CommandKind::EditTrimArc:
      return std::make_unique<CommandEditTrimArc>(view, canvas);
    case CommandKind::EditTrimV:
      return std::make_unique<CommandEditTrimV>(view, canvas);
    case CommandKind::EditMentori:
      return std::make_unique<CommandEditMentori>(view, canvas);
    case CommandKind::GetProperty:
      return std::make_unique<CommandGetProperty>(view, canvas);
    case CommandKind::GetKakudo1:
      return std::make_unique<CommandGetKakudo1>(view, canvas);
    // These property commands, up to SetSunpouProperty, are takeoff/ classes again, unlike
    // GetProperty above, which comes from commands/.
    case CommandKind::GetSunpouProperty:
      return std::make_unique<CommandGetSunpouProperty>(view, canvas);
    case CommandKind::GetSunpouDuctProperty:
      return std::make_unique<CommandGetSunpouDuctProperty>(view, canvas);
    case CommandKind::GetSunpouDuctFuzokuProperty:
      return std::make_unique<CommandGetSunpouDuctFuzokuProperty>(view, canvas);
    case CommandKind::GetSunpouHaisenProperty:
      return std::make_unique<CommandGetSunpouHaisenProperty>(view, canvas);
    case CommandKind::GetSunpouKosuuProperty:
      return std::make_unique<CommandGetSunpouKosuuProperty>(view, canvas);
    case CommandKind::SetSunpouProperty:
      return std::make_unique<CommandSetSunpouProperty>(view, canvas);
    case CommandKind::FilePrinter:
      return std::make_unique<CommandFilePrinter>(view, canvas);
    case CommandKind::PrintBasePoint:
      return std::make_unique<CommandPrintBasePoint>(view, canvas);
  }
  // Reached only when the kind holds a value that matches no case, for instance one cast from an
  // integer out of range. The return stands after the switch and not in a default label, so the
  // compiler's check for unhandled enumerators stays active and the function still never runs off
  // its end. The caller then gets an empty pointer.
  return nullptr;
}

namespace {

// Shows the dialog modally and gives back the text, or nullopt when the user does not accept. The
// two results must stay distinct: an accepted empty text would be a present but empty string,
// whereas a cancel carries no value at all.
std::optional<std::string> AskWithRiserDialog(const std::string& initial, QWidget* parent,
                                              const ViewHost::RiserValueCheck& takes) {
  // The text crosses into Qt as UTF-8 here and returns as UTF-8 below, so characters outside ASCII
  // survive the round trip. The dialog is a local object and ends with this call, before the
  // caller's check function can go away.
  CAtaiInputDlg dialog(QString::fromStdString(initial), parent);
  // The check has to be in place before exec(), which does not return until the dialog is closed.
  dialog.SetValueCheck(takes);
  // exec() runs its own event loop, so other events of the program can be handled while this call
  // waits. Every result other than Accepted counts as a cancel.
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Value().toStdString();
}

}  // namespace

// Must run before a view asks for a command or for a riser value, since both requests go through
// the functions registered here. The view benchmark follows the same order: application object
// first, then this call, then the first view.
void InstallProgramCommands() {
  // Registers the function itself, not a finished set of commands, so nothing is constructed at
  // this point.
  InstallCommandFactory(&MakeCommand);
  // The dialog function has internal linkage and cannot be called by name from elsewhere; its
  // address is the only way in. Its signature has to keep matching the type the shell expects.
  InstallRiserValueDialog(&AskWithRiserDialog);
}
