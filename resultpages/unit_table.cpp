/*
 * Builds the HTML unit tables of the result pages. A column spec is parsed into column units, and
 * the header row is made from their names. Each unit of the list that passes the optional rule
 * becomes one row, whose cells are chosen by the column's data key. The page location decides how
 * stored directory placeholders resolve inside links, images and path cells.
 */
#include "resultpages/unit_table.h"

#include "model/error_texts.h"
#include "model/guard.h"
#include "model/keywords.h"
#include "model/strings.h"
#include "platform/encoding.h"
#include "resultpages/rule_filter.h"
#include "textfiles/text_helpers.h"

std::string DataDirFor(const std::string& location) {
  return location == kw::location::RDATA ? "" : kw::dirname::DATA;
}

namespace {

const std::string kTitleOpen = platform::Cp932("<h3>【 ");
const std::string kTitleClose = platform::Cp932(" 】</h3>");

// Example: "($DATA_DIR)($IMAGE_DIR)pd.bmp" becomes "DATA\IMAGES\pd.bmp" on an RTOP page and
// "IMAGES\pd.bmp" on an RDATA page.
std::string ResolveDirs(const std::string& value, const std::string& location) {
  return Replace(Replace(value, kw::dirname::DATA_DIR, DataDirFor(location)),
                 kw::dirname::IMAGE_DIR, kw::dirname::IMAGES);
}

bool IsJudgementKey(const std::string& key) {
  // Columns with these keys are judgement columns: their cells are styled by OK, NG, Warning or a
  // missing value.
  static const char* const kJudgementKeys[] = {
      kw::unitkey::Status,       kw::resultkey::R_JUDGE,   kw::statuskey::stLOGIC,
      kw::statuskey::stIO,       kw::statuskey::stPOW,     kw::statuskey::stPOWLOGIC,
      kw::statuskey::stBANKVOLT, kw::statuskey::stSELVOLT,
  };
  for (const char* judgement_key : kJudgementKeys)
    if (key == judgement_key) return true;
  return false;
}

// The classes are spaced differently for OK and the others; the style sheet matches both.
std::string JudgementCell(const std::string& value) {
  if (value == kw::judge::OK) return "<td class=\"OK\">OK</td>";
  if (value == kw::judge::NG) return "<td class = \"NG\">NG</td>";
  if (value == kw::judge::Warning) return "<td class = \"Warning\">Warning</td>";
  // A missing value and NON both show as a dash; any other value is written plainly without a
  // class.
  if (value == kw::missing::NotHit || value == kw::judge::NON) return "<td class = \"NON\">-</td>";
  return "<td>" + value + "</td>";
}

std::string Cell(const std::string& key, const std::string& value, const std::string& location) {
  // The link cell has no "</td>": the next cell or the row end follows the link directly.
  if (key == kw::unitkey::Linked)
    return "<td>" +
           HTML_Link("Link", "Link", Replace(value, kw::dirname::DATA_DIR, DataDirFor(location)));
  // The tests run in this order, so a Linked column never gets judgement styling, and the NotHit
  // dash below applies only to keys not caught before.
  if (IsJudgementKey(key)) return JudgementCell(value);
  if (key == kw::symbolkey::SymbolFile)
    return "<td>" + HTML_Img(ResolveDirs(value, location)) + "</td>";
  if (key == kw::resultkey::R_JOTAI || key == kw::resultkey::PATH_TERMS)
    return "<td class = \"NORM\">" + ResolveDirs(value, location) + "</td>";
  if (value == kw::missing::NotHit) return "<td class = \"NON\">-</td>";
  return "<td>" + value + "</td>";
}

}  // namespace

std::string cTable::MakeTableDevice(cUnitList* list, const cUnit* rule, const std::string& location,
                                    const std::string& title, const std::string& spec) {
  return Guarded(errtext::cTable_MakeTableDevice, std::string("Error"), [&] {
    // The columns are rebuilt from the spec on every call, so each table may show different
    // columns.
    cJnColAll* cols = new cJnColAll();
    cJnTableUA::Make_Cols(cols, spec);
    std::string table = MakeTableTitle(title);
    table += MakeRowHeader(cols);
    table += MakeRowsAll(list, rule, cols, location);
    table += MakeRowFooter();
    TraceLog(table);
    return table;
  });
}

std::string cTable::MakeTableTitle(const std::string& title) {
  return Guarded(errtext::cTable_MakeTableTitle, std::string("Error"), [&] {
    TraceLog("MakeTableTitle()");
    if (title.empty()) return std::string();
    return kTitleOpen + title + kTitleClose;
  });
}

std::string cTable::MakeRowHeader(cJnColAll* cols) {
  return Guarded(errtext::cTable_MakeRowHeader, std::string("Error"), [&] {
    TraceLog("MakeRowHeader()");
    // Opens the table element itself; MakeRowFooter closes it, so the two are used as a pair.
    std::string header = "<table><tr style=\"background:#ccccff\">";
    for (cUnit* col : *cols)
      header += "<th>" + col->GetData(kw::colset::TC_NAME) + "</th>";
    header += "</tr>";
    return header;
  });
}

std::string cTable::MakeRowFooter() {
  return Guarded(errtext::cTable_MakeRowFooter, std::string("Error"), [&] {
    TraceLog("MakeRowFooter()");
    return std::string("</table>");
  });
}

void cJnTableUA::Make_Cols(cJnColAll* cols, const std::string& spec) {
  Guarded(errtext::cJnTableUA_Make_Cols, [&] {
    TraceLog("void cJnTableUA::Make_Cols()");
    std::string rest = spec;
    std::string item;
    // Example: "stDBHIT/DB_Hit " gives the key "stDBHIT" and the header "DB_Hit", and "Status "
    // gives "Status" for both. Items end at each blank, so the spec needs its trailing blank for
    // the last column.
    while (SplitNext(&rest, &item, " ") != -1) {
      std::string key;
      std::string header = item;
      SplitNext(&header, &key, "/");  // without "/" the key stays empty and header is the item
      cUnit* col = new cUnit();
      col->SetData(kw::colset::TC_NAME, header);
      col->SetData(kw::colset::TC_VALUE, key.empty() ? header : key);
      cols->Add(col);
    }
  });
}

std::string MakeRowsAll(cUnitList* list, const cUnit* rule, cJnColAll* cols,
                        const std::string& location) {
  return Guarded(errtext::MakeRowsAll, std::string("Error"), [&] {
    std::string rows;
    for (cUnit* unit : *list) {
      // A failure thrown inside the match reaches this builder's handler, so the whole rows part
      // becomes "Error".
      if (rule != nullptr && MatchUnitRule(rule, unit) != 0) continue;
      rows += _MakeRow(cols, unit, location);
    }
    return rows;
  });
}

std::string _MakeRow(cJnColAll* call, const cUnit* u, const std::string& location) {
  return Guarded(errtext::MakeRow, std::string("Error"), [&] {
    // Only R_JUDGE decides the row class; an NG in another judgement column colours just its own
    // cell.
    std::string row =
        u->GetData(kw::resultkey::R_JUDGE) == kw::judge::NG ? "<tr class=\"ROW_NG\">" : "<tr>";
    for (cUnit* col : *call) {
      std::string key = col->GetData(kw::colset::TC_VALUE);
      // The column's key is read from the unit itself, so a unit lacking it gives NotHit, shown as
      // a dash except in the link, symbol and path columns.
      row += Cell(key, u->GetData(key), location);
    }
    row += "</tr>\n";
    return row;
  });
}

std::string HTML_Link(const std::string& text, const std::string& title,
                      const std::string& address) {
  // Unlike the table builders, a failure here yields an empty string rather than "Error".
  return Guarded(errtext::HTML_Link, std::string(), [&] {
    return "<A Href=" + address + " Title=\"" + title + "\">" + text + "</A>";
  });
}

std::string HTML_Img(const std::string& path) {
  return Guarded(errtext::HTML_Img, std::string(), [&] { return "<img src = \"" + path + "\">"; });
}
