/*
 * Declares the Qt side of the text commands' dialog interface, in which one parent widget serves
 * every dialog.
 */
#pragma once
/// The text commands' dialogs as Qt windows (see TextToolDialogs.h).

#include <QPointer>

#include "prompts/TextToolDialogs.h"

class QWidget;

class QtTextToolDialogs : public TextToolDialogs {
 public:
  explicit QtTextToolDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  bool EditReplacement(TextReplaceRequest& request) override;
  bool ChooseCharacterConversion(CharacterConversionRequest& request) override;
  bool ChooseFont(FontReplaceRequest& request) override;
  bool InputValue(InputBoxRequest& request) override;

 private:
  // The pointer turns null when the widget is destroyed, so a later dialog gets no parent instead
  // of a dangling one.
  QPointer<QWidget> parent_;
};
