#pragma once
/// The dialogs that the drawing view's menu commands open, behind one small
/// interface: the view passes values in and takes the results out, so the
/// commands run (and are tested) without windows, and a dialog that a
/// later part builds is wired in one place.
///
/// To add a dialog: implement its method in `QtViewDialogs`
/// (ViewDialogs.cpp) with the Qt dialog and let `QtViewDialogs::Has` answer
/// true for it.  Until then `Has` answers false and the menu items and
/// keys that open it are disabled (the command itself stays as specified).

#include <optional>
#include <string>

#include <functional>

#include "catalog/edit/PaletteRows.h"
#include "geometry/palette/TDPalette.h"

class CTORMELINDoc;
class TDPrnCanvas2d;
class QWidget;

enum class ViewDialog {
  Grid,               ///< 32774 "目盛 (&M)..." (EditCanvasGrid)
  BlockList,          ///< 123 "ブロック図形選択(&G)..." (CGroupListDlg)
  LayerPens,          ///< 124 pens used per layer (CBaseTreeDlg)
  PaletteEditor,      ///< 32954 "カラーファイル(&C)..." (CSetColorDlg)
  PenColourNumber,    ///< 33091 the pipe page's colour button (CSetPenColorDlg)
  DrawingAttributes,  ///< 33107 "作図属性の設定 (&E)" (CSetEditModeDlg)
  LayerOverview,      ///< 33324, 33326 group and layer overviews (CShowLayerDlg)
  BlockThumbnails,    ///< 33365 and 40110 (CShowBlockListDlg)
  PenColour,          ///< 33405 and F2 "線色選択ツール (&D)..." (CSelectColorDlg)
  BasicSettings,      ///< 33491 "初期設定 (&S)..." (CVeskarSetDlg)
};

/// "作図属性の設定": the clipboard colour, the paste settings and the two
/// metafile percentages (sliders 0 to 100; a typed value may lie outside).
struct DrawingAttributeValues {
  bool colourClipboard = false;        ///< 1357 "カラーでOSのクリップボードにコピーする (&M)"
  bool pasteToWriteGroup = true;       ///< 1386
  bool pasteToWriteLayer = true;       ///< 1387
  bool pasteWithWriteColour = false;   ///< 1388
  bool pasteWithWriteLineType = false; ///< 1389
  double lineWidthPercent = 100.0;     ///< slider 1595, edit 1051
  double sizePercent = 100.0;          ///< slider 1597, edit 1058
};

/// "基本設定".
struct BasicSettingsValues {
  bool reverseWheel = false;     ///< 2794 "マウスホイールの回転方向を逆転する"
  bool searchBackwards = false;  ///< 2795 "図形リストを逆順に検索する"
};

/// A screen position (the block list dialog's, or the point below a button).
struct ScreenPosition {
  int x = 0;
  int y = 0;
};

class ViewDialogs {
 public:
  virtual ~ViewDialogs() = default;

  /// Whether the dialog exists in this build.
  virtual bool Has(ViewDialog dialog) const = 0;

  /// The grid dialog on the canvas's grid settings; true when the grid
  /// changed.
  virtual bool EditGrid(TDPrnCanvas2d& canvas) = 0;
  /// The block list, opened at `position`: its last position when it was
  /// closed with its "閉じる" button, nothing when closed otherwise.
  virtual std::optional<ScreenPosition> ShowBlockList(CTORMELINDoc& document, ScreenPosition position) = 0;
  /// The pens used per layer; true on OK.
  virtual bool ShowLayerPens(CTORMELINDoc& document) = 0;
  /// The palette editor on the rows of the user's palette file: the edited
  /// rows on OK (the caller saves them and asks whether the view takes them
  /// now), nothing on Cancel.
  virtual std::optional<PaletteRows> EditPalette(CTORMELINDoc& document) = 0;
  /// The colour-number chooser opened below `below`; the chosen number on
  /// OK.
  virtual std::optional<int> ChoosePenColourNumber(CTORMELINDoc& document, int colourNumber,
                                                   ScreenPosition below) = 0;
  /// "作図属性の設定" on `values`; false (values untouched) on Cancel.
  virtual bool EditDrawingAttributes(DrawingAttributeValues& values) = 0;
  /// The group (`groups`) or layer overview with its title; the dialog
  /// changes the layer states itself.  True when it was closed with OK.
  virtual bool ShowLayerOverview(CTORMELINDoc& document, bool groups, const std::string& title) = 0;
  /// The block thumbnails with a title; the block chosen, or nothing when
  /// the dialog was cancelled.
  virtual std::optional<int> ChooseBlock(CTORMELINDoc& document, const std::string& title, int currentBlock) = 0;
  /// The current pen colour chooser; the chosen colour number on OK.
  virtual std::optional<int> ChoosePenColour(CTORMELINDoc& document, int colourNumber) = 0;
  /// "基本設定" on `values`; false (values untouched) on Cancel.
  virtual bool EditBasicSettings(BasicSettingsValues& values) = 0;
};

/// The dialogs as Qt windows, owned by the window they open over, in the
/// colours of the view's palette (`palette`).  A dialog that is not built
/// yet answers as Cancel, and `Has` is false for it.
class QtViewDialogs : public ViewDialogs {
 public:
  explicit QtViewDialogs(QWidget* parent = nullptr, std::function<const TDPalette*()> palette = {});

  bool Has(ViewDialog dialog) const override;
  bool EditGrid(TDPrnCanvas2d& canvas) override;
  std::optional<ScreenPosition> ShowBlockList(CTORMELINDoc& document, ScreenPosition position) override;
  bool ShowLayerPens(CTORMELINDoc& document) override;
  std::optional<PaletteRows> EditPalette(CTORMELINDoc& document) override;
  std::optional<int> ChoosePenColourNumber(CTORMELINDoc& document, int colourNumber, ScreenPosition below) override;
  bool EditDrawingAttributes(DrawingAttributeValues& values) override;
  bool ShowLayerOverview(CTORMELINDoc& document, bool groups, const std::string& title) override;
  std::optional<int> ChooseBlock(CTORMELINDoc& document, const std::string& title, int currentBlock) override;
  std::optional<int> ChoosePenColour(CTORMELINDoc& document, int colourNumber) override;
  bool EditBasicSettings(BasicSettingsValues& values) override;

 private:
  /// The owner of this object and of the dialogs it opens.
  QWidget* parent_;
  std::function<const TDPalette*()> palette_;
};
