#pragma once
// Scripted answers for the dialogs of the text commands: each dialog
// records the request it was shown and answers with the scripted values,
// or Cancel when none are set.

#include <optional>
#include <string>
#include <vector>

#include "prompts/TextToolDialogs.h"

namespace testsupport {

class ScriptedTextDialogs : public TextToolDialogs {
 public:
  std::optional<TextReplaceRequest> replacement;
  std::optional<CharacterConversionRequest> conversion;
  std::optional<FontReplaceRequest> font;
  std::optional<std::string> inputValue;

  std::vector<TextReplaceRequest> replacementsShown;
  std::vector<FontReplaceRequest> fontsShown;
  std::vector<InputBoxRequest> inputsShown;
  int conversionsShown = 0;

  bool EditReplacement(TextReplaceRequest& request) override {
    replacementsShown.push_back(request);
    if (!replacement) return false;
    request.searchText = replacement->searchText;
    request.replacement = replacement->replacement;
    return true;
  }
  bool ChooseCharacterConversion(CharacterConversionRequest& request) override {
    ++conversionsShown;
    if (!conversion) return false;
    request = *conversion;
    return true;
  }
  bool ChooseFont(FontReplaceRequest& request) override {
    fontsShown.push_back(request);
    if (!font) return false;
    request.newFont = font->newFont;
    request.keepFonts = font->keepFonts;
    return true;
  }
  bool InputValue(InputBoxRequest& request) override {
    inputsShown.push_back(request);
    if (!inputValue) return false;
    request.value = *inputValue;
    return true;
  }
};

}  // namespace testsupport
