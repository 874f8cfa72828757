// A basin-model run in the main window: undone and redone with the result viewers open (each
// alone, all, none), the viewers following without drawing over what the undo takes away; and
// the run's window, whose Stop button ends a run midway through a click, one model or several.
#include "programSession.h"
#include "bmRunModelFixture.h"
#include "modalAnswerer.h"
#include "pdmuSnapshot.h"

#include "applicationBody.h"
#include "bmiModel.h"
#include "bmiRun.h"
#include "bmiSession.h"
#include "commandLineOptions.h"
#include "dataActions.h"
#include "displayOrgPage.h"
#include "displayViewerModelingReportWidget.h"
#include "displayViewerModelingThermalWidget.h"
#include "docManager.h"
#include "displayOrgTab.h"
#include "lithology.h"
#include "lithologyManager.h"
#include "mainDlg.h"
#include "newProjectDlg.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmLuaUndo.h"
#include "pdmProject.h"
#include "pdmCurve.h"
#include "pdmValidate.h"
#include "pdmfmAppFolders.h"
#include "pdmuCurveDataCommands.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "projectManager.h"
#include "projectTreeDock.h"
#include "projectTreeItemType.h"
#include "projectWarning.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QWindow>

#include <memory>

namespace {

// Holds its list in a function-local static, so the sink installed in initTestCase and the tests
// share one list with no global to set up. init() empties it before each data row, so an empty
// list means that no warning came since that row began.
QStringList &runWarnings()
{
    static QStringList warnings;
    return warnings;
}

// The viewers of a model's results as the tree opens them: the kind and the table kinds it takes.
struct ResultViewer
{
    // Serves twice when a page is opened: as the tab's name and as the first entry of the data
    // given to addDisplayTab.
    const char *kind;
    // The ids of these tables are appended to the tab's data in the order listed here.
    QList<int> tables;
    // Compared as text with the class name Qt reports for each widget, so it has to follow a
    // rename of the widget class.
    const char *widgetClass;
};

// The tests pick viewers by position in this array: 0 is the geohistory, 1 the temperature, 2 the
// vitrinite and 3 the report. Moving a row changes what the data rows open, and it also breaks the
// exception that resultPagesFollowUndo makes for viewer 0.
const ResultViewer kResultViewers[] = {
    {"BurialHistoryDisplay", {BmiLayerOutput, BmiGeohistoryOutput}, "DisplayViewerModelingHistoPlotWidget"},
    {"AnalysisTemperatureDisplay", {BmiLayerOutput, BmiGeohistoryOutput, BmiBoreholeTemperature},
     "DisplayViewerModelingTemperatureWidget"},
    {"AnalysisVitriniteDisplay", {BmiLayerOutput, BmiGeohistoryOutput, BmiVitrinite, BmiBoreholeTemperature},
     "DisplayViewerModelingVitriniteWidget"},
    {"AnalysisReportDisplay", {BmiGeohistoryOutput}, "DisplayViewerModelingReportWidget"},
};

// Lists the class of every descendant widget, repeats included. A match tells that at least one
// such widget exists somewhere in the window, not how many there are or on which page.
QStringList widgetClasses(QWidget *window)
{
    QStringList classes;
    for (QWidget *w : window->findChildren<QWidget *>())
        classes << QString::fromLatin1(w->metaObject()->className());
    return classes;
}

// What a result page shows beyond the model's own tables, which the undo empties: the profile of
// a temperature or vitrinite page and its lithology column, and the report's text.
QStringList shownData(QWidget *page)
{
    QStringList shown;
    // The lookup goes by the common type of the temperature and vitrinite widgets, so one branch
    // serves both pages. The geohistory page has neither this widget nor the report's and yields
    // an empty list.
    if (auto *thermal = page->findChild<DisplayViewerModelingThermalWidget *>()) {
        const auto *combo = thermal->findChild<QComboBox *>(QStringLiteral("modelingAgeList"));
        // An empty age list adds no line. The same holds for groups without rows and for an empty
        // report, so a page whose results are gone compares equal to QStringList().
        if (combo && combo->count() > 0)
            shown << QStringLiteral("%1 ages").arg(combo->count());
        // Only the row counts are kept: 3 ages and a profile of 50 rows give "3 ages" and "<group
        // name>: 50 rows". The values themselves are left to the image comparison in
        // resultPagesFollowUndo.
        for (const PdmSharedCurveGroup &group : {thermal->auxGroup(), thermal->lithologyGroup()}) {
            // A page may have no group yet, or a group without an index; both count as zero rows.
            const int rows = group && group->index() ? group->index()->numValues() : 0;
            if (rows > 0)
                shown << QStringLiteral("%1: %2 rows").arg(group->name()).arg(rows);
        }
    }
    if (auto *report = page->findChild<DisplayViewerModelingReportWidget *>()) {
        if (!report->textView()->toPlainText().isEmpty())
            shown << report->textView()->toPlainText();
    }
    return shown;
}

} // namespace

// The tests share one program session and its project manager, while each builds its own main
// window and temporary folder. The session holds one current project, so a test closes its project
// before it ends; the next one starts from a manager without a project.
class TstModelRunWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void undoWithViewersOpen_data();
    void undoWithViewersOpen();
    void stopInTheRunWindow_data();
    void stopInTheRunWindow();
    void resultPagesFollowUndo_data();
    void resultPagesFollowUndo();
    void randomRunsLeaveNothingBehind_data();
    void randomRunsLeaveNothingBehind();
    void saveTellsOnceAndRepairs();
    void reopenedProjectIsUnchanged();

private:
    // A new project through the dialog, with the runnable models named.
    bool openProject(MainDlg *window, const QString &file, ModalAnswerer &answerer, const QStringList &models);
    DisplayOrgPage *openViewer(MainDlg *window, const ResultViewer &viewer, const QString &model);
    QtActionData modelsData(const QStringList &models);
    QStringList modelLines(const QString &model) const;
    void openResultViewers(MainDlg *window, const QString &model, const QList<int> &viewers);
    void closeProject(MainDlg *window, ModalAnswerer &answerer);

    // Given to the session as its settings path. As a member it lives as long as the test object,
    // so the folder is still there for the last test.
    QTemporaryDir m_settings;
    PdmfmAppFolders *m_folders = nullptr;
    ProjectManager *m_projectManager = nullptr;
    // Only the ids of the session objects go into an action's data. This list keeps the references
    // to the objects while a test uses those ids, and init() drops them.
    QList<PdmSharedBaseObject> m_sessionModels;
};

void TstModelRunWindow::initTestCase()
{
    QVERIFY(m_settings.isValid());
    ProgramSession session;
    // The result is kept and checked only after the pointers are copied. QVERIFY returns at once
    // on failure, and cleanupTestCase, which still runs then, deletes m_projectManager.
    const bool started = session.start(m_settings.path());
    m_folders = session.folders;
    m_projectManager = session.projectManager;
    QVERIFY(started);
    // Installed once for all tests. Each warning is stored as "title|text" and the third argument
    // is dropped, so a warning raised during a run ends up in the failure message of the test's
    // isEmpty() check.
    pdmLuaSetWarningSink([](const QString &title, const QString &text, const QString &) {
        runWarnings() << title + QLatin1Char('|') + text;
    });
}

void TstModelRunWindow::cleanupTestCase()
{
    delete m_projectManager;
}

void TstModelRunWindow::init()
{
    runWarnings().clear();
    m_sessionModels.clear();
}

bool TstModelRunWindow::openProject(MainDlg *window, const QString &file, ModalAnswerer &answerer,
                                    const QStringList &models)
{
    // Set before the action is triggered, because the dialog is opened and answered inside
    // trigger(). The file name is captured by value: the answerer keeps the handler after this
    // function has returned.
    answerer.dialogHandler = [file](QDialog *dialog) {
        auto *newProject = qobject_cast<NewProjectDlg *>(dialog);
        // A dialog other than the new-project one is rejected, so an unexpected one cannot leave
        // the test waiting for input.
        if (!newProject) {
            dialog->reject();
            return;
        }
        newProject->nameLed->setText(QStringLiteral("Bacia"));
        newProject->authorLed->setText(QStringLiteral("Geóloga Ana"));
        newProject->descriptionTed->setPlainText(QStringLiteral("Modelos de bacia"));
        newProject->southRdb->setChecked(true);
        newProject->projectFileChosen(file);
        newProject->okBtn->click();
    };
    window->form().projectNewAct->trigger();
    // trigger() returns nothing, so the manager's project tells whether the dialog was accepted
    // and the project made.
    Project *project = m_projectManager->project();
    if (!project)
        return false;
    // An empty list is valid and leaves a project without models, which
    // randomRunsLeaveNothingBehind fills with its own layers.
    for (const QString &model : models) {
        if (!bmRunBuildModel(project->dataManager(), project->pdmProject(), project->lithologyManager(), model,
                             bmRunTwoLayers(), 1200.0))
            return false;
    }
    // Building the models must not count as undo steps: stopInTheRunWindow reads the stack's count
    // as the number of finished runs, and undoWithViewersOpen expects its first undo to take back
    // the run.
    PdmuUndoManager::instance()->clear();
    return true;
}

QtActionData TstModelRunWindow::modelsData(const QStringList &models)
{
    Project *project = m_projectManager->project();
    QtActionData data;
    // The item type comes first, then one id per model in the order of the list, which is also the
    // order of the runs: {"A", "B"} gives three parameters.
    data.parameters << QVariant(dataItemTypeBit(ModelItemType));
    for (const QString &model : models) {
        // A new session object is made on each call, so every run started by a test gets its own.
        // The model's tables must exist by then, since the group map is taken from them.
        const PdmSharedBaseObject session = project->dataManager()->createShared(new BmiMain::SessionModelGroups(
            project->pdmProject(), model, bmiModelGroupMap(project->pdmProject(), model)));
        m_sessionModels << session;
        data.parameters << QVariant::fromValue(session->id());
    }
    return data;
}

// The model's fourteen tables as one text.
QStringList TstModelRunWindow::modelLines(const QString &model) const
{
    Project *project = m_projectManager->project();
    QStringList lines;
    for (const PdmSharedCurveGroup &table : bmiModelGroups(project->pdmProject(), model))
        lines << pdmuSnapshot(project->dataManager(), table, false);
    // The run state is part of the text. An undo that restored the tables but left the model
    // marked as simulated would still fail the comparison.
    lines << QStringLiteral("executed %1").arg(bmiModelSimulated(project->pdmProject(), model));
    return lines;
}

// The tables the viewer takes must already exist, because their ids are read without a null check;
// the tests therefore run the model first. The page is returned so that the caller can show it
// again and grab it.
DisplayOrgPage *TstModelRunWindow::openViewer(MainDlg *window, const ResultViewer &viewer, const QString &model)
{
    const PdmSharedProject root = m_projectManager->project()->pdmProject();
    QVariantList data{QString::fromLatin1(viewer.kind), 0x100000};
    for (int table : viewer.tables)
        data << QVariant::fromValue(bmiModelGroup(root, model, table)->id());
    DisplayOrgPage *page = window->displayTab()->addDisplayTab(QString::fromLatin1(viewer.kind), data);
    // Lets the new page handle its pending events, so that the caller looks at a page that has
    // been laid out and filled.
    QApplication::processEvents();
    return page;
}

// Opens the viewers one after the other and checks each before the next. A failed QVERIFY2 returns
// from this function only, so the caller has to ask QTest::currentTestFailed() and return as well.
void TstModelRunWindow::openResultViewers(MainDlg *window, const QString &model, const QList<int> &viewers)
{
    const PdmSharedProject root = m_projectManager->project()->pdmProject();
    for (int v : viewers) {
        const ResultViewer &viewer = kResultViewers[v];
        QVariantList data{QString::fromLatin1(viewer.kind), 0x100000};
        for (int table : viewer.tables)
            data << QVariant::fromValue(bmiModelGroup(root, model, table)->id());
        window->displayTab()->addDisplayTab(QString::fromLatin1(viewer.kind), data);
        QApplication::processEvents();
        QVERIFY2(widgetClasses(window).contains(QLatin1String(viewer.widgetClass)), viewer.widgetClass);
    }
}

void TstModelRunWindow::closeProject(MainDlg *window, ModalAnswerer &answerer)
{
    // Queued before the trigger, since the questions asked while closing come up inside it. The
    // answer No lets a modified project close without being saved.
    answerer.answers << QMessageBox::No << QMessageBox::No;
    window->form().projectCloseAct->trigger();
}

void TstModelRunWindow::undoWithViewersOpen_data()
{
    // Positions in kResultViewers, opened in the order listed; an empty list runs the undo with no
    // result page at all.
    QTest::addColumn<QList<int>>("open");
    // The pages closed again before the undo.
    QTest::addColumn<bool>("closed");
    QTest::newRow("no viewer") << QList<int>{} << false;
    QTest::newRow("geohistory") << QList<int>{0} << false;
    QTest::newRow("temperature") << QList<int>{1} << false;
    QTest::newRow("vitrinite") << QList<int>{2} << false;
    QTest::newRow("report") << QList<int>{3} << false;
    QTest::newRow("all four") << QList<int>{0, 1, 2, 3} << false;
    QTest::newRow("all four, closed again") << QList<int>{0, 1, 2, 3} << true;
}

// Undo and redo of a run, three times, with the viewers of its results open: the model's tables
// come back exactly, each time, and the viewers stay.
void TstModelRunWindow::undoWithViewersOpen()
{
    QFETCH(QList<int>, open);
    QFETCH(bool, closed);
    QTemporaryDir dir;
    std::unique_ptr<MainDlg> window(new MainDlg(m_projectManager, m_folders, QString(), true, false, false));
    window->show();
    ModalAnswerer answerer;
    QVERIFY(openProject(window.get(), dir.filePath(QStringLiteral("Bacia.zrn")), answerer, {QStringLiteral("A")}));
    const PdmSharedProject root = m_projectManager->project()->pdmProject();
    // Taken after the model is built and before it runs. This is the state each undo has to bring
    // back, line by line.
    const QStringList before = modelLines(QStringLiteral("A"));
    window->projectTreeDock()->dataActions()->executeModelTriggered(modelsData({QStringLiteral("A")}), false);
    QVERIFY2(runWarnings().isEmpty(), qPrintable(runWarnings().join('\n')));
    QVERIFY(bmiModelSimulated(root, QStringLiteral("A")));
    // The run's window is gone: the status bar says the run ended.
    QCOMPARE(window->statusBar()->currentMessage(), QStringLiteral("Simulação do modelo 'A' concluída."));
    const QStringList after = modelLines(QStringLiteral("A"));
    // Guards the rest of the test: if the run changed nothing, the comparisons after undo and redo
    // would pass without proving anything.
    QVERIFY(after != before);

    for (int v : open) {
        const ResultViewer &viewer = kResultViewers[v];
        QVERIFY(openViewer(window.get(), viewer, QStringLiteral("A")));
        QVERIFY2(widgetClasses(window.get()).contains(QLatin1String(viewer.widgetClass)), viewer.widgetClass);
    }
    openResultViewers(window.get(), QStringLiteral("A"), open);
    // The checks inside openResultViewers end only that function, so a failure there has to be
    // passed on here.
    if (QTest::currentTestFailed())
        return;
    // In this row the pages have been open and are gone when the undo comes, so the undo must not
    // depend on them or reach for them. The list is emptied because the check at the end looks for
    // the widgets of the pages still open.
    if (closed) {
        window->displayTab()->closeAllPages();
        QApplication::processEvents();
        open.clear();
    }
    // Counted after the closing, so that the later comparison holds for the closed row too.
    const int pages = window->displayTab()->count();

    QAction *undo = PdmuUndoManager::instance()->undoAction();
    QAction *redo = PdmuUndoManager::instance()->redoAction();
    for (int round = 0; round < 3; ++round) {
        // Triggering a disabled action does nothing. Without this check a missing undo step would
        // show up only as a difference in the tables.
        QVERIFY(undo->isEnabled());
        undo->trigger();
        // The viewers' delayed updates and repaints run here, while the results are taken away,
        // and not after the redo has brought them back. A viewer that draws over the removed data
        // does it at this point.
        QApplication::processEvents();
        QCOMPARE(modelLines(QStringLiteral("A")), before);
        QVERIFY(redo->isEnabled());
        redo->trigger();
        QApplication::processEvents();
        QCOMPARE(modelLines(QStringLiteral("A")), after);
    }
    QVERIFY2(runWarnings().isEmpty(), qPrintable(runWarnings().join('\n')));
    QCOMPARE(window->displayTab()->count(), pages);
    for (int v : open)
        QVERIFY(widgetClasses(window.get()).contains(QLatin1String(kResultViewers[v].widgetClass)));
    // The viewers drawn once more over the restored results.
    window->grab();
    closeProject(window.get(), answerer);
    QVERIFY(!m_projectManager->project());
}

void TstModelRunWindow::stopInTheRunWindow_data()
{
    QTest::addColumn<QStringList>("models");
    // Stopped while the model of this position runs (0: the first).
    QTest::addColumn<int>("stopAt");
    QTest::newRow("one model") << QStringList{"A"} << 0;
    QTest::newRow("the first of two") << QStringList{"A", "B"} << 0;
    QTest::newRow("the second of two") << QStringList{"A", "B"} << 1;
}

// A click on "Parar" of the run's window, posted to that window while the engine runs: the model
// running is as before it, nothing is pushed for it, no warning is shown, and the models after it
// are not run; the runs finished before it stay, each its own undo step.
void TstModelRunWindow::stopInTheRunWindow()
{
    QFETCH(QStringList, models);
    QFETCH(int, stopAt);
    QTemporaryDir dir;
    std::unique_ptr<MainDlg> window(new MainDlg(m_projectManager, m_folders, QString(), true, false, false));
    window->show();
    ModalAnswerer answerer;
    QVERIFY(openProject(window.get(), dir.filePath(QStringLiteral("Bacia.zrn")), answerer, models));
    const PdmSharedProject root = m_projectManager->project()->pdmProject();
    // One snapshot per model, in the order of the list, so the index of the final loop finds both
    // the model and its earlier state.
    QList<QStringList> before;
    for (const QString &model : models)
        before << modelLines(model);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    // Allows a single click: later ticks of the timer return at once, so a stop meant for one
    // model cannot be posted again.
    bool posted = false;
    QString runningText;
    QTimer timer;
    // The run blocks in executeModelTriggered below, so the timer gets its turn only when the run
    // lets events be processed. An interval of 0 makes it ready at each such moment.
    timer.setInterval(0);
    connect(&timer, &QTimer::timeout, this, [&] {
        // Each finished run pushes one step, so the stack's count is the position of the model now
        // running. With stopAt 1 the ticks during A see 0 and return; the first ones that see 1
        // with a run in progress belong to B.
        if (posted || !bmiRunInProgress() || stack->count() != stopAt)
            return;
        QWidget *runWindow = nullptr;
        for (QWidget *w : QApplication::topLevelWidgets()) {
            if (w->objectName() == QLatin1String("modelRunWindow") && w->isVisible())
                runWindow = w;
        }
        // Without the window or its button nothing is marked as posted, so the next tick looks
        // again.
        auto *stop = runWindow ? runWindow->findChild<QPushButton *>(QStringLiteral("modelRunStopBtn")) : nullptr;
        // A click posted before the window is exposed is lost under a real display.
        if (!stop || !runWindow->windowHandle() || !runWindow->windowHandle()->isExposed())
            return;
        posted = true;
        // Read now because the window is gone when the runs return; the text is compared after
        // that.
        if (auto *label = runWindow->findChild<QLabel *>(QStringLiteral("modelRunLabel")))
            runningText = label->text();
        // The events go to the native window and not to the button, so the position is in the
        // window's coordinates. Qt then finds the button under that point, as it does for a real
        // click.
        const QPointF at = stop->mapTo(runWindow, stop->rect().center());
        const QPointF global = runWindow->mapToGlobal(at);
        // Posted and not sent: the click waits in the queue until the run next processes events,
        // and so arrives in the middle of the engine's work. The event queue takes ownership of
        // the event.
        QCoreApplication::postEvent(runWindow->windowHandle(),
                                    new QMouseEvent(QEvent::MouseButtonPress, at, global, Qt::LeftButton,
                                                    Qt::LeftButton, Qt::NoModifier));
        // The button reacts only to a press followed by a release over it. The release names the
        // left button as its cause but reports no button as still held.
        QCoreApplication::postEvent(runWindow->windowHandle(),
                                    new QMouseEvent(QEvent::MouseButtonRelease, at, global, Qt::LeftButton,
                                                    Qt::NoButton, Qt::NoModifier));
    });
    timer.start();
    // Returns when the last run has ended or been stopped. The timer's lambda refers to locals of
    // this function, and the timer is stopped right after.
    window->projectTreeDock()->dataActions()->executeModelTriggered(modelsData(models), false);
    timer.stop();
    QVERIFY(posted);
    QCOMPARE(runningText, QStringLiteral("Executando a simulação do modelo '%1'...").arg(models.at(stopAt)));
    QVERIFY(bmiRunWasStopped());
    QVERIFY2(runWarnings().isEmpty(), qPrintable(runWarnings().join('\n')));
    QCOMPARE(stack->count(), stopAt);
    // For stopAt 1 and two models the text is "Simulação encerrada: 1 de 2 modelo(s)
    // executado(s)."; the stopped model is not counted as run.
    QCOMPARE(window->statusBar()->currentMessage(),
             QStringLiteral("Simulação encerrada: %1 de %2 modelo(s) executado(s).").arg(stopAt).arg(models.size()));
    for (int m = 0; m < models.size(); ++m) {
        // Models before stopAt stay simulated, and the stopped one and those after it are not. For
        // "A", "B" and 0 both are unsimulated, and both must equal their snapshots, though B was
        // never started.
        QCOMPARE(bmiModelSimulated(root, models.at(m)), m < stopAt);
        if (m >= stopAt)
            QCOMPARE(modelLines(models.at(m)), before.at(m));
    }
    // The window went with the runs.
    for (QWidget *w : QApplication::topLevelWidgets())
        QVERIFY(w->objectName() != QLatin1String("modelRunWindow"));
    // A finished run is undone as it would be without the stop.
    if (stopAt > 0) {
        // The count was checked to equal stopAt, so with stopAt 1 the only step is the run of the
        // first model.
        stack->undo();
        QCOMPARE(modelLines(models.first()), before.first());
    }
    closeProject(window.get(), answerer);
}

void TstModelRunWindow::resultPagesFollowUndo_data()
{
    QTest::addColumn<int>("viewer");
    // The report's text box keeps its own scroll offset: its text is compared, not its pixels.
    QTest::addColumn<bool>("pixels");
    QTest::newRow("Geohistória") << 0 << true;
    QTest::newRow("Temperatura") << 1 << true;
    QTest::newRow("Vitrinita") << 2 << true;
    QTest::newRow("Relatório") << 3 << false;
}

// A result page open over a run: after its undo the page shows what a page opened over the model
// without the run shows, after the redo what it showed before the undo, twice over.
void TstModelRunWindow::resultPagesFollowUndo()
{
    QFETCH(int, viewer);
    QFETCH(bool, pixels);
    QTemporaryDir dir;
    std::unique_ptr<MainDlg> window(new MainDlg(m_projectManager, m_folders, QString(), true, false, false));
    // Keeps the page at one known size for all the grabs that are compared; images of different
    // sizes are never equal.
    window->resize(1000, 700);
    window->show();
    ModalAnswerer answerer;
    QVERIFY(openProject(window.get(), dir.filePath(QStringLiteral("Bacia.zrn")), answerer, {QStringLiteral("A")}));
    window->projectTreeDock()->dataActions()->executeModelTriggered(modelsData({QStringLiteral("A")}), false);
    QVERIFY2(runWarnings().isEmpty(), qPrintable(runWarnings().join('\n')));
    DisplayOrgPage *page = openViewer(window.get(), kResultViewers[viewer], QStringLiteral("A"));
    QVERIFY(page);
    // Brings the page to the front and lets it settle before it is drawn into an image, so each
    // grab is taken under the same conditions.
    const auto shown = [&] {
        window->displayTab()->showPage(page);
        QApplication::processEvents();
        return page->grab().toImage();
    };
    const QImage ran = shown();
    const QStringList ranData = shownData(page);
    // The temperature, vitrinite and report pages must show something here, or the later
    // comparisons would be empty against empty. Viewer 0 is exempt because shownData finds nothing
    // to list on a geohistory page.
    QVERIFY(!ranData.isEmpty() || viewer == 0);
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    for (int round = 0; round < 2; ++round) {
        stack->undo();
        QApplication::processEvents();
        // The picture has to change with the undo. A page that kept its old drawing would
        // otherwise also pass the pixel comparison after the redo.
        QVERIFY(shown() != ran);
        // Nothing derived from the run may remain: no ages, no profile or lithology rows, no
        // report text.
        QCOMPARE(shownData(page), QStringList());
        stack->redo();
        QApplication::processEvents();
        const QImage redone = shown();
        QCOMPARE(shownData(page), ranData);
        if (pixels)
            QCOMPARE(redone, ran);
    }
    QVERIFY2(runWarnings().isEmpty(), qPrintable(runWarnings().join('\n')));
    closeProject(window.get(), answerer);
}

void TstModelRunWindow::randomRunsLeaveNothingBehind_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<QList<BmRunLayer>>("layers");
    QTest::addColumn<double>("base");
    // Six seeds with two layer sets each make twelve rows. The base depth goes with the layers:
    // 1000 for the single layer and 1200 for the two.
    for (quint32 seed : {1u, 2u, 3u, 4u, 5u, 6u}) {
        QTest::addRow("seed %u, one layer", seed)
            << seed << QList<BmRunLayer>{{QStringLiteral("Only"), 0.0, 20.0, 0.0, 3, QStringLiteral("Selo")}} << 1000.0;
        QTest::addRow("seed %u, two layers, one composed", seed) << seed << bmRunTwoLayers() << 1200.0;
    }
}

// Seeded random sequences of run, edit of the layer's deposition start, undo and redo on a model
// of one layer with its four result pages open: after every step the project validates clean
// (no object left in the data model outside the project's hierarchy).
void TstModelRunWindow::randomRunsLeaveNothingBehind()
{
    QFETCH(quint32, seed);
    QFETCH(QList<BmRunLayer>, layers);
    QFETCH(double, base);
    QTemporaryDir dir;
    std::unique_ptr<MainDlg> window(new MainDlg(m_projectManager, m_folders, QString(), true, false, false));
    window->show();
    ModalAnswerer answerer;
    // Opened without models because openProject builds them with two fixed layers, while here the
    // layers come from the data row.
    QVERIFY(openProject(window.get(), dir.filePath(QStringLiteral("Bacia.zrn")), answerer, {}));
    Project *project = m_projectManager->project();
    QVERIFY(bmRunBuildModel(project->dataManager(), project->pdmProject(), project->lithologyManager(),
                            QStringLiteral("A"), layers, base));
    // The model was built after openProject had cleared the stack. Without a second clearing,
    // random undos could go back past the first run.
    PdmuUndoManager::instance()->clear();
    const PdmSharedProject root = project->pdmProject();
    // The first run makes the result tables the pages show.
    window->projectTreeDock()->dataActions()->executeModelTriggered(modelsData({QStringLiteral("A")}), false);
    QVERIFY2(runWarnings().isEmpty(), qPrintable(runWarnings().join('\n')));
    // Each page opened alone: the temperature and vitrinite pages build profile groups of their own.
    QString report;
    // Validating after each page ties a stray object to the page that made it, and the failure
    // message starts with that page's kind.
    for (int v : {0, 1, 2, 3}) {
        openResultViewers(window.get(), QStringLiteral("A"), {v});
        if (QTest::currentTestFailed())
            return;
        QVERIFY2(PdmValidate(project->dataManager(), root, false, &report), qPrintable(kResultViewers[v].kind + report));
    }
    QAction *undo = PdmuUndoManager::instance()->undoAction();
    QAction *redo = PdmuUndoManager::instance()->redoAction();
    // The seed fixes the whole sequence, so a failing row repeats the same steps each time it is
    // run.
    QRandomGenerator random(seed);
    // Starts with the run made above, so the text printed on a failure is the full list of steps
    // that led to it.
    QStringList steps{QStringLiteral("run")};
    for (int i = 0; i < 40; ++i) {
        // Draws 0 to 9: 0 and 1 run the model, 2 edits it, 3 to 6 undo, and 7 to 9 redo. Undo is
        // the likeliest, at four draws in ten.
        const int kind = int(random.bounded(10));
        if (kind < 2) {
            window->projectTreeDock()->dataActions()->executeModelTriggered(modelsData({QStringLiteral("A")}), false);
            steps << QStringLiteral("run");
        } else if (kind < 3) {
            const PdmSharedNumericCurve begin = pdmCast<PdmNumericCurve>(
                bmiModelGroup(root, QStringLiteral("A"), BmiStratigraphy)->curve(QStringLiteral("Deposition Age Begin")));
            QVERIFY(begin);
            // The deepest layer begins later than it ends, and before the layer above begins.
            const int row = int(layers.size()) - 1;
            // bounded(30) gives 0 to 29, so the new start lies 1 to 30 above the layer's end: a
            // draw of 0 gives the end plus 1, a draw of 29 the end plus 30. It is therefore never
            // equal to the end.
            const double age = layers.at(row).depositionEnd + 1.0 + int(random.bounded(30));
            // The edit goes through the undo manager like a user's, so later draws can undo it and
            // redo it between two runs.
            PdmuUndoManager::instance()->pushCommand(new PdmuUpdNumCurveDataValueCommand(begin, age, row));
            steps << QStringLiteral("edit %1").arg(age);
        } else if (kind < 7) {
            // A draw that finds nothing to undo uses up its turn without being logged, so fewer
            // than forty steps may be listed; the redo below does the same.
            if (!undo->isEnabled())
                continue;
            undo->trigger();
            steps << QStringLiteral("undo");
        } else {
            if (!redo->isEnabled())
                continue;
            redo->trigger();
            steps << QStringLiteral("redo");
        }
        // Lets the open pages follow the step before the project is validated, since the groups
        // that the pages build are part of what is checked.
        QApplication::processEvents();
        QVERIFY2(runWarnings().isEmpty(), qPrintable(steps.join(' ') + '\n' + runWarnings().join('\n')));
        // Done ahead of the check so that the report is filled before the failure message is put
        // together from it.
        const bool valid = PdmValidate(project->dataManager(), root, false, &report);
        QVERIFY2(valid, qPrintable(steps.join(' ') + '\n' + report));
    }
    window->grab();
    closeProject(window.get(), answerer);
    QVERIFY(!m_projectManager->project());
}

// A project whose data model holds an object that nothing in it reaches: the save says so once,
// in one warning that tells the repair, takes the object out of the model, and the next save is
// silent.
void TstModelRunWindow::saveTellsOnceAndRepairs()
{
    QTemporaryDir dir;
    std::unique_ptr<MainDlg> window(new MainDlg(m_projectManager, m_folders, QString(), true, false, false));
    window->show();
    ModalAnswerer answerer;
    QVERIFY(openProject(window.get(), dir.filePath(QStringLiteral("Bacia.zrn")), answerer, {QStringLiteral("A")}));
    QStringList warnings;
    // The sink writes into a local list through a reference, so it must not outlive this function.
    projectSetWarningSink([&warnings](const QString &title, const QString &text) { warnings << title + '|' + text; });
    // Puts an empty sink back on every way out, including the early return of a failed check.
    // Declared after the list, it is destroyed first, while the list still exists.
    const auto restore = qScopeGuard([] { projectSetWarningSink(ProjectWarningSink()); });
    PdmDataManager *dm = m_projectManager->project()->dataManager();
    // Registered in the data manager but added to no parent, which is just the state the
    // validation reports. The reference held here keeps the group alive, so its id can still be
    // read after the save has taken it out of the model.
    const PdmSharedCurveGroup loose = dm->createShared(new PdmCurveGroup(QStringLiteral("Solta")));
    QString message;
    QVERIFY2(m_projectManager->saveProject(message), qPrintable(message));
    // Checked first because the lines below read the first entry of the list, which must not be
    // empty.
    QCOMPARE(warnings.size(), 1);
    QVERIFY2(warnings.first().startsWith(QStringLiteral("Validação|")), qPrintable(warnings.first()));
    QVERIFY2(warnings.first().contains(
                 QStringLiteral("Objeto %1 presente no DM mas ausente na hierarquia de projeto.").arg(loose->id().value())),
             qPrintable(warnings.first()));
    QVERIFY2(warnings.first().contains(QStringLiteral("Um objeto fora da hierarquia do projeto foi retirado do modelo")),
             qPrintable(warnings.first()));
    // The warning alone does not prove the repair: the id must also be gone from the data manager,
    // or the next save would report it again.
    QVERIFY(!dm->isRegistered(loose->id()));
    warnings.clear();
    QVERIFY2(m_projectManager->saveProject(message), qPrintable(message));
    QVERIFY2(warnings.isEmpty(), qPrintable(warnings.join('\n')));
    closeProject(window.get(), answerer);
}

// A project with a run model whose four result pages are open, saved and opened again with its
// pages restored: nothing marks it modified (no "*", nothing to save, an empty undo list), and it
// validates clean.
void TstModelRunWindow::reopenedProjectIsUnchanged()
{
    // Turned on before the first window saves the project, and still on when the second one opens
    // it. The guard removes the key afterwards, so the other tests run without it.
    QSettings().setValue(QStringLiteral("loadProjectState"), true);
    const auto restore = qScopeGuard([] { QSettings().remove(QStringLiteral("loadProjectState")); });
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("Bacia.zrn"));
    {
        // The inner block destroys the first window and its answerer before the second window is
        // made, so nothing of the first can stand in for what is loaded from the file.
        std::unique_ptr<MainDlg> window(new MainDlg(m_projectManager, m_folders, QString(), true, true, false));
        window->show();
        ModalAnswerer answerer;
        QVERIFY(openProject(window.get(), file, answerer, {QStringLiteral("A")}));
        window->projectTreeDock()->dataActions()->executeModelTriggered(modelsData({QStringLiteral("A")}), false);
        QVERIFY2(runWarnings().isEmpty(), qPrintable(runWarnings().join('\n')));
        openResultViewers(window.get(), QStringLiteral("A"), {0, 1, 2, 3});
        if (QTest::currentTestFailed())
            return;
        window->form().projectSaveAct->trigger();
        QVERIFY(!window->docManager()->isModified());
        // Closed directly and not through closeProject, which queues answers for questions. Here a
        // question is a failure, and the answerer's titles would show it.
        window->form().projectCloseAct->trigger();
        QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.titles.join('|') + answerer.texts.join('|')));
        QVERIFY(!m_projectManager->project());
    }
    // Made before the window, so that it also answers and records the dialogs raised while the
    // window opens the project.
    ModalAnswerer answerer;
    std::unique_ptr<MainDlg> window(new MainDlg(m_projectManager, m_folders, file, true, true, false));
    window->show();
    QApplication::processEvents();
    Project *project = m_projectManager->project();
    QVERIFY(project);
    // All four pages must be back. Otherwise the checks for an unmodified project would pass
    // without the restored pages ever having been built.
    for (const ResultViewer &viewer : kResultViewers)
        QVERIFY2(widgetClasses(window.get()).contains(QLatin1String(viewer.widgetClass)), viewer.widgetClass);
    // The pages are drawn before the checks below, because filling or painting a page could itself
    // change the project.
    window->grab();
    QApplication::processEvents();
    QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.titles.join('|') + answerer.texts.join('|')));
    // The modified state is kept in several places: the document manager, the window's own mark
    // and the data manager. Each is asked, since one may be set without the others, and the undo
    // list must be empty as well.
    QVERIFY(!window->docManager()->isModified());
    QVERIFY(!window->isWindowModified());
    QVERIFY(!project->dataManager()->isModified());
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    QString report;
    QVERIFY2(PdmValidate(project->dataManager(), project->pdmProject(), false, &report), qPrintable(report));
    // Closing asks nothing.
    window->form().projectCloseAct->trigger();
    QVERIFY2(answerer.titles.isEmpty(), qPrintable(answerer.titles.join('|')));
}

// The class with Q_OBJECT is declared in this source file, so its generated moc code has to be
// included here, after the class.
QTEST_MAIN(TstModelRunWindow)
#include "tst_modelRunWindow.moc"
