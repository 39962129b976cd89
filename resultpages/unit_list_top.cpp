/*
 * Turns each pin's path-end kinds into linked icons and writes the unit-list top page. The icon
 * pass runs over the whole unit array first, storing PATH_TERMS on the pins. The status table is
 * then built from the same array at the RDATA location and passed through the page frame into one
 * write of the page file.
 */
#include "resultpages/unit_list_top.h"

#include <vector>

#include "model/error_texts.h"
#include "model/guard.h"
#include "model/keywords.h"
#include "model/strings.h"
#include "platform/encoding.h"
#include "resultpages/page_frame.h"
#include "resultpages/unit_table.h"

namespace {

// The path-end kinds in the order they are tried: a token gets the icon of the first row
// whose search text it contains.
struct PathEndKind {
  const char* search;
  const char* bitmap;
};
// Order matters: the search is by containment and the first row found wins, so a token holding the
// texts of two rows gets the earlier row's icon.
constexpr PathEndKind kPathEndKinds[] = {
    {kw::pathend::DirectH, "DirectH.bmp"},
    {kw::pathend::DirectL, "DirectL.bmp"},
    {kw::pathend::PD, "pd.bmp"},
    {kw::pathend::PU, "pu.bmp"},
    {kw::pathend::PATHCAP, "pathcap.bmp"},
    {kw::pathend::NonConnect, "NonConnect.bmp"},
    {kw::iconword::i_IC, "IC_i.bmp"},
    {kw::iconword::io_IC, "IC_io.bmp"},
    {kw::iconword::o_IC, "IC_o.bmp"},
    {"-IC", "IC_x.bmp"},  // "-" followed by a part kind: the path ends at such a part
    {"-D", "D_x.bmp"},
    {"-Q", "Q_x.bmp"},
    {"-U", "U_x.bmp"},
    {"-CN", "CN_x.bmp"},
    {kw::iconword::OPEN, "OPEN.bmp"},
};

const std::string kStatusTitle = platform::Cp932("全ステータス");

constexpr char kStatusColumns[] =
    "KEY/KEY MODEL/MODEL VALUE/VALUE MAKER/MAKER stDBHIT/DB_Hit NAME/NAME stLOGIC/stLOGIC "
    "stPOWLOGIC/PowStatus Linked/Linked ";

constexpr char kPageTitle[] = "Top of all units";

// Null when no row's text occurs in the token; the caller then keeps the token as text.
const PathEndKind* FindPathEndKind(const std::string& token) {
  for (const PathEndKind& kind : kPathEndKinds)
    if (token.find(kind.search) != std::string::npos) return &kind;
  return nullptr;
}

}  // namespace

void MakePathTermsIcons(cUnit* unit) {
  Guarded(errtext::MakePathTermsIcons, [&] {
    if (unit->GetData(kw::unitkey::TYPE) != kw::unittype::Pin) return;
    std::string terms = unit->GetData(kw::resultkey::R_TERMS);
    std::string linked = unit->GetData(kw::unitkey::Linked);
    std::string key = unit->GetData(kw::unitkey::KEY);
    std::string icons;
    for (const std::string& token : SplitBy(terms, ' ')) {
      const PathEndKind* kind = FindPathEndKind(token);
      if (kind == nullptr) {
        // Plain tokens keep a trailing blank, while icons are appended with nothing between them.
        icons += token + " ";
        continue;
      }
      // The path keeps its data- and image-directory placeholders; the table cell resolves them
      // for the page's location when the PATH_TERMS column is shown.
      std::string image =
          std::string(kw::dirname::DATA_DIR) + kw::dirname::IMAGE_DIR + kind->bitmap;
      icons += HTML_Link(HTML_Img(image), key, linked);
    }
    unit->SetData(kw::resultkey::PATH_TERMS, icons);
  });
}

void MakePathTermsIconsAll(cUnitList* list) {
  for (cUnit* unit : *list)
    MakePathTermsIcons(unit);
}

void OutTXT_ObjectListTop(cUnitList* UA, const std::string& path) {
  Guarded(errtext::OutTXT_ObjectListTop, [&] {
    TraceLog("void OutTXT_ObjectListTop(cPrjData* pd)");
    // Made first, so the page file is emptied before the icons and the table are built.
    cPageFile page_file(path);
    std::string br = HTML_Ret(true);
    MakePathTermsIconsAll(UA);
    // The table is most of the page: it takes the two breaks in front rather than being copied.
    std::string body = br + br +
        cTable::MakeTableDevice(UA, nullptr, kw::location::RDATA, kStatusTitle, kStatusColumns);
    body += br + br;
    page_file.Write(ComposePage(body, UA, kPageTitle, kw::location::RDATA));
  });
}
