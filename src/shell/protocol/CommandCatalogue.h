#pragma once
/// The command catalogue: every interactive command class with its title,
/// the prompts of its steps (installed by its constructor), its family and
/// the state its constructor sets.  The view holds one instance of each
/// class for its whole life.
///
/// Texts are UTF-8 and byte-exact: several prompts carry two blanks before
/// "<L>", the ideographic space U+3000 and full-width letters and digits;
/// "･･･" in two titles is three half-width middle dots.

#include <cstddef>
#include <span>
#include <string_view>

/// The grouping by which the view chooses tool pages, summary bars and the
/// matching attribute-pick command.
enum class CommandFamily {
  Pipe,
  Duct,
  DuctFitting,
  Wiring,
  QuantityArea,
  SummaryTable,
  Drawing,
  Editing,
  PropertyPick,
  Printing,
};

/// One value per command class `Command<name>`, in catalogue order.
enum class CommandKind {
  AddSunpou,
  AddSunpouAndLine,
  AddSunpou2,
  AddSunpou3,
  AddSunpou4,
  EditSelectSunpou,
  EditSelectSunpouFuzoku,
  EditTrim,
  EditDelLine,
  AddSunpou_d,
  AddSunpou_dm,
  EditSelectSunpouDuct,
  EditTrimDuct,
  EditDelDuctLine,
  AddSunpou_dfuzoku,
  EditSelectSunpouDFuzoku,
  AddSunpouE1,
  AddSunpouE2,
  AddSunpouMultNoHaisen,
  EditSelectSunpouHaisen,
  EditTrimHaisen,
  EditDelHaisenLine,
  AddKosuu,
  AddKosuu2,
  AddMensekiLine,
  AddSunpouMenseki1,
  AddSunpouMenseki2,
  AddSunpouEn,
  AddSunpouPolygon,
  EditSelectSuuryoumoji,
  AddTable1,
  AddTable2,
  AddTable3,
  AddTable4,
  AddSen,
  AddSikaku,
  AddSikaku2,
  AddEn,
  AddEnko,
  AddRen2Sen,
  AddText,
  AddMark,
  MoveText,
  AddHikidashiSen,
  AddKeikouLine,
  AddKeikouBox,
  AddKeikouEn,
  AddPolygon2,
  AddPolygon,
  EditSelectArea,
  ParaEditer,
  EditBasePoint,
  EditPaste,
  EditText,
  EditTrimArc,
  EditTrimV,
  EditMentori,
  GetProperty,
  GetKakudo1,
  GetSunpouProperty,
  GetSunpouDuctProperty,
  GetSunpouDuctFuzokuProperty,
  GetSunpouHaisenProperty,
  GetSunpouKosuuProperty,
  SetSunpouProperty,
  FilePrinter,
  PrintBasePoint,
};

inline constexpr std::size_t kCommandKindCount = static_cast<std::size_t>(CommandKind::PrintBasePoint) + 1;

struct CommandCatalogueEntry {
  CommandKind kind;
  /// "CommandAddSen", ...
  std::string_view className;
  std::string_view title;
  /// One prompt per step, in step order.
  std::span<const std::string_view> prompts;
  CommandFamily family;
  /// The class carries a takeoff attribute record of its own.
  bool carriesRecord;
  /// A temporary command: it stores the return target it is given and
  /// hands control back to it when its job is done.
  bool storesReturnTarget;
};

/// Every entry, in the order of `CommandKind`.
std::span<const CommandCatalogueEntry> CommandCatalogue();
const CommandCatalogueEntry& GetCatalogueEntry(CommandKind kind);

/// The prompts shared by several classes, by key 'a' to 'x'; "" for any
/// other key.
std::string_view SharedPrompt(char key);
