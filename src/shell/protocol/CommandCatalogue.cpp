// The command catalogue: title, step prompts, family and constructor state
// of every command class, in one table.
#include "shell/protocol/CommandCatalogue.h"

#include <array>
#include <cstdlib>

namespace {

// The prompts several classes share, by key.
constexpr std::string_view kA = "中心点指示　Ｂ点を指定してください <L>任意点 <R>検索点";
// Differs from kP in lacking the <RD→> hint for the midpoint search. A list takes whichever of the
// two matches the picks its step should offer, so the pair must not be merged.
constexpr std::string_view kB = "始点を指定してください <L>任意点 <R>検索点";
// Asks for the placement of a text. In the seven-prompt lists below, this text or its variant kR
// stands at index 4, after four prompts for the measured points.
constexpr std::string_view kC = "文字配置点指示を指定してください  <L>任意点 <R>検索点 <RD→>中心点Ａ,円心";
// The double clicks <L><L> and <R><R> announce text input on the same point, as a free and as a
// searched point. kO is the same text without the <RD→> part.
constexpr std::string_view kD = "始点を指定してください <L>任意点 <R>検索点 <RD→>中心点Ａ,円心 <L><L>同一点文字入力 <R><R>検索同一点文字入力";
constexpr std::string_view kE = "終点を指定してください <L>任意点 <R>検索点 <RD→>中心点Ａ,円心 <L><L>同一点文字入力 <R><R>検索同一点文字入力";
constexpr std::string_view kF = "終了点を指定してください <L>任意点 <R>検索点";
constexpr std::string_view kG = "表を配置する位置指定してください <L>任意点 <R>検索点";
// The third step of the range selections for dimensions: after the two range corners, <L> adds or
// excludes dimension lines and <R> dimension texts.
constexpr std::string_view kH = "追加・除外図形指示　<L>寸法線、<R>寸法文字";
constexpr std::string_view kI = "開始点を指定してください <L>任意点 <R>検索点";
// kJ and kK are kA with the cut point named, so that a partial erase can say whether point B
// belongs to cut point 1 or 2.
constexpr std::string_view kJ = "中心点指示　切断点１のＢ点を指定してください <L>任意点 <R>検索点";
constexpr std::string_view kK = "中心点指示　切断点２のＢ点を指定してください <L>任意点 <R>検索点";
constexpr std::string_view kL = "伸縮点を指定してください <L>任意点 <R>検索点";
constexpr std::string_view kM = "切断点１を指定してください <L>任意点 <R>検索点 <RD→>中心点Ａ,円心";
constexpr std::string_view kN = "切断点２を指定してください <L>任意点 <R>検索点 <RD→>中心点Ａ,円心";
constexpr std::string_view kO = "始点を指定してください <L>任意点 <R>検索点 <L><L>同一点文字入力 <R><R>検索同一点文字入力";
constexpr std::string_view kP = "始点を指定してください <L>任意点 <R>検索点 <RD→>中心点Ａ,円心";
constexpr std::string_view kQ = "寸法図形を選択する範囲の始点を指定してください <L>任意点 <R>検索点";
// kC with one more choice: <SPACE> places the text without a leader line. The lists that place a
// dimension text with a leader use this one; the area and length lists stay with kC.
constexpr std::string_view kR = "文字配置点指示を指定してください  <L>任意点 <R>検索点 <RD→>中心点Ａ,円心 <SPACE>引出線なし";
constexpr std::string_view kS = "次点を指定してください <L>任意点 <R>検索点";
// kS with <Enter> added, which draws the figure. The lists show kS for the first next point and kT
// from the following step on, so <Enter> is first offered at the third prompt.
constexpr std::string_view kT = "次点を指定してください <L>任意点 <R>検索点 <Enter>作図";
constexpr std::string_view kU = "終了点を指定してください <L>任意点 <R>検索点 <RD→>中心点Ａ,円心";
constexpr std::string_view kV = "終点を指定してください <L>任意点 <R>検索点";
constexpr std::string_view kW = "終点を指定してください <L>任意点 <R>検索点 <RD→>中心点Ａ,円心";
constexpr std::string_view kX = "開始点を指定してください <L>任意点 <R>検索点 <RD→>中心点Ａ,円心";

// The position in this array is the key: index 0 answers to 'a', index 23 to 'x'. Inserting or
// reordering an element changes the text behind each later key, and so the prompts of commands
// that name them by letter. The elements are views of the same literals, so no text is copied. A
// new key needs the array size and the upper bound in SharedPrompt changed together.
constexpr std::array<std::string_view, 24> kShared = {
    kA, kB, kC, kD, kE, kF, kG, kH, kI, kJ, kK, kL,
    kM, kN, kO, kP, kQ, kR, kS, kT, kU, kV, kW, kX};

// Prompts that stand more than once in the step lists below.
constexpr std::string_view kNextOrSamePoint = "次点を指定してください <L>任意点 <R>検索点 <L><L>同一点文字入力 <R><R>検索同一点文字入力";
// kE without the <RD→> hint, for the wiring measurements, whose prompts do not offer the midpoint
// search.
constexpr std::string_view kEndOrSamePoint = "終点を指定してください <L>任意点 <R>検索点 <L><L>同一点文字入力 <R><R>検索同一点文字入力";
constexpr std::string_view kPlaceOrSamePoint = "配置点を指定してください <L>任意点 <R>検索点 <RD→>中心点Ａ,円心 <L><L>同一点文字入力 <R><R>検索同一点文字入力";
// Partner of kQ, the start of the same range. It is kept out of the shared set, so it has no key
// letter and SharedPrompt cannot return it.
constexpr std::string_view kDimensionRangeEnd = "寸法図形を選択する範囲の終点を指定してください <L>任意点 <R>検索点";

// Step lists, one per class (or per group of classes that ask alike), in
// step order.
constexpr std::string_view kAddSunpouSteps[] = {kD, kE, kA, kA};
// The first four prompts are those of kAddSunpouSteps; three more follow for the text with its
// leader line. Index 4 holds kR, then kA stands twice for a point B.
constexpr std::string_view kAddSunpouAndLineSteps[] = {kD, kE, kA, kA, kR, kA, kA};
// No <RD→> is offered here, so indexes 2 and 3 repeat the next-point text where the midpoint lists
// hold kA.
constexpr std::string_view kAddSunpou2Steps[] = {kO, kNextOrSamePoint, kNextOrSamePoint, kNextOrSamePoint};
// The pipe and duct fittings' placement.
constexpr std::string_view kPlaceFittingSteps[] = {kPlaceOrSamePoint, kPlaceOrSamePoint, kA, kA};
// Picks lines instead of points: <L> takes a line and <R> goes to text input. The first prompt
// asks for the line that contains the start point, and the other four share one text.
constexpr std::string_view kAddSunpou4Steps[] = {
    "始点を含んだ線分を指定してください <L>任意線 <R>文字入力",
    "次線を指定してください <L>任意線 <R>文字入力",
    "次線を指定してください <L>任意線 <R>文字入力",
    "次線を指定してください <L>任意線 <R>文字入力",
    "次線を指定してください <L>任意線 <R>文字入力",
};
// The pipe and duct dimensions' selection.
constexpr std::string_view kSelectDimensionSteps[] = {kQ, kDimensionRangeEnd, kH};
// Same three steps as kSelectDimensionSteps, but the range prompts name the pipe fittings'
// dimensions. The add-or-exclude step is the shared kH.
constexpr std::string_view kEditSelectSunpouFuzokuSteps[] = {
    "配管付属寸法図形を選択する範囲の始点を指定してください <L>任意点 <R>検索点",
    "配管付属寸法図形を選択する範囲の終点を指定してください <L>任意点 <R>検索点",
    kH,
};
constexpr std::string_view kEditTrimSteps[] = {"配管線分を指定してください <L>任意点", kL, kA, kA};
// The order is the line, cut point 1, cut point 2, and then the midpoint prompts. Index 3 holds
// the general kA, while indexes 4 and 5 name the cut point they serve: kJ for the first, kK for
// the second.
constexpr std::string_view kEditDelLineSteps[] = {"配管線分を指定してください <L>任意線", kM, kN, kA, kJ, kK};
constexpr std::string_view kAddSunpou_dSteps[] = {kD, kE, kA, kA};
constexpr std::string_view kAddSunpou_dmSteps[] = {kD, kE, kA, kA, kR, kA, kA};
// The duct and wiring dimension lines' stretch and partial erase.
constexpr std::string_view kTrimDimensionLineSteps[] = {"寸法線分を指定してください <L>任意点", kL, kA, kA};
// Matches kEditDelLineSteps from index 1 on; the first text speaks of a dimension line instead of
// a pipe line. A change to the step order of one list has to be weighed for the other.
constexpr std::string_view kCutDimensionLineSteps[] = {"寸法線分を指定してください <L>任意線", kM, kN, kA, kJ, kK};
constexpr std::string_view kEditSelectSunpouDFuzokuSteps[] = {
    "ダクト付寸法図形を選択する範囲の始点を指定してください <L>任意点 <R>検索点",
    "ダクト付寸法図形を選択する範囲の終点を指定してください <L>任意点 <R>検索点",
    kH,
};
constexpr std::string_view kAddSunpouE1Steps[] = {kO, kEndOrSamePoint, kEndOrSamePoint, kEndOrSamePoint};
// kAddSunpouE1Steps plus the text placement. The end-point text fills indexes 1 to 3, which keeps
// kR at index 4 as in the pipe and duct lists.
constexpr std::string_view kAddSunpouE2Steps[] = {kO, kEndOrSamePoint, kEndOrSamePoint, kEndOrSamePoint, kR, kA, kA};
constexpr std::string_view kAddSunpouMultNoHaisenSteps[] = {"元になる配線寸法図形を指定してください <L><R>図形ポイント指定"};
// The second and third prompts add [SHIFT], which also selects figures other than dimensions. That
// is why they are written out here instead of using kDimensionRangeEnd and kH; the first step has
// no such choice and shares kQ.
constexpr std::string_view kEditSelectSunpouHaisenSteps[] = {
    kQ,
    "寸法図形を選択する範囲の終点を指定してください <L>任意点 <R>検索点 +[SHIFT]寸法図形以外を選択",
    "追加・除外図形指示　<L>寸法線、<R>寸法文字　+[SHIFT]寸法図形以外を選択",
};
// Both placement prompts offer <CTRL> to take over a unit text, in addition to the free and the
// searched point.
constexpr std::string_view kAddKosuuSteps[] = {
    "個数文字位置を指定してください <L>任意点 <R>検索点 +<CTRL>単位文字取得",
    "個数文字位置を指定してください <L>任意点 <R>検索点 +<CTRL>単位文字取得",
    kA,
    kA,
};
constexpr std::string_view kAddKosuu2Steps[] = {kD, kE, kA, kA, kC, kA, kA};
constexpr std::string_view kAddMensekiLineSteps[] = {kP, kW, kA, kA, kC, kA, kA};
// These are the keys i, f, f, f, c, a, a: corners without the midpoint search, then the text
// placement. kAddSunpouMenseki2Steps is the counterpart with the midpoint search, starting x, u,
// a, a.
constexpr std::string_view kAddSunpouMenseki1Steps[] = {kI, kF, kF, kF, kC, kA, kA};
constexpr std::string_view kAddSunpouMenseki2Steps[] = {kX, kU, kA, kA, kC, kA, kA};
constexpr std::string_view kAddSunpouEnSteps[] = {kI, kF, kF, kF, kC, kA, kA};
// Three outline prompts come first, then the placement of the result at index 3 and the text
// placement at index 4. <Enter> is offered at index 2 and not before.
constexpr std::string_view kAddSunpouPolygonSteps[] = {
    kB,
    kS,
    kT,
    "配置点を指定してください <L>任意点 <R>検索点",
    kC,
    kA,
    kA,
};
constexpr std::string_view kEditSelectSuuryoumojiSteps[] = {
    "数量文字を選択する範囲の始点を指定してください <L>任意点 <R>検索点",
    "数量文字を選択する範囲の終点を指定してください <L>任意点 <R>検索点",
    "追加・除外図形指示　<L><R>数量文字",
};
// One text for the four steps, so the prompt reads the same whichever of them is current. The
// other three table commands hold equal lists of their own, so one can change without the rest.
constexpr std::string_view kAddTable1Steps[] = {kG, kG, kG, kG};
constexpr std::string_view kAddTable2Steps[] = {kG, kG, kG, kG};
constexpr std::string_view kAddTable3Steps[] = {kG, kG, kG, kG};
constexpr std::string_view kAddTable4Steps[] = {kG, kG, kG, kG};
constexpr std::string_view kAddSenSteps[] = {kP, kW, kA, kA};
constexpr std::string_view kAddSikakuSteps[] = {kP, kW, kA, kA};
constexpr std::string_view kAddSikaku2Steps[] = {kX, kU, kA, kA};
constexpr std::string_view kAddEnSteps[] = {kX, kU, kA, kA};
// Centre first, then the start and end of the arc. The end prompt fills the last two places.
constexpr std::string_view kAddEnkoSteps[] = {
    "円弧の中心点を指定してください <L>任意点 <R>検索点",
    "円弧の始点を指定してください <L>任意点 <R>検索点",
    "円弧の終点を指定してください <L>任意点 <R>検索点",
    "円弧の終点を指定してください <L>任意点 <R>検索点",
};
constexpr std::string_view kAddRen2SenSteps[] = {kB, kS, kT, kT};
constexpr std::string_view kAddTextSteps[] = {
    "文字を書込み位置を指定してください <L>変更",
    "文字を書込み位置を指定してください <L>変更",
};
constexpr std::string_view kAddMarkSteps[] = {
    "配置点を指示してください <L>任意点 <R>検索点",
    "配置点を指示してください <L>任意点 <R>検索点",
    "配置点を指示してください <L>任意点 <R>検索点",
    "配置点を指示してください <L>任意点 <R>検索点",
};
// The button of the first pick decides the action: <L> moves or changes the text, <R> copies it.
// At the second step <Enter> stands for the original position.
constexpr std::string_view kMoveTextSteps[] = {
    "文字入力又は移動、変更又は複写する文字を指定してください <L>移動、変更 <R>複写",
    "文字の位置を指定してください <L>任意点 <R>検索点 <RD→>中心点Ａ,円心 <Enter>元の位置",
    kA,
    kA,
};
// Button and modifier keys choose where on the text the leader line starts. <L> is bottom centre
// and <R> the middle; with Shift they become bottom left and middle left, and with Shift+CTRL
// bottom right and middle right.
constexpr std::string_view kAddHikidashiSenSteps[] = {
    "引出線を付ける文字を指定してください <L>文字中下起点 <R>文字中央起点 <Shift+L>文字左下起点 <Shift+CTRL+L>文字右下起点 <Shift+R>文字左中起点 <Shift+CTRL+R>文字右中起点",
    "文字の位置を指定してください <L>任意点 <R>検索点 <RD→>中心点Ａ,円心",
    kA,
    kA,
};
constexpr std::string_view kAddKeikouLineSteps[] = {
    kB,
    kV,
    "２点を指定してください <L>任意点 <R>検索点",
    "３点を指定してください <L>任意点 <R>検索点",
};
constexpr std::string_view kAddKeikouBoxSteps[] = {kI, kF, kF, kF};
constexpr std::string_view kAddKeikouEnSteps[] = {kI, kF, kF, kF};
constexpr std::string_view kAddPolygon2Steps[] = {kB, kS, kT, kT};
// <Enter> in the third prompt settles the selection, because a fourth step follows that asks for
// the point to fill from. The plain range selections below end at their third prompt and do not
// mention it.
constexpr std::string_view kAddPolygonSteps[] = {
    "対象線分の範囲をとなる始点を指定してください <L>任意点 <R>検索点",
    "対象線分の範囲をとなる終点を指定してください <L>任意点 <R>検索点",
    "追加・除外図形指示　<L>線・円・点、<R>文字 <Enter>図形選択決定",
    "流し込む点を指定してください <L>任意点 <R>検索点",
};
constexpr std::string_view kEditSelectAreaSteps[] = {kB, kV, "追加・除外図形指示　<L>線・円・点、<R>文字"};
// Same texts as kEditSelectAreaSteps, and the two commands share their title too, so the user
// cannot tell them apart by title or prompts.
constexpr std::string_view kParaEditerSteps[] = {kB, kV, "追加・除外図形指示　<L>線・円・点、<R>文字"};
constexpr std::string_view kEditBasePointSteps[] = {
    "編集基準点を指定してください <L>任意点 <R>検索点",
    "編集基準点を指定してください <L>任意点 <R>検索点",
    kA,
    kA,
};
constexpr std::string_view kEditPasteSteps[] = {
    "配置点を指定してください <L>任意点 <R>検索点",
    "配置点を指定してください <L>任意点 <R>検索点",
    kA,
    kA,
};
constexpr std::string_view kEditTextSteps[] = {
    "編集する文字を指定してください <L>変更",
    "文字の移動先を指定してください <L>任意点 <R>検索点",
};
constexpr std::string_view kEditTrimArcSteps[] = {
    "円弧上で伸縮する端点を指定してください <L>円弧上端点",
    "移動先点を指定してください <L>任意点 <R>検索点",
    "移動先点を指定してください <L>任意点 <R>検索点",
};
constexpr std::string_view kEditTrimVSteps[] = {
    "線分１を指定してください <L>任意線",
    "線分２を指定してください <L>任意線",
    "線分２を指定してください <L>任意線",
};
// The button used on the second line picks the form of the corner: <L> gives the one drawn as ＞,
// <R> the one drawn as ⊃. The first prompt offers <L> alone.
constexpr std::string_view kEditMentoriSteps[] = {
    "線分１を指定してください <L>任意線",
    "線分２を指定してください <L>任意線(＞) <R>任意線(⊃)",
    "線分２を指定してください <L>任意線(＞) <R>任意線(⊃)",
};
// Shift moves the search from the editable layers to visible ones that are not editable. <R>
// searches in reverse order, which helps to reach a figure lying under another.
constexpr std::string_view kGetPropertySteps[] = {
    "属性を取得する図形を指定してください <L><R>編集可能レイヤから検索取得　Shift+<L>,Shift+<R>編集不可レイヤ(表示)から検索取得　<R>は逆順検索",
};
constexpr std::string_view kGetKakudo1Steps[] = {"線角度を取得する図形を指定してください <L><R>図形ポイント指定"};
// <L> looks at dimension figures and <R> at all figures. The wiring variant below offers no such
// choice and gives both buttons the same meaning.
constexpr std::string_view kGetSunpouPropertySteps[] = {
    "属性を取得する寸法図形を指定してください <L>寸法図形ポイント指定 <R>全図形ポイント指定",
};
constexpr std::string_view kGetSunpouDuctPropertySteps[] = {
    "属性を取得する寸法図形を指定してください <L>寸法図形ポイント指定 <R>全図形ポイント指定",
};
constexpr std::string_view kGetSunpouDuctFuzokuPropertySteps[] = {
    "属性を取得するダクト付属寸法図形を指定してください <L>寸法図形ポイント指定 <R>全図形ポイント指定",
};
constexpr std::string_view kGetSunpouHaisenPropertySteps[] = {
    "属性を取得する配線寸法図形を指定してください <L><R>図形ポイント指定",
};
constexpr std::string_view kGetSunpouKosuuPropertySteps[] = {
    "属性を取得する寸法個数文字を指定してください <L>寸法個数文字指定 <R>全図形ポイント指定",
};
constexpr std::string_view kSetSunpouPropertySteps[] = {"寸法図形属性を貼り付ける図形を指定してください <L><R>図形指定"};
// A single status text that asks for no point; it tells the user that printing can be set up and
// started.
constexpr std::string_view kFilePrinterSteps[] = {"印刷設定をし印刷を実行できます．．．"};
constexpr std::string_view kPrintBasePointSteps[] = {
    "印刷基準点を指定してください <L>任意点 <R>検索点",
    "印刷基準点を指定してください <L>任意点 <R>検索点",
    kA,
    kA,
};

using F = CommandFamily;
using K = CommandKind;

// kind, class, title, steps, family, own attribute record, stores a return target
constexpr CommandCatalogueEntry kEntries[] = {
    {K::AddSunpou, "CommandAddSunpou", "【配管長さ測定 始点・終点指示】",
     kAddSunpouSteps, F::Pipe, true, false},
    {K::AddSunpouAndLine, "CommandAddSunpouAndLine", "【配管長さ測定 始点・終点指示】",
     kAddSunpouAndLineSteps, F::Pipe, true, false},
    {K::AddSunpou2, "CommandAddSunpou2", "【配管長さ測定 始点・次点･･･指示】",
     kAddSunpou2Steps, F::Pipe, true, false},
    {K::AddSunpou3, "CommandAddSunpou3", "【配管付属品類 配置点指示】",
     kPlaceFittingSteps, F::Pipe, true, false},
    {K::AddSunpou4, "CommandAddSunpou4", "【配管長さ測定 線分･次線･･･指示】",
     kAddSunpou4Steps, F::Pipe, false, false},
    {K::EditSelectSunpou, "CommandEditSelectSunpou", "【配管寸法図形選択】",
     kSelectDimensionSteps, F::Pipe, false, false},
    {K::EditSelectSunpouFuzoku, "CommandEditSelectSunpouFuzoku", "【配管付属寸法図形選択】",
     kEditSelectSunpouFuzokuSteps, F::Pipe, false, false},
    {K::EditTrim, "CommandEditTrim", "【配管線分 線分指示】",
     kEditTrimSteps, F::Pipe, true, false},
    {K::EditDelLine, "CommandEditDelLine", "【配管線分部分消去 線分指示】",
     kEditDelLineSteps, F::Pipe, true, false},
    {K::AddSunpou_d, "CommandAddSunpou_d", "【ダクト長さ測定 始点・終点指示】",
     kAddSunpou_dSteps, F::Duct, true, false},
    {K::AddSunpou_dm, "CommandAddSunpou_dm", "【ダクト長さ測定 始点・終点指示】",
     kAddSunpou_dmSteps, F::Duct, true, false},
    {K::EditSelectSunpouDuct, "CommandEditSelectSunpouDuct", "【ダクト寸法図形選択】",
     kSelectDimensionSteps, F::Duct, false, false},
    {K::EditTrimDuct, "CommandEditTrimDuct", "【ダクト寸法線分 線分指示】",
     kTrimDimensionLineSteps, F::Duct, true, false},
    {K::EditDelDuctLine, "CommandEditDelDuctLine", "【ダクト寸法線分部分消去 線分指示】",
     kCutDimensionLineSteps, F::Duct, true, false},
    {K::AddSunpou_dfuzoku, "CommandAddSunpou_dfuzoku", "【配管付属品類 配置点指示】",
     kPlaceFittingSteps, F::DuctFitting, true, false},
    {K::EditSelectSunpouDFuzoku, "CommandEditSelectSunpouDFuzoku", "【ダクト付属寸法図形選択】",
     kEditSelectSunpouDFuzokuSteps, F::DuctFitting, false, false},
    {K::AddSunpouE1, "CommandAddSunpouE1", "【配線長さ測定 始点・終点指示】",
     kAddSunpouE1Steps, F::Wiring, true, false},
    {K::AddSunpouE2, "CommandAddSunpouE2", "【配線長さ測定 始点・終点指示】",
     kAddSunpouE2Steps, F::Wiring, true, false},
    {K::AddSunpouMultNoHaisen, "CommandAddSunpouMultNoHaisen", "【同一経路配線の複写】",
     kAddSunpouMultNoHaisenSteps, F::Wiring, false, true},
    {K::EditSelectSunpouHaisen, "CommandEditSelectSunpouHaisen", "【配線寸法図形選択】",
     kEditSelectSunpouHaisenSteps, F::Wiring, false, false},
    {K::EditTrimHaisen, "CommandEditTrimHaisen", "【配線寸法線分 線分指示】",
     kTrimDimensionLineSteps, F::Wiring, true, false},
    {K::EditDelHaisenLine, "CommandEditDelHaisenLine", "【配線寸法線分部分消去 線分指示】",
     kCutDimensionLineSteps, F::Wiring, true, false},
    {K::AddKosuu, "CommandAddKosuu", "【個数文字(文字角度は文字コマンドで指定)】",
     kAddKosuuSteps, F::QuantityArea, false, false},
    {K::AddKosuu2, "CommandAddKosuu2", "【長さの測定 始点・終点指示】",
     kAddKosuu2Steps, F::QuantityArea, false, false},
    {K::AddMensekiLine, "CommandAddMensekiLine", "【面積線分】",
     kAddMensekiLineSteps, F::QuantityArea, true, false},
    {K::AddSunpouMenseki1, "CommandAddSunpouMenseki1", "【面積矩形】",
     kAddSunpouMenseki1Steps, F::QuantityArea, true, false},
    {K::AddSunpouMenseki2, "CommandAddSunpouMenseki2", "【面積矩形】",
     kAddSunpouMenseki2Steps, F::QuantityArea, true, false},
    {K::AddSunpouEn, "CommandAddSunpouEn", "【面積円】",
     kAddSunpouEnSteps, F::QuantityArea, true, false},
    {K::AddSunpouPolygon, "CommandAddSunpouPolygon", "【面積多角形】",
     kAddSunpouPolygonSteps, F::QuantityArea, false, false},
    {K::EditSelectSuuryoumoji, "CommandEditSelectSuuryoumoji", "【数量文字選択】",
     kEditSelectSuuryoumojiSteps, F::QuantityArea, false, false},
    {K::AddTable1, "CommandAddTable1", "【表書込】",
     kAddTable1Steps, F::SummaryTable, true, true},
    {K::AddTable2, "CommandAddTable2", "【ブロックリスト表作図】",
     kAddTable2Steps, F::SummaryTable, true, true},
    {K::AddTable3, "CommandAddTable3", "【ブロックリスト表作図】",
     kAddTable3Steps, F::SummaryTable, true, true},
    {K::AddTable4, "CommandAddTable4", "【矩形ダクト付属品表作図】",
     kAddTable4Steps, F::SummaryTable, true, true},
    {K::AddSen, "CommandAddSen", "【線分 ２点指示】",
     kAddSenSteps, F::Drawing, true, false},
    {K::AddSikaku, "CommandAddSikaku", "【四角形 ２点指示】",
     kAddSikakuSteps, F::Drawing, true, false},
    {K::AddSikaku2, "CommandAddSikaku2", "【四角形 指示】",
     kAddSikaku2Steps, F::Drawing, true, false},
    {K::AddEn, "CommandAddEn", "【円 ２点指示】",
     kAddEnSteps, F::Drawing, true, false},
    {K::AddEnko, "CommandAddEnko", "【円弧 中心・開始角・終了角指示】",
     kAddEnkoSteps, F::Drawing, true, false},
    {K::AddRen2Sen, "CommandAddRen2Sen", "【２線】",
     kAddRen2SenSteps, F::Drawing, false, false},
    {K::AddText, "CommandAddText", "【文字作図】",
     kAddTextSteps, F::Drawing, false, true},
    {K::AddMark, "CommandAddMark", "【ブロック記号配置】",
     kAddMarkSteps, F::Drawing, true, false},
    {K::MoveText, "CommandMoveText", "【文字】",
     kMoveTextSteps, F::Drawing, false, true},
    {K::AddHikidashiSen, "CommandAddHikidashiSen", "【引出線付文字移動】",
     kAddHikidashiSenSteps, F::Drawing, false, true},
    {K::AddKeikouLine, "CommandAddKeikouLine", "【ソリッド線分】",
     kAddKeikouLineSteps, F::Drawing, false, false},
    {K::AddKeikouBox, "CommandAddKeikouBox", "【四角形 ２点指示】",
     kAddKeikouBoxSteps, F::Drawing, true, false},
    {K::AddKeikouEn, "CommandAddKeikouEn", "【ソリッド円】",
     kAddKeikouEnSteps, F::Drawing, true, false},
    {K::AddPolygon2, "CommandAddPolygon2", "【ソリッド多角形】",
     kAddPolygon2Steps, F::Drawing, false, false},
    {K::AddPolygon, "CommandAddPolygon", "【ソリッド流し込み】",
     kAddPolygonSteps, F::Drawing, false, false},
    {K::EditSelectArea, "CommandEditSelectArea", "【範囲選択】",
     kEditSelectAreaSteps, F::Editing, false, false},
    {K::ParaEditer, "CommandParaEditer", "【範囲選択】",
     kParaEditerSteps, F::Editing, false, false},
    {K::EditBasePoint, "CommandEditBasePoint", "【編集基準点】",
     kEditBasePointSteps, F::Editing, false, true},
    {K::EditPaste, "CommandEditPaste", "【貼り付け】",
     kEditPasteSteps, F::Editing, false, false},
    {K::EditText, "CommandEditText", "【文字編集】",
     kEditTextSteps, F::Editing, false, true},
    {K::EditTrimArc, "CommandEditTrimArc", "【円弧伸縮 円弧指示】",
     kEditTrimArcSteps, F::Editing, true, false},
    {K::EditTrimV, "CommandEditTrimV", "【コーナー ２線分指示】",
     kEditTrimVSteps, F::Editing, true, false},
    {K::EditMentori, "CommandEditMentori", "【面取 ２線分指示】",
     kEditMentoriSteps, F::Editing, true, false},
    {K::GetProperty, "CommandGetProperty", "【属性取得】",
     kGetPropertySteps, F::PropertyPick, false, true},
    {K::GetKakudo1, "CommandGetKakudo1", "【線角度取得】",
     kGetKakudo1Steps, F::PropertyPick, false, true},
    {K::GetSunpouProperty, "CommandGetSunpouProperty", "【属性取得(寸法図形)】",
     kGetSunpouPropertySteps, F::PropertyPick, false, true},
    {K::GetSunpouDuctProperty, "CommandGetSunpouDuctProperty", "【属性取得(寸法図形)】",
     kGetSunpouDuctPropertySteps, F::PropertyPick, false, true},
    {K::GetSunpouDuctFuzokuProperty, "CommandGetSunpouDuctFuzokuProperty", "【属性取得(ダクト付属寸法図形)】",
     kGetSunpouDuctFuzokuPropertySteps, F::PropertyPick, false, true},
    {K::GetSunpouHaisenProperty, "CommandGetSunpouHaisenProperty", "【属性取得(配線寸法図形)】",
     kGetSunpouHaisenPropertySteps, F::PropertyPick, false, true},
    {K::GetSunpouKosuuProperty, "CommandGetSunpouKosuuProperty", "【属性取得(寸法個数文字)】",
     kGetSunpouKosuuPropertySteps, F::PropertyPick, false, true},
    {K::SetSunpouProperty, "CommandSetSunpouProperty", "【寸法図形属性貼付】",
     kSetSunpouPropertySteps, F::PropertyPick, false, true},
    {K::FilePrinter, "CommandFilePrinter", "【印刷】",
     kFilePrinterSteps, F::Printing, false, true},
    {K::PrintBasePoint, "CommandPrintBasePoint", "【印刷基準点】",
     kPrintBasePointSteps, F::Printing, false, true},
};

// Compares the number of rows with the number of kinds, so a kind added without a row stops the
// build. It does not see the order: two swapped rows pass here and come to light in
// GetCatalogueEntry, when one of their kinds is looked up.
static_assert(std::size(kEntries) == kCommandKindCount);

}  // namespace

// The span refers to the constant table itself, so it stays valid for the whole run and may be
// kept. It hands the rows out in table order without checking them against the enumeration.
std::span<const CommandCatalogueEntry> CommandCatalogue() { return kEntries; }

// Looks the entry up by position instead of searching, which relies on row n holding the kind with
// value n. The reference points into the constant table and does not expire.
const CommandCatalogueEntry& GetCatalogueEntry(CommandKind kind) {
  // A negative enumeration value would become a very large index here, so the single upper bound
  // below covers both ends. That bound is tested first, which keeps the row from being read when
  // the index is outside the table.
  const auto index = static_cast<std::size_t>(kind);
  // The table is in the order of the enumeration; a mismatch is a build
  // error in the making, never a run-time condition.
  if (index >= std::size(kEntries) || kEntries[index].kind != kind) std::abort();
  return kEntries[index];
}

// Turns a key letter into its shared text: 'c' gives index 2 and so kC, 'x' gives index 23 and so
// kX. The returned view refers to a literal and stays valid; its size counts bytes, not Japanese
// characters.
std::string_view SharedPrompt(char key) {
  // Keys are lower case. 'A', 'y' or a byte of a multi-byte character yields an empty view instead
  // of an error, so a mistyped key shows up as an empty prompt. Without this test 'A' would give
  // -32, which turns into a huge index in the cast.
  if (key < 'a' || key > 'x') return {};
  return kShared[static_cast<std::size_t>(key - 'a')];
}
