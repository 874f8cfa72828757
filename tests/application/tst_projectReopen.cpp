// A project saved with pages of every common kind open (map, correlation made from a well
// template, single-well display, table, marker table, a page template of unconfigured displays),
// closed, and opened again in the same or the other interface language: every page comes back
// without a message, and opening marks nothing modified (no "*", nothing to save at the end).
#include "programSession.h"
#include "displayMultiWellInterface.h"
#include "displayOrgManager.h"
#include "displayOrgPage.h"
#include "displayOrgRegistry.h"
#include "displayOrgTab.h"
#include "docManager.h"
#include "englishSession.h"
#include "importedWellsFixture.h"
#include "mainDlg.h"
#include "modalAnswerer.h"
#include "newProjectDlg.h"
#include "pdmCurveGroup.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmfmAppFolders.h"
#include "pdmuUndoManager.h"
#include "pdmvGraphic.h"
#include "project.h"
#include "projectManager.h"
#include "projectTreeItemType.h"

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {
// As the LAS wizard imports a file: one undo step.
PdmSharedWell importLas(Project *project, const QString &folder, const QString &wellName, const QByteArray &text)
{
    LasFile las(QDir(folder).filePath(wellName + QStringLiteral(".las")));
    las.setContent(text);
    las.parse(true, false, project->dataManager()->semanticManager());
    las.readData();
    las.buildCurves();
    LasImportRunner runner(project->dataManager(), project->pdmProject(), project->lithologyManager());
    runner.setMarkerManager(project->markerManager());
    const QList<const LasFile *> files{&las};
    if (PdmuUndoCommand *macro = runner.run(files, {{las.path(), wellName}}, LasImportRunner::defaultSelection(files),
                                            ImportOptions()))
        PdmuUndoManager::instance()->pushCommand(macro);
    QString error;
    return project->pdmProject()->wellByName(wellName, &error);
}
} // namespace

class TstProjectReopen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void everyPageBackUnmodified_data();
    void everyPageBackUnmodified();

private:
    bool createThroughDialog(MainDlg *window, const QString &file, ModalAnswerer &answerer);
    // The page of the tab widget whose tree reads so, or null.
    static DisplayOrgPage *pageWithTree(DisplayOrgTab *tab, const QString &tree);

    QTemporaryDir m_settings;
    PdmfmAppFolders *m_folders = nullptr;
    ProjectManager *m_projectManager = nullptr;
};

void TstProjectReopen::initTestCase()
{
    QVERIFY(m_settings.isValid());
    ProgramSession session;
    const bool started = session.start(m_settings.path());
    m_folders = session.folders;
    m_projectManager = session.projectManager;
    QVERIFY(started);
    QSettings().setValue(QStringLiteral("loadProjectState"), true);
    // The wells in the order selected; a well template other than "Todo o conteúdo visível".
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    DisplayMultiWellInterface::setTemplateChooser([](PdmfmFileManager *, QWidget *) {
        return QStringLiteral(ZORNA_CONFIG_DIR "/signatureDisplayTemplate.lua");
    });
}

void TstProjectReopen::cleanupTestCase()
{
    DisplayMultiWellInterface::setTemplateChooser(DisplayMultiWellInterface::TemplateChooser());
    PdmvGraphic::setWellOrderChooser(PdmvGraphic::WellOrderChooser());
    delete m_projectManager;
}

bool TstProjectReopen::createThroughDialog(MainDlg *window, const QString &file, ModalAnswerer &answerer)
{
    answerer.dialogHandler = [file](QDialog *dialog) {
        auto *form = qobject_cast<NewProjectDlg *>(dialog);
        if (!form) {
            dialog->reject();
            return;
        }
        form->nameLed->setText(QStringLiteral("Campo"));
        form->southRdb->setChecked(true);
        form->projectFileChosen(file);
        form->okBtn->click();
    };
    window->form().projectNewAct->trigger();
    answerer.dialogHandler = nullptr;
    return m_projectManager->project() != nullptr;
}

DisplayOrgPage *TstProjectReopen::pageWithTree(DisplayOrgTab *tab, const QString &tree)
{
    for (int i = 0; i < tab->count(); ++i) {
        if (tab->pageAt(i) && tab->pageAt(i)->treeText() == tree)
            return tab->pageAt(i);
    }
    return nullptr;
}

void TstProjectReopen::everyPageBackUnmodified_data()
{
    QTest::addColumn<bool>("writtenInEnglish");
    QTest::addColumn<bool>("readInEnglish");
    QTest::newRow("Portuguese, then Portuguese") << false << false;
    QTest::newRow("Portuguese, then English") << false << true;
    QTest::newRow("English, then Portuguese") << true << false;
}

void TstProjectReopen::everyPageBackUnmodified()
{
    QFETCH(bool, writtenInEnglish);
    QFETCH(bool, readInEnglish);
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("campo.zrn"));
    const QStringList trees = {QStringLiteral("GeoDisplay"), QStringLiteral("MultiWellDisplay"),
                               QStringLiteral("WellDisplay"), QStringLiteral("TableDisplay"),
                               QStringLiteral("TreeDisplayMarker"),
                               QStringLiteral("H[V[DefaultDisplay, DefaultDisplay], V[DefaultDisplay, DefaultDisplay]]")};
    {
        std::unique_ptr<EnglishSession> english(writtenInEnglish ? new EnglishSession : nullptr);
        ModalAnswerer answerer;
        std::unique_ptr<MainDlg> window(new MainDlg(m_projectManager, m_folders, QString(), true, true, false));
        window->resize(1000, 700);
        window->show();
        QVERIFY(createThroughDialog(window.get(), file, answerer));
        Project *project = m_projectManager->project();
        const PdmSharedWell feet = importLas(project, dir.path(), QStringLiteral("7-PES-1"),
                                             importedWellsLas20Feet(QStringLiteral("7-PES-1")));
        const PdmSharedWell metres = importLas(project, dir.path(), QStringLiteral("7-MET-2"),
                                               importedWellsLas20Metres(QStringLiteral("7-MET-2")));
        const PdmSharedWell las3 = importLas(project, dir.path(), QStringLiteral("Poço três"),
                                             importedWellsLas30(QStringLiteral("Poço três")));
        QVERIFY(feet && metres && las3);
        window->form().projectSaveAct->trigger();
        QVERIFY(!window->docManager()->isModified());
        DisplayOrgTab *tab = window->displayTab();
        const int wellBit = dataItemTypeBit(WellItemType);
        QVERIFY(tab->addDisplayTab(QStringLiteral("MultiWellDisplay"),
                                   {QStringLiteral("MultiWellDisplay"), wellBit, QVariant::fromValue(feet->id()),
                                    QVariant::fromValue(metres->id()), QVariant::fromValue(las3->id())},
                                   QString(), false));
        QVERIFY(tab->addDisplayTab(QStringLiteral("WellDisplay"),
                                   {QStringLiteral("WellDisplay"), wellBit, QVariant::fromValue(metres->id())}, QString(),
                                   false));
        const PdmSharedCurveGroup group = feet->curveGroups().value(0).data();
        QVERIFY(group);
        QVERIFY(tab->addDisplayTab(QStringLiteral("TableDisplay"),
                                   {QStringLiteral("TableDisplay"), dataItemTypeBit(CurveGroupItemType),
                                    QVariant::fromValue(group->id())},
                                   QString(), false));
        QVERIFY(tab->addDisplayTab(QStringLiteral("TreeDisplayMarker"),
                                   {QStringLiteral("TreeDisplayMarker"), dataItemTypeBit(MarkerRootItemType)}, QString(),
                                   false));
        int grid = -1;
        const QList<PageTemplateEntry> &templates = tab->manager()->registry()->templates();
        for (int i = 0; i < templates.size(); ++i) {
            if (templates.at(i).type == QLatin1String("Template2x2"))
                grid = i;
        }
        QVERIFY(grid >= 0);
        QVERIFY(tab->addDisplayTab(grid, {}, QString(), false));
        for (const QString &tree : trees)
            QVERIFY2(pageWithTree(tab, tree), qPrintable(tree));
        QCOMPARE(tab->count(), trees.size());
        QApplication::processEvents();
        QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.titles.join('|') + answerer.texts.join('|')));
        // Opening pages changes nothing of the project; the state goes with the closing.
        QVERIFY(!window->docManager()->isModified());
        window->form().projectCloseAct->trigger();
        QVERIFY(!m_projectManager->project());
        QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.titles.join('|') + answerer.texts.join('|')));
    }
    PdmuUndoManager::instance()->clear();

    std::unique_ptr<EnglishSession> english(readInEnglish ? new EnglishSession : nullptr);
    if (english)
        QVERIFY(english->count() > 0);
    ModalAnswerer answerer;
    std::unique_ptr<MainDlg> window(new MainDlg(m_projectManager, m_folders, file, true, true, false));
    window->resize(1000, 700);
    window->show();
    QVERIFY(m_projectManager->project());
    QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.titles.join('|') + answerer.texts.join('|')));
    DisplayOrgTab *tab = window->displayTab();
    for (const QString &tree : trees)
        QVERIFY2(pageWithTree(tab, tree), qPrintable(tree));
    QCOMPARE(tab->count(), trees.size());
    // Every page shown in turn, the window moved and resized (its state is written a second
    // after): nothing of that is a change of the project.
    for (int i = 0; i < tab->count(); ++i) {
        tab->setCurrentIndex(i);
        QApplication::processEvents();
    }
    // The state is written when the window's state timer fires: at once here, the test waits
    // for that event rather than for the second the program gives a user.
    auto *stateTimer = window->findChild<QTimer *>(QStringLiteral("windowStateTimer"));
    QVERIFY(stateTimer);
    stateTimer->setInterval(0);
    QSignalSpy fired(stateTimer, &QTimer::timeout);
    window->resize(1100, 750);
    QTRY_VERIFY_WITH_TIMEOUT(!fired.isEmpty() && !stateTimer->isActive(), 60000);
    QApplication::processEvents();
    QVERIFY(!window->docManager()->isModified());
    QVERIFY(PdmuUndoManager::instance()->undoStack()->count() == 0);
    window->form().projectCloseAct->trigger();
    QVERIFY(!m_projectManager->project());
    // Nothing asked on the way out either.
    QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.titles.join('|') + answerer.texts.join('|')));
}

QTEST_MAIN(TstProjectReopen)
#include "tst_projectReopen.moc"
