#ifndef SPSTEXTDECODER_H
#define SPSTEXTDECODER_H

#include "spsExport.h"

#include <QByteArray>

// The decoding of outside text files: a byte-order mark decides (UTF-8, UTF-16 LE or BE), then
// UTF-16 told by its NUL bytes, then valid UTF-8, else Latin-1 with the printable CP1252
// characters of 0x80-0x9F.
class SPS_EXPORT SpsTextDecoder
{
public:
    enum Encoding { Utf8, Utf8Bom, Utf16LeBom, Utf16BeBom, Latin1, Utf16Le, Utf16Be };

    // The text as UTF-8, with the encoding it was read in; *ascii, when given, set when the text
    // is UTF-8 all in ASCII (told by the check of the UTF-8 on the way).
    static QByteArray decode(const QByteArray &bytes, Encoding *encoding, bool *ascii = nullptr);
    // Well-formed UTF-8: no overlong forms, surrogates or values past U+10FFFF.
    static bool isValidUtf8(const char *data, qsizetype size);
};

#endif
