/*
 * Builds the top result page: a table of the all-results list, then one table per part kind taken
 * from the unit array, wrapped by the shared page frame and written to the page file in one write.
 * All tables use the RTOP location, so stored data-directory placeholders resolve to the data
 * directory.
 */
#include "resultpages/all_results_page.h"

#include "model/error_texts.h"
#include "model/guard.h"
#include "model/keywords.h"
#include "model/strings.h"
#include "platform/encoding.h"
#include "resultpages/page_frame.h"
#include "resultpages/unit_sort.h"
#include "resultpages/unit_table.h"

namespace {

const std::string kResultsTitle = platform::Cp932("全チェック結果");

// Items are key/header pairs, each ending in one blank; the trailing blank matters, since text
// after the last blank is not taken as a column.
constexpr char kResultsColumns[] =
    "R_CATEGORY/R_CATEGORY R_TITLE/R_TITLE R_TARGET/R_TARGET R_JUDGE/R_JUDGE R_JOTAI/R_JOTAI "
    "R_JOTAI_SHOSAI/R_JOTAI_SHOSAI R_KIKAKU/R_KIKAKU ";

constexpr char kPartColumns[] =
    "KEY/KEY MODEL/MODEL VALUE/VALUE MAKER/MAKER stDBHIT/DB_Hit Status/Status Linked/Linked ";

// The part tables, in page order.
struct PartTable {
  const char* rtype;
  std::string title;
};
const PartTable kPartTables[] = {
    {kw::rtype::IC, platform::Cp932("全IC")},
    {kw::rtype::U, platform::Cp932("全ユニット")},
    {kw::rtype::CN, platform::Cp932("全コネクタ")},
    {kw::rtype::X, platform::Cp932("全発振器")},
};

constexpr char kPageTitle[] = "Corvane result page";

}  // namespace

void OutTXT_AllResultList(cUnitList* UA, cUnitList* AllResultList, const std::string& path) {
  Guarded(errtext::OutTXT_AllResultList, [&] {
    TraceLog("OutTXT_AllResultListHTML");
    // Made before the body is built, so the file is emptied at the start of the page.
    cPageFile page_file(path);
    std::string br = HTML_Ret(true);
    std::string body = br + br;
    body += cTable::MakeTableDevice(AllResultList, nullptr, kw::location::RTOP, kResultsTitle,
                                    kResultsColumns);
    body += br;
    for (const PartTable& table : kPartTables) {
      body += cTable::MakeTableDevice(SelectRefUnitsByRType(UA, table.rtype), nullptr,
                                      kw::location::RTOP, table.title, kPartColumns);
    }
    body += br + br + br + br;
    page_file.Write(ComposePage(body, UA, kPageTitle, kw::location::RTOP));
  });
}
