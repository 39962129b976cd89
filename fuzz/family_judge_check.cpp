// The device-family match modes and the judgement against their definitions.
#include <algorithm>
#include <array>

#include "fuzz/check_inputs.h"
#include "fuzz/checks.h"
#include "model/guard.h"
#include "pinassign/family_judge.h"

namespace fuzz {

namespace {

std::vector<std::string> Segments(const std::string& pattern) {
  std::vector<std::string> segments(1);
  for (char c : pattern) {
    if (c == '*')
      segments.emplace_back();
    else
      segments.back() += c;
  }
  return segments;
}

bool AsterSplit(const std::string& model, const std::string& pattern) {
  std::string rest = model;
  for (const std::string& segment : Segments(pattern)) {
    size_t p = rest.find(segment);
    if (p == std::string::npos) return false;
    rest = rest.substr(p + segment.size());
  }
  return true;
}

bool AsterCount(const std::string& model, const std::string& pattern) {
  if (model.size() < pattern.size()) return false;
  for (size_t i = 0; i < pattern.size(); ++i)
    if (pattern[i] != '*' && pattern[i] != model[i]) return false;
  return true;
}

bool Judge(const PartPatternTable& rows, const std::string& model, std::string& package_key) {
  for (const auto& row : rows) {
    bool accepted = (row[2] == "AsterSplit0" && AsterSplit(model, row[0])) ||
                    (row[2] == "AsterCount0" && AsterCount(model, row[0]));
    if (accepted) {
      package_key = row[1];
      return true;
    }
  }
  return false;
}

}  // namespace

std::string CheckFamilyJudge(const std::string& bytes) {
  std::vector<std::string> lines = Lines(bytes);
  const std::string& model = lines[0];
  PartPatternTable rows;
  for (size_t i = 1; i < lines.size(); ++i) {
    std::vector<std::string> fields = Fields(lines[i]);
    fields.resize(std::max<size_t>(fields.size(), 3));
    rows.push_back({fields[0], fields[1], fields[2]});
  }
  int failures = ReportedFailures();

  for (const std::string& pattern : lines) {
    if (MatchAsterSplit(model, pattern) != AsterSplit(model, pattern))
      return "MatchAsterSplit differs from its definition";
    if (MatchAsterCount(model, pattern) != AsterCount(model, pattern))
      return "MatchAsterCount differs from its definition";
  }
  std::string key = "unchanged";
  std::string expected_key = "unchanged";
  if (cACycIII::judge(rows, model, key) != Judge(rows, model, expected_key) || key != expected_key)
    return "judge differs from its definition";
  key = "unchanged";
  bool cyclone = model.find("EP3C") != std::string::npos;
  if (cACycIII::judge(ACycIII_PartPattern, model, key) != cyclone ||
      key != (cyclone ? "EP3C" : "unchanged"))
    return "the Cyclone III judgement does not accept exactly the models holding EP3C";
  if (ReportedFailures() != failures) return "the judgement reported a failure";
  return "";
}

}  // namespace fuzz
