// The HTML unit table as it is defined: the columns that the column spec names, every cell
// rule, and one row for each unit that passes the rule.
#ifndef CORVANE_TESTS_REFERENCE_UNIT_TABLE_WALKS_H
#define CORVANE_TESTS_REFERENCE_UNIT_TABLE_WALKS_H

#include <string>
#include <vector>

#include "model/unit.h"

namespace reference {

struct Column {
  std::string header;
  std::string key;
};

// The columns of a spec: blank-ended items "key/header", or "header" alone (the key is then
// the header, as it is where the key before the "/" is empty).
std::vector<Column> ColumnsOf(const std::string& spec);

// The whole table of `units` for a page at `location` (on an "RDATA" page the links take no
// DATA\ prefix), with the rows of the units that pass `rule` (null: every unit).
std::string MakeTableDevice(cUnitList* units, const cUnit* rule, const std::string& location,
                            const std::string& title, const std::string& spec);

}  // namespace reference

#endif
