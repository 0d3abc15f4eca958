#pragma once
// Scripted answers for the dialogs of the attribute commands: the attribute
// change and the kind choice answer with the scripted values, or Cancel
// when none are set; the pen colours view counts its showings.

#include <optional>

#include "prompts/AttributeDialogs.h"

namespace testsupport {

class ScriptedAttributeDialogs : public AttributeDialogs {
 public:
  bool EditAttributeChange(AttributeChangeRequest& request) override {
    if (!change) return false;
    request = *change;
    return true;
  }
  bool ChooseKinds(KindSelection& k) override {
    if (!kinds) return false;
    k = *kinds;
    return true;
  }
  bool ShowPenColours() override {
    ++penColourViews;
    return penColoursOk;
  }

  std::optional<AttributeChangeRequest> change;
  std::optional<KindSelection> kinds;
  bool penColoursOk = true;
  int penColourViews = 0;
};

}  // namespace testsupport
