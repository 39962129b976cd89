// The names under which a process reaches its own open descriptors, and the standard streams
// that were closed when the tool started.
//
// Such a name opened anew would be a new open of the descriptor's file (truncated, or replaced
// by a save's rename), not the descriptor: `TOOL in /dev/stdout >> run.log` would lose the log.
// So the save writes through the descriptor itself, and a standard stream that the tool found
// closed (and filled with /dev/null) is neither output nor input.
#ifndef CORVANE_PLATFORM_DESCRIPTOR_NAMES_H
#define CORVANE_PLATFORM_DESCRIPTOR_NAMES_H

#include <string>

namespace platform {

// The descriptor that `path` (a native path) names, or -1 for any other path: /dev/stdin,
// /dev/stdout, /dev/stderr, /dev/fd/N, and N in the descriptor directory of this process under
// /proc (self, thread-self, the process's own number, and its task directory).
int DescriptorNamed(const std::string& path);

// Notes that the standard stream `descriptor` (0, 1 or 2) was closed when the tool started.
void NoteClosedAtStart(int descriptor);
// Whether `descriptor` is a standard stream that was closed when the tool started.
bool ClosedAtStart(int descriptor);

}  // namespace platform

#endif
