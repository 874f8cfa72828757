// Every writer of a user's file: a write or a sync that fails is told and leaves the old file as
// it was (QSaveFile's commit alone puts in place a file whose buffered write or sync failed).
#include "modalAnswerer.h"
#include "pdmLuaTestModel.h"
#include "powerCutDisk.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include "../bmiviewer/stratiTableFixture.h"

#include "attributeEditorWidget.h"
#include "bmiKinetics.h"
#include "bmiModel.h"
#include "createTemplateDlg.h"
#include "displayViewerModelingReportWidget.h"
#include "displayViewerTableExport.h"
#include "liMappingFile.h"
#include "lithologyManagerBase.h"
#include "lithology.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmLuaEditorDlg.h"
#include "pdmLuaUndo.h"
#include "pdmSemantic.h"
#include "pdmStyleGuiPrompts.h"
#include "pdmStyleSemanticManagerDlg.h"
#include "pdmuUndoManager.h"
#include "pdmvTemplateWriter.h"
#include "projectStateFile.h"
#include "sgGraphic.h"
#include "sgPainterBuffer.h"
#include "sgPen.h"
#include "sgStyle.h"
#include "sqliteProjectDAO.h"

#include <QAbstractButton>
#include <QDir>
#include <QFileDialog>
#include <QImage>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTest>

#include <atomic>
#include <functional>

namespace {

// The folder whose files fail, and how: 0 none, else the errno of every write or of every sync.
QString g_failFolder;
// The folder is a plain QString, so it is set before either errno becomes non-zero and cleared
// after both are zero again; the numbers are atomic because the write defined below serves the
// whole process, whichever thread calls it.
std::atomic<int> g_writeFailure{0};
std::atomic<int> g_syncFailure{0};
// Counts the calls refused by either route. writers() asks for more than zero, so a writer that
// never reached the failing call cannot pass its failure rows.
std::atomic<int> g_failedCalls{0};

// Finds the file behind a descriptor through the /proc/self/fd link, which is Linux's own. The
// link holds the resolved path, so g_failFolder must be canonical too.
bool tstInFailFolder(int fd)
{
    char link[64];
    char target[4096];
    std::snprintf(link, sizeof link, "/proc/self/fd/%d", fd);
    // readlink writes no terminator and cuts a long path silently; the byte held back leaves room
    // for the '\0' added below.
    const ssize_t n = ::readlink(link, target, sizeof target - 1);
    if (n <= 0)
        return false;
    target[n] = '\0';
    const QString path = QString::fromLocal8Bit(target, int(n));
    // The added slash keeps a sibling out: with /tmp/a as the folder, /tmp/a/x matches and
    // /tmp/ab/x does not. An empty folder would make the prefix "/" and match any absolute path,
    // so it is ruled out first.
    return !g_failFolder.isEmpty() && path.startsWith(g_failFolder + QLatin1Char('/'));
}

// Hook for PowerCutDisk::syncFailure: gives the errno the sync is to fail with, or 0 for a
// descriptor that is left alone. It returns the number and does not set errno itself.
int tstSyncFailure(int fd)
{
    const int failure = g_syncFailure.load();
    if (failure && tstInFailFolder(fd)) {
        ++g_failedCalls;
        return failure;
    }
    return 0;
}

} // namespace

// Qt writes a file's buffer through the C library's write: a definition here comes first.
extern "C" ssize_t write(int fd, const void *data, size_t size)
{
    using Write = ssize_t (*)(int, const void *, size_t);
    // RTLD_NEXT looks past this definition to the next one, the C library's; calling write by name
    // here would recurse. The static keeps the lookup to the first call.
    static const Write real = reinterpret_cast<Write>(::dlsym(RTLD_NEXT, "write"));
    // The number is tested before the path, so while no failure is set a write costs no readlink.
    if (const int failure = g_writeFailure.load()) {
        if (tstInFailFolder(fd)) {
            ++g_failedCalls;
            // Set last, because the readlink in tstInFailFolder may change errno. The caller sees
            // what a full disk gives: -1 and the errno, with no byte written.
            errno = failure;
            return -1;
        }
    }
    return real(fd, data, size);
}

namespace {

enum Failure { NoFailure, WriteFailure, SyncFailure };

QByteArray tstBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<none>");
}

// Answers a file dialog with the path; message boxes are recorded as usual.
void tstChooseFile(ModalAnswerer &answerer, const QString &path)
{
    // The handler runs later, when the click opens the dialog, so it holds its own copy of the
    // path. A dialog that is not a file dialog is rejected, so the run does not wait for an
    // answer.
    answerer.dialogHandler = [path](QDialog *shown) {
        auto *files = qobject_cast<QFileDialog *>(shown);
        if (!files) {
            shown->reject();
            return;
        }
        modalTypeIntoFileDialog(files, path);
        // QFileDialog makes done() protected while QDialog has it public, hence the cast; the call
        // is virtual and still reaches QFileDialog's. Going straight to done() passes by the
        // checks accept() makes on the typed name.
        static_cast<QDialog *>(files)->done(QDialog::Accepted);
    };
}

// Gives one "title|text" line per box and an empty string when none was shown; the writers started
// by a click take that empty string as success.
QString tstBoxes(const ModalAnswerer &answerer)
{
    QStringList seen;
    for (const ModalAnswerer::Seen &box : answerer.seen())
        seen << box.title + QLatin1Char('|') + box.text;
    return seen.join(QLatin1Char('\n'));
}

// A writer run onto path: whether it said the file was written, and what it told otherwise.
using Writer = std::function<bool(const QString &path, QString *told)>;

bool tstCurveGroupTemplate(const QString &path, QString *told)
{
    // It makes a new file of its own name in the folder: path names that file.
    const QString written = createTemplateDlg::writeNewFile(QFileInfo(path).path(), QStringLiteral("novo"), told);
    return !written.isEmpty();
}

// saveReportTo has no argument for a message, so what it told is read from the boxes recorded
// while it ran.
bool tstModellingReport(const QString &path, QString *told)
{
    StratiFixture f;
    bmiAddModelAttributeGroup(f.project, f.dm.get(), QStringLiteral("A"));
    f.project->objectAttributeGroup(QStringLiteral("Modeling::Model::A"))
        ->addObjectAttribute(QStringLiteral("ModelSimulationReport"), QStringLiteral("relatório"));
    DisplayViewerModelingReportWidget report(f.project, f.group, QStringLiteral("Modeling::ModelName"),
                                             QStringLiteral("Modeling::Model::"), QStringLiteral("ModelSimulationReport"));
    ModalAnswerer answerer;
    const bool written = report.saveReportTo(path);
    *told = tstBoxes(answerer);
    return written;
}

bool tstKineticsLibrary(const QString &path, QString *told)
{
    PdmDataManager dm;
    const PdmSharedProject project = dm.createShared(new PdmProject());
    return BmiKinetics::exportFile(project, path, told);
}

bool tstDisplayTemplate(const QString &path, QString *told)
{
    // The body returns true in each row, so a failure reported here comes from the file and not
    // from the content.
    return PdmvTemplateWriter::saveFile(path, [](QTextStream &out) {
        out << "return {}\n";
        return true;
    }, told);
}

// Fills a catalogue with one lithology, 7, and one pattern, "areia", shared by the three lithology
// writers. The image is filled because a new QImage holds undefined pixels.
void tstLithologyCatalogue(LithologyManagerBase *catalogue, const QString &folder)
{
    catalogue->addLithology(Lithology(7, -1, QStringLiteral("Arenito"), QStringLiteral("Are")), false);
    auto *pattern = new LithologyPattern(QStringLiteral("areia"), false);
    QImage image(2, 2, QImage::Format_ARGB32);
    image.fill(Qt::yellow);
    pattern->setImage(image);
    // savePatterns is given names and no path, so the folder reaches it only through the pattern.
    pattern->setPath(folder);
    catalogue->addPattern(pattern, true);
}

bool tstLithologyTable(const QString &path, QString *told)
{
    LithologyManagerBase catalogue;
    tstLithologyCatalogue(&catalogue, QFileInfo(path).path());
    return catalogue.saveTable(path, *told);
}

bool tstLithologyMapping(const QString &path, QString *told)
{
    LithologyManagerBase catalogue;
    tstLithologyCatalogue(&catalogue, QFileInfo(path).path());
    LithologyMapping mapping(QStringLiteral("campo"));
    // Maps 31 to 7, the number tstLithologyCatalogue gives its lithology.
    mapping.insert(31, 7, true);
    catalogue.addMapping(mapping, true);
    const bool written = catalogue.saveMappingTable(path, QStringLiteral("campo"));
    // This call gives back a bool and no text; the word "false" stands for the message, since
    // writers() wants told filled after a failure.
    if (!written)
        *told = QStringLiteral("false");
    return written;
}

// Only the folder of path is used: the file takes the pattern's name, so tstTargetName must answer
// "areia.png" for this writer.
bool tstLithologyPattern(const QString &path, QString *told)
{
    LithologyManagerBase catalogue;
    tstLithologyCatalogue(&catalogue, QFileInfo(path).path());
    return catalogue.savePatterns({QStringLiteral("areia")}, *told);
}

bool tstAttributeTemplate(const QString &path, QString *told)
{
    PdmDataManager dm;
    QList<PdmSharedAttributeGroup> groups{dm.createShared(new PdmAttributeGroup(QStringLiteral("P1")))};
    groups.first()->addAttribute(dm.createShared(new PdmAttribute(QStringLiteral("Bacia"), QStringLiteral("Campos"), Unit())));
    AttributeEditorWidget widget(&dm, nullptr, QString(), nullptr, groups, QStringList(), QSet<QString>());
    auto *save = widget.findChild<QAbstractButton *>(QStringLiteral("saveTemplateBtn"));
    // The comma sets told and then returns false, so a missing button fails the "written" row with
    // this text.
    if (!save)
        return *told = QStringLiteral("no save button"), false;
    ModalAnswerer answerer;
    tstChooseFile(answerer, path);
    save->click();
    *told = tstBoxes(answerer);
    // A click returns nothing, so the file counts as written when no message box appeared.
    return told->isEmpty();
}

bool tstTableExport(const QString &path, QString *told)
{
    QTableWidget table(1, 1);
    table.setItem(0, 0, new QTableWidgetItem(QStringLiteral("1.5")));
    return DisplayViewerTableExport::exportTable(&table, true, path, false, true, true, true, '.', ';', {}, told);
}

bool tstLegendMapping(const QString &path, QString *told)
{
    return LiMappingFile::save(path, LiLegend(), told);
}

bool tstDisplayState(const QString &path, QString *told)
{
    return ProjectStateFile::write(path, {{QStringLiteral("página"), 1}}, {{QStringLiteral("janela"), 2}}, told);
}

bool tstPictureExport(const QString &path, QString *told)
{
    SgPainterBuffer buffer;
    buffer.prepare(4, 3);
    const bool written = buffer.save(path);
    if (!written)
        *told = QStringLiteral("false");
    return written;
}

// Runs the same way as the attribute template: the file dialog is answered with path, and a
// recorded box means the script was not saved.
bool tstScriptEditor(const QString &path, QString *told)
{
    PdmLuaTstModel model;
    PdmLuaEditorDlg dialog(model.project, model.dm.get(), false, QString());
    auto *script = dialog.findChild<QTextEdit *>(QStringLiteral("scriptTed"));
    auto *save = dialog.findChild<QAbstractButton *>(QStringLiteral("scriptSaveBtn"));
    if (!script || !save)
        return *told = QStringLiteral("no script editor"), false;
    script->setPlainText(QStringLiteral("print(1)"));
    ModalAnswerer answerer;
    tstChooseFile(answerer, path);
    save->click();
    *told = tstBoxes(answerer);
    return told->isEmpty();
}

bool tstGraphicChanges(const QString &path, QString *told)
{
    QWidget widget;
    widget.resize(100, 100);
    SgGraphic graphic("g", &widget);
    graphic.style()->pen()->setWidth(0.25, 1);
    const bool written = graphic.saveChangesToFile(path.toStdString());
    if (!written)
        *told = QStringLiteral("false");
    return written;
}

// The semantic editor's prompts: the file chosen, the boxes recorded.
struct TstStylePrompts : PdmStyleGuiPrompts
{
    QString fileName;
    QStringList shown;
    // The three kinds are recorded alike, so even an information box makes tstSemanticsExport
    // report a failure.
    void information(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    void warning(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    void critical(QWidget *, const QString &title, const QString &text) override { shown << title + '|' + text; }
    QString saveFileName(QWidget *, const QString &, const QString &, const QString &) override { return fileName; }
};

bool tstSemanticsExport(const QString &path, QString *told)
{
    PdmDataManager dm;
    dm.addSemantic(new PdmSemantic(QStringLiteral("Densidade"), 2, QStringLiteral("rhob"), false, false, 1, PdmId()));
    TstStylePrompts prompts;
    prompts.fileName = path;
    // The prompts are a local object behind a global pointer. The inner block destroys the editor
    // while they are still set, and the pointer is cleared before they go out of scope.
    PdmStyleGuiPrompts::setInstance(&prompts);
    {
        PdmStyleSemanticManagerDlg editor(&dm, QFileInfo(path).path());
        editor.createSemanticFileBtn->click();
    }
    PdmStyleGuiPrompts::setInstance(nullptr);
    // The undo manager is a single instance that outlives this function's data manager, so it is
    // emptied while dm still exists.
    PdmuUndoManager::instance()->clear();
    *told = prompts.shown.join(QLatin1Char('\n'));
    return told->isEmpty();
}

// The copy kept before a conversion, made from the file when no connection has it open.
bool tstConversionBackup(const QString &path, QString *told)
{
    // Here path names the expected backup and not the source: writers() puts base.zdb beside it
    // beforehand.
    const QString folder = QFileInfo(path).path();
    const QString database = folder + QStringLiteral("/base.zdb");
    SQLiteProjectDAO dao(nullptr);
    if (!dao.setDbParameters({{QStringLiteral("dbFileName"), database}, {QStringLiteral("dbDir"), folder}}, told))
        return false;
    // Success also needs the name the DAO reports to be the expected one, so a copy made under
    // another name counts as not written.
    return dao.backupBeforeUpdate(told) && dao.backupFileName() == path;
}

// The key names the test rows and finds the function again in writers(). A writer added here gets
// its three rows by itself; it needs a line in tstTargetName if its file is not alvo.txt, and one
// in hasOld if it never replaces a file.
QMap<QString, Writer> tstWriters()
{
    return {
        {QStringLiteral("curve group template"), tstCurveGroupTemplate},
        {QStringLiteral("modelling report"), tstModellingReport},
        {QStringLiteral("kinetics library"), tstKineticsLibrary},
        {QStringLiteral("display template"), tstDisplayTemplate},
        {QStringLiteral("lithology table"), tstLithologyTable},
        {QStringLiteral("lithology mapping"), tstLithologyMapping},
        {QStringLiteral("lithology pattern"), tstLithologyPattern},
        {QStringLiteral("attribute template"), tstAttributeTemplate},
        {QStringLiteral("table export"), tstTableExport},
        {QStringLiteral("legend mapping"), tstLegendMapping},
        {QStringLiteral("project display state"), tstDisplayState},
        {QStringLiteral("picture export"), tstPictureExport},
        {QStringLiteral("script editor"), tstScriptEditor},
        {QStringLiteral("conversion backup"), tstConversionBackup},
        {QStringLiteral("semantics export"), tstSemanticsExport},
        {QStringLiteral("graphic changes"), tstGraphicChanges},
    };
}

// The file each writer writes in its folder (the template and the pattern choose their name).
QString tstTargetName(const QString &writer)
{
    if (writer == QLatin1String("curve group template"))
        return QStringLiteral("group_template.lua");
    if (writer == QLatin1String("lithology pattern"))
        return QStringLiteral("areia.png");
    if (writer == QLatin1String("picture export"))
        return QStringLiteral("alvo.png");
    if (writer == QLatin1String("conversion backup"))
        return QStringLiteral("base.backup-s-m.zdb");
    return QStringLiteral("alvo.txt");
}

} // namespace

class TstSaveFileFailures : public QObject
{
    Q_OBJECT
    TestSettingsSandbox m_settingsSandbox;

private slots:
    void initTestCase();
    void cleanupTestCase();
    void cleanup();
    void writers_data();
    void writers();
};

void TstSaveFileFailures::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    // Stays installed for the whole run; it lets syncs through as long as g_syncFailure is 0.
    PowerCutDisk::syncFailure = tstSyncFailure;
    pdmLuaLibReset();
    // Replaces the sink with one that drops its warnings; cleanupTestCase puts an empty sink back.
    pdmLuaSetWarningSink([](const QString &, const QString &, const QString &) {});
}

void TstSaveFileFailures::cleanupTestCase()
{
    pdmLuaSetWarningSink(PdmLuaWarningSink());
    PdmuUndoManager::destroyInstance();
}

// Runs after each row, also when a failed check left writers() early. The errnos go to zero before
// the folder is cleared, so no failing call reads the string while it changes.
void TstSaveFileFailures::cleanup()
{
    g_writeFailure = 0;
    g_syncFailure = 0;
    g_failFolder.clear();
}

// Three rows for each writer, 16 writers making 48 rows. The enum travels as int, a type QTest
// already knows.
void TstSaveFileFailures::writers_data()
{
    QTest::addColumn<QString>("writer");
    QTest::addColumn<int>("failure");
    const QStringList names = tstWriters().keys();
    for (const QString &name : names) {
        QTest::newRow(qPrintable(name + QStringLiteral(", written"))) << name << int(NoFailure);
        QTest::newRow(qPrintable(name + QStringLiteral(", failed write"))) << name << int(WriteFailure);
        QTest::newRow(qPrintable(name + QStringLiteral(", failed sync"))) << name << int(SyncFailure);
    }
}

void TstSaveFileFailures::writers()
{
    QFETCH(QString, writer);
    QFETCH(int, failure);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(tstTargetName(writer));
    // The template writer and the backup never replace a file: their folder starts empty.
    const bool hasOld = writer != QLatin1String("curve group template") && writer != QLatin1String("conversion backup");
    // The files a writer's own fixture keeps in the folder: the database the backup copies.
    QStringList kept;
    if (writer == QLatin1String("conversion backup")) {
        kept << QStringLiteral("base.zdb");
        QFile source(dir.filePath(kept.first()));
        QVERIFY(source.open(QIODevice::WriteOnly));
        QCOMPARE(source.write("banco\n"), 6);
    }
    const QByteArray old("antigo\n");
    if (hasOld) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(old), old.size());
    }
    // The failure is armed only now, after the old file and the database were written into the
    // same folder; armed earlier, it would refuse those writes too.
    g_failedCalls = 0;
    g_failFolder = QFileInfo(dir.path()).canonicalFilePath();
    g_writeFailure = failure == WriteFailure ? ENOSPC : 0;
    g_syncFailure = failure == SyncFailure ? EIO : 0;
    QString told;
    const bool written = tstWriters().value(writer)(path, &told);
    // Disarmed before the first check, so nothing the checks do can meet the failure.
    g_writeFailure = 0;
    g_syncFailure = 0;
    // Lists hidden files as well: a temporary file left behind by a writer makes the exact
    // comparisons below fail.
    QStringList left = QDir(dir.path()).entryList(QDir::Files | QDir::Hidden);
    // Taking the names out also proves that the backup left its source in place.
    for (const QString &name : kept)
        QVERIFY(left.removeOne(name));
    if (failure == NoFailure) {
        QVERIFY2(written, qPrintable(told));
        QVERIFY(tstBytes(path) != old);
        QCOMPARE(left, QStringList{tstTargetName(writer)});
        return;
    }
    QVERIFY(g_failedCalls > 0);
    QVERIFY2(!written, qPrintable(QStringLiteral("reported written; the file holds: ") + QString::fromUtf8(tstBytes(path))));
    QVERIFY(!told.isEmpty());
    // After a failure the old bytes must be intact, or the file must not exist at all where the
    // folder began without one.
    QCOMPARE(tstBytes(path), hasOld ? old : QByteArray("<none>"));
    QCOMPARE(left, hasOld ? QStringList{tstTargetName(writer)} : QStringList());
}

QTEST_MAIN(TstSaveFileFailures)
#include "tst_saveFileFailures.moc"
