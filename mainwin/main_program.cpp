#include "mainwin/main_program.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string>

#include "mainwin/folder_lock_refusal.h"
#include "mainwin/working_files.h"
#include "platform/errors.h"
#include "platform/files/seqfile.h"
#include "text/error_texts.h"
#include "text/message_box_texts.h"
#include "text/mainwin_texts.h"

namespace vorn::mainwin {
namespace {

// A save takes well under a second; a temporary file an hour old belongs to
// a save that was killed, never to one under way.
constexpr std::chrono::seconds kStaleTemporaryAge{3600};

}  // namespace

bool MainProgram::FolderNotWritable(FolderLock::Outcome outcome) const
{
  if (outcome != FolderLock::Outcome::Unavailable) return false;
  const int error = folderLock_.Error();
  if (error != EACCES && error != EPERM && error != EROFS) return false;
  return ::faccessat(AT_FDCWD, WorkingFolder().c_str(), W_OK, AT_EACCESS) != 0;
}

MainProgram::MainProgram(Edition editionOfProgram, ui::Services& services)
    : edition(editionOfProgram),
      app(services, "Vorn-V18"),
      folderLock_(services.WorkingFolder() / kFolderLockFileName),
      module_(std::make_unique<vorn::BeamCalculation>(editionOfProgram, services.WorkingFolder(), port_))
{
  app.SetUntrappedErrorText([this](std::exception_ptr error) {
    return UntrappedErrorText(error, edition, WorkingFolder());
  });
  const MessageBoxTexts& buttons = MessageBoxTextsFor(edition);
  services.SetMsgButtonCaptions({std::string(buttons.Ok), std::string(buttons.Cancel), std::string(buttons.Yes),
                                 std::string(buttons.No)});
}

MainProgram::~MainProgram() = default;

double MainProgram::AirConversionFactor() const { return module_->AirWValue; }

void MainProgram::SetAirConversionFactor(double value) { module_->AirWValue = value; }

void MainProgram::BringMainWindowToFront() { mainWindow->Show(); }

void MainProgram::TablePrinted() { mainWindow->ResetAfterPrinting(); }

void MainProgram::TableErased()
{
  Ledger.TableReplaced();
  mainWindow->ResetAfterErasing();
}

void MainProgram::TableRead()
{
  Ledger.TableReplaced();
  mainWindow->ResetAfterReading();
}

void MainProgram::Start()
{
  // Two copies in one folder would mix their exchange files. Where the lock
  // cannot be taken, this copy says why and ends, unless this user cannot
  // write the folder at all (a read-only share): then no exchange file can be
  // mixed up, and the copy runs as the folder allows, reading its tables and
  // telling what it cannot write where it would write it.
  const FolderLock::Outcome outcome = folderLock_.Take();
  if (outcome != FolderLock::Outcome::Taken && !FolderNotWritable(outcome)) {
    app.RunEvent([this, outcome] {
      app.MsgBox(FolderLockRefusal(folderLock_, outcome, edition, WorkingFolder()), ui::vbExclamation);
      app.End();
    });
    return;
  }
  // Left by saves killed in an earlier run; their age spares any save that
  // may still be under way.
  RemoveStaleTemporaryFiles(WorkingFolder(), kStaleTemporaryAge);
  app.RunEvent([this] { mainWindow->Show(); });
}

}  // namespace vorn::mainwin
