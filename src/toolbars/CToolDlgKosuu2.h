#pragma once
/// The length-quantity page: the equipment name (length units only), spec
/// and multiplier of the next measured length.

#include "toolbars/QuantityPageBase.h"

class CToolDlgKosuu2 : public QuantityPageBase {
 public:
  explicit CToolDlgKosuu2(ToolHost& host);

  /// The size-text item with the same whole text (letter case aside); the field
  /// shows the text.
  void SetSpec(const std::string& spec) override;

 protected:
  CToolDlgKosuu2(ToolHost& host, std::vector<std::string> units, int browserTarget, bool reportProgress);
};
