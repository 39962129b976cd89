#include "platform/ending_signals.h"

#include <limits.h>
#include <unistd.h>

#include <cstring>

namespace platform {

namespace {

// Whether the default action of the signal ends the process (with or without a core file).
// SIGKILL and SIGSTOP cannot be caught; the others stop, go on or are ignored by default.
bool EndsByDefault(int signal_number) {
  switch (signal_number) {
    case SIGKILL:
    case SIGSTOP:
    case SIGCHLD:
    case SIGCONT:
    case SIGTSTP:
    case SIGTTIN:
    case SIGTTOU:
    case SIGURG:
    case SIGWINCH:
      return false;
    default:
      // glibc keeps the signals between the classic ones and SIGRTMIN for its threads.
      return signal_number < 32 || (signal_number >= SIGRTMIN && signal_number <= SIGRTMAX);
  }
}

// The ending signals, made once.
const sigset_t& EndingSet() {
  static const sigset_t set = [] {
    sigset_t made;
    sigemptyset(&made);
    for (int signal_number = 1; signal_number < NSIG; ++signal_number)
      if (EndsByDefault(signal_number)) sigaddset(&made, signal_number);
    return made;
  }();
  return set;
}

// The named temporary of the save under way, as the signal handler reads it: the path is
// complete before the flag is set.
char named_temporary[PATH_MAX];
volatile sig_atomic_t has_named_temporary = 0;
struct sigaction previous_actions[NSIG];
bool handled[NSIG];

// Async-signal-safe: removes the named temporary, then ends the process by the same signal
// with its default action, so that whoever waits for it sees it killed by that signal.
extern "C" void RemoveTemporaryAndEnd(int signal_number) {
  if (has_named_temporary) unlink(named_temporary);
  struct sigaction fallback = {};
  fallback.sa_handler = SIG_DFL;
  sigemptyset(&fallback.sa_mask);
  sigaction(signal_number, &fallback, nullptr);
  raise(signal_number);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, signal_number);
  sigprocmask(SIG_UNBLOCK, &only, nullptr);  // the raised signal ends the process here
}

}  // namespace

void IgnoreFileSizeSignal() {
  struct sigaction ignore = {};
  ignore.sa_handler = SIG_IGN;
  sigemptyset(&ignore.sa_mask);
  sigaction(SIGXFSZ, &ignore, nullptr);
}

HeldSignals::HeldSignals() {
  sigprocmask(SIG_BLOCK, &EndingSet(), &previous_);
}

HeldSignals::~HeldSignals() {
  sigprocmask(SIG_SETMASK, &previous_, nullptr);
}

bool RememberNamedTemporary(const std::string& path) {
  if (path.size() >= sizeof named_temporary) return false;
  std::memcpy(named_temporary, path.c_str(), path.size() + 1);
  has_named_temporary = 1;
  struct sigaction cleanup = {};
  cleanup.sa_handler = RemoveTemporaryAndEnd;
  cleanup.sa_mask = EndingSet();
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    if (!EndsByDefault(signal_number) || handled[signal_number] ||
        sigaction(signal_number, nullptr, &previous_actions[signal_number]) != 0)
      continue;
    const struct sigaction& previous = previous_actions[signal_number];
    if ((previous.sa_flags & SA_SIGINFO) != 0 || previous.sa_handler != SIG_DFL) continue;
    handled[signal_number] = sigaction(signal_number, &cleanup, nullptr) == 0;
  }
  return true;
}

void ForgetNamedTemporary() {
  has_named_temporary = 0;
  for (int signal_number = 1; signal_number < NSIG; ++signal_number) {
    if (handled[signal_number]) sigaction(signal_number, &previous_actions[signal_number], nullptr);
    handled[signal_number] = false;
  }
}

}  // namespace platform
