/*
 * Converts old attribute tags inside one edit scope and reports success only when the result is
 * exactly 1.
 */
#include "document/AttributeTags.h"

#include "document/DocumentFilesHost.h"
#include "document/DrawingLifecycle.h"
#include "geometry/util/Messages.h"
#include "model/CTORMELINDoc.h"

int OnConvertAttributeTags(DrawingLifecycle& life) {
  DocumentFilesHost* host = life.Host();
  if (!host) return 0;
  CTORMELINDoc& doc = life.Document();
  int converted = 0;
  {
    // The inner block closes the scope before the modified mark is refreshed and the message box
    // opens.
    CTORMELINDoc::EditScope edit(doc, ViewUpdate::ShowCached);
    converted = doc.ConvertAttributeTags(host->SavedSubItemRowCount());
    if (converted == 1) edit.MarkChanged();
  }
  if (converted != 1) return converted;
  life.RefreshModifiedMark();
  MessagePrintf("属性変換をしました。");
  return converted;
}
