// Start-up of the depth-dose program in its graph window's load event: the
// order of its steps, the 40 cm check both ways, and start-ups that stop on a
// missing, short or malformed data file.
#include <string>
#include <vector>

#include "tests/depthdose_ui/pdd_ui_fixture.h"
#include "text/depthdose_texts.h"

namespace vorn::pdd::test {
namespace {

using Calls = std::vector<std::string>;

using Startup = PddWindowTest;

TEST_F(Startup, ReadsComputesDrawsAndFillsTheHiddenOrganWindowInOrder)
{
  // Started is used wherever no message box is expected; the tests that expect one call Make,
  // queue the answers on services_, and only then call Start.
  DepthDoseProgram& program = Started(Edition::English);
  // One yield after the hand-over file, one after the tables, one after the computation.
  EXPECT_EQ(services_.calls, (Calls{"DoEvents", "DoEvents", "DoEvents"}));
  EXPECT_TRUE(graph().Visible());
  EXPECT_EQ(graph().Caption(), "Central-Axis Depth Dose for Diagnostic X-rays");
  EXPECT_TRUE(graph().effectiveDoseButton.Enabled());
  // The caption keeps one blank on each side of the text, so a comparison against a trimmed string
  // fails.
  EXPECT_EQ(graph().surfaceDoseLabel.Caption(), " Surface Dose = 1.2 mGy ");
  // The three readout boxes start empty; the English test below shows the cursor readouts stay
  // hidden until the mouse first moves.
  EXPECT_EQ(graph().doseBox.Text(), "");
  EXPECT_EQ(graph().nearDepthBox.Text(), "");
  EXPECT_EQ(graph().farDepthBox.Text(), "");
  // Pins the two module flags at the values the load event leaves them in.
  EXPECT_EQ(module().KeyStepOn, 0);
  EXPECT_EQ(module().MouseReadOn, 1);
  // Row 3 must read exactly 100.0 at slab 1; the 40 cm tests read the same row at slab 80, and
  // their comment gives 80 slabs for 40 cm, so each slab is 0.5 cm.
  EXPECT_DOUBLE_EQ(module().PddTable[3][1], 100.0);
  // The scratch table is written by a start-up that succeeds; StartupStops checks it is absent
  // when the start-up stops.
  EXPECT_TRUE(fs::exists(File("PDD_tempDATA.txt")));
  // At least one line item in the graph picture shows that the curve was drawn during the load.
  EXPECT_FALSE(ui::LineItems(graph().graphPicture.Items()).empty());

  // The organ window is loaded but hidden, its rows filled for Abdomen-F at 20 cm:
  // red marrow from 0.45 to 0.9 of the thickness, 43 %.
  ASSERT_TRUE(program.effectiveDoseWindow.Exists());
  EXPECT_FALSE(organs().Visible());
  // Row 1 is the red-marrow row: 0.45 x 20 = 9.0 and 0.9 x 20 = 18.0, each shown with one decimal.
  EXPECT_EQ(organs().organRows[1].check.Value(), ui::vbChecked);
  EXPECT_EQ(organs().organRows[1].nearDepthBox.Text(), "9.0");
  EXPECT_EQ(organs().organRows[1].farDepthBox.Text(), "18.0");
  // The percentage is shown without decimals, unlike the depths.
  EXPECT_EQ(organs().organRows[1].percentBox.Text(), "43");
  // Breast is not in the field at this site: the row stays reset.
  EXPECT_EQ(organs().organRows[0].check.Value(), ui::vbUnchecked);
  // A reset row shows "0", not "0.0", so the two formats must not be mixed.
  EXPECT_EQ(organs().organRows[0].nearDepthBox.Text(), "0");
  // Exit skin, mode 2 (from the exit surface): 20 - 0.2 and 20 - 0.
  EXPECT_EQ(organs().organRows[12].nearDepthBox.Text(), "19.8");
  EXPECT_EQ(organs().organRows[12].farDepthBox.Text(), "20.0");
}

TEST_F(Startup, SurfaceDoseShowsInItsShortestForm)
{
  // The dose is given as text, so the test controls the exact characters in the hand-over;
  // "12.340" must lose its trailing zero and show as 12.34.
  Started(Edition::English, {.dose = "12.340"});
  EXPECT_EQ(graph().surfaceDoseLabel.Caption(), " Surface Dose = 12.34 mGy ");
}

TEST_F(Startup, JapaneseEditionKeepsTheEnglishGraphWordsAndShowsThePercentageBoxes)
{
  Started(Edition::Japanese);
  // The window title and the surface-dose label stay in English in the Japanese edition; only the
  // button, the hint and the font change.
  EXPECT_EQ(graph().Caption(), "Central-Axis Depth Dose for Diagnostic X-rays");
  EXPECT_EQ(graph().surfaceDoseLabel.Caption(), " Surface Dose = 1.2 mGy ");
  EXPECT_EQ(graph().effectiveDoseButton.Caption(), "実効線量の概算へ進む");
  EXPECT_EQ(graph().mouseHintCaption.Caption(), "グラフ上でマウスカーソルを動かすと、深部線量が表示されます");
  EXPECT_EQ(graph().Font().name, "メイリオ");
  // In the Japanese edition the separator and the three percentage boxes are visible from the
  // start, whereas the English edition hides them until a mouse move.
  EXPECT_TRUE(graph().depthSeparatorCaption.Visible());
  EXPECT_EQ(graph().depthSeparatorCaption.Caption(), "～");
  EXPECT_TRUE(graph().totalPercentBox.Visible());
  EXPECT_TRUE(graph().primaryPercentBox.Visible());
  EXPECT_TRUE(graph().scatterPercentBox.Visible());
  EXPECT_FALSE(graph().depthCaption.Visible());
  // The depth-axis label differs by edition: "soft-tissue" here, "water" in English.
  EXPECT_NE(ui::FindText(graph().graphPicture.Items(), "depth in soft-tissue [cm]"), nullptr);
  EXPECT_EQ(ui::FindText(graph().graphPicture.Items(), "depth in water [cm]"), nullptr);
}

TEST_F(Startup, EnglishEditionHidesTheCursorReadoutsUntilTheFirstMouseMove)
{
  Started(Edition::English);
  EXPECT_EQ(graph().effectiveDoseButton.Caption(), "Estimation of Effective Dose");
  EXPECT_EQ(graph().mouseHintCaption.Caption(), "Depth dose is indicated, when the mouse is moved on the graph");
  EXPECT_EQ(graph().Font().name, "Times New Roman");
  // Every cursor readout, caption and level line must be hidden after an English start-up.
  for (const ui::Control* c :
       std::vector<const ui::Control*>{&graph().totalPercentBox, &graph().primaryPercentBox, &graph().scatterPercentBox,
                                       &graph().depthSeparatorCaption, &graph().depthCaption, &graph().totalLevelLine,
                                       &graph().depthLine, &graph().primaryLevelLine, &graph().scatterLevelLine}) {
    // The control's name is streamed so that a failure says which control was visible.
    EXPECT_FALSE(c->Visible()) << c->Name();
  }
  EXPECT_NE(ui::FindText(graph().graphPicture.Items(), "depth in water [cm]"), nullptr);
}

TEST_F(Startup, ExactlyFortyCentimetresPassesWithoutAQuestion)
{
  // Exactly 40 cm is not over the limit, so no question is asked and Started, which expects no
  // message box, succeeds.
  Started(Edition::English, {.thickness = 40});
  EXPECT_TRUE(graph().effectiveDoseButton.Enabled());
  EXPECT_DOUBLE_EQ(module().InObjectThickness, 40.0);
}

TEST_F(Startup, AcceptingFortyCentimetresComputesWithFortyAndEnablesTheButton)
{
  // 40.1 cm is just over the limit; Make builds the program without starting it, so the two
  // answers can be queued first.
  Make(Edition::English, {.thickness = 40.1});
  // Answers are consumed in the order queued; the first box is OK-only, so no answer is given for
  // it.
  services_.ExpectMsgBox("Effective dose can't be calculated because body thickness exceeds 40 cm");
  services_.ExpectMsgBox("Does the thickness be assumed 40 cm and the effective dose be calculated ?", ui::vbOK);
  program_->Start();
  // Both queued boxes must have been shown, so neither question was skipped.
  ASSERT_EQ(services_.PendingMsgBoxes(), 0u);
  // The questions come after the hand-over is read and before the tables are.
  EXPECT_EQ(services_.calls,
            (Calls{"DoEvents", "MsgBox Effective dose can't be calculated because body thickness exceeds 40 cm",
                   "MsgBox Does the thickness be assumed 40 cm and the effective dose be calculated ?", "DoEvents",
                   "DoEvents"}));
  // The first box only informs (exclamation, OK only); the second asks (OK and Cancel).
  EXPECT_EQ(services_.msgBoxes[0].style, ui::vbExclamation | ui::vbOKOnly);
  EXPECT_EQ(services_.msgBoxes[1].style, ui::vbOKCancel);
  // The title is the graph window's English caption, even in the Japanese edition (see the
  // Japanese test below).
  EXPECT_EQ(services_.msgBoxes[0].title, "Central-Axis Depth Dose for Diagnostic X-rays");  // the window's title
  // Accepting replaces the thickness itself with 40, so every later step, including the organ
  // depths, uses 40.
  EXPECT_DOUBLE_EQ(module().InObjectThickness, 40.0);
  EXPECT_TRUE(graph().effectiveDoseButton.Enabled());
  EXPECT_GT(module().PddTable[3][80], 0.0);  // 80 slabs for 40 cm
  // The organ depths use 40 cm: red marrow 0.45 and 0.9 of it.
  EXPECT_EQ(organs().organRows[1].nearDepthBox.Text(), "18.0");
  EXPECT_EQ(organs().organRows[1].farDepthBox.Text(), "36.0");
}

TEST_F(Startup, CancellingKeepsTheThicknessAndDisablesTheButton)
{
  // 45 cm, answered with Cancel: the start-up goes on with the thickness as given.
  Make(Edition::English, {.thickness = 45});
  services_.ExpectMsgBox("Effective dose can't be calculated because body thickness exceeds 40 cm");
  services_.ExpectMsgBox("Does the thickness be assumed 40 cm and the effective dose be calculated ?", ui::vbCancel);
  program_->Start();
  // Cancelling does not end the program; only the effective-dose button is disabled.
  EXPECT_FALSE(program_->app.Ended());
  EXPECT_DOUBLE_EQ(module().InObjectThickness, 45.0);
  EXPECT_FALSE(graph().effectiveDoseButton.Enabled());
  EXPECT_TRUE(graph().Visible());
  // Slab 80 lies at 40 cm, inside a 45 cm object, so it is filled even though the thickness was
  // kept.
  EXPECT_GT(module().PddTable[3][80], 0.0);  // the curve is computed all the same
  EXPECT_EQ(organs().organRows[1].farDepthBox.Text(), "40.5");  // 0.9 x 45
}

TEST_F(Startup, JapaneseThicknessQuestionsUseTheirOwnTexts)
{
  // 40.5 cm also triggers the questions; Cancel is queued, so the button must end disabled.
  Make(Edition::Japanese, {.thickness = 40.5});
  services_.ExpectMsgBox("体厚が40cmを超えているため実効線量を計算できません。");
  services_.ExpectMsgBox("体厚を40cmとして計算しますか？", ui::vbCancel);
  program_->Start();
  EXPECT_EQ(services_.PendingMsgBoxes(), 0u);
  EXPECT_EQ(services_.msgBoxes[0].title, "Central-Axis Depth Dose for Diagnostic X-rays");
  EXPECT_FALSE(graph().effectiveDoseButton.Enabled());
}

TEST_F(Startup, SiteNameWithACommaIsCutThereAndItsOrganFileFound)
{
  Started(Edition::English, {.site = "Chest-Frontal,standing"});
  // Only the text before the first comma is kept as the site name, and it is that text that finds
  // the organ file.
  EXPECT_EQ(module().InSiteName, "Chest-Frontal");
  EXPECT_EQ(organs().organRows[0].check.Value(), ui::vbChecked);  // the breast lies in a frontal chest field
  EXPECT_EQ(organs().organRows[0].nearDepthBox.Text(), "16.0");           // 0.8 x 20
}

TEST_F(Startup, MissingOrganFileIsToldOverTheFinishedGraph)
{
  // No organ file exists for "Knee", so the rows cannot be filled.
  Make(Edition::English, {.site = "Knee"});
  // The rows stay open to typing, and the message says so.
  const std::string told =
      "There is no data of Knee\n"
      "Tick the organs in the irradiated volume and type their depths and percentages into the table.";
  services_.ExpectMsgBox(told);
  program_->Start();
  EXPECT_EQ(services_.PendingMsgBoxes(), 0u);
  // The message is the last call, after the final yield, so it appears over the finished graph.
  EXPECT_EQ(services_.calls.back(), "MsgBox " + told);
  EXPECT_EQ(services_.msgBoxes[0].style, ui::vbOKOnly);
  EXPECT_FALSE(program_->app.Ended());
  EXPECT_TRUE(graph().Visible());
  // Every row is reset: unchecked, with "0" as its near depth.
  for (const OrganRowControls& row : organs().organRows) {
    EXPECT_EQ(row.check.Value(), ui::vbUnchecked);
    EXPECT_EQ(row.nearDepthBox.Text(), "0");
  }
}

// A computation that fails tells the fixed text and, on the next line, the
// file or value that failed; the graph and the organ rows stay, but no
// effective dose can be estimated, so nothing (not 0.000) is handed back.
struct FailedComputation {
  // Used as the test's name by the name generator and by PrintTo.
  const char* name;
  const char* named;  // what the message must name
  // Hand-over values that override the fixture's defaults; {} keeps them all.
  HandoverValues values;
  // Optional; nullptr where the values alone make the computation fail.
  void (*spoil)(PddWindowTest&);
};
// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const FailedComputation& f, std::ostream* os) { *os << f.name; }

class ComputationFails : public PddWindowTest, public ::testing::WithParamInterface<FailedComputation> {
public:
  static void RemoveKernel(PddWindowTest& t) { fs::remove(t.File("PDS-data/50.dat")); }
  // The first line of the hand-over, the spectrum left as a 75 kV one.
  static void Kilovolt(PddWindowTest& t, const char* line)
  {
    // Replaces the first line up to its '\r' and keeps the rest, '\r' included; a file without
    // '\r' makes find return npos and substr throw std::out_of_range.
    std::string text = t.ReadFile("Vorn2PDD.dat");
    t.WriteFile("Vorn2PDD.dat", line + text.substr(text.find('\r')));
  }
  static void ZeroKilovolt(PddWindowTest& t) { Kilovolt(t, " 0 "); }
  static void TenKilovolt(PddWindowTest& t) { Kilovolt(t, " 10 "); }  // no photon of 10.5 keV or more
  // The end of the 19th line is found first, then the text before the first comma is replaced by
  // "18" and everything after that line is dropped.
  static void AttenuationTo60keV(PddWindowTest& t)  // for a 75 kV beam
  {
    const std::string text = t.ReadFile("ICRUSoft.dat");
    std::size_t end = 0;
    // After the loop, end is the offset just past the 19th '\n'.
    for (int line = 0; line < 19; ++line) end = text.find('\n', end) + 1;
    t.WriteFile("ICRUSoft.dat", "18" + text.substr(text.find(','), end - text.find(',')));
  }
};

TEST_P(ComputationFails, NamesWhatFailedAndAllowsNoEffectiveDose)
{
  // The stale result must be deleted by the failed start-up (checked below), so a later reader
  // cannot take it for this run's dose.
  WriteFile("Eff-Dose.dat", "Effective dose (mSv)\r\n0.186\r\n");  // left by an earlier run
  Make(Edition::English, GetParam().values);
  // The spoiler runs after Make because it edits the files Make has put in place.
  if (GetParam().spoil) GetParam().spoil(*this);
  // Only the answer is queued; the text is not known in advance and is checked piece by piece
  // below.
  services_.ExpectMsgBox(ui::vbOK);
  program_->Start();
  ASSERT_EQ(services_.msgBoxes.size(), 1u);
  const std::string& text = services_.msgBoxes[0].text;
  // rfind at position 0 is a starts-with test: the fixed text must open the message.
  EXPECT_EQ(text.rfind("It couldn't be calculated right\n", 0), 0u) << text;
  EXPECT_NE(text.find(GetParam().named), std::string::npos) << text;
  EXPECT_EQ(services_.msgBoxes[0].style, ui::vbOKOnly);
  // The last call is a yield, not the message, so the start-up continued past the failure.
  EXPECT_EQ(services_.calls.back(), "DoEvents");  // the start-up went on
  EXPECT_FALSE(program_->app.Ended());
  EXPECT_TRUE(graph().Visible());
  // 9.0 is 0.45 of the default 20 cm, as in the first test.
  EXPECT_EQ(organs().organRows[1].nearDepthBox.Text(), "9.0");  // the organ rows are still filled

  EXPECT_FALSE(graph().effectiveDoseButton.Enabled());
  EXPECT_FALSE(fs::exists(File("Eff-Dose.dat")));
  // The window's OK, reached anyway, writes nothing.
  organs().Show();
  services_.ExpectMsgBox("It couldn't be calculated right");
  // OK shows the fixed text alone and must neither write Eff-Dose.dat nor fill the total.
  organs().okButton.UserClick();
  EXPECT_EQ(services_.PendingMsgBoxes(), 0u);
  EXPECT_FALSE(fs::exists(File("Eff-Dose.dat")));
  EXPECT_EQ(organs().totalLabel.Caption(), "");
}

// The name generator uses each case's name, so every name must consist only of letters, digits and
// underscores for gtest to accept it.
INSTANTIATE_TEST_SUITE_P(
    Startup, ComputationFails,
    ::testing::Values(FailedComputation{"MissingKernel", "50.dat", {}, ComputationFails::RemoveKernel},
                      FailedComputation{"ShortAttenuationTable", "ICRUSoft.dat", {}, ComputationFails::AttenuationTo60keV},
                      FailedComputation{"ZeroKilovolt", "tube voltage", {}, ComputationFails::ZeroKilovolt},
                      FailedComputation{"NoPhotonAbove10keV", "tube voltage", {}, ComputationFails::TenKilovolt},
                      FailedComputation{"ZeroFfd", "FFD", {.FFD = 0}, nullptr},
                      FailedComputation{"ZeroFsd", "FSD", {.FSD = 0}, nullptr},
                      FailedComputation{"NegativeSurfaceDose", "entrance surface dose in Vorn2PDD.dat is -1.5 mGy",
                                        {.dose = "-1.500"}, nullptr}),
    [](const ::testing::TestParamInfo<FailedComputation>& p) { return std::string(p.param.name); });

// The Japanese edition tells the cause in its own words, the numbers in place.
TEST_F(PddWindowTest, AFailedComputationIsToldInTheEditionsWords)
{
  // An FFD of 0 makes the computation fail in the Japanese edition.
  Make(Edition::Japanese, {.FFD = 0});
  services_.ExpectMsgBox(ui::vbOK);
  program_->Start();
  ASSERT_EQ(services_.msgBoxes.size(), 1u);
  // The cause names the file, the value and its unit in Japanese, after the edition's fixed first
  // line.
  EXPECT_EQ(services_.msgBoxes[0].text, "正しく計算できませんでした。\nVorn2PDD.dat の FFD が 0 cm です。0 より大きい値が必要です");
  // %1 and %2 take "a" and "b" in any order; %3 has no value and is left as written.
  EXPECT_EQ(FillIn("%2 x %1 %3%", {"a", "b"}), "b x a %3%");  // a missing value leaves its mark as it stands
}

// A start-up that cannot read its data ends the program with one message
// (critical icon) that names the file; no window is shown.
struct BrokenStart {
  const char* name;
  // Checked as a substring, so the message may add other text around the file name.
  const char* file;       // the file the message must name
  void (*spoil)(PddWindowTest&);
};
// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const BrokenStart& b, std::ostream* os) { *os << b.name; }

class StartupStops : public PddWindowTest, public ::testing::WithParamInterface<BrokenStart> {
public:
  static void RemoveHandover(PddWindowTest& t) { fs::remove(t.File("Vorn2PDD.dat")); }
  // Writes the hand-over again through the fixture's writer with default values and 307 as its
  // last argument.
  static void ShortHandover(PddWindowTest& t) { WriteHandoverFile(t.File(""), {}, 307); }
  static void TextInHandover(PddWindowTest& t)
  {
    std::string text = t.ReadFile("Vorn2PDD.dat");
    // The 4 characters of " 80 ", spaces included, become "eighty", so that line no longer holds a
    // number.
    text.replace(text.find(" 80 "), 4, "eighty");  // the FSD line
    t.WriteFile("Vorn2PDD.dat", text);
  }
  static void RemoveAttenuation(PddWindowTest& t) { fs::remove(t.File("ICRUSoft.dat")); }
  static void TooManyAttenuationRows(PddWindowTest& t)
  {
    std::string text = t.ReadFile("ICRUSoft.dat");
    // Everything before the first comma becomes "38"; the rest of the file is kept.
    text.replace(0, text.find(','), "38");
    t.WriteFile("ICRUSoft.dat", text);
  }
  static void ShortAttenuation(PddWindowTest& t)
  {
    const std::string text = t.ReadFile("ICRUSoft.dat");
    // Halving the file cuts it in the middle of its rows.
    t.WriteFile("ICRUSoft.dat", text.substr(0, text.size() / 2));
  }
  static void RemovePrimary(PddWindowTest& t) { fs::remove(t.File("Primary.dat")); }
  static void ZeroPrimary(PddWindowTest& t)
  {
    std::string text = t.ReadFile("Primary.dat");
    // The first "20," is taken as the start of the line to change.
    const std::size_t line3 = text.find("20,");
    // The line up to its '\n' becomes "20,0\r", so "20,x\r\n" becomes "20,0\r\n" and the line end
    // stays intact.
    text.replace(line3, text.find('\n', line3) - line3, "20,0\r");
    t.WriteFile("Primary.dat", text);
  }
  // Only two rows remain, each ended with "\r\n".
  static void ShortPrimary(PddWindowTest& t) { t.WriteFile("Primary.dat", "10,49.9\r\n15,21.0\r\n"); }
};

TEST_P(StartupStops, WithAMessageNamingTheFile)
{
  Make(Edition::English);
  // Every StartupStops case has a spoiler, so there is no null check here, unlike in
  // ComputationFails.
  GetParam().spoil(*this);
  services_.ExpectMsgBox(ui::vbOK);
  program_->Start();
  ASSERT_EQ(services_.msgBoxes.size(), 1u);
  const ui::MsgBoxCall& box = services_.msgBoxes[0];
  EXPECT_NE(box.text.find(GetParam().file), std::string::npos) << box.text;
  EXPECT_EQ(box.text.rfind("The depth dose cannot be calculated", 0), 0u) << box.text;
  // A stop uses the critical style, unlike the OK-only message of a failed computation.
  EXPECT_EQ(box.style, ui::vbCritical);
  // Unlike a failed computation, a stop ends the program: no graph, no organ window and no scratch
  // table.
  EXPECT_TRUE(program_->app.Ended());
  EXPECT_FALSE(graph().Visible());
  EXPECT_FALSE(program_->effectiveDoseWindow.Exists());
  EXPECT_FALSE(fs::exists(File("PDD_tempDATA.txt")));
}

INSTANTIATE_TEST_SUITE_P(
    Files, StartupStops,
    ::testing::Values(BrokenStart{"MissingHandover", "Vorn2PDD.dat", &StartupStops::RemoveHandover},
                      BrokenStart{"ShortHandover", "Vorn2PDD.dat", &StartupStops::ShortHandover},
                      BrokenStart{"TextInHandover", "Vorn2PDD.dat", &StartupStops::TextInHandover},
                      BrokenStart{"MissingAttenuation", "ICRUSoft.dat", &StartupStops::RemoveAttenuation},
                      BrokenStart{"ThirtyEightRows", "ICRUSoft.dat", &StartupStops::TooManyAttenuationRows},
                      BrokenStart{"ShortAttenuation", "ICRUSoft.dat", &StartupStops::ShortAttenuation},
                      BrokenStart{"MissingPrimary", "Primary.dat", &StartupStops::RemovePrimary},
                      BrokenStart{"ZeroPrimary", "Primary.dat", &StartupStops::ZeroPrimary},
                      BrokenStart{"ShortPrimary", "Primary.dat", &StartupStops::ShortPrimary}),
    [](const ::testing::TestParamInfo<BrokenStart>& p) { return std::string(p.param.name); });

TEST_F(Startup, TheStopMessageSpeaksTheEditionsLanguage)
{
  Make(Edition::Japanese);
  // Primary.dat is removed after Make and before Start, so the stop happens while the data is
  // being read.
  fs::remove(File("Primary.dat"));
  services_.ExpectMsgBox("データファイルを読めないため、深部線量を計算できません。\nPrimary.dat：ファイルが見つかりません",
                         ui::vbOK);
  program_->Start();
  // The queued text and the answer must be the only box shown.
  EXPECT_EQ(services_.msgBoxes.size(), 1u);
}

TEST_F(Startup, StopAfterTheThicknessQuestionsShowsTheMessageLast)
{
  // 41 cm is over the limit, and the missing Primary.dat stops the start-up later.
  Make(Edition::English, {.thickness = 41});
  fs::remove(File("Primary.dat"));
  services_.ExpectMsgBox("Effective dose can't be calculated because body thickness exceeds 40 cm");
  services_.ExpectMsgBox("Does the thickness be assumed 40 cm and the effective dose be calculated ?", ui::vbOK);
  services_.ExpectMsgBox(ui::vbOK);
  program_->Start();
  // The two thickness questions come first and the stop message third, which shows the tables are
  // read after the questions.
  ASSERT_EQ(services_.msgBoxes.size(), 3u);
  EXPECT_NE(services_.msgBoxes[2].text.find("Primary.dat"), std::string::npos);
  EXPECT_TRUE(program_->app.Ended());
}

TEST_F(Startup, ClosingTheGraphWindowEndsTheProgramAndKeepsTheScratchTable)
{
  Started(Edition::Japanese);
  // Closing the graph window ends the program but leaves PDD_tempDATA.txt, whereas the exit
  // dialog's Yes removes it.
  graph().UserClose();
  EXPECT_TRUE(program_->app.Ended());
  EXPECT_TRUE(fs::exists(File("PDD_tempDATA.txt")));
}

}  // namespace
}  // namespace vorn::pdd::test
