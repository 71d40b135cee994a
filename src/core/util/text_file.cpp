/*
 * Converts file bytes to text and back: decodeText picks the encoding from a byte-order mark, else
 * UTF-8 when the bytes are valid UTF-8, else GB18030 through ICU, and reports it so that
 * encodeText can write the same kind of file again. readTextFile puts a size cap and chunked
 * reading in front of decodeText, the writers go through writeFileAtomic, and splitLines gives the
 * line view of a decoded text.
 */
#include "util/text_file.h"

#include "util/file_io.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryFile>

#include <unicode/ucnv.h>

#include <memory>

namespace trell {

namespace {

struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};
using ConverterPtr = std::unique_ptr<UConverter, ConverterCloser>;

// Returns null when ICU cannot open the converter; both callers then return an empty result.
ConverterPtr openGb18030()
{
    UErrorCode status = U_ZERO_ERROR;
    ConverterPtr c(ucnv_open("GB18030", &status));
    if (U_FAILURE(status))
        return nullptr;
    return c;
}

// Returns an empty string for empty input, a missing converter or an ICU error, so a failed
// conversion looks the same as an empty file.
QString fromGb18030(const char* data, qsizetype size)
{
    ConverterPtr c = openGb18030();
    if (!c || size <= 0)
        return QString();
    // Every GB18030 byte yields at most one UTF-16 unit (four-byte sequences give two units).
    QString out(size + 1, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n =
        ucnv_toUChars(c.get(), reinterpret_cast<UChar*>(out.data()), int32_t(out.size()), data, int32_t(size), &status);
    if (U_FAILURE(status))
        return QString();
    // ucnv_toUChars returns the number of units written; cutting there drops the unused tail of
    // the buffer.
    out.truncate(n);
    return out;
}

QByteArray toGb18030(const QString& text)
{
    ConverterPtr c = openGb18030();
    if (!c || text.isEmpty())
        return QByteArray();
    // A UTF-16 unit never needs more than four GB18030 bytes, so size × 4 bounds the output;
    // truncate then drops the unused tail.
    QByteArray out(text.size() * 4 + 4, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    const int32_t n = ucnv_fromUChars(c.get(), out.data(), int32_t(out.size()),
                                      reinterpret_cast<const UChar*>(text.constData()), int32_t(text.size()), &status);
    if (U_FAILURE(status))
        return QByteArray();
    out.truncate(n);
    return out;
}

// Compares as unsigned bytes, so 0xEF matches a char that is negative where char is signed; a b
// shorter than the prefix never matches.
bool startsWith(const QByteArray& b, std::initializer_list<unsigned char> prefix)
{
    if (b.size() < qsizetype(prefix.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char c : prefix) {
        if (static_cast<unsigned char>(b[i++]) != c)
            return false;
    }
    return true;
}

} // namespace

DecodedText decodeText(const QByteArray& bytes)
{
    DecodedText d;
    if (startsWith(bytes, {0xEF, 0xBB, 0xBF})) {
        d.encoding = TextEncoding::Utf8Bom;
        d.text = QString::fromUtf8(bytes.constData() + 3, bytes.size() - 3);
        return d;
    }
    if (startsWith(bytes, {0xFF, 0xFE})) {
        d.encoding = TextEncoding::Utf16LE;
        QStringDecoder dec(QStringConverter::Utf16LE);
        d.text = dec.decode(QByteArrayView(bytes).sliced(2));
        return d;
    }
    if (startsWith(bytes, {0xFE, 0xFF})) {
        d.encoding = TextEncoding::Utf16BE;
        QStringDecoder dec(QStringConverter::Utf16BE);
        d.text = dec.decode(QByteArrayView(bytes).sliced(2));
        return d;
    }
    // Decoding the whole buffer at once flags any invalid or truncated sequence; empty input has
    // no error and comes out as Utf8 with empty text.
    QStringDecoder utf8(QStringConverter::Utf8, QStringConverter::Flag::Stateless);
    QString text = utf8.decode(bytes);
    if (!utf8.hasError()) {
        d.encoding = TextEncoding::Utf8;
        d.text = std::move(text);
        return d;
    }
    // If the GB18030 conversion fails too, the encoding still reads Gb18030 but the text is empty.
    d.encoding = TextEncoding::Gb18030;
    d.text = fromGb18030(bytes.constData(), bytes.size());
    return d;
}

// The three marked encodings get their byte-order mark even for empty text; Gb18030 of empty text
// gives no bytes at all.
QByteArray encodeText(const QString& text, TextEncoding encoding)
{
    switch (encoding) {
    case TextEncoding::Utf8: return text.toUtf8();
    case TextEncoding::Utf8Bom: return QByteArray("\xEF\xBB\xBF") + text.toUtf8();
    case TextEncoding::Utf16LE: {
        QStringEncoder enc(QStringConverter::Utf16LE);
        return QByteArray("\xFF\xFE") + QByteArray(enc.encode(text));
    }
    case TextEncoding::Utf16BE: {
        QStringEncoder enc(QStringConverter::Utf16BE);
        return QByteArray("\xFE\xFF") + QByteArray(enc.encode(text));
    }
    case TextEncoding::Gb18030: return toGb18030(text);
    }
    return text.toUtf8();
}

// Examples: "a\r\nb\n" gives ["a", "b"], "a\n\nb" gives ["a", "", "b"], an empty text gives no
// lines, and a CR anywhere else stays in its entry.
QStringList splitLines(const QString& text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    while (start < n) {
        qsizetype lf = text.indexOf(QLatin1Char('\n'), start);
        qsizetype end = lf < 0 ? n : lf;
        qsizetype stop = end;
        if (stop > start && text.at(stop - 1) == QLatin1Char('\r'))
            --stop;
        lines.append(text.mid(start, stop - start));
        if (lf < 0)
            break;
        start = lf + 1;
    }
    return lines;
}

namespace {
constexpr qsizetype kTextReadPiece = 64 * 1024;
}

bool readTextFile(const QString& path, DecodedText& out, QString* error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    // Checked before reading to refuse large files cheaply, and again per piece because the file
    // may grow or size() may not match what read() returns.
    const qint64 size = f.size();
    if (size > kMaxTextFileSize) {
        if (error)
            *error = QStringLiteral("file is larger than %1 bytes").arg(kMaxTextFileSize);
        return false;
    }
    // Read in pieces up to the cap: asking for the cap at once would allocate (and touch) 16 MiB
    // for every name list of a few kilobytes.
    QByteArray bytes;
    bytes.reserve(qsizetype(size));
    QByteArray piece(kTextReadPiece, Qt::Uninitialized);
    for (;;) {
        const qint64 n = f.read(piece.data(), piece.size());
        if (n < 0) {
            if (error)
                *error = f.errorString();
            return false;
        }
        if (n == 0)
            break;
        // Checked before appending, so bytes never exceeds the cap; a file of exactly
        // kMaxTextFileSize is accepted.
        if (bytes.size() + n > kMaxTextFileSize) {
            if (error)
                *error = QStringLiteral("file is larger than %1 bytes").arg(kMaxTextFileSize);
            return false;
        }
        bytes.append(piece.constData(), qsizetype(n));
    }
    // out is assigned only on success; every failure path leaves it as it was.
    out = decodeText(bytes);
    return true;
}

bool writeFileAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    return writeFileAtomic(path, {bytes}, error);
}

bool writeUtf16Lines(const QString& path, const QStringList& lines, QString* error)
{
    QString text;
    qsizetype total = 0;
    // Two units per line for CR LF, so the reserve matches the final length; an empty list writes
    // only the mark FF FE.
    for (const QString& l : lines)
        total += l.size() + 2;
    text.reserve(total);
    for (const QString& l : lines) {
        text += l;
        text += QLatin1String("\r\n");
    }
    return writeFileAtomically(path, encodeText(text, TextEncoding::Utf16LE), error);
}

bool canWriteInDir(const QString& dir)
{
    if (dir.isEmpty() || !QFileInfo(dir).isDir())
        return false;
    // Creates a real, uniquely named file in the folder, which QTemporaryFile removes again when
    // probe goes out of scope.
    QTemporaryFile probe(QDir(dir).filePath(QStringLiteral(".trellmoor-probe-XXXXXX")));
    return probe.open();
}

} // namespace trell
