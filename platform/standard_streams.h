// The standard streams of a tool, made safe before it opens any file.
//
// A file that a process opens takes the lowest free descriptor. A tool started with descriptor
// 0, 1 or 2 closed (`TOOL in out 2>&-`) would give that number to the first file it opens, the
// input or the save's temporary, and every report written to that stream afterwards would land
// in the file: in the data file, inside a value, where the next tool reads it as a record.
#ifndef CORVANE_PLATFORM_STANDARD_STREAMS_H
#define CORVANE_PLATFORM_STANDARD_STREAMS_H

namespace platform {

// Opens /dev/null on each of the descriptors 0, 1 and 2 that is closed: 0 for reading, 1 and
// 2 for writing; each is noted as closed at the start (ClosedAtStart), so that its name is no
// file. Call it before anything is opened. False, with errno set, when one could not be opened
// and stays closed: the caller must then open no file.
bool OpenClosedStandardStreams();

}  // namespace platform

#endif
