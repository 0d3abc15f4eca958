#pragma once
/// The questions and dialogs of the document's file commands.  The shell
/// answers them with its dialogs; tests answer with scripted values, so
/// every flow runs without a window.  Plain notices go through the message
/// functions (Messages.h), not through here.

#include <string>
#include <vector>

#include "platform/FileFilter.h"

enum class PromptAnswer { Yes, No, Cancel };

/// A file dialog.  Empty fields take the dialog's defaults.
struct FileDialogRequest {
  std::string title;
  FileFilter filter;
  /// Without the dot ("jww").
  std::string defaultExtension;
  std::string initialName;
  std::string initialFolder;
};

/// The values of the figure-file settings dialog ("図形データファイルの
/// 共通設定").  Going in: the prefix, the suffix, the remembered layer
/// group, layer and scale.  Coming out: every value; an option whose check
/// box is not ticked is -1 (the scale -1.0).
struct FigureFileSettings {
  std::string prefix;
  std::string suffix;
  int layerGroup = -1;
  int layer = -1;
  double scale = -1.0;
  int penColour = -1;
  int penStyle = -1;
  int penWidth = -1;
  /// "文字はブロック化しない"; shown, not used by the conversion.
  bool keepTextsOutOfBlock = false;
};

class DocumentPrompts {
 public:
  virtual ~DocumentPrompts() = default;

  /// A question with Yes, No and Cancel.
  virtual PromptAnswer AskYesNoCancel(const std::string& text) = 0;
  /// A question with Yes and No.
  virtual bool AskYesNo(const std::string& text) = 0;
  /// A question with Yes and No where No is the default (Enter answers
  /// No): for a step that may lose someone's work.
  virtual bool AskYesNoDefaultNo(const std::string& text) { return AskYesNo(text); }
  /// A question with OK and Cancel, for a step the user confirms; true
  /// for OK.
  virtual bool AskOkCancel(const std::string& text) { return AskYesNo(text); }
  /// Existing files, in the dialog's order (several only when `multiple`);
  /// empty when cancelled.
  virtual std::vector<std::string> ChooseFilesToOpen(const FileDialogRequest& request, bool multiple) = 0;
  /// A path to write, the dialog asking before an existing file is
  /// replaced; "" when cancelled.
  virtual std::string ChooseFileToSave(const FileDialogRequest& request) = 0;
  /// Shows the figure-file settings dialog; false on Cancel.
  virtual bool EditFigureFileSettings(FigureFileSettings& settings) = 0;
};
