/*
 * Draws the chart inside one edit scope, which is marked changed only when the chart added
 * entities.
 */
#include "psychro/PsychrometricChartCommand.h"

#include "model/CTORMELINDoc.h"
#include "psychro/CEs_T.h"

int OnDrawPsychrometricChart(CTORMELINDoc& doc) {
  CTORMELINDoc::EditScope edit(doc, ViewUpdate::FitPaper);
  CEs_T chart(-10.0, 50.0, doc, 1.0, -10.0, 51.0, 0.0, 40.0);
  const int added = chart.DrawChart();
  if (added > 0) edit.MarkChanged();
  return added;
}
