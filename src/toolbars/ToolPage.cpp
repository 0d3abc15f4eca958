/*
 * Gives the option pages access to their host and to the text behind a field event. Records and
 * document are asked of the host at each call, so a page must allow for a null document.
 * MarkDrawingModified sets only the modified flag, while MarkDrawingSettingsChanged goes through
 * an edit scope.
 */
#include "toolbars/ToolPage.h"

#include "model/CTORMELINDoc.h"
#include "toolbars/ComboList.h"
#include "toolbars/ToolHost.h"

MainFrameRecords& ToolPage::Records() const { return host_.Records(); }

CTORMELINDoc* ToolPage::Document() const { return host_.Document(); }

void ToolPage::Countdown(int value) const { host_.SetRedrawCountdown(value); }

void ToolPage::MarkDrawingModified() const {
  CTORMELINDoc* doc = Document();
  if (!doc) return;
  doc->SetModifiedFlag(true);
  // The views' update shows the modified mark in the title.
  host_.UpdateAllViews();
}

bool ToolPage::EventText(const ComboList& list, FieldEvent event, std::string& text) {
  switch (event) {
    case FieldEvent::SelectionChanged:
      // Without a chosen item `text` is left untouched, so the caller must test the result before
      // using it.
      if (list.Selected() < 0) return false;
      text = list.SelectedText();
      return true;
    case FieldEvent::EditChanged:
    case FieldEvent::FocusLost:
      text = list.Text();
      return true;
    case FieldEvent::DropDownClosed:
      return false;
  }
  return false;
}

void MarkDrawingSettingsChanged(CTORMELINDoc& doc) {
  CTORMELINDoc::EditScope edit(doc, ViewUpdate::ShowCached);
  edit.MarkChanged();
}
