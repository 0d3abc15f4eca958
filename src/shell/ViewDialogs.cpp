// The dialogs of the view's menu commands.  A dialog not built yet answers
// as Cancel and its commands are disabled; the built ones live in their
// own files (SettingsDialogs.cpp, ...).
#include "shell/ViewDialogs.h"

#include <QWidget>

QtViewDialogs::QtViewDialogs(QWidget* parent) : parent_(parent) {}

bool QtViewDialogs::Has(ViewDialog dialog) const {
  switch (dialog) {
    case ViewDialog::Grid:
    case ViewDialog::DrawingAttributes:
    case ViewDialog::BasicSettings:
      return true;
    default:
      return false;
  }
}

std::optional<ScreenPosition> QtViewDialogs::ShowBlockList(CTORMELINDoc&, ScreenPosition) { return std::nullopt; }

bool QtViewDialogs::ShowLayerPens(CTORMELINDoc&) { return false; }

std::optional<TDPalette> QtViewDialogs::EditPalette(CTORMELINDoc&, const TDPalette&) { return std::nullopt; }

std::optional<int> QtViewDialogs::ChoosePenColourNumber(CTORMELINDoc&, int, ScreenPosition) { return std::nullopt; }

bool QtViewDialogs::ShowLayerOverview(CTORMELINDoc&, bool, const std::string&) { return false; }

std::optional<int> QtViewDialogs::ChooseBlock(CTORMELINDoc&, const std::string&, int) { return std::nullopt; }

std::optional<int> QtViewDialogs::ChoosePenColour(CTORMELINDoc&, int) { return std::nullopt; }
