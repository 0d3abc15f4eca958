// The dialogs of the view's menu commands.  A dialog not built yet answers
// as Cancel and its commands are disabled; the built ones live in their
// own files (SettingsDialogs.cpp, LayerDialogs.cpp, BlockListDialogs.cpp)
// and, for the palette dialogs, here.
#include "shell/ViewDialogs.h"

#include <QWidget>
#include <algorithm>

#include "catalog/ui/CSelectColorDlg.h"
#include "model/CTORMELINDoc.h"

QtViewDialogs::QtViewDialogs(QWidget* parent, std::function<const TDPalette*()> palette)
    : parent_(parent), palette_(std::move(palette)) {}

bool QtViewDialogs::Has(ViewDialog dialog) const {
  switch (dialog) {
    case ViewDialog::Grid:
    case ViewDialog::BlockList:
    case ViewDialog::LayerPens:
    case ViewDialog::DrawingAttributes:
    case ViewDialog::LayerOverview:
    case ViewDialog::BlockThumbnails:
    case ViewDialog::BasicSettings:
    case ViewDialog::PaletteEditor:
    case ViewDialog::PenColourNumber:
    case ViewDialog::PenColour:
      return true;
    default:
      return false;
  }
}

std::optional<PaletteRows> QtViewDialogs::EditPalette(CTORMELINDoc& document) {
  PaletteRows rows;
  // A palette file that could not be read (reported) is not edited: OK
  // would write the rows that are missing over the user's palette.
  if (!rows.LoadPaletteFile()) return std::nullopt;
  DrawingPenColours colours;
  std::copy_n(document.ScreenPenColor.begin(), colours.screen.size(), colours.screen.begin());
  std::copy_n(document.PrintPenColor.begin(), colours.print.size(), colours.print.begin());
  CSetColorDlg dialog(std::move(rows), &colours, parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Rows();
}

std::optional<int> QtViewDialogs::ChoosePenColourNumber(CTORMELINDoc&, int colourNumber, ScreenPosition below) {
  const TDPalette fallback(false);
  const TDPalette* palette = palette_ ? palette_() : nullptr;
  CSetPenColorDlg dialog(palette ? *palette : fallback, colourNumber, parent_);
  dialog.move(below.x, below.y);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.ColorNo;
}

std::optional<int> QtViewDialogs::ChoosePenColour(CTORMELINDoc&, int colourNumber) {
  const TDPalette fallback(false);
  const TDPalette* palette = palette_ ? palette_() : nullptr;
  CSelectColorDlg dialog(palette ? *palette : fallback, colourNumber, parent_);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.ColorNo;
}
