#include "dlisCodes.h"
#include "dlisTestUtil.h"

#include <cstdlib>

// Storage unit label, visible records, segments, logical records and components: one fault per
// fixture; a damaged record costs itself only.
class TstDlisPhysical : public QObject
{
    Q_OBJECT

private slots:
    void label_data();
    void label();
    void tapeModeWantsATapeMark_data();
    void tapeModeWantsATapeMark();
    void damaged_data();
    void damaged();
    void checksum();
    void lostRecordsCountOnce_data();
    void lostRecordsCountOnce();
    void joining();
    void joiningEmptyBodies();
    void components_data();
    void components();
    void templateDefaults();
    void otherVendorsSetTypes();
    void largeFileManyBlocks_data();
    void largeFileManyBlocks();
    void helperThreadsPerPass_data();
    void helperThreadsPerPass();
};

static Bytes headBytes()
{
    return buildFile([](wd::Writer &w) { head(w); });
}

void TstDlisPhysical::label_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error");
    auto withSul = [](const Bytes &sul, size_t vrSize) {
        // One ORIGIN record in a visible record of vrSize bytes after the given label.
        Bytes body = wd::origin("RUN1", "W");
        Bytes fh = wd::segment(wd::EFLR, 0, wd::fileHeader());
        Bytes seg = wd::segment(wd::EFLR, 1, body);
        Bytes segs = fh;
        segs << seg;
        // Pad the visible record with an IFLR of private type 200 to the size asked.
        size_t fill = vrSize - 4 - segs.size();
        Bytes pad = wd::obname(1, 0, "X");
        pad.resize(fill - 4, 0);
        segs << wd::segment(0, 200, pad, -1);
        Bytes f = sul;
        f << wd::vr(segs);
        return toQ(f);
    };
    QTest::newRow("ok") << toQ(headBytes()) << 0;
    QTest::newRow("structure") << toQ(wd::sul(8192, "STREAM")) << int(DLIS_ERR_SUL_STRUCTURE);
    QTest::newRow("version") << toQ(wd::sul(8192, "RECORD", "V2.00")) << int(DLIS_ERR_SUL_VERSION);
    Bytes short79 = wd::sul();
    short79.pop_back();
    QTest::newRow("79 bytes") << toQ(short79) << int(DLIS_ERR_SUL_READ);
    QTest::newRow("max 0 takes 16384") << withSul(wd::sul(0), 16000) << 0;
    // 70000 is clamped to 65535, not cut to its low 16 bits (4464).
    QTest::newRow("max 70000 clamped") << withSul(wd::sul(70000), 20000) << 0;
}

void TstDlisPhysical::label()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    DlisFixture f(Bytes(bytes.begin(), bytes.end()));
    QCOMPARE(f.error, error);
    QCOMPARE(f.handle == nullptr, error != 0);
    if (!error) {
        QCOMPARE(DlisErrorCount(f.handle), 0);
        QCOMPARE(f.count(DLIS_ORIGIN), 1);
    }
}

// A tape image is read as a drive gives it, a read a physical record: its label comes after a
// tape mark (a read that gives nothing). A file read so begins with its label at once, or with
// nothing at all.
void TstDlisPhysical::tapeModeWantsATapeMark_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error");
    QTest::newRow("the label first") << toQ(headBytes()) << int(DLIS_ERR_TAPE_MARK);
    QTest::newRow("a label alone") << toQ(wd::sul()) << int(DLIS_ERR_TAPE_MARK);
    QTest::newRow("a tape mark and nothing after") << QByteArray() << int(DLIS_ERR_SUL_READ);
}

void TstDlisPhysical::tapeModeWantsATapeMark()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    QTemporaryDir dir;
    const QString path = dir.filePath("tape.dlis");
    wlfix::writeFile(path.toStdString(), Bytes(bytes.begin(), bytes.end()));
    int rc = -1;
    DlisHandle *h = DlisOpen(QFile::encodeName(path).constData(), 1, QFile::encodeName(dir.filePath("f.log")).constData(),
                             DLIS_LOG_PROGRAM_MASK, 0, &rc, nullptr, nullptr);
    QCOMPARE(QString::number(rc, 16), QString::number(error, 16));
    QVERIFY(!h);
    if (h)
        DlisClose(h);
}

// Each fixture: head records, one damaged record, then a good CHANNEL record that must decode.
void TstDlisPhysical::damaged_data()
{
    QTest::addColumn<QByteArray>("damage");
    QTest::addColumn<int>("error");
    QTest::addColumn<bool>("nextReads");
    Bytes good = wd::channels({{"GR"}});
    auto vrOf = [](const Bytes &segs) { return toQ(wd::vr(segs)); };
    Bytes seg = wd::segment(wd::EFLR, 3, good);
    QTest::newRow("vr length 19") << QByteArray::fromHex("0013FF01") + QByteArray(15, 0) << int(DLIS_ERR_VR_LENGTH)
                                  << false;
    QTest::newRow("vr bytes 2-3") << vrOf(seg).replace(2, 1, "\xFE") << int(DLIS_ERR_VR_FORMAT) << false;
    Bytes s15 = seg;
    s15[1] = 15;
    QTest::newRow("segment length 15") << vrOf(s15) << int(DLIS_ERR_LRS_LENGTH) << false;
    Bytes s17 = seg;
    s17[1] = 17;
    QTest::newRow("segment length 17") << vrOf(s17) << int(DLIS_ERR_LRS_LENGTH) << false;
    Bytes longer = seg;
    longer[0] = 0x7F;
    QTest::newRow("segment beyond vr") << vrOf(longer) << int(DLIS_ERR_LRS_LENGTH) << false;
    // A 2-byte tail after a good segment cannot hold a segment header.
    Bytes tail = seg;
    tail << Bytes{0, 0};
    QTest::newRow("tail under 4 bytes") << vrOf(tail) << int(DLIS_ERR_LRSH_BOUNDS) << true;
    Bytes tl = wd::segment(wd::EFLR | wd::TRAILLEN, 3, good);
    tl[tl.size() - 1] ^= 2;
    QTest::newRow("trailing length") << vrOf(tl) << int(DLIS_ERR_TRAILING_LENGTH) << false;
    // Pad count larger than the body: refused, no negative length reaches the decoder.
    Bytes pad{0, 0, wd::EFLR | wd::PADDING, 3};
    pad << good;
    if ((pad.size() + 1) & 1)
        pad.push_back(0);
    pad.push_back(0xFF);
    pad[0] = uint8_t(pad.size() >> 8);
    pad[1] = uint8_t(pad.size());
    QTest::newRow("pad count beyond body") << vrOf(pad) << int(DLIS_ERR_LRS_LENGTH) << false;
    Bytes pred = wd::segment(wd::EFLR | wd::PRED, 3, good);
    QTest::newRow("orphan continuation") << vrOf(pred) << int(DLIS_ERR_LRSH_ATTRIBUTES) << false;
    Bytes t31 = wd::set("CHANNEL");
    for (int i = 0; i < 31; ++i)
        t31 << wd::tattr("A" + std::to_string(i));
    QTest::newRow("31 template attributes") << vrOf(wd::segment(wd::EFLR, 3, t31)) << int(DLIS_ERR_TEMPLATE_SIZE)
                                            << false;
    Bytes noName = cat({wd::set("CHANNEL"), wd::tattr("UNITS"), Bytes{0x60}});
    QTest::newRow("object without name") << vrOf(wd::segment(wd::EFLR, 3, noName)) << int(DLIS_ERR_OBJECT) << false;
}

// Each damage also where the reader's block of the stream ends inside it: the visible record
// read across the two blocks, or the search for the next one, must come out the same.
void TstDlisPhysical::damaged()
{
    QFETCH(QByteArray, damage);
    QFETCH(int, error);
    QFETCH(bool, nextReads);
    // Where the damage begins: after the head, or so many bytes before the block's end (its
    // header across the end, or its body).
    for (const size_t before : {size_t(0), size_t(2), size_t(12)}) {
        Bytes file = headBytes();
        if (before) {
            // Visible records of one IFLR each up to there (or a byte further).
            size_t fill = (size_t(1) << 18) - before - file.size();
            fill -= fill & 1;
            while (fill) {
                const size_t vr = fill > 8024 ? 8000 : fill;
                file << wd::vr(wd::segment(0, 0, Bytes(vr - 8, 0)));
                fill -= vr;
            }
        }
        file.insert(file.end(), damage.begin(), damage.end());
        Bytes after = buildFile([](wd::Writer &w) { w.record(true, 3, wd::channels({{"DEPT", wd::FDOUBL}})); });
        file.insert(file.end(), after.begin() + 80, after.end());
        DlisFixture f(file);
        QVERIFY(f.handle);
        QCOMPARE(f.error, 0);
        QVERIFY(DlisErrorCount(f.handle) >= 1);
        QVERIFY2(f.log().contains(QByteArray("-- Erro ") + QByteArray::number(error, 16) + "h"), f.log().constData());
        // The logical file and the records around the damaged one survive.
        QCOMPARE(f.count(DLIS_ORIGIN), 1);
        DlisObjNode *c = f.first(DLIS_CHANNEL);
        QVERIFY(c);
        if (!nextReads)
            QCOMPARE(QString::fromStdString(c->Name.Identifier), QString("DEPT"));
    }
}

void TstDlisPhysical::checksum()
{
    // Every segment with the standard's checksum: the file reads with no error.
    Bytes file = wd::sampleFile(5, "W", "RUN1", wd::CHECKSUM | wd::TRAILLEN);
    {
        DlisFixture f(file);
        QVERIFY(f.handle);
        QCOMPARE(DlisErrorCount(f.handle), 0);
        QCOMPARE(f.load(), 0);
        QCOMPARE(f.frameData()->RowsUsed, 5u);
    }
    // One flipped byte in the CHANNEL record's body: that record only is lost.
    size_t at = 0;
    for (size_t i = 80; i + 4 < file.size(); ++i)
        if (file[i + 2] == (wd::EFLR | wd::CHECKSUM | wd::TRAILLEN | wd::PADDING) || file[i + 2] == (wd::EFLR | wd::CHECKSUM | wd::TRAILLEN))
            if (file[i + 3] == 3) {
                at = i + 10;
                break;
            }
    QVERIFY(at);
    file[at] ^= 0x01;
    DlisFixture f(file);
    QVERIFY(f.handle);
    QVERIFY(f.log().contains("-- CRC invalido: Lido="));
    QVERIFY(f.log().contains("-- Erro 30dh"));
    QCOMPARE(f.count(DLIS_CHANNEL), 0);
    QCOMPARE(f.count(DLIS_FRAME), 1);
}

// Flips the first body byte of the first `count` segments of records of `type` (EFLR or IFLR
// as asked) that begin a record.
static int breakSegments(Bytes &file, bool eflr, int type, int count)
{
    int broken = 0;
    size_t vr = 80;
    while (vr + 4 <= file.size() && broken < count) {
        size_t vrEnd = vr + ((size_t(file[vr]) << 8) | file[vr + 1]);
        for (size_t seg = vr + 4; seg + 4 <= vrEnd && broken < count;) {
            size_t len = (size_t(file[seg]) << 8) | file[seg + 1];
            uint8_t attr = file[seg + 2];
            if (bool(attr & wd::EFLR) == eflr && file[seg + 3] == type && !(attr & wd::PRED)) {
                file[seg + 4] ^= 0x01;
                ++broken;
            }
            seg += len;
        }
        vr = vrEnd;
    }
    return broken;
}

void TstDlisPhysical::lostRecordsCountOnce_data()
{
    QTest::addColumn<int>("segmentBody");
    QTest::newRow("records of one segment") << 0;
    QTest::newRow("records of several segments") << 8;
}

void TstDlisPhysical::lostRecordsCountOnce()
{
    // Five frame-data records with a checksum that does not match: five problems, five errors.
    QFETCH(int, segmentBody);
    const uint8_t crc = wd::CHECKSUM | wd::TRAILLEN;
    Bytes file = buildFile([&](wd::Writer &w) {
        w.record(true, 0, wd::fileHeader(), crc);
        w.record(true, 1, wd::origin("RUN1", "W"), crc);
        w.record(true, 3, wd::channels({{"DEPT", wd::FDOUBL, "m"}, {"GR", wd::FSINGL}}), crc);
        wd::Frame fr;
        fr.channels = {"DEPT", "GR"};
        w.record(true, 4, wd::frame(fr), crc);
        for (int i = 0; i < 10; ++i)
            w.record(false, 0, wd::fdata("MAIN", uint32_t(i + 1), cat({wd::fdoubl(i), wd::fsingl(float(i))})), crc,
                     size_t(segmentBody));
    });
    QCOMPARE(breakSegments(file, false, 0, 5), 5);
    DlisFixture f(file);
    QVERIFY(f.handle);
    QCOMPARE(DlisErrorCount(f.handle), 5);
    QCOMPARE(f.load(), 0);
    QCOMPARE(DlisErrorCount(f.handle), 5);
    QCOMPARE(f.frameData()->RowsUsed, 10u);
    QCOMPARE(QByteArray(DlisFirstError(f.handle)).left(14), QByteArray("CRC invalido: "));
}

void TstDlisPhysical::joining()
{
    // A CHANNEL record cut into segments of at most 20 body bytes joins into one body.
    Bytes body = wd::channels({{"DEPT", wd::FDOUBL, "m"}, {"GR", wd::FSINGL, "gAPI"}, {"NPHI"}});
    Bytes file = buildFile([&](wd::Writer &w) {
        head(w);
        w.record(true, 3, body, 0, 20);
    });
    {
        DlisFixture f(file);
        QCOMPARE(DlisErrorCount(f.handle), 0);
        QCOMPARE(f.count(DLIS_CHANNEL), 3);
    }
    // A middle segment without its predecessor bit, or of another type, loses the record.
    for (int fault = 0; fault < 3; ++fault) {
        Bytes segs;
        size_t n = body.size();
        size_t a = n / 3, b = 2 * n / 3;
        Bytes s1(body.begin(), body.begin() + long(a)), s2(body.begin() + long(a), body.begin() + long(b)),
            s3(body.begin() + long(b), body.end());
        segs << wd::segment(wd::EFLR | wd::SUCC, 3, s1);
        uint8_t mid = uint8_t(wd::EFLR | wd::SUCC | (fault == 0 ? 0 : wd::PRED));
        segs << wd::segment(mid, fault == 1 ? 4 : 3, s2);
        if (fault != 2)
            segs << wd::segment(wd::EFLR | wd::PRED, 3, s3);
        Bytes f2 = headBytes();
        f2 << wd::vr(segs);
        DlisFixture f(f2);
        QVERIFY(f.handle);
        QCOMPARE(f.count(DLIS_CHANNEL), 0);
        QVERIFY(f.log().contains(fault == 2 ? "-- Erro 402h" : "-- Erro 403h"));
    }
}

// A first segment with its successor bit whose pad count takes its whole body: nothing to join
// yet (no buffer), nothing copied. 100 bytes: the label, a visible record, one segment.
void TstDlisPhysical::joiningEmptyBodies()
{
    Bytes file = wd::sul();
    file << wd::vr(wd::segment(wd::EFLR | wd::SUCC, 3, Bytes(), 12));
    QCOMPARE(file.size(), size_t(100));
    DlisFixture f(file);
    QVERIFY(f.handle);
    QCOMPARE(f.count(DLIS_CHANNEL), 0);
    QVERIFY(f.log().contains("-- Erro 402h"));
}

void TstDlisPhysical::components_data()
{
    QTest::addColumn<QByteArray>("set");
    QTest::addColumn<int>("channels");
    QTest::addColumn<QByteArray>("logged");
    using namespace wd;
    Bytes tmpl = cat({set("CHANNEL"), tattr("REPRESENTATION-CODE", USHORT, 1, "", uShort(2)),
                      tattr("ELEMENT-LIMIT", UVARI, 1, "", uvari(1)), tattr("UNITS", UNITS, 1, "", ident("m"))});
    QTest::newRow("template values") << toQ(cat({tmpl, object(1, 0, "A")})) << 1 << QByteArray();
    QTest::newRow("count without value of another count")
        << toQ(cat({tmpl, object(1, 0, "A"), oattr(Bytes(), 2)})) << 0 << QByteArray("-- Erro 508h");
    QTest::newRow("invariant in object") << toQ(cat({tmpl, object(1, 0, "A"), Bytes{0x41, 0x02}})) << 0
                                         << QByteArray("-- Erro 502h");
    QTest::newRow("label in object") << toQ(cat({tmpl, object(1, 0, "A"), tattr("X")})) << 0
                                     << QByteArray("-- Erro 501h");
    QTest::newRow("count beyond bytes") << toQ(cat({tmpl, object(1, 0, "A"), oattr(uvari(9), 200)})) << 0
                                        << QByteArray("-- Erro 504h");
    QTest::newRow("huge empty template") << toQ(cat({set("CHANNEL"), tattr("DIMENSION", UVARI, 1 << 29)})) << 0
                                         << QByteArray("-- Erro 504h");
    QTest::newRow("absatr template") << toQ(cat({set("CHANNEL"), absatr()})) << 0 << QByteArray("-- Erro 501h");
    QTest::newRow("empty set") << toQ(tmpl) << 0 << QByteArray("-- Erro 602h");
}

void TstDlisPhysical::components()
{
    QFETCH(QByteArray, set);
    QFETCH(int, channels);
    QFETCH(QByteArray, logged);
    Bytes body(set.begin(), set.end());
    DlisFixture f(buildFile([&](wd::Writer &w) {
        head(w);
        w.record(true, 3, body);
    }));
    QVERIFY(f.handle);
    QCOMPARE(f.count(DLIS_CHANNEL), channels);
    if (!logged.isEmpty())
        QVERIFY2(f.log().contains(logged), f.log().constData());
}

void TstDlisPhysical::templateDefaults()
{
    using namespace wd;
    // Object B gives 2 of 5 attributes, C an ABSATR for UNITS; PARAMETER VALUES of FDOUBL count 3
    // without values gives three zeros.
    Bytes ch = cat({set("CHANNEL"), tattr("REPRESENTATION-CODE", USHORT, 1, "", uShort(7)),
                    tattr("ELEMENT-LIMIT", UVARI, 1, "", uvari(4)), tattr("UNITS", UNITS, 1, "", ident("ohm")),
                    tattr("DIMENSION", UVARI, 1, "", uvari(4)), tattr("PROPERTIES", IDENT, 2, "", cat({ident("P"), ident("Q")})),
                    object(1, 0, "B"), oattr(uShort(2)), oattr(uvari(2)), object(1, 0, "C"), oattr(uShort(2)),
                    oattr(uvari(1)), absatr()});
    Bytes pa = cat({set("PARAMETER"), tattr("VALUES", FDOUBL, 3), object(1, 0, "P")});
    DlisFixture f(buildFile([&](wd::Writer &w) {
        head(w);
        w.record(true, 3, ch);
        w.record(true, 5, pa);
    }));
    DlisObjNode *b = f.first(DLIS_CHANNEL);
    QVERIFY(b && b->Next);
    QCOMPARE(b->Record->Fields[CH_REPRESENTATION_CODE].Long, 2L);
    QCOMPARE(b->Record->Fields[CH_ELEMENT_LIMIT].Longs, std::vector<int32_t>{2});
    QCOMPARE(QString::fromStdString(b->Record->Fields[CH_UNITS].Text), QString("ohm"));
    QCOMPARE(b->Record->Fields[CH_DIMENSION].Longs, std::vector<int32_t>{4});
    QCOMPARE(b->Record->Fields[CH_PROPERTIES].Texts.size(), size_t(2));
    DlisObjNode *c = b->Next;
    // ABSATR: no value, so the field stays unset and UNITS takes its empty default.
    QVERIFY(c->Record->Fields[CH_UNITS].Text.empty());
    DlisObjNode *p = f.first(DLIS_PARAMETER);
    QVERIFY(p);
    QCOMPARE(p->Record->Fields[PA_VALUES].Texts, (std::vector<std::string>{"0", "0", "0"}));
}

void TstDlisPhysical::largeFileManyBlocks_data()
{
    QTest::addColumn<bool>("damaged");
    QTest::addColumn<int>("counted"); // the CPUs the library is told to count (0: its mask)
    QTest::addColumn<int>("pinned");  // the CPUs the thread is pinned to (0: left alone)
    QTest::addColumn<int>("together"); // helper threads started at once (0: none at all)
    QTest::newRow("sound, four CPUs") << false << 4 << 0 << 3;
    QTest::newRow("sound, one CPU: in line") << false << 1 << 0 << 0;
    QTest::newRow("damaged visible record header in the middle, four CPUs") << true << 4 << 0 << 3;
    QTest::newRow("damaged visible record header in the middle, one CPU: in line") << true << 1 << 0 << 0;
    QTest::newRow("pinned to one CPU: in line") << false << 0 << 1 << 0;
    QTest::newRow("pinned to three CPUs") << false << 0 << 3 << 2;
}

// The file of largeFileManyBlocks: records of an odd length (padded) split over visible records
// and over the blocks, in two segments each at times; built once for all its rows.
static const uint32_t MANY_BLOCKS_ROWS = 12000, MANY_BLOCKS_WIDTH = 700;

static float manyBlocksImage(uint32_t n, uint32_t k)
{
    return float((n * 31 + k) % 4096);
}

static const Bytes &manyBlocksFile(bool damaged)
{
    static Bytes files[2];
    Bytes &file = files[damaged ? 1 : 0];
    if (!file.empty())
        return file;
    wd::Frame fr;
    fr.channels = {"DEPT", "IMG", "FLAG"};
    file = buildFile(
        [&](wd::Writer &w) {
            head(w);
            w.record(true, 3,
                     wd::channels({{"DEPT", wd::FDOUBL, "m"},
                                   {"IMG", wd::FSINGL, "", {int(MANY_BLOCKS_WIDTH)}},
                                   {"FLAG", wd::USHORT}}));
            w.record(true, 4, wd::frame(fr));
            for (uint32_t n = 1; n <= MANY_BLOCKS_ROWS; ++n) {
                Bytes body = wd::fdoubl(0.25 * n);
                // The image's floats written in place, big-endian, through a pointer: a vector
                // each, then a push per byte, took most of the test.
                const size_t at = body.size();
                body.reserve(at + 4 * MANY_BLOCKS_WIDTH + 1);
                body.resize(at + 4 * MANY_BLOCKS_WIDTH);
                uint8_t *out = body.data() + at;
                for (uint32_t k = 0; k < MANY_BLOCKS_WIDTH; ++k, out += 4) {
                    const float value = manyBlocksImage(n, k);
                    uint32_t u;
                    std::memcpy(&u, &value, 4);
                    out[0] = uint8_t(u >> 24);
                    out[1] = uint8_t(u >> 16);
                    out[2] = uint8_t(u >> 8);
                    out[3] = uint8_t(u);
                }
                body << Bytes{uint8_t(n % 251)};
                w.record(false, 0, wd::fdata("MAIN", n, body), 0, n % 3 == 0 ? 1500 : 0);
            }
        },
        8190);
    if (damaged) {
        // The visible record that begins nearest past 20 MB: its format byte no longer 0xFF.
        for (size_t at = 80; at + 4 <= file.size(); at += size_t(file[at] << 8 | file[at + 1]))
            if (at >= size_t(20) << 20) {
                file[at + 2] = 0;
                break;
            }
    }
    return file;
}

// A file of many of the stream's blocks, its arrays faulted in ahead: every sample is the one
// written, and the well list's pass reads the same file alike; a damaged visible record header
// costs its own records only, the search for the next header crossing the blocks. Helper threads
// only where they can run beside the pass, at most one fewer than the CPUs; the same values either
// way.
void TstDlisPhysical::largeFileManyBlocks()
{
    QFETCH(bool, damaged);
    QFETCH(int, counted);
    QFETCH(int, pinned);
    QFETCH(int, together);
    const uint32_t rows = MANY_BLOCKS_ROWS, width = MANY_BLOCKS_WIDTH;
    const Bytes &file = manyBlocksFile(damaged);
    QVERIFY(file.size() > size_t(32) << 20);
    if (damaged)
        QVERIFY(file != manyBlocksFile(false));
    PinnedCpus pin(pinned);
    if (!pin.ok())
        QSKIP(qPrintable(QString("this machine gives the process fewer than %1 CPUs").arg(pinned)));
    HelperCpus helpers(counted);
    DlisFixture f(file);
    QVERIFY(f.handle);
    char **wells = nullptr;
    int count = 0;
    QCOMPARE(DlisListWells(QFile::encodeName(f.path).constData(), nullptr, 0, 0, nullptr, nullptr, &wells, &count), 0);
    QCOMPARE(count, 1);
    QCOMPARE(QByteArray(wells[0]), QByteArray("WELL-A"));
    std::free(wells[0]);
    std::free(wells);
    QCOMPARE(f.load(), 0);
    // The load's arrays faulted in; the blocks are read in line.
    QCOMPARE(helpers.together(), together);
    QCOMPARE(helpers.started() > 0, together > 0);
    DlisFrameData *fd = f.frameData();
    QVERIFY(fd);
    QCOMPARE(fd->RowsUsed, rows);
    QCOMPARE(DlisErrorCount(f.handle) > 0, damaged);
    uint32_t lost = 0;
    for (uint32_t r = 0; r < rows; ++r) {
        const uint32_t n = r + 1;
        const double *img = fd->Values[1].data() + size_t(r) * width;
        if (damaged && fd->Values[0][r] == -9999.0) {
            // A lost record: its whole row is missing.
            ++lost;
            for (uint32_t k = 0; k < width; ++k)
                if (img[k] != -9999.0)
                    QFAIL(qPrintable(QString("row %1 lost its depth but not its image").arg(r)));
            continue;
        }
        if (fd->Values[0][r] != 0.25 * n || fd->Values[2][r] != double(n % 251))
            QFAIL(qPrintable(QString("row %1: %2 %3").arg(r).arg(fd->Values[0][r]).arg(fd->Values[2][r])));
        for (uint32_t k = 0; k < width; ++k)
            if (img[k] != double(manyBlocksImage(n, k)))
                QFAIL(qPrintable(QString("row %1 value %2: %3").arg(r).arg(k).arg(img[k])));
    }
    // The frames of the damaged visible record only (it holds parts of about four).
    QVERIFY2(damaged ? lost >= 1 && lost <= 6 : lost == 0, qPrintable(QString::number(lost)));
    DlisFreeFrameData();
}

void TstDlisPhysical::helperThreadsPerPass_data()
{
    QTest::addColumn<bool>("large");
    QTest::addColumn<int>("counted"); // the CPUs the library is told to count
    QTest::addColumn<int>("list");    // helper threads the well list starts
    QTest::addColumn<int>("open");
    QTest::addColumn<int>("load");
    QTest::newRow("small file, sixteen CPUs: none") << false << 16 << 0 << 0 << 0;
    QTest::newRow("small file, four CPUs: none") << false << 4 << 0 << 0 << 0;
    QTest::newRow("large file, sixteen CPUs: the load's arrays only") << true << 16 << 0 << 0 << 8;
    QTest::newRow("large file, four CPUs: the load's arrays only") << true << 4 << 0 << 0 << 3;
}

// Helper threads only for a share of work that pays their start and their hand-over: the pages of
// tens of MB of fresh sample arrays. Copying the file's blocks out of the page cache does not (a
// block copied by another core is read back from its cache by the pass: more processor time in
// all, and no wall time won on a loaded machine); nor does any pass over a small file.
void TstDlisPhysical::helperThreadsPerPass()
{
    QFETCH(bool, large);
    QFETCH(int, counted);
    QFETCH(int, list);
    QFETCH(int, open);
    QFETCH(int, load);
    static const Bytes small = buildFile([](wd::Writer &w) {
        head(w);
        w.record(true, 3, wd::channels({{"DEPT", wd::FDOUBL, "m"}, {"GR", wd::FSINGL}, {"RHOB", wd::FSINGL}}));
        wd::Frame fr;
        fr.channels = {"DEPT", "GR", "RHOB"};
        w.record(true, 4, wd::frame(fr));
        for (uint32_t n = 1; n <= 5000; ++n)
            w.record(false, 0, wd::fdata("MAIN", n, cat({wd::fdoubl(0.5 * n), wd::fsingl(float(n % 97)), wd::fsingl(2.5f)})));
    });
    const Bytes &file = large ? manyBlocksFile(false) : small;
    QTemporaryDir dir;
    const QString path = dir.filePath("l.dlis");
    wlfix::writeFile(path.toStdString(), file);
    {
        HelperCpus helpers(counted);
        char **wells = nullptr;
        int count = 0;
        QCOMPARE(DlisListWells(QFile::encodeName(path).constData(), nullptr, 0, 0, nullptr, nullptr, &wells, &count), 0);
        for (int i = 0; i < count; ++i)
            std::free(wells[i]);
        std::free(wells);
        QCOMPARE(count, 1);
        QCOMPARE(long(helpers.started()), long(list));
    }
    HelperCpus opened(counted);
    DlisFixture f(file);
    QVERIFY(f.handle);
    QCOMPARE(long(opened.started()), long(open));
    HelperCpus loaded(counted);
    QCOMPARE(f.load(), 0);
    QCOMPARE(DlisErrorCount(f.handle), 0);
    QCOMPARE(long(loaded.started()), long(load));
    const DlisFrameData *fd = f.frameData();
    QVERIFY(fd);
    QCOMPARE(fd->RowsUsed, large ? MANY_BLOCKS_ROWS : 5000u);
    DlisFreeFrameData();
}

QTEST_APPLESS_MAIN(TstDlisPhysical)
#include "tst_dlisPhysical.moc"

// Sets of types other vendors define are passed over and told once each as information: the
// file reads whole, without an error.
void TstDlisPhysical::otherVendorsSetTypes()
{
    Bytes file = headBytes();
    for (const char *type : {"440-CHANNEL", "440-CHANNEL", "440-OP-TOOL"})
        file << wd::vr(wd::segment(wd::EFLR, 3, cat({wd::set(type), wd::tattr("A")})));
    Bytes after = buildFile([](wd::Writer &w) { w.record(true, 3, wd::channels({{"DEPT", wd::FDOUBL}})); });
    file.insert(file.end(), after.begin() + 80, after.end());
    DlisFixture f(file);
    QVERIFY(f.handle);
    QCOMPARE(f.error, 0);
    QCOMPARE(DlisErrorCount(f.handle), 0);
    QCOMPARE(QString::fromLatin1(DlisFirstError(f.handle)), QString());
    QCOMPARE(QString::fromLatin1(DlisSkippedSetTypes(f.handle)), QStringLiteral("440-CHANNEL, 440-OP-TOOL"));
    QVERIFY2(f.log().contains("Set type '440-CHANNEL' desconhecido ignorado."), f.log().constData());
    QVERIFY2(!f.log().contains("-- Erro "), f.log().constData());
    QCOMPARE(f.count(DLIS_ORIGIN), 1);
    DlisObjNode *c = f.first(DLIS_CHANNEL);
    QVERIFY(c);
    QCOMPARE(QString::fromStdString(c->Name.Identifier), QString("DEPT"));
}
