/*
 * Lets the user replace the stored user name. A double-click on the main window's mascot, or Enter
 * or Space while it has the focus, fills the box with the name in use and shows the dialog. OK
 * refuses an empty name, saves the typed one, applies it only once the save succeeds, and then
 * hides the dialog.
 */
#include "mainwin/user_name_change_dialog.h"

#include <string>

#include "mainwin/dialog_layout.h"
#include "mainwin/main_program.h"
#include "mainwin/user_name.h"

namespace vorn::mainwin {

UserNameChangeDialog::UserNameChangeDialog(MainProgram& program)
    : Form(program.app, "Form18"), program_(program), texts_(DialogTextsFor(program.edition))
{
  const DialogTexts& t = texts_;
  UseDialogFont(*this, program.edition);
  SetCaption(std::string(t.NameChangeCaption));
  SetSize(6600, 2760);
  promptCaption.SetCaption(std::string(t.NameChangePrompt));
  nameHint1Caption.SetCaption(std::string(t.NameHint1));
  nameHint2Caption.SetCaption(std::string(t.NameHint2));
  okButton.SetCaption(std::string(t.OK));
  cancelButton.SetCaption(std::string(t.Cancel));
  // The English edition has no name hints, so the controls below them move up by the 600 they took
  // and the form shrinks by the same 600: 2760 high becomes 2160.
  if (program.edition == Edition::English) {
    nameHint1Caption.SetVisible(false);
    nameHint2Caption.SetVisible(false);
    MoveUp({&nameBox, &okButton, &cancelButton}, 600);
    SetSize(Width(), Height() - 600);
  }

  nameBox.SetCaptionLabel(promptCaption);
  SetDefaultButton(okButton);
  SetCancelButton(cancelButton);
  okButton.Click = [this] { OkButton_Click(); };
  cancelButton.Click = [this] { CancelButton_Click(); };
}

// Change the name.
void UserNameChangeDialog::OkButton_Click()
{
  const std::string name = nameBox.Text();
  if (name.empty()) {
    App().MsgBox(std::string(texts_.NameChangeNameMissing), ui::vbExclamation);
    return;
  }
  // On a failed save the dialog stays open with the typed name, and the program keeps its old
  // name.
  if (!SaveUserName(program_, name)) return;
  ApplyUserName(program_, name);
  Hide();
}

// A double-click on the mascot.
void MainWindow::MascotPicture_DblClick()
{
  // The box is refilled on every opening, so text left by a cancelled change gives way to the name
  // in use.
  program_.userNameChangeDialog->nameBox.SetText(program_.UserName);
  program_.userNameChangeDialog->Show();
}

// The mascot holds the focus in its turn: Enter or Space open the change as a double-click does.
void MainWindow::MascotPicture_KeyDown(int keyCode)
{
  if (keyCode == ui::vbKeyReturn || keyCode == ui::vbKeySpace) MascotPicture_DblClick();
}

}  // namespace vorn::mainwin
