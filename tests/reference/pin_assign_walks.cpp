/*
 * Reference pin assignment against a SQLite parts library. Each part object whose model the
 * ACycIII pattern table accepts is marked stDBHIT OK, along with its pin units. Each pin unit is
 * filled from the library rows for its model and pin name, and library pins the part lacks become
 * new pin units in UA. Every lookup opens, runs and closes its own read-only connection.
 */
#include "tests/reference/pin_assign_walks.h"

#include <sqlite3.h>

#include <vector>

#include "model/keywords.h"
#include "pinassign/devices/device_tables.h"
#include "pinassign/family_judge.h"

namespace reference {

using namespace kw;

namespace {

// The statements of the pin-assignment lookups, word for word, so that SQLite plans them the
// same way and returns rows in the same order.
std::string Columns(const PinColumnKeys& keys) {
  // Joins the keys with ", ": {"A", "B", "C"} gives "A, B, C".
  std::string list;
  for (const std::string& key : keys)
    list += (list.empty() ? "" : ", ") + key;
  return list;
}

const char kJoin[] =
    " FROM lib_ic_pin LEFT OUTER JOIN lib_u2c ON lib_u2c.CMODEL = lib_ic_pin.PMODEL";

// Builds a LIKE pattern for any text that holds `text`. Each "%", "_" and backslash gets a
// backslash before it, so the ESCAPE '\' clause takes it literally: "a_b" gives "%a\_b%".
std::string Contains(const std::string& text) {
  std::string pattern = "%";
  for (char c : text) {
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  return pattern + "%";
}

// Opens the library for one lookup, runs `sql` with `texts` bound, hands every row on, closes.
template <typename OnRow>
void OneLookup(const std::string& db_path, const std::string& sql,
               const std::vector<std::string>& texts, OnRow&& on_row) {
  sqlite3* db = nullptr;
  if (sqlite3_open_v2(db_path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK) {
      for (size_t i = 0; i < texts.size(); ++i)
        sqlite3_bind_text(statement, static_cast<int>(i + 1), texts[i].c_str(), -1,
                          SQLITE_TRANSIENT);
      while (sqlite3_step(statement) == SQLITE_ROW)
        on_row(statement);
    }
    // Finalizing or closing a null handle does nothing in SQLite, and a handle from a failed open
    // still needs the close.
    sqlite3_finalize(statement);
  }
  sqlite3_close(db);
}

// Null when the column holds SQL NULL.
const char* Text(sqlite3_stmt* statement, int column) {
  return reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
}

void PinLookup(cUnit* pin, const PinColumnKeys& keys, const std::string& db_path) {
  std::string sql = "SELECT " + Columns(keys) + kJoin +
                    " WHERE UMODEL LIKE ?1 ESCAPE '\\' AND lib_ic_pin.PIN = ?2";
  OneLookup(db_path, sql, {Contains(pin->GetData(unitkey::MODEL)), pin->GetData(unitkey::PIN)},
            [&](sqlite3_stmt* row) {
              // Column i goes to keys[i] for i up to keys.size() - 2: with three keys, columns 0
              // and 1 fill keys[0] and keys[1]. A NULL column keeps the datum, and a later row
              // overwrites what an earlier row set.
              for (size_t i = 0; i + 1 < keys.size(); ++i) {
                const char* text = Text(row, static_cast<int>(i));
                if (text == nullptr) continue;
                pin->SetData(keys[i], text);
                pin->SetData(statuskey::stDBHIT, judge::OK);
              }
            });
}

cUnit* MakePinUnit(cUnit* part, const std::string& pin_name) {
  cUnit* unit = new cUnit;
  // The key is the part key, a dot and the pin name: "U1" and "A3" give "U1.A3".
  unit->SetData(unitkey::KEY, part->GetData(unitkey::KEY) + "." + pin_name);
  unit->SetData(unitkey::DEVKEY, part->GetData(unitkey::KEY));
  unit->SetData(unitkey::TYPE, unittype::Pin);
  unit->SetData(unitkey::RTYPE, part->GetData(unitkey::RTYPE));
  unit->SetData(unitkey::REFNUM, part->GetData(unitkey::REFNUM));
  unit->SetData(unitkey::REF, part->GetData(unitkey::REF));
  unit->SetData(unitkey::PIN, pin_name);
  unit->SetData(unitkey::MODEL, part->GetData(unitkey::MODEL));
  unit->SetData(unitkey::MAKER, part->GetData(unitkey::MAKER));
  unit->SetData(unitkey::IMP, part->GetData(unitkey::IMP));
  unit->SetData(unitkey::VALUE, part->GetData(unitkey::VALUE));
  return unit;
}

void PartLookup(cObject* part, cUnitList* UA, const PinColumnKeys& keys,
                const std::string& db_path) {
  // Here UMODEL must equal the model. Column 0 is the pin name, so column c holds keys[c - 1].
  std::string sql = "SELECT lib_ic_pin.PIN, " + Columns(keys) + kJoin + " WHERE UMODEL = ?1";
  OneLookup(db_path, sql, {part->unit->GetData(unitkey::MODEL)}, [&](sqlite3_stmt* row) {
    const char* pin_name = Text(row, 0);
    if (pin_name == nullptr) return;
    cUnit* present = part->units->SearchUnit(unitkey::PIN, pin_name);
    // A pin the part already holds among its units is not made again.
    if (present->GetData(unitkey::TYPE) != nulltype::Null) return;
    cUnit* unit = MakePinUnit(part->unit, pin_name);
    for (size_t column = 1; column < keys.size(); ++column) {
      const char* text = Text(row, static_cast<int>(column));
      if (text == nullptr) continue;
      unit->SetData(keys[column - 1], text);
      // R_TERMS and stDBHIT are set only when at least one column was non-NULL.
      unit->SetData(resultkey::R_TERMS, pathend::NonConnect);
      unit->SetData(statuskey::stDBHIT, judge::OK);
    }
    UA->Add(unit);
  });
}

}  // namespace

void PinAssign_ObjectList(cObjectList* ObjectList, cUnitList* UA, const std::string& db_path) {
  for (cObject* o : *ObjectList) {
    std::string model = o->unit->GetData(unitkey::MODEL);
    // Parts with IMP "0", non-part objects and models the family table rejects are left untouched.
    if (o->unit->GetData(unitkey::IMP) == "0") continue;
    if (o->GetObjectType() != objtype::Part) continue;
    std::string package_key;
    if (!cACycIII::judge(ACycIII_PartPattern, model, package_key)) continue;
    o->unit->SetData(statuskey::stDBHIT, judge::OK);
    for (cUnit* unit : *o->units) {
      if (unit->GetData(unitkey::TYPE) != unittype::Pin) continue;
      unit->SetData(statuskey::stDBHIT, judge::OK);
      PinLookup(unit, ACycIII_PinColumnKeys, db_path);
    }
    PartLookup(o, UA, ACycIII_PinColumnKeys, db_path);
  }
}

}  // namespace reference
