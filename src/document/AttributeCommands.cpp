/*
 * Carries out the commands that change the selection's attributes or narrow the selection itself.
 * Apart from the lengthening of lines, they collect the document and its two hosts through FrameOf
 * and stop when a host is missing. Edits run as a callback inside ChangeInOneStep; view commands,
 * status text and further refreshes follow once that step has ended.
 */
#include "document/AttributeCommands.h"

#include "catalog/PenNameWidthNoKikai.h"
#include "document/DrawingLifecycle.h"
#include "geometry/util/Messages.h"
#include "model/CDataSen.h"
#include "model/CTORMELINDoc.h"
#include "model/DocumentHost.h"

namespace {

constexpr int kSelectPipeFigures = 33375;
constexpr int kSelectDuctFigures = 33377;
constexpr int kSelectDuctFittings = 33378;

/// The main frame as the commands need it: both hosts, or none.
struct Frame {
  CTORMELINDoc& doc;
  DocumentHost* records;
  AttributeCommandHost* host;
  // The document is a reference and needs no test; only the two hosts can be missing.
  explicit operator bool() const { return records && host; }
};

Frame FrameOf(DrawingLifecycle& life) {
  CTORMELINDoc& doc = life.Document();
  return {doc, doc.Host(), life.AttributeHost()};
}

std::string DuctName(DocumentHost& records) {
  // Without a pen-number table the name is empty, and the paste then runs with that empty text.
  const CPenNameWidthNoKikai* table = records.PenNumberTable();
  return table ? table->GetName(records.CurrentDuctPenNumber()) : std::string();
}

void PasteDuctMode(DrawingLifecycle& life, int mode, bool fitting) {
  Frame f = FrameOf(life);
  // Modes 12 and 13 stop here without an active view; the other modes still paste and only skip
  // the selection command at the end.
  if (!f || ((mode == 12 || mode == 13) && !f.host->HasActiveView())) return;
  std::string text;
  // Mode 11 of the fitting command takes the duct name, just as the plain duct paste does. When
  // the page refuses to compose its text, the return comes before the step is opened, so the
  // drawing is untouched.
  if (fitting && mode != 11) {
    std::optional<std::string> composed = f.host->ComposeFittingText();
    if (!composed) return;
    text = *composed;
  } else {
    text = DuctName(*f.records);
  }
  f.doc.ChangeInOneStep(ViewUpdate::ShowCached, [&] {
    return f.doc.PasteDimensionAttributesMode(f.records->DuctAttributes(), text, mode);
  });
  if (f.host->HasActiveView()) f.host->RunViewCommand(fitting ? kSelectDuctFittings : kSelectDuctFigures);
}

}  // namespace

void OnPastePipeAttributes(DrawingLifecycle& life, int mode) {
  Frame f = FrameOf(life);
  if (!f) return;
  f.doc.ChangeInOneStep(ViewUpdate::ShowCached,
                        [&] { return f.doc.PasteDimensionAttributes(f.records->PipeAttributes(), mode); });
  if (f.host->HasActiveView()) f.host->RunViewCommand(kSelectPipeFigures);
}

void OnPasteDuctAttributes(DrawingLifecycle& life, int mode) { PasteDuctMode(life, mode, false); }

void OnPasteDuctFittingAttributes(DrawingLifecycle& life, int mode) { PasteDuctMode(life, mode, true); }

void OnPasteWiringAttributes(DrawingLifecycle& life, int mode) {
  Frame f = FrameOf(life);
  if (!f) return;
  // The tables live in a local because the callback hands on their address, which has to stay
  // valid until the step is over.
  const TakeoffPenTables tables = f.host->PenTables();
  f.doc.ChangeInOneStep(ViewUpdate::ShowCached,
                        [&] { return f.doc.PasteDimensionTexts(f.records->WiringAttributes(), mode, &tables); });
}

std::vector<int> AttributeChangeSteps(const AttributeChangeRequest& request) {
  std::vector<int> steps;
  const int colour = request.changeColour ? 1 : 0;
  if (request.changeColour) steps.push_back(colour);
  // The colour and line type flags are carried on into the layer steps. Colour, line type and
  // write layer together give 1, 3, 15; with write group in place of write layer they give 1, 3,
  // 11. Write layer alone gives 12, and a request with nothing chosen gives an empty list.
  int bits = colour;
  if (request.changeLineType) {
    bits = colour | 2;
    steps.push_back(bits);
  }
  if (request.toWriteLayer) steps.push_back(bits | 0xC);
  if (request.toWriteGroup) steps.push_back(bits | 8);
  return steps;
}

void OnChangeAttributes(DrawingLifecycle& life, bool alt) {
  Frame f = FrameOf(life);
  AttributeDialogs* dialogs = f ? f.host->AttributeDialogsOf() : nullptr;
  if (!dialogs) return;
  AttributeChangeRequest request;
  if (!dialogs->EditAttributeChange(request)) return;
  // This line is never added to the drawing here; it only carries the attributes to copy. Pen
  // colour and style come from the request, narrowed to 16 and 8 bits, and the layer values come
  // from the document's write layer. All are filled in whatever was ticked, since the flag bits
  // select what is copied.
  CDataSen source(0, 0, 0, 0);
  source.penColour = static_cast<std::uint16_t>(request.penColour);
  source.penStyle = static_cast<std::uint8_t>(request.penStyle);
  source.penWidth = 1;
  source.layerGroup = f.doc.WriteLayerGroup();
  source.layer = f.doc.WriteLayer();
  // The views show the new colours at once.
  f.doc.ChangeInOneStep(ViewUpdate::Render, [&] {
    for (int bits : AttributeChangeSteps(request))
      alt ? f.doc.CopyPenAttributesAlt(bits, source) : f.doc.CopyPenAttributes(bits, source);
  });
}

void OnApplyCodePens(DrawingLifecycle& life) {
  Frame f = FrameOf(life);
  if (!f) return;
  const TakeoffPenTables tables = f.host->PenTables();
  // The callback dereferences this table, so the command has to stop here when the host has none.
  if (!tables.penNumbers) return;
  const int changed =
      f.doc.ChangeInOneStep(ViewUpdate::Render, [&] { return f.doc.ApplyCodePens(*tables.penNumbers); });
  // Nothing converted: nothing is reported and the selection stays.
  if (changed < 1) return;
  StatusPrintf("%d 個を変換しました.\n", changed);
  f.doc.ClearSelection();
  // The selection is cleared after the step has ended, so the views are told once more.
  f.records->UpdateAllViews(ViewUpdate::ShowCached);
}

void OnSelectByKind(DrawingLifecycle& life) {
  Frame f = FrameOf(life);
  AttributeDialogs* dialogs = f ? f.host->AttributeDialogsOf() : nullptr;
  if (!dialogs) return;
  KindSelection kinds;
  if (!dialogs->ChooseKinds(kinds)) return;
  f.doc.SelectByKind(kinds);
  // The selection is narrowed outside ChangeInOneStep, so the refresh has to be requested here.
  f.records->UpdateAllViews(ViewUpdate::ShowCached);
}

void OnSetLineColors(DrawingLifecycle& life) {
  Frame f = FrameOf(life);
  AttributeDialogs* dialogs = f ? f.host->AttributeDialogsOf() : nullptr;
  if (dialogs && dialogs->ShowPenColours()) f.records->UpdateAllViews(ViewUpdate::ShowCached);
}

void OnLengthenSelectedLines(DrawingLifecycle& life) { life.Document().LengthenSelectedLines(); }
