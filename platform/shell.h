// Opening a file with the program the desktop associates with it.
#ifndef CORVANE_PLATFORM_SHELL_H
#define CORVANE_PLATFORM_SHELL_H

#include <string>

namespace platform {

// Starts `xdg-open` (found on PATH) with `path` as its one argument, through no shell, and
// returns at once without waiting; the outcome is not examined, and where no xdg-open is
// installed nothing opens. Stands in for ShellExecute with the verb "open".
void OpenWithDesktop(const std::string& path);

}  // namespace platform

#endif
