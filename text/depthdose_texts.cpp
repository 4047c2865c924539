/*
 * Holds three kinds of text tables, each in an English and a Japanese edition. DepthDoseTexts
 * covers the depth-dose program's screen and messages. HandoverTexts covers the exchange of a beam
 * and an effective dose with that program. DepthDoseCauseTexts gives the reasons a depth-dose
 * calculation is refused. DepthDoseTextsFor, HandoverTextsFor and DepthDoseCauseTextsFor each pick
 * a table by edition. FillIn substitutes %1 to %9 placeholders in any of these patterns, and
 * NoOrganDataMessage joins a site name to texts placed before and after it, since the two
 * languages put the name at opposite ends.
 */
#include "text/depthdose_texts.h"

namespace vorn {

namespace {

// OrganRowRefused and OrganCaption hold 17 entries with index 0 empty, so organ number n, from 1
// for Breast to 16 for the remaining tissues, indexes its text directly. The multi-line headings
// have the same number of lines in both editions.
const DepthDoseTexts kEnglish{
    .ThicknessOver40 = "Effective dose can't be calculated because body thickness exceeds 40 cm",
    .AssumeThickness40 = "Does the thickness be assumed 40 cm and the effective dose be calculated ?",
    .DepthDoseFailed = "It couldn't be calculated right",
    .EffectiveDoseFailed = "It couldn't be calculated right",
    .LaterHandover = "  Another beam has been handed over since this window opened: this effective dose is not handed back  ",
    .HandoverGone = "  The main program has ended (Vorn2PDD.dat is gone): this effective dose is not handed back  ",
    .EffDoseNotWritten = "  Eff-Dose.dat could not be written: this effective dose is not handed back  ",
    .EffectiveDoseBeyondTable = "  This effective dose is too large for the result table (1000000 mSv or more): it is not handed back  ",
    .OrganRowRefused = {"",
                        "There is a typing mistake in Breast data",
                        "There is a typing mistake in Red marrow data",
                        "There is a typing mistake in Colon data",
                        "There is a typing mistake in Lung data",
                        "There is a typing mistake in Stomach data",
                        "There is a typing mistake in Gonad data",
                        "There is a typing mistake in Thyroid data",
                        "There is a typing mistake in Esophagus data",
                        "There is a typing mistake in Liver data",
                        "There is a typing mistake in Bladder data",
                        "There is a typing mistake in Bone surface data",
                        "There is a typing mistake in Entrance skin data",
                        "There is a typing mistake in Exit skin data",
                        "There is a typing mistake in Brain depth",
                        "There is a typing mistake in Salivery gland data",
                        "There is a typing mistake in Remains data"},
    .OrganBoxNotANumber = "Type the depths and the percentage as numbers with a decimal point (.) and without a unit",
    .EffDoseFileHeader = "Effective dose (mSv)",
    .ChestFrontalSite = "Chest-Frontal",
    .ChestLateralSite = "Chest-Lateral",
    .NoOrganDataBefore = "There is no data of ",
    .NoOrganDataAfter = "",
    .ProgramTitle = "Central-Axis Depth Dose for Diagnostic X-rays",
    .StartupFailed = "The depth dose cannot be calculated: a data file could not be read.",
    .GraphCaption = "Central-Axis Depth Dose for Diagnostic X-rays",
    .SurfaceDoseBefore = " Surface Dose = ",
    .SurfaceDoseAfter = " mGy ",
    .DepthLabel = "Depth =",
    .DepthSeparator = "-",
    .DepthUnit = "cm",
    .DoseLabel = "Depth Dose =",
    .DoseUnit = "mGy",
    .MouseHint = "Depth dose is indicated, when the mouse is moved on the graph",
    .GoToEffectiveDose = "Estimation of Effective Dose",
    .DepthAxisTitle = "depth in water [cm]",
    .DoseAxisTitle = "PDD",
    .DoseAxisUnit = "[%]",
    .LegendTotal = "Percentage Depth Dose",
    .LegendPrimary = "Primary component",
    .LegendScatter = "Scatter component",
    .NoValue = "-",
    .EffectiveDoseCaption = "Effective Dose",
    .EffectiveDoseTitle = "Effective dose (approximate)",
    .ThicknessBefore = "Thickness = ",
    .ThicknessAfter = " cm",
    .OrganCaption = {"", "Breast", "Red marrow", "Colon", "Lung", "Stomach", "Gonad", "Thyroid",
                     "Esophagus", "Liver", "Bladder", "Bone surface", "Entrane skin", "Exit skin",
                     "Brain", "Salivery gland", "Remaining"},
    .DepthRangeMark = "~",
    .OrganHeading = {"Tissue", "Organ"},
    .WeightHeading = {"Tissue", "weighting", "factor W"},
    .WeightSubscript = "T",
    .DepthHeading = {"Thickness of organ", "depth from the surface", "cm"},
    .PercentHeading = {"The percentage", "by which the", "object organ", "is included in",
                       "irradiated volume"},
    .ResultHeading = {"Tissue-", "equivalent", "dose", "micro-Sv"},
    .ResetButton = "Reset",
    .OkButton = "OK",
    .ExitButton = "Exit",
    .ExitToolTip = " bye ",
    .TotalLabel = "Total (effective dose) =",
    .TotalUnit = "mSv",
    .ProcedureHeading = "Input procedure",
    .ProcedureSteps = {"(1) Check tissue/organ included irradiated volume",
                       "(2) Input depth of tissue/organ from the entrance surface",
                       "(Effective depth is calculated automatically the density of Lung as 0.3)",
                       "(3) Input the percentage by which the organ is included in irradiated volume",
                       "(4) Press the OK button, then press the Exit button."},
    .OrganRowsByHand = "Tick the organs in the irradiated volume and type their depths and percentages into the table.",
    .NearDepthName = "depth from (cm)",
    .FarDepthName = "depth to (cm)",
    .PercentName = "percentage in the irradiated volume (%)",
};

// Some fields stay in English even in this edition, among them the program title, graph caption,
// axis unit and legend. The organ captions carry ideographic spaces and a trailing dash as part of
// their text. Entrance and exit skin share one refusal text. The final procedure step differs in
// wording from the English one.
const DepthDoseTexts kJapanese{
    .ThicknessOver40 = "体厚が\u200B40cmを\u200B超えているため\u200B実効線量を\u200B計算できません。",
    .AssumeThickness40 = "体厚を40cmとして計算しますか？",
    .DepthDoseFailed = "正しく計算できませんでした。",
    .EffectiveDoseFailed = "正しく計算できません",
    .LaterHandover = "　この画面を\u200B開いた後に\u200B別の\u200B照射条件が\u200B受け渡されました。この実効線量は\u200B結果表に\u200B渡されません　",
    .HandoverGone = "　メインプログラムが\u200B終了しました（Vorn2PDD.dat が\u200Bありません）。この実効線量は\u200B結果表に\u200B渡されません　",
    .EffDoseNotWritten = "　Eff-Dose.dat を\u200B書き込めませんでした。この実効線量は\u200B結果表に\u200B渡されません　",
    .EffectiveDoseBeyondTable = "　この実効線量は\u200B結果表に\u200B入れられない\u200B大きさです（1000000 mSv 以上）。結果表に\u200B渡されません　",
    .OrganRowRefused = {"",
                        "乳房のデータに入力ミスがあります",
                        "骨髄のデータに入力ミスがあります",
                        "結腸のデータに入力ミスがあります",
                        "肺のデータに入力ミスがあります",
                        "胃のデータに入力ミスがあります",
                        "生殖腺のデータに入力ミスがあります",
                        "甲状腺のデータに入力ミスがあります",
                        "食道のデータに入力ミスがあります",
                        "肝臓のデータに入力ミスがあります",
                        "膀胱のデータに入力ミスがあります",
                        "骨表面のデータに入力ミスがあります",
                        "皮膚のデータに入力ミスがあります",
                        "皮膚のデータに入力ミスがあります",
                        "脳の深さに入力ミスがあります",
                        "唾液腺のデータに入力ミスがあります",
                        "残りの組織のデータに入力ミスがあります"},
    .OrganBoxNotANumber = "深さと割合は、半角の\u200B数字と\u200B小数点「.」で、単位を\u200B付けずに\u200B入力して下さい",
    .EffDoseFileHeader = "実効線量 (mSv)",
    .ChestFrontalSite = "胸部正面",
    .ChestLateralSite = "胸部側面",
    .NoOrganDataBefore = "",
    .NoOrganDataAfter = " のデータはありません",
    .ProgramTitle = "Central-Axis Depth Dose for Diagnostic X-rays",
    .StartupFailed = "データファイルを\u200B読めないため、深部線量を\u200B計算できません。",
    .GraphCaption = "Central-Axis Depth Dose for Diagnostic X-rays",
    .SurfaceDoseBefore = " Surface Dose = ",
    .SurfaceDoseAfter = " mGy ",
    .DepthLabel = "Depth =",
    .DepthSeparator = "～",
    .DepthUnit = "cm",
    .DoseLabel = "Depth Dose =",
    .DoseUnit = "mGy",
    .MouseHint = "グラフ上でマウスカーソルを動かすと、深部線量が表示されます",
    .GoToEffectiveDose = "実効線量の概算へ進む",
    .DepthAxisTitle = "depth in soft-tissue [cm]",
    .DoseAxisTitle = "PDD",
    .DoseAxisUnit = "[%]",
    .LegendTotal = "Percentage Depth Dose",
    .LegendPrimary = "Primary component",
    .LegendScatter = "Scatter component",
    .NoValue = "-",
    .EffectiveDoseCaption = "Effective Dose",
    .EffectiveDoseTitle = "実効線量の概算 (参考データ) ",
    .ThicknessBefore = "被写体厚 = ",
    .ThicknessAfter = " cm",
    .OrganCaption = {"", " 乳房　 ―", "骨髄(赤色) ", " 結腸　 ―", "　肺 　 ―", "　胃 　 ―", "生殖腺  ―",
                     "甲状腺  ―", " 食道　 ―", " 肝臓　 ―", " 膀胱　 ―", "骨表面  ―", "入射皮膚面",
                     "射出皮膚面", "　脳 　 ―", "唾液腺  ―", "残りの組織"},
    .DepthRangeMark = "～",
    .OrganHeading = {"", "組織・臓器"},
    .WeightHeading = {"組織荷重", "", "係数 W"},
    .WeightSubscript = "T",
    .DepthHeading = {"組織・臓器の厚さ", "表面からの深さ cm", ""},
    .PercentHeading = {"対象組織のうち", "照射容積に", "含まれる", "割合 %", ""},
    .ResultHeading = {"組織等価線量", "", "", "μSv"},
    .ResetButton = "Reset",
    .OkButton = "OK",
    .ExitButton = "決定",
    .ExitToolTip = "  bye  ",
    .TotalLabel = "合計（実効線量）=",
    .TotalUnit = "mSv",
    .ProcedureHeading = "データ入力方法",
    .ProcedureSteps = {"(1) 照射野に含まれる組織・臓器にチェックを入れる",
                       "(2) 対象組織・臓器の入射表面からの深さを入力する",
                       "（肺は密度を 0.3 として自動的に実効深に換算される）",
                       "(3) 対象組織・臓器の全容積のうち照射野に含まれる割合を入力する",
                       "入力が完了したら OK ボタンを押す"},
    .OrganRowsByHand = "照射野に含まれる\u200B組織・臓器に\u200Bチェックを入れ、\u200B深さと\u200B割合を\u200B表に\u200B入力して下さい。",
    .NearDepthName = "深さ（から） cm",
    .FarDepthName = "深さ（まで） cm",
    .PercentName = "照射容積に含まれる割合 %",
};

// PddProgramFile names the depth-dose executable, which differs by edition. In
// EffectiveDoseRefused, %1 is the value read from the file and is substituted through FillIn.
const HandoverTexts kEnglishHandover{
    .PddProgramFile = "Vorn18E_PDD.exe",
    .HandoverNotWritten = "The beam could not be handed over to the depth-dose program.",
    .PddNotStarted = "The depth-dose program could not be started.",
    .EffectiveDoseNotCalculated = "  Effective dose in not calculated  ",
    .ConfirmOrganDosesFirst = "Confirm the organ doses with OK in the depth-dose program first, then press "
                              "\"Add to the table\" again.",
    .PddEndedWithoutAnswer = "The depth-dose program has ended without an answer: press \"Calculate effective "
                             "dose\" to hand the result over again.",
    .EffectiveDoseUnreadable = "  The effective dose handed back cannot be read  ",
    .EffectiveDoseRefused = "  Eff-Dose.dat holds %1 mSv, which is no effective dose: it is not put into the table  ",
    .NoRowToHandOver = "  No row of the result table waits for an effective dose: add a result to the table first  ",
};

// Fields match kEnglishHandover one for one, and the Japanese executable name differs from the
// English one.
const HandoverTexts kJapaneseHandover{
    .PddProgramFile = "vorn18J_PDD.exe",
    .HandoverNotWritten = "深部線量プログラムへの\u200B受け渡しファイルを\u200B書き込めませんでした。",
    .PddNotStarted = "深部線量プログラムを\u200B起動できませんでした。",
    .EffectiveDoseNotCalculated = "実効線量は計算されていません",
    .ConfirmOrganDosesFirst = "先に\u200B深部線量プログラムで\u200B臓器線量を\u200B確認して \u200BOK ボタンを\u200B押し、"
                              "それから\u200Bもう一度\u200B「結果表に追加」を\u200B押して下さい。",
    .PddEndedWithoutAnswer = "深部線量プログラムは\u200B実効線量を\u200B返さずに\u200B終了しました。"
                             "「実効線量概算」で\u200Bもう一度\u200B受け渡して下さい。",
    .EffectiveDoseUnreadable = "　受け渡された実効線量を読み込めません　",
    .EffectiveDoseRefused = "　Eff-Dose.dat の値 %1 mSv は\u200B実効線量ではないため、結果表に\u200B入れません　",
    .NoRowToHandOver = "　実効線量を\u200B求める\u200B結果表の行が\u200Bありません。先に\u200B結果表に\u200B追加して下さい　",
};

}  // namespace

// Each cause is a pattern whose %n placeholders are numbered by meaning, not by position. For
// example, TooManyRings takes %1 as the half-diagonal and %2 as the depth, and RingShareOutside
// takes the ring, the share and the depth as %1 to %3.
const DepthDoseCauseTexts kEnglishCauses{
    .TubeVoltageNotAboveZero = "the tube voltage in Vorn2PDD.dat is %1 kV; it must be above 0",
    .FfdNotAboveZero = "the FFD in Vorn2PDD.dat is %1 cm; it must be above 0",
    .FsdNotAboveZero = "the FSD in Vorn2PDD.dat is %1 cm; it must be above 0",
    .FieldSideBelowZero = "the field size in Vorn2PDD.dat is %1 x %2 cm; a side cannot be below 0",
    .NoSlab = "a body thickness of %1 cm holds no slab",
    .VoltageAbove150 = "the tube voltage is above 150 kV",
    .NoPhotonToCompute = "the tube voltage in Vorn2PDD.dat is %1 kV; the depth dose needs photons of 10.5 keV or more",
    .TooManyRings = "the field's half-diagonal of %1 cm at a depth of %2 cm needs more than 80 rings",
    .BeyondAttenuationTable = "%1 keV lies beyond the last row of ICRUSoft.dat",
    .EnergyWithoutLogarithm = "the logarithm of an energy in ICRUSoft.dat (%1) cannot be taken",
    .CoefficientWithoutLogarithm = "the logarithm of a coefficient in ICRUSoft.dat (%1) cannot be taken",
    .SurfaceDoseBelowZero = "the entrance surface dose in Vorn2PDD.dat is %1 mGy; it must be 0 or more",
    .SpectrumValueBelowZero = "the spectrum in Vorn2PDD.dat holds %1 on line %2; a spectrum value must be 0 or more",
    .RingShareOutside = "the share of ring %1 inside the field came out as %2 at a depth of %3 cm",
};

// The Japanese wording reorders placeholders. TooManyRings writes %2 before %1 and
// SpectrumValueBelowZero writes the line %2 before the value %1, so the same value list serves
// both editions.
const DepthDoseCauseTexts kJapaneseCauses{
    .TubeVoltageNotAboveZero = "Vorn2PDD.dat の\u200B管電圧が %1 kV です。0 より\u200B大きい値が\u200B必要です",
    .FfdNotAboveZero = "Vorn2PDD.dat の \u200BFFD が %1 cm です。0 より\u200B大きい値が\u200B必要です",
    .FsdNotAboveZero = "Vorn2PDD.dat の \u200BFSD が %1 cm です。0 より\u200B大きい値が\u200B必要です",
    .FieldSideBelowZero = "Vorn2PDD.dat の\u200B照射野サイズが %1 x %2 cm です。辺は 0 以上が\u200B必要です",
    .NoSlab = "体厚 %1 cm では\u200B計算する\u200Bスラブが\u200Bありません",
    .VoltageAbove150 = "管電圧が 150 kV を超えています",
    .NoPhotonToCompute = "Vorn2PDD.dat の\u200B管電圧が %1 kV です。深部線量の\u200B計算には \u200B10.5 keV 以上の\u200B光子が\u200B必要です",
    .TooManyRings = "深さ %2 cm で\u200B照射野の\u200B半対角線が %1 cm になり、80 を超える\u200Bリングが\u200B必要です",
    .BeyondAttenuationTable = "%1 keV は \u200BICRUSoft.dat の\u200B最後の行を\u200B超えています",
    .EnergyWithoutLogarithm = "ICRUSoft.dat の\u200Bエネルギー（%1）の\u200B対数を\u200Bとれません",
    .CoefficientWithoutLogarithm = "ICRUSoft.dat の\u200B係数（%1）の\u200B対数を\u200Bとれません",
    .SurfaceDoseBelowZero = "Vorn2PDD.dat の\u200B入射表面線量が %1 mGy です。0 以上の値が\u200B必要です",
    .SpectrumValueBelowZero = "Vorn2PDD.dat の %2 行目の\u200Bスペクトル値が %1 です。0 以上の値が\u200B必要です",
    .RingShareOutside = "深さ %3 cm で\u200Bリング %1 の\u200B照射野内の\u200B割合が %2 に\u200Bなりました",
};

// Any edition other than Japanese falls back to the English causes.
const DepthDoseCauseTexts& DepthDoseCauseTextsFor(Edition edition)
{
  return edition == Edition::Japanese ? kJapaneseCauses : kEnglishCauses;
}

// Builds a new string, leaving the pattern unchanged. %n with n from 1 to 9 is replaced by the nth
// value. For example, "ring %1 ... %2 at %3 cm" with {"4", "1.2", "5"} gives "ring 4 ... 1.2 at 5
// cm". Values are appended as they stand and are not scanned again, so a value that contains "%1"
// stays literal.
std::string FillIn(std::string_view pattern, std::initializer_list<std::string_view> values)
{
  // Starts empty, so an empty pattern gives an empty result whatever values are given.
  std::string out;
  // Scans byte by byte. Multibyte UTF-8 characters pass through unchanged, because each of their
  // bytes is 0x80 or above and can never equal '%' or an ASCII digit.
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char c = pattern[i];
    // Only a single digit is read, so "%12" is treated as %1 followed by a literal '2'. A '%' at
    // the end of the pattern, or one followed by '0', '%' or a non-digit, falls through and is
    // copied as written.
    if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
      // Maps '1' to index 0 and '9' to index 8.
      const auto k = static_cast<std::size_t>(pattern[i + 1] - '1');
      // A placeholder with no matching value, such as %4 with three values, is kept literally as
      // "%4" instead of reading past the list.
      if (k < values.size()) {
        out += *(values.begin() + k);
        // Skips the digit so it is not copied after the substituted value.
        ++i;
        continue;
      }
    }
    // Reached for ordinary bytes and for any '%' that did not form a usable placeholder.
    out += c;
  }
  return out;
}

// Returns a reference to a static table. Any edition other than Japanese receives the English
// texts.
const DepthDoseTexts& DepthDoseTextsFor(Edition edition)
{
  return edition == Edition::Japanese ? kJapanese : kEnglish;
}

// Same selection rule as DepthDoseTextsFor, with English as the fallback.
const HandoverTexts& HandoverTextsFor(Edition edition)
{
  return edition == Edition::Japanese ? kJapaneseHandover : kEnglishHandover;
}

// English puts its text before the name and Japanese after it, with the other part empty. For
// example, ChestFrontalSite in English gives "There is no data of Chest-Frontal", while "胸部正面" in
// Japanese gives "胸部正面 のデータはありません".
std::string NoOrganDataMessage(Edition edition, std::string_view site_name)
{
  const DepthDoseTexts& t = DepthDoseTextsFor(edition);
  // Copies the prefix into an owned string, since the result must outlive the caller's site_name
  // view.
  std::string message(t.NoOrganDataBefore);
  message += site_name;
  // Appending an empty suffix, as English does, leaves the message unchanged.
  message += t.NoOrganDataAfter;
  return message;
}

}  // namespace vorn
