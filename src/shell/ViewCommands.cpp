// The one instance of every command class that the view owns.
#include "shell/ViewCommands.h"

#include <cstdlib>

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

ViewCommands::ViewCommands(ViewHost* view, TDPrnCanvas2d* canvas)
    : bareListener_(std::make_unique<MouseListener>(view, canvas)),
      bareEditer_(std::make_unique<CommandBaseEditer>(view, canvas)) {
  Make<CommandAddSunpou>(view, canvas);
  Make<CommandAddSunpouAndLine>(view, canvas);
  Make<CommandAddSunpou2>(view, canvas);
  Make<CommandAddSunpou3>(view, canvas);
  Make<CommandAddSunpou4>(view, canvas);
  Make<CommandEditSelectSunpou>(view, canvas);
  Make<CommandEditSelectSunpouFuzoku>(view, canvas);
  Make<CommandEditTrim>(view, canvas);
  Make<CommandEditDelLine>(view, canvas);
  Make<CommandAddSunpou_d>(view, canvas);
  Make<CommandAddSunpou_dm>(view, canvas);
  Make<CommandEditSelectSunpouDuct>(view, canvas);
  Make<CommandEditTrimDuct>(view, canvas);
  Make<CommandEditDelDuctLine>(view, canvas);
  Make<CommandAddSunpou_dfuzoku>(view, canvas);
  Make<CommandEditSelectSunpouDFuzoku>(view, canvas);
  Make<CommandAddSunpouE1>(view, canvas);
  Make<CommandAddSunpouE2>(view, canvas);
  Make<CommandAddSunpouMultNoHaisen>(view, canvas);
  Make<CommandEditSelectSunpouHaisen>(view, canvas);
  Make<CommandEditTrimHaisen>(view, canvas);
  Make<CommandEditDelHaisenLine>(view, canvas);
  Make<CommandAddKosuu>(view, canvas);
  Make<CommandAddKosuu2>(view, canvas);
  Make<CommandAddMensekiLine>(view, canvas);
  Make<CommandAddSunpouMenseki1>(view, canvas);
  Make<CommandAddSunpouMenseki2>(view, canvas);
  Make<CommandAddSunpouEn>(view, canvas);
  Make<CommandAddSunpouPolygon>(view, canvas);
  Make<CommandEditSelectSuuryoumoji>(view, canvas);
  Make<CommandAddTable1>(view, canvas);
  Make<CommandAddTable2>(view, canvas);
  Make<CommandAddTable3>(view, canvas);
  Make<CommandAddTable4>(view, canvas);
  Make<CommandAddSen>(view, canvas);
  Make<CommandAddSikaku>(view, canvas);
  Make<CommandAddSikaku2>(view, canvas);
  Make<CommandAddEn>(view, canvas);
  Make<CommandAddEnko>(view, canvas);
  Make<CommandAddRen2Sen>(view, canvas);
  Make<CommandAddText>(view, canvas);
  Make<CommandAddMark>(view, canvas);
  Make<CommandMoveText>(view, canvas);
  Make<CommandAddHikidashiSen>(view, canvas);
  Make<CommandAddKeikouLine>(view, canvas);
  Make<CommandAddKeikouBox>(view, canvas);
  Make<CommandAddKeikouEn>(view, canvas);
  Make<CommandAddPolygon2>(view, canvas);
  Make<CommandAddPolygon>(view, canvas);
  Make<CommandEditSelectArea>(view, canvas);
  Make<CommandParaEditer>(view, canvas);
  Make<CommandEditBasePoint>(view, canvas);
  Make<CommandEditPaste>(view, canvas);
  Make<CommandEditText>(view, canvas);
  Make<CommandEditTrimArc>(view, canvas);
  Make<CommandEditTrimV>(view, canvas);
  Make<CommandEditMentori>(view, canvas);
  Make<CommandGetProperty>(view, canvas);
  Make<CommandGetKakudo1>(view, canvas);
  Make<CommandGetSunpouProperty>(view, canvas);
  Make<CommandGetSunpouDuctProperty>(view, canvas);
  Make<CommandGetSunpouDuctFuzokuProperty>(view, canvas);
  Make<CommandGetSunpouHaisenProperty>(view, canvas);
  Make<CommandGetSunpouKosuuProperty>(view, canvas);
  Make<CommandSetSunpouProperty>(view, canvas);
  Make<CommandFilePrinter>(view, canvas);
  Make<CommandPrintBasePoint>(view, canvas);
  for (const auto& command : commands_) {
    if (!command) std::abort();  // a class of the catalogue without an instance
  }
}

ViewCommands::~ViewCommands() = default;

CommandBaseEditer& ViewCommands::Get(CommandKind kind) { return *commands_[static_cast<std::size_t>(kind)]; }

CommandBaseEditer* ViewCommands::Find(const MouseListener* command) {
  for (const auto& owned : commands_) {
    if (owned.get() == command) return owned.get();
  }
  return nullptr;
}
