// The device-family match modes and the judgement as they are defined: a pattern's "*"s split
// it into segments found in order, or stand for one byte each from the model's start; the
// first row of the table whose mode accepts the model gives the package key.
#ifndef CORVANE_TESTS_REFERENCE_FAMILY_JUDGE_WALKS_H
#define CORVANE_TESTS_REFERENCE_FAMILY_JUDGE_WALKS_H

#include <string>

#include "pinassign/devices/device_tables.h"

namespace reference {

// True when every segment of `pattern` between its "*"s is found in `model`, each after the
// one before.
bool MatchAsterSplit(const std::string& model, const std::string& pattern);
// True when `model` is as long as `pattern` at least and equals it byte for byte where the
// pattern holds no "*".
bool MatchAsterCount(const std::string& model, const std::string& pattern);
// The first row (pattern, package key, mode "AsterSplit0" or "AsterCount0") that accepts
// `model` sets `package_key` and gives true; with none, `package_key` stays and it gives false.
bool Judge(const PartPatternTable& rows, const std::string& model, std::string& package_key);

}  // namespace reference

#endif
