#pragma once
// The CRC-32 of PNG chunks (and zlib), for tests that write or check picture files by hand.
#include <QByteArray>

namespace ZornaTest {

inline quint32 crc32(const QByteArray &data)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char ch : data) {
        crc ^= quint8(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

}
