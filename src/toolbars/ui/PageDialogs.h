#pragma once
/// The dialogs that the option pages open: the widgets ask through this
/// interface, so tests answer without windows.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "toolbars/TextSettings.h"

class CCableList;
class CPenNameWidthNoKikai;
class QWidget;
class TDPalette;
class ToolHost;
struct CPenMergeResult;

class PageDialogs {
 public:
  virtual ~PageDialogs() = default;
  /// The text anchor dialog "文字基点の設定(縮尺1/1mm)": false on Cancel.
  virtual bool EditTextAnchor(TextAnchorSettings& settings) = 0;
  /// The pen-number table editor "寸法文字の追加と設定" on a copy of the table
  /// in a number range (mode 0 below 20000, 1 from 20001); false on Cancel
  /// (the copy is then dropped).  A drawing's pens taken over in the
  /// editor leave in `merge` what the open drawing's dimensions must take
  /// when the caller applies the table.
  virtual bool EditPenNumberTable(CPenNameWidthNoKikai& table, int mode, CPenMergeResult& merge) = 0;
  /// The circuit dialog "回路の選択" on the 256 circuit flags and the circuit
  /// class (0 to 4), both edited in place; false on Cancel.
  virtual bool SelectCircuits(int& circuitClass, std::array<std::uint16_t, 256>& flags) = 0;
  /// The cable catalogue editor "配線寸法文字の追加と設定" on a copy of the
  /// catalogue; false on Cancel.
  virtual bool EditCables(CCableList& cables) = 0;
  /// A one-line input box; nothing on Cancel.
  virtual std::optional<std::string> InputText(const std::string& title, const std::string& prompt,
                                               const std::string& text) = 0;
  /// The pen settings "ペンの設定" (its grid shows the headings only; it
  /// changes nothing).
  virtual void ShowPenSettings() = 0;
};

/// The dialogs as Qt windows.  The editors list the main frame's
/// catalogues (`host`) in the view's palette colours.
class QtPageDialogs : public PageDialogs {
 public:
  QtPageDialogs(QWidget* parent, ToolHost& host, std::function<const TDPalette*()> palette)
      : parent_(parent), host_(host), palette_(std::move(palette)) {}
  bool EditTextAnchor(TextAnchorSettings& settings) override;
  bool EditPenNumberTable(CPenNameWidthNoKikai& table, int mode, CPenMergeResult& merge) override;
  bool SelectCircuits(int& circuitClass, std::array<std::uint16_t, 256>& flags) override;
  bool EditCables(CCableList& cables) override;
  std::optional<std::string> InputText(const std::string& title, const std::string& prompt,
                                       const std::string& text) override;
  void ShowPenSettings() override;

 private:
  const TDPalette* Palette() const { return palette_ ? palette_() : nullptr; }
  QWidget* parent_;
  ToolHost& host_;
  std::function<const TDPalette*()> palette_;
};
