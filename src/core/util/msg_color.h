#pragma once
// The colour control codes of the game's message texts, as the message colour viewer lists them:
// a code such as "[0x1B][0x43][0x42]" (escape, C, colour number) beside the colour it gives,
// written "#" and six hexadecimal digits, red first. Everything here is free of widgets; the
// viewer only shows what these functions find.

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace trell {

struct MsgRgb {
    std::uint8_t r = 0, g = 0, b = 0;
    friend bool operator==(const MsgRgb&, const MsgRgb&) = default;
};

// The code that ends a coloured stretch (escape, R).
inline constexpr char kMsgColorEnd[] = "[0x1B][0x52]";
// The complete codes of the two marks the game's texts use: 【演】 (fiction) and 【史】 (history).
inline constexpr char kMsgMarkFiction[] = "[0x1B][0x43][0x34][0xFA][0x60][0x1B][0x52]";
inline constexpr char kMsgMarkHistory[] = "[0x1B][0x43][0x32][0xFA][0x49][0x1B][0x52]";
// The background of the game's message window, on which the viewer shows its sample text.
inline constexpr MsgRgb kMsgSampleBackground{112, 83, 72};

// "#E73333" → red 231, green 51, blue 51. Anything but "#" and six hexadecimal digits (blanks
// around them allowed) gives nothing.
std::optional<MsgRgb> msgColorFromText(const QString& text);

// One row of the message colour viewer: a line of the colour list that has a code, a tab and a
// colour written "#" and six hexadecimal digits. Other lines give no row.
struct MsgColorRow {
    QString code;
    QString colorText; // "#E73333"
    std::uint8_t r = 0, g = 0, b = 0;
    MsgRgb rgb() const { return {r, g, b}; }
};
std::vector<MsgColorRow> msgColorRows(const QStringList& lines);

// "定位": the first row, from the top, whose code begins with `typed` (hexadecimal digits and the
// letters of the codes match in either case); −1 when there is none.
int findMsgColorRow(const std::vector<MsgColorRow>& rows, const QString& typed);

} // namespace trell
