// The HTML unit table against its definition (the reference walks,
// tests/reference/unit_table_walks.h): the columns of the column spec, every cell rule, and one
// row for each unit that passes the rule.
#include <algorithm>

#include "fuzz/check_inputs.h"
#include "fuzz/checks.h"
#include "model/guard.h"
#include "resultpages/unit_table.h"
#include "tests/reference/unit_table_walks.h"

namespace fuzz {

std::string CheckUnitTable(const std::string& bytes) {
  std::vector<std::string> lines = Lines(bytes);
  lines.resize(std::max<size_t>(lines.size(), 4));
  const std::string& location = lines[0];
  const std::string& title = lines[1];
  const std::string& spec = lines[2];
  const cUnit* rule = RuleFromLine(lines[3]);
  cUnitList* units = new cUnitList;
  for (size_t i = 4; i < lines.size(); ++i)
    units->Add(UnitFromFields(Fields(lines[i])));
  int failures = ReportedFailures();

  std::vector<reference::Column> columns = reference::ColumnsOf(spec);
  cJnColAll* cols = new cJnColAll;
  cJnTableUA::Make_Cols(cols, spec);
  if (cols->count != static_cast<int>(columns.size()))
    return "Make_Cols made another number of columns than the column spec names";
  size_t c = 0;
  for (cUnit* col : *cols) {
    if (col->count != 2 || col->GetData("TC_NAME") != columns[c].header ||
        col->GetData("TC_VALUE") != columns[c].key)
      return "a column of Make_Cols differs from its item of the column spec";
    ++c;
  }

  if (cTable::MakeTableDevice(units, rule, location, title, spec) !=
      reference::MakeTableDevice(units, rule, location, title, spec))
    return "MakeTableDevice differs from its definition";
  if (ReportedFailures() != failures) return "the unit table reported a failure";
  return "";
}

}  // namespace fuzz
