#pragma once
// The fixed texts that core's tables hold in Chinese — the names of codes, the captions of list
// columns and tabs — as the user reads them: translated into the interface's language where they
// are shown. The tables keep the Chinese text (the source language, and the text that file
// formats and the command line use); lupdate finds it where it is marked with
// QT_TRANSLATE_NOOP(context, text) at its definition.

#include <QString>

namespace trell {

// The translation contexts of those texts.
inline constexpr const char* kCodesContext = "Codes";       // fixed code tables (code_tables.cpp)
inline constexpr const char* kColumnContext = "ListColumn"; // list column captions (list_*.cpp)
inline constexpr const char* kTabContext = "ListTab";       // list tab and page captions
inline constexpr const char* kCellContext = "ListCell";     // fixed texts inside list cells

// `chinese` in the interface's language: its translation in `context`, or itself without one.
// A coded cell is drawn and filtered often, so a text is looked up once and kept until
// languageChanged().
QString shownText(const char* context, const QString& chinese);

// The application's translators changed (installTranslations calls it): texts are looked up anew.
// `translating`: some translation is installed; without one every text is shown as it is, with no
// lookup at all.
void languageChanged(bool translating);

} // namespace trell
