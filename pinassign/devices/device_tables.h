// The built-in device knowledge of the pin-assignment tools: the kinds of table, and the
// keyword constants and tables of every device family.
//
// The knowledge is data. Every constant and table is built before main runs and never changed;
// a reader takes its own copy. Japanese texts are code-page-932 bytes, like every fixed text
// that can reach a file. The pin-assignment step reads only ACycIII_PartPattern and
// ACycIII_PinColumnKeys; the rest is reference content that the tools carry. Read these objects
// only once main has started: they are built at start-up, one family after another, and a
// static of another file could see one still empty.
//
// Names. Tables keep their family-prefixed names (ACycIII_RuleText, CL_Pinout3, ...). The keyword
// constants of a family live in namespace devkw::<family key>, grouped as the vocabulary is:
//   FamilyKey          the family key
//   partkey::          part-number keys (the two FPGA families)
//   package::          package keys (the other families)
//   rule::             rule names
//   pin::              pin names
//   mode::             configuration mode keys
//   other::            further constants (Spartan-6)
// A constant is named by its text where the text is a C++ name. Otherwise "+" becomes P, "-"
// becomes M, blanks and "/" become "_" ("TxOUT0+" is pin::TxOUT0P, "PLL GND" pin::PLL_GND),
// "[COMMA] " becomes "_", a leading digit is spelt out ("3M_TX" is package::ThreeM_TX, "100OHM1"
// pin::OHM100_1, "101" other::Num101), and a rule name reads as the pin and the check it names
// ("BANK1電圧判定" is rule::BANK1_Voltage, "Config：nSTATUSのPullUp" rule::Config_nSTATUS_PullUp,
// "SCLKのIC接続" rule::SCLK_IC). The Spartan-6 pin names are named for the configuration role
// each pin serves (pin::CCLK is "IO_L1P_CCLK_2"), which is why two texts occur twice: pin::DIN
// and pin::D0, pin::MOSI and pin::CSI_B are the same pins. The connector family has two
// "LVDS+"/"LVDS-" pairs, told apart by direction (pin::LVDSP_In, pin::LVDSP_Out). Equal texts
// are always separate constants.
#ifndef CORVANE_PINASSIGN_DEVICES_DEVICE_TABLES_H
#define CORVANE_PINASSIGN_DEVICES_DEVICE_TABLES_H

#include <array>
#include <string>
#include <vector>

// Rows of (part-number pattern with "*" wildcards, package key, match mode), in priority order.
// The FPGA families use their part-number key as the package key.
using PartPatternTable = std::vector<std::array<std::string, 3>>;
// Rows of (family key, rule name, explanation).
using RuleTextTable = std::vector<std::array<std::string, 3>>;
// Rows of (NAME, IOTYPE, SIG, LOGIC, VOLT, SETUMEI), one per pin function.
using PinFunctionTable = std::vector<std::array<std::string, 6>>;
// The NAME of the pin function at each pin (or ball) of a package, from pin 1.
using PackagePinout = std::vector<std::string>;
// Ball names of a grid package, row after row ("A1", "A2", ...).
using BallList = std::vector<std::string>;
// Data keys of pin columns, in column order.
using PinColumnKeys = std::vector<std::string>;
// Fixed slots of (mode-pin pattern, mode name, configuration voltage, mode key); the slots
// after the last mode hold empty strings.
using ConfigModeTable = std::vector<std::array<std::string, 4>>;

// ==============================================================================================
// Family "ACycIII": Cyclone III FPGAs.

// Part-number key
namespace devkw::ACycIII::partkey {
extern const std::string EP3C;
}  // namespace devkw::ACycIII::partkey

extern const PartPatternTable ACycIII_PartPattern;

// Family key
namespace devkw::ACycIII {
extern const std::string FamilyKey;
}  // namespace devkw::ACycIII

// Rule names
namespace devkw::ACycIII::rule {
extern const std::string MSEL_Voltage;
extern const std::string BANK1_Voltage;
extern const std::string BANK2_Voltage;
extern const std::string BANK3_Voltage;
extern const std::string BANK4_Voltage;
extern const std::string BANK5_Voltage;
extern const std::string BANK6_Voltage;
extern const std::string BANK7_Voltage;
extern const std::string BANK8_Voltage;
extern const std::string Config_nSTATUS_PullUp;
extern const std::string Config_CONF_DONE_PullUp;
extern const std::string Config_nCONFIG_PullUp;
extern const std::string Config_nCE;
extern const std::string Config_nCEO;
extern const std::string AS_DATA0;
extern const std::string AS_DATA0_Damper;
extern const std::string AS_DCLK;
extern const std::string AS_nCSO;
extern const std::string AS_ASDO;
extern const std::string PS_DATA0;
extern const std::string PS_DCLK;
extern const std::string PS_nCSO;
extern const std::string PS_ASDO;
extern const std::string AP_DATA;
extern const std::string AP_DCLK;
extern const std::string AP_nRESET;
extern const std::string AP_FLASH_nCE;
extern const std::string AP_nOE;
extern const std::string AP_nAVD;
extern const std::string AP_nWE;
extern const std::string AP_PADD;
extern const std::string JTAG_TDI_PullUp;
extern const std::string JTAG_TMS_PullUp;
extern const std::string JTAG_TCK_PullDown;
extern const std::string ConfigMode;
extern const std::string AS_ConfigVoltage;
extern const std::string AP_SameFlash;
}  // namespace devkw::ACycIII::rule

extern const RuleTextTable ACycIII_RuleText;

extern const PinColumnKeys ACycIII_PinColumnKeys;

// Pin names
namespace devkw::ACycIII::pin {
extern const std::string nSTATUS;
extern const std::string CONF_DONE;
extern const std::string nCONFIG;
extern const std::string nCE;
extern const std::string FLASH_nCE_nCSO;
extern const std::string DATA1_ASDO;
extern const std::string DATA0;
extern const std::string nCEO;
extern const std::string DCLK;
extern const std::string MSEL0;
extern const std::string MSEL1;
extern const std::string MSEL2;
extern const std::string MSEL3;
extern const std::string TCK;
extern const std::string TMS;
extern const std::string TDI;
extern const std::string TDO;
extern const std::string nRESET;
extern const std::string nOE;
extern const std::string nAVD;
extern const std::string nWE;
}  // namespace devkw::ACycIII::pin

// Configuration mode keys
namespace devkw::ACycIII::mode {
extern const std::string AS;
extern const std::string AP;
extern const std::string PS;
extern const std::string PP;
}  // namespace devkw::ACycIII::mode

extern const ConfigModeTable ACycIII_ConfigMode;

// ==============================================================================================
// Family "XSprtnVI": Spartan-6 FPGAs.

// Part-number key
namespace devkw::XSprtnVI::partkey {
extern const std::string XC6SLX;
}  // namespace devkw::XSprtnVI::partkey

extern const PartPatternTable XSprtnVI_PartPattern;

// Family key
namespace devkw::XSprtnVI {
extern const std::string FamilyKey;
}  // namespace devkw::XSprtnVI

// Rule names
namespace devkw::XSprtnVI::rule {
extern const std::string MSEL_Voltage;
extern const std::string BANK1_Voltage;
extern const std::string BANK2_Voltage;
extern const std::string BANK3_Voltage;
extern const std::string BANK4_Voltage;
extern const std::string BANK5_Voltage;
extern const std::string BANK6_Voltage;
extern const std::string BANK7_Voltage;
extern const std::string BANK8_Voltage;
extern const std::string CCLK_PU;
extern const std::string CCLK_PD;
extern const std::string CCLK_IC;
extern const std::string INIT_B_PU;
extern const std::string PROGRAM_B_PU;
extern const std::string DONE_PU;
extern const std::string SUSPEND_DirectL;
extern const std::string SUSPEND_IC;
extern const std::string SUSPEND_PD;
extern const std::string HSWAPEN_DirectL;
extern const std::string HSWAPEN_IC;
extern const std::string HSWAPEN_PD;
extern const std::string JTAG_TDI_CN;
extern const std::string JTAG_TMS_CN;
extern const std::string JTAG_TCK_CN;
extern const std::string JTAG_TDO_CN;
extern const std::string MSerial_DIN_IC;
extern const std::string MSerial_MOSI_IC;
extern const std::string MSelMAP_DONE_IC;
extern const std::string MSelMAP_INIT_B_IC;
extern const std::string SSerial_DIN_IC;
extern const std::string SSerial_DONE_IC;
extern const std::string SSerial_INIT_B_IC;
extern const std::string SSelMAP_DONE_IC;
extern const std::string ConfigMode;
extern const std::string AS_ConfigVoltage;
extern const std::string AP_SameFlash;
}  // namespace devkw::XSprtnVI::rule

extern const RuleTextTable XSprtnVI_RuleText;

extern const PinColumnKeys XSprtnVI_PinColumnKeys;

// Configuration mode keys
namespace devkw::XSprtnVI::mode {
extern const std::string MasterSerial;
extern const std::string MasterSelectMAP;
extern const std::string SlaveSelectMAP;
extern const std::string SlaveSerial;
}  // namespace devkw::XSprtnVI::mode

extern const ConfigModeTable XSprtnVI_ConfigMode;

// Pin names
namespace devkw::XSprtnVI::pin {
extern const std::string M0;
extern const std::string M1;
extern const std::string CCLK;
extern const std::string INIT_B;
extern const std::string PROGRAM_B;
extern const std::string DONE;
extern const std::string DIN;
extern const std::string SUSPEND;
extern const std::string HSWAPEN;
extern const std::string TCK;
extern const std::string TMS;
extern const std::string TDI;
extern const std::string TDO;
extern const std::string RDWR_B;
extern const std::string MOSI;
extern const std::string CSO_B;
extern const std::string CSI_B;
extern const std::string D0;
extern const std::string D1;
extern const std::string D2;
extern const std::string D3;
extern const std::string D4;
extern const std::string D5;
extern const std::string D6;
extern const std::string D7;
extern const std::string D8;
extern const std::string D9;
extern const std::string D10;
extern const std::string D11;
extern const std::string D12;
extern const std::string D13;
extern const std::string D14;
extern const std::string D15;
extern const std::string A0;
extern const std::string A1;
extern const std::string A2;
extern const std::string A3;
extern const std::string A4;
extern const std::string A5;
extern const std::string A6;
extern const std::string A7;
extern const std::string A8;
extern const std::string A9;
extern const std::string A10;
extern const std::string A11;
extern const std::string A12;
extern const std::string A13;
extern const std::string A14;
extern const std::string A15;
extern const std::string A16;
extern const std::string A17;
extern const std::string A18;
extern const std::string A19;
extern const std::string A20;
extern const std::string A21;
extern const std::string A22;
extern const std::string A23;
}  // namespace devkw::XSprtnVI::pin

// Further constants
namespace devkw::XSprtnVI::other {
extern const std::string NA;
extern const std::string NOPAD_UNCONNECTED;
extern const std::string Num101;
extern const std::string Num123;
extern const std::string Num245;
extern const std::string Num267;
}  // namespace devkw::XSprtnVI::other

// ==============================================================================================
// Family "MEM": SPI serial flash memories.

// Family key
namespace devkw::MEM {
extern const std::string FamilyKey;
}  // namespace devkw::MEM

// Rule names
namespace devkw::MEM::rule {
extern const std::string SCLK_IC;
extern const std::string SCLK_PullUp;
extern const std::string SI_IC;
extern const std::string SO_IC;
extern const std::string nCS_IC;
extern const std::string nCS_PullUp;
extern const std::string nHOLD_IC;
extern const std::string nHOLD_PullUp;
extern const std::string nWP_PullDown;
extern const std::string nWP_IC;
}  // namespace devkw::MEM::rule

extern const RuleTextTable MEM_RuleText;

// Package keys
namespace devkw::MEM::package {
extern const std::string M25_M95_BR25_SO8;
extern const std::string GD25_SO8;
extern const std::string EPCS_SO8;
extern const std::string N25Q_F4;
extern const std::string N25Q_F6_8;
extern const std::string N25Q_SO16;
extern const std::string MT25Q_SO16;
extern const std::string N25Q_SCSE;
extern const std::string N25Q_12;
extern const std::string MT25Q_12;
extern const std::string N25Q_14_4x6;
}  // namespace devkw::MEM::package

extern const PartPatternTable MEM_PartPattern;

// Pin names
namespace devkw::MEM::pin {
extern const std::string nCS;
extern const std::string nWP;
extern const std::string nHOLD;
extern const std::string nRESET;
extern const std::string SO;
extern const std::string VSS;
extern const std::string SI;
extern const std::string SCLK;
extern const std::string DQ0;
extern const std::string DQ1;
extern const std::string DQ2;
extern const std::string DQ2_nWP;
extern const std::string DQ2_nWP_VPP;
extern const std::string DQ3;
extern const std::string DQ3_nHOLD;
extern const std::string DQ3_nRESET_nHOLD;
extern const std::string VPP;
extern const std::string VCC;
extern const std::string NC;
extern const std::string DNU_nRESET;
extern const std::string DNU;
}  // namespace devkw::MEM::pin

extern const PinFunctionTable MEM_PinFunction1;

extern const PinFunctionTable MEM_PinFunction2;

extern const PackagePinout MEM_Pinout1;
extern const PackagePinout MEM_Pinout2;
extern const PackagePinout MEM_Pinout3;
extern const PackagePinout MEM_Pinout4;
extern const PackagePinout MEM_Pinout5;
extern const PackagePinout MEM_Pinout6;
extern const PackagePinout MEM_Pinout7;
extern const PackagePinout MEM_Pinout8;
extern const PackagePinout MEM_Pinout9;
extern const PackagePinout MEM_Pinout10;
extern const PackagePinout MEM_Pinout11;

extern const PinColumnKeys MEM_PinColumnKeys;

// ==============================================================================================
// Family "TOREX": regulators and DC-DC converter modules.

// Family key
namespace devkw::TOREX {
extern const std::string FamilyKey;
}  // namespace devkw::TOREX

// Rule names
namespace devkw::TOREX::rule {
extern const std::string CE_IC;
extern const std::string CEMODE_IC;
}  // namespace devkw::TOREX::rule

extern const RuleTextTable TOREX_RuleText;

// Package keys
namespace devkw::TOREX::package {
extern const std::string XCL101;
extern const std::string XCL213_4;
extern const std::string XCL201_2_5_7;
extern const std::string XCL205_7_CR;
extern const std::string XCL208_9;
extern const std::string XCL62xx_M;
extern const std::string XCL6202_M;
extern const std::string XCL6203_M;
extern const std::string XCL6214_M;
extern const std::string XCL6220_2_P;
extern const std::string XCL6223_P;
extern const std::string XCL6220_E;
extern const std::string XCL6222_E;
extern const std::string XCL6220_Q;
extern const std::string XCL6223_9;
extern const std::string XCL62xx_G;
extern const std::string XCL62xx_N;
extern const std::string XCL62xx_7;
extern const std::string XCL6201_2_P;
extern const std::string XCL6203_P;
extern const std::string XCL6201_T;
extern const std::string XCL6203_T;
extern const std::string XCL6201_L;
extern const std::string XCL62xx_D;
extern const std::string XCL6202_F;
extern const std::string XCL6203_F;
extern const std::string XCL6120_HR;
extern const std::string XCL6120_NR;
}  // namespace devkw::TOREX::package

extern const PartPatternTable TOREX_PartPattern;

// Pin names
namespace devkw::TOREX::pin {
extern const std::string PVSS;
extern const std::string AVSS;
extern const std::string LX;
extern const std::string CE;
extern const std::string CE_MODE;
extern const std::string VOUT;
extern const std::string L1;
extern const std::string L2;
extern const std::string VIN;
extern const std::string VSS;
extern const std::string VCC;
extern const std::string NC;
}  // namespace devkw::TOREX::pin

extern const PinFunctionTable TOREX_PinFunction;

extern const PackagePinout TOREX_Pinout1;
extern const PackagePinout TOREX_Pinout2;
extern const PackagePinout TOREX_Pinout3;
extern const PackagePinout TOREX_Pinout4;
extern const PackagePinout TOREX_Pinout5;
extern const PackagePinout TOREX_Pinout6;
extern const PackagePinout TOREX_Pinout7;
extern const PackagePinout TOREX_Pinout8;
extern const PackagePinout TOREX_Pinout9;
extern const PackagePinout TOREX_Pinout10;
extern const PackagePinout TOREX_Pinout11;
extern const PackagePinout TOREX_Pinout12;
extern const PackagePinout TOREX_Pinout13;
extern const PackagePinout TOREX_Pinout14;
extern const PackagePinout TOREX_Pinout15;
extern const PackagePinout TOREX_Pinout16;
extern const PackagePinout TOREX_Pinout17;
extern const PackagePinout TOREX_Pinout18;
extern const PackagePinout TOREX_Pinout19;
extern const PackagePinout TOREX_Pinout20;
extern const PackagePinout TOREX_Pinout21;
extern const PackagePinout TOREX_Pinout22;
extern const PackagePinout TOREX_Pinout23;
extern const PackagePinout TOREX_Pinout24;
extern const PackagePinout TOREX_Pinout25;
extern const PackagePinout TOREX_Pinout26;
extern const PackagePinout TOREX_Pinout27;

// ==============================================================================================
// Family "CL": LVDS serializers and deserializers.

// Package keys
namespace devkw::CL::package {
extern const std::string THC63LVD_VFBGA49_TX;
extern const std::string THC63LVD_TSSOP56_TX;
extern const std::string THC63LVD_TSSOP56_RX;
extern const std::string DS90CR285_7_TSSOP56;
extern const std::string DS90CR286_8_TSSOP56;
extern const std::string DS90CR216_TSSOP48_TX;
extern const std::string DS90CR285_7_FBGA64_TX;
extern const std::string DS90CR286_8_FBGA64_RX;
}  // namespace devkw::CL::package

extern const PartPatternTable CL_PartPattern;

// Family key
namespace devkw::CL {
extern const std::string FamilyKey;
}  // namespace devkw::CL

// Rule names
namespace devkw::CL::rule {
extern const std::string TxIN_IC;
extern const std::string TxCLKIN_IC;
extern const std::string RxOUT_IC;
extern const std::string RxCLKOUT_IC;
extern const std::string RF_IC;
extern const std::string RS_IC;
extern const std::string nPWRDWN_IC;
}  // namespace devkw::CL::rule

extern const RuleTextTable CL_RuleText;

// Pin names
namespace devkw::CL::pin {
extern const std::string GND;
extern const std::string VCC;
extern const std::string IOVCC;
extern const std::string PLL_GND;
extern const std::string PLL_VCC;
extern const std::string LVDS_GND;
extern const std::string LVDS_VCC;
extern const std::string RS;
extern const std::string R_F;
extern const std::string nPWR_DWN;
extern const std::string TxOUT0P;
extern const std::string TxOUT0M;
extern const std::string TxOUT1P;
extern const std::string TxOUT1M;
extern const std::string TxOUT2P;
extern const std::string TxOUT2M;
extern const std::string TxOUT3P;
extern const std::string TxOUT3M;
extern const std::string TxCLKOUTP;
extern const std::string TxCLKOUTM;
extern const std::string TxIN;
extern const std::string TxCLK_IN;
extern const std::string RxIN0P;
extern const std::string RxIN0M;
extern const std::string RxIN1P;
extern const std::string RxIN1M;
extern const std::string RxIN2P;
extern const std::string RxIN2M;
extern const std::string RxIN3P;
extern const std::string RxIN3M;
extern const std::string RxCLKINP;
extern const std::string RxCLKINM;
extern const std::string RxOUT;
extern const std::string RxCLK_OUT;
extern const std::string NC;
}  // namespace devkw::CL::pin

extern const PinFunctionTable CL_PinFunction;

extern const BallList CL_BallList1;

extern const BallList CL_BallList2;

extern const PackagePinout CL_Pinout1;
extern const PackagePinout CL_Pinout2;
extern const PackagePinout CL_Pinout3;
extern const PackagePinout CL_Pinout4;
extern const PackagePinout CL_Pinout5;
extern const PackagePinout CL_Pinout6;

// ==============================================================================================
// Family "CLCN": 26-pin LVDS cable connectors.

// Package keys
namespace devkw::CLCN::package {
extern const std::string HDR_TX;
extern const std::string ThreeM_TX;
}  // namespace devkw::CLCN::package

extern const PartPatternTable CLCN_PartPattern;

// Family key
namespace devkw::CLCN {
extern const std::string FamilyKey;
}  // namespace devkw::CLCN

// Rule names
namespace devkw::CLCN::rule {
extern const std::string XxP_IC;
extern const std::string XxM_IC;
extern const std::string YxP_IC;
extern const std::string YxM_IC;
extern const std::string ZxP_IC;
extern const std::string ZxM_IC;
extern const std::string SERTFGP_IC;
extern const std::string SERTFGM_IC;
extern const std::string SERTCP_IC;
extern const std::string SERTCM_IC;
extern const std::string CCxP_IC;
extern const std::string CCxM_IC;
extern const std::string Termination100OHM;
}  // namespace devkw::CLCN::rule

extern const RuleTextTable CLCN_RuleText;

// Pin names
namespace devkw::CLCN::pin {
extern const std::string SHIELD;
extern const std::string LVDSP_In;
extern const std::string LVDSM_In;
extern const std::string LVDS;
extern const std::string LVDSP_Out;
extern const std::string LVDSM_Out;
extern const std::string X0P;
extern const std::string X0M;
extern const std::string X1P;
extern const std::string X1M;
extern const std::string X2P;
extern const std::string X2M;
extern const std::string X3P;
extern const std::string X3M;
extern const std::string XCLKP;
extern const std::string XCLKM;
extern const std::string Y0P;
extern const std::string Y0M;
extern const std::string Y1P;
extern const std::string Y1M;
extern const std::string Y2P;
extern const std::string Y2M;
extern const std::string Y3P;
extern const std::string Y3M;
extern const std::string YCLKP;
extern const std::string YCLKM;
extern const std::string Z0P;
extern const std::string Z0M;
extern const std::string Z1P;
extern const std::string Z1M;
extern const std::string Z2P;
extern const std::string Z2M;
extern const std::string Z3P;
extern const std::string Z3M;
extern const std::string ZCLKP;
extern const std::string ZCLKM;
extern const std::string OHM100_1;
extern const std::string OHM100_2;
extern const std::string CC1P;
extern const std::string CC1M;
extern const std::string CC2P;
extern const std::string CC2M;
extern const std::string CC3P;
extern const std::string CC3M;
extern const std::string CC4P;
extern const std::string CC4M;
extern const std::string SerTCP;
extern const std::string SerTCM;
extern const std::string SerTFGP;
extern const std::string SerTFGM;
extern const std::string NC;
}  // namespace devkw::CLCN::pin

extern const PinFunctionTable CLCN_PinFunction;

extern const PackagePinout CLCN_Pinout1;
extern const PackagePinout CLCN_Pinout2;
extern const PackagePinout CLCN_Pinout3;
extern const PackagePinout CLCN_Pinout4;

#endif
