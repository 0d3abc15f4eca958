#pragma once
/// Command and indicator numbers of the main window.  Menus, tool bars and
/// status-bar popups send these numbers; the main frame dispatches on them.
/// The numbers are the program's own and stay stable, so that tests and
/// later commands can name a menu item by its number.

namespace frame_id {

// --- files (the document's life cycle) ------------------------------------------
constexpr int kFileNew = 57600;
constexpr int kFileOpen = 57601;
constexpr int kFileSave = 57603;
constexpr int kFileSaveAs = 57604;
/// Ten recent files: kRecentFirst .. kRecentFirst + 9.
constexpr int kRecentFirst = 57616;
constexpr int kRecentCount = 10;
constexpr int kFilePrint = 57608;
constexpr int kAppExit = 57665;
constexpr int kAppAbout = 57664;

// --- edit and view commands with keys of the frame ------------------------------
constexpr int kEditUndo = 57643;
constexpr int kEditRedo = 57644;
constexpr int kBlockList = 123;

// --- paper -------------------------------------------------------------------------------
constexpr int kPaperA0 = 32796;
constexpr int kPaperA1 = 32797;
constexpr int kPaperA2 = 32798;
constexpr int kPaperA3 = 32799;
constexpr int kPaperA4 = 32800;
constexpr int kPaper10m = 32804;
constexpr int kPaper50m = 32805;
constexpr int kPaper100m = 32806;
constexpr int kPaper2A = 32811;
constexpr int kPaper3A = 32812;
constexpr int kPaper4A = 32813;
constexpr int kPaper5A = 32814;

// --- write group, write layer, scale ---------------------------------------------------
/// Groups 0 to F: kWriteGroupFirst + n.
constexpr int kWriteGroupFirst = 32831;
/// Layers 0 to F of the write group: kWriteLayerFirst + n.
constexpr int kWriteLayerFirst = 32891;
/// Scales 1 to 1000 (see kScaleValues): kScaleFirst + index.
constexpr int kScaleFirst = 32861;
constexpr int kScaleCount = 13;
constexpr int kScaleCustom = 32874;
constexpr int kGroupSettings = 32992;
constexpr int kLayerSettings = 32908;
constexpr int kGroupOverview = 33324;
constexpr int kLayerOverview = 33326;

// --- bar toggles ------------------------------------------------------------------------
constexpr int kToggleFileEditBar = 59392;
constexpr int kToggleDrawingBar = 33387;
constexpr int kToggleMeasureBar = 33388;
constexpr int kToggleQuantityBarLayout = 33389;
constexpr int kToggleLengthSummary = 33085;
constexpr int kToggleQuantitySummary = 33390;
constexpr int kLengthSummaryBar = 33456;
constexpr int kQuantitySummaryBar = 33455;

// --- factors of the attribute records ----------------------------------------------------
constexpr int kTableFactor = 59157;
constexpr int kWriteTextSize = 59158;
constexpr int kRiserFactor = 59159;
/// "文字種類 (&T)...": the text kinds dialog.
constexpr int kTextKinds = 33055;

// --- catalogue dialogs ----------------------------------------------------------------------
/// "名称参照 (&N)...": the name catalogue (also the quantity pages' buttons).
constexpr int kNameReference = 33490;
/// The reuse of drawn wiring combinations, modeless (the wiring page's "?").
constexpr int kReuseSelection = 33492;
/// The same, modal and empty until its update button.
constexpr int kReuseSelectionModal = 59154;
/// The equipment texts "数量・長さ文字".
constexpr int kEquipmentTexts = 33441;
/// The sub-item overview "一覧表示".
constexpr int kSubItemOverview = 33430;
/// "数量文字 属性貼り付け (&P)": the count page's paste of all attributes
/// (the page's button has the same number).
constexpr int kQuantityTextPaste = 1468;

// --- status-bar indicators (pane positions 0 to 7) ------------------------------------------
constexpr int kPaneMessage = 0;
constexpr int kPanePaper = 59142;
constexpr int kPaneScale = 59143;
constexpr int kPaneGroup = 59145;
constexpr int kPaneLayer = 59146;
constexpr int kPaneCapsLock = 59137;
constexpr int kPaneNumLock = 59138;
constexpr int kPaneScrollLock = 59139;

// --- mouse messages passed with a pane click ----------------------------------------------
constexpr int kLeftPress = 513;
constexpr int kLeftDoubleClick = 515;
constexpr int kRightPress = 516;
constexpr int kRightDoubleClick = 518;
constexpr int kMiddlePress = 519;
constexpr int kMiddleDoubleClick = 521;

}  // namespace frame_id

/// The scales of the scale menus, in the order of their numbers.
inline constexpr int kScaleValues[frame_id::kScaleCount] = {1, 2, 5, 10, 20, 30, 50, 100, 200, 300, 500, 600, 1000};
