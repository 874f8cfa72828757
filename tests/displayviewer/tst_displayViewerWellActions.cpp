// The well viewer's track editing on the real display: which actions the selected track
// enables, where inserts go, the depth track's name after removals and moves, refused kinds,
// the status texts and when they are recomputed, the cursor text, the datum, and the state the
// organiser saves and reopens.
#include "projectTreeFixture.h"
#include "zornaTestUnits.h"

#include "displayViewerWellWidget.h"
#include "pdmvDatumComboButton.h"
#include "pdmvInit.h"
#include "pdmvLogTrack.h"
#include "pdmvStyleIndexStyle.h"
#include "pdmvStyleManager.h"
#include "pdmvWellDisplay.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

namespace {

// Ids passed to viewerAction(). These six are the actions whose enabling follows the selected
// track; otherActionsKeepTheirState covers 0, 2, 5, 6, 7 and 8, which completes the range 0 to 11.
enum { ManageLogs = 1, Insert = 3, InsertDepth = 4, Remove = 9, MoveLeft = 10, MoveRight = 11 };

// Template names from left to right. A null display gives an empty list and a null track gives
// "?", so a comparison fails with a readable value instead of crashing.
QStringList templatesOf(DisplayViewerWellWidget &viewer)
{
    QStringList names;
    const QSharedPointer<PdmvWellDisplay> display = viewer.wellDisplay();
    for (int i = 0; display && i < display->numTracks(); ++i) {
        const PdmvWellDisplay::SharedTrack track = display->track(i);
        names << (track ? track->templateName() : QStringLiteral("?"));
    }
    return names;
}

// Each track's logs by curve name, "|" between tracks.
QString logsOf(DisplayViewerWellWidget &viewer)
{
    QStringList tracks;
    const QSharedPointer<PdmvWellDisplay> display = viewer.wellDisplay();
    for (int i = 0; display && i < display->numTracks(); ++i) {
        QStringList names;
        const PdmvWellDisplay::SharedTrack track = display->track(i);
        // A track that is not a log track still adds an empty piece, so positions stay aligned: a
        // depth track followed by GR and RHOB reads "|GR|RHOB". An empty log track looks the same
        // as a depth track here, so tests that care compare templatesOf() too.
        if (auto *log = qobject_cast<PdmvLogTrack *>(track.data())) {
            for (const PdmvCurveDim &dim : log->curveList())
                names << (dim.curve ? dim.curve->name() : QString());
        }
        tracks << names.join(QLatin1Char(','));
    }
    return tracks.join(QLatin1Char('|'));
}

// Runs a slot without arguments by its name. invokeMethod returns false for an unknown name, which
// fails the test, but QVERIFY returns only from this helper, so the caller's next lines still run.
void call(DisplayViewerWellWidget &viewer, const char *slot)
{
    QVERIFY(QMetaObject::invokeMethod(&viewer, slot));
}

// Tells the viewer which column is selected through its trackSelected slot. The tests pass a
// negative column for "nothing selected".
void select(DisplayViewerWellWidget &viewer, int column)
{
    QVERIFY(QMetaObject::invokeMethod(&viewer, "trackSelected", Q_ARG(int, column)));
}

// "move c o", "remove c", "insert c Template", "select c".
void runOps(DisplayViewerWellWidget &viewer, const QStringList &ops)
{
    // Each operation works on the layout left by the one before it, so its columns count from that
    // state. The second number of "move" is an offset and not a target: "move 1 1" takes column 1
    // to column 2, and "move 1 -1" takes it to column 0. A word that matches no branch is skipped,
    // and the results of invokeMethod are not checked.
    for (const QString &op : ops) {
        const QStringList parts = op.split(QLatin1Char(' '));
        const int column = parts.value(1).toInt();
        if (parts.at(0) == QLatin1String("move"))
            QMetaObject::invokeMethod(&viewer, "moveTrack", Q_ARG(int, column), Q_ARG(int, parts.value(2).toInt()));
        else if (parts.at(0) == QLatin1String("remove"))
            QMetaObject::invokeMethod(&viewer, "removeTrack", Q_ARG(int, column));
        else if (parts.at(0) == QLatin1String("insert"))
            QMetaObject::invokeMethod(&viewer, "insertTrack", Q_ARG(int, column), Q_ARG(QString, parts.value(2)));
        else if (parts.at(0) == QLatin1String("select"))
            select(viewer, column);
    }
}

} // namespace

// Each test builds its own viewer over a fresh project fixture and drives it through slots called
// by name, then checks the display, the actions, the viewer's dynamic properties or the number of
// signals sent.
class TstDisplayViewerWellActions : public QObject
{
    Q_OBJECT

private slots:
    // QtTest runs initTestCase once, and init and cleanup around every test function and every
    // data row. A function ending in _data supplies the rows of the test with the same name.
    void initTestCase();
    void init();
    void cleanup();

    void enabling_data();
    void enabling();
    void otherActionsKeepTheirState();
    void insertColumn_data();
    void insertColumn();
    void refusedInsertChangesNothing_data();
    void refusedInsertChangesNothing();
    void depthTrackNames_data();
    void depthTrackNames();
    void moveRightOfLastIsClamped();
    void properties();
    void toolBarAndMenuOrder();
    void datumButtonStartsAtTheWellsDatum();
    void statusRecomputation_data();
    void statusRecomputation();
    void indexChangesRecomputeOnce();
    void statusTexts();
    void cursorText_data();
    void cursorText();
    void datumGoesToEveryIndexStyle();
    void displayWithoutWellHidesActions();
    void stateRoundTrip();
    void wellRemovedWhileShown();

private:
    // Builds a viewer for the named curves. A null well means the fixture's w1 unless withWell is
    // false, which opens the display with no well at all.
    std::unique_ptr<DisplayViewerWellWidget> viewer(const QStringList &curveNames,
                                                    const QVariantMap &state = QVariantMap(),
                                                    const PdmSharedWell &well = PdmSharedWell(), bool withWell = true);

    // Project, data manager and wells that the viewers work on. A test's viewer is a local
    // variable, so it is destroyed when the test function returns, before cleanup() releases the
    // fixture.
    std::unique_ptr<ProjectTreeFixture> m_f;
};

void TstDisplayViewerWellActions::initTestCase()
{
    // When a check fails here QtTest skips all the test functions, so they can rely on both the
    // units and the display configuration being loaded.
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
}

void TstDisplayViewerWellActions::init()
{
    // Rebuilt for every row because tests change the project itself: they set w1's datum, change
    // index units and even remove the well.
    m_f = buildProjectTreeFixture(false);
}

void TstDisplayViewerWellActions::cleanup()
{
    m_f.reset();
}

std::unique_ptr<DisplayViewerWellWidget> TstDisplayViewerWellActions::viewer(const QStringList &curveNames,
                                                                             const QVariantMap &state,
                                                                             const PdmSharedWell &well, bool withWell)
{
    QList<PdmSharedCurve> curves;
    for (const QString &name : curveNames) {
        // run1 is searched first and deep only when run1 has no such curve, so a name present in
        // both comes from run1. Naming curves from both groups gives a display with two indexes.
        PdmSharedCurve curve = m_f->run1->curve(name);
        if (!curve)
            curve = m_f->deep->curve(name);
        curves << curve;
    }
    auto v = std::make_unique<DisplayViewerWellWidget>(m_f->root, m_f->dm, nullptr, nullptr, nullptr, QString(),
                                                       withWell ? (well ? well : m_f->w1) : PdmSharedWell(), curves,
                                                       state, nullptr);
    // Without a display there is nothing to set up. The viewer is still returned so that the test
    // can report loadError().
    if (v->wellDisplay())
        v->setupDisplay();
    return v;
}

void TstDisplayViewerWellActions::enabling_data()
{
    // Two curves open as three columns: the depth track at 0, GR at 1 and RHOB at 2. The
    // operations run first, then the column is selected, with -1 for no selection.
    QTest::addColumn<QStringList>("curves");
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<int>("column");
    // insert, left, right, remove, insert depth, manage logs
    QTest::addColumn<QList<bool>>("enabled");

    const QStringList two{QStringLiteral("GR"), QStringLiteral("RHOB")};
    // Column 0 cannot move left. Inserting and managing logs are off on a depth track that has
    // neighbours, and a second depth track cannot be inserted while one exists.
    QTest::newRow("depth first, selected") << two << QStringList() << 0
                                           << QList<bool>{false, false, true, true, false, false};
    QTest::newRow("log selected") << two << QStringList() << 1 << QList<bool>{true, true, true, true, false, true};
    // Differs from the row above only in "move right", which is off because column 2 is the last
    // of three.
    QTest::newRow("last log selected") << two << QStringList() << 2
                                       << QList<bool>{true, true, false, true, false, true};
    // With the depth track and one other, only the depth track can go.
    QTest::newRow("depth and one log, log selected")
        << QStringList{QStringLiteral("GR")} << QStringList() << 1 << QList<bool>{true, true, false, false, false, true};
    // The move gives GR, depth. With no selection the last column decides about inserting, and
    // here it is a depth track, so "insert" is off like everything else.
    QTest::newRow("nothing selected, last is depth")
        << QStringList{QStringLiteral("GR")} << QStringList{QStringLiteral("move 0 1")} << -1
        << QList<bool>{false, false, false, false, false, false};
    // Removing column 1 leaves the depth track alone. Inserting must then be possible, otherwise
    // the user could never add a track again from these actions.
    QTest::newRow("nothing selected, lone depth")
        << QStringList{QStringLiteral("GR")} << QStringList{QStringLiteral("remove 1")} << -1
        << QList<bool>{true, false, false, false, false, false};
    // With the depth track removed, GR is at column 0 and RHOB at 1. This is the one row in which
    // inserting a depth track is enabled.
    QTest::newRow("no depth track") << two << QStringList{QStringLiteral("remove 0")} << 0
                                    << QList<bool>{true, false, true, true, true, true};
}

void TstDisplayViewerWellActions::enabling()
{
    QFETCH(QStringList, curves);
    QFETCH(QStringList, ops);
    QFETCH(int, column);
    QFETCH(QList<bool>, enabled);
    auto v = viewer(curves);
    QVERIFY2(v->wellDisplay(), qPrintable(v->loadError()));
    runOps(*v, ops);
    select(*v, column);
    // The order follows the "enabled" column of the data and not the numeric ids; changing one
    // without the other would check the wrong actions.
    const QList<int> ids{Insert, MoveLeft, MoveRight, Remove, InsertDepth, ManageLogs};
    for (int k = 0; k < ids.size(); ++k) {
        QAction *action = v->viewerAction(ids.at(k));
        QVERIFY(action);
        QVERIFY2(action->isEnabled() == enabled.at(k), qPrintable(action->text()));
    }
}

void TstDisplayViewerWellActions::otherActionsKeepTheirState()
{
    auto v = viewer({QStringLiteral("GR")});
    // Even ids are switched on and odd ones off, so 0, 2, 6 and 8 are enabled and 5 and 7
    // disabled. With both states present, a selection that wrongly enabled or disabled one of them
    // would show.
    for (int id : {0, 2, 5, 6, 7, 8})
        v->viewerAction(id)->setEnabled(id % 2 == 0);
    // A log track and then the depth track, so both kinds of selection pass over the other
    // actions.
    select(*v, 1);
    select(*v, 0);
    for (int id : {0, 2, 5, 6, 7, 8})
        QCOMPARE(v->viewerAction(id)->isEnabled(), id % 2 == 0);
}

void TstDisplayViewerWellActions::insertColumn_data()
{
    // A column of -2 means that nothing is selected, and the new track then goes after the last
    // one. Otherwise it takes the selected column and pushes the track there to the right.
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("slot");
    QTest::addColumn<QStringList>("templates");
    const QString log = QStringLiteral("LogTrack");
    // From two log tracks without a depth track.
    QTest::newRow("log, nothing selected yet") << -2 << QStringLiteral("addLogTrack") << QStringList{log, log, log};
    QTest::newRow("log at the selected column") << 1 << QStringLiteral("addLogTrack") << QStringList{log, log, log};
    // The name of an inserted depth track depends on where it lands: LeftDepthTrack at column 0,
    // RightDepthTrack at the end and plain DepthTrack in between.
    QTest::newRow("depth at the first column")
        << 0 << QStringLiteral("addDepthTrack") << QStringList{QStringLiteral("LeftDepthTrack"), log, log};
    QTest::newRow("depth after the last")
        << -2 << QStringLiteral("addDepthTrack") << QStringList{log, log, QStringLiteral("RightDepthTrack")};
    QTest::newRow("depth in the middle")
        << 1 << QStringLiteral("addDepthTrack") << QStringList{log, QStringLiteral("DepthTrack"), log};
    QTest::newRow("lithology at the selected column")
        << 1 << QStringLiteral("addLithoTrack") << QStringList{log, QStringLiteral("LitoTrack"), log};
    QTest::newRow("ihc at the selected column")
        << 1 << QStringLiteral("addIhcTrack") << QStringList{log, QStringLiteral("IhcTrack"), log};
    QTest::newRow("markers after the last")
        << -2 << QStringLiteral("addMarkerTrack") << QStringList{log, log, QStringLiteral("MarkerTrack")};
}

void TstDisplayViewerWellActions::insertColumn()
{
    QFETCH(int, column);
    QFETCH(QString, slot);
    QFETCH(QStringList, templates);
    auto v = viewer({QStringLiteral("GR"), QStringLiteral("RHOB")});
    // The viewer opens with a depth track at column 0. Removing it leaves GR and RHOB, so the rows
    // can insert a depth track of their own.
    runOps(*v, {QStringLiteral("remove 0")});
    QCOMPARE(logsOf(*v), QStringLiteral("GR|RHOB"));
    // The add slots take no column and use the current selection, so it has to be set before the
    // call.
    select(*v, column);
    // Created after the removal and the selection, so it counts only what the insert sends.
    QSignalSpy changed(v.get(), &DisplayViewerWidget::displayChanged);
    call(*v, slot.toLatin1().constData());
    QCOMPARE(templatesOf(*v), templates);
    QCOMPARE(changed.size(), 1);
    // The new track is selected.
    QCOMPARE(v->wellDisplay()->selectedTrack(), column < 0 ? templates.size() - 1 : column);
}

void TstDisplayViewerWellActions::refusedInsertChangesNothing_data()
{
    // Three tracks are shown, so columns 0 to 3 accept an insert, 3 meaning after the last; 4 is
    // the first one outside. The unknown kind uses the valid column 1, so only the kind can be the
    // reason for refusing it.
    QTest::addColumn<QString>("slot");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("type");
    // A kind nobody knows, and columns outside the display.
    QTest::newRow("unknown kind") << QString() << 1 << QStringLiteral("NoSuchTrack");
    QTest::newRow("past the end") << QString() << 4 << QStringLiteral("LogTrack");
    QTest::newRow("negative column") << QString() << -1 << QStringLiteral("LogTrack");
}

void TstDisplayViewerWellActions::refusedInsertChangesNothing()
{
    QFETCH(QString, slot);
    QFETCH(int, column);
    QFETCH(QString, type);
    auto v = viewer({QStringLiteral("GR"), QStringLiteral("RHOB")});
    select(*v, 1);
    const QStringList before = templatesOf(*v);
    const QString logsBefore = logsOf(*v);
    QSignalSpy changed(v.get(), &DisplayViewerWidget::displayChanged);
    if (slot.isEmpty()) {
        QMetaObject::invokeMethod(v.get(), "insertTrack", Q_ARG(int, column), Q_ARG(QString, type));
    } else {
        select(*v, column);
        call(*v, slot.toLatin1().constData());
    }
    // Names and logs are both compared, since a swap of two log tracks would leave the names
    // equal. The signal count shows that a refused insert does not report a change either.
    QCOMPARE(templatesOf(*v), before);
    QCOMPARE(logsOf(*v), logsBefore);
    QCOMPARE(changed.size(), 0);
}

void TstDisplayViewerWellActions::depthTrackNames_data()
{
    // Removing or moving any track can change the place of the depth track, and its template name
    // must follow. The rows start from the depth track at column 0, followed by the logs.
    QTest::addColumn<QStringList>("curves");
    QTest::addColumn<QStringList>("ops");
    QTest::addColumn<QStringList>("templates");
    const QString log = QStringLiteral("LogTrack");
    const QStringList two{QStringLiteral("GR"), QStringLiteral("RHOB")};
    QTest::newRow("moved into the middle")
        << two << QStringList{QStringLiteral("move 0 1")} << QStringList{log, QStringLiteral("DepthTrack"), log};
    // The move gives GR, depth, RHOB. Removing GR puts the depth track first without moving it
    // directly, so it must be renamed from DepthTrack to LeftDepthTrack.
    QTest::newRow("log left of the middle depth removed")
        << two << QStringList{QStringLiteral("move 0 1"), QStringLiteral("remove 0")}
        << QStringList{QStringLiteral("LeftDepthTrack"), log};
    // Two steps of one column each: the depth track goes from 0 to 1 and then from 1 to 2, the
    // last place.
    QTest::newRow("moved last") << two << QStringList{QStringLiteral("move 0 1"), QStringLiteral("move 1 1")}
                                << QStringList{log, log, QStringLiteral("RightDepthTrack")};
    // A depth track with no neighbours is both first and last, and takes the neutral name.
    QTest::newRow("left alone") << QStringList{QStringLiteral("GR")}
                                << QStringList{QStringLiteral("move 0 1"), QStringLiteral("remove 0")}
                                << QStringList{QStringLiteral("DepthTrack")};
    // Column 3 is after the last, giving depth, GR, RHOB, depth. Removing GR updates only the
    // first depth track, so the second keeps the name DepthTrack although it is last.
    QTest::newRow("only the first of two")
        << two << QStringList{QStringLiteral("insert 3 DepthTrack"), QStringLiteral("remove 1")}
        << QStringList{QStringLiteral("LeftDepthTrack"), log, QStringLiteral("DepthTrack")};
    // The second move undoes the first, so remove 0 takes the depth track away and the update must
    // cope with finding none.
    QTest::newRow("left depth removed: nothing to fix")
        << two << QStringList{QStringLiteral("move 0 1"), QStringLiteral("move 1 -1"), QStringLiteral("remove 0")}
        << QStringList{log, log};
}

void TstDisplayViewerWellActions::depthTrackNames()
{
    QFETCH(QStringList, curves);
    QFETCH(QStringList, ops);
    QFETCH(QStringList, templates);
    auto v = viewer(curves);
    runOps(*v, ops);
    QCOMPARE(templatesOf(*v), templates);
}

void TstDisplayViewerWellActions::moveRightOfLastIsClamped()
{
    auto v = viewer({QStringLiteral("GR"), QStringLiteral("RHOB")});
    // The slot is called directly, although the action is disabled on the last column, so the slot
    // itself has to keep the track in range.
    select(*v, 2);
    call(*v, "moveRight");
    QCOMPARE(logsOf(*v), QStringLiteral("|GR|RHOB"));
    QVERIFY(!v->viewerAction(MoveRight)->isEnabled());
    QVERIFY(v->viewerAction(MoveLeft)->isEnabled());
    // The current column is the last one: "Mover para esquerda" moves that track.
    call(*v, "moveLeft");
    QCOMPARE(logsOf(*v), QStringLiteral("|RHOB|GR"));
}

void TstDisplayViewerWellActions::properties()
{
    auto v = viewer({QStringLiteral("GR")});
    QCOMPARE(v->property("className").toString(), QStringLiteral("DisplayViewerWellWidget"));
    // Titles are built from the well's name in the fixture, W1. The tip carries it as well, and is
    // empty when the viewer has no well, as displayWithoutWellHidesActions checks.
    QCOMPARE(v->property("solo").toString(), QStringLiteral("W1"));
    QCOMPARE(v->property("shared").toString(), QStringLiteral("W1"));
    QCOMPARE(v->property("tip").toString(), QStringLiteral("Visualizador de perfis: W1."));
    QCOMPARE(v->toolBar()->windowTitle(), QStringLiteral("Visualizador de poços"));
    QCOMPARE(v->toolBar()->objectName(), QStringLiteral("wellViewerDisplayToolBar"));
    QCOMPARE(v->menu()->objectName(), QStringLiteral("wellViewerDisplayMenu"));
}

void TstDisplayViewerWellActions::toolBarAndMenuOrder()
{
    auto v = viewer({QStringLiteral("GR")});
    PdmvDatumComboButton *datum = v->datumButton();
    QVERIFY(datum);
    // The viewer's own part follows the standard tools and one separator.
    const auto ownPart = [](const QList<QAction *> &actions) {
        QList<QAction *> own;
        bool afterSeparator = false;
        for (QAction *action : actions) {
            // Testing the flag before updating it leaves the first separator out. Any later
            // separator would be collected like an action, so an extra one would make the lists
            // differ.
            if (afterSeparator)
                own << action;
            afterSeparator = afterSeparator || action->isSeparator();
        }
        return own;
    };
    QStringList bar;
    // The datum button is itself an entry in both action lists. It is recognised by its pointer,
    // so the order can be checked without depending on its text.
    const QList<QAction *> barActions = ownPart(v->toolBar()->actions());
    for (QAction *action : barActions)
        bar << (action == datum ? QStringLiteral("<datum>") : action->text());
    QCOMPARE(bar, (QStringList{QStringLiteral("Gerenciar colunas"), QStringLiteral("Gerenciar perfis"),
                               QStringLiteral("Configurar perfis"), QStringLiteral("Inserir"), QStringLiteral("Marcador"),
                               QStringLiteral("Remover"), QStringLiteral("Mover para esquerda"),
                               QStringLiteral("Mover para direita"), QStringLiteral("<datum>")}));
    QStringList menu;
    const QList<QAction *> menuActions = ownPart(v->menu()->actions());
    for (QAction *action : menuActions)
        menu << (action == datum ? QStringLiteral("<datum>") : action->text());
    // The same entries as the tool bar, except that "Marcador" comes before "Inserir" here.
    QCOMPARE(menu, (QStringList{QStringLiteral("Gerenciar colunas"), QStringLiteral("Gerenciar perfis"),
                                QStringLiteral("Configurar perfis"), QStringLiteral("Marcador"), QStringLiteral("Inserir"),
                                QStringLiteral("Remover"), QStringLiteral("Mover para esquerda"),
                                QStringLiteral("Mover para direita"), QStringLiteral("<datum>")}));
    // "Inserir" opens a submenu with one entry for each kind of track.
    QMenu *inserts = v->viewerAction(Insert)->menu();
    QVERIFY(inserts);
    QStringList sub;
    for (QAction *action : inserts->actions())
        sub << action->text();
    QCOMPARE(sub, (QStringList{QStringLiteral("Inserir profundidade"), QStringLiteral("Inserir perfil"),
                               QStringLiteral("Inserir litologia"), QStringLiteral("Inserir IHC"),
                               QStringLiteral("Inserir marcadores")}));
    // The standard tools come first, the same in both.
    QVERIFY(!v->toolBar()->actions().first()->isSeparator());
    // The same pointer is expected, so the two share one action object and not merely two with
    // equal text.
    QCOMPARE(v->toolBar()->actions().first(), v->menu()->actions().first());
}

void TstDisplayViewerWellActions::datumButtonStartsAtTheWellsDatum()
{
    // The viewer is built here and not by viewer(), because the well's datum has to be set before
    // construction and the spy attached before setupDisplay().
    m_f->w1->setWorkDatum(PdmDepthVisualizationMode(PdmDepthVisualizationMode::RotaryTable, false));
    auto v = std::make_unique<DisplayViewerWellWidget>(m_f->root, m_f->dm, nullptr, nullptr, nullptr, QString(), m_f->w1,
                                                       QList<PdmSharedCurve>{m_f->run1->curve(QStringLiteral("GR"))},
                                                       QVariantMap(), nullptr);
    QSignalSpy changed(v.get(), &DisplayViewerWidget::displayChanged);
    QVERIFY(v->setupDisplay());
    // Taking over the well's datum during setup is not an edit, so it must not report a changed
    // display.
    QCOMPARE(changed.size(), 0);
    QCOMPARE(v->datumButton()->datumMode().datum(), qint32(PdmDepthVisualizationMode::RotaryTable));
    PdmvStyleIndexStyle *style = v->wellDisplay()->styleManager()->indexStyles().first();
    bool found = false;
    // workDatum() tells through found whether the style holds a datum at all, which is checked
    // separately from the value.
    QCOMPARE(style->workDatum(&found).datum(), qint32(PdmDepthVisualizationMode::RotaryTable));
    QVERIFY(found);
    // A choice on the button goes to the display.
    v->datumButton()->setDatumMode(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, false));
    QCOMPARE(style->workDatum(&found).datum(), qint32(PdmDepthVisualizationMode::SeaLevel));
    QCOMPARE(changed.size(), 1);
}

void TstDisplayViewerWellActions::statusRecomputation_data()
{
    // The second column is the number of status updates expected: changes of unit, datum or
    // vertical depth affect the status texts, while sampling and decimals do not.
    QTest::addColumn<int>("attribute");
    QTest::addColumn<int>("recomputed");
    QTest::newRow("work unit") << int(PdmStyle::WorkUnit) << 1;
    QTest::newRow("work datum") << int(PdmStyle::WorkDatum) << 1;
    QTest::newRow("verticalised") << int(PdmStyle::WorkTvd) << 1;
    QTest::newRow("sample detection") << int(PdmStyle::SampleDetection) << 0;
    QTest::newRow("decimals") << int(PdmStyle::DimensionDigits) << 0;
}

void TstDisplayViewerWellActions::statusRecomputation()
{
    QFETCH(int, attribute);
    QFETCH(int, recomputed);
    auto v = viewer({QStringLiteral("GR")});
    PdmvStyleManager *styles = v->wellDisplay()->styleManager();
    QVERIFY(styles && !styles->indexStyles().isEmpty());
    QSignalSpy status(v.get(), &DisplayViewerWidget::updateDisplayStatus);
    // Emits the style's signal directly, without changing any value, so that only the viewer's
    // reaction to the attribute is measured.
    emit styles->indexStyles().first()->styleChanged(PdmStyle::Style(attribute), 0);
    QCOMPARE(status.size(), recomputed);
}

void TstDisplayViewerWellActions::indexChangesRecomputeOnce()
{
    // Two numeric groups shown; setupDisplay twice must not double the connections.
    auto v = viewer({QStringLiteral("GR"), QStringLiteral("DT")});
    // viewer() has already called setupDisplay() once. If this second call connected the indexes
    // again, each change below would give two updates instead of one.
    v->setupDisplay();
    QSignalSpy status(v.get(), &DisplayViewerWidget::updateDisplayStatus);
    m_f->deep->index().objectCast<PdmNumericIndex>()->setUnit(Unit(QStringLiteral("ft")));
    QCOMPARE(status.size(), 1);
    // Cleared between the steps so that each count of 1 belongs to a single change.
    status.clear();
    m_f->run1->index().objectCast<PdmNumericIndex>()->setMeasureDatum(PdmDepthVisualizationMode::RotaryTable, true);
    QCOMPARE(status.size(), 1);
    status.clear();
    // Entering the viewer recomputes the status even when nothing in the project has changed.
    v->enterEventSlot();
    QCOMPARE(status.size(), 1);
}

void TstDisplayViewerWellActions::statusTexts()
{
    auto v = viewer({QStringLiteral("GR")});
    // Both texts start empty; the complaints appear only after a datum is chosen that the well and
    // the curve group cannot be converted to.
    QCOMPARE(v->property("displayError").toString(), QString());
    QCOMPARE(v->property("displayWarning").toString(), QString());
    // The slot is found by name and argument types, so the type named in Q_ARG must match its
    // parameter.
    QMetaObject::invokeMethod(v.get(), "changeWorkDatum",
                              Q_ARG(PdmDepthVisualizationMode, PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, false)));
    QCOMPARE(v->property("displayError").toString(), QStringLiteral("Informações de datum vertical do poço W1 incompletas."));
    QCOMPARE(v->property("displayWarning").toString(),
             QStringLiteral("O datum vertical do grupo de curvas W1::RUN1, não está configurado."));
    // The well's datum completed: the well's paragraph goes once the well says so.
    m_f->w1->setIsLand(false);
    m_f->w1->setBathymetry(50.0, Unit(QStringLiteral("m")));
    m_f->w1->setRotaryTable(20.0, Unit(QStringLiteral("m")));
    QCOMPARE(v->property("displayError").toString(), QString());
}

void TstDisplayViewerWellActions::cursorText_data()
{
    // Values and names are paired by position, and numbers are written with two decimals: 1234.5
    // gives 1234.50 and 45.2 gives 45.20.
    QTest::addColumn<double>("x");
    QTest::addColumn<QList<double>>("y");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("text");
    // Without values even the depth is left out, and the text is empty.
    QTest::newRow("no values") << 1234.5 << QList<double>() << QStringList() << QString();
    QTest::newRow("depth only") << 1234.5 << QList<double>{45.2} << QStringList() << QStringLiteral("Profundidade = 1234.50");
    // The value 7.0 has an empty name and is dropped from the text.
    QTest::newRow("named and unnamed") << 1234.5 << QList<double>{45.2, 7.0}
                                       << QStringList{QStringLiteral("GR"), QString()}
                                       << QStringLiteral("Profundidade = 1234.50 GR = 45.20");
    // RHOB has no value at its position, so the text ends after GR.
    QTest::newRow("more names than values") << 1000.0 << QList<double>{1.0}
                                            << QStringList{QStringLiteral("GR"), QStringLiteral("RHOB")}
                                            << QStringLiteral("Profundidade = 1000.00 GR = 1.00");
}

void TstDisplayViewerWellActions::cursorText()
{
    QFETCH(double, x);
    QFETCH(QList<double>, y);
    QFETCH(QStringList, names);
    QFETCH(QString, text);
    auto v = viewer({QStringLiteral("GR")});
    // A text set beforehand makes the row that expects an empty result meaningful: the property
    // must have been overwritten, not just never set.
    v->setProperty("currentPosition", QStringLiteral("antes"));
    QSignalSpy status(v.get(), &DisplayViewerWidget::updateDisplayStatus);
    v->setWellCurrentPositionProperty(x, std::vector<double>(y.begin(), y.end()),
                                      std::vector<QString>(names.begin(), names.end()));
    QCOMPARE(v->property("currentPosition").toString(), text);
    // The status is announced once for every cursor position, also when the text comes out empty.
    QCOMPARE(status.size(), 1);
}

void TstDisplayViewerWellActions::datumGoesToEveryIndexStyle()
{
    auto v = viewer({QStringLiteral("GR"), QStringLiteral("DT")});
    PdmvStyleManager *styles = v->wellDisplay()->styleManager();
    // GR and DT belong to different curve groups, so there is one index style for each. With a
    // single style the loop below would prove little.
    QCOMPARE(styles->indexStyles().size(), 2);
    QSignalSpy changed(v.get(), &DisplayViewerWidget::displayChanged);
    const PdmDepthVisualizationMode seaTvd(PdmDepthVisualizationMode::SeaLevel, true);
    QMetaObject::invokeMethod(v.get(), "changeWorkDatum", Q_ARG(PdmDepthVisualizationMode, seaTvd));
    for (PdmvStyleIndexStyle *style : styles->indexStyles()) {
        bool found = false;
        const PdmDepthVisualizationMode datum = style->workDatum(&found);
        QVERIFY(found);
        QCOMPARE(datum.datum(), qint32(PdmDepthVisualizationMode::SeaLevel));
        QVERIFY(datum.isVertical());
    }
    QCOMPARE(v->property("currentDatum").toString(), datumDescription(PdmDepthVisualizationMode::SeaLevel, true));
    // One report for the whole choice, not one for each style changed.
    QCOMPARE(changed.size(), 1);
    // The well keeps no work datum of the viewer's.
    QVERIFY(!m_f->w1->workDatum());
}

void TstDisplayViewerWellActions::displayWithoutWellHidesActions()
{
    // The display is still created from the GR curve; only the well is left out.
    auto v = viewer({QStringLiteral("GR")}, QVariantMap(), PdmSharedWell(), false);
    QVERIFY2(v->wellDisplay(), qPrintable(v->loadError()));
    QVERIFY(v->toolBar()->isEnabled());
    // Covers every action id from 0 to 11. The actions are hidden while the tool bar itself stays
    // enabled.
    for (int id = 0; id < 12; ++id) {
        QAction *action = v->viewerAction(id);
        QVERIFY(action);
        QVERIFY(!action->isVisible());
    }
    QVERIFY(!v->datumButton()->isVisible());
    QCOMPARE(v->property("tip").toString(), QString());
}

void TstDisplayViewerWellActions::stateRoundTrip()
{
    auto v = viewer({QStringLiteral("GR"), QStringLiteral("RHOB"), QStringLiteral("DT")});
    // With nothing selected the empty log track goes to the end: depth, GR, RHOB, DT, empty.
    select(*v, -2);
    call(*v, "addLogTrack");
    // The first move swaps GR and RHOB, giving depth, RHOB, GR, DT, empty. The second takes the
    // depth track to column 1, giving RHOB, depth, GR, DT, empty.
    runOps(*v, {QStringLiteral("move 1 1"), QStringLiteral("move 0 1")});
    const QStringList templates = templatesOf(*v);
    const QString logs = logsOf(*v);
    QCOMPARE(templates, (QStringList{QStringLiteral("LogTrack"), QStringLiteral("DepthTrack"), QStringLiteral("LogTrack"),
                                     QStringLiteral("LogTrack"), QStringLiteral("LogTrack")}));
    // The empty piece after RHOB is the depth track, and the one at the end is the empty log
    // track, which has to survive saving as well.
    QCOMPARE(logs, QStringLiteral("RHOB||GR|DT|"));
    const QVariantMap state = v->saveStateAttributes();
    QCOMPARE(state.value(QStringLiteral("nTrack")).toInt(), 5);
    // Curves and tag are copied out now because the viewer is destroyed before the second one is
    // built, so nothing can come from a display that is still alive.
    const QList<PdmSharedCurve> curves = v->curves();
    const int tag = v->wellDisplay()->tagId();
    v.reset();

    QList<PdmSharedCurve> given = curves;
    auto again = std::make_unique<DisplayViewerWellWidget>(m_f->root, m_f->dm, nullptr, nullptr, nullptr, QString(),
                                                           m_f->w1, given, state, nullptr);
    // setupDisplay() is not called on this viewer: the layout must already be restored by the
    // constructor from the saved state.
    QVERIFY2(again->wellDisplay(), qPrintable(again->loadError()));
    QCOMPARE(templatesOf(*again), templates);
    QCOMPARE(logsOf(*again), logs);
    QCOMPARE(again->wellDisplay()->tagId(), tag);
    // The same map again, but for the tracks' own numbers, which a new display draws anew.
    QVariantMap written = again->saveStateAttributes();
    QVariantMap saved = state;
    for (QVariantMap *map : {&written, &saved}) {
        // keys() returns a separate list, so removing entries from the map does not disturb the
        // loop.
        for (const QString &key : map->keys()) {
            if (key.endsWith(QLatin1String("_id")))
                map->remove(key);
        }
    }
    // Collecting the keys instead of comparing whole maps makes a failure name the attributes that
    // differ.
    QStringList differing;
    for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
        if (written.value(it.key()) != it.value())
            differing << it.key();
    }
    QCOMPARE(differing, QStringList());
    // The loop above goes through the saved keys only; this comparison also catches keys that
    // appear only in the second map.
    QCOMPARE(written.keys(), saved.keys());
}

void TstDisplayViewerWellActions::wellRemovedWhileShown()
{
    auto v = viewer({QStringLiteral("GR"), QStringLiteral("DT")});
    // The viewer is really shown and exposed before the well goes, so the removal meets a display
    // that is on screen.
    v->resize(800, 600);
    v->show();
    QVERIFY(QTest::qWaitForWindowExposed(v.get()));
    QVERIFY(m_f->root->removeWell(PdmWellHandle(m_f->w1), m_f->dm));
    // The display lets the well's curves go; the viewer keeps working on what is left.
    QVERIFY(v->curves().isEmpty());
    // From here on each kind of use is tried once on the viewer without its well: status, datum,
    // track editing, cursor text, painting and saving. Most steps have no expected value; they
    // must simply run to the end.
    v->enterEventSlot();
    QMetaObject::invokeMethod(v.get(), "changeWorkDatum",
                              Q_ARG(PdmDepthVisualizationMode, PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, true)));
    select(*v, 1);
    call(*v, "addLogTrack");
    runOps(*v, {QStringLiteral("move 0 1"), QStringLiteral("remove 2")});
    v->setWellCurrentPositionProperty(1000.0, {1.0}, {QStringLiteral("GR")});
    v->repaint();
    const QVariantMap state = v->saveStateAttributes();
    // The saved state must not name curves of the removed well, so every track's curve list is
    // empty.
    for (auto it = state.cbegin(); it != state.cend(); ++it) {
        if (it.key().endsWith(QLatin1String("_curves")))
            QCOMPARE(it.value().toString(), QString());
    }
    // Destroyed explicitly, so that taking the viewer down after the removal is part of the test
    // while the fixture still exists.
    v.reset();
}

// Provides main() with the application object that widgets need. The class with Q_OBJECT is
// declared in this source file, which is why the .moc file is included after it.
QTEST_MAIN(TstDisplayViewerWellActions)
#include "tst_displayViewerWellActions.moc"
