#include "model/unit_sections.h"

#include <iostream>

#include "model/guard.h"
#include "model/keywords.h"
#include "model/section_file.h"
#include "model/strings.h"

namespace {

void AppendItem(std::string& out, const char* key, const std::string& text) {
  out += key;
  out += ':';
  out += text.empty() ? kw::judge::NON : text;
  out += ',';
}

}  // namespace

void AppendUnitRecord(std::string& out, cUnit* u, const std::string& head) {
  std::string unit_head = head;
  AppendItem(unit_head, kw::item::UnitACT, u->act);
  int number = 0;
  for (const cInfo* info = u->first->next; info != nullptr; info = info->next, ++number) {
    out += unit_head;
    out += kw::item::InfoNumber;
    out += ':';
    out += Int2String(number);
    out += ',';
    AppendItem(out, kw::item::ACT, info->act);
    AppendItem(out, kw::item::CAT, info->cat);
    AppendItem(out, kw::item::VAL, info->val);
    out += ";\n";
  }
}

std::string cUnit2File::Text(cUnit* u, const std::string& tag) {
  return Guarded("cUnit2File::Text(cUnit *u)", std::string(), [&] {
    std::string out;
    AppendUnitRecord(out, u, tag);
    return out;
  });
}

bool cUnit2File::Save(cUnit* u, const std::string& tag, const std::string& path,
                      const std::string& mode) {
  constexpr const char* kSignature = "cUnit2File::Text(cUnit *u)";
  return Guarded(kSignature, false, [&] {
    return SaveRendered(path, mode, kSignature, [&] { return Text(u, tag); });
  });
}

cUnit* cUnit2File::Load(const std::string& tag, const std::string& path) {
  return Guarded(
      "cUnit* cUnit2File::Load(string fn)",
      [&] {
        std::cout << "[" << path << "]" << std::endl;
        return new cUnit;
      },
      [&] {
        TraceLog(path);
        SectionReader reader(path, tag);
        if (!reader.IsOpen()) {
          std::cerr << "cUnit2File失敗" << std::endl;
          return new cUnit;
        }
        cUnit* unit = new cUnit;
        std::string_view rest;
        while (reader.NextLine(rest)) {
          LineDatum datum;
          ForEachItem(rest, [&](const SectionItem& item) { datum.Take(item); });
          datum.ApplyTo(unit);
        }
        return unit;
      });
}

std::string cUL2File::Text(cUnit* u, int unit_num, const std::string& tag) {
  return Guarded("cUL2File::Text(cUnit *u, int unit_num)", std::string(), [&] {
    std::string out;
    AppendUnitRecord(out, u, tag + kw::item::UnitNumber + ":" + Int2String(unit_num) + ",");
    return out;
  });
}

std::string cUL2File::Text(cUnitList* ul, const std::string& tag) {
  return Guarded("cUL2File::Text(cUnitList *ul)", std::string(), [&] {
    std::string out;
    int number = 0;
    for (cUnit* u : *ul)
      out += Text(u, number++, tag);
    return out;
  });
}

bool cUL2File::Save(cUnitList* ul, const std::string& tag, const std::string& path,
                    const std::string& mode) {
  constexpr const char* kSignature = "cUL2File::Text(cUnitList *ul)";
  return Guarded(kSignature, false, [&] {
    return SaveRendered(path, mode, kSignature, [&] { return Text(ul, tag); });
  });
}

cUnitList* cUL2File::Load(const std::string& tag, const std::string& path) {
  return Guarded(
      "cCon2File::Text(cUnit *u)", [] { return new cUnitList; },
      [&] {
        SectionReader reader(path, tag);
        if (!reader.IsOpen()) {
          std::cerr << "cUL2File失敗" << std::endl;
          return new cUnitList;
        }
        cUnitList* list = new cUnitList;
        cUnit* current = new cUnit;
        int current_number = 0;
        bool taken = false;
        std::string_view rest;
        while (reader.NextLine(rest)) {
          taken = true;
          LineDatum datum;
          ForEachItem(rest, [&](const SectionItem& item) {
            if (datum.Take(item) || item.key != kw::item::UnitNumber) return;
            int number = ReadNumberItem(item.value);
            if (number != current_number) {
              list->Add(current);
              current = new cUnit;
            }
            current_number = number;
          });
          datum.ApplyTo(current);
        }
        if (taken) list->Add(current);
        return list;
      });
}
