#pragma once
// Text files of the DataRes folder and the settings file. The game's own tools write these in the
// Chinese code page or as UTF-16, users edit them with whatever editor is at hand: a byte-order
// mark decides the encoding; without one the bytes are taken as UTF-8 when they are valid UTF-8
// throughout, and as GB18030 (a superset of GBK) otherwise.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace trell {

enum class TextEncoding {
    Utf8,    // no byte-order mark, valid UTF-8
    Utf8Bom, // EF BB BF
    Utf16LE, // FF FE
    Utf16BE, // FE FF
    Gb18030, // no byte-order mark, not valid UTF-8
};

struct DecodedText {
    QString text;
    TextEncoding encoding = TextEncoding::Utf8;
};

// Decodes a whole file's bytes by the rule above (the byte-order mark is not part of the text).
DecodedText decodeText(const QByteArray& bytes);
// Encodes text in the given encoding, with the byte-order mark where the encoding has one.
QByteArray encodeText(const QString& text, TextEncoding encoding);

// Splits a text into its lines: LF ends a line, and a CR right before the LF belongs to the line
// break, not to the entry. A final line break does not start another (empty) entry.
QStringList splitLines(const QString& text);

// Upper bound for a text file the program reads (name lists, settings). Larger files are refused.
inline constexpr qint64 kMaxTextFileSize = 16 * 1024 * 1024;

// Reads and decodes a text file. On failure returns false and describes the reason in *error.
bool readTextFile(const QString& path, DecodedText& out, QString* error = nullptr);

// Writes bytes to a file through a temporary file that replaces the old one only when every byte
// was written. False with a reason when anything failed; the old file is then unchanged.
bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);

// Writes lines as UTF-16 little-endian with a byte-order mark, CR LF after every line (the last
// one too), replacing the file.
bool writeUtf16Lines(const QString& path, const QStringList& lines, QString* error = nullptr);

// Whether the program can create files in a folder: tried, not guessed from permission bits
// (which say little on some file systems and nothing for an administrator).
bool canWriteInDir(const QString& dir);

} // namespace trell
