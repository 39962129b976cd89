// The rule filter: does a unit satisfy a rule unit?
//
// A rule unit is a unit whose data are conditions on the data of other units: each datum's
// category names the data key of the tested unit, its value is the pattern, its act the
// operator ("<ssMojiTanni>" per-character compare, "<ssContain>" list of alternatives, any
// other text the wildcard-segment compare). Every compare gives 0 for a match, -1 for no
// match and 255 after a caught failure, which every caller takes as no match. Texts are
// compared byte by byte; the wildcard is the byte "*".
#ifndef CORVANE_RESULTPAGES_RULE_FILTER_H
#define CORVANE_RESULTPAGES_RULE_FILTER_H

#include <string>

#include "model/unit.h"

// Per-character compare: "*" in `me` accepts any one byte of `you`. `you` may go on after the
// pattern, so a pattern matches every value that begins with it; it must not be shorter.
int CompareStrMojiTanni(const std::string& me, const std::string& you);

// Wildcard-segment compare. Without "*" the two texts must be equal. With stars, every
// non-empty segment between them must be found in `_target` in order, unanchored at both ends;
// the search for the next segment starts at the last byte of the one found before (one byte
// of overlap, so "AB*BC" matches "ABC").
int CompareDRC(const std::string& rule, const std::string& _target);

// `rule` is a list of alternatives, each followed by one blank; text after the last blank is
// never tried. 0 when one alternative matches `_target` by CompareDRC.
int CompareDRCContain(const std::string& rule, const std::string& _target);

// 0 when `unit` satisfies every condition of `rule`, else -1; -1 when either is null. A key
// the unit lacks is compared as "NotHit". An unmet wildcard-segment condition ends the test at
// once; an unmet "<ssMojiTanni>" or "<ssContain>" condition only goes uncounted. No handler of
// its own: a failure reaches the caller's.
int MatchUnitRule(const cUnit* rule, const cUnit* unit);

#endif
