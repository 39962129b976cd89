#include "platform/shell.h"

#include <spawn.h>
#include <sys/types.h>

extern char** environ;

namespace platform {

void OpenWithDesktop(const std::string& path) {
  char program[] = "xdg-open";
  std::string argument = path;
  char* argv[] = {program, argument.data(), nullptr};
  pid_t child;
  posix_spawnp(&child, program, nullptr, nullptr, argv, environ);
}

}  // namespace platform
