#pragma once
/// The layer panel: 16 thumbnails of the layer groups (or of the layers of
/// the write group) in a 4 × 4 grid, each with its label.  Clicks change
/// the drawing's layer state at once (see LayerPanelModel); the opener
/// takes the undo step after it closes.  It closes with Escape or the
/// close box, or by a plain click on the write item.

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
  static constexpr int kCellWidth = 231;
  static constexpr int kCellHeight = 163;

  CShowLayerDlg(const std::string& title, bool groups, CTORMELINDoc& doc, QWidget* parent);
  ~CShowLayerDlg() override;

  LayerPanelModel& Model() { return model_; }
  /// The cached picture of cell k.
  const QImage& Thumbnail(int k) const { return thumbnails_[static_cast<std::size_t>(k)]; }
  /// How many times the thumbnails were rendered.
  int Renderings() const { return renderings_; }
  /// The cell at a point of the dialog, -1 for none.
  static int CellAt(QPoint point);
  /// The centre of cell k, and a point of its label.
  static QPoint CellCentre(int k);
  static QPoint LabelPoint(int k);

 protected:
  /// A label that shows its name cut tells it whole in its tool tip.
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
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
  int pressCell_ = -1;
  int renderings_ = 0;
};
