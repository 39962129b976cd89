#include "model/unit_sections.h"

#include <iostream>

#include "model/error_texts.h"
#include "model/guard.h"
#include "model/keywords.h"
#include "model/section_file.h"
#include "model/strings.h"
#include "platform/text_file.h"

namespace {

// Appends key ":" text ","; an empty text as "NON". False when the text held a byte that had
// to be written as a blank.
bool AppendItem(std::string& out, const char* key, const std::string& text) {
  out += key;
  out += ':';
  bool whole = text.empty() ? (out += kw::judge::NON, true) : AppendValueText(out, text);
  out += ',';
  return whole;
}

// Names the unit, and the datum when there is one, in the report of a blanked value.
std::string DatumPlace(cUnit* u, const cInfo* info) {
  std::string place = std::string(kw::unitkey::KEY) + " " + u->GetData(kw::unitkey::KEY);
  if (info != nullptr) place += std::string(", ") + kw::item::CAT + " " + info->cat;
  return place;
}

// The head of a unit-list line: tag + "UnitNumber:" + number + ",".
void SetListHead(std::string& head, const std::string& tag, int unit_num) {
  head = tag;
  head += kw::item::UnitNumber;
  head += ':';
  head += Int2String(unit_num);
  head += ',';
}

}  // namespace

void AppendUnitRecord(std::string& out, cUnit* u, const std::string& head) {
  // Every head begins with the five-character tag of its section.
  std::string_view section = std::string_view(head).substr(0, 5);
  std::string unit_head = head;
  // A unit without data writes no line, so its act is reported only where it is written.
  if (!AppendItem(unit_head, kw::item::UnitACT, u->act) && u->first->next != nullptr)
    ReportBlanked(section, DatumPlace(u, nullptr), kw::item::UnitACT);
  int number = 0;
  for (const cInfo* info = u->first->next; info != nullptr; info = info->next, ++number) {
    out += unit_head;
    out += kw::item::InfoNumber;
    out += ':';
    out += Int2String(number);
    out += ',';
    if (!AppendItem(out, kw::item::ACT, info->act))
      ReportBlanked(section, DatumPlace(u, info), kw::item::ACT);
    if (!AppendItem(out, kw::item::CAT, info->cat))
      ReportBlanked(section, DatumPlace(u, info), kw::item::CAT);
    if (!AppendItem(out, kw::item::VAL, info->val))
      ReportBlanked(section, DatumPlace(u, info), kw::item::VAL);
    out += ";\n";
  }
}

std::string cUnit2File::Text(cUnit* u, const std::string& tag) {
  return Guarded(errtext::cUnit2File_Text, std::string(), [&] {
    std::string out;
    AppendUnitRecord(out, u, tag);
    return out;
  });
}

bool cUnit2File::Save(cUnit* u, const std::string& tag, const std::string& path,
                      const std::string& mode) {
  return SaveToFile(path, mode, [&](platform::TextOutput& output) { return Save(u, tag, output); });
}

bool cUnit2File::Save(cUnit* u, const std::string& tag, platform::TextOutput& output) {
  return Guarded(errtext::cUnit2File_Save, false, [&] {
    return SaveRendered(output, errtext::cUnit2File_Save, [&] { return Text(u, tag); });
  });
}

cUnit* cUnit2File::Load(const std::string& tag, const std::string& path) {
  return Load(tag, platform::InputFile(path));
}

// Each reader's neutral result after a failure notes the section it lost, for the
// controller's load.
cUnit* cUnit2File::Load(const std::string& tag, const platform::InputFile& file) {
  SectionReader reader(file, tag);
  return Guarded(
      errtext::cUnit2File_Load,
      [&] {
        std::cout << "[" << file.Path() << "]" << std::endl;
        NoteSectionLoss(reader);
        return new cUnit;
      },
      [&] {
        TraceLog(file.Path());
        if (!SectionOpened(reader, "cUnit2File")) return new cUnit;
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
  return Guarded(errtext::cUL2File_Text_Unit, std::string(), [&] {
    std::string out;
    AppendUnitRecord(out, u, tag + kw::item::UnitNumber + ":" + Int2String(unit_num) + ",");
    return out;
  });
}

namespace {

// Renders the units of `ul` after `out`, calling `rendered(out)` after each unit. A unit
// whose rendering fails leaves nothing, as Text of that unit would give the empty text.
template <typename AfterUnit>
void AppendUnitList(std::string& out, cUnitList* ul, const std::string& tag,
                    AfterUnit&& rendered) {
  std::string head;
  int number = 0;
  for (cUnit* u : *ul) {
    size_t mark = out.size();
    bool whole = Guarded(errtext::AppendUnitList, false, [&] {
      SetListHead(head, tag, number);
      AppendUnitRecord(out, u, head);
      return true;
    });
    if (!whole) out.resize(mark);
    ++number;
    rendered(out);
  }
}

}  // namespace

// The same rendering that Save hands on in pieces, kept whole.
std::string cUL2File::Text(cUnitList* ul, const std::string& tag) {
  return Guarded(errtext::cUL2File_Text_UnitList, std::string(), [&] {
    std::string out;
    AppendUnitList(out, ul, tag, [](std::string&) {});
    return out;
  });
}

bool cUL2File::Save(cUnitList* ul, const std::string& tag, const std::string& path,
                    const std::string& mode) {
  return SaveToFile(path, mode,
                    [&](platform::TextOutput& output) { return Save(ul, tag, output); });
}

// Written in pieces as the units are rendered, so that the text of a large unit array is never
// held whole; what the Text of the list gives, and the same line end after it. A rendering
// that reports a failure fails the save, as the section would then not be whole.
bool cUL2File::Save(cUnitList* ul, const std::string& tag, platform::TextOutput& output) {
  return Guarded(errtext::cUL2File_Save, false, [&] {
    constexpr size_t kPiece = 1 << 16;
    int failures = ReportedFailures();
    std::string piece;
    piece.reserve(2 * kPiece);
    bool written = Guarded(errtext::cUL2File_Save, false, [&] {
      AppendUnitList(piece, ul, tag, [&](std::string& out) {
        if (out.size() < kPiece) return;
        output.Write(out);
        out.clear();
      });
      piece += '\n';
      return output.Write(piece);
    });
    return written && ReportedFailures() == failures;
  });
}

cUnitList* cUL2File::Load(const std::string& tag, const std::string& path) {
  return Load(tag, platform::InputFile(path));
}

cUnitList* cUL2File::Load(const std::string& tag, const platform::InputFile& file) {
  SectionReader reader(file, tag);
  return Guarded(
      errtext::cUL2File_Load,
      [&] {
        NoteSectionLoss(reader);
        return new cUnitList;
      },
      [&] {
        if (!SectionOpened(reader, "cUL2File")) return new cUnitList;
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
            int number = ReadNumberItem(item);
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
