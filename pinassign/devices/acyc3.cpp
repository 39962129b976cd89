// Family "ACycIII": Cyclone III FPGAs. Its keyword constants and tables, in the order they
// are built; the pin-assignment step reads the part patterns and the pin column keys.
#include "pinassign/devices/device_tables.h"

#include "model/keywords.h"
#include "platform/encoding.h"

namespace {
namespace partkey = devkw::ACycIII::partkey;
namespace rule = devkw::ACycIII::rule;
namespace mode = devkw::ACycIII::mode;
using devkw::ACycIII::FamilyKey;
using kw::matchmode::AsterSplit0;
using platform::Cp932;
}  // namespace

// Part-number key
namespace devkw::ACycIII::partkey {
// The only part-number key of this family, which the one pattern row below pairs with the pattern
// text "EP3C".
const std::string EP3C = "EP3C";
}  // namespace devkw::ACycIII::partkey

// A row holds the pattern text, the part key and the match mode AsterSplit0. The pattern has no
// "*", so a split at "*" as SplitBy does gives one segment, the whole "EP3C": zero separators, one
// segment.
const PartPatternTable ACycIII_PartPattern = {
    {"EP3C", partkey::EP3C, AsterSplit0},
};

// Family key
namespace devkw::ACycIII {
// Stands first in every row of ACycIII_RuleText, beside the rule name, so each text of this family
// carries its key.
const std::string FamilyKey = "ACycIII";
}  // namespace devkw::ACycIII

// Rule names
namespace devkw::ACycIII::rule {
// Each rule name is built by a Cp932 call at start-up, and within one file such globals are built
// in the order they are written; the tables below copy these strings, so every name they use must
// stay defined above them. BANK1_Voltage to BANK8_Voltage give one voltage rule per bank number.
const std::string MSEL_Voltage = Cp932("MSEL電圧判定");
const std::string BANK1_Voltage = Cp932("BANK1電圧判定");
const std::string BANK2_Voltage = Cp932("BANK2電圧判定");
const std::string BANK3_Voltage = Cp932("BANK3電圧判定");
const std::string BANK4_Voltage = Cp932("BANK4電圧判定");
const std::string BANK5_Voltage = Cp932("BANK5電圧判定");
const std::string BANK6_Voltage = Cp932("BANK6電圧判定");
const std::string BANK7_Voltage = Cp932("BANK7電圧判定");
const std::string BANK8_Voltage = Cp932("BANK8電圧判定");
// These three Config pull-up rules and the TDI and TMS JTAG rules further down all get the same
// rule text in the table below.
const std::string Config_nSTATUS_PullUp = Cp932("Config：nSTATUSのPullUp");
const std::string Config_CONF_DONE_PullUp = Cp932("Config：CONF_DONEのPullUp");
const std::string Config_nCONFIG_PullUp = Cp932("Config：nCONFIGのPullUp");
const std::string Config_nCE = Cp932("Config：nCE接続");
const std::string Config_nCEO = Cp932("Config：nCEO接続");
// The AS group has five rule names, one more than the four of PS, as DATA[0] has a damper rule of
// its own.
const std::string AS_DATA0 = Cp932("AS：DATA[0]接続");
const std::string AS_DATA0_Damper = Cp932("AS：DATA[0]ダンパ接続");
const std::string AS_DCLK = Cp932("AS：DCLK接続");
const std::string AS_nCSO = Cp932("AS：nCSO接続");
const std::string AS_ASDO = Cp932("AS：ASDO接続");
const std::string PS_DATA0 = Cp932("PS：DATA[0]接続");
const std::string PS_DCLK = Cp932("PS：DCLK接続");
const std::string PS_nCSO = Cp932("PS：nCSO接続");
const std::string PS_ASDO = Cp932("PS：ASDO接続");
// The AP group has eight rule names; the pins nRESET, nOE, nAVD and nWE further down appear in
// four of them.
const std::string AP_DATA = Cp932("AP：DATA[*]接続");
const std::string AP_DCLK = Cp932("AP：DCLK接続");
const std::string AP_nRESET = Cp932("AP：nRESET接続");
const std::string AP_FLASH_nCE = Cp932("AP：FLASH_nCE接続");
const std::string AP_nOE = Cp932("AP：nOE接続");
const std::string AP_nAVD = Cp932("AP：nAVD接続");
const std::string AP_nWE = Cp932("AP：nWE接続");
const std::string AP_PADD = Cp932("AP：PADD[*]接続");
// The JTAG rules cover TDI, TMS and TCK; the pin TDO further down has no rule name here.
const std::string JTAG_TDI_PullUp = Cp932("JTAG：TDIのPullUp接続");
const std::string JTAG_TMS_PullUp = Cp932("JTAG：TMSのPullUp接続");
const std::string JTAG_TCK_PullDown = Cp932("JTAG：TCKのPullDown接続");
// These last three names close the list, and the rule-text table below ends with the same three in
// the same order.
const std::string ConfigMode = Cp932("コンフィグモード");
const std::string AS_ConfigVoltage = Cp932("AS：Config電圧");
const std::string AP_SameFlash = Cp932("AP：同一FLASHメモリ接続");
}  // namespace devkw::ACycIII::rule

// Rows of family key, rule name and rule text. Each of the thirty-seven rule names above appears
// exactly once, in the order of the declarations.
const RuleTextTable ACycIII_RuleText = {
    {FamilyKey, rule::MSEL_Voltage,
     Cp932("MSELのHigh信号の供給元電圧が2.5Vであるかを判定します。")},
    {FamilyKey, rule::BANK1_Voltage,
     Cp932("BANK1の電圧と、そのBANK1に属するIOの電圧に不整合が無いこと。")},
    {FamilyKey, rule::BANK2_Voltage,
     Cp932("BANK2の電圧と、そのBANK2に属するIOの電圧に不整合が無いこと。")},
    {FamilyKey, rule::BANK3_Voltage,
     Cp932("BANK3の電圧と、そのBANK3に属するIOの電圧に不整合が無いこと。")},
    {FamilyKey, rule::BANK4_Voltage,
     Cp932("BANK4の電圧と、そのBANK4に属するIOの電圧に不整合が無いこと。")},
    {FamilyKey, rule::BANK5_Voltage,
     Cp932("BANK5の電圧と、そのBANK5に属するIOの電圧に不整合が無いこと。")},
    {FamilyKey, rule::BANK6_Voltage,
     Cp932("BANK6の電圧と、そのBANK6に属するIOの電圧に不整合が無いこと。")},
    {FamilyKey, rule::BANK7_Voltage,
     Cp932("BANK7の電圧と、そのBANK7に属するIOの電圧に不整合が無いこと。")},
    {FamilyKey, rule::BANK8_Voltage,
     Cp932("BANK8の電圧と、そのBANK8に属するIOの電圧に不整合が無いこと。")},
    {FamilyKey, rule::Config_nSTATUS_PullUp,
     Cp932("ピンが存在するBANKのVCCIOにPullUpされていること。")},
    {FamilyKey, rule::Config_CONF_DONE_PullUp,
     Cp932("ピンが存在するBANKのVCCIOにPullUpされていること。")},
    {FamilyKey, rule::Config_nCONFIG_PullUp,
     Cp932("ピンが存在するBANKのVCCIOにPullUpされていること。")},
    {FamilyKey, rule::Config_nCE, Cp932("GNDに接続されている場合マスターデバイスとする。")},
    {FamilyKey, rule::Config_nCEO,
     Cp932("他のFPGAのnCEに接続されている場合マルチコンフィグ（異データ）とする。")},
    {FamilyKey, rule::AS_DATA0, Cp932("Serial config deviceのDATA出力に接続されていること。")},
    {FamilyKey, rule::AS_DATA0_Damper, Cp932("25Ωダンパ抵抗を介して接続されていること。")},
    {FamilyKey, rule::AS_DCLK, Cp932("Serial config deviceのCLK入力に接続されていること。")},
    {FamilyKey, rule::AS_nCSO, Cp932("Serial config deviceのCS入力に接続されていること。")},
    {FamilyKey, rule::AS_ASDO, Cp932("Serial config deviceのDATA入力に接続されていること。")},
    {FamilyKey, rule::PS_DATA0, Cp932("バッファ出力に接続されていること。")},
    {FamilyKey, rule::PS_DCLK,
     Cp932("PSモード時入力端子になる。バッファ出力に接続されていること。")},
    {FamilyKey, rule::PS_nCSO, Cp932("PSモード時nCSOはFLASH_NCE端子となる。")},
    {FamilyKey, rule::PS_ASDO, Cp932("PSモード時ASDOはDATA[1]端子となる。")},
    {FamilyKey, rule::AP_DATA, Cp932("FLASHメモリのDATA出力に接続されていること。")},
    {FamilyKey, rule::AP_DCLK, Cp932("FLASHメモリのCLK入力に接続されていること。")},
    {FamilyKey, rule::AP_nRESET, Cp932("FLASHメモリのRST入力に接続されていること。")},
    {FamilyKey, rule::AP_FLASH_nCE, Cp932("FLASHメモリのCE入力に接続されていること。")},
    {FamilyKey, rule::AP_nOE, Cp932("FLASHメモリのOE入力に接続されていること。")},
    {FamilyKey, rule::AP_nAVD, Cp932("FLASHメモリのADV入力に接続されていること。")},
    {FamilyKey, rule::AP_nWE, Cp932("FLASHメモリのWE入力に接続されていること。")},
    {FamilyKey, rule::AP_PADD, Cp932("FLASHメモリのA入力に接続されていること。")},
    {FamilyKey, rule::JTAG_TDI_PullUp, Cp932("ピンが存在するBANKのVCCIOにPullUpされていること。")},
    {FamilyKey, rule::JTAG_TMS_PullUp, Cp932("ピンが存在するBANKのVCCIOにPullUpされていること。")},
    {FamilyKey, rule::JTAG_TCK_PullDown, Cp932("ピンがGNDにPullDownされていること。")},
    {FamilyKey, rule::ConfigMode, Cp932("設計者判断")},
    {FamilyKey, rule::AS_ConfigVoltage,
     Cp932("Configモード電圧とConfig端子BANK電圧が合致していること。")},
    {FamilyKey, rule::AP_SameFlash,
     Cp932("FLASHメモリ接続が同一のFLASHメモリに接続されていること。")},
};

// The columns that the parts-library lookup selects for a Cyclone III part.
const PinColumnKeys ACycIII_PinColumnKeys = {
    "BANK",      "VREFB_GROUP", "NAME",   "OP_FUNC", "CFG_FUNC", "DQSX8X9",
    "DQSX16X18", "DQSX32X36",   "IOTYPE", "SIG",     "LOGIC",    "VOLT",
};

// Pin names. "[COMMA]" stands where the pin's own name has a comma, and stays as it is.
namespace devkw::ACycIII::pin {
// Pin names as plain text apart from the two with "[COMMA]"; none of the tables in this file
// refers to them.
const std::string nSTATUS = "nSTATUS";
const std::string CONF_DONE = "CONF_DONE";
const std::string nCONFIG = "nCONFIG";
const std::string nCE = "nCE";
// Each of these two names joins two functions of one pin, and the blank after "[COMMA]" is part of
// the name.
const std::string FLASH_nCE_nCSO = "FLASH_nCE[COMMA] nCSO";
const std::string DATA1_ASDO = "DATA1[COMMA] ASDO";
const std::string DATA0 = "DATA0";
const std::string nCEO = "nCEO";
const std::string DCLK = "DCLK";
// Four MSEL pins, matching the four letters of every non-empty pattern in the configuration-mode
// table below.
const std::string MSEL0 = "MSEL0";
const std::string MSEL1 = "MSEL1";
const std::string MSEL2 = "MSEL2";
const std::string MSEL3 = "MSEL3";
const std::string TCK = "TCK";
const std::string TMS = "TMS";
const std::string TDI = "TDI";
const std::string TDO = "TDO";
// The four AP flash control pins; each has a rule name of the form AP_ plus the pin name, such as
// AP_nOE.
const std::string nRESET = "nRESET";
const std::string nOE = "nOE";
const std::string nAVD = "nAVD";
const std::string nWE = "nWE";
}  // namespace devkw::ACycIII::pin

// Configuration mode keys
namespace devkw::ACycIII::mode {
// Mode keys fill the last field of each configuration-mode row: AS in four rows, AP in seven, PS
// in two and PP in two, fifteen in all, while the closing empty row has an empty key.
const std::string AS = "AS";
const std::string AP = "AP";
const std::string PS = "PS";
// PP stands for both Fast Passive Parallel rows, told apart by their voltage texts "3.3/3.0/2.5V"
// and "1.8/1.5V". Of the sixteen four-letter patterns of L and H, only LLLH has no row.
const std::string PP = "PP";
}  // namespace devkw::ACycIII::mode

// One letter per configuration-mode pin. Sixteen fixed slots: fifteen modes, then one empty.
const ConfigModeTable ACycIII_ConfigMode = {
    {"LLLL", "Passive Serial Standard (PS Standard POR)", "3.3/3.0/2.5V", mode::PS},
    {"LLHL", "Fast Active Serial Standard (AS Standard POR)", "3.3V", mode::AS},
    {"LLHH", "Fast Active Serial Standard (AS Standard POR)", "3.0/2.5V", mode::AS},
    {"LHLL", "Fast Active Serial Fast (AS Fast POR)", "3.0/2.5V", mode::AS},
    {"LHLH", Cp932("Active Parallel ×16 Fast (AP Fast POR)"), "3.3V", mode::AP},
    {"LHHL", Cp932("Active Parallel ×16 Fast (AP Fast POR)"), "1.8V", mode::AP},
    {"LHHH", Cp932("Active Parallel ×16 Standard (AP Standard POR)"), "3.3V", mode::AP},
    {"HLLL", Cp932("Active Parallel ×16 Standard (AP Standard POR)"), "1.8V", mode::AP},
    {"HLLH", Cp932("Spansion Active Parallel ×16 Standard"), "1.8V", mode::AP},
    {"HLHL", Cp932("Spansion Active Parallel ×16 Standard"), "1.8V", mode::AP},
    {"HLHH", Cp932("Active Parallel ×16 Standard (AP Standard POR)"), "3.0/2.5V", mode::AP},
    {"HHLL", "Passive Serial Fast (PS Fast POR)", "3.3/3.0/2.5V", mode::PS},
    {"HHLH", "Fast Active Serial Fast (AS Fast POR)", "3.3V", mode::AS},
    {"HHHL", "Fast Passive Parallel Fast (FPP Fast POR)", "3.3/3.0/2.5V", mode::PP},
    {"HHHH", "Fast Passive Parallel Fast (FPP Fast POR)", "1.8/1.5V", mode::PP},
    {"", "", "", ""},
};
