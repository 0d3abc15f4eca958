#pragma once
/// The layer panel: 16 thumbnails of the layer groups (or of the layers of
/// the write group) in a 4 × 4 grid, each with its label.  Clicks change
/// the drawing's layer state at once (see LayerPanelModel); the opener
/// takes the undo step after it closes.  It closes with Escape or the
/// close box, or by a plain click on the write item.  On a screen too
/// small for its full size its cells are smaller alike, so that the whole
/// panel stays on the screen.

#include <QDialog>
#include <QFont>
#include <QImage>
#include <array>
#include <memory>
#include <string>

#include "document/LayerPanel.h"

class CTORMELINDoc;
class TDPrnCanvas2d;

class CShowLayerDlg : public QDialog {
 public:
  CShowLayerDlg(const std::string& title, bool groups, CTORMELINDoc& doc, QWidget* parent);
  ~CShowLayerDlg() override;

  LayerPanelModel& Model() { return model_; }
  /// The cached picture of cell k.
  const QImage& Thumbnail(int k) const { return thumbnails_[static_cast<std::size_t>(k)]; }
  /// How many times the thumbnails were rendered.
  int Renderings() const { return renderings_; }
  /// Cell k's place in the dialog.
  QRect CellRect(int k) const;
  /// The cell at a point of the dialog, -1 for none.
  int CellAt(QPoint point) const;
  /// The centre of cell k, and a point of its label.
  QPoint CellCentre(int k) const { return CellRect(k).center(); }
  QPoint LabelPoint(int k) const { return CellRect(k).topLeft() + QPoint(4, 4); }

 protected:
  /// A label that shows its name cut tells it whole in its tool tip.
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  /// The cells as large as the screen's available area leaves room for,
  /// and the panel at `wanted`, or as near to it as keeps the panel on
  /// the screen.
  void FitToScreen(QPoint wanted);
  /// Cell k's label as it shows it: cut to the cell, the tip telling the
  /// name whole.
  QString ShownLabel(int k) const;
  /// Whether the point lies in cell k's label area.
  bool InLabel(int k, QPoint point) const;
  void RenderThumbnails();
  void Rename(int k);
  void EditNameAndScale(int k);

  CTORMELINDoc& doc_;
  LayerPanelModel model_;
  std::unique_ptr<TDPrnCanvas2d> canvas_;
  std::array<QImage, 16> thumbnails_;
  QFont labelFont_;
  PanelCellSize cell_ = kPanelCellSize;
  int pressCell_ = -1;
  int renderings_ = 0;
};
