// The HTML unit table of the result pages: one row per unit, one column per item of a column
// spec, each cell written by rules that depend on the data key the column shows.
//
// Column spec: items, each a data key, "/" and a header, each followed by exactly one blank
// ("KEY/KEY MODEL/Model "). An item without "/" is both key and header; text after the last
// blank is no item. Page location: "RDATA" is a page inside the site's "DATA\" directory,
// every other value a page at the top. Stored paths may hold the placeholders "($DATA_DIR)"
// (resolved to "" on an "RDATA" page, "DATA\" elsewhere) and "($IMAGE_DIR)" ("IMAGES\").
// Values are inserted as they are, never escaped: some cells carry HTML by design.
//
// A failed builder leaves "Error" in its place and the table goes on.
#ifndef CORVANE_RESULTPAGES_UNIT_TABLE_H
#define CORVANE_RESULTPAGES_UNIT_TABLE_H

#include <string>

#include "model/unit.h"

// The way from a page of `location` to the site's data directory: "" on an "RDATA" page,
// "DATA\" elsewhere.
std::string DataDirFor(const std::string& location);

// The columns of one table: one unit per column, in spec order, holding "TC_NAME" (the
// header) and "TC_VALUE" (the data key).
using cJnColAll = cUnitList;

class cTable {
 public:
  // Title, header row, the rows of the units of `list` that satisfy `rule` (all of them when
  // `rule` is null) and the table end, with nothing between them.
  static std::string MakeTableDevice(cUnitList* list, const cUnit* rule,
                                     const std::string& location, const std::string& title,
                                     const std::string& spec);
  // "<h3>【 title 】</h3>", or "" for the empty title.
  static std::string MakeTableTitle(const std::string& title);
  // "<table>" and the header row.
  static std::string MakeRowHeader(cJnColAll* cols);
  static std::string MakeRowFooter();
};

class cJnTableUA {
 public:
  // Appends one column per item of `spec` to `cols`.
  static void Make_Cols(cJnColAll* cols, const std::string& spec);
};

// The rows of the units of `list` for which MatchUnitRule(rule, unit) is 0, or of every unit
// when `rule` is null, in list order.
std::string MakeRowsAll(cUnitList* list, const cUnit* rule, cJnColAll* cols,
                        const std::string& location);

// One row, ended by a line feed; class "ROW_NG" when the unit's "R_JUDGE" is "NG".
std::string _MakeRow(cJnColAll* call, const cUnit* u, const std::string& location);

// <A Href=address Title="title">text</A>; the address is not quoted.
std::string HTML_Link(const std::string& text, const std::string& title,
                      const std::string& address);

// <img src = "path">
std::string HTML_Img(const std::string& path);

#endif
