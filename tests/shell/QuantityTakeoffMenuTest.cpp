// The count, length-quantity and area takeoff from their menu items on the
// main window: clicks on the view write quantity texts with their codes,
// and the saved drawing reads back with them.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include <QAbstractButton>
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QComboBox>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include "catalog/ui/CNameListTreeDlg.h"
#include "document/DrawingLifecycle.h"
#include "model/CDataEnko.h"
#include "model/CDataMoji.h"
#include "model/CDataSen.h"
#include "model/CDataSolid.h"
#include "model/CTORMELINDoc.h"
#include "model/TakeoffCodes.h"
#include "platform/Cp932.h"
#include "shell/CMainFrame.h"
#include "shell/FrameSummaryBars.h"
#include "shell/CTORMELINView.h"
#include "shell/MainWindowFixture.h"
#include "shell/ModalAnswers.h"
#include "shell/ViewCommands.h"
#include "summary/SummaryGrid.h"
#include "summary/ui/CAtaiShuukei2Dlgbar.h"
#include "support/RecordingSink.h"
#include "support/TestSupport.h"
#include "support/TouchingOutlines.h"
#include "takeoff/CommandAddKosuu.h"
#include "takeoff/CommandAddKosuu2.h"
#include "takeoff/CommandAddMensekiLine.h"
#include "takeoff/CommandAddSunpouEn.h"
#include "takeoff/CommandAddSunpouMenseki2.h"
#include "takeoff/CommandAddSunpouPolygon.h"
#include "toolbars/CToolDialogbar.h"
#include "toolbars/ui/CMojiKitenDlg.h"
#include "toolbars/ui/ToolDialogbarWidget.h"

namespace {

class QuantityTakeoffMenuTest : public shelltest::MainWindowTest {
 protected:
  QuantityTakeoffMenuTest() : MainWindowTest("quantity.jww") {}

  /// The quantity texts of the drawing as saved, in the saved order.
  std::vector<std::string> SavedQuantityTexts() {
    CTORMELINDoc saved;
    SaveAndRead(saved);
    std::vector<std::string> texts;
    for (const auto& e : saved.entities)
      if (const auto* t = dynamic_cast<const CDataMoji*>(e.get()); t && (t->flags & kQuantityFlag))
        texts.push_back(t->text);
    return texts;
  }

  /// The outline's sides drawn as lines, "多角形" chosen from its menu item
  /// with the area page's name 床 and size A, right clicks on its corners
  /// and on the first again, and the text placed by a click at `textAt`.
  void MeasurePolygonByRightClicks(const std::vector<GeoPoint2>& corners, GeoPoint2 textAt, const char* times = "") {
    CTORMELINDoc& doc = frame->Document();
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const GeoPoint2 a = corners[i], b = corners[(i + 1) % corners.size()];
      doc.entities.push_back(std::make_unique<CDataSen>(a.x, a.y, b.x, b.y));
    }
    Choose("多角形 (&S)");
    CToolDlgSunpouMenseki& page = frame->Tools().Pages().SunpouMenseki;
    page.Name.Type("床");
    page.Spec.Type("A");
    page.Multiplier.Type(times);
    for (const GeoPoint2& corner : corners) Click(Pixel(corner), Qt::RightButton);
    Click(Pixel(corners[0]), Qt::RightButton);
    Click(Pixel(textAt));
  }
  /// Group 1F with the layer 床 at 1/`scale`, measured in metres, saved so
  /// that the quantity bar's summary is saved beside it; the view active.
  void StartFloorDrawing(double scale) {
    CTORMELINDoc& doc = frame->Document();
    doc.GroupName[0] = "1F";
    doc.LayerName[0][0] = "床";
    doc.GroupDrawScale[0] = scale;
    frame->Records.PipeAttributes.Tani = "ｍ";
    ASSERT_TRUE(frame->Lifecycle().SaveAs());
    ASSERT_NO_FATAL_FAILURE(ActivateView());
  }
  /// The texts of the drawing saved by Ctrl+S, its quantity texts apart,
  /// and the number of its solids.
  struct SavedTexts {
    std::vector<std::string> quantities, others;
    int solids = 0;
  };
  SavedTexts SaveByCtrlS() {
    Key(Qt::Key_S, Qt::ControlModifier);
    CTORMELINDoc saved;
    SavedTexts out;
    EXPECT_EQ(saved.ReadJwwFile(SavedPath()), 1);
    for (const auto& e : saved.entities) {
      out.solids += dynamic_cast<const CDataSolid*>(e.get()) != nullptr;
      if (const auto* t = dynamic_cast<const CDataMoji*>(e.get()))
        (t->flags & kQuantityFlag ? out.quantities : out.others).push_back(t->text);
    }
    return out;
  }
  /// "集計+" of the quantity bar on the drawing's one quantity text: the
  /// quantity of its row, and the ".ss2" saved beside the drawing.
  std::pair<std::string, std::string> TotalTheOneQuantityText() {
    const std::filesystem::path summary = dir / "床-1F.ss2";
    std::filesystem::remove(summary);
    frame->ShowQuantityTools();
    QTest::mouseClick(frame->SummaryBars().Quantity()->Button(1720), Qt::LeftButton);
    const SummaryGrid& pickup = frame->SummaryBars().Quantity()->Summary().Grid(0);
    EXPECT_EQ(pickup.RowCount(), 2);
    return {pickup.RowCount() == 2 ? pickup.Text(1, 4) : "", Cp932ToUtf8(testsupport::ReadFileBytes(summary))};
  }
};

TEST_F(QuantityTakeoffMenuTest, CountsFromTheMenuItemReachTheSavedDrawing) {
  QAction* item = Item("個数 (&1)");
  ASSERT_NE(item, nullptr);
  item->trigger();
  CTORMELINView& view = frame->View();
  ASSERT_EQ(view.CurrentCommand(), &view.Commands().Get<CommandAddKosuu>());
  EXPECT_TRUE(item->isChecked());
  EXPECT_NE(view.PromptText().find("【個数文字(文字角度は文字コマンドで指定)】"), std::string::npos);

  CToolDlgKosuu& page = frame->Tools().Pages().Kosuu;
  page.Name.Type("照明器具");
  page.Spec.Type("FL40 ");
  page.Multiplier.Type("2");
  page.Unit.Type("台");
  const QPoint a(view.width() / 2, view.height() / 2);
  double ax = a.x(), ay = a.y();
  view.Canvas().DeviceToWorld(ax, ay);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(100, 0));
  CTORMELINDoc& doc = frame->Document();
  ASSERT_EQ(doc.entities.size(), 4u);
  // Escape takes the second count back whole.
  QTest::keyClick(&view, Qt::Key_Escape);
  ASSERT_EQ(doc.entities.size(), 2u);

  CTORMELINDoc saved;
  SaveAndRead(saved);
  ASSERT_EQ(saved.entities.size(), 2u);
  const auto* text = dynamic_cast<const CDataMoji*>(saved.entities[0].get());
  const auto* ring = dynamic_cast<const CDataSolid*>(saved.entities[1].get());
  ASSERT_TRUE(text && ring);
  EXPECT_EQ(text->text, "照明器具－FL40－2[台]");
  EXPECT_EQ(text->textKind, kQuantityTextKind);
  EXPECT_EQ(text->curveNumber, kNoEquipmentNumber);
  EXPECT_TRUE(text->flags & kQuantityFlag);
  EXPECT_NEAR(ring->corners[0].x, ax, 1e-9);
  EXPECT_NEAR(ring->corners[0].y, ay, 1e-9);
  EXPECT_EQ(ring->penStyle, 106);
  EXPECT_EQ(ring->rgb, 0x880000FFu);
}

// 個数's 基点 button opens 文字基点の設定(縮尺1/1mm).  An offset that is not
// one number as typed (a word, a unit, a separator, an expression, a value
// past the doubles) is refused with the message and the dialog stays open,
// where each was read as a number and the dialog closed; Cancel then
// leaves the drawing's offsets.  A number as an input method types it is
// taken and saved with the drawing.
TEST_F(QuantityTakeoffMenuTest, TheCountPagesAnchorDialogTakesOnlyNumbersAsTyped) {
  Trigger("個数 (&1)");
  QPushButton* anchor = nullptr;
  for (QPushButton* button : frame->ToolPagesWidget()->Page(ToolPageId::Kosuu)->findChildren<QPushButton*>())
    if (button->text().startsWith(QStringLiteral("基点"))) anchor = button;
  ASSERT_NE(anchor, nullptr);
  const auto button = [](QDialog& dialog, const char* text) {
    for (QPushButton* b : dialog.findChildren<QPushButton*>())
      if (b->text() == QString::fromUtf8(text)) return b;
    return static_cast<QPushButton*>(nullptr);
  };

  shelltest::WhenModal([&](QDialog& dialog) {
    auto* anchorDialog = dynamic_cast<CMojiKitenDlg*>(&dialog);
    ASSERT_NE(anchorDialog, nullptr);
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("文字基点の設定(縮尺1/1mm)"));
    for (const char* typed : {"2abc", "2mm", "×2", "*2", "1,5", "(1+2)", "π", "1e400"}) {
      SCOPED_TRACE(typed);
      anchorDialog->ColumnOffsets[1]->setText(QString::fromUtf8(typed));
      sink.messages.clear();
      button(dialog, "OK")->click();
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_EQ(sink.messages, std::vector<std::string>{"数値を入力してください。"});
    }
    button(dialog, "キャンセル")->click();
  });
  anchor->click();
  CTORMELINDoc saved;
  SaveAndRead(saved);
  EXPECT_EQ(saved.BaseOffsetX, (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(saved.BaseOffsetFlag, 0u);

  shelltest::WhenModal([&](QDialog& dialog) {
    auto& anchorDialog = dynamic_cast<CMojiKitenDlg&>(dialog);
    anchorDialog.ColumnOffsets[0]->setText(QStringLiteral("ー２．５"));
    anchorDialog.ColumnOffsets[1]->setText(QStringLiteral("２"));
    anchorDialog.ColumnOffsets[2]->setText(QStringLiteral(" 1.5 "));
    anchorDialog.UseOffsets->setChecked(true);
    sink.messages.clear();
    button(dialog, "OK")->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(sink.messages.empty());
  });
  anchor->click();
  SaveAndRead(saved);
  EXPECT_EQ(saved.BaseOffsetX, (std::array<double, 3>{-2.5, 2, 1.5}));
  EXPECT_EQ(saved.BaseOffsetFlag, 1u);

  // Offsets of more digits than six, and one too small for six without an
  // exponent, are kept by OK in a dialog opened over them.
  shelltest::WhenModal([&](QDialog& dialog) {
    auto& anchorDialog = dynamic_cast<CMojiKitenDlg&>(dialog);
    anchorDialog.ColumnOffsets[0]->setText(QStringLiteral("12345.678"));
    anchorDialog.ColumnOffsets[1]->setText(QStringLiteral("7411658581589.893"));
    anchorDialog.ColumnOffsets[2]->setText(QStringLiteral("0.00000015"));
    button(dialog, "OK")->click();
  });
  anchor->click();
  shelltest::WhenModal([&](QDialog& dialog) {
    auto& anchorDialog = dynamic_cast<CMojiKitenDlg&>(dialog);
    EXPECT_EQ(anchorDialog.ColumnOffsets[0]->text(), QStringLiteral("12345.678"));
    button(dialog, "OK")->click();
  });
  anchor->click();
  SaveAndRead(saved);
  EXPECT_EQ(saved.BaseOffsetX, (std::array<double, 3>{12345.678, 7411658581589.893, 1.5e-7}));
}

TEST_F(QuantityTakeoffMenuTest, TheShippedEquipmentTextsAndCataloguesNameTheCounts) {
  Trigger("個数 (&1)");
  QWidget* page = frame->findChild<QWidget*>(QStringLiteral("CToolDlgKosuu"));
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->isVisible());
  auto* name = page->findChild<QComboBox*>(QStringLiteral("Name"));
  auto* spec = page->findChild<QComboBox*>(QStringLiteral("Spec"));
  ASSERT_TRUE(name && spec);
  // Counted things only: fixtures and valves, not pipes or cables.
  EXPECT_GE(name->count(), 30);
  EXPECT_GE(name->findText(QStringLiteral("洋風大便器 ")), 0);
  EXPECT_GE(name->findText(QStringLiteral("仕切弁 ")), 0);
  EXPECT_GE(name->findText(QStringLiteral("コンセント ")), 0);
  EXPECT_GE(name->findText(QStringLiteral("天井点検口 ")), 0);
  EXPECT_LT(name->findText(QStringLiteral("VVFケーブル ")), 0);
  const int valve = name->findText(QStringLiteral("仕切弁 "));
  name->setCurrentIndex(valve);
  name->activated(valve);
  EXPECT_EQ(spec->count(), 8);
  EXPECT_EQ(spec->itemText(0), QStringLiteral("青銅 10K ねじ込み 20A "));

  // The page's "..." opens the catalogues, each heading over names that
  // the equipment texts translate.
  QToolButton* browse = nullptr;
  for (QToolButton* button : page->findChildren<QToolButton*>())
    if (button->text() == QStringLiteral("...")) browse = button;
  ASSERT_NE(browse, nullptr);
  browse->click();
  CNameListTreeDlg* catalogue = frame->findChild<CNameListTreeDlg*>();
  ASSERT_NE(catalogue, nullptr);
  ASSERT_EQ(catalogue->tree->topLevelItemCount(), 3);
  EXPECT_EQ(catalogue->tree->topLevelItem(1)->text(0), QStringLiteral("電気"));
  EXPECT_EQ(catalogue->tree->topLevelItem(2)->text(0), QStringLiteral("建築"));
  QTreeWidgetItem* sanitary = catalogue->tree->topLevelItem(0)->child(0);
  ASSERT_NE(sanitary, nullptr);
  EXPECT_EQ(sanitary->text(0), QStringLiteral("衛生器具"));
  QTreeWidgetItem* closet = sanitary->child(0)->child(0);
  ASSERT_NE(closet, nullptr);
  EXPECT_EQ(closet->text(0), QStringLiteral("洋風大便器 "));
  std::vector<QTreeWidgetItem*> pending{catalogue->tree->invisibleRootItem()};
  while (!pending.empty()) {
    QTreeWidgetItem* item = pending.back();
    pending.pop_back();
    EXPECT_FALSE(item->text(0).contains(QRegularExpression(QStringLiteral("^[MEB][01]-")))) << "untranslated "
                                                                                             << item->text(0).toStdString();
    for (int i = 0; i < item->childCount(); ++i) pending.push_back(item->child(i));
  }
  catalogue->tree->setCurrentItem(closet);
  ASSERT_EQ(catalogue->list->rowCount(), 3);
  catalogue->list->selectRow(1);
  catalogue->accept();
  EXPECT_EQ(name->currentText(), QStringLiteral("洋風大便器 "));
  EXPECT_EQ(spec->currentText(), QStringLiteral("床置形 洗浄弁形 "));

  // The count written names its equipment text.
  CTORMELINView& view = frame->View();
  QTest::mouseClick(&view, Qt::LeftButton, {}, QPoint(view.width() / 2, view.height() / 2));
  CTORMELINDoc saved;
  SaveAndRead(saved);
  ASSERT_EQ(saved.entities.size(), 2u);
  const auto* text = dynamic_cast<const CDataMoji*>(saved.entities[0].get());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->text.rfind("洋風大便器", 0), 0u) << text->text;
  const CStringTable1331& record = frame->Records.EquipmentTexts.Records().at(text->curveNumber);
  EXPECT_EQ(record.Name, "洋風大便器 ");
  EXPECT_EQ(record.Spec, "床置形 洗浄弁形 ");
}

TEST_F(QuantityTakeoffMenuTest, TheQuantityTextPasteMenuItemPastesTheCountPage) {
  Trigger("個数 (&1)");
  CTORMELINView& view = frame->View();
  CToolDlgKosuu& page = frame->Tools().Pages().Kosuu;
  page.Name.Type("照明器具");
  page.Spec.Type("FL40");
  page.Unit.Type("台");
  const QPoint a(view.width() / 2, view.height() / 2);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(100, 0));
  CTORMELINDoc& doc = frame->Document();
  ASSERT_EQ(doc.entities.size(), 4u);
  QAction* paste = Item("数量文字 属性貼り付け (&P)");
  ASSERT_NE(paste, nullptr);
  frame->UpdateCommandStates();
  ASSERT_TRUE(paste->isEnabled());

  // The first count's text selected, the page's name and spec changed.
  doc.entities[0]->selected = 1;
  page.Name.Type("換気扇");
  page.Spec.Type("VP-20");
  const std::size_t steps = doc.History().UndoCount();
  paste->trigger();
  EXPECT_EQ(doc.History().UndoCount(), steps + 1);

  CTORMELINDoc saved;
  SaveAndRead(saved);
  ASSERT_EQ(saved.entities.size(), 4u);
  const auto* pasted = dynamic_cast<const CDataMoji*>(saved.entities[0].get());
  const auto* other = dynamic_cast<const CDataMoji*>(saved.entities[2].get());
  ASSERT_TRUE(pasted && other);
  EXPECT_EQ(pasted->text, "換気扇－VP-20－1[台]");
  EXPECT_EQ(other->text, "照明器具－FL40－1[台]");
}

TEST_F(QuantityTakeoffMenuTest, ThePastesOfTheQuantityPagesKeepTheCountOfEachTextAndTheSizeOfThePage) {
  // Selected texts given the page's name and size by its "全": each keeps
  // its count with signs, brackets and comment as the quantity bar reads
  // it, and the size typed on the page keeps its own dashes.
  const struct {
    const char* text;
    const char* count;
  } texts[] = {
      {"洗面器－ＬＢ－１－3[台]", "3[台]"},
      {"控除－Z－－３", "－３"},
      {"括弧－Z－(－３)", "(－３)"},
      {"弁－２０Ａ－２[１Ｆ－東]", "２[１Ｆ－東]"},
      {"機器－2", "2"},
      {"機器", "1"},
  };
  struct Page {
    const char* item;
    const char* widget;
    QuantityPageBase& page;
    const char* size;
    const char* multiplier;
  };
  CToolDialogbar& pages = frame->Tools().Pages();
  const Page cases[] = {
      {"個数 (&1)", "CToolDlgKosuu", pages.Kosuu, "Ｎ", "1"},
      {"長さ (&2)", "CToolDlgKosuu2", pages.Kosuu2, "Ｎ－２", "1"},
      {"横×縦 (&R)", "CToolDlgSunpouMenseki", pages.SunpouMenseki, "Ｎ(－)", "1"},
      // No size, and a × field whose dash would otherwise end the size.
      {"個数 (&1)", "CToolDlgKosuu", pages.Kosuu, "", "５－２"},
  };
  ASSERT_NO_FATAL_FAILURE(ActivateView());
  for (const Page& c : cases) {
    SCOPED_TRACE(c.item);
    // The area commands clear the selection as they start.
    Trigger(c.item);
    CTORMELINDoc& doc = frame->Document();
    doc.entities.clear();
    for (const auto& t : texts) {
      auto text = std::make_unique<CDataMoji>(t.text, 0, 0, 0, 3, 3, 0, 0, 0);
      text->flags = kQuantityFlag;
      text->textKind = kQuantityTextKind;
      text->selected = 1;
      doc.entities.push_back(std::move(text));
    }
    c.page.Name.Type("新");
    c.page.Spec.Type(c.size);
    c.page.Multiplier.Type(c.multiplier);
    QWidget* widget = frame->findChild<QWidget*>(QString::fromUtf8(c.widget));
    ASSERT_NE(widget, nullptr);
    QAbstractButton* paste = nullptr;
    for (QAbstractButton* button : widget->findChildren<QAbstractButton*>())
      if (button->text() == QStringLiteral("全")) paste = button;
    ASSERT_NE(paste, nullptr);
    QTest::mouseClick(paste, Qt::LeftButton);
    Key(Qt::Key_S, Qt::ControlModifier);

    CTORMELINDoc saved;
    ASSERT_EQ(saved.ReadJwwFile(SavedPath()), 1);
    std::vector<std::string> want, read;
    for (const auto& t : texts) want.push_back("新－" + std::string(c.size) + "－" + t.count);
    for (const auto& e : saved.entities)
      if (const auto* t = dynamic_cast<const CDataMoji*>(e.get())) read.push_back(t->text);
    EXPECT_EQ(read, want);
  }
}

TEST_F(QuantityTakeoffMenuTest, MeasuredLengthFromTheMenuItemReachesTheSavedDrawing) {
  QAction* item = Item("長さ (&2)");
  ASSERT_NE(item, nullptr);
  item->trigger();
  CTORMELINView& view = frame->View();
  ASSERT_EQ(view.CurrentCommand(), &view.Commands().Get<CommandAddKosuu2>());
  EXPECT_NE(view.PromptText().find("【長さの測定 始点・終点指示】"), std::string::npos);
  CToolDlgKosuu2& page = frame->Tools().Pages().Kosuu2;
  page.Name.Type("ケーブル");
  page.Spec.Type("CV8");
  page.Multiplier.Type("");
  const QPoint a(view.width() / 2, view.height() / 2);
  double ax = a.x(), ay = a.y(), bx = a.x() + 200, by = ay;
  view.Canvas().DeviceToWorld(ax, ay);
  view.Canvas().DeviceToWorld(bx, by);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(200, 0));
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(50, -80));
  CTORMELINDoc& doc = frame->Document();
  ASSERT_EQ(doc.entities.size(), 5u);

  CTORMELINDoc saved;
  SaveAndRead(saved);
  ASSERT_EQ(saved.entities.size(), 5u);
  const auto* text = dynamic_cast<const CDataMoji*>(saved.entities[0].get());
  const auto* dot = dynamic_cast<const CDataEnko*>(saved.entities[2].get());
  ASSERT_TRUE(text && dot);
  const CSunpouZokusei& record = frame->Records.PipeAttributes;
  const double value = (bx - ax) * saved.GroupDrawScale[saved.WriteLayerGroup()] / (record.Tani == "ｍ" ? 1000.0 : 1.0);
  char number[64];
  std::snprintf(number, sizeof number, "%.3f", value);
  EXPECT_EQ(text->text, std::string("ケーブル－CV8－") + number);
  EXPECT_EQ(text->textKind, kQuantityTextKind);
  EXPECT_NEAR(dot->centreX, (ax + bx) / 2, 1e-9);
  EXPECT_NEAR(dot->centreY, ay, 1e-9);
}

TEST_F(QuantityTakeoffMenuTest, BandFromTheMenuItemReachesTheSavedDrawing) {
  QAction* item = Item("長さ×幅 (&L)");
  ASSERT_NE(item, nullptr);
  item->trigger();
  CTORMELINView& view = frame->View();
  ASSERT_EQ(view.CurrentCommand(), &view.Commands().Get<CommandAddMensekiLine>());
  frame->Tools().Pages().Brush.BrushWidth = 400;
  const QPoint a(view.width() / 2, view.height() / 2);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(200, 0));
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(50, -80));
  ASSERT_EQ(frame->Document().entities.size(), 6u);

  CTORMELINDoc saved;
  SaveAndRead(saved);
  ASSERT_EQ(saved.entities.size(), 6u);
  EXPECT_NE(dynamic_cast<const CDataSolid*>(saved.entities[0].get()), nullptr);
  EXPECT_NE(dynamic_cast<const CDataSolid*>(saved.entities[1].get()), nullptr);
  const auto* text = dynamic_cast<const CDataMoji*>(saved.entities[2].get());
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->textKind, kQuantityTextKind);
  EXPECT_NE(text->text.find("W×"), std::string::npos);
}

TEST_F(QuantityTakeoffMenuTest, RectangleFromTheMenuItemReachesTheSavedDrawing) {
  Choose("横×縦 (&R)");
  CTORMELINView& view = frame->View();
  ASSERT_EQ(view.CurrentCommand(), &view.Commands().Get<CommandAddSunpouMenseki2>());
  EXPECT_NE(view.PromptText().find("【面積矩形】"), std::string::npos);
  CToolDlgSunpouMenseki& page = frame->Tools().Pages().SunpouMenseki;
  page.Name.Type("床");
  page.Spec.Type("A");
  page.Multiplier.Type("");
  const QPoint a(view.width() / 2, view.height() / 2), b = a + QPoint(200, -100);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a);
  QTest::mouseClick(&view, Qt::LeftButton, {}, b);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(300, 50));
  ASSERT_EQ(frame->Document().entities.size(), 5u);

  CTORMELINDoc saved;
  SaveAndRead(saved);
  ASSERT_EQ(saved.entities.size(), 5u);
  const auto* solid = dynamic_cast<const CDataSolid*>(saved.entities[0].get());
  const auto* text = dynamic_cast<const CDataMoji*>(saved.entities[1].get());
  ASSERT_TRUE(solid && text);
  const GeoPoint2 wa = World(a), wb = World(b);
  EXPECT_NEAR(solid->corners[2].x, wb.x, 1e-9);
  EXPECT_NEAR(solid->corners[2].y, wb.y, 1e-9);
  const double k = saved.GroupDrawScale[saved.WriteLayerGroup()] /
                   (frame->Records.PipeAttributes.Tani == "ｍ" ? 1000.0 : 1.0);
  char expected[128];
  std::snprintf(expected, sizeof expected, "床－A－%0.3fW×%0.3fL", std::fabs(wb.y - wa.y) * k,
                std::fabs(wb.x - wa.x) * k);
  EXPECT_EQ(text->text, expected);
  EXPECT_TRUE(text->flags & kQuantityFlag);
  EXPECT_EQ(text->textKind, kQuantityTextKind);
  EXPECT_NE(dynamic_cast<const CDataEnko*>(saved.entities[2].get()), nullptr);
}

TEST_F(QuantityTakeoffMenuTest, CircleFromTheMenuItemReachesTheSavedDrawing) {
  // The item of the quantity tools (the drawing tools have one of the same
  // text).
  QAction* tools = Item("数量文字 測定ツール (&L)");
  ASSERT_TRUE(tools && tools->menu());
  QAction* item = shelltest::FindMenuItem(tools->menu()->actions(), QString::fromUtf8("円 (&E)"));
  ASSERT_NE(item, nullptr);
  item->trigger();
  EXPECT_TRUE(item->isChecked());
  CTORMELINView& view = frame->View();
  ASSERT_EQ(view.CurrentCommand(), &view.Commands().Get<CommandAddSunpouEn>());
  EXPECT_NE(view.PromptText().find("【面積円】"), std::string::npos);
  const QPoint a(view.width() / 2, view.height() / 2);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(300, -200));
  // Escape leaves the text in the middle of the ellipse.
  QTest::keyClick(&view, Qt::Key_Escape);
  ASSERT_EQ(frame->Document().entities.size(), 2u);

  CTORMELINDoc saved;
  SaveAndRead(saved);
  ASSERT_EQ(saved.entities.size(), 2u);
  const auto* solid = dynamic_cast<const CDataSolid*>(saved.entities[0].get());
  const auto* text = dynamic_cast<const CDataMoji*>(saved.entities[1].get());
  ASSERT_TRUE(solid && text);
  EXPECT_EQ(solid->penStyle, 101);
  EXPECT_NEAR(solid->corners[1].y, 2.0 / 3.0, 1e-6);
  EXPECT_EQ(text->flags, kQuantityFlag);
  EXPECT_NE(text->text.find("×3.14"), std::string::npos);
}

TEST_F(QuantityTakeoffMenuTest, PolygonFromTheMenuItemReachesTheSavedDrawing) {
  Choose("多角形 (&S)");
  CTORMELINView& view = frame->View();
  ASSERT_EQ(view.CurrentCommand(), &view.Commands().Get<CommandAddSunpouPolygon>());
  EXPECT_NE(view.PromptText().find("【面積多角形】"), std::string::npos);
  const QPoint a(view.width() / 2, view.height() / 2);
  for (const QPoint d : {QPoint(0, 0), QPoint(300, 0), QPoint(300, -200), QPoint(0, -200)})
    QTest::mouseClick(&view, Qt::LeftButton, {}, a + d);
  QTest::keyClick(&view, Qt::Key_Return);
  EXPECT_NE(view.PromptText().find("文字配置点指示"), std::string::npos);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(350, 50));
  // Two solids, two area labels, six outlines, six side labels, the text,
  // its dot, leader and underline.
  ASSERT_EQ(frame->Document().entities.size(), 20u);

  CTORMELINDoc saved;
  SaveAndRead(saved);
  ASSERT_EQ(saved.entities.size(), 20u);
  int solids = 0, quantityTexts = 0;
  for (const auto& e : saved.entities) {
    solids += dynamic_cast<const CDataSolid*>(e.get()) != nullptr;
    if (const auto* t = dynamic_cast<const CDataMoji*>(e.get()); t && (t->flags & kQuantityFlag)) {
      ++quantityTexts;
      EXPECT_NE(t->text.find("－("), std::string::npos);
    }
  }
  EXPECT_EQ(solids, 2);
  EXPECT_EQ(quantityTexts, 1);
}

TEST_F(QuantityTakeoffMenuTest, PolygonAndRectangleTakeOffASiteAsTheSameArea) {
  // A site of 300 m × 200 m at 1/1000, its corners off the round
  // millimetres as clicks give them, drawn as four lines whose end points
  // the right button finds.
  CTORMELINDoc& doc = frame->Document();
  doc.GroupDrawScale[doc.WriteLayerGroup()] = 1000.0;
  frame->Records.PipeAttributes.Tani = "ｍ";
  const GeoPoint2 corners[4] = {{-123.456, -87.654}, {176.544, -87.654}, {176.544, 112.346}, {-123.456, 112.346}};
  for (int i = 0; i < 4; ++i) {
    const GeoPoint2 a = corners[i], b = corners[(i + 1) % 4];
    doc.entities.push_back(std::make_unique<CDataSen>(a.x, a.y, b.x, b.y));
  }
  CTORMELINView& view = frame->View();
  const auto pixel = [&](GeoPoint2 p) {
    view.Canvas().WorldToDevice(p.x, p.y);
    return QPoint(static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y)));
  };
  const auto typeNames = [&] {
    CToolDlgSunpouMenseki& page = frame->Tools().Pages().SunpouMenseki;
    page.Name.Type("敷地");
    page.Spec.Type("A");
    page.Multiplier.Type("");
  };
  const QPoint aside = pixel({0.0, 0.0}) + QPoint(0, 40);

  Choose("多角形 (&S)");
  typeNames();
  for (const GeoPoint2& corner : corners) QTest::mouseClick(&view, Qt::RightButton, {}, pixel(corner));
  QTest::keyClick(&view, Qt::Key_Return);
  QTest::mouseClick(&view, Qt::LeftButton, {}, aside);
  Choose("横×縦 (&R)");
  typeNames();
  QTest::mouseClick(&view, Qt::RightButton, {}, pixel(corners[0]));
  QTest::mouseClick(&view, Qt::RightButton, {}, pixel(corners[2]));
  QTest::mouseClick(&view, Qt::LeftButton, {}, aside + QPoint(0, 40));

  const std::vector<std::string> texts = SavedQuantityTexts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0], "敷地－A－(30000.000+30000.000)");
  EXPECT_TRUE(texts[1] == "敷地－A－200.000W×300.000L" || texts[1] == "敷地－A－300.000W×200.000L") << texts[1];

  // The quantity bar totals both to the same area.
  frame->ShowQuantityTools();
  QTest::mouseClick(frame->SummaryBars().Quantity()->Button(1720), Qt::LeftButton);
  const SummaryGrid& pickup = frame->SummaryBars().Quantity()->Summary().Grid(0);
  ASSERT_EQ(pickup.RowCount(), 3);
  EXPECT_EQ(pickup.Text(1, 4), pickup.Text(2, 4));
  EXPECT_EQ(std::stod(pickup.Text(1, 4)), 60000.0) << pickup.Text(1, 4);
}

TEST_F(QuantityTakeoffMenuTest, AnAreaItemOfTheCatalogueTotalsAsOneItemWhicheverCommandMeasuredIt) {
  // The starter catalogue's names and sizes of the area page end in a
  // blank; a polygon and a rectangle of the same item, and a text with the
  // blanks as earlier drawings hold it.
  CTORMELINDoc& doc = frame->Document();
  auto old = std::make_unique<CDataMoji>();
  old->text = "長方形ダクト －亜鉛鉄板 低圧 板厚 0.5 －(1.500)";
  old->flags = kQuantityFlag;
  old->layerGroup = doc.WriteLayerGroup();
  old->layer = doc.WriteLayer();
  doc.entities.push_back(std::move(old));
  Choose("多角形 (&S)");
  QWidget* page = frame->findChild<QWidget*>(QStringLiteral("CToolDlgSunpouMenseki"));
  ASSERT_NE(page, nullptr);
  auto* name = page->findChild<QComboBox*>(QStringLiteral("Name"));
  auto* spec = page->findChild<QComboBox*>(QStringLiteral("Spec"));
  ASSERT_TRUE(name && spec);
  const int duct = name->findText(QStringLiteral("長方形ダクト "));
  ASSERT_GE(duct, 0);
  name->setCurrentIndex(duct);
  name->activated(duct);
  const int sheet = spec->findText(QStringLiteral("亜鉛鉄板 低圧 板厚 0.5 "));
  ASSERT_GE(sheet, 0);
  spec->setCurrentIndex(sheet);
  spec->activated(sheet);
  frame->Tools().Pages().SunpouMenseki.Multiplier.Type("");

  CTORMELINView& view = frame->View();
  const QPoint a(view.width() / 2, view.height() / 2);
  for (const QPoint d : {QPoint(0, 0), QPoint(200, 0), QPoint(200, -100)})
    QTest::mouseClick(&view, Qt::LeftButton, {}, a + d);
  QTest::keyClick(&view, Qt::Key_Return);
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(250, 50));
  Choose("横×縦 (&R)");
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(-200, 0));
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(-100, -100));
  QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(-250, 50));

  const std::vector<std::string> texts = SavedQuantityTexts();
  ASSERT_EQ(texts.size(), 3u);
  for (std::size_t i = 1; i < 3; ++i)
    EXPECT_EQ(texts[i].rfind("長方形ダクト－亜鉛鉄板 低圧 板厚 0.5－", 0), 0u) << texts[i];

  frame->ShowQuantityTools();
  QTest::mouseClick(frame->SummaryBars().Quantity()->Button(1720), Qt::LeftButton);  // 集計+
  const SummaryGrid& totals = frame->SummaryBars().Quantity()->Summary().Grid(1);
  ASSERT_EQ(totals.RowCount(), 2);
  EXPECT_EQ(totals.Text(1, 1), "長方形ダクト");
  EXPECT_EQ(totals.Text(1, 2), "亜鉛鉄板 低圧 板厚 0.5");
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path()))
    if (entry.path().extension() == ".ss2") files.push_back(entry.path());
  ASSERT_EQ(files.size(), 1u);
  const std::string ss2 = Cp932ToUtf8(testsupport::ReadFileBytes(files[0]));
  EXPECT_EQ(std::count(ss2.begin(), ss2.end(), '\n'), 1) << ss2;
  EXPECT_NE(ss2.find(",長方形ダクト,"), std::string::npos) << ss2;
  EXPECT_NE(ss2.find(",亜鉛鉄板 低圧 板厚 0.5,(1.500)+"), std::string::npos) << ss2;
}

// A rectangle of round millimetres taken off by "多角形" as two triangles
// whose areas end in a half of the last shown decimal: each triangle's
// area is half the cross product of two of its sides, exactly such a half
// (7.5 m × 2.25 m / 2 is 8.4375 m², which the sides' lengths by Heron's
// formula gave as 8.437499999999993), so it rounds up in the text, and
// the quantity bar and its ".ss2" total the rounded areas.
TEST_F(QuantityTakeoffMenuTest, PolygonTrianglesOfAnExactHalfRoundUp) {
  struct Case {
    double widthMm, heightMm, scale;
    const char* triangle;
    const char* total;
  };
  const Case cases[] = {
      {150, 45, 50, "8.438", "16.876"}, {130, 59, 50, "9.588", "19.176"}, {150, 23, 50, "4.313", "8.626"},
      {175, 30, 50, "6.563", "13.126"}, {25, 66, 30, "0.743", "1.486"},
  };
  CTORMELINDoc& doc = frame->Document();
  doc.GroupName[0] = "1F";
  doc.LayerName[0][0] = "床";
  frame->Records.PipeAttributes.Tani = "ｍ";
  ASSERT_TRUE(frame->Lifecycle().SaveAs());  // the summary is saved beside the drawing
  ASSERT_NO_FATAL_FAILURE(ActivateView());
  for (int i = 0; i < 4; ++i) Key(Qt::Key_PageUp);
  const GeoPoint2 middle = World(QPoint(View().width() / 2, View().height() / 2));
  const double cx = std::round(middle.x), cy = std::round(middle.y);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.widthMm) + " x " + std::to_string(c.heightMm));
    doc.entities.clear();
    doc.GroupDrawScale[0] = c.scale;
    const double w = c.widthMm / 2, h = c.heightMm / 2;
    MeasurePolygonByRightClicks({{cx - w, cy - h}, {cx + w, cy - h}, {cx + w, cy + h}, {cx - w, cy + h}},
                                {cx, cy + h + 20});

    const std::vector<std::string> texts = SavedQuantityTexts();
    const std::string both = std::string(c.triangle) + "+" + c.triangle;
    EXPECT_EQ(texts, std::vector<std::string>{"床－A－(" + both + ")"});

    const auto [total, ss2] = TotalTheOneQuantityText();
    EXPECT_EQ(total, c.total);
    EXPECT_TRUE(ss2.ends_with(",A,(" + both + ")," + c.total + "\r\n")) << ss2;
  }
}

// After a multiplier refused, the placement that succeeds shows the
// command's title and prompt in the status bar, as the view's prompt box
// shows them, by a click (個数), by the text's click (長さ) and by Escape
// at the text step (横×縦), where the refusal stayed in view.  The saved
// drawing holds the texts placed, none of the refused.
TEST_F(QuantityTakeoffMenuTest, APlacementAfterARefusedMultiplierShowsThePromptInTheStatusBar) {
  ASSERT_NO_FATAL_FAILURE(StartFloorDrawing(50));
  ASSERT_TRUE(View().Canvas().SetWorldWindow(0, 0, 130, 130));
  const std::string unwritable = "名称[照明] 適用[A] ×[表示] の数量文字は、その名称・適用・数量に読み戻せないため記入しませんでした";
  const struct {
    const char* item;
    QuantityPageBase* page;
    const char* name;
    const char* mended;
    std::vector<QPoint> clicks;  // the measure, then the text's click if any
    bool escape;                 // Escape at the text step
    std::string told;
  } cases[] = {
      {"個数 (&1)", &frame->Tools().Pages().Kosuu, "照明", "1", {Pixel({50, 50})}, false, unwritable},
      {"長さ (&2)", &frame->Tools().Pages().Kosuu2, "ケーブル", "1",
       {Pixel({10.1, 30.2}), Pixel({90.1, 30.2}), Pixel({50, 20})}, false,
       "名称[ケーブル] 適用[A] ×[表示] の数量文字は、その名称・適用・数量に読み戻せないため記入しませんでした"},
      {"横×縦 (&R)", nullptr, "床", "2", {Pixel({10.1, 60.2}), Pixel({90.1, 100.2})}, true,
       "<<×の「表示」を数値として読めません>>"},
  };
  // The ends and corners are found on these lines by right clicks: 4 m
  // long, 2 m by 4 m.
  frame->Document().entities.push_back(std::make_unique<CDataSen>(10.1, 30.2, 90.1, 30.2));
  frame->Document().entities.push_back(std::make_unique<CDataSen>(10.1, 60.2, 90.1, 100.2));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.item);
    Choose(c.item);
    ASSERT_NO_FATAL_FAILURE(ActivateView());
    const auto setPage = [&](const char* multiplier) {
      if (c.page) {
        c.page->Name.Type(c.name);
        c.page->Spec.Type("A");
        c.page->Multiplier.Type(multiplier);
      } else {
        CToolDlgSunpouMenseki& page = frame->Tools().Pages().SunpouMenseki;
        page.Name.Type(c.name);
        page.Spec.Type("A");
        page.Multiplier.Type(multiplier);
      }
    };
    const std::size_t before = frame->Document().entities.size();
    setPage("表示");
    // The measure alone: nothing waits for a text's click.
    const std::size_t measure = c.clicks.size() == 3 ? 2 : c.clicks.size();
    const auto button = [&](std::size_t k) { return k < measure && measure > 1 ? Qt::RightButton : Qt::LeftButton; };
    for (std::size_t k = 0; k < measure; ++k) Click(c.clicks[k], button(k));
    ASSERT_FALSE(sink.status.empty());
    EXPECT_EQ(sink.status.back(), c.told);
    EXPECT_EQ(frame->Document().entities.size(), before);

    setPage(c.mended);
    for (std::size_t k = 0; k < c.clicks.size(); ++k) Click(c.clicks[k], button(k));
    if (c.escape) Key(Qt::Key_Escape);
    EXPECT_GT(frame->Document().entities.size(), before);
    ASSERT_FALSE(sink.status.empty());
    EXPECT_EQ(sink.status.back(), View().PromptText());
  }
  EXPECT_EQ(SaveByCtrlS().quantities,
            (std::vector<std::string>{"照明－A－1", "ケーブル－A－1×4.000", "床－A－2.000W×0.002H×4.000L"}));
}

// An L of 8 m × 8 m less 4 m × 4 m at 1/50 whose inner corner lies on the
// line between two outer corners, all at decimals: the first triangle
// tried, (10.1,100.2) (10.1,20.2) (90.1,20.2), has the inner corner on its
// long side, a hair outside it in doubles, and must not be cut off.  Right
// clicks on the six corners and the first again give four solids and four
// triangles adding up to the room's 12 m², in the drawing saved by Ctrl+S,
// the quantity bar and its ".ss2".
TEST_F(QuantityTakeoffMenuTest, PolygonOfAnLWithItsInnerCornerInLineWithTwoOthersTakesItsWholeArea) {
  ASSERT_NO_FATAL_FAILURE(StartFloorDrawing(50));
  MeasurePolygonByRightClicks({{10.1, 20.2}, {90.1, 20.2}, {90.1, 60.2}, {50.1, 60.2}, {50.1, 100.2}, {10.1, 100.2}},
                              {70.1, 110.2});
  EXPECT_EQ(std::count(sink.status.begin(), sink.status.end(),
                       "複雑なポリゴンで分割中にエラーが発生しました。分割処理を中止しました。"),
            0);

  Key(Qt::Key_S, Qt::ControlModifier);
  CTORMELINDoc saved;
  ASSERT_EQ(saved.ReadJwwFile(SavedPath()), 1);
  std::vector<std::string> texts;
  int solids = 0;
  for (const auto& e : saved.entities) {
    solids += dynamic_cast<const CDataSolid*>(e.get()) != nullptr;
    if (const auto* t = dynamic_cast<const CDataMoji*>(e.get()); t && (t->flags & kQuantityFlag))
      texts.push_back(t->text);
  }
  EXPECT_EQ(solids, 4);
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0], "床－A－(4.000+2.000+2.000+4.000)");

  const auto [total, ss2] = TotalTheOneQuantityText();
  EXPECT_EQ(total, "12");
  EXPECT_TRUE(ss2.ends_with(",A,(4.000+2.000+2.000+4.000),12\r\n")) << ss2;
}

// A room with a 5 mm jog at 1/50 in m measured by right clicks: its thin
// triangle (-194.9,73.6) (-115.3,-63) (-115.3,-58) is exactly 0.4975 m²,
// whose term and label read 0.498, as does every term its exact area
// rounded once, in the saved drawing, the quantity bar and its ".ss2".
TEST_F(QuantityTakeoffMenuTest, PolygonTermsAreTheExactAreasOfTheirTrianglesRoundedOnce) {
  ASSERT_NO_FATAL_FAILURE(StartFloorDrawing(50));
  const std::vector<GeoPoint2> room = {{-194.9, -63}, {-115.3, -63}, {-115.3, -58},
                                       {37.5, -58},   {37.5, 73.6},  {-194.9, 73.6}};
  MeasurePolygonByRightClicks(room, {-78.7, 90});
  const SavedTexts saved = SaveByCtrlS();
  EXPECT_EQ(saved.quantities, std::vector<std::string>{"床－A－(13.592+25.136+0.498+38.230)"});
  EXPECT_NE(std::find(saved.others.begin(), saved.others.end(), "[0.498m^u2]"), saved.others.end());

  const auto [total, ss2] = TotalTheOneQuantityText();
  EXPECT_EQ(total, "77.456");
  EXPECT_TRUE(ss2.ends_with(",A,(13.592+25.136+0.498+38.230),77.456\r\n")) << ss2;
}

// 多角形 refuses an outline two of whose sides cross, saying so and adding
// nothing; it measures outlines whose sides only touch, a room less a
// column outlined through a cut (which may pass other points on the way
// back), two rooms meeting at a corner (also at an acute one, clicked
// from a corner where the first triangle tried would span the gap between
// the rooms) and six rooms in a chain, each meeting the next at a corner
// (clicked from a corner where a triangle would span the diagonals of two
// of them), at their whole area without a message.
TEST_F(QuantityTakeoffMenuTest, PolygonRefusesCrossingSidesAndMeasuresOutlinesThatOnlyTouch) {
  ASSERT_NO_FATAL_FAILURE(StartFloorDrawing(50));
  const char kRefused[] = "複雑なポリゴンで分割中にエラーが発生しました。分割処理を中止しました。";
  CTORMELINDoc& doc = frame->Document();
  MeasurePolygonByRightClicks({{50, 70}, {10, 70}, {80, 10}, {20, 70}, {10, 30}}, {50, 90});
  EXPECT_EQ(std::count(sink.status.begin(), sink.status.end(), kRefused), 1);
  EXPECT_EQ(doc.entities.size(), 5u);  // the outline's lines only

  struct Case {
    const char* name;
    std::vector<GeoPoint2> outline;
    const char* total;
  } cases[] = {
      {"a room less a column", touching_outlines::kRoomLessAColumn, "15"},
      {"two rooms meeting at a corner", touching_outlines::kTwoRoomsMeetingAtACorner, "8"},
      // 0.9 + 0.9125 m², the second written 0.913.
      {"two rooms meeting at an acute corner", touching_outlines::kTwoRoomsMeetingAtAnAcuteCorner, "1.813"},
      // 100 × 100 less 20 × 20, the cut passing (10,10) on the way in and
      // (30,30) on the way out.
      {"a room less a column through a cut passing other points each way",
       touching_outlines::kRoomLessAColumnThroughACutPassingOtherPoints, "24"},
      // 12.3836328125 m², clicked from (0,10), its first corner.
      {"six rooms in a chain meeting at corners", touching_outlines::kSixRoomsInAChain, "12.384"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    doc.entities.clear();
    sink.status.clear();
    MeasurePolygonByRightClicks(c.outline, {70.1, 110.2});
    EXPECT_EQ(std::count(sink.status.begin(), sink.status.end(), kRefused), 0);
    const SavedTexts saved = SaveByCtrlS();
    ASSERT_EQ(saved.quantities.size(), 1u);
    const std::string& text = saved.quantities[0];
    EXPECT_EQ(static_cast<int>(std::count(text.begin(), text.end(), '+')) + 1, saved.solids) << text;
    const auto [total, ss2] = TotalTheOneQuantityText();
    EXPECT_EQ(total, c.total) << text;
    EXPECT_TRUE(ss2.ends_with(std::string(",") + c.total + "\r\n")) << ss2;
  }
}

// The first corner right-clicked three times stays one corner: the clicks
// on it close nothing, and the outline clicked on from there is the room's.
TEST_F(QuantityTakeoffMenuTest, PolygonIgnoresClicksOnItsLastCorner) {
  ASSERT_NO_FATAL_FAILURE(StartFloorDrawing(50));
  const std::vector<GeoPoint2> room = {{10.1, 20.2}, {90.1, 20.2}, {90.1, 60.2}, {10.1, 60.2}};
  CTORMELINDoc& doc = frame->Document();
  for (std::size_t i = 0; i < room.size(); ++i) {
    const GeoPoint2 a = room[i], b = room[(i + 1) % room.size()];
    doc.entities.push_back(std::make_unique<CDataSen>(a.x, a.y, b.x, b.y));
  }
  Choose("多角形 (&S)");
  frame->Tools().Pages().SunpouMenseki.Name.Type("床");
  frame->Tools().Pages().SunpouMenseki.Spec.Type("A");
  const CommandAddSunpouPolygon& polygon = View().Commands().Get<CommandAddSunpouPolygon>();
  for (int i = 0; i < 3; ++i) Click(Pixel(room[0]), Qt::RightButton);
  EXPECT_EQ(polygon.Corners.size(), 1u);
  EXPECT_EQ(polygon.GetStep(), 1);
  for (const GeoPoint2& corner : room) Click(Pixel(corner), Qt::RightButton);
  Click(Pixel(room[0]), Qt::RightButton);
  Click(Pixel({50.1, 80.2}));
  EXPECT_EQ(SaveByCtrlS().quantities, std::vector<std::string>{"床－A－(4.000+4.000)"});
}

// The × field of the area pages typed as an input method types it, at
// 1/50 in metres: full-width digits are the height's millimetres, a
// leading × is dropped, and an empty field or one of blanks writes no
// height.  A field that holds no number (a word, a × without its second
// factor) writes nothing, neither text nor solid, and the status bar says
// that the × holds no number, as the riser's value is told, where it said
// the text would not read back.  横×縦 by right
// clicks on the corners of a 4 m × 2 m rectangle, 多角形 on an L of 12 m²,
// in the saved drawing and the quantity bar's total; 円 and 長さ×幅 write
// the same figure and refuse the same fields.
TEST_F(QuantityTakeoffMenuTest, TheAreaPagesReadTheirTimesFieldAsAnEstimatorTypesIt) {
  ASSERT_NO_FATAL_FAILURE(StartFloorDrawing(50));
  CTORMELINDoc& doc = frame->Document();
  CToolDlgSunpouMenseki& page = frame->Tools().Pages().SunpouMenseki;
  // Nothing saved, no solid, and the status bar's word for the field.
  const auto expectRefused = [&](const char* typed) {
    SavedTexts saved = SaveByCtrlS();
    EXPECT_EQ(saved.quantities, std::vector<std::string>{});
    EXPECT_EQ(saved.solids, 0);
    const std::string told = "<<×の「" + std::string(typed) + "」を数値として読めません>>";
    EXPECT_NE(std::find(sink.status.begin(), sink.status.end(), told), sink.status.end());
  };
  struct Case {
    const char* typed;
    const char* text;  // none: refused
    const char* total;
  };
  const Case rectangles[] = {
      {"２５００", "床－A－2.000W×2.500H×4.000L", "20"},
      {"×２５００", "床－A－2.000W×2.500H×4.000L", "20"},
      {"２５００mm", "床－A－2.000W×2.500H×4.000L", "20"},
      {"１２５０＊２", "床－A－2.000W×2.500H×4.000L", "20"},
      {"", "床－A－2.000W×4.000L", "8"},
      {"　", "床－A－2.000W×4.000L", "8"},
      {" ", "床－A－2.000W×4.000L", "8"},
      {"２＊", nullptr, nullptr},
      {"2*", nullptr, nullptr},
      {"表示", nullptr, nullptr},
      {"２×表示", nullptr, nullptr},
  };
  const GeoPoint2 corners[4] = {{10.1, 20.2}, {90.1, 20.2}, {90.1, 60.2}, {10.1, 60.2}};
  for (const Case& c : rectangles) {
    SCOPED_TRACE(c.typed);
    doc.entities.clear();
    for (int i = 0; i < 4; ++i) {
      const GeoPoint2 a = corners[i], b = corners[(i + 1) % 4];
      doc.entities.push_back(std::make_unique<CDataSen>(a.x, a.y, b.x, b.y));
    }
    Choose("横×縦 (&R)");
    page.Name.Type("床");
    page.Spec.Type("A");
    page.Multiplier.Type(c.typed);
    sink.status.clear();
    Click(Pixel(corners[0]), Qt::RightButton);
    Click(Pixel(corners[2]), Qt::RightButton);
    // Refused, this click starts another rectangle.
    Click(Pixel({50.1, 80.2}));
    if (!c.text) {
      expectRefused(c.typed);
      continue;
    }
    EXPECT_EQ(SavedQuantityTexts(), std::vector<std::string>{c.text});
    EXPECT_EQ(TotalTheOneQuantityText().first, c.total);
  }

  // A polygon refused keeps its corners: the click meant for its text
  // gave one more, Escape drops it, and Enter closes the outline once the
  // field holds a number.
  doc.entities.clear();
  sink.status.clear();
  MeasurePolygonByRightClicks({{10.1, 20.2}, {90.1, 20.2}, {90.1, 60.2}, {50.1, 60.2}, {50.1, 100.2}, {10.1, 100.2}},
                              {70.1, 110.2}, "２＊");
  expectRefused("２＊");
  Key(Qt::Key_Escape);
  page.Multiplier.Type("２５００");
  Key(Qt::Key_Return);
  Click(Pixel({70.1, 110.2}));
  EXPECT_EQ(SavedQuantityTexts(), std::vector<std::string>{"床－A－(4.000+2.000+2.000+4.000)×2.500"});
  EXPECT_EQ(TotalTheOneQuantityText().first, "30");

  // The circle's depth and the band's height.
  CTORMELINView& view = frame->View();
  const QPoint a(view.width() / 2, view.height() / 2);
  for (const char* item : {"円 (&E)", "長さ×幅 (&L)"}) {
    for (const char* typed : {"２５００", "２＊", "表示"}) {
      SCOPED_TRACE(std::string(item) + " " + typed);
      doc.entities.clear();
      QAction* tools = Item("数量文字 測定ツール (&L)");
      ASSERT_TRUE(tools && tools->menu());
      QAction* action = shelltest::FindMenuItem(tools->menu()->actions(), QString::fromUtf8(item));
      ASSERT_NE(action, nullptr);
      action->trigger();
      frame->Tools().Pages().Brush.BrushWidth = 400;
      page.Multiplier.Type(typed);
      sink.status.clear();
      QTest::mouseClick(&view, Qt::LeftButton, {}, a);
      QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(200, -100));
      QTest::mouseClick(&view, Qt::LeftButton, {}, a + QPoint(300, 50));
      if (std::string(typed) != "２５００") {
        expectRefused(typed);
        continue;
      }
      const std::vector<std::string> texts = SavedQuantityTexts();
      ASSERT_EQ(texts.size(), 1u);
      EXPECT_NE(texts[0].find(std::string(item).starts_with("円") ? "×2.500D" : "W×2.500H×"), std::string::npos)
          << texts[0];
    }
  }
}

}  // namespace
