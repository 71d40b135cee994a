/*
 * Holds the settings file as its list of lines and reads and edits keys in place, so save() writes
 * back every untouched line, comment and blank exactly as it was loaded. Each lookup is a linear
 * scan. findSection() takes the first header whose name matches without regard to case, and
 * findKey() takes the first matching key before the next header. load() sets the path that save()
 * writes to, so it must come first. The encoding found on loading is reused on saving; a file that
 * did not exist is saved as UTF-8.
 */
#include "settings/ini_file.h"

#include <QCoreApplication>

#include <QDir>

#include <QFileInfo>

#include <cstdint>

namespace trell {

namespace {

bool isSectionLine(const QString& trimmed)
{
    return trimmed.startsWith(QLatin1Char('['));
}

QString sectionName(const QString& trimmed)
{
    // A header with no closing ']' still counts: "[Recent" gives the name "Recent".
    qsizetype close = trimmed.indexOf(QLatin1Char(']'));
    if (close < 0)
        close = trimmed.size();
    // Starting at 1 skips the '['; whatever follows the ']' on the line is ignored.
    return trimmed.mid(1, close - 1).trimmed();
}

// Splits "key = value" into its trimmed parts; false for lines that hold no key.
bool splitKeyLine(const QString& line, QString& key, QString& value)
{
    const QString t = line.trimmed();
    // A header or a ';' line is never a key, even when it holds '='.
    if (t.isEmpty() || t.startsWith(QLatin1Char(';')) || isSectionLine(t))
        return false;
    // The line is split at the first '=', so the value may itself contain '='. For example, "a =
    // b=c" gives key "a" and value "b=c".
    const qsizetype eq = t.indexOf(QLatin1Char('='));
    if (eq < 0)
        return false;
    key = t.left(eq).trimmed();
    value = t.mid(eq + 1).trimmed();
    return true;
}

QString unquote(const QString& v)
{
    // Only a matching pair at both ends is removed. A lone quote or "'x\"" stays as it is.
    if (v.size() >= 2) {
        const QChar a = v.front();
        if ((a == QLatin1Char('"') || a == QLatin1Char('\'')) && v.back() == a)
            return v.mid(1, v.size() - 2);
    }
    return v;
}

} // namespace

bool IniFile::load(const QString& path, QString* error)
{
    // The state is reset before reading, so an object reused for another file keeps nothing of the
    // last one, even when this read fails.
    m_path = path;
    m_lines.clear();
    m_encoding = TextEncoding::Utf8;
    m_exists = QFileInfo::exists(path);
    if (!m_exists)
        return true;
    DecodedText d;
    if (!readTextFile(path, d, error))
        return false;
    m_encoding = d.encoding;
    m_lines = splitLines(d.text);
    return true;
}

qsizetype IniFile::findSection(const QString& section) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const QString t = m_lines[i].trimmed();
        // The first matching header wins. Keys under a later header with the same name are never
        // seen.
        if (isSectionLine(t) && sectionName(t).compare(section, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

qsizetype IniFile::findKey(qsizetype h, const QString& key) const
{
    // The search begins after the header line and ends at the next header, so a key of another
    // section never matches.
    for (qsizetype i = h + 1; i < m_lines.size(); ++i) {
        if (isSectionLine(m_lines[i].trimmed()))
            break;
        QString k, v;
        if (splitKeyLine(m_lines[i], k, v) && k.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

std::optional<QString> IniFile::value(const QString& section, const QString& key) const
{
    const qsizetype h = findSection(section);
    if (h < 0)
        return std::nullopt;
    const qsizetype i = findKey(h, key);
    if (i < 0)
        return std::nullopt;
    QString k, v;
    // findKey() has already shown that this line splits, so the result needs no check here.
    splitKeyLine(m_lines[i], k, v);
    return unquote(v);
}

QString IniFile::readString(const QString& section, const QString& key, const QString& def) const
{
    return value(section, key).value_or(def);
}

std::optional<int> IniFile::parseInteger(const QString& text)
{
    QString s = text.trimmed();
    if (s.isEmpty())
        return std::nullopt;
    bool negative = false;
    // The sign comes before the prefix: "-$10" gives -16, while "$-10" fails the digit check and
    // gives no value.
    if (s.front() == QLatin1Char('-') || s.front() == QLatin1Char('+')) {
        negative = s.front() == QLatin1Char('-');
        s.remove(0, 1);
    }
    int base = 10;
    if (s.startsWith(QLatin1Char('$'))) {
        base = 16;
        s.remove(0, 1);
    } else if (s.startsWith(QLatin1String("0x"), Qt::CaseInsensitive)) {
        base = 16;
        s.remove(0, 2);
    }
    if (s.isEmpty())
        return std::nullopt;
    // Every remaining character must be a digit of the chosen base. For example, "12a" is rejected
    // in decimal, and the caller then uses its default.
    for (QChar qc : s) {
        const char16_t c = qc.unicode();
        const bool digit = c >= u'0' && c <= u'9';
        const bool hex = digit || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
        if (base == 10 ? !digit : !hex)
            return std::nullopt;
    }
    bool ok = false;
    const qulonglong magnitude = s.toULongLong(&ok, base);
    if (!ok)
        return std::nullopt;
    if (base == 16) {
        // Hexadecimal is the 32-bit pattern: $FFFFFFFF is -1.
        if (magnitude > 0xFFFFFFFFull)
            return std::nullopt;
        // The value is kept as a 32-bit pattern: $FFFFFFFF gives 4294967295, which becomes -1, and
        // "-$FFFFFFFF" gives 1.
        const int v = int(std::uint32_t(magnitude));
        return negative ? -v : v;
    }
    const long long v = negative ? -static_cast<long long>(magnitude) : static_cast<long long>(magnitude);
    // The magnitude is checked before any narrowing. 2147483648 is accepted only with a minus sign
    // (giving INT32_MIN); without one it exceeds INT32_MAX.
    if (magnitude > 0x80000000ull || v < INT32_MIN || v > INT32_MAX)
        return std::nullopt;
    return int(v);
}

int IniFile::readInteger(const QString& section, const QString& key, int def) const
{
    const auto v = value(section, key);
    if (!v)
        return def;
    return parseInteger(*v).value_or(def);
}

bool IniFile::readBool(const QString& section, const QString& key, bool def) const
{
    // A value that is not an integer, such as "yes", gives the default, not false.
    return readInteger(section, key, def ? 1 : 0) != 0;
}

void IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    // The line is written with no blanks around '=' and no quotes, so the value is stored as
    // given.
    const QString line = key + QLatin1Char('=') + value;
    qsizetype h = findSection(section);
    if (h < 0) {
        // A new section is set off from earlier content by one blank line, unless the file is
        // empty or already ends with a blank line.
        if (!m_lines.isEmpty() && !m_lines.back().trimmed().isEmpty())
            m_lines.append(QString());
        m_lines.append(QLatin1Char('[') + section + QLatin1Char(']'));
        m_lines.append(line);
        return;
    }
    const qsizetype i = findKey(h, key);
    if (i >= 0) {
        // The whole old line is replaced, so the key takes the caller's spelling and case.
        m_lines[i] = line;
        return;
    }
    // A new key goes after the last non-blank line of its section.
    qsizetype last = h;
    // Trailing blanks of the section stay after the new key. For example, with header 0, key 1, a
    // blank at 2 and the next header at 3, the new key goes in at 2.
    for (qsizetype j = h + 1; j < m_lines.size(); ++j) {
        const QString t = m_lines[j].trimmed();
        if (isSectionLine(t))
            break;
        if (!t.isEmpty())
            last = j;
    }
    m_lines.insert(last + 1, line);
}

void IniFile::writeInteger(const QString& section, const QString& key, int value)
{
    writeString(section, key, QString::number(value));
}

void IniFile::writeBool(const QString& section, const QString& key, bool value)
{
    writeString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::removeKey(const QString& section, const QString& key)
{
    const qsizetype h = findSection(section);
    const qsizetype i = h < 0 ? -1 : findKey(h, key);
    if (i < 0)
        return false;
    // Only the first matching line goes; a duplicate key further down stays.
    m_lines.removeAt(i);
    return true;
}

bool IniFile::save(QString* error)
{
    QString text;
    for (const QString& l : m_lines) {
        text += l;
        // Every line ends with CR LF, the last one included.
        text += QLatin1String("\r\n");
    }
    // The user's configuration folder may not exist yet the first time the settings go there.
    const QString dir = QFileInfo(m_path).absolutePath();
    // mkpath() also succeeds when the folder is already there.
    if (!QDir().mkpath(dir)) {
        if (error)
            *error =
                QCoreApplication::translate("trell::IniFile", "无法创建文件夹：%1").arg(QDir::toNativeSeparators(dir));
        return false;
    }
    // The text is encoded back in the encoding found on load, so a file read as UTF-16 stays
    // UTF-16.
    if (!writeFileAtomically(m_path, encodeText(text, m_encoding), error))
        return false;
    // After a successful save, exists() is true even for a file that load() found missing.
    m_exists = true;
    return true;
}

} // namespace trell
