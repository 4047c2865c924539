// One copy of a program per working folder. The exchange files have fixed
// names, so two copies in one folder would read each other's answers.
//
// The lock is a file in the folder holding the owner's process id and host
// ("1234 workstation-3"), locked (flock) for as long as the owner keeps it
// open. The system drops that lock when the owner ends in any way, so a lock
// file that nobody on this machine holds was left by a copy that ended,
// whatever it says, and is taken over; a live owner keeps it. flock works on
// a file opened for reading, so every user who may write the folder can take
// and honour the lock, whoever made the file (it is made readable for all);
// one that cannot be read (mode 000) is judged by the system's list of held
// locks. Only on a network file system may a copy on another computer hold
// the file without its lock reaching this one: there a file that does not
// name this machine cannot be checked, and is refused with its file named so
// that the user can remove it when no copy runs there.
//
// Where the file system has no flock (some network shares), the lock is the
// file itself, made with an exclusive create: it stands for a live owner
// until that owner removes it. One that names a process of this host that has
// ended is taken over; one that names a live process or another host cannot
// be checked, and is refused likewise.
//
// A stale file is replaced by one copy at a time on this machine (copies
// that meet it at one instant wait for each other), and removed only while
// it is still the file judged stale: exactly one copy runs. In a folder
// that keeps files to their owners (the sticky bit), a stale file of another
// user's that this copy can neither lock nor remove is refused, naming its
// owner (KeptByOwner).
//
// The name is never followed as a symbolic link, and a file this object did
// not make is never written or emptied.
//
//   FolderLock lock(folder / "vorn.lock");
//   if (lock.Take() != FolderLock::Outcome::Taken) { tell the user (FolderLockMessage); end; }
//   ...                                  // the destructor releases and removes it
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

namespace vorn {

class FolderLock {
public:
  enum class Outcome {
    Taken,          // this object holds the lock now
    HeldByAnother,  // another live copy holds it (OwnerPid and OwnerHost say which, when known)
    Unconfirmed,    // without flock: the file names an owner that cannot be checked
    NotAFile,       // a folder, link, pipe or device stands at the lock's name
    Unavailable,    // no lock can be taken here (Error says why: a read-only folder, ...)
    KeptByOwner,    // a stale file that cannot be locked as it is and that only its
                    // owner (OwnerAccount) may remove here
  };
  // How the lock is held: flock where the file system has it, else the
  // exclusive create alone. Tests choose the second directly.
  enum class Method { Flock, ExclusiveCreate };
  // Whether a copy on another computer may hold the file without its flock
  // reaching this one: found from the folder's file system, or set by tests.
  enum class Reach { Detect, Local, Network };

  explicit FolderLock(std::filesystem::path file, Method method = Method::Flock, Reach reach = Reach::Detect);
  ~FolderLock();  // Release()
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  Outcome Take();
  // Removes the lock file (when it is still the one held) and lets go of it;
  // nothing when not held.
  void Release();

  bool Held() const { return fd_ >= 0; }
  // The owner written in the file that Take found: process id (0 when
  // unknown) and host (empty when unknown).
  long OwnerPid() const { return owner_; }
  const std::string& OwnerHost() const { return ownerHost_; }
  // The account the file Take found belongs to (empty when none was found).
  const std::string& OwnerAccount() const { return ownerAccount_; }
  // The system's error number of an Unavailable outcome.
  int Error() const { return error_; }
  Method UsedMethod() const { return method_; }
  const std::filesystem::path& File() const { return file_; }

private:
  Outcome TakeWithFlock();
  Outcome TakeByExclusiveCreate();
  // Replaces the stale file (of that identity) with this copy's own; nothing
  // (look again) when another copy changed it meanwhile. locked: the caller
  // holds flock on it through that descriptor, kept as the lock where the
  // file cannot be removed.
  std::optional<Outcome> ReplaceStale(const struct stat& stale, int& locked);
  bool OnNetwork() const;
  // Makes the file anew, holding this process's id and host; -1 when another
  // copy made it first (EEXIST) or it cannot be made (error_ set).
  int Create(bool lock);
  Outcome Unavailable(int error);
  void ReadOwner(int fd);

  std::filesystem::path file_;
  Method method_;
  Reach reach_;
  int fd_ = -1;
  long owner_ = 0;
  std::string ownerHost_;
  std::string ownerAccount_;
  int error_ = 0;
};

// This machine's name, as a lock file records it.
std::string HostName();

// Whether a file system of this type (statfs f_type) is served by another
// computer, whose copies' locks may not reach this one.
bool IsNetworkFileSystem(long type);

}  // namespace vorn
