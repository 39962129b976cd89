#include "fuzz/check_inputs.h"

namespace fuzz {

namespace {

std::vector<std::string> CutAt(const std::string& text, char separator) {
  std::vector<std::string> parts(1);
  for (char c : text) {
    if (c == separator)
      parts.emplace_back();
    else
      parts.back() += c;
  }
  return parts;
}

}  // namespace

std::vector<std::string> Lines(const std::string& bytes) {
  return CutAt(bytes, '\n');
}

std::vector<std::string> Fields(const std::string& line) {
  return CutAt(line, '\t');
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
  fields.resize((fields.size() + 2) / 3 * 3);
  cUnit* rule = new cUnit;
  for (size_t i = 0; i < fields.size(); i += 3) {
    rule->SetData(fields[i + 1], fields[i + 2]);
    rule->SetActData(fields[i + 1], fields[i]);
  }
  return rule;
}

namespace reference {

int CompareStrMojiTanni(const std::string& me, const std::string& you) {
  for (size_t i = 0; i < me.size(); ++i) {
    if (me.size() > you.size()) return -1;
    if (me[i] == '*') continue;
    if (me[i] != you[i]) return -1;
  }
  return 0;
}

int CompareDRC(const std::string& rule, const std::string& target) {
  if (rule.find('*') == std::string::npos) return rule == target ? 0 : -1;
  std::vector<std::string> segments = CutAt(rule, '*');
  std::string rest = target;
  int count = 0;
  int hits = 0;
  for (size_t i = 0; i + 1 < segments.size(); ++i) {
    const std::string& segment = segments[i];
    if (segment.empty()) continue;
    ++count;
    size_t p = rest.find(segment);
    if (p == std::string::npos) continue;
    ++hits;
    rest = rest.substr(p + segment.size() - 1);
  }
  const std::string& last = segments.back();
  if (!last.empty()) {
    ++count;
    if (rest.find(last) != std::string::npos) ++hits;
  }
  return hits == count ? 0 : -1;
}

int CompareDRCContain(const std::string& rule, const std::string& target) {
  std::string rest = rule;
  for (;;) {
    size_t blank = rest.find(' ');
    if (blank == std::string::npos) return -1;
    std::string alternative = rest.substr(0, blank);
    rest = rest.substr(blank + 1);
    if (CompareDRC(alternative, target) == 0) return 0;
  }
}

int MatchUnitRule(const cUnit* rule, const cUnit* unit) {
  if (rule == nullptr || unit == nullptr) return -1;
  int hits = 0;
  for (const cInfo* condition = rule->first->next; condition != nullptr;
       condition = condition->next) {
    std::string value = unit->GetData(condition->cat);
    if (condition->act == "<ssMojiTanni>") {
      if (CompareStrMojiTanni(condition->val, value) == 0) ++hits;
    } else if (condition->act == "<ssContain>") {
      if (CompareDRCContain(condition->val, value) == 0) ++hits;
    } else if (CompareDRC(condition->val, value) == 0) {
      ++hits;
    } else {
      return -1;
    }
  }
  return hits == rule->count ? 0 : -1;
}

}  // namespace reference

}  // namespace fuzz
