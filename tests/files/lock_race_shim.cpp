// Linked into lock_contender: makes its copies meet a stale lock file at one
// instant on what looks like a file system without flock. flock fails as it
// does there (ENOLCK), and the first open of a file named "vorn.lock" waits
// until the instant in VORN_TEST_MEET_AT (nanoseconds of CLOCK_REALTIME), so
// that every copy looks at the file when the others do.
#include <dlfcn.h>
#include <fcntl.h>
#include <sys/types.h>

#include <cerrno>
#include <cstdarg>
#include <cstdlib>
#include <cstring>
#include <ctime>

namespace {

bool met = false;

void MeetAtTheLock(const char* path)
{
  const char* at = std::getenv("VORN_TEST_MEET_AT");
  const std::size_t length = std::strlen(path);
  constexpr std::size_t kName = sizeof "vorn.lock" - 1;
  if (met || at == nullptr || length < kName || std::strcmp(path + length - kName, "vorn.lock") != 0) return;
  met = true;
  const long long when = std::atoll(at);
  timespec instant{static_cast<time_t>(when / 1000000000LL), static_cast<long>(when % 1000000000LL)};
  while (clock_nanosleep(CLOCK_REALTIME, TIMER_ABSTIME, &instant, nullptr) == EINTR) {
  }
}

using OpenFunction = int (*)(const char*, int, ...);

int RealOpen(const char* name, const char* path, int flags, mode_t mode)
{
  const auto real = reinterpret_cast<OpenFunction>(dlsym(RTLD_NEXT, name));
  if (real == nullptr) {
    errno = ENOSYS;
    return -1;
  }
  return real(path, flags, mode);
}

mode_t ModeOf(int flags, va_list arguments)
{
  return (flags & (O_CREAT | O_TMPFILE)) != 0 ? static_cast<mode_t>(va_arg(arguments, unsigned int)) : 0;
}

}  // namespace

// The function of that name is what is replaced; the struct of <fcntl.h>
// that shares it is not used here.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wshadow"
extern "C" int flock(int, int)
{
  errno = ENOLCK;
  return -1;
}
#pragma GCC diagnostic pop

extern "C" int open(const char* path, int flags, ...)
{
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  MeetAtTheLock(path);
  return RealOpen("open", path, flags, mode);
}

extern "C" int open64(const char* path, int flags, ...)
{
  va_list arguments;
  va_start(arguments, flags);
  const mode_t mode = ModeOf(flags, arguments);
  va_end(arguments);
  MeetAtTheLock(path);
  return RealOpen("open64", path, flags, mode);
}
