// The HTML unit table: the column-spec grammar, every kind of cell, rows, header and title.
#include "resultpages/unit_table.h"

#include <gtest/gtest.h>

#include <optional>

#include "tests/support/test_support.h"
#include "tests/support/units.h"

namespace {

using testing_support::J;
using testing_support::MakeList;
using testing_support::MakeUnit;

using Columns = std::vector<std::pair<std::string, std::string>>;  // (header, key)

// A new column set filled by Make_Cols from a spec; each column is a unit with its header under
// "TC_NAME" and its key under "TC_VALUE".
cJnColAll* ColumnSet(const std::string& spec) {
  cJnColAll* cols = new cJnColAll();
  cJnTableUA::Make_Cols(cols, spec);
  return cols;
}

Columns ColumnsOf(const std::string& spec) {
  Columns columns;
  for (cUnit* col : *ColumnSet(spec))
    columns.emplace_back(col->GetData("TC_NAME"), col->GetData("TC_VALUE"));
  return columns;
}

TEST(UnitTable, ColumnSpecGrammar) {
  // Each item ends with a blank and is split at its first "/" into key and header. So "a/b/c "
  // gives key "a" and header "b/c", and "KEY/ " gives a column with an empty header.
  const std::vector<std::pair<std::string, Columns>> cases = {
      {"KEY/KEY MODEL/Model ", {{"KEY", "KEY"}, {"Model", "MODEL"}}},
      {"KEY/KEY MODEL/Model", {{"KEY", "KEY"}}},  // text after the last blank is no item
      {"", {}},
      {"NoBlank", {}},
      {"KEY ", {{"KEY", "KEY"}}},      // without "/" both key and header
      {"/Head ", {{"Head", "Head"}}},  // an empty key takes the header
      {"KEY/ ", {{"", "KEY"}}},
      {"a/b/c ", {{"b/c", "a"}}},
      {"A  B ", {{"A", "A"}, {"", ""}, {"B", "B"}}},  // two blanks: an empty column
      {" ", {{"", ""}}},
  };
  for (const auto& [spec, columns] : cases)
    EXPECT_EQ(ColumnsOf(spec), columns) << spec;
}

// The row of `unit` in a table of the one column `key`.
std::string RowOf(const std::string& key, cUnit* unit, const std::string& location) {
  // The trailing blank ends the one item, which would be dropped without it.
  return _MakeRow(ColumnSet(key + "/" + key + " "), unit, location);
}

TEST(UnitTable, CellKinds) {
  struct Case {
    std::string key;
    std::optional<std::string> value;  // none: the unit lacks the datum
    std::string location;
    std::string cell;
  };
  // The key picks the kind of cell. "Linked" becomes a link titled "Link". "Status", "R_JUDGE" and
  // the "st" keys judged here give judgement cells: "OK" gets class "OK", "NG" and "Warning" get
  // their own class, "NON" or a missing datum gives "-", and any other value is plain text.
  // "SymbolFile" becomes an image. "PATH_TERMS" and "R_JOTAI" keep their HTML under class "NORM",
  // and any other key gives a plain cell.
  const std::vector<Case> cases = {
      // Link cells: no "</td>" after the link; only "($DATA_DIR)" is resolved.
      {"Linked", "($DATA_DIR)EachDevice_U1.html", "RTOP",
       "<td><A Href=DATA\\EachDevice_U1.html Title=\"Link\">Link</A>"},
      {"Linked", "($DATA_DIR)EachDevice_U1.html", "RDATA",
       "<td><A Href=EachDevice_U1.html Title=\"Link\">Link</A>"},
      {"Linked", "EachDevice_U1.html", "RDATA",
       "<td><A Href=EachDevice_U1.html Title=\"Link\">Link</A>"},
      {"Linked", std::nullopt, "RTOP", "<td><A Href=NotHit Title=\"Link\">Link</A>"},
      {"Linked", "($IMAGE_DIR)a($DATA_DIR)b($DATA_DIR)", "RTOP",
       "<td><A Href=($IMAGE_DIR)aDATA\\bDATA\\ Title=\"Link\">Link</A>"},
      // Judgement cells.
      {"Status", "OK", "RTOP", "<td class=\"OK\">OK</td>"},
      {"Status", "NG", "RTOP", "<td class = \"NG\">NG</td>"},
      {"Status", "Warning", "RTOP", "<td class = \"Warning\">Warning</td>"},
      {"Status", "NON", "RTOP", "<td class = \"NON\">-</td>"},
      {"Status", std::nullopt, "RTOP", "<td class = \"NON\">-</td>"},
      {"Status", "Error", "RTOP", "<td>Error</td>"},
      {"Status", "ok", "RTOP", "<td>ok</td>"},
      {"stLOGIC", "OK", "RTOP", "<td class=\"OK\">OK</td>"},
      {"stIO", "NG", "RTOP", "<td class = \"NG\">NG</td>"},
      {"stPOW", "Warning", "RDATA", "<td class = \"Warning\">Warning</td>"},
      {"stPOWLOGIC", "NON", "RTOP", "<td class = \"NON\">-</td>"},
      {"stBANKVOLT", "OK", "RTOP", "<td class=\"OK\">OK</td>"},
      {"stSELVOLT", "3.3V", "RTOP", "<td>3.3V</td>"},
      {"R_JUDGE", "OK", "RTOP", "<td class=\"OK\">OK</td>"},
      // Symbol cells: both placeholders.
      {"SymbolFile", "($DATA_DIR)($IMAGE_DIR)A_ic_yoko_40x25.bmp", "RDATA",
       "<td><img src = \"IMAGES\\A_ic_yoko_40x25.bmp\"></td>"},
      {"SymbolFile", "($DATA_DIR)($IMAGE_DIR)A_ic_yoko_40x25.bmp", "RTOP",
       "<td><img src = \"DATA\\IMAGES\\A_ic_yoko_40x25.bmp\"></td>"},
      {"SymbolFile", std::nullopt, "RTOP", "<td><img src = \"NotHit\"></td>"},
      // Cells that carry stored HTML, placeholders resolved.
      {"PATH_TERMS",
       "<A Href=x Title=\"P\"><img src = \"($DATA_DIR)($IMAGE_DIR)pu.bmp\"></A>"
       "<img src = \"($DATA_DIR)($IMAGE_DIR)OPEN.bmp\">XYZ ",
       "RTOP",
       "<td class = \"NORM\"><A Href=x Title=\"P\"><img src = \"DATA\\IMAGES\\pu.bmp\"></A>"
       "<img src = \"DATA\\IMAGES\\OPEN.bmp\">XYZ </td>"},
      {"PATH_TERMS", "<img src = \"($DATA_DIR)($IMAGE_DIR)pu.bmp\">", "RDATA",
       "<td class = \"NORM\"><img src = \"IMAGES\\pu.bmp\"></td>"},
      {"PATH_TERMS", std::nullopt, "RTOP", "<td class = \"NORM\">NotHit</td>"},
      {"R_JOTAI", "<b>short</b> ($DATA_DIR)", "RTOP",
       "<td class = \"NORM\"><b>short</b> DATA\\</td>"},
      // Plain cells: the value as it is, "-" only for a missing datum.
      {"MODEL", std::nullopt, "RTOP", "<td class = \"NON\">-</td>"},
      {"MODEL", "NON", "RTOP", "<td>NON</td>"},
      {"MODEL", "", "RTOP", "<td></td>"},
      {"MODEL", "($DATA_DIR)<i>x</i>", "RTOP", "<td>($DATA_DIR)<i>x</i></td>"},
      {"stDBHIT", "OK", "RTOP", "<td>OK</td>"},
      {"linked", "x.html", "RTOP", "<td>x.html</td>"},  // keys are case-sensitive
      {"MODEL", "\x93\x64\x8C\xB9", "RTOP", "<td>\x93\x64\x8C\xB9</td>"},
      // Only the exact "RDATA" is a data-directory page.
      {"Linked", "($DATA_DIR)a.html", "", "<td><A Href=DATA\\a.html Title=\"Link\">Link</A>"},
      {"Linked", "($DATA_DIR)a.html", "rdata", "<td><A Href=DATA\\a.html Title=\"Link\">Link</A>"},
      {"Linked", "($DATA_DIR)a.html", "RDATA ", "<td><A Href=DATA\\a.html Title=\"Link\">Link</A>"},
  };
  // "($DATA_DIR)" becomes "DATA\\" on every page but "RDATA", where it is dropped. "($IMAGE_DIR)"
  // becomes "IMAGES\\" in symbol cells and in stored HTML, and plain cells keep both placeholders
  // as stored.
  for (const Case& c : cases) {
    // A missing datum means a unit holding only "KEY", a key that no case's column names, so the
    // column finds nothing.
    cUnit* unit = c.value ? MakeUnit({{c.key, *c.value}}) : MakeUnit({{"KEY", "U1"}});
    std::string row_start =
        c.key == "R_JUDGE" && c.value == std::string("NG") ? "<tr class=\"ROW_NG\">" : "<tr>";
    EXPECT_EQ(RowOf(c.key, unit, c.location), row_start + c.cell + "</tr>\n")
        << c.key << " on " << c.location;
  }
}

TEST(UnitTable, RowStart) {
  // Only the exact "NG" marks the row. The column shown is "KEY", so the mark does not depend on
  // an "R_JUDGE" column.
  const std::vector<std::pair<std::optional<std::string>, std::string>> cases = {
      {"NG", "<tr class=\"ROW_NG\">"},
      {"ng", "<tr>"},
      {"OK", "<tr>"},
      {std::nullopt, "<tr>"},
  };
  for (const auto& [judge, start] : cases) {
    cUnit* unit =
        judge ? MakeUnit({{"KEY", "U1"}, {"R_JUDGE", *judge}}) : MakeUnit({{"KEY", "U1"}});
    EXPECT_EQ(RowOf("KEY", unit, "RTOP"), start + "<td>U1</td></tr>\n");
  }
}

TEST(UnitTable, TitleHeaderAndFooter) {
  // An empty title gives no heading at all. The header opens the table and its one row of
  // headings, and the footer only closes the table.
  EXPECT_EQ(cTable::MakeTableTitle(J("全IC")), J("<h3>【 全IC 】</h3>"));
  EXPECT_EQ(cTable::MakeTableTitle(""), "");
  EXPECT_EQ(cTable::MakeRowFooter(), "</table>");

  EXPECT_EQ(cTable::MakeRowHeader(ColumnSet("")), "<table><tr style=\"background:#ccccff\"></tr>");
  EXPECT_EQ(cTable::MakeRowHeader(ColumnSet("KEY/Key stDBHIT/DB_Hit ")),
            "<table><tr style=\"background:#ccccff\"><th>Key</th><th>DB_Hit</th></tr>");
}

TEST(UnitTable, WholeTable) {
  cUnitList* list = MakeList({
      MakeUnit({{"KEY", "U1"}, {"MODEL", "EP3C5"}, {"Status", "OK"}}),
      MakeUnit({{"KEY", "U2"}, {"R_JUDGE", "NG"}, {"Linked", "($DATA_DIR)U2.html"}}),
  });
  // Rows follow the list. U1 has no "Linked", so its link points at "NotHit"; U2's "R_JUDGE" of
  // "NG" marks its row, though no column shows it.
  EXPECT_EQ(cTable::MakeTableDevice(list, nullptr, "RTOP", "Parts",
                                    "KEY/Key MODEL/Model Status/Status Linked/Linked "),
            J("<h3>【 Parts 】</h3>") +
                "<table><tr style=\"background:#ccccff\"><th>Key</th><th>Model</th>"
                "<th>Status</th><th>Linked</th></tr>"
                "<tr><td>U1</td><td>EP3C5</td><td class=\"OK\">OK</td>"
                "<td><A Href=NotHit Title=\"Link\">Link</A></tr>\n"
                "<tr class=\"ROW_NG\"><td>U2</td><td class = \"NON\">-</td>"
                "<td class = \"NON\">-</td><td><A Href=DATA\\U2.html Title=\"Link\">Link</A></tr>\n"
                "</table>");

  // An empty spec gives rows without cells, and an empty title gives no heading.
  EXPECT_EQ(cTable::MakeTableDevice(list, nullptr, "RTOP", "", ""),
            "<table><tr style=\"background:#ccccff\"></tr><tr></tr>\n<tr class=\"ROW_NG\"></tr>\n"
            "</table>");
  // An empty list puts the footer straight after the header row.
  EXPECT_EQ(cTable::MakeTableDevice(new cUnitList(), nullptr, "RDATA", "Empty", "KEY/KEY "),
            J("<h3>【 Empty 】</h3>") +
                "<table><tr style=\"background:#ccccff\"><th>KEY</th></tr></table>");
}

TEST(UnitTable, RuleUnitSelectsRowsInListOrder) {
  cUnitList* list = MakeList({
      MakeUnit({{"KEY", "U1"}, {"RTYPE", "IC"}}),
      MakeUnit({{"KEY", "R1"}, {"RTYPE", "R"}}),
      MakeUnit({{"KEY", "U2"}, {"RTYPE", "IC"}}),
  });
  cUnit* rule = MakeUnit({{"RTYPE", "IC"}});
  // With a rule, only the units the rule matches give rows, in list order, and R1's RTYPE is "R";
  // without a rule, every unit gives a row.
  EXPECT_EQ(MakeRowsAll(list, rule, ColumnSet("KEY/KEY "), "RTOP"),
            "<tr><td>U1</td></tr>\n<tr><td>U2</td></tr>\n");
  EXPECT_EQ(MakeRowsAll(list, nullptr, ColumnSet("KEY/KEY "), "RTOP"),
            "<tr><td>U1</td></tr>\n<tr><td>R1</td></tr>\n<tr><td>U2</td></tr>\n");
}

TEST(UnitTable, LinkAndImageTags) {
  // The arguments are text, title and href, in that order; the href is written without quotes, as
  // given.
  EXPECT_EQ(HTML_Link("Link", "Link", "EachDevice_U1.html"),
            "<A Href=EachDevice_U1.html Title=\"Link\">Link</A>");
  EXPECT_EQ(HTML_Link("ResultTop", "", "..\\Result.html"),
            "<A Href=..\\Result.html Title=\"\">ResultTop</A>");
  EXPECT_EQ(HTML_Img("IMAGES\\a.bmp"), "<img src = \"IMAGES\\a.bmp\">");
  // An empty source still gives the quoted, empty attribute.
  EXPECT_EQ(HTML_Img(""), "<img src = \"\">");
}

}  // namespace
