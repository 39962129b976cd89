#include "model/link_sections.h"

#include <iostream>
#include <system_error>

#include "model/error_texts.h"
#include "model/guard.h"
#include "model/key_index.h"
#include "model/keywords.h"
#include "model/section_file.h"
#include "model/strings.h"
#include "model/unit_sections.h"

namespace {

}  // namespace

std::string Bool2String(bool flag) {
  return flag ? kw::item::true_ : kw::item::false_;
}

namespace {

// Appends key ":" text "," to a connection or path line, reporting a text that held CR, LF or
// "," (written as blanks) under the kind of line.
void AppendKeyItem(std::string& out, const std::string& tag, const char* line_kind,
                   const char* key, const std::string& text) {
  out += key;
  out += ':';
  if (!AppendValueText(out, text)) ReportBlanked(tag, line_kind, key);
  out += ',';
}

}  // namespace

std::string cCon2File::Text(cConList* list, const std::string& tag) {
  return Guarded(errtext::cCon2File_Text, std::string(), [&] {
    std::string out;
    for (cCon* c : *list) {
      if (c->keyA.empty()) continue;
      out += tag;
      AppendKeyItem(out, tag, "connection", kw::item::KEY_A, c->keyA);
      AppendKeyItem(out, tag, "connection", kw::item::KEY_B, c->keyB);
      if (c->A != nullptr)
        AppendKeyItem(out, tag, "connection", kw::item::CON_A, c->A->GetData(kw::unitkey::KEY));
      if (c->B != nullptr)
        AppendKeyItem(out, tag, "connection", kw::item::CON_B, c->B->GetData(kw::unitkey::KEY));
      out += kw::item::AGAIN;
      out += ':' + Bool2String(c->again) + ",;\n";
    }
    return out;
  });
}

bool cCon2File::Save(cConList* list, const std::string& tag, const std::string& path,
                     const std::string& mode) {
  return SaveToFile(path, mode,
                    [&](platform::TextOutput& output) { return Save(list, tag, output); });
}

// No handler of its own: what it raises is reported by the controller's save.
bool cCon2File::Save(cConList* list, const std::string& tag, platform::TextOutput& output) {
  return SaveRendered(output, errtext::cCon2File_Save, [&] { return Text(list, tag); });
}

cCon* _1Gyo2Con(const std::string& text) {
  return Guarded(
      errtext::_1Gyo2Con, [] { return new cCon; },
      [&] {
        cCon* con = new cCon;
        ForEachItem(text, [&](const SectionItem& item) {
          if (item.key == kw::item::KEY_A) {
            con->keyA = item.value;
          } else if (item.key == kw::item::KEY_B) {
            con->keyB = item.value;
          } else if (item.key == kw::item::AGAIN) {
            con->again = item.value == kw::item::true_;
          }
        });
        return con;
      });
}

cConList* cCon2File::Load(const std::string& tag, const std::string& path) {
  return Load(tag, platform::InputFile(path));
}

// Each reader's neutral result after a failure notes the section it lost, for the
// controller's load.
cConList* cCon2File::Load(const std::string& tag, const platform::InputFile& file) {
  SectionReader reader(file, tag);
  return Guarded(
      errtext::cCon2File_Load,
      [&] {
        NoteSectionLoss(reader);
        return new cConList;
      },
      [&] {
        if (!SectionOpened(reader, "cCon2File")) return new cConList;
        cConList* list = new cConList;
        std::string_view rest;
        while (reader.NextLine(rest)) {
          // The list takes a new connection with the parsed keys; the parsed one is done.
          cCon* parsed = _1Gyo2Con(std::string(rest));
          list->Add(parsed);
          delete parsed;
        }
        return list;
      });
}

std::string cPath2File::_text(cUnit* u) {
  return Guarded(errtext::cPath2File_text, std::string(), [&] {
    std::string out;
    AppendKeyItem(out, kw::section::PL, "path", kw::item::PLKEY, u->GetData(kw::unitkey::KEY));
    return out;
  });
}

std::string cPath2File::Text(cULList* ull, const std::string& tag) {
  return Guarded(errtext::cPath2File_Text, std::string(), [&] {
    std::string out;
    for (cUnitList* path : *ull) {
      out += tag;
      for (cUnit* u : *path)
        out += _text(u);
      out += ";\n";
    }
    return out;
  });
}

bool cPath2File::Save(cULList* ull, const std::string& tag, const std::string& path,
                      const std::string& mode) {
  return SaveToFile(path, mode,
                    [&](platform::TextOutput& output) { return Save(ull, tag, output); });
}

bool cPath2File::Save(cULList* ull, const std::string& tag, platform::TextOutput& output) {
  return Guarded(errtext::cPath2File_Save, false, [&] {
    return SaveRendered(output, errtext::cPath2File_Save_Write, [&] { return Text(ull, tag); });
  });
}

cULList* cPath2File::Load(cUnitList* UA, const std::string& tag, const std::string& path) {
  return Guarded(
      errtext::cPath2File_Load_Path, [] { return new cULList; },
      [&] { return Load(KeyIndex(UA), tag, platform::InputFile(path)); });
}

cULList* cPath2File::Load(const KeyIndex& keys, const std::string& tag,
                          const platform::InputFile& file) {
  SectionReader reader(file, tag);
  return Guarded(
      errtext::cPath2File_Load_File,
      [&] {
        NoteSectionLoss(reader);
        return new cULList;
      },
      [&] {
        if (!SectionOpened(reader, "cPath2File")) return new cULList;
        cULList* result = new cULList;
        std::string_view rest;
        while (reader.NextLine(rest)) {
          cUnitList* units = new cUnitList;
          ForEachItem(rest, [&](const SectionItem& item) {
            if (item.key != kw::item::PLKEY) return;
            // A key that no unit has would give a placeholder of "TYPE" "NULL", which is never
            // part of a path; so is a unit of the array whose "TYPE" is "NULL".
            if (cUnit* u = keys.FindTyped(item.value)) units->Add(u);
          });
          if (units->count > 0) AdoptList(result, units);  // new: no copy of it is needed
        }
        return result;
      });
}

std::string cULL2File::Text(cUnit* u, int ul_num, int unit_num, const std::string& tag) {
  return Guarded(errtext::cULL2File_Text_Unit, std::string(), [&] {
    std::string out;
    AppendUnitRecord(out, u,
                     tag + kw::item::UnitNumber + ":" + Int2String(unit_num) + "," +
                         kw::item::ULNumber + ":" + Int2String(ul_num) + ",");
    return out;
  });
}

std::string cULL2File::Text(cULList* ull, const std::string& tag) {
  return Guarded(errtext::cULL2File_Text_ULList, std::string(), [&] {
    std::string out;
    int rule_number = 0;
    int unit_number = 0;  // one running count over the whole section
    for (cUnitList* rule : *ull) {
      for (cUnit* u : *rule)
        out += Text(u, rule_number, unit_number++, tag);
      ++rule_number;
    }
    return out;
  });
}

bool cULL2File::Save(cULList* ull, const std::string& tag, const std::string& path,
                     const std::string& mode) {
  return SaveToFile(path, mode,
                    [&](platform::TextOutput& output) { return Save(ull, tag, output); });
}

bool cULL2File::Save(cULList* ull, const std::string& tag, platform::TextOutput& output) {
  return Guarded(errtext::cULL2File_Save, false, [&] {
    return SaveRendered(output, errtext::cULL2File_Save, [&] { return Text(ull, tag); });
  });
}

// The file is read once for all sections, so the check looks at that one read rather than
// opening the file again.
void OpenInFile(const platform::InputFile& file) {
  if (!file.IsOpen()) {
    throw std::system_error(file.Error(), std::generic_category(), "failed to open " + file.Path());
  }
  std::clog << "opened " << file.Path() << std::endl;
}

cULList* cULL2File::Load(const std::string& tag, const std::string& path) {
  return Load(tag, platform::InputFile(path));
}

// The original opened the file a second time after the check, and wrote the path and
// "cULL2File失敗" when only that open failed; with one read there is no second open to fail.
// The check's failure on a missing file is reported as before and notes no loss: a missing
// file is an empty project.
cULList* cULL2File::Load(const std::string& tag, const platform::InputFile& file) {
  SectionReader reader(file, tag);
  return Guarded(
      errtext::cULL2File_Load,
      [&] {
        NoteSectionLoss(reader);
        return new cULList;
      },
      [&] {
        cULList* result = new cULList;
        OpenInFile(file);
        int rule_number = 0;
        int unit_number = 0;
        cUnit* unit = new cUnit;
        cUnitList* rule = new cUnitList;
        bool taken = false;
        std::string_view rest;
        while (reader.NextLine(rest)) {
          taken = true;
          LineDatum datum;
          ForEachItem(rest, [&](const SectionItem& item) {
            if (item.key == kw::item::ULNumber) {
              int number = ReadNumberItem(item);
              if (number != rule_number) {
                result->Add(rule);
                rule = new cUnitList;
              }
              rule_number = number;
            } else if (item.key == kw::item::UnitNumber) {
              int number = ReadNumberItem(item);
              if (number != unit_number) {
                rule->Add(unit);
                unit = new cUnit;
              }
              unit_number = number;
            } else {
              datum.Take(item);
            }
          });
          datum.ApplyTo(unit);
        }
        if (taken) {
          rule->Add(unit);
          result->Add(rule);
        }
        return result;
      });
}
