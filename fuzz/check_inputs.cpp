/*
 * Cuts a check's raw input into lines and tab-cut fields, and builds heap units and rule units
 * from those fields.
 */
#include "fuzz/check_inputs.h"

#include "tests/reference/cut_at.h"

namespace fuzz {

std::vector<std::string> Lines(const std::string& bytes) {
  return reference::CutAt(bytes, '\n');
}

std::vector<std::string> Fields(const std::string& line) {
  return reference::CutAt(line, '\t');
}

cUnit* UnitFromFields(const std::vector<std::string>& fields) {
  cUnit* unit = new cUnit;
  for (size_t i = 0; i < fields.size(); i += 2)
    unit->SetData(fields[i], i + 1 < fields.size() ? fields[i + 1] : "");
  return unit;
}

cUnit* RuleFromLine(const std::string& line) {
  if (line.empty()) return nullptr;
  std::vector<std::string> fields = Fields(line);
  // Rounds the field count up to whole conditions. For example, 4 fields become 6, so the second
  // condition has an empty category and an empty value.
  fields.resize((fields.size() + 2) / 3 * 3);
  cUnit* rule = new cUnit;
  for (size_t i = 0; i < fields.size(); i += 3) {
    rule->SetData(fields[i + 1], fields[i + 2]);
    rule->SetActData(fields[i + 1], fields[i]);
  }
  return rule;
}

}  // namespace fuzz
