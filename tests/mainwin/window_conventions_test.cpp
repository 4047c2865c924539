// Conventions every window of the main program keeps, in both editions: each
// box has a name of its own for assistive tools and no button is named by a
// symbol alone; Tab walks a column of boxes before the buttons beside it;
// the mascot opens the user-name change by keyboard too.
#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "mainwin/fluoroscopy_dialog.h"
#include "mainwin/user_name_change_dialog.h"
#include "platform/ui/utf8.h"
#include "tests/mainwin/mainwin_test_support.h"

namespace vorn::testing {
namespace {

// Every window the edition shows (the ATR explanation and the site dialog
// are the Japanese edition's only).
std::vector<ui::Form*> EveryWindow(mainwin::MainProgram& p)
{
  std::vector<ui::Form*> forms{&*p.mainWindow,        &*p.resultWindow,       &*p.resultSaveDialog,
                               &*p.resultReadDialog,  &*p.fitDialog,          &*p.fluoroscopyDialog,
                               &*p.shapeDialog,       &*p.shapePreviewWindow, &*p.optionalFilterDialog,
                               &*p.exitDialog,        &*p.outputDataEditor,   &*p.outputDataChooser,
                               &*p.measuredExposureDialog, &*p.userNameRegistrationDialog,
                               &*p.userNameChangeDialog};
  if (p.edition == Edition::Japanese) {
    forms.push_back(&*p.atrExplanationWindow);
    forms.push_back(&*p.siteListDialog);
  }
  return forms;
}

// The controls the user can see, in declaration order, frames and pictures opened.
void Shown(const ui::Container& container, std::vector<ui::Control*>& out)
{
  for (ui::Control* c : container.Children()) {
    if (!c->Visible()) continue;
    out.push_back(c);
    if (const auto* inner = dynamic_cast<const ui::Container*>(c)) Shown(*inner, out);
  }
}

bool IsBox(const ui::Control& c)
{
  switch (c.Kind()) {
    case ui::Kind::TextBox:
    case ui::Kind::ComboBox:
    case ui::Kind::ListBox:
    case ui::Kind::FileListBox:
    case ui::Kind::DirListBox:
    case ui::Kind::DriveListBox: return true;
    default: return false;
  }
}

// A letter or digit, or a Japanese character (UTF-8 lead bytes E3 to E9).
bool HasAWord(const std::string& name)
{
  return std::any_of(name.begin(), name.end(), [](char ch) {
    const auto b = static_cast<unsigned char>(ch);
    return (b < 0x80 && std::isalnum(b)) || (b >= 0xE3 && b <= 0xE9);
  });
}

class WindowConventions : public ::testing::TestWithParam<Edition> {};

TEST_P(WindowConventions, EveryBoxHasANameOfItsOwnAndNoButtonIsASymbolAlone)
{
  auto s = StartRegistered(GetParam());
  for (ui::Form* form : EveryWindow(*s->program)) {
    std::vector<ui::Control*> controls;
    Shown(*form, controls);
    std::set<std::string> names;
    for (ui::Control* c : controls) {
      if (IsBox(*c)) {
        const std::string name = c->AccessibleName();
        EXPECT_FALSE(name.empty()) << form->Name() << " " << c->Name();
        EXPECT_TRUE(names.insert(name).second) << form->Name() << " " << c->Name() << " shares \"" << name << "\"";
      }
      if (const auto* button = dynamic_cast<const ui::CommandButton*>(c)) {
        const std::string name = !button->AccessibleName().empty() ? button->AccessibleName() : button->Caption();
        EXPECT_TRUE(HasAWord(name)) << form->Name() << " " << c->Name() << " \"" << name << "\"";
      }
    }
  }
}

// A button beside a column of boxes (the Fluoroscopy button beside mA) must
// not come between two of them in the Tab order: typing kV, Tab, mA, Tab, s
// fills the three. A button below a box and above the next (the fluoroscopy
// dialog's compute button) lies between them and may.
TEST_P(WindowConventions, TabWalksAColumnOfBoxesBeforeTheButtonsBesideIt)
{
  auto s = StartRegistered(GetParam());
  for (ui::Form* form : EveryWindow(*s->program)) {
    std::vector<ui::Control*> controls;
    Shown(*form, controls);
    std::vector<ui::Control*> stops;
    for (ui::Control* c : controls)
      if (c->TakesFocus() && c->TabStop() && (IsBox(*c) || c->Kind() == ui::Kind::CommandButton)) stops.push_back(c);
    std::stable_sort(stops.begin(), stops.end(),
                     [](const ui::Control* a, const ui::Control* b) { return a->TabIndex() < b->TabIndex(); });
    for (std::size_t i = 0; i < stops.size(); ++i) {
      if (!IsBox(*stops[i])) continue;
      std::size_t next = i + 1;
      while (next < stops.size() && !IsBox(*stops[next])) ++next;
      if (next == stops.size()) break;
      const ui::Control& above = *stops[i];
      const ui::Control& below = *stops[next];
      if (&above.Parent() != &below.Parent() || above.Left() != below.Left() || below.Top() <= above.Top()) continue;
      for (std::size_t k = i + 1; k < next; ++k) {
        const ui::Control& button = *stops[k];
        if (&button.Parent() != &above.Parent()) continue;
        EXPECT_TRUE(button.Top() > above.Top() && button.Top() < below.Top())
            << form->Name() << ": " << button.Name() << " cuts into " << above.Name() << " .. " << below.Name();
      }
    }
  }
  // The exposure boxes in the order of the typing.
  mainwin::MainWindow& w = s->form();
  EXPECT_LT(w.tubeVoltageBox.TabIndex(), w.tubeCurrentBox.TabIndex());
  EXPECT_LT(w.tubeCurrentBox.TabIndex(), w.exposureTimeBox.TabIndex());
  EXPECT_LT(w.exposureTimeBox.TabIndex(), w.fluoroscopyButton.TabIndex());
}

TEST_P(WindowConventions, TheMascotIsAButtonThatEnterAndSpaceOpen)
{
  auto s = StartRegistered(GetParam());
  mainwin::MainWindow& w = s->form();
  mainwin::UserNameChangeDialog& change = *s->program->userNameChangeDialog;
  EXPECT_EQ(w.mascotPicture.Role(), ui::PictureRole::Button);
  EXPECT_EQ(w.mascotPicture.AccessibleName(), ui::CaptionAsName(change.Caption()));
  for (const int key : {ui::vbKeyReturn, ui::vbKeySpace}) {
    w.mascotPicture.UserKeyDown(key);
    ASSERT_TRUE(change.Visible()) << key;
    EXPECT_EQ(change.nameBox.Text(), "Tester");
    EXPECT_EQ(change.ActiveControl(), &change.nameBox);
    change.cancelButton.UserClick();
  }
  w.mascotPicture.UserKeyDown(ui::vbKeyA);  // another key does nothing
  EXPECT_FALSE(change.Visible());
}

INSTANTIATE_TEST_SUITE_P(BothEditions, WindowConventions, ::testing::Values(Edition::English, Edition::Japanese));

}  // namespace
}  // namespace vorn::testing
