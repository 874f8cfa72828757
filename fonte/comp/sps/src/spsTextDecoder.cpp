#include "spsTextDecoder.h"

#include "callStack.h"

#include <QString>
#include <QStringDecoder>

#include <cstring>

namespace {

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or values past
// U+10FFFF); *ascii, when given, whether they are all ASCII.
bool spsIsValidUtf8(const char *data, qsizetype size, bool *ascii = nullptr)
{
    if (ascii)
        *ascii = false;
    const unsigned char *p = reinterpret_cast<const unsigned char *>(data);
    const unsigned char *end = p + size;
    bool seenOther = false;
    while (p < end) {
        // ASCII runs, 32 bytes at a time.
        while (end - p >= 32) {
            quint64 w[4];
            std::memcpy(w, p, 32);
            if (((w[0] | w[1] | w[2] | w[3]) & 0x8080808080808080ULL) != 0)
                break;
            p += 32;
        }
        if (p >= end)
            break;
        if (*p < 0x80) {
            ++p;
            continue;
        }
        seenOther = true;
        const unsigned char c = *p;
        int extra;
        unsigned int min;
        unsigned int code;
        if (c >= 0xC2 && c <= 0xDF) {
            extra = 1;
            min = 0x80;
            code = c & 0x1F;
        } else if (c >= 0xE0 && c <= 0xEF) {
            extra = 2;
            min = 0x800;
            code = c & 0x0F;
        } else if (c >= 0xF0 && c <= 0xF4) {
            extra = 3;
            min = 0x10000;
            code = c & 0x07;
        } else {
            return false;
        }
        if (end - p <= extra)
            return false;
        for (int i = 1; i <= extra; ++i) {
            if ((p[i] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (p[i] & 0x3F);
        }
        if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        p += extra + 1;
    }
    if (ascii)
        *ascii = !seenOther;
    return true;
}

// Latin-1 with the printable CP1252 characters of 0x80-0x9F, as UTF-8.
QByteArray spsLatin1ToUtf8(const char *data, qsizetype size)
{
    static const char16_t cp1252[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
        0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
        0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
        0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
    QByteArray out;
    out.reserve(size + size / 8);
    for (qsizetype i = 0; i < size; ++i) {
        const unsigned char c = static_cast<unsigned char>(data[i]);
        if (c < 0x80) {
            out.append(char(c));
            continue;
        }
        const unsigned int code = (c < 0xA0) ? cp1252[c - 0x80] : c;
        if (code < 0x800) {
            out.append(char(0xC0 | (code >> 6)));
            out.append(char(0x80 | (code & 0x3F)));
        } else {
            out.append(char(0xE0 | (code >> 12)));
            out.append(char(0x80 | ((code >> 6) & 0x3F)));
            out.append(char(0x80 | (code & 0x3F)));
        }
    }
    return out;
}

// UTF-16 without a byte-order mark, told by its NUL bytes: such text is ASCII for the most part,
// so nearly every code unit has one NUL byte, always on the same side; UTF-8 and Latin-1 text
// has none. 0 when not UTF-16, 1 little-endian, 2 big-endian.
int spsUtf16WithoutBom(const unsigned char *b, qsizetype size)
{
    const qsizetype units = qMin<qsizetype>(size, 4096) / 2;
    if (units < 4)
        return 0;
    qsizetype low = 0;
    qsizetype high = 0;
    for (qsizetype i = 0; i < units; ++i) {
        const unsigned char first = b[2 * i];
        const unsigned char second = b[2 * i + 1];
        low += first != 0 && second == 0;
        high += first == 0 && second != 0;
    }
    if (low * 10 >= units * 9)
        return 1;
    if (high * 10 >= units * 9)
        return 2;
    return 0;
}

} // namespace

bool SpsTextDecoder::isValidUtf8(const char *data, qsizetype size)
{
    return spsIsValidUtf8(data, size);
}

QByteArray SpsTextDecoder::decode(const QByteArray &bytes, Encoding *encoding, bool *ascii)
{
    CALL_STACK_SCOPE("SpsTextDecoder::decode");
    if (ascii)
        *ascii = false;
    const qsizetype size = bytes.size();
    const unsigned char *b = reinterpret_cast<const unsigned char *>(bytes.constData());
    if (size >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
        if (spsIsValidUtf8(bytes.constData() + 3, size - 3, ascii)) {
            *encoding = Utf8Bom;
            return bytes.mid(3);
        }
        // The mark is no text of the file, whatever the rest turns out to be.
        *encoding = Latin1;
        return spsLatin1ToUtf8(bytes.constData() + 3, size - 3);
    }
    const bool bom = size >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF));
    const int withoutBom = bom ? 0 : spsUtf16WithoutBom(b, size);
    if (bom || withoutBom) {
        const bool little = bom ? b[0] == 0xFF : withoutBom == 1;
        const qsizetype skip = bom ? 2 : 0;
        // A truncated file may end in half a code unit: that byte is dropped.
        const qsizetype usable = skip + ((size - skip) / 2) * 2;
        QStringDecoder decoder(little ? QStringConverter::Utf16LE : QStringConverter::Utf16BE);
        const QString decoded =
            decoder.decode(QByteArrayView(bytes.constData() + skip, usable - skip));
        if (!decoder.hasError()) {
            *encoding = bom ? (little ? Utf16LeBom : Utf16BeBom) : (little ? Utf16Le : Utf16Be);
            return decoded.toUtf8();
        }
    }
    if (spsIsValidUtf8(bytes.constData(), size, ascii)) {
        *encoding = Utf8;
        return bytes;
    }
    *encoding = Latin1;
    return spsLatin1ToUtf8(bytes.constData(), size);
}
