#pragma once
// The open scenario: the raw blob as loaded, the description of its source and every table.
// One Scenario object lives for the whole run; every feature edits the same storage. The tables
// of both PK modes exist side by side: loading a scenario fills the tables of its mode only.

#include "model/records.h"
#include "model/sec_types.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

namespace trell {

// What the program knows of how the blob differs from its raw copy in the source file, so that a
// save in place writes only what changed. Known only after this program wrote that copy itself
// (and the file still shows the size and time it left); otherwise a save compares with the file.
struct BlobChanges {
    bool known = false;
    std::vector<std::pair<std::int64_t, std::int64_t>> ranges; // [begin, end) written into the blob since
    QString file;                                              // where the copy lies, as written
    std::int64_t pos = -1;
    std::int64_t fileSize = -1;
    std::int64_t fileTime = 0; // modification time in the file system's own ticks

    // Bytes [begin, end) of the blob were written (they may differ from the file now).
    void add(std::int64_t begin, std::int64_t end)
    {
        if (known && begin < end)
            ranges.emplace_back(begin, end);
    }
    void forget()
    {
        known = false;
        ranges.clear();
    }
};

// The state of the file regions a scenario was read from (and last written to), and the sizes of
// the files that tell where it lies, so that a save notices when another program (another window,
// the game, a tool) changed them since: a save over them would put back what it wrote.
struct SourceStamp {
    struct Region {
        QString file;
        std::int64_t pos = 0;
        std::int64_t len = 0;
        QByteArray hash; // of the bytes the file held there (fewer at its end)
    };
    std::vector<Region> regions;
    std::vector<std::pair<QString, std::int64_t>> sizes;
    bool empty() const { return regions.empty() && sizes.empty(); }
};

class Scenario {
public:
    Scenario() = default;
    Scenario(const Scenario&) = default;
    Scenario& operator=(const Scenario&) = default;

    // The whole uncompressed scenario as loaded. Tables are copied out of it on load and back into
    // it on save; every byte outside the tables is written back as it was read.
    QByteArray msSecData;
    TKT_SecInfo SecInfo;
    BlobChanges blobChanges;
    SourceStamp sourceStamp;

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
