// The signature texts of the error boxes: each operation's constant holds, byte for byte, the
// text that operation showed before the texts had one table. Most of them no other test
// reaches, as the failure that shows them cannot be brought about from outside.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/error_texts.h"

namespace {

// Each errtext constant must equal its text byte for byte, including spacing such as "cUnit *u"
// against "cUnit* u". Other tests match some of these texts inside whole messages. The frame tests
// expect "[cPrjCtrl::Load_SysLibIndex()] *** error  異常発生\n" when a save fails, which is
// cPrjCtrl_SavePrjFile's text in its box. The missing-input tool test expects
// "[cCon2File::Text(cUnit *u)]" on stderr. Changing a text here also changes those messages.
TEST(ErrorTexts, EachOperationKeepsItsText) {
  // constant is the errtext value under test, and text is the exact string it must hold.
  struct Case {
    const char* constant;
    const char* text;
  };
  // Many constants share one text, for example cUnit_SetData and cUnit_SetDatum, or the four
  // cObject and cPin constructors that all hold "AddBom2Unit(cPrjData* pd)". For that reason each
  // constant is listed on its own row instead of checking only the set of distinct texts. A new
  // constant in errtext has no row here until one is added.
  const std::vector<Case> cases = {
      // Units and unit lists
      {errtext::cInfo_cInfo, "cInfo::cInfo"},
      {errtext::cUnit_SetData, "void cUnit::SetData(string cat, string val)"},
      {errtext::cUnit_SetActData, "void cUnit::SetActData(string cat, string act)"},
      {errtext::cUnit_SetDatum, "void cUnit::SetData(string cat, string val)"},
      {errtext::cUnit_GetData, "string cUnit::GetData(string cat)"},
      {errtext::cUnit_GetActData, "string cUnit::GetActData(string cat)"},
      {errtext::cUnit_AddRange, "void cUnit::AddRange(cUnit* u)"},
      {errtext::cUnitList_Add, "void cUnitList::Add(cUnit* u)"},
      {errtext::cUnitList_SearchUnit, "cUnit* cUnitList::SearchUnit(string cat, string val)"},
      {errtext::cULList_Add, "void cULList::Add(cUnitList* p)"},
      {errtext::CopyUAOrderReplace, "cUnitList* CopyUAOrderReplace(cUnitList* ua)"},
      // Connections, pins and objects
      {errtext::cCon_cCon,
       "cCon::cCon(cUnit* A, cUnit* B, string keyA, string keyB, bool again, cCon* prev, cCon* "
       "next)"},
      {errtext::cConList_Add, "cConList::Add(cUnit* A, cUnit* B, string keyA, string keyB)"},
      {errtext::cConList_AddRange, "cConList::AddRange(cConList* p)"},
      {errtext::cPin_cPin, "AddBom2Unit(cPrjData* pd)"},
      {errtext::cPin_cPin_Unit, "AddBom2Unit(cPrjData* pd)"},
      {errtext::cPinList_Add, "void cPinList::Add(cPin* p)"},
      {errtext::cPinList_U2P, "string cPinList::PLStr_SimplePath()"},
      {errtext::cObject_cObject, "AddBom2Unit(cPrjData* pd)"},
      {errtext::cObject_cObject_Unit, "AddBom2Unit(cPrjData* pd)"},
      {errtext::cObject_cObject_Copy, "AddBom2Unit(cPrjData* pd)"},
      {errtext::cObjectList_Add, "void cObjectList::Add(cObject* o)"},
      // Strings of the model
      {errtext::DeleteSpace, "DeleteSpace(string buf)"},
      {errtext::DeleteTab, "DeleteTab(string buf)"},
      {errtext::SplitNext, "SplitNext(string* _target, string* ret, char token)"},
      {errtext::Int2String, "Int2String(int num)"},
      {errtext::SplitBy, "int JnFileCopyReadWrite(string orgfpath, string newfpath)"},
      // Data file sections: a unit (PP) and unit lists (FL, UL, ARL)
      {errtext::cUnit2File_Text, "cUnit2File::Text(cUnit *u)"},
      {errtext::cUnit2File_Save, "cUnit2File::Text(cUnit *u)"},
      {errtext::cUnit2File_Load, "cUnit* cUnit2File::Load(string fn)"},
      {errtext::cUL2File_Text_Unit, "cUL2File::Text(cUnit *u, int unit_num)"},
      {errtext::AppendUnitList, "cUL2File::Text(cUnit *u, int unit_num)"},
      {errtext::cUL2File_Text_UnitList, "cUL2File::Text(cUnitList *ul)"},
      {errtext::cUL2File_Save, "cUL2File::Text(cUnitList *ul)"},
      {errtext::cUL2File_Load, "cCon2File::Text(cUnit *u)"},
      // Data file sections: connections (CL), paths (PL) and rules (RL)
      {errtext::cCon2File_Text, "cCon2File::Text(cUnit *u)"},
      {errtext::cCon2File_Save, "cOtherFile::_MakePrjParam(string v)"},
      {errtext::_1Gyo2Con, "cOtherFile::_MakePrjParam(string v)"},
      {errtext::cCon2File_Load, "cCon2File::Text(cUnit *u)"},
      {errtext::cPath2File_text, "cPath2File::_text(cUnit *u)"},
      {errtext::cPath2File_Text, "cPath2File::Text(cULList *ull)"},
      {errtext::cPath2File_Save, "cPath2File::Text(cULList *ull)"},
      {errtext::cPath2File_Save_Write, "cOtherFile::_MakePrjParam(string v)"},
      {errtext::cPath2File_Load_Path, "cCon2File::Text(cUnit *u)"},
      {errtext::cPath2File_Load_File, "cCon2File::Text(cUnit *u)"},
      {errtext::cULL2File_Text_Unit, "cULL2File::Text(cUnit *u, int ul_num, int unit_num)"},
      {errtext::cULL2File_Text_ULList, "cULL2File::Text(cULList *ull)"},
      {errtext::cULL2File_Save, "cCon2File::Text(cUnit *u)"},
      {errtext::cULL2File_Load, "cCon2File::Text(cUnit *u)"},
      // Controller: load, save and the links between the sections
      {errtext::cPrjCtrl_LoadPrjFile, "cPrjCtrl::Load_SysLibIndex()"},
      {errtext::cPrjCtrl_SavePrjFile, "cPrjCtrl::Load_SysLibIndex()"},
      {errtext::ClearPrjFile, "cUnit2File::Text(cUnit *u)"},
      {errtext::LinkCA2UA_UnitList, "ULStr_SimpleSymbolHTML(cUnit* me, string mode)"},
      {errtext::LinkCA2UA_KeyIndex, "ULStr_SimpleSymbolHTML(cUnit* me, string mode)"},
      {errtext::cPrjCtrl_Make_ObjectList, "cPrjCtrl::Make_ObjectList"},
      {errtext::cPathList2Object_Add_PathList2Object, "cPathList2Object::_Add_PathList2Object"},
      {errtext::cPL2OL_link, "cPL2OL::_link"},
      {errtext::cPL2OL_link_Object, "cPathList2Object::_Add_PathList2Object"},
      // Pin assignment
      {errtext::MatchAsterSplit, "cACycIII::judge(string model)"},
      {errtext::MatchAsterCount, "cACycIII::judge(string model)"},
      {errtext::cACycIII_judge, "cACycIII::judge(string model)"},
      {errtext::PinAssign_ObjectList, "cPrjCtrl::Make_ObjectList"},
      {errtext::Add_Lib2Object_DbPath, "cPrjCtrl::Make_ObjectList"},
      {errtext::Add_Lib2Object_LibraryRun, "cPrjCtrl::Make_ObjectList"},
      {errtext::Add_Lib2RefUnit_Pin_DbPath, "Add_Lib2RefUnit()"},
      {errtext::Add_Lib2RefUnit_Pin_LibraryRun, "Add_Lib2RefUnit()"},
      {errtext::Add_Lib2RefUnit_Part_DbPath, "Add_Lib2RefUnit()"},
      {errtext::Add_Lib2RefUnit_Part_LibraryRun, "Add_Lib2RefUnit()"},
      {errtext::Make_PinUnit, "Add_Lib2RefUnit()"},
      // Result pages: the page frame and the side menu
      {errtext::PStr_Header, "string PStr_Header(cPin* p, bool fHTML)"},
      {errtext::HTML_InnerHeader, "string HTML_InnerHeader(bool fHTML)"},
      {errtext::HTML_MainHeader, "string HTML_MainHeader(bool fHTML)"},
      {errtext::HTML_SideHeader, "string HTML_SideHeader(bool fHTML)"},
      {errtext::HTML_SideMenu, "string cPinList::PLStr_SimplePath()"},
      {errtext::HTML_SideMenuBlank, "string OStr_ObjectALL(cObject* o, bool fHTML)"},
      {errtext::HTML_SideMenuTop, "string OStr_ObjectALL(cObject* o, bool fHTML)"},
      {errtext::HTML_SideMenuObjects, "string OStr_ObjectALL(cObject* o, bool fHTML)"},
      {errtext::HTML_Ret, "int JnFileCopyReadWrite(string orgfpath, string newfpath)"},
      // Result pages: the table
      {errtext::cTable_MakeTableDevice, "cTable::MakeTableDevice()"},
      {errtext::cTable_MakeTableTitle, "cTable::MakeTableTitle()"},
      {errtext::cTable_MakeRowHeader, "cTable::MakeRowHeader()"},
      {errtext::cTable_MakeRowFooter, "cTable::MakeRowFooter()"},
      {errtext::cJnTableUA_Make_Cols, "void cJnTableUA::Make_Cols()"},
      {errtext::MakeRowsAll, "MakeRowsAll()"},
      {errtext::MakeRow, "_MakeRow(cJnColAll* call, cUnit* u)"},
      {errtext::HTML_Link, "int JnFileCopyReadWrite(string orgfpath, string newfpath)"},
      {errtext::HTML_Img, "int JnFileCopyReadWrite(string orgfpath, string newfpath)"},
      // Result pages: the rule filter, the sort and the two list pages
      {errtext::CompareStrMojiTanni, "int CompareStrMojiTanni(string me, string you)"},
      {errtext::CompareDRC, "CompareDRC(string rule, string _target)"},
      {errtext::CompareDRCContain, "CompareDRC(string rule, string _target)"},
      {errtext::SplitKeyRuns, "SwapUnit(cULPart* me, cULPart* you)"},
      {errtext::SortUnitListByKey, "SwapUnit(cULPart* me, cULPart* you)"},
      {errtext::SelectRefUnitsByRType, "void cPrjCtrl::_Add_PathList2Object(cObject* o)"},
      {errtext::MakePathTermsIcons, "cACycIII::judge(string model)"},
      {errtext::OutTXT_ObjectListTop, "cPrjCtrl::OutTXT_AllResultList()"},
      {errtext::OutTXT_AllResultList, "cPrjCtrl::OutTXT_AllResultList()"},
      // Finishing steps
      {errtext::AddColFilter, "cPinList::cPinList()"},
      {errtext::BrowseResult, "string PStr_Header(cPin* p, bool fHTML)"},
      {errtext::AddFilesOf, "ULStr_SimpleSymbolAll(cULList* ull)"},
      {errtext::Copy_SymbolImageFile, "cPrepResult::Load_SysLibIndex()"},
      {errtext::JnFileCopyReadWrite, "int JnFileCopyReadWrite(string orgfpath, string newfpath)"},
      {errtext::MakeLinkOfObject, "ULStr_SimpleSymbolHTML(cUnit* me, string mode)"},
      {errtext::MakeLinkOfSymbol, "ULStr_SimpleSymbolHTML(cUnit* me, string mode)"},
      {errtext::SetSymbolFile, "ULStr_SimpleSymbolHTML(cUnit* me, string mode)"},
      {errtext::cPrepResult_Make_ResultDir, "cPrepResult::_Make_ResultDir()"},
      {errtext::JnMkDir, "void JnMkDir(string path)"},
      {errtext::OutputCSS, "string PStr_Header(cPin* p, bool fHTML)"},
      // Text files of the result site
      {errtext::result_file_clear, "result_file_clear(string fn)"},
      {errtext::Replace, "Replace(string TargetStr, string OlrStr, string NewStr)"},
      {errtext::TrimLeft, "TrimLeft(string _target)"},
      {errtext::TrimRight, "TrimRight(string _target)"},
      {errtext::String2Int, "String2Int(string buf)"},
  };
  // The constant is wrapped in std::string so that contents are compared, not pointers. No
  // SCOPED_TRACE names the row, so a failure shows only the two strings. When several rows share a
  // text, the expected text alone does not say which constant failed.
  for (const Case& c : cases)
    EXPECT_EQ(std::string(c.constant), c.text);
}

}  // namespace
