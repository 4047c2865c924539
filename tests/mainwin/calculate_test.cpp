// The calculate command: the thickness check, the three computing routines
// under one error trap, the site name, the buttons it enables, and end to
// end the result labels against a computing module of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "beam/atr_data.h"
#include "beam/attenuation_data.h"
#include "beam/diff_bsf_data.h"
#include "beam/output_data.h"
#include "mainwin/handover.h"
#include "mainwin_test_support.h"
#include "platform/format/format.h"
#include "text/entry_texts.h"

namespace vorn::testing {
namespace {

namespace fs = std::filesystem;
using mainwin::MainWindow;

const std::vector<ui::Label*> ResultLabels(MainWindow& f)
{
  return {&f.hvlLabel,
          &f.effectiveEnergyLabel,
          &f.atrIndexLabel,
          &f.exposureAt1mLabel,
          &f.bsfSoftLabel,
          &f.bsfSkinLabel,
          &f.bsfAirLabel,
          &f.convFactorSoftLabel,
          &f.convFactorSkinLabel,
          &f.surfaceDoseSoftLabel,
          &f.surfaceDoseSkinLabel,
          &f.surfaceDoseAirLabel};
}

// ---------------------------------------------------------------- thickness

TEST(ThicknessCheck, ThicknessEqualToTheGapPasses)
{
  auto s = StartRegistered(Edition::Japanese);  // 20 cm between FSD 80 and FFD 100
  s->form().calculateButton.UserClick();
  EXPECT_TRUE(s->services.msgBoxes.empty());
  EXPECT_NE(s->form().surfaceDoseSoftLabel.Caption(), "");
}

TEST(ThicknessCheck, DecimalDistancesWhoseGapEqualsTheThicknessPass)
{
  // 100.1 - 80.1 is 19.999999999999986 in binary: the user typed a thickness
  // equal to the gap, and it must pass.
  auto s = StartRegistered(Edition::Japanese);
  MainWindow& f = s->form();
  f.ffdBox.UserType("100.1");
  f.fsdBox.UserType("80.1");
  f.thicknessBox.UserType("20");
  f.calculateButton.UserClick();
  EXPECT_TRUE(s->services.msgBoxes.empty());
  EXPECT_NE(f.surfaceDoseSoftLabel.Caption(), "");
}

TEST(ThicknessCheck, ALargerThicknessIsRefusedAndNothingIsComputed)
{
  for (const std::string thickness : {"20.001", "21", "200"}) {
    auto s = StartRegistered(Edition::Japanese);
    MainWindow& f = s->form();
    f.calculateButton.UserClick();  // a first result on the labels
    const CalculationResult result = s->m().Result;
    const std::string doseShown = f.surfaceDoseSoftLabel.Caption();
    f.thicknessBox.UserType(thickness);
    s->services.ExpectMsgBox("  被写体厚が (FFD-FSD) より大きくなっています  ");
    f.calculateButton.UserClick();
    EXPECT_EQ(s->services.msgBoxes.back().style, ui::vbExclamation) << thickness;
    EXPECT_EQ(s->services.beeps, 0);
    EXPECT_EQ(s->m().Result.EntranceSurfaceDoseSoft, result.EntranceSurfaceDoseSoft);
    // Nothing else changes; the result on show belongs to the old thickness,
    // so the add command refuses it.
    EXPECT_EQ(f.surfaceDoseSoftLabel.Caption(), doseShown);
    EXPECT_TRUE(f.addToTableButton.Enabled());
    s->services.ExpectMsgBox("　計算の後で照射条件が変更されました。もう一度計算して下さい　");
    f.addToTableButton.UserClick();
    EXPECT_EQ(s->program->Results.ResultRowCount, 1);
  }
}

TEST(ThicknessCheck, EnglishMessageAndNoCalculationBeforeIt)
{
  auto s = StartRegistered(Edition::English);
  MainWindow& f = s->form();
  f.fsdBox.UserSetText("85");  // read at Calculate, though never left
  s->services.ExpectMsgBox("  Obbject thickness is larger than (FFD-FSD)  ");
  f.calculateButton.UserClick();
  EXPECT_FALSE(fs::exists(s->dir() / "X_SPCTL.dat"));
  for (ui::Label* label : ResultLabels(f)) EXPECT_EQ(label->Caption(), "") << label->Name();
}

// ---------------------------------------------------------------- error trap

TEST(CalculateErrorTrap, AFailureLeavesNoResultToShowOrAddUntilTheNextSuccess)
{
  auto s = StartRegistered(Edition::Japanese);
  MainWindow& f = s->form();
  f.calculateButton.UserClick();
  f.addToTableButton.UserClick();  // row 1 added: the hand-over is open
  ASSERT_TRUE(f.effectiveDoseButton.Enabled());
  f.calculateButton.UserClick();
  f.fitButton.UserClick();  // the fit dialog open beside
  ASSERT_TRUE(s->program->fitDialog->Visible());

  // 0.3 kV: no photon of the spectrum reaches its first bin (1 keV).
  f.tubeVoltageBox.UserType("0.3");
  s->services.ExpectMsgBox("　???  正しく計算できませんでした  ???   ");
  f.calculateButton.UserClick();
  EXPECT_EQ(s->services.PendingMsgBoxes(), 0u);
  EXPECT_EQ(s->services.beeps, 1);
  for (ui::Label* label : ResultLabels(f)) EXPECT_EQ(label->Caption(), "") << label->Name();
  EXPECT_FALSE(f.addToTableButton.Enabled());
  EXPECT_FALSE(f.fitButton.Enabled());
  // The row added before keeps its hand-over, and the fit dialog stays.
  EXPECT_TRUE(f.effectiveDoseButton.Enabled());
  EXPECT_TRUE(s->program->fitDialog->Visible());
  EXPECT_EQ(s->program->Results.ResultRowCount, 2);
  EXPECT_FALSE(s->program->app.Ended());

  // A measured exposure in use stays on show through a failure: it is an entry.
  f.measuredExposureOption.UserClick();
  s->program->measuredExposureDialog->measuredValueBox.UserType("2.58E-04");
  s->program->measuredExposureDialog->okButton.UserClick();
  s->services.ExpectMsgBox("　???  正しく計算できませんでした  ???   ");
  f.calculateButton.UserClick();
  EXPECT_EQ(f.exposureAt1mLabel.Caption(), "2.58E-4");

  // The next successful calculation enables add and recalculate again.
  f.tubeVoltageBox.UserType("80");
  f.calculateButton.UserClick();
  EXPECT_EQ(s->services.PendingMsgBoxes(), 0u);
  EXPECT_NE(f.surfaceDoseSoftLabel.Caption(), "");
  EXPECT_TRUE(f.addToTableButton.Enabled());
  EXPECT_TRUE(f.fitButton.Enabled());
}

// A result belongs to the condition it was computed from: a box left with a
// new number, another site or a measured exposure entered after the
// calculation makes it stale, and the add command refuses it.
TEST(StaleResult, AChangeOfWhatTheRowCarriesIsRefused)
{
  auto s = StartRegistered(Edition::Japanese);
  MainWindow& f = s->form();
  const std::string changed = "　計算の後で照射条件が変更されました。もう一度計算して下さい　";
  const auto refused = [&] {
    s->services.ExpectMsgBox(changed);
    f.addToTableButton.UserClick();
    EXPECT_EQ(s->services.PendingMsgBoxes(), 0u);
    EXPECT_EQ(s->program->Results.ResultRowCount, 1);
    EXPECT_EQ(f.surfaceDoseSoftLabel.Caption(), "");
    EXPECT_FALSE(f.addToTableButton.Enabled());
  };
  f.calculateButton.UserClick();
  f.tubeCurrentBox.UserType("320");  // left for the add command: 320 mA beside the doses of 200 mA
  refused();

  ASSERT_GE(f.siteCombo.Items().size(), 2u);
  f.siteCombo.UserChoose(0);
  f.calculateButton.UserClick();
  f.siteCombo.UserChoose(1);  // the row would say one site, the hand-over send another
  refused();

  f.calculateButton.UserClick();
  f.measuredExposureOption.UserClick();
  s->program->measuredExposureDialog->measuredValueBox.UserType("2.58E-04");
  s->program->measuredExposureDialog->okButton.UserClick();
  refused();
}

// Steps that change nothing a row carries leave the result addable: printing
// the table, the default output chosen for the next calculation, the table
// shown, and a pass of the focus through a box holding a fitted value.
TEST(StaleResult, PrintingOutputChoiceAndFocusPassesKeepTheResult)
{
  auto s = StartRegistered(Edition::Japanese);
  MainWindow& f = s->form();
  f.calculateButton.UserClick();
  f.addToTableButton.UserClick();  // a row to print

  // A measured exposure, an optional filter and a fitted voltage (78.2 on
  // show, a binary neighbour of it held).
  f.measuredExposureOption.UserClick();
  s->program->measuredExposureDialog->measuredValueBox.UserType("2.58E-04");
  s->program->measuredExposureDialog->okButton.UserClick();
  f.optionalFilterButton.UserClick();
  mainwin::OptionalFilterDialog& filter = *s->program->optionalFilterDialog;
  const std::vector<std::string>& files = filter.materialFileList.Items();
  filter.materialFileList.UserChoose(
      static_cast<int>(std::find(files.begin(), files.end(), "Cu.ele") - files.begin()));
  filter.thicknessBox.UserType("0.1");
  filter.setButton.UserClick();
  f.calculateButton.UserClick();
  f.fitButton.UserClick();
  s->program->fitDialog->byVoltageOption.UserClick();
  s->program->fitDialog->measuredHvlBox.UserType(Format(10.0 * s->m().Result.Hvl1 * 1.03, "0.0000"));
  s->services.ExpectMsgBox(ui::vbOK);  // the fit's "finished"
  s->program->fitDialog->okButton.UserClick();
  ASSERT_EQ(s->services.PendingMsgBoxes(), 0u);
  const CalculationResult fitted = s->m().Result;
  const double voltage = s->m().Condition.TubeVoltage;
  ASSERT_NE(voltage, Val(f.tubeVoltageBox.Text())) << "the fit holds more digits than the box shows";

  s->services.ExpectMsgBox(ui::vbYes);
  s->program->resultWindow->printButton.UserClick();
  f.outputDataOption.UserClick();
  f.showTableButton.UserClick();
  f.tubeVoltageBox.UserFocus();
  f.tubeCurrentBox.UserFocus();
  ASSERT_TRUE(f.addToTableButton.Enabled());
  f.addToTableButton.UserClick();
  EXPECT_EQ(s->services.PendingMsgBoxes(), 0u);
  const results::ResultTable& t = s->program->Results;
  ASSERT_EQ(t.ResultRowCount, 3);
  EXPECT_EQ(t.ResTubeVoltage[2], voltage);
  EXPECT_EQ(t.ResOtherFilterMaterial[2], "Cu");
  EXPECT_EQ(t.ResOutputAt1m[2], fitted.OutputAt1m);
  EXPECT_EQ(t.ResEntranceSurfaceDoseSoft[2], fitted.EntranceSurfaceDoseSoft);

  // The next calculation has no filter (printing switched it off): its row names none.
  f.calculateButton.UserClick();
  f.addToTableButton.UserClick();
  EXPECT_EQ(t.ResOtherFilterMaterial[3], "");
  EXPECT_EQ(t.ResOtherFilterThickness[3], 0.0);
}

// 1000 Gy at the skin is no examination: a slip in mA, s or the measured
// exposure; just below it still computes.
TEST(CalculateErrorTrap, ADoseOf1000GyOrMoreIsRefused)
{
  auto s = StartRegistered(Edition::English);
  MainWindow& f = s->form();
  f.calculateButton.UserClick();
  const CalculationResult& r = s->m().Result;
  const double highest = std::max({r.EntranceSurfaceDoseSoft, r.EntranceSurfaceDoseSkin, r.EntranceSurfaceDoseAir});
  const double perMas = highest / (200 * Val(f.exposureTimeBox.Text()));
  f.exposureTimeBox.UserType(NumberText(0.99e6 / perMas / 200));
  f.calculateButton.UserClick();
  EXPECT_TRUE(f.addToTableButton.Enabled());
  f.exposureTimeBox.UserType(NumberText(1.01e6 / perMas / 200));
  s->services.ExpectMsgBox(
      "  The entrance surface dose exceeds 1000 Gy: check the tube current, the exposure time and the exposure at 1 m  ");
  f.calculateButton.UserClick();
  EXPECT_EQ(s->services.PendingMsgBoxes(), 0u);
  EXPECT_FALSE(f.addToTableButton.Enabled());
  EXPECT_EQ(f.surfaceDoseAirLabel.Caption(), "");
}

TEST(CalculateErrorTrap, AFailureInsideTheRoutinesIsTrappedInTheEnglishEditionToo)
{
  auto s = StartRegistered(Edition::English);
  MainWindow& f = s->form();
  f.tubeVoltageBox.UserSetText("0.3");
  s->services.ExpectMsgBox(" ???  Could not calculate correctly  ??? ");
  f.calculateButton.UserClick();
  EXPECT_EQ(s->services.beeps, 1);
  EXPECT_FALSE(f.addToTableButton.Enabled());
  EXPECT_FALSE(f.fitButton.Enabled());
  EXPECT_EQ(s->m().Condition.SiteName, "");  // the site is taken only after the routines
}

// ---------------------------------------------------------------- after a calculation

TEST(CalculateSuccess, EnablesAddAndRecalculateAndFocusesAdd)
{
  auto s = StartRegistered(Edition::Japanese);
  MainWindow& f = s->form();
  f.calculateButton.UserClick();
  EXPECT_TRUE(f.addToTableButton.Enabled());
  EXPECT_TRUE(f.fitButton.Enabled());
  EXPECT_TRUE(f.addToTableButton.HasFocus());
  EXPECT_FALSE(f.effectiveDoseButton.Enabled());
  EXPECT_FALSE(f.addEffectiveDoseButton.Enabled());
  EXPECT_EQ(s->services.doEvents, 1);
  EXPECT_TRUE(fs::exists(s->dir() / "X_SPCTL.dat"));
  EXPECT_EQ(s->m().Condition.SiteName, "腹部正面");
}

TEST(CalculateSuccess, AFullTableShowsResultsButEnablesNothing)
{
  auto s = StartRegistered(Edition::Japanese);
  MainWindow& f = s->form();
  s->program->Results.ResultRowCount = 16;
  f.calculateButton.UserClick();
  EXPECT_NE(f.surfaceDoseSoftLabel.Caption(), "");
  EXPECT_FALSE(f.addToTableButton.Enabled());
  EXPECT_FALSE(f.fitButton.Enabled());
  EXPECT_TRUE(f.calculateButton.HasFocus());

  s->program->Results.ResultRowCount = 15;  // one row left
  f.calculateButton.UserClick();
  EXPECT_TRUE(f.addToTableButton.Enabled());
}

TEST(CalculateSuccess, AnEmptySiteBecomesOneIdeographicSpace)
{
  auto s = StartRegistered(Edition::Japanese);
  MainWindow& f = s->form();
  f.siteCombo.UserType("");
  f.calculateButton.UserClick();
  EXPECT_EQ(s->m().Condition.SiteName, "　");
  f.siteCombo.UserType("  手関節");
  f.calculateButton.UserClick();
  EXPECT_EQ(s->m().Condition.SiteName, "  手関節");
}

TEST(CalculateSuccess, MeasuredExposureStaysInUseButItsOptionIsCleared)
{
  auto s = StartRegistered(Edition::Japanese);
  MainWindow& f = s->form();
  BeamCalculation& m = s->m();
  // What the measured-exposure dialog leaves: its option, source 1, the value.
  f.measuredExposureOption.UserClick();
  m.Condition.OutputSource = kMeasuredExposure;
  m.Result.OutputAt1m = 2.58E-04;
  f.exposureAt1mLabel.SetCaption("2.58E-4");
  f.calculateButton.UserClick();
  EXPECT_FALSE(f.measuredExposureOption.Value());
  EXPECT_FALSE(f.outputDataOption.Value());
  EXPECT_EQ(m.Condition.OutputSource, kMeasuredExposure);
  EXPECT_EQ(m.Result.OutputAt1m, 2.58E-04);
  EXPECT_EQ(f.exposureAt1mLabel.Caption(), "2.58E-4");
  // The surface dose follows from the measured value at the skin (FSD 80 cm).
  EXPECT_NEAR(m.Result.EntranceSurfaceDoseSoft,
              1000.0 * m.Result.BsfSoft * m.Result.ConvFactorSoft * 2.58E-04 * (100.0 / 80.0) * (100.0 / 80.0),
              1e-9 * m.Result.EntranceSurfaceDoseSoft);
}

TEST(CalculateSuccess, EnglishEnablesTheTableViewToo)
{
  auto s = StartRegistered(Edition::English);
  MainWindow& f = s->form();
  f.showTableButton.SetEnabled(false);
  f.calculateButton.UserClick();
  EXPECT_TRUE(f.showTableButton.Enabled());
  EXPECT_TRUE(f.addToTableButton.Enabled());
}

// ---------------------------------------------------------------- re-reading the boxes

// Every box as an assistive tool sets it: the text changes, the focus stays.
void SetEveryBox(MainWindow& f)
{
  f.targetAngleBox.UserSetText("16");
  f.inherentFilterBox.UserSetText("3.0");
  f.addedAlBox.UserSetText("0.5");
  f.addedCuBox.UserSetText("0.1");
  f.optionalFilterThicknessLabel.SetCaption("0.5");
  f.tubeVoltageBox.UserSetText("90");
  f.tubeCurrentBox.UserSetText("250");
  f.exposureTimeBox.UserSetText("0.04");
  f.ffdBox.UserSetText("110");
  f.fsdBox.UserSetText("85");
  f.thicknessBox.UserSetText("22");
  f.fieldLongSideBox.UserSetText("30.5");
  f.fieldShortSideBox.UserSetText("25.4");
}

// What a box shows is what is computed, however its text got there; the
// English edition also reads the optional filter's thickness label again.
TEST(ReadingBoxes, EveryBoxTheUserChangedIsReadAtCalculateLeftOrNot)
{
  for (const Edition edition : {Edition::English, Edition::Japanese}) {
    auto s = StartRegistered(edition);
    MainWindow& f = s->form();
    f.calculateButton.UserClick();
    SetEveryBox(f);
    ASSERT_TRUE(f.addToTableButton.HasFocus());
    s->m().OtherFilter.OtherFilterOn = 1;  // the thickness label counts for a filter in the beam
    f.calculateButton.UserClick();
    const ExposureCondition& c = s->m().Condition;
    EXPECT_EQ(c.TargetAngle, 16);
    EXPECT_DOUBLE_EQ(c.InherentFilterAl, 0.3);
    EXPECT_DOUBLE_EQ(c.AddedFilterAl, 0.05);
    EXPECT_DOUBLE_EQ(c.AddedFilterCu, 0.01);
    EXPECT_DOUBLE_EQ(s->m().OtherFilter.OtherFilterThickness, edition == Edition::English ? 0.05 : 0.0);
    EXPECT_EQ(c.TubeVoltage, 90);
    EXPECT_EQ(c.TubeCurrent, 250);
    EXPECT_EQ(c.ExposureTime, 0.04);
    EXPECT_EQ(c.FFD, 110);
    EXPECT_EQ(c.FSD, 85);
    EXPECT_EQ(c.ObjectThickness, 22);
    EXPECT_EQ(c.FieldLength, FieldSide(30.5));
    EXPECT_EQ(c.FieldWidth, FieldSide(25.4));
    EXPECT_TRUE(s->services.msgBoxes.empty());

    // Set again after calculating, the box makes the result stale for Add.
    f.tubeCurrentBox.UserSetText("300");
    s->services.ExpectMsgBox(std::string(EntryTextsFor(edition).ConditionChangedSinceCalculation));
    f.addToTableButton.UserClick();
    EXPECT_EQ(s->program->Results.ResultRowCount, 1);
    EXPECT_EQ(c.TubeCurrent, 300);
  }
}

// A box still showing the value it was given keeps the value's every digit,
// in the English edition's reading at Calculate too.
TEST(ReadingBoxes, ABoxAsShownKeepsItsExactValue)
{
  auto s = StartRegistered(Edition::English);
  MainWindow& f = s->form();
  const double fitted = std::nextafter(78.2, 79.0);
  s->m().Condition.TubeVoltage = fitted;
  f.tubeVoltageBox.SetText("78.2");
  f.tubeVoltageBox.UserFocus();
  f.tubeCurrentBox.UserFocus();
  f.calculateButton.UserClick();
  EXPECT_EQ(s->m().Condition.TubeVoltage, fitted);
  f.tubeVoltageBox.UserType("78.2");  // typed over with the same text: still as shown
  f.calculateButton.UserClick();
  EXPECT_EQ(s->m().Condition.TubeVoltage, fitted);
}

// ---------------------------------------------------------------- end to end

class NullPort final : public WindowPort {
public:
  void SetLabelCaption(ResultLabel, std::string_view) override {}
  std::string MainBoxText(MainBox) const override { return {}; }
  void SetMainBoxText(MainBox, std::string_view) override {}
  std::string FitBoxText(FitBox) const override { return {}; }
  void DoEvents() override {}
  void ShowMessage(std::string_view, MsgIcon, MsgTitle) override {}
  void Beep() override {}
};

// A computing module of its own on the same tables, given the condition
// directly: what the core computes for it.
struct Reference {
  Reference(Edition edition, const fs::path& folder) : module(edition, folder, port)
  {
    module.DiffBsf = LoadDiffBsfTables(folder);
    module.Attenuation = LoadAttenuationData(folder);
    module.Output = ReadOutputDataFile(folder / kDefaultOutputDataFileName);
    if (edition == Edition::Japanese) module.Atr = LoadAtrData(folder);
    ExposureCondition& c = module.Condition;
    c.TargetAngle = 12;
    c.InherentFilterAl = 0.25;
    c.AddedFilterAl = 0.1;
    c.AddedFilterCu = 0;
    c.TubeVoltage = 75;
    c.TubeCurrent = 200;
    c.ExposureTime = edition == Edition::Japanese ? 0.05 : 0.1;
    c.FFD = 100;
    c.FSD = 80;
    c.ObjectThickness = 20;
    c.FieldLength = 43.2;
    c.FieldWidth = 35.6;
    c.FieldShape = kRectangularField;
    c.RectificationType = kConstantPotential;
    c.OutputSource = kOutputDataTable;
    module.Phantom.BsfMethod = kFlatSurface;
    module.Phantom.PhantomModel = 0;
    module.Phantom.HeadFlag = 0;
  }
  const CalculationResult& Compute()
  {
    module.CalcSpectrum();
    module.CalcExposureFromOutput();
    module.CalcBsfAndSurfaceDose();
    return module.Result;
  }
  NullPort port;
  BeamCalculation module;
};

void ExpectLabelsShow(MainWindow& f, const CalculationResult& r, bool withAtr)
{
  EXPECT_EQ(f.hvlLabel.Caption(), Format(10.0 * r.Hvl1, "#0.000"));  // mm Al
  EXPECT_EQ(f.effectiveEnergyLabel.Caption(), Format(r.EffectiveEnergy, "#00.00"));
  EXPECT_EQ(f.atrIndexLabel.Caption(), withAtr ? Format(r.AtrIndex, "0.000") : "");
  EXPECT_EQ(f.exposureAt1mLabel.Caption(), Format(r.OutputAt1m, "0.00E+0"));
  EXPECT_EQ(f.convFactorSoftLabel.Caption(), Format(r.ConvFactorSoft, "#00.00"));
  EXPECT_EQ(f.convFactorSkinLabel.Caption(), Format(r.ConvFactorSkin, "#00.00"));
  EXPECT_EQ(f.bsfSoftLabel.Caption(), Format(r.BsfSoft, "#0.000"));
  EXPECT_EQ(f.bsfSkinLabel.Caption(), Format(r.BsfSkin, "#0.000"));
  EXPECT_EQ(f.bsfAirLabel.Caption(), Format(r.BsfAir, "#0.000"));
  EXPECT_EQ(f.surfaceDoseSoftLabel.Caption(), Format(r.EntranceSurfaceDoseSoft, "#0.00"));
  EXPECT_EQ(f.surfaceDoseSkinLabel.Caption(), Format(r.EntranceSurfaceDoseSkin, "#0.00"));
  EXPECT_EQ(f.surfaceDoseAirLabel.Caption(), Format(r.EntranceSurfaceDoseAir, "#0.00"));
}

TEST(EndToEnd, TheDefaultConditionShowsWhatTheComputingCoreGives)
{
  for (const Edition edition : {Edition::Japanese, Edition::English}) {
    auto s = StartRegistered(edition);
    MainWindow& f = s->form();
    f.calculateButton.UserClick();
    ASSERT_TRUE(s->services.msgBoxes.empty());

    Reference ref(edition, s->dir());
    const CalculationResult& r = ref.Compute();
    ExpectLabelsShow(f, r, edition == Edition::Japanese);
    EXPECT_EQ(s->m().Result.EntranceSurfaceDoseSoft, r.EntranceSurfaceDoseSoft);

    // Plausible for 75 kV behind 3.5 mm Al, a 43 x 36 cm film at 1 m and the
    // skin at 80 cm (published tables give an HVL near 3 mm Al, effective
    // energy near 33 keV, f-factor for soft tissue near 36.5 Gy per C/kg and
    // a backscatter factor near 1.4 for such a field).
    EXPECT_GT(r.Hvl1, 0.23);
    EXPECT_LT(r.Hvl1, 0.38);
    EXPECT_GT(r.EffectiveEnergy, 28.0);
    EXPECT_LT(r.EffectiveEnergy, 40.0);
    EXPECT_GT(r.ConvFactorSoft, 34.0);
    EXPECT_LT(r.ConvFactorSoft, 38.5);
    EXPECT_NEAR(r.ConvFactorAir, 33.97, 0.35);
    EXPECT_GT(r.BsfSoft, 1.25);
    EXPECT_LT(r.BsfSoft, 1.55);
    // The dose at the skin by hand: exposure at 1 m carried to 80 cm, times
    // the conversion factor and the backscatter factor, in mGy.
    EXPECT_NEAR(r.EntranceSurfaceDoseSoft, 1000.0 * r.OutputAt1m * 1.5625 * r.ConvFactorSoft * r.BsfSoft,
                1e-9 * r.EntranceSurfaceDoseSoft);
    EXPECT_GT(r.EntranceSurfaceDoseSoft, 0.2);
    EXPECT_LT(r.EntranceSurfaceDoseSoft, 4.0);
  }
}

TEST(EndToEnd, AConditionEnteredThroughTheWindowEqualsTheSameConditionGivenDirectly)
{
  auto s = StartRegistered(Edition::Japanese);
  MainWindow& f = s->form();
  f.inherentFilterBox.UserType("2");
  f.addedAlBox.UserType("2.0");
  f.addedCuBox.UserType("0.1");
  f.tubeVoltageBox.UserType("100");
  f.tubeCurrentBox.UserType("320");
  f.exposureTimeBox.UserType("0.02");
  f.ffdBox.UserType("150");
  f.fsdBox.UserType("130");
  f.threePhaseOption.UserClick();
  s->services.ExpectMsgBox(ui::vbOK);
  f.fieldPresetCombo.UserChoose(10);  // circular field, 10 cm diameter at FFD
  f.fieldLongSideBox.UserType("15");
  f.headOption.UserClick();  // head
  f.calculateButton.UserClick();
  ASSERT_EQ(s->services.msgBoxes.size(), 1u);

  Reference ref(Edition::Japanese, s->dir());
  ExposureCondition& c = ref.module.Condition;
  // The boxes hold millimetres: the stores multiply by 0.1 (0.1 x 0.1 is not
  // the double nearest 0.01).
  c.InherentFilterAl = 2 * 0.1;
  c.AddedFilterAl = 2 * 0.1;
  c.AddedFilterCu = 0.1 * 0.1;
  c.TubeVoltage = 100;
  c.TubeCurrent = 320;
  c.ExposureTime = 0.02;
  c.FFD = 150;
  c.FSD = 130;
  c.RectificationType = kThreePhase12Peak;
  c.FieldShape = kCircularField;
  c.FieldLength = 15;
  c.FieldWidth = 0;
  ref.module.Phantom.HeadFlag = 1;
  ref.module.Phantom.PhantomModel = 3;
  const CalculationResult& r = ref.Compute();
  ExpectLabelsShow(f, r, true);
  EXPECT_EQ(s->m().Result.BsfSoft, r.BsfSoft);
  EXPECT_EQ(s->m().Result.Hvl1, r.Hvl1);
  // A small field on the head scatters back less than the large body field.
  Reference large(Edition::Japanese, s->dir());
  EXPECT_LT(r.BsfSoft, large.Compute().BsfSoft);
}

TEST(EndToEnd, AFieldEdgeOnAWholeMillimetreAtTheSkinKeepsItsRing)
{
  // At the default 75 kV each of these lost its last whole ring and showed
  // 1.400, 1.318 and 1.164.
  const struct {
    const char *length, *width, *ffd, *fsd, *bsf;
  } cases[] = {{"35.6", "28.0", "100", "70", "1.401"},
               {"12", "12", "100", "70", "1.321"},
               {"4.8", "4.8", "60", "32.5", "1.173"}};
  for (const auto& c : cases) {
    auto s = StartRegistered(Edition::English);
    MainWindow& f = s->form();
    f.fieldPresetCombo.UserChoose(9);  // a size of the user's
    f.fieldLongSideBox.UserType(c.length);
    f.fieldShortSideBox.UserType(c.width);
    f.ffdBox.UserType(c.ffd);
    f.fsdBox.UserType(c.fsd);
    f.calculateButton.UserClick();
    EXPECT_TRUE(s->services.msgBoxes.empty());
    EXPECT_EQ(f.bsfSoftLabel.Caption(), c.bsf) << c.length << " x " << c.width << " at " << c.ffd << " / " << c.fsd;
  }
}

}  // namespace
}  // namespace vorn::testing
