/*
 * Converts text between QString and the single-byte code pages CP1253 and CP1252 through tables
 * built from iconv on first use. CP1253 works both ways, CP1252 is decoded only. The two
 * decodeUtf8Or functions try UTF-8 first and take the code page when the bytes are not valid
 * UTF-8. What has no counterpart becomes "?", so a conversion can lose characters without
 * reporting it; firstCharacterOutside finds such a character before encode is called.
 */
#include "core/Cp1253.h"

#include <QHash>
#include <QStringDecoder>

#include <array>
#include <optional>
#include <iconv.h>

namespace {

// U+FFFF is a Unicode noncharacter, so it can mark bytes without a meaning and not clash with a
// real one.
constexpr char16_t Undefined = 0xFFFF;

struct Tables
{
    std::array<char16_t, 256> toUnicode{};
    QHash<char16_t, char> fromUnicode;
};

// Asks iconv for the meaning of each of the 256 bytes once; every later conversion
// is a table look-up, which keeps large MOF files fast.
Tables buildTables(const char *codePage)
{
    Tables tables;
    tables.toUnicode.fill(Undefined);
    iconv_t cd = iconv_open("UTF-16LE", codePage);
    if (cd == reinterpret_cast<iconv_t>(-1)) {
        // When iconv does not know the code page, ASCII still works and the bytes from 128 up
        // decode to "?".
        for (int b = 0; b < 128; ++b)
            tables.toUnicode[b] = char16_t(b);
    } else {
        for (int b = 0; b < 256; ++b) {
            char in = char(b);
            char out[4] = {};
            char *inPtr = &in;
            char *outPtr = out;
            size_t inLeft = 1;
            size_t outLeft = sizeof out;
            // Resets the converter, so a byte that failed cannot affect the next one.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
            // Two of the four bytes left over means exactly one UTF-16 unit was written. In CP1253
            // the byte 0xE1 gives B1 03, low byte first, which joins to 0x03B1, the small alpha.
            // The uchar casts prevent sign extension.
            if (iconv(cd, &inPtr, &inLeft, &outPtr, &outLeft) != size_t(-1) && outLeft == 2)
                tables.toUnicode[b] = char16_t(uchar(out[0]) | (uchar(out[1]) << 8));
        }
        iconv_close(cd);
    }
    for (int b = 0; b < 256; ++b) {
        if (tables.toUnicode[b] != Undefined)
            tables.fromUnicode.insert(tables.toUnicode[b], char(b));
    }
    return tables;
}

const Tables &tables()
{
    static const Tables instance = buildTables("CP1253");
    return instance;
}

const Tables &westernTables()
{
    static const Tables instance = buildTables("CP1252");
    return instance;
}

QString decodeWith(const Tables &t, const char *bytes, qsizetype size)
{
    QString result(size, Qt::Uninitialized);
    QChar *out = result.data();
    for (qsizetype i = 0; i < size; ++i) {
        const char16_t u = t.toUnicode[uchar(bytes[i])];
        out[i] = QChar(u == Undefined ? u'?' : u);
    }
    return result;
}

// The bytes as UTF-8 without a byte-order mark, or nothing when they are not UTF-8.
std::optional<QString> decodeUtf8(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end count as an error instead of being kept for a
    // further call.
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = utf8(bytes);
    if (utf8.hasError())
        return std::nullopt;
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    return text;
}

} // namespace

namespace Cp1253 {

QByteArray encode(const QString &text)
{
    const Tables &t = tables();
    QByteArray result;
    result.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80) {
            result.append(char(c.unicode()));
            continue;
        }
        // A surrogate pair is one character outside the code page: one "?".
        if (c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate())
            ++i;
        result.append(t.fromUnicode.value(c.unicode(), '?'));
    }
    return result;
}

// Returns the whole surrogate pair where there is one, so the result can be shown to the user;
// empty means encode loses nothing.
QString firstCharacterOutside(const QString &text)
{
    const Tables &t = tables();
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (c.unicode() < 0x80 || t.fromUnicode.contains(c.unicode()))
            continue;
        const bool pair = c.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        return text.mid(i, pair ? 2 : 1);
    }
    return {};
}

QString decode(const char *bytes, qsizetype size)
{
    return decodeWith(tables(), bytes, size);
}

QString decode(const QByteArray &bytes)
{
    return decode(bytes.constData(), bytes.size());
}

QString decodeUtf8OrCp1253(const QByteArray &bytes)
{
    if (std::optional<QString> text = decodeUtf8(bytes))
        return *text;
    return decode(bytes);
}

} // namespace Cp1253

namespace Cp1252 {

QString decode(const QByteArray &bytes)
{
    return decodeWith(westernTables(), bytes.constData(), bytes.size());
}

QString decodeUtf8OrCp1252(const QByteArray &bytes)
{
    if (std::optional<QString> text = decodeUtf8(bytes))
        return *text;
    return decode(bytes);
}

} // namespace Cp1252
