// The device-family match modes and the judgement against their definitions (the reference
// walks, tests/reference/family_judge_walks.h).
#include <algorithm>
#include <array>

#include "fuzz/check_inputs.h"
#include "fuzz/checks.h"
#include "model/guard.h"
#include "pinassign/family_judge.h"
#include "tests/reference/family_judge_walks.h"

namespace fuzz {

std::string CheckFamilyJudge(const std::string& bytes) {
  std::vector<std::string> lines = Lines(bytes);
  const std::string& model = lines[0];
  PartPatternTable rows;
  for (size_t i = 1; i < lines.size(); ++i) {
    std::vector<std::string> fields = Fields(lines[i]);
    // Pads short rows, so a line with fewer than three fields still gives a row; its missing
    // pattern, key or mode is empty.
    fields.resize(std::max<size_t>(fields.size(), 3));
    rows.push_back({fields[0], fields[1], fields[2]});
  }
  // Counted after the rows are built, so only reports made by the operations under test break the
  // last property.
  int failures = ReportedFailures();

  // Every input line, the model's own included, is tried as a pattern against the model.
  for (const std::string& pattern : lines) {
    if (MatchAsterSplit(model, pattern) != reference::MatchAsterSplit(model, pattern))
      return "MatchAsterSplit differs from its definition";
    if (MatchAsterCount(model, pattern) != reference::MatchAsterCount(model, pattern))
      return "MatchAsterCount differs from its definition";
  }
  // Both keys start as the same marker, so a key that judge leaves alone and a key it writes are
  // each compared with the reference.
  std::string key = "unchanged";
  std::string expected_key = "unchanged";
  if (cACycIII::judge(rows, model, key) != reference::Judge(rows, model, expected_key) ||
      key != expected_key)
    return "judge differs from its definition";
  key = "unchanged";
  // The fixed table must accept a model just when it holds "EP3C", then set the key to "EP3C"; a
  // rejected model keeps the marker.
  bool cyclone = model.find("EP3C") != std::string::npos;
  if (cACycIII::judge(ACycIII_PartPattern, model, key) != cyclone ||
      key != (cyclone ? "EP3C" : "unchanged"))
    return "the Cyclone III judgement does not accept exactly the models holding EP3C";
  if (ReportedFailures() != failures) return "the judgement reported a failure";
  return "";
}

}  // namespace fuzz
