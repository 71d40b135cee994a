#pragma once
// A small INI file reader and writer with the semantics of the Windows profile functions, which
// users of the settings file know: case-insensitive section and key names, values stored verbatim
// (a path full of backslashes is written and read back as it is), blanks around names and values
// ignored, a pair of enclosing quotes removed on reading, lines starting with ';' are comments.
// Writing a key changes only its own line (or adds it); comments, other keys and other sections
// stay as they were, and the file keeps its encoding.

#include "util/text_file.h"

#include <QString>
#include <QStringList>

#include <optional>

namespace trell {

class IniFile {
public:
    // Reads the file. A missing file is not an error: the object starts empty and exists() is
    // false. False (with a reason) when the file exists but cannot be read.
    bool load(const QString& path, QString* error = nullptr);
    bool exists() const { return m_exists; }
    const QString& path() const { return m_path; }

    std::optional<QString> value(const QString& section, const QString& key) const;
    QString readString(const QString& section, const QString& key, const QString& def) const;
    // Integers as Windows programs read them: decimal with optional sign, or hexadecimal with "$"
    // or "0x"; anything else (or a value outside 32 bits) gives the default.
    int readInteger(const QString& section, const QString& key, int def) const;
    // Any integer, non-zero meaning true.
    bool readBool(const QString& section, const QString& key, bool def) const;

    void writeString(const QString& section, const QString& key, const QString& value);
    void writeInteger(const QString& section, const QString& key, int value);
    void writeBool(const QString& section, const QString& key, bool value); // 1 or 0
    // Removes the key's line; false when there was none.
    bool removeKey(const QString& section, const QString& key);

    // Writes the file (through a temporary file); false with a reason when it failed.
    bool save(QString* error = nullptr);

    // Parses an INI integer (see readInteger).
    static std::optional<int> parseInteger(const QString& text);

private:
    // Index of the section's header line, or -1.
    qsizetype findSection(const QString& section) const;
    // Index of the key's line inside the section starting at header line h, or -1.
    qsizetype findKey(qsizetype h, const QString& key) const;

    QString m_path;
    QStringList m_lines;
    TextEncoding m_encoding = TextEncoding::Utf8;
    bool m_exists = false;
};

} // namespace trell
