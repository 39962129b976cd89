// Family "MEM": SPI serial flash memories. Its keyword constants and tables, in the order
// they are built.
#include "pinassign/devices/device_tables.h"

#include "model/keywords.h"
#include "pinassign/devices/pinout_builders.h"
#include "platform/encoding.h"

namespace {
namespace package = devkw::MEM::package;
namespace rule = devkw::MEM::rule;
namespace pin = devkw::MEM::pin;
namespace io = kw::iotype;
namespace sig = kw::sigkind;
namespace logic = kw::logic;
using devkw::MEM::FamilyKey;
using kw::matchmode::AsterCount0;
using kw::matchmode::AsterSplit0;
using platform::Cp932;
}  // namespace

// Family key
namespace devkw::MEM {
// Every row of MEM_RuleText starts with this key, so changing it changes the family column of the
// whole rule table while the rule names stay as they are.
const std::string FamilyKey = "MEM";
}  // namespace devkw::MEM

// Rule names
namespace devkw::MEM::rule {
// Each rule name is passed through Cp932, like the texts that MEM_RuleText pairs with it, so both
// sides of a row go through the same conversion. SCLK, nCS and nHOLD each get an IC rule and a
// PullUp rule, nWP pairs its IC rule with PullDown, and SI and SO get an IC rule only.
const std::string SCLK_IC = Cp932("SCLKのIC接続");
const std::string SCLK_PullUp = Cp932("SCLKのPullUp接続");
const std::string SI_IC = Cp932("SIのIC接続");
const std::string SO_IC = Cp932("SOのIC接続");
const std::string nCS_IC = Cp932("nCSのIC接続");
const std::string nCS_PullUp = Cp932("nCSのPullUp接続");
const std::string nHOLD_IC = Cp932("nHOLDのIC接続");
const std::string nHOLD_PullUp = Cp932("nHOLDのPullUp接続");
const std::string nWP_PullDown = Cp932("nWPのPullDown接続");
const std::string nWP_IC = Cp932("nWPのIC接続");
}  // namespace devkw::MEM::rule

// One row per rule name, ten in all, each as family key, rule name, text. Texts repeat across rows
// (four IC rules share the IC_O/IO text and three PullUp rules share one text), so only the rule
// name tells such rows apart; SO_IC names IC_I/IO instead, and nHOLD_IC adds DirectH.
const RuleTextTable MEM_RuleText = {
    {FamilyKey, rule::SCLK_IC, Cp932("IC_O/IO端子に接続されていること。")},
    {FamilyKey, rule::SCLK_PullUp, Cp932("PullUpされていること。")},
    {FamilyKey, rule::SI_IC, Cp932("IC_O/IO端子に接続されていること。")},
    {FamilyKey, rule::SO_IC, Cp932("IC_I/IO端子に接続されていること。")},
    {FamilyKey, rule::nCS_IC, Cp932("IC_O/IO端子に接続されていること。")},
    {FamilyKey, rule::nCS_PullUp, Cp932("PullUpされていること。")},
    {FamilyKey, rule::nHOLD_IC, Cp932("IC_O/IO/DirectH端子に接続されていること。")},
    {FamilyKey, rule::nHOLD_PullUp, Cp932("PullUpされていること。")},
    {FamilyKey, rule::nWP_PullDown, Cp932("PullDownされていること。")},
    {FamilyKey, rule::nWP_IC, Cp932("IC_O/IO端子に接続されていること。")},
};

// Package keys
namespace devkw::MEM::package {
// Each key's string is the same as its constant's name; MEM_PartPattern below refers to these
// constants rather than repeating the strings.
const std::string M25_M95_BR25_SO8 = "M25_M95_BR25_SO8";
const std::string GD25_SO8 = "GD25_SO8";
const std::string EPCS_SO8 = "EPCS_SO8";
const std::string N25Q_F4 = "N25Q_F4";
const std::string N25Q_F6_8 = "N25Q_F6_8";
const std::string N25Q_SO16 = "N25Q_SO16";
const std::string MT25Q_SO16 = "MT25Q_SO16";
const std::string N25Q_SCSE = "N25Q_SCSE";
const std::string N25Q_12 = "N25Q_12";
const std::string MT25Q_12 = "MT25Q_12";
const std::string N25Q_14_4x6 = "N25Q_14_4x6";
}  // namespace devkw::MEM::package

// Each row is pattern, package key, match mode. Rows with a single asterisk use AsterSplit0, while
// AsterCount0 rows write a fixed run of asterisks, seven after N25Q and nine after MT25Q, so the
// suffix letters sit at a fixed offset in the pattern. Rows share keys freely: M25P, M95 and BR25
// patterns all give M25_M95_BR25_SO8, and both N25Q*******F6 and N25Q*******F8 give N25Q_F6_8.
const PartPatternTable MEM_PartPattern = {
    {"M25P*MN", package::M25_M95_BR25_SO8, AsterSplit0},
    {"M25P*MW", package::M25_M95_BR25_SO8, AsterSplit0},
    {"M25P*BA", package::M25_M95_BR25_SO8, AsterSplit0},
    {"M25P*MP", package::M25_M95_BR25_SO8, AsterSplit0},
    {"M25P*ME", package::M25_M95_BR25_SO8, AsterSplit0},
    {"M95*MN", package::M25_M95_BR25_SO8, AsterSplit0},
    {"M95*DW", package::M25_M95_BR25_SO8, AsterSplit0},
    {"M95*DR", package::M25_M95_BR25_SO8, AsterSplit0},
    {"M95*DF", package::M25_M95_BR25_SO8, AsterSplit0},
    {"M95*A125", package::M25_M95_BR25_SO8, AsterSplit0},
    {"M95*A145", package::M25_M95_BR25_SO8, AsterSplit0},
    {"BR25*F", package::M25_M95_BR25_SO8, AsterSplit0},
    {"GD25Q*P", package::GD25_SO8, AsterSplit0},
    {"GD25Q*S", package::GD25_SO8, AsterSplit0},
    {"GD25Q*W", package::GD25_SO8, AsterSplit0},
    {"GD25Q*Q", package::GD25_SO8, AsterSplit0},
    {"EPCS*SI8", package::EPCS_SO8, AsterSplit0},
    {"N25Q*******F4", package::N25Q_F4, AsterCount0},
    {"N25Q*******F6", package::N25Q_F6_8, AsterCount0},
    {"N25Q*******F8", package::N25Q_F6_8, AsterCount0},
    {"N25Q*******SF", package::N25Q_SO16, AsterCount0},
    {"MT25Q*********SF", package::MT25Q_SO16, AsterCount0},
    {"N25Q*******SC", package::N25Q_SCSE, AsterCount0},
    {"N25Q*******SE", package::N25Q_SCSE, AsterCount0},
    {"N25Q*******12", package::N25Q_12, AsterCount0},
    {"MT25Q*********12", package::MT25Q_12, AsterCount0},
    {"N25Q*******14", package::N25Q_14_4x6, AsterCount0},
};

// Pin names
namespace devkw::MEM::pin {
// Each constant's string is its own name; names joined by underscores, such as DQ2_nWP_VPP, are
// single pin names, each with one row in MEM_PinFunction1 whose description lists the slash-joined
// functions.
const std::string nCS = "nCS";
const std::string nWP = "nWP";
const std::string nHOLD = "nHOLD";
const std::string nRESET = "nRESET";
const std::string SO = "SO";
const std::string VSS = "VSS";
const std::string SI = "SI";
const std::string SCLK = "SCLK";
const std::string DQ0 = "DQ0";
const std::string DQ1 = "DQ1";
const std::string DQ2 = "DQ2";
const std::string DQ2_nWP = "DQ2_nWP";
const std::string DQ2_nWP_VPP = "DQ2_nWP_VPP";
const std::string DQ3 = "DQ3";
const std::string DQ3_nHOLD = "DQ3_nHOLD";
const std::string DQ3_nRESET_nHOLD = "DQ3_nRESET_nHOLD";
const std::string VPP = "VPP";
const std::string VCC = "VCC";
const std::string NC = "NC";
const std::string DNU_nRESET = "DNU_nRESET";
const std::string DNU = "DNU";
}  // namespace devkw::MEM::pin

// Rows give name, IO type, signal kind, logic level, a fifth field that is empty in every row, and
// a description, in the order of MEM_PinColumnKeys. Only power pins carry a level: VSS is L, VPP
// and VCC are H. The DQ, DNU and VPP names and nRESET appear in this table and not in
// MEM_PinFunction2, and MEM_Pinout5, 6, 7, 9 and 10 use such names.
const PinFunctionTable MEM_PinFunction1 = {
    {pin::nCS, io::In, sig::SIG, "", "", "S# : Chip select."},
    {pin::nWP, io::IO, sig::SIG, "", "", "DQ2/W#/VPP : Write protect."},
    {pin::nHOLD, io::IO, sig::SIG, "", "", "DQ3/HOLD# : Hold."},
    {pin::nRESET, io::In, sig::SIG, "", "", "RESET : RESET."},
    {pin::SO, io::IO, sig::SIG, "", "", "DQ1 : Serial data."},
    {pin::VSS, io::In, sig::POW, logic::L, "", "Core and I/O ground connection."},
    {pin::SI, io::IO, sig::SIG, "", "", "DQ0 : Serial data."},
    {pin::SCLK, io::In, sig::SIG, "", "", "C : Clock."},
    {pin::DQ0, io::IO, sig::SIG, "", "", "DQ0 : Serial data."},
    {pin::DQ1, io::IO, sig::SIG, "", "", "DQ1 : Serial data."},
    {pin::DQ2, io::IO, sig::SIG, "", "", "DQ2 : Serial data."},
    {pin::DQ2_nWP, io::IO, sig::SIG, "", "", "DQ2/W# : Serial data."},
    {pin::DQ2_nWP_VPP, io::IO, sig::SIG, "", "", "DQ2/W#/VPP : Serial data."},
    {pin::DQ3, io::IO, sig::SIG, "", "", "DQ3 : Serial data."},
    {pin::DQ3_nHOLD, io::IO, sig::SIG, "", "", "DQ3/HOLD# : Serial data."},
    {pin::DQ3_nRESET_nHOLD, io::IO, sig::SIG, "", "", "DQ3/RESET#/HOLD# : Serial data."},
    {pin::VPP, io::In, sig::POW, logic::H, "", "VPP : Supply voltage."},
    {pin::VCC, io::In, sig::POW, logic::H, "", "VCC : Device core power supply."},
    {pin::NC, io::NC, sig::NC, "", "", "NC : No connect."},
    {pin::DNU_nRESET, io::NC, sig::NC, "", "", "DNU/RESET# : Do not use."},
    {pin::DNU, io::NC, sig::NC, "", "", "DNU : Do not use."},
};

// A shorter set of the same functions, in which "nWP" and "nHOLD" are inputs.
const PinFunctionTable MEM_PinFunction2 = {
    {pin::nCS, io::In, sig::SIG, "", "", "Chip select."},
    {pin::nWP, io::In, sig::SIG, "", "", "Write protect."},
    {pin::nHOLD, io::In, sig::SIG, "", "", "Hold."},
    {pin::SO, io::IO, sig::SIG, "", "", "Serial data."},
    {pin::SI, io::IO, sig::SIG, "", "", "Serial data."},
    {pin::SCLK, io::In, sig::SIG, "", "", "Clock."},
    {pin::VSS, io::In, sig::POW, logic::L, "", "Ground."},
    {pin::VCC, io::In, sig::POW, logic::H, "", "Power supply."},
    {pin::NC, io::NC, sig::NC, "", "", "No connect."},
};

// The package pinouts. Nothing ties one to a package key above: there are as many pinouts as
// keys, but no pairing is known.
const PackagePinout MEM_Pinout1 = {pin::nCS, pin::SO,   pin::nWP,   pin::VSS,
                                   pin::SI,  pin::SCLK, pin::nHOLD, pin::VCC};
// The first eight entries match MEM_Pinout1; two trailing VSS entries make ten here, and
// MEM_Pinout3 below adds one, making nine.
const PackagePinout MEM_Pinout2 = {pin::nCS,  pin::SO,    pin::nWP, pin::VSS, pin::SI,
                                   pin::SCLK, pin::nHOLD, pin::VCC, pin::VSS, pin::VSS};
const PackagePinout MEM_Pinout3 = {pin::nCS,  pin::SO,    pin::nWP, pin::VSS, pin::SI,
                                   pin::SCLK, pin::nHOLD, pin::VCC, pin::VSS};
// clang-format off
const PackagePinout MEM_Pinout4 = PinoutOfNc(24, pin::NC, {
    {6, pin::SCLK}, {7, pin::VSS}, {8, pin::VCC}, {10, pin::nCS}, {12, pin::nWP}, {14, pin::SO},
    {15, pin::SI}, {16, pin::nHOLD},
});
// As with MEM_Pinout4, PinoutOfNc fills 24 entries with NC and then sets the listed positions,
// counted from 1: {6, SCLK} lands at index 5, and the 16 positions not listed stay NC. Positions
// must rise and stay within 24, or PinoutOfNc aborts while the table is built, so entries cannot
// be listed out of order.
const PackagePinout MEM_Pinout5 = PinoutOfNc(24, pin::NC, {
    {6, pin::SCLK}, {7, pin::VSS}, {8, pin::VCC}, {11, pin::nCS}, {13, pin::DQ2_nWP_VPP},
    {16, pin::SO}, {17, pin::SI}, {18, pin::DQ3_nHOLD},
});
// Nine set positions leave 15 NC entries; position 3 holds DNU_nRESET, the only set position below
// 6 in these 24-entry pinouts.
const PackagePinout MEM_Pinout6 = PinoutOfNc(24, pin::NC, {
    {3, pin::DNU_nRESET}, {6, pin::SCLK}, {7, pin::VSS}, {8, pin::VCC}, {11, pin::nCS},
    {13, pin::DQ2_nWP}, {16, pin::SO}, {17, pin::SI}, {18, pin::DQ3_nRESET_nHOLD},
});
// Same positions as MEM_Pinout4, with DQ2_nWP_VPP at 12 and DQ3_nHOLD at 16 where that pinout has
// nWP and nHOLD.
const PackagePinout MEM_Pinout7 = PinoutOfNc(24, pin::NC, {
    {6, pin::SCLK}, {7, pin::VSS}, {8, pin::VCC}, {10, pin::nCS}, {12, pin::DQ2_nWP_VPP},
    {14, pin::SO}, {15, pin::SI}, {16, pin::DQ3_nHOLD},
});
// clang-format on
const PackagePinout MEM_Pinout8 = {pin::nHOLD, pin::VCC, pin::NC,  pin::NC,  pin::NC, pin::NC,
                                   pin::nCS,   pin::SO,  pin::nWP, pin::VSS, pin::NC, pin::NC,
                                   pin::NC,    pin::NC,  pin::SI,  pin::SCLK};
// Sixteen entries on the layout of MEM_Pinout8, with nHOLD, the NC at position 3, SO, nWP and SI
// replaced by DQ3_nRESET_nHOLD, DNU_nRESET, DQ1, DQ2_nWP and DQ0.
const PackagePinout MEM_Pinout9 = {pin::DQ3_nRESET_nHOLD,
                                   pin::VCC,
                                   pin::DNU_nRESET,
                                   pin::NC,
                                   pin::NC,
                                   pin::NC,
                                   pin::nCS,
                                   pin::DQ1,
                                   pin::DQ2_nWP,
                                   pin::VSS,
                                   pin::NC,
                                   pin::NC,
                                   pin::NC,
                                   pin::NC,
                                   pin::DQ0,
                                   pin::SCLK};
// The same sixteen-entry layout again, but each position that MEM_Pinout8 leaves NC (3 to 6 and 11
// to 14) is DNU here, and positions 1 and 9 carry DQ3_nHOLD and DQ2_nWP_VPP.
const PackagePinout MEM_Pinout10 = {
    pin::DQ3_nHOLD,   pin::VCC, pin::DNU, pin::DNU, pin::DNU, pin::DNU, pin::nCS, pin::DQ1,
    pin::DQ2_nWP_VPP, pin::VSS, pin::DNU, pin::DNU, pin::DNU, pin::DNU, pin::DQ0, pin::SCLK};
// Eight entries with VCC at positions 3, 7 and 8 and no nWP or nHOLD entry.
const PackagePinout MEM_Pinout11 = {pin::nCS, pin::SO,   pin::VCC, pin::VSS,
                                    pin::SI,  pin::SCLK, pin::VCC, pin::VCC};

// Six column keys, one for each field of a PinFunctionTable row, in the same order.
const PinColumnKeys MEM_PinColumnKeys = {
    "NAME", "IOTYPE", "SIG", "LOGIC", "VOLT", "SETUMEI",
};
