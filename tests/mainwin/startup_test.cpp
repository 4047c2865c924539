// Start-up of the main program: the data tables, the defaults, the result
// window's splash, the guest and registered states; and the shut-down.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "mainwin/folder_lock_refusal.h"
#include "mainwin_test_support.h"
#include "platform/ui/utf8.h"
#include "platform/files/folder_lock.h"
#include "tests/support/second_account.h"
#include "text/mainwin_texts.h"

namespace vorn::testing {
namespace {

namespace fs = std::filesystem;
using vorn::testing::kNoSecondAccount;
using vorn::testing::RunAs;
using vorn::testing::SecondAccount;
using mainwin::MainWindow;

// Caption prefix for the registered state: the user name is appended straight after it, so an
// empty registered name leaves the caption equal to this string alone (see
// AnEmptyLine32IsARegisteredEmptyName).
const std::string kRegisteredCaption = "Vorn-V18 ( Quendral, Version 18 )  :  ";

// ---------------------------------------------------------------- tables

// Start-up stops at the first table it cannot read and names it.
struct StopCase {
  // Suffix of the generated test name, returned by the name generator at the instantiation, so it
  // must be a valid gtest name (letters, digits, underscores).
  const char* name;
  Edition edition;
  // Files deleted from the session's working folder before start-up; when there are two, only the
  // one read earlier may appear in the message.
  std::vector<std::string> removed;
  std::string named;  // the file the message must name
};

// Fixture with no state of its own; each case builds its own Session from the parameter.
class StartupStops : public ::testing::TestWithParam<StopCase> {};

TEST_P(StartupStops, MessageNamesTheFirstUnreadableTableAndTheProgramEnds)
{
  const StopCase& c = GetParam();
  // The callback is given the session's working folder and deletes every listed table there before
  // Start runs below.
  Session s(c.edition, [&](const fs::path& folder) {
    for (const auto& name : c.removed) fs::remove(folder / name);
  });
  // Scripts the answer OK for the one message box start-up is expected to raise.
  s.services.ExpectMsgBox(ui::vbOK);
  s.program->Start();

  // Asserted, not expected, so msgBoxes[0] below is never read from an empty list.
  ASSERT_EQ(s.services.msgBoxes.size(), 1u);
  const ui::MsgBoxCall& box = s.services.msgBoxes[0];
  EXPECT_NE(box.text.find(c.named), std::string::npos) << box.text;
  // Every other removed file must be absent from the text: this shows start-up stopped at the
  // first failing table instead of gathering all failures into one message.
  for (const auto& other : c.removed) {
    if (other != c.named) {
      EXPECT_EQ(box.text.find(other), std::string::npos) << box.text;
    }
  }
  // Only the icon bits of the style are compared, so the button part of the style does not affect
  // this check.
  EXPECT_EQ(ui::MsgIcon(box.style), ui::vbCritical);
  EXPECT_TRUE(s.program->app.Ended());
  // Short-circuits so form() is only consulted when the main window exists.
  EXPECT_FALSE(s.program->mainWindow.Exists() && s.form().Visible());
  EXPECT_FALSE(s.program->resultWindow.Exists());  // the result window never opened
}

// The tables are read in the order: six backscatter tables, attenuation,
// output data, site list, ATR table. Removing two names the earlier one.
INSTANTIATE_TEST_SUITE_P(
    Tables, StartupStops,
    ::testing::Values(
        StopCase{"FirstBsfTable", Edition::Japanese, {"dBSF-SoftDose-SoftPhantom.dat"}, "dBSF-SoftDose-SoftPhantom.dat"},
        StopCase{"HeadBeforeAttenuation", Edition::Japanese,
                 {"Att_coeff2020.dat", "dBSF-SkinDose-Soft_Head.dat"}, "dBSF-SkinDose-Soft_Head.dat"},
        StopCase{"AttenuationBeforeOutput", Edition::Japanese, {"vorn_default.op", "Att_coeff2020.dat"},
                 "Att_coeff2020.dat"},
        StopCase{"OutputBeforeSites", Edition::Japanese, {"撮影部位.txt", "vorn_default.op"}, "vorn_default.op"},
        StopCase{"SitesBeforeAtr", Edition::Japanese, {"dATR.dat", "撮影部位.txt"}, "撮影部位.txt"},
        StopCase{"AtrLast", Edition::Japanese, {"dATR.dat"}, "dATR.dat"},
        StopCase{"EnglishAttenuation", Edition::English, {"Att_coeff2020.dat"}, "Att_coeff2020.dat"}),
    [](const ::testing::TestParamInfo<StopCase>& p) { return std::string(p.param.name); });

// The Japanese edition says it in Japanese, and names the table by its name
// in the working folder, not by its full path.
TEST(StartupTables, TheMessageSpeaksTheEditionsLanguage)
{
  // Only the attenuation table is removed, so it is the table the message must name.
  Session s(Edition::Japanese, [](const fs::path& folder) { fs::remove(folder / "Att_coeff2020.dat"); });
  // Whole-text match: a full path anywhere in the message would make it differ, which is how "not
  // by its full path" is checked.
  s.services.ExpectMsgBox("データファイルを読み込めないため、Vorn-V18 を終了します。\n\n"
                          "Att_coeff2020.dat：ファイルが見つかりません",
                          ui::vbOK);
  s.program->Start();
  // Exactly one box: start-up stops after the first message and raises no second one.
  EXPECT_EQ(s.services.msgBoxes.size(), 1u);
}

// Rebuilds a file's text without its last count lines; count must not exceed the number of lines.
// Example: a 300-line table with count 1 gives 299 lines.
std::string WithoutLastLines(const fs::path& path, int count)
{
  auto lines = FileLines(path);
  lines.resize(lines.size() - static_cast<std::size_t>(count));
  std::string text;
  // Every kept line, the last one included, gets a CRLF, so the rebuilt file still ends with a
  // line break.
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

// A pipe or a link to a device at a table's name stops start-up at once with
// the message that names it: no open waits for a writer, no read runs on.
TEST(StartupTables, ATableThatIsNoOrdinaryFileStopsStartUpAtOnce)
{
  // Each table is replaced in turn in a fresh session; three become FIFOs, whose open for reading
  // would block until a writer appears, and dATR.dat becomes a link to /dev/zero, which never
  // reaches end of file.
  for (const char* table : {"Att_coeff2020.dat", "vorn_default.op", "撮影部位.txt", "dATR.dat"}) {
    Session s(Edition::Japanese, [&](const fs::path& folder) {
      fs::remove(folder / table);
      if (std::string(table) == "dATR.dat") {
        // A symbolic link is used here so the link itself looks like a table by name while its
        // target is a character device.
        fs::create_symlink("/dev/zero", folder / table);
      } else {
        ASSERT_EQ(mkfifo((folder / table).c_str(), 0644), 0);
      }
    });
    // The expected text names the bare table name and gives the not-an-ordinary-file reason, which
    // differs from the not-found reason in the earlier test.
    s.services.ExpectMsgBox(std::string("データファイルを読み込めないため、Vorn-V18 を終了します。\n\n") + table +
                                "：通常のファイルではありません（パイプまたはデバイスです）",
                            ui::vbOK);
    s.program->Start();
    // Zero pending boxes means the scripted box was actually shown; a hang on the pipe or device
    // would keep the test from reaching this line.
    EXPECT_EQ(s.services.PendingMsgBoxes(), 0u) << table;
    EXPECT_TRUE(s.program->app.Ended());
  }
}

// Dropping one line from this backscatter table leaves 299 records, one fewer than its name says
// is accepted, and start-up must name this table.
TEST(StartupTables, ABackscatterTableWithOnly299RecordsStopsTheProgram)
{
  Session s(Edition::Japanese, [](const fs::path& folder) {
    const fs::path table = folder / "dBSF-AirDose-Soft_Head.dat";
    // WriteText replaces the file with the shortened text, so the table now ends one record early.
    WriteText(table, WithoutLastLines(table, 1));
  });
  s.services.ExpectMsgBox(ui::vbOK);
  s.program->Start();
  EXPECT_NE(s.services.msgBoxes.at(0).text.find("dBSF-AirDose-Soft_Head.dat"), std::string::npos);
  EXPECT_TRUE(s.program->app.Ended());
}

TEST(StartupTables, TextWhereANumberBelongsStopsTheProgram)
{
  Session s(Edition::English, [](const fs::path& folder) {
    const fs::path table = folder / "Att_coeff2020.dat";
    auto lines = FileLines(table);
    // The 42nd line becomes a record of seven comma-separated fields whose second is not a number;
    // only that field is malformed.
    lines[41] = "21.0,abc,1,2,3,4,5";
    std::string text;
    for (const auto& line : lines) text += line + "\r\n";
    WriteText(table, text);
  });
  s.services.ExpectMsgBox(ui::vbOK);
  s.program->Start();
  EXPECT_NE(s.services.msgBoxes.at(0).text.find("Att_coeff2020.dat"), std::string::npos);
  EXPECT_TRUE(s.program->app.Ended());
}

TEST(StartupTables, TrailingLinesAfterTheLastRecordAreIgnored)
{
  Session s(Edition::Japanese, [](const fs::path& folder) {
    // A short record and a non-record line after the last backscatter record, and an extra blank
    // line after the attenuation table: all must be ignored without any message.
    AppendText(folder / "dBSF-SoftDose-SoftPhantom.dat", "999,1,2,3\r\nnot a record\r\n");
    AppendText(folder / "Att_coeff2020.dat", "\r\n");
    // The name is kept so the session starts registered; start-up must still end with the main
    // window shown and no box raised.
    KeepUserName(folder, Edition::Japanese, "Tester");
  });
  s.program->Start();
  EXPECT_TRUE(s.services.msgBoxes.empty());
  EXPECT_FALSE(s.program->app.Ended());
  EXPECT_TRUE(s.form().Visible());
}

TEST(StartupTables, TheEnglishEditionNeedsNeitherTheSiteListNorTheAtrTable)
{
  Session s(Edition::English, [](const fs::path& folder) {
    // The English edition reads neither file at start-up, so removing both must raise no message.
    fs::remove(folder / "撮影部位.txt");
    fs::remove(folder / "dATR.dat");  // the name file too: a guest start
  });
  s.program->Start();
  EXPECT_TRUE(s.services.msgBoxes.empty());
  EXPECT_TRUE(s.form().Visible());
  EXPECT_EQ(s.program->UserName, "Guest");
}

TEST(StartupTables, TablesArriveInTheComputingModule)
{
  // A session already started, whose name file holds a registered name.
  auto s = StartRegistered(Edition::Japanese);
  const BeamCalculation& m = s->m();
  // The backscatter grid is read with index 1 as its first value: index 1 is 1, index 2 is 5 and
  // index 31 is 150.
  EXPECT_EQ(m.DiffBsf.DbsfGrid[1], 1.0);
  EXPECT_EQ(m.DiffBsf.DbsfGrid[2], 5.0);
  EXPECT_EQ(m.DiffBsf.DbsfGrid[31], 150.0);
  EXPECT_EQ(m.AirWValue, 33.97);
  // Values as the files hold them: the first record of the attenuation table
  // and the 80 kV point of the default output data.
  EXPECT_GT(m.Attenuation.MuAl[1], 0.0);
  EXPECT_EQ(m.Output.OptionFileName, "vorn_default.op");
  // Row 1 of the output table holds the voltage of each point and row 2 its output, so column 5 is
  // the point whose voltage is 80.
  EXPECT_EQ(m.Output.OutputTable(1, 5), 80.0);
  EXPECT_DOUBLE_EQ(m.Output.OutputTable(2, 5), 1.47E-06);
  EXPECT_DOUBLE_EQ(m.Output.OutputFilterAl[1], 0.25);  // 2.50 mm in the file
  // The ATR weights behind the plate are below those free in air.
  EXPECT_GT(m.Atr.AtrTable(0, 100), m.Atr.AtrTable(1, 100));
  EXPECT_GT(m.Atr.AtrTable(1, 100), 0.0);
}

// ---------------------------------------------------------------- site list

TEST(StartupSites, EveryLineOfTheSiteFileIsASiteTheEmptyOneToo)
{
  Session s(Edition::Japanese, [](const fs::path& folder) {
    // Mixed CRLF and bare LF endings, an empty line and leading blanks: each must survive into the
    // list as its own item.
    WriteText(folder / "撮影部位.txt", "頭部正面\r\n\r\n  胸部正面\n腹部正面\r\n");
  });
  s.program->Start();
  // The empty second line is kept as an empty item and the leading blanks of the third are not
  // trimmed.
  EXPECT_EQ(s.form().siteCombo.Items(), (std::vector<std::string>{"頭部正面", "", "  胸部正面", "腹部正面"}));
  // The combo text is the fixed default, not the first item read; here it happens to equal the
  // last item.
  EXPECT_EQ(s.form().siteCombo.Text(), "腹部正面");
}

TEST(StartupSites, AnEmptySiteFileGivesAnEmptyListWithTheDefaultText)
{
  Session s(Edition::Japanese, [](const fs::path& folder) { WriteText(folder / "撮影部位.txt", ""); });
  s.program->Start();
  // An empty file gives no items but the default text is still set and start-up still shows the
  // window.
  EXPECT_EQ(s.form().siteCombo.ListCount(), 0);
  EXPECT_EQ(s.form().siteCombo.Text(), "腹部正面");
  EXPECT_TRUE(s.form().Visible());
}

TEST(StartupSites, TheEnglishListIsFixed)
{
  auto s = StartRegistered(Edition::English);
  // The English list is built in code: these eleven items, in this order, whatever files are in
  // the folder.
  EXPECT_EQ(s->form().siteCombo.Items(),
            (std::vector<std::string>{"Skull-Frontal", "Skull-Lateral", "Neck-Frontal", "Neck-Lateral",
                                      "Chest-Frontal", "Chest-Lateral", "Abdomen-F", "Abdomen-L", "Lumbar-F",
                                      "Lumbar-L", "Pelvis-F"}));
  EXPECT_EQ(s->form().siteCombo.Text(), "Abdomen-F");
  // Unlike the Japanese edition, the default is also selected: index 6 is "Abdomen-F", the seventh
  // item.
  EXPECT_EQ(s->form().siteCombo.ListIndex(), 6);
}

// ---------------------------------------------------------------- defaults

TEST(StartupDefaults, BoxesLabelsAndConditionJapanese)
{
  auto s = StartRegistered(Edition::Japanese);
  MainWindow& f = s->form();
  EXPECT_EQ(f.targetAngleBox.Text(), "12");
  EXPECT_EQ(f.inherentFilterBox.Text(), "2.5");
  EXPECT_EQ(f.addedAlBox.Text(), "1.0");
  EXPECT_EQ(f.addedCuBox.Text(), "0");
  EXPECT_EQ(f.optionalFilterThicknessLabel.Caption(), "0");
  // A dash marks no optional filter; the English edition uses "---" instead.
  EXPECT_EQ(f.optionalFilterMaterialLabel.Caption(), "―");
  EXPECT_EQ(f.outputDataInUseLabel.Caption(), "vorn_default");
  EXPECT_EQ(f.tubeVoltageBox.Text(), "75");
  EXPECT_EQ(f.tubeCurrentBox.Text(), "200");
  EXPECT_EQ(f.exposureTimeBox.Text(), "0.05");
  EXPECT_EQ(f.ffdBox.Text(), "100");
  EXPECT_EQ(f.fsdBox.Text(), "80");
  EXPECT_EQ(f.thicknessBox.Text(), "20");
  EXPECT_EQ(f.fieldPresetCombo.Text(), "半切サイズ 縦");
  EXPECT_EQ(f.fieldLongSideBox.Text(), "43.2");
  EXPECT_EQ(f.fieldShortSideBox.Text(), "35.6");
  EXPECT_EQ(f.dateLabel.Caption(), "2026/12/09 です");
  EXPECT_EQ(f.fieldLongSideCaption.Caption(), "　長軸方向サイズ");
  // All twelve result labels start blank; nothing has been calculated at start-up.
  for (ui::Label* result :
       {&f.exposureAt1mLabel, &f.hvlLabel, &f.effectiveEnergyLabel, &f.atrIndexLabel, &f.bsfSoftLabel, &f.bsfSkinLabel,
        &f.bsfAirLabel, &f.convFactorSoftLabel, &f.convFactorSkinLabel, &f.surfaceDoseSoftLabel,
        &f.surfaceDoseSkinLabel, &f.surfaceDoseAirLabel})
    EXPECT_EQ(result->Caption(), "") << result->Name();
  EXPECT_TRUE(f.constantPotentialOption.Value());
  EXPECT_TRUE(f.flatSurfaceOption.Value());
  EXPECT_TRUE(f.otherThanHeadOption.Value());
  // Neither the measured-exposure option nor the output-data option is set at start-up.
  EXPECT_FALSE(f.measuredExposureOption.Value() || f.outputDataOption.Value());

  const BeamCalculation& m = s->m();
  const ExposureCondition& c = m.Condition;
  EXPECT_EQ(c.TargetAngle, 12);
  EXPECT_EQ(c.InherentFilterAl, 0.25);
  EXPECT_EQ(c.AddedFilterAl, 0.1);
  EXPECT_EQ(c.AddedFilterCu, 0);
  EXPECT_EQ(c.TubeVoltage, 75);
  EXPECT_EQ(c.TubeCurrent, 200);
  EXPECT_EQ(c.ExposureTime, 0.05);
  EXPECT_EQ(c.FFD, 100);
  EXPECT_EQ(c.FSD, 80);
  EXPECT_EQ(c.ObjectThickness, 20);
  EXPECT_EQ(c.FieldSizeName, "半切サイズ 縦");
  EXPECT_EQ(c.FieldLength, FieldSide(43.2));
  EXPECT_EQ(c.FieldWidth, FieldSide(35.6));
  EXPECT_EQ(c.FieldShape, kRectangularField);
  EXPECT_EQ(c.RectificationType, kConstantPotential);
  EXPECT_EQ(c.OutputSource, kOutputDataTable);
  // No other filter at start: flag, thickness and material are all unset, matching the "0" and
  // dash labels above.
  EXPECT_EQ(m.OtherFilter.OtherFilterOn, 0);
  EXPECT_EQ(m.OtherFilter.OtherFilterThickness, 0);
  EXPECT_EQ(m.OtherFilter.OtherFilterMaterial, "");
  EXPECT_EQ(m.Phantom.BsfMethod, kFlatSurface);
  EXPECT_EQ(m.Phantom.PhantomModel, 0);
  EXPECT_EQ(m.Phantom.HeadFlag, 0);
  EXPECT_EQ(s->program->AddingRowFlag, 0);
  // Both head options start enabled, with other-than-head selected.
  EXPECT_TRUE(f.headOption.Enabled() && f.otherThanHeadOption.Enabled());
}

TEST(StartupDefaults, EnglishDiffersInTimeFieldNameBarAndDate)
{
  auto s = StartRegistered(Edition::English);
  MainWindow& f = s->form();
  // The English default exposure time is 0.1 in both the box and the condition, where Japanese
  // uses 0.05.
  EXPECT_EQ(f.exposureTimeBox.Text(), "0.1");
  EXPECT_EQ(s->m().Condition.ExposureTime, 0.1);
  EXPECT_EQ(f.fieldPresetCombo.Text(), "17x14");
  EXPECT_EQ(s->m().Condition.FieldSizeName, "17x14");
  EXPECT_EQ(f.optionalFilterMaterialLabel.Caption(), "---");
  EXPECT_EQ(f.dateLabel.Caption(), "2026/12/09");
  EXPECT_EQ(f.outputDataInUseLabel.Caption(), "vorn_default");
  // No ATR-index features and no site dialog in this edition.
  EXPECT_FALSE(f.atrIndexLabel.Visible());
  EXPECT_FALSE(f.atrExplanationButton.Visible());
  EXPECT_FALSE(f.siteListButton.Visible());
}

TEST(StartupDefaults, ResultTableEmptyGridHiddenAndSplashOnTheResultWindow)
{
  auto s = StartRegistered(Edition::Japanese);
  // The result table starts equal to a default-constructed one, so no rows are carried over.
  EXPECT_EQ(s->program->Results, results::ResultTable{});
  results::ResultWindow& r = s->results();
  EXPECT_TRUE(r.Visible());
  // At the screen's top left, leaving the room beside it to the main window.
  EXPECT_EQ(r.Left(), 0);
  EXPECT_EQ(r.Top(), 0);
  // All 37 ruling lines exist but stay hidden until a table is drawn; the totals button is hidden
  // too.
  ASSERT_EQ(r.RulingLines().size(), 37u);
  for (const auto& line : r.RulingLines()) EXPECT_FALSE(line->Visible()) << line->Name();
  EXPECT_FALSE(r.totalsButton.Visible());

  // The splash is drawn into the table picture: the title at (500, 350) and the user name below it
  // at (500, 500), both in the same colour and size 28.
  const ui::TextItem* title = ui::FindText(r.tablePicture.Items(), "Vorn-V18");
  ASSERT_NE(title, nullptr);
  EXPECT_EQ(title->at, (ui::Point{500, 350}));
  EXPECT_EQ(title->color, ui::FromVbLong(0xC0C0C0));
  EXPECT_EQ(title->font.name, "Times New Roman");
  EXPECT_EQ(title->font.size, 28);
  const ui::TextItem* name = ui::FindText(r.tablePicture.Items(), "Tester");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->at, (ui::Point{500, 500}));
  // The Japanese edition switches to a Japanese font for the name, while the English edition keeps
  // the title font (next test).
  EXPECT_EQ(name->font.name, "メイリオ");
  EXPECT_EQ(name->font.size, 28);
  EXPECT_EQ(name->color, ui::FromVbLong(0xC0C0C0));
  // Afterwards the picture's pen is the table's again.
  EXPECT_EQ(r.tablePicture.ForeColor(), ui::colors::ButtonText);
  EXPECT_EQ(r.tablePicture.FontSize(), 9);
  // The label carries the name apart from the splash, so it stays readable once the picture is
  // redrawn.
  EXPECT_EQ(r.userNameLabel.Caption(), "Tester");
}

TEST(StartupDefaults, EnglishSplashKeepsTheTitleFontForTheName)
{
  auto s = StartRegistered(Edition::English);
  const ui::TextItem* name = ui::FindText(s->results().tablePicture.Items(), "Tester");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->font.name, "Times New Roman");
  EXPECT_EQ(name->at, (ui::Point{500, 500}));
}

TEST(StartupDefaults, TheMainWindowIsInFrontOfTheResultWindow)
{
  auto s = StartRegistered(Edition::Japanese);
  // The result window opens first, but the main window must end up in front with the first input
  // box focused.
  EXPECT_EQ(s->program->app.FrontForm(), &s->form());
  EXPECT_TRUE(s->form().targetAngleBox.HasFocus());
}

// ---------------------------------------------------------------- user name

void ExpectButtons(MainWindow& f, bool calculate)
{
  // Only Calculate depends on the registered state; the four buttons that act on a result stay
  // disabled in both states right after start-up.
  EXPECT_EQ(f.calculateButton.Enabled(), calculate);
  for (ui::CommandButton* b : {&f.addToTableButton, &f.addEffectiveDoseButton, &f.effectiveDoseButton, &f.fitButton})
    EXPECT_FALSE(b->Enabled()) << b->Name();
}

TEST(StartupUserName, ThirtyTwoLinesGiveTheRegisteredState)
{
  auto s = StartRegistered(Edition::Japanese);
  MainWindow& f = s->form();
  // A name file of 31 data lines plus a 32nd line holding the name gives the registered state.
  EXPECT_EQ(s->program->UserName, "Tester");
  EXPECT_EQ(f.Caption(), kRegisteredCaption + "Tester");
  EXPECT_FALSE(f.welcomeButton.Visible());
  ExpectButtons(f, true);
  EXPECT_TRUE(f.Visible());
}

TEST(StartupUserName, ThirtyOneLinesGiveTheGuestState)
{
  Session s(Edition::Japanese);  // the shipped Primary.dat has its 31 data lines only
  s.program->Start();
  MainWindow& f = s.form();
  EXPECT_TRUE(s.services.msgBoxes.empty());  // no message for a guest
  EXPECT_EQ(s.program->UserName, "ゲスト");
  // The guest caption is its own string, with different spacing and separator, not
  // kRegisteredCaption followed by a name.
  EXPECT_EQ(f.Caption(), " Vorn_V18  ( Quendral, Version 18 )");
  EXPECT_TRUE(f.welcomeButton.Visible());
  EXPECT_EQ(f.welcomeButton.Caption(), "ようこそ Vorn_V18 へ ： 最初にユーザー名を登録して下さい");
  // In the guest state even Calculate is disabled until a name is registered.
  ExpectButtons(f, false);
  EXPECT_TRUE(f.Visible());
  EXPECT_EQ(s.results().userNameLabel.Caption(), "ゲスト");
  // The splash on the result window shows the guest name in place of a user name.
  ASSERT_NE(ui::FindText(s.results().tablePicture.Items(), "ゲスト"), nullptr);
}

TEST(StartupUserName, AnEmptyLine32IsARegisteredEmptyName)
{
  // Appending one CRLF adds an empty 32nd line, which counts as a registered name that is empty.
  Session s(Edition::Japanese, [](const fs::path& folder) { AppendText(folder / "Primary.dat", "\r\n"); });
  s.program->Start();
  EXPECT_EQ(s.program->UserName, "");
  EXPECT_EQ(s.form().Caption(), kRegisteredCaption);
  EXPECT_FALSE(s.form().welcomeButton.Visible());
  ExpectButtons(s.form(), true);
}

TEST(StartupUserName, AMissingNameFileGivesTheGuestState)
{
  // A missing name file is not an error: no box is expected, and the program falls back to the
  // guest state.
  Session s(Edition::Japanese, [](const fs::path& folder) { fs::remove(folder / "Primary.dat"); });
  s.program->Start();
  EXPECT_EQ(s.program->UserName, "ゲスト");
  ExpectButtons(s.form(), false);
}

TEST(StartupUserName, OnlyLine32CountsLaterLinesAreNotRead)
{
  Session s(Edition::Japanese, [](const fs::path& folder) {
    AppendText(folder / "Primary.dat", "  Dr. Sato  \r\nsomething else\r\n");
  });
  s.program->Start();
  EXPECT_EQ(s.program->UserName, "  Dr. Sato  ");  // the whole line, blanks kept
}

TEST(StartupUserName, EnglishReadsLine302OfTheAtrTable)
{
  auto s = StartRegistered(Edition::English);
  EXPECT_EQ(s->program->UserName, "Tester");
  EXPECT_EQ(s->form().Caption(), kRegisteredCaption + "Tester");

  Session guest(Edition::English);  // the shipped dATR.dat has 301 lines
  guest.program->Start();
  EXPECT_EQ(guest.program->UserName, "Guest");
  EXPECT_EQ(guest.form().Caption(), " Vorn-V18   ( Quendral, Version 18 )");
  EXPECT_EQ(guest.form().welcomeButton.Caption(), "Welcome to Vorn-V18  -   Please register your Username");
  ExpectButtons(guest.form(), false);
}

TEST(StartupUserName, TheJapaneseEditionDoesNotTakeTheNameFromTheAtrTable)
{
  // The name is written where the English edition looks for it; the Japanese edition reads only
  // its own name file, so it still starts as guest.
  Session s(Edition::Japanese, [](const fs::path& folder) { KeepUserName(folder, Edition::English, "Smith"); });
  s.program->Start();
  EXPECT_EQ(s.program->UserName, "ゲスト");
  EXPECT_FALSE(s.program->app.Ended());  // the 302nd line does not disturb the table
}

// ---------------------------------------------------------------- result window view

TEST(ResultWindowView, ShowTableButtonMovesTheResultWindowToTheCornerWithTheName)
{
  auto s = StartRegistered(Edition::Japanese);
  results::ResultWindow& r = s->results();
  // The name label is changed and the window moved and hidden, so every one of these must be
  // restored by the button.
  r.userNameLabel.SetCaption("someone else");
  r.Move(3000, 2000);
  r.Hide();
  s->form().showTableButton.UserClick();
  EXPECT_TRUE(r.Visible());
  // The button places the window at (15, 15), not at the (0, 0) used at start-up.
  EXPECT_EQ(r.Left(), 15);
  EXPECT_EQ(r.Top(), 15);
  // The caption is set again from the program's user name, overwriting whatever the label held.
  EXPECT_EQ(r.userNameLabel.Caption(), "Tester");
  EXPECT_EQ(s->program->app.FrontForm(), &r);
}

// ---------------------------------------------------------------- shut-down

const std::vector<std::string> kClosingFiles{"Vorn2PDD.dat",  "X_SPCTL.dat",  "joken.txt",
                                             "resultBSF.txt", "Eff-Dose.dat", "JorE.dat"};

// Closing the main window deletes exactly the six scratch files in kClosingFiles and ends the
// program.
TEST(Shutdown, ClosingTheMainWindowDeletesItsSixFilesAndEnds)
{
  auto s = StartRegistered(Edition::Japanese);
  for (const auto& name : kClosingFiles) WriteText(s->dir() / name, "x");
  // A file from outside the list, created to show that closing deletes only the listed ones.
  WriteText(s->dir() / "PDD_tempDATA.txt", "x");
  s->form().UserClose();
  for (const auto& name : kClosingFiles) EXPECT_FALSE(fs::exists(s->dir() / name)) << name;
  EXPECT_TRUE(fs::exists(s->dir() / "PDD_tempDATA.txt"));  // the exit dialog's, not this one's
  // The name file survives closing, so the next start finds the registered name again.
  EXPECT_TRUE(fs::exists(s->dir() / "Primary.dat"));
  EXPECT_TRUE(s->program->app.Ended());
  EXPECT_FALSE(s->results().Visible());
}

// Two copies in one folder would mix their exchange files: a second copy, of
// either edition, says so and ends; once the first has shut down another starts.
TEST(FolderLock, ASecondCopyInTheSameFolderEndsUntilTheFirstHasShutDown)
{
  auto first = StartRegistered(Edition::Japanese);
  // A running copy holds a lock file in its working folder for as long as it runs.
  ASSERT_TRUE(fs::exists(first->dir() / "vorn.lock"));
  for (const Edition edition : {Edition::English, Edition::Japanese}) {
    // Each second copy has its own services on the same folder, so its message is recorded apart
    // from the first copy's.
    ui::ScriptedServices services(first->dir());
    mainwin::MainProgram second(edition, services);
    // The expected text comes from the edition's own text table, so both languages are checked
    // with one loop.
    services.ExpectMsgBox(std::string(MainWinTextsFor(edition).AlreadyRunningHere), ui::vbOK);
    second.Start();
    EXPECT_EQ(services.PendingMsgBoxes(), 0u);
    // An exclamation icon, not the critical one used when a table cannot be read.
    EXPECT_EQ(services.msgBoxes.at(0).style, ui::vbExclamation);
    EXPECT_TRUE(second.app.Ended());
    // The second copy stops before its main window is ever created.
    EXPECT_FALSE(second.mainWindow.Exists());
  }
  EXPECT_TRUE(first->form().Visible());  // the first copy and its lock are untouched
  EXPECT_TRUE(fs::exists(first->dir() / "vorn.lock"));

  // Closing the first copy deletes its lock file, after which a new copy starts with no message.
  first->form().UserClose();
  EXPECT_FALSE(fs::exists(first->dir() / "vorn.lock"));
  ui::ScriptedServices services(first->dir());
  mainwin::MainProgram next(Edition::English, services);
  next.Start();
  EXPECT_TRUE(next.mainWindow->Visible());
  EXPECT_TRUE(services.msgBoxes.empty());
}

// A folder its user cannot write (a read-only share) can hold no exchange
// file to mix up: the copy runs unlocked, and a calculation says which file
// cannot be written where.
TEST(FolderLock, AFolderTheUserCannotWriteIsUsedUnlocked)
{
  const auto peer = SecondAccount();
  // The test needs a second account to run the copy as a user who cannot write the folder; without
  // one it is skipped.
  if (!peer) GTEST_SKIP() << kNoSecondAccount;
  for (const Edition edition : {Edition::English, Edition::Japanese}) {
    Session s(edition, [edition](const fs::path& folder) { KeepUserName(folder, edition, "Tester"); });
    // Only the owner may write the folder; the second account can read and enter it but not create
    // files there.
    fs::permissions(s.dir(), fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    // The start and the calculation run under the second account; the result comes back as one
    // letter: 'e' start-up failed or spoke, 'm' the calculation did not raise exactly one box, 't'
    // the box lacked a name or a lock file was made, 'y' all held.
    const char outcome = RunAs(*peer, [&] {
      s.program->Start();
      if (s.program->app.Ended() || !s.form().Visible() || !s.services.msgBoxes.empty()) return 'e';
      s.services.ExpectMsgBox(ui::vbOK);
      s.form().calculateButton.UserClick();
      if (s.services.msgBoxes.size() != 1) return 'm';
      const std::string& told = s.services.msgBoxes[0].text;
      // The message must name both the file that could not be written and the folder, by its full
      // path.
      const bool named = told.find("X_SPCTL.dat") != std::string::npos &&
                         told.find(s.dir().string()) != std::string::npos;
      return named && !fs::exists(s.dir() / "vorn.lock") ? 'y' : 't';
    });
    EXPECT_EQ(outcome, 'y');
  }
}

// Nobody on this machine holds the file, so whoever it names has ended (on
// a folder of this machine's: another computer's copy would hold it too).
TEST(FolderLock, ALockLeftByACopyThatDiedIsTakenOver)
{
  // Two lock contents: a bare process number, and a process number with a host name other than
  // this one; neither is held by a running copy here.
  for (const char* left : {"999999999\n", "4242 another-workstation\n"}) {
    Session s(Edition::English, [&](const fs::path& folder) {
      KeepUserName(folder, Edition::English, "Tester");
      WriteText(folder / "vorn.lock", left);
    });
    s.program->Start();
    EXPECT_TRUE(s.services.msgBoxes.empty()) << left;
    EXPECT_TRUE(s.form().Visible());
    // After taking over, the lock file holds one line: this process's id, a blank and this
    // machine's host name.
    EXPECT_EQ(FileLines(s.dir() / "vorn.lock"), std::vector<std::string>{std::to_string(getpid()) + " " + HostName()});
  }
}

// A lock file that cannot be checked (another computer's, on a network file
// system) is told with its owner and its full path; so is one left by a copy
// that ended which only its owner may delete, naming whom to ask.
TEST(FolderLock, ALockThatCannotBeCheckedOrRemovedIsToldWithItsFileAndOwner)
{
  // A scratch folder unique to this process, so parallel runs do not share a lock file.
  const fs::path folder = fs::temp_directory_path() / ("vorn-lock-message-" + std::to_string(getpid()));
  fs::create_directories(folder);
  const fs::path file = folder / "vorn.lock";
  WriteText(file, "4242 another-workstation\n");
  const auto peer = SecondAccount();
  if (peer) {
    // With a second account the file is given to it, so the messages can name that account as the
    // owner.
    ASSERT_EQ(chown(file.c_str(), peer->uid, peer->gid), 0);
  }
  // Under network reach, a lock whose file names another host cannot be confirmed as abandoned, so
  // Take reports Unconfirmed.
  FolderLock lock(file, FolderLock::Method::Flock, FolderLock::Reach::Network);
  ASSERT_EQ(lock.Take(), FolderLock::Outcome::Unconfirmed);
  using Outcome = FolderLock::Outcome;
  // The owner suffix appears only when the file was given to the second account.
  const std::string owner = peer ? " (its owner: " + peer->name + ")" : "";
  const std::string english = mainwin::FolderLockRefusal(lock, Outcome::Unconfirmed, Edition::English, folder);
  EXPECT_NE(english.find("(the lock file names process 4242 on host another-workstation).\n"), std::string::npos)
      << english;
  EXPECT_NE(english.find("Delete this file and start again:\n" + file.string() + owner + "\nThis copy ends."),
            std::string::npos)
      << english;
  const std::string japanese =
      ui::WithoutBreakMarks(mainwin::FolderLockRefusal(lock, Outcome::Unconfirmed, Edition::Japanese, folder));
  EXPECT_NE(japanese.find("プロセス 4242、ホスト another-workstation）。\n"), std::string::npos) << japanese;
  EXPECT_NE(japanese.find("削除してから起動し直して下さい。\n" + file.string()), std::string::npos) << japanese;
  if (peer) {
    // KeptByOwner asks the owner or the administrator to delete the file and names it by its full
    // path.
    const std::string kept = mainwin::FolderLockRefusal(lock, Outcome::KeptByOwner, Edition::English, folder);
    EXPECT_NE(kept.find("only its owner, " + peer->name + ", or the administrator may delete it. Ask them to "
                        "delete this file:\n" + file.string()),
              std::string::npos)
        << kept;
  }
  fs::remove_all(folder);
}

// Where the folder cannot be locked, the copy says why, naming the lock file
// with its full path, and ends: it never runs unlocked. A link at the lock's
// name is not followed.
TEST(FolderLock, ALockThatCannotBeTakenIsToldAndTheCopyEnds)
{
  // Each case sets up a different non-file at the lock's name and lists phrases the message must
  // contain.
  struct Case {
    Edition edition;
    std::function<void(const fs::path& folder)> prepare;
    std::vector<std::string> told;
  };
  const std::vector<Case> cases{
      {Edition::English, [](const fs::path& f) { fs::create_symlink(f / "Primary.dat", f / "vorn.lock"); },
       {"cannot be locked: this is not an ordinary file", "Vorn-V18 ends."}},
      {Edition::Japanese, [](const fs::path& f) { fs::create_directory(f / "vorn.lock"); },
       {"作業フォルダをロックできません", "Vorn-V18 を終了します。"}},
  };
  for (const Case& c : cases) {
    Session s(c.edition, c.prepare);
    // The name file's lines are kept so the check at the end can show the lock attempt did not
    // write through the link.
    const std::vector<std::string> primary = FileLines(s.dir() / "Primary.dat");
    s.services.ExpectMsgBox(ui::vbOK);
    s.program->Start();
    ASSERT_EQ(s.services.msgBoxes.size(), 1u);
    const std::string& text = s.services.msgBoxes[0].text;
    for (const std::string& part : c.told) EXPECT_NE(text.find(part), std::string::npos) << text;
    // The message names the lock file by its full path, not by its bare name.
    EXPECT_NE(text.find((s.dir() / "vorn.lock").string()), std::string::npos) << text;
    EXPECT_TRUE(s.program->app.Ended());
    EXPECT_FALSE(s.program->mainWindow.Exists());
    EXPECT_EQ(FileLines(s.dir() / "Primary.dat"), primary);
    // Releasing with nothing held must leave the existing link or folder in place; symlink_status
    // checks the entry itself, not what a link points to.
    s.program->ReleaseFolderLock();  // nothing held: the file that was there stays
    EXPECT_TRUE(fs::exists(fs::symlink_status(s.dir() / "vorn.lock")));
  }
}

// Temporary files of saves killed in an earlier run go at start-up (which
// ones exactly: the files tests).
TEST(StartupFolder, StaleTemporaryFilesOfKilledSavesAreRemoved)
{
  // Both names have the temporary-save pattern; only the first is aged, by two hours, while the
  // second is written just now.
  const std::string stale = ".results.csv.4242-0123456789abcdef.part", fresh = ".new.csv.4242-0123456789abcdef.part";
  Session s(Edition::English, [&](const fs::path& folder) {
    KeepUserName(folder, Edition::English, "Tester");
    WriteText(folder / stale, "x");
    // Backdating the first file is what makes it stale; the fresh one, a save still under way,
    // must survive start-up.
    fs::last_write_time(folder / stale, fs::file_time_type::clock::now() - std::chrono::hours(2));
    WriteText(folder / fresh, "a save under way");
  });
  s.program->Start();
  EXPECT_FALSE(fs::exists(s.dir() / stale));
  EXPECT_TRUE(fs::exists(s.dir() / fresh));
}

TEST(Shutdown, MissingFilesAreSkippedAndTheOthersStillGo)
{
  auto s = StartRegistered(Edition::English);
  // Only two of the six scratch files exist; closing must delete those and skip the missing ones.
  WriteText(s->dir() / "Vorn2PDD.dat", "x");
  WriteText(s->dir() / "JorE.dat", "x");  // nothing writes it, closing removes it anyway
  // X_SPCTL.dat, joken.txt and resultBSF.txt do not exist.
  s->form().UserClose();
  EXPECT_FALSE(fs::exists(s->dir() / "Vorn2PDD.dat"));
  EXPECT_FALSE(fs::exists(s->dir() / "JorE.dat"));
  // Missing files raise no message, and the program still ends.
  EXPECT_TRUE(s->services.msgBoxes.empty());
  EXPECT_TRUE(s->program->app.Ended());
}

TEST(Shutdown, AFileThatCannotBeDeletedDoesNotStopTheOthers)
{
  auto s = StartRegistered(Edition::Japanese);
  // A folder under a scratch file's name cannot be removed as a file.
  fs::create_directory(s->dir() / "X_SPCTL.dat");
  // A file inside the folder keeps it from being removed even as an empty directory.
  WriteText(s->dir() / "X_SPCTL.dat" / "inside", "x");
  WriteText(s->dir() / "joken.txt", "x");
  WriteText(s->dir() / "resultBSF.txt", "x");
  // The undeletable entry must not stop the deletion of the files after it, nor the end of the
  // program.
  s->form().UserClose();
  EXPECT_FALSE(fs::exists(s->dir() / "joken.txt"));
  EXPECT_FALSE(fs::exists(s->dir() / "resultBSF.txt"));
  EXPECT_TRUE(s->program->app.Ended());
}

}  // namespace
}  // namespace vorn::testing
