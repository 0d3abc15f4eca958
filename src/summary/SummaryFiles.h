#pragma once
/// What the summary files of every bar share: their names made from the
/// write group and layer, the folder they go to, the checks of a name and
/// the messages, reading and writing their lines.
///
/// Files are code page 932 text, written with CR LF line ends and read
/// with CR LF, LF or a CR alone, and read in UTF-8 as well (as spreadsheets
/// save them), each line in its own code.  A write goes through a temporary
/// file, so a failed save never destroys the previous file.

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class CJwwDoc;
class SummaryGrid;

/// The write group's and its write layer's names: layer first when
/// `layerFirst` (the `LGShowWay` option is not 0), else group first.
std::pair<std::string, std::string> GroupLayerNames(const CJwwDoc& doc, bool layerFirst);

/// The folder of the drawing; the desktop (else the home folder) while
/// the drawing has none.
std::string SummaryFolder(const std::string& drawingFolder);

/// The name of a file as it is written: half-width (`ToHalfWidth`).
/// `check` receives the result of `ValidateFileName` on that form, so that
/// no name can leave the folder or name a device.  A name that is no UTF-8
/// (a drawing's file name in code page 932) is made half-width as the text
/// it decodes to and given back in the code page.
std::string SummaryFileName(const std::string& name, int* check);

/// The name of an automatic save whose bar checks no names: half-width,
/// and refused only when no file of that name can be made in the folder.
/// `check` receives 1 for an empty name, 2 for a name with a folder
/// separator "/" or a NUL character (it would leave the folder or be cut
/// short), else 0; "配管." and "CON" are file names here.
std::string AutoSaveFileName(const std::string& name, int* check);

/// The message for a failed name check ("" for 0), naming the name as
/// `PathForDisplay` shows it.
std::string SummaryNameMessage(int check, const std::string& name);

/// Writes the lines, each ended by CR LF, in code page 932 (in UTF-8 with
/// a byte order mark when a text would not read back from the code page as
/// `ReadSummaryLines` reads it, a look-alike as the code page's form: it
/// lacks a character, or its bytes there read as UTF-8); a line break inside a line (CR LF, LF or a CR
/// alone in a field's text) is written as one blank.  False when the file
/// could not be written: the previous file then stays, and "Unable to save
/// data" says why, naming the file.
bool WriteSummaryLines(const std::string& path, const std::vector<std::string>& lines);

/// Largest summary file that is read.  A real one holds a few hundred rows;
/// the limit keeps a hostile file from making millions of grid rows.
inline constexpr std::size_t kMaxSummaryFileBytes = std::size_t{4} << 20;

/// Reads the lines of a file (ended by CR LF, LF or a CR alone, see
/// `SplitTextLines`) in code page 932 or in UTF-8, with or without a byte
/// order mark, each as `DecodeTextFile` tells them apart; a line of neither
/// is empty, its number (from 0) in `unreadable` (a last line without its
/// end too: every line has its slot in `lines`).  False, with the reason
/// in `error`, when it cannot be read, is larger than kMaxSummaryFileBytes
/// or is a text of neither.
bool ReadSummaryLines(const std::string& path, std::vector<std::string>& lines, std::string* error = nullptr,
                      std::vector<std::size_t>* unreadable = nullptr);

/// The label of a loaded file's rows: its name without folder and
/// extension (a name in the code page as the text it decodes to), cut to
/// `maxChars` characters (0: whole).  The label is read as one comment,
/// inside "[" "]": its comment marks become parentheses, "[" and "［"
/// "(" and "（", "]" and "］" ")" and "）" ("1F［東］" is "1F（東）").
std::string SummaryFileLabel(const std::string& path, std::size_t maxChars);

/// A field's text without the blanks around it: blanks, tabs, full-width
/// blanks and no-break spaces, as spreadsheets, input methods and texts
/// copied from a web page leave them.
std::string_view WithoutBlanks(std::string_view text);

/// Whether a field or cell text holds nothing but blanks: no value.  A
/// tab, a full-width blank and a no-break space are blanks too, as
/// spreadsheets, input methods and texts copied from a web page leave them.
bool IsBlankText(std::string_view text);

/// How a summary file's value field (a quantity or total) reads, without
/// the blanks around it: a load takes a line by it (`SummaryLoad::TakeValue`)
/// and a bar a text typed into a quantity cell (`TakeTypedCellText`).
enum class ValueFieldReading {
  /// A number, or blanks alone (0).
  Number,
  /// A quote inside it (a hand edit's 1"2.5, a spreadsheet's "1""2.5"):
  /// no number.
  Quoted,
  /// Text right after its number, blanks and comments between them apart
  /// ("12.51F" of two lines joined, "2.5 m", "1.5H", "2[台]個"): no number,
  /// where the evaluator reads its leading figures.
  TextAfterNumber,
  /// No number, or one past a double's range ("abc", "2*", "1e309").
  NoNumber,
};

/// Reads a value field; `value`, when given, receives its value (0 unless
/// it is a number).  Numbers as the bars write them (1.23e+03), as typed in
/// full width with digit-group commas and the minus signs of an input
/// method (１，２３４．５, ー２．５) and as expressions (2×3) are numbers.
ValueFieldReading ReadValueField(std::string_view text, double* value = nullptr);

/// The separator row's, heading's and label's calculation prefix:
/// "[" + label + "] " + text + " ", its comments apart (`CommentsApart`),
/// or "" when the text evaluates to 0.
std::string LabelledCalculation(const std::string& label, const std::string& text);

/// The calculation of a loaded row beside its quantity `value`:
/// "[" + label + "] " + the text written to read back as that quantity
/// (`CalculationReadingAs`: "4.0+2.5" beside 10 is "10[4.0+2.5]") + " ",
/// or "" when the quantity is 0.
std::string LabelledCalculation(const std::string& label, const std::string& text, double value);

/// Writes the rows below the header of a grid, one line each: the corner
/// cell's text, then the texts of columns 1 to `lastColumn`, each listed
/// column followed by its item data ("%u"); fields quoted.  The text of
/// `calculationColumn` (none for 0) is written so that it reads back as
/// the quantity in the column after it (`CalculationReadingAs`, a blank
/// quantity as 0; with its comments apart alone where the quantity is no
/// number).  0 when the grid has no data row (nothing is written) and,
/// with "Unable to save data", when the file could not be written; else 1.
int WriteGridFile(const std::string& path, const SummaryGrid& grid, int lastColumn,
                  std::initializer_list<int> dataColumns, int calculationColumn = 0, char separator = ',');

/// A text typed into a cell of a bar's grid, as the cell takes it.
struct TypedCellText {
  /// What the cell holds: a quantity without the blanks around it, as a
  /// load reads and shows it; any other text as typed.
  std::string text;
  /// Why the text is refused, naming the column and the text
  /// ("数量「10m」は数値のあとに文字があるため入力できません"); "" when it
  /// is taken.
  std::string refusal;
};

/// Takes a text typed into cell (`row`, `column`) of `grid` so that the bar
/// reads the cell as its file, saved and loaded, reads the field: a text
/// that a load would leave out is refused, and the cell keeps its text.  A
/// quantity (a column of `SummaryColumnRole::Total`) is read as a value
/// field (`ReadValueField`) in every view, as the bars read it; one that is
/// no number is refused.  With `headings` the grid is saved as a file with
/// headings (the length and duct bars' subtotals): a text that makes a
/// field of the row's name and size (a column before its calculation) hold
/// a heading's mark (two dashes before a word, "--x", or a subtotal's
/// bracket "小計[") is refused, as a load takes such a line for a heading
/// moved there and leaves it and the rows below it out; a calculation or a
/// quantity holding one is a row's (`SummaryLineFields::numbers`).  A
/// heading's own row takes any text but a quantity that carries a value,
/// which a load tells as counting nowhere.  A calculation is otherwise
/// taken as typed: the bar saves the quantity it reads beside it.
TypedCellText TakeTypedCellText(const SummaryGrid& grid, int row, int column, std::string_view typed, bool headings);

/// What the lines of one kind of summary file hold, as a load reads them.
struct SummaryLineFields {
  /// The fields of a whole data line: its value last, the calculation
  /// before it.
  std::size_t whole;
  /// Whether the file has headings: a line whose label (field 1) reads as
  /// a heading is one however many fields follow it, and the fields it
  /// lacks read as empty.  A label reads as a heading as a user may type
  /// it: without the blanks around it, beginning with dashes ("--", the
  /// full-width "－－", the "ーー" of the minus key in kana mode, "−", "‐",
  /// the code page's dash "――" and the em dash "——" that editors write for
  /// it, one dash or more) or holding a subtotal's bracket ("小計[",
  /// "小計［") without them; it is handed as "--" and the text after the
  /// dashes and the marks drawn as a line ("＝", "～", "─", see
  /// `WithoutHeadingMarks`), without the blanks around it, with full-width
  /// brackets "［" "］" as "[" "]" ("－－ 保温小計［x］－－" as
  /// "--保温小計[x]－－").  A line that holds no row (its fields after the
  /// label blank or 0: no size, code or value) is a heading too when its
  /// label begins with a rule ("＝＝保温＝＝", "─ ─保温") or, without the
  /// marks at either end, names a total ("保温小計", "保温合計", "保温計[x]",
  /// "保温小計 [x]"), ends in a plan in brackets ("保温[x]", "保温【x】") or
  /// names a category (`category`, "保温", "保温 計"); it is handed as "--"
  /// and that text ("＝＝保温＝＝" as "--保温").  A line with a size, a code
  /// or a value is a row whatever its label; a stray quote in a field is
  /// none of what it holds.  A data line counts under the heading of its
  /// own file that it stands below (see `SummaryLoad::ReadFile`).
  bool headings = false;
  /// Whether a text (without blanks around it) names a category of the
  /// bar's totals, for a line that holds no row; none names none.
  std::function<bool(std::string_view)> category = nullptr;
  /// The fields that hold a number the bar writes with "%u" (a pen, a kind,
  /// a code), in ascending order, each between the label and the
  /// calculation: a line whose fields before its calculation read as a
  /// row's name, size and numbers is a row (`SummaryLoad::ReadFile`),
  /// whatever its calculation and value hold.  A field holds such a number
  /// as `SummaryLoad::TakeNumber` reads it, of any size.
  std::vector<std::size_t> numbers = {};
};

/// A text without the blanks, the dashes of a heading and the marks drawn
/// as a line ("＝", "=", "～", "〜", "~", "─", "━") at either end: the
/// words of a heading typed between such marks ("＝＝保温＝＝", "─ ─保温",
/// "--保温小計[x]――").  A long vowel mark "ー" ends a word ("ﾁｬﾝﾊﾞｰ"): at
/// the end only two or more are marks.
std::string_view WithoutHeadingMarks(std::string_view text);

/// The records of a summary file's lines, as a load splits them into
/// fields: a line, or, as a spreadsheet writes a cell holding a line break,
/// a line whose quoted field runs past its end and goes on in the lines
/// after it, each break read as one blank (as the writers write a break).
/// Each record costs the lines it spans, whatever quotes the file holds.
class SummaryRecords {
 public:
  /// The lines of a file and the numbers (from 0, ascending) of those read
  /// in neither code; both must outlive the records.
  SummaryRecords(const std::vector<std::string>& lines, const std::vector<std::size_t>& unreadable);
  /// Splits the record that begins at line `at` into `fields`; `at` moves
  /// to the last line it spans.  A line that ends in the separator has an
  /// empty last field (the writers end a line whose last cell is empty so).
  /// False, the line's fields alone in `fields` and `at` kept, when the line
  /// ends inside a quoted field that is closed neither within
  /// kMaxSpannedLines lines nor before the end of the file, or that a quote
  /// closes only so that the lines give fewer than `whole` fields (a stray
  /// quote, or a line cut short inside a cell), or whose cell runs into a
  /// line read in neither code, or where a quote that no separator follows
  /// (blanks before it apart) closes a quoted field: the line was cut short.
  /// More fields than `whole` make a record, for the load to weigh (a
  /// spreadsheet pads a record of several lines with empty fields as it
  /// pads a line).  `loose`, when given, tells whether a quoted field of a
  /// record of one line was closed so (see `SplitCsvLine`).  With `fewest`,
  /// lines that give from `fewest` fields make a record too (a line trimmed
  /// of its empty fields at its end).
  bool Split(std::size_t& at, std::size_t whole, std::vector<std::string>& fields, bool* loose = nullptr,
             std::size_t fewest = 0) const;
  /// Whether line `k` was read in neither code.
  bool Unreadable(std::size_t k) const { return unreadable_[k]; }

  /// Most lines that one record spans: a spreadsheet keeps at most 253 line
  /// breaks in a cell.
  static constexpr std::size_t kMaxSpannedLines = 254;

 private:
  const std::vector<std::string>& lines_;
  std::vector<bool> unreadable_;
  /// For each line, the first line from it on that ends a quoted field
  /// going on into it: one that a quote closes it in, or one read in
  /// neither code; the number of lines for none.
  std::vector<std::size_t> cellEnd_;
  /// For each line, the fields that the lines before it begin when each is
  /// entered inside a quoted field, beside the one going on into it.
  std::vector<std::size_t> begun_;
  /// For each line, the lines before it that close a quoted field entered
  /// in with a quote that no separator follows.
  std::vector<std::size_t> looseBefore_;
};

/// Why a line of a summary file was left out of the totals.
enum class LeftOutLine {
  Cut,               ///< "項目が足りない": it lacks a field
  Extra,             ///< "項目が多すぎる": a field past the line's last holds text
  Value,             ///< "値が数値でないか、合計が大きすぎる"
  Number,            ///< "番号が数値でない": a code or number field
  Unregistered,      ///< "名称か細目が登録されていない": in no catalogue
  Code,              ///< "シフトJIS でも UTF-8 でも読めない": a NUL byte, damaged UTF-8
  MisplacedHeading,  ///< "見出しの位置がずれた": a heading's mark in a field after the label
  NamedAsHeading,    ///< "名称が見出しの形の": a heading that carries a value
  BeforeHeading,     ///< "見出しより前の": above the file's first heading
  UnreadHeading,     ///< "見出しが読めない": below a heading left out
  UnknownHeading,    ///< "分類のわからない見出しの下の": below a heading of no category the bar knows
};

/// The rows that the loads of summary files bring into one grid.  A row's
/// value is taken when it is blank or a finite number and the magnitudes
/// of all values taken since `Reset` stay within a double's range, so that
/// no total of them overflows; the row of any other value is left out.
/// Each file is told, by its name, when rows of it were left out (with
/// their lines, and why), when rows of it were totalled under the names a
/// catalogue gives their numbers rather than their own (with their lines)
/// and when it was read but gave no row to total.
class SummaryLoad {
 public:
  /// Forgets the values taken: the grid was emptied.
  void Reset() { magnitude_ = 0.0; }
  /// Reads a summary file and hands `row` each heading and whole data
  /// line's fields and its number (from 1); `row` tells whether the line
  /// gave a row to total (a bar's totals take only the rows below a
  /// heading of theirs).  A line that ends in a separator has an empty
  /// last field (as a writer ends a line whose last cell is empty).  A
  /// quoted field that holds a line break (a spreadsheet's cell) goes on in
  /// the lines after it, the break read as one blank, as the writers write
  /// a break, where the lines it spans give the fields of a whole line
  /// within a spreadsheet cell's 254 lines, or more that are blank (a
  /// spreadsheet pads its lines) where the cell over several lines holds no
  /// separator (a stray quote's would hold the lines between); the line is
  /// told by the number of its first line.  The value (the last field) is handed without the
  /// blanks around it (`IsBlankText`).  Blank lines (no field holds more
  /// than blanks) pass.  A line that lacks a field of `fields.whole`, or
  /// that ends inside a quoted field that the lines after it do not close
  /// so (a stray quote), was cut short: it is left out and told, the lines
  /// after it read by themselves; so is a data line whose value is blank
  /// beside a calculation that reads as a value (the writers write a blank
  /// quantity only beside a calculation that reads 0, or none), and one
  /// where a quote that closes a quoted field is followed by other than the
  /// separator, blanks before it apart (a quote lost after the field's text
  /// shifts the fields after it).  Blanks after a closing quote are no
  /// field.  A line whose fields past its last hold more than blanks is
  /// read by its own fields where they read as a line, what follows them
  /// being no part of it (a note that a spreadsheet's user added after
  /// them): its numbers (`SummaryLineFields::numbers`) written and its value
  /// read as numbers, a heading's other fields after its label blank, and
  /// it holds no line of a file joined on: no heading's mark past its last
  /// field, nor a heading's fields after one in its calculation or value,
  /// nor the next line's name and numbers past its last field or at its
  /// end.  Else (two files joined where the first lacked its last line end:
  /// "2.0－1F－配管" of a value and the next file's first field, a heading's
  /// empty value and a row's fields, the next file's line after an empty
  /// first field or a note) it is left out and told, never cut to its
  /// fields nor read as one line.  A data line whose value holds a quote
  /// or text after its number is left out by `TakeValue` and told as one
  /// whose value is no number, not read as its leading figures.
  /// In a file with headings a line whose label reads as a heading (see
  /// `SummaryLineFields::headings`) is one, handed with that label, whatever
  /// else it holds but for fields past its last; one that carries a value
  /// (a row named as a heading) is told, as its value counts nowhere.  A
  /// data line counts under the heading of this file that it stands below:
  /// one above the file's first heading, or below a heading left out, as
  /// far as the next heading, is left out and told, never handed to `row`;
  /// so each file starts below no heading, whatever the file before it.  A
  /// line left out or read in neither code is a heading left out when its
  /// label, as its text stands past the blanks, quotes and control
  /// characters before it, reads as a heading (by itself, or on a line
  /// whose text past the label, its quotes apart, holds no row; in a line
  /// whose first field is quoted, split at each separator too, as a corner
  /// that lost its closing quote leaves it), or when a field after its
  /// label holds a heading's mark: a subtotal's bracket ("小計["), or two
  /// dashes before other text than a number (a heading whose fields moved,
  /// one of a file joined on).  A line read in neither code is looked at in
  /// UTF-8 without the bytes that break it and in the code page.  A data
  /// line holding such a mark after its label is left out and told so, as a
  /// heading left out.  A line whose name, size and numbers (its fields
  /// before its calculation) read as a row's is a row whatever its
  /// calculation and value hold ("--abc", "小計[x]", as typed into a
  /// calculation and saved): a calculation is shown beside its value, a
  /// value that is no number is told for its line alone, and it takes no
  /// row below it with it, unless it is left out and holds a heading of a
  /// file joined on (as above).  A heading is a
  /// line of its own: a record of several lines that begins with a heading,
  /// or takes a line shaped as one, was cut short, unless the line breaks
  /// lie in its label alone (a spreadsheet's cell, "--ﾎﾞｯｸｽ" and
  /// "小計[x]--" on two lines), that holds no separator.
  /// 0 when there is no such file (without a message) and, with "Unable to
  /// load data" and the reason, when it could not be read; else 1.  A
  /// file that gave no row to total is told so, beside its lines left out.
  int ReadFile(const std::string& path, const SummaryLineFields& fields,
               const std::function<bool(const std::vector<std::string>&, int)>& row);
  /// Whether the value text of line `line` of the file being read is
  /// taken; its value goes to `value` (0 for a blank text).  A value that
  /// `ReadValueField` reads as no number (a quote, "1"2.5" or a spreadsheet's
  /// "1""2.5", or text right after a number, "12.51F" of two lines joined,
  /// "2.5m") is not taken, and the line is told, where the evaluator took
  /// its leading figures.
  bool TakeValue(int line, const std::string& text, double* value = nullptr);
  /// Whether a number field (a code the bars write with "%u") of line
  /// `line` reads as a whole number of at most `largest`: decimal digits,
  /// half- or full-width, with blanks around them passed over
  /// (`IsBlankText`); a blank field is 0.  Its number goes to `number`;
  /// else the line is told as `LeftOutLine::Number`.
  bool TakeNumber(int line, std::string_view text, std::uint32_t* number,
                  std::uint32_t largest = std::numeric_limits<std::uint32_t>::max());
  /// Tells line `line` of the file being read as left out, for `why`.
  void LeaveOut(int line, LeftOutLine why);
  /// The label of the last heading of the file being read, as it was
  /// handed (see `SummaryLineFields::headings`): the one that the line
  /// being handed stands below ("" in a file without headings).
  const std::string& Section() const { return section_; }
  /// Tells line `line` of the file being read as totalled under the name
  /// (or detail) a catalogue gives its number, where the line names that
  /// number otherwise.
  void TotalUnderRegisteredName(int line);

 private:
  double magnitude_ = 0.0;
  /// The lines of the file being read left out, by `LeftOutLine`.
  std::array<std::vector<int>, 11> leftOut_;
  /// The heading of the file being read that the lines stand below.
  std::string section_;
  /// The lines of the file being read totalled under a catalogue's name.
  std::vector<int> renamed_;
};
