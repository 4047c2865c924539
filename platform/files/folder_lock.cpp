#include "platform/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/vfs.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/files/seqfile.h"

namespace vorn {
namespace {

// Never through a link (O_NOFOLLOW), never waiting for a pipe's writer
// (O_NONBLOCK), never a terminal taken over (O_NOCTTY).
constexpr int kOpenFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// Opens an existing lock file for writing where this user may (flock on a
// network file system locks exclusively only a file open for writing),
// otherwise for reading, which is all flock needs elsewhere. Nothing is
// ever written into it.
int OpenExisting(const std::filesystem::path& path)
{
  const int fd = ::open(path.c_str(), O_RDWR | kOpenFlags);
  if (fd >= 0 || (errno != EACCES && errno != EPERM && errno != EROFS && errno != ETXTBSY)) return fd;
  return ::open(path.c_str(), O_RDONLY | kOpenFlags);
}

// The errors with which a file system says it has no flock.
bool FlockUnsupported(int error)
{
  return error == EOPNOTSUPP || error == ENOLCK || error == EINVAL || error == ENOSYS;
}

bool Retryable(int error) { return error == EEXIST || error == EAGAIN || error == EWOULDBLOCK; }

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether fd is still the file that path names: the owner before may have
// removed it between our open and our lock.
bool StillNamed(int fd, const std::filesystem::path& path)
{
  struct stat opened {}, named {};
  if (::fstat(fd, &opened) != 0 || ::lstat(path.c_str(), &named) != 0) return false;
  return SameFile(opened, named);
}

bool ProcessAlive(long pid)
{
  return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM);
}

std::filesystem::path FolderOf(const std::filesystem::path& file)
{
  return file.parent_path().empty() ? std::filesystem::path(".") : file.parent_path();
}

// Whether a process of this machine holds any lock on the file of that inode
// number: the system lists every lock held here in /proc/locks
// ("1: FLOCK  ADVISORY  WRITE 1234 08:02:131073 0 EOF", a waiting one with
// "->" after the number). The device is not compared, as some file systems
// show another one there than stat does: a file of another device with the
// same number counts as locked, which errs on the safe side. Nothing when the
// list cannot be read.
std::optional<bool> LockedOnThisMachine(ino_t inode)
{
  std::ifstream locks("/proc/locks");
  if (!locks) return std::nullopt;
  std::string line;
  while (std::getline(locks, line)) {
    std::istringstream fields(line);
    std::vector<std::string> words;
    for (std::string word; fields >> word;) words.push_back(word);
    const std::size_t at = words.size() > 1 && words[1] == "->" ? 6 : 5;
    if (words.size() <= at) continue;
    const std::string& id = words[at];
    const std::size_t colon = id.rfind(':');
    if (colon == std::string::npos) continue;
    char* end = nullptr;
    const unsigned long long number = std::strtoull(id.c_str() + colon + 1, &end, 10);
    if (end != id.c_str() + colon + 1 && number == static_cast<unsigned long long>(inode)) return true;
  }
  if (locks.bad()) return std::nullopt;
  return false;
}

// Lets one copy on this machine at a time replace a stale lock file of a
// folder: a name in the system's abstract socket space, held while a socket
// is bound to it and let go when its process ends in any way. It needs no
// file, so it works whatever the folder's file system offers; the copies
// that could judge a file stale are all on this machine (another machine's
// copy cannot), so no other machine's copy needs to be kept out.
class TakeoverGuard {
public:
  explicit TakeoverGuard(const std::filesystem::path& folder)
  {
    struct stat identity {};
    if (::stat(folder.c_str(), &identity) != 0) {
      error_ = errno;
      return;
    }
    const std::string name = "vorn-lock-takeover-" + std::to_string(identity.st_dev) + "-" +
                             std::to_string(identity.st_ino);
    sockaddr_un address {};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path + 1, name.data(), name.size());  // sun_path[0] = 0: abstract
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + 1 + name.size());
    fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (fd_ < 0) {
      error_ = errno;
      return;
    }
    // Another copy holds it for the moment it takes to replace one file.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (::bind(fd_, reinterpret_cast<const sockaddr*>(&address), length) != 0) {
      error_ = errno;
      if (error_ != EADDRINUSE || std::chrono::steady_clock::now() > deadline) return;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    held_ = true;
  }
  ~TakeoverGuard()
  {
    if (fd_ >= 0) ::close(fd_);
  }
  TakeoverGuard(const TakeoverGuard&) = delete;
  TakeoverGuard& operator=(const TakeoverGuard&) = delete;

  bool Held() const { return held_; }
  int Error() const { return error_ == EADDRINUSE ? EBUSY : error_; }

private:
  int fd_ = -1;
  bool held_ = false;
  int error_ = 0;
};

}  // namespace

std::string HostName()
{
  char name[256] = {};
  if (::gethostname(name, sizeof name - 1) != 0) return {};
  return name;
}

bool IsNetworkFileSystem(long type)
{
  switch (static_cast<unsigned long>(type) & 0xFFFFFFFFUL) {
    case 0x6969:      // NFS
    case 0x517B:      // SMB
    case 0xFF534D42:  // CIFS
    case 0xFE534D42:  // SMB2
    case 0x564C:      // NCP
    case 0x5346414F:  // AFS
    case 0x6B414653:  // kAFS
    case 0x73757245:  // Coda
    case 0x00C36400:  // Ceph
    case 0x01021997:  // 9P
    case 0x01161970:  // GFS2
    case 0x7461636F:  // OCFS2
    case 0x0BD00BD0:  // Lustre
    case 0x47504653:  // GPFS
    case 0x20030528:  // OrangeFS
    case 0x65735546:  // FUSE (sshfs and the like; what serves it cannot be told)
      return true;
    default: return false;
  }
}

FolderLock::FolderLock(std::filesystem::path file, Method method, Reach reach)
    : file_(std::move(file)), method_(method), reach_(reach)
{
}

FolderLock::~FolderLock() { Release(); }

FolderLock::Outcome FolderLock::Take()
{
  if (Held()) return Outcome::Taken;
  owner_ = 0;
  ownerHost_.clear();
  ownerAccount_.clear();
  error_ = 0;
  return method_ == Method::Flock ? TakeWithFlock() : TakeByExclusiveCreate();
}

FolderLock::Outcome FolderLock::Unavailable(int error)
{
  error_ = error;
  return Outcome::Unavailable;
}

bool FolderLock::OnNetwork() const
{
  if (reach_ != Reach::Detect) return reach_ == Reach::Network;
  struct statfs info {};
  // A file system that cannot be told is taken for one that may be shared.
  if (::statfs(FolderOf(file_).c_str(), &info) != 0) return true;
  return IsNetworkFileSystem(static_cast<long>(info.f_type));
}

void FolderLock::ReadOwner(int fd)
{
  // Nothing of a file read before: an empty one (another copy's, made a
  // moment ago and not yet written) names nobody.
  owner_ = 0;
  ownerHost_.clear();
  char text[300] = {};
  const ssize_t got = ::pread(fd, text, sizeof text - 1, 0);
  if (got <= 0) return;
  char* end = nullptr;
  const long pid = std::strtol(text, &end, 10);
  owner_ = pid > 0 ? pid : 0;
  // The host: the word after the process id, printable characters only.
  std::string host;
  for (const char* c = end; c != nullptr && *c != '\0' && c < text + got; ++c) {
    if (*c == ' ' && host.empty()) continue;
    if (*c <= ' ' || *c == 0x7F) break;
    host += *c;
  }
  ownerHost_ = host;
}

int FolderLock::Create(bool lock)
{
  // 0644, then set again below whatever the umask: other users open it to
  // honour the lock and to read whose it is.
  const int fd = ::open(file_.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) {
    error_ = errno;
    return -1;
  }
  if (lock && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int error = errno;
    if (FlockUnsupported(error)) {
      method_ = Method::ExclusiveCreate;  // made with O_EXCL: the file itself is the lock
    } else {
      // Another copy found the new file before it was locked and took it;
      // the caller looks again.
      ::close(fd);
      error_ = error == EINTR ? EAGAIN : error;
      return -1;
    }
  }
  if (method_ == Method::Flock && !StillNamed(fd, file_)) {
    ::close(fd);
    error_ = EAGAIN;
    return -1;
  }
  const std::string owner = std::to_string(static_cast<long>(::getpid())) + " " + HostName() + "\n";
  if (::fchmod(fd, 0644) != 0 ||
      ::pwrite(fd, owner.data(), owner.size(), 0) != static_cast<ssize_t>(owner.size())) {
    error_ = errno;
    ::unlink(file_.c_str());
    ::close(fd);
    return -1;
  }
  return fd;
}

std::optional<FolderLock::Outcome> FolderLock::ReplaceStale(const struct stat& stale, int& locked)
{
  const TakeoverGuard guard(FolderOf(file_));
  if (!guard.Held()) return Unavailable(guard.Error());
  // Only a copy that holds the guard removes a lock file, and a new one is
  // made only where none is: what still stands here now is the file judged
  // stale (which the caller keeps open where it can, so that no new file
  // takes its identity), and stays so until it is removed below.
  struct stat now {};
  if (::lstat(file_.c_str(), &now) != 0 || !SameFile(now, stale)) return std::nullopt;
  if (locked < 0 && method_ == Method::Flock) {
    // Judged without a lock of this copy's on it: a copy that has locked it
    // since holds it.
    const std::optional<bool> held = LockedOnThisMachine(stale.st_ino);
    if (!held) return Outcome::Unconfirmed;
    if (*held) return Outcome::HeldByAnother;
  }
  if (::unlink(file_.c_str()) != 0) {
    const int error = errno;
    if (error == ENOENT) return std::nullopt;
    if (error != EPERM && error != EACCES) return Unavailable(error);
    // Another user's file in a folder that keeps files to their owners, or
    // a folder this user may not write. Locked as it is, it holds just as well.
    if (locked >= 0) {
      fd_ = std::exchange(locked, -1);
      return Outcome::Taken;
    }
    struct stat folder {};
    const bool sticky = ::stat(FolderOf(file_).c_str(), &folder) == 0 && (folder.st_mode & S_ISVTX) != 0;
    return sticky ? Outcome::KeptByOwner : Unavailable(error);
  }
  fd_ = Create(method_ == Method::Flock);
  if (fd_ >= 0) {
    owner_ = 0;
    ownerHost_.clear();
    ownerAccount_.clear();
    return Outcome::Taken;
  }
  if (Retryable(error_)) return std::nullopt;
  return Unavailable(error_);
}

FolderLock::Outcome FolderLock::TakeWithFlock()
{
  for (int attempt = 0; attempt < 20; ++attempt) {
    struct stat named {};
    if (::lstat(file_.c_str(), &named) != 0) {
      if (errno != ENOENT) return Unavailable(errno);
      fd_ = Create(true);
      if (fd_ >= 0) return Outcome::Taken;
      if (Retryable(error_)) continue;  // another copy came first
      return Unavailable(error_);
    }
    if (!S_ISREG(named.st_mode)) return Outcome::NotAFile;  // never opened: a device may act on an open
    ownerAccount_ = AccountName(named.st_uid);
    int fd = OpenExisting(file_);
    if (fd < 0) {
      const int error = errno;
      if (error == ENOENT) continue;
      if (error == ELOOP) return Outcome::NotAFile;  // became a symbolic link
      if (error != EACCES && error != EPERM) return Unavailable(error);
      // Unreadable for this user (mode 000): judged by the system's list of
      // locks, which shows no other computer's.
      if (OnNetwork()) return Outcome::Unconfirmed;
      int none = -1;
      const std::optional<Outcome> outcome = ReplaceStale(named, none);
      if (outcome) return *outcome;
      continue;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      ::close(fd);
      return Outcome::NotAFile;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      if (error == EWOULDBLOCK) ReadOwner(fd);
      ::close(fd);
      if (error == EINTR) continue;
      if (error == EWOULDBLOCK) return Outcome::HeldByAnother;
      if (FlockUnsupported(error)) {
        method_ = Method::ExclusiveCreate;
        return TakeByExclusiveCreate();
      }
      return Unavailable(error);
    }
    if (!StillNamed(fd, file_)) {  // removed by its owner meanwhile: look again
      ::close(fd);
      continue;
    }
    // Nobody holds the file on this machine: a copy here that held it would
    // hold it still, so it was left by one that ended, whatever it says. A
    // copy on another machine may hold it where its lock does not reach this
    // one (a network file system): unless it names this machine, that cannot
    // be told apart from one that ended.
    ReadOwner(fd);
    if (OnNetwork() && ownerHost_ != HostName()) {
      ::close(fd);
      return Outcome::Unconfirmed;
    }
    // Made anew rather than written: this copy never writes a file it did
    // not make. Our lock on the old file keeps other copies out meanwhile.
    const std::optional<Outcome> outcome = ReplaceStale(info, fd);
    if (fd >= 0) ::close(fd);
    if (outcome) return *outcome;
  }
  return Unavailable(EBUSY);
}

FolderLock::Outcome FolderLock::TakeByExclusiveCreate()
{
  for (int attempt = 0; attempt < 20; ++attempt) {
    fd_ = Create(false);
    if (fd_ >= 0) return Outcome::Taken;
    if (error_ != EEXIST) return Unavailable(error_);
    error_ = 0;
    struct stat named {};
    if (::lstat(file_.c_str(), &named) != 0) {
      if (errno == ENOENT) continue;  // removed meanwhile
      return Unavailable(errno);
    }
    if (!S_ISREG(named.st_mode)) return Outcome::NotAFile;
    ownerAccount_ = AccountName(named.st_uid);
    const int fd = ::open(file_.c_str(), O_RDONLY | kOpenFlags);
    if (fd < 0) {
      const int error = errno;
      if (error == ENOENT) continue;
      if (error == ELOOP) return Outcome::NotAFile;
      // Unreadable: whose it is cannot be told.
      if (error == EACCES || error == EPERM) return Outcome::Unconfirmed;
      return Unavailable(error);
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      ::close(fd);
      return Outcome::NotAFile;
    }
    ReadOwner(fd);
    // Only a process of this machine that has ended shows the file stale;
    // a live one may be the owner or an unrelated process that got its id.
    const bool thisHost = ownerHost_.empty() || ownerHost_ == HostName();
    if (!thisHost || owner_ <= 0 || ProcessAlive(owner_)) {
      ::close(fd);
      return Outcome::Unconfirmed;
    }
    // Kept open until it is replaced: a file removed meanwhile by another
    // copy keeps its identity, which a new lock file could otherwise get.
    int none = -1;
    const std::optional<Outcome> outcome = ReplaceStale(info, none);
    ::close(fd);
    if (outcome) return *outcome;
  }
  return Unavailable(EBUSY);
}

void FolderLock::Release()
{
  if (!Held()) return;
  // Removed while still locked: a copy that opens the name meanwhile finds
  // it locked, or finds it gone and makes a new one. A file that is no longer
  // the one held is another copy's and stays.
  if (StillNamed(fd_, file_)) ::unlink(file_.c_str());
  ::close(fd_);
  fd_ = -1;
}

}  // namespace vorn
