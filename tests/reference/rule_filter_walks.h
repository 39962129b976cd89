// The rule filter as it is defined, written plainly: the compares of one pattern with one
// value, and a rule unit held against a unit condition by condition.
#ifndef CORVANE_TESTS_REFERENCE_RULE_FILTER_WALKS_H
#define CORVANE_TESTS_REFERENCE_RULE_FILTER_WALKS_H

#include <string>

#include "model/unit.h"

namespace reference {

// 0 when `you` holds `me` from its start, a "*" of `me` standing for any one byte; else -1.
int CompareStrMojiTanni(const std::string& me, const std::string& you);
// 0 when `target` matches `rule`; else -1. A rule without "*" must equal the target; else every
// non-empty segment between the "*"s must be found in turn, each search starting at the last
// byte of the segment found before.
int CompareDRC(const std::string& rule, const std::string& target);
// 0 when one of the blank-ended alternatives of `rule` matches `target` by CompareDRC; else -1.
int CompareDRCContain(const std::string& rule, const std::string& target);
// 0 when every condition of `rule` holds for the unit's datum of its category, the act naming
// the compare ("<ssMojiTanni>", "<ssContain>", any other: CompareDRC); else -1, and -1 for a
// null rule or unit.
int MatchUnitRule(const cUnit* rule, const cUnit* unit);

}  // namespace reference

#endif
