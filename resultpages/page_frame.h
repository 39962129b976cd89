// The page frame of the result site and its side menu.
//
// Every page is one HTML document: a head linking the style sheet, a header with the title,
// an inner block holding the main column (the page body) and the side column (the menu),
// and a footer with a fixed notice line. The page location decides the relative addresses:
//
//   address                     on an "RDATA" page         on any other page
//   style sheet                 style1.css                 DATA\style1.css
//   side menu "ResultTop"       ..\Result.html             Result.html
//   side menu "DeviceTop"       ResultAllDeviceTop.html    DATA\ResultAllDeviceTop.html
//   "($DATA_DIR)" in "Linked"   "" (removed)               "DATA\"
//
// With `fHTML` false the document and the wrappers are "" and the menu's line breaks are "\n";
// only the blank line that opens the menu stays "<br>\n".
#ifndef CORVANE_RESULTPAGES_PAGE_FRAME_H
#define CORVANE_RESULTPAGES_PAGE_FRAME_H

#include <string>

#include "model/unit.h"

// The whole document around `body`; the title stands in the title element and the header.
std::string PStr_Header(const std::string& body, const std::string& title,
                        const std::string& location, bool fHTML);

// `x` inside the inner block, the main column and the side column.
std::string HTML_InnerHeader(const std::string& x, bool fHTML);
std::string HTML_MainHeader(const std::string& x, bool fHTML);
std::string HTML_SideHeader(const std::string& x, bool fHTML);

// The side menu from the unit array: a blank line, the "Top" section and the objects
// section, which links every unit of "TYPE" "Ref" whose "RTYPE" is not "R", "C" or "L".
std::string HTML_SideMenu(cUnitList* list, bool fHTML, const std::string& location);
std::string HTML_SideMenuBlank();
std::string HTML_SideMenuTop(bool fHTML, const std::string& location);
std::string HTML_SideMenuObjects(cUnitList* list, bool fHTML, const std::string& location);

// "<br>\n", or "\n" when `fHTML` is false.
std::string HTML_Ret(bool fHTML);

// The finished page of a page tool: `body` in the main column, the side menu of `UA`, all in
// the document frame with `title`.
std::string ComposePage(const std::string& body, cUnitList* UA, const std::string& title,
                        const std::string& location);

// The page file of a page tool. It is emptied when the tool starts its page and receives the
// whole page in one write at the end, followed by "<br>" and a line end. A file that cannot
// be written is reported once, with its path.
class cPageFile {
 public:
  explicit cPageFile(const std::string& path);
  void Write(const std::string& page);

 private:
  std::string path_;
  bool cleared_;
};

#endif
