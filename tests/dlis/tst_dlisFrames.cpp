#include "dlisCodes.h"
#include "dlisTestUtil.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

using namespace wd;

// Frame data, the entry points' passes, progress and cancel, and the log.
class TstDlisFrames : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void indexRange_data();
    void indexRange();
    void dimensions_data();
    void dimensions();
    void hostileFrameNumbers_data();
    void hostileFrameNumbers();
    void wideFrame();
    void interleavedFrames();
    void indexLoadedWithData();
    void loadTwice();
    void chosenMissingSample_data();
    void chosenMissingSample();
    void integerScalars_data();
    void integerScalars();
    void plannedRecordsAsTheGeneralPath_data();
    void plannedRecordsAsTheGeneralPath();
    void rowsInTurnAsWritten_data();
    void rowsInTurnAsWritten();
    void samplesFromCallerMemory();
    void largeArraysFaultedInAhead_data();
    void largeArraysFaultedInAhead();
    void wellsAndLogicalFiles();
    void originFilterAndIterator();
    void progress_data();
    void progress();
    void cancelTexts();
    void logLevelsAndBanners();
    void listWrap();
};

// DEPT (FDOUBL) and GR (FSINGL) in frame MAIN; rows given as (frame number, depth, gr).
struct Row {
    uint32_t number;
    double depth;
    float gr;
};

static Bytes twoChannelFile(const std::vector<Row> &rows, const Bytes &tail = Bytes(), bool withEod = false,
                            bool spacing = false, int extraEods = 0)
{
    Frame fr;
    fr.channels = {"DEPT", "GR"};
    fr.spacing = spacing;
    return buildFile([&](Writer &w) {
        head(w);
        w.record(true, 3, channels({{"DEPT", FDOUBL, "m"}, {"GR", FSINGL, "gAPI"}}));
        w.record(true, 4, frame(fr));
        for (const Row &r : rows)
            w.record(false, 0, fdata("MAIN", r.number, cat({fdoubl(r.depth), fsingl(r.gr)})));
        if (withEod)
            for (int i = 0; i <= extraEods; ++i)
                w.record(false, 127, eod("MAIN"));
        if (!tail.empty())
            w.record(false, 0, tail);
    });
}

// Rows 1 to 4 of twoChannelFile's frame in one visible record after the head; row 2 padded,
// row 3 padded too, with padCount for its pad count (-1: the right one) and extra attributes.
static Bytes followingRecordsFile(int padCount, uint8_t extra)
{
    Bytes file = twoChannelFile({});
    auto row = [](uint32_t r) { return fdata("MAIN", r, cat({fdoubl(9.0 + r), fsingl(float(r))})); };
    Bytes bad = segment(uint8_t(PADDING | extra), 0, row(3), 2);
    if (padCount >= 0)
        bad[bad.size() - 1 - ((extra & CHECKSUM) ? 2 : 0)] = uint8_t(padCount);
    if (extra & CHECKSUM)
        bad[bad.size() - 1] ^= 1;
    file << vr(cat({segment(0, 0, row(1)), segment(0, 0, row(2), 2), bad, segment(0, 0, row(4), 4)}));
    return file;
}

void TstDlisFrames::rows_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("rowsUsed");
    QTest::addColumn<QVector<double>>("gr");
    QTest::addColumn<QByteArray>("logged");
    QTest::addColumn<int>("errors");
    QTest::newRow("1 2 4") << toQ(twoChannelFile({{1, 10, 1}, {2, 11, 2}, {4, 13, 4}})) << 4
                           << QVector<double>{1, 2, -9999, 4} << QByteArray() << 0;
    QTest::newRow("extra bytes keep values")
        << toQ(twoChannelFile({{1, 10, 1}}, cat({obname(1, 0, "MAIN"), uvari(2), fdoubl(11), fsingl(2), uShort(9)})))
        << 2 << QVector<double>{1, 2} << QByteArray("-- Erro 707h") << 1;
    QTest::newRow("value cut") << toQ(twoChannelFile({{1, 10, 1}}, cat({obname(1, 0, "MAIN"), uvari(2), fdoubl(11)})))
                               << 2 << QVector<double>{1, -9999} << QByteArray("-- Erro 706h") << 1;
    QTest::newRow("second EOD") << toQ(twoChannelFile({{1, 10, 1}}, Bytes(), true, false, 1)) << 1
                                << QVector<double>{1} << QByteArray("-- Erro 70ah") << 1;
    QTest::newRow("FDATA after EOD")
        << toQ(twoChannelFile({{1, 10, 1}}, cat({obname(1, 0, "MAIN"), uvari(2), fdoubl(11), fsingl(2)}), true)) << 1
        << QVector<double>{1} << QByteArray("-- Erro 70bh") << 1;
    QTest::newRow("frame unknown") << toQ(twoChannelFile({{1, 10, 1}}, cat({obname(1, 0, "OTHER"), uvari(2)}))) << 1
                                   << QVector<double>{1} << QByteArray("-- Erro 703h") << 1;
    // Records that follow one of an unknown frame are of no frame either, whatever frame came before.
    Bytes others = twoChannelFile({{1, 10, 1}});
    others << vr(cat({segment(0, 0, cat({obname(1, 0, "OTHER"), uvari(2), fdoubl(11), fsingl(2)})),
                      segment(0, 0, cat({obname(1, 0, "OTHER"), uvari(3), fdoubl(12), fsingl(3)}))}));
    QTest::newRow("frame unknown, records following") << toQ(others) << 1 << QVector<double>{1}
                                                      << QByteArray("-- Erro 703h") << 2;
    // A record whose frame name cannot be read is counted as it is passed over.
    QTest::newRow("frame name cut") << toQ(twoChannelFile({{1, 10, 1}}, Bytes{0x01, 0x00, 0x05, 'M'})) << 1
                                    << QVector<double>{1} << QByteArray("-- Erro 405h") << 1;
    // A frame number out of range is one problem: its detail and its error line count once.
    QTest::newRow("frame number out of range")
        << toQ(twoChannelFile({{1, 10, 1}}, cat({obname(1, 0, "MAIN"), uvari(1u << 29), fdoubl(11), fsingl(2)})))
        << 1 << QVector<double>{1} << QByteArray("-- Erro 705h") << 1;
    // Records of one frame that follow in a visible record are read in place, padded or not; a
    // damaged one among them is lost alone, with its error, as anywhere else.
    QTest::newRow("following records, padded") << toQ(followingRecordsFile(-1, 0)) << 4
                                                << QVector<double>{1, 2, 3, 4} << QByteArray() << 0;
    QTest::newRow("following record, pad count 0") << toQ(followingRecordsFile(0, 0)) << 4
                                                   << QVector<double>{1, 2, -9999, 4} << QByteArray("-- Erro 30bh")
                                                   << 1;
    QTest::newRow("following record, pad count beyond body")
        << toQ(followingRecordsFile(0xFF, 0)) << 4 << QVector<double>{1, 2, -9999, 4} << QByteArray("-- Erro 30bh")
        << 1;
    QTest::newRow("following record, checksum") << toQ(followingRecordsFile(-1, CHECKSUM)) << 4
                                                << QVector<double>{1, 2, -9999, 4} << QByteArray("-- Erro 30dh")
                                                << 1;
}

void TstDlisFrames::rows()
{
    QFETCH(QByteArray, file);
    QFETCH(int, rowsUsed);
    QFETCH(QVector<double>, gr);
    QFETCH(QByteArray, logged);
    QFETCH(int, errors);
    DlisFixture f(Bytes(file.begin(), file.end()));
    QCOMPARE(f.load(), 0);
    DlisFrameData *fd = f.frameData();
    QVERIFY(fd);
    QCOMPARE(int(fd->RowsUsed), rowsUsed);
    for (int i = 0; i < gr.size(); ++i)
        QCOMPARE(fd->Values[1][size_t(i)], gr[i]);
    // Rows of the arrays that no record wrote hold the missing value as well.
    QVERIFY(fd->Values[1].size() >= size_t(gr.size()));
    for (size_t i = size_t(gr.size()); i < fd->Values[1].size(); ++i)
        QCOMPARE(fd->Values[1][i], -9999.0);
    if (!logged.isEmpty())
        QVERIFY2(f.log().contains(logged), f.log().constData());
    QCOMPARE(DlisErrorCount(f.handle), errors);
}

void TstDlisFrames::indexRange_data()
{
    QTest::addColumn<int>("firstNumber");
    QTest::addColumn<bool>("computed");
    QTest::newRow("first frame 1") << 1 << true;
    QTest::newRow("first frame 5") << 5 << false;
}

void TstDlisFrames::indexRange()
{
    QFETCH(int, firstNumber);
    QFETCH(bool, computed);
    std::vector<Row> rows;
    for (int i = 0; i < 2001; ++i)
        rows.push_back({uint32_t(firstNumber + i), 1000 + 0.5 * i, float(i)});
    DlisFixture f(twoChannelFile(rows, Bytes(), false, true));
    DlisObjNode *fr = f.first(DLIS_FRAME);
    QCOMPARE(fr->Record->FrameCount, 2001L);
    QCOMPARE(fr->Record->Fields[FR_INDEX_MIN].Present, computed);
    if (computed) {
        QCOMPARE(fr->Record->Fields[FR_INDEX_MIN].Num, 1000.0);
        QCOMPARE(fr->Record->Fields[FR_INDEX_MAX].Num, 2000.0);
        QCOMPARE(QString::fromStdString(fr->Record->Fields[FR_INDEX_MAX].Units), QString("m"));
    }
}

void TstDlisFrames::dimensions_data()
{
    QTest::addColumn<QVector<int>>("dimension");
    QTest::addColumn<QVector<int>>("limit");
    QTest::addColumn<int>("read");
    QTest::addColumn<int>("stored");
    QTest::addColumn<bool>("ok");
    QTest::newRow("8 of 10") << QVector<int>{8} << QVector<int>{10} << 8 << 10 << true;
    QTest::newRow("12 over 10") << QVector<int>{12} << QVector<int>{10} << 0 << 0 << false;
    QTest::newRow("2x3") << QVector<int>{2, 3} << QVector<int>{2, 3} << 6 << 6 << true;
    // No DIMENSION: a scalar sample, as the standard says; the next channel still decodes right.
    QTest::newRow("no DIMENSION") << QVector<int>{} << QVector<int>{1} << 1 << 1 << true;
    // No ELEMENT-LIMIT (an empty limit here): it is DIMENSION, or [1] without DIMENSION too.
    QTest::newRow("no ELEMENT-LIMIT, DIMENSION 3") << QVector<int>{3} << QVector<int>{} << 3 << 3 << true;
    QTest::newRow("no ELEMENT-LIMIT, DIMENSION 2x2") << QVector<int>{2, 2} << QVector<int>{} << 4 << 4 << true;
    QTest::newRow("no ELEMENT-LIMIT nor DIMENSION") << QVector<int>{} << QVector<int>{} << 1 << 1 << true;
}

void TstDlisFrames::dimensions()
{
    QFETCH(QVector<int>, dimension);
    QFETCH(QVector<int>, limit);
    QFETCH(int, read);
    QFETCH(int, stored);
    QFETCH(bool, ok);
    Frame fr;
    fr.channels = {"DEPT", "IMG", "GR"};
    std::vector<int> dim(dimension.begin(), dimension.end()), lim(limit.begin(), limit.end());
    Bytes img;
    for (int i = 0; i < read; ++i)
        img << fsingl(float(i + 1));
    DlisFixture f(buildFile([&](Writer &w) {
        head(w);
        Channel image("IMG", FSINGL, "", dim, lim);
        image.noElementLimit = lim.empty();
        w.record(true, 3, channels({{"DEPT", FDOUBL, "m"}, image, {"GR", FSINGL}}));
        w.record(true, 4, frame(fr));
        w.record(false, 0, fdata("MAIN", 1, cat({fdoubl(7), img, fsingl(42)})));
    }));
    QCOMPARE(f.load(), 0);
    DlisFrameData *fd = f.frameData();
    if (!ok) {
        QVERIFY(!fd);
        QVERIFY(f.log().contains("-- Erro 70ch"));
        return;
    }
    QVERIFY(fd);
    QCOMPARE(int(fd->ValuesRead[1]), read);
    QCOMPARE(int(fd->ValuesStored[1]), stored);
    for (int i = 0; i < stored; ++i)
        QCOMPARE(fd->Values[1][size_t(i)], i < read ? double(i + 1) : -9999.0);
    QCOMPARE(fd->Values[2][0], 42.0);
    QCOMPARE(DlisErrorCount(f.handle), 0);
}

void TstDlisFrames::hostileFrameNumbers_data()
{
    QTest::addColumn<uint>("number");
    QTest::newRow("frame 0") << 0u;
    QTest::newRow("frame 2^30-1") << uint((1u << 30) - 1);
}

void TstDlisFrames::hostileFrameNumbers()
{
    QFETCH(uint, number);
    DlisFixture f(twoChannelFile({{1, 10, 1}, {number, 11, 2}}));
    QCOMPARE(f.load(), 0);
    DlisFrameData *fd = f.frameData();
    QVERIFY(fd);
    QVERIFY(f.log().contains("-- Erro 705h"));
    QCOMPARE(fd->RowsUsed, 1u);
    QVERIFY(fd->RowsAllocated < 100000);
}

void TstDlisFrames::wideFrame()
{
    // 700 channels: no fixed set of load bits limits a frame.
    std::vector<Channel> chs{{"DEPT", FDOUBL}};
    Frame fr;
    fr.channels = {"DEPT"};
    Bytes values = fdoubl(1);
    for (int i = 0; i < 700; ++i) {
        chs.push_back({"C" + std::to_string(i), SNORM});
        fr.channels.push_back("C" + std::to_string(i));
        values << uNorm(unsigned(i));
    }
    DlisFixture f(buildFile([&](Writer &w) {
        head(w);
        w.record(true, 3, channels(chs));
        w.record(true, 4, frame(fr));
        w.record(false, 0, fdata("MAIN", 1, values));
    }));
    QCOMPARE(f.load(), 0);
    DlisFrameData *fd = f.frameData();
    QVERIFY(fd);
    QCOMPARE(fd->LoadedCount, 701);
    QCOMPARE(fd->Values[700][0], 699.0);
}

void TstDlisFrames::interleavedFrames()
{
    // Records of two frames taking turns, one channel of each not loaded: each record goes
    // to its own frame's arrays and layout.
    Frame main;
    main.channels = {"DEPT", "GR", "SKIP1"};
    Frame fast;
    fast.name = "FAST";
    fast.channels = {"TIME", "SKIP2", "A", "B"};
    DlisFixture f(buildFile([&](Writer &w) {
        head(w);
        w.record(true, 3,
                 channels({{"DEPT", FDOUBL, "m"}, {"GR", FSINGL, "gAPI"}, {"SKIP1", FSINGL}, {"TIME", FDOUBL, "s"},
                           {"SKIP2", FDOUBL}, {"A", FSINGL}, {"B", FSINGL}}));
        w.record(true, 4, frame(main));
        w.record(true, 4, frame(fast));
        for (uint32_t r = 1; r <= 3; ++r) {
            w.record(false, 0, fdata("MAIN", r, cat({fdoubl(10 + r), fsingl(float(r)), fsingl(-1)})));
            w.record(false, 0,
                     fdata("FAST", r, cat({fdoubl(0.5 * r), fdoubl(-2), fsingl(100.f + r), fsingl(200.f + r)})));
        }
    }));
    QCOMPARE(f.load({"DEPT", "GR", "TIME", "A", "B"}), 0);
    DlisObjNode *first = f.first(DLIS_FRAME, 0);
    QVERIFY(first && first->Next);
    DlisFrameData *a = first->Record->FrameData;
    DlisFrameData *b = first->Next->Record->FrameData;
    QVERIFY(a && b);
    QCOMPARE(int(a->RowsUsed), 3);
    QCOMPARE(int(b->RowsUsed), 3);
    QVERIFY(a->Values[2].empty());
    QVERIFY(b->Values[1].empty());
    for (size_t r = 0; r < 3; ++r) {
        QCOMPARE(a->Values[0][r], 11.0 + double(r));
        QCOMPARE(a->Values[1][r], 1.0 + double(r));
        QCOMPARE(b->Values[0][r], 0.5 * double(r + 1));
        QCOMPARE(b->Values[2][r], 101.0 + double(r));
        QCOMPARE(b->Values[3][r], 201.0 + double(r));
    }
    QCOMPARE(DlisErrorCount(f.handle), 0);
}

void TstDlisFrames::indexLoadedWithData()
{
    // A STATUS channel between: skipped with the warning, never loaded; GR alone marked.
    Frame fr;
    fr.channels = {"DEPT", "FLAG", "NAME", "GR"};
    DlisFixture f(buildFile([&](Writer &w) {
        head(w);
        w.record(true, 3, channels({{"DEPT", FDOUBL}, {"FLAG", STATUS}, {"NAME", ASCII}, {"GR", FSINGL}}));
        w.record(true, 4, frame(fr));
        w.record(false, 0, fdata("MAIN", 1, cat({fdoubl(5), uShort(1), ascii("abc"), fsingl(3)})));
    }));
    QCOMPARE(f.load({"GR", "FLAG"}), 0);
    DlisFrameData *fd = f.frameData();
    QVERIFY(fd);
    QCOMPARE(fd->Loaded, (std::vector<uint8_t>{1, 0, 0, 1}));
    QCOMPARE(fd->Values[0][0], 5.0);
    QCOMPARE(fd->Values[3][0], 3.0);
    QVERIFY(f.log().contains("-- Curva FLAG contem valores nao numericos (STATUS)Valores serao descartados"));
    QCOMPARE(DlisErrorCount(f.handle), 0);
}

void TstDlisFrames::loadTwice()
{
    DlisFixture f(twoChannelFile({{1, 10, 1}, {2, 11, 2}}, Bytes(), true));
    QCOMPARE(f.load(), 0);
    DlisSamples first = f.frameData()->Values[1];
    DlisFreeFrameData();
    QVERIFY(!f.frameData());
    QCOMPARE(f.load(), 0);
    QCOMPARE(f.frameData()->Values[1], first);
    QCOMPARE(DlisErrorCount(f.handle), 0);
}

void TstDlisFrames::chosenMissingSample_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<double>("missing");
    for (const char *layout : {"scalars", "array", "variable size", "integer", "integer array"}) {
        QTest::addRow("%s, the library's -9999", layout) << QString(layout) << -9999.0;
        QTest::addRow("%s, -999.25", layout) << QString(layout) << -999.25;
        QTest::addRow("%s, 0", layout) << QString(layout) << 0.0;
    }
}

// The caller's null stands for the missing sample everywhere the frame data hold one: a row no
// record gave, a slot past DIMENSION, a value the file gives as -9999; every decoding path (the
// fixed scalar frame, with an integer channel among them, a frame with an array, a frame of
// variable size) gives the same.
void TstDlisFrames::chosenMissingSample()
{
    QFETCH(QString, layout);
    QFETCH(double, missing);
    Frame fr;
    fr.channels = {"DEPT", "GR", "IMG"};
    std::vector<Channel> chs{{"DEPT", FDOUBL, "m"}, {"GR", FSINGL}, {"IMG", FSINGL, "", {1}, {1}}};
    if (layout == QLatin1String("array"))
        chs[2] = Channel("IMG", FSINGL, "", {2}, {3});
    if (layout == QLatin1String("variable size"))
        chs[2] = Channel("IMG", UVARI);
    const bool integer = layout.startsWith(QLatin1String("integer"));
    if (layout == QLatin1String("integer"))
        chs[2] = Channel("IMG", SLONG);
    if (layout == QLatin1String("integer array"))
        chs[2] = Channel("IMG", SLONG, "", {2}, {3});
    const int imgRead = layout.endsWith(QLatin1String("array")) ? 2 : 1;
    const int imgStored = layout.endsWith(QLatin1String("array")) ? 3 : 1;
    auto img = [&](float v) {
        Bytes b;
        for (int k = 0; k < imgRead; ++k)
            b << (layout == QLatin1String("variable size") ? uvari(uint32_t(v) + uint32_t(k))
                  : integer ? uLong(uint32_t(int32_t(v) + k))
                            : fsingl(v + float(k)));
        return b;
    };
    DlisFixture f(buildFile([&](Writer &w) {
        head(w);
        w.record(true, 3, channels(chs));
        w.record(true, 4, frame(fr));
        // Row 2 is never given; the file's own -9999 in rows 1 and 3.
        w.record(false, 0, fdata("MAIN", 1, cat({fdoubl(10), fsingl(-9999.0f), img(5)})));
        w.record(false, 0, fdata("MAIN", 3, cat({fdoubl(-9999), fsingl(3), img(7)})));
    }));
    QVERIFY(f.handle);
    DlisSetMissingSample(f.handle, missing);
    QCOMPARE(f.load(), 0);
    DlisFrameData *fd = f.frameData();
    QVERIFY(fd);
    QCOMPARE(fd->Missing, missing);
    QCOMPARE(int(fd->RowsUsed), 3);
    const std::vector<double> dept{10, missing, missing}, gr{missing, missing, 3};
    for (size_t r = 0; r < 3; ++r) {
        QCOMPARE(fd->Values[0][r], dept[r]);
        QCOMPARE(fd->Values[1][r], gr[r]);
    }
    const std::vector<double> given{5, 0, 7};
    for (size_t r = 0; r < 3; ++r)
        for (int k = 0; k < imgStored; ++k) {
            const double v = fd->Values[2][r * size_t(imgStored) + size_t(k)];
            QCOMPARE(v, r == 1 || k >= imgRead ? missing : given[r] + k);
        }
    // The rows allocated past the last one hold it too.
    for (size_t i = 3; i < fd->Values[1].size(); ++i)
        QCOMPARE(fd->Values[1][i], missing);
    QCOMPARE(DlisErrorCount(f.handle), 0);
    // The choice holds for the frame data made after it, the next load as well.
    DlisFreeFrameData();
    QCOMPARE(f.load(), 0);
    QCOMPARE(f.frameData()->Values[1][0], missing);
}

void TstDlisFrames::integerScalars_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<double>("value");
    QTest::newRow("SSHORT -128") << int(SSHORT) << QByteArray("\x80", 1) << -128.0;
    QTest::newRow("SNORM -2") << int(SNORM) << QByteArray("\xff\xfe", 2) << -2.0;
    QTest::newRow("SNORM -9999 is missing") << int(SNORM) << QByteArray("\xd8\xf1", 2) << -999.25;
    QTest::newRow("SLONG -2^31") << int(SLONG) << QByteArray("\x80\x00\x00\x00", 4) << -2147483648.0;
    QTest::newRow("SLONG -9999 is missing") << int(SLONG) << QByteArray("\xff\xff\xd8\xf1", 4) << -999.25;
    QTest::newRow("USHORT 255") << int(USHORT) << QByteArray("\xff", 1) << 255.0;
    QTest::newRow("UNORM 65535") << int(UNORM) << QByteArray("\xff\xff", 2) << 65535.0;
    QTest::newRow("ULONG 2^32-1") << int(ULONG) << QByteArray("\xff\xff\xff\xff", 4) << 4294967295.0;
}

// A fixed-size integer channel among FSINGLs and FDOUBLs: each value as the code gives it, the
// file's -9999 as the caller's null, and the row no record gave as the null in every channel.
void TstDlisFrames::integerScalars()
{
    QFETCH(int, code);
    QFETCH(QByteArray, bytes);
    QFETCH(double, value);
    const Bytes raw(bytes.begin(), bytes.end());
    Frame fr;
    fr.channels = {"DEPT", "GR", "CNT", "SP"};
    DlisFixture f(buildFile([&](Writer &w) {
        head(w);
        w.record(true, 3, channels({{"DEPT", FDOUBL, "m"}, {"GR", FSINGL}, {"CNT", Code(code)}, {"SP", FSINGL}}));
        w.record(true, 4, frame(fr));
        w.record(false, 0, fdata("MAIN", 1, cat({fdoubl(10), fsingl(1), raw, fsingl(2)})));
        w.record(false, 0, fdata("MAIN", 3, cat({fdoubl(11), fsingl(3), raw, fsingl(4)})));
    }));
    QVERIFY(f.handle);
    DlisSetMissingSample(f.handle, -999.25);
    QCOMPARE(f.load(), 0);
    DlisFrameData *fd = f.frameData();
    QVERIFY(fd);
    QCOMPARE(int(fd->RowsUsed), 3);
    const std::vector<std::vector<double>> want{
        {10, -999.25, 11}, {1, -999.25, 3}, {value, -999.25, value}, {2, -999.25, 4}};
    for (size_t c = 0; c < want.size(); ++c) {
        for (size_t r = 0; r < 3; ++r)
            QCOMPARE(fd->Values[c][r], want[c][r]);
        for (size_t r = 3; r < fd->Values[c].size(); ++r)
            QCOMPARE(fd->Values[c][r], -999.25);
    }
    QCOMPARE(DlisErrorCount(f.handle), 0);
}

void TstDlisFrames::plannedRecordsAsTheGeneralPath_data()
{
    QTest::addColumn<double>("missing");
    QTest::addColumn<int>("arrays");
    // 0: scalars only; 1: an FSINGL array shorter than its ELEMENT-LIMIT; 2: an FSINGL and an
    // FDOUBL array that keep every value they read.
    for (const int arrays : {0, 1, 2}) {
        const char *layout = arrays == 0 ? "scalars" : (arrays == 1 ? "scalars and a short array" : "scalars and whole arrays");
        QTest::addRow("%s, the library's -9999", layout) << -9999.0 << arrays;
        QTest::addRow("%s, -999.25", layout) << -999.25 << arrays;
    }
}

// The same frames read by the planned path (every channel of a fixed size) and by the general
// one (the same channels and a last one of variable size): every value of every channel alike,
// through skipped, repeated and backward frame numbers, the file's -9999, integer codes among the
// floats, an array shorter than its ELEMENT-LIMIT and whole arrays.
void TstDlisFrames::plannedRecordsAsTheGeneralPath()
{
    QFETCH(double, missing);
    QFETCH(int, arrays);
    // Scalars and whole arrays: the planned record is decoded in sweeps by kind; with the short
    // array, step by step.
    const int columns = arrays == 2 ? 7 : 6;
    const auto read = [&](bool general, std::vector<std::vector<double>> *values) {
        Frame fr;
        fr.channels = {"DEPT", "GR", "CNT", "SP", "FLAG", "IMG"};
        std::vector<Channel> chs{{"DEPT", FDOUBL, "m"}, {"GR", FSINGL},      {"CNT", SLONG},
                                 {"SP", SNORM},         {"FLAG", USHORT},    {"IMG", FSINGL, "", {2}, {3}}};
        if (arrays == 0)
            chs.back() = Channel("IMG", FSINGL);
        if (arrays == 2) {
            chs.back() = Channel("IMG", FSINGL, "", {3});
            fr.channels.push_back("WAV");
            chs.push_back(Channel("WAV", FDOUBL, "", {2}));
        }
        if (general) {
            fr.channels.push_back("VAR");
            chs.push_back(Channel("VAR", UVARI));
        }
        const auto row = [&](int k) {
            const float v = k % 4 == 1 ? -9999.0f : float(k) + 0.5f;
            Bytes b = cat({fdoubl(k % 5 == 2 ? -9999 : 100 + 0.5 * k), fsingl(v), uLong(uint32_t(k % 3 == 0 ? -9999 : -7 * k)),
                           Bytes{uint8_t((k * 37) >> 8), uint8_t(k * 37)}, uShort(unsigned(k % 200)), fsingl(v * 2)});
            if (arrays >= 1)
                b << fsingl(-v);
            if (arrays == 2)
                b << fsingl(k % 2 == 0 ? -9999.0f : v + 1) << fdoubl(k % 7 == 3 ? -9999 : 0.25 * k) << fdoubl(-0.5 * k);
            if (general)
                b << uvari(uint32_t(k));
            return b;
        };
        DlisFixture f(buildFile([&](Writer &w) {
            head(w);
            w.record(true, 3, channels(chs));
            w.record(true, 4, frame(fr));
            for (const int number : {1, 2, 5, 3, 3, 9, 4, 12})
                w.record(false, 0, fdata("MAIN", uint32_t(number), row(number * 3)));
        }));
        QVERIFY(f.handle);
        DlisSetMissingSample(f.handle, missing);
        QCOMPARE(f.load(), 0);
        QCOMPARE(DlisErrorCount(f.handle), 0);
        DlisFrameData *fd = f.frameData();
        QVERIFY(fd);
        QCOMPARE(int(fd->RowsUsed), 12);
        for (int c = 0; c < columns; ++c)
            values->emplace_back(fd->Values[size_t(c)].begin(), fd->Values[size_t(c)].end());
        DlisFreeFrameData();
    };
    std::vector<std::vector<double>> planned, general;
    read(false, &planned);
    read(true, &general);
    QCOMPARE(planned.size(), general.size());
    for (size_t c = 0; c < planned.size(); ++c) {
        QCOMPARE(planned[c].size(), general[c].size());
        for (size_t i = 0; i < planned[c].size(); ++i)
            if (planned[c][i] != general[c][i])
                QFAIL(qPrintable(QStringLiteral("channel %1 value %2: %3 planned, %4 general")
                                     .arg(c).arg(i).arg(planned[c][i]).arg(general[c][i])));
    }
    // Not a vacuous match: rows given, rows never given, the slot past DIMENSION.
    QCOMPARE(planned[0][0], 100 + 0.5 * 3);
    QCOMPARE(planned[1][5], missing);
    if (arrays == 1)
        QCOMPARE(planned[5][2], missing);
    if (arrays == 2) {
        // Frame number 2 (row 1, k 6): IMG 13, -6.5, the file's -9999; WAV 1.5, -3.
        QCOMPARE(planned[5][3], 13.0);
        QCOMPARE(planned[5][5], missing);
        QCOMPARE(planned[6][2], 1.5);
        QCOMPARE(planned[6][3], -3.0);
    }
}


void TstDlisFrames::rowsInTurnAsWritten_data()
{
    QTest::addColumn<int>("frames");
    QTest::addColumn<bool>("pastTheCount"); // frame numbers that make the arrays grow
    QTest::addColumn<int>("maxVr");
    QTest::addColumn<int>("maxSegBody");    // 0: a record in one segment where it fits
    QTest::addColumn<bool>("encrypted");    // encrypted frame records among the others
    QTest::addColumn<int>("wide");          // FSINGL channels the first frame has more, and rows
    QTest::addColumn<uint>("moreRows");     // that all frames then take in turn
    QTest::newRow("one frame") << 1 << true << 8192 << 0 << false << 0 << 0u;
    QTest::newRow("two frames in turn") << 2 << false << 8192 << 0 << false << 0 << 0u;
    QTest::newRow("two frames in turn, numbers past the count") << 2 << true << 8192 << 0 << false << 0 << 0u;
    QTest::newRow("five frames in turn, numbers past the count") << 5 << true << 8192 << 0 << false << 0 << 0u;
    QTest::newRow("two frames in turn, records split across visible records and segments")
        << 2 << true << 256 << 20 << false << 0 << 0u;
    QTest::newRow("two frames in turn, encrypted records among them") << 2 << true << 8192 << 0 << true << 0 << 0u;
    // 64 scalars of 135,000 rows: 69 MB of arrays, more than the caches hold.
    QTest::newRow("two frames in turn, one of them larger than the caches")
        << 2 << true << 8192 << 0 << false << 60 << 135000u;
}

// Frames whose records take turns, each frame's numbers running on across many rows, then repeated,
// going back, skipping, a record of another size among them, and past the frame's count: every row
// holds what the last record of its number wrote, the others the missing value; loaded whole, and
// cancelled at the load's third progress call (after its 250 first records), where the rows are
// those of the records read.
void TstDlisFrames::rowsInTurnAsWritten()
{
    QFETCH(int, frames);
    QFETCH(bool, pastTheCount);
    QFETCH(int, maxVr);
    QFETCH(int, maxSegBody);
    QFETCH(bool, encrypted);
    QFETCH(int, wide);
    QFETCH(uint, moreRows);
    const double missing = -999.25;
    std::vector<uint32_t> numbers;
    for (uint32_t n = 1; n <= 40; ++n)
        numbers.push_back(n);
    for (uint32_t n : {40u, 20u, 41u, 42u, 43u, 44u, 45u, 46u, 47u, 45u})
        numbers.push_back(n);
    for (uint32_t n = 48; n <= 100; ++n)
        numbers.push_back(n);
    for (uint32_t n : {120u, 121u, 90u, 17u})
        numbers.push_back(n);
    if (pastTheCount)
        for (uint32_t n : {300u, 301u, 302u, 303u, 130u, 131u, 304u})
            numbers.push_back(n);
    for (uint32_t n = 101; n <= 119; ++n)
        numbers.push_back(n);
    for (uint32_t n = 1000; n < 1000 + moreRows; ++n)
        numbers.push_back(n);
    const uint32_t highest = *std::max_element(numbers.begin(), numbers.end());
    // Frame f: its index (FDOUBL), two FSINGL and an SLONG; odd frames also a short FSINGL array of
    // two values (values 4 and 5), the first frame `wide` FSINGL more.
    const auto valueCount = [wide](int f) { return f % 2 ? 6 : (f ? 4 : 4 + wide); };
    // Exact in an FSINGL: 24 bits.
    const auto value = [](int f, int c, uint32_t n, int version) {
        return double((int(n) * 4 + version) * 16 + (c + 5 * f) % 16);
    };
    // The frame records in file order, each with its logical record in the file.
    struct Step {
        int frame;
        uint32_t number;
        int version;
        size_t record;
    };
    const auto longer = [](uint32_t n, int version) {
        return (n == 45 && version == 1) || (n == 66 && version == 0);
    };
    std::vector<Step> steps;
    const Bytes file = buildFile(
        [&](Writer &w) {
            size_t records = 0;
            const auto record = [&](bool eflr, uint8_t type, const Bytes &body, uint8_t extra = 0) {
                w.record(eflr, type, body, extra, size_t(maxSegBody));
                ++records;
            };
            record(true, 0, fileHeader());
            record(true, 1, origin("RUN1", "WELL-A"));
            std::vector<Channel> chs;
            std::vector<Frame> frs(static_cast<size_t>(frames));
            for (int f = 0; f < frames; ++f) {
                const std::string k = std::to_string(f);
                chs.push_back({"D" + k, FDOUBL, "m"});
                chs.push_back({"A" + k, FSINGL});
                chs.push_back({"B" + k, SLONG});
                chs.push_back({"C" + k, FSINGL});
                frs[size_t(f)].name = "F" + k;
                frs[size_t(f)].channels = {"D" + k, "A" + k, "B" + k, "C" + k};
                if (f % 2) {
                    chs.push_back({"I" + k, FSINGL, "", {2}});
                    frs[size_t(f)].channels.push_back("I" + k);
                }
                for (int c = 0; f == 0 && c < wide; ++c) {
                    chs.push_back({"W" + std::to_string(c), FSINGL});
                    frs[0].channels.push_back("W" + std::to_string(c));
                }
            }
            record(true, 3, channels(chs));
            for (const Frame &fr : frs)
                record(true, 4, frame(fr));
            std::vector<std::vector<int>> seen(static_cast<size_t>(frames), std::vector<int>(highest + 1, 0));
            std::vector<std::string> names;
            for (int f = 0; f < frames; ++f)
                names.push_back("F" + std::to_string(f));
            const auto put32 = [](uint8_t *q, uint32_t u) {
                q[0] = uint8_t(u >> 24);
                q[1] = uint8_t(u >> 16);
                q[2] = uint8_t(u >> 8);
                q[3] = uint8_t(u);
            };
            const auto putFloat = [&put32](uint8_t *q, double x) {
                const float single = float(x);
                uint32_t u;
                std::memcpy(&u, &single, 4);
                put32(q, u);
            };
            Bytes body;
            for (size_t i = 0; i < numbers.size(); ++i)
                for (int f = 0; f < frames; ++f) {
                    // Each frame after the first leaves out some steps: the turns are uneven.
                    if (f && (i + size_t(f)) % 5 == 0)
                        continue;
                    const uint32_t n = numbers[i];
                    const int version = seen[size_t(f)][n]++;
                    // FDOUBL, FSINGL, SLONG, FSINGL, then the rest, written in place through a
                    // pointer: millions of values for the wide frame, a vector each at -O0.
                    body.resize(8 + 4 * size_t(valueCount(f) - 1));
                    uint8_t *q = body.data();
                    const double depth = value(f, 0, n, version);
                    uint64_t d;
                    std::memcpy(&d, &depth, 8);
                    put32(q, uint32_t(d >> 32));
                    put32(q + 4, uint32_t(d));
                    putFloat(q + 8, value(f, 1, n, version));
                    put32(q + 12, uint32_t(int32_t(value(f, 2, n, version))));
                    putFloat(q + 16, value(f, 3, n, version));
                    for (int c = 4; c < valueCount(f); ++c)
                        putFloat(q + 20 + 4 * size_t(c - 4), value(f, c, n, version));
                    // A record of another size (one byte too many), once of a row just written: its
                    // values read all the same.
                    if (longer(n, version))
                        body << uShort(0);
                    steps.push_back({f, n, version, records});
                    record(false, 0, fdata(names[size_t(f)], n, body));
                    if (encrypted && i % 7 == 3)
                        record(false, 0, fdata("F" + std::to_string(f), n + 1, Bytes{1, 2, 3}), ENCRYPT);
                }
        },
        size_t(maxVr));

    struct Cancel {
        int calls = 0;
        int cancelAt = 0; // the progress call that cancels (0: none)
        static int call(double, void *user)
        {
            Cancel *c = static_cast<Cancel *>(user);
            return c->cancelAt && ++c->calls >= c->cancelAt ? 0 : 1;
        }
    };
    for (const int cancelAt : {0, 3}) {
        Cancel cancel;
        DlisFixture f(file, &Cancel::call, &cancel);
        QVERIFY(f.handle);
        DlisSetMissingSample(f.handle, missing);
        cancel.cancelAt = cancelAt;
        QCOMPARE(f.load(), cancelAt ? 1 : 0);
        const size_t read = cancelAt ? 250 : SIZE_MAX;
        // Each row's version, of the records read.
        std::vector<std::vector<int>> version(static_cast<size_t>(frames), std::vector<int>(highest + 1, -1));
        size_t longerRecords = 0;
        for (const Step &k : steps)
            if (k.record < read) {
                version[size_t(k.frame)][k.number] = k.version;
                longerRecords += longer(k.number, k.version);
            }
        QCOMPARE(size_t(DlisErrorCount(f.handle)), longerRecords);
        int fi = 0;
        for (DlisObjNode *n = f.first(DLIS_FRAME); n; n = n->Next, ++fi) {
            const DlisFrameData *fd = n->Record->FrameData;
            QVERIFY(fd);
            const std::vector<int> &v = version[size_t(fi)];
            uint32_t used = 0;
            for (uint32_t k = 0; k <= highest; ++k)
                used = v[k] >= 0 ? k : used;
            QVERIFY(used > 0);
            QCOMPARE(fd->RowsUsed, used);
            QVERIFY(fd->RowsAllocated >= fd->RowsUsed);
            for (int c = 0; c < valueCount(fi); ++c) {
                // The short array's two values are one channel's.
                const bool pair = fi % 2 && c >= 4;
                const int channel = pair ? 4 : c;
                const size_t per = pair ? 2 : 1;
                const DlisSamples &values = fd->Values[size_t(channel)];
                QCOMPARE(values.size(), size_t(fd->RowsAllocated) * per);
                for (uint32_t r = 0; r < fd->RowsAllocated; ++r) {
                    const int w = r + 1 <= highest ? v[r + 1] : -1;
                    const double want = w < 0 ? missing : value(fi, c, r + 1, w);
                    const double got = values[size_t(r) * per + size_t(c - channel)];
                    if (got != want)
                        QFAIL(qPrintable(QStringLiteral("frame %1 value %2 row %3: %4, written %5")
                                             .arg(fi).arg(c).arg(r).arg(got).arg(want)));
                }
            }
        }
        QCOMPARE(fi, frames);
        DlisFreeFrameData();
    }
}

namespace {

// A caller's memory for sample arrays: what it gave and what came back.
struct CallerMemory {
    std::vector<void *> given;
    std::vector<void *> released;
    static void *allocate(size_t bytes, void *user)
    {
        void *p = std::malloc(bytes);
        static_cast<CallerMemory *>(user)->given.push_back(p);
        return p;
    }
    static void release(void *block, void *user)
    {
        static_cast<CallerMemory *>(user)->released.push_back(block);
        std::free(block);
    }
    bool gave(const void *block) const { return std::find(given.begin(), given.end(), block) != given.end(); }
    bool tookBack(const void *block) const
    {
        return std::find(released.begin(), released.end(), block) != released.end();
    }
};

} // namespace

// Arrays made while the caller's source is set come from it and go back to it, whenever they are
// released; an array the caller keeps is never given back nor freed by the library, and its
// samples stay where they were decoded; arrays made after the source is reset are the library's.
void TstDlisFrames::samplesFromCallerMemory()
{
    std::vector<Row> rows;
    for (uint32_t r = 1; r <= 2000; ++r)
        rows.push_back({r, 1000 + 0.5 * r, float(r % 100)});
    DlisFixture f(twoChannelFile(rows));
    CallerMemory memory;
    DlisSampleSource source;
    source.Allocate = &CallerMemory::allocate;
    source.Release = &CallerMemory::release;
    source.User = &memory;
    DlisSetSampleSource(&source);
    const int rc = f.load();
    DlisSetSampleSource(nullptr);
    QCOMPARE(rc, 0);
    DlisFrameData *fd = f.frameData();
    QVERIFY(fd);
    QCOMPARE(fd->RowsUsed, 2000u);
    QVERIFY(memory.given.size() >= 2);
    const double *depth = fd->Values[0].data();
    void *kept = DlisKeepSamples(fd->Values[0]);
    QVERIFY(kept);
    QVERIFY(memory.gave(kept));
    QVERIFY(static_cast<const char *>(static_cast<const void *>(depth)) > static_cast<char *>(kept));
    QCOMPARE(reinterpret_cast<uintptr_t>(depth) % alignof(double), uintptr_t(0));
    // Taken once.
    QVERIFY(!DlisKeepSamples(fd->Values[0]));
    void *other = nullptr;
    for (void *b : memory.given)
        if (b != kept && !memory.tookBack(b))
            other = b;
    QVERIFY(other);
    DlisFreeFrameData();
    QVERIFY(!f.frameData());
    QVERIFY(!memory.tookBack(kept));
    QVERIFY(memory.tookBack(other));
    QCOMPARE(memory.released.size(), memory.given.size() - 1);
    for (uint32_t r = 0; r < 2000; ++r)
        QCOMPARE(depth[r], 1000 + 0.5 * (r + 1));
    std::free(kept);
    // A large array (the huge-page path) the same way: kept, or given back.
    DlisSetSampleSource(&source);
    for (bool keep : {true, false}) {
        const size_t before = memory.released.size();
        DlisSamples large(size_t(600000), 2.5);
        void *block = memory.given.back();
        QVERIFY(static_cast<const void *>(large.data()) > block);
        // At a 2 MB boundary (past the array's head and its cache-line stagger): whole huge pages.
        const uintptr_t inPage = reinterpret_cast<uintptr_t>(large.data()) % (uintptr_t(1) << 21);
        QVERIFY2(inPage >= 64 && inPage < 64 + 64 * 64, qPrintable(QString::number(inPage)));
        if (keep)
            QCOMPARE(DlisKeepSamples(large), block);
        const double *samples = large.data();
        large = DlisSamples();
        if (keep) {
            QCOMPARE(memory.released.size(), before);
            QCOMPARE(samples[599999], 2.5);
            std::free(block);
        } else {
            QVERIFY(memory.tookBack(block));
        }
    }
    DlisSetSampleSource(nullptr);
    QCOMPARE(memory.released.size(), memory.given.size() - 2);
    // Without the source: the library's memory, nothing the caller can take; small and large.
    for (size_t n : {size_t(10), size_t(1) << 20}) {
        DlisSamples own(n, 1.0);
        QVERIFY(!DlisKeepSamples(own));
    }
    QVERIFY(!DlisKeepSamples(DlisSamples()));
    QCOMPARE(memory.released.size(), memory.given.size() - 2);
}

void TstDlisFrames::largeArraysFaultedInAhead_data()
{
    QTest::addColumn<bool>("callerMemory");
    QTest::addColumn<int>("cpus");     // the CPUs the library is told to count
    QTest::addColumn<int>("together"); // helper threads started at once (0: none at all)
    QTest::newRow("the library's memory, four CPUs") << false << 4 << 3;
    QTest::newRow("the caller's memory, four CPUs") << true << 4 << 3;
    QTest::newRow("the library's memory, sixteen CPUs: eight threads at most") << false << 16 << 8;
    QTest::newRow("the library's memory, one CPU: in line") << false << 1 << 0;
    QTest::newRow("the caller's memory, one CPU: in line") << true << 1 << 0;
}

// Sample arrays of tens of MB are faulted in by several threads before the pass writes them, when
// they are made and when a frame number past the count makes them grow, where the CPUs leave room
// for the threads (the pass faults them in itself on one CPU): every value is still the one
// written, rows no record wrote hold the missing value, and the caller's blocks are its own.
void TstDlisFrames::largeArraysFaultedInAhead()
{
    QFETCH(bool, callerMemory);
    QFETCH(int, cpus);
    QFETCH(int, together);
    HelperCpus helpers(cpus);
    // 1,100 rows of a 4,096-value image: 36 MB of doubles, each record split over visible records.
    const uint32_t rows = 1100, width = 4096, last = rows + 400;
    const auto image = [&](uint32_t number, uint32_t k) { return float(number % 97) * 8192.0f + float(k); };
    // Built once for all the rows.
    static const Bytes file = [&] {
        Frame fr;
        fr.channels = {"DEPT", "IMG"};
        return buildFile([&](Writer &w) {
            head(w);
            w.record(true, 3, channels({{"DEPT", FDOUBL, "m"}, {"IMG", FSINGL, "", {int(width)}}}));
            w.record(true, 4, frame(fr));
            Bytes body;
            for (uint32_t number = 1; number <= rows + 1; ++number) {
                const uint32_t n = number <= rows ? number : last;
                body = fdoubl(0.5 * n);
                // The floats written in place (a vector each took most of the build).
                body.reserve(body.size() + 4 * width);
                for (uint32_t k = 0; k < width; ++k) {
                    const float value = image(n, k);
                    uint32_t u;
                    std::memcpy(&u, &value, 4);
                    wlfix::put32(body, u);
                }
                w.record(false, 0, fdata("MAIN", n, body));
            }
        });
    }();
    DlisFixture f(file);
    QVERIFY(f.handle);
    CallerMemory memory;
    DlisSampleSource source;
    source.Allocate = &CallerMemory::allocate;
    source.Release = &CallerMemory::release;
    source.User = &memory;
    if (callerMemory)
        DlisSetSampleSource(&source);
    const int rc = f.load();
    DlisSetSampleSource(nullptr);
    QCOMPARE(rc, 0);
    QCOMPARE(DlisErrorCount(f.handle), 0);
    // The threads are those that fault the arrays in.
    QCOMPARE(helpers.together(), together);
    QCOMPARE(helpers.started() > 0, together > 0);
    DlisFrameData *fd = f.frameData();
    QVERIFY(fd);
    QCOMPARE(fd->RowsUsed, last);
    QVERIFY(fd->RowsAllocated >= last);
    QCOMPARE(fd->Values[1].size(), size_t(fd->RowsAllocated) * width);
    QCOMPARE(!memory.given.empty(), callerMemory);
    const double *depth = fd->Values[0].data();
    const double *img = fd->Values[1].data();
    for (uint32_t r = 0; r < fd->RowsAllocated; ++r) {
        const uint32_t n = r + 1;
        const bool written = n <= rows || n == last;
        if (depth[r] != (written ? 0.5 * n : -9999.0))
            QFAIL(qPrintable(QString("DEPT row %1: %2").arg(r).arg(depth[r])));
        for (uint32_t k = 0; k < width; ++k)
            if (img[size_t(r) * width + k] != (written ? double(image(n, k)) : -9999.0))
                QFAIL(qPrintable(QString("IMG row %1 value %2: %3").arg(r).arg(k).arg(img[size_t(r) * width + k])));
    }
    DlisFreeFrameData();
    QCOMPARE(memory.released.size(), memory.given.size());
}

void TstDlisFrames::wellsAndLogicalFiles()
{
    QTemporaryDir dir;
    QString path = dir.filePath("w.dlis");
    wlfix::writeFile(path.toStdString(), buildFile([](Writer &w) {
                         head(w, "WELL-B", "RUN1");
                         head(w, "WELL-A", "RUN1");
                         head(w, "WELL-B", "RUN2");
                         head(w, "WELL-B", "RUN1");
                         w.record(true, 0, fileHeader());
                         w.record(true, 1, origin("RUN9", "", 1, false));
                     }));
    char **wells = nullptr;
    int n = 0;
    QCOMPARE(DlisListWells(QFile::encodeName(path).constData(), nullptr, 0, 0, nullptr, nullptr, &wells, &n), 0);
    QStringList got;
    for (int i = 0; i < n; ++i) {
        got << wells[i];
        std::free(wells[i]);
    }
    std::free(wells);
    QCOMPARE(got, QStringList({"", "WELL-A", "WELL-B"}));

    DlisFixture f(wlfix::readFile(path.toStdString()));
    DlisSelectWell(f.handle, "WELL-B");
    const char **ids = nullptr;
    QCOMPARE(DlisListLogicalFiles(f.handle, &ids, &n), 0);
    QCOMPARE(n, 2);
    QCOMPARE(QString(ids[0]), QString("RUN1"));
    QCOMPARE(QString(ids[1]), QString("RUN2"));
    std::free(ids);
    QVERIFY(DlisSelectLogicalFile(f.handle, "RUN1"));
    QCOMPARE(DlisActiveLogicalFile(f.handle), 0);
    QVERIFY(!DlisSelectLogicalFile(f.handle, "NONE"));
    QCOMPARE(DlisActiveLogicalFile(f.handle), 0);
}

void TstDlisFrames::originFilterAndIterator()
{
    Frame fr;
    fr.channels = {"DEPT"};
    DlisFixture f(buildFile([&](Writer &w) {
        head(w);
        w.record(true, 3, channels({{"DEPT", FDOUBL}, {"LOOSE", FSINGL}}));
        w.record(true, 4, frame(fr));
        w.record(true, 3, channels({{"OTHER", FSINGL}}, 7));
    }));
    DlisSelectWell(f.handle, "WELL-A");
    DlisObjNode *o = DlisSelectLogicalFile(f.handle, "RUN1");
    QVERIFY(o);
    // A channel no frame lists is never returned; a channel of another origin is filtered out.
    DlisShowAllObjects(f.handle);
    DlisSetOriginFilter(f.handle, &o, 1);
    DlisResetIterator(f.handle, DLIS_CHANNEL);
    QStringList got;
    while (DlisObjNode *c = DlisNextObject(f.handle, DLIS_CHANNEL))
        got << QString::fromStdString(c->Name.Identifier);
    QCOMPARE(got, QStringList({"DEPT"}));
    QVERIFY(!DlisNextObject(f.handle, DLIS_CHANNEL));
    // Count 0 hides all but the ORIGINs.
    DlisSetOriginFilter(f.handle, nullptr, 0);
    DlisResetIterator(f.handle, DLIS_FRAME);
    QVERIFY(!DlisNextObject(f.handle, DLIS_FRAME));
    DlisResetIterator(f.handle, DLIS_ORIGIN);
    QVERIFY(DlisNextObject(f.handle, DLIS_ORIGIN));
}

struct ProgressLog {
    QVector<double> calls;
    int cancelAt = -1; // call index that returns 0
};

static int progressCb(double fraction, void *user)
{
    ProgressLog *p = static_cast<ProgressLog *>(user);
    p->calls << fraction;
    return p->calls.size() - 1 == p->cancelAt ? 0 : 1;
}

void TstDlisFrames::progress_data()
{
    QTest::addColumn<int>("cancelAt");
    QTest::addColumn<int>("error");
    QTest::newRow("never") << -1 << 0;
    QTest::newRow("first call") << 0 << 1;
    QTest::newRow("second call") << 1 << 1;
    QTest::newRow("final call") << 4 << 1;
}

void TstDlisFrames::progress()
{
    QFETCH(int, cancelAt);
    QFETCH(int, error);
    // 4 EFLRs + 600 FDATA + EOD = 605 records: calls before records 0, 250, 500, then 0.0 and 1.0.
    ProgressLog log;
    log.cancelAt = cancelAt;
    DlisFixture f(sampleFile(600), progressCb, &log);
    QCOMPARE(f.error, error);
    QCOMPARE(f.handle == nullptr, error != 0);
    int expected = cancelAt < 0 ? 5 : cancelAt + 1;
    QCOMPARE(log.calls.size(), expected);
    QCOMPARE(log.calls.first(), 0.0);
    if (cancelAt < 0) {
        QCOMPARE(log.calls.last(), 1.0);
        for (int i = 1; i < log.calls.size(); ++i)
            QVERIFY(log.calls[i] >= log.calls[i - 1]);
    }
    if (error)
        QVERIFY(f.log().contains("Execucao cancelada pelo usuario!"));
}

void TstDlisFrames::cancelTexts()
{
    DlisFixture f(sampleFile(10));
    ProgressLog log;
    log.cancelAt = 0;
    // The load pass of an open handle takes the handle's callback; give it one that cancels.
    DlisHandle *h = DlisOpen(QFile::encodeName(f.path).constData(), 0, QFile::encodeName(f.logPath + "2").constData(),
                             DLIS_LOG_PROGRAM_MASK, 0, &f.error, nullptr, nullptr);
    QVERIFY(h);
    DlisClose(h);
    ProgressLog openLog;
    openLog.cancelAt = 3; // the structure pass calls 0.0, 0 (record 0) and 1.0, then the load pass starts
    h = DlisOpen(QFile::encodeName(f.path).constData(), 0, QFile::encodeName(f.logPath + "3").constData(),
                 DLIS_LOG_PROGRAM_MASK, 0, &f.error, progressCb, &openLog);
    QVERIFY(h);
    DlisSetActiveLogicalFile(h, 0);
    QCOMPARE(DlisLoadFrameData(h, 1, nullptr, nullptr), 1);
    DlisClose(h);
    QFile l(f.logPath + "3");
    QVERIFY(l.open(QIODevice::ReadOnly));
    QVERIFY(l.readAll().contains(QString::fromUtf8("Execução cancelada pelo usuário!").toUtf8()));
}

void TstDlisFrames::logLevelsAndBanners()
{
    DlisFixture f(sampleFile(3));
    QByteArray log = f.log();
    QVERIFY(log.startsWith("-- ReveZov v0.1\n--   Arquivo de log gerado em "));
    // The 24-character date, then a newline and three empty lines.
    QCOMPARE(log.mid(46 + 24, 4), QByteArray("\n\n\n\n"));
    QVERIFY(!log.contains("Visible record lido"));
    QVERIFY(!log.contains("LRSH - Size="));
    QVERIFY(log.contains("Frame: (1,0,'MAIN') - 3 linhas"));
    DlisClose(f.handle);
    f.handle = nullptr;
    QVERIFY(f.log().contains("--   Tempo de processamento: "));
    // Every level written: the segment and visible record lines appear.
    DlisFixture all(sampleFile(3), nullptr, nullptr, 0xFFFFFFFF);
    QVERIFY(all.log().contains("Visible record lido. Inicio=80, VRL="));
    QVERIFY(all.log().contains("LRSH - Size=24, Attr=Ipseectp, Type=0"));
}

void TstDlisFrames::listWrap()
{
    std::vector<Channel> chs;
    Frame fr;
    for (int i = 0; i < 30; ++i) {
        std::string n = "A_RATHER_LONG_CHANNEL_NAME_" + std::to_string(i);
        chs.push_back({n});
        fr.channels.push_back(n);
    }
    DlisFixture f(buildFile([&](Writer &w) {
        head(w);
        w.record(true, 3, channels(chs));
        w.record(true, 4, frame(fr));
    }));
    QList<QByteArray> lines = f.log().split('\n');
    int start = -1;
    for (int i = 0; i < lines.size(); ++i)
        if (lines[i].startsWith("  Channels") && lines[i].contains("= 30["))
            start = i;
    QVERIFY(start >= 0);
    int indent = lines[start].indexOf('[') + 1;
    QVERIFY(lines[start].size() <= 81);
    QVERIFY(lines[start + 1].startsWith(QByteArray(indent, ' ') + "("));
    QVERIFY(lines[start + 1].size() <= 81);
}

QTEST_APPLESS_MAIN(TstDlisFrames)
#include "tst_dlisFrames.moc"
