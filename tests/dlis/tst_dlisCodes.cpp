/*
 * Checks the decoding of single values and the error messages, using byte strings written out by
 * hand. The rows of the decoding tests hold a representation code and hex text, which hexBytes()
 * turns into the buffer handed to DlisDecodeNumeric(), DlisDecodeText() and DlisValueSize(). Those
 * calls share one contract: they return the number of bytes the value takes, or -1 when the buffer
 * ends too early. No file is opened and no state passes between tests.
 */
#include "dlisCodes.h"
#include "dlisTestUtil.h"

// Representation codes with the standard's examples, truncation, value texts and error texts.
class TstDlisCodes : public QObject
{
    Q_OBJECT

private slots:
    void numeric_data();
    void numeric();
    void truncated_data();
    void truncated();
    void text_data();
    void text();
    void errorText_data();
    void errorText();
};

// `used` is the full encoded size, which can exceed the part that gives the value.
void TstDlisCodes::numeric_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<double>("value");
    QTest::addColumn<int>("used");
    // The upper 12 bits are a signed fraction and the lower 4 the exponent: 0x4C8 is 1224, 1224 /
    // 2048 is 0.59765625, and times 2^8 that gives 153.
    QTest::newRow("FSHORT 153") << 1 << QByteArray("4C88") << 153.0 << 2;
    QTest::newRow("FSHORT -153") << 1 << QByteArray("B388") << -153.0 << 2;
    QTest::newRow("FSHORT 0") << 1 << QByteArray("0000") << 0.0 << 2;
    QTest::newRow("FSINGL 153") << 2 << QByteArray("43190000") << 153.0 << 4;
    QTest::newRow("FSINGL -153") << 2 << QByteArray("C3190000") << -153.0 << 4;
    // Codes 3, 4, 8 and 9 carry one or two further numbers after the value. Only the first is
    // returned, but all are counted, or the next value would be read from the wrong place.
    QTest::newRow("FSING1 value only") << 3 << QByteArray("431900003F800000") << 153.0 << 8;
    QTest::newRow("FSING2 value only") << 4 << QByteArray("43190000" "3F800000" "40000000") << 153.0 << 12;
    // The exponent is a power of 16 with a bias of 64: 0x42 gives 16^2, and 0x99 / 256 times 256
    // is 153.
    QTest::newRow("ISINGL 153") << 5 << QByteArray("42990000") << 153.0 << 4;
    QTest::newRow("ISINGL -153") << 5 << QByteArray("C2990000") << -153.0 << 4;
    QTest::newRow("ISINGL 100") << 5 << QByteArray("42640000") << 100.0 << 4;
    // The bytes are swapped within each pair, so 19 44 is read as 0x4419: exponent 136 - 128 = 8,
    // fraction 0.59765625, result 153.
    QTest::newRow("VSINGL 153") << 6 << QByteArray("19440000") << 153.0 << 4;
    QTest::newRow("VSINGL -153") << 6 << QByteArray("19C40000") << -153.0 << 4;
    // A zero exponent with a clear sign means 0, whatever the fraction bits hold.
    QTest::newRow("VSINGL exponent 0") << 6 << QByteArray("7F00FFFF") << 0.0 << 4;
    QTest::newRow("FDOUBL 153") << 7 << QByteArray("4063200000000000") << 153.0 << 8;
    QTest::newRow("FDOUB1") << 8 << QByteArray("4063200000000000" "3FF0000000000000") << 153.0 << 16;
    QTest::newRow("FDOUB2") << 9 << QByteArray("4063200000000000" "3FF0000000000000" "3FF0000000000000") << 153.0
                            << 24;
    QTest::newRow("SSHORT -1") << 12 << QByteArray("FF") << -1.0 << 1;
    QTest::newRow("SSHORT 89") << 12 << QByteArray("59") << 89.0 << 1;
    QTest::newRow("SNORM -153") << 13 << QByteArray("FF67") << -153.0 << 2;
    QTest::newRow("SLONG -153") << 14 << QByteArray("FFFFFF67") << -153.0 << 4;
    QTest::newRow("USHORT 217") << 15 << QByteArray("D9") << 217.0 << 1;
    QTest::newRow("UNORM 65535") << 16 << QByteArray("FFFF") << 65535.0 << 2;
    QTest::newRow("ULONG unsigned") << 17 << QByteArray("FFFFFFFF") << 4294967295.0 << 4;
    // The top bits give the length: 0 for one byte, 10 for two, 11 for four. 0x8080 without its
    // marker is 0x0080, or 128, and 0xC0004000 is 0x4000, or 16384.
    QTest::newRow("UVARI 127") << 18 << QByteArray("7F") << 127.0 << 1;
    QTest::newRow("UVARI 128") << 18 << QByteArray("8080") << 128.0 << 2;
    QTest::newRow("UVARI 16384") << 18 << QByteArray("C0004000") << 16384.0 << 4;
}

void TstDlisCodes::numeric()
{
    QFETCH(int, code);
    QFETCH(QByteArray, hex);
    QFETCH(double, value);
    QFETCH(int, used);
    Bytes b = hexBytes(hex.constData());
    double v = -1;
    QCOMPARE(DlisDecodeNumeric(b.data(), b.size(), code, &v), used);
    QCOMPARE(v, value);
    QCOMPARE(DlisValueSize(b.data(), b.size(), code), used);
    // One byte less is refused, never read past.
    Bytes cut(b.begin(), b.end() - 1);
    // For the one-byte codes the shortened buffer is empty, so a length of zero is covered as
    // well.
    QCOMPARE(DlisDecodeNumeric(cut.data(), cut.size(), code, &v), -1);
}

// Each row stops inside a different part of a value: within a number, or after a length that
// promises more than follows. In the first, the length is 5 and only four characters remain.
void TstDlisCodes::truncated_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("hex");
    QTest::newRow("IDENT length beyond") << 19 << QByteArray("0541424344");
    QTest::newRow("ASCII 240 of 20") << 20 << QByteArray("80F0") + QByteArray(20, 'A').toHex();
    QTest::newRow("UNITS length only") << 27 << QByteArray("03");
    QTest::newRow("DTIME 7 bytes") << 21 << QByteArray("5F060F0A141E00");
    // The leading bits 11 announce four bytes, and only two are there.
    QTest::newRow("ORIGIN 4-byte cut") << 22 << QByteArray("C000");
    QTest::newRow("OBNAME identifier cut") << 23 << QByteArray("0100054142");
    QTest::newRow("OBJREF name cut") << 24 << QByteArray("0243480100");
    // The object reference is complete; only the label, announced with five characters, is
    // missing.
    QTest::newRow("ATTREF label cut") << 25 << QByteArray("02434801000141" "05");
    QTest::newRow("CDOUBL 15 bytes") << 11 << QByteArray(15, 'A').toHex();
}

void TstDlisCodes::truncated()
{
    QFETCH(int, code);
    QFETCH(QByteArray, hex);
    Bytes b = hexBytes(hex.constData());
    std::string text;
    // The buffer is copied to the heap at its exact size so a read past it is caught.
    std::vector<uint8_t> exact(b);
    QCOMPARE(DlisDecodeText(exact.data(), exact.size(), code, text), -1);
    QCOMPARE(DlisValueSize(exact.data(), exact.size(), code), -1);
}

void TstDlisCodes::text_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<QString>("text");
    // The year counts from 1900, so 5F is 95 and gives 1995. Day and month are written without
    // leading zeros, and the milliseconds are left out.
    QTest::newRow("DTIME") << 21 << QByteArray("5F060F0A141E0000") << "15/6/1995 10h20m30s";
    QTest::newRow("IDENT") << 19 << QByteArray("03474152") << "GAR";
    QTest::newRow("ASCII") << 20 << QByteArray("0568656C6C6F") << "hello";
    QTest::newRow("UNITS") << 27 << QByteArray("0167") << "g";
    QTest::newRow("SLONG integer text") << 14 << QByteArray("FFFFFF67") << "-153";
    QTest::newRow("ULONG integer text") << 17 << QByteArray("FFFFFFFF") << "4294967295";
    QTest::newRow("FSINGL") << 2 << QByteArray("3FC00000") << "1.5";
    // The plus sign is written whatever the sign of the imaginary part, hence "+-".
    QTest::newRow("CSINGL") << 10 << QByteArray("43190000C3190000") << "153+-153i";
    QTest::newRow("STATUS") << 26 << QByteArray("01") << "1";
    QTest::newRow("ORIGIN") << 22 << QByteArray("8101") << "257";
    QTest::newRow("OBNAME") << 23 << QByteArray("0102034D4149") << "(1,2,'MAI')";
    QTest::newRow("OBJREF") << 24 << QByteArray("024348" "0100" "0147") << "('CH',(1,0,'G'))";
    QTest::newRow("ATTREF") << 25 << QByteArray("024348" "0100" "0147" "024C42") << "('CH',(1,0,'G'),'LB')";
}

void TstDlisCodes::text()
{
    QFETCH(int, code);
    QFETCH(QByteArray, hex);
    QFETCH(QString, text);
    Bytes b = hexBytes(hex.constData());
    std::string out;
    // The whole buffer must be consumed, which for the composite codes shows that each nested part
    // was stepped over correctly.
    QCOMPARE(DlisDecodeText(b.data(), b.size(), code, out), int(b.size()));
    QCOMPARE(QString::fromStdString(out), text);
}

void TstDlisCodes::errorText_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QString>("text");
    // For object errors the high byte selects the object type and the low byte the detail: 0x14 is
    // CHANNEL and 03 the unknown attribute. Each half has its own fallback text, as the next two
    // rows show.
    QTest::newRow("object unknown attribute") << 0x1403
                                              << "Erro decodificando objeto de tipo CHANNEL: Atributo desconhecido.";
    QTest::newRow("object unknown detail") << 0x1510 << "Erro decodificando objeto de tipo FRAME: Erro desconhecido.";
    QTest::newRow("object type unknown") << 0x3300 << "Erro decodificando objeto de tipo UNKNOWN: Erro desconhecido.";
    // The low byte is printed as a number, so 0xFF05 ends in 5.
    QTest::newRow("external") << 0xFF05 << "Erro externo : 5.";
    QTest::newRow("interface memory") << 0x801 << "Falta de memoria no modulo de interface.";
    QTest::newRow("not in table") << 0x400 << "Erro desconhecido!";
    QTest::newRow("cancelled") << 0x001 << QString::fromUtf8("Operação cancelada pelo uauário.");
    QTest::newRow("crc") << 0x30D << "CRC invalido.";
    QTest::newRow("sample count") << 0x1906
                                  << "Erro decodificando objeto de tipo CALIBRATION-MEASUREMENT: Valor invalido.";
}

void TstDlisCodes::errorText()
{
    QFETCH(int, code);
    QFETCH(QString, text);
    QCOMPARE(QString::fromUtf8(DlisErrorText(code)), text);
    // strlen() counts bytes, so an accented letter in UTF-8 takes two of the 199.
    QVERIFY(std::strlen(DlisErrorText(code)) <= 199);
}

// These functions need neither an application object nor an event loop, so none is created.
QTEST_APPLESS_MAIN(TstDlisCodes)
#include "tst_dlisCodes.moc"
