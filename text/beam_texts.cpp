#include "text/beam_texts.h"

namespace vorn {
namespace {

// Every text exactly as the user sees it, blanks and ideographic spaces included.
constexpr BeamTexts kJapanese{
    .FitCannotCalculate = "***  正しく計算できません  ***",
    .VoltageAboveMaximum = " 管電圧が\u200B規定の\u200B最大値(150kV)を\u200B超え、正しく\u200B計算できません ",
    .VoltageAboveSetPlus10 = " 管電圧が \u200BJIS規格の\u200B設定値＋10% を\u200B超え、正しく\u200B計算できません ",
    .VoltageBelowMinimum = " 管電圧が\u200B規定の\u200B最小値(30kV)より\u200B小さくなり、正しく\u200B計算できません ",
    .HvlVoltageBelowSetMinus10 = " 管電圧が \u200BJIS規格の\u200B設定値-10% より\u200B小さくなり、正しく\u200B計算できません ",
    .AtrVoltageBelowSetMinus10 = " 管電圧が \u200BJIS規格の\u200B設定値-10%より\u200B小さくなり、正しく\u200B計算できません ",
    .AtrOutOfRange = "実測 ATR Index 値が、計算可能範囲外です",
    .AtrVoltageCannotCalculate = " 正しく計算できません ",
    .CurvedSurfaceWait = "しばらく\u200Bこのまま\u200Bお待ちください。 計算終了後、この \u200BOK ボタンを\u200B押して下さい",
    .CurvedSurfaceNotFinished = "後方散乱係数の\u200B計算プログラムは\u200Bまだ\u200B終了していません。 計算終了後、OK ボタンを\u200B押して下さい。"
                                "この計算を\u200Bやめるときは \u200BCancel ボタンを\u200B押して下さい",
    .CurvedSurfaceEndedWithoutResult = "後方散乱係数の\u200B計算プログラムは、この計算の\u200B結果を\u200B書かずに\u200B終了しました",
    .CurvedSurfaceEarlierStillRunning = "前の計算の\u200B後方散乱係数の\u200B計算プログラム（%1）が\u200B終了しません。"
                                        "その\u200Bウィンドウを\u200B閉じてから、もう一度\u200B計算して下さい",
    .CurvedSurfaceFactorRefused = "%1：%2の\u200B後方散乱係数が %3 です。後方散乱係数は \u200B%4 から \u200B%5 の値です",
    .CurvedSurfaceFactorNames = {"空気カーマ", "軟部組織吸収線量", "皮膚組織吸収線量"},
};

// Designated initializers must follow the member order of BeamTexts. An omitted member would be an
// empty view, the same value the three ATR fields are given here explicitly.
constexpr BeamTexts kEnglish{
    .FitCannotCalculate = "***  Can't calculate correctly  ***",
    .VoltageAboveMaximum = " The tube voltage exceeds the specified maximum value (150kV) and cannot be calculated correctly ",
    .VoltageAboveSetPlus10 = " The tube voltage exceeds the standard value (+10%) and cannot be calculated correctly ",
    .VoltageBelowMinimum = " The tube voltage becomes smaller than the specified minimum value (30kV) and cannot be calculated correctly ",
    .HvlVoltageBelowSetMinus10 = " The tube voltage becomes smaller the standard value (-10%) and cannot be calculated correctly ",
    .AtrVoltageBelowSetMinus10 = "",
    .AtrOutOfRange = "",
    .AtrVoltageCannotCalculate = "",
    .CurvedSurfaceWait = " Please wait for a while. Press this OK button after the calculation is completed ",
    .CurvedSurfaceNotFinished = " The backscatter program has not finished yet. Press OK after the calculation is "
                                "completed, or Cancel to give up this calculation ",
    .CurvedSurfaceEndedWithoutResult = " The backscatter program ended without writing the result of this calculation ",
    .CurvedSurfaceEarlierStillRunning = " The backscatter program of an earlier calculation (%1) does not end. Close "
                                        "its window, then calculate again ",
    .CurvedSurfaceFactorRefused = "%1: the backscatter factor based on %2 is %3; a backscatter factor lies between %4 and %5",
    .CurvedSurfaceFactorNames = {"air kerma", "soft tissue dose", "skin tissue dose"},
};

}  // namespace

// Callers receive a reference to a table with static storage, never a copy, so holding the
// reference or its string_views past the call is fine.
const BeamTexts& BeamTextsFor(Edition edition)
{
  // Every edition other than Japanese gets the English table, including any edition value added
  // later.
  return edition == Edition::Japanese ? kJapanese : kEnglish;
}

}  // namespace vorn
