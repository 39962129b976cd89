#include "finishing/output_css.h"

#include <vector>

#include "model/error_texts.h"
#include "model/guard.h"
#include "model/keywords.h"
#include "model/strings.h"
#include "textfiles/text_helpers.h"

namespace {

// A rule written as its opener, then " declaration " for each declaration, then " }" and a
// line feed, so neighbouring declarations stand two blanks apart.
struct CssRule {
  std::string opener;
  std::vector<const char*> declarations;
};

// The first two rules share the first line of the sheet with the "html" rule.
constexpr char kLeadingRules[] =
    "a:hover { color:#ff0000; position:relative; top:1; left:1; }"
    ".sampleB{ border:solid 0px #dddddd; }";

constexpr char kTrailingRules[] =
    ".clear{ clear:both; }\n"
    ".clear hr{ display:none; }\n";

std::string StyleSheetText() {
  using namespace kw::judge;
  // The cell classes are the judgement words that the unit table writes.
  const std::vector<CssRule> rules = {
      {"html{", {"font-family: \"Ubuntu\", Helvetica, Arial, sans-serif;"}},
      {".TREE_PIN { ",
       {"font-size: xx-small;", "padding: 1px;", "font-stretch: condensed;", "color: #000000;"}},
      {".TREE_REF { ",
       {"font-size: xx-small;", "padding: 1px;", "font-stretch: condensed;", "font-weight: bold;",
        "color: #000000;"}},
      {"table { ",
       {"font-size: xx-small;", "border-collapse: collapse;", "padding: 1px;",
        "border-top: solid 1px #000000;", "border-left: solid 1px #000000;",
        "font-stretch: condensed;", "background-color: #ffffff;", "color: #000000;"}},
      {"th { ",
       {"font-size: xx-small;", "white-space: nowrap;", "padding: 1px;",
        "border-right: solid 1px #000000;", "border-bottom: solid 1px #000000;",
        "font-stretch: condensed;", "background-color: #ccccff;", "color: #000000;"}},
      {"td { ",
       {"font-size: xx-small;", "text-align: left;", "white-space: nowrap;",
        "border-right: solid 1px #000000;", "border-bottom: solid 1px #000000;"}},
      {std::string(".ROW_") + NG + " { ",
       {"font-size: x-small;", "padding: 1px;", "font-stretch: condensed;",
        "background-color: #FFCCFF;", "color: #000000;"}},
      {std::string(".") + OK + " { ",
       {"font-size: xx-small;", "text-align: center;", "padding: 1px;", "font-stretch: condensed;",
        "background-color: #9CA7E2;", "color: #000000;"}},
      {std::string(".") + NG + " { ",
       {"font-size: xx-small;", "text-align: center;", "padding: 1px;", "font-stretch: condensed;",
        "background-color: #FF0037;", "color: #FFFFFF;"}},
      {std::string(".") + Warning + " { ",
       {"font-size: xx-small;", "text-align: center;", "padding: 1px;", "font-stretch: condensed;",
        "background-color: #F4FA25;", "color: #000000;"}},
      {std::string(".") + NON + " { ",
       {"font-size: xx-small;", "text-align: center;", "padding: 1px;", "font-stretch: condensed;",
        "background-color: #ffffff;", "color: #cccccc;"}},
      {std::string(".") + NORM + " { ",
       {"font-size: xx-small;", "padding: 1px;", "font-stretch: condensed;",
        "background-color: #ffffff;", "color: #000000;"}},
      {"#wrap {", {"font-size: xx-small;", "width:1280px;", "text-align:left;"}},
      {"#header { ",
       {"font-size: xx-small;", "width:1280px;", "border-bottom:solid 1px #dddddd;",
        "text-align:center;"}},
      {"#mainWrap{ ",
       {"font-size: xx-small;", "width:1140px;", "border-left:solid 1px #dddddd;", "float:right;"}},
      {"#sideWrap{ ", {"font-size: xx-small;", "width:100px;", "float:left;"}},
      // The margin is set twice on purpose: the later one wins, as it always did.
      {"#footer { ",
       {"font-size: xx-small;", "width:1280px;", "border-top:solid 1px #dddddd;", "margin:0 10px;",
        "text-align:center;", "margin:20px;", "padding:20px;"}},
  };

  std::string text = kLeadingRules;
  for (const CssRule& rule : rules) {
    text += rule.opener;
    for (const char* declaration : rule.declarations) {
      text += ' ';
      text += declaration;
      text += ' ';
    }
    text += " }\n";
  }
  text += kTrailingRules;
  return text;
}

}  // namespace

void OutputCSS(const std::string& path) {
  Guarded(errtext::OutputCSS, [&] {
    // As a page tool does: a sheet that cannot be cleared is still appended to (a file that
    // may only grow takes the sheet behind its old text), and is reported once.
    const bool cleared = result_file_clear(path);
    TraceLog("string cPin::PStr_Header(bool fHTML)");
    const bool written = OutTxtRet(path, StyleSheetText(), true);
    if (!cleared || !written) ReportUnwritableFile(path);
  });
}
