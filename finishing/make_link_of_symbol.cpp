/*
 * Assigns symbol bitmaps from a fixed table: SetSymbolFile takes the first row that matches a
 * unit's TYPE and, where the row names one, its selector value, and MakeLinkOfSymbol applies that
 * to each unit of a list.
 */
#include "finishing/make_link_of_symbol.h"

#include "model/error_texts.h"
#include "model/guard.h"
#include "model/keywords.h"

namespace {

// One row of the symbol table. A null selector value takes every value no row above it of
// the same type takes, a missing datum included; a null selector means the type alone
// decides.
struct SymbolRow {
  const char* type;
  const char* selector;
  const char* value;
  const char* bitmap;
  const char* width;
};

using namespace kw;

// Specific rows come before each type's catch-all row, since the scan stops at the first match; a
// Ref whose RTYPE is unlisted gets the xxx bitmap.
constexpr SymbolRow kSymbolTable[] = {
    {unittype::Ref, unitkey::RTYPE, rtype::R, bitmap::A_res_yoko_40x25_bmp, width::V40},
    {unittype::Ref, unitkey::RTYPE, rtype::C, bitmap::A_cap_yoko_40x25_bmp, width::V40},
    {unittype::Ref, unitkey::RTYPE, rtype::L, bitmap::A_ind_yoko_40x25_bmp, width::V40},
    {unittype::Ref, unitkey::RTYPE, rtype::IC, bitmap::A_ic_yoko_40x25_bmp, width::V40},
    {unittype::Ref, unitkey::RTYPE, rtype::CN, bitmap::A_cn_yoko_40x25_bmp, width::V40},
    {unittype::Ref, unitkey::RTYPE, rtype::Q, bitmap::A_tr_yoko_40x25_bmp, width::V40},
    {unittype::Ref, unitkey::RTYPE, nullptr, bitmap::A_xxx_yoko_40x25_bmp, width::V40},
    {unittype::Pin, unitkey::IOTYPE, iotype::In, bitmap::A_tansi_yoko_hidari_20x25_bmp, width::V20},
    {unittype::Pin, unitkey::IOTYPE, iotype::IO, bitmap::A_tansi_yoko_migihidari_20x25_bmp,
     width::V20},
    {unittype::Pin, unitkey::IOTYPE, iotype::Out, bitmap::A_tansi_yoko_migi_20x25_bmp, width::V20},
    {unittype::Pin, unitkey::IOTYPE, nullptr, bitmap::A_tansi_yoko_20x25_bmp, width::V20},
    {unittype::Net, nullptr, nullptr, bitmap::A_net_hidari_migi_40x25_bmp, width::V40},
};

}  // namespace

void MakeLinkOfSymbol(cUnitList* list, const std::string& prefix) {
  Guarded(errtext::MakeLinkOfSymbol, [&] {
    for (cUnit* unit : *list)
      SetSymbolFile(unit, prefix);
  });
}

void SetSymbolFile(cUnit* unit, const std::string& prefix) {
  Guarded(errtext::SetSymbolFile, [&] {
    const std::string type = unit->GetData(kw::unitkey::TYPE);
    for (const SymbolRow& row : kSymbolTable) {
      // A unit whose TYPE is not Ref, Pin or Net matches no row and is left unchanged.
      if (type != row.type) continue;
      // A pin with IOTYPE Out fails the In and IO rows here and stops on the Out row, with width
      // V20.
      if (row.selector != nullptr && row.value != nullptr &&
          unit->GetData(row.selector) != row.value)
        continue;
      unit->SetData(kw::symbolkey::SymbolFile, prefix + row.bitmap);
      unit->SetData(kw::symbolkey::SymbolWidth, row.width);
      // Stopping here keeps the later catch-all row from overwriting a specific match.
      return;
    }
  });
}
