#pragma once
/// The duct-fitting page: as the duct page, with the fitting kinds (pen
/// numbers 36000 to 39999), a depth D and a number of pieces.  The fitting
/// takeoff reads the kind, W, H, D and the count from the fields.

#include <optional>
#include <string>

#include "toolbars/DuctPageBase.h"

class CToolDlgSunpou_d_fuzoku : public DuctPageBase {
 public:
  explicit CToolDlgSunpou_d_fuzoku(ToolHost& host);

  ComboList Depth{true};
  /// The number of pieces: "1" to "10", or typed.
  ComboList Count{true};

  struct Size {
    std::uint32_t w10 = 0;
    std::uint32_t h10 = 0;
    std::uint32_t d10 = 0;
    std::uint32_t code = 0;
  };
  /// The fitting code of the fields; nothing when W or H is not 10 to 9990
  /// millimetres or D is not empty or 0 to 9990 (`SizeTenths`: a D that is
  /// no number is none, never "no depth").
  std::optional<Size> FieldSize() const;
  /// W, H or D lies off the 10 mm grid (`OffTheSizeGrid`).
  bool SizeOffTheGrid() const;
  /// W, H or D holds a size typed that gives no code (`SizeMistyped`).
  bool SizeMistyped() const;
  /// "W×H×D" as the pen-number table names the size.
  std::string SizeName() const;
  /// The fitting's text "[kind W×H×D]count", the count as typed without
  /// its blanks and a leading count mark ("×２" gives "２"; an empty 個
  /// gives "[kind W×H×D]"), as `SunpouGroupCode::CountOfFitting` takes it.
  /// Nothing, and the status bar says so as the "＆" fields do
  /// (<<個の「２＊」を[ﾎﾞｯｸｽ500×300×100]に掛ける数として読めません>>), when
  /// 個 holds what the text would not read as its count ("２＊", "2*",
  /// "表示"): no fitting is written with it.
  std::optional<std::string> FittingText() const;

  void OnCbnSelchangeWidth() override;
  bool SetFromSunpou() override;
  /// Before the paste buttons' pastes: as the duct page's
  /// `ComposeAttributes`, with this page's size code and kind.
  void ComposeSizeAttributes();
  /// For the document's fitting pastes of modes 10, 12 and 13: the text
  /// the pasted fittings take, "[kind W×H×D]count", with the kind's pen
  /// number and the code; as `ComposeSizeAttributes` besides.  False, with
  /// "寸法を指定してください！", "付属品名を指定してください！" or
  /// "数量を指定してください！", or with the status bar's word of
  /// `FittingText` for a count it refuses, when nothing is to be pasted
  /// (the texts are then never blanked).
  bool ComposeAttributes(std::uint32_t& kind, std::uint32_t& code, std::string& text);
  /// The pastes of all attributes (10), detail and work form (11), size
  /// (12) and kind (13) onto the selected fittings, after
  /// `ComposeSizeAttributes`; all but 11 paste only what
  /// `ComposeAttributes` composes.
  void OnPaste(int mode);
};
