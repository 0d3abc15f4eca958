#pragma once
/// The small dialogs of the main frame's own commands: the input box with
/// preset texts (names, factors) and the group name and scale dialog.  The
/// frame asks through this interface, so tests answer without windows.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <QPointer>

#include "toolbars/TextKinds.h"

class LayerListModel;
class QWidget;
class TDPalette;

/// The values of the dialog "グループ名と縮尺".
struct GroupScaleDialogValues {
  std::string name;
  /// The text after "1 /"; an arithmetic expression.
  std::string scaleText;
  /// "図寸固定(データの大きさは変化しません)": ticked when the dialog opens.
  bool keepPaperSize = true;
};

class FrameDialogs {
 public:
  virtual ~FrameDialogs() = default;
  /// Whether OK takes a text; one it refuses has been told why.
  using TextCheck = std::function<bool(const std::string& text)>;
  /// An input box: title, prompt, an editable list of presets and the
  /// starting text.  The text as typed, or nothing on Cancel.  While
  /// `takes` (when set) refuses the text, OK leaves the box open for
  /// another.
  virtual std::optional<std::string> InputText(const std::string& title, const std::string& prompt,
                                               const std::vector<std::string>& presets, const std::string& text,
                                               const TextCheck& takes) = 0;
  /// The group name and scale dialog; false on Cancel.
  virtual bool EditGroupScale(GroupScaleDialogValues& values) = 0;
  /// "文字種の設定": the text kinds, the current kind, font and style; the
  /// palette colours the colour cells (none: white).  False on Cancel.
  virtual bool EditTextKinds(TextKindValues& values, const TDPalette* palette) {
    (void)values, (void)palette;
    return false;
  }
  /// "レイヤの設定" or "グループレイヤの設定" on the model's snapshot;
  /// false on Cancel.
  virtual bool EditLayerList(LayerListModel& model) {
    (void)model;
    return false;
  }
};

/// The dialogs as Qt windows.
class QtFrameDialogs : public FrameDialogs {
 public:
  explicit QtFrameDialogs(QWidget* parent = nullptr) : parent_(parent) {}
  std::optional<std::string> InputText(const std::string& title, const std::string& prompt,
                                       const std::vector<std::string>& presets, const std::string& text,
                                       const TextCheck& takes) override;
  bool EditGroupScale(GroupScaleDialogValues& values) override;
  bool EditTextKinds(TextKindValues& values, const TDPalette* palette) override;
  bool EditLayerList(LayerListModel& model) override;

 private:
  QPointer<QWidget> parent_;
};
