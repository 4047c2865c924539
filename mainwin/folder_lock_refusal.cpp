/*
 * Builds the message shown when the main program cannot lock its working folder, choosing the text
 * by the lock's outcome and the edition's wording. Outcomes that have a cause of their own are
 * described from the lock's recorded owner details and file path, while Unavailable and Taken fall
 * through to a general file-error text.
 */
#include "mainwin/folder_lock_refusal.h"

#include <unistd.h>

#include "platform/errors.h"
#include "platform/files/seqfile.h"
#include "text/error_texts.h"
#include "text/mainwin_texts.h"

namespace vorn::mainwin {

std::string FolderLockRefusal(const FolderLock& lock, FolderLock::Outcome outcome, Edition edition,
                              const std::filesystem::path& folder)
{
  const MainWinTexts& t = MainWinTextsFor(edition);
  const std::string file = lock.File().string();
  switch (outcome) {
    case FolderLock::Outcome::HeldByAnother: return std::string(t.AlreadyRunningHere);
    case FolderLock::Outcome::Unconfirmed: {
      std::string text(t.LockUnconfirmed);
      // An owner pid of 0 or below counts as unknown, so no process or host is named.
      if (lock.OwnerPid() > 0) {
        text += std::string(t.LockOwnerProcess) + std::to_string(lock.OwnerPid());
        // The host is cut by ShortStart to 64 so that a long name cannot swell the message.
        if (!lock.OwnerHost().empty()) text += std::string(t.LockOwnerOnHost) + ShortStart(lock.OwnerHost(), 64);
      } else {
        text += t.LockOwnerUnknown;
      }
      text += std::string(t.LockRemoveIfNoneRuns) + file;
      // Another account's file: in a folder that keeps files to their
      // owners, that account is whom to ask.
      if (!lock.OwnerAccount().empty() && lock.OwnerAccount() != AccountName(::geteuid())) {
        text += std::string(t.LockFileOwner) + lock.OwnerAccount() + std::string(t.LockFileOwnerEnd);
      }
      return text + std::string(t.LockCopyEnds);
    }
    case FolderLock::Outcome::KeptByOwner:
      return std::string(t.LockKeptByOwner) + lock.OwnerAccount() + std::string(t.LockKeptByOwnerFile) + file +
             std::string(t.LockKeptByOwnerEnd);
    case FolderLock::Outcome::NotAFile: return std::string(t.LockNotAFile) + file + std::string(t.LockNotAFileEnd);
    case FolderLock::Outcome::Unavailable:
    case FolderLock::Outcome::Taken: break;
  }
  // The lock's recorded error becomes a FileError, with WriteFailed passed to FileFaultOf, so that
  // ErrorText phrases the cause as it does for any other file.
  const FileError reason("cannot lock " + file, FileFaultOf(lock.Error(), FileFault::WriteFailed), lock.File());
  return std::string(t.LockUnavailable) + ErrorText(reason, edition, folder);
}

}  // namespace vorn::mainwin
