// Builders that let a long pinout be written the way data sheets list it: as runs of positions
// that share a pin function, or as the few pins of a package that are not "NC". The stored
// pinout still holds one entry per pin or ball.
#ifndef CORVANE_PINASSIGN_DEVICES_PINOUT_BUILDERS_H
#define CORVANE_PINASSIGN_DEVICES_PINOUT_BUILDERS_H

#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>

#include "pinassign/devices/device_tables.h"

// Positions first to last (counted from 1) hold the pin function `name`.
struct PinRun {
  int first;
  int last;
  const std::string& name;
};

// Position `position` (counted from 1) holds the pin function `name`.
struct PinAt {
  int position;
  const std::string& name;
};

// A slip in the written data would shift every later pin; stop before main instead.
[[noreturn]] inline void AbortOnBadPinout(int position) {
  std::fprintf(stderr, "device table: pinout is not contiguous at position %d\n", position);
  std::abort();
}

// The pinout made of `runs`, which must follow one another from position 1 without gap.
inline PackagePinout PinoutOfRuns(std::initializer_list<PinRun> runs) {
  PackagePinout pinout;
  for (const PinRun& run : runs) {
    if (run.first != static_cast<int>(pinout.size()) + 1 || run.last < run.first) {
      AbortOnBadPinout(run.first);
    }
    pinout.insert(pinout.end(), run.last - run.first + 1, run.name);
  }
  return pinout;
}

// The pinout of `pin_count` pins that holds `nc` wherever `pins`, in rising position order,
// name no other function.
inline PackagePinout PinoutOfNc(int pin_count, const std::string& nc,
                                std::initializer_list<PinAt> pins) {
  PackagePinout pinout(pin_count, nc);
  int previous = 0;
  for (const PinAt& pin : pins) {
    if (pin.position <= previous || pin.position > pin_count) AbortOnBadPinout(pin.position);
    pinout[pin.position - 1] = pin.name;
    previous = pin.position;
  }
  return pinout;
}

#endif
