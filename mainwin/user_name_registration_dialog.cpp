/*
 * Asks for a user name through the dialog that the main window's welcome button shows. OK refuses
 * an empty name, saves the typed one, applies it only after the save succeeds, and then hides the
 * dialog. Cancel applies the edition's guest name and saves nothing. The welcome heading is drawn
 * larger, bold and coloured. In the English edition the name hints are hidden and the layout
 * closes up.
 */
#include "mainwin/user_name_registration_dialog.h"

#include <string>

#include "mainwin/dialog_layout.h"
#include "mainwin/main_program.h"
#include "mainwin/user_name.h"
#include "text/mainwin_texts.h"

namespace vorn::mainwin {

UserNameRegistrationDialog::UserNameRegistrationDialog(MainProgram& program)
    : Form(program.app, "Form15"), program_(program), texts_(DialogTextsFor(program.edition))
{
  const DialogTexts& t = texts_;
  UseDialogFont(*this, program.edition);
  SetCaption(std::string(t.RegistrationCaption));
  SetSize(6600, 4080);
  welcomeCaption.SetCaption(std::string(t.RegistrationWelcome));
  // The heading's size is three above the form's font size, which UseDialogFont has just set for
  // the edition.
  welcomeCaption.SetFontSize(Font().size + 3);
  welcomeCaption.SetFontBold(true);
  welcomeCaption.SetForeColor(ui::QBColor(1));
  promptCaption.SetCaption(std::string(t.RegistrationPrompt));
  nameHint1Caption.SetCaption(std::string(t.NameHint1));
  nameHint2Caption.SetCaption(std::string(t.NameHint2));
  changeHint1Caption.SetCaption(std::string(t.ChangeHint1));
  changeHint2Caption.SetCaption(std::string(t.ChangeHint2));
  okButton.SetCaption(std::string(t.OK));
  cancelButton.SetCaption(std::string(t.Cancel));
  if (program.edition == Edition::English) {
    // No hints on what a name may be: close the gap they leave.
    nameHint1Caption.SetVisible(false);
    nameHint2Caption.SetVisible(false);
    // The name box, both change hints and both buttons move up 600, so the form's height of 4080
    // becomes 3480.
    MoveUp({&nameBox, &changeHint1Caption, &changeHint2Caption, &okButton, &cancelButton}, 600);
    SetSize(Width(), Height() - 600);
  }

  nameBox.SetCaptionLabel(promptCaption);
  SetDefaultButton(okButton);
  SetCancelButton(cancelButton);
  okButton.Click = [this] { OkButton_Click(); };
  cancelButton.Click = [this] { CancelButton_Click(); };
}

// Register.
void UserNameRegistrationDialog::OkButton_Click()
{
  const std::string name = nameBox.Text();  // as typed: blanks are part of a name
  if (name.empty()) {
    App().MsgBox(std::string(texts_.RegistrationNameMissing), ui::vbExclamation);
    return;
  }
  // A false return leaves the dialog open and the program's name unchanged.
  if (!SaveUserName(program_, name)) return;
  ApplyUserName(program_, name);
  Hide();
}

// Cancel: full use under the guest name; no file changes.
void UserNameRegistrationDialog::CancelButton_Click()
{
  // The guest name comes from the main window's texts, not the dialog's texts.
  ApplyUserName(program_, std::string(MainWinTextsFor(program_.edition).GuestName));
  Hide();
}

// The main window's welcome button.
void MainWindow::WelcomeButton_Click() { program_.userNameRegistrationDialog->Show(); }

}  // namespace vorn::mainwin
