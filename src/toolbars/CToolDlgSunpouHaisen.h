#pragma once
/// The wiring page: power source, circuit (or several circuits), cable,
/// protection (conduit or place), detail, count and base-point number of
/// the next wiring run.  Every change is packed at once into the two
/// wiring codes of the wiring record and the wiring template:
///
///   code 1 = power group << 28 | circuit number << 20 | protection group << 16 | cable number
///   code 2 = count index << 28 | base-point number << 20 | detail group << 16 | protection number
///
/// each field kept to its width; a typed count has the count index 15.  The wiring takeoff reads the record, the
/// count field's text and the base-point number.

#include <array>
#include <cstdint>
#include <string>

#include "toolbars/ComboList.h"
#include "toolbars/ToolPage.h"

class CDataSunpou;
class CMaterialList;
class CCableList;

class CToolDlgSunpouHaisen : public ToolPage {
 public:
  /// The highest base-point number.
  static constexpr int kMaxBasePoint = 255;
  /// The circuit entry "*": several circuits.
  static constexpr int kSeveralCircuits = 255;

  explicit CToolDlgSunpouHaisen(ToolHost& host);

  // Catalogue lists; each item's number is group << 16 | entry number.
  ComboList Power;
  ComboList Circuit;
  ComboList Cable;
  ComboList Protection;
  ComboList Detail;
  /// "" then "×2" to "×10" (the index is the count), or typed.
  ComboList Count{true};
  /// The count entries of the list: the blank one and "×2" to "×10".
  static constexpr int kListedCounts = 10;
  /// The count field of code 2 for a count that is no listed entry.
  static constexpr std::uint32_t kTypedCount = 15;
  /// "" then "1" to "255" (the index is the number).
  ComboList BasePoint;
  /// The base-point number last chosen or set; the wiring takeoff advances
  /// it after each run.
  int KitenNo = 0;
  /// The circuit class handed to the circuit dialog, 0 to 4.
  int KairoClass = 0;
  /// The status text of the last circuit choice.
  std::string KairoText;
  std::string CircuitTooltip = "複数回路の設定";
  int CableSwatch = 0;
  int ProtectionSwatch = 0;
  /// "%08x-%08x" of the codes last packed (also shown in the status line).
  std::string CodesText;

  /// Packs the choices into the wiring codes and writes them into the
  /// wiring record and template; the cable's and protection's colours
  /// follow.  A list without a selection packs nothing.
  void PackCodes();
  /// Sets the lists from a wiring dimension's codes (a code that no row
  /// carries keeps the list's choice, except the cable, which falls back to
  /// its first entry).
  void SetFromSunpou(const CDataSunpou& dimension);
  /// Takes the count that a wiring run's text carries: the count list
  /// selects the entry of that count ("×3" the third), holds a count no
  /// entry has as typed, or selects the blank entry when the text has none.
  void TakeCountOf(const std::string& runText);
  /// Refills the catalogue lists from the main frame's catalogues and sets
  /// them from the wiring template.
  int ReloadLists();
  void ApplyCableColor(std::uint16_t colorNo, std::uint16_t width);
  void ApplyProtectionColor(std::uint16_t colorNo);

  /// Power, circuit, cable or protection chosen: the codes are packed and
  /// the base-point number goes back to blank.
  void OnCbnSelchangeList();
  /// A detail chosen.
  void OnDetailChanged() { PackCodes(); }
  /// A base-point number chosen.
  void OnCbnSelchangeKitenNo();
  void OnCircuitNext();
  void OnCircuitPrev();
  /// Before the circuit dialog: a single circuit's choice becomes the only
  /// flag.  Returns the flags the dialog edits.
  std::array<std::uint16_t, 256> PrepareCircuitDialog();
  /// The circuit dialog was confirmed with these flags and class.
  void ApplyCircuitDialog(const std::array<std::uint16_t, 256>& flags, int circuitClass);
  /// The names of the flagged circuits joined by "|".
  std::string CircuitNamesText(const std::array<std::uint16_t, 256>& flags) const;
  /// The cable editor's result: with `ok` the edited catalogue becomes the
  /// main frame's and the lists are filled again.
  void ApplyCableEdit(bool ok, const CCableList& edited);
  /// The browser of used combinations.
  void OnReuseBrowser();
  /// "寸法図形の値を更新".
  void OnUpdateDimensions();
  /// Wiring paste of mode 0 to 7 onto the selected wiring dimensions.
  void OnPaste(int mode);
  /// After a wiring dimension was built: the next base-point number (at
  /// most 255) is chosen.
  void AdvanceBasePoint();
  /// Blank base-point number.
  void ClearBasePoint();

  /// The circuit class of a circuit index.
  static int KairoClassOf(int circuit);

 private:
  void FillCatalogueLists();
  static void Fill(ComboList& list, const CMaterialList& catalogue);
};
