#pragma once
/// The questions and file dialogs of the document's file commands, answered
/// with Qt's message boxes and file dialogs.

#include <QPointer>

#include "prompts/DocumentPrompts.h"

class QWidget;

class QtDocumentPrompts : public DocumentPrompts {
 public:
  explicit QtDocumentPrompts(QWidget* parent = nullptr) : parent_(parent) {}

  PromptAnswer AskYesNoCancel(const std::string& text) override;
  bool AskYesNo(const std::string& text) override;
  bool AskYesNoDefaultNo(const std::string& text) override;
  bool AskOkCancel(const std::string& text) override;
  std::vector<std::string> ChooseFilesToOpen(const FileDialogRequest& request, bool multiple) override;
  std::string ChooseFileToSave(const FileDialogRequest& request) override;
  /// The figure-file settings dialog comes with the figure-file commands;
  /// until then it is answered Cancel.
  bool EditFigureFileSettings(FigureFileSettings& settings) override;

 private:
  QPointer<QWidget> parent_;
};

/// Passes every question on to a target that can be replaced (tests answer
/// through their own prompts); without a target every question is
/// answered Cancel.
class PromptsRelay : public DocumentPrompts {
 public:
  DocumentPrompts* target = nullptr;

  PromptAnswer AskYesNoCancel(const std::string& text) override {
    return target ? target->AskYesNoCancel(text) : PromptAnswer::Cancel;
  }
  bool AskYesNo(const std::string& text) override { return target && target->AskYesNo(text); }
  bool AskYesNoDefaultNo(const std::string& text) override { return target && target->AskYesNoDefaultNo(text); }
  bool AskOkCancel(const std::string& text) override { return target && target->AskOkCancel(text); }
  std::vector<std::string> ChooseFilesToOpen(const FileDialogRequest& request, bool multiple) override {
    return target ? target->ChooseFilesToOpen(request, multiple) : std::vector<std::string>{};
  }
  std::string ChooseFileToSave(const FileDialogRequest& request) override {
    return target ? target->ChooseFileToSave(request) : std::string();
  }
  bool EditFigureFileSettings(FigureFileSettings& settings) override {
    return target && target->EditFigureFileSettings(settings);
  }
};
