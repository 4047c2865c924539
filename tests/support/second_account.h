// User accounts for the tests of shared working folders, and a way to run a
// step as one of them. Two accounts ("vorn-test-peer" and "vorn-test-mate",
// no home, no login), both members of the group "vorn-test-team", are made on
// first use; that needs the administrator, as CI runs. Elsewhere the tests
// that need them skip, saying why.
//
//   const auto peer = testing::SecondAccount();
//   if (!peer) GTEST_SKIP() << testing::kNoSecondAccount;
//   const char answer = testing::RunAs(*peer, [&] { return lock.Take() == Taken ? 'y' : 'n'; });
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

namespace vorn::testing {

inline constexpr const char* kNoSecondAccount =
    "needs two more user accounts: run as root (as CI does) so that the test can make them";

// The group both test accounts belong to, as the users of a shared folder do.
inline constexpr const char* kTeamGroup = "vorn-test-team";

struct Account {
  uid_t uid;
  gid_t gid;       // the account's own group
  std::string name;
};

inline bool InTeam(const char* name)
{
  const group* team = ::getgrnam(kTeamGroup);
  if (team == nullptr) return false;
  for (char** member = team->gr_mem; *member != nullptr; ++member) {
    if (std::strcmp(*member, name) == 0) return true;
  }
  return false;
}

// A command of the system's account tools; whether it worked, the look-up
// after it says.
inline void RunAccountTool(const std::string& command)
{
  if (std::system((command + " >/dev/null 2>&1").c_str()) != 0) return;
}

// The account of that name, made (and put into the team) when missing.
inline std::optional<Account> TestAccount(const char* name)
{
  if (::geteuid() != 0) return std::nullopt;
  if (::getpwnam(name) == nullptr || !InTeam(name)) {
    // Tests run in parallel processes: one at a time makes the account, the
    // others wait on the lock and then find it.
    const int guard = ::open("/tmp/vorn-test-peer.lock", O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (guard >= 0) ::flock(guard, LOCK_EX);
    const std::string team(kTeamGroup);
    if (::getgrnam(kTeamGroup) == nullptr) {
      RunAccountTool("groupadd --system " + team);
    }
    if (::getpwnam(name) == nullptr) {
      RunAccountTool("useradd --system --no-create-home --shell /usr/sbin/nologin -G " + team + " " + name);
    } else if (!InTeam(name)) {
      RunAccountTool("usermod -a -G " + team + " " + name);
    }
    if (guard >= 0) ::close(guard);
  }
  const passwd* entry = ::getpwnam(name);
  if (entry == nullptr || !InTeam(name)) return std::nullopt;
  return Account{entry->pw_uid, entry->pw_gid, name};
}

inline std::optional<Account> SecondAccount() { return TestAccount("vorn-test-peer"); }
inline std::optional<Account> ThirdAccount() { return TestAccount("vorn-test-mate"); }

inline std::optional<gid_t> TeamGroup()
{
  const group* team = ::getgrnam(kTeamGroup);
  if (team == nullptr) return std::nullopt;
  return team->gr_gid;
}

// In a child process: becomes the account for good, with its groups.
inline bool Become(const Account& account)
{
  return ::initgroups(account.name.c_str(), account.gid) == 0 && ::setgid(account.gid) == 0 &&
         ::setuid(account.uid) == 0;
}

// Runs step (returning a char) in a child process that has become the
// account, with the given umask, and returns what it returned; 'X' when the
// child could not become the account or ended otherwise.
template <class Step>
char RunAs(const Account& account, Step step, mode_t mask = 022)
{
  int answer[2];
  if (::pipe(answer) != 0) return 'X';
  const pid_t child = ::fork();
  if (child < 0) return 'X';
  if (child == 0) {
    ::close(answer[0]);
    char result = 'X';
    if (Become(account)) {
      ::umask(mask);
      result = step();
    }
    const ssize_t written = ::write(answer[1], &result, 1);
    ::_exit(written == 1 ? 0 : 1);
  }
  ::close(answer[1]);
  char result = 'X';
  if (::read(answer[0], &result, 1) != 1) result = 'X';
  ::close(answer[0]);
  ::waitpid(child, nullptr, 0);
  return result;
}

}  // namespace vorn::testing
