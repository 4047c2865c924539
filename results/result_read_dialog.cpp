/*
 * A dialog for loading a saved results CSV. Load opens the drive and folder lists at the host's
 * working folder, and a drive change moves the folder list, which moves the file list. Clicking a
 * file previews its comment. OK reads the whole table into the host, redraws the table window and
 * hides the dialog.
 */
#include "results/result_read_dialog.h"

#include <string>

#include "platform/errors.h"
#include "results/file_dialog_lists.h"
#include "results/result_window.h"
#include "results/result_csv.h"
#include "text/error_texts.h"
#include "text/results_texts.h"

namespace vorn::results {

ResultReadDialog::ResultReadDialog(ResultHost& host) : Form(host.Desktop(), "Form3"), host_(host)
{
  const ResultsTexts& t = ResultsTextsFor(host.ProgramEdition());
  SetCaption(std::string(t.ReadCaption));
  SetSize(4665, 9195);
  headingCaption.SetCaption(std::string(t.ReadHeading));
  selectFileCaption.SetCaption(std::string(t.ReadSelectFile));
  commentCaption.SetCaption(std::string(t.ReadComment));
  okButton.SetCaption(std::string(t.Ok));
  cancelButton.SetCaption(std::string(t.Cancel));
  fileList.SetPattern("*.csv");

  driveList.SetAccessibleName(std::string(t.DriveListName));
  folderList.SetAccessibleName(std::string(t.FolderListName));
  fileList.SetCaptionLabel(selectFileCaption);
  commentBox.SetCaptionLabel(commentCaption);

  Load = [this] { Form_Load(); };
  SetDefaultButton(okButton);
  SetCancelButton(cancelButton);
  okButton.Click = [this] { OkButton_Click(); };
  cancelButton.Click = [this] { CancelButton_Click(); };
  driveList.Change = [this] { DriveList_Change(); };
  folderList.Change = [this] { FolderList_Change(); };
  fileList.Click = [this] { FileList_Click(); };
}

void ResultReadDialog::Form_Load() { OpenWorkingFolder(driveList, folderList, host_.WorkingFolder()); }

void ResultReadDialog::DriveList_Change() { FollowDrive(driveList, folderList); }

void ResultReadDialog::FolderList_Change() { fileList.SetPath(folderList.Path()); }

void ResultReadDialog::FileList_Click()
{
  try {
    // The preview follows each click; when a read fails, the box is emptied so an earlier file's
    // comment does not stay beside the new selection.
    commentBox.SetText(ReadResultComment(fileList.Path() / fileList.FileName()));
  } catch (const Error& e) {
    // Gone since it was listed, or unreadable: nothing to preview.
    commentBox.SetText("");
    App().Beep();
    App().MsgBox(std::string(ResultsTextsFor(host_.ProgramEdition()).CannotRead) +
                     FileCauseLine(e, host_.ProgramEdition(), host_.WorkingFolder()),
                 ui::vbExclamation);
  }
}

void ResultReadDialog::OkButton_Click()
{
  const ResultsTexts& t = ResultsTextsFor(host_.ProgramEdition());
  // When no file is chosen yet, the user is warned and the dialog stays open.
  if (fileList.FileName().empty()) {
    App().Beep();
    App().MsgBox(std::string(t.SelectFile), ui::vbExclamation);
    return;
  }
  ResultFileContent read;
  try {
    read = ReadResultTableCsv(fileList.Path() / fileList.FileName(), host_.ProgramEdition());
  } catch (const Error& e) {
    // The table in memory is only replaced by a file read whole.
    App().Beep();
    App().MsgBox(std::string(t.CannotRead) + FileCauseLine(e, host_.ProgramEdition(), host_.WorkingFolder()),
                 ui::vbExclamation);
    return;
  }
  // The table and the air conversion factor are replaced only after the read returned whole, so
  // both come from the same file.
  host_.Table() = std::move(read.table);
  host_.SetAirConversionFactor(read.airWValue);
  ShowReadTable();
  Hide();
}

void ResultReadDialog::ShowReadTable()
{
  // Drawn from the rows themselves: what the main window calculated last,
  // and the condition of its next calculation, stay as they are.
  host_.TableWindow().RedrawTable();
  // The host is told only after the table window has redrawn from the new rows.
  host_.TableRead();
}

}  // namespace vorn::results
