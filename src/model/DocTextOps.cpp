// The document loops of the text operations: the entity list from head to
// tail, each with its own layer rule, summing the entities' answers.

#include "model/CData.h"
#include "model/CJwwDoc.h"
#include "model/PickLayerRules.h"

namespace {

// The rule that decides which entities a loop visits. All skips nothing, so entities on hidden
// layers are included; Selected reads just the entity's own flag and asks no layer rule.
enum class Visit { All, Shown, Editable, Selected };

// Calls op on each entity that passes the rule and adds up the returned numbers: answers of 2, 0
// and 1 give 3, and an empty list gives 0. op must not add or remove entities, because the loop is
// walking that list.
template <class Op>
int SumOver(CJwwDoc& doc, Visit visit, Op op) {
  int sum = 0;
  for (const auto& e : doc.entities) {
    switch (visit) {
      case Visit::All:
        break;
      case Visit::Shown:
        // Inside the switch, continue moves on to the next entity without calling op, while break
        // leaves just the switch and goes on to op.
        if (!pickrules::IsShown(doc, *e)) continue;
        break;
      case Visit::Editable:
        if (!pickrules::IsEditable(doc, *e)) continue;
        break;
      case Visit::Selected:
        if (e->selected == 0) continue;
        break;
    }
    sum += op(*e);
  }
  return sum;
}

}  // namespace

// Both lists are handed by reference to one entity after another and are not cleared here, so
// whatever they held on entry is still there when the first entity is asked.
int CJwwDoc::CollectTextsByPrefix(std::string_view prefix, std::vector<std::string>& plainTexts,
                                  std::vector<std::string>& imageTexts) {
  return SumOver(*this, Visit::Shown, [&](CData& e) { return e.CollectTextsByPrefix(prefix, plainTexts, imageTexts); });
}

int CJwwDoc::ResizeImageTexts(std::string_view match, const std::string& newImagePath, double width, double height) {
  return SumOver(*this, Visit::Shown, [&](CData& e) { return e.ResizeImageText(match, newImagePath, width, height); });
}

int CJwwDoc::RefreshImageTexts(std::string_view prefix) {
  return SumOver(*this, Visit::Shown, [&](CData& e) { return e.RefreshImageText(prefix); });
}

int CJwwDoc::ConvertCharacters(int mode, const std::vector<std::string>& exceptions) {
  return SumOver(*this, Visit::All, [&](CData& e) { return e.ConvertCharacters(mode, exceptions, blocks); });
}

int CJwwDoc::SetTextSpacing(double spacing) {
  return SumOver(*this, Visit::All, [&](CData& e) { return e.SetTextSpacing(spacing, blocks); });
}

int CJwwDoc::ReplaceFonts(const std::string& newFontName, const std::vector<std::string>& keepFonts) {
  return SumOver(*this, Visit::All, [&](CData& e) { return e.ReplaceFont(newFontName, keepFonts, blocks); });
}

// With nothing selected this changes nothing and returns 0. A selected entity is resized whatever
// its layer's state.
int CJwwDoc::ResizeTexts(double deltaSizeX, double deltaSizeY, double deltaSpacing) {
  return SumOver(*this, Visit::Selected, [&](CData& e) { return e.ResizeText(deltaSizeX, deltaSizeY, deltaSpacing); });
}

int CJwwDoc::ChangeBlockNumbers(std::uint32_t number) {
  return SumOver(*this, Visit::Editable, [&](CData& e) { return e.ChangeBlockNumber(number, blocks); });
}

int CJwwDoc::ReplaceWholeTexts(const std::vector<std::string>& searchTexts, const std::string& replacement) {
  return SumOver(*this, Visit::Shown, [&](CData& e) { return e.ReplaceWholeText(searchTexts, replacement); });
}

int CJwwDoc::ReplaceSubstrings(const std::string& searchText, const std::string& replacement) {
  return SumOver(*this, Visit::Shown, [&](CData& e) { return e.ReplaceSubstring(searchText, replacement); });
}
