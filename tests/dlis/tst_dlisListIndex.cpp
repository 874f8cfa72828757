#include "dlisCodes.h"
#include "dlisTestUtil.h"

#include <algorithm>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>

using namespace wd;

// The well list and the open of the same file: the open of a file listed unchanged takes what the
// list learnt of its records, and gives all the same what an open without the list gives.
class TstDlisListIndex : public QObject
{
    Q_OBJECT

private slots:
    void openAfterList_data();
    void openAfterList();
    void openAfterListReadsLess_data();
    void openAfterListReadsLess();
    void runsEndWhereTheNameChanges_data();
    void runsEndWhereTheNameChanges();
    void changedFileReadAgain_data();
    void changedFileReadAgain();
    void interleavedFramesKeepTheIndex_data();
    void interleavedFramesKeepTheIndex();
};

// The frame record fdata("MAIN", r, cat({fdoubl(depth), fsingl(gr)})), written into a buffer kept
// from row to row through a pointer: at -O0 a row's five vectors were most of the large files.
static const Bytes &indexRow(Bytes &row, uint32_t r, double depth, float gr)
{
    static const Bytes name = obname(1, 0, "MAIN");
    const size_t number = r < 0x80 ? 1 : r < 0x4000 ? 2 : 4;
    row.resize(name.size() + number + 12);
    uint8_t *p = row.data();
    std::memcpy(p, name.data(), name.size());
    p += name.size();
    const uint32_t uvari = number == 1 ? r : number == 2 ? 0x8000 | r : 0xC0000000u | r;
    for (size_t i = number; i-- > 0;)
        *p++ = uint8_t(uvari >> (8 * i));
    uint64_t d;
    std::memcpy(&d, &depth, 8);
    for (int i = 7; i >= 0; --i)
        *p++ = uint8_t(d >> (8 * i));
    uint32_t g;
    std::memcpy(&g, &gr, 4);
    for (int i = 3; i >= 0; --i)
        *p++ = uint8_t(g >> (8 * i));
    return row;
}

// DEPT (FDOUBL, the index) and GR (FSINGL) in frame MAIN, with SPACING: the open computes its range.
static Bytes indexFile(int rows, const std::function<void(Writer &, int)> &extra = nullptr, size_t maxVr = 8192,
                       uint8_t segmentBits = 0, size_t maxSegBody = 0)
{
    Frame fr;
    fr.channels = {"DEPT", "GR"};
    fr.spacing = true;
    return buildFile(
        [&](Writer &w) {
            head(w);
            w.record(true, 3, channels({{"DEPT", FDOUBL, "m"}, {"GR", FSINGL, "gAPI"}}));
            w.record(true, 4, frame(fr));
            Bytes row;
            for (int r = 1; r <= rows; ++r) {
                w.record(false, 0, indexRow(row, uint32_t(r), 1000 + 0.5 * r, float(r)), segmentBits, maxSegBody);
                if (extra)
                    extra(w, r);
            }
            w.record(false, 127, eod("MAIN"));
        },
        maxVr);
}

// What a caller sees of an open and a load of every channel of each logical file.
struct OpenOutcome {
    int error = -1;
    int errors = -1;
    QString firstError;
    QStringList log;
    int progressCalls = 0;
    QStringList structure;
    QVector<double> samples;
};

static int countProgress(double, void *user)
{
    ++*static_cast<int *>(user);
    return 1;
}

static OpenOutcome openOutcome(const QString &path, const QString &logPath)
{
    OpenOutcome o;
    DlisHandle *h = DlisOpen(QFile::encodeName(path).constData(), 0, QFile::encodeName(logPath).constData(),
                             DLIS_LOG_PROGRAM_MASK, 0, &o.error, &countProgress, &o.progressCalls);
    if (!h)
        return o;
    o.errors = DlisErrorCount(h);
    o.firstError = QString::fromLatin1(DlisFirstError(h));
    for (int lf = 0; lf < DlisLogicalFileCount(h); ++lf) {
        DlisSetActiveLogicalFile(h, lf);
        DlisClearChannelMarks(h);
        for (DlisObjNode *c = DlisFirstObject(h, DLIS_CHANNEL); c; c = c->Next) {
            o.structure << QStringLiteral("%1 channel %2 used %3")
                               .arg(lf)
                               .arg(QString::fromStdString(c->Name.Identifier))
                               .arg(c->Record->UsedByFrame);
            DlisMarkChannel(h, c->Record);
        }
        for (DlisObjNode *f = DlisFirstObject(h, DLIS_FRAME); f; f = f->Next) {
            const std::vector<DlisField> &F = f->Record->Fields;
            o.structure << QStringLiteral("%1 frame %2 count %3 range %4 %5 %6 %7")
                               .arg(lf)
                               .arg(QString::fromStdString(f->Name.Identifier))
                               .arg(f->Record->FrameCount)
                               .arg(F[FR_INDEX_MIN].Present)
                               .arg(F[FR_INDEX_MIN].Num)
                               .arg(F[FR_INDEX_MAX].Present)
                               .arg(F[FR_INDEX_MAX].Num);
        }
        DlisLoadFrameData(h, 0, [](DlisRecord *, void *) { return 0; }, nullptr);
        for (DlisObjNode *f = DlisFirstObject(h, DLIS_FRAME); f; f = f->Next)
            if (const DlisFrameData *fd = f->Record->FrameData) {
                o.samples << fd->RowsUsed;
                for (const DlisSamples &v : fd->Values)
                    o.samples += QVector<double>(v.begin(), v.end());
            }
    }
    DlisClose(h);
    QFile log(logPath);
    if (!logPath.isEmpty() && log.open(QIODevice::ReadOnly))
        for (const QByteArray &line : log.readAll().split('\n'))
            if (!line.startsWith("--   ") && !line.startsWith("-- ReveZov")) // the banners tell the time
                o.log << QString::fromLatin1(line).replace(path, QStringLiteral("FILE"));
    return o;
}

// Truncates and writes in place: the file keeps its inode.
static bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(bytes) == bytes.size();
}

// Waits until the clock of file times has moved past the file's last change: the list indexes
// no file changed in the current tick of that clock.
static void settle(const QString &path)
{
    struct stat st;
    if (stat(QFile::encodeName(path).constData(), &st) != 0)
        return;
    for (int i = 0; i < 100; ++i) {
        timespec now;
        clock_gettime(CLOCK_REALTIME_COARSE, &now);
        if (now.tv_sec > st.st_ctim.tv_sec || (now.tv_sec == st.st_ctim.tv_sec && now.tv_nsec > st.st_ctim.tv_nsec))
            return;
        QTest::qSleep(2);
    }
}

static int listWells(const QString &path)
{
    char **wells = nullptr;
    int n = 0;
    const int rc = DlisListWells(QFile::encodeName(path).constData(), nullptr, 0, 0, nullptr, nullptr, &wells, &n);
    for (int i = 0; i < n; ++i)
        std::free(wells[i]);
    std::free(wells);
    return rc;
}

// Another file listed: the library keeps nothing of the file under test.
static void listOther(const QTemporaryDir &dir)
{
    const QString other = dir.filePath("other.dlis");
    wlfix::writeFile(other.toStdString(), buildFile([](Writer &w) { head(w, "OTHER"); }));
    QCOMPARE(listWells(other), 0);
}

static void compareOutcomes(const OpenOutcome &got, const OpenOutcome &want)
{
    QCOMPARE(got.error, want.error);
    QCOMPARE(got.errors, want.errors);
    QCOMPARE(got.firstError, want.firstError);
    QCOMPARE(got.log, want.log);
    QCOMPARE(got.progressCalls, want.progressCalls);
    QCOMPARE(got.structure, want.structure);
    QCOMPARE(got.samples, want.samples);
}

// The file opened alone, then listed and opened again: both opens give the same (compared here);
// gives the first.
static OpenOutcome listedAsAlone(const QTemporaryDir &dir, const QByteArray &file)
{
    const QString path = dir.filePath("f.dlis");
    if (!writeBytes(path, file)) {
        QTest::qFail("the file could not be written", __FILE__, __LINE__);
        return OpenOutcome();
    }
    settle(path);
    listOther(dir);
    const OpenOutcome alone = openOutcome(path, dir.filePath("alone.log"));
    if (listWells(path) != 0) {
        QTest::qFail("the list failed", __FILE__, __LINE__);
        return alone;
    }
    const OpenOutcome listed = openOutcome(path, dir.filePath("listed.log"));
    compareOutcomes(listed, alone);
    return alone;
}

void TstDlisListIndex::openAfterList_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("errors");
    // More than 250 records: progress calls fall in runs of frame records.
    QTest::newRow("clean, records split across visible records") << toQ(indexFile(700, nullptr, 512)) << 0;
    QTest::newRow("records of several segments") << toQ(indexFile(300, nullptr, 8192, 0, 6)) << 0;
    QTest::newRow("checksums and trailing lengths") << toQ(indexFile(300, nullptr, 1024, CHECKSUM | TRAILLEN)) << 0;
    QTest::newRow("two logical files, frames of another name between")
        << toQ(buildFile([](Writer &w) {
               Frame fr;
               fr.channels = {"DEPT", "GR"};
               head(w, "WELL-A", "RUN1");
               w.record(true, 3, channels({{"DEPT", FDOUBL, "m"}, {"GR", FSINGL}}));
               w.record(true, 4, frame(fr));
               for (int r = 1; r <= 260; ++r)
                   w.record(false, 0, fdata(r % 100 == 0 ? "OTHER" : "MAIN", uint32_t(r), cat({fdoubl(r), fsingl(1)})));
               head(w, "WELL-B", "RUN2");
               w.record(true, 3, channels({{"DEPT", FDOUBL, "m"}, {"GR", FSINGL}}));
               w.record(true, 4, frame(fr));
               for (int r = 1; r <= 40; ++r)
                   w.record(false, 0, fdata("MAIN", uint32_t(r), cat({fdoubl(2 * r), fsingl(2)})));
           }))
        << 2;
    QTest::newRow("frame records before any logical file")
        << toQ(buildFile([](Writer &w) {
               w.record(false, 0, fdata("MAIN", 1, cat({fdoubl(1), fsingl(1)})));
               Frame fr;
               fr.channels = {"DEPT", "GR"};
               head(w);
               w.record(true, 3, channels({{"DEPT", FDOUBL, "m"}, {"GR", FSINGL}}));
               w.record(true, 4, frame(fr));
               w.record(false, 0, fdata("MAIN", 1, cat({fdoubl(1), fsingl(1)})));
           }))
        << 1;
    // More frames in turn than the index keeps apart between two sets: read without the index.
    QTest::newRow("seventy frames in turn")
        << toQ(buildFile([](Writer &w) {
               head(w);
               w.record(true, 3, channels({{"DEPT", FDOUBL, "m"}, {"GR", FSINGL}}));
               for (int k = 0; k < 70; ++k) {
                   Frame fr;
                   fr.name = "F" + std::to_string(k);
                   fr.channels = {"DEPT", "GR"};
                   w.record(true, 4, frame(fr));
               }
               for (int r = 1; r <= 5; ++r)
                   for (int k = 0; k < 70; ++k)
                       w.record(false, 0, fdata("F" + std::to_string(k), uint32_t(r), cat({fdoubl(r + k), fsingl(float(k))})));
           }))
        << 0;
    // What most service companies' files hold: passed over by the list, kept for the open.
    QTest::newRow("vendor set among the frame records")
        << toQ(indexFile(300, [](Writer &w, int r) {
               if (r == 100 || r == 200)
                   w.record(true, 3, cat({set(r == 100 ? "440-CHANNEL" : "440-OP-TOOL"), tattr("A")}));
           }))
        << 0;
    QTest::newRow("encrypted set record")
        << toQ(indexFile(300, [](Writer &w, int r) {
               if (r == 120)
                   w.record(true, 3, cat({set("CHANNEL"), tattr("A")}), ENCRYPT);
           }))
        << 0;
    QTest::newRow("encrypted frame record")
        << toQ(indexFile(300, [](Writer &w, int r) {
               if (r == 150)
                   w.record(false, 0, fdata("MAIN", 999, Bytes{1, 2}), ENCRYPT);
           }))
        << 0;
    // Problems the index cannot stand for: the open reads the file again and tells them.
    Bytes crc = indexFile(300, nullptr, 1024, CHECKSUM);
    crc[crc.size() / 2] ^= 0x55;
    QTest::newRow("damaged frame record") << toQ(crc) << -1;
    QTest::newRow("frame name that does not decode")
        << toQ(indexFile(300, [](Writer &w, int r) {
               if (r == 150)
                   w.record(false, 0, Bytes{0x80});
           }))
        << 1;
}

void TstDlisListIndex::openAfterList()
{
    QFETCH(QByteArray, file);
    QFETCH(int, errors);
    QTemporaryDir dir;
    const OpenOutcome alone = listedAsAlone(dir, file);
    if (QTest::currentTestFailed())
        return;
    QVERIFY(!alone.samples.isEmpty());
    if (errors >= 0)
        QCOMPARE(alone.errors, errors);
    else
        QVERIFY(alone.errors > 0);
}

static qint64 bytesReadByProcess()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("rchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}

void TstDlisListIndex::openAfterListReadsLess_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("vendorSets");
    QTest::addColumn<int>("encrypted");
    // Files of many of the stream's blocks.
    QTest::newRow("frame records only") << 400000 << 0 << 0;
    QTest::newRow("vendor sets") << 150000 << 3 << 0;
    QTest::newRow("encrypted records") << 150000 << 0 << 2;
    QTest::newRow("vendor sets and encrypted records") << 150000 << 2 << 2;
}

void TstDlisListIndex::openAfterListReadsLess()
{
    QFETCH(int, rows);
    QFETCH(int, vendorSets);
    QFETCH(int, encrypted);
    QTemporaryDir dir;
    const QString path = dir.filePath("big.dlis");
    const Bytes bytes = indexFile(rows, [&](Writer &w, int r) {
        for (int k = 1; k <= vendorSets; ++k)
            if (r == k * rows / (vendorSets + 1))
                w.record(true, 3, cat({set("440-CHANNEL"), tattr("A")}));
        for (int k = 1; k <= encrypted; ++k)
            if (r == k * rows / (encrypted + 1) + 7)
                w.record(k % 2 == 0, k % 2 == 0 ? 3 : 0,
                         k % 2 == 0 ? cat({set("CHANNEL"), tattr("A")}) : fdata("MAIN", 999, Bytes{1, 2}), ENCRYPT);
    });
    wlfix::writeFile(path.toStdString(), bytes);
    if (bytesReadByProcess() < 0)
        QSKIP("no /proc/self/io");
    settle(path);
    listOther(dir);
    qint64 before = bytesReadByProcess();
    const OpenOutcome alone = openOutcome(path, QString());
    const qint64 aloneRead = bytesReadByProcess() - before;
    QVERIFY(aloneRead >= qint64(bytes.size()) * 2); // the structure pass and the load

    QCOMPARE(listWells(path), 0);
    before = bytesReadByProcess();
    const OpenOutcome listed = openOutcome(path, QString());
    const qint64 listedRead = bytesReadByProcess() - before;
    // The load reads the file once; the open only the few records the index points at, each seek
    // a few visible records.
    QVERIFY2(listedRead < qint64(bytes.size()) * 5 / 4, qPrintable(QString("%1 of %2 bytes").arg(listedRead).arg(bytes.size())));
    compareOutcomes(listed, alone);
    QCOMPARE(alone.samples[0], double(rows));
}

// Frame records of two frames in one visible record, A A A B B A: the list's runs and the frame
// pass take the records that follow by comparing their frame names' bytes, which must stop at the
// first record of the other name wherever the names differ and whatever their length.
void TstDlisListIndex::runsEndWhereTheNameChanges_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    // Encoded names (origin, copy, length, identifier) of 4 to 7 bytes, 8 to 16, longer.
    QTest::newRow("4 bytes") << "A" << "B";
    QTest::newRow("7 bytes, first byte") << "XAIN" << "MAIN";
    QTest::newRow("7 bytes, a middle byte") << "MAXN" << "MAIN";
    QTest::newRow("8 bytes, last byte") << "FRAMX" << "FRAME";
    QTest::newRow("12 bytes, a middle byte") << "FRAME1234" << "FRAMX1234";
    QTest::newRow("16 bytes, first byte") << "ARAME12345678" << "FRAME12345678";
    QTest::newRow("16 bytes, last byte") << "FRAME12345678" << "FRAME12345679";
    QTest::newRow("17 bytes, a middle byte") << "FRAME123X56789" << "FRAME12345678Z";
    QTest::newRow("30 bytes, last byte") << "FRAME-OF-A-RATHER-LONG-NAME" << "FRAME-OF-A-RATHER-LONG-NAMX";
    QTest::newRow("other lengths") << "MAIN" << "MAINS";
}

void TstDlisListIndex::runsEndWhereTheNameChanges()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    const std::string a = first.toStdString();
    const std::string b = second.toStdString();
    Frame fa;
    fa.name = a;
    fa.channels = {"DA", "GA"};
    Frame fb;
    fb.name = b;
    fb.channels = {"DB", "GB"};
    const Bytes bytes = buildFile([&](Writer &w) {
        head(w);
        w.record(true, 3, channels({{"DA", FDOUBL, "m"}, {"GA", FSINGL}, {"DB", FDOUBL, "m"}, {"GB", FSINGL}}));
        w.record(true, 4, frame(fa));
        w.record(true, 4, frame(fb));
        const std::vector<std::pair<bool, uint32_t>> order = {{true, 1}, {true, 2}, {true, 3}, {false, 1},
                                                                {false, 2}, {true, 4}};
        for (const auto &[isA, r] : order)
            w.record(false, 0,
                     isA ? fdata(a, r, cat({fdoubl(10 + r), fsingl(float(r))}))
                         : fdata(b, r, cat({fdoubl(100 + r), fsingl(-float(r))})));
    });
    QTemporaryDir dir;
    const OpenOutcome alone = listedAsAlone(dir, toQ(bytes));
    if (QTest::currentTestFailed())
        return;
    QCOMPARE(alone.errors, 0);
    QVERIFY(alone.structure.contains(QStringLiteral("0 frame %1 count 4 range 0 0 0 0").arg(first)));
    QVERIFY(alone.structure.contains(QStringLiteral("0 frame %1 count 2 range 0 0 0 0").arg(second)));
    QCOMPARE(alone.samples, (QVector<double>{4, 11, 12, 13, 14, 1, 2, 3, 4, 2, 101, 102, -1, -2}));
}

// The file listed, then written again before the open: the open reads what is there now.
void TstDlisListIndex::changedFileReadAgain_data()
{
    QTest::addColumn<QByteArray>("now");
    QTest::addColumn<bool>("keepTimes");
    QTest::newRow("more rows") << toQ(indexFile(400)) << false;
    Bytes same = indexFile(300);
    // The same size, another frame number: the last record's row moves.
    const Bytes last = fdata("MAIN", 300, cat({fdoubl(1000 + 0.5 * 300), fsingl(300.0f)}));
    const Bytes moved = fdata("MAIN", 301, cat({fdoubl(1000 + 0.5 * 300), fsingl(300.0f)}));
    auto at = std::search(same.begin(), same.end(), last.begin(), last.end());
    QVERIFY(at != same.end());
    std::copy(moved.begin(), moved.end(), at);
    QTest::newRow("same size, other times") << toQ(same) << false;
    QTest::newRow("same size, the modification time put back") << toQ(same) << true;
    Bytes header = indexFile(300);
    header[100] ^= 0x01;
    QTest::newRow("same size, a set changed, the times put back") << toQ(header) << true;
}

void TstDlisListIndex::changedFileReadAgain()
{
    QFETCH(QByteArray, now);
    QFETCH(bool, keepTimes);
    QTemporaryDir dir;
    const QString path = dir.filePath("f.dlis");
    wlfix::writeFile(path.toStdString(), indexFile(300));
    settle(path);
    struct stat listed;
    QCOMPARE(stat(QFile::encodeName(path).constData(), &listed), 0);

    const QString expected = dir.filePath("expected.dlis");
    QVERIFY(writeBytes(expected, now));
    listOther(dir);
    const OpenOutcome want = openOutcome(expected, dir.filePath("want.log"));

    QCOMPARE(listWells(path), 0);
    // Written in place, as an editor or a copy over it would.
    QVERIFY(writeBytes(path, now));
    if (keepTimes) {
        const timespec times[2] = {listed.st_atim, listed.st_mtim};
        QCOMPARE(utimensat(AT_FDCWD, QFile::encodeName(path).constData(), times, 0), 0);
    }
    const OpenOutcome got = openOutcome(path, dir.filePath("got.log"));
    compareOutcomes(got, want);
}

// Two frames of different rates, FAST (every row) and SLOW (every fourth), written as logged: a
// change of frame every record or three; sorted, all of FAST, then all of SLOW. extra(w, r) after
// FAST row r.
static Bytes twoRateFile(int rows, bool interleaved, const std::function<void(Writer &, int)> &extra = nullptr,
                         size_t maxVr = 8192, size_t maxSegBody = 0)
{
    Frame fast;
    fast.name = "FAST";
    fast.channels = {"DF", "A"};
    fast.spacing = true;
    fast.spacingValue = 0.1;
    Frame slow;
    slow.name = "SLOW";
    slow.channels = {"DS", "B", "C"};
    slow.spacing = true;
    slow.spacingValue = 0.4;
    const auto fastRecord = [](int r) { return fdata("FAST", uint32_t(r), cat({fdoubl(1000 + 0.1 * r), fsingl(float(r))})); };
    const auto slowRecord = [](int s) {
        return fdata("SLOW", uint32_t(s), cat({fdoubl(1000 + 0.4 * s), fsingl(-float(s)), fsingl(0.5f * float(s))}));
    };
    return buildFile(
        [&](Writer &w) {
            head(w, "POÇO-7", "RUN1");
            w.record(true, 3,
                     channels({{"DF", FDOUBL, "m"}, {"A", FSINGL, "gAPI"}, {"DS", FDOUBL, "m"}, {"B", FSINGL}, {"C", FSINGL}}));
            w.record(true, 4, frame(fast));
            w.record(true, 4, frame(slow));
            for (int r = 1; r <= rows; ++r) {
                w.record(false, 0, fastRecord(r), 0, maxSegBody);
                if (interleaved && r % 4 == 0)
                    w.record(false, 0, slowRecord(r / 4), 0, maxSegBody);
                if (extra)
                    extra(w, r);
            }
            if (!interleaved)
                for (int s = 1; s <= rows / 4; ++s)
                    w.record(false, 0, slowRecord(s), 0, maxSegBody);
            w.record(false, 127, eod("FAST"));
            w.record(false, 127, eod("SLOW"));
        },
        maxVr);
}

void TstDlisListIndex::interleavedFramesKeepTheIndex_data()
{
    QTest::addColumn<QByteArray>("interleaved");
    QTest::addColumn<QByteArray>("sorted");
    // 4,000 changes of frame.
    QTest::newRow("records in visible records of their own")
        << toQ(twoRateFile(8000, true)) << toQ(twoRateFile(8000, false));
    QTest::newRow("records split across visible records and segments")
        << toQ(twoRateFile(8000, true, nullptr, 512, 20)) << toQ(twoRateFile(8000, false, nullptr, 512, 20));
    // What service companies' files hold among their frames: another vendor's set, encrypted records.
    const auto vendor = [](Writer &w, int r) {
        if (r == 3001)
            w.record(true, 3, cat({set("440-CHANNEL"), tattr("A")}));
        if (r == 5003) {
            w.record(true, 3, cat({set("CHANNEL"), tattr("A")}), ENCRYPT);
            w.record(false, 0, fdata("FAST", 999, Bytes{1, 2}), ENCRYPT);
        }
    };
    QTest::newRow("a vendor's set and encrypted records among the frames")
        << toQ(twoRateFile(8000, true, vendor)) << toQ(twoRateFile(8000, false, vendor));
}

// Frames written as logged, one record of one frame after another of the other: the open after
// the list takes the list's index all the same, reads each record the index points at once, and
// the load takes the records that follow in their visible record in place whatever their frame;
// the samples are those of the same frames sorted.
void TstDlisListIndex::interleavedFramesKeepTheIndex()
{
    QFETCH(QByteArray, interleaved);
    QFETCH(QByteArray, sorted);
    QTemporaryDir dir;
    const OpenOutcome alone = listedAsAlone(dir, interleaved);
    if (QTest::currentTestFailed())
        return;
    const DlisReadCounts listedCounts = DlisLastReadCounts();
    QCOMPARE(alone.errors, 0);
    QVERIFY(alone.structure.contains(QStringLiteral("0 frame FAST count 8000 range 1 1000.1 1 1800")));
    QVERIFY(alone.structure.contains(QStringLiteral("0 frame SLOW count 2000 range 1 1000.4 1 1800")));

    const QString sortedPath = dir.filePath("sorted.dlis");
    QVERIFY(writeBytes(sortedPath, sorted));
    settle(sortedPath);
    const OpenOutcome sortedAlone = openOutcome(sortedPath, QString());
    QCOMPARE(alone.structure, sortedAlone.structure);
    QCOMPARE(alone.samples, sortedAlone.samples);
    const DlisReadCounts sortedAloneCounts = DlisLastReadCounts();
    QCOMPARE(listWells(sortedPath), 0);
    const DlisReadCounts sortedList = DlisLastReadCounts();
    const OpenOutcome sortedListed = openOutcome(sortedPath, QString());
    QCOMPARE(sortedListed.samples, sortedAlone.samples);

    // The index of the file as logged holds no more than the one of the frames sorted, and the open
    // reads each of its items once: a record of each frame where a run of them begins and the sets.
    // (Between two sets the sorted file may hold one frame only, the other one item per frame.)
    QCOMPARE(listedCounts.ListRecords, sortedList.ListRecords);
    QVERIFY2(listedCounts.IndexItems > 0, "the list kept no index");
    QVERIFY2(listedCounts.IndexItems <= sortedList.IndexItems + 2,
             qPrintable(QStringLiteral("%1 index items, %2 sorted").arg(listedCounts.IndexItems).arg(sortedList.IndexItems)));
    QCOMPARE(listedCounts.OpenIndexed, 1);
    QCOMPARE(listedCounts.OpenRecords, listedCounts.IndexItems);
    // The load reads every frame record, and takes in place all but about one a visible record.
    QCOMPARE(listedCounts.LoadRecords, sortedAloneCounts.LoadRecords);
    const unsigned long general = listedCounts.LoadRecords - listedCounts.LoadInPlace;
    const unsigned long sortedGeneral = sortedAloneCounts.LoadRecords - sortedAloneCounts.LoadInPlace;
    QVERIFY2(general <= sortedGeneral + 2,
             qPrintable(QStringLiteral("%1 records read one by one, %2 sorted").arg(general).arg(sortedGeneral)));
}

QTEST_GUILESS_MAIN(TstDlisListIndex)
#include "tst_dlisListIndex.moc"
