// The HTML unit table against its definition: the columns of the column spec, every cell rule, and
// one row for each unit that passes the rule.
#include <algorithm>

#include "fuzz/check_inputs.h"
#include "fuzz/checks.h"
#include "model/guard.h"
#include "resultpages/unit_table.h"

namespace fuzz {

namespace {

struct Column {
  std::string header;
  std::string key;
};

std::vector<Column> ColumnsOf(const std::string& spec) {
  std::vector<Column> columns;
  std::string rest = spec;
  for (;;) {
    size_t blank = rest.find(' ');
    if (blank == std::string::npos) return columns;
    std::string item = rest.substr(0, blank);
    rest = rest.substr(blank + 1);
    Column column;
    size_t slash = item.find('/');
    if (slash == std::string::npos) {
      column.header = item;
    } else {
      column.key = item.substr(0, slash);
      column.header = item.substr(slash + 1);
    }
    if (column.key.empty()) column.key = column.header;
    columns.push_back(column);
  }
}

std::string ReplaceAll(std::string text, const std::string& old_text, const std::string& new_text) {
  if (old_text.empty()) return text;
  size_t p = text.find(old_text);
  while (p != std::string::npos) {
    text.replace(p, old_text.size(), new_text);
    p = text.find(old_text, p + new_text.size());
  }
  return text;
}

std::string JudgementCell(const std::string& v) {
  if (v == "OK") return "<td class=\"OK\">OK</td>";
  if (v == "NG") return "<td class = \"NG\">NG</td>";
  if (v == "Warning") return "<td class = \"Warning\">Warning</td>";
  if (v == "NotHit" || v == "NON") return "<td class = \"NON\">-</td>";
  return "<td>" + v + "</td>";
}

std::string Row(const std::vector<Column>& columns, const cUnit* unit,
                const std::string& location) {
  const std::string data_dir = location == "RDATA" ? "" : "DATA\\";
  auto placed = [&](const std::string& v) {
    return ReplaceAll(ReplaceAll(v, "($DATA_DIR)", data_dir), "($IMAGE_DIR)", "IMAGES\\");
  };
  std::string row = unit->GetData("R_JUDGE") == "NG" ? "<tr class=\"ROW_NG\">" : "<tr>";
  for (const Column& column : columns) {
    const std::string& k = column.key;
    std::string v = unit->GetData(k);
    if (k == "Linked") {
      row += "<td><A Href=" + ReplaceAll(v, "($DATA_DIR)", data_dir) + " Title=\"Link\">Link</A>";
    } else if (k == "Status" || k == "R_JUDGE" || k == "stLOGIC" || k == "stIO" || k == "stPOW" ||
               k == "stPOWLOGIC" || k == "stBANKVOLT" || k == "stSELVOLT") {
      row += JudgementCell(v);
    } else if (k == "SymbolFile") {
      row += "<td><img src = \"" + placed(v) + "\"></td>";
    } else if (k == "R_JOTAI" || k == "PATH_TERMS") {
      row += "<td class = \"NORM\">" + placed(v) + "</td>";
    } else if (v == "NotHit") {
      row += "<td class = \"NON\">-</td>";
    } else {
      row += "<td>" + v + "</td>";
    }
  }
  return row + "</tr>\n";
}

}  // namespace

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

  std::vector<Column> columns = ColumnsOf(spec);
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

  std::string expected;
  if (!title.empty()) expected += "<h3>\x81\x79 " + title + " \x81\x7a</h3>";
  expected += "<table><tr style=\"background:#ccccff\">";
  for (const Column& column : columns)
    expected += "<th>" + column.header + "</th>";
  expected += "</tr>";
  for (cUnit* unit : *units)
    if (rule == nullptr || reference::MatchUnitRule(rule, unit) == 0)
      expected += Row(columns, unit, location);
  expected += "</table>";

  if (cTable::MakeTableDevice(units, rule, location, title, spec) != expected)
    return "MakeTableDevice differs from its definition";
  if (ReportedFailures() != failures) return "the unit table reported a failure";
  return "";
}

}  // namespace fuzz
