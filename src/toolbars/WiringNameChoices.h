#pragma once
/// What the wiring name dialogs decide, without their windows: the choice
/// of several circuits ("回路の選択") and the reuse of wiring combinations
/// already drawn on the write layer ("選定").

#include <array>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class CJwwDoc;
struct MainFrameRecords;

/// The 256 circuit flags (1 selected) as the circuit dialog shows and
/// changes them: 0 none ("-"), 1-9 A to I, 10-69 1 to 60, 70-129 L1-L60,
/// 130-189 C1-C60, 190-219 E1-E30, 220-249 G1-G30, 250-254 P1-P5, 255
/// several.  The buttons show the flags.
class CircuitChoice {
 public:
  static constexpr int kNumberButtons = 60;
  static constexpr int kPrefixes = 5;

  CircuitChoice(const std::array<std::uint16_t, 256>& flags, int prefix);

  const std::array<std::uint16_t, 256>& Flags() const { return flags_; }
  /// The number series shown: 0 plain, 1 "L", 2 "C", 3 "E", 4 "G".
  int Prefix() const { return prefix_; }

  /// Caption of number button k (0 to 59): "%d", "L%d", ... of k + 1.
  std::string NumberCaption(int k) const;
  bool NumberPressed(int k) const;
  /// "E" and "G" have 30 numbers: their buttons 31 to 60 are disabled.
  bool NumberEnabled(int k) const;
  bool LetterPressed(int letter) const { return flags_[static_cast<std::size_t>(1 + letter)] == 1; }  ///< 0 = A
  bool PPressed(int p) const { return flags_[static_cast<std::size_t>(250 + p)] == 1; }              ///< 0 = P1
  /// "クリア" is pressed while no circuit is chosen (flag 0 set).
  bool ClearPressed() const { return flags_[0] == 1; }

  /// A prefix button: shows that series; letters and P circuits clear the
  /// numbered circuits (and letters without P circuits also "several").
  void SetPrefix(int prefix);
  void SetLetter(int letter, bool pressed);
  void SetNumber(int k, bool pressed);
  void SetP(int p, bool pressed);
  /// "クリア": every circuit 1 to 254 cleared.
  void Clear();

 private:
  /// The flag index of number button k of the current series; -1 when the
  /// series has no such number.
  int NumberIndex(int k) const;
  void Refresh();
  void UpdateClearState();
  std::array<std::uint16_t, 256> flags_;
  int prefix_;
};

/// One row of the reuse grid: the texts of its six columns and the cell
/// values (power number, circuit number, cable number, protection group,
/// protection number, detail group).
struct ReuseRow {
  std::array<std::string, 6> texts;
  std::array<int, 6> values{};
};

/// The wiring combinations of the write group's write layer, one per key
/// (power, circuit, cable, protection and detail), ordered as the wiring
/// summary orders them.  Dimensions whose five catalogue entries are not
/// all found are left out.
std::vector<ReuseRow> CollectReuseRows(const CJwwDoc& doc, const MainFrameRecords& records);

/// The wiring codes after a click on `column` (0 to 6) of a row, from the
/// current codes: the clicked column's parts come from the row (column 0 and
/// 6 more of them), the rest stay; the base point and count of code 2
/// become 0.
std::pair<std::uint32_t, std::uint32_t> ReuseCodes(std::uint32_t code1, std::uint32_t code2, const ReuseRow& row,
                                                   int column);
