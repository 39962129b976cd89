// Device-family judgement: whether a part's model belongs to the device family that a tool
// serves, decided by the rows of a part-pattern table.
//
// A row holds a part-number pattern with "*" wildcards, a package key and a match mode. Two
// modes exist: "AsterSplit0" finds the pattern's "*"-separated segments in order anywhere in
// the model; "AsterCount0" anchors the pattern at the model's start, each "*" standing for
// exactly one byte. All comparisons are of bytes, case included.
#ifndef CORVANE_PINASSIGN_FAMILY_JUDGE_H
#define CORVANE_PINASSIGN_FAMILY_JUDGE_H

#include <string>

#include "pinassign/devices/device_tables.h"

// True when the segments of `pattern` between its "*" occur in `model` in order, each after
// the end of the one before. An empty pattern accepts every model. False after a caught failure.
bool MatchAsterSplit(const std::string& model, const std::string& pattern);

// True when `model` is at least as long as `pattern` and every byte of the pattern other than
// "*" equals the model's byte at the same position. False after a caught failure.
bool MatchAsterCount(const std::string& model, const std::string& pattern);

// The Cyclone III judgement that both pin-assignment tools ask.
class cACycIII {
 public:
  // Tries the rows in order; the first row whose mode accepts `model` ends the search, puts
  // its package key into `package_key` and gives true. A row of an unknown mode accepts
  // nothing. `package_key` is left as it was when no row accepts.
  static bool judge(const PartPatternTable& rows, const std::string& model,
                    std::string& package_key);
};

#endif
