#pragma once
// Traditional-Chinese Big5 text to simplified Chinese, for the names of registered officers: the
// game keeps them in Big5 (code page 950), while a player of the simplified edition expects them
// the way the simplified scenario names its officers. The result stays Unicode text; every
// character it yields for a Big5 name exists in GBK, so the game can show it.

#include <QByteArrayView>
#include <QString>

#include <memory>

namespace trell {

class TGBBIG5Convert {
public:
    // Opens the Big5 decoder and the traditional-to-simplified mapping once; a converter serves
    // any number of texts (a list fill converts every name with one converter).
    TGBBIG5Convert();
    ~TGBBIG5Convert();
    TGBBIG5Convert(const TGBBIG5Convert&) = delete;
    TGBBIG5Convert& operator=(const TGBBIG5Convert&) = delete;

    // Big5 bytes decoded (code page 950); a byte sequence that is not Big5 becomes the
    // replacement character, never a lost or shifted neighbour.
    QString decodeBig5(QByteArrayView big5) const;
    // Traditional characters mapped to their simplified forms; everything else kept as it is.
    QString toSimplified(const QString& text) const;
    // Both: the Big5 bytes as simplified-Chinese text.
    QString BIG5ToGB(QByteArrayView big5) const;

    // False when this system's ICU lacks the mapping: texts then stay traditional.
    bool canSimplify() const;

private:
    struct Impl;
    std::unique_ptr<Impl> m;
};

// Whether the system's language is Chinese written in simplified characters (the game's
// simplified edition runs there); names of registered officers are then shown simplified.
bool systemUsesSimplifiedChinese();

} // namespace trell
