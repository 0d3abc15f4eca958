// The paste of a quantity-text template onto the selected texts.
#include <string>
#include <vector>

#include "geometry/util/TextHelpers.h"
#include "model/CDataMoji.h"
#include "model/CJwwDoc.h"

namespace {

constexpr std::string_view kDash = "－";

/// The text split at "－" after full-width blanks became blanks.
std::vector<std::string> QuantityParts(std::string text) {
  ReplaceAll(text, "\u3000", " ");
  std::vector<std::string> parts;
  SplitString(text, kDash, parts);
  return parts;
}

}  // namespace

int CJwwDoc::PasteQuantityTextAttributes(const CDataMoji& quantityTemplate) {
  if (entities.empty()) return 0;
  const std::vector<std::string> parts = QuantityParts(quantityTemplate.text);
  const std::string name = parts.empty() ? std::string() : parts[0];
  const std::string spec = parts.size() >= 2 ? parts[1] : std::string(" ");
  int rewritten = 0;
  for (const auto& entity : entities) {
    auto* text = dynamic_cast<CDataMoji*>(entity.get());
    if (!text || !text->selected) continue;
    const std::vector<std::string> own = QuantityParts(text->text);
    const std::string value = own.size() >= 3 ? own[2] : std::string("1");
    text->curveNumber = quantityTemplate.curveNumber;
    text->textKind = quantityTemplate.textKind;
    text->text = name + std::string(kDash) + spec + std::string(kDash) + value;
    // The box follows the new length from the same first corner.
    text->LayOutTextBox(0, text->startX, text->startY, 0.0, 0.0);
    ++rewritten;
  }
  return rewritten;
}
