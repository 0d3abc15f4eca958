#pragma once
/// The command that draws the psychrometric chart into the open drawing.

class CTORMELINDoc;

/// Draws the chart for standard pressure (dry-bulb −10 … 50 °C every 1 °C,
/// frame −10 … 51 °C by 0 … 40 g/kg) on layer group 0, layer 0, whatever
/// the write layer is.  The whole chart is one undo step, marks the
/// drawing modified and fits the paper into the views.  Returns the number
/// of entities added.
int OnDrawPsychrometricChart(CTORMELINDoc& doc);
