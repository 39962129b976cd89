// How the process asks for its memory.
#ifndef CORVANE_PLATFORM_HEAP_H
#define CORVANE_PLATFORM_HEAP_H

namespace platform {

// Lets the heap be backed by huge pages where the kernel offers them on request. The model
// of a large board is hundreds of megabytes of small nodes that live until the process ends;
// on 4 KiB pages their first touch costs a hundred thousand page faults, more than the work
// itself. Call once, before the model is built. Changes nothing but speed, and nothing at all
// where the allocator is not glibc's or huge pages are not offered, nor under a limit of
// address space or data, nor where the kernel commits every mapping: there the heap is glibc's
// own, so a run fits in whatever it fits in without this call.
void PreferHugePages();

}  // namespace platform

#endif
