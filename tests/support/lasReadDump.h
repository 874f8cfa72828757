#ifndef LAS_READ_DUMP_H
#define LAS_READ_DUMP_H

#include "lasFile.h"

#include <QDateTime>
#include <QString>

#include <cstring>

// What the parse built, as text to compare: the file's messages, every group's state, message,
// rows and columns (numbers by their bits).
inline QString lasParseDump(const LasFile &file, bool rows = true)
{
    QString dump = QStringLiteral("file %1\n%2\n%3\n").arg(file.state()).arg(file.message(), file.dataMessages());
    for (auto it = file.groups().constBegin(); it != file.groups().constEnd(); ++it) {
        const LasGroupData &group = it.value();
        dump += QStringLiteral("group %1 %2 %3 rows %4 order %5 tops %6 %7\n")
                    .arg(it.key())
                    .arg(group.state())
                    .arg(group.message())
                    .arg(group.rowsRead())
                    .arg(group.indexOrder())
                    .arg(group.topsNameRecord())
                    .arg(group.topsDepthRecord());
        for (int row = 0; rows && row < group.rowsRead(); ++row)
            dump += group.rowValues(row).join(QLatin1Char('|')) + QLatin1Char('\n');
        for (const LasCurveData &curve : group.columns()) {
            dump += QStringLiteral("curve %1 %2:").arg(curve.definition.mnemonic()).arg(curve.isIndex);
            // Each number's bits as QString::number(bits, 16) writes them, into one buffer: at -O0
            // a string per number was a seventh of the tests that read large files.
            const qsizetype count = curve.numericValues.size();
            const double *values = curve.numericValues.constData();
            QString numbers(count * 17, Qt::Uninitialized);
            char16_t *out = reinterpret_cast<char16_t *>(numbers.data());
            char16_t *const start = out;
            // Two digits a byte from a table (a plain array: at -O0 std::array's [] is a call).
            static const char16_t *const pairs = [] {
                static char16_t digits[512];
                for (int b = 0; b < 256; ++b) {
                    digits[2 * b] = u"0123456789abcdef"[b >> 4];
                    digits[2 * b + 1] = u"0123456789abcdef"[b & 0xf];
                }
                return digits;
            }();
            for (qsizetype i = 0; i < count; ++i) {
                quint64 bits = 0;
                std::memcpy(&bits, values + i, sizeof bits);
                *out++ = u' ';
                int shift = 56;
                while (shift > 0 && (bits >> shift) == 0)
                    shift -= 8;
                // The first byte's leading zero is not written.
                const unsigned first = unsigned(bits >> shift) & 0xff;
                if (first >= 0x10)
                    *out++ = pairs[2 * first];
                *out++ = pairs[2 * first + 1];
                for (shift -= 8; shift >= 0; shift -= 8) {
                    const unsigned byte = unsigned(bits >> shift) & 0xff;
                    *out++ = pairs[2 * byte];
                    *out++ = pairs[2 * byte + 1];
                }
            }
            numbers.truncate(out - start);
            dump += numbers;
            for (const QString &text : curve.textValues)
                dump += QLatin1Char(' ') + text;
            for (const QDateTime &date : curve.dateTimeValues)
                dump += QLatin1Char(' ') + date.toString(Qt::ISODateWithMs);
            dump += QLatin1Char('\n');
        }
    }
    return dump;
}

#endif
