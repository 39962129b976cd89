// The key runs, the natural sort and the selection against their definitions (the reference
// walks, tests/reference/unit_sort_walks.h): the bubble passes themselves; the real sort may sort
// otherwise but must give the same order.
#include <algorithm>

#include "fuzz/check_inputs.h"
#include "fuzz/checks.h"
#include "model/guard.h"
#include "resultpages/unit_sort.h"
#include "tests/reference/unit_sort_walks.h"

namespace fuzz {

namespace {

std::vector<cUnit*> UnitsOf(const cUnitList* list) {
  std::vector<cUnit*> units;
  for (cUnit* unit : *list)
    units.push_back(unit);
  return units;
}

// Walks the node chain itself, so the check sees which nodes hold the units, not only their order.
std::vector<cULPart*> NodesOf(const cUnitList* list) {
  std::vector<cULPart*> nodes;
  for (cULPart* node = list->first; node != nullptr; node = node->next)
    nodes.push_back(node);
  return nodes;
}

}  // namespace

std::string CheckUnitSort(const std::string& bytes) {
  std::vector<std::string> lines = Lines(bytes);
  // Pads to two lines, so a short input has a direction, an empty RTYPE and no units.
  lines.resize(std::max<size_t>(lines.size(), 2));
  const std::string& direction = lines[0];
  const std::string& rtype = lines[1];
  cUnitList* list = new cUnitList;
  for (size_t i = 2; i < lines.size(); ++i)
    list->Add(UnitFromFields(Fields(lines[i])));
  int failures = ReportedFailures();

  // Every input line is also tried as key text, besides each unit's KEY value below.
  for (const std::string& line : lines)
    if (SplitKeyRuns(line) != reference::SplitKeyRuns(line))
      return "SplitKeyRuns differs from its definition";
  for (cUnit* unit : *list)
    if (SplitKeyRuns(unit->GetData("KEY")) != reference::SplitKeyRuns(unit->GetData("KEY")))
      return "SplitKeyRuns differs from its definition";

  std::vector<cUnit*> before = UnitsOf(list);
  // The node sequence is kept so both the selection and the sort can be shown to leave the chain
  // itself in place.
  std::vector<cULPart*> nodes = NodesOf(list);
  cUnitList* selected = SelectRefUnitsByRType(list, rtype);
  if (UnitsOf(list) != before || NodesOf(list) != nodes)
    return "SelectRefUnitsByRType changed the list it searched";
  // Runs on the list the real selection left, which the check above has shown to be unchanged.
  cUnitList* wanted = reference::SelectRefUnitsByRType(list, rtype);
  if (UnitsOf(selected) != UnitsOf(wanted) || selected->count != wanted->count)
    return "SelectRefUnitsByRType differs from its definition";

  // Must only move units between the existing nodes and keep the count; the order must match
  // bubble passes over the order before the sort.
  SortUnitListByKey(list, direction);
  if (NodesOf(list) != nodes || list->count != static_cast<int>(before.size()))
    return "SortUnitListByKey changed the nodes of the list";
  if (UnitsOf(list) != reference::BubbleSorted(before, direction))
    return "SortUnitListByKey differs from the bubble passes";
  if (ReportedFailures() != failures) return "the unit sort reported a failure";
  return "";
}

}  // namespace fuzz
