// The dialogs of the view's menu commands.  Each comes with a later part;
// until it does, it answers as Cancel and its commands are disabled.
#include "shell/ViewDialogs.h"

#include <QWidget>

QtViewDialogs::QtViewDialogs(QWidget* parent) : parent_(parent) {}

bool QtViewDialogs::Has(ViewDialog) const { return false; }

bool QtViewDialogs::EditGrid(TDPrnCanvas2d&) { return false; }

std::optional<ScreenPosition> QtViewDialogs::ShowBlockList(CTORMELINDoc&, ScreenPosition) { return std::nullopt; }

bool QtViewDialogs::ShowLayerPens(CTORMELINDoc&) { return false; }

std::optional<TDPalette> QtViewDialogs::EditPalette(CTORMELINDoc&, const TDPalette&) { return std::nullopt; }

std::optional<int> QtViewDialogs::ChoosePenColourNumber(CTORMELINDoc&, int, ScreenPosition) { return std::nullopt; }

bool QtViewDialogs::EditDrawingAttributes(DrawingAttributeValues&) { return false; }

bool QtViewDialogs::ShowLayerOverview(CTORMELINDoc&, bool, const std::string&) { return false; }

std::optional<int> QtViewDialogs::ChooseBlock(CTORMELINDoc&, const std::string&, int) { return std::nullopt; }

std::optional<int> QtViewDialogs::ChoosePenColour(CTORMELINDoc&, int) { return std::nullopt; }

bool QtViewDialogs::EditBasicSettings(BasicSettingsValues&) { return false; }
