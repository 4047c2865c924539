// The user-name registration and change dialogs, the site dialog and the exit
// dialog, driven as the user drives them.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mainwin/user_name_registration_dialog.h"
#include "mainwin/site_list_dialog.h"
#include "mainwin/user_name_change_dialog.h"
#include "mainwin/exit_dialog.h"
#include "tests/dialogs_a/dialogs_test_support.h"
#include "tests/support/failing_writes.h"

namespace vorn::mainwin {
namespace {

namespace fs = std::filesystem;
using testing::Lines;
using testing::ReadBytes;
using testing::Session;

// The main caption is this prefix followed directly by the user name, so blanks at either end of
// the name stay visible in the caption.
const std::string kRegistered = "Vorn-V18 ( Quendral, Version 18 )  :  ";

// Both ends are included, each line ends in "\r\n", and from > to gives an empty string; for
// example, (32, 40) gives nine lines.
std::string NumberedLines(int from, int to)
{
  std::string text;
  for (int i = from; i <= to; ++i) text += "extra " + std::to_string(i) + "\r\n";
  return text;
}

// A program started in the guest state (the shipped name file has no name).
struct GuestStart {
  // The session is built in the initialiser list, so whatever prepare writes into the folder is
  // there before Start runs.
  explicit GuestStart(Edition edition, const Session::Prepare& prepare = {}) : s(edition, prepare)
  {
    s.program->Start();
  }
  Session s;
};

// ---------------------------------------------------------------- registration

TEST(Registration, KeepsThirtyOneLinesAndTheNameAndShowsIt)
{
  GuestStart g(Edition::Japanese);
  Session& s = g.s;
  // The guest state: the welcome button is shown and calculation is disabled until a name is
  // registered or the registration is cancelled.
  ASSERT_TRUE(s.main().welcomeButton.Visible());
  ASSERT_FALSE(s.main().calculateButton.Enabled());
  // In the Japanese edition the name goes into Primary.dat, which holds 31 data lines before any
  // registration.
  const std::vector<std::string> data = Lines(s.file("Primary.dat"));
  ASSERT_EQ(data.size(), 31u);
  // A file that has grown beyond its name line loses what follows it.
  std::ofstream(s.file("Primary.dat"), std::ios::binary | std::ios::app) << NumberedLines(32, 40);

  // The welcome button opens the registration dialog.
  s.main().welcomeButton.UserClick();
  UserNameRegistrationDialog& dialog = *s.program->userNameRegistrationDialog;
  ASSERT_TRUE(dialog.Visible());
  // The name has ASCII blanks at both ends and an ideographic space inside; it is expected back
  // byte for byte, untrimmed.
  dialog.nameBox.UserType(" 山田　太郎 ");
  dialog.okButton.UserClick();

  const std::vector<std::string> lines = Lines(s.file("Primary.dat"));
  ASSERT_EQ(lines.size(), 32u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 31), data);
  EXPECT_EQ(lines[31], " 山田　太郎 ");
  EXPECT_EQ(s.program->UserName, " 山田　太郎 ");
  EXPECT_EQ(s.main().Caption(), kRegistered + " 山田　太郎 ");
  EXPECT_FALSE(s.main().welcomeButton.Visible());
  EXPECT_TRUE(s.main().calculateButton.Enabled());
  EXPECT_FALSE(dialog.Visible());
  EXPECT_EQ(s.program->resultWindow->userNameLabel.Caption(), " 山田　太郎 ");
  // The result window shows the title higher than the start-up splash, and the
  // name below it in the Japanese font.
  const ui::DisplayList& items = s.program->resultWindow->tablePicture.Items();
  // The title and the name are found by their text in the result picture.
  const auto* title = ui::FindText(items, "Vorn-V18");
  const auto* name = ui::FindText(items, " 山田　太郎 ");
  ASSERT_NE(title, nullptr);
  ASSERT_NE(name, nullptr);
  // The title is drawn at y = 200 and the name 150 twips below it, at y = 350.
  EXPECT_EQ(title->at, (ui::Point{500, 200}));
  EXPECT_EQ(name->at, (ui::Point{500, 350}));
  EXPECT_EQ(name->font.name, "メイリオ");
  EXPECT_EQ(title->color, ui::FromVbLong(0xC0C0C0));
  // The guest name must no longer be drawn, so the picture was cleared before the redraw.
  EXPECT_EQ(ui::FindText(items, "ゲスト"), nullptr) << "the picture is cleared before the title is drawn again";
  EXPECT_EQ(s.services.msgBoxes.size(), 0u);
}

TEST(Registration, EnglishEditionKeepsTheNameAsLine302OfTheAtrTable)
{
  GuestStart g(Edition::English);
  Session& s = g.s;
  // In the English edition the name goes into dATR.dat, after its 301 data lines.
  const std::vector<std::string> data = Lines(s.file("dATR.dat"));
  ASSERT_EQ(data.size(), 301u);
  s.main().welcomeButton.UserClick();
  s.program->userNameRegistrationDialog->nameBox.UserType("Smith");
  s.program->userNameRegistrationDialog->okButton.UserClick();
  const std::vector<std::string> lines = Lines(s.file("dATR.dat"));
  ASSERT_EQ(lines.size(), 302u);
  EXPECT_EQ(std::vector<std::string>(lines.begin(), lines.begin() + 301), data);
  EXPECT_EQ(lines[301], "Smith");
  EXPECT_EQ(s.main().Caption(), kRegistered + "Smith");
  const auto* name = ui::FindText(s.program->resultWindow->tablePicture.Items(), "Smith");
  ASSERT_NE(name, nullptr);
  EXPECT_EQ(name->font.name, "Times New Roman");
  // Primary.dat keeps its 31 lines, showing that the edition alone chooses the name file.
  EXPECT_EQ(Lines(s.file("Primary.dat")).size(), 31u) << "the English edition leaves Primary.dat alone";
}

TEST(Registration, EmptyNameIsRefusedInEachEditionsWords)
{
  // Each edition gets its own guest start, so the two runs share no state.
  for (const auto& [edition, text] : {std::pair{Edition::Japanese, "名前が入力されていません"},
                                      std::pair{Edition::English, "  Input User name  "}}) {
    GuestStart g(edition);
    Session& s = g.s;
    // The ternary chooses the edition's name file, the same way the registration writes it.
    const std::string before = ReadBytes(s.file(edition == Edition::Japanese ? "Primary.dat" : "dATR.dat"));
    s.main().welcomeButton.UserClick();
    s.services.ExpectMsgBox(text);
    // OK with an empty box shows the queued text, keeps the dialog open and must leave the file
    // byte for byte as it was.
    s.program->userNameRegistrationDialog->okButton.UserClick();
    EXPECT_EQ(s.services.msgBoxes.back().style, ui::vbExclamation);
    EXPECT_TRUE(s.program->userNameRegistrationDialog->Visible());
    EXPECT_FALSE(s.main().calculateButton.Enabled());
    EXPECT_EQ(ReadBytes(s.file(edition == Edition::Japanese ? "Primary.dat" : "dATR.dat")), before);
  }
}

TEST(Registration, CancelGivesTheGuestFullUseAndChangesNoFile)
{
  GuestStart g(Edition::Japanese);
  Session& s = g.s;
  const std::string before = ReadBytes(s.file("Primary.dat"));
  s.main().welcomeButton.UserClick();
  // A typed name is dropped on Cancel and never reaches the file.
  s.program->userNameRegistrationDialog->nameBox.UserType("typed, then cancelled");
  s.program->userNameRegistrationDialog->cancelButton.UserClick();
  // Cancel keeps the guest name yet enables calculation and hides the welcome button, just as a
  // registration does.
  EXPECT_EQ(s.program->UserName, "ゲスト");
  EXPECT_TRUE(s.main().calculateButton.Enabled());
  EXPECT_FALSE(s.main().welcomeButton.Visible());
  EXPECT_EQ(s.main().Caption(), kRegistered + "ゲスト");
  EXPECT_EQ(s.program->resultWindow->userNameLabel.Caption(), "ゲスト");
  EXPECT_FALSE(s.program->userNameRegistrationDialog->Visible());
  EXPECT_EQ(ReadBytes(s.file("Primary.dat")), before);
}

TEST(Registration, MissingShortOrUnwritableNameFileIsRefusedAndLeftAlone)
{
  // The refusal's first line is framed by ideographic spaces and followed by a newline before the
  // file's name.
  const std::string refusedStart = "　ユーザー名を保存できませんでした　\n";
  // Each refusal keeps the guest state and leaves the dialog open so it can be cancelled.
  auto expectRefused = [&](Session& s) {
    s.services.ExpectMsgBox(ui::vbOK);
    s.program->userNameRegistrationDialog->okButton.UserClick();
    // An ASSERT inside the lambda returns only from the lambda; the calling block goes on.
    ASSERT_FALSE(s.services.msgBoxes.empty());
    EXPECT_EQ(s.services.msgBoxes.back().text.rfind(refusedStart, 0), 0u) << s.services.msgBoxes.back().text;
    EXPECT_NE(s.services.msgBoxes.back().text.find("Primary.dat"), std::string::npos);
    EXPECT_EQ(s.program->UserName, "ゲスト");
    EXPECT_FALSE(s.main().calculateButton.Enabled());
    EXPECT_TRUE(s.main().welcomeButton.Visible());
    EXPECT_TRUE(s.program->userNameRegistrationDialog->Visible());
  };

  {  // missing: not created
    GuestStart g(Edition::Japanese);
    // The name file is removed after the start-up, and the registration must not create it again.
    fs::remove(g.s.file("Primary.dat"));
    g.s.main().welcomeButton.UserClick();
    g.s.program->userNameRegistrationDialog->nameBox.UserType("Tanaka");
    expectRefused(g.s);
    EXPECT_FALSE(fs::exists(g.s.file("Primary.dat")));
    // The registration can still be cancelled.
    g.s.program->userNameRegistrationDialog->cancelButton.UserClick();
    EXPECT_TRUE(g.s.main().calculateButton.Enabled());
  }
  {  // short: its data lines are not replaced by the name
    GuestStart g(Edition::Japanese);
    // Twenty lines, fewer than the 31 data lines, so the name must not be written over one of
    // them.
    const std::string shortFile = NumberedLines(1, 20);
    std::ofstream(g.s.file("Primary.dat"), std::ios::binary | std::ios::trunc) << shortFile;
    g.s.main().welcomeButton.UserClick();
    g.s.program->userNameRegistrationDialog->nameBox.UserType("Tanaka");
    expectRefused(g.s);
    EXPECT_EQ(ReadBytes(g.s.file("Primary.dat")), shortFile);
  }
  {  // cannot be written: the old file stays whole
    GuestStart g(Edition::Japanese);
    const std::string before = ReadBytes(g.s.file("Primary.dat"));
    g.s.main().welcomeButton.UserClick();
    g.s.program->userNameRegistrationDialog->nameBox.UserType("Tanaka");
    {
      // Scoped to its block, so only the one OK click meets failing writes; the read that follows
      // runs normally.
      const vorn::testing::FailingWrites full;
      expectRefused(g.s);
    }
    EXPECT_EQ(ReadBytes(g.s.file("Primary.dat")), before);
  }
}

// ---------------------------------------------------------------- change

TEST(NameChange, TwiceLeavesOnlyTheSecondName)
{
  // prepare stores "Tester" as the kept name before the start-up, so the program starts with a
  // registered name and the welcome button hidden.
  Session s(Edition::Japanese, [](const fs::path& dir) { testing::KeepUserName(dir, Edition::Japanese, "Tester"); });
  s.program->Start();
  ASSERT_FALSE(s.main().welcomeButton.Visible());
  UserNameChangeDialog& dialog = *s.program->userNameChangeDialog;

  // Double-clicking the mascot opens the change dialog with the name in use already in its box.
  s.main().mascotPicture.UserDblClick();
  EXPECT_TRUE(dialog.Visible());
  EXPECT_EQ(dialog.nameBox.Text(), "Tester");
  dialog.nameBox.UserType("Alice");
  dialog.okButton.UserClick();
  s.main().mascotPicture.UserDblClick();
  EXPECT_EQ(dialog.nameBox.Text(), "Alice");
  dialog.nameBox.UserType("Bob");
  dialog.okButton.UserClick();

  EXPECT_EQ(s.main().Caption(), kRegistered + "Bob");
  EXPECT_EQ(s.program->resultWindow->userNameLabel.Caption(), "Bob");
  const std::vector<std::string> lines = Lines(s.file("Primary.dat"));
  ASSERT_EQ(lines.size(), 32u);
  EXPECT_EQ(lines.back(), "Bob");
  // "Alice" is no longer drawn, so the picture was redrawn with the new name.
  EXPECT_EQ(ui::FindText(s.program->resultWindow->tablePicture.Items(), "Alice"), nullptr);
}

TEST(NameChange, CancelAndEmptyNameChangeNothing)
{
  Session s(Edition::English, [](const fs::path& dir) { testing::KeepUserName(dir, Edition::English, "Tester"); });
  s.program->Start();
  const std::string before = ReadBytes(s.file("dATR.dat"));
  UserNameChangeDialog& dialog = *s.program->userNameChangeDialog;
  s.main().mascotPicture.UserDblClick();
  // An empty name is refused with this dialog's own text, which differs from the registration's "
  // Input User name  ".
  dialog.nameBox.UserType("");
  s.services.ExpectMsgBox(" Input User-Name ");
  dialog.okButton.UserClick();
  EXPECT_TRUE(dialog.Visible());
  dialog.nameBox.UserType("Other");
  // Cancel after typing discards "Other"; neither the name nor dATR.dat changes.
  dialog.cancelButton.UserClick();
  EXPECT_FALSE(dialog.Visible());
  EXPECT_EQ(s.program->UserName, "Tester");
  EXPECT_EQ(ReadBytes(s.file("dATR.dat")), before);
  // Reopened, the box shows the name in use again.
  s.main().mascotPicture.UserDblClick();
  EXPECT_EQ(dialog.nameBox.Text(), "Tester");
}

// ---------------------------------------------------------------- sites

std::vector<std::string> ComboItems(Session& s) { return s.main().siteCombo.Items(); }

TEST(SiteDialog, OpensWithTheListOnFileAndItsCount)
{
  GuestStart g(Edition::Japanese);
  Session& s = g.s;
  s.main().siteListButton.UserClick();
  SiteListDialog& dialog = *s.program->siteListDialog;
  ASSERT_TRUE(dialog.Visible());
  // The list shows the site file's lines in file order.
  EXPECT_EQ(dialog.siteList.Items(), Lines(s.file("撮影部位.txt")));
  // The shipped site file has 11 lines, which is the count the label reports.
  EXPECT_EQ(dialog.siteList.ListCount(), 11);
  EXPECT_EQ(dialog.siteCountLabel.Caption(), "現在の部位数 = 11");
  // The maximum of 30 is shown here and enforced by the full-list test below.
  EXPECT_EQ(dialog.siteMaximumCaption.Caption(), "（最大 30 部位）");
  EXPECT_EQ(dialog.newSiteBox.Text(), "");
}

TEST(SiteDialog, AddKeepsLeadingBlanksInFileAndCombo)
{
  GuestStart g(Edition::Japanese);
  Session& s = g.s;
  std::vector<std::string> sites = Lines(s.file("撮影部位.txt"));
  const std::vector<std::string> combo = ComboItems(s);
  s.main().siteListButton.UserClick();
  SiteListDialog& dialog = *s.program->siteListDialog;
  // The two leading blanks are kept in the file and in the combo alike.
  dialog.newSiteBox.UserType("  胸部斜位");
  dialog.addButton.UserClick();
  sites.push_back("  胸部斜位");
  EXPECT_EQ(Lines(s.file("撮影部位.txt")), sites);
  // The main combo gains the new site at its end without a restart.
  ASSERT_EQ(ComboItems(s).size(), combo.size() + 1);
  EXPECT_EQ(ComboItems(s).back(), "  胸部斜位");
  // A successful add closes the dialog; reopening it counts 12.
  EXPECT_FALSE(dialog.Visible());
  // Reopened, the dialog counts the new site.
  s.main().siteListButton.UserClick();
  EXPECT_EQ(dialog.siteCountLabel.Caption(), "現在の部位数 = 12");
}

TEST(SiteDialog, EnterInTheNameBoxAddsTheSiteAsTheAddButtonDoes)
{
  GuestStart g(Edition::Japanese);
  Session& s = g.s;
  std::vector<std::string> sites = Lines(s.file("撮影部位.txt"));
  s.main().siteListButton.UserClick();
  SiteListDialog& dialog = *s.program->siteListDialog;
  // When the dialog opens, focus is on the site list, not on the name box.
  EXPECT_EQ(dialog.ActiveControl(), &dialog.siteList);  // the first box
  // Empty: refused as the button refuses it, the dialog stays.
  s.services.ExpectMsgBox("部位を記入して下さい");
  // Enter in the name box runs the same checks as the Add button, so an empty box is refused with
  // the same text.
  dialog.newSiteBox.UserKeyDown(ui::vbKeyReturn);
  EXPECT_TRUE(dialog.Visible());
  dialog.newSiteBox.UserType("膝関節");
  dialog.newSiteBox.UserKeyDown(ui::vbKeyReturn);
  sites.push_back("膝関節");
  EXPECT_EQ(Lines(s.file("撮影部位.txt")), sites);
  EXPECT_EQ(ComboItems(s).back(), "膝関節");
  EXPECT_FALSE(dialog.Visible());
}

TEST(SiteDialog, EmptyNameAndMissingSelectionAreRefused)
{
  GuestStart g(Edition::Japanese);
  Session& s = g.s;
  const std::string before = ReadBytes(s.file("撮影部位.txt"));
  s.main().siteListButton.UserClick();
  SiteListDialog& dialog = *s.program->siteListDialog;
  s.services.ExpectMsgBox("部位を記入して下さい");
  // Add with an empty box and Delete with no selection are each refused.
  dialog.addButton.UserClick();
  s.services.ExpectMsgBox("削除する部位を選択して下さい");
  dialog.deleteButton.UserClick();
  // Both refusals use the exclamation style.
  for (const ui::MsgBoxCall& box : s.services.msgBoxes) EXPECT_EQ(box.style, ui::vbExclamation);
  EXPECT_TRUE(dialog.Visible());
  EXPECT_EQ(ReadBytes(s.file("撮影部位.txt")), before);
}

// A site name is a name: the depth-dose program finds the site's organ file
// by it, so a path (or a dot name) is refused and the list stays as it was.
TEST(SiteDialog, ANameThatIsAPathIsRefused)
{
  GuestStart g(Edition::Japanese);
  Session& s = g.s;
  const std::string before = ReadBytes(s.file("撮影部位.txt"));
  s.main().siteListButton.UserClick();
  SiteListDialog& dialog = *s.program->siteListDialog;
  // A relative path, a forward or backward slash, and the two dot names are each refused.
  for (const char* name : {"../Primary", "腹部/正面", "..\\x", ".", ".."}) {
    dialog.newSiteBox.UserType(name);
    // The same text is expected for every refused name.
    s.services.ExpectMsgBox("　部位名には「/」と「\\」を使えません。「.」と「..」も部位名にできません　");
    dialog.addButton.UserClick();
    EXPECT_EQ(s.services.msgBoxes.back().style, ui::vbExclamation);
    EXPECT_TRUE(dialog.Visible());
  }
  EXPECT_EQ(ReadBytes(s.file("撮影部位.txt")), before);
}

// Rewriting the site list or the name file changes only what it must: a byte
// order mark (even a doubled one) and the kept lines' own line ends stay.
TEST(SiteDialog, ChangesKeepEveryOtherByteOfTheFiles)
{
  // The UTF-8 byte order mark, used twice to check that both copies survive.
  const std::string bom = "\xEF\xBB\xBF";
  // Mixed line ends and no final line end are kept as they are.
  const std::string sites = bom + bom + "頭部正面\n胸部正面\r\n腹部正面";
  GuestStart g(Edition::Japanese, [&](const fs::path& folder) {
    std::ofstream(folder / "撮影部位.txt", std::ios::binary) << sites;
    std::string primary = bom + bom;
    for (int i = 1; i <= 31; ++i) primary += "data " + std::to_string(i) + (i % 2 ? "\n" : "\r\n");
    std::ofstream(folder / "Primary.dat", std::ios::binary) << primary;
  });
  Session& s = g.s;
  const std::string primary = ReadBytes(s.file("Primary.dat"));
  s.main().siteListButton.UserClick();
  SiteListDialog& dialog = *s.program->siteListDialog;
  dialog.newSiteBox.UserType("胸部斜位");
  dialog.addButton.UserClick();
  // The last site had no line end, so the add puts "\r\n" before the new site and ends it with
  // "\r\n".
  EXPECT_EQ(ReadBytes(s.file("撮影部位.txt")), sites + "\r\n胸部斜位\r\n");
  s.main().siteListButton.UserClick();
  dialog.siteList.UserChoose(1);  // 胸部正面
  s.services.ExpectMsgBox(ui::vbOK);
  dialog.deleteButton.UserClick();
  // Deleting the second site drops it with its "\r\n"; the line ends of its neighbours stay as
  // they were.
  EXPECT_EQ(ReadBytes(s.file("撮影部位.txt")), bom + bom + "頭部正面\n腹部正面\r\n胸部斜位\r\n");

  s.main().welcomeButton.UserClick();
  s.program->userNameRegistrationDialog->nameBox.UserType("Tester");
  s.program->userNameRegistrationDialog->okButton.UserClick();
  EXPECT_EQ(ReadBytes(s.file("Primary.dat")), primary + "Tester\r\n");
}

TEST(SiteDialog, DeleteRemovesEveryCopyAndResetsTheCombo)
{
  // "腹部正面" appears twice, and once more with a leading blank, to check that deletion matches
  // exactly.
  GuestStart g(Edition::Japanese, [](const fs::path& dir) {
    std::ofstream(dir / "撮影部位.txt", std::ios::binary | std::ios::trunc)
        << "頭部正面\r\n腹部正面\r\n胸部正面\r\n腹部正面\r\n 腹部正面\r\n";
  });
  Session& s = g.s;
  s.main().siteListButton.UserClick();
  SiteListDialog& dialog = *s.program->siteListDialog;
  dialog.siteList.UserChoose(1);

  // Cancel keeps everything.
  s.services.ExpectMsgBox("*※* 本当に 腹部正面 を削除してもいいですか？ *※*", ui::vbCancel);
  // Cancel in the OK/Cancel question leaves all five lines and the dialog open.
  dialog.deleteButton.UserClick();
  EXPECT_EQ(s.services.msgBoxes.back().style, ui::vbOKCancel);
  EXPECT_EQ(Lines(s.file("撮影部位.txt")).size(), 5u);
  EXPECT_TRUE(dialog.Visible());

  s.services.ExpectMsgBox("*※* 本当に 腹部正面 を削除してもいいですか？ *※*", ui::vbOK);
  dialog.deleteButton.UserClick();
  // Both exact copies are gone; the copy with a leading blank stays because it does not match.
  const std::vector<std::string> left{"頭部正面", "胸部正面", " 腹部正面"};
  EXPECT_EQ(Lines(s.file("撮影部位.txt")), left);
  EXPECT_EQ(ComboItems(s), left);
  // After a deletion the combo is rebuilt from the file and shows its first site.
  EXPECT_EQ(s.main().siteCombo.Text(), "頭部正面");
  EXPECT_FALSE(dialog.Visible());
}

TEST(SiteDialog, DeletingTheFirstSiteStillShowsItsNameInTheCombo)
{
  GuestStart g(Edition::Japanese);
  Session& s = g.s;
  s.main().siteListButton.UserClick();
  SiteListDialog& dialog = *s.program->siteListDialog;
  dialog.siteList.UserChoose(0);
  ASSERT_EQ(dialog.siteList.Text(), "頭部正面");
  s.services.ExpectMsgBox(ui::vbOK);
  dialog.deleteButton.UserClick();
  // Eleven sites less the first leaves ten.
  EXPECT_EQ(Lines(s.file("撮影部位.txt")).size(), 10u);
  // The combo's text still shows the deleted name although no item is selected (ListIndex -1) and
  // the list no longer holds it.
  EXPECT_EQ(s.main().siteCombo.Text(), "頭部正面");
  EXPECT_EQ(s.main().siteCombo.ListCount(), 10);
  EXPECT_EQ(s.main().siteCombo.ListIndex(), -1);
}

TEST(SiteDialog, AFullListOfThirtyRefusesAnother)
{
  GuestStart g(Edition::Japanese, [](const fs::path& dir) {
    std::ofstream out(dir / "撮影部位.txt", std::ios::binary | std::ios::trunc);
    // Thirty sites: the list is full.
    for (int i = 1; i <= 30; ++i) out << "部位" << i << "\r\n";
  });
  Session& s = g.s;
  const std::string before = ReadBytes(s.file("撮影部位.txt"));
  s.main().siteListButton.UserClick();
  SiteListDialog& dialog = *s.program->siteListDialog;
  EXPECT_EQ(dialog.siteCountLabel.Caption(), "現在の部位数 = 30");
  dialog.newSiteBox.UserType("部位31");
  s.services.ExpectMsgBox("　照射部位は最大 30 部位です。これ以上追加できません　");
  dialog.addButton.UserClick();
  EXPECT_EQ(s.services.msgBoxes.back().style, ui::vbExclamation);
  EXPECT_EQ(ReadBytes(s.file("撮影部位.txt")), before);
  // The refused add leaves both the file and the combo's 30 items unchanged.
  EXPECT_EQ(s.main().siteCombo.ListCount(), 30);
  EXPECT_TRUE(dialog.Visible());
  // One fewer, and the add goes through.
  dialog.siteList.UserChoose(29);
  s.services.ExpectMsgBox(ui::vbOK);
  dialog.deleteButton.UserClick();
  s.main().siteListButton.UserClick();
  dialog.newSiteBox.UserType("部位31");
  dialog.addButton.UserClick();
  EXPECT_EQ(Lines(s.file("撮影部位.txt")).back(), "部位31");
}

TEST(SiteDialog, AMissingListOpensEmptyAndRefusesChanges)
{
  GuestStart g(Edition::Japanese);
  Session& s = g.s;
  // The count is taken before the file is removed; the combo was filled at start-up and must keep
  // its items.
  const int comboItems = s.main().siteCombo.ListCount();
  // The file is removed after the start-up, so the dialog opens with no list while the combo stays
  // filled.
  fs::remove(s.file("撮影部位.txt"));
  s.main().siteListButton.UserClick();
  SiteListDialog& dialog = *s.program->siteListDialog;
  EXPECT_EQ(dialog.siteList.ListCount(), 0);
  EXPECT_EQ(dialog.siteCountLabel.Caption(), "現在の部位数 = 0");
  dialog.newSiteBox.UserType("頭部");
  s.services.ExpectMsgBox(ui::vbOK);
  dialog.addButton.UserClick();
  // Adding is refused with a read/write message, and the file is not created.
  EXPECT_EQ(s.services.msgBoxes.back().text.rfind("　照射部位のファイルを読み書きできませんでした　\n", 0), 0u);
  EXPECT_FALSE(fs::exists(s.file("撮影部位.txt")));
  EXPECT_EQ(s.main().siteCombo.ListCount(), comboItems);
}

// ---------------------------------------------------------------- exit

const std::vector<std::string> kExitFiles{"Vorn2PDD.dat",     "X_SPCTL.dat",  "joken.txt", "resultBSF.txt",
                                          "PDD_tempDATA.txt", "Eff-Dose.dat", "JorE.dat"};

TEST(ExitDialog, NoKeepsTheProgramAndItsFiles)
{
  GuestStart g(Edition::Japanese);
  Session& s = g.s;
  // Each listed file is created, one byte long, so that its removal or its survival can be seen.
  for (const std::string& f : kExitFiles) std::ofstream(s.file(f)) << "x";
  s.main().exitButton.UserClick();
  ExitDialog& dialog = *s.program->exitDialog;
  ASSERT_TRUE(dialog.Visible());
  EXPECT_EQ(dialog.questionCaption.Caption(), "Vorn_V18 を終了しますか？");
  // No closes the dialog without ending the program and removes none of the files.
  dialog.noButton.UserClick();
  EXPECT_FALSE(dialog.Visible());
  EXPECT_FALSE(s.program->app.Ended());
  for (const std::string& f : kExitFiles) EXPECT_TRUE(fs::exists(s.file(f))) << f;
}

TEST(ExitDialog, EveryShowingStartsOnYesAndEscapeMeansNo)
{
  GuestStart g(Edition::English);
  Session& s = g.s;
  ExitDialog& dialog = *s.program->exitDialog;
  s.main().exitButton.UserClick();
  // Each time the dialog is shown, focus starts on Yes.
  EXPECT_EQ(dialog.ActiveControl(), &dialog.yesButton);
  // Focus is moved to No first to show that Escape means No wherever the focus is.
  dialog.noButton.UserFocus();  // the user tabs to No, then Escape
  dialog.UserKeyDown(ui::vbKeyEscape);
  EXPECT_FALSE(dialog.Visible());
  EXPECT_FALSE(s.program->app.Ended());
  s.main().exitButton.UserClick();
  // Not where the last showing ended: on Yes, the button Enter presses (the
  // real keys are tried in the window tests).
  EXPECT_EQ(dialog.ActiveControl(), &dialog.yesButton);
  // Yes is both the focused button and the default button.
  EXPECT_EQ(dialog.DefaultButton(), &dialog.yesButton);
}

TEST(ExitDialog, YesRemovesTheEditionsListAndEnds)
{
  for (const Edition edition : {Edition::Japanese, Edition::English}) {
    GuestStart g(edition);
    Session& s = g.s;
    // Some files are missing: the others go all the same.
    for (const std::string& f : kExitFiles)
      if (f != "X_SPCTL.dat") std::ofstream(s.file(f)) << "x";
    s.main().exitButton.UserClick();
    s.program->exitDialog->yesButton.UserClick();
    EXPECT_TRUE(s.program->app.Ended());
    for (const std::string& f : kExitFiles) {
      // The English edition removes all seven files; the Japanese edition keeps JorE.dat and
      // removes the other six.
      const bool kept = f == "JorE.dat" && edition == Edition::Japanese;
      EXPECT_EQ(fs::exists(s.file(f)), kept) << f;
    }
    // Primary.dat is not on the list and must outlive the exit.
    EXPECT_TRUE(fs::exists(s.file("Primary.dat")));
  }
}

}  // namespace
}  // namespace vorn::mainwin
