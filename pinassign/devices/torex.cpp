// Family "TOREX": regulators and DC-DC converter modules. Its keyword constants and tables,
// in the order they are built.
#include "pinassign/devices/device_tables.h"

#include "model/keywords.h"
#include "platform/encoding.h"

namespace {
namespace package = devkw::TOREX::package;
namespace rule = devkw::TOREX::rule;
namespace pin = devkw::TOREX::pin;
namespace io = kw::iotype;
namespace sig = kw::sigkind;
namespace logic = kw::logic;
using devkw::TOREX::FamilyKey;
using kw::matchmode::AsterCount0;
using kw::matchmode::AsterSplit0;
using platform::Cp932;
}  // namespace

// Family key
namespace devkw::TOREX {
// Both rows of TOREX_RuleText start with this key.
const std::string FamilyKey = "TOREX";
}  // namespace devkw::TOREX

// Rule names
namespace devkw::TOREX::rule {
// Both rule names are run through Cp932. The pin constant CE_MODE holds CE/MODE, while this rule
// name writes CEMODE with no separator.
const std::string CE_IC = Cp932("CEのIC接続");
const std::string CEMODE_IC = Cp932("CEMODEのIC接続");
}  // namespace devkw::TOREX::rule

// Two rows with the same text, naming IC_O/IO/PU/DirectH, which lists PU where the MEM nHOLD rule
// does not; only the rule name tells the two rows apart.
const RuleTextTable TOREX_RuleText = {
    {FamilyKey, rule::CE_IC, Cp932("IC_O/IO/PU/DirectH端子に接続されていること。")},
    {FamilyKey, rule::CEMODE_IC, Cp932("IC_O/IO/PU/DirectH端子に接続されていること。")},
};

// Package keys
namespace devkw::TOREX::package {
// Twenty-eight keys, each string equal to its constant's name; TOREX_PartPattern below maps part
// patterns onto them.
const std::string XCL101 = "XCL101";
const std::string XCL213_4 = "XCL213_4";
const std::string XCL201_2_5_7 = "XCL201_2_5_7";
const std::string XCL205_7_CR = "XCL205_7_CR";
const std::string XCL208_9 = "XCL208_9";
const std::string XCL62xx_M = "XCL62xx_M";
const std::string XCL6202_M = "XCL6202_M";
const std::string XCL6203_M = "XCL6203_M";
const std::string XCL6214_M = "XCL6214_M";
const std::string XCL6220_2_P = "XCL6220_2_P";
const std::string XCL6223_P = "XCL6223_P";
const std::string XCL6220_E = "XCL6220_E";
const std::string XCL6222_E = "XCL6222_E";
const std::string XCL6220_Q = "XCL6220_Q";
const std::string XCL6223_9 = "XCL6223_9";
const std::string XCL62xx_G = "XCL62xx_G";
const std::string XCL62xx_N = "XCL62xx_N";
const std::string XCL62xx_7 = "XCL62xx_7";
const std::string XCL6201_2_P = "XCL6201_2_P";
const std::string XCL6203_P = "XCL6203_P";
const std::string XCL6201_T = "XCL6201_T";
const std::string XCL6203_T = "XCL6203_T";
const std::string XCL6201_L = "XCL6201_L";
const std::string XCL62xx_D = "XCL62xx_D";
const std::string XCL6202_F = "XCL6202_F";
const std::string XCL6203_F = "XCL6203_F";
const std::string XCL6120_HR = "XCL6120_HR";
const std::string XCL6120_NR = "XCL6120_NR";
}  // namespace devkw::TOREX::package

// Rows for XCL modules use one asterisk and AsterSplit0; rows for XC62xx and XC6120 parts write
// exactly four asterisks and use AsterCount0, then a one- or two-character suffix. The suffix
// picks the key even where the prefix repeats: XC6202****M gives XCL6202_M, XC6202****P gives
// XCL6201_2_P, XC6202****D gives XCL62xx_D and XC6202****F gives XCL6202_F; likewise XCL206*AR
// gives XCL201_2_5_7 but XCL206*CR gives XCL205_7_CR.
const PartPatternTable TOREX_PartPattern = {
    {"XCL101*BR", package::XCL101, AsterSplit0},
    {"XCL213*DR", package::XCL213_4, AsterSplit0},
    {"XCL214*DR", package::XCL213_4, AsterSplit0},
    {"XCL201*BR", package::XCL201_2_5_7, AsterSplit0},
    {"XCL202*BR", package::XCL201_2_5_7, AsterSplit0},
    {"XCL205*AR", package::XCL201_2_5_7, AsterSplit0},
    {"XCL206*AR", package::XCL201_2_5_7, AsterSplit0},
    {"XCL207*AR", package::XCL201_2_5_7, AsterSplit0},
    {"XCL205*AG", package::XCL201_2_5_7, AsterSplit0},
    {"XCL206*AG", package::XCL201_2_5_7, AsterSplit0},
    {"XCL207*AG", package::XCL201_2_5_7, AsterSplit0},
    {"XCL205*CR", package::XCL205_7_CR, AsterSplit0},
    {"XCL206*CR", package::XCL205_7_CR, AsterSplit0},
    {"XCL207*CR", package::XCL205_7_CR, AsterSplit0},
    {"XCL208*DR", package::XCL208_9, AsterSplit0},
    {"XCL209*DR", package::XCL208_9, AsterSplit0},
    {"XC6220****M", package::XCL62xx_M, AsterCount0},
    {"XC6221****M", package::XCL62xx_M, AsterCount0},
    {"XC6222****M", package::XCL62xx_M, AsterCount0},
    {"XC6223****M", package::XCL62xx_M, AsterCount0},
    {"XC6201****M", package::XCL62xx_M, AsterCount0},
    {"XC6213****M", package::XCL62xx_M, AsterCount0},
    {"XC6202****M", package::XCL6202_M, AsterCount0},
    {"XC6203****M", package::XCL6203_M, AsterCount0},
    {"XC6214****M", package::XCL6214_M, AsterCount0},
    {"XC6220****P", package::XCL6220_2_P, AsterCount0},
    {"XC6222****P", package::XCL6220_2_P, AsterCount0},
    {"XC6223****P", package::XCL6223_P, AsterCount0},
    {"XC6220****E", package::XCL6220_E, AsterCount0},
    {"XC6222****E", package::XCL6222_E, AsterCount0},
    {"XC6220****Q", package::XCL6220_Q, AsterCount0},
    {"XC6223****9", package::XCL6223_9, AsterCount0},
    {"XC6223****G", package::XCL62xx_G, AsterCount0},
    {"XC6221****G", package::XCL62xx_G, AsterCount0},
    {"XC6213****G", package::XCL62xx_G, AsterCount0},
    {"XC6223****N", package::XCL62xx_N, AsterCount0},
    {"XC6221****N", package::XCL62xx_N, AsterCount0},
    {"XC6213****N", package::XCL62xx_N, AsterCount0},
    {"XC6221****7", package::XCL62xx_7, AsterCount0},
    {"XC6213****7", package::XCL62xx_7, AsterCount0},
    {"XC6201****P", package::XCL6201_2_P, AsterCount0},
    {"XC6202****P", package::XCL6201_2_P, AsterCount0},
    {"XC6203****P", package::XCL6203_P, AsterCount0},
    {"XC6201****T", package::XCL6201_T, AsterCount0},
    {"XC6203****T", package::XCL6203_T, AsterCount0},
    {"XC6201****L", package::XCL6201_L, AsterCount0},
    {"XC6201****D", package::XCL62xx_D, AsterCount0},
    {"XC6202****D", package::XCL62xx_D, AsterCount0},
    {"XC6202****F", package::XCL6202_F, AsterCount0},
    {"XC6203****F", package::XCL6203_F, AsterCount0},
    {"XC6120****HR", package::XCL6120_HR, AsterCount0},
    {"XC6120****NR", package::XCL6120_NR, AsterCount0},
};

// Pin names
namespace devkw::TOREX::pin {
// Every constant's string is its own name except CE_MODE, whose string is CE/MODE with a slash.
const std::string PVSS = "PVSS";
const std::string AVSS = "AVSS";
const std::string LX = "LX";
const std::string CE = "CE";
const std::string CE_MODE = "CE/MODE";
const std::string VOUT = "VOUT";
const std::string L1 = "L1";
const std::string L2 = "L2";
const std::string VIN = "VIN";
const std::string VSS = "VSS";
const std::string VCC = "VCC";
const std::string NC = "NC";
}  // namespace devkw::TOREX::pin

// Rows follow the same six fields as the MEM tables: name, IO type, signal kind, logic, a fifth
// field empty in every row, and description. Ground pins (PVSS, AVSS, VSS) carry L, and VIN, VCC
// and VOUT carry H; LX is the only Out pin and is a power kind with no level, while L1 and L2 are
// IO signals.
const PinFunctionTable TOREX_PinFunction = {
    {pin::PVSS, io::In, sig::POW, logic::L, "", "Ground"},
    {pin::AVSS, io::In, sig::POW, logic::L, "", "Ground"},
    {pin::LX, io::Out, sig::POW, "", "", "Switching"},
    {pin::CE, io::In, sig::SIG, "", "", "Chip Enable"},
    {pin::CE_MODE, io::In, sig::SIG, "", "", "Chip Enable & Mode Switch"},
    {pin::VOUT, io::In, sig::POW, logic::H, "", "Output Voltage sense"},
    {pin::L1, io::IO, sig::SIG, "", "", "Inductor Electrodes"},
    {pin::L2, io::IO, sig::SIG, "", "", "Inductor Electrodes"},
    {pin::VIN, io::In, sig::POW, logic::H, "", "Power Input"},
    {pin::VSS, io::In, sig::POW, logic::L, "", "Ground"},
    {pin::VCC, io::In, sig::POW, logic::H, "", "Power supply."},
    {pin::NC, io::NC, sig::NC, "", "", "No connect."},
};

// The package pinouts, 27 for 28 package keys; nothing ties one to a key. Equal pinouts are
// separate objects all the same.
const PackagePinout TOREX_Pinout1 = {pin::LX,  pin::VSS, pin::VOUT, pin::CE_MODE, pin::VSS,
                                     pin::VIN, pin::L1,  pin::L2,   pin::VSS};
// Ten entries in which ground is split into PVSS at 1 and AVSS at 5, and CE appears where
// TOREX_Pinout1 has CE_MODE.
const PackagePinout TOREX_Pinout2 = {pin::PVSS, pin::LX, pin::NC,  pin::VOUT, pin::AVSS,
                                     pin::CE,   pin::NC, pin::VIN, pin::L1,   pin::L2};
// Nine entries that also split ground into AVSS and PVSS, with VIN first and L1, L2 last.
const PackagePinout TOREX_Pinout3 = {pin::VIN, pin::NC,   pin::LX, pin::VOUT, pin::AVSS,
                                     pin::CE,  pin::PVSS, pin::L1, pin::L2};
// Nine entries with VSS at positions 6 and 9 and a single NC at 5.
const PackagePinout TOREX_Pinout4 = {pin::LX,  pin::VOUT, pin::VIN, pin::CE, pin::NC,
                                     pin::VSS, pin::L1,   pin::L2,  pin::VSS};
// TOREX_Pinout5 to 7 hold the same five names (VIN, VSS, CE, NC, VOUT) in three different orders.
const PackagePinout TOREX_Pinout5 = {pin::VIN, pin::VSS, pin::CE, pin::NC, pin::VOUT};
const PackagePinout TOREX_Pinout6 = {pin::CE, pin::VSS, pin::NC, pin::VIN, pin::VOUT};
const PackagePinout TOREX_Pinout7 = {pin::NC, pin::VSS, pin::CE, pin::VIN, pin::VOUT};
// VOUT fills positions 1 and 2 and VIN positions 5 and 6, so one name can occupy more than one
// entry.
const PackagePinout TOREX_Pinout8 = {pin::VOUT, pin::VOUT, pin::CE, pin::VSS, pin::VIN, pin::VIN};
const PackagePinout TOREX_Pinout9 = {pin::VIN, pin::NC, pin::VOUT, pin::NC, pin::VSS, pin::CE};
// Eight entries with VOUT doubled at 1 and 2, VIN doubled at 7 and 8, and NC at 3 and 6.
const PackagePinout TOREX_Pinout10 = {pin::VOUT, pin::VOUT, pin::NC,  pin::VSS,
                                      pin::CE,   pin::NC,   pin::VIN, pin::VIN};
// TOREX_Pinout11, 12 and 14 are equal four-entry lists; TOREX_Pinout13 moves CE to position 1 and
// VOUT to 3.
const PackagePinout TOREX_Pinout11 = {pin::VOUT, pin::VSS, pin::CE, pin::VIN};
const PackagePinout TOREX_Pinout12 = {pin::VOUT, pin::VSS, pin::CE, pin::VIN};
const PackagePinout TOREX_Pinout13 = {pin::CE, pin::VSS, pin::VOUT, pin::VIN};
const PackagePinout TOREX_Pinout14 = {pin::VOUT, pin::VSS, pin::CE, pin::VIN};
// The three-entry pinouts from here on repeat orders: 15, 17 and 21 are VOUT, VSS, VIN; 16, 18 and
// 22 are VSS, VIN, VOUT; 19 and 24 are VSS, VOUT, VIN.
const PackagePinout TOREX_Pinout15 = {pin::VOUT, pin::VSS, pin::VIN};
const PackagePinout TOREX_Pinout16 = {pin::VSS, pin::VIN, pin::VOUT};
const PackagePinout TOREX_Pinout17 = {pin::VOUT, pin::VSS, pin::VIN};
const PackagePinout TOREX_Pinout18 = {pin::VSS, pin::VIN, pin::VOUT};
const PackagePinout TOREX_Pinout19 = {pin::VSS, pin::VOUT, pin::VIN};
// Six entries with NC at every even position and no CE.
const PackagePinout TOREX_Pinout20 = {pin::VIN, pin::NC, pin::VOUT, pin::NC, pin::VSS, pin::NC};
const PackagePinout TOREX_Pinout21 = {pin::VOUT, pin::VSS, pin::VIN};
const PackagePinout TOREX_Pinout22 = {pin::VSS, pin::VIN, pin::VOUT};
const PackagePinout TOREX_Pinout23 = {pin::VOUT, pin::VIN, pin::VSS};
const PackagePinout TOREX_Pinout24 = {pin::VSS, pin::VOUT, pin::VIN};
// Six entries with VSS at positions 2, 4 and 5, NC at 3, and no CE.
const PackagePinout TOREX_Pinout25 = {pin::VIN, pin::VSS, pin::NC, pin::VSS, pin::VSS, pin::VOUT};
const PackagePinout TOREX_Pinout26 = {pin::VIN, pin::VOUT, pin::VSS};
// Four entries with NC first, then VSS, VOUT and VIN, and no CE entry.
const PackagePinout TOREX_Pinout27 = {pin::NC, pin::VSS, pin::VOUT, pin::VIN};
