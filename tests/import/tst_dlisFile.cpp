// The DLIS file model and its tree over small authored DLIS files, with a fake library for the
// failures no file reaches.
#include "dlisFile.h"
#include "dlisImportFixtures.h"
#include "dlisTreeModel.h"

#include "importUtils.h"
#include "pdmAttribute.h"
#include "pdmInit.h"

#include <QAbstractItemModelTester>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

using namespace dlisfix;

namespace tstdlisfile {

// Takes the place of listLogicalFiles in failures(). Both outputs are cleared before the non-zero
// code is returned, so the reader has an empty list to hold and nothing to release.
int failingList(DlisHandle *, const char ***ids, int *count)
{
    *ids = nullptr;
    *count = 0;
    return 0x801;
}

// Flattens the attributes to "name=value" in list order, so that one comparison checks names,
// values and order together. Values pass through toString(), which is why a boolean is expected as
// "FLAG=true" and a two-line text keeps its newline.
QStringList attributeTexts(const QList<PdmSharedAttribute> &attributes)
{
    QStringList texts;
    for (const PdmSharedAttribute &a : attributes)
        texts << a->name() + QLatin1Char('=') + a->value().toString();
    return texts;
}

// Lists the decoding logs lying directly in the temporary folder. failures() compares the list
// before and after its cases, which works only because initTestCase() has pointed the temporary
// path at a folder of this run.
QStringList logsInTemp()
{
    return QDir(QDir::tempPath()).entryList({QStringLiteral("zorna-dlis-*")}, QDir::Files);
}

} // namespace tstdlisfile

using namespace tstdlisfile;

// Tests build a DLIS file as bytes, mostly pass it to open(), which writes, decodes and reads it,
// and then check the resulting wells, logical files, frames and channels. init() runs before each
// test function and each data row, so the default file name a.dlis starts in an empty folder every
// time.
class TestDlisFile : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();
    void structureAndSamples();
    void offering_data();
    void offering();
    void framesLeftOut();
    void arrayChannel();
    void curveAccess();
    void filterCurves();
    void discardToggles();
    void parameterValues_data();
    void parameterValues();
    void attributes();
    void tools();
    void failures();
    void cancelledDecoding();
    void originWithoutWell();
    void treeModel();
    void treeWithoutFrames();

private:
    QString write(const Bytes &bytes, const QString &name = QStringLiteral("a.dlis"));
    std::unique_ptr<DlisFile> open(const Bytes &bytes, const DlisLibrary &library = DlisLibrary::real());

    // Holds the files of the current test function. Replacing it in init() deletes the previous
    // folder with its content.
    std::unique_ptr<QTemporaryDir> m_dir;
    // The run's own temporary folder: tests running beside this one write decoding logs too.
    std::unique_ptr<QTemporaryDir> m_tempRoot;
    // Null when TMPDIR was not set at the start, which cleanupTestCase() tells apart from a value
    // that was set but empty.
    QByteArray m_oldTmpDir;
};

// The temporary path is redirected before PdmInit() and before the first init(), so the folders
// made by QTemporaryDir afterwards, m_dir included, lie inside m_tempRoot.
void TestDlisFile::initTestCase()
{
    m_tempRoot.reset(new QTemporaryDir);
    QVERIFY(m_tempRoot->isValid());
    m_oldTmpDir = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(m_tempRoot->path()));
    // QDir::tempPath() gives a canonical path, so the expected side is made canonical too; a plain
    // comparison would fail where the temporary folder is reached through a symbolic link. If the
    // redirection had no effect, logsInTemp() would watch a folder shared with other programs.
    QCOMPARE(QDir::tempPath(), QDir(m_tempRoot->path()).canonicalPath());
    QString message;
    QVERIFY2(PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message),
             qPrintable(message));
    ImportUtils::getTypicalWellAttrSet(QStringLiteral(ZORNA_CONFIG_DIR), true);
}

void TestDlisFile::init()
{
    m_dir.reset(new QTemporaryDir);
}

// Undoes initTestCase() from the inside out: m_dir lies inside m_tempRoot, so it is removed first,
// and the environment is put back before the root folder disappears.
void TestDlisFile::cleanupTestCase()
{
    PdmClose();
    m_dir.reset();
    // A variable that was not set must be removed again; writing back a null array would leave it
    // set to an empty string.
    if (m_oldTmpDir.isNull())
        qunsetenv("TMPDIR");
    else
        qputenv("TMPDIR", m_oldTmpDir);
    m_tempRoot.reset();
}

QString TestDlisFile::write(const Bytes &bytes, const QString &name)
{
    const QString path = m_dir->filePath(name);
    // The fixture writer takes a byte string, so the name goes through the same encoding Qt uses
    // to open files. That is what lets failures() use a name holding both "ç" and "€".
    wlfix::writeFile(QFile::encodeName(path).toStdString(), bytes);
    return path;
}

// Reads the structure only when decoding gave a handle, and returns the file in both cases. A
// caller that goes straight to wells().front() therefore has to pass bytes that decode.
std::unique_ptr<DlisFile> TestDlisFile::open(const Bytes &bytes, const DlisLibrary &library)
{
    auto file = std::make_unique<DlisFile>(QStringLiteral(ZORNA_CONFIG_DIR), write(bytes), library);
    if (file->createHandle(DlisFile::Progress()))
        file->readStructure(false, false, nullptr);
    return file;
}

// Follows one frame through its life: structure first without samples, then loaded, released and
// loaded again. The reference to the frame is kept throughout, since loading and clearing samples
// change the frame in place.
void TestDlisFile::structureAndSamples()
{
    const auto file = open(wd::sampleFile(10));
    QCOMPARE(file->state(), 0);
    QCOMPARE(int(file->wells().size()), 1);
    const DlisWell &well = file->wells().front();
    QCOMPARE(well.name(), QStringLiteral("WELL-A"));
    QCOMPARE(int(well.logicalFiles().size()), 1);
    QCOMPARE(well.logicalFiles().front().name(), QStringLiteral("RUN1"));
    const DlisFrame &frame = well.logicalFiles().front().frames().front();
    // A frame is named by its origin, its copy number and its quoted identifier. The same text is
    // the key by which curveAccess() looks frames up.
    QCOMPARE(frame.name(), QStringLiteral("1:0:'MAIN'"));
    QVERIFY(frame.hasIndex());
    QCOMPARE(frame.channels().at(1).getUnit(), QStringLiteral("gAPI"));
    QCOMPARE(frame.channels().at(1).longName(), QStringLiteral("GR long"));

    // The three numbers are the positions of the well, the logical file and the frame; zero is the
    // successful result.
    QCOMPARE(file->loadChannels(0, 0, 0), 0);
    QCOMPARE(frame.sampleCount(), 10);
    // Samples are stored by element first and by row second. A scalar channel has one inner
    // vector, so front().at(3) is the value of the fourth row.
    QCOMPARE(frame.channels().at(0).values().size(), size_t(1));
    QCOMPARE(frame.channels().at(0).values().front().at(3), 1001.5);
    QCOMPARE(frame.channels().at(1).values().front().at(9), 9.0);
    file->clearFrameData(0, 0, 0);
    QCOMPARE(frame.sampleCount(), 0);
    QVERIFY(frame.channels().at(1).values().empty());
    // A second read after release gives the same samples again.
    QCOMPARE(file->loadChannels(0, 0, 0), 0);
    QCOMPARE(frame.channels().at(1).values().front().at(2), 2.0);
}

// Makes one row for each representation code from 1 to 27. Codes 10, 11 and 19 to 27 are the ones
// expected to be left out of the frame.
void TestDlisFile::offering_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("offered");
    for (int code = 1; code <= 27; ++code)
        QTest::addRow("code %d", code) << code << ((code >= 1 && code <= 9) || (code >= 12 && code <= 18));
}

// The channel under test sits between two that are offered in all rows, so the frame keeps an
// index and a curve even when X is dropped. With code 10 the names are DEPT and GR, and GR still
// reports position 2 although it is the second channel in the list.
void TestDlisFile::offering()
{
    QFETCH(int, code);
    QFETCH(bool, offered);
    LogicalFile lf;
    lf.channels = {{"DEPT", wd::FDOUBL, "m"}, {"X", code}, {"GR", wd::FSINGL}};
    lf.frames = {{frame("MAIN", {"DEPT", "X", "GR"}), {}}};
    const auto f = open(dlisBytes({lf}));
    const DlisFrame &fr = f->wells().front().logicalFiles().front().frames().front();
    QStringList names;
    for (const DlisChannel &c : fr.channels())
        names << c.getName();
    QCOMPARE(names, offered ? QStringList({"DEPT", "X", "GR"}) : QStringList({"DEPT", "GR"}));
    // Positions stay those of the frame's channel list.
    QCOMPARE(fr.channels().back().position(), 2);
}

void TestDlisFile::framesLeftOut()
{
    // An ASCII index hides the whole frame; a frame with its index alone is not offered; an
    // unresolved reference is left out silently.
    LogicalFile lf;
    // GR can be read in this file, so the loss of the frame TEXT can come only from its index
    // channel TIME.
    lf.channels = {{"TIME", wd::ASCII}, {"DEPT", wd::FDOUBL}, {"GR", wd::FSINGL}};
    lf.frames = {{frame("TEXT", {"TIME", "GR"}), {}},
                 {frame("ALONE", {"DEPT"}), {}},
                 {frame("LOST", {"DEPT", "NOWHERE", "GR"}), {}}};
    const auto f = open(dlisBytes({lf}));
    const std::vector<DlisFrame> &frames = f->wells().front().logicalFiles().front().frames();
    QCOMPARE(int(frames.size()), 1);
    QCOMPARE(frames.front().name(), QStringLiteral("1:0:'LOST'"));
    // NOWHERE is defined by no CHANNEL object, which leaves DEPT and GR of the three names listed.
    QCOMPARE(int(frames.front().channels().size()), 2);
}

// Checks how the elements of an array channel are laid out and where the size limit cuts. IMG has
// 4 x 3 = 12 elements and is read; BIG has 65 and keeps its place in the frame without samples.
void TestDlisFile::arrayChannel()
{
    LogicalFile lf;
    lf.channels = {{"DEPT", wd::FDOUBL}, {"IMG", wd::FSINGL, "", {4, 3}}, {"BIG", wd::FSINGL, "", {65}}};
    FrameData fd{frame("MAIN", {"DEPT", "IMG", "BIG"}), {}};
    for (uint32_t r = 0; r < 3; ++r) {
        // The bytes of a row follow the frame's channel list: one depth, 12 values of IMG, 65 of
        // BIG. BIG has to be written although it is not read, because the frame declares it.
        Bytes values = wd::fdoubl(100 + r);
        for (int k = 0; k < 12; ++k)
            values << wd::fsingl(float(r * 100 + k));
        for (int k = 0; k < 65; ++k)
            values << wd::fsingl(1.0f);
        // Frame numbers start at 1, so the loop counter is shifted by one. A gap in these numbers
        // would stand for a frame the file does not hold.
        fd.rows.push_back({r + 1, values});
    }
    lf.frames = {fd};
    const auto f = open(dlisBytes({lf}));
    const DlisFrame &fr = f->wells().front().logicalFiles().front().frames().front();
    QCOMPARE(fr.channels().at(1).elementCount(), uint64_t(12));
    QCOMPARE(fr.channels().at(0).elementCount(), uint64_t(1));
    QCOMPARE(f->loadChannels(0, 0, 0), 0);
    const std::vector<QVector<double>> &values = fr.channels().at(1).values();
    QCOMPARE(int(values.size()), 12);
    // Element 5 of row 2 was written as 2 * 100 + 5 = 205; swapping the two subscripts would give
    // 502 or run out of range.
    QCOMPARE(values.at(5).at(2), 205.0);
    // A channel of more than 64 elements is never read.
    QVERIFY(fr.channels().at(2).values().empty());
}

// Lookups by frame key are relative to the current well and logical file, so they find nothing
// until setCurrent() is called. The second half checks that positions outside the file are
// answered with a value and do not have to be tested by the caller first.
void TestDlisFile::curveAccess()
{
    const auto f = open(wd::sampleFile(3));
    const QString key = QStringLiteral("1:0:'MAIN'");
    QVERIFY(!f->getFrameReference(key)); // no current well yet
    f->setCurrent(0, 0);
    QCOMPARE(f->getCurvesCount(key), 2);
    QCOMPARE(f->getCurvesCount(QString()), 0);
    // Curve 0 is the index of the frame. Leaving it out is refused, while asking to keep it
    // succeeds because that is its state already.
    QVERIFY(!f->setDiscardCurve(key, 0, true));
    QVERIFY(f->setDiscardCurve(key, 0, false));
    QVERIFY(f->setDiscardCurve(key, 1, true));
    QVERIFY(f->getDiscardCurve(key, 1));
    // The frame has curves 0 and 1. Position 2 gives no channel and reads as discarded, so a
    // caller that skips discarded curves skips it as well.
    QVERIFY(!f->getChannelReference(key, 2));
    QVERIFY(f->getDiscardCurve(key, 2));
    QVERIFY(f->getCurveName(key, 5).isNull());
    f->setCurveName(QStringLiteral("GAMMA"), key, 1);
    // The unit is stored trimmed: " API " reads back as "API".
    f->setCurveUnit(QStringLiteral(" API "), key, 1);
    QCOMPARE(f->getCurveName(key, 1), QStringLiteral("GAMMA"));
    QCOMPARE(f->getCurveUnit(key, 1), QStringLiteral("API"));
    // The file has one well, one logical file and one frame, so each of these three positions is
    // just past the end and reads as discarded.
    QVERIFY(f->getDiscardWell(3));
    QVERIFY(f->getDiscardFile(0, 1));
    QVERIFY(f->getDiscardFrame(0, 0, 1));
    QCOMPARE(f->loadChannels(0, 0, 1), int(DlisFile::badRequest));
    QCOMPARE(f->loadChannels(1, 0, 0), int(DlisFile::badRequest));
}

// A filter works on channels, and the result moves up: a frame without a matching curve is
// discarded, then a logical file without such a frame, then the well.
void TestDlisFile::filterCurves()
{
    LogicalFile a;
    a.channels = {{"DEPT", wd::FDOUBL}, {"GR", wd::FSINGL}, {"RHOB", wd::FSINGL}};
    a.frames = {{frame("MAIN", {"DEPT", "GR", "RHOB"}), {}}, {frame("DEN", {"DEPT", "RHOB"}), {}}};
    LogicalFile b = a;
    b.fileId = "RUN2";
    b.well = "WELL-B";
    // WELL-B keeps just the frame without GR, so the filter below has to empty it at all three
    // levels.
    b.frames = {{frame("DEN", {"DEPT", "RHOB"}), {}}};
    const auto f = open(dlisBytes({a, b}));
    QCOMPARE(int(f->wells().size()), 2);
    // The lower-case pattern matches the channel GR, so the comparison ignores case. In MAIN it
    // keeps GR and discards RHOB; DEN holds no GR and goes as a whole.
    f->filterCurves({QStringLiteral("gr")});
    const DlisWell &wa = f->wells().at(0);
    QVERIFY(!wa.discarded());
    const std::vector<DlisFrame> &frames = wa.logicalFiles().front().frames();
    QVERIFY(!frames.at(0).discarded());
    QVERIFY(!frames.at(0).channels().at(1).discarded());
    QVERIFY(frames.at(0).channels().at(2).discarded());
    QVERIFY(frames.at(1).discarded());
    QVERIFY(f->wells().at(1).discarded());
    QVERIFY(f->wells().at(1).logicalFiles().front().discarded());
    QVERIFY(f->hasWellToImport());
    f->filterCurves({QStringLiteral("none")});
    QVERIFY(!f->hasWellToImport());
}

// Toggling moves down to everything below the item. Moving up happens when a frame is taken back
// in: its logical file and well are taken in with it, but its sibling frames keep their state.
void TestDlisFile::discardToggles()
{
    LogicalFile lf;
    lf.channels = {{"DEPT", wd::FDOUBL}, {"GR", wd::FSINGL}};
    lf.frames = {{frame("A", {"DEPT", "GR"}), {}}, {frame("B", {"DEPT", "GR"}), {}}};
    const auto f = open(dlisBytes({lf}));
    f->changeWellDiscardValue(0);
    QVERIFY(f->getDiscardWell(0) && f->getDiscardFile(0, 0) && f->getDiscardFrame(0, 0, 1));
    // After the well was left out, frame B alone comes back. The well and the file must follow,
    // since B could not be imported under a discarded parent, and A stays out.
    f->changeFrameDiscardValue(0, 0, 1);
    QVERIFY(!f->getDiscardWell(0) && !f->getDiscardFile(0, 0) && !f->getDiscardFrame(0, 0, 1));
    QVERIFY(f->getDiscardFrame(0, 0, 0));
    // The file was taken in, so the toggle leaves it out with both frames, whatever state each
    // had. The well stays in although this was its one logical file.
    f->changeFileDiscardValue(0, 0);
    QVERIFY(f->getDiscardFile(0, 0) && f->getDiscardFrame(0, 0, 0) && f->getDiscardFrame(0, 0, 1));
    QVERIFY(!f->getDiscardWell(0));
    // Channel flags are never touched by the toggles.
    QVERIFY(!f->wells().front().logicalFiles().front().frames().front().channels().at(1).discarded());
}

// The kind column is handed unchanged to parameterValue(); the rows use 4 for booleans, 0 for
// numbers and 1 for strings.
void TestDlisFile::parameterValues_data()
{
    QTest::addColumn<QStringList>("values");
    QTest::addColumn<int>("kind");
    QTest::addColumn<QVariant>("expected");
    QTest::newRow("boolean 1") << QStringList{"1"} << 4 << QVariant(true);
    QTest::newRow("boolean 0") << QStringList{"0"} << 4 << QVariant(false);
    // Neither 0 nor 1, so the value is not forced into a boolean and stays text.
    QTest::newRow("boolean 2") << QStringList{"2"} << 4 << QVariant(QStringLiteral("2"));
    QTest::newRow("numeric") << QStringList{"12.5"} << 0 << QVariant(12.5);
    // A single string that reads as a number once trimmed becomes a double, the same result a
    // numeric parameter gives.
    QTest::newRow("string number") << QStringList{" 12.5 "} << 1 << QVariant(12.5);
    // Several numbers become one bracketed text with commas, whereas several strings, as in the
    // next row, are joined by newlines. The parts are trimmed in both cases.
    QTest::newRow("numeric pair") << QStringList{"1", " 2"} << 0 << QVariant(QStringLiteral("[1,2]"));
    QTest::newRow("strings") << QStringList{"A ", "B"} << 1 << QVariant(QStringLiteral("A\nB"));
    QTest::newRow("text") << QStringList{" abc "} << 1 << QVariant(QStringLiteral("abc"));
    // No values give an empty string, not an invalid variant, and the type check in
    // parameterValues() tells the two apart.
    QTest::newRow("none") << QStringList{} << 1 << QVariant(QString());
}

void TestDlisFile::parameterValues()
{
    QFETCH(QStringList, values);
    QFETCH(int, kind);
    QFETCH(QVariant, expected);
    const QVariant value = DlisStdFile::parameterValue(values, kind);
    // QVariant equality converts between numeric types, so an integer 1 would equal a double 1.0.
    // Comparing the type first keeps such a change from passing unnoticed.
    QCOMPARE(value.typeId(), expected.typeId());
    QCOMPARE(value, expected);
}

void TestDlisFile::attributes()
{
    // COMP is a typical well attribute: the same value in two logical files is listed once, a
    // different one again; the others belong to the frames of their logical file.
    LogicalFile a;
    a.channels = {{"DEPT", wd::FDOUBL}, {"GR", wd::FSINGL}};
    a.frames = {{frame("MAIN", {"DEPT", "GR"}), {}}};
    // The two SPEED parameters differ in the number after the name, and the second one comes out
    // as "SPEED;1". LIST holds two values in one parameter, which become one text of two lines.
    a.statics = {parameters({{"SPEED", 0, wd::FDOUBL, wd::fdoubl(12.5), 1, "m/s"},
                             {"SPEED", 1, wd::ASCII, wd::ascii("fast")},
                             {"COMP", 0, wd::ASCII, wd::ascii("ACME")},
                             {"FLAG", 0, wd::STATUS, wd::uShort(1)},
                             {"LIST", 0, wd::ASCII, cat({wd::ascii("A"), wd::ascii("B")}), 2}})};
    LogicalFile b = a;
    b.fileId = "RUN2";
    b.statics = {parameters({{"COMP", 0, wd::ASCII, wd::ascii("ACME")}})};
    LogicalFile c = a;
    c.fileId = "RUN3";
    c.statics = {parameters({{"COMP", 0, wd::ASCII, wd::ascii("OTHER")}})};
    const auto f = open(dlisBytes({a, b, c}));
    DlisWell &well = f->wells().front();
    QCOMPARE(int(well.logicalFiles().size()), 3);
    // A logical file left out still feeds the well attributes.
    f->changeFileDiscardValue(0, 2);
    f->loadAllAttributes();
    // ACME stands in the first two files and is listed once. OTHER comes from the third file, the
    // one left out, and is still collected.
    QCOMPARE(attributeTexts(well.getWellAttrList()), QStringList({"COMP=ACME", "COMP=OTHER"}));
    const QList<PdmSharedAttribute> frameAttributes =
        well.logicalFiles().front().frames().front().getFrameAttrList();
    // COMP went to the well and is therefore absent here; the remaining parameters keep the order
    // in which the file gives them.
    QCOMPARE(attributeTexts(frameAttributes),
             QStringList({"SPEED=12.5", "SPEED;1=fast", "FLAG=true", "LIST=A\nB"}));
    QCOMPARE(frameAttributes.first()->description(), QStringLiteral("SPEED desc"));
    // The third file holds COMP alone, so nothing remains for its frame.
    QVERIFY(well.logicalFiles().at(2).frames().front().getFrameAttrList().isEmpty());
}

void TestDlisFile::tools()
{
    // A tool's parameters go only to the frames that hold one of its channels. A tool whose
    // channels do not resolve is skipped and the tools after it still count.
    LogicalFile lf;
    lf.channels = {{"DEPT", wd::FDOUBL}, {"GR", wd::FSINGL}, {"RHOB", wd::FSINGL}};
    lf.frames = {{frame("A", {"DEPT", "GR"}), {}}, {frame("B", {"DEPT", "RHOB"}), {}}};
    // P1 is named by no tool, P2 by a tool that measured RHOB, and P3 by a tool whose one channel
    // does not exist.
    lf.statics = {parameters({{"P1", 0, wd::ASCII, wd::ascii("x")},
                              {"P2", 0, wd::ASCII, wd::ascii("y")},
                              {"P3", 0, wd::ASCII, wd::ascii("z")}}),
                  toolSet({{"LOST", {"NOWHERE"}, {"P3"}}, {"DEN", {"RHOB"}, {"P2"}}})};
    const auto f = open(dlisBytes({lf}));
    f->loadAllAttributes();
    const std::vector<DlisFrame> &frames = f->wells().front().logicalFiles().front().frames();
    // P3 is treated like a parameter without a tool and reaches both frames. P2 is added to B
    // alone, after the common ones, because B is the frame that holds RHOB.
    QCOMPARE(attributeTexts(frames.at(0).getFrameAttrList()), QStringList({"P1=x", "P3=z"}));
    QCOMPARE(attributeTexts(frames.at(1).getFrameAttrList()), QStringList({"P1=x", "P3=z", "P2=y"}));
}

// Runs through a file that is not DLIS, a name outside Latin-1 and a library call that fails. Each
// case has its own block so that its DlisFile is destroyed before the logs are counted at the end.
void TestDlisFile::failures()
{
    const QStringList logsBefore = logsInTemp();
    {
        DlisFile notDlis(QString(), write(Bytes(200, 'x'), QStringLiteral("bad.dlis")));
        QCOMPARE(notDlis.state(), 2);
        // The message is a heading line followed by the text of openError(), so the two
        // expectations share their last part.
        QCOMPARE(notDlis.message(),
                 QStringLiteral("Falha ao carregar poços do arquivo.\nnão é um arquivo DLIS ou está danificado no início: "
                                "Arquivo com tipo invalido de estrutura do VR."));
        QCOMPARE(notDlis.openError(), QStringLiteral("não é um arquivo DLIS ou está danificado no início: "
                                                     "Arquivo com tipo invalido de estrutura do VR."));
        QVERIFY(notDlis.wells().empty());
        // Once opening has failed, decoding is refused too.
        QVERIFY(!notDlis.createHandle(DlisFile::Progress()));
    }
    {
        // A file name that is not Latin-1 opens (the path is passed in the system's encoding).
        DlisFile accented(QString(), write(wd::sampleFile(2), QStringLiteral("Poço ç €.dlis")));
        QCOMPARE(accented.state(), 0);
        QCOMPARE(int(accented.wells().size()), 1);
        QVERIFY(accented.createHandle(DlisFile::Progress()));
    }
    {
        // The structure of a well whose logical files cannot be listed.
        DlisLibrary fake = DlisLibrary::real();
        // Just this one entry of the library is replaced. The file therefore opens and decodes as
        // usual, and the error appears when the logical files of the well are asked for.
        fake.listLogicalFiles = failingList;
        const auto f = open(wd::sampleFile(2), fake);
        const DlisWell &well = f->wells().front();
        QCOMPARE(well.status(), 2);
        QVERIFY(well.criticalMessage().startsWith(QStringLiteral("Falha ao carregar informações sobre o poço.\n")));
        // The heading is 44 characters long with its newline, so a length above 45 shows that the
        // reader's own error text was added to it.
        QVERIFY(well.criticalMessage().size() > 45);
        QVERIFY(!f->hasWellToImport());
    }
    QCOMPARE(logsInTemp(), logsBefore);
}

// Cancelling is reported apart from failing: createHandle() returns false with the flag set, while
// the state stays 0 and no handle is kept, so the same object can be decoded again.
void TestDlisFile::cancelledDecoding()
{
    DlisFile f(QString(), write(wd::sampleFile(5)));
    QList<double> seen;
    bool cancelled = false;
    QVERIFY(!f.createHandle([&seen](double fraction) {
        seen << fraction;
        return false;
    }, &cancelled));
    QVERIFY(cancelled);
    // Progress is first announced at fraction 0, and a false answer there stops the decoding
    // without another call.
    QCOMPARE(seen, QList<double>{0.0});
    QCOMPARE(f.state(), 0);
    QVERIFY(!f.hasHandle());
    // It can be decoded afterwards.
    QVERIFY(f.createHandle([](double) { return true; }, &cancelled));
    // The flag was still true from the first attempt, so a successful run has to clear it.
    QVERIFY(!cancelled);
}

void TestDlisFile::originWithoutWell()
{
    // An ORIGIN without WELL-NAME gives a well of empty name: the wizard asks for its destination
    // instead of leaving the file without anything to import.
    Bytes out;
    {
        // The writer is destroyed at the end of this block, before the bytes are passed to open(),
        // so anything it emits on destruction is already in the buffer.
        wd::Writer w([&out](const uint8_t *p, size_t n) { out.insert(out.end(), p, p + n); });
        w.record(true, 0, wd::fileHeader());
        w.record(true, 1, wd::origin("RUN1", "", 1, false));
        w.record(true, 3, wd::channels({{"DEPT", wd::FDOUBL}, {"GR", wd::FSINGL}}));
        w.record(true, 4, wd::frame(frame("MAIN", {"DEPT", "GR"})));
    }
    const auto f = open(out);
    QCOMPARE(f->state(), 0);
    QCOMPARE(int(f->wells().size()), 1);
    // QString() equals any empty string, so this asks for an empty name and not for a null one.
    QCOMPARE(f->wells().front().name(), QString());
    QCOMPARE(int(f->wells().front().logicalFiles().size()), 1);
    QCOMPARE(int(f->wells().front().logicalFiles().front().frames().size()), 1);
}

void TestDlisFile::treeModel()
{
    LogicalFile a;
    a.channels = {{"DEPT", wd::FDOUBL}, {"GR", wd::FSINGL}};
    a.frames = {{frame("A", {"DEPT", "GR"}), {}}, {frame("B", {"DEPT", "GR"}), {}}};
    LogicalFile b = a;
    b.fileId = "RUN2";
    b.well = "WELL-B";
    const auto f = open(dlisBytes({a, b}));
    // Declared after the file and so destroyed before it: the model is given a plain pointer and
    // does not own the file.
    DlisTreeModel model;
    // The tester is attached while the model is still empty, so it also watches the signals sent
    // when a file is set, when items are toggled and when the file is taken away.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setDlisFile(f.get());
    QCOMPARE(model.rowCount(), 2);
    // The tree has three levels, wells, logical files and frames, all in column 0.
    const QModelIndex well = model.index(0, 0);
    const QModelIndex logical = model.index(0, 0, well);
    const QModelIndex frameB = model.index(1, 0, logical);
    QCOMPARE(model.data(well).toString(), QStringLiteral("WELL-A"));
    QCOMPARE(model.data(logical).toString(), QStringLiteral("RUN1"));
    QCOMPARE(model.data(frameB).toString(), QStringLiteral("1:0:'B'"));
    QCOMPARE(model.rowCount(well), 1);
    QCOMPARE(model.columnCount(well), 1);
    // A frame can be selected, since it is what selectFrame() works on; a well can be checked but
    // not selected.
    QVERIFY(model.flags(frameB) & Qt::ItemIsSelectable);
    QVERIFY(!(model.flags(well) & Qt::ItemIsSelectable));
    QVERIFY(model.flags(well) & Qt::ItemIsUserCheckable);
    QCOMPARE(model.data(frameB, Qt::ToolTipRole).toString(),
             QStringLiteral("\"Frame\" DLIS encontrado no arquivo. É importado para o projeto Zorna como um grupo de curvas."));

    // Asking for the state an item has changes nothing; the opposite state toggles it.
    QVERIFY(model.setData(well, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(model.data(well, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    // Unchecking the well reaches its frames, and checking frame B afterwards checks the two
    // parents again while frame A stays unchecked. These are the rules of discardToggles() seen
    // through the model.
    QVERIFY(model.setData(well, Qt::Unchecked, Qt::CheckStateRole));
    QVERIFY(!changed.isEmpty());
    QCOMPARE(model.data(frameB, Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    QVERIFY(model.setData(frameB, Qt::Checked, Qt::CheckStateRole));
    QCOMPARE(model.data(well, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(model.data(logical, Qt::CheckStateRole).toInt(), int(Qt::Checked));
    QCOMPARE(model.data(model.index(0, 0, logical), Qt::CheckStateRole).toInt(), int(Qt::Unchecked));
    // Writing is accepted for the check state and refused for the displayed name.
    QVERIFY(!model.setData(frameB, Qt::Checked, Qt::DisplayRole));

    QString name;
    QVERIFY(!model.getFrameName(logical, &name));
    // The index is that of the first frame of WELL-B. Selecting it also makes its well and logical
    // file the current ones, which the two checks on f confirm.
    QVERIFY(model.selectFrame(model.index(0, 0, model.index(0, 0, model.index(1, 0))), &name));
    QCOMPARE(name, QStringLiteral("1:0:'A'"));
    QCOMPARE(f->currentWell(), 1);
    QCOMPARE(f->currentLogicalFile(), 0);
    // The first frame is taken from the whole tree, not from the selected well, and it counts
    // although it is unchecked at this point.
    QCOMPARE(model.firstFrame(), model.index(0, 0, logical));
    model.setDlisFile(nullptr);
    QCOMPARE(model.rowCount(), 0);
}

// A frame with its index alone is not offered, but its well and logical file keep their rows.
// firstFrame() must then answer with an invalid index.
void TestDlisFile::treeWithoutFrames()
{
    LogicalFile lf;
    lf.channels = {{"DEPT", wd::FDOUBL}};
    lf.frames = {{frame("ALONE", {"DEPT"}), {}}};
    const auto f = open(dlisBytes({lf}));
    DlisTreeModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::QtTest);
    model.setDlisFile(f.get());
    QCOMPARE(model.rowCount(), 1);
    QCOMPARE(model.rowCount(model.index(0, 0)), 1);
    QCOMPARE(model.rowCount(model.index(0, 0, model.index(0, 0))), 0);
    QVERIFY(!model.firstFrame().isValid());
}

// Q_OBJECT stands in a source file here, so the moc output has to be included after the class is
// complete.
QTEST_MAIN(TestDlisFile)
#include "tst_dlisFile.moc"
