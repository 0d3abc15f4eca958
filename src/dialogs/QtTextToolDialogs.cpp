/*
 * Runs each text command's dialog modally and moves the result back into the caller's request. A
 * request is written only after its dialog was accepted, so a cancelled one returns false and
 * leaves the request as it was.
 */
#include "dialogs/QtTextToolDialogs.h"

#include "dialogs/CInputBox.h"
#include "dialogs/CRepCharDlg.h"
#include "dialogs/CSelectFontDlg.h"
#include "dialogs/CSelectStringDlg.h"

bool QtTextToolDialogs::EditReplacement(TextReplaceRequest& request) {
  CRepCharDlg dialog(parent_, request.searchText, request.replacement, request.caption);
  if (dialog.exec() != QDialog::Accepted) return false;
  request.searchText = dialog.searchText;
  request.replacement = dialog.replacement;
  return true;
}

bool QtTextToolDialogs::ChooseCharacterConversion(CharacterConversionRequest& request) {
  // The dialog is given the path of the exception file, not the exceptions already in the request;
  // on OK its own list replaces them.
  CSelectStringDlg dialog(parent_, ExceptionFilePath());
  if (dialog.exec() != QDialog::Accepted) return false;
  request.mode = dialog.mode;
  request.exceptions = dialog.exceptions;
  return true;
}

bool QtTextToolDialogs::ChooseFont(FontReplaceRequest& request) {
  CSelectFontDlg dialog(parent_, request.drawingFonts, CSelectFontDlg::InstalledJapaneseFonts());
  if (dialog.exec() != QDialog::Accepted) return false;
  request.newFont = dialog.newFont;
  request.keepFonts = dialog.keepFonts;
  return true;
}

bool QtTextToolDialogs::InputValue(InputBoxRequest& request) {
  // The request's value goes in as the starting value and is overwritten only when a result came
  // back.
  const auto value = CInputBox::Ask(parent_, request.title, request.prompt, request.presets, request.value);
  if (!value) return false;
  request.value = *value;
  return true;
}
