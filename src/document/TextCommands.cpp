/*
 * Runs the text commands in a common order: get the dialogs, fill a request, then pass one
 * document operation to ChangeTexts. A missing dialog object, a cancelled dialog or unusable input
 * returns before the edit is opened, so the document is not touched. The size steps ask nothing
 * and need only the host. Each operation returns its count of changed texts, which decides whether
 * the edit is marked and is what the status messages show.
 */
#include "document/TextCommands.h"

#include "document/DrawingLifecycle.h"
#include "geometry/util/Expression.h"
#include "geometry/util/Messages.h"
#include "model/CTORMELINDoc.h"
#include "prompts/TextToolDialogs.h"

namespace {

/// The dialogs, when the command may ask: the commands that belong to the
/// main frame need it too.
TextToolDialogs* DialogsOf(DrawingLifecycle& life, bool needsFrame) {
  // Null here makes the calling command end silently.
  if (needsFrame && !life.Host()) return nullptr;
  return life.TextDialogs();
}

/// Runs a text operation in one edit: one undo step when it changed a text.
template <class Op>
int ChangeTexts(CTORMELINDoc& doc, ViewUpdate hint, Op op) {
  // The scope must be open before the operation runs and lasts until the return, so the change and
  // its mark fall in the same edit. A count of 0 leaves it unmarked.
  CTORMELINDoc::EditScope edit(doc, hint);
  const int changed = op(doc);
  if (changed > 0) edit.MarkChanged();
  return changed;
}

void ReplaceTexts(DrawingLifecycle& life, const char* caption, bool wholeTexts) {
  TextToolDialogs* dialogs = DialogsOf(life, true);
  if (!dialogs) return;
  TextReplaceRequest request;
  request.caption = caption;
  // An empty search text counts as a cancel; an empty replacement is let through, which deletes
  // the matched part.
  if (!dialogs->EditReplacement(request) || request.searchText.empty()) return;
  // Whole texts redraw in place; parts of texts fit the paper again.
  ChangeTexts(life.Document(), wholeTexts ? ViewUpdate::ShowCached : ViewUpdate::FitPaper, [&](CTORMELINDoc& doc) {
    return wholeTexts ? doc.ReplaceWholeTexts({request.searchText}, request.replacement)
                      : doc.ReplaceSubstrings(request.searchText, request.replacement);
  });
}

void ResizeSelectedTexts(DrawingLifecycle& life, double step) {
  if (!life.Host()) return;
  ChangeTexts(life.Document(), ViewUpdate::ShowCached, [step](CTORMELINDoc& doc) {
    const int changed = doc.ResizeTexts(step, step, 0.0);
    // Larger or smaller letters move the drawing's bounds, so the extent is computed again while
    // the edit is still open.
    doc.ComputeExtent();
    return changed;
  });
}

}  // namespace

void OnReplaceTexts(DrawingLifecycle& life) { ReplaceTexts(life, "文字列単位の変換", true); }

void OnReplaceWords(DrawingLifecycle& life) { ReplaceTexts(life, "文字列内の部分文字変換", false); }

void OnReplaceFonts(DrawingLifecycle& life) {
  TextToolDialogs* dialogs = DialogsOf(life, true);
  if (!dialogs) return;
  CTORMELINDoc& doc = life.Document();
  FontReplaceRequest request;
  // Collected before the dialog opens, because the request carries the drawing's fonts into it.
  doc.CollectFontNames(request.drawingFonts);
  if (!dialogs->ChooseFont(request) || request.newFont.empty()) return;
  ChangeTexts(doc, ViewUpdate::FitPaper,
              [&](CTORMELINDoc& d) { return d.ReplaceFonts(request.newFont, request.keepFonts); });
}

void OnConvertCharacterKinds(DrawingLifecycle& life) {
  TextToolDialogs* dialogs = DialogsOf(life, true);
  if (!dialogs) return;
  CharacterConversionRequest request;
  if (!dialogs->ChooseCharacterConversion(request)) return;
  const int changed = ChangeTexts(life.Document(), ViewUpdate::Render, [&](CTORMELINDoc& doc) {
    return doc.ConvertCharacters(request.mode, request.exceptions);
  });
  // Reported even when nothing changed, as 0.
  StatusPrintf("【全角半角変換】%d 文字変換しました", changed);
}

void OnSetTextSpacing(DrawingLifecycle& life) {
  // The one dialog command here that also runs without a host.
  TextToolDialogs* dialogs = DialogsOf(life, false);
  if (!dialogs) return;
  InputBoxRequest request;
  request.prompt = "文字間隔[mm]";
  request.value = "0.0";
  if (!dialogs->InputValue(request)) return;
  double spacing = 0.0;
  // The typed text is read as a number before any edit begins; on failure the message quotes it
  // and the texts keep their spacing.
  if (!ReadTypedNumber(request.value, &spacing)) {
    MessagePrintf("文字間隔が正しくありません(%s)", request.value.c_str());
    return;
  }
  const int changed = ChangeTexts(life.Document(), ViewUpdate::Render,
                                  [spacing](CTORMELINDoc& doc) { return doc.SetTextSpacing(spacing); });
  // Only the display is rounded: 1.26 shows as 1.3, but the texts receive 1.26.
  StatusPrintf("【文字間隔を%.1fに】%d 文字変換しました", spacing, changed);
}

void OnEnlargeTexts(DrawingLifecycle& life) { ResizeSelectedTexts(life, 1.0); }

// The same step with its sign turned, applied to both width and height.
void OnShrinkTexts(DrawingLifecycle& life) { ResizeSelectedTexts(life, -1.0); }

bool HasEntities(const CJwwDoc& doc) { return !doc.entities.empty(); }

bool HasSelectedEntity(const CJwwDoc& doc) { return doc.HasSelection(); }
