// Family "CLCN": 26-pin LVDS cable connectors. Its keyword constants and tables, in the
// order they are built.
#include "pinassign/devices/device_tables.h"

#include "model/keywords.h"
#include "platform/encoding.h"

namespace {
namespace package = devkw::CLCN::package;
namespace rule = devkw::CLCN::rule;
namespace pin = devkw::CLCN::pin;
namespace io = kw::iotype;
namespace sig = kw::sigkind;
namespace logic = kw::logic;
using devkw::CLCN::FamilyKey;
using kw::matchmode::AsterSplit0;
using platform::Cp932;
}  // namespace

// Package keys
namespace devkw::CLCN::package {
// Package keys are the second column of CLCN_PartPattern, and two pattern rows lead to each of
// them.
const std::string HDR_TX = "HDR_TX";
const std::string ThreeM_TX = "3M_TX";
}  // namespace devkw::CLCN::package

// Unlike the CL rows, none of these four patterns holds a '*'. Rows are in priority order and all
// use the same match mode. Nothing in this file ties either key to one of the four pinouts below.
const PartPatternTable CLCN_PartPattern = {
    {"HDR-EC26", package::HDR_TX, AsterSplit0},
    {"HDR-EA26", package::HDR_TX, AsterSplit0},
    {"10226", package::ThreeM_TX, AsterSplit0},
    {"12226", package::ThreeM_TX, AsterSplit0},
};

// Family key
namespace devkw::CLCN {
// Copied into the first column of every CLCN_RuleText row. As with every table here, CLCN_RuleText
// must stay below the constants it copies, because one file's constants are built in written
// order.
const std::string FamilyKey = "CLCN";
}  // namespace devkw::CLCN

// Rule names
namespace devkw::CLCN::rule {
// Each rule text is converted by Cp932 and keys exactly one CLCN_RuleText row. Twelve of the
// thirteen are a name followed by the IC-connection suffix.
const std::string XxP_IC = Cp932("XxPのIC接続");
const std::string XxM_IC = Cp932("XxMのIC接続");
const std::string YxP_IC = Cp932("YxPのIC接続");
const std::string YxM_IC = Cp932("YxMのIC接続");
const std::string ZxP_IC = Cp932("ZxPのIC接続");
const std::string ZxM_IC = Cp932("ZxMのIC接続");
// The rule text writes SERTFG in upper case, while the pin texts are SerTFG+ and SerTFG-; the two
// are spelt separately.
const std::string SERTFGP_IC = Cp932("SERTFGPのIC接続");
const std::string SERTFGM_IC = Cp932("SERTFGMのIC接続");
const std::string SERTCP_IC = Cp932("SERTCPのIC接続");
const std::string SERTCM_IC = Cp932("SERTCMのIC接続");
// This text and the next have a blank after CC, unlike the CC1+ to CC4- pin texts.
const std::string CCxP_IC = Cp932("CC xPのIC接続");
const std::string CCxM_IC = Cp932("CC xMのIC接続");
// The only rule not of the IC-connection kind; it concerns the two 100OHM pins.
const std::string Termination100OHM = Cp932("100OHM終端接続");
}  // namespace devkw::CLCN::rule

// Ten explanations ask for an IC_O/IO terminal. The SERTC pair asks for IC_I/IO, in line with
// SerTC+ and SerTC- being io::Out rows of CLCN_PinFunction. The termination rule asks that a
// 100OHM pin be connected through 100 ohms to the opposite 100OHM pin. CLCN_Pinout3 and
// CLCN_Pinout4 place those pins at 7 and 20.
const RuleTextTable CLCN_RuleText = {
    {FamilyKey, rule::XxP_IC, Cp932("IC_O/IO端子に接続されていること。")},
    {FamilyKey, rule::XxM_IC, Cp932("IC_O/IO端子に接続されていること。")},
    {FamilyKey, rule::YxP_IC, Cp932("IC_O/IO端子に接続されていること。")},
    {FamilyKey, rule::YxM_IC, Cp932("IC_O/IO端子に接続されていること。")},
    {FamilyKey, rule::ZxP_IC, Cp932("IC_O/IO端子に接続されていること。")},
    {FamilyKey, rule::ZxM_IC, Cp932("IC_O/IO端子に接続されていること。")},
    {FamilyKey, rule::SERTFGP_IC, Cp932("IC_O/IO端子に接続されていること。")},
    {FamilyKey, rule::SERTFGM_IC, Cp932("IC_O/IO端子に接続されていること。")},
    {FamilyKey, rule::SERTCP_IC, Cp932("IC_I/IO端子に接続されていること。")},
    {FamilyKey, rule::SERTCM_IC, Cp932("IC_I/IO端子に接続されていること。")},
    {FamilyKey, rule::CCxP_IC, Cp932("IC_O/IO端子に接続されていること。")},
    {FamilyKey, rule::CCxM_IC, Cp932("IC_O/IO端子に接続されていること。")},
    {FamilyKey, rule::Termination100OHM,
     Cp932("100OHMを介して反対の100OHM端子に接続されていること。")},
};

// Pin names
namespace devkw::CLCN::pin {
const std::string SHIELD = "SHIELD";
// Shares its text with LVDSP_Out, and the In row comes first in CLCN_PinFunction. A first-match
// lookup by text alone therefore finds direction In; only the constant tells the two apart.
const std::string LVDSP_In = "LVDS+";
const std::string LVDSM_In = "LVDS-";
// Stands at pins 10, 12, 23 and 25 of CLCN_Pinout1, where the assignments disagree on polarity.
// CLCN_Pinout2 puts CC2+ and CC4+ at pins 10 and 12, while CLCN_Pinout4 puts Z2- and Z3- there.
const std::string LVDS = "LVDS";
const std::string LVDSP_Out = "LVDS+";
const std::string LVDSM_Out = "LVDS-";
// X pins appear only in CLCN_Pinout2, Z pins only in CLCN_Pinout4, and Y pins in both CLCN_Pinout3
// and CLCN_Pinout4.
const std::string X0P = "X0+";
const std::string X0M = "X0-";
const std::string X1P = "X1+";
const std::string X1M = "X1-";
const std::string X2P = "X2+";
const std::string X2M = "X2-";
const std::string X3P = "X3+";
const std::string X3M = "X3-";
const std::string XCLKP = "XCLK+";
const std::string XCLKM = "XCLK-";
const std::string Y0P = "Y0+";
const std::string Y0M = "Y0-";
const std::string Y1P = "Y1+";
const std::string Y1M = "Y1-";
const std::string Y2P = "Y2+";
const std::string Y2M = "Y2-";
const std::string Y3P = "Y3+";
const std::string Y3M = "Y3-";
const std::string YCLKP = "YCLK+";
const std::string YCLKM = "YCLK-";
const std::string Z0P = "Z0+";
const std::string Z0M = "Z0-";
const std::string Z1P = "Z1+";
const std::string Z1M = "Z1-";
const std::string Z2P = "Z2+";
const std::string Z2M = "Z2-";
const std::string Z3P = "Z3+";
const std::string Z3M = "Z3-";
const std::string ZCLKP = "ZCLK+";
const std::string ZCLKM = "ZCLK-";
// The two 100OHM rows are io::IO with sig::SIG, the only bidirectional rows of the family. Both
// pinouts that use them put OHM100_1 at pin 7 and OHM100_2 at pin 20.
const std::string OHM100_1 = "100OHM1";
const std::string OHM100_2 = "100OHM2";
// CC pairs appear only in CLCN_Pinout2, at pins 9 to 12 and 22 to 25.
const std::string CC1P = "CC1+";
const std::string CC1M = "CC1-";
const std::string CC2P = "CC2+";
const std::string CC2M = "CC2-";
const std::string CC3P = "CC3+";
const std::string CC3M = "CC3-";
const std::string CC4P = "CC4+";
const std::string CC4M = "CC4-";
// SerTC+ is io::Out and sits at pin 7 of CLCN_Pinout2, with SerTC- at pin 20. At those pins
// CLCN_Pinout1 has the LVDS pair of direction Out.
const std::string SerTCP = "SerTC+";
const std::string SerTCM = "SerTC-";
// The SerTFG pair is direction In and sits only in CLCN_Pinout2: SerTFG- at pin 8, SerTFG+ at pin
// 21.
const std::string SerTFGP = "SerTFG+";
const std::string SerTFGM = "SerTFG-";
// Used only by CLCN_Pinout3, at pins 8 to 12 and 21 to 25, where CLCN_Pinout4 carries the Z link.
const std::string NC = "NC";
}  // namespace devkw::CLCN::pin

// One row per pin constant, in declaration order, 51 in all. SHIELD is given the ground form of
// sig::POW with LOGIC L, every other row leaves LOGIC empty, and no row fills VOLT.
const PinFunctionTable CLCN_PinFunction = {
    {pin::SHIELD, io::In, sig::POW, logic::L, "", "Ground"},
    {pin::LVDSP_In, io::In, sig::LVDSPlus, "", "", "LVDS data output +"},
    {pin::LVDSM_In, io::In, sig::LVDSMinus, "", "", "LVDS data output -"},
    {pin::LVDS, io::In, sig::LVDS, "", "", "LVDS data output + or -"},
    {pin::LVDSP_Out, io::Out, sig::LVDSPlus, "", "", "LVDS data input +"},
    {pin::LVDSM_Out, io::Out, sig::LVDSMinus, "", "", "LVDS data input -"},
    {pin::X0P, io::In, sig::LVDSPlus, "", "", "LVDS data input +"},
    {pin::X0M, io::In, sig::LVDSMinus, "", "", "LVDS data input -"},
    {pin::X1P, io::In, sig::LVDSPlus, "", "", "LVDS data input +"},
    {pin::X1M, io::In, sig::LVDSMinus, "", "", "LVDS data input -"},
    {pin::X2P, io::In, sig::LVDSPlus, "", "", "LVDS data input +"},
    {pin::X2M, io::In, sig::LVDSMinus, "", "", "LVDS data input -"},
    {pin::X3P, io::In, sig::LVDSPlus, "", "", "LVDS data input +"},
    {pin::X3M, io::In, sig::LVDSMinus, "", "", "LVDS data input -"},
    {pin::XCLKP, io::In, sig::LVDSPlus, "", "", "LVDS clock input +"},
    {pin::XCLKM, io::In, sig::LVDSMinus, "", "", "LVDS clock input -"},
    {pin::Y0P, io::In, sig::LVDSPlus, "", "", "LVDS data input +"},
    {pin::Y0M, io::In, sig::LVDSMinus, "", "", "LVDS data input -"},
    {pin::Y1P, io::In, sig::LVDSPlus, "", "", "LVDS data input +"},
    {pin::Y1M, io::In, sig::LVDSMinus, "", "", "LVDS data input -"},
    {pin::Y2P, io::In, sig::LVDSPlus, "", "", "LVDS data input +"},
    {pin::Y2M, io::In, sig::LVDSMinus, "", "", "LVDS data input -"},
    {pin::Y3P, io::In, sig::LVDSPlus, "", "", "LVDS data input +"},
    {pin::Y3M, io::In, sig::LVDSMinus, "", "", "LVDS data input -"},
    {pin::YCLKP, io::In, sig::LVDSPlus, "", "", "LVDS clock input +"},
    {pin::YCLKM, io::In, sig::LVDSMinus, "", "", "LVDS clock input -"},
    {pin::Z0P, io::In, sig::LVDSPlus, "", "", "LVDS data input +"},
    {pin::Z0M, io::In, sig::LVDSMinus, "", "", "LVDS data input -"},
    {pin::Z1P, io::In, sig::LVDSPlus, "", "", "LVDS data input +"},
    {pin::Z1M, io::In, sig::LVDSMinus, "", "", "LVDS data input -"},
    {pin::Z2P, io::In, sig::LVDSPlus, "", "", "LVDS data input +"},
    {pin::Z2M, io::In, sig::LVDSMinus, "", "", "LVDS data input -"},
    {pin::Z3P, io::In, sig::LVDSPlus, "", "", "LVDS data input +"},
    {pin::Z3M, io::In, sig::LVDSMinus, "", "", "LVDS data input -"},
    {pin::ZCLKP, io::In, sig::LVDSPlus, "", "", "LVDS clock input +"},
    {pin::ZCLKM, io::In, sig::LVDSMinus, "", "", "LVDS clock input -"},
    {pin::OHM100_1, io::IO, sig::SIG, "", "", "100ohm"},
    {pin::OHM100_2, io::IO, sig::SIG, "", "", "100ohm"},
    {pin::CC1P, io::In, sig::LVDSPlus, "", "", "CC1 data input +"},
    {pin::CC1M, io::In, sig::LVDSMinus, "", "", "CC1 data input -"},
    {pin::CC2P, io::In, sig::LVDSPlus, "", "", "CC2 data input +"},
    {pin::CC2M, io::In, sig::LVDSMinus, "", "", "CC2 data input -"},
    {pin::CC3P, io::In, sig::LVDSPlus, "", "", "CC3 data input +"},
    {pin::CC3M, io::In, sig::LVDSMinus, "", "", "CC3 data input -"},
    {pin::CC4P, io::In, sig::LVDSPlus, "", "", "CC4 data input +"},
    {pin::CC4M, io::In, sig::LVDSMinus, "", "", "CC4 data input -"},
    {pin::SerTCP, io::Out, sig::LVDSPlus, "", "", "UART RX data output +"},
    {pin::SerTCM, io::Out, sig::LVDSMinus, "", "", "UART RX data output -"},
    {pin::SerTFGP, io::In, sig::LVDSPlus, "", "", "UART TX data input +"},
    {pin::SerTFGM, io::In, sig::LVDSMinus, "", "", "UART TX data input -"},
    {pin::NC, io::NC, sig::NC, "", "", "Not connect"},
};

// The four pinouts of the connector. The first gives the polarity of each pin; pins 7 and 20
// carry the pair of direction "Out", every other "LVDS+"/"LVDS-" the pair of direction "In".
// The others give one assignment each: the X link with the serial and CC pairs, the Y link
// alone, and the Y and Z links.
// clang-format off
const PackagePinout CLCN_Pinout1 = {
    // Pins 1 to 13
    pin::SHIELD, pin::LVDSM_In, pin::LVDSM_In, pin::LVDSM_In, pin::LVDSM_In, pin::LVDSM_In,
    pin::LVDSP_Out, pin::LVDSM_In, pin::LVDSM_In, pin::LVDS, pin::LVDSM_In, pin::LVDS, pin::SHIELD,
    // Pins 14 to 26
    pin::SHIELD, pin::LVDSP_In, pin::LVDSP_In, pin::LVDSP_In, pin::LVDSP_In, pin::LVDSP_In,
    pin::LVDSM_Out, pin::LVDSP_In, pin::LVDSP_In, pin::LVDS, pin::LVDSP_In, pin::LVDS, pin::SHIELD,
};
// Each pinout holds 26 names, with index 0 as pin 1. Pins 1, 13, 14 and 26 are SHIELD in all four.
// Pin n and pin n + 13 carry the two halves of one pair, so pin 2 is X0- and pin 15 is X0+.
const PackagePinout CLCN_Pinout2 = {
    // Pins 1 to 13
    pin::SHIELD, pin::X0M, pin::X1M, pin::X2M, pin::XCLKM, pin::X3M, pin::SerTCP, pin::SerTFGM,
    pin::CC1M, pin::CC2P, pin::CC3M, pin::CC4P, pin::SHIELD,
    // Pins 14 to 26
    pin::SHIELD, pin::X0P, pin::X1P, pin::X2P, pin::XCLKP, pin::X3P, pin::SerTCM, pin::SerTFGP,
    pin::CC1P, pin::CC2M, pin::CC3P, pin::CC4M, pin::SHIELD,
};
// Pins 2 to 7 and 15 to 20 match CLCN_Pinout4 exactly; the remaining signal pins are NC.
const PackagePinout CLCN_Pinout3 = {
    // Pins 1 to 13
    pin::SHIELD, pin::Y0M, pin::Y1M, pin::Y2M, pin::YCLKM, pin::Y3M, pin::OHM100_1, pin::NC,
    pin::NC, pin::NC, pin::NC, pin::NC, pin::SHIELD,
    // Pins 14 to 26
    pin::SHIELD, pin::Y0P, pin::Y1P, pin::Y2P, pin::YCLKP, pin::Y3P, pin::OHM100_2, pin::NC,
    pin::NC, pin::NC, pin::NC, pin::NC, pin::SHIELD,
};
// The Z link keeps the order of the Y link, with its clock pair fourth and Z3 last, at pins 8 to
// 12 and 21 to 25.
const PackagePinout CLCN_Pinout4 = {
    // Pins 1 to 13
    pin::SHIELD, pin::Y0M, pin::Y1M, pin::Y2M, pin::YCLKM, pin::Y3M, pin::OHM100_1, pin::Z0M,
    pin::Z1M, pin::Z2M, pin::ZCLKM, pin::Z3M, pin::SHIELD,
    // Pins 14 to 26
    pin::SHIELD, pin::Y0P, pin::Y1P, pin::Y2P, pin::YCLKP, pin::Y3P, pin::OHM100_2, pin::Z0P,
    pin::Z1P, pin::Z2P, pin::ZCLKP, pin::Z3P, pin::SHIELD,
};
// clang-format on
