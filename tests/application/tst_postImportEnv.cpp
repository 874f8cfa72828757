#include <QTest>

#include <QTemporaryDir>

#include "gisRefusedChild.h"
#include "modalAnswerer.h"
#include "geoData.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"
#include "luaEditorDlg.h"
#include "postImportEnv.h"
#include "qtBusyProgressBar.h"

#include <QLabel>
#include <QProgressBar>
#include <QRadioButton>
#include <QTextEdit>
#include <QToolButton>
#include "project.h"

class TstPostImportEnv : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void doubledCurveUndoneAndRedone();
    void editorRunIsOneUndoStep();
    void refusals_data();
    void refusals();
    // With GIS refused a script that moves the imported well and gives it a projection runs
    // whole: nothing it reaches needs GDAL.
    void gisRefusedRunsWhole();
    // Run by gisRefusedRunsWhole in a child process whose GDAL cannot load.
    void childGisRefusedRunsWhole();

private:
    QString writeScript(const QString &text);
    QVector<double> values() const;

    PdmfmAppFolders m_folders;
    std::unique_ptr<QTemporaryDir> m_dir;
    std::unique_ptr<Project> m_project;
    PdmSharedCurveGroup m_group;
};

void TstPostImportEnv::init()
{
    m_dir.reset(new QTemporaryDir);
    m_project.reset(new Project(&m_folders, nullptr));
    PdmDataManager *dm = m_project->dataManager();
    m_project->setProject(dm->createShared(new PdmProject));
    PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("7-ABC-1")));
    m_group = dm->createShared(new PdmCurveGroup(QStringLiteral("importado")));
    auto index = dm->createShared(new PdmNumericIndex(QStringLiteral("DEPT"), PdmId()));
    index->setData(PdmNumericDataHandle(dm->createShared(new PdmNumericData(QVector<double>{1, 2, 3}, false, 0.0))));
    m_group->setIndex(index, m_group);
    auto curve = dm->createShared(new PdmNumericCurve(QStringLiteral("GR")));
    curve->setData(PdmNumericDataHandle(dm->createShared(new PdmNumericData(QVector<double>{10, 20.5, -3}, false, 0.0))));
    m_group->addCurve(curve, m_group);
    well->addCurveGroup(PdmCurveGroupHandle(m_group), well);
    m_project->pdmProject()->addWell(PdmWellHandle(well));
    PdmuUndoManager::instance()->clear();
}

void TstPostImportEnv::cleanup()
{
    PdmuUndoManager::instance()->clear();
    m_group.reset();
    m_project.reset();
}

QString TstPostImportEnv::writeScript(const QString &text)
{
    const QString path = m_dir->filePath(QStringLiteral("pos.lua"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(text.toUtf8());
    return path;
}

QVector<double> TstPostImportEnv::values() const
{
    const auto curve = qSharedPointerObjectCast<PdmNumericCurve>(m_group->curve(QStringLiteral("GR")));
    return curve ? QVector<double>(curve->data()) : QVector<double>();
}

// The script's change is one undo step: undone, the values come back; redone, doubled again.
void TstPostImportEnv::doubledCurveUndoneAndRedone()
{
    PostImportEnv env(m_project.get());
    env.addCurveGroup(m_group);
    QVERIFY(env.canUndo());
    const QString script = writeScript(QStringLiteral(
        "local c = importedCurveGroupTable[0]:curve('GR')\n"
        "for i = 1, c:size() do c:replace(i, c:at(i) * 2) end\n"
        "assert(os == nil and io == nil and loadstring == nil and require == nil)\n"));
    QString error;
    QVERIFY2(env.runPostImportScript(script, nullptr, &error), qPrintable(error));
    QCOMPARE(values(), QVector<double>({20, 41, -6}));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(stack->count(), 1);
    stack->undo();
    QCOMPARE(values(), QVector<double>({10, 20.5, -3}));
    stack->redo();
    QCOMPARE(values(), QVector<double>({20, 41, -6}));
}

// A script of the editor that doubles a curve: one command, undone and redone; the project
// functions of the environment are there.
void TstPostImportEnv::editorRunIsOneUndoStep()
{
    QProgressBar bar;
    QLabel label;
    QtBusyProgressBar busy(&bar, &label);
    LuaEditorDlg dialog(m_project.get(), &busy);
    dialog.findChild<QRadioButton *>("modeReadWriteRdb")->setChecked(true);
    dialog.findChild<QTextEdit *>("scriptTed")->setPlainText(QStringLiteral(
        "assert(project:formationTops() == nil)\n"
        "local c = project:well('7-ABC-1'):curveGroup('importado'):curve('GR')\n"
        "for i = 1, c:size() do c:replace(i, c:at(i) * 2) end\n"));
    dialog.findChild<QToolButton *>("scriptExecuteBtn")->click();
    QTRY_VERIFY(!dialog.isRunning());
    QCOMPARE(values(), QVector<double>({20, 41, -6}));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(stack->count(), 1);
    QCOMPARE(stack->undoText(), QStringLiteral("- Execução de script do usuário"));
    stack->undo();
    QCOMPARE(values(), QVector<double>({10, 20.5, -3}));
    stack->redo();
    QCOMPARE(values(), QVector<double>({20, 41, -6}));
}

void TstPostImportEnv::refusals_data()
{
    QTest::addColumn<bool>("withGroup");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("message");
    QTest::newRow("no groups, no file needed") << false << QString() << QString();
    QTest::newRow("missing file") << true << QString() << QStringLiteral("Falha ao abrir arquivo \"%1\".");
    QTest::newRow("blanks only") << true << QStringLiteral(" \n\t\n") << QStringLiteral("Arquivo \"%1\" está vazio ou não foi lido corretamente.");
    // A user script over the data model: no os, io, loaders or modules.
    QTest::newRow("os is gone") << true << QStringLiteral("os.remove('x')") << QStringLiteral("global 'os'");
    QTest::newRow("os.date is gone too") << true << QStringLiteral("local d = os.date('%Y')") << QStringLiteral("global 'os'");
    QTest::newRow("io is gone") << true << QStringLiteral("io.open('/tmp/x', 'w')") << QStringLiteral("global 'io'");
    QTest::newRow("no loader") << true << QStringLiteral("loadstring('return 1')()") << QStringLiteral("global 'loadstring'");
    QTest::newRow("no modules") << true << QStringLiteral("require('os')") << QStringLiteral("global 'require'");
}

void TstPostImportEnv::refusals()
{
    QFETCH(bool, withGroup);
    QFETCH(QString, script);
    QFETCH(QString, message);
    const QVector<double> before = values();
    PostImportEnv env(m_project.get());
    if (withGroup)
        env.addCurveGroup(m_group);
    const QString path = script.isNull() ? m_dir->filePath(QStringLiteral("nenhum.lua")) : writeScript(script);
    ModalAnswerer boxes(ModalAnswerer::LeaveDialogs);
    QString error;
    QCOMPARE(env.runPostImportScript(path, nullptr, &error), message.isEmpty());
    if (message.contains(QLatin1String("%1")))
        QCOMPARE(error, message.arg(path));
    else
        QVERIFY2(error.contains(message), qPrintable(error));
    QCOMPARE(values(), before);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
}

namespace {
const char kChild[] = "ZORNA_POST_IMPORT_GIS_REFUSED_CHILD";
}

void TstPostImportEnv::gisRefusedRunsWhole()
{
#ifndef ZORNA_ZORNAGDAL_LAZY
    QSKIP("GDAL is linked as usual in this build: the loader refuses to start without it");
#else
    const GisRefusedChild child = runGisRefusedChild(kChild, QStringLiteral("childGisRefusedRunsWhole"));
    QVERIFY2(child.ended, qPrintable(child.log));
#endif
}

void TstPostImportEnv::childGisRefusedRunsWhole()
{
    if (qEnvironmentVariableIsEmpty(kChild))
        QSKIP("run by gisRefusedRunsWhole");
    QVERIFY(!gisAvailable());
    PdmDataManager *dm = m_project->dataManager();
    const QStringList before = pdmuSnapshot(dm, m_project->pdmProject(), false);
    PostImportEnv env(m_project.get());
    env.addCurveGroup(m_group);
    const QString script = writeScript(QStringLiteral(
        "local c = importedCurveGroupTable[0]:curve('GR')\n"
        "for i = 1, c:size() do c:replace(i, c:at(i) * 2) end\n"
        "project:well('7-ABC-1'):setCoord(500000, 7500000, 'EPSG:31983')\n"));
    ModalAnswerer boxes;
    QString error;
    QVERIFY2(env.runPostImportScript(script, nullptr, &error), qPrintable(error));
    QCOMPARE(boxes.texts, QStringList());
    QCOMPARE(values(), QVector<double>({20, 41, -6}));
    QString loadError;
    const PdmSharedWell well = m_project->pdmProject()->wellByName(QStringLiteral("7-ABC-1"), &loadError);
    QVERIFY2(well, qPrintable(loadError));
    QCOMPARE(well->x(), 500000.0);
    QCOMPARE(well->projection(), QStringLiteral("EPSG:31983"));
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    QCOMPARE(stack->count(), 1);
    stack->undo();
    QCOMPARE(pdmuSnapshot(dm, m_project->pdmProject(), false), before);
}

QTEST_MAIN(TstPostImportEnv)
#include "tst_postImportEnv.moc"
