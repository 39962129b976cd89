#include "pinassign/parts_library.h"

#include "model/error_texts.h"
#include "model/guard.h"
#include "model/keywords.h"
#include "pinassign/library_connection.h"
#include "pinassign/library_names.h"

namespace {

// The key columns in key order, separated by commas. The keys are built-in identifiers.
std::string ColumnList(const PinColumnKeys& keys) {
  std::string list;
  for (const std::string& key : keys) {
    if (!list.empty()) list += ", ";
    list += key;
  }
  return list;
}

std::string FromLibraryPins() {
  using namespace kw::libname;
  return std::string(" FROM ") + lib_ic_pin + " LEFT OUTER JOIN " + lib_u2c + " ON " + lib_u2c +
         "." + CMODEL + " = " + lib_ic_pin + "." + PMODEL;
}

// Parameters: ?1 the containment pattern of the model, ?2 the pin name.
std::string PinStatement(const PinColumnKeys& keys) {
  using namespace kw::libname;
  return "SELECT " + ColumnList(keys) + FromLibraryPins() + " WHERE " + UMODEL +
         " LIKE ?1 ESCAPE '\\' AND " + lib_ic_pin + "." + PIN + " = ?2";
}

// Parameter: ?1 the model. PIN is named with its table, so that a lib_u2c with a PIN column
// of its own does not make the statement ambiguous.
std::string PartStatement(const PinColumnKeys& keys) {
  using namespace kw::libname;
  return std::string("SELECT ") + lib_ic_pin + "." + PIN + ", " + ColumnList(keys) +
         FromLibraryPins() + " WHERE " + UMODEL + " = ?1";
}

// The LIKE pattern "contains `text`". The model comes from outside: its "%" and "_" are
// escaped so that they match only themselves, and so is the escape character. A backslash
// byte is never part of a multi-byte sequence as SQLite reads text, so doubling it is safe in
// code-page-932 models too.
std::string ContainsPattern(const std::string& text) {
  std::string pattern = "%";
  for (char c : text) {
    if (c == '%' || c == '_' || c == '\\') pattern += '\\';
    pattern += c;
  }
  return pattern + "%";
}

}  // namespace

void Add_Lib2RefUnit(cUnit* pin, const PinColumnKeys& keys, const std::string& db_path) {
  Guarded(errtext::Add_Lib2RefUnit_Pin_DbPath, [&] {
    LibraryRun library(db_path);
    Add_Lib2RefUnit(pin, keys, library);
  });
}

void Add_Lib2RefUnit(cUnit* pin, const PinColumnKeys& keys, LibraryRun& run) {
  Guarded(errtext::Add_Lib2RefUnit_Pin_LibraryRun, [&] {
    LibraryConnection& library = run.ForLookup();
    std::string model = pin->GetData(kw::unitkey::MODEL);
    std::string pin_name = pin->GetData(kw::unitkey::PIN);
    library.ForEachRow(PinStatement(keys), {ContainsPattern(model), pin_name},
                       [&](const LibraryConnection::Row& row) {
                         // Column i holds keys[i]; the last key is selected only.
                         for (size_t i = 0; i + 1 < keys.size(); ++i) {
                           if (!row[i]) continue;
                           pin->SetData(keys[i], *row[i]);
                           pin->SetData(kw::statuskey::stDBHIT, kw::judge::OK);
                         }
                       });
  });
}

void Add_Lib2RefUnit(cObject* part, cUnitList* UA, const PinColumnKeys& keys,
                     const std::string& db_path) {
  Guarded(errtext::Add_Lib2RefUnit_Part_DbPath, [&] {
    LibraryRun library(db_path);
    Add_Lib2RefUnit(part, UA, keys, library);
  });
}

void Add_Lib2RefUnit(cObject* part, cUnitList* UA, const PinColumnKeys& keys, LibraryRun& run) {
  Guarded(errtext::Add_Lib2RefUnit_Part_LibraryRun, [&] {
    LibraryConnection& library = run.ForLookup();
    std::string model = part->unit->GetData(kw::unitkey::MODEL);
    library.ForEachRow(PartStatement(keys), {model}, [&](const LibraryConnection::Row& row) {
      if (!row[0]) return;  // names no pin
      const std::string& pin_name = *row[0];
      cUnit* present = part->units->SearchUnit(kw::unitkey::PIN, pin_name);
      if (present->GetData(kw::unitkey::TYPE) != kw::nulltype::Null) return;
      cUnit* unit = Make_PinUnit(part->unit, pin_name);
      // Column c holds keys[c - 1], after the pin name; the last key is selected only.
      for (size_t column = 1; column < keys.size(); ++column) {
        if (!row[column]) continue;
        unit->SetData(keys[column - 1], *row[column]);
        unit->SetData(kw::resultkey::R_TERMS, kw::pathend::NonConnect);
        unit->SetData(kw::statuskey::stDBHIT, kw::judge::OK);
      }
      UA->Add(unit);
    });
  });
}

cUnit* Make_PinUnit(cUnit* part, const std::string& pin_name) {
  return Guarded(
      errtext::Make_PinUnit, [] { return new cUnit; },
      [&] {
        using namespace kw::unitkey;
        cUnit* unit = new cUnit;
        unit->SetData(KEY, part->GetData(KEY) + "." + pin_name);
        unit->SetData(DEVKEY, part->GetData(KEY));
        unit->SetData(TYPE, kw::unittype::Pin);
        for (const char* copied : {RTYPE, REFNUM, REF})
          unit->SetData(copied, part->GetData(copied));
        unit->SetData(PIN, pin_name);
        for (const char* copied : {MODEL, MAKER, IMP, VALUE})
          unit->SetData(copied, part->GetData(copied));
        return unit;
      });
}
