// A working folder that two accounts share as a group of colleagues has it:
// owned by one of them (owner), of the group both belong to, mode 2775; and a
// private folder of the other account's (user) outside it, as its home would
// be, holding a file only that account may reach. Made by the administrator;
// elsewhere nothing (the tests skip, saying why).
//
//   const auto shared = testing::MakeSharedFolder(folder_);
//   if (!shared) GTEST_SKIP() << testing::kNoSecondAccount;
//   testing::RunAs(shared->owner, [&] { return symlink(...) == 0 ? 'y' : 'n'; });
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "tests/support/second_account.h"

namespace vorn::testing {

struct SharedFolder {
  Account owner;  // owns the working folder
  Account user;   // works there too
  gid_t team;     // the group both belong to
  std::filesystem::path work;
  std::filesystem::path privateFolder;  // the user's own, mode 0700
  std::filesystem::path secret;         // a file in it, mode 0600
};

inline constexpr const char* kSecretText = "the user's own data\n";

// A folder of the given mode (02775; 01777 for one that keeps files to
// their owners) and owner (uid) in base.
inline bool MakeFolder(const std::filesystem::path& path, uid_t uid, gid_t gid, mode_t mode)
{
  std::error_code ec;
  std::filesystem::create_directories(path, ec);
  return !ec && ::chown(path.c_str(), uid, gid) == 0 && ::chmod(path.c_str(), mode) == 0;
}

inline std::optional<SharedFolder> MakeSharedFolder(const std::filesystem::path& base, mode_t mode = 02775)
{
  const auto owner = SecondAccount();
  const auto user = ThirdAccount();
  const auto team = TeamGroup();
  if (!owner || !user || !team) return std::nullopt;
  SharedFolder shared{*owner, *user, *team, base / "work", base / "private", base / "private" / "secret.txt"};
  if (::chmod(base.c_str(), 0755) != 0) return std::nullopt;
  if (!MakeFolder(shared.work, owner->uid, *team, mode)) return std::nullopt;
  if (!MakeFolder(shared.privateFolder, user->uid, user->gid, 0700)) return std::nullopt;
  std::ofstream(shared.secret) << kSecretText;
  if (::chown(shared.secret.c_str(), user->uid, user->gid) != 0 || ::chmod(shared.secret.c_str(), 0600) != 0) {
    return std::nullopt;
  }
  return shared;
}

// A file made as the account would make it: its owner and its group, this mode.
inline void MakeFileOf(const Account& account, const std::filesystem::path& path, const std::string& bytes,
                       mode_t mode, std::optional<gid_t> group = std::nullopt)
{
  std::ofstream(path, std::ios::binary) << bytes;
  if (::chown(path.c_str(), account.uid, group.value_or(account.gid)) != 0 || ::chmod(path.c_str(), mode) != 0) {
    std::filesystem::remove(path);
  }
}

// A symbolic link the account made.
inline bool LinkOf(const Account& account, const std::filesystem::path& to, const std::filesystem::path& at)
{
  return ::symlink(to.c_str(), at.c_str()) == 0 && ::lchown(at.c_str(), account.uid, account.gid) == 0;
}

inline std::string Bytes(const std::filesystem::path& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace vorn::testing
