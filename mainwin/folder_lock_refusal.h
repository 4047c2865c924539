// Why a copy of the main program cannot lock its working folder, told in the
// edition's words before the copy ends.
#pragma once

#include <filesystem>
#include <string>

#include "platform/files/folder_lock.h"
#include "text/edition.h"

namespace vorn::mainwin {

// The message for outcome (anything but Taken) of lock.Take(): what stands
// in the way, the lock file's full path, and what the user can do about it.
std::string FolderLockRefusal(const FolderLock& lock, FolderLock::Outcome outcome, Edition edition,
                              const std::filesystem::path& folder);

}  // namespace vorn::mainwin
