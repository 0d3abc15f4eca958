#pragma once
/// The dialogs of the document's text commands.  The shell answers them
/// with its Qt dialogs (src/dialogs/); tests answer with scripted values,
/// so every text command runs without a window.  Each request carries what
/// the dialog shows going in and what it yields after OK.

#include <string>
#include <vector>

/// The replacement dialog ("文字単位(単語)の置換").
struct TextReplaceRequest {
  /// The caption; "" keeps the dialog's own.
  std::string caption;
  /// "検索文字" and "置換文字", empty when the dialog opens.
  std::string searchText;
  std::string replacement;
};

/// The conversion dialog ("変換文字種の選択").  After OK: the mode (0 to 9,
/// see CharacterWidth.h) and the exceptions, the first character of each
/// checked item.
struct CharacterConversionRequest {
  int mode = 0;
  std::vector<std::string> exceptions;
};

/// The font dialog ("フォントの選択").  Going in: the fonts of the drawing,
/// offered as exceptions.  After OK: the new font and the fonts to keep.
struct FontReplaceRequest {
  std::vector<std::string> drawingFonts;
  std::string newFont = "ＭＳ ゴシック";
  std::vector<std::string> keepFonts;
};

/// The input box ("入力ダイアログ"): a prompt and one editable value with
/// preset items in a drop-down list.
struct InputBoxRequest {
  std::string title = "入力";
  std::string prompt;
  std::string value;
  std::vector<std::string> presets;
};

class TextToolDialogs {
 public:
  virtual ~TextToolDialogs() = default;
  /// Each shows its dialog modally; true on OK with the request's results
  /// filled in, false on Cancel with them untouched.
  virtual bool EditReplacement(TextReplaceRequest& request) = 0;
  virtual bool ChooseCharacterConversion(CharacterConversionRequest& request) = 0;
  virtual bool ChooseFont(FontReplaceRequest& request) = 0;
  virtual bool InputValue(InputBoxRequest& request) = 0;
};

// --- the exceptions list of the conversion dialog ----------------------------------------------

/// "ExText.txt" in the data folder beside the program; "" when the folder
/// is unknown.
std::string ExceptionFilePath();

/// The lines of an exceptions file (code page 932, one exception per line;
/// empty lines are passed over).  False, with no lines, when the file
/// cannot be read; there is no message.
bool ReadExceptionFile(const std::string& path, std::vector<std::string>& lines);

/// The items of the exceptions list for the mode: the characters the mode
/// offers and the lines of the exceptions file, sorted in code page 932
/// order (duplicates kept).
std::vector<std::string> ExceptionListItems(int mode, const std::vector<std::string>& fileLines);

/// The exceptions of the checked items, in list order: the first character
/// of each (a file line may carry a comment after it).
std::vector<std::string> ExceptionsOfItems(const std::vector<std::string>& checkedItems);
