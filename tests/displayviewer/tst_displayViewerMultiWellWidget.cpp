// The multi-well viewer over the configuration's display script: its names, the actions the
// selected track enables, track insertion, removal and moves with the depth tracks named by
// place, the vertical datum, a removed well rebuilding the display without it, and the state
// written and read back.
#include "sgScale.h"
#include "pdmvGraphic.h"
#include "multiWellFixture.h"
#include "zornaTestUnits.h"

#include "displayViewerMultiWellWidget.h"
#include "pdmvDatumComboButton.h"
#include "pdmvInit.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvScaleComboBox.h"
#include "pdmvStyleIndexStyle.h"
#include "pdmvStyleManager.h"
#include "pdmvTemplateWriter.h"
#include "pdmvTrack.h"

#include "pdmCurve.h"
#include "pdmProject.h"
#include "sgAxe.h"

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <QComboBox>
#include <QDataStream>
#include <QFile>
#include <QTemporaryDir>
#include <QMenu>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

// Builds viewers over a small project tree and checks them through their calls, properties and
// signals. Before each test init() makes a new fixture holding W1 and W2 and adds W3; viewer()
// turns a list of such wells, and if wanted a saved state, into a widget. Units and configuration
// are loaded once, in initTestCase(), which also routes the viewers' warnings into m_messages, so
// a test can tell a silent refusal from a warned one. Methods ending in _data fill the rows for
// the test of the same name. Most tests then read the result from the viewer's multi-well display,
// where wells and columns count from 0.
typedef QList<QPair<QString, QString>> TstMessages;

// Qt Test finds the tests by their being private slots. It calls init() and cleanup() around each
// one, and for a test with data around each row, so no row sees the changes of another.
class TstDisplayViewerMultiWellWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void names_data();
    void names();
    void toolBar();
    void wellCountEnablesDatumAndPositions();
    void enabledActions_data();
    void enabledActions();
    void scaleList_data();
    void scaleList();
    void insertion_data();
    void insertion();
    void depthTrackTakesTheNameOfItsPlace_data();
    void depthTrackTakesTheNameOfItsPlace();
    void adjustDatum_data();
    void adjustDatum();
    void clearDatum();
    void cursorText_data();
    void cursorText();
    void statusOnlyForIndexAttributes_data();
    void statusOnlyForIndexAttributes();
    void workingDatum_data();
    void workingDatum();
    void correspondingTracks_data();
    void correspondingTracks();
    void removedGroupDropsItsIndexStyle();
    void workDatumGoesToEveryIndexStyle();
    void removedWellRebuildsWithoutIt();
    void removedWellNotShownChangesNothing();
    void stateRoundTrip();
    void depthLabelsKeepTheirFormat();
    void layersDrawActionAppliesAndIsSaved();
    void nothingGivenBuildsNothingSilently();
    void failedBuildWarnsAndDisables();
    void templateSavedFromTheChosenWell();

private:
    // The caller owns the viewer. A test keeps it in a local variable, so it is destroyed before
    // cleanup() releases the project it shows.
    std::unique_ptr<DisplayViewerMultiWellWidget> viewer(const QList<PdmSharedWell> &wells,
                                                         const QVariantMap &state = QVariantMap());
    // Gives a well's tracks in display order as "type:template name", such as "0:LeftDepthTrack".
    // Comparing two such lists checks number, order, type and name at once, but not which curves
    // the tracks show.
    QStringList templates(PdmvMultiWellDisplay *display, int well);

    // Owns the project, with its root, data manager and wells; made anew for each test.
    std::unique_ptr<ProjectTreeFixture> m_f;
    // W3 is built from the fixture by a separate call, so it is kept here and let go before m_f.
    PdmSharedWell m_w3;
    // Title and text of each warning since the last init(), in the order they came.
    TstMessages m_messages;
};

void TstDisplayViewerMultiWellWidget::initTestCase()
{
    // New displays of several wells keep the order given (no order dialog).
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString error;
    // If units or configuration fail to load, initTestCase() fails and Qt Test runs none of the
    // test functions.
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    // The sink is set for the class and not for one viewer, so it also catches a warning raised
    // inside a constructor, as failedBuildWarnsAndDisables() needs. It captures this, which is
    // valid because the test object lives through the whole run.
    DisplayViewerMultiWellWidget::setMessageSink([this](QWidget *, const QString &title, const QString &text) {
        m_messages << qMakePair(title, text);
    });
}

void TstDisplayViewerMultiWellWidget::init()
{
    // The fixture must exist before W3, which is built from it a few lines down.
    m_f = buildProjectTreeFixture(false);
    m_messages.clear();
    // W3: a depth track and two logs.
    m_w3 = multiWellFixtureW3(m_f.get());
}

void TstDisplayViewerMultiWellWidget::cleanup()
{
    // Drops the test's own hold on W3 before the fixture that it was built from goes away.
    m_w3.clear();
    m_f.reset();
}

std::unique_ptr<DisplayViewerMultiWellWidget> TstDisplayViewerMultiWellWidget::viewer(const QList<PdmSharedWell> &wells,
                                                                                       const QVariantMap &state)
{
    return multiWellFixtureViewer(m_f.get(), wells, state);
}

QStringList TstDisplayViewerMultiWellWidget::templates(PdmvMultiWellDisplay *display, int well)
{
    QStringList names;
    for (const PdmvMultiWellDisplay::SharedTrack &track : display->trackListByTemplate(well, QString()))
        names << QStringLiteral("%1:%2").arg(track->type()).arg(track->templateName());
    return names;
}

// One well is shown by its name, several by their number. The tip lists all the names in either
// case.
void TstDisplayViewerMultiWellWidget::names_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("tip");
    QTest::newRow("one well") << 1 << QStringLiteral("W1") << QStringLiteral("Vizualizador multipoços: W1.");
    QTest::newRow("three wells") << 3 << QStringLiteral("3 poços")
                                 << QStringLiteral("Vizualizador multipoços: W1, W2, W3.");
}

void TstDisplayViewerMultiWellWidget::names()
{
    QFETCH(int, count);
    QFETCH(QString, shown);
    QFETCH(QString, tip);
    // mid(0, count) takes the first wells of the list: 1 gives W1 alone, 3 gives all of them.
    const auto v = viewer(QList<PdmSharedWell>{m_f->w1, m_f->w2, m_w3}.mid(0, count));
    QVERIFY(v->multiWellDisplay());
    QCOMPARE(v->multiWellDisplay()->numWells(), count);
    QCOMPARE(v->property("className").toString(), QStringLiteral("DisplayViewerMultiWellWidget"));
    // "solo" and "shared" must hold the same text here; the full list of wells goes only into
    // "tip".
    QCOMPARE(v->property("solo").toString(), shown);
    QCOMPARE(v->property("shared").toString(), shown);
    QCOMPARE(v->property("tip").toString(), tip);
    QVERIFY(m_messages.isEmpty());
}

void TstDisplayViewerMultiWellWidget::toolBar()
{
    const auto v = viewer({m_f->w1, m_f->w2});
    QCOMPARE(v->toolBar()->windowTitle(), QStringLiteral("Visualizador de múltiplos poços"));
    QCOMPARE(v->toolBar()->objectName(), QStringLiteral("wellViewerDisplayToolBar"));
    QCOMPARE(v->menu()->objectName(), QStringLiteral("wellViewerDisplayMenu"));
    QVERIFY(v->toolBar()->isEnabled());
    QAction *header = v->fixedHeaderAction();
    QVERIFY(header && header->isCheckable());
    QCOMPARE(header->text(), QStringLiteral("Cabeçalho fixo"));
    QVERIFY(v->toolBar()->actions().contains(header));
    QVERIFY(v->menu()->actions().contains(header));
    // "Inserir" carries the kinds, "Definir Datum" the datum tools.
    QStringList kinds;
    // The texts are collected in menu order and compared as a whole list, so a missing, extra or
    // moved entry fails the test.
    for (QAction *action : v->viewerAction(DisplayViewerMultiWellWidget::InsertAct)->menu()->actions())
        kinds << action->text();
    QCOMPARE(kinds, (QStringList{"Inserir profundidade", "Inserir perfil", "Inserir litologia", "Inserir IHC",
                                 "Inserir marcadores", "Inserir imagem", "Inserir bioestratigrafia", "Inserir camadas"}));
    QStringList datum;
    for (QAction *action : v->viewerAction(DisplayViewerMultiWellWidget::DatumAct)->menu()->actions())
        datum << action->text();
    QCOMPARE(datum, (QStringList{"Definir Datum", "Editar Datum", "Limpar Datum"}));
    // The scale box ends the tool bar.
    QCOMPARE(v->toolBar()->widgetForAction(v->toolBar()->actions().last()), v->scaleBox()->comboBox());
    // The datum button and the fixed header action must be the same objects in tool bar and menu,
    // not copies, so that one state serves both places.
    QVERIFY(v->toolBar()->actions().contains(v->datumButton()));
    QVERIFY(v->menu()->actions().contains(v->datumButton()));
    // The standard tools come first, then the editing tools.
    QVERIFY(v->toolBar()->actions().size() > 20);
}

// A datum and well positions relate wells to each other, so both tools are off for one well and on
// for three. The ids in the loop at the end are those that enabledActions() reads as G, I, R, l
// and r.
void TstDisplayViewerMultiWellWidget::wellCountEnablesDatumAndPositions()
{
    const auto one = viewer({m_f->w1});
    QVERIFY(!one->viewerAction(DisplayViewerMultiWellWidget::DatumAct)->isEnabled());
    QVERIFY(!one->viewerAction(DisplayViewerMultiWellWidget::WellPositionsAct)->isEnabled());
    const auto three = viewer({m_f->w1, m_f->w2, m_w3});
    QVERIFY(three->viewerAction(DisplayViewerMultiWellWidget::DatumAct)->isEnabled());
    QVERIFY(three->viewerAction(DisplayViewerMultiWellWidget::WellPositionsAct)->isEnabled());
    // Until a track is chosen the track actions are off.
    for (const int id : {1, 4, 12, 13, 14})
        QVERIFY(!three->viewerAction(id)->isEnabled());
}

// Each row selects one column of one well and gives the six actions as a string: a letter where
// the action is on, a dash where it is off. The fifth place, Inserir profundidade, is off in every
// row; both wells already have a depth track.
void TstDisplayViewerMultiWellWidget::enabledActions_data()
{
    QTest::addColumn<int>("well");
    QTest::addColumn<int>("column");
    // Inserir, Remover, Mover para esquerda, Mover para direita, Inserir profundidade, Gerenciar perfis.
    QTest::addColumn<QString>("enabled");
    // W1, nothing chosen: depth, five logs, a marker and a layer column; W2, its GR chosen:
    // depth and that log.
    QTest::newRow("first depth track") << 0 << 0 << QStringLiteral("-R-r--");
    // A log between other tracks can be moved both ways, and its curves can be managed. The depth
    // track in column 0 allows neither insertion nor a move to the left.
    QTest::newRow("a log") << 0 << 1 << QStringLiteral("IRlr-G");
    QTest::newRow("the last log") << 0 << 5 << QStringLiteral("IRlr-G");
    QTest::newRow("the marker column") << 0 << 6 << QStringLiteral("IRlr--");
    // Column 7 is the last of W1's eight, so there is no move to the right.
    QTest::newRow("the last track") << 0 << 7 << QStringLiteral("IRl---");
    // Column -1 with a valid well stands for the space after its last track: there is nothing to
    // remove or move, but a track can still be inserted.
    QTest::newRow("after the last") << 0 << -1 << QStringLiteral("I-----");
    // W2 has only its depth track and this log. The log cannot be removed, and being last it moves
    // only to the left.
    QTest::newRow("the log of two") << 1 << 1 << QStringLiteral("I-l--G");
    QTest::newRow("the depth of two") << 1 << 0 << QStringLiteral("-R-r--");
    // With well -1 nothing is selected, and all six actions are off.
    QTest::newRow("no well") << -1 << -2 << QStringLiteral("------");
}

void TstDisplayViewerMultiWellWidget::enabledActions()
{
    QFETCH(int, well);
    QFETCH(int, column);
    QFETCH(QString, enabled);
    // Built directly and not through viewer(), because this test must pass a list of chosen
    // curves. W2's choice cuts it down to two tracks, while W1, with nothing chosen, shows all its
    // own.
    const auto v = std::make_unique<DisplayViewerMultiWellWidget>(
        m_f->root, m_f->dm, m_f->project->imageManager(), nullptr, nullptr, QString(),
        QList<PdmSharedWell>{m_f->w1, m_f->w2}, QList<PdmSharedSection>(), m_f->w2run1->curveList(),
        DisplayViewerMultiWellWidget::WellEntries(), DisplayViewerMultiWellWidget::WellEntries(), QVariantMap());
    // The rows rest on these counts: depth, five logs, markers and layers make eight for W1, depth
    // and one log make two for W2. If the fixture changes, this fails first and explains the rest.
    QCOMPARE(v->multiWellDisplay()->numTracks(0), 8);
    QCOMPARE(v->multiWellDisplay()->numTracks(1), 2);
    // The column comes first here and the well second, the reverse of display->track(well,
    // column).
    v->trackSelected(column, well);
    QString state;
    // letters and ids run in parallel: ids[i] is the action shown by letters[i], so 4 is I, 12 is
    // R, 13 is l, 14 is r, 3 is D and 1 is G. Both must be changed together.
    const QString letters = QStringLiteral("IRlrDG");
    const int ids[] = {4, 12, 13, 14, 3, 1};
    for (int i = 0; i < 6; ++i)
        state += v->viewerAction(ids[i])->isEnabled() ? letters.at(i) : QLatin1Char('-');
    QCOMPARE(state, enabled);
}

// The current scale is merged into a fixed list in rising order. 50 goes between 10 and 100, 1000
// is already there and is not doubled, 5 goes to the front, 10000 to the end, and 0 adds nothing.
void TstDisplayViewerMultiWellWidget::scaleList_data()
{
    QTest::addColumn<int>("current");
    QTest::addColumn<QList<int>>("scales");
    // The close-ups and the usual well-log scales.
    QTest::newRow("none") << 0 << QList<int>{10, 100, 200, 500, 1000, 2000, 5000};
    QTest::newRow("between") << 50 << QList<int>{10, 50, 100, 200, 500, 1000, 2000, 5000};
    QTest::newRow("listed") << 1000 << QList<int>{10, 100, 200, 500, 1000, 2000, 5000};
    QTest::newRow("above") << 10000 << QList<int>{10, 100, 200, 500, 1000, 2000, 5000, 10000};
    QTest::newRow("below") << 5 << QList<int>{5, 10, 100, 200, 500, 1000, 2000, 5000};
}

void TstDisplayViewerMultiWellWidget::scaleList()
{
    QFETCH(int, current);
    QFETCH(QList<int>, scales);
    QCOMPARE(DisplayViewerMultiWellWidget::scaleList(current), scales);
}

void TstDisplayViewerMultiWellWidget::insertion_data()
{
    QTest::addColumn<QString>("kind");
    // Tracks gained by the well, 1 or 0. The same number is expected of each of the two signals.
    QTest::addColumn<int>("added");
    // The number given by the track's type(), the same one that templates() puts before the colon.
    // It is not read when the kind is refused.
    QTest::addColumn<int>("type");
    QTest::newRow("a log track") << QStringLiteral("LogTrack") << 1 << 1;
    QTest::newRow("a lithology track") << QStringLiteral("LitoTrack") << 1 << 2;
    // A kind with no track is refused and changes nothing.
    QTest::newRow("an unknown kind") << QStringLiteral("NoTrack") << 0 << 0;
}

void TstDisplayViewerMultiWellWidget::insertion()
{
    QFETCH(QString, kind);
    QFETCH(int, added);
    QFETCH(int, type);
    const auto v = viewer({m_f->w1, m_w3});
    // The raw pointer is used again after the insertion, so the test relies on the track being
    // added to the same display, without a rebuild.
    PdmvMultiWellDisplay *display = v->multiWellDisplay().data();
    const QStringList before = templates(display, 1);
    const QStringList other = templates(display, 0);
    // Both spies are made after the viewer, so signals sent while it was being built are not
    // counted.
    QSignalSpy changed(v.get(), &DisplayViewerWidget::displayChanged);
    QSignalSpy geometry(v.get(), &DisplayViewerMultiWellWidget::geometryAltered);
    v->insertTrack(1, kind, 1);
    QCOMPARE(display->numTracks(1), before.size() + added);
    // An accepted insertion sends each signal once; a refused one sends neither, so nothing is
    // marked as changed.
    QCOMPARE(changed.size(), added);
    QCOMPARE(geometry.size(), added);
    // The other well's tracks must stay as they were: an insertion concerns one well only.
    QCOMPARE(templates(display, 0), other);
    if (added)
        QCOMPARE(display->track(1, 1)->type(), type);
    else
        QCOMPARE(templates(display, 1), before);
}

// A depth track's template name depends on where it stands: LeftDepthTrack in the first column,
// RightDepthTrack in the last, DepthTrack anywhere between. The type stays 0 throughout.
void TstDisplayViewerMultiWellWidget::depthTrackTakesTheNameOfItsPlace_data()
{
    // Number of columns to move, counted from column 0 to the right.
    QTest::addColumn<int>("offset");
    QTest::addColumn<QStringList>("order");
    // W3 starts with its depth track, then GR, RHOB and its marker and layer columns.
    QTest::newRow("to the middle") << 1
                                   << QStringList{"1:LogTrack", "0:DepthTrack", "1:LogTrack", "6:MarkerTrack",
                                                  "9:LayerTrack"};
    QTest::newRow("before the columns") << 2
                                        << QStringList{"1:LogTrack", "1:LogTrack", "0:DepthTrack", "6:MarkerTrack",
                                                       "9:LayerTrack"};
    QTest::newRow("to the end") << 4
                                << QStringList{"1:LogTrack", "1:LogTrack", "6:MarkerTrack", "9:LayerTrack",
                                               "0:RightDepthTrack"};
    // W3 has five tracks, so column 0 plus 7 is cut to column 4, and the result equals that of
    // offset 4.
    QTest::newRow("past the end") << 7
                                  << QStringList{"1:LogTrack", "1:LogTrack", "6:MarkerTrack", "9:LayerTrack",
                                                 "0:RightDepthTrack"};
}

void TstDisplayViewerMultiWellWidget::depthTrackTakesTheNameOfItsPlace()
{
    QFETCH(int, offset);
    QFETCH(QStringList, order);
    const auto v = viewer({m_f->w1, m_w3});
    PdmvMultiWellDisplay *display = v->multiWellDisplay().data();
    QCOMPARE(templates(display, 1),
             (QStringList{"0:LeftDepthTrack", "1:LogTrack", "1:LogTrack", "6:MarkerTrack", "9:LayerTrack"}));
    // The depth track is selected first, so the checks below can tell that the selection follows
    // the track when it moves.
    v->trackSelected(0, 1);
    // The arguments are column, offset and well.
    v->moveTrack(0, offset, 1);
    QCOMPARE(templates(display, 1), order);
    // The moved track is selected, clamped to the well's tracks.
    QCOMPARE(v->selectedColumn(), qMin(offset, 4));
    QCOMPARE(v->selectedWell(), 1);
    // In column 4, the last, moving right must be off; in columns 1 and 2 it is on. The actions
    // are thus brought up to date by the move itself, without a new selection.
    QCOMPARE(v->viewerAction(DisplayViewerMultiWellWidget::MoveRightAct)->isEnabled(), offset < 4);
    // And back to the front it is the left one again.
    v->moveTrack(v->selectedColumn(), -5, 1);
    QCOMPARE(templates(display, 1).first(), QStringLiteral("0:LeftDepthTrack"));
}

// Each entry pairs an axis with a depth. The first axis that belongs to a well makes that well the
// base, and a well without an entry takes the base's depth.
void TstDisplayViewerMultiWellWidget::adjustDatum_data()
{
    // The well whose depth track's axis is passed, entry by entry in step with depths.
    QTest::addColumn<QList<int>>("wells");
    QTest::addColumn<QList<double>>("depths");
    // Expected depth for each of the three wells, or an empty list when the call is refused.
    QTest::addColumn<QList<double>>("datum");
    QTest::addColumn<int>("base");
    // -1: an axis of no well.
    QTest::newRow("first and last well") << QList<int>{0, 2} << QList<double>{1200, 1300}
                                         << QList<double>{1200, 1200, 1300} << 0;
    // The first axis matches no well and is skipped together with its depth 5. W2 becomes the base
    // with 1400, W1 has no entry and takes 1400 too, and W3 keeps its own 1500.
    QTest::newRow("base found later") << QList<int>{-1, 1, 2} << QList<double>{5, 1400, 1500}
                                      << QList<double>{1400, 1400, 1500} << 1;
    QTest::newRow("no matching axis") << QList<int>{-1, -1} << QList<double>{1200, 1300} << QList<double>() << -1;
    // A datum needs at least two entries; one alone sets nothing.
    QTest::newRow("one entry") << QList<int>{0} << QList<double>{1200} << QList<double>() << -1;
    // Two axes with one depth cannot be paired, so nothing is set, not even for the first axis.
    QTest::newRow("lengths differ") << QList<int>{0, 1} << QList<double>{1200} << QList<double>() << -1;
}

void TstDisplayViewerMultiWellWidget::adjustDatum()
{
    QFETCH(QList<int>, wells);
    QFETCH(QList<double>, depths);
    QFETCH(QList<double>, datum);
    QFETCH(int, base);
    const auto v = viewer({m_f->w1, m_f->w2, m_w3});
    PdmvMultiWellDisplay *display = v->multiWellDisplay().data();
    // An axis that belongs to no track of the display, used for the entries of -1.
    SgAxe stranger("stranger", 0, 1, true, "m");
    QList<SgAxe *> axes;
    for (const int w : wells)
        axes << (w < 0 ? &stranger : display->track(w, 0)->xAxe());
    QSignalSpy changed(v.get(), &DisplayViewerWidget::displayChanged);
    v->adjustDatum(axes, depths);
    QCOMPARE(display->datumDepths(), datum);
    QCOMPARE(display->baseWell(), base);
    // One signal for the whole adjustment, however many wells it covers, and none when it is
    // refused.
    QCOMPARE(changed.size(), datum.isEmpty() ? 0 : 1);
    // Each well's axis follows the master axis, moved by its datum below the base's.
    double first = 0, last = 0, wellFirst = 0, wellLast = 0;
    display->masterAxe()->limits(&first, &last);
    for (int w = 0; w < 3; ++w) {
        display->wellAxe(w)->limits(&wellFirst, &wellLast);
        // With datum 1200, 1200, 1300 and base 0, W3's offset is 1300 - 1200 = 100, so its limits
        // lie 100 beyond the master's, and the others equal the master's. A refused datum leaves
        // base at -1, which is why datum.at(base) is read only when the list is not empty.
        const double offset = datum.isEmpty() ? 0.0 : datum.at(w) - datum.at(base);
        QCOMPARE(wellFirst, first + offset);
        QCOMPARE(wellLast, last + offset);
    }
}

void TstDisplayViewerMultiWellWidget::clearDatum()
{
    const auto v = viewer({m_f->w1, m_w3});
    PdmvMultiWellDisplay *display = v->multiWellDisplay().data();
    // Moves W3's axis by 1250 - 1200 = 50 first, so that the equal limits at the end come from the
    // clearing.
    v->adjustDatum({display->track(0, 0)->xAxe(), display->track(1, 0)->xAxe()}, {1200, 1250});
    QCOMPARE(display->datumDepths(), (QList<double>{1200, 1250}));
    v->clearDatum();
    QVERIFY(display->datumDepths().isEmpty());
    // Without a datum there is no base well, and -1 says so.
    QCOMPARE(display->baseWell(), -1);
    double first = 0, last = 0, wellFirst = 0, wellLast = 0;
    display->masterAxe()->limits(&first, &last);
    display->wellAxe(1)->limits(&wellFirst, &wellLast);
    QCOMPARE(wellFirst, first);
    QCOMPARE(wellLast, last);
}

// The text starts with the depth, followed by a name and value for each curve, with two decimals.
// A value whose name is empty is left out, and with no values at all the text is empty, without
// even the depth.
void TstDisplayViewerMultiWellWidget::cursorText_data()
{
    QTest::addColumn<bool>("portuguese");
    // Runs in step with names: the value at a place belongs to the name at the same place.
    QTest::addColumn<QList<double>>("values");
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("text");
    QTest::newRow("no values") << false << QList<double>() << QStringList() << QString();
    QTest::newRow("named and unnamed") << false << QList<double>{2.5, 3} << QStringList{"GR", ""}
                                       << QStringLiteral("Profundidade = 1234.50 GR = 2.50");
    QTest::newRow("two named") << false << QList<double>{45.2, 2.351} << QStringList{"GR", "RHOB"}
                               << QStringLiteral("Profundidade = 1234.50 GR = 45.20 RHOB = 2.35");
    // The interface's language gives the decimal comma; thousands are not grouped.
    QTest::newRow("Portuguese numbers") << true << QList<double>{45.2, 2.351} << QStringList{"GR", "RHOB"}
                                        << QStringLiteral("Profundidade = 1234,50 GR = 45,20 RHOB = 2,35");
    // The layer areas are told by their wells' names, never by their internal names.
    QTest::newRow("over a well") << true << QList<double>{0.42} << QStringList{"overWell_2"}
                                 << QStringLiteral("Profundidade = 1234,50 W2 = 0,42");
    // The numbers in the internal names count wells from 1: overWell_2 is the second well, and
    // betweenWell_1 is the gap between the first and the second.
    QTest::newRow("between two wells") << false << QList<double>{0.5} << QStringList{"betweenWell_1"}
                                       << QStringLiteral("Profundidade = 1234.50 W1 / W2 = 0.50");
}

void TstDisplayViewerMultiWellWidget::cursorText()
{
    QFETCH(bool, portuguese);
    QFETCH(QList<double>, values);
    QFETCH(QStringList, names);
    QFETCH(QString, text);
    const auto v = viewer({m_f->w1, m_f->w2});
    // A default QLocale takes the present default locale, kept here so that it can be put back.
    const QLocale before;
    if (portuguese)
        QLocale::setDefault(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // A text no row expects, so that even the row with an empty result shows that the property was
    // written.
    v->setProperty("currentPosition", QStringLiteral("antes"));
    QSignalSpy status(v.get(), &DisplayViewerWidget::updateDisplayStatus);
    std::vector<QString> curveNames(names.begin(), names.end());
    v->setWellCurrentPositionProperty(1234.5, std::vector<double>(values.begin(), values.end()), curveNames);
    // Put back before the comparisons: a failing QCOMPARE returns from the method at once, and the
    // Portuguese locale would then stay on for the tests after it.
    QLocale::setDefault(before);
    QCOMPARE(v->property("currentPosition").toString(), text);
    // The status is announced once in every row, also when the text is empty.
    QCOMPARE(status.size(), 1);
}

// Attributes 27 to 29 concern the index and are reported. 26 and 30 are the neighbours on each
// side, so a range too wide by one is noticed.
void TstDisplayViewerMultiWellWidget::statusOnlyForIndexAttributes_data()
{
    QTest::addColumn<int>("attribute");
    QTest::addColumn<int>("reports");
    QTest::newRow("work unit") << 27 << 1;
    QTest::newRow("work datum") << 28 << 1;
    QTest::newRow("verticalised") << 29 << 1;
    QTest::newRow("another attribute") << 26 << 0;
    QTest::newRow("beyond") << 30 << 0;
}

void TstDisplayViewerMultiWellWidget::statusOnlyForIndexAttributes()
{
    QFETCH(int, attribute);
    QFETCH(int, reports);
    const auto v = viewer({m_f->w1, m_f->w2});
    // A marker text: for an attribute that is not reported, the property must still hold it
    // afterwards.
    v->setProperty("displayError", QStringLiteral("antes"));
    QSignalSpy status(v.get(), &DisplayViewerWidget::updateDisplayStatus);
    v->updateWidgetStatus(PdmStyle::Style(attribute));
    QCOMPARE(status.size(), reports);
    if (!reports)
        QCOMPARE(v->property("displayError").toString(), QStringLiteral("antes"));
}

// The datum shown is chosen in this order: the one in the saved state, then that of the first well
// in the list that has one, and 1 when there is none.
void TstDisplayViewerMultiWellWidget::workingDatum_data()
{
    QTest::addColumn<int>("first");
    QTest::addColumn<int>("second");
    QTest::addColumn<int>("fromState");
    QTest::addColumn<int>("shown");
    // 0: no work datum (measured depth); in the state: 0 for none.
    QTest::newRow("both measured") << 0 << 0 << 0 << 1;
    // W1 has no work datum, so W2's 4 is taken. In the next row W1 has 8, and W2's 4 no longer
    // counts.
    QTest::newRow("second at sea level") << 0 << 4 << 0 << 4;
    QTest::newRow("first decides") << 8 << 4 << 0 << 8;
    // The state's 2 wins over W2's 4.
    QTest::newRow("the state's") << 0 << 4 << 2 << 2;
}

void TstDisplayViewerMultiWellWidget::workingDatum()
{
    QFETCH(int, first);
    QFETCH(int, second);
    QFETCH(int, fromState);
    QFETCH(int, shown);
    // The wells get their work datum before the viewer is built, because the viewer takes its
    // first datum from them.
    if (first)
        QVERIFY(m_f->w1->setWorkDatum(PdmDepthVisualizationMode(first, false)));
    if (second)
        QVERIFY(m_f->w2->setWorkDatum(PdmDepthVisualizationMode(second, false)));
    QVariantMap state;
    if (fromState) {
        // A state is first saved by a real viewer, so that it is complete, and then only its datum
        // entry is replaced. This viewer is gone before the one under test is made.
        const auto v = viewer({m_f->w1, m_f->w2});
        v->saveStateAttributes(state);
        QByteArray bytes;
        QDataStream out(&bytes, QIODevice::WriteOnly);
        // The stream version fixes the byte layout, whatever Qt the test runs on. It has to agree
        // with the one used where the state is read.
        out.setVersion(QDataStream::Qt_4_8);
        out << PdmDepthVisualizationMode(fromState, true);
        state.insert(QStringLiteral("datum"), bytes);
    }
    const auto v = viewer({m_f->w1, m_f->w2}, state);
    QVERIFY(v->multiWellDisplay());
    QCOMPARE(v->datumButton()->datumMode().datum(), shown);
    // Only the state's datum is written with the vertical flag on; those of the wells are set with
    // false. The flag must therefore come back true just in the row that uses the state.
    QCOMPARE(v->datumButton()->datumMode().isVertical(), fromState != 0);
    QCOMPARE(v->property("currentDatum").toString(), datumDescription(shown, fromState != 0));
}

void TstDisplayViewerMultiWellWidget::correspondingTracks_data()
{
    QTest::addColumn<int>("well");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("kind");
    // Per well: the column of the track given, or -1 for none.
    QTest::addColumn<QList<int>>("columns");
    // W1: depth and five logs; W2: depth and one log; W3: depth and two logs.
    QTest::newRow("first log of W1") << 0 << 1 << 1 << QList<int>{1, 1, 1};
    // W2 has a single log and gives that one. W3 has two, and the expected answer is its first,
    // not its last.
    QTest::newRow("third log of W1") << 0 << 3 << 1 << QList<int>{3, 1, 1};
    QTest::newRow("second log of W3") << 2 << 2 << 1 << QList<int>{2, 1, 2};
    QTest::newRow("depth of W2") << 1 << 0 << 0 << QList<int>{0, 0, 0};
    // The well asked about gives back its own track at the column, even though its kind is not 7.
    // The other wells have no such track and give null.
    QTest::newRow("a kind no well has") << 0 << 1 << 7 << QList<int>{1, -1, -1};
}

void TstDisplayViewerMultiWellWidget::correspondingTracks()
{
    QFETCH(int, well);
    QFETCH(int, column);
    QFETCH(int, kind);
    QFETCH(QList<int>, columns);
    const auto v = viewer({m_f->w1, m_f->w2, m_w3});
    PdmvMultiWellDisplay *display = v->multiWellDisplay().data();
    const QList<QSharedPointer<PdmvTrack>> tracks = v->correspondingTracks(well, column, kind);
    // There is one entry per well, in display order; a well without a match keeps its place with a
    // null pointer, so an index is also a well number.
    QCOMPARE(tracks.size(), 3);
    for (int w = 0; w < 3; ++w) {
        if (columns.at(w) < 0) {
            QVERIFY(!tracks.at(w));
            continue;
        }
        QVERIFY(tracks.at(w));
        // Wrappers are made anew: the track is known by its id in its well.
        QCOMPARE(tracks.at(w)->oid(), display->track(w, columns.at(w))->oid());
    }
}

void TstDisplayViewerMultiWellWidget::removedGroupDropsItsIndexStyle()
{
    const auto v = viewer({m_f->w1, m_w3});
    PdmvStyleManager *styles = v->multiWellDisplay()->styleManager();
    QVERIFY(styles);
    const PdmSharedCurveGroup run = m_w3->curveGroups().first().data();
    // Index styles are keyed by the id of the index, so it is read while the group is still part
    // of the well.
    const quint32 indexId = run->index()->id().value();
    // Counts the styles bound to that index. It asks the manager again at each call, so it can be
    // used before and after the removal.
    auto bound = [&]() {
        int n = 0;
        for (const PdmvStyleManager::BindingKey &key : styles->indexStyles().keys())
            n += key.first == indexId ? 1 : 0;
        return n;
    };
    // There must be a style to begin with, or the count of 0 below would say nothing.
    QVERIFY(bound() > 0);
    QVERIFY(m_w3->removeCurveGroup(PdmCurveGroupHandle(run)));
    // Checked straight after the removal, before any events are processed: the style must be
    // dropped within that call and not later.
    QCOMPARE(bound(), 0);
    // The display goes on working.
    v->updateWidgetStatus(PdmStyle::Style(28));
    v->trackSelected(1, 0);
    QVERIFY(v->viewerAction(DisplayViewerMultiWellWidget::RemoveAct)->isEnabled());
    // Delivers posted events while the viewer still exists, so that late work which still reaches
    // for the dropped style would show itself in this test.
    QCoreApplication::processEvents();
}

void TstDisplayViewerMultiWellWidget::workDatumGoesToEveryIndexStyle()
{
    const auto v = viewer({m_f->w1, m_f->w2, m_w3});
    PdmvStyleManager *styles = v->multiWellDisplay()->styleManager();
    // W1's two numeric runs, W2's and W3's.
    QCOMPARE(styles->indexStyles().size(), 4);
    QSignalSpy changed(v.get(), &DisplayViewerWidget::displayChanged);
    const PdmDepthVisualizationMode seaLevel(PdmDepthVisualizationMode::SeaLevel, true);
    v->changeWorkDatum(seaLevel);
    for (PdmvStyleIndexStyle *style : styles->indexStyles()) {
        // workDatum() reports through this flag as well as by its value, and both are checked for
        // each style.
        bool found = false;
        QCOMPARE(style->workDatum(&found), seaLevel);
        QVERIFY(found);
    }
    // Four styles are changed, but the display is announced as changed once.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(v->property("currentDatum").toString(), datumDescription(PdmDepthVisualizationMode::SeaLevel, true));
}

void TstDisplayViewerMultiWellWidget::removedWellRebuildsWithoutIt()
{
    const auto v = viewer({m_f->w1, m_f->w2, m_w3});
    // Valid only until W2 is removed, which replaces the display. What is needed from it is copied
    // to string lists before that.
    PdmvMultiWellDisplay *before = v->multiWellDisplay().data();
    // W3's depth track moved to its middle: the rebuilt display keeps it there.
    v->moveTrack(0, 1, 2);
    const QStringList w1Tracks = templates(before, 0);
    // W3 is well 2 here and well 1 after the removal, which is why this list is compared with
    // templates(after, 1).
    const QStringList w3Tracks = templates(before, 2);
    QSignalSpy changed(v.get(), &DisplayViewerWidget::displayChanged);
    QSignalSpy named(v.get(), &DisplayViewerWidget::updateDisplayName);
    // The well is removed from the project, not through the viewer. The viewer must notice by
    // itself and have the new display ready when this call returns, since no events are processed
    // before the checks.
    QVERIFY(m_f->root->removeWell(PdmWellHandle(m_f->w2)));
    QVERIFY(v->multiWellDisplay());
    PdmvMultiWellDisplay *after = v->multiWellDisplay().data();
    QCOMPARE(after->numWells(), 2);
    QCOMPARE(v->wells(), (QList<PdmSharedWell>{m_f->w1, m_w3}));
    QCOMPARE(templates(after, 0), w1Tracks);
    QCOMPARE(templates(after, 1), w3Tracks);
    QCOMPARE(v->property("tip").toString(), QStringLiteral("Vizualizador multipoços: W1, W3."));
    QCOMPARE(v->property("solo").toString(), QStringLiteral("2 poços"));
    // At least one signal each; a rebuild may announce itself more than once.
    QVERIFY(changed.size() >= 1);
    QVERIFY(named.size() >= 1);
    QVERIFY(v->toolBar()->isEnabled());
    // The new display answers the viewer's tools.
    v->trackSelected(1, 1);
    QVERIFY(v->viewerAction(DisplayViewerMultiWellWidget::RemoveAct)->isEnabled());
    v->insertTrack(1, QStringLiteral("LogTrack"), 1);
    QCOMPARE(after->numTracks(1), w3Tracks.size() + 1);
    QVERIFY(m_messages.isEmpty());
}

void TstDisplayViewerMultiWellWidget::removedWellNotShownChangesNothing()
{
    const auto v = viewer({m_f->w1, m_w3});
    // Held by shared pointer, so the old display stays alive and a new one could not get its
    // address. Equal pointers below therefore mean that it really is the same display.
    const QSharedPointer<PdmvMultiWellDisplay> before = v->multiWellDisplay();
    QSignalSpy changed(v.get(), &DisplayViewerWidget::displayChanged);
    QVERIFY(m_f->root->removeWell(PdmWellHandle(m_f->w2)));
    QCOMPARE(v->multiWellDisplay(), before);
    QCOMPARE(changed.size(), 0);
    QCOMPARE(before->numWells(), 2);
}

void TstDisplayViewerMultiWellWidget::layersDrawActionAppliesAndIsSaved()
{
    QVariantMap state;
    {
        const auto v = viewer({m_f->w1, m_f->w2});
        QSignalSpy changed(v.get(), &DisplayViewerWidget::displayChanged);
        // Set from inside the dialog. It stays false if no dialog opened or its title differs, and
        // the test then fails after the trigger.
        bool shown = false;
        // The user moves the transparency to 100% and closes the dialog.
        QTimer::singleShot(0, this, [&]() {
            // The zero timer fires in the dialog's own event loop, so the dialog is the active
            // modal widget by then. Without one, the callback leaves before it touches any child.
            QDialog *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget());
            if (!dialog)
                return;
            shown = dialog->windowTitle() == QStringLiteral("Apresentação das camadas");
            dialog->findChild<QSlider *>(QStringLiteral("transparencySlider"))->setValue(255);
            dialog->findChild<QPushButton *>(QStringLiteral("closeBtn"))->click();
        });
        // Returns only when the dialog is closed, so the timer that closes it has to be set before
        // this line.
        v->viewerAction(DisplayViewerMultiWellWidget::LayersDrawAct)->trigger();
        QVERIFY(shown);
        QCOMPARE(changed.count(), 1);
        v->saveStateAttributes(state);
    }
    // The stored number runs opposite to the slider: full transparency, 255 on the slider, is
    // saved as 0.
    QCOMPARE(state.value(QStringLiteral("layerTransparency")).toInt(), 0);
    // Read back with the display.
    const auto back = viewer({m_f->w1, m_f->w2}, state);
    QVariantMap again;
    back->saveStateAttributes(again);
    QCOMPARE(again.value(QStringLiteral("layerTransparency")).toInt(), 0);
}

// Each well's depth labels, as its depth track draws them: the first ones, and the limits.
static QStringList tstDepthLabels(PdmvMultiWellDisplay *display, int well)
{
    QStringList out;
    // Without a display the track is null and the result is an empty list. A failed restore thus
    // shows as a difference in the comparison and not as a crash.
    const PdmvMultiWellDisplay::SharedTrack depth = display ? display->track(well, 0) : PdmvMultiWellDisplay::SharedTrack();
    SgScale *scale = depth && depth->xAxe() ? depth->xAxe()->scale() : nullptr;
    if (!scale)
        return out;
    // The list holds the axis format first, then up to three major labels, then the label of the
    // maximum. Callers rely on this order: entry 1 is the first major label.
    out << QString::fromStdString(scale->format());
    for (int i = 0; i < scale->numMajorMarks() && i < 3; ++i)
        out << QString::fromStdString(scale->formatValue(i));
    out << QString::fromStdString(scale->maxFormatValue());
    return out;
}

// The depth labels of a new display come back alike when it is restored from its state, for every
// well: the first well's axis draws them with two decimals, as the depth's style makes a display
// without a template do ("999,74 ... 1599,50"; restored, they read "999,7 ... 1600").
void TstDisplayViewerMultiWellWidget::depthLabelsKeepTheirFormat()
{
    QVariantMap state;
    QList<QStringList> shown;
    {
        const auto v = viewer({m_f->w1, m_f->w2});
        PdmvMultiWellDisplay *display = v->multiWellDisplay().data();
        QVERIFY(display && display->track(0, 0) && display->track(0, 0)->xAxe());
        // Only W1's axis is given two decimals. The two wells then differ, and the restored
        // display has to keep a format for each of them.
        display->track(0, 0)->xAxe()->setFormat("%2v");
        for (int w = 0; w < 2; ++w)
            shown << tstDepthLabels(display, w);
        // Entry 0 is the format, so value(1) is the first label: "2100.00" for W1 and "2100" for
        // W2. On a list that is too short, value() gives an empty string, and the check fails
        // without an assertion.
        QCOMPARE(shown.at(0).value(1), QStringLiteral("2100.00"));
        QCOMPARE(shown.at(1).value(1), QStringLiteral("2100"));
        v->saveStateAttributes(state);
    }
    const auto back = viewer({m_f->w1, m_f->w2}, state);
    for (int w = 0; w < 2; ++w)
        QCOMPARE(tstDepthLabels(back->multiWellDisplay().data(), w), shown.at(w));
}

void TstDisplayViewerMultiWellWidget::stateRoundTrip()
{
    QVariantMap state;
    QStringList w1Tracks, w2Tracks, w3Tracks;
    QList<PdmSharedCurve> w1Curves;
    {
        const auto v = viewer({m_f->w1, m_f->w2, m_w3});
        PdmvMultiWellDisplay *display = v->multiWellDisplay().data();
        // Changes of several sorts are made before saving, so that a state restored to a plain new
        // display cannot match. This one takes W1's first log two columns to the right, from 1 to
        // 3.
        v->moveTrack(1, 2, 0);
        v->removeTrack(1, 2);
        v->insertTrack(0, QStringLiteral("LogTrack"), 1);
        // setChecked() emits toggled() but not triggered(), so the request itself is made by the
        // call that follows.
        v->fixedHeaderAction()->setChecked(true);
        v->fixedHeaderTrackRequested();
        // Here W1 is named by the axis of a log track and W3 by that of its depth track. W2 has no
        // entry and takes the base's 1300, as checked after the restore.
        v->adjustDatum({display->track(0, 1)->xAxe(), display->track(2, 0)->xAxe()}, {1300, 1350});
        // Taken after all the changes; these lists are what the restored display must give.
        w1Tracks = templates(display, 0);
        w2Tracks = templates(display, 1);
        w3Tracks = templates(display, 2);
        // templates() does not tell one log track from another, as they all read "1:LogTrack".
        // Only the curves show that the moved log came back in its new place.
        w1Curves = v->curves(0);
        v->saveStateAttributes(state);
    }
    QCOMPARE(state.value(QStringLiteral("nWell")).toInt(), 3);
    const auto back = viewer({m_f->w1, m_f->w2, m_w3}, state);
    PdmvMultiWellDisplay *display = back->multiWellDisplay().data();
    QVERIFY(display);
    QCOMPARE(templates(display, 0), w1Tracks);
    QCOMPARE(templates(display, 1), w2Tracks);
    QCOMPARE(templates(display, 2), w3Tracks);
    QVERIFY(display->fixedHeader());
    QVERIFY(back->fixedHeaderAction()->isChecked());
    QCOMPARE(display->datumDepths(), (QList<double>{1300, 1300, 1350}));
    QCOMPARE(display->baseWell(), 0);
    // Each log track shows its curves again, in the moved order.
    QCOMPARE(w1Curves.size(), 5);
    QCOMPARE(back->curves(0), w1Curves);
    QCOMPARE(display->tagId(), state.value(QStringLiteral("tagId")).toInt());
}

// An empty list of wells is not an error: there is no display and also no warning, unlike a well
// that was given but has nothing to show.
void TstDisplayViewerMultiWellWidget::nothingGivenBuildsNothingSilently()
{
    const auto v = viewer({});
    QVERIFY(!v->multiWellDisplay());
    QVERIFY(m_messages.isEmpty());
    // Either form will do, a disabled tool bar or one without actions.
    QVERIFY(!v->toolBar()->isEnabled() || v->toolBar()->actions().isEmpty());
    QVariantMap state;
    v->saveStateAttributes(state);
    // Without a display the state map is left untouched, not filled with default values.
    QVERIFY(state.isEmpty());
    // Without a display every tool does nothing.
    v->insertTrack(0, QStringLiteral("LogTrack"), 0);
    v->moveTrack(0, 1, 0);
    v->clearDatum();
    // Two axes and two depths, so the call cannot be turned away for their number. The null axes
    // must not be followed; this line and those before it pass by returning normally.
    v->adjustDatum({nullptr, nullptr}, {1, 2});
}

void TstDisplayViewerMultiWellWidget::failedBuildWarnsAndDisables()
{
    // Its only curve chosen lies on a sequential index, which no display shows. (A well with
    // nothing chosen would show at least its marker and layer columns.)
    const PdmSharedWell empty = m_f->dm->createShared(new PdmWell(QStringLiteral("VAZIO")));
    const PdmSharedCurveGroup rows =
        projectTreeFixtureGroup(m_f->dm, empty, QStringLiteral("LINHAS"), PdmIndex::SequentialKind, 0, 10, 1);
    projectTreeFixtureNumericCurves(m_f->dm, rows, {QStringLiteral("AMP")}, QStringLiteral("m"));
    // Built directly, because viewer() takes no list of chosen curves and this test depends on
    // choosing those of the sequential group.
    const auto v = std::make_unique<DisplayViewerMultiWellWidget>(
        m_f->root, m_f->dm, m_f->project->imageManager(), nullptr, nullptr, QString(), QList<PdmSharedWell>{empty},
        QList<PdmSharedSection>(), rows->curveList(), DisplayViewerMultiWellWidget::WellEntries(),
        DisplayViewerMultiWellWidget::WellEntries(), QVariantMap());
    QVERIFY(!v->multiWellDisplay());
    // Exactly one warning for the whole failed build, raised during construction. The sink stores
    // the title as first and the text as second.
    QCOMPARE(m_messages.size(), 1);
    QCOMPARE(m_messages.first().first, QStringLiteral("Erro carregando display..."));
    QCOMPARE(m_messages.first().second, QStringLiteral("Nenhum dado visualizável encontrado"));
    // The viewer itself outlives the failure, without a display and with its tools off.
    QVERIFY(!v->toolBar()->isEnabled());
}

void TstDisplayViewerMultiWellWidget::templateSavedFromTheChosenWell()
{
    const auto v = viewer({m_f->w1, m_f->w2});
    QVERIFY(v->multiWellDisplay());
    // The save action reaches the viewer through its template interface.
    QObject *source = v.get();
    auto *saver = qobject_cast<DisplayTemplateViewer *>(source);
    QVERIFY(saver);
    QStringList asked;
    // Stands in for the question to the user. It records the names offered and answers with index
    // 1, so the template is to be written from W2.
    v->multiWellDisplay()->setBaseWellChooser([&asked](const QStringList &names) {
        asked = names;
        return 1;
    });
    // The directory and the file in it are deleted when this object goes out of scope.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("modelo.lua"));
    // The group is passed by its displayed label, looked up under the key "geochemistry", so the
    // test does not depend on the wording of the label.
    QVERIFY(saver->saveTemplate(QStringLiteral("Modelo"), path, QStringLiteral("d"), QStringLiteral("img"),
                                {PdmvMultiWellDisplay::displayGroups().value(QStringLiteral("geochemistry"))}));
    QCOMPARE(asked, QStringList({m_f->w1->name(), m_f->w2->name()}));
    QString expected;
    // saveTemplate() takes a list of chosen labels, while the writer takes a map with a flag per
    // group; chosenGroups() turns the one into the other.
    QHash<QString, bool> groups = PdmvTemplateWriter::chosenGroups(
        PdmvMultiWellDisplay::displayGroups(), {PdmvMultiWellDisplay::displayGroups().value(QStringLiteral("geochemistry"))});
    // The expected text is written directly for well 1, with the same name and texts. The file can
    // match it only if saving followed the chooser's answer.
    QVERIFY(v->multiWellDisplay()->writeTemplateToText(&expected, 1, QStringLiteral("Modelo"), QStringLiteral("d"),
                                                       QStringLiteral("img"), groups));
    QFile file(path);
    // Opened without text mode, so line ends are not converted and the bytes are compared just as
    // they were written.
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray written = file.readAll();
    QCOMPARE(written, expected.toUtf8());
    // Checked on its own, because the comparison above would also hold if both ways of writing
    // lost the chosen group.
    QVERIFY(written.contains("    geochemistry = true,\n"));
}

// Supplies main() with a QApplication, which widgets need. The .moc file is included after it
// because a class with Q_OBJECT is declared in a .cpp file here.
QTEST_MAIN(TstDisplayViewerMultiWellWidget)
#include "tst_displayViewerMultiWellWidget.moc"
