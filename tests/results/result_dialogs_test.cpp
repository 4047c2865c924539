// The save and read dialogs opened from the result window: what they write,
// what a read does to the table, the window and the main window, and how
// failures leave everything in memory as it was.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/format/format.h"
#include "platform/ui/keys.h"
#include "program_session.h"
#include "results/result_csv.h"
#include "text/results_texts.h"
#include "platform/files/seqfile.h"
#include "tests/support/failing_writes.h"

namespace vorn::results {
namespace {

namespace fs = std::filesystem;
using testing::ExpectSameTable;
using testing::ReadBytes;
using testing::Session;
using testing::Texts;
using testing::ThreeRowTable;
using testing::WriteBytes;

// Returns the position of the first item equal to `name`, found by a linear search, or -1 when no
// item matches. `Choose` asserts that the result is not negative, while the other callers hand it
// straight to `UserChoose`.
int IndexOf(const ui::FileListBox& list, const std::string& name)
{
  const auto& items = list.Items();
  const auto it = std::find(items.begin(), items.end(), name);
  return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

// ---------------------------------------------------------------- save

TEST(SaveDialog, EmptyTableHasNothingToSave)
{
  Session s(Edition::Japanese);
  // The expected box is queued before the click. With nothing in the table the click only warns,
  // and the save dialog is never created.
  s.services.ExpectMsgBox("保存するデータがありません");
  s.window().saveButton.UserClick();
  EXPECT_EQ(s.services.msgBoxes.back().style, ui::vbExclamation);
  EXPECT_FALSE(s.program->resultSaveDialog.Exists());
}

TEST(SaveDialog, CommentThenNameThenOkWritesTheFile)
{
  Session s(Edition::Japanese);
  // Only `old.csv` is listed and `notes.txt` is left out, so the dialog lists `.csv` files alone.
  WriteBytes(s.dir() / "old.csv", "x\r\n");
  WriteBytes(s.dir() / "notes.txt", "x\r\n");
  s.table() = ThreeRowTable();
  s.window().saveButton.UserClick();
  ResultSaveDialog& d = *s.program->resultSaveDialog;
  ASSERT_TRUE(d.Visible());
  EXPECT_EQ(d.Caption(), "  Data Save");
  EXPECT_EQ(d.fileList.Items(), (std::vector<std::string>{"old.csv"}));
  EXPECT_TRUE(d.commentBox.HasFocus());

  d.commentBox.UserKeyDown(ui::vbKeyReturn);  // empty: the focus stays
  EXPECT_TRUE(d.commentBox.HasFocus());
  d.commentBox.UserType("病棟 3 の測定");
  d.commentBox.UserKeyDown(ui::vbKeyReturn);
  EXPECT_TRUE(d.fileNameBox.HasFocus());
  // Choosing a listed file puts its name without the extension into the name box, so "old.csv"
  // shows as "old". The typing that follows replaces it, which is why the file written is
  // `ward3.csv` and not `oldward3.csv`.
  d.fileList.UserChoose(IndexOf(d.fileList, "old.csv"));
  EXPECT_EQ(d.fileNameBox.Text(), "old");
  d.fileNameBox.UserType("ward3");
  d.fileNameBox.UserKeyDown(ui::vbKeyReturn);
  EXPECT_TRUE(d.okButton.HasFocus());

  // The beep count is read just before OK, so the check sees exactly the one beep that the save
  // makes.
  const int beeps = s.services.beeps;
  s.services.ExpectMsgBox("　計算結果をエクセル(csv)形式で保存しました　");
  d.okButton.UserClick();
  EXPECT_EQ(s.services.beeps, beeps + 1);
  EXPECT_EQ(s.services.msgBoxes.back().style, ui::vbOKOnly);
  EXPECT_FALSE(d.Visible());
  // The file's bytes equal what `ResultTableCsvText` gives for the same table, value, comment and
  // edition, so saving and that formatter share one format. The save leaves the table in memory as
  // it was.
  EXPECT_EQ(ReadBytes(s.dir() / "ward3.csv"),
            ResultTableCsvText(ThreeRowTable(), 33.97, "病棟 3 の測定", Edition::Japanese));
  EXPECT_EQ(s.table(), ThreeRowTable());

  // Opened again: the boxes are emptied, the new file is listed.
  s.window().saveButton.UserClick();
  EXPECT_EQ(d.fileNameBox.Text(), "");
  EXPECT_EQ(d.commentBox.Text(), "");
  EXPECT_EQ(d.fileList.Items(), (std::vector<std::string>{"old.csv", "ward3.csv"}));
}

TEST(SaveDialog, MissingCommentOrNameIsRefused)
{
  Session s(Edition::English);
  s.table() = ThreeRowTable();
  s.window().saveButton.UserClick();
  ResultSaveDialog& d = *s.program->resultSaveDialog;
  // A name with an empty comment is enough to be refused. The dialog stays open and no file
  // appears.
  d.fileNameBox.UserType("ward3");
  s.services.ExpectMsgBox("  Input File name and Comment  ");
  d.okButton.UserClick();
  EXPECT_EQ(s.services.msgBoxes.back().style, ui::vbExclamation);
  EXPECT_TRUE(d.Visible());
  EXPECT_FALSE(fs::exists(s.dir() / "ward3.csv"));
}

TEST(SaveDialog, ANameTypedWithItsExtensionIsNotGivenASecondOne)
{
  Session s(Edition::English);
  s.table() = ThreeRowTable();
  // Each pass opens the dialog again, which empties both boxes. An extension of ".csv" in any
  // letter case is kept as typed, and any other extension gets ".csv" appended.
  for (const std::string typed : {"chest.csv", "Ward.CSV", "notes.txt"}) {
    s.window().saveButton.UserClick();
    ResultSaveDialog& d = *s.program->resultSaveDialog;
    d.commentBox.UserType("c");
    d.fileNameBox.UserType(typed);
    s.services.ExpectMsgBox("　The calculation result was saved in Excel (csv) format　");
    d.okButton.UserClick();
  }
  EXPECT_TRUE(fs::exists(s.dir() / "chest.csv"));
  EXPECT_TRUE(fs::exists(s.dir() / "Ward.CSV"));
  EXPECT_TRUE(fs::exists(s.dir() / "notes.txt.csv"));  // another extension is part of the name
  EXPECT_FALSE(fs::exists(s.dir() / "chest.csv.csv"));
}

TEST(SaveDialog, OkIsTheDefaultAndEscapeCancelsTheSaveAndReadDialogs)
{
  Session s(Edition::Japanese);
  s.table() = ThreeRowTable();
  s.window().saveButton.UserClick();
  ResultSaveDialog& d = *s.program->resultSaveDialog;
  // Escape in the name box closes the dialog without saving.
  EXPECT_EQ(d.DefaultButton(), &d.okButton);
  d.fileNameBox.UserKeyDown(ui::vbKeyEscape);
  EXPECT_FALSE(d.Visible());
  // Opening the read dialog first shows the warning that the table will be erased. The queued
  // answer lets the dialog open.
  s.services.ExpectMsgBox("　ファイル読出を行うと、現在表示されている計算結果は削除されます。");
  s.window().readButton.UserClick();
  ResultReadDialog& r = *s.program->resultReadDialog;
  EXPECT_EQ(r.DefaultButton(), &r.okButton);
  r.fileList.UserKeyDown(ui::vbKeyEscape);
  EXPECT_FALSE(r.Visible());
}

TEST(SaveDialog, ATargetThatCannotBeWrittenIsReportedAndNothingIsLost)
{
  Session s(Edition::Japanese);
  s.table() = ThreeRowTable();
  WriteBytes(s.dir() / "kept.csv", "older table\r\n");
  s.window().saveButton.UserClick();
  ResultSaveDialog& d = *s.program->resultSaveDialog;
  d.commentBox.UserType("c");

  // `FailingWrites` makes writes fail only while it is in scope. Both an existing name and a name
  // inside a subfolder must be reported without touching the old file or making the folder.
  const vorn::testing::FailingWrites full;  // the new file cannot be written
  for (const std::string name : {"kept", "sub/x"}) {
    d.fileNameBox.UserType(name);
    s.services.ExpectMsgBox(ui::vbOK);
    d.okButton.UserClick();
    const ui::MsgBoxCall& box = s.services.msgBoxes.back();
    // `rfind` from position 0 returning 0 means the text starts with the failure line. The rest of
    // the message, after the newline, is free.
    EXPECT_EQ(box.text.rfind("　ファイルを保存できませんでした　\n", 0), 0u) << box.text;
    EXPECT_EQ(box.style, ui::vbExclamation);
    EXPECT_TRUE(d.Visible()) << name;
  }
  EXPECT_EQ(ReadBytes(s.dir() / "kept.csv"), "older table\r\n");
  EXPECT_FALSE(fs::exists(s.dir() / "sub"));
  EXPECT_EQ(s.table(), ThreeRowTable());
}

// ---------------------------------------------------------------- read

class ReadDialogTest : public ::testing::TestWithParam<Edition> {
protected:
  // Session and texts both follow the parameter, so each expected message matches the edition
  // under test.
  Session s{GetParam()};
  const ResultsTexts& texts = ResultsTextsFor(GetParam());

  ResultReadDialog& dialog() { return *s.program->resultReadDialog; }

  // Opens the read dialog on an empty table and chooses the file.
  void Choose(const std::string& name)
  {
    // This assumes that opening the dialog shows no warning. Tests whose table already holds rows
    // queue the answer to `ReadErasesTable` before calling.
    s.window().readButton.UserClick();
    const int index = IndexOf(dialog().fileList, name);
    ASSERT_GE(index, 0) << name << " is not listed";
    dialog().fileList.UserChoose(index);
  }
  // The next message says the file cannot be read, then names it and why.
  void ExpectCannotRead() { s.services.ExpectMsgBox(ui::vbOK); }
  // The last message box must begin with `CannotRead`, a newline and the file's name. The
  // assertion stops the test if no box was shown at all.
  void ToldCannotRead(const std::string& file)
  {
    ASSERT_FALSE(s.services.msgBoxes.empty());
    const std::string& text = s.services.msgBoxes.back().text;
    EXPECT_EQ(text.rfind(std::string(texts.CannotRead) + "\n" + file, 0), 0u) << text;
  }
};

INSTANTIATE_TEST_SUITE_P(BothEditions, ReadDialogTest, ::testing::Values(Edition::Japanese, Edition::English));

TEST_P(ReadDialogTest, ReadingReplacesTheTableRedrawsItAndResetsTheMainWindow)
{
  // The file carries 33.5 while the session calculates on its own, and `AirWValue` must come back
  // from the file. The state set below is moved away from what a read restores, so the reset can
  // be seen.
  SaveResultTableCsv(s.dir() / "three.csv", ThreeRowTable(), 33.5, "ward 3", GetParam());
  s.Calculate(80);
  s.main().fitButton.UserClick();  // the fit dialog open beside
  s.main().surfaceDoseSoftLabel.SetCaption("1.23");
  s.main().optionalFilterMaterialLabel.SetCaption("Mo");
  s.m().Phantom.PhantomModel = 2;
  s.m().Phantom.BsfMethod = 2;
  s.m().OtherFilter.OtherFilterOn = 1;
  s.main().effectiveDoseButton.SetEnabled(true);

  // Choosing a file previews it, so its comment fills the box before OK is pressed.
  Choose("three.csv");
  EXPECT_EQ(dialog().commentBox.Text(), "ward 3");
  dialog().okButton.UserClick();
  // No message box is raised during this read.
  EXPECT_TRUE(s.Messages().empty());
  EXPECT_FALSE(dialog().Visible());

  ExpectSameTable(ThreeRowTable(), s.table());
  EXPECT_DOUBLE_EQ(s.m().AirWValue, 33.5);
  const ui::DisplayList& items = s.window().tablePicture.Items();
  // The splash text, which an empty table still shows, is gone once rows are drawn.
  EXPECT_EQ(ui::FindText(items, "Vorn-V18"), nullptr);
  EXPECT_EQ(Texts(items).size(), texts.ScreenHeadings.size() + 22u + 23u + 22u);  // row 2 has a filter
  // Rows lie 50 units apart, with row k's one-line texts at y = 70 + 50k. Row 2's dose is at 170,
  // row 3's voltage at 220, and row 15's at 820.
  EXPECT_EQ(ui::FindText(items, "0.123")->at, (ui::Point{1100, 170}));
  EXPECT_EQ(ui::FindText(items, "60.0")->at, (ui::Point{170, 220}));
  EXPECT_TRUE(s.window().totalsButton.Visible());

  // The rows are drawn, never loaded into the condition of the next
  // calculation (the boxes still show it); the main window shows none of the
  // earlier calculation.
  BeamCalculation& m = s.m();
  // The voltage is still the 80 given to `Calculate`, not a row's voltage. The model fields return
  // to these values whatever was set before the read.
  EXPECT_EQ(m.Condition.TubeVoltage, 80.0);
  EXPECT_EQ(m.Phantom.PhantomModel, 0);
  EXPECT_EQ(m.Phantom.BsfMethod, 1);
  EXPECT_EQ(m.OtherFilter.OtherFilterOn, 0);
  EXPECT_EQ(m.Condition.OutputSource, 2);
  mainwin::MainWindow& f = s.main();
  EXPECT_EQ(f.surfaceDoseSoftLabel.Caption(), "");
  EXPECT_EQ(f.optionalFilterMaterialLabel.Caption(), "");
  EXPECT_TRUE(f.outputDataOption.Value());
  EXPECT_TRUE(f.flatSurfaceOption.Value());
  EXPECT_FALSE(f.addToTableButton.Enabled());
  EXPECT_FALSE(f.effectiveDoseButton.Enabled());
  EXPECT_FALSE(f.addEffectiveDoseButton.Enabled());
  EXPECT_TRUE(f.showTableButton.Enabled());
  // The fit is left as it was: it computes from the condition on show.
  EXPECT_TRUE(f.fitButton.Enabled());
  EXPECT_TRUE(s.program->fitDialog->Visible());
}

TEST_P(ReadDialogTest, AFullTableReadStaysReachableAfterItsWindowIsClosed)
{
  // Rows 4 to `kResultRows` copy rows 1 to 3 in turn: 4 takes row 1, 5 takes 2, 6 takes 3, then
  // again.
  ResultTable full = ThreeRowTable();
  for (int r = 4; r <= kResultRows; ++r) StoreRow(full, r, RowOf(full, (r - 1) % 3 + 1).Source());
  // `ResultRowCount` is one more than the number of rows held, as 15 rows give 16, and this marks
  // the table full.
  full.ResultRowCount = kResultRows + 1;
  SaveResultTableCsv(s.dir() / "full.csv", full, 33.5, "full", GetParam());
  Choose("full.csv");
  dialog().okButton.UserClick();
  ASSERT_EQ(s.table().ResultRowCount, kResultRows + 1);

  // With the window closed and a new calculation made, the add button stays off for a full table.
  // The show button is then the only way back to the rows that were read.
  s.window().UserClose();
  s.Calculate(80);  // a full table: nothing to add, and no other way back
  EXPECT_FALSE(s.main().addToTableButton.Enabled());
  ASSERT_TRUE(s.main().showTableButton.Enabled());
  s.main().showTableButton.UserClick();
  EXPECT_TRUE(s.window().Visible());
  EXPECT_NE(ui::FindText(s.window().tablePicture.Items(), "0.123"), nullptr);
  EXPECT_TRUE(s.window().printButton.Enabled());
}

TEST_P(ReadDialogTest, AMalformedFileIsReportedAndTheTableStays)
{
  // The one added row, the drawn item count and the label are kept so the failure can be shown to
  // change none of them.
  s.AddResult(80);
  const ResultTable before = s.table();
  const std::size_t drawn = s.window().tablePicture.Items().size();
  const std::string label = s.main().surfaceDoseSoftLabel.Caption();
  const std::string good = ResultTableCsvText(ThreeRowTable(), 33.97, "bad", GetParam());
  // Text for a number, a file in another encoding (a Shift-JIS comment), a
  // dose no calculation gives.
  const struct {
    const char* find;
    const char* put;
  } spoils[] = {{",80.5,", ",eighty,"}, {"bad", "\x8b\xb9\x95\x94"}, {",10.50,", ",-5,"}};
  for (const auto& spoil : spoils) {
    SCOPED_TRACE(spoil.put);
    std::string text = good;
    // Each spoil replaces the first match of `find` in a fresh copy of the good text. `find` must
    // be present in it.
    text.replace(text.find(spoil.find), std::string(spoil.find).size(), spoil.put);
    WriteBytes(s.dir() / "bad.csv", text);
    // The table holds a row, so every `Choose` raises the erase warning, with the OK and Cancel
    // buttons, and answers it with OK.
    s.services.ExpectMsgBox(std::string(texts.ReadErasesTable), ui::vbOK);
    Choose("bad.csv");
    EXPECT_EQ(s.services.msgBoxes.back().style, ui::vbOKCancel);
    const int beeps = s.services.beeps;
    ExpectCannotRead();
    // The failure gives one beep and one exclamation box with nothing still queued. The dialog
    // stays open so another file can be chosen.
    dialog().okButton.UserClick();
    ToldCannotRead("bad.csv");
    EXPECT_EQ(s.services.PendingMsgBoxes(), 0u);
    EXPECT_EQ(s.services.beeps, beeps + 1);
    EXPECT_EQ(s.services.msgBoxes.back().style, ui::vbExclamation);
    EXPECT_EQ(s.table(), before);
    EXPECT_EQ(s.window().tablePicture.Items().size(), drawn);
    EXPECT_EQ(s.main().surfaceDoseSoftLabel.Caption(), label);
    EXPECT_TRUE(dialog().Visible());
  }
}

TEST_P(ReadDialogTest, AFileLargerThanAnyResultFileIsRefusedAndTheTableStays)
{
  s.AddResult(80);
  const ResultTable before = s.table();
  std::string text = ResultTableCsvText(ThreeRowTable(), 33.97, "huge", GetParam());
  // `kUserFileMaxBytes/2 + 1` pairs of two bytes add more than `kUserFileMaxBytes` bytes, whatever
  // the size of the good text.
  for (std::size_t n = 0; n <= kUserFileMaxBytes / 2; ++n) text += "\r\n";  // a spreadsheet's empty rows
  WriteBytes(s.dir() / "huge.csv", text);

  s.services.ExpectMsgBox(std::string(texts.ReadErasesTable), ui::vbOK);
  Choose("huge.csv");
  EXPECT_EQ(dialog().commentBox.Text(), "huge");  // the preview reads its first line only
  ExpectCannotRead();
  dialog().okButton.UserClick();
  ToldCannotRead("huge.csv");
  EXPECT_EQ(s.table(), before);
  EXPECT_TRUE(dialog().Visible());
}

TEST_P(ReadDialogTest, SixteenResultsAreRefusedAndTheEmptyTableStaysEmpty)
{
  ResultTable big;
  // Rows 1 to 15 hold voltages 51 to 65, and the count of 16 marks them full.
  for (int k = 1; k <= 15; ++k) big.ResTubeVoltage[k] = 50 + k;
  big.ResultRowCount = 16;
  std::string text = ResultTableCsvText(big, 33.97, "sixteen", GetParam());
  // The first " 15 " in the text becomes " 16 ", so the file claims one result more than 15.
  text.replace(text.find(" 15 "), 4, " 16 ");
  WriteBytes(s.dir() / "sixteen.csv", text);
  Choose("sixteen.csv");
  ExpectCannotRead();
  dialog().okButton.UserClick();
  ToldCannotRead("sixteen.csv");
  // The table was empty, so no warning was asked for, and after the refusal the splash is still
  // drawn.
  EXPECT_EQ(s.table(), ResultTable{});
  EXPECT_NE(ui::FindText(s.window().tablePicture.Items(), "Vorn-V18"), nullptr);
}

TEST_P(ReadDialogTest, FifteenResultsFillTheTable)
{
  // Fifteen calculable rows: the condition in memory after the read is the last one.
  ResultTable full;
  RowValues row = testing::FlatRowValues();
  for (int k = 1; k <= 15; ++k) {
    // Voltages run from 51 to 65, so after the read the condition in memory holds 65. Row 15's
    // "65.0" sits at y 820.
    row.condition.TubeVoltage = 50 + k;
    StoreRow(full, k, row.Source());
  }
  full.ResultRowCount = 16;
  SaveResultTableCsv(s.dir() / "full.csv", full, 33.97, "full", GetParam());
  Choose("full.csv");
  dialog().okButton.UserClick();
  EXPECT_EQ(s.table().ResultRowCount, 16);
  EXPECT_EQ(ui::FindText(s.window().tablePicture.Items(), "65.0")->at, (ui::Point{170, 820}));
  // A new calculation cannot be added once fifteen results fill the table.
  s.Calculate(80);
  EXPECT_FALSE(s.main().addToTableButton.Enabled());
}

TEST_P(ReadDialogTest, CancelOfTheWarningKeepsTheDialogClosed)
{
  s.AddResult(80);
  s.services.ExpectMsgBox(std::string(texts.ReadErasesTable), ui::vbCancel);
  s.window().readButton.UserClick();
  // After Cancel the read dialog is either never created or not shown.
  EXPECT_FALSE(s.program->resultReadDialog.Exists() && dialog().Visible());
}

TEST_P(ReadDialogTest, NoFileChosenAndAFileGoneBeforeItsPreview)
{
  // With an empty table the read dialog opens without a warning. OK with no file chosen asks for a
  // file.
  WriteBytes(s.dir() / "gone.csv", "comment\r\n");
  s.window().readButton.UserClick();
  s.services.ExpectMsgBox(std::string(texts.SelectFile));
  dialog().okButton.UserClick();
  EXPECT_EQ(s.services.msgBoxes.back().style, ui::vbExclamation);

  // The file is still listed but gone when it is chosen. The failed preview reports it and leaves
  // the comment box empty.
  fs::remove(s.dir() / "gone.csv");
  ExpectCannotRead();
  dialog().fileList.UserChoose(IndexOf(dialog().fileList, "gone.csv"));
  ToldCannotRead("gone.csv");
  EXPECT_EQ(dialog().commentBox.Text(), "");
  EXPECT_TRUE(dialog().Visible());
}

TEST(ReadDialog, ACommaInASiteNameSurvivesSaveAndRead)
{
  Session s(Edition::English);
  // A comma inside a site name must not split the CSV cell. The read must give the name back
  // whole.
  s.main().siteCombo.UserType("Chest, PA");
  s.AddResult(80);
  EXPECT_EQ(s.table().ResSiteName[1], "Chest, PA");

  s.window().saveButton.UserClick();
  ResultSaveDialog& save = *s.program->resultSaveDialog;
  save.commentBox.UserType("comma");
  save.fileNameBox.UserType("comma");
  // The box that confirms the save is answered with OK, and its text is not checked here.
  s.services.ExpectMsgBox(ui::vbOK);
  save.okButton.UserClick();
  const ResultTable saved = s.table();

  s.services.ExpectMsgBox(ui::vbOK);  // the table in memory will be replaced
  s.window().readButton.UserClick();
  ResultReadDialog& read = *s.program->resultReadDialog;
  read.fileList.UserChoose(IndexOf(read.fileList, "comma.csv"));
  read.okButton.UserClick();
  EXPECT_EQ(s.table().ResSiteName[1], "Chest, PA");
  EXPECT_EQ(s.table().ResTubeVoltage[1], 80.0);
  EXPECT_EQ(s.table().ResEntranceSurfaceDoseSoft[1],
            std::stod(Format(saved.ResEntranceSurfaceDoseSoft[1], "##0.00")));
  // The upper line of row 1's site cell, kept inside the band.
  const ui::TextItem* site = ui::FindText(s.window().tablePicture.Items(), "Chest, PA");
  ASSERT_NE(site, nullptr);
  EXPECT_EQ(site->at.x, 10);
  // At x 10 the text sits at the first column's left edge. A y within 12 of 106 keeps the upper
  // line above where row 1's one-line texts start.
  EXPECT_NEAR(site->at.y, 106, 12);
}

}  // namespace
}  // namespace vorn::results
