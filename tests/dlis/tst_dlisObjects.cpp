/*
 * Tests run against small DLIS files that buildFile() puts together from a lambda writing records,
 * and that DlisFixture then opens. The checks read the result back through the object lists, the
 * error counter and the log text, so what is kept, counted and logged is fixed together.
 * Table-driven tests come in pairs: the slot ending in _data fills the rows, and the slot of the
 * same name fetches them by column name and runs once per row. The expected messages are
 * Portuguese and mostly matched as substrings, so rewording a log line in the library breaks these
 * tests.
 */
#include "dlisCodes.h"
#include "dlisTestUtil.h"

using namespace wd;

// Set decoders, their checks and defaults, the object store with its REDUNDANT and REPLACEMENT
// sets, logical files and references.
class TstDlisObjects : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test finds the private slots through the meta-object and calls a slot ending in _data
    // before its partner, so the two names have to stay in step.
    void channelObjects_data();
    void channelObjects();
    void otherSets_data();
    void otherSets();
    void unknownIndexTypeKeepsFrame();
    void redundantAndReplacement();
    void failedSetKeepsNumbers();
    void manyLogicalFiles();
    void referencesStayInTheirLogicalFile();
    void longNames();
    void recordsBeforeAnyFileHeader_data();
    void recordsBeforeAnyFileHeader();
};

// Opens a CHANNEL set with two template columns. Objects appended after it give their values by
// position, code first and limit second; a row that wants another column adds its tattr() before
// the first object().
static Bytes chTemplate()
{
    return cat({set("CHANNEL"), tattr("REPRESENTATION-CODE", USHORT), tattr("ELEMENT-LIMIT", UVARI)});
}

// An empty limit goes with the rows that keep no channel, where it is not looked at.
void TstDlisObjects::channelObjects_data()
{
    QTest::addColumn<QByteArray>("set");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QByteArray>("logged");
    QTest::addColumn<QVector<int>>("limit"); // ELEMENT-LIMIT of the last channel kept
    QTest::newRow("valid, no UNITS") << toQ(cat({chTemplate(), object(1, 0, "A"), oattr(uShort(2)), oattr(uvari(1))})) << 1
                                     << QByteArray() << QVector<int>{1};
    // The value brings its own code, IDENT, in place of the USHORT of the template. A channel
    // whose code cannot be read this way is dropped.
    QTest::newRow("code as IDENT") << toQ(cat({chTemplate(), object(1, 0, "A"), oattr(ident("FSINGL"), -1, IDENT),
                                               oattr(uvari(1))}))
                                   << 0 << QByteArray("-- Erro 1402h decodificando objeto A de tipo CHANNEL")
                                   << QVector<int>();
    // Without ELEMENT-LIMIT (absent from the template, or given there without values) the
    // standard's default holds: DIMENSION, or [1] without DIMENSION.
    QTest::newRow("no ELEMENT-LIMIT") << toQ(cat({set("CHANNEL"), tattr("REPRESENTATION-CODE", USHORT), object(1, 0, "A"),
                                                  oattr(uShort(2))}))
                                      << 1 << QByteArray() << QVector<int>{1};
    QTest::newRow("ELEMENT-LIMIT without value")
        << toQ(cat({chTemplate(), object(1, 0, "A"), oattr(uShort(2)), absatr()})) << 1 << QByteArray()
        << QVector<int>{1};
    QTest::newRow("no ELEMENT-LIMIT, DIMENSION 4x2")
        << toQ(cat({set("CHANNEL"), tattr("REPRESENTATION-CODE", USHORT), tattr("DIMENSION", UVARI), object(1, 0, "A"),
                    oattr(uShort(2)), oattr(cat({uvari(4), uvari(2)}), 2)}))
        << 1 << QByteArray() << QVector<int>{4, 2};
    // REPRESENTATION-CODE has no default: an absent one costs the whole channel, unlike the absent
    // ELEMENT-LIMIT above.
    QTest::newRow("no REPRESENTATION-CODE")
        << toQ(cat({chTemplate(), object(1, 0, "A"), absatr(), oattr(uvari(1))})) << 0
        << QByteArray("-- Erro 1404h decodificando objeto A") << QVector<int>();
    // The added template column makes the third value of A belong to MY-OWN. The unknown label is
    // logged, but it is not an error and the channel stays.
    QTest::newRow("producer's attribute kept")
        << toQ(cat({chTemplate(), tattr("MY-OWN", ASCII), object(1, 0, "A"), oattr(uShort(2)), oattr(uvari(1)),
                    oattr(ascii("x"))}))
        << 1 << QByteArray("-- Atributo 'MY-OWN' desconhecido ignorado no objeto A de tipo CHANNEL") << QVector<int>{1};
    // The repeated label alone is enough to lose the object, even though both columns hold the
    // same value 2.
    QTest::newRow("same attribute twice")
        << toQ(cat({chTemplate(), tattr("REPRESENTATION-CODE", USHORT), object(1, 0, "A"), oattr(uShort(2)),
                    oattr(uvari(1)), oattr(uShort(2))}))
        << 0 << QByteArray("-- Erro 1407h") << QVector<int>();
    // A failing object does not take its set with it. The limit 3 shows that the surviving channel
    // is B, since A was given 1.
    QTest::newRow("one bad object of two")
        << toQ(cat({chTemplate(), object(1, 0, "A"), absatr(), oattr(uvari(1)), object(1, 0, "B"), oattr(uShort(2)),
                    oattr(uvari(3))}))
        << 1 << QByteArray("-- Erro 1404h decodificando objeto A") << QVector<int>{3};
}

void TstDlisObjects::channelObjects()
{
    QFETCH(QByteArray, set);
    QFETCH(int, kept);
    QFETCH(QByteArray, logged);
    QFETCH(QVector<int>, limit);
    Bytes body(set.begin(), set.end());
    DlisFixture f(buildFile([&](Writer &w) {
        head(w);
        w.record(true, 3, body);
    }));
    QCOMPARE(f.count(DLIS_CHANNEL), kept);
    if (!logged.isEmpty())
        QVERIFY2(f.log().contains(logged), f.log().constData());
    // The expected count is derived from the message: "-- Erro 1402h..." gives 1, while "--
    // Atributo..." and an empty text give 0. A row with no expected message therefore still
    // demands a file free of errors.
    QCOMPARE(DlisErrorCount(f.handle), logged.startsWith("-- Erro") ? 1 : 0);
    if (kept) {
        // The limit column describes the last channel kept, so the list is followed to its end.
        DlisObjNode *c = f.first(DLIS_CHANNEL);
        while (c->Next)
            c = c->Next;
        // No row supplies UNITS, so this checks the default: the field is marked present and holds
        // an empty text.
        QVERIFY(c->Record->Fields[CH_UNITS].Present);
        QVERIFY(c->Record->Fields[CH_UNITS].Text.empty());
        QVERIFY(c->Record->Fields[CH_ELEMENT_LIMIT].Present);
        QCOMPARE(c->Record->Fields[CH_ELEMENT_LIMIT].Longs, std::vector<int32_t>(limit.begin(), limit.end()));
    }
}

// Errors have a column of their own here, because the GROUP message counts as an error without
// starting with "-- Erro".
void TstDlisObjects::otherSets_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<QByteArray>("set");
    QTest::addColumn<int>("kept");
    QTest::addColumn<QByteArray>("logged");
    QTest::addColumn<int>("errors");
    Bytes orTmpl = cat({set("ORIGIN"), tattr("FILE-ID", ASCII), tattr("FILE-SET-NUMBER", UVARI)});
    // Three origins are expected because head() already contributes one besides O2 and O3.
    QTest::newRow("ORIGIN without FILE-SET-NUMBER")
        << int(DLIS_ORIGIN)
        << toQ(cat({orTmpl, object(2, 0, "O2"), oattr(ascii("X")), absatr(), object(3, 0, "O3"), oattr(ascii("Y")),
                    oattr(uvari(1))}))
        << 3 << QByteArray("-- Erro 1104h no objeto O2 de tipo ORIGIN") << 1; // kept, the error counted
    // The count arrives as a floating-point value. 2.5 is not a whole number, so the object is
    // refused; 12 in the next row passes.
    QTest::newRow("SAMPLE-COUNT 2.5")
        << int(DLIS_CALIBRATION_MEASUREMENT)
        << toQ(cat({set("CALIBRATION-MEASUREMENT"), tattr("SAMPLE-COUNT", FDOUBL), object(1, 0, "M"), oattr(fdoubl(2.5))}))
        << 0 << QByteArray("-- Erro 1906h") << 1;
    QTest::newRow("SAMPLE-COUNT 12")
        << int(DLIS_CALIBRATION_MEASUREMENT)
        << toQ(cat({set("CALIBRATION-MEASUREMENT"), tattr("SAMPLE-COUNT", FDOUBL), object(1, 0, "M"), oattr(fdoubl(12))}))
        << 1 << QByteArray() << 0;
    // DOMAIN is missing from the template itself, whereas the COMMENT row below has TEXT in the
    // template and marks it absent in the object. Both count as a missing attribute, and both
    // objects are kept.
    QTest::newRow("ZONE without DOMAIN") << int(DLIS_ZONE)
                                         << toQ(cat({set("ZONE"), tattr("DESCRIPTION", ASCII), object(1, 0, "Z"),
                                                     oattr(ascii("d"))}))
                                         << 1 << QByteArray("-- Erro 2104h no objeto Z de tipo ZONE") << 1;
    QTest::newRow("COMMENT without TEXT") << int(DLIS_COMMENT)
                                          << toQ(cat({set("COMMENT"), tattr("TEXT", ASCII), object(1, 0, "C"), absatr()}))
                                          << 1 << QByteArray("-- Erro 2204h no objeto C de tipo COMMENT") << 1;
    QTest::newRow("MESSAGE without MESSAGE-TEXT")
        << int(DLIS_MESSAGE)
        << toQ(cat({set("MESSAGE"), tattr("MESSAGE-TYPE", IDENT), object(1, 0, "M"), oattr(ident("SYSTEM"))}))
        << 1 << QByteArray("-- Erro 2304h no objeto M de tipo MESSAGE") << 1;
    // A frame without channels is dropped, unlike the zone, comment and message above, which
    // survive their missing attribute. The log wording differs too: "decodificando objeto" goes
    // with a dropped object, "no objeto" with a kept one.
    QTest::newRow("FRAME without CHANNELS") << int(DLIS_FRAME)
                                            << toQ(cat({set("FRAME"), tattr("CHANNELS", OBNAME), object(1, 0, "F"),
                                                        absatr()}))
                                            << 0 << QByteArray("-- Erro 1504h decodificando objeto F") << 1;
    QTest::newRow("COMMENT") << int(DLIS_COMMENT)
                             << toQ(cat({set("COMMENT"), tattr("TEXT", ASCII), object(1, 0, "C"), oattr(ascii("hi"))}))
                             << 1 << QByteArray() << 0;
    QTest::newRow("not decoded GROUP") << int(DLIS_GROUP)
                                       << toQ(cat({set("GROUP"), tattr("DESCRIPTION", ASCII), object(1, 0, "G")}))
                                       << 0 << QByteArray("-- Decodificacao de EFLR de tipo GROUP nao implementada") << 1;
}

void TstDlisObjects::otherSets()
{
    QFETCH(int, type);
    QFETCH(QByteArray, set);
    QFETCH(int, kept);
    QFETCH(QByteArray, logged);
    QFETCH(int, errors);
    Bytes body(set.begin(), set.end());
    DlisFixture f(buildFile([&](Writer &w) {
        head(w);
        // The record type is 5 for all rows, though ORIGIN and FRAME sets are written with 1 and 4
        // elsewhere. The rows thus also rely on the set's own type name choosing the decoder.
        w.record(true, 5, body);
    }));
    QCOMPARE(f.count(type), kept);
    if (!logged.isEmpty())
        QVERIFY2(f.log().contains(logged), f.log().constData());
    QCOMPARE(DlisErrorCount(f.handle), errors);
}

void TstDlisObjects::unknownIndexTypeKeepsFrame()
{
    Frame fr;
    fr.channels = {"DEPT"};
    fr.indexType = "DECREASING";
    DlisFixture f(buildFile([&](Writer &w) {
        head(w);
        w.record(true, 3, channels({{"DEPT", FDOUBL}}));
        w.record(true, 4, frame(fr));
        w.record(false, 0, fdata("MAIN", 1, fdoubl(5)));
    }));
    DlisObjNode *fn = f.first(DLIS_FRAME);
    QVERIFY(fn);
    // An unrecognised INDEX-TYPE is stored as -1 and logged; the frame and its data stay usable,
    // as the load below shows.
    QCOMPARE(fn->Record->Fields[FR_INDEX_TYPE].Long, -1L);
    QVERIFY(f.log().contains("-- Valor 'DECREASING' desconhecido no atributo INDEX-TYPE do objeto MAIN"));
    QCOMPARE(f.load(), 0);
    QCOMPARE(f.frameData()->Values[0][0], 5.0);
}

// Role 7 is an ordinary set, 5 a REDUNDANT one and 6 a REPLACEMENT. The set name ties a
// replacement to its original, so tests reuse it on purpose. An object "A" gets the value "A-v".
static Bytes paramSet(const std::string &name, const std::vector<std::string> &objects, int role = 7)
{
    Bytes b = cat({set("PARAMETER", name, role), tattr("VALUES", ASCII)});
    for (const std::string &o : objects)
        b << object(1, 0, o) << oattr(ascii(o + "-v"));
    return b;
}

// Keeps the list order, which the callers compare as well. A null head gives an empty list, so a
// missing set shows up as a failed comparison, not as a crash.
static QStringList names(DlisObjNode *n)
{
    QStringList l;
    for (; n; n = n->Next)
        l << QString::fromStdString(n->Name.Identifier);
    return l;
}

void TstDlisObjects::redundantAndReplacement()
{
    DlisFixture f(buildFile([&](Writer &w) {
        head(w);
        w.record(true, 5, paramSet("S1", {"A", "B"}));
        w.record(true, 5, paramSet("S2", {"C"}));
        w.record(true, 5, paramSet("S1", {"A"}, 5));       // REDUNDANT: not stored
        w.record(true, 5, paramSet("S1", {"A2"}, 6));      // replaces S1
        w.record(true, 5, paramSet("S1", {"A3", "B3"}, 6)); // replaces the replacement
        w.record(true, 5, paramSet("NONE", {"X"}, 6));     // no original: 0x60B, X stays
    }));
    // Traced through the records: A B C after the first two sets, unchanged by the redundant one,
    // then C A2, then C A3 B3, and finally X at the end. Objects of a replacement are appended,
    // not put where the old ones stood.
    QCOMPARE(names(f.first(DLIS_PARAMETER)), QStringList({"C", "A3", "B3", "X"}));
    QVERIFY(f.log().contains("-- Erro 60bh"));
}

void TstDlisObjects::failedSetKeepsNumbers()
{
    // The second set fails to decode; the third replaces the first, which must still be found.
    Bytes broken = cat({set("PARAMETER", "BAD"), tattr("VALUES", ASCII), object(1, 0, "Z"), oattr(uvari(200), 99)});
    // The broken set announces 99 values but carries one, so its decoding runs out of data halfway
    // through an object.
    DlisFixture f(buildFile([&](Writer &w) {
        head(w);
        w.record(true, 5, paramSet("S1", {"A"}));
        w.record(true, 5, broken);
        w.record(true, 5, paramSet("S1", {"A2"}, 6));
    }));
    QCOMPARE(names(f.first(DLIS_PARAMETER)), QStringList({"A2"}));
    // The number is pinned as well as the name, so a change in how a failed set affects the
    // numbering shows up here.
    QCOMPARE(f.first(DLIS_PARAMETER)->SetNumber, 2);
}

void TstDlisObjects::manyLogicalFiles()
{
    DlisFixture f(buildFile([&](Writer &w) {
        for (int i = 0; i < 101; ++i) {
            // Each file header starts a new logical file, and the origin written after it belongs
            // to that one. Index i therefore carries the identifier "RUN" plus i.
            w.record(true, 0, fileHeader("F" + std::to_string(i)));
            w.record(true, 1, origin("RUN" + std::to_string(i), "W"));
        }
    }));
    QCOMPARE(DlisLogicalFileCount(f.handle), 101);
    QCOMPARE(f.count(DLIS_ORIGIN, 99), 1);
    QCOMPARE(f.count(DLIS_ORIGIN, 100), 1);
    QCOMPARE(QString::fromStdString(f.first(DLIS_ORIGIN, 100)->Record->Fields[OR_FILE_ID].Text), QString("RUN100"));
    // The well is selected before the listing. All origins name the well W, so all 101 logical
    // files are expected back.
    DlisSelectWell(f.handle, "W");
    const char **ids = nullptr;
    int n = 0;
    QCOMPARE(DlisListLogicalFiles(f.handle, &ids, &n), 0);
    QCOMPARE(n, 101);
    // The caller releases the returned array, with free() and not delete; the strings it points to
    // are left alone.
    std::free(ids);
}

void TstDlisObjects::referencesStayInTheirLogicalFile()
{
    // Both logical files have a channel GR of the same name, with different codes.
    Frame fr;
    fr.channels = {"GR"};
    DlisFixture f(buildFile([&](Writer &w) {
        head(w, "W", "RUN1");
        w.record(true, 3, channels({{"GR", FSINGL}}));
        w.record(true, 4, frame(fr));
        head(w, "W", "RUN2");
        w.record(true, 3, channels({{"GR", FDOUBL}}));
        w.record(true, 4, frame(fr));
    }));
    // First use while logical file 1 is active: the reference of file 0 still points into file 0.
    DlisSetActiveLogicalFile(f.handle, 1);
    DlisObjNode *fr0 = nullptr;
    // DlisFirstObject() works on the active logical file, so file 0 is made active just to fetch
    // its frame. File 1 is active again before the reference is resolved; a lookup in the active
    // file would then find the wrong GR.
    DlisSetActiveLogicalFile(f.handle, 0);
    fr0 = DlisFirstObject(f.handle, DLIS_FRAME);
    DlisSetActiveLogicalFile(f.handle, 1);
    DlisObjNode *ch = DlisObjectRefGet(&fr0->Record->Fields[FR_CHANNELS].Refs[0]);
    QVERIFY(ch);
    QCOMPARE(ch->LogicalFile, 0);
    // The code tells the two channels apart: FSINGL is the GR of file 0, FDOUBL that of file 1.
    QCOMPARE(ch->Record->Fields[CH_REPRESENTATION_CODE].Long, long(FSINGL));
    // The objects of logical file 0 are not those of logical file 1.
    QVERIFY(f.first(DLIS_CHANNEL, 0) != f.first(DLIS_CHANNEL, 1));
}

void TstDlisObjects::longNames()
{
    Bytes ln = cat({set("LONG-NAME"), tattr("QUANTITY", ASCII), tattr("ENTITY", ASCII), object(1, 0, "LN1"),
                    oattr(ascii("Q")), oattr(ascii("E"))});
    // Three forms of LONG-NAME: A refers to an existing object, B to one that does not exist, and
    // C overrides the template code and holds plain text.
    Bytes ch = cat({set("CHANNEL"), tattr("LONG-NAME", OBNAME), tattr("REPRESENTATION-CODE", USHORT),
                    tattr("ELEMENT-LIMIT", UVARI), object(1, 0, "A"), oattr(obname(1, 0, "LN1")), oattr(uShort(2)),
                    oattr(uvari(1)), object(1, 0, "B"), oattr(obname(1, 0, "MISSING")), oattr(uShort(2)),
                    oattr(uvari(1)), object(1, 0, "C"), oattr(ascii("plain"), -1, ASCII), oattr(uShort(2)), oattr(uvari(1))});
    DlisFixture f(buildFile([&](Writer &w) {
        head(w);
        w.record(true, 9, ln);
        w.record(true, 3, ch);
    }));
    DlisObjNode *a = f.first(DLIS_CHANNEL);
    QVERIFY2(a && a->Next && a->Next->Next, f.log().constData());
    // The text of a referenced object is built from its parts joined by an underscore: QUANTITY
    // "Q" and ENTITY "E" give "Q_E".
    QCOMPARE(QString(DlisLongNameText(&a->Record->Fields[CH_LONG_NAME].LongName)), QString("Q_E"));
    // A reference that leads nowhere yields an empty text, and the channel is still kept.
    QCOMPARE(QString(DlisLongNameText(&a->Next->Record->Fields[CH_LONG_NAME].LongName)), QString(""));
    QCOMPARE(QString(DlisLongNameText(&a->Next->Next->Record->Fields[CH_LONG_NAME].LongName)), QString("plain"));
}

void TstDlisObjects::recordsBeforeAnyFileHeader_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("before"); // records before the first FILE-HEADER
    QTest::addColumn<int>("files");
    // Frame data of a frame that a logical file after them describes.
    Frame fr;
    fr.channels = {"DEPT", "GR"};
    const Bytes chs = channels({{"DEPT", FDOUBL}, {"GR", FSINGL}});
    // Writes frames numbered 1 to n. The values follow the channel order of fr, DEPT as a double
    // and then GR as a float, both equal to the frame number.
    const auto rows = [](Writer &w, int n) {
        for (int r = 1; r <= n; ++r)
            w.record(false, 0, fdata("MAIN", uint32_t(r), cat({fdoubl(r), fsingl(float(r))})));
    };
    QTest::newRow("frame data only") << toQ(buildFile([&](Writer &w) { rows(w, 3); })) << 3 << 0;
    // The body ends inside the frame's name.
    QTest::newRow("frame data with its frame name cut")
        << toQ(buildFile([&](Writer &w) { w.record(false, 0, hexBytes("0100")); })) << 1 << 0;
    // The count goes by record, not by object: the early set holds two channels but adds 1. The
    // same set after the header is the one that gets stored.
    QTest::newRow("channels, then a logical file")
        << toQ(buildFile([&](Writer &w) {
               w.record(true, 3, chs);
               head(w);
               w.record(true, 3, chs);
               w.record(true, 4, frame(fr));
           }))
        << 1 << 1;
    // Only the two frames ahead of the header count. The four after it restart at number 1 and
    // belong to the logical file.
    QTest::newRow("frame data, then a logical file with its frame")
        << toQ(buildFile([&](Writer &w) {
               rows(w, 2);
               head(w);
               w.record(true, 3, chs);
               w.record(true, 4, frame(fr));
               rows(w, 4);
           }))
        << 2 << 1;
}

// Records before any FILE-HEADER belong to no logical file: each is counted and logged as such,
// and what follows opens as usual (the open after a well list: tst_dlisListIndex).
void TstDlisObjects::recordsBeforeAnyFileHeader()
{
    QFETCH(QByteArray, file);
    QFETCH(int, before);
    QFETCH(int, files);
    DlisFixture f(Bytes(file.begin(), file.end()));
    QVERIFY(f.handle);
    QCOMPARE(f.error, 0);
    QCOMPARE(DlisLogicalFileCount(f.handle), files);
    QCOMPARE(DlisErrorCount(f.handle), before);
    // All rows have at least one early record, so a first error exists in each. Its text lacks the
    // leading "-- " that the log lines carry.
    QCOMPARE(QString(DlisFirstError(f.handle)), QString("Erro 60ch: ") + DlisErrorText(DLIS_ERR_BEFORE_FILE_HEADER));
    // Exactly two names are expected, so channels from an early record must not turn up in the
    // logical file.
    if (files)
        QCOMPARE(names(f.first(DLIS_CHANNEL)), QStringList({"DEPT", "GR"}));
    const QByteArray log = f.log();
    QCOMPARE(log.count("-- Erro 60ch: Registro antes de qualquer FILE-HEADER"), before);
    // 60bh is what a replacement without an original logs, so it must not appear for these
    // records.
    QVERIFY2(!log.contains("-- Erro 60bh"), log.constData());
    QVERIFY2(!log.contains("Assertion failed"), log.constData());
}

// Supplies a main() that creates no application object. The moc output is included below because
// the Q_OBJECT class is declared in this source file and not in a header.
QTEST_APPLESS_MAIN(TstDlisObjects)
#include "tst_dlisObjects.moc"
