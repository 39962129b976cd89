// The key runs, the natural sort and the selection against their definitions. The reference
// sort is the bubble passes themselves; the real one may sort otherwise but must give the same
// order.
#include <algorithm>
#include <climits>

#include "fuzz/check_inputs.h"
#include "fuzz/checks.h"
#include "model/guard.h"
#include "resultpages/unit_sort.h"

namespace fuzz {

namespace {

bool Digit(char c) {
  return c >= '0' && c <= '9';
}

std::vector<std::string> Runs(const std::string& key) {
  std::vector<std::string> runs;
  for (size_t i = 0; i < key.size(); ++i) {
    if (i == 0 || Digit(key[i]) != Digit(key[i - 1])) runs.emplace_back();
    runs.back() += key[i];
  }
  return runs;
}

struct SortKey {
  std::string text;  // the first run
  int number;        // the second run as a number, 0 when it holds none or does not fit
};

SortKey SortKeyOf(const cUnit* unit) {
  std::vector<std::string> runs = Runs(unit->GetData("KEY"));
  SortKey key{runs.empty() ? "" : runs[0], 0};
  if (runs.size() >= 2 && Digit(runs[1][0])) {
    long long number = 0;
    for (char c : runs[1]) {
      number = number * 10 + (c - '0');
      if (number > INT_MAX) break;
    }
    key.number = number > INT_MAX ? 0 : static_cast<int>(number);
  }
  return key;
}

// Byte by byte as unsigned values, a proper beginning being the smaller.
int CompareBytes(const std::string& a, const std::string& b) {
  for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
    unsigned char x = a[i], y = b[i];
    if (x != y) return x < y ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
}

bool OutOfOrder(const SortKey& a, const SortKey& b, const std::string& direction) {
  int order = CompareBytes(a.text, b.text);
  if (direction == "up") return order > 0 || (order == 0 && a.number > b.number);
  if (direction == "down") return order < 0 || (order == 0 && a.number < b.number);
  return false;
}

std::vector<cUnit*> BubbleSorted(std::vector<cUnit*> units, const std::string& direction) {
  std::vector<SortKey> keys;
  for (cUnit* unit : units)
    keys.push_back(SortKeyOf(unit));
  for (bool exchanged = true; exchanged;) {
    exchanged = false;
    for (size_t i = 0; i + 1 < units.size(); ++i) {
      if (!OutOfOrder(keys[i], keys[i + 1], direction)) continue;
      std::swap(keys[i], keys[i + 1]);
      std::swap(units[i], units[i + 1]);
      exchanged = true;
    }
  }
  return units;
}

std::vector<cUnit*> UnitsOf(const cUnitList* list) {
  std::vector<cUnit*> units;
  for (cUnit* unit : *list)
    units.push_back(unit);
  return units;
}

std::vector<cULPart*> NodesOf(const cUnitList* list) {
  std::vector<cULPart*> nodes;
  for (cULPart* node = list->first; node != nullptr; node = node->next)
    nodes.push_back(node);
  return nodes;
}

}  // namespace

std::string CheckUnitSort(const std::string& bytes) {
  std::vector<std::string> lines = Lines(bytes);
  lines.resize(std::max<size_t>(lines.size(), 2));
  const std::string& direction = lines[0];
  const std::string& rtype = lines[1];
  cUnitList* list = new cUnitList;
  for (size_t i = 2; i < lines.size(); ++i)
    list->Add(UnitFromFields(Fields(lines[i])));
  int failures = ReportedFailures();

  for (const std::string& line : lines)
    if (SplitKeyRuns(line) != Runs(line)) return "SplitKeyRuns differs from its definition";
  for (cUnit* unit : *list)
    if (SplitKeyRuns(unit->GetData("KEY")) != Runs(unit->GetData("KEY")))
      return "SplitKeyRuns differs from its definition";

  std::vector<cUnit*> before = UnitsOf(list);
  std::vector<cULPart*> nodes = NodesOf(list);
  cUnitList* selected = SelectRefUnitsByRType(list, rtype);
  if (UnitsOf(list) != before || NodesOf(list) != nodes)
    return "SelectRefUnitsByRType changed the list it searched";
  std::vector<cUnit*> wanted;
  for (cUnit* unit : before)
    if (unit->GetData("TYPE") == "Ref" && unit->GetData("RTYPE") == rtype) wanted.push_back(unit);
  if (UnitsOf(selected) != BubbleSorted(wanted, "up") ||
      selected->count != static_cast<int>(wanted.size()))
    return "SelectRefUnitsByRType differs from its definition";

  SortUnitListByKey(list, direction);
  if (NodesOf(list) != nodes || list->count != static_cast<int>(before.size()))
    return "SortUnitListByKey changed the nodes of the list";
  if (UnitsOf(list) != BubbleSorted(before, direction))
    return "SortUnitListByKey differs from the bubble passes";
  if (ReportedFailures() != failures) return "the unit sort reported a failure";
  return "";
}

}  // namespace fuzz
