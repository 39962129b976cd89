#include "platform/descriptor_names.h"

#include <sys/syscall.h>
#include <unistd.h>

#include <string_view>

namespace platform {

namespace {

bool closed_at_start[3];

// Takes the decimal number at the front of `rest` up to the next "/" or the end; false when
// there is none, or it is too long to be a descriptor or a process.
bool TakeNumber(std::string_view& rest, long& number) {
  size_t digits = 0;
  number = 0;
  while (digits < rest.size() && rest[digits] >= '0' && rest[digits] <= '9') {
    if (digits == 9) return false;
    number = number * 10 + (rest[digits++] - '0');
  }
  if (digits == 0 || (digits < rest.size() && rest[digits] != '/')) return false;
  rest.remove_prefix(digits);
  return true;
}

// Takes `prefix` from the front of `rest`; false when it is not there.
bool Take(std::string_view& rest, std::string_view prefix) {
  if (rest.substr(0, prefix.size()) != prefix) return false;
  rest.remove_prefix(prefix.size());
  return true;
}

// The descriptor at the end of "fd/N", or -1.
int DescriptorIn(std::string_view rest) {
  long number;
  if (!Take(rest, "fd/") || !TakeNumber(rest, number) || !rest.empty()) return -1;
  return static_cast<int>(number);
}

}  // namespace

int DescriptorNamed(const std::string& path) {
  if (path == "/dev/stdin") return 0;
  if (path == "/dev/stdout") return 1;
  if (path == "/dev/stderr") return 2;
  std::string_view rest = path;
  if (Take(rest, "/dev/")) return DescriptorIn(rest);
  if (!Take(rest, "/proc/")) return -1;
  if (Take(rest, "thread-self/")) return DescriptorIn(rest);
  long process;
  if (!Take(rest, "self/") &&
      !(TakeNumber(rest, process) && process == getpid() && Take(rest, "/")))
    return -1;
  if (!Take(rest, "task/")) return DescriptorIn(rest);
  // A task directory of this process: one of its own threads, which share its descriptors.
  long thread;
  if (!TakeNumber(rest, thread) || (thread != getpid() && thread != syscall(SYS_gettid)) ||
      !Take(rest, "/"))
    return -1;
  return DescriptorIn(rest);
}

void NoteClosedAtStart(int descriptor) {
  if (descriptor >= 0 && descriptor <= 2) closed_at_start[descriptor] = true;
}

bool ClosedAtStart(int descriptor) {
  return descriptor >= 0 && descriptor <= 2 && closed_at_start[descriptor];
}

}  // namespace platform
