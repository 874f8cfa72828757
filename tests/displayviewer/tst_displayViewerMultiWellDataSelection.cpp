// Points selected on another display of the page ("DataSelected") and the data it shows
// ("VisibleData") as bands in the multi-well viewer: runs of consecutive samples per log track
// that draws the curve, kept per source (replaced by the next event, removed when the source
// leaves), skipped rows out of range, a hostile selection map selecting nothing, the bands
// following the work unit, their colours on the screen, and the redraw of an event whose rows,
// curve or group went away since.
#include "multiWellFixture.h"
#include "zornaTestUnits.h"

#include "displayViewerMultiWellDataSelectedEventHandler.h"
#include "displayViewerMultiWellEventHandler.h"
#include "multiWellSelectionArea.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmIndex.h"
#include "pdmStyle.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiCrossPlotSelectionManager.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvScrollCanvas.h"
#include "pdmvStateList.h"
#include "pdmvStyleManager.h"
#include "pdmvTrack.h"
#include "sgGraphic.h"
#include "sgObserver.h"
#include "sgPainter.h"
#include "sgTransformation.h"

#include <QApplication>
#include <QDataStream>
#include <QTest>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {
using Bands = QList<QList<double>>;

// Counts the observed areas that are destroyed.
struct AreaWatch : SgObserver
{
    // Rises by one for each observed object that dies, so after a redraw it can be compared with
    // the number of areas there were before it.
    int destroyed = 0;
    void observedDestroyed(SgObserver *) override { ++destroyed; }
};

// The event of a cross plot that selected these rows of the curve.
QVariantMap selectionEvent(const PdmSharedCurve &curve, const QList<int> &rows)
{
    // As a cross plot writes it: the pinned stream version, identity, dimension, rows.
    QByteArray bytes;
    // The stream writes straight into the byte array without a buffer of its own, so the bytes are
    // complete at the return although the stream is still open.
    QDataStream out(&bytes, QIODevice::WriteOnly);
    // Set before the first write, because the version governs how the values after it are encoded.
    out.setVersion(kPdmvStateStreamVersion);
    // The leading 1 is the number of curves in the map. Rows {3, 4, 5, 9} give 1, the id, 0, 4, 3,
    // 4, 5, 9; the row count must match the numbers that follow it, since nothing else marks the
    // end of the list.
    out << quint32(1) << curve->id() << qint32(0) << quint32(rows.size());
    for (int row : rows)
        out << qint32(row);
    return {{QStringLiteral("selectionMap"), bytes}};
}
} // namespace

// Qt Test runs init and cleanup around each data row as well, so a row that removes a curve or a
// track leaves the next one untouched. In the fixture well row r lies at depth 1100 + r, rows 0 to
// 800, which is where the expected bands come from.
class TstDisplayViewerMultiWellDataSelection : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void bands_data();
    void bands();
    void sourcesKeepTheirBands();
    void followTheWorkUnit();
    void renderedBands();
    void depthSelections_data();
    void depthSelections();
    void bandsFollowTheTracks_data();
    void bandsFollowTheTracks();
    void staleRowsRedrawn_data();
    void staleRowsRedrawn();

private:
    // Null when the viewer has no data selection handler of that name. bandsOf uses the result
    // directly, so it needs a name that has one.
    DisplayViewerMultiWellDataSelectedEventHandler *handler(const QString &name) const;
    // (source, top, bottom) of every band of the areas, sorted.
    Bands bandsOf(const QString &name) const;

    // The viewer is built from objects of the fixture and the well, so it is declared last and
    // goes first, both here and in cleanup.
    std::unique_ptr<ProjectTreeFixture> m_f;
    PdmSharedWell m_w3;
    std::unique_ptr<DisplayViewerMultiWellWidget> m_viewer;
};

void TstDisplayViewerMultiWellDataSelection::initTestCase()
{
    // A chooser that leaves the list as it is keeps the wells in the order given and asks nothing.
    // It has to be in place before init makes the first viewer.
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
}

void TstDisplayViewerMultiWellDataSelection::init()
{
    m_f = buildProjectTreeFixture(false);
    m_w3 = multiWellFixtureW3(m_f.get());
    m_viewer = multiWellFixtureViewer(m_f.get(), {m_w3}, QVariantMap(), multiWellFixtureAllCurves({m_w3}));
    // When this fails Qt Test skips the test function itself, so the tests may use the display
    // without checking it again.
    QVERIFY(m_viewer->multiWellDisplay());
}

void TstDisplayViewerMultiWellDataSelection::cleanup()
{
    // The viewer goes before the well and the fixture it was built from; freeing the fixture first
    // would leave the viewer with objects that are gone.
    m_viewer.reset();
    m_w3.reset();
    m_f.reset();
}

DisplayViewerMultiWellDataSelectedEventHandler *TstDisplayViewerMultiWellDataSelection::handler(const QString &name) const
{
    // Looks only at the viewer's own children, so an event handler deeper in the widget tree is
    // not picked up by mistake.
    auto *events = m_viewer->findChild<DisplayViewerMultiWellEventHandler *>(QString(), Qt::FindDirectChildrenOnly);
    // selectionHandler gives a more general type; the cast turns a handler of another kind into
    // null instead of a wrong pointer.
    return events ? dynamic_cast<DisplayViewerMultiWellDataSelectedEventHandler *>(events->selectionHandler(name))
                  : nullptr;
}

Bands TstDisplayViewerMultiWellDataSelection::bandsOf(const QString &name) const
{
    // Bands of all areas go into one list, so a curve drawn in two tracks would show its band
    // twice.
    Bands out;
    for (MultiWellSelectionArea *area : handler(name)->areas())
        for (const auto &band : area->bands())
            out << QList<double>{double(band.source), band.top, band.bottom};
    // Lists compare element by element: first the source, then top, then bottom. {5, 1130, 1131}
    // therefore comes before {7, 1120, 1120}, and the result does not depend on the order of the
    // areas or of the events.
    std::sort(out.begin(), out.end());
    return out;
}

void TstDisplayViewerMultiWellDataSelection::bands_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QList<int>>("rows");
    QTest::addColumn<Bands>("bands");
    // Rows 0 to 800 are the 801 samples of the index, depths 1100 to 1900.
    QList<int> all;
    for (int i = 0; i <= 800; ++i)
        all << i;
    // Rows 3, 4 and 5 are neighbours and join into 1103 to 1105. Row 9 has no neighbour, so its
    // band has the same top and bottom, 1109.
    QTest::newRow("runs and a single sample") << "DataSelected" << QList<int>{3, 4, 5, 9}
                                              << Bands{{5, 1103, 1105}, {5, 1109, 1109}};
    // Only row 7 lies within 0 to 800. 801 is the first row past the end, so it checks the exact
    // limit.
    QTest::newRow("rows out of range are skipped") << "DataSelected" << QList<int>{-1, 7, 801, 100000}
                                                   << Bands{{5, 1107, 1107}};
    QTest::newRow("a selection of every sample") << "DataSelected" << all << Bands{{5, 1100, 1900}};
    // The two events differ here: a full selection is drawn as one band, while a full visible set
    // says nothing about a part of the log and gives no band.
    QTest::newRow("every sample visible draws nothing") << "VisibleData" << all << Bands();
    QTest::newRow("part of the samples visible") << "VisibleData" << QList<int>{10, 11, 12} << Bands{{5, 1110, 1112}};
}

void TstDisplayViewerMultiWellDataSelection::bands()
{
    QFETCH(QString, name);
    QFETCH(QList<int>, rows);
    QFETCH(Bands, bands);
    QVERIFY(handler(name));
    // The well lists its groups as handles; the data manager turns the id into the shared group,
    // whose curves can then be found by name.
    const PdmSharedCurveGroup run = m_f->dm->typedObject<PdmCurveGroup>(m_w3->curveGroups().first().id());
    // The last argument is the source of the event and comes back as the first number of every
    // band.
    m_viewer->remoteDisplayEventHandler(name, selectionEvent(run->curve(QStringLiteral("RHOB")), rows), 5);
    QCOMPARE(bandsOf(name), bands);
    // The other handler drew nothing.
    QCOMPARE(bandsOf(name == QLatin1String("DataSelected") ? QStringLiteral("VisibleData") : QStringLiteral("DataSelected")),
             Bands());
}

void TstDisplayViewerMultiWellDataSelection::sourcesKeepTheirBands()
{
    const PdmSharedCurveGroup run = m_f->dm->typedObject<PdmCurveGroup>(m_w3->curveGroups().first().id());
    const PdmSharedCurve rhob = run->curve(QStringLiteral("RHOB"));
    const PdmSharedCurve gr = run->curve(QStringLiteral("GR"));
    const QString name = QStringLiteral("DataSelected");
    // Two sources select different curves. Each keeps its own record, so the event of source 7
    // adds a band and leaves the one of source 5 alone.
    m_viewer->remoteDisplayEventHandler(name, selectionEvent(rhob, {1, 2}), 5);
    m_viewer->remoteDisplayEventHandler(name, selectionEvent(gr, {20}), 7);
    QCOMPARE(bandsOf(name), (Bands{{5, 1101, 1102}, {7, 1120, 1120}}));
    // The next event of a source replaces its bands.
    m_viewer->remoteDisplayEventHandler(name, selectionEvent(rhob, {30, 31}), 5);
    // Source 5 had 1101 to 1102; those are gone, not joined with the new rows 30 and 31.
    QCOMPARE(bandsOf(name), (Bands{{5, 1130, 1131}, {7, 1120, 1120}}));
    // A hostile map selects nothing and takes the source's bands away.
    m_viewer->remoteDisplayEventHandler(name, {{QStringLiteral("selectionMap"), QByteArray("\xff\xff\xff\xff garbage")}}, 5);
    // The first four bytes stand where selectionEvent writes the number of curves and read as
    // 4294967295, with only eight bytes behind them. Source 5 loses 1130 to 1131 and source 7
    // keeps its band.
    QCOMPARE(bandsOf(name), (Bands{{7, 1120, 1120}}));
    // A source that leaves takes its bands; one that never spoke changes nothing.
    QVERIFY(!handler(name)->displayDisconnected(9));
    // This time through the viewer, which has to pass the departure on to the handler; the call
    // above asked the handler itself and got false for a source without a record.
    m_viewer->remoteDisplayDisconnectedHandler(7);
    QCOMPARE(bandsOf(name), Bands());
    // An event before any other with an unknown identity draws nothing.
    QMap<QPair<quint32, int>, QSet<int>> unknown;
    // The decoded form of a selection: identity and dimension as the key, the set of rows as the
    // value. The identity must be one that no fixture object has.
    unknown[qMakePair(quint32(999999), 0)] = {1};
    // Goes past the byte decoding. The call still answers true although no track draws such a
    // curve and no band appears.
    QVERIFY(handler(name)->applySelection(unknown, 3));
    QCOMPARE(bandsOf(name), Bands());
}

void TstDisplayViewerMultiWellDataSelection::followTheWorkUnit()
{
    const PdmSharedCurveGroup run = m_f->dm->typedObject<PdmCurveGroup>(m_w3->curveGroups().first().id());
    m_viewer->remoteDisplayEventHandler(QStringLiteral("DataSelected"),
                                        selectionEvent(run->curve(QStringLiteral("RHOB")), {0}), 5);
    QCOMPARE(bandsOf(QStringLiteral("DataSelected")), (Bands{{5, 1100, 1100}}));
    PdmvStyleManager *styles = m_viewer->multiWellDisplay()->styleManager();
    QVERIFY(styles);
    // Only the attribute of the index changes; no new selection event is sent, so the band has to
    // follow by itself.
    run->index()->addObjectAttribute(PdmStyle::attributeKey(PdmStyle::WorkUnit), QStringLiteral("ft"));
    // Waits with the event loop running until the style manager has taken the new unit, since
    // reading the bands earlier could still give metres.
    QTRY_COMPARE(styles->indexWorkUnit().symbol(), QStringLiteral("ft"));
    const Bands after = bandsOf(QStringLiteral("DataSelected"));
    // Checked before first() is used, which must not be called on an empty list.
    QCOMPARE(after.size(), 1);
    // 1100 m / 0.3048 is about 3608.924 ft. The conversion is done in floating point, hence a
    // tolerance instead of an exact comparison.
    QVERIFY2(std::fabs(after.first().at(1) - 1100 / 0.3048) < 1e-6, qPrintable(QString::number(after.first().at(1))));
}

void TstDisplayViewerMultiWellDataSelection::renderedBands()
{
    m_viewer->resize(700, 520);
    m_viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_viewer.get()));
    PdmvGraphic *host = m_viewer->graphic();
    host->graphic()->painter()->setResolution(60, 60);
    const PdmSharedCurveGroup run = m_f->dm->typedObject<PdmCurveGroup>(m_w3->curveGroups().first().id());
    QList<int> rows;
    // One unbroken run of 201 rows, so a single band from 1200 to 1400, tall enough to be found in
    // the picture.
    for (int i = 100; i <= 300; ++i)
        rows << i;
    m_viewer->remoteDisplayEventHandler(QStringLiteral("DataSelected"),
                                        selectionEvent(run->curve(QStringLiteral("RHOB")), rows), 5);
    // Shown at once: no layout by hand before the grab.
    QApplication::processEvents();
    const QImage image = host->scrollCanvas()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Set to a file path, the variable keeps the grabbed picture for a look by eye; the result of
    // the test does not depend on it.
    if (qEnvironmentVariableIsSet("ZORNA_BANDS_SHOT"))
        image.save(qEnvironmentVariable("ZORNA_BANDS_SHOT"));
    const QList<MultiWellSelectionArea *> areas = handler(QStringLiteral("DataSelected"))->areas();
    QCOMPARE(areas.size(), 1);
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    // Gives the area's edges in device pixels. The check below makes sure the area has a size
    // before a column inside it is worked out.
    areas.first()->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    QVERIFY(x2 > x1 && y2 > y1);
    // Pink where the band lies over the white track, in a column between its grid lines.
    int pink = 0;
    // A column 45% of the way across the area: edges at 100 and 300 would give 100 + 90 = 190.
    const int column = x1 + int(0.45 * (x2 - x1));
    for (int y = 0; y < image.height(); ++y) {
        // The whole height of the picture is scanned in that one column. Plain white has a green
        // and blue of 255, 50 away from the colour sought, so the bare track is not counted.
        const QColor c = image.pixelColor(column, y);
        if (std::abs(c.red() - 255) <= 3 && std::abs(c.green() - 205) <= 6 && std::abs(c.blue() - 205) <= 6)
            ++pink;
    }
    QVERIFY2(pink > 20, qPrintable(QString::number(pink)));
}

void TstDisplayViewerMultiWellDataSelection::depthSelections_data()
{
    QTest::addColumn<QVariantMap>("keys");
    QTest::addColumn<Bands>("bands");
    // The keys count up in pairs, "1" and "2" for the first interval, "3" and "4" for the next,
    // and the values are rows: 2 to 4 gives 1102 to 1104, and 10 to 10 a single sample at 1110.
    QTest::newRow("two intervals") << QVariantMap{{"1", 2}, {"2", 4}, {"3", 10}, {"4", 10}}
                                   << Bands{{5, 1102, 1104}, {5, 1110, 1110}};
    // With "3" and "4" absent the walk ends after the first pair, so "5" and "6" are not reached
    // even though they form a whole pair.
    QTest::newRow("the walk stops at a missing pair") << QVariantMap{{"1", 2}, {"2", 4}, {"5", 10}, {"6", 12}}
                                                      << Bands{{5, 1102, 1104}};
    QTest::newRow("an end without its partner draws nothing") << QVariantMap{{"1", 7}} << Bands();
    // The smaller row becomes the top: 9 and 6 give 1106 to 1109.
    QTest::newRow("ends given the other way round") << QVariantMap{{"1", 9}, {"2", 6}} << Bands{{5, 1106, 1109}};
    // The interval starts at row 798 and is cut at the last row, 800, which gives 1898 to 1900
    // however large the given end is.
    QTest::newRow("samples beyond the index are left out")
        << QVariantMap{{"1", 798}, {"2", 2000000000}} << Bands{{5, 1898, 1900}};
    // One unreadable end drops the whole interval; the text must not count as row 0, which would
    // draw 1100 to 1103.
    QTest::newRow("texts that are no numbers") << QVariantMap{{"1", "topo"}, {"2", 3}} << Bands();
}

void TstDisplayViewerMultiWellDataSelection::depthSelections()
{
    QFETCH(QVariantMap, keys);
    QFETCH(Bands, bands);
    const PdmSharedCurveGroup run = m_f->dm->typedObject<PdmCurveGroup>(m_w3->curveGroups().first().id());
    // Unlike a selection map, which names a curve, this event names the well and the group whose
    // index the rows belong to.
    QVariantMap event = keys;
    event.insert(QStringLiteral("wellId"), m_w3->id().toString());
    event.insert(QStringLiteral("groupId"), run->id().toString());
    m_viewer->remoteDisplayEventHandler(QStringLiteral("DepthSelected"), event, 5);
    QCOMPARE(bandsOf(QStringLiteral("DepthSelected")), bands);
    // The depth track carries them.
    if (!bands.isEmpty())
        QCOMPARE(handler(QStringLiteral("DepthSelected"))->areas().size(), 1);
}

void TstDisplayViewerMultiWellDataSelection::bandsFollowTheTracks_data()
{
    QTest::addColumn<int>("action");
    // The action travels through the data table as an int, so this list and the one in
    // bandsFollowTheTracks must keep the same order.
    enum { InsertLogFirst, InsertDepthFirst, RemoveCurveTrack, RemoveDepthTrack, MoveCurveTrack, MoveDepthTrack };
    QTest::newRow("a log track inserted first") << int(InsertLogFirst);
    QTest::newRow("a depth track inserted first") << int(InsertDepthFirst);
    QTest::newRow("the curve's track removed") << int(RemoveCurveTrack);
    QTest::newRow("the depth track removed") << int(RemoveDepthTrack);
    QTest::newRow("the curve's track moved") << int(MoveCurveTrack);
    QTest::newRow("the depth track moved") << int(MoveDepthTrack);
}

// After tracks are inserted, removed or moved every area lies on a track that is there now and
// draws what the area shows: the log tracks of the selected curve, the first depth track.
void TstDisplayViewerMultiWellDataSelection::bandsFollowTheTracks()
{
    QFETCH(int, action);
    enum { InsertLogFirst, InsertDepthFirst, RemoveCurveTrack, RemoveDepthTrack, MoveCurveTrack, MoveDepthTrack };
    const QSharedPointer<PdmvMultiWellDisplay> display = m_viewer->multiWellDisplay();
    const PdmSharedCurveGroup run = m_f->dm->typedObject<PdmCurveGroup>(m_w3->curveGroups().first().id());
    const PdmSharedCurve rhob = run->curve(QStringLiteral("RHOB"));
    // True only for a log track that holds dimension 0 of the curve. A null track or one of
    // another kind fails the cast and gives false.
    const auto drawsRhob = [&rhob](PdmvTrack *track) {
        auto *log = dynamic_cast<PdmvLogTrack *>(track);
        return log && log->curveList().contains(PdmvCurveDim{rhob, 0});
    };
    // The leftmost column of the first well whose track fits, or -1 when none does.
    const auto firstColumn = [display](const std::function<bool(PdmvTrack *)> &wanted) {
        for (int column = 0; column < display->numTracks(0); ++column)
            // The track object lives as long as its shared pointer.
            if (const PdmvMultiWellDisplay::SharedTrack track = display->track(0, column); wanted(track.data()))
                return column;
        return -1;
    };
    const auto isDepth = [](PdmvTrack *track) { return track && track->type() == 0; };
    // Different sources and rows for the two events, so a band that ended up in the wrong handler
    // would show: 5 with 1103 to 1105, 6 with 1102 to 1104.
    m_viewer->remoteDisplayEventHandler(QStringLiteral("DataSelected"), selectionEvent(rhob, {3, 4, 5}), 5);
    m_viewer->remoteDisplayEventHandler(QStringLiteral("DepthSelected"),
                                        {{"1", 2}, {"2", 4}, {"wellId", m_w3->id().toString()},
                                         {"groupId", run->id().toString()}},
                                        6);
    QCOMPARE(handler(QStringLiteral("DataSelected"))->areas().size(), 1);
    QCOMPARE(handler(QStringLiteral("DepthSelected"))->areas().size(), 1);
    // These columns hold only until the tracks change; the checks further down search the display
    // again.
    const int curveColumn = firstColumn(drawsRhob), depthColumn = firstColumn(isDepth);
    QVERIFY(curveColumn >= 0 && depthColumn >= 0);
    const int count = display->numTracks(0);
    switch (action) {
    case InsertLogFirst:
        m_viewer->insertTrack(0, QStringLiteral("LogTrack"), 0);
        break;
    case InsertDepthFirst:
        // The new track is now the first depth track, so the depth band has to leave the old one
        // and move to it.
        m_viewer->insertTrack(0, QStringLiteral("DepthTrack"), 0);
        break;
    case RemoveCurveTrack:
        m_viewer->removeTrack(curveColumn, 0);
        break;
    case RemoveDepthTrack:
        m_viewer->removeTrack(depthColumn, 0);
        break;
    case MoveCurveTrack:
        // Moves right, or left from the last column: with 4 tracks, column 2 moves by 1 and column
        // 3 by -1, so the target is always a column that exists as long as there are two tracks.
        m_viewer->moveTrack(curveColumn, curveColumn + 1 < count ? 1 : -1, 0);
        break;
    case MoveDepthTrack:
        m_viewer->moveTrack(depthColumn, depthColumn + 1 < count ? 1 : -1, 0);
        break;
    default:
        break;
    }
    // An insertion or removal has to change the number of tracks, otherwise the checks below would
    // pass on an unchanged display. A move keeps the number.
    QVERIFY(display->numTracks(0) != count || action == MoveCurveTrack || action == MoveDepthTrack);
    // Expects one area per given track, each with the edges of a track's plot area, and no bands
    // when there are no tracks. A failing check returns from this lambda only, not from the test.
    const auto check = [&](const QString &name, const QList<PdmvMultiWellDisplay::SharedTrack> &tracks,
                           const Bands &bands) {
        const QList<MultiWellSelectionArea *> areas = handler(name)->areas();
        QCOMPARE(areas.size(), tracks.size());
        for (MultiWellSelectionArea *area : areas) {
            // An area left at its old place after a move has edges that belong to none of the
            // expected tracks.
            const bool onATrack = std::any_of(tracks.cbegin(), tracks.cend(), [area](const auto &track) {
                return track->plotArea() && track->plotArea()->left() == area->left() &&
                       track->plotArea()->right() == area->right();
            });
            QVERIFY2(onATrack, qPrintable(name));
        }
        QCOMPARE(bandsOf(name), tracks.isEmpty() ? Bands() : bands);
    };
    // The expected tracks are read from the display as it is after the change: every one that
    // draws the curve, but only the leftmost depth track.
    QList<PdmvMultiWellDisplay::SharedTrack> rhobTracks, depthTracks;
    for (int column = 0; column < display->numTracks(0); ++column) {
        const PdmvMultiWellDisplay::SharedTrack track = display->track(0, column);
        if (drawsRhob(track.data()))
            rhobTracks << track;
        if (isDepth(track.data()) && depthTracks.isEmpty())
            depthTracks << track;
    }
    check(QStringLiteral("DataSelected"), rhobTracks, Bands{{5, 1103, 1105}});
    // Stops here after a failure inside the lambda, so the second check does not report on top of
    // the first.
    if (QTest::currentTestFailed())
        return;
    check(QStringLiteral("DepthSelected"), depthTracks, Bands{{6, 1102, 1104}});
}

void TstDisplayViewerMultiWellDataSelection::staleRowsRedrawn_data()
{
    QTest::addColumn<int>("change");
    QTest::addColumn<Bands>("bands");
    enum { RemoveRows, RemoveCurve, RemoveGroup };
    // Rows 0 to 2 survive the removal; 700, 701 and 800 no longer exist and lose their bands.
    QTest::newRow("the rows past 599 removed") << int(RemoveRows) << Bands{{5, 1100, 1102}};
    QTest::newRow("the curve removed") << int(RemoveCurve) << Bands();
    QTest::newRow("the curve group removed") << int(RemoveGroup) << Bands();
}

// The records keep rows, not depths: a redraw after the data changed reads the index as it is
// now and skips what is gone (run under AddressSanitizer too).
void TstDisplayViewerMultiWellDataSelection::staleRowsRedrawn()
{
    QFETCH(int, change);
    QFETCH(Bands, bands);
    enum { RemoveRows, RemoveCurve, RemoveGroup };
    m_viewer->resize(700, 520);
    m_viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_viewer.get()));
    const QString name = QStringLiteral("DataSelected");
    {
        // These shared pointers end with the block, so at the redraw the test itself no longer
        // keeps the removed curve or group alive.
        PdmSharedCurveGroup run = m_f->dm->typedObject<PdmCurveGroup>(m_w3->curveGroups().first().id());
        PdmSharedCurve rhob = run->curve(QStringLiteral("RHOB"));
        // Values for every row, as an imported run has them (the fixture's curves have none).
        for (const PdmSharedCurve &curve : run->curveList()) {
            // The values must be loaded before the data vector is filled, and the vector gets one
            // value per row of the index, 801 of them.
            auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data());
            QVERIFY(numeric && numeric->loadData(nullptr));
            numeric->dataHandle().data()->vector()->setData(QVector<double>(run->index()->numValues(), 2.5));
        }
        m_viewer->remoteDisplayEventHandler(name, selectionEvent(rhob, {0, 1, 2, 700, 701, 800}), 5);
        QCOMPARE(bandsOf(name), (Bands{{5, 1100, 1102}, {5, 1800, 1801}, {5, 1900, 1900}}));
        switch (change) {
        case RemoveRows:
            // Takes out 801 - 600 = 201 rows from row 600 on, so the last row left is 599.
            QVERIFY(run->removeRows(600, run->index()->numValues() - 600));
            break;
        case RemoveCurve:
            QVERIFY(run->removeCurveObject(rhob, m_f->dm));
            break;
        case RemoveGroup:
            QVERIFY(m_w3->removeCurveGroup(PdmCurveGroupHandle(run), m_f->dm));
            break;
        default:
            break;
        }
    }
    // Delivers what the change has queued, so the areas listed next are those that stand once it
    // has settled.
    QCoreApplication::processEvents();
    // The redraw makes the areas again and frees the old ones.
    AreaWatch watch;
    // After updateAllData these pointers lead to freed areas; from then on only the length of the
    // list may be used.
    const QList<MultiWellSelectionArea *> before = handler(name)->areas();
    for (MultiWellSelectionArea *area : before)
        watch.observe(area, 0);
    QVERIFY(handler(name)->updateAllData());
    QCOMPARE(watch.destroyed, int(before.size()));
    QCOMPARE(bandsOf(name), bands);
    // repaint() paints at once instead of queueing, so the new areas are drawn within the test,
    // while the changed data is in place.
    m_viewer->graphic()->scrollCanvas()->viewport()->repaint();
}

// The class with Q_OBJECT is defined in a .cpp, so its moc output has to be included after it;
// without that line the program does not link.
QTEST_MAIN(TstDisplayViewerMultiWellDataSelection)
#include "tst_displayViewerMultiWellDataSelection.moc"
