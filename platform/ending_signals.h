// The signals that end the process by their default action, as a save sees them: a file-size
// limit is made a failed write, and a named temporary file is removed before a signal ends the
// process during a save.
#ifndef CORVANE_PLATFORM_ENDING_SIGNALS_H
#define CORVANE_PLATFORM_ENDING_SIGNALS_H

#include <signal.h>

#include <string>

namespace platform {

// Lets a write past the file-size limit (ulimit -f) fail, as a full disk does, rather than end
// the process by SIGXFSZ: the save then keeps the earlier file and reports. Call once, at the
// start of a run.
void IgnoreFileSizeSignal();

// Holds back every ending signal while it lives: one that comes meanwhile takes effect at its
// end, when no temporary is left half made or half removed.
class HeldSignals {
 public:
  HeldSignals();
  ~HeldSignals();
  HeldSignals(const HeldSignals&) = delete;
  HeldSignals& operator=(const HeldSignals&) = delete;

 private:
  sigset_t previous_;
};

// With the signals held: until ForgetNamedTemporary, a signal that would end the process
// removes the file at `path` first, then ends the process by that signal with its default
// action. Signals that are ignored (a tool under nohup goes on) or have a handler of their own
// are left as they are. False, with nothing changed, when the path is too long to be kept.
bool RememberNamedTemporary(const std::string& path);
// With the signals held: the signals act as they did before.
void ForgetNamedTemporary();

}  // namespace platform

#endif
