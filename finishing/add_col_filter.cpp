#include "finishing/add_col_filter.h"

#include <initializer_list>
#include <string>

#include "model/error_texts.h"
#include "model/guard.h"
#include "model/keywords.h"
#include "platform/encoding.h"

namespace {

using namespace kw;

// A pin-list column: data key and header (UTF-8 here, code page 932 in the value).
struct PinListColumn {
  const char* key;
  const char* header;
};

// The headers follow one scheme: "正解<br>" with the key less its leading c for expected
// values, "結果<br>" with the whole key for results, "評価<br>" with the key less its leading
// st for judgements.
constexpr PinListColumn kPinListColumns[] = {
    {unitkey::KEY, unitkey::KEY},          {unitkey::PIN, unitkey::PIN},
    {unitkey::NAME, unitkey::NAME},        {statuskey::stDBHIT, "DB_Hit"},
    {unitkey::IOTYPE, unitkey::IOTYPE},    {expectkey::cSIG, "正解<br>SIG"},
    {judgekey::jSIG, "結果<br>jSIG"},      {statuskey::stPOW, "評価<br>POW"},
    {expectkey::cLOGIC, "正解<br>LOGIC"},  {judgekey::jLOGIC, "結果<br>jLOGIC"},
    {statuskey::stLOGIC, "評価<br>LOGIC"}, {expectkey::cVOLT, "正解<br>VOLT"},
    {judgekey::jVOLT, "結果<br>jVOLT"},    {unitkey::Linked, unitkey::Linked},
    {expectkey::SETUMEI, "端子説明"},      {resultkey::PATH_TERMS, "パス評価結果"},
    {resultkey::R_TERMS, "終端詳細"},
};

// The items, each followed by one blank.
std::string ItemList(std::initializer_list<const char*> items) {
  std::string value;
  for (const char* item : items) {
    value += item;
    value += ' ';
  }
  return value;
}

std::string PinListValue() {
  std::string value;
  for (const PinListColumn& column : kPinListColumns) {
    value += column.key;
    value += '/';
    value += platform::Cp932(column.header);
    value += ' ';
  }
  return value;
}

}  // namespace

void AddColFilter(cUnitList* list) {
  Guarded(errtext::AddColFilter, [&] {
    const std::string status =
        ItemList({statuscol::PowStatus, unitkey::Status, statuskey::stPOWLOGIC});
    const std::string pin_detail = ItemList(
        {unitkey::KEY, unitkey::MODEL, unitkey::NAME, expectkey::SETUMEI, unitkey::IOTYPE,
         expectkey::cSIG, expectkey::cLOGIC, judgekey::jSIG, judgekey::jLOGIC, judgekey::jVOLT});
    // "MODEL" twice, second and fourth: the list has always named it so.
    const std::string object_detail =
        ItemList({unitkey::KEY, unitkey::MODEL, unitkey::VALUE, unitkey::MODEL, unitkey::MAKER,
                  unitkey::IMP, unitkey::TAIATU, unitkey::PACKAGE, symbolkey::LIBFILE,
                  unitkey::PinCount, unitkey::MaxPinNum});
    const std::string pin_list = PinListValue();

    for (cUnit* unit : *list) {
      const std::string type = unit->GetData(unitkey::TYPE);
      if (type == unittype::Pin) {
        unit->SetData(colfilter::CF_PIN_STATUS, status);
        unit->SetData(colfilter::CF_PIN_DETAIL, pin_detail);
      } else if (type == unittype::Ref || type == unittype::Net) {
        unit->SetData(colfilter::CF_OB_STATUS, status);
        unit->SetData(colfilter::CF_OB_DETAIL, object_detail);
        unit->SetData(colfilter::CF_OB_PINLIST, pin_list);
      }
    }
  });
}
