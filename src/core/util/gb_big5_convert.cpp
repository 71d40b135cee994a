/*
 * Holds two ICU objects, opened once in the constructor behind a private Impl: a code page 950
 * converter and a Traditional-Simplified transliterator. BIG5ToGB chains decodeBig5 and then
 * toSimplified. Either object may be null when ICU cannot open it. Decoding then gives one
 * replacement character per input byte, and simplifying returns the text unchanged.
 */
#include "util/gb_big5_convert.h"

#include <QLocale>

#include <unicode/translit.h>
#include <unicode/ucnv.h>
#include <unicode/unistr.h>

namespace trell {

namespace {

// ICU's name of code page 950, Big5 with the Windows extensions the game's names may use.
constexpr const char* kBig5Converter = "windows-950-2000";
constexpr const char* kSimplifyTransform = "Traditional-Simplified";

// Lets the unique_ptr release the converter with ucnv_close rather than delete.
struct ConverterCloser {
    void operator()(UConverter* c) const { ucnv_close(c); }
};

} // namespace

struct TGBBIG5Convert::Impl {
    std::unique_ptr<UConverter, ConverterCloser> big5;
    std::unique_ptr<icu::Transliterator> simplify;
};

TGBBIG5Convert::TGBBIG5Convert()
    : m(std::make_unique<Impl>())
{
    UErrorCode status = U_ZERO_ERROR;
    m->big5.reset(ucnv_open(kBig5Converter, &status));
    // The pointer is cleared even when ICU handed back an object along with a failure, so a null
    // pointer is the only sign that the decoder is unusable.
    if (U_FAILURE(status))
        m->big5.reset();
    status = U_ZERO_ERROR;
    m->simplify.reset(icu::Transliterator::createInstance(kSimplifyTransform, UTRANS_FORWARD, status));
    if (U_FAILURE(status))
        m->simplify.reset();
}

TGBBIG5Convert::~TGBBIG5Convert() = default;

bool TGBBIG5Convert::canSimplify() const
{
    return m->simplify != nullptr;
}

QString TGBBIG5Convert::decodeBig5(QByteArrayView big5) const
{
    if (big5.isEmpty())
        return QString();
    // Without a decoder the text keeps one replacement character per byte, so its length still
    // matches the byte count.
    if (!m->big5)
        return QString(big5.size(), QChar::ReplacementCharacter);
    // Every Big5 byte, single or lead, yields at most one UTF-16 unit.
    QString out(big5.size() + 1, Qt::Uninitialized);
    UErrorCode status = U_ZERO_ERROR;
    // Clears any partial multibyte state left over from an earlier call, so a trailing lead byte
    // of one text cannot combine with the first byte of the next.
    ucnv_resetToUnicode(m->big5.get());
    const int32_t n = ucnv_toUChars(m->big5.get(), reinterpret_cast<UChar*>(out.data()), int32_t(out.size()),
                                    big5.data(), int32_t(big5.size()), &status);
    if (U_FAILURE(status))
        return QString(big5.size(), QChar::ReplacementCharacter);
    // n is the number of UTF-16 units written; truncating drops the unused rest of the over-sized
    // buffer.
    out.truncate(n);
    return out;
}

QString TGBBIG5Convert::toSimplified(const QString& text) const
{
    if (text.isEmpty() || !m->simplify)
        return text;
    icu::UnicodeString u(reinterpret_cast<const UChar*>(text.utf16()), int32_t(text.size()));
    m->simplify->transliterate(u);
    // The result is built from the transliterated buffer, whose length may differ from the
    // input's.
    return QString(reinterpret_cast<const QChar*>(u.getBuffer()), u.length());
}

QString TGBBIG5Convert::BIG5ToGB(QByteArrayView big5) const
{
    return toSimplified(decodeBig5(big5));
}

bool systemUsesSimplifiedChinese()
{
    const QLocale l = QLocale::system();
    return l.language() == QLocale::Chinese && l.script() == QLocale::SimplifiedHanScript;
}

} // namespace trell
