/*
 * Holds the entry-check texts of both editions as two constant tables and hands out one by
 * edition; a caller builds a refused box's message from Lead, the box's name, Separator, a "what
 * it must hold" text and Tail, so each table must keep these parts in step. The Japanese texts
 * hold zero-width spaces (U+200B) between phrases, which give a message box places to break a line
 * in text that has no blanks.
 */
#include "text/entry_texts.h"

namespace vorn {
namespace {

// Every text exactly as the user sees it, blanks and ideographic spaces included.
constexpr EntryTexts kJapanese{
    .Lead = "　",
    .Separator = "：",
    .Tail = "　",

    .AboveZero = "0 より大きい数値を入力して下さい",
    .ZeroOrMore = "0 以上の数値を入力して下さい",
    .FittedFiltrationOrMore = "-10 以上の数値を入力して下さい",
    .AboveZeroBelow90 = "0 より\u200B大きく 90 より\u200B小さい\u200B数値を\u200B入力して下さい",
    .TooLarge = "数値が大きすぎます",
    .NotANumberBefore = "「",
    .NotANumberAfter = "」は\u200B数値として\u200B読めません。\n半角の\u200B数字と\u200B小数点「.」で、単位を\u200B付けずに\u200B入力して下さい",
    .VoltageUpToBefore = "0 より大きく ",
    .VoltageUpToAfter = " 以下の数値を入力して下さい",
    .VoltageOfOutputData = "（使用中の出力データの最高管電圧）",
    .FsdUpToFfdBefore = "0 より大きく FFD の ",
    .FsdUpToFfdAfter = "\u00A0cm 以下の\u200B数値を\u200B入力して下さい",

    .VoltageBelowOutputData = "　管電圧が\u200B出力データの\u200B範囲より\u200B低いため、１ｍの\u200B照射線量を\u200B計算できません　",
    .FileNameMissing = "　ファイル名を入力して下さい　",
    .VoltagesNotWritable = "　使用中の\u200B出力データの\u200B管電圧は\u200Bファイルに\u200B書き込めません　",
    .ConditionChangedSinceCalculation = "　計算の後で\u200B照射条件が\u200B変更されました。もう一度\u200B計算して下さい　",
    .DoseBeyondLimit = "　入射表面線量が 1000 Gy を\u200B超えます。管電流、撮影時間、１ｍの\u200B照射線量を\u200B確かめて下さい　",
};

// In English the largest voltage ends the sentence, so VoltageUpToAfter is empty: "enter a number
// above 0 and up to " + "150" gives "enter a number above 0 and up to 150". FsdUpToFfdAfter keeps
// its leading no-break space (U+00A0) so "120" and "cm" stay on one line.
constexpr EntryTexts kEnglish{
    .Lead = "  ",
    .Separator = ": ",
    .Tail = "  ",

    .AboveZero = "enter a number above 0",
    .ZeroOrMore = "enter a number of 0 or more",
    .FittedFiltrationOrMore = "enter a number of -10 or more",
    .AboveZeroBelow90 = "enter a number above 0 and below 90",
    .TooLarge = "the number is too large",
    .NotANumberBefore = "\"",
    .NotANumberAfter = "\" is not a number: type it with a decimal point (.) and without a unit",
    .VoltageUpToBefore = "enter a number above 0 and up to ",
    .VoltageUpToAfter = "",
    .VoltageOfOutputData = " (the highest voltage of the output data in use)",
    .FsdUpToFfdBefore = "enter a number above 0 and up to the FFD, ",
    .FsdUpToFfdAfter = "\u00A0cm",

    .VoltageBelowOutputData =
        "  The tube voltage lies below the output data: the exposure at 1 m cannot be calculated  ",
    .FileNameMissing = "  Input the file name  ",
    .VoltagesNotWritable = "  The tube voltages of the output data in use cannot be written to a file  ",
    .ConditionChangedSinceCalculation = "  The exposure condition has changed since the calculation: calculate again  ",
    .DoseBeyondLimit =
        "  The entrance surface dose exceeds 1000 Gy: check the tube current, the exposure time and the exposure at 1 m  ",
};

}  // namespace

const EntryTexts& EntryTextsFor(Edition edition)
{
  // Only Edition::Japanese selects the Japanese table; any other edition value gets the English
  // one.
  return edition == Edition::Japanese ? kJapanese : kEnglish;
}

}  // namespace vorn
