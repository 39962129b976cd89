// How the checks read their inputs. Only the checks include this; the forms of the operations
// that the checks compare with are the reference walks (tests/reference).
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

}  // namespace fuzz

#endif
