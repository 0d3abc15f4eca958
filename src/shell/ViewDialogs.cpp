// The dialogs of the view's menu commands.  A dialog not built yet answers
// as Cancel and its commands are disabled; the built ones live in their
// own files (SettingsDialogs.cpp, LayerDialogs.cpp, BlockListDialogs.cpp).
#include "shell/ViewDialogs.h"

#include <QWidget>

QtViewDialogs::QtViewDialogs(QWidget* parent) : parent_(parent) {}

bool QtViewDialogs::Has(ViewDialog dialog) const {
  switch (dialog) {
    case ViewDialog::Grid:
    case ViewDialog::BlockList:
    case ViewDialog::LayerPens:
    case ViewDialog::DrawingAttributes:
    case ViewDialog::LayerOverview:
    case ViewDialog::BlockThumbnails:
    case ViewDialog::BasicSettings:
      return true;
    default:
      return false;
  }
}

std::optional<TDPalette> QtViewDialogs::EditPalette(CTORMELINDoc&, const TDPalette&) { return std::nullopt; }

std::optional<int> QtViewDialogs::ChoosePenColourNumber(CTORMELINDoc&, int, ScreenPosition) { return std::nullopt; }

std::optional<int> QtViewDialogs::ChoosePenColour(CTORMELINDoc&, int) { return std::nullopt; }
