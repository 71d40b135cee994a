#pragma once
// The open scenario: the raw blob as loaded, the description of its source and every table.
// One Scenario object lives for the whole run; every feature edits the same storage. The tables
// of both PK modes exist side by side: loading a scenario fills the tables of its mode only.

#include "model/records.h"
#include "model/sec_types.h"

#include <QByteArray>

#include <array>
#include <span>

namespace trell {

class Scenario {
public:
    Scenario() = default;
    Scenario(const Scenario&) = default;
    Scenario& operator=(const Scenario&) = default;

    // The whole uncompressed scenario as loaded. Tables are copied out of it on load and back into
    // it on save; every byte outside the tables is written back as it was read.
    QByteArray msSecData;
    TKT_SecInfo SecInfo;

    TS13GlobalInfo S13GlobalInfo{};
    std::array<TS13City, kCityCount> S13CityArr{};
    std::array<TS13Power, kPowerCount> S13PowerArr{};
    std::array<TS13Corps, kCorpsCount> S13CorpsArr{};
    std::array<TS13Items, kItemsCount> S13ItemsArr{};
    std::array<TS13PKI_Items, kItemsPKICount> S13ItemsPKI_Arr{};
    std::array<TS13PKS_General, kGeneralCount> S13GeneralPKArr{};
    std::array<TS13PKI_General, kGeneralCount> S13GeneralPKI_Arr{};
    std::array<TS13Pass, kPassCount> S13PassArr{};
    std::array<TS13Tribe, kTribeCount> S13TribeArr{};
    std::array<TS13TribeType, kTribeTypeCount> S13TribeTypeArr{};
    std::array<TS13Arm, kArmCount> S13ArmArr{};
    std::array<TS13Tactic, kTacticCount> S13TacticArr{};
    std::array<TS13PowColor, kPowColorCount> S13PowColorArr{};
    std::array<TS13Bond, kBondCount> S13BondArr{};
    std::array<TS13PKCityTech, kCityTechCount> S13CityTechPKArr{};
    std::array<TS13Minister, kMinisterCount> S13MinisterArr{};
    std::array<TS13CGSets, kCGSetsCount> S13CGSetsArr{};
    std::array<TS13PKWarScene, kWarScenePKCount> S13WarScenePKArr{};
    std::array<TS13PKPrestige, kPrestigeCount> S13PKPrestigeArr{};
    std::array<TS13PKTactical, kTacticalCount> S13PKTacticalArr{};
    std::array<TS13PKMonarchCmd, kMonarchCmdCount> S13PKMonarchCmdArr{};

    TKT_SecMode mode() const { return SecInfo.s_SecMode; }
    // A scenario is open once a load has succeeded: there is a blob and a source to save it to.
    bool isOpen() const { return !msSecData.isEmpty() && !SecInfo.S_FileName.isEmpty(); }
};

// The raw bytes of a table array.
template <class T, std::size_t N>
std::span<std::byte> asBytes(std::array<T, N>& a)
{
    return std::as_writable_bytes(std::span<T, N>(a));
}
template <class T, std::size_t N>
std::span<const std::byte> asBytes(const std::array<T, N>& a)
{
    return std::as_bytes(std::span<const T, N>(a));
}

} // namespace trell
