// What an open does to a project: one opened and left untouched is not modified (one written
// outside the program, as the tools write theirs without the installation's configuration,
// has the open's bookkeeping brought up to date, the installation's lithology patterns
// registered, without a "*"; that bookkeeping is saved with the next save); one whose lithology
// table cannot be read opens, with the components' warning.
#include "programSession.h"
#include "lithology.h"
#include "modalAnswerer.h"
#include "lithologyManager.h"
#include "pdmDataManager.h"
#include "pdmMarkerManager.h"
#include "pdmProject.h"
#include "pdmCurveGroup.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "projectManager.h"
#include "toolNewProject.h"

#include <QFile>
#include <QMessageBox>
#include <QScopeGuard>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

class TstProjectOpenUntouched : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void writtenByAToolOpensUnmodified_data();
    void writtenByAToolOpensUnmodified();
    void damagedLithologyTableOpens_data();
    void damagedLithologyTableOpens();
    void catalogueWithoutColumnOpens_data();
    void catalogueWithoutColumnOpens();

private:
    QTemporaryDir m_settings;
    PdmfmAppFolders *m_folders = nullptr;
    ProjectManager *m_projectManager = nullptr;
};

void TstProjectOpenUntouched::initTestCase()
{
    QVERIFY(m_settings.isValid());
    ProgramSession session;
    const bool started = session.start(m_settings.path());
    m_folders = session.folders;
    m_projectManager = session.projectManager;
    QVERIFY(started);
}

void TstProjectOpenUntouched::cleanupTestCase()
{
    delete m_projectManager;
}

namespace {
int patternFiles(Project *project)
{
    return int(project->fileManager()->files(0, QStringList{QStringLiteral("LitoPattern")}).size());
}
} // namespace

void TstProjectOpenUntouched::writtenByAToolOpensUnmodified_data()
{
    QTest::addColumn<bool>("fileRegistered");
    QTest::newRow("then a well renamed") << false;
    // The file registry the open brought up to date, changed again by the user.
    QTest::newRow("then a file registered") << true;
}

void TstProjectOpenUntouched::writtenByAToolOpensUnmodified()
{
    QFETCH(bool, fileRegistered);
    ModalAnswerer answerer;
    QTemporaryDir dir;
    QString file, message;
    {
        // As the model_project tool writes its project: folders without the configuration.
        PdmfmAppFolders bare;
        ProjectManager tool(&bare);
        QVERIFY2(toolNewProject(&tool, dir.path(), &file, &message), qPrintable(message));
        Project *project = tool.project();
        LithologyManager *catalogue = project->lithologyManager();
        if (catalogue->lithologyMap().isEmpty()) {
            catalogue->addLithology(Lithology(3, -1, QStringLiteral("Arenito"), QStringLiteral("Are")), true);
            catalogue->addLithology(Lithology(7, -1, QStringLiteral("Folhelho"), QString()), true);
            QString stored;
            catalogue->saveTable(QStringLiteral("LithologyTable"), stored);
        }
        const PdmSharedWell well = project->dataManager()->createShared(new PdmWell(QStringLiteral("W1")));
        project->pdmProject()->addWell(PdmWellHandle(well));
        QVERIFY2(tool.saveProject(message), qPrintable(message));
        tool.closeProject(true);
    }
    PdmuUndoManager::instance()->clear();
    QSignalSpy changed(m_projectManager, &ProjectManager::projectStateChanged);
    QVERIFY2(m_projectManager->openProject(file, message), qPrintable(message));
    Project *project = m_projectManager->project();
    QVERIFY(project);
    // What the open brought up to date.
    const int registered = patternFiles(project);
    QVERIFY(registered > 0);
    QCOMPARE(changed.count(), 0);
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    // The user's first change is told.
    QString error;
    const QString map = dir.filePath(QStringLiteral("mapa.dat"));
    if (fileRegistered) {
        QFile out(map);
        QVERIFY(out.open(QIODevice::WriteOnly));
        out.write("0 0 1\n");
        out.close();
        QVERIFY2(!project->fileManager()->registerFile(map, QStringLiteral("MapFile"), &error).isEmpty(),
                 qPrintable(error));
    } else {
        project->pdmProject()->wellByName(QStringLiteral("W1"), &error)->setName(QStringLiteral("W2"));
    }
    QCOMPARE(changed.count(), 1);
    QVERIFY2(m_projectManager->saveProject(message), qPrintable(message));
    m_projectManager->closeProject(true);
    // Saved with it: the next open has nothing to bring up to date, and is untouched too.
    changed.clear();
    QVERIFY2(m_projectManager->openProject(file, message), qPrintable(message));
    project = m_projectManager->project();
    QCOMPARE(patternFiles(project), registered);
    if (fileRegistered)
        QVERIFY(project->fileManager()->files(0, QStringList{QStringLiteral("MapFile")}).size() == 1);
    else
        QVERIFY(project->pdmProject()->wellByName(QStringLiteral("W2"), &error));
    QCOMPARE(changed.count(), 0);
    QVERIFY(!project->dataManager()->isModified());
    m_projectManager->closeProject(true);
    QVERIFY2(answerer.texts.isEmpty(), qPrintable(answerer.texts.join('\n')));
}

void TstProjectOpenUntouched::damagedLithologyTableOpens_data()
{
    QTest::addColumn<bool>("dismissed");
    QTest::newRow("told") << false;
    QTest::newRow("dismissed before") << true;
}

// A project whose lithology table cannot be read opens with its wells, and says why under the
// warning's own identifier ("Não mostrar este diálogo novamente" keeps it quiet).
void TstProjectOpenUntouched::damagedLithologyTableOpens()
{
    QFETCH(bool, dismissed);
    ModalAnswerer answerer;
    QTemporaryDir dir;
    QString file, message;
    QVERIFY2(toolNewProject(m_projectManager, dir.path(), &file, &message), qPrintable(message));
    Project *project = m_projectManager->project();
    const PdmSharedWell well = project->dataManager()->createShared(new PdmWell(QStringLiteral("W1")));
    project->pdmProject()->addWell(PdmWellHandle(well));
    bool removed = false;
    for (const PdmCurveGroupHandle &group : project->pdmProject()->curveGroups())
        if (group.data() && group.data()->name() == QLatin1String("LithologyTable"))
            removed = project->pdmProject()->removeCurveGroup(group, project->dataManager());
    QVERIFY(removed);
    QVERIFY2(m_projectManager->saveProject(message), qPrintable(message));
    m_projectManager->closeProject(true);
    const QString key = QStringLiteral("dismissed_messages/setupPrjComp_setupLito");
    if (dismissed)
        QSettings().setValue(key, QStringLiteral("N%1").arg(int(QMessageBox::Ok)));
    const auto forget = qScopeGuard([key] { QSettings().remove(key); });
    QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.titles.join('|') + answerer.texts.join('|')));
    QVERIFY2(m_projectManager->openProject(file, message), qPrintable(message));
    QVERIFY(m_projectManager->project());
    QString error;
    QVERIFY(m_projectManager->project()->pdmProject()->wellByName(QStringLiteral("W1"), &error));
    if (dismissed) {
        QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.titles.join('|')));
    } else {
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro configurando litologias.")});
        QVERIFY2(answerer.texts.first().contains(QStringLiteral("Erro ao carregar a tabela de litologias.")),
                 qPrintable(answerer.texts.first()));
    }
    m_projectManager->closeProject(true);
}

void TstProjectOpenUntouched::catalogueWithoutColumnOpens_data()
{
    QTest::addColumn<QString>("group");
    QTest::addColumn<QString>("column");
    QTest::newRow("MarkerDepth without depthMarkerId") << "MarkerDepth" << "depthMarkerId";
    QTest::newRow("LayerData without bottomMarkerId") << "LayerData" << "bottomMarkerId";
}

// A project stored with a catalogue group that lost a column (moved away before the catalogue
// guarded its columns) opens: the column comes back empty, the catalogue is told, the rest whole.
void TstProjectOpenUntouched::catalogueWithoutColumnOpens()
{
    QFETCH(QString, group);
    QFETCH(QString, column);
    ModalAnswerer answerer;
    QTemporaryDir dir;
    QString file, message;
    QVERIFY2(toolNewProject(m_projectManager, dir.path(), &file, &message), qPrintable(message));
    Project *project = m_projectManager->project();
    const PdmSharedWell well = project->dataManager()->createShared(new PdmWell(QStringLiteral("Poço Ç-1")));
    project->pdmProject()->addWell(PdmWellHandle(well));
    bool created = false;
    QVERIFY(project->markerManager()->createMarker(QStringLiteral("Topo"), QStringLiteral("T"), {}, QString(), &created, true));
    bool removed = false;
    for (const PdmCurveGroupHandle &handle : project->pdmProject()->curveGroups()) {
        if (handle.data() && handle.data()->name() == group)
            removed = handle.data()->removeCurve(column, project->dataManager());
    }
    QVERIFY(removed);
    QVERIFY2(m_projectManager->saveProject(message), qPrintable(message));
    m_projectManager->closeProject(true);
    QVERIFY2(m_projectManager->openProject(file, message), qPrintable(message));
    QVERIFY(m_projectManager->project());
    QString error;
    QVERIFY(m_projectManager->project()->pdmProject()->wellByName(QStringLiteral("Poço Ç-1"), &error));
    QVERIFY(m_projectManager->project()->markerManager()->markerByName(QStringLiteral("Topo")));
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro configurando o catálogo de marcadores.")});
    QVERIFY2(answerer.texts.first().contains(column) && answerer.texts.first().contains(group),
             qPrintable(answerer.texts.first()));
    m_projectManager->closeProject(true);
}

QTEST_MAIN(TstProjectOpenUntouched)
#include "tst_projectOpenUntouched.moc"
