/*
 * Saves the host's result table as a CSV file in a folder the user picks. The constructor takes
 * its captions from the edition's texts and wires the events. On load, the drive and folder lists
 * open at the host's working folder, and later drive, folder and file-list events keep the lists
 * and the name box in step. Return in the comment box moves focus to the name box, and Return in
 * the name box moves it to OK. OK needs both a comment and a name, then writes the table with that
 * comment, and hides the dialog only when no error was raised.
 */
#include "results/result_save_dialog.h"

#include <string>

#include "platform/errors.h"
#include "results/file_dialog_lists.h"
#include "results/result_csv.h"
#include "text/results_texts.h"
#include "text/error_texts.h"

namespace vorn::results {

ResultSaveDialog::ResultSaveDialog(ResultHost& host) : Form(host.Desktop(), "Form2"), host_(host)
{
  const ResultsTexts& t = ResultsTextsFor(host.ProgramEdition());
  SetCaption(std::string(t.SaveCaption));
  SetSize(4620, 9855);
  headingLine1Caption.SetCaption(std::string(t.SaveHeadingLine1));
  headingLine2Caption.SetCaption(std::string(t.SaveHeadingLine2));
  existingFilesCaption.SetCaption(std::string(t.SaveExistingFiles));
  commentCaption.SetCaption(std::string(t.SaveComment));
  fileNameCaption.SetCaption(std::string(t.SaveFileName));
  okButton.SetCaption(std::string(t.Ok));
  cancelButton.SetCaption(std::string(t.Cancel));
  fileList.SetPattern("*.csv");

  driveList.SetAccessibleName(std::string(t.DriveListName));
  folderList.SetAccessibleName(std::string(t.FolderListName));
  fileList.SetCaptionLabel(existingFilesCaption);
  commentBox.SetCaptionLabel(commentCaption);
  fileNameBox.SetCaptionLabel(fileNameCaption);

  Load = [this] { Form_Load(); };
  SetDefaultButton(okButton);
  SetCancelButton(cancelButton);
  okButton.Click = [this] { OkButton_Click(); };
  cancelButton.Click = [this] { CancelButton_Click(); };
  driveList.Change = [this] { DriveList_Change(); };
  folderList.Change = [this] { FolderList_Change(); };
  fileList.Click = [this] { FileList_Click(); };
  fileNameBox.KeyDown = [this](int keyCode, int) { FileNameBox_KeyDown(keyCode); };
  commentBox.KeyDown = [this](int keyCode, int) { CommentBox_KeyDown(keyCode); };
}

void ResultSaveDialog::Form_Load() { OpenWorkingFolder(driveList, folderList, host_.WorkingFolder()); }

void ResultSaveDialog::DriveList_Change() { FollowDrive(driveList, folderList); }

void ResultSaveDialog::FolderList_Change() { fileList.SetPath(folderList.Path()); }

// Picking an existing file puts its name, without the extension, into the name box; OK builds the
// file name from the box again.
void ResultSaveDialog::FileList_Click() { fileNameBox.SetText(WithoutExtension(fileList.FileName())); }

void ResultSaveDialog::CommentBox_KeyDown(int keyCode)
{
  // Return with an empty comment leaves the focus where it is.
  if (keyCode == ui::vbKeyReturn && !commentBox.Text().empty()) fileNameBox.SetFocus();
}

void ResultSaveDialog::FileNameBox_KeyDown(int keyCode)
{
  if (keyCode == ui::vbKeyReturn && !fileNameBox.Text().empty()) okButton.SetFocus();
}

void ResultSaveDialog::OkButton_Click()
{
  const ResultsTexts& t = ResultsTextsFor(host_.ProgramEdition());
  // A blank comment or name beeps and warns, writes nothing and keeps the dialog open.
  if (commentBox.Text().empty() || fileNameBox.Text().empty()) {
    App().Beep();
    App().MsgBox(std::string(t.InputNameAndComment), ui::vbExclamation);
    return;
  }
  const std::string fileName = CsvFileName(fileNameBox.Text());
  // The file goes into the folder the file list shows, which need not be the working folder.
  const std::filesystem::path path = fileList.Path() / fileName;
  try {
    // A "/" would let the path reach below the chosen folder. It is raised as a FileError so that
    // the catch below reports it like any other save failure.
    if (fileName.find('/') != std::string::npos) {
      throw FileError(fileName + ": a file name cannot hold \"/\"", FileFault::BadName, fileName);
    }
    SaveResultTableCsv(path, host_.Table(), host_.AirConversionFactor(), commentBox.Text(), host_.ProgramEdition());
  } catch (const Error& e) {
    // Nothing was written; the dialog stays open for another name or folder.
    App().Beep();
    App().MsgBox(std::string(t.CannotSave) + "\n" + ErrorText(e, host_.ProgramEdition(), host_.WorkingFolder()),
                 ui::vbExclamation);
    return;
  }
  App().Beep();
  App().MsgBox(std::string(t.Saved), ui::vbOKOnly);
  Hide();
}

}  // namespace vorn::results
