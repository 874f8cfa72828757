// The well task manager and the track task over a display of the real scripts: the areas each
// mode may hit, the track task working under the tip mode, the track menu (entries, states and
// signals, chosen through the menu seam), presses and selection, the filter tip, one overlay per
// display, skipped unknown tracks, the values under the cursor and the drawn highlights.
#include "goldenImage.h"
#include "pdmvTestWellScene.h"
#include "zornaTestUnits.h"

#include "maskArea.h"
#include "pdmvDisplayOverlayManager.h"
#include "pdmvInit.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvTaskWellLocator.h"
#include "pdmvTestArea.h"
#include "sgAxe.h"
#include "sgPlotArea.h"
#include "sgFixedGuideline.h"
#include "sgGuideline.h"
#include "tipArea.h"
#include "sgTip.h"
#include "sgTextBox.h"

#include <QAction>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>

#include <lua.hpp>

namespace {

// What the seam saw of the last menu, and the entry it chose (texts from the top).
struct TstMenuSeam
{
    // A path through the menu: each text is looked up in the submenu opened by the one before it.
    // Left empty, the menu is only recorded and nothing is chosen.
    QStringList choose;
    // Holds only the entries that open a submenu; menuStates() reads the plain entries itself.
    QMap<QString, bool> enabled;
    // Counts the menus since the last cleanup(), so 0 proves that a press opened none.
    int shown = 0;
};
// Shared by the whole program because the menu runner receives nothing but the menu and a
// position.
TstMenuSeam tstSeam;

// The text must match exactly, accents and trailing dots included. Looks at one level of the menu
// only and returns null when nothing fits.
QAction *tstFind(QMenu *menu, const QString &text)
{
    for (QAction *a : menu->actions())
        if (a->text() == text)
            return a;
    return nullptr;
}

// Takes the place of showing the menu: it notes the state, follows the path in tstSeam.choose and
// returns at once, so a click in a test comes back with the choice already made.
void tstRunMenu(QMenu *menu, const QPoint &)
{
    ++tstSeam.shown;
    // Only the last menu is kept, while the counter above goes on growing.
    tstSeam.enabled.clear();
    for (QAction *a : menu->actions()) {
        if (a->menu())
            tstSeam.enabled.insert(a->text(), a->isEnabled());
    }
    QMenu *current = menu;
    QAction *chosen = nullptr;
    // For "Inserir à direita", "Perfil" the first round finds the entry and steps into its
    // submenu, the second finds the leaf there. A text that is not found leaves both pointers null
    // for the rest of the walk, so a wrong path triggers nothing.
    for (const QString &text : tstSeam.choose) {
        chosen = current ? tstFind(current, text) : nullptr;
        current = chosen ? chosen->menu() : nullptr;
    }
    // Only an enabled leaf is triggered. A disabled entry, or a path that ends on a submenu, leads
    // to no signal.
    if (chosen && chosen->isEnabled() && !chosen->menu() && (!current || true))
        chosen->trigger();
}

// A multi-well display as far as the track task reaches it: wells with a header area each and
// no tracks.
class TstMultiWell : public PdmvMultiWellDisplay
{
public:
    TstMultiWell(PdmvGraphic *host, const QList<SgArea *> &headers)
        : PdmvMultiWellDisplay(host, nullptr, nullptr), m_headers(headers),
          m_axe("extendedMasterAxe", SgAxe::X_AXE, SgAxe::VERTICAL, true, "m")
    {
    }
    // The base class asks for a non-const pointer from a const method. The axis is a member and
    // dies with this object, so a caller must not delete it or keep it longer.
    SgAxe *masterAxe() const override { return const_cast<SgAxe *>(&m_axe); }
    SgAxe *extendedMasterAxe() const override { return const_cast<SgAxe *>(&m_axe); }
    SgAxe *extendedHMasterAxe() const override { return const_cast<SgAxe *>(&m_axe); }
    int numWells() const override { return m_headers.size(); }
    // QList::value() gives null for a well outside the list instead of asserting.
    SgArea *wellHeaderArea(int well) const override { return m_headers.value(well); }
    void setSelectedWell(int well) override { selectedWell = well; }
    // Starts at a number that no test expects as a well, so a call to setSelectedWell() can be
    // told from none.
    int selectedWell = -5;

private:
    // Borrowed: the areas belong to the graphic they were created on.
    QList<SgArea *> m_headers;
    SgAxe m_axe;
};

} // namespace

// There is no init(): each test builds the scene it needs with build(), and cleanup() drops it
// together with the state shared through tstSeam and the static hooks.
class TstPdmvTaskWellDisplay : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();

    void areaRules_data();
    void areaRules();
    void rightClickInsertsThroughTheMenu();
    void menuStates_data();
    void menuStates();
    void depthEntriesAtTheEnds();
    void moveAndRemoveSignals();
    void middlePressClearsTheSelection();
    void doubleClickEditsOnlyLogTracks();
    void selectionDisabledOutsideTheTipMode();
    void filterTipAnchor();
    void oneOverlayPerDisplay();
    void unknownTracksAreSkipped();
    void valuesUnderTheCursor();
    void noGraphicNoWellTasks();
    void wellHeadersOfAMultiWellDisplay();
    void masksAreDrawn_data();
    void masksAreDrawn();
    void locatorOverALogTrack();
    void locatorStopsBeyondTheDrawingLimit_data();
    void locatorStopsBeyondTheDrawingLimit();

private:
    bool build(const QStringList &tracks);
    // Null when the column has no track object, as for the unknown kind in
    // unknownTracksAreSkipped().
    SgArea *header(int column) const;
    // A press (and release) at the device centre of an area, through the graphic.
    void click(SgArea *area, int button);
    void moveTo(SgArea *area);
    // A depth and a log track in mode 2, the cursor moved over the log's plot area.
    pdmvTaskWellLocator *locatorOverLog(SgPlotArea **plot);
    QMap<QString, bool> actionStates();

    // Every area, track and task the tests hold as a bare pointer comes from this scene and is
    // gone after the next build() or cleanup().
    std::unique_ptr<PdmvTestWellScene> m_scene;
};

void TstPdmvTaskWellDisplay::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    // The runner is static, so it holds for the task of each scene built later. A test that
    // replaces it has to put this one back.
    PdmvTaskWellDisplay::setMenuRunner(&tstRunMenu);
}

void TstPdmvTaskWellDisplay::cleanup()
{
    m_scene.reset();
    tstSeam = TstMenuSeam();
    // The query set by filterTipAnchor() refers to local variables of that test, so it must not
    // survive into the next one.
    PdmvTaskWellDisplay::setFilterTextQuery(PdmvTaskWellDisplay::FilterTextQuery());
}

// Returns false instead of using QVERIFY, which would leave only this helper and let the test run
// on without a scene. Callers wrap the call in QVERIFY.
bool TstPdmvTaskWellDisplay::build(const QStringList &tracks)
{
    m_scene.reset(new PdmvTestWellScene);
    QString message;
    if (!m_scene->build(tracks, 400, 500, &message)) {
        qWarning("%s", qPrintable(message));
        return false;
    }
    return true;
}

SgArea *TstPdmvTaskWellDisplay::header(int column) const
{
    const PdmvWellDisplay::SharedTrack track = m_scene->display->track(column);
    return track ? track->headerArea() : nullptr;
}

void TstPdmvTaskWellDisplay::click(SgArea *area, int button)
{
    // Areas are measured in device coordinates with y upwards, while the graphic takes mouse
    // events in image coordinates; imagePoint() converts between them. Events sent straight to a
    // task or a task manager use device coordinates and skip this step.
    const QPoint p = m_scene->imagePoint(PdmvTestWellScene::centre(area));
    // Button 0 selects, 1 is the middle button and 2 opens the menu. The argument after it is true
    // for the press and false for the release.
    m_scene->graphic()->mouseButtonEvent(p.x(), p.y(), button, true, false, false, false);
    m_scene->graphic()->mouseButtonEvent(p.x(), p.y(), button, false, false, false, false);
}

void TstPdmvTaskWellDisplay::moveTo(SgArea *area)
{
    const QPoint p = m_scene->imagePoint(PdmvTestWellScene::centre(area));
    m_scene->graphic()->mouseMoveEvent(p.x(), p.y(), false, false, false);
}

// Each row names the complete set of areas that may be hit in its mode; every other area has to be
// off.
void TstPdmvTaskWellDisplay::areaRules_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QStringList>("interactive");
    const QStringList header{QStringLiteral("Header"), QStringLiteral("Subtitle")};
    const QStringList display{QStringLiteral("Display")};
    const QStringList wells{QStringLiteral("wellTracks1")};
    const QStringList overlay{QStringLiteral("generalPlotAreaOverlay")};
    QTest::newRow("pointer") << 0 << header;
    QTest::newRow("tip") << 1 << display;
    QTest::newRow("locator") << 2 << display;
    QTest::newRow("layer top") << 21 << wells;
    QTest::newRow("lithology top") << 22 << wells;
    QTest::newRow("marker top") << 23 << wells;
    QTest::newRow("datum") << 32 << wells;
    QTest::newRow("zoom in") << 3 << overlay;
    QTest::newRow("pan") << 7 << overlay;
    QTest::newRow("next zoom") << 11 << overlay;
    QTest::newRow("wheel zoom") << 28 << overlay;
}

void TstPdmvTaskWellDisplay::areaRules()
{
    QFETCH(int, mode);
    QFETCH(QStringList, interactive);
    QVERIFY(build({QStringLiteral("DepthTrack"), QStringLiteral("LogTrack")}));
    // The rule is applied directly and not through setInteraction(), so a row does not depend on a
    // task being installed for its mode.
    m_scene->tasks->applyAreaRule(mode);
    QSet<QString> names;
    for (SgArea *area : m_scene->graphic()->areas()) {
        const QString name = QString::fromStdString(area->name());
        names.insert(name);
        // Checked both ways: a named area must be on, and an area that is not named must be off.
        QVERIFY2(area->hasInteraction() == interactive.contains(name), qPrintable(name));
    }
    // Without this a misspelt name, or an area missing from the scene, would go unnoticed, since
    // the loop above looks only at areas that exist.
    for (const QString &name : interactive)
        QVERIFY2(names.contains(name), qPrintable(name));
}

void TstPdmvTaskWellDisplay::rightClickInsertsThroughTheMenu()
{
    QVERIFY(build({QStringLiteral("DepthTrack"), QStringLiteral("LogTrack"), QStringLiteral("LogTrack")}));
    PdmvWellTaskManager *tasks = m_scene->tasks;
    tasks->setInteraction(Sg::IM_TIP);
    QCOMPARE(tasks->currentMode(), int(Sg::IM_TIP));
    QSignalSpy inserted(tasks->trackTask(), &PdmvTaskWellDisplay::insertTrack);
    QSignalSpy selected(tasks->trackTask(), &PdmvTaskWellDisplay::trackSelected);
    // Set before the click, because the runner works through it while the press is being handled.
    tstSeam.choose = QStringList{QStringLiteral("Inserir à direita"), QStringLiteral("Perfil")};
    // A real right click on the canvas, at the second header.
    PdmvCanvas *canvas = m_scene->scroll->canvas();
    const QPoint widget = m_scene->imagePoint(PdmvTestWellScene::centre(header(1)));
    // Goes through Qt's event delivery to the canvas widget, unlike click(), which calls the
    // graphic. This also covers the mapping from the Qt button to the number the tasks get.
    QTest::mousePress(canvas, Qt::RightButton, Qt::NoModifier, widget);
    QTest::mouseRelease(canvas, Qt::RightButton, Qt::NoModifier, widget);
    QCOMPARE(tstSeam.shown, 1);
    QCOMPARE(inserted.size(), 1);
    // Inserting to the right of column 1 gives position 2. The last number is the well, which is
    // -1 outside a multi-well display.
    QCOMPARE(inserted.at(0), QList<QVariant>({2, QStringLiteral("LogTrack"), -1}));
    // The right press also selects the track it hits before an entry is chosen.
    QCOMPARE(selected.last(), QList<QVariant>({1, -1}));
    // The tip mode's rule is in force again.
    for (SgArea *area : m_scene->graphic()->areas()) {
        // The tip mode turns the headers off, yet the press reached one. The flags changed to find
        // it must be back as the mode set them once the click is over.
        if (area->name() == "Header")
            QVERIFY(!area->hasInteraction());
        if (area->name() == "Display")
            QVERIFY(area->hasInteraction());
    }
    QVERIFY(tasks->trackTask()->selectionMask());
}

QMap<QString, bool> TstPdmvTaskWellDisplay::actionStates()
{
    return tstSeam.enabled;
}

void TstPdmvTaskWellDisplay::menuStates_data()
{
    QTest::addColumn<QStringList>("tracks");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<bool>("enabled");
    // An entry is given either by its text or by its key in menuActions(), such as depthLeft or
    // editLogs.
    const QString depth = QStringLiteral("DepthTrack"), log = QStringLiteral("LogTrack");
    // The last remaining log track cannot be removed, whether it stands alone or beside a depth
    // track. A depth track can always go in these rows, and a log track can as long as another one
    // stays.
    QTest::newRow("remove log of depth+log") << QStringList{depth, log} << 1 << "Remover" << false;
    QTest::newRow("remove depth of depth+log") << QStringList{depth, log} << 0 << "Remover" << true;
    QTest::newRow("remove log of depth+log+log") << QStringList{depth, log, log} << 2 << "Remover" << true;
    QTest::newRow("remove depth of depth+log+log") << QStringList{depth, log, log} << 0 << "Remover" << true;
    QTest::newRow("remove single log") << QStringList{log} << 0 << "Remover" << false;
    QTest::newRow("remove log of log+log") << QStringList{log, log} << 0 << "Remover" << true;
    // A track cannot move beyond the first or the last column.
    QTest::newRow("move left of first") << QStringList{depth, log} << 0 << "Mover para esquerda" << false;
    QTest::newRow("move right of first") << QStringList{depth, log} << 0 << "Mover para direita" << true;
    QTest::newRow("move right of last") << QStringList{depth, log} << 1 << "Mover para direita" << false;
    QTest::newRow("move left of last") << QStringList{depth, log} << 1 << "Mover para esquerda" << true;
    // Nothing may be inserted on the outer side of a depth track at the edge of the display;
    // towards the inside it is allowed. A log track at the edge has no such limit.
    QTest::newRow("insert left of first depth") << QStringList{depth, log} << 0 << "Inserir à esquerda" << false;
    QTest::newRow("insert right of first depth") << QStringList{depth, log} << 0 << "Inserir à direita" << true;
    QTest::newRow("insert right of last depth") << QStringList{log, depth} << 1 << "Inserir à direita" << false;
    QTest::newRow("insert left of last depth") << QStringList{log, depth} << 1 << "Inserir à esquerda" << true;
    QTest::newRow("insert left of a log") << QStringList{log, log} << 0 << "Inserir à esquerda" << true;
    // The entries for a depth track are open only while the display has none, on whichever side it
    // would go.
    QTest::newRow("depth left with a depth track") << QStringList{depth, log} << 1 << "depthLeft" << false;
    QTest::newRow("depth right with a depth track") << QStringList{depth, log} << 1 << "depthRight" << false;
    QTest::newRow("depth left without") << QStringList{log, log} << 1 << "depthLeft" << true;
    QTest::newRow("log entries of a log") << QStringList{log} << 0 << "editLogs" << true;
    // For this entry false means that it is missing from the menu, not that it is shown disabled.
    QTest::newRow("no log entries on depth") << QStringList{depth, log} << 0 << "editLogs" << false;
}

void TstPdmvTaskWellDisplay::menuStates()
{
    QFETCH(QStringList, tracks);
    QFETCH(int, column);
    QFETCH(QString, entry);
    QFETCH(bool, enabled);
    QVERIFY(build(tracks));
    PdmvTaskWellDisplay *task = m_scene->tasks->trackTask();
    // The seam reads the keyed entries while the menu is up.
    QMap<QString, bool> keyed;
    bool present = false;
    // Wraps the usual runner so that the click is still counted. The lambda refers to local
    // variables, so it must be gone before the function returns.
    PdmvTaskWellDisplay::setMenuRunner([&](QMenu *menu, const QPoint &pos) {
        tstRunMenu(menu, pos);
        // The keyed actions are reached through the task, wherever they sit in the menu, including
        // inside submenus.
        for (auto it = task->menuActions().begin(); it != task->menuActions().end(); ++it)
            keyed.insert(it.key(), it.value()->isEnabled());
        // Plain top-level entries are taken by their text here; those that open a submenu are
        // already in tstSeam.enabled.
        for (QAction *a : menu->actions())
            if (a->text() == entry && !a->menu())
                keyed.insert(entry, a->isEnabled());
        present = keyed.contains(entry) || tstSeam.enabled.contains(entry);
    });
    m_scene->tasks->setInteraction(Sg::IM_TIP);
    click(header(column), 2);
    // Put back before the first check that can fail: a failing check returns at once and would
    // leave the lambda installed with dead references.
    PdmvTaskWellDisplay::setMenuRunner(&tstRunMenu);
    QCOMPARE(tstSeam.shown, 1);
    // The one case where absence is expected; it has to leave before the check for presence below.
    if (entry == QLatin1String("editLogs") && !enabled) {
        QVERIFY(!present);
        return;
    }
    QVERIFY2(present, qPrintable(entry));
    // An entry found by key or as a plain text is preferred; what is left can only be an entry
    // with a submenu.
    const bool state = keyed.contains(entry) ? keyed.value(entry) : tstSeam.enabled.value(entry);
    QCOMPARE(state, enabled);
}

void TstPdmvTaskWellDisplay::depthEntriesAtTheEnds()
{
    QVERIFY(build({QStringLiteral("LogTrack"), QStringLiteral("LogTrack"), QStringLiteral("LogTrack")}));
    PdmvTaskWellDisplay *task = m_scene->tasks->trackTask();
    QSignalSpy inserted(task, &PdmvTaskWellDisplay::insertTrack);
    m_scene->tasks->setInteraction(Sg::IM_TIP);
    // The same menu text leads to three kinds of track: left of the first column it is
    // LeftDepthTrack, right of the last RightDepthTrack, and between two tracks plain DepthTrack.
    tstSeam.choose = QStringList{QStringLiteral("Inserir à esquerda"), QStringLiteral("Profundidade")};
    click(header(0), 2);
    tstSeam.choose = QStringList{QStringLiteral("Inserir à direita"), QStringLiteral("Profundidade")};
    click(header(2), 2);
    tstSeam.choose = QStringList{QStringLiteral("Inserir à esquerda"), QStringLiteral("Profundidade")};
    click(header(1), 2);
    QCOMPARE(inserted.size(), 3);
    QCOMPARE(inserted.at(0), QList<QVariant>({0, QStringLiteral("LeftDepthTrack"), -1}));
    // Position 3 is one past the last of the three columns, so the new track goes at the end.
    QCOMPARE(inserted.at(1), QList<QVariant>({3, QStringLiteral("RightDepthTrack"), -1}));
    QCOMPARE(inserted.at(2), QList<QVariant>({1, QStringLiteral("DepthTrack"), -1}));
}

void TstPdmvTaskWellDisplay::moveAndRemoveSignals()
{
    QVERIFY(build({QStringLiteral("DepthTrack"), QStringLiteral("LogTrack"), QStringLiteral("LogTrack")}));
    PdmvTaskWellDisplay *task = m_scene->tasks->trackTask();
    QSignalSpy moved(task, &PdmvTaskWellDisplay::moveTrack);
    QSignalSpy removed(task, &PdmvTaskWellDisplay::removeTrack);
    QSignalSpy conf(task, &PdmvTaskWellDisplay::confLogs);
    m_scene->tasks->setInteraction(Sg::IM_TIP);
    tstSeam.choose = QStringList{QStringLiteral("Mover para esquerda")};
    click(header(1), 2);
    tstSeam.choose = QStringList{QStringLiteral("Mover para direita")};
    click(header(1), 2);
    // Column 2 can be removed because the log track in column 1 would remain.
    tstSeam.choose = QStringList{QStringLiteral("Remover")};
    click(header(2), 2);
    tstSeam.choose = QStringList{QStringLiteral("Configurar perfis...")};
    click(header(2), 2);
    QCOMPARE(moved.size(), 2);
    // Column, direction and well: -1 moves to the left, and the next signal has 1 for the right.
    // The column is the one the track has before the move.
    QCOMPARE(moved.at(0), QList<QVariant>({1, -1, -1}));
    QCOMPARE(moved.at(1), QList<QVariant>({1, 1, -1}));
    QCOMPARE(removed.size(), 1);
    QCOMPARE(removed.at(0), QList<QVariant>({2, -1}));
    QCOMPARE(conf.size(), 1);
    QCOMPARE(conf.at(0), QList<QVariant>({2, -1}));
}

void TstPdmvTaskWellDisplay::middlePressClearsTheSelection()
{
    QVERIFY(build({QStringLiteral("DepthTrack"), QStringLiteral("LogTrack")}));
    PdmvTaskWellDisplay *task = m_scene->tasks->trackTask();
    m_scene->tasks->setInteraction(Sg::IM_TIP);
    QSignalSpy selected(task, &PdmvTaskWellDisplay::trackSelected);
    click(header(1), 0);
    QCOMPARE(selected.last(), QList<QVariant>({1, -1}));
    QCOMPARE(m_scene->display->selectedTrack(), 1);
    click(header(1), 1);
    // -2 means that nothing is selected. It differs from -1, which stands for a well header
    // without a track.
    QCOMPARE(selected.last(), QList<QVariant>({-2, -1}));
    QVERIFY(!task->selectionMask());
    // Neither the left nor the middle button opens the menu.
    QCOMPARE(tstSeam.shown, 0);
}

void TstPdmvTaskWellDisplay::doubleClickEditsOnlyLogTracks()
{
    QVERIFY(build({QStringLiteral("DepthTrack"), QStringLiteral("LogTrack")}));
    PdmvTaskWellDisplay *task = m_scene->tasks->trackTask();
    m_scene->tasks->setInteraction(Sg::IM_TIP);
    QSignalSpy edit(task, &PdmvTaskWellDisplay::editLogs);
    const QPoint log = m_scene->imagePoint(PdmvTestWellScene::centre(header(1)));
    const QPoint depth = m_scene->imagePoint(PdmvTestWellScene::centre(header(0)));
    // Without a selection nothing happens.
    m_scene->graphic()->mouseDoubleClickEvent(log.x(), log.y(), 0, false, false, false);
    // The double click acts on the selected track, so the position alone is not enough.
    QCOMPARE(edit.size(), 0);
    click(header(1), 0);
    m_scene->graphic()->mouseDoubleClickEvent(log.x(), log.y(), 0, false, false, false);
    QCOMPARE(edit.size(), 1);
    QCOMPARE(edit.at(0), QList<QVariant>({1, -1}));
    // The depth track is selected now, so the double click that follows has a selection and is
    // refused for the kind of track alone.
    click(header(0), 0);
    m_scene->graphic()->mouseDoubleClickEvent(depth.x(), depth.y(), 0, false, false, false);
    QCOMPARE(edit.size(), 1);
}

void TstPdmvTaskWellDisplay::selectionDisabledOutsideTheTipMode()
{
    QVERIFY(build({QStringLiteral("DepthTrack"), QStringLiteral("LogTrack")}));
    PdmvWellTaskManager *tasks = m_scene->tasks;
    PdmvTaskWellDisplay *task = tasks->trackTask();
    tasks->setInteraction(Sg::IM_TIP);
    click(header(1), 0);
    QVERIFY(task->selectionMask());
    QVERIFY(task->selectionEnabled());
    // Choosing the tip mode again keeps the highlight.
    tasks->setInteraction(Sg::IM_TIP);
    // Repeating the current mode must not run through the steps of leaving it, which would drop
    // the highlight.
    QVERIFY(task->selectionMask());
    // Leaving the tip mode takes the highlight away and the selection with it.
    tasks->setInteraction(Sg::IM_NONE);
    // Mode 0 is really entered here: the well manager has a task for it. Without one the stack
    // would be empty and the current mode would read 1.
    QCOMPARE(tasks->currentMode(), int(Sg::IM_NONE));
    QVERIFY(!task->selectionMask());
    QVERIFY(!task->selectionEnabled());
    // Starts after the mode change, so the signals of the change itself are not counted and 0
    // means that the press emitted nothing.
    QSignalSpy selected(task, &PdmvTaskWellDisplay::trackSelected);
    click(header(1), 0);
    QVERIFY(!task->selectionMask());
    QCOMPARE(selected.size(), 0);
    // Hovering still works, over the headers only.
    moveTo(header(1));
    QVERIFY(task->hoverMask());
    QCOMPARE(task->pickedArea(), header(1));
    // Back to tip: selection is on again.
    tasks->setInteraction(Sg::IM_TIP);
    // Only the ability to select returns; the track selected before the mode was left is not
    // checked here.
    QVERIFY(task->selectionEnabled());
}

void TstPdmvTaskWellDisplay::filterTipAnchor()
{
    QVERIFY(build({QStringLiteral("DepthTrack"), QStringLiteral("LogTrack")}));
    SgArea *logHeader = header(1);
    bool filtered = true;
    // Both variables are captured by reference, so setting filtered to false further down changes
    // the answer without installing another query.
    PdmvTaskWellDisplay::setFilterTextQuery([&](SgArea *area, int, int, SgPainter *) {
        return filtered && area == logHeader ? std::string("GR:RHOB") : std::string();
    });
    PdmvTaskWellDisplay *task = m_scene->tasks->trackTask();
    // In this mode the headers may be hit, so a plain move is enough to reach them.
    m_scene->tasks->setInteraction(Sg::IM_NONE);
    const QPoint c = m_scene->imagePoint(PdmvTestWellScene::centre(logHeader));
    m_scene->graphic()->mouseMoveEvent(c.x(), c.y(), false, false, false);
    QVERIFY(task->filterTip());
    QCOMPARE(QString::fromStdString(task->filterTip()->text()), QStringLiteral("Filtro: GR:RHOB"));
    const int ax = task->tipAnchorX(), ay = task->tipAnchorY();
    QVERIFY(ax >= 0 && ay >= 0);
    // A small move within the same header: the tip stays where it first appeared and does not
    // follow the cursor.
    m_scene->graphic()->mouseMoveEvent(c.x() + 3, c.y() + 2, false, false, false);
    QCOMPARE(task->tipAnchorX(), ax);
    QCOMPARE(task->tipAnchorY(), ay);
    // Off the filter: the tip goes and the anchor with it; back on, it anchors anew.
    moveTo(header(0));
    QVERIFY(!task->filterTip());
    // -1 marks "no anchor", and the first position over a filtered header replaces it. A stale
    // anchor would put the next tip at the old place.
    QCOMPARE(task->tipAnchorX(), -1);
    QCOMPARE(task->tipAnchorY(), -1);
    m_scene->graphic()->mouseMoveEvent(c.x() + 5, c.y() + 1, false, false, false);
    QVERIFY(task->filterTip());
    // Shows that the anchor is taken anew from the cursor and not remembered from the first visit,
    // which was 5 pixels further left.
    QCOMPARE(task->tipAnchorX(), c.x() + 5);
    filtered = false;
    // Leaves the header first, so that coming back counts as a new entry and the query's new
    // answer is used.
    moveTo(header(0));
    m_scene->graphic()->mouseMoveEvent(c.x(), c.y(), false, false, false);
    // The hover highlight does not depend on the filter: with no filter text the mask still comes
    // and only the tip is missing.
    QVERIFY(task->hoverMask());
    QVERIFY(!task->filterTip());
    QCOMPARE(task->tipAnchorX(), -1);
}

void TstPdmvTaskWellDisplay::oneOverlayPerDisplay()
{
    QVERIFY(build({QStringLiteral("DepthTrack"), QStringLiteral("LogTrack")}));
    PdmvTaskWellDisplay *task = m_scene->tasks->trackTask();
    PdmvDisplayOverlayManager *manager = m_scene->display->overlayManager();
    // Counted with the task's own overlay already in it, since the scene set the display on the
    // task.
    const int overlays = manager->overlays().size();
    PdmvDisplayOverlay *first = task->overlay();
    QVERIFY(first);
    QVERIFY(manager->overlays().contains(first));
    // Setting the same display again must keep the overlay; a second one would stay behind in the
    // manager, as the task remembers only one.
    task->setWellDisplay(m_scene->display);
    QCOMPARE(task->overlay(), first);
    QCOMPARE(manager->overlays().size(), overlays);
    m_scene->tasks->setInteraction(Sg::IM_NONE);
    moveTo(header(1));
    QVERIFY(task->hoverMask());
    // Taken while the hover mask is up, because the mask is an area of the graphic too.
    const int areas = int(m_scene->graphic()->areas().size());
    // A null display detaches the task: its overlay leaves the manager, and the mask leaves the
    // graphic, which accounts for the one area less.
    task->setWellDisplay(QSharedPointer<PdmvWellDisplay>());
    QVERIFY(!task->overlay());
    QVERIFY(!task->hoverMask());
    QCOMPARE(manager->overlays().size(), overlays - 1);
    QCOMPARE(int(m_scene->graphic()->areas().size()), areas - 1);
    task->setWellDisplay(m_scene->display);
    QCOMPARE(manager->overlays().size(), overlays);
}

void TstPdmvTaskWellDisplay::unknownTracksAreSkipped()
{
    QVERIFY(build({QStringLiteral("DepthTrack"), QStringLiteral("LogTrack")}));
    {
        // A track of a kind the program does not know, in front of the others.
        LuaEnv *env = m_scene->host->luaEnv();
        QString message;
        // Lua counts from 1, so the new entry becomes column 0 and pushes the depth track to
        // column 1 and the log track to column 2.
        QVERIFY2(env->doString(QStringLiteral("table.insert(SceneDisplay.tracks, 1, {kindKey = 'classBetweenLayers'})"),
                               QStringLiteral("test"), &message),
                 qPrintable(message));
    }
    QCOMPARE(m_scene->display->trackListByTemplate(QString()).size(), 3);
    // The unknown track keeps its place as a null entry, so the column numbers still match the
    // positions in the script. Whoever walks the list has to check for null.
    QVERIFY(!m_scene->display->trackListByTemplate(QString()).at(0));
    PdmvTaskWellDisplay *task = m_scene->tasks->trackTask();
    QSignalSpy selected(task, &PdmvTaskWellDisplay::trackSelected);
    QSignalSpy inserted(task, &PdmvTaskWellDisplay::insertTrack);
    m_scene->tasks->setInteraction(Sg::IM_TIP);
    tstSeam.choose = QStringList{QStringLiteral("Inserir à esquerda"), QStringLiteral("Perfil")};
    click(header(2), 2);
    QCOMPARE(selected.last(), QList<QVariant>({2, -1}));
    QCOMPARE(inserted.size(), 1);
    // Inserting to the left of column 2 gives position 2. Had the unknown track been dropped from
    // the count, it would be 1.
    QCOMPARE(inserted.at(0), QList<QVariant>({2, QStringLiteral("LogTrack"), -1}));
    // Selecting the unknown column is still reported, but with no header area there is nothing to
    // highlight.
    task->selectTrack(0, -1);
    QVERIFY(!task->selectionMask());
    QCOMPARE(selected.last(), QList<QVariant>({0, -1}));
}

void TstPdmvTaskWellDisplay::valuesUnderTheCursor()
{
    QVERIFY(build({QStringLiteral("DepthTrack"), QStringLiteral("LogTrack")}));
    PdmvWellTaskManager *tasks = m_scene->tasks;
    tasks->setInteraction(Sg::IM_TIP);
    QSignalSpy values(tasks, &PdmvWellTaskManager::mousePositionChanged);
    SgArea *plot = m_scene->display->track(1)->plotArea();
    QVERIFY(plot);
    moveTo(plot);
    QCOMPARE(values.size(), 1);
    const double index = values.at(0).at(0).toDouble();
    // The bounds exclude 0, which is what the signal carries when nothing is under the cursor.
    QVERIFY2(index > 1000 && index < 2000, qPrintable(QString::number(index)));
    // Over the margin only the overlay is there: nothing.
    const QImage *image = m_scene->graphic()->painter()->screenImage();
    // Two pixels from the left edge of the image, halfway down.
    m_scene->graphic()->mouseMoveEvent(2, image->height() / 2, false, false, false);
    QCOMPARE(values.size(), 2);
    // The signal is sent even without a hit, with 0 and two empty lists, so a receiver can clear
    // what it showed before.
    QCOMPARE(values.at(1).at(0).toDouble(), 0.0);
    QVERIFY(values.at(1).at(1).value<std::vector<double>>().empty());
    QVERIFY(values.at(1).at(2).value<std::vector<QString>>().empty());
}

void TstPdmvTaskWellDisplay::noGraphicNoWellTasks()
{
    PdmvCanvas canvas;
    PdmvGraphic host(&canvas);
    // The host has loaded no script. The cast gives the null pointer a type, so that the
    // constructor for a single well display is meant.
    PdmvWellTaskManager tasks(&host, static_cast<PdmvWellDisplay *>(nullptr));
    QVERIFY(!tasks.trackTask());
    QVERIFY(!tasks.taskFor(Sg::IM_NONE));
    // With no tasks installed a request is ignored: neither a mode nor a null task may end up on
    // the stacks.
    tasks.setInteraction(Sg::IM_ZOOM_IN);
    tasks.setInteraction(Sg::IM_TIP);
    QVERIFY(tasks.modeStack().empty());
    QVERIFY(tasks.taskStack().empty());
}

void TstPdmvTaskWellDisplay::wellHeadersOfAMultiWellDisplay()
{
    PdmvCanvas canvas;
    canvas.resize(200, 200);
    PdmvGraphic host(&canvas);
    QString message;
    QVERIFY2(host.loadScript(QStringLiteral("displayFunctions.lua"), &message), qPrintable(message));
    SgGraphic *g = host.graphic();
    canvas.setGraphic(g);
    // Divides the graphic into two headers side by side, the first up to this guideline and the
    // second from it.
    auto *middle = new SgFixedGuideline(g, g->leftGuideline(), 25);
    // Both headers carry the same name, so the well can only be found by comparing the areas
    // themselves.
    auto *first = new PdmvTestArea(g, "wellHeader", g->leftGuideline(), middle, g->bottomGuideline(), g->topGuideline());
    auto *second = new PdmvTestArea(g, "wellHeader", middle, g->rightGuideline(), g->bottomGuideline(), g->topGuideline());
    first->setInteraction(true);
    second->setInteraction(true);
    host.relayout();
    // Used without a manager, so the events below go straight to the task and take the device
    // coordinates of centre() unconverted.
    PdmvTaskWellDisplay task(g);
    QSharedPointer<TstMultiWell> display(new TstMultiWell(&host, {first, second}));
    task.setMultiWellDisplay(display);
    QSignalSpy selected(&task, &PdmvTaskWellDisplay::trackSelected);
    const QPoint p = PdmvTestWellScene::centre(second);
    // A right press, which on a track header would open the menu. On a well header it only
    // selects: -1 for no track, then the number of the well.
    task.mouseButtonEvent(p.x(), p.y(), 2, true, false, false, false);
    QCOMPARE(selected.last(), QList<QVariant>({-1, 1}));
    QCOMPARE(display->selectedWell, 1);
    QCOMPARE(tstSeam.shown, 0);
    // One well and nothing matched: that well.
    QSharedPointer<TstMultiWell> single(new TstMultiWell(&host, {first}));
    task.setMultiWellDisplay(single);
    // The point lies over the second header, which this display does not have. No header matches,
    // and the only well, number 0, is chosen.
    task.mouseButtonEvent(p.x(), p.y(), 0, true, false, false, false);
    QCOMPARE(selected.last(), QList<QVariant>({-1, 0}));
    // The task is declared before both displays and is destroyed after these pointers, so it lets
    // go of the display here.
    task.setMultiWellDisplay(QSharedPointer<TstMultiWell>());
}

void TstPdmvTaskWellDisplay::masksAreDrawn_data()
{
    QTest::addColumn<bool>("selection");
    QTest::addColumn<int>("alpha");
    // Out of 255: the hover highlight covers about a quarter, the selection about a half.
    QTest::newRow("hover") << false << 64;
    QTest::newRow("selection") << true << 128;
}

void TstPdmvTaskWellDisplay::masksAreDrawn()
{
    QFETCH(bool, selection);
    QFETCH(int, alpha);
    QVERIFY(build({QStringLiteral("DepthTrack"), QStringLiteral("LogTrack")}));
    SgArea *depthHeader = header(0);
    const QPoint probe = m_scene->imagePoint(PdmvTestWellScene::centre(depthHeader)) + QPoint(0, 6);
    // The colour has to be read before the first mouse move, as the masks are blended over it.
    const QColor before = m_scene->image().pixelColor(probe);
    m_scene->tasks->setInteraction(Sg::IM_TIP);
    // Sent to the manager and therefore in device coordinates, unlike the click below, which
    // converts them for the graphic.
    m_scene->tasks->mouseMoveEvent(PdmvTestWellScene::centre(depthHeader).x(),
                                   PdmvTestWellScene::centre(depthHeader).y(), false, false, false);
    if (selection)
        click(depthHeader, 0);
    PdmvTaskWellDisplay *task = m_scene->tasks->trackTask();
    QVERIFY(selection ? bool(task->selectionMask()) : bool(task->hoverMask()));
    const QImage image = m_scene->image();
    const QColor after = image.pixelColor(probe);
    // Ordinary alpha blending in integers over the colour 50, 100, 255. With a red of 255
    // underneath and alpha 64 the result is (50 * 64 + 255 * 191) / 255 = 203. The checks allow 2
    // for a different rounding in the painter.
    auto blend = [alpha](int under, int over) { return (over * alpha + under * (255 - alpha)) / 255; };
    QVERIFY2(std::abs(after.red() - blend(before.red(), 50)) <= 2, qPrintable(after.name()));
    QVERIFY2(std::abs(after.green() - blend(before.green(), 100)) <= 2, qPrintable(after.name()));
    QVERIFY2(std::abs(after.blue() - blend(before.blue(), 255)) <= 2, qPrintable(after.name()));
    QString message;
    const QString golden = selection ? QStringLiteral("trackMaskSelection.png") : QStringLiteral("trackMaskHover.png");
    // The probe tests a single pixel; the stored image also covers where the mask lies and how far
    // it reaches.
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/") + golden, &message, 24, 0.01),
             qPrintable(message));
}

// The class is complete at this point, so main() can stand before the remaining definitions. The
// moc include still has to come at the end.
QTEST_MAIN(TstPdmvTaskWellDisplay)
// Mode 2 is the well locator: over a log track it shows the depth tip at the cursor's depth.
pdmvTaskWellLocator *TstPdmvTaskWellDisplay::locatorOverLog(SgPlotArea **plot)
{
    *plot = nullptr;
    // On failure the locator is null and *plot stays null, so callers check both before using
    // either.
    if (!build({QStringLiteral("DepthTrack"), QStringLiteral("LogTrack")}))
        return nullptr;
    auto *locator = dynamic_cast<pdmvTaskWellLocator *>(m_scene->tasks->taskFor(Sg::IM_LOCATOR));
    m_scene->tasks->setInteraction(Sg::IM_LOCATOR);
    *plot = static_cast<SgPlotArea *>(m_scene->display->track(1)->plotArea());
    // Without a plot area the cursor is not moved and the locator has nothing to show.
    if (*plot)
        moveTo(*plot);
    return locator;
}

void TstPdmvTaskWellDisplay::locatorOverALogTrack()
{
    SgPlotArea *plot = nullptr;
    pdmvTaskWellLocator *locator = locatorOverLog(&plot);
    QVERIFY(locator && plot);
    QVERIFY(locator->shown());
    QCOMPARE(locator->area(), plot);
    QVERIFY(!locator->tips().empty());
    SgTip *depthTip = locator->tips().front();
    QVERIFY(depthTip);
    QVERIFY(locator->tipTransformation(depthTip));
    const QPoint p = PdmvTestWellScene::centre(plot);
    double depth = 0;
    std::vector<double> values;
    // Works out the depth a second time from the plot area itself, at the point the cursor was
    // moved to, in device coordinates. The tip must agree with it.
    QVERIFY(plot->processEvent(p.x(), p.y(), &depth, &values, m_scene->graphic()->painter()));
    QCOMPARE(depthTip->y(), depth);
    // Without scrolling nothing is moved into the view.
    QCOMPARE(locator->movedTips(), 0);
}

void TstPdmvTaskWellDisplay::locatorStopsBeyondTheDrawingLimit_data()
{
    // Device rows (upwards) of the cursor from the limit guideline's row.
    QTest::addColumn<int>("rows");
    QTest::addColumn<bool>("shown");
    // Device y grows upwards, so a negative offset lies below the limit, on the side that is
    // drawn.
    QTest::newRow("below the limit, where the area draws") << -5 << true;
    // The limit row itself still belongs to the drawn part.
    QTest::newRow("on the limit row") << 0 << true;
    QTest::newRow("above the limit, cut away") << 5 << false;
}

// An area drawn up to a limit guideline (the tracks under a fixed header) has no locator over
// the rows it does not draw; the locator shown before is taken away.
void TstPdmvTaskWellDisplay::locatorStopsBeyondTheDrawingLimit()
{
    QFETCH(int, rows);
    QFETCH(bool, shown);
    SgPlotArea *plot = nullptr;
    pdmvTaskWellLocator *locator = locatorOverLog(&plot);
    QVERIFY(locator && plot);
    // Makes sure that the locator is up before the limit is set; the row above the limit then
    // shows that it is removed and not merely never shown.
    QVERIFY(locator->shown());
    // Owned by the graphic.
    auto *limit = new SgGuideline(m_scene->graphic(), 0, 0.5);
    const QPoint centre = PdmvTestWellScene::centre(plot);
    // Puts the limit on the row of the plot's centre, in place of the position given to the
    // constructor, so that the offsets of the rows count from there.
    limit->setPixelPos(centre.y());
    plot->setLimitGuideline(limit);
    // The offset is added in device coordinates, before the conversion; added to the image point
    // it would go the other way.
    const QPoint cursor = m_scene->imagePoint(centre + QPoint(0, rows));
    m_scene->graphic()->mouseMoveEvent(cursor.x(), cursor.y(), false, false, false);
    QCOMPARE(locator->shown(), shown);
    // The area goes together with the locator and must not go on pointing at the plot once nothing
    // is shown.
    QCOMPARE(locator->area(), shown ? plot : nullptr);
    plot->setLimitGuideline(nullptr);
    // Without the limit the same place has the locator again.
    m_scene->graphic()->mouseMoveEvent(cursor.x(), cursor.y(), false, false, false);
    // The cursor is at the same point as before, so only the limit can have hidden the locator.
    QVERIFY(locator->shown());
}

#include "tst_pdmvTaskWellDisplay.moc"
