// The keyword constants: the vocabulary that every step tool speaks.
//
// Each word is a constant whose text is the word itself: data keys of units, the values those
// data take, section tags and item keys of the project data file, page and bitmap names, rule
// operators and match modes. Code compares unit data with these texts and stores them; no
// enumeration stands behind them. The same text may stand in several groups as constants of
// their own. The constants are constant-initialised character arrays, so they hold their
// texts before any other static is built, whatever the order of linking.
//
// The parts-library names are not here: only the pin-assignment tools carry them.
#ifndef CORVANE_MODEL_KEYWORDS_H
#define CORVANE_MODEL_KEYWORDS_H

namespace kw {

// Unit data keys: identity, kind and attributes
namespace unitkey {
inline constexpr char SYMBOL[] = "SYMBOL";
inline constexpr char FORMAT[] = "FORMAT";
inline constexpr char FTYPE[] = "FTYPE";
inline constexpr char TYPE[] = "TYPE";
inline constexpr char FILEPATH[] = "FILEPATH";
inline constexpr char KEY[] = "KEY";
inline constexpr char RTYPE[] = "RTYPE";
inline constexpr char REFNUM[] = "REFNUM";
inline constexpr char ALIAS[] = "ALIAS";
inline constexpr char REF[] = "REF";
inline constexpr char PIN[] = "PIN";
inline constexpr char BANK[] = "BANK";
inline constexpr char NAME[] = "NAME";
inline constexpr char DEVKEY[] = "DEVKEY";
inline constexpr char MODEL[] = "MODEL";
inline constexpr char IMP[] = "IMP";
inline constexpr char SIG[] = "SIG";
inline constexpr char VALUE[] = "VALUE";
inline constexpr char MAKER[] = "MAKER";
inline constexpr char TAIATU[] = "TAIATU";
inline constexpr char PACKAGE[] = "PACKAGE";
inline constexpr char PinCount[] = "PinCount";
inline constexpr char MaxPinNum[] = "MaxPinNum";
inline constexpr char ResultName[] = "ResultName";
inline constexpr char ResultPath[] = "ResultPath";
inline constexpr char BUPath[] = "BUPath";
inline constexpr char BUFullPath[] = "BUFullPath";
inline constexpr char ObjectType[] = "ObjectType";
inline constexpr char ObjectOutFileName[] = "ObjectOutFileName";
inline constexpr char ObjectHTMLFileName[] = "ObjectHTMLFileName";
inline constexpr char IOTYPE[] = "IOTYPE";
inline constexpr char Status[] = "Status";
inline constexpr char ProcEnd[] = "ProcEnd";
inline constexpr char Linked[] = "Linked";
inline constexpr char Check[] = "Check";
}  // namespace unitkey

// Unit data keys: status marks
namespace statuskey {
inline constexpr char stDBHIT[] = "stDBHIT";
inline constexpr char stIO[] = "stIO";
inline constexpr char stLOGIC[] = "stLOGIC";
inline constexpr char stPOW[] = "stPOW";
inline constexpr char stPOWLOGIC[] = "stPOWLOGIC";
inline constexpr char stBANKVOLT[] = "stBANKVOLT";
inline constexpr char stSELVOLT[] = "stSELVOLT";
}  // namespace statuskey

// Unit data keys: check results
namespace resultkey {
inline constexpr char R_RULENO[] = "R_RULENO";
inline constexpr char R_TARGET[] = "R_TARGET";
inline constexpr char R_CATEGORY[] = "R_CATEGORY";
inline constexpr char R_TITLE[] = "R_TITLE";
inline constexpr char R_JUDGE[] = "R_JUDGE";
inline constexpr char R_KIKAKU[] = "R_KIKAKU";
inline constexpr char R_JOTAI[] = "R_JOTAI";
inline constexpr char R_JOTAI_SHOSAI[] = "R_JOTAI_SHOSAI";
inline constexpr char R_SETUMEI[] = "R_SETUMEI";
inline constexpr char R_TERMS[] = "R_TERMS";
inline constexpr char PATH_TERMS[] = "PATH_TERMS";
}  // namespace resultkey

// Unit data keys: judgement attributes and pin-function columns
namespace judgekey {
inline constexpr char jSIG[] = "jSIG";
inline constexpr char jLOGIC[] = "jLOGIC";
inline constexpr char jVOLT[] = "jVOLT";
inline constexpr char BANK[] = "BANK";
inline constexpr char VREFB_GROUP[] = "VREFB_GROUP";
inline constexpr char CFG_FUNC[] = "CFG_FUNC";
inline constexpr char OP_FUNC[] = "OP_FUNC";
inline constexpr char DQSX8X9[] = "DQSX8X9";
inline constexpr char DQSX16X18[] = "DQSX16X18";
inline constexpr char DQSX32X36[] = "DQSX32X36";
}  // namespace judgekey

// Unit data keys: symbol and library attributes
namespace symbolkey {
inline constexpr char SymbolFile[] = "SymbolFile";
inline constexpr char SymbolWidth[] = "SymbolWidth";
inline constexpr char LIBFILE[] = "LIBFILE";
inline constexpr char Title[] = "Title";
}  // namespace symbolkey

// Unit data keys: expected-value attributes
namespace expectkey {
inline constexpr char cSIG[] = "cSIG";
inline constexpr char cLOGIC[] = "cLOGIC";
inline constexpr char cVOLT[] = "cVOLT";
inline constexpr char SETUMEI[] = "SETUMEI";
inline constexpr char NC_ENABLE[] = "NC_ENABLE";
inline constexpr char ALIAS_GND[] = "ALIAS_GND";
}  // namespace expectkey

// Unit data keys: further status columns
namespace statuscol {
inline constexpr char PowStatus[] = "PowStatus";
inline constexpr char PowShortStatus[] = "PowShortStatus";
inline constexpr char IOStatus[] = "IOStatus";
inline constexpr char SearchStatus[] = "SearchStatus";
inline constexpr char Category[] = "Category";
inline constexpr char Name[] = "Name";
}  // namespace statuscol

// Column-set keys of the unit tables
namespace colset {
inline constexpr char TC_NAME[] = "TC_NAME";
inline constexpr char TC_VALUE[] = "TC_VALUE";
inline constexpr char TC_MaxWidth[] = "TC_MaxWidth";
inline constexpr char TC_Strong[] = "TC_Strong";
inline constexpr char TC_Linked[] = "TC_Linked";
}  // namespace colset

// Setting keys of a parts-list import
namespace bomkey {
inline constexpr char SetBOMRowStart[] = "SetBOMRowStart";
inline constexpr char SetBOMColRef[] = "SetBOMColRef";
inline constexpr char SetBOMColVal[] = "SetBOMColVal";
inline constexpr char SetBOMColModel[] = "SetBOMColModel";
inline constexpr char SetBOMColMaker[] = "SetBOMColMaker";
inline constexpr char SetBOMColImp[] = "SetBOMColImp";
}  // namespace bomkey

// Setting keys of terminations
namespace termkey {
inline constexpr char TermRType[] = "TermRType";
inline constexpr char TermSig[] = "TermSig";
inline constexpr char TermValue[] = "TermValue";
inline constexpr char TermEach[] = "TermEach";
}  // namespace termkey

// Project-parameter keys
namespace prjkey {
inline constexpr char Passed[] = "Passed";
inline constexpr char Editor[] = "Editor";
inline constexpr char ResultType[] = "ResultType";
inline constexpr char PSD_[] = "PSD_";
}  // namespace prjkey

// Style-sheet and page file names
namespace pagefile {
inline constexpr char style1_css[] = "style1.css";
inline constexpr char Result_html[] = "Result.html";
inline constexpr char ResultAllDeviceTop_html[] = "ResultAllDeviceTop.html";
inline constexpr char ResultGNDMultList_html[] = "ResultGNDMultList.html";
inline constexpr char ResultIOCheck_html[] = "ResultIOCheck.html";
inline constexpr char ResultNCCheck_html[] = "ResultNCCheck.html";
inline constexpr char ResultPowShort_html[] = "ResultPowShort.html";
inline constexpr char ResultSpecificPath_html[] = "ResultSpecificPath.html";
inline constexpr char ResultNonConnectInput_html[] = "ResultNonConnectInput.html";
}  // namespace pagefile

// Path keys of the application and the project
namespace pathkey {
inline constexpr char AppPath[] = "AppPath";
inline constexpr char AppDrive[] = "AppDrive";
inline constexpr char AppDir[] = "AppDir";
inline constexpr char AppFilename[] = "AppFilename";
inline constexpr char AppExt[] = "AppExt";
inline constexpr char PrjPath[] = "PrjPath";
inline constexpr char PrjDrive[] = "PrjDrive";
inline constexpr char PrjDir[] = "PrjDir";
inline constexpr char PrjFilename[] = "PrjFilename";
inline constexpr char PrjExt[] = "PrjExt";
}  // namespace pathkey

// Column-filter keys
namespace colfilter {
inline constexpr char ConfigurationFunction[] = "ConfigurationFunction";
inline constexpr char CF_OB_STATUS[] = "CF_OB_STATUS";
inline constexpr char CF_OB_DETAIL[] = "CF_OB_DETAIL";
inline constexpr char CF_OB_PINLIST[] = "CF_OB_PINLIST";
inline constexpr char CF_PIN_STATUS[] = "CF_PIN_STATUS";
inline constexpr char CF_PIN_DETAIL[] = "CF_PIN_DETAIL";
}  // namespace colfilter

// Directory names and path placeholders
namespace dirname {
inline constexpr char MYDIR[] = "MYDIR";
inline constexpr char Empty[] = "";
inline constexpr char HTML[] = "HTML\\";
inline constexpr char DATA[] = "DATA\\";
inline constexpr char IMAGES[] = "IMAGES\\";
inline constexpr char DATA_DIR[] = "($DATA_DIR)";
inline constexpr char IMAGE_DIR[] = "($IMAGE_DIR)";
}  // namespace dirname

// Path-end icon keys
namespace iconkey {
inline constexpr char PATHEND_TYPE[] = "PATHEND_TYPE";
inline constexpr char IP_KEY[] = "IP_KEY";
inline constexpr char IP_TYPE[] = "IP_TYPE";
inline constexpr char IP_Linked[] = "IP_Linked";
inline constexpr char IP_BmpFile[] = "IP_BmpFile";
inline constexpr char IP_BmpWidth[] = "IP_BmpWidth";
inline constexpr char IP_BmpHeight[] = "IP_BmpHeight";
inline constexpr char IP_Status[] = "IP_Status";
}  // namespace iconkey

// Signal kinds
namespace sigkind {
inline constexpr char POW[] = "POW";
inline constexpr char SIG[] = "SIG";
inline constexpr char LVDS[] = "LVDS";
inline constexpr char LVDSPlus[] = "LVDS+";
inline constexpr char LVDSMinus[] = "LVDS-";
inline constexpr char SIGfromIN[] = "SIGfromIN";
inline constexpr char SIGfromIO[] = "SIGfromIO";
inline constexpr char SIGfromOUT[] = "SIGfromOUT";
inline constexpr char NC[] = "NC";
}  // namespace sigkind

// Logic levels
namespace logic {
inline constexpr char L[] = "L";
inline constexpr char H[] = "H";
inline constexpr char NC[] = "NC";
}  // namespace logic

// Value of a missing datum
namespace missing {
inline constexpr char NotHit[] = "NotHit";
}  // namespace missing

// Judgement values
namespace judge {
inline constexpr char NG[] = "NG";
inline constexpr char NG_Output_Duplicate[] = "NG Output Duplicate";
inline constexpr char End[] = "End";
inline constexpr char OK[] = "OK";
inline constexpr char NG2[] = "NG";
inline constexpr char Warning[] = "Warning";
inline constexpr char TRUE[] = "TRUE";
inline constexpr char FALSE[] = "FALSE";
inline constexpr char OK2[] = "OK";
inline constexpr char NG3[] = "NG";
inline constexpr char NORM[] = "NORM";
inline constexpr char NON[] = "NON";
}  // namespace judge

// File kinds
namespace filekind {
inline constexpr char NET[] = "NET";
inline constexpr char BOM[] = "BOM";
inline constexpr char PRJ[] = "PRJ";
inline constexpr char ETC[] = "ETC";
inline constexpr char SYS[] = "SYS";
inline constexpr char DBS[] = "DBS";
inline constexpr char DB[] = "DB";
}  // namespace filekind

// Type value of a miss unit
namespace nulltype {
inline constexpr char Null[] = "NULL";
}  // namespace nulltype

// Two further words
namespace word {
inline constexpr char Result[] = "Result";
inline constexpr char Biko[] = "Biko";
}  // namespace word

// Unit types (values of "TYPE")
namespace unittype {
inline constexpr char Net[] = "Net";
inline constexpr char Ref[] = "Ref";
inline constexpr char Pin[] = "Pin";
inline constexpr char Term[] = "Term";
}  // namespace unittype

// Object types (values of "ObjectType")
namespace objtype {
inline constexpr char Net[] = "Net";
inline constexpr char Part[] = "Part";
}  // namespace objtype

// Pin directions (values of "IOTYPE")
namespace iotype {
inline constexpr char In[] = "In";
inline constexpr char IO[] = "IO";
inline constexpr char Out[] = "Out";
inline constexpr char NC[] = "NC";
}  // namespace iotype

// Four further constants of the same text
namespace truth {
inline constexpr char TRUE[] = "TRUE";
inline constexpr char TRUE2[] = "TRUE";
inline constexpr char TRUE3[] = "TRUE";
inline constexpr char TRUE4[] = "TRUE";
}  // namespace truth

// Output modes
namespace outmode {
inline constexpr char HTML[] = "HTML";
inline constexpr char TEXT[] = "TEXT";
inline constexpr char BOTH[] = "BOTH";
}  // namespace outmode

// Pass marks
namespace passmark {
inline constexpr char PASSED[] = "PASSED";
inline constexpr char NOPASS[] = "NOPASS";
}  // namespace passmark

// Reference types (values of "RTYPE")
namespace rtype {
inline constexpr char R[] = "R";
inline constexpr char C[] = "C";
inline constexpr char L[] = "L";
inline constexpr char CN[] = "CN";
inline constexpr char IC[] = "IC";
inline constexpr char Q[] = "Q";
inline constexpr char D[] = "D";
inline constexpr char X[] = "X";
inline constexpr char Z[] = "Z";
inline constexpr char F[] = "F";
inline constexpr char U[] = "U";
}  // namespace rtype

// Ground and supply voltages
namespace voltage {
inline constexpr char GND[] = "GND";
inline constexpr char V1_2V[] = "1.2V";
inline constexpr char V1_8V[] = "1.8V";
inline constexpr char V2_5V[] = "2.5V";
inline constexpr char V3_0V[] = "3.0V";
inline constexpr char V3_3V[] = "3.3V";
}  // namespace voltage

// Termination values
namespace termvalue {
inline constexpr char NotTerm[] = "NotTerm";
inline constexpr char Term[] = "Term";
inline constexpr char False[] = "False";
inline constexpr char True[] = "True";
}  // namespace termvalue

// Page locations
namespace location {
inline constexpr char RTOP[] = "RTOP";
inline constexpr char RDATA[] = "RDATA";
}  // namespace location

// Error kinds
namespace errkind {
inline constexpr char ET_RType[] = "ET_RType";
inline constexpr char ET_ImpOpen[] = "ET_ImpOpen";
inline constexpr char ET_Pins2Over[] = "ET_Pins2Over";
inline constexpr char ET_RegUpOverVal[] = "ET_RegUpOverVal";
inline constexpr char ET_RegDownUnderVal[] = "ET_RegDownUnderVal";
inline constexpr char ET_IOType[] = "ET_IOType";
inline constexpr char ET_Passed[] = "ET_Passed";
inline constexpr char ET_SigType[] = "ET_SigType";
inline constexpr char ET_NonConnect[] = "ET_NonConnect";
inline constexpr char ET_NULL[] = "ET_NULL";
}  // namespace errkind

// Symbol bitmap names
namespace bitmap {
inline constexpr char A_res_yoko_40x25_bmp[] = "A_res_yoko_40x25.bmp";
inline constexpr char A_cap_yoko_40x25_bmp[] = "A_cap_yoko_40x25.bmp";
inline constexpr char A_ind_yoko_40x25_bmp[] = "A_ind_yoko_40x25.bmp";
inline constexpr char A_ic_yoko_40x25_bmp[] = "A_ic_yoko_40x25.bmp";
inline constexpr char A_ic_yoko_40x25_st_bmp[] = "A_ic_yoko_40x25_st.bmp";
inline constexpr char A_ic_yoko_40x25_kp_bmp[] = "A_ic_yoko_40x25_kp.bmp";
inline constexpr char A_ic_yoko_40x25_ed_bmp[] = "A_ic_yoko_40x25_ed.bmp";
inline constexpr char A_cn_yoko_40x25_bmp[] = "A_cn_yoko_40x25.bmp";
inline constexpr char A_cn_yoko_40x25_st_bmp[] = "A_cn_yoko_40x25_st.bmp";
inline constexpr char A_cn_yoko_40x25_kp_bmp[] = "A_cn_yoko_40x25_kp.bmp";
inline constexpr char A_cn_yoko_40x25_ed_bmp[] = "A_cn_yoko_40x25_ed.bmp";
inline constexpr char A_tr_yoko_40x25_bmp[] = "A_tr_yoko_40x25.bmp";
inline constexpr char A_xxx_yoko_40x25_bmp[] = "A_xxx_yoko_40x25.bmp";
inline constexpr char A_NON_40x25_bmp[] = "A_NON_40x25.bmp";
inline constexpr char A_tansi_yoko_hidari_20x25_bmp[] = "A_tansi_yoko_hidari_20x25.bmp";
inline constexpr char A_tansi_yoko_migihidari_20x25_bmp[] = "A_tansi_yoko_migihidari_20x25.bmp";
inline constexpr char A_tansi_yoko_migi_20x25_bmp[] = "A_tansi_yoko_migi_20x25.bmp";
inline constexpr char A_tansi_yoko_20x25_bmp[] = "A_tansi_yoko_20x25.bmp";
inline constexpr char A_NON_20x25_bmp[] = "A_NON_20x25.bmp";
inline constexpr char A_net_hidari_migi_40x25_bmp[] = "A_net_hidari_migi_40x25.bmp";
inline constexpr char A_net_hidari_migi_sita_40x25_bmp[] = "A_net_hidari_migi_sita_40x25.bmp";
inline constexpr char A_net_ue_migi_40x25_bmp[] = "A_net_ue_migi_40x25.bmp";
inline constexpr char A_net_ue_migi_sita_40x25_bmp[] = "A_net_ue_migi_sita_40x25.bmp";
inline constexpr char A_net_ue_sita_40x25_bmp[] = "A_net_ue_sita_40x25.bmp";
inline constexpr char A_net_NC_40x25_bmp[] = "A_net_NC_40x25.bmp";
inline constexpr char A_pow_yoko_migi_60x25_bmp[] = "A_pow_yoko_migi_60x25.bmp";
inline constexpr char A_gnd_yoko_migi_60x25_bmp[] = "A_gnd_yoko_migi_60x25.bmp";
inline constexpr char A_NON_40x25_bmp2[] = "A_NON_40x25.bmp";
inline constexpr char A_Passed_60x25_bmp[] = "A_Passed_60x25.bmp";
}  // namespace bitmap

// Symbol widths in pixels
namespace width {
inline constexpr char V40[] = "40";
inline constexpr char V20[] = "20";
inline constexpr char V402[] = "40";
inline constexpr char V60[] = "60";
inline constexpr char V202[] = "20";
}  // namespace width

// Icon path states
namespace iconstate {
inline constexpr char IPS_NOTCHANGE[] = "IPS_NOTCHANGE";
inline constexpr char IPS_WHITE[] = "IPS_WHITE";
inline constexpr char IPS_NET_SAME_START[] = "IPS_NET_SAME_START";
inline constexpr char IPS_NET_SAME_STRAIGHT[] = "IPS_NET_SAME_STRAIGHT";
inline constexpr char IPS_NET_SAME_CROSS[] = "IPS_NET_SAME_CROSS";
inline constexpr char IPS_NET_SAME_BRANCH[] = "IPS_NET_SAME_BRANCH";
inline constexpr char IPS_REF_SAME_START[] = "IPS_REF_SAME_START";
inline constexpr char IPS_REF_SAME_STRAIGHT[] = "IPS_REF_SAME_STRAIGHT";
inline constexpr char IPS_REF_SAME_END[] = "IPS_REF_SAME_END";
}  // namespace iconstate

// Path-end kinds
namespace pathend {
inline constexpr char PU[] = "PU";
inline constexpr char PD[] = "PD";
inline constexpr char PATHCAP[] = "PATHCAP";
inline constexpr char DirectH[] = "DirectH";
inline constexpr char DirectL[] = "DirectL";
inline constexpr char NearPU[] = "NearPU";
inline constexpr char NonConnect[] = "NonConnect";
}  // namespace pathend

// Path-end icon words
namespace iconword {
inline constexpr char i_IC[] = "i-IC";
inline constexpr char L_i_IC[] = "_L_i-IC";
inline constexpr char C_i_IC[] = "_C_i-IC";
inline constexpr char LC_i_IC[] = "_LC_i-IC";
inline constexpr char R_i_IC[] = "_R_i-IC";
inline constexpr char LR_i_IC[] = "_LR_i-IC";
inline constexpr char CR_i_IC[] = "_CR_i-IC";
inline constexpr char LCR_i_IC[] = "_LCR_i-IC";
inline constexpr char io_IC[] = "io-IC";
inline constexpr char L_io_IC[] = "_L_io-IC";
inline constexpr char C_io_IC[] = "_C_io-IC";
inline constexpr char LC_io_IC[] = "_LC_io-IC";
inline constexpr char R_io_IC[] = "_R_io-IC";
inline constexpr char LR_io_IC[] = "_LR_io-IC";
inline constexpr char CR_io_IC[] = "_CR_io-IC";
inline constexpr char LCR_io_IC[] = "_LCR_io-IC";
inline constexpr char o_IC[] = "o-IC";
inline constexpr char L_o_IC[] = "_L_o-IC";
inline constexpr char C_o_IC[] = "_C_o-IC";
inline constexpr char LC_o_IC[] = "_LC_o-IC";
inline constexpr char R_o_IC[] = "_R_o-IC";
inline constexpr char LR_o_IC[] = "_LR_o-IC";
inline constexpr char CR_o_IC[] = "_CR_o-IC";
inline constexpr char LCR_o_IC[] = "_LCR_o-IC";
inline constexpr char CN[] = "CN";
inline constexpr char IC[] = "IC";
inline constexpr char D[] = "D";
inline constexpr char U[] = "U";
inline constexpr char Q[] = "Q";
inline constexpr char OPEN[] = "OPEN";
inline constexpr char L[] = "_L_";
inline constexpr char C[] = "_C_";
inline constexpr char LC[] = "_LC_";
inline constexpr char R[] = "_R_";
inline constexpr char LR[] = "_LR_";
inline constexpr char CR[] = "_CR_";
inline constexpr char LCR[] = "_LCR_";
inline constexpr char ioMinus[] = "io-";
inline constexpr char iMinus[] = "i-";
inline constexpr char oMinus[] = "o-";
inline constexpr char AnyMinus[] = "?-";
inline constexpr char NM[] = "NM";
inline constexpr char IC_NM[] = "IC_NM";
inline constexpr char THROUGH[] = "THROUGH";
inline constexpr char PATH_NOTMATCH[] = "PATH_NOTMATCH";
}  // namespace iconword

// Bracketed tags
namespace tag {
inline constexpr char Hash[] = "[#]";
inline constexpr char Plus[] = "[+]";
inline constexpr char Dollar[] = "[$]";
inline constexpr char Amp[] = "[&]";
inline constexpr char At[] = "[@]";
inline constexpr char Gt[] = "[>]";
inline constexpr char tb[] = "[tb]";
inline constexpr char os[] = "[os]";
inline constexpr char Or[] = "[or]";
inline constexpr char include[] = "[include]";
inline constexpr char index[] = "[index]";
inline constexpr char osAssign[] = "[osAssign]";
inline constexpr char osCount[] = "[osCount]";
inline constexpr char sJudge[] = "[sJudge]";
inline constexpr char sAddTo[] = "[sAddTo]";
inline constexpr char sRes[] = "[sRes]";
inline constexpr char sProc[] = "[sProc]";
inline constexpr char sFilter[] = "[sFilter]";
inline constexpr char sTarget[] = "[sTarget]";
inline constexpr char sPath[] = "[sPath]";
inline constexpr char sResult[] = "[sResult]";
}  // namespace tag

// Rule operators
namespace ruleop {
inline constexpr char ssNot[] = "<ssNot>";
inline constexpr char ssContain[] = "<ssContain>";
inline constexpr char ssMojiTanni[] = "<ssMojiTanni>";
inline constexpr char AST[] = "<AST>";
inline constexpr char NAST[] = "<NAST>";
}  // namespace ruleop

// Match modes of the part-pattern rows
namespace matchmode {
inline constexpr char AsterCount0[] = "AsterCount0";
inline constexpr char AsterSplit0[] = "AsterSplit0";
}  // namespace matchmode

// Item keys of the project data file
namespace item {
inline constexpr char CON_A[] = "CON_A";
inline constexpr char CON_B[] = "CON_B";
inline constexpr char KEY_A[] = "KEY_A";
inline constexpr char KEY_B[] = "KEY_B";
inline constexpr char AGAIN[] = "AGAIN";
inline constexpr char ULNumber[] = "ULNumber";
inline constexpr char UnitNumber[] = "UnitNumber";
inline constexpr char UnitACT[] = "UnitACT";
inline constexpr char InfoNumber[] = "InfoNumber";
inline constexpr char ACT[] = "ACT";
inline constexpr char CAT[] = "CAT";
inline constexpr char VAL[] = "VAL";
inline constexpr char PLKEY[] = "PLKEY";
inline constexpr char true_[] = "true";
inline constexpr char false_[] = "false";
}  // namespace item

// Section file names
namespace sectionfile {
inline constexpr char PrjParam_txt[] = "_PrjParam.txt";
inline constexpr char FileList_txt[] = "_FileList.txt";
inline constexpr char UnitList_txt[] = "_UnitList.txt";
inline constexpr char ConList_txt[] = "_ConList.txt";
inline constexpr char PathList_txt[] = "_PathList.txt";
inline constexpr char RuleList_txt[] = "_RuleList.txt";
inline constexpr char AllResultList_txt[] = "_AllResultList.txt";
}  // namespace sectionfile

// Section tags of the project data file
namespace section {
inline constexpr char PP[] = "[PP_]";
inline constexpr char FL[] = "[FL_]";
inline constexpr char UL[] = "[UL_]";
inline constexpr char CL[] = "[CL_]";
inline constexpr char PL[] = "[PL_]";
inline constexpr char RL[] = "[RL_]";
inline constexpr char ARL[] = "[ARL]";
}  // namespace section

}  // namespace kw

#endif
