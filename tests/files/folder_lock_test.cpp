// One program copy per working folder: a live owner keeps the lock, a dead
// owner's lock is taken over, and the lock file goes with its owner; for every
// user who may write the folder, never through a link, and without flock by
// the file alone.
#include "platform/files/folder_lock.h"
#include "tests/files/temp_folder.h"
#include "tests/files/shared_folder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace vorn {
namespace {

namespace fs = std::filesystem;
using FolderLockTest = vorn::testing::TempFolder;
using Outcome = FolderLock::Outcome;

std::string OwnerLine(long pid) { return std::to_string(pid) + " " + HostName() + "\n"; }

// A copy in a child process (as the account when one is given): takes the
// lock, says whether it did, and waits to be killed.
pid_t OtherCopy(const fs::path& file, const vorn::testing::Account* account, char& taken)
{
  int ready[2];
  if (pipe(ready) != 0) return -1;
  const pid_t owner = fork();
  if (owner == 0) {
    char answer = 'X';
    FolderLock lock(file);  // held until the kill
    if (account == nullptr || vorn::testing::Become(*account)) {
      umask(077);  // the lock file is still readable for everyone
      answer = lock.Take() == Outcome::Taken ? 'y' : 'n';
    }
    if (write(ready[1], &answer, 1) != 1 || answer != 'y') _exit(1);
    pause();
    _exit(0);
  }
  close(ready[1]);
  if (read(ready[0], &taken, 1) != 1) taken = 'X';
  close(ready[0]);
  return owner;
}

void Kill(pid_t pid)
{
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

TEST_F(FolderLockTest, ALiveOwnerKeepsItADeadOnesIsTakenOver)
{
  const fs::path file = folder_ / "vorn.lock";
  char taken = 0;
  const pid_t owner = OtherCopy(file, nullptr, taken);
  ASSERT_EQ(taken, 'y');

  FolderLock second(file);
  EXPECT_EQ(second.Take(), Outcome::HeldByAnother);
  EXPECT_EQ(second.OwnerPid(), owner);
  EXPECT_EQ(second.OwnerHost(), HostName());
  EXPECT_FALSE(second.Held());

  // Killed, it cannot remove its file: the file stays, the lock on it does not.
  Kill(owner);
  ASSERT_TRUE(fs::exists(file));
  EXPECT_EQ(second.Take(), Outcome::Taken);
  EXPECT_EQ(Slurp(file), OwnerLine(getpid()));

  // In one process too, a second copy finds it held; released, it is gone.
  FolderLock third(file);
  EXPECT_EQ(third.Take(), Outcome::HeldByAnother);
  second.Release();
  EXPECT_FALSE(fs::exists(file));
  EXPECT_EQ(third.Take(), Outcome::Taken);
}

TEST_F(FolderLockTest, AFolderWhereNoFileCanBeMadeHasNoLock)
{
  FolderLock lock(folder_ / "missing" / "vorn.lock");
  EXPECT_EQ(lock.Take(), Outcome::Unavailable);
  EXPECT_EQ(lock.Error(), ENOENT);
  EXPECT_FALSE(lock.Held());
}

// A link at the name is never followed (its target is neither emptied nor
// written), and a folder or a pipe there is refused at once.
TEST_F(FolderLockTest, NothingButAnOrdinaryFileAtItsNameIsTaken)
{
  const fs::path precious = Make("precious.txt", "keep me\n");
  fs::create_symlink(precious, folder_ / "link.lock");
  fs::create_directory(folder_ / "folder.lock");
  ASSERT_EQ(mkfifo((folder_ / "pipe.lock").c_str(), 0644), 0);
  for (const char* name : {"link.lock", "folder.lock", "pipe.lock"}) {
    for (const FolderLock::Method method : {FolderLock::Method::Flock, FolderLock::Method::ExclusiveCreate}) {
      FolderLock lock(folder_ / name, method);
      EXPECT_EQ(lock.Take(), Outcome::NotAFile) << name;
      EXPECT_FALSE(lock.Held());
    }
  }
  EXPECT_EQ(Slurp(precious), "keep me\n");
  EXPECT_TRUE(fs::is_symlink(folder_ / "link.lock"));
}

// Where the file system has no flock, the file made with an exclusive create
// is the lock. A file naming a process of this host that has ended is taken
// over; one naming a live process, or another host, cannot be checked: it is
// refused, and left exactly as it was.
TEST_F(FolderLockTest, WithoutFlockTheFileItselfIsTheLock)
{
  const fs::path file = folder_ / "vorn.lock";
  constexpr auto kExclusive = FolderLock::Method::ExclusiveCreate;
  {
    FolderLock first(file, kExclusive);
    ASSERT_EQ(first.Take(), Outcome::Taken);
    EXPECT_EQ(Slurp(file), OwnerLine(getpid()));
    FolderLock second(file, kExclusive);
    EXPECT_EQ(second.Take(), Outcome::Unconfirmed);
    EXPECT_EQ(second.OwnerPid(), getpid());
    EXPECT_EQ(second.OwnerHost(), HostName());
    first.Release();
    EXPECT_EQ(second.Take(), Outcome::Taken);
  }
  EXPECT_FALSE(fs::exists(file));

  Make("vorn.lock", "999999999 " + HostName() + "\n");  // ended long ago
  {
    FolderLock lock(file, kExclusive);
    EXPECT_EQ(lock.Take(), Outcome::Taken);
    EXPECT_EQ(Slurp(file), OwnerLine(getpid()));
  }
  const std::string unrelated = OwnerLine(getppid());          // alive, whatever it is
  const std::string elsewhere = "4242 another-workstation\n";  // cannot be checked from here
  for (const std::string& content : {unrelated, elsewhere}) {
    Make("vorn.lock", content);
    FolderLock lock(file, kExclusive);
    EXPECT_EQ(lock.Take(), Outcome::Unconfirmed) << content;
    EXPECT_EQ(Slurp(file), content);
  }
}

// With flock, a file that nobody on this machine holds was left by a copy
// that ended, whatever it holds; only on a network file system may a copy on
// another computer hold it unseen: there a file that does not name this
// machine is refused and left as it was.
TEST_F(FolderLockTest, AnUnheldLockIsStaleWhateverItSaysUnlessAnotherComputersLockMayNotReach)
{
  const fs::path file = folder_ / "vorn.lock";
  const std::string contents[] = {"4242 another-workstation\n", std::string("\x9f\x03 \xff\x00z", 6), ""};
  for (const std::string& content : contents) {
    Make("vorn.lock", content);
    FolderLock shared(file, FolderLock::Method::Flock, FolderLock::Reach::Network);
    EXPECT_EQ(shared.Take(), Outcome::Unconfirmed);
    EXPECT_EQ(Slurp(file), content);
    FolderLock local(file);  // this test folder's own file system
    EXPECT_EQ(local.Take(), Outcome::Taken);
    EXPECT_EQ(Slurp(file), OwnerLine(getpid()));
  }
  Make("vorn.lock", "4242 another-workstation\n");
  FolderLock shared(file, FolderLock::Method::Flock, FolderLock::Reach::Network);
  EXPECT_EQ(shared.Take(), Outcome::Unconfirmed);
  EXPECT_EQ(shared.OwnerPid(), 4242);
  EXPECT_EQ(shared.OwnerHost(), "another-workstation");
  Make("vorn.lock", OwnerLine(999999999));
  EXPECT_EQ(shared.Take(), Outcome::Taken);  // names this machine: its lock would reach
  EXPECT_TRUE(IsNetworkFileSystem(0x6969));
  EXPECT_TRUE(IsNetworkFileSystem(static_cast<long>(0xFF534D42)));
  EXPECT_FALSE(IsNetworkFileSystem(0xEF53));
}

// Two accounts sharing a folder: the lock file of either (made under a umask
// of 077) can be opened by the other, which honours it while its owner lives
// and takes it over once the owner has died, without writing into it where it
// cannot remove it (a folder that keeps files to their owners).
TEST_F(FolderLockTest, EveryUserWhoMayWriteTheFolderTakesAndHonoursTheLock)
{
  const auto peer = vorn::testing::SecondAccount();
  if (!peer) GTEST_SKIP() << vorn::testing::kNoSecondAccount;
  ASSERT_EQ(chmod(folder_.c_str(), 0777), 0);
  const fs::path file = folder_ / "vorn.lock";

  char taken = 0;
  pid_t owner = OtherCopy(file, &*peer, taken);
  ASSERT_EQ(taken, 'y');
  struct stat info {};
  ASSERT_EQ(stat(file.c_str(), &info), 0);
  EXPECT_EQ(info.st_uid, peer->uid);
  EXPECT_EQ(info.st_mode & 0777, 0644u);
  {
    FolderLock mine(file);
    EXPECT_EQ(mine.Take(), Outcome::HeldByAnother);
    EXPECT_EQ(mine.OwnerPid(), owner);
    Kill(owner);
    EXPECT_EQ(mine.Take(), Outcome::Taken);  // the dead copy's file, made anew as this user's

    // Now the other account finds it held by this one.
    EXPECT_EQ(vorn::testing::RunAs(*peer, [&] {
                FolderLock theirs(file);
                return theirs.Take() == Outcome::HeldByAnother ? 'h' : 'n';
              }),
              'h');
  }

  // A folder with the sticky bit: the other account cannot remove this
  // account's left file, so it holds the lock on it as it is.
  ASSERT_EQ(chmod(folder_.c_str(), 01777), 0);
  owner = OtherCopy(file, nullptr, taken);
  ASSERT_EQ(taken, 'y');
  Kill(owner);
  const std::string left = Slurp(file);
  EXPECT_EQ(vorn::testing::RunAs(*peer, [&] {
              FolderLock theirs(file);
              return theirs.Take() == Outcome::Taken ? 'y' : 'n';
            }),
            'y');
  EXPECT_EQ(Slurp(file), left);
}

// In a folder colleagues share, a stale lock file of another account's never
// stops a copy: one the user may not even read (mode 000) is judged by the
// system's list of held locks, and replaced unless a live copy holds it. In
// a folder that keeps files to their owners, one the user can neither lock
// nor remove is refused naming its owner; one the user can lock is held as
// it is.
TEST_F(FolderLockTest, AStaleLockOfAnotherAccountNeverStopsACopy)
{
  const auto shared = vorn::testing::MakeSharedFolder(folder_);
  if (!shared) GTEST_SKIP() << vorn::testing::kNoSecondAccount;
  const vorn::testing::Account &owner = shared->owner, &user = shared->user;
  const auto take = [&](const fs::path& file) {
    return vorn::testing::RunAs(user, [&] {
      FolderLock lock(file);
      switch (lock.Take()) {
        case Outcome::Taken: return 't';
        case Outcome::HeldByAnother: return 'h';
        case Outcome::KeptByOwner: return lock.OwnerAccount() == owner.name ? 'k' : 'K';
        default: return 'n';
      }
    });
  };
  const fs::path file = shared->work / "vorn.lock";
  vorn::testing::MakeFileOf(owner, file, "4242 another-workstation\n", 0);
  EXPECT_EQ(take(file), 't');
  EXPECT_FALSE(fs::exists(file));  // the user's copy has ended and removed its own

  char taken = 0;
  const pid_t copy = OtherCopy(file, &owner, taken);
  ASSERT_EQ(taken, 'y');
  ASSERT_EQ(chmod(file.c_str(), 0), 0);
  EXPECT_EQ(take(file), 'h');
  Kill(copy);
  EXPECT_EQ(take(file), 't');

  const fs::path sticky = folder_ / "sticky";
  ASSERT_TRUE(vorn::testing::MakeFolder(sticky, 0, 0, 01777));
  vorn::testing::MakeFileOf(owner, sticky / "vorn.lock", "4242 another-workstation\n", 0);
  EXPECT_EQ(take(sticky / "vorn.lock"), 'k');
  ASSERT_EQ(chmod((sticky / "vorn.lock").c_str(), 0644), 0);
  EXPECT_EQ(take(sticky / "vorn.lock"), 't');
  EXPECT_EQ(Slurp(sticky / "vorn.lock"), "4242 another-workstation\n");
}

// Without flock, copies that meet a lock file left by a dead copy at one
// instant: exactly one of them runs, every time (the others are told that a
// copy may be running). In a shared folder the copies are the two accounts'
// and the administrator's.
TEST_F(FolderLockTest, CopiesMeetingAStaleLockAtOneInstantWithoutFlockLetExactlyOneRun)
{
  const auto shared = vorn::testing::MakeSharedFolder(folder_);
  const fs::path file = (shared ? shared->work : folder_) / "vorn.lock";
  const std::vector<const vorn::testing::Account*> accounts =
      shared ? std::vector<const vorn::testing::Account*>{&shared->owner, &shared->user, nullptr}
             : std::vector<const vorn::testing::Account*>{nullptr, nullptr, nullptr};
  for (int attempt = 0; attempt < 20; ++attempt) {
    Make("stale", OwnerLine(999999999));
    fs::rename(folder_ / "stale", file);
    if (shared) {
      ASSERT_EQ(chown(file.c_str(), shared->owner.uid, shared->team), 0);
    }
    const auto meet = std::chrono::system_clock::now() + std::chrono::milliseconds(300);
    const std::string at = std::to_string(
        std::chrono::duration_cast<std::chrono::nanoseconds>(meet.time_since_epoch()).count());
    struct Copy {
      pid_t pid;
      int answer;
      int keep;
    };
    std::vector<Copy> copies;
    for (const vorn::testing::Account* account : accounts) {
      int answer[2], keep[2];
      // Closed on exec: each copy holds its own pipes only, so that each ends when its own is closed.
      ASSERT_EQ(pipe2(answer, O_CLOEXEC), 0);
      ASSERT_EQ(pipe2(keep, O_CLOEXEC), 0);
      const pid_t pid = fork();
      ASSERT_GE(pid, 0);
      if (pid == 0) {
        dup2(answer[1], STDOUT_FILENO);
        dup2(keep[0], STDIN_FILENO);
        for (int fd : {answer[0], answer[1], keep[0], keep[1]}) close(fd);
        if (account != nullptr && !vorn::testing::Become(*account)) _exit(3);
        setenv("VORN_TEST_MEET_AT", at.c_str(), 1);
        execl(VORN_LOCK_CONTENDER, VORN_LOCK_CONTENDER, file.c_str(), static_cast<char*>(nullptr));
        _exit(4);
      }
      close(answer[1]);
      close(keep[0]);
      copies.push_back({pid, answer[0], keep[1]});
    }
    std::string outcomes;
    for (const Copy& copy : copies) {
      char outcome = 'X';
      if (read(copy.answer, &outcome, 1) != 1) outcome = 'X';
      outcomes += outcome;
    }
    for (const Copy& copy : copies) {
      close(copy.keep);  // the copies end, the one that runs removing its lock
      waitpid(copy.pid, nullptr, 0);
      close(copy.answer);
    }
    EXPECT_EQ(std::count(outcomes.begin(), outcomes.end(), 't'), 1) << "try " << attempt << ": " << outcomes;
    EXPECT_EQ(outcomes.find_first_not_of("tu"), std::string::npos) << outcomes;
    EXPECT_FALSE(fs::exists(file)) << "try " << attempt;
    std::error_code ignored;
    fs::remove(file, ignored);
  }
}

}  // namespace
}  // namespace vorn
