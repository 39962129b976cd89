// Family "XSprtnVI": Spartan-6 FPGAs. Its keyword constants and tables, in the order they
// are built.
#include "pinassign/devices/device_tables.h"

#include "model/keywords.h"
#include "platform/encoding.h"

namespace {
namespace partkey = devkw::XSprtnVI::partkey;
namespace rule = devkw::XSprtnVI::rule;
namespace mode = devkw::XSprtnVI::mode;
using devkw::XSprtnVI::FamilyKey;
using kw::matchmode::AsterSplit0;
using platform::Cp932;
}  // namespace

// Part-number key
namespace devkw::XSprtnVI::partkey {
// This key is the same text as the pattern of the family's only part-pattern row. That row hands
// it back as the package key when a model matches.
const std::string XC6SLX = "XC6SLX";
}  // namespace devkw::XSprtnVI::partkey

// cACycIII::judge reads each row as pattern, package key and match mode. Under AsterSplit0, a
// pattern without "*" is a single segment that may stand anywhere in the model. So
// "XC6SLX45-2CSG324" and "TE-XC6SLX9" both match, and "xc6slx45" does not, because bytes are
// compared with case.
const PartPatternTable XSprtnVI_PartPattern = {
    {"XC6SLX", partkey::XC6SLX, AsterSplit0},
};

// Family key
namespace devkw::XSprtnVI {
// Every rule-text row below carries this key first, so all rows of this family share one key.
const std::string FamilyKey = "XSprtnVI";
}  // namespace devkw::XSprtnVI

// Rule names
namespace devkw::XSprtnVI::rule {
// Each rule name is converted by Cp932 and is the second field of exactly one rule-text row. Only
// text in that same encoding matches these names byte for byte.
const std::string MSEL_Voltage = Cp932("MSEL電圧判定");
// The eight bank rules differ only in the bank number, both in their names and in their texts.
const std::string BANK1_Voltage = Cp932("BANK1電圧判定");
const std::string BANK2_Voltage = Cp932("BANK2電圧判定");
const std::string BANK3_Voltage = Cp932("BANK3電圧判定");
const std::string BANK4_Voltage = Cp932("BANK4電圧判定");
const std::string BANK5_Voltage = Cp932("BANK5電圧判定");
const std::string BANK6_Voltage = Cp932("BANK6電圧判定");
const std::string BANK7_Voltage = Cp932("BANK7電圧判定");
const std::string BANK8_Voltage = Cp932("BANK8電圧判定");
// CCLK has three connection rules (PU, PD, IC). SUSPEND and HSWAPEN each have DirectL, IC and PD
// rules. INIT_B, PROGRAM_B and DONE have one PU rule each.
const std::string CCLK_PU = Cp932("CCLKのPU接続");
const std::string CCLK_PD = Cp932("CCLKのPD接続");
const std::string CCLK_IC = Cp932("CCLKのIC接続");
const std::string INIT_B_PU = Cp932("INIT_BのPU接続");
const std::string PROGRAM_B_PU = Cp932("PROGRAM_BのPU接続");
const std::string DONE_PU = Cp932("DONEのPU接続");
const std::string SUSPEND_DirectL = Cp932("SUSPENDのDirectL接続");
const std::string SUSPEND_IC = Cp932("SUSPENDのIC接続");
const std::string SUSPEND_PD = Cp932("SUSPENDのPD接続");
const std::string HSWAPEN_DirectL = Cp932("HSWAPENのDirectL接続");
const std::string HSWAPEN_IC = Cp932("HSWAPENのIC接続");
const std::string HSWAPEN_PD = Cp932("HSWAPENのPD接続");
// These names put a group label and a full-width colon before the pin. That keeps rules on the
// same pin distinct keys: DONE appears under MSelMAP, SSerial and SSelMAP.
const std::string JTAG_TDI_CN = Cp932("JTAG：TDIのCN接続");
const std::string JTAG_TMS_CN = Cp932("JTAG：TMSのCN接続");
const std::string JTAG_TCK_CN = Cp932("JTAG：TCKのCN接続");
const std::string JTAG_TDO_CN = Cp932("JTAG：TDOのCN接続");
const std::string MSerial_DIN_IC = Cp932("MSerial：DINのIC接続");
const std::string MSerial_MOSI_IC = Cp932("MSerial：MOSIのIC接続");
const std::string MSelMAP_DONE_IC = Cp932("MSelMAP：DONEのIC接続");
const std::string MSelMAP_INIT_B_IC = Cp932("MSelMAP：INIT_BのIC接続");
const std::string SSerial_DIN_IC = Cp932("SSerial：DINのIC接続");
const std::string SSerial_DONE_IC = Cp932("SSerial：DONEのIC接続");
const std::string SSerial_INIT_B_IC = Cp932("SSerial：INIT_BのIC接続");
const std::string SSelMAP_DONE_IC = Cp932("SSelMAP：DONEのIC接続");
const std::string ConfigMode = Cp932("コンフィグモード");
const std::string AS_ConfigVoltage = Cp932("AS：Config電圧");
const std::string AP_SameFlash = Cp932("AP：同一FLASHメモリ接続");
}  // namespace devkw::XSprtnVI::rule

// Thirty-six rows, one for each rule name above and in the same order. Many rows share identical
// text (the PullUp, IC and CN connections), so a row is told apart only by family key and rule
// name. The table copies FamilyKey and the rule names, which are defined earlier in this file and
// are therefore initialized first. Moving the table above them would read them before they are
// constructed.
const RuleTextTable XSprtnVI_RuleText = {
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
    {FamilyKey, rule::CCLK_PU, Cp932("PullUpされていること。")},
    {FamilyKey, rule::CCLK_PD, Cp932("PullDownされていること。")},
    {FamilyKey, rule::CCLK_IC, Cp932("IC_O/IO端子に接続されていること。")},
    {FamilyKey, rule::INIT_B_PU, Cp932("PullUpされていること。")},
    {FamilyKey, rule::PROGRAM_B_PU, Cp932("PullUpされていること。")},
    {FamilyKey, rule::DONE_PU, Cp932("PullUpされていること。")},
    {FamilyKey, rule::SUSPEND_DirectL, Cp932("DirectL接続されていること。")},
    {FamilyKey, rule::SUSPEND_IC, Cp932("IC_O/IO端子に接続されていること。")},
    {FamilyKey, rule::SUSPEND_PD, Cp932("PullDownされていること。")},
    {FamilyKey, rule::HSWAPEN_DirectL, Cp932("DirectL接続されていること。")},
    {FamilyKey, rule::HSWAPEN_IC, Cp932("IC_O/IO端子に接続されていること。")},
    {FamilyKey, rule::HSWAPEN_PD, Cp932("PullDownされていること。")},
    {FamilyKey, rule::JTAG_TDI_CN, Cp932("CNに接続されていること。")},
    {FamilyKey, rule::JTAG_TMS_CN, Cp932("CNに接続されていること。")},
    {FamilyKey, rule::JTAG_TCK_CN, Cp932("CNに接続されていること。")},
    {FamilyKey, rule::JTAG_TDO_CN, Cp932("CNに接続されていること。")},
    {FamilyKey, rule::MSerial_DIN_IC, Cp932("Rを介してIC_O/IO端子に接続されていること。")},
    {FamilyKey, rule::MSerial_MOSI_IC, Cp932("Rを介してIC_O/IO端子に接続されていること。")},
    {FamilyKey, rule::MSelMAP_DONE_IC, Cp932("IC_I/IO端子に接続されていること。")},
    {FamilyKey, rule::MSelMAP_INIT_B_IC, Cp932("IC_I/IO端子に接続されていること。")},
    {FamilyKey, rule::SSerial_DIN_IC, Cp932("Rを介してIC_O/IO端子に接続されていること。")},
    {FamilyKey, rule::SSerial_DONE_IC, Cp932("IC_I/IO端子に接続されていること。")},
    {FamilyKey, rule::SSerial_INIT_B_IC, Cp932("IC_I/IO端子に接続されていること。")},
    {FamilyKey, rule::SSelMAP_DONE_IC, Cp932("IC_I/IO端子に接続されていること。")},
    {FamilyKey, rule::ConfigMode, Cp932("設計者判断")},
    {FamilyKey, rule::AS_ConfigVoltage,
     Cp932("Configモード電圧とConfig端子BANK電圧が合致していること。")},
    {FamilyKey, rule::AP_SameFlash,
     Cp932("FLASHメモリ接続が同一のFLASHメモリに接続されていること。")},
};

// Seven column keys in a fixed order, kept as plain ASCII without the Cp932 conversion used for
// the rule names.
const PinColumnKeys XSprtnVI_PinColumnKeys = {
    "BANK", "BUFIO2", "NAME", "IOTYPE", "SIG", "LOGIC", "VOLT",
};

// Configuration mode keys
namespace devkw::XSprtnVI::mode {
// Mode keys are plain ASCII. Each is the last field of exactly one config-mode row below: "LH"
// leads to MasterSerial and "HL" to SlaveSelectMAP. That table lists its rows in pin-pattern order
// rather than the order used here.
const std::string MasterSerial = "MasterSerial";
const std::string MasterSelectMAP = "MasterSelectMAP";
const std::string SlaveSelectMAP = "SlaveSelectMAP";
const std::string SlaveSerial = "SlaveSerial";
}  // namespace devkw::XSprtnVI::mode

// One slot per pattern of the two mode pins; no configuration voltage is given.
const ConfigModeTable XSprtnVI_ConfigMode = {
    {"LL", Cp932("マスター SelectMAP/BPI"), "", mode::MasterSelectMAP},
    {"LH", Cp932("マスター シリアル/SPI"), "", mode::MasterSerial},
    {"HL", Cp932("スレーブ SelectMAP"), "", mode::SlaveSelectMAP},
    {"HH", Cp932("スレーブ シリアル"), "", mode::SlaveSerial},
};

// Pin names, one per configuration role. A pin that serves two roles is named twice: DIN and
// D0, MOSI and CSI_B.
namespace devkw::XSprtnVI::pin {
// Each value is a whole pin name. DIN and D0 hold identical strings, as do MOSI and CSI_B, so a
// search by name finds one pin for both roles. Changing one name of a pair without the other would
// split them apart.
const std::string M0 = "IO_L1N_M0_CMPMISO_2";
const std::string M1 = "IO_L13P_M1_2";
const std::string CCLK = "IO_L1P_CCLK_2";
const std::string INIT_B = "IO_L65P_INIT_B_2";
const std::string PROGRAM_B = "PROGRAM_B_2";
const std::string DONE = "DONE_2";
const std::string DIN = "IO_L3P_D0_DIN_MISO_MISO1_2";
// SUSPEND, TCK, TMS, TDI and TDO use the bare role as their whole name, so each value equals the
// constant's own name.
const std::string SUSPEND = "SUSPEND";
const std::string HSWAPEN = "IO_L1P_HSWAPEN_0";
const std::string TCK = "TCK";
const std::string TMS = "TMS";
const std::string TDI = "TDI";
const std::string TDO = "TDO";
const std::string RDWR_B = "IO_L48N_RDWR_B_VREF_2";
const std::string MOSI = "IO_L3N_MOSI_CSI_B_MISO0_2";
const std::string CSO_B = "IO_L65N_CSO_B_2";
const std::string CSI_B = "IO_L3N_MOSI_CSI_B_MISO0_2";
const std::string D0 = "IO_L3P_D0_DIN_MISO_MISO1_2";
const std::string D1 = "IO_L12P_D1_MISO2_2";
const std::string D2 = "IO_L12N_D2_MISO3_2";
const std::string D3 = "IO_L49P_D3_2";
const std::string D4 = "IO_L49N_D4_2";
const std::string D5 = "IO_L62P_D5_2";
const std::string D6 = "IO_L62N_D6_2";
const std::string D7 = "IO_L48P_D7_2";
const std::string D8 = "IO_L64P_D8_2";
const std::string D9 = "IO_L64N_D9_2";
const std::string D10 = "IO_L13N_D10_2";
const std::string D11 = "IO_L14P_D11_2";
const std::string D12 = "IO_L14N_D12_2";
const std::string D13 = "IO_L30P_GCLK1_D13_2";
const std::string D14 = "IO_L31P_GCLK31_D14_2";
const std::string D15 = "IO_L31N_GCLK30_D15_2";
// The twenty-four address names A0 to A23 follow the sixteen data names D0 to D15.
const std::string A0 = "IO_L45N_A0_M1LDQSN_1";
const std::string A1 = "IO_L45P_A1_M1LDQS_1";
const std::string A2 = "IO_L44N_A2_M1DQ7_1";
const std::string A3 = "IO_L44P_A3_M1DQ6_1";
const std::string A4 = "IO_L38N_A4_M1CLKN_1";
const std::string A5 = "IO_L38P_A5_M1CLK_1";
const std::string A6 = "IO_L37N_A6_M1A1_1";
const std::string A7 = "IO_L37P_A7_M1A0_1";
const std::string A8 = "IO_L36N_A8_M1BA1_1";
const std::string A9 = "IO_L36P_A9_M1BA0_1";
const std::string A10 = "IO_L35N_A10_M1A2_1";
const std::string A11 = "IO_L35P_A11_M1A7_1";
const std::string A12 = "IO_L34N_A12_M1BA2_1";
const std::string A13 = "IO_L34P_A13_M1WE_1";
const std::string A14 = "IO_L33N_A14_M1A4_1";
const std::string A15 = "IO_L33P_A15_M1A10_1";
const std::string A16 = "IO_L32N_A16_M1A9_1";
const std::string A17 = "IO_L32P_A17_M1A8_1";
const std::string A18 = "IO_L31N_A18_M1A12_1";
const std::string A19 = "IO_L31P_A19_M1CKE_1";
const std::string A20 = "IO_L30N_A20_M1A11_1";
const std::string A21 = "IO_L30P_A21_M1RESET_1";
const std::string A22 = "IO_L29N_A22_M1A14_1";
const std::string A23 = "IO_L29P_A23_M1A13_1";
}  // namespace devkw::XSprtnVI::pin

// Further constants of the family
namespace devkw::XSprtnVI::other {
// These constants are strings, so the Num ones compare as text: "101" equals only "101", not
// "0101" and not the number.
const std::string NA = "NA";
const std::string NOPAD_UNCONNECTED = "NOPAD/UNCONNECTED";
const std::string Num101 = "101";
const std::string Num123 = "123";
const std::string Num245 = "245";
const std::string Num267 = "267";
}  // namespace devkw::XSprtnVI::other
