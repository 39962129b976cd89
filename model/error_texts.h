// The signature texts of the error boxes: one constant for each operation that reports.
//
// An operation that fails shows "[" + its text + "] *** error  異常発生\n" (see Guarded). The
// texts are the original tools' own and are kept byte for byte, so that a report reads as it
// always did; many of them name another function than the one that shows them, or a
// signature that no longer exists. The constant's name says which operation shows the text:
// class and member joined by "_", and a distinguishing suffix for an overload, or for a
// second text that one operation reports under. A name that C++ reserves (a leading "_" and a
// capital, or "__") loses the underscore of the code's own name.
#ifndef CORVANE_MODEL_ERROR_TEXTS_H
#define CORVANE_MODEL_ERROR_TEXTS_H

namespace errtext {

// Units and unit lists
inline constexpr char cInfo_cInfo[] = "cInfo::cInfo";
inline constexpr char cUnit_SetData[] = "void cUnit::SetData(string cat, string val)";
inline constexpr char cUnit_SetActData[] = "void cUnit::SetActData(string cat, string act)";
inline constexpr char cUnit_SetDatum[] = "void cUnit::SetData(string cat, string val)";
inline constexpr char cUnit_GetData[] = "string cUnit::GetData(string cat)";
inline constexpr char cUnit_GetActData[] = "string cUnit::GetActData(string cat)";
inline constexpr char cUnit_AddRange[] = "void cUnit::AddRange(cUnit* u)";
inline constexpr char cUnitList_Add[] = "void cUnitList::Add(cUnit* u)";
inline constexpr char cUnitList_SearchUnit[] =
    "cUnit* cUnitList::SearchUnit(string cat, string val)";
inline constexpr char cULList_Add[] = "void cULList::Add(cUnitList* p)";
inline constexpr char CopyUAOrderReplace[] = "cUnitList* CopyUAOrderReplace(cUnitList* ua)";

// Connections, pins and objects
inline constexpr char cCon_cCon[] =
    "cCon::cCon(cUnit* A, cUnit* B, string keyA, string keyB, bool again, cCon* prev, cCon* next)";
inline constexpr char cConList_Add[] =
    "cConList::Add(cUnit* A, cUnit* B, string keyA, string keyB)";
inline constexpr char cConList_AddRange[] = "cConList::AddRange(cConList* p)";
inline constexpr char cPin_cPin[] = "AddBom2Unit(cPrjData* pd)";
inline constexpr char cPin_cPin_Unit[] = "AddBom2Unit(cPrjData* pd)";
inline constexpr char cPinList_Add[] = "void cPinList::Add(cPin* p)";
inline constexpr char cPinList_U2P[] = "string cPinList::PLStr_SimplePath()";
inline constexpr char cObject_cObject[] = "AddBom2Unit(cPrjData* pd)";
inline constexpr char cObject_cObject_Unit[] = "AddBom2Unit(cPrjData* pd)";
inline constexpr char cObject_cObject_Copy[] = "AddBom2Unit(cPrjData* pd)";
inline constexpr char cObjectList_Add[] = "void cObjectList::Add(cObject* o)";

// Strings of the model
inline constexpr char DeleteSpace[] = "DeleteSpace(string buf)";
inline constexpr char DeleteTab[] = "DeleteTab(string buf)";
inline constexpr char SplitNext[] = "SplitNext(string* _target, string* ret, char token)";
inline constexpr char Int2String[] = "Int2String(int num)";
inline constexpr char SplitBy[] = "int JnFileCopyReadWrite(string orgfpath, string newfpath)";

// Data file sections: a unit (PP) and unit lists (FL, UL, ARL)
inline constexpr char cUnit2File_Text[] = "cUnit2File::Text(cUnit *u)";
inline constexpr char cUnit2File_Save[] = "cUnit2File::Text(cUnit *u)";
inline constexpr char cUnit2File_Load[] = "cUnit* cUnit2File::Load(string fn)";
inline constexpr char cUL2File_Text_Unit[] = "cUL2File::Text(cUnit *u, int unit_num)";
inline constexpr char AppendUnitList[] = "cUL2File::Text(cUnit *u, int unit_num)";
inline constexpr char cUL2File_Text_UnitList[] = "cUL2File::Text(cUnitList *ul)";
inline constexpr char cUL2File_Save[] = "cUL2File::Text(cUnitList *ul)";
inline constexpr char cUL2File_Load[] = "cCon2File::Text(cUnit *u)";

// Data file sections: connections (CL), paths (PL) and rules (RL)
inline constexpr char cCon2File_Text[] = "cCon2File::Text(cUnit *u)";
inline constexpr char cCon2File_Save[] = "cOtherFile::_MakePrjParam(string v)";
inline constexpr char _1Gyo2Con[] = "cOtherFile::_MakePrjParam(string v)";
inline constexpr char cCon2File_Load[] = "cCon2File::Text(cUnit *u)";
inline constexpr char cPath2File_text[] = "cPath2File::_text(cUnit *u)";
inline constexpr char cPath2File_Text[] = "cPath2File::Text(cULList *ull)";
inline constexpr char cPath2File_Save[] = "cPath2File::Text(cULList *ull)";
inline constexpr char cPath2File_Save_Write[] = "cOtherFile::_MakePrjParam(string v)";
inline constexpr char cPath2File_Load_Path[] = "cCon2File::Text(cUnit *u)";
inline constexpr char cPath2File_Load_File[] = "cCon2File::Text(cUnit *u)";
inline constexpr char cULL2File_Text_Unit[] = "cULL2File::Text(cUnit *u, int ul_num, int unit_num)";
inline constexpr char cULL2File_Text_ULList[] = "cULL2File::Text(cULList *ull)";
inline constexpr char cULL2File_Save[] = "cCon2File::Text(cUnit *u)";
inline constexpr char cULL2File_Load[] = "cCon2File::Text(cUnit *u)";

// Controller: load, save and the links between the sections
inline constexpr char cPrjCtrl_LoadPrjFile[] = "cPrjCtrl::Load_SysLibIndex()";
inline constexpr char cPrjCtrl_SavePrjFile[] = "cPrjCtrl::Load_SysLibIndex()";
inline constexpr char ClearPrjFile[] = "cUnit2File::Text(cUnit *u)";
inline constexpr char LinkCA2UA_UnitList[] = "ULStr_SimpleSymbolHTML(cUnit* me, string mode)";
inline constexpr char LinkCA2UA_KeyIndex[] = "ULStr_SimpleSymbolHTML(cUnit* me, string mode)";
inline constexpr char cPrjCtrl_Make_ObjectList[] = "cPrjCtrl::Make_ObjectList";
inline constexpr char cPathList2Object_Add_PathList2Object[] =
    "cPathList2Object::_Add_PathList2Object";
inline constexpr char cPL2OL_link[] = "cPL2OL::_link";
inline constexpr char cPL2OL_link_Object[] = "cPathList2Object::_Add_PathList2Object";

// Pin assignment
inline constexpr char MatchAsterSplit[] = "cACycIII::judge(string model)";
inline constexpr char MatchAsterCount[] = "cACycIII::judge(string model)";
inline constexpr char cACycIII_judge[] = "cACycIII::judge(string model)";
inline constexpr char PinAssign_ObjectList[] = "cPrjCtrl::Make_ObjectList";
inline constexpr char Add_Lib2Object_DbPath[] = "cPrjCtrl::Make_ObjectList";
inline constexpr char Add_Lib2Object_LibraryRun[] = "cPrjCtrl::Make_ObjectList";
inline constexpr char Add_Lib2RefUnit_Pin_DbPath[] = "Add_Lib2RefUnit()";
inline constexpr char Add_Lib2RefUnit_Pin_LibraryRun[] = "Add_Lib2RefUnit()";
inline constexpr char Add_Lib2RefUnit_Part_DbPath[] = "Add_Lib2RefUnit()";
inline constexpr char Add_Lib2RefUnit_Part_LibraryRun[] = "Add_Lib2RefUnit()";
inline constexpr char Make_PinUnit[] = "Add_Lib2RefUnit()";

// Result pages: the page frame and the side menu
inline constexpr char PStr_Header[] = "string PStr_Header(cPin* p, bool fHTML)";
inline constexpr char HTML_InnerHeader[] = "string HTML_InnerHeader(bool fHTML)";
inline constexpr char HTML_MainHeader[] = "string HTML_MainHeader(bool fHTML)";
inline constexpr char HTML_SideHeader[] = "string HTML_SideHeader(bool fHTML)";
inline constexpr char HTML_SideMenu[] = "string cPinList::PLStr_SimplePath()";
inline constexpr char HTML_SideMenuBlank[] = "string OStr_ObjectALL(cObject* o, bool fHTML)";
inline constexpr char HTML_SideMenuTop[] = "string OStr_ObjectALL(cObject* o, bool fHTML)";
inline constexpr char HTML_SideMenuObjects[] = "string OStr_ObjectALL(cObject* o, bool fHTML)";
inline constexpr char HTML_Ret[] = "int JnFileCopyReadWrite(string orgfpath, string newfpath)";

// Result pages: the table
inline constexpr char cTable_MakeTableDevice[] = "cTable::MakeTableDevice()";
inline constexpr char cTable_MakeTableTitle[] = "cTable::MakeTableTitle()";
inline constexpr char cTable_MakeRowHeader[] = "cTable::MakeRowHeader()";
inline constexpr char cTable_MakeRowFooter[] = "cTable::MakeRowFooter()";
inline constexpr char cJnTableUA_Make_Cols[] = "void cJnTableUA::Make_Cols()";
inline constexpr char MakeRowsAll[] = "MakeRowsAll()";
inline constexpr char MakeRow[] = "_MakeRow(cJnColAll* call, cUnit* u)";
inline constexpr char HTML_Link[] = "int JnFileCopyReadWrite(string orgfpath, string newfpath)";
inline constexpr char HTML_Img[] = "int JnFileCopyReadWrite(string orgfpath, string newfpath)";

// Result pages: the rule filter, the sort and the two list pages
inline constexpr char CompareStrMojiTanni[] = "int CompareStrMojiTanni(string me, string you)";
inline constexpr char CompareDRC[] = "CompareDRC(string rule, string _target)";
inline constexpr char CompareDRCContain[] = "CompareDRC(string rule, string _target)";
inline constexpr char SplitKeyRuns[] = "SwapUnit(cULPart* me, cULPart* you)";
inline constexpr char SortUnitListByKey[] = "SwapUnit(cULPart* me, cULPart* you)";
inline constexpr char SelectRefUnitsByRType[] = "void cPrjCtrl::_Add_PathList2Object(cObject* o)";
inline constexpr char MakePathTermsIcons[] = "cACycIII::judge(string model)";
inline constexpr char OutTXT_ObjectListTop[] = "cPrjCtrl::OutTXT_AllResultList()";
inline constexpr char OutTXT_AllResultList[] = "cPrjCtrl::OutTXT_AllResultList()";

// Finishing steps
inline constexpr char AddColFilter[] = "cPinList::cPinList()";
inline constexpr char BrowseResult[] = "string PStr_Header(cPin* p, bool fHTML)";
inline constexpr char AddFilesOf[] = "ULStr_SimpleSymbolAll(cULList* ull)";
inline constexpr char Copy_SymbolImageFile[] = "cPrepResult::Load_SysLibIndex()";
inline constexpr char JnFileCopyReadWrite[] =
    "int JnFileCopyReadWrite(string orgfpath, string newfpath)";
inline constexpr char MakeLinkOfObject[] = "ULStr_SimpleSymbolHTML(cUnit* me, string mode)";
inline constexpr char MakeLinkOfSymbol[] = "ULStr_SimpleSymbolHTML(cUnit* me, string mode)";
inline constexpr char SetSymbolFile[] = "ULStr_SimpleSymbolHTML(cUnit* me, string mode)";
inline constexpr char cPrepResult_Make_ResultDir[] = "cPrepResult::_Make_ResultDir()";
inline constexpr char JnMkDir[] = "void JnMkDir(string path)";
inline constexpr char OutputCSS[] = "string PStr_Header(cPin* p, bool fHTML)";

// Text files of the result site
inline constexpr char result_file_clear[] = "result_file_clear(string fn)";
inline constexpr char Replace[] = "Replace(string TargetStr, string OlrStr, string NewStr)";
inline constexpr char TrimLeft[] = "TrimLeft(string _target)";
inline constexpr char TrimRight[] = "TrimRight(string _target)";
inline constexpr char String2Int[] = "String2Int(string buf)";

}  // namespace errtext

#endif
