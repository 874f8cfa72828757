#include "lis.h"
#include "wellLogFixtures.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using wlfix::Bytes;
using wlfix::cat;
using wlfix::operator<<;
namespace wl = wlfix::lis;

// LIS codes, records, DFS and CONS tables, logical files, tape images and the whole read.
class TstLisDecoder : public QObject
{
    Q_OBJECT

private slots:
    void codes_data();
    void codes();
    void records();
    void malformed_data();
    void malformed();
    void dfs_data();
    void dfs();
    void absentRecordDepth();
    void fastChannel();
    void constants();
    void logicalFiles();
    void noIndex();
    void tif_data();
    void tif();
    void tifByContent();
    void workFilesWhereAsked();
};

static QByteArray q(const Bytes &b)
{
    return QByteArray(reinterpret_cast<const char *>(b.data()), int(b.size()));
}

// Writes bytes into a temporary folder and reads them whole.
struct LisRun {
    explicit LisRun(const Bytes &bytes, const char *name = "f.lis")
    {
        path = dir.filePath(name);
        wlfix::writeFile(path.toStdString(), bytes);
        ok = lisReadFile(QFile::encodeName(path).constData(), QFile::encodeName(dir.path()).constData(), result);
    }
    QByteArray log() const
    {
        QFile f(dir.filePath("lislog.txt"));
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }
    QTemporaryDir dir;
    QString path;
    LisReadResult result;
    bool ok = false;
};

void TstLisDecoder::codes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<QByteArray>("hex");
    QTest::addColumn<double>("value");
    QTest::newRow("79 -1") << 79 << QByteArray("FFFF") << -1.0;
    QTest::newRow("73 -2") << 73 << QByteArray("FFFFFFFE") << -2.0;
    QTest::newRow("68 153") << 68 << QByteArray("444C8000") << 153.0;
    QTest::newRow("68 -153") << 68 << QByteArray("BBB38000") << -153.0;
    QTest::newRow("68 0") << 68 << QByteArray("40000000") << 0.0;
    QTest::newRow("49 153") << 49 << QByteArray("4C88") << 153.0;
    QTest::newRow("66 byte") << 66 << QByteArray("C8") << 200.0;
    QTest::newRow("unknown 50") << 50 << QByteArray("00000000") << -99999.0;
    QTest::newRow("field shorter than code") << 68 << QByteArray("444C") << -99999.0;
}

void TstLisDecoder::codes()
{
    QFETCH(int, code);
    QFETCH(QByteArray, hex);
    QFETCH(double, value);
    QByteArray b = QByteArray::fromHex(hex);
    QCOMPARE(lisDecodeValue(reinterpret_cast<const uint8_t *>(b.constData()), size_t(b.size()), code), value);
    // The fixture writer's code 68 reads back.
    if (code == 68 && value != 0 && b.size() == 4) {
        Bytes w = wl::code68(value);
        QCOMPARE(q(w), b);
    }
}

void TstLisDecoder::records()
{
    // A logical record over three PRs, trailer words on the first, a DFS and frames.
    Bytes dfs = wl::dfs({}, {{"DEPT", "M", 68, 4, 1}, {"GR", "GAPI", 79, 2, 1}});
    Bytes data = cat({wl::code68(1000), wl::code79(5), wl::code68(1000.5), wl::code79(-6)});
    Bytes file = wl::lr(128, wl::fileHeader("MAIN"), 0, 0x0600);
    file << wl::lr(64, dfs, 30) << wl::lr(0, data);
    LisRun r(file);
    QVERIFY(r.ok);
    QCOMPARE(r.result.Errors, 0);
    QCOMPARE(int(r.result.Files.size()), 1);
    const LisFileData &d = r.result.Files[0].Data;
    QCOMPARE(QString::fromStdString(r.result.Files[0].Name), QString("MAIN"));
    QCOMPARE(d.Index, (std::vector<double>{1000, 1000.5}));
    QCOMPARE(QString::fromStdString(d.IndexUnits), QString("M"));
    QCOMPARE(d.Channels.size(), size_t(1));
    QCOMPARE(d.Channels[0].Values, (std::vector<double>{5, -6}));
    QVERIFY(r.log().contains("continued logical record"));
}

void TstLisDecoder::malformed_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QByteArray>("logged");
    Bytes good = wl::sampleFile("MAIN", 4);
    Bytes stray = good;
    stray << wl::pr(Bytes{0, 0, 1, 2}, 0x0002);
    QTest::newRow("stray continuation") << q(stray) << true
                                        << QByteArray("unexpected physical record predecessor  at position");
    Bytes zero = good;
    zero << Bytes{0, 0, 0, 0};
    QTest::newRow("PR length 0") << q(zero) << true << QByteArray("*** bad physical record length 0");
    Bytes beyond = good;
    beyond << Bytes{0x40, 0x00, 0, 0, 0x80, 0};
    QTest::newRow("PR beyond the file") << q(beyond) << true << QByteArray("*** bad physical record length");
    Bytes trail = good;
    trail << Bytes{0, 5, 0x06, 0, 1};
    QTest::newRow("PR shorter than its trailer") << q(trail) << true << QByteArray("*** bad physical record length 5");
    Bytes badDfs = wl::lr(128, wl::fileHeader("MAIN"));
    Bytes dd = wl::dfs({}, {{"GR", "", 68, 4, 1}});
    dd.pop_back();
    badDfs << wl::lr(64, dd) << wl::lr(0, wl::code68(1));
    QTest::newRow("DSB area not 40") << q(badDfs) << true << QByteArray("*** bad dfs: datum blocks (DSB)");
    Bytes zeroFrame = wl::lr(128, wl::fileHeader("MAIN"));
    zeroFrame << wl::lr(64, wl::dfs({}, {{"GR", "", 68, 0, 1}})) << wl::lr(0, wl::code68(1));
    QTest::newRow("frame size 0") << q(zeroFrame) << true << QByteArray("*** bad dfs: frame size 0");
    Bytes before = wl::lr(0, wl::code68(1));
    before << good;
    QTest::newRow("data before any DFS") << q(before) << true
                                         << QByteArray("*** data record without a valid dfs skipped");
    Bytes entries = wl::lr(128, wl::fileHeader("MAIN"));
    entries << wl::lr(64, Bytes{8, 40, 68, 1, 2});
    QTest::newRow("entry past the record") << q(entries) << true << QByteArray("*** bad dfs: entry blocks");
    Bytes part = wl::lr(128, wl::fileHeader("MAIN"));
    part << wl::lr(64, wl::dfs({}, {{"DEPT", "M", 68, 4, 1}, {"GR", "", 68, 4, 1}})) << wl::lr(0, wl::code68(1));
    QTest::newRow("no whole frame") << q(part) << false << QByteArray("*** data record without a whole frame");
}

void TstLisDecoder::malformed()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, ok);
    QFETCH(QByteArray, logged);
    LisRun r(Bytes(bytes.begin(), bytes.end()));
    QCOMPARE(r.ok, ok);
    QVERIFY(r.result.Errors >= 1);
    QVERIFY(!r.result.FirstError.empty());
    QVERIFY2(r.log().contains(logged), r.log().constData());
}

void TstLisDecoder::dfs_data()
{
    QTest::addColumn<int>("flag");
    QTest::addColumn<QString>("spacingUnits");
    QTest::addColumn<QVector<double>>("depths");
    QTest::addColumn<bool>("noSpacing");
    QTest::newRow("down") << 255 << "M" << QVector<double>{1000, 1000.5, 1001} << false;
    QTest::newRow("up") << 1 << "M" << QVector<double>{1000, 999.5, 999} << false;
    QTest::newRow("units differ") << 255 << "FT" << QVector<double>{1000, -99999, -99999} << true;
}

void TstLisDecoder::dfs()
{
    QFETCH(int, flag);
    QFETCH(QString, spacingUnits);
    QFETCH(QVector<double>, depths);
    QFETCH(bool, noSpacing);
    // Depth mode 1: one depth per record, then the frames step by the spacing.
    Bytes d = wl::dfs({{4, 66, Bytes{uint8_t(flag)}},
                       {8, 68, wl::code68(0.5)},
                       {9, 65, wl::text(spacingUnits.toStdString(), 4)},
                       {13, 66, Bytes{1}},
                       {14, 65, wl::text("M", 4)},
                       {15, 66, Bytes{68}}},
                      {{"GR", "GAPI", 68, 4, 1}});
    Bytes data = wl::code68(1000);
    data << wl::code68(-999.25) << wl::code68(2) << wl::code68(3);
    Bytes file = wl::lr(128, wl::fileHeader("MAIN"));
    file << wl::lr(64, d) << wl::lr(0, data);
    LisRun r(file);
    QVERIFY(r.ok);
    const LisFileData &fd = r.result.Files.at(0).Data;
    QCOMPARE(fd.Index, std::vector<double>(depths.begin(), depths.end()));
    QCOMPARE(fd.NoSpacing, noSpacing);
    // No entry 12: -999.25 is the absent value and becomes -99999.
    QCOMPARE(fd.Channels.at(0).Values, (std::vector<double>{-99999, 2, 3}));
    QCOMPARE(QString::fromStdString(fd.IndexUnits), QString("M"));
}

void TstLisDecoder::absentRecordDepth()
{
    // An absent record depth (the format's -999.25, or the DFS's own absent value) gives every
    // frame of the record the missing mark, never depths stepped from it.
    LisRun r(wl::recordDepthFile({1000, -999.25, 1002}));
    QVERIFY(r.ok);
    QCOMPARE(r.result.Files.at(0).Data.Index, (std::vector<double>{1000, 1000.5, -99999, -99999, 1002, 1002.5}));
    LisRun declared(wl::recordDepthFile({-9999, 1001}, 2, -9999));
    QVERIFY(declared.ok);
    QCOMPARE(declared.result.Files.at(0).Data.Index, (std::vector<double>{-99999, -99999, 1001, 1001.5}));
}

void TstLisDecoder::fastChannel()
{
    Bytes d = wl::dfs({}, {{"DEPT", "M", 68, 4, 1}, {"WF", "", 68, 16, 4}, {"GR", "", 68, 4, 1}});
    Bytes data = cat({wl::code68(1), wl::code68(7), wl::code68(8), wl::code68(9), wl::code68(10), wl::code68(42)});
    Bytes file = wl::lr(128, wl::fileHeader("MAIN"));
    file << wl::lr(64, d) << wl::lr(0, data);
    LisRun r(file);
    QVERIFY(r.ok);
    const LisFileData &fd = r.result.Files.at(0).Data;
    QCOMPARE(fd.Channels.at(0).Values, std::vector<double>{7});
    QCOMPARE(fd.Channels.at(1).Values, std::vector<double>{42});
    QVERIFY(r.log().contains("*** fast channel not allowed for curve WF"));
}

void TstLisDecoder::constants()
{
    auto el = [](const std::string &m, const std::string &v) { return wl::component(0, 65, m, "", wl::str(v)); };
    Bytes table = cat({wl::component(73, 65, "TYPE", "", wl::str("CONS")), el("MNEM", "WN"), el("VALU", "A"),
                       el("MNEM", "FL"), el("PUNI", "M"), el("VALU", "B"), el("MNEM", "KB"), el("VALU", "C")});
    Bytes other = cat({wl::component(73, 65, "TYPE", "", wl::str("TOOL")), el("MNEM", "X"), el("VALU", "Y")});
    Bytes cut = wl::component(0, 65, "MNEM", "", wl::str("LONGVALUE"));
    cut.resize(cut.size() - 3);
    Bytes file = wl::lr(128, wl::fileHeader("MAIN"));
    file << wl::lr(34, table) << wl::lr(34, other) << wl::lr(34, cut)
         << wl::lr(34, Bytes{73, 66, 1, 0, 'T', 'Y', 'P', 'E', ' ', ' ', ' ', ' ', 1});
    file << wl::lr(64, wl::dfs({}, {{"DEPT", "M", 68, 4, 1}})) << wl::lr(0, wl::code68(5));
    LisRun r(file);
    QVERIFY(r.ok);
    const std::vector<LisConstant> &c = r.result.Files.at(0).Data.Constants;
    QCOMPARE(c.size(), size_t(3));
    QCOMPARE(QString::fromStdString(c[0].Mnemonic + "|" + c[0].Unit + "|" + c[0].Value), QString("WN||A"));
    QCOMPARE(QString::fromStdString(c[1].Mnemonic + "|" + c[1].Unit + "|" + c[1].Value), QString("FL|M|B"));
    QCOMPARE(QString::fromStdString(c[2].Mnemonic + "|" + c[2].Unit + "|" + c[2].Value), QString("KB|M|C"));
    QVERIFY(r.log().contains("*** bad info table size (2)"));
    QVERIFY(r.log().contains("*** wrong table rep. (42)"));
}

void TstLisDecoder::logicalFiles()
{
    Bytes file = wl::sampleFile("MAIN", 3);
    file << wl::sampleFile("REPEAT", 5, true) << wl::lr(128, wl::fileHeader("EMPTY"))
         << wl::lr(64, wl::dfs({}, {{"DEPT", "M", 68, 4, 1}, {"GR", "", 68, 4, 1}}));
    LisRun r(file);
    QVERIFY(r.ok);
    QCOMPARE(r.result.Errors, 0);
    QCOMPARE(int(r.result.Files.size()), 3);
    QCOMPARE(r.result.Files[0].Data.Index, (std::vector<double>{1000, 1000.5, 1001}));
    QCOMPARE(r.result.Files[0].Data.Channels.at(0).Values, (std::vector<double>{1, 2, 3}));
    QCOMPARE(r.result.Files[1].Data.Index, (std::vector<double>{1000, 999.5, 999, 998.5, 998}));
    QCOMPARE(r.result.Files[1].Data.FrameCount, 5);
    QVERIFY(r.result.Files[2].Data.Index.empty());
    QCOMPARE(r.result.Files[2].Data.Channels.size(), size_t(1));
}

void TstLisDecoder::noIndex()
{
    Bytes file = wl::lr(128, wl::fileHeader("TIME"));
    file << wl::lr(64, wl::dfs({}, {{"ETIM", "S", 68, 4, 1}, {"GR", "", 68, 4, 1}}))
         << wl::lr(0, cat({wl::code68(1), wl::code68(2), wl::code68(3), wl::code68(4)}));
    LisRun r(file);
    QVERIFY(r.ok);
    const LisFileData &d = r.result.Files.at(0).Data;
    QVERIFY(!d.HasIndex);
    QVERIFY(d.Index.empty());
    QCOMPARE(d.FrameCount, 2);
    QCOMPARE(d.Channels.size(), size_t(2));
    QCOMPARE(d.Channels[1].Values, (std::vector<double>{2, 4}));
}

void TstLisDecoder::tif_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("error");
    QTest::addColumn<bool>("endedEarly");
    Bytes a = wl::lr(128, wl::fileHeader("MAIN"));
    Bytes b = wl::lr(64, wl::dfs({}, {{"DEPT", "M", 68, 4, 1}}));
    Bytes c = wl::lr(0, wl::code68(12));
    Bytes good = wl::tif({a, b, c});
    QTest::newRow("data and two marks") << q(good) << "f.tif" << true << "" << false;
    QTest::newRow("upper-case extension") << q(good) << "F.TIF" << true << "" << false;
    // A chain that ends with the file before its closing marks keeps every record (the caller warns).
    QTest::newRow("no final marks") << q(wl::tif({a, b, c}, 0)) << "f.tif" << true << "" << true;
    QTest::newRow("one final mark") << q(wl::tif({a, b, c}, 1)) << "f.tif" << true << "" << true;
    Bytes cutHeader = wl::tif({a, b, c}, 0);
    cutHeader.insert(cutHeader.end(), {1, 0, 0, 0, 0});
    QTest::newRow("cut in a header") << q(cutHeader) << "f.tif" << true << "" << true;
    QTest::newRow("empty") << QByteArray() << "f.tif" << false
                           << " Erro ( 0 ) : Fim de arquivo inesperado . Leitura do Record \n" << false;
    Bytes type2 = good;
    type2[0] = 2;
    QTest::newRow("record type 2") << q(type2) << "f.tif" << false << " Erro ( 0 ) : Record Invalido \n" << false;
    Bytes prev = good;
    prev[12 + a.size() + 4] ^= 1;
    QTest::newRow("previous pointer") << q(prev) << "f.tif" << false
                                      << QString(" Erro ( %1 ) : Encadeamento inconsistente de registros \n")
                                             .arg(12 + a.size()) << false;
    Bytes back = good;
    back[8] = 0;
    back[9] = 0;
    QTest::newRow("next points back") << q(back) << "f.tif" << false
                                      << " Erro ( 0 ) : Encadeamento inconsistente de registros \n" << false;
    Bytes huge = good;
    huge[11] = 0x7F;
    QTest::newRow("next beyond the file") << q(huge) << "f.tif" << false
                                          << " Erro ( 0 ) : Encadeamento inconsistente de registros \n" << false;
    // A LIS length beyond its payload: the copy stops at the payload, the next record follows.
    Bytes longer = good;
    longer[12] = 0x7F;
    QTest::newRow("LIS length beyond payload") << q(longer) << "f.tif" << true << "" << false;
}

void TstLisDecoder::tif()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, name);
    QFETCH(bool, ok);
    QFETCH(QString, error);
    LisRun r(Bytes(bytes.begin(), bytes.end()), name.toUtf8().constData());
    QVERIFY(r.result.TapeImage);
    if (error.isEmpty() && ok) {
        QVERIFY(r.ok);
        QTEST(r.result.TapeEndedEarly, "endedEarly");
        if (name != "f.tif" || bytes.at(12) != 0x7F)
            QCOMPARE(r.result.Files.at(0).Data.Index, std::vector<double>{12});
        return;
    }
    QCOMPARE(r.ok, ok);
    QFile e(r.dir.filePath("tiflog.txt"));
    QVERIFY(e.open(QIODevice::ReadOnly));
    QCOMPARE(QString::fromUtf8(e.readAll()), error);
    QCOMPARE(QString::fromStdString(r.result.FirstError), error);
}

void TstLisDecoder::tifByContent()
{
    // A tape image named .lis is found by its content; a plain LIS file is not taken for one.
    Bytes lisBytes = wl::sampleFile("MAIN", 2);
    LisRun plain(lisBytes);
    QVERIFY(plain.ok);
    QVERIFY(!plain.result.TapeImage);
    std::vector<Bytes> prs;
    for (size_t pos = 0; pos < lisBytes.size();) {
        size_t n = size_t(lisBytes[pos] << 8 | lisBytes[pos + 1]);
        prs.emplace_back(lisBytes.begin() + long(pos), lisBytes.begin() + long(pos + n));
        pos += n;
    }
    LisRun wrapped(wl::tif(prs));
    QVERIFY(wrapped.ok);
    QVERIFY(wrapped.result.TapeImage);
    QCOMPARE(wrapped.result.Files.at(0).Data.Index, plain.result.Files.at(0).Data.Index);
}

void TstLisDecoder::workFilesWhereAsked()
{
    // Nothing is written to the current folder: the logs go where the caller says, or nowhere.
    QTemporaryDir cwd;
    QString old = QDir::currentPath();
    QDir::setCurrent(cwd.path());
    QTemporaryDir data;
    QString path = data.filePath("x.tif");
    Bytes lisBytes = wl::lr(128, wl::fileHeader("MAIN"));
    wlfix::writeFile(path.toStdString(), wl::tif({lisBytes}));
    LisReadResult res;
    QVERIFY(lisReadFile(QFile::encodeName(path).constData(), nullptr, res));
    QDir::setCurrent(old);
    QCOMPARE(QDir(cwd.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    QCOMPARE(QDir(data.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList({"x.tif"}));
}

QTEST_APPLESS_MAIN(TstLisDecoder)
#include "tst_lisDecoder.moc"
