// The properties that the fuzz targets check, one function per target. Each takes the raw
// input and gives "" when every property held, else a short text saying which one broke.
//
// The same functions run in the fuzz targets (fuzz/fuzz_target.cpp, built with libFuzzer) and
// in the test suite (tests/robustness/fuzz_cases_test.cpp), which replays the seed corpora and
// every input a fuzz run found, so a finding stays a test of the ordinary build.
//
// Inputs other than the data file are lines (cut at line feeds), and a line's fields are cut
// at tabs: texts that reach these operations come from the data file, whose values never hold
// a line feed or a tab.
#ifndef CORVANE_FUZZ_CHECKS_H
#define CORVANE_FUZZ_CHECKS_H

#include <string>
#include <vector>

namespace fuzz {

// The bytes are a project data file, written into `dir` (which ends with "/") and loaded and
// saved three times over, each save read by the next load. No load of a file that the saver
// wrote reports a failure, and the third save equals the second byte for byte.
std::string CheckDataFile(const std::string& bytes, const std::string& dir);

// Line 1 the page location, line 2 the title, line 3 the column spec, line 4 the rule unit
// (fields act, category, value, again and again; an empty line for no rule), every further
// line a unit (fields category, value, ...). Make_Cols gives the columns the column spec names;
// MakeTableDevice never fails, and it writes one row per unit that passes the rule.
std::string CheckUnitTable(const std::string& bytes);

// Line 1 a pattern, line 2 a value: the three compares agree with their definitions. Line 3
// a rule unit and every further line a unit, as for the unit table: MatchUnitRule agrees with
// its definition on every unit.
std::string CheckRuleFilter(const std::string& bytes);

// Line 1 the direction, line 2 an "RTYPE", every further line a unit (fields category, value,
// ...). The key runs agree with their definition; the sort gives what bubble passes give and
// moves only units between the nodes; the selection takes the right units, in order.
std::string CheckUnitSort(const std::string& bytes);

// Line 1 a model, every further line a part-pattern row (pattern, package key, match mode).
// Both match modes and the judgement agree with their definitions.
std::string CheckFamilyJudge(const std::string& bytes);

// The input cut at every line feed; the text after the last one is the last line.
std::vector<std::string> Lines(const std::string& bytes);
// A line cut at every tab.
std::vector<std::string> Fields(const std::string& line);

}  // namespace fuzz

#endif
