/*
 * Builds a PageWidget for each drawing tool and binds its controls to the tool's page object in
 * the host's Pages. Positions are dialog units, which PageWidget turns into pixels, and Group
 * starts a block that the flow layout moves as a whole. Input goes from a control through its
 * lambda to a handler of the page object; the state comes back when the page object's onChanged
 * runs the widget's sync functions. The lambdas hold references to the page objects, the host and
 * the dialogs, so these must outlive the widgets.
 */
#include "toolbars/ui/DrawingPages.h"

#include <QToolButton>

#include "toolbars/CToolDialogbar.h"
#include "toolbars/MainFrameRecords.h"
#include "toolbars/ToolHost.h"
#include "toolbars/ui/FlatCombo.h"
#include "toolbars/ui/PageDialogs.h"
#include "toolbars/ui/PageWidget.h"
#include "toolbars/ui/TextPickers.h"

namespace {

QString Q(const std::string& text) { return QString::fromStdString(text); }

/// A value field of the line, rectangle, arc and distance pages, its
/// label on its left.
struct LabelledField {
  const char* label;
  int labelX, labelWidth;
  // The page object's own field, not a copy: the combo box binds to its list for as long as the
  // widget lives.
  ValueField& field;
  int x, width;
  std::function<void(FieldEvent)> onEvent;
};

/// A page of labelled value fields (labels 4 and fields 1 from the top),
/// named after its tool's class.  With `onEnter`, Enter on the page or in
/// a field runs it.
PageWidget* FieldsPage(ToolPage& tool, const char* className, std::initializer_list<LabelledField> fields,
                       std::function<void()> onEnter, const PageMetrics& metrics, QWidget* parent) {
  auto* page = new PageWidget(tool, metrics, parent);
  page->setObjectName(QString::fromLatin1(className));
  if (onEnter) page->onEnter = onEnter;
  for (const LabelledField& f : fields) {
    // Each label shares a group with its field, so a narrow window never parts them. The label has
    // to be placed first, because a group takes its left edge from its first control.
    page->Group();
    page->Label(f.label, f.labelX, 4, f.labelWidth, 8);
    // The box consumes Enter, so the key never reaches the page's own handler; that is why both
    // get the same function.
    page->Combo(f.field.list, f.x, 1, f.width, f.onEvent, onEnter);
  }
  return page;
}

/// The view's pen colour command: the colour chooser of the pen and brush
/// pages' colour buttons.
constexpr int kChoosePenColour = 33405;

std::function<void()> ChooseColor(ToolHost& host) {
  return [&host] {
    // The document is looked up at each click, not when the page is built, so the page may exist
    // while no document is open.
    if (host.Document()) host.RunCommand(kChoosePenColour);
  };
}

}  // namespace

PageWidget* MakePenPage(ToolHost& host, PageDialogs& dialogs, const PageMetrics& metrics, QWidget* parent) {
  CToolDlgPen& pen = host.Pages().Pen;
  auto* page = new PageWidget(pen, metrics, parent);
  page->setObjectName(QStringLiteral("CToolDlgPen"));
  page->Label("線色", 7, 3, 17, 8);
  page->Swatch(26, 2, 22, 12, [&host] { return static_cast<int>(host.Records().PenTemplate().penColour); },
               ChooseColor(host));
  page->Group();
  page->Label("線種", 53, 3, 17, 8);
  // PageWidget has no helper for this kind of button, so it goes in through Place with a sync
  // function that repaints it whenever the page is synced.
  auto* style = new CPenStyleBtn(host, metrics.paletteColor, page);
  style->onItem = [&pen](int item) { pen.ChooseLineType(item); };
  page->Place(style, 71, 2, 76, 12, [style] { style->update(); });
  page->Group();
  page->Label("幅", 151, 3, 17, 8);
  page->Combo(pen.Width, 163, 1, 47, [&pen](FieldEvent e) { pen.OnWidth(e); });
  page->Group();
  page->Button("ペンの設定", "ペンの設定", 214, 1, 48, 13, [&dialogs] { dialogs.ShowPenSettings(); });
  return page;
}

PageWidget* MakeBrushPage(ToolHost& host, const PageMetrics& metrics, QWidget* parent) {
  CToolDlgBrush& brush = host.Pages().Brush;
  auto* page = new PageWidget(brush, metrics, parent);
  page->setObjectName(QStringLiteral("CToolDlgBrush"));
  page->Label("色", 7, 3, 9, 8);
  // This swatch reads the same pen template as the one on the pen page, so a colour set there
  // shows here too. The number is asked for at each painting and not stored.
  page->Swatch(19, 2, 22, 12, [&host] { return static_cast<int>(host.Records().PenTemplate().penColour); },
               ChooseColor(host));
  page->Group();
  page->Label("アルファ値", 47, 3, 32, 8);
  page->Combo(brush.Alpha, 81, 1, 47, [&brush](FieldEvent e) { brush.OnAlpha(e); });
  page->Group();
  page->Label("幅", 136, 3, 17, 8);
  page->Combo(brush.Width, 148, 1, 47, [&brush](FieldEvent e) { brush.OnWidth(e); });
  return page;
}

PageWidget* MakeSenPage(ToolHost& host, const PageMetrics& metrics, QWidget* parent) {
  CToolDlgSen& sen = host.Pages().Sen;
  // Without an Enter handler, Enter in an editable field still appends the typed text to its list,
  // because FlatCombo does that before it looks for a handler; nothing further runs.
  return FieldsPage(sen, "CToolDlgSen",
                    {{"傾き", 10, 19, sen.AngleField, 27, 55, [&sen](FieldEvent e) { sen.OnAngle(e); }},
                     {"寸法", 99, 28, sen.LengthField, 123, 88, [&sen](FieldEvent e) { sen.OnLength(e); }}},
                    {}, metrics, parent);
}

PageWidget* MakeSikakuPage(ToolHost& host, const PageMetrics& metrics, QWidget* parent) {
  CToolDlgSikaku& box = host.Pages().Sikaku;
  // The second group starts at 82, so its field lies 99 - 82 = 17 units into the group, before any
  // widening for text.
  return FieldsPage(box, "CToolDlgSikaku",
                    {{"傾き", 6, 19, box.AngleField, 23, 55, [&box](FieldEvent e) { box.OnAngle(e); }},
                     {"寸法", 82, 19, box.SizeField, 99, 85, [&box](FieldEvent e) { box.OnSize(e); }}},
                    [&box] { box.OnEnter(); }, metrics, parent);
}

PageWidget* MakeEnkoPage(ToolHost& host, const PageMetrics& metrics, QWidget* parent) {
  CToolDlgEnko& arc = host.Pages().Enko;
  // The second label ends at 151 + 31 = 182, beyond the start of its field at 180. FitGroup
  // resolves this by starting a control no further left than the end of the one before it, so the
  // field moves right.
  return FieldsPage(arc, "CToolDlgEnko",
                    {{"半径", 22, 21, arc.RadiusField, 46, 95, [&arc](FieldEvent e) { arc.OnRadius(e); }},
                     {"扁平率", 151, 31, arc.FlatnessField, 180, 55, [&arc](FieldEvent e) { arc.OnFlatness(e); }},
                     {"傾き", 246, 19, arc.AngleField, 263, 55, [&arc](FieldEvent e) { arc.OnAngle(e); }}},
                    [&arc] { arc.OnEnter(); }, metrics, parent);
}

PageWidget* MakeTrimPage(ToolHost& host, const PageMetrics& metrics, QWidget* parent) {
  CToolDlgTrim& trim = host.Pages().Trim;
  return FieldsPage(trim, "CToolDlgTrim",
                    {{"距離", 6, 19, trim.DistanceField, 27, 110, [&trim](FieldEvent e) { trim.OnDistance(e); }}}, {},
                    metrics, parent);
}

PageWidget* MakeMojiPage(ToolHost& host, PageDialogs& dialogs, const PageMetrics& metrics, QWidget* parent) {
  CToolDlgMoji& text = host.Pages().Moji;
  auto* page = new PageWidget(text, metrics, parent);
  page->setObjectName(QStringLiteral("CToolDlgMoji"));
  auto* style = new CMojiStyleBtn(host, metrics.paletteColor, page);
  style->onStyle = [&text](int n) { text.SetTextStyle(n, nullptr); };
  page->Place(style, 3, 2, 124, 12, [style] { style->update(); });
  page->Group();
  page->Label("角度", 132, 3, 17, 8);
  // Typing reaches text.Angle key by key, so OnAngleEnter finds the typed text there when it runs.
  FlatCombo* angle = page->Combo(text.Angle, 151, 1, 43, [&text](FieldEvent e) { text.OnAngle(e); },
                                 [&text] { text.OnAngleEnter(); });
  angle->setObjectName(QStringLiteral("Angle"));
  // The page adds only the angles it takes.
  angle->AppendOnEnter = false;
  page->Group();
  auto* anchor = new CMojiKitenBtn(host, page);
  QObject::connect(anchor, &QPushButton::clicked, page, [&host, &dialogs] { ChooseTextAnchor(host, dialogs); });
  page->Place(anchor, 201, 2, 49, 12, [anchor] { anchor->Sync(); });
  page->Group();
  // A click only calls OnVertical. The next sync sets the box from text.Vertical, so a click that
  // does not change that value is undone then.
  page->Check("縦字", 253, 3, 31, 9, [&text] { return text.Vertical; }, [&text](bool on) { text.OnVertical(on); });
  page->Group();
  page->Label("入力", 287, 3, 17, 8);
  FlatCombo* input = page->Combo(text.Input, 306, 1, 383, [&text](FieldEvent e) { text.OnInput(e); });
  input->setObjectName(QStringLiteral("TextInput"));
  // The flat combo's own Enter would append the text at the end; the page
  // puts it at the front of the bounded history instead.
  input->AppendOnEnter = false;
  // With appending off, FlatCombo leaves the list alone on Enter: it runs this handler and then
  // shows whatever OnInputEnter left in the list.
  input->onEnter = [&text] { text.OnInputEnter(); };
  return page;
}

PageWidget* MakeEditPage(ToolHost& host, const PageMetrics& metrics, QWidget* parent) {
  CToolDlgEdit& edit = host.Pages().Edit;
  auto* page = new PageWidget(edit, metrics, parent);
  page->setObjectName(QStringLiteral("CToolDlgEdit"));
  page->Button("作図属性", "作図時の属性を設定", 3, 1, 45, 13, [&edit] { edit.OnDrawingAttributes(); });
  page->Group();
  page->Label("倍率", 54, 4, 19, 8);
  page->Combo(edit.Scale, 71, 1, 81, [&edit](FieldEvent e) { edit.OnScale(e); });
  page->Group();
  page->Label("回転角", 165, 4, 28, 8);
  page->Combo(edit.Rotation, 189, 1, 56, [&edit](FieldEvent e) { edit.OnRotation(e); });
  // No Group call comes before this button, so it stays beside the rotation field when the row
  // wraps.
  page->Button("90度毎", "回転角を90度加える", 247, 1, 43, 13, [&edit] { edit.OnAdd90(); });
  page->Group();
  QToolButton* select =
      page->Button("属性選択", "選択図形を属性で絞り込む", 303, 1, 43, 13, [&edit] { edit.OnSelectByAttribute(); });
  select->setObjectName(QStringLiteral("SelectByAttribute"));
  // Button registers no sync function of its own, so the enabled state needs this one.
  page->OnSync([select, &edit] { select->setEnabled(edit.SelectByAttributeEnabled); });
  // Runs the sync functions once, so that the button has the right state from the start and not
  // only after the page's next change.
  page->Sync();
  return page;
}

PageWidget* MakePrintPage(ToolHost& host, PageDialogs& dialogs, const PageMetrics& metrics, QWidget* parent) {
  using Action = ToolHost::PrintAction;
  CToolDlgPrint& print = host.Pages().Print;
  auto* page = new PageWidget(print, metrics, parent);
  page->setObjectName(QStringLiteral("CToolDlgPrint"));
  page->Button("プリンタ", "プリンタを選択", 5, 1, 43, 13, [&print] { print.RunAction(Action::PrinterSetup); });
  page->Button("ヘッダ・フッタ", "ヘッダー・フッターを編集", 49, 1, 43, 13,
               [&print] { print.RunAction(Action::HeaderFooter); });
  page->Button("ペン幅・色", "JWWPEN1～8までの印刷時ペン幅を設定する", 93, 1, 43, 13,
               [&print] { print.RunAction(Action::PrintPens); });
  page->Group();
  page->Label("倍率", 144, 3, 17, 8);
  page->Combo(print.ScaleList, 164, 1, 114, [&print, &dialogs](FieldEvent e) {
    // The box also reports typing, the closing of its list and the loss of focus. Without this
    // test the input box could open again for those events.
    if (e != FieldEvent::SelectionChanged) return;
    // FlatCombo stores the choice in the list before it sends the event, so Selected is already
    // the new item. Cancel in the input box still leads to ApplyArbitraryScale, with an empty
    // optional.
    if (print.ScaleList.Selected() == CToolDlgPrint::kArbitrary)
      print.ApplyArbitraryScale(dialogs.InputText("", "任意倍率を入力してください(25%～200%)", "100"));
    else
      print.OnScaleSelected();
  });
  page->Group();
  page->Button("印刷範囲", "印刷範囲の変更", 296, 1, 43, 13, [&print] { print.RunAction(Action::BasePoint); });
  QToolButton* batch = page->Button("一括印刷ﾌｧｲﾙ指定・解除", "", 340, 1, 110, 13,
                                    [&print] { print.RunAction(Action::BatchList); });
  page->Group();
  page->Separator(458, 1, 13);
  QToolButton* run = page->Button("", "", 468, 1, 74, 13, [&print] { print.RunAction(Action::Print); });
  // The run button starts without a caption and gets it here. PageWidget fits the texts after all
  // sync functions have run, so the button widens for a long caption in the same pass.
  page->OnSync([batch, run, &print] {
    batch->setToolTip(Q(print.BatchTooltip));
    run->setText(Q(print.PrintCaption));
    run->setToolTip(Q(print.PrintTooltip));
  });
  page->Sync();
  return page;
}
