// How the checks read their inputs, and the reference forms of the rule compares that more
// than one check needs. Only the checks include this.
#ifndef CORVANE_FUZZ_CHECK_INPUTS_H
#define CORVANE_FUZZ_CHECK_INPUTS_H

#include <string>
#include <vector>

#include "model/unit.h"

namespace fuzz {

// The input cut at every line feed; the text after the last one is the last line.
std::vector<std::string> Lines(const std::string& bytes);
// A line cut at every tab.
std::vector<std::string> Fields(const std::string& line);

// A unit with the data (category, value) of the fields taken in pairs, set as the loader sets
// them; a lone last field is a category with the empty value.
cUnit* UnitFromFields(const std::vector<std::string>& fields);
// A rule unit with the conditions (act, category, value) of the fields taken in threes; missing
// fields of the last condition are empty. An empty line gives null: no rule.
cUnit* RuleFromLine(const std::string& line);

// The rule filter as it is defined, written plainly, to compare the real one with.
namespace reference {
int CompareStrMojiTanni(const std::string& me, const std::string& you);
int CompareDRC(const std::string& rule, const std::string& target);
int CompareDRCContain(const std::string& rule, const std::string& target);
int MatchUnitRule(const cUnit* rule, const cUnit* unit);
}  // namespace reference

}  // namespace fuzz

#endif
