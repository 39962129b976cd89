/*
 * Reference HTML unit table. ColumnsOf reads the column spec, and MakeTableDevice writes the
 * optional title, the header row and one row per unit that passes the rule. Row picks each cell's
 * form from its column key and the unit's datum.
 */
#include "tests/reference/unit_table_walks.h"

#include "tests/reference/rule_filter_walks.h"

namespace reference {

namespace {

std::string ReplaceAll(std::string text, const std::string& old_text, const std::string& new_text) {
  if (old_text.empty()) return text;
  size_t p = text.find(old_text);
  while (p != std::string::npos) {
    text.replace(p, old_text.size(), new_text);
    // The search resumes after the inserted text, so a new_text that holds old_text is not
    // replaced again.
    p = text.find(old_text, p + new_text.size());
  }
  return text;
}

std::string JudgementCell(const std::string& v) {
  if (v == "OK") return "<td class=\"OK\">OK</td>";
  if (v == "NG") return "<td class = \"NG\">NG</td>";
  if (v == "Warning") return "<td class = \"Warning\">Warning</td>";
  // NotHit and NON both show "-" under class NON.
  if (v == "NotHit" || v == "NON") return "<td class = \"NON\">-</td>";
  return "<td>" + v + "</td>";
}

std::string Row(const std::vector<Column>& columns, const cUnit* unit,
                const std::string& location) {
  const std::string data_dir = location == "RDATA" ? "" : "DATA\\";
  auto placed = [&](const std::string& v) {
    return ReplaceAll(ReplaceAll(v, "($DATA_DIR)", data_dir), "($IMAGE_DIR)", "IMAGES\\");
  };
  // Units judged NG get a ROW_NG row.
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

std::vector<Column> ColumnsOf(const std::string& spec) {
  std::vector<Column> columns;
  std::string rest = spec;
  for (;;) {
    size_t blank = rest.find(' ');
    // Text after the last blank makes no column: "KEY/Ref VALUE" gives only KEY/Ref.
    if (blank == std::string::npos) return columns;
    std::string item = rest.substr(0, blank);
    rest = rest.substr(blank + 1);
    Column column;
    // Only the first slash splits: "a/b/c" gives key "a" and header "b/c".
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

std::string MakeTableDevice(cUnitList* units, const cUnit* rule, const std::string& location,
                            const std::string& title, const std::string& spec) {
  std::vector<Column> columns = ColumnsOf(spec);
  std::string table;
  // The heading is written only for a non-empty title.
  if (!title.empty()) table += "<h3>\x81\x79 " + title + " \x81\x7a</h3>";
  table += "<table><tr style=\"background:#ccccff\">";
  for (const Column& column : columns)
    table += "<th>" + column.header + "</th>";
  table += "</tr>";
  for (cUnit* unit : *units)
    if (rule == nullptr || reference::MatchUnitRule(rule, unit) == 0)
      table += Row(columns, unit, location);
  return table + "</table>";
}

}  // namespace reference
