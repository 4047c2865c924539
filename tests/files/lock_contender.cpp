// A copy of a program as far as its folder lock goes: takes the lock of the
// file named on its command line, writes one letter for the outcome ('t'
// taken, 'h' held by another, 'u' unconfirmed, 'k' kept by its owner, 'n' no
// ordinary file, 'a' unavailable) and keeps what it took until its standard
// input ends.
#include <unistd.h>

#include "platform/files/folder_lock.h"

int main(int argc, char** argv)
{
  if (argc != 2) return 2;
  vorn::FolderLock lock(argv[1]);
  char outcome = 'a';
  switch (lock.Take()) {
    case vorn::FolderLock::Outcome::Taken: outcome = 't'; break;
    case vorn::FolderLock::Outcome::HeldByAnother: outcome = 'h'; break;
    case vorn::FolderLock::Outcome::Unconfirmed: outcome = 'u'; break;
    case vorn::FolderLock::Outcome::KeptByOwner: outcome = 'k'; break;
    case vorn::FolderLock::Outcome::NotAFile: outcome = 'n'; break;
    case vorn::FolderLock::Outcome::Unavailable: outcome = 'a'; break;
  }
  if (write(STDOUT_FILENO, &outcome, 1) != 1) return 1;
  char rest = 0;
  while (read(STDIN_FILENO, &rest, 1) > 0) {
  }
  return 0;
}
