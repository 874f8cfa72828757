// The standard tool-bar actions of the display viewers: the action table, the main and extra
// actions, the tools switching the task manager's mode and the group following it, the zoom
// history enabling previous and next view; and the scale chooser.
#include "modalAnswerer.h"
#include "zornaTestUnits.h"

#include "pdmvCurveStatsActionsController.h"
#include "pdmvDefaultActionsController.h"
#include "pdmvDefaultActionsFactory.h"
#include "pdmvDisplayConfigAction.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvScaleComboBox.h"
#include "pdmvScrollCanvas.h"
#include "pdmvTaskManagerBase.h"
#include "qtComboButton.h"
#include "sgGraphic.h"
#include "sgInteractionMode.h"
#include "sgPainter.h"
#include "sgtZoomState.h"
#include "sgtZoomTask.h"

#include <QAction>
#include <QActionGroup>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QInputDialog>
#include <QPixmap>
#include <QLocale>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// Lets a data row keep a list of ids as one string: "1, 3,7" becomes 1, 3, 7. Empty parts are
// skipped so that "" gives an empty list; otherwise it would give the single id 0. A part that is
// no number also turns into 0.
QList<int> tstActionInts(const QString &text)
{
    QList<int> out;
    for (const QString &part : text.split(QLatin1Char(','), Qt::SkipEmptyParts))
        out << part.trimmed().toInt();
    return out;
}

// The items of a scale chooser as "text|data" (data empty when there is none; "-" for the
// separator).
QStringList tstScaleItems(QComboBox *combo)
{
    QStringList out;
    for (int i = 0; i < combo->count(); ++i) {
        // An entry without user data returns an invalid variant. isValid() has to tell it from a
        // stored 0, since toInt() gives 0 for both.
        const QVariant data = combo->itemData(i);
        // QComboBox marks an inserted separator with this accessible description, so it is
        // recognised by the role and not by its empty text.
        if (combo->itemData(i, Qt::AccessibleDescriptionRole).toString() == QLatin1String("separator"))
            out << QStringLiteral("-");
        else
            out << combo->itemText(i) + QLatin1Char('|') + (data.isValid() ? QString::number(data.toInt()) : QString());
    }
    return out;
}

// A zoom-history entry that records a change and applies nothing.
class TstZoomStep : public SgtZoomState
{
public:
    void redo() override {}
    void undo() override {}
    bool changed() override { return true; }
};

} // namespace

// Qt Test calls init() before and cleanup() after each data row, so each row starts on a fresh
// graphic and task manager. A slot ending in _data supplies the rows of the slot with the same
// name. The controllers and scale choosers are locals of the tests and end before cleanup() takes
// the widgets away.
class TstPdmvDefaultActions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void actionTable_data();
    void actionTable();
    void idsOutsideTheTable();
    void mainActionKeys_data();
    void mainActionKeys();
    void zoomButtonTakesItsFirstEntry();
    void actionFiledOnce();
    void toolsSwitchTheMode_data();
    void toolsSwitchTheMode();
    void groupFollowsTheMode_data();
    void groupFollowsTheMode();
    void zoomHistoryEnablesViews_data();
    void zoomHistoryEnablesViews();
    void followsOnlyTheNewTaskManager();
    void tabChangeFollowsZoomHistory_data();
    void tabChangeFollowsZoomHistory();
    void displayConfigAction();

    void scaleItems();
    void setCurrentScale_data();
    void setCurrentScale();
    void addScale_data();
    void addScale();

private:
    // The three objects build on one another: the canvas is made on the owner and the graphic on
    // the canvas. Declared in this order, they are also destroyed in reverse if cleanup() has not
    // done it.
    std::unique_ptr<QWidget> m_owner;
    std::unique_ptr<PdmvScrollCanvas> m_scroll;
    std::unique_ptr<PdmvGraphic> m_host;
    // Borrowed: it is created on m_host and handed to its graphic, and the tests never delete it.
    // cleanup() clears it so that no stale address survives m_host.
    PdmvTaskManagerBase *m_tasks = nullptr;
};

void TstPdmvDefaultActions::initTestCase()
{
    QString message;
    // A failed check here makes Qt Test skip the test functions, so none runs on a library that is
    // half set up. The call leaves its reason in message, which is printed with the failure.
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void TstPdmvDefaultActions::init()
{
    m_owner.reset(new QWidget);
    m_scroll.reset(new PdmvScrollCanvas(m_owner.get()));
    m_scroll->resize(200, 300);
    m_owner->show();
    // show() only asks for the window. Waiting until it is exposed keeps the graphic from being
    // built on a window that is not yet on screen.
    QVERIFY(QTest::qWaitForWindowExposed(m_owner.get()));
    m_host.reset(new PdmvGraphic(m_scroll.get()));
    QString message;
    QVERIFY2(m_host->loadScript(QStringLiteral("displayFunctions.lua"), &message), qPrintable(message));
    SgGraphic *g = m_host->graphic();
    g->painter()->setResolution(96, 96);
    m_scroll->setGraphic(g);
    m_tasks = new PdmvTaskManagerBase(m_host.get(), true);
    // A controller built on m_host finds this same manager through the graphic, which is why the
    // tests can trigger an action and then read the mode from m_tasks.
    g->setTaskManager(m_tasks);
    m_host->relayout();
}

void TstPdmvDefaultActions::cleanup()
{
    // Reverse order of creation: the graphic goes before the canvas it stands on, and the canvas
    // before its parent, which would otherwise delete it while m_scroll still points to it.
    m_host.reset();
    m_scroll.reset();
    m_owner.reset();
    m_tasks = nullptr;
    // setCurrentScale() changes the default locale. It is put back here because a failing QCOMPARE
    // leaves the test function at once, while cleanup() still runs.
    QLocale::setDefault(QLocale::c());
}

// Each row is named after its id. Checkable rows are the tools that stay selected; the others,
// such as 6 or 9, act once. Id 1 alone starts checked, which matches the mode 1 that a new task
// manager is in.
void TstPdmvDefaultActions::actionTable_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<bool>("checkable");
    QTest::addColumn<bool>("checked");
    const QString g = QStringLiteral(":/Pdmv/globals/images/");
    QTest::newRow("0") << 0 << "Apontador" << g + "None.png" << true << false;
    QTest::newRow("1") << 1 << "Identificador de Pontos" << g + "Tip.png" << true << true;
    QTest::newRow("2") << 2 << "Localizador" << g + "Locator.png" << true << false;
    QTest::newRow("3") << 3 << "Zoom +" << g + "ZoomIn.png" << true << false;
    // The horizontal zoom mode carries the text "Zoom Vertical", and the other way round.
    QTest::newRow("4") << 4 << "Zoom Vertical" << g + "ZoomHor.png" << true << false;
    QTest::newRow("5") << 5 << "Zoom Horizontal" << g + "ZoomVer.png" << true << false;
    QTest::newRow("6") << 6 << "Zoom -" << g + "ZoomOut.png" << false << false;
    QTest::newRow("7") << 7 << "Mover gráfico" << g + "Pan.png" << true << false;
    QTest::newRow("9") << 9 << "Panorâmica" << g + "FullExtent.png" << false << false;
    QTest::newRow("10") << 10 << "Visualização anterior" << g + "ZoomBack.png" << false << false;
    QTest::newRow("11") << 11 << "Próxima visualização" << g + "ZoomForward.png" << false << false;
    QTest::newRow("16") << 16 << "Criar polígono fechado" << ":/Pdmv/sections/images/newPolygon.png" << true
                        << false;
    QTest::newRow("21") << 21 << "Camada" << ":/Pdmv/sections/images/newLayer.png" << true << false;
    QTest::newRow("22") << 22 << "Litologia" << ":/Pdmv/histo/images/histoFillLito.png" << true << false;
    QTest::newRow("23") << 23 << "Marcador" << g + "topEdit.png" << true << false;
    QTest::newRow("25") << 25 << "Criar Retângulos" << g + "newRectangleTaskIcon.png" << true << false;
    QTest::newRow("37") << 37 << "Salvar Imagem..." << g + "camera_icon.png" << false << false;
    QTest::newRow("38") << 38 << "Limpar seleções" << g + "eraser.png" << false << false;
}

void TstPdmvDefaultActions::actionTable()
{
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QString, icon);
    QFETCH(bool, checkable);
    QFETCH(bool, checked);
    PdmvDefaultActionsController controller(m_host.get(), m_owner.get());
    QAction *action = controller.createAction(id);
    QVERIFY(action);
    QCOMPARE(action->text(), text);
    QCOMPARE(action->isCheckable(), checkable);
    QCOMPARE(action->isChecked(), checked);
    // The action is a child of the widget and not of the controller, so it outlives the controller
    // and goes when cleanup() deletes m_owner.
    QCOMPARE(action->parent(), m_owner.get());
    // Compares two truth values: a checkable action must be in the controller's group and a
    // one-shot action must not. "Zoom -" (6), for example, stays outside, so triggering it does
    // not uncheck the current tool.
    QCOMPARE(action->actionGroup() == controller.actionGroup(), checkable);
    // The icon is the picture at the table's resource path.
    QVERIFY2(QFile::exists(icon), qPrintable(icon));
    // The existence check above is needed because a missing resource would give two null images,
    // which compare equal. Both sides are converted to one format since QImage's comparison also
    // looks at the format. The picture may not exceed 24 by 24, as pixmap() would scale it down
    // and the sizes would differ.
    QCOMPARE(action->icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32),
             QPixmap(icon).toImage().convertToFormat(QImage::Format_ARGB32));
}

void TstPdmvDefaultActions::idsOutsideTheTable()
{
    PdmvDefaultActionsController controller(m_host.get(), m_owner.get());
    // An id without an entry gives a null pointer, even when it lies between valid ones: 8 sits
    // between 7 and 9. Callers have to check the result.
    QVERIFY(!controller.createAction(8));
    QVERIFY(!controller.createAction(32));
    QVERIFY(!controller.action(8));
    // "Limpar seleções" is connected to nothing: triggering it leaves every mode as it was.
    m_tasks->setInteraction(3);
    QSignalSpy marker(&controller, &PdmvDefaultActionsController::markerActTriggered);
    QAction *clear = controller.createAction(38);
    clear->trigger();
    // Mode 3 was set first because the manager starts in mode 1; a fall back to the start mode
    // would otherwise go unnoticed.
    QCOMPARE(m_tasks->currentMode(), 3);
    QCOMPARE(marker.count(), 0);
}

// The zoom ids do not become keys of their own. They are gathered in one button filed under 3,
// even if 3 is not among them: "4,6,9" still gives key 3, with three entries. Id 8 has no action
// and is dropped, so "3,8" leaves one entry. Keys 2 and 7 depend on the two flags; 1, 10, 11 and
// 37 are in each row.
void TstPdmvDefaultActions::mainActionKeys_data()
{
    QTest::addColumn<QString>("zoomIds");
    QTest::addColumn<bool>("withLocator");
    QTest::addColumn<bool>("withPan");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("zoomEntries");
    QTest::newRow("pan, no locator") << "3,6,4,5" << false << true << "1,3,7,10,11,37" << 4;
    QTest::newRow("locator, no pan") << "4,6,9" << true << false << "1,2,3,10,11,37" << 3;
    QTest::newRow("unknown zoom id skipped") << "3,8" << true << true << "1,2,3,7,10,11,37" << 1;
}

void TstPdmvDefaultActions::mainActionKeys()
{
    QFETCH(QString, zoomIds);
    QFETCH(bool, withLocator);
    QFETCH(bool, withPan);
    QFETCH(QString, keys);
    QFETCH(int, zoomEntries);
    PdmvDefaultActionsController controller(m_host.get(), m_owner.get());
    controller.createMainActions(tstActionInts(zoomIds), withLocator, withPan);
    QCOMPARE(controller.mainActions().keys(), tstActionInts(keys));
    // value() returns null for a missing key and qobject_cast passes null on, so the next check
    // covers both a missing button and one of the wrong type.
    auto *zoom = qobject_cast<QtComboButton *>(controller.mainActions().value(3));
    QVERIFY(zoom);
    QCOMPARE(zoom->text(), QStringLiteral("Zoom"));
    QCOMPARE(zoom->alternatives()->title(), QStringLiteral("Zoom"));
    QCOMPARE(zoom->alternatives()->actions().size(), zoomEntries);
    QVERIFY(controller.extraActions().isEmpty());
}

void TstPdmvDefaultActions::zoomButtonTakesItsFirstEntry()
{
    PdmvDefaultActionsController controller(m_host.get(), m_owner.get());
    // The order of the ids matters: 3 comes first, so the button takes over tool tip and icon of
    // "Zoom +" while its own text stays "Zoom".
    controller.createMainActions({3, 6, 4, 5}, false, true);
    auto *zoom = qobject_cast<QtComboButton *>(controller.mainActions().value(3));
    QVERIFY(zoom);
    QCOMPARE(zoom->toolTip(), QStringLiteral("Zoom +"));
    QCOMPARE(zoom->icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32),
             QPixmap(QStringLiteral(":/Pdmv/globals/images/ZoomIn.png")).toImage().convertToFormat(QImage::Format_ARGB32));
    QVERIFY(zoom->isCheckable());
    // Being in the group is what unchecks the previous tool when the zoom button is checked.
    QCOMPARE(zoom->actionGroup(), controller.actionGroup());
    // A click on the button repeats its entry: zoom in.
    zoom->trigger();
    QCOMPARE(m_tasks->currentMode(), 3);
    QVERIFY(zoom->isChecked());
}

void TstPdmvDefaultActions::actionFiledOnce()
{
    PdmvDefaultActionsController controller(m_host.get(), m_owner.get());
    QAction *marker = controller.action(23);
    QVERIFY(marker);
    QCOMPARE(marker->text(), QStringLiteral("Marcador"));
    // A second request for the same id returns null and not the filed action. Whoever needs it
    // again must look it up in mainActions().
    QVERIFY(!controller.action(23));
    QCOMPARE(controller.mainActions().value(23), marker);
    QSignalSpy spy(&controller, &PdmvDefaultActionsController::markerActTriggered);
    marker->trigger();
    QCOMPARE(spy.count(), 1);
}

void TstPdmvDefaultActions::toolsSwitchTheMode_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("checkedId");
    QTest::newRow("tip") << 1 << 1 << 1;
    QTest::newRow("locator") << 2 << 2 << 2;
    // The main actions are looked up first: mode 3 checks the zoom button.
    QTest::newRow("zoom in") << 3 << 3 << 3;
    QTest::newRow("pan") << 7 << 7 << 7;
}

void TstPdmvDefaultActions::toolsSwitchTheMode()
{
    QFETCH(int, id);
    QFETCH(int, mode);
    QFETCH(int, checkedId);
    PdmvDefaultActionsController controller(m_host.get(), m_owner.get());
    QCOMPARE(controller.taskManager(), m_tasks);
    // Id 3 exists twice in this test: as an extra action and as the main zoom button. Triggering
    // the extra one must end with the main button checked, because the lookup by mode prefers the
    // main actions.
    controller.createExtraActions({2, 3, 7});
    controller.createMainActions({3, 6}, false, false);
    QAction *tool = id == 1 ? controller.mainActions().value(1) : controller.extraActions().value(id);
    QVERIFY(tool);
    // The manager starts in mode 1 with the tip action checked. Moving to mode 7 first makes the
    // trigger below a real change.
    if (id == 1)
        m_tasks->setInteraction(7);
    tool->trigger();
    QCOMPARE(m_tasks->currentMode(), mode);
    // The extra action is only the fallback, used when the main actions have no entry for the id,
    // as with 2 and 7 here.
    QAction *shown = controller.mainActions().value(checkedId, controller.extraActions().value(checkedId));
    QVERIFY(shown->isChecked());
}

void TstPdmvDefaultActions::groupFollowsTheMode_data()
{
    QTest::addColumn<QString>("extras");
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("checkedId");
    QTest::newRow("pan checks pan") << "" << 7 << 7;
    // Mode 4 has no action in this row, so the tip action, checked from the start, must stay
    // checked.
    QTest::newRow("4 without its action checks nothing new") << "" << 4 << 1;
    QTest::newRow("4 added as extra") << "4" << 4 << 4;
    QTest::newRow("zoom in checks the zoom button") << "" << 3 << 3;
}

void TstPdmvDefaultActions::groupFollowsTheMode()
{
    QFETCH(QString, extras);
    QFETCH(int, mode);
    QFETCH(int, checkedId);
    PdmvDefaultActionsController controller(m_host.get(), m_owner.get());
    controller.createMainActions({3, 6}, false, true);
    controller.createExtraActions(tstActionInts(extras));
    QVERIFY(controller.mainActions().value(1)->isChecked());
    // The signal is emitted directly, without changing the manager's mode, so that nothing but the
    // controller's reaction to it is tested.
    emit m_tasks->interactionChanged(mode);
    QAction *expected = controller.mainActions().value(checkedId, controller.extraActions().value(checkedId));
    QVERIFY(expected);
    QVERIFY(expected->isChecked());
    // Counting over the whole group shows that the old tool was unchecked as well; looking at the
    // expected action alone would miss a second checked one.
    int checkedCount = 0;
    for (QAction *a : controller.actionGroup()->actions())
        checkedCount += a->isChecked() ? 1 : 0;
    QCOMPARE(checkedCount, 1);
}

// A true flag means that there is nothing further in that direction: onFirst disables the previous
// view (10) and onLast the next view (11). With a lone entry both are disabled.
void TstPdmvDefaultActions::zoomHistoryEnablesViews_data()
{
    QTest::addColumn<bool>("onFirst");
    QTest::addColumn<bool>("onLast");
    QTest::newRow("at the last entry") << false << true;
    QTest::newRow("at the first entry") << true << false;
    QTest::newRow("in the middle") << false << false;
    QTest::newRow("alone") << true << true;
}

void TstPdmvDefaultActions::zoomHistoryEnablesViews()
{
    QFETCH(bool, onFirst);
    QFETCH(bool, onLast);
    PdmvDefaultActionsController controller(m_host.get(), m_owner.get());
    controller.createMainActions({3}, false, false);
    emit m_tasks->stackStateChanged(onFirst, onLast);
    QCOMPARE(controller.mainActions().value(10)->isEnabled(), !onFirst);
    QCOMPARE(controller.mainActions().value(11)->isEnabled(), !onLast);
}

void TstPdmvDefaultActions::followsOnlyTheNewTaskManager()
{
    PdmvDefaultActionsController controller(nullptr, m_owner.get());
    QVERIFY(!controller.taskManager());
    controller.createMainActions({3}, false, true);
    // Without a task manager the tools do nothing.
    controller.mainActions().value(7)->trigger();
    QCOMPARE(m_tasks->currentMode(), 1);
    // Triggering pan has checked its action although no mode changed. Checking the tip action
    // again ensures that pan can later become checked only through a signal.
    controller.mainActions().value(1)->setChecked(true);
    auto *other = new PdmvTaskManagerBase(m_host.get(), false);
    controller.setTaskManager(other);
    controller.setTaskManager(m_tasks);
    // Setting the current manager again must not end the connection to it; the signal from m_tasks
    // below still has to arrive.
    controller.setTaskManager(m_tasks);
    emit other->interactionChanged(7);
    QVERIFY(!controller.mainActions().value(7)->isChecked());
    emit m_tasks->interactionChanged(7);
    QVERIFY(controller.mainActions().value(7)->isChecked());
    // The manager left behind may be deleted while the controller lives on. The trigger that
    // follows must reach m_tasks and nothing else.
    delete other;
    controller.mainActions().value(1)->trigger();
    QCOMPARE(m_tasks->currentMode(), 1);
    QVERIFY(controller.mainActions().value(1)->isChecked());
}

// The tabs are visited in order, starting from tab 0, the zoomed one. {1, 0} leaves it and
// returns, so the previous view must be enabled again; a controller that kept the state of the
// last tab would fail here.
void TstPdmvDefaultActions::tabChangeFollowsZoomHistory_data()
{
    QTest::addColumn<QList<int>>("tabs");
    QTest::addColumn<bool>("previousEnabled");
    QTest::newRow("to an untouched tab") << QList<int>{1} << false;
    QTest::newRow("back to the zoomed tab") << QList<int>{1, 0} << true;
    QTest::newRow("between untouched tabs") << QList<int>{1, 2} << false;
}

void TstPdmvDefaultActions::tabChangeFollowsZoomHistory()
{
    QFETCH(QList<int>, tabs);
    QFETCH(bool, previousEnabled);
    // Tab 0 is the fixture's graphic with one zoom step; tabs 1 and 2 are untouched graphics.
    std::vector<std::unique_ptr<PdmvScrollCanvas>> canvases;
    // Declared after the canvases so that each graphic is destroyed before the canvas it was built
    // on.
    std::vector<std::unique_ptr<PdmvGraphic>> hosts;
    PdmvCurveStatsActionsController controller(m_owner.get());
    controller.createMainActions({3}, false, false);
    controller.insertGraphic(0, m_host.get());
    for (int i = 1; i <= 2; ++i) {
        canvases.emplace_back(new PdmvScrollCanvas(m_owner.get()));
        hosts.emplace_back(new PdmvGraphic(canvases.back().get()));
        QString message;
        QVERIFY2(hosts.back()->loadScript(QStringLiteral("displayFunctions.lua"), &message), qPrintable(message));
        SgGraphic *g = hosts.back()->graphic();
        canvases.back()->setGraphic(g);
        g->setTaskManager(new PdmvTaskManagerBase(hosts.back().get(), true));
        controller.insertGraphic(i, hosts.back().get());
    }
    controller.setCurrentIndex(0);
    auto *zoom = dynamic_cast<SgtZoomTask *>(m_tasks->taskFor(Sg::IM_ZOOM_IN));
    QVERIFY(zoom);
    zoom->pushZoomState(new TstZoomStep);
    // The new step is announced explicitly; after this the previous view must be enabled for the
    // tab on show.
    zoom->updateStackState();
    QAction *previous = controller.mainActions().value(10);
    QVERIFY(previous->isEnabled());
    for (int tab : tabs)
        controller.setCurrentIndex(tab);
    QCOMPARE(previous->isEnabled(), previousEnabled);
    // No step was undone, so there is no next view on any of the tabs visited.
    QVERIFY(!controller.mainActions().value(11)->isEnabled());
    // Removing from the highest index down keeps the remaining indices right even if a removal
    // shifts those behind it. The controller is then detached before graphics and managers go.
    controller.removeGraphic(2);
    controller.removeGraphic(1);
    controller.removeGraphic(0);
    controller.setTaskManager(nullptr);
}

void TstPdmvDefaultActions::displayConfigAction()
{
    // The signal is given as text through SIGNAL(), so a wrong name would show only at run time.
    // The spy below proves that the connection was made.
    QAction *action = createDisplayConfigAction(m_tasks, SIGNAL(zoomAction()));
    QCOMPARE(action->text(), QStringLiteral("Configurar gráfico..."));
    QCOMPARE(action->parent(), m_tasks);
    QCOMPARE(action->icon().pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32),
             QPixmap(QStringLiteral(":/Pdmv/globals/images/sgConfiguration.png")).toImage().convertToFormat(QImage::Format_ARGB32));
    QSignalSpy spy(m_tasks, &PdmvTaskManagerBase::zoomAction);
    action->trigger();
    QCOMPARE(spy.count(), 1);
}

void TstPdmvDefaultActions::scaleItems()
{
    // The scales are given in descending order on purpose: the chooser keeps the order it
    // receives.
    PdmvScaleComboBox chooser(m_owner.get(), {1000, 500});
    QComboBox *combo = chooser.comboBox();
    QCOMPARE(combo->parent(), m_owner.get());
    QCOMPARE(combo->toolTip(), QStringLiteral("Escala"));
    QCOMPARE(tstScaleItems(combo), QStringList({"Selecione uma escala|", "-", "1:1000|1000", "1:500|500",
                                                "Adicionar escala|"}));
    QSignalSpy changed(&chooser, &PdmvScaleComboBox::scaleChanged);
    // setCurrentIndex() does not send activated(), which QComboBox keeps for a choice by the user,
    // so the test emits it itself.
    combo->setCurrentIndex(3);
    emit combo->activated(3);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(changed.first().first().toInt(), 500);
    // The prompt and the separator carry no scale, so choosing them must add no signal to the one
    // already counted.
    emit combo->activated(0);
    emit combo->activated(1);
    QCOMPARE(changed.count(), 1);
}

// The list is prompt, separator, 500, 1000 and the entry for adding, so 500 is at index 2. A scale
// that is not listed adds no item: the prompt at index 0 takes its text and value, and the count
// stays 5. Scale 0 gives the prompt its own text back.
void TstPdmvDefaultActions::setCurrentScale_data()
{
    QTest::addColumn<int>("before");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("prompt");
    QTest::newRow("a listed scale") << 0 << 500 << 2 << "Selecione uma escala|";
    QTest::newRow("a scale not listed") << 0 << 2500 << 0 << "1:2.500|2500";
    QTest::newRow("another scale not listed") << 2500 << 1234567 << 0 << "1:1.234.567|1234567";
    QTest::newRow("0 after a scale not listed") << 7000 << 0 << 0 << "Selecione uma escala|";
}

void TstPdmvDefaultActions::setCurrentScale()
{
    QFETCH(int, before);
    QFETCH(int, scale);
    QFETCH(int, current);
    QFETCH(QString, prompt);
    // The user's locale writes the scale, with its group separator.
    QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    PdmvScaleComboBox chooser(m_owner.get(), {500, 1000});
    QSignalSpy changed(&chooser, &PdmvScaleComboBox::scaleChanged);
    chooser.setCurrentScale(before);
    chooser.setCurrentScale(scale);
    QComboBox *combo = chooser.comboBox();
    QCOMPARE(combo->currentIndex(), current);
    QCOMPARE(tstScaleItems(combo).first(), prompt);
    QCOMPARE(combo->count(), 5);
    // Setting the scale from code must stay silent; scaleChanged is for choices by the user.
    QCOMPARE(changed.count(), 0);
}

// An answer of -1 stands for cancelling the dialog, and an emitted value of -1 for no signal at
// all. A new scale is inserted in ascending order: 750 goes between 500 and 1000.
void TstPdmvDefaultActions::addScale_data()
{
    QTest::addColumn<int>("shown");
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("items");
    QTest::addColumn<int>("emitted");
    QTest::addColumn<bool>("warned");
    QTest::newRow("between two") << 0 << 750 << "500,750,1000" << 750 << false;
    QTest::newRow("after the last") << 0 << 5000 << "500,1000,5000" << 5000 << false;
    QTest::newRow("before the first") << 0 << 100 << "100,500,1000" << 100 << false;
    QTest::newRow("already listed") << 0 << 500 << "500,1000" << -1 << true;
    // The prompt showing a scale is not a scale of the list.
    QTest::newRow("prompt shows a larger scale") << 2500 << 750 << "500,750,1000" << 750 << false;
    QTest::newRow("prompt shows the same scale") << 300 << 300 << "300,500,1000" << 300 << false;
    QTest::newRow("cancelled") << 0 << -1 << "500,1000" << -1 << false;
}

void TstPdmvDefaultActions::addScale()
{
    QFETCH(int, shown);
    QFETCH(int, answer);
    QFETCH(QString, items);
    QFETCH(int, emitted);
    QFETCH(bool, warned);
    PdmvScaleComboBox chooser(m_owner.get(), {500, 1000});
    chooser.setCurrentScale(shown);
    QSignalSpy changed(&chooser, &PdmvScaleComboBox::scaleChanged);
    ModalAnswerer answerer;
    QString title, label;
    // Must be installed before activated() is emitted, because the dialog is answered while that
    // call is still running. A dialog of another kind is rejected so that it cannot block the
    // test.
    answerer.dialogHandler = [&](QDialog *dialog) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        if (!input)
            return dialog->reject();
        title = input->windowTitle();
        label = input->labelText();
        if (answer < 0)
            return input->reject();
        input->setIntValue(answer);
        input->accept();
    };
    QComboBox *combo = chooser.comboBox();
    const int last = combo->count() - 1;
    combo->setCurrentIndex(last);
    emit combo->activated(last);
    // Both texts stay empty if no input dialog appeared, so these checks also prove that it
    // opened.
    QCOMPARE(title, QStringLiteral("Adicionar escala"));
    QCOMPARE(label, QStringLiteral("Escala:"));
    QStringList expected;
    for (int value : tstActionInts(items))
        expected << QStringLiteral("1:%1|%1").arg(value);
    const QStringList seen = tstScaleItems(combo);
    // Cuts off the prompt and the separator in front and the entry for adding at the end: six
    // items leave the three scales from index 2 on.
    QCOMPARE(seen.mid(2, seen.size() - 3), expected);
    QCOMPARE(seen.at(1), QStringLiteral("-"));
    QCOMPARE(answerer.texts, warned ? QStringList{QStringLiteral("A escala inserida já existe.")} : QStringList());
    if (warned)
        QCOMPARE(answerer.titles.first(), QStringLiteral("Erro"));
    // After a cancel or a duplicate the chooser falls back to the prompt, so the entry for adding
    // does not stay selected. After a success the new scale is current.
    if (emitted < 0) {
        QCOMPARE(changed.count(), 0);
        QCOMPARE(combo->currentIndex(), 0);
    } else {
        QCOMPARE(changed.count(), 1);
        QCOMPARE(changed.first().first().toInt(), emitted);
        QCOMPARE(combo->currentData().toInt(), emitted);
        QCOMPARE(tstScaleItems(combo).first(), QStringLiteral("Selecione uma escala|"));
    }
}

// Supplies main() with the application object that widgets need. The moc file is included below
// because a Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstPdmvDefaultActions)
#include "tst_pdmvDefaultActions.moc"
