// What a single-well log page shows is what its state writes: each change a user makes (a
// zoom, a scroll, a track resized, moved, inserted or removed, the depth track resized, a curve
// added, a grid hidden, a curve restyled) is saved, restored into a new window, and gives the
// same state and the same picture.
#include "modalAnswerer.h"
#include "pageLogChange.h"
#include "pageStateDiff.h"
#include "projectTreeFixture.h"
#include "zornaTestUnits.h"

#include "displayViewerWellWidget.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvScrollCanvas.h"
#include "pdmvTaskWellDisplay.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplay.h"
#include "pdmvWellTaskManager.h"
#include "pdmvWellTaskZoom.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "sgGraphic.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTest>

#include <memory>

// Opens a page over a freshly built project, makes one row's change (or two), notes what the page
// shows, saves its state and destroys it. A second page is then opened from that state and the
// kept curves, and the notes are compared. QTest runs init and cleanup around each data row, so no
// row sees a project changed by another.
class TstDisplayViewerWellPageState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void userChangeComesBack_data();
    void userChangeComesBack();

private:
    std::unique_ptr<DisplayViewerWellWidget> open(const QVariantMap &state,
                                                  const QList<PdmSharedCurve> &curves = QList<PdmSharedCurve>());
    static PdmvWellTaskManager *tasks(DisplayViewerWellWidget &viewer);
    static QImage render(DisplayViewerWellWidget &viewer);

    // Pages hold this project's root and well. They are locals of the test function, so they are
    // gone before cleanup resets the fixture, even when a check returns early.
    std::unique_ptr<ProjectTreeFixture> m_f;
};

void TstDisplayViewerWellPageState::initTestCase()
{
    // A failed check here makes QTest skip all the test functions, so they can count on units and
    // display configuration being loaded.
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
}

void TstDisplayViewerWellPageState::init()
{
    m_f = buildProjectTreeFixture(false);
}

void TstDisplayViewerWellPageState::cleanup()
{
    m_f.reset();
}

std::unique_ptr<DisplayViewerWellWidget> TstDisplayViewerWellPageState::open(const QVariantMap &state,
                                                                           const QList<PdmSharedCurve> &curves)
{
    auto viewer = std::make_unique<DisplayViewerWellWidget>(m_f->root, m_f->dm, nullptr, nullptr, nullptr, QString(),
                                                            m_f->w1, curves, state, nullptr);
    // Both pages get the same size, since the picture and the scroll bar ranges compared later
    // depend on it.
    viewer->resize(700, 500);
    viewer->show();
    return viewer;
}

PdmvWellTaskManager *TstDisplayViewerWellPageState::tasks(DisplayViewerWellWidget &viewer)
{
    // Walks display, host, graphic and task manager, and gives null as soon as one link is absent
    // or the manager is of another type. The caller must check the result.
    PdmvGraphic *host = viewer.wellDisplay() ? viewer.wellDisplay()->host() : nullptr;
    SgGraphic *graphic = host ? host->graphic() : nullptr;
    return graphic ? dynamic_cast<PdmvWellTaskManager *>(graphic->taskManager()) : nullptr;
}

QImage TstDisplayViewerWellPageState::render(DisplayViewerWellWidget &viewer)
{
    // Runs pending layout and paint events first; otherwise the grab could catch the page as it
    // was before the last change.
    QApplication::processEvents();
    return viewer.grab().toImage();
}

void TstDisplayViewerWellPageState::userChangeComesBack_data()
{
    // The test matches these words as plain strings. A word that fits no branch changes nothing,
    // and its row would pass just like "nothing".
    QTest::addColumn<QString>("change");
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("zoomed") << "zoom";
    QTest::newRow("zoomed and scrolled") << "scroll";
    QTest::newRow("track resized") << "resize";
    QTest::newRow("track moved right") << "move";
    QTest::newRow("track removed") << "remove";
    QTest::newRow("log track inserted") << "insert";
    QTest::newRow("depth track resized") << "depth";
    QTest::newRow("curve added to a log track") << "curve";
    QTest::newRow("curve added to a new log track") << "first curve";
    QTest::newRow("grid hidden") << "grid";
    QTest::newRow("curve restyled") << "restyle";
    QTest::newRow("zoomed and scrolled, curve added to a new log track") << "scroll, first curve";
}

// The change made through the page's track menu or its zoom; the page saved, opened anew at
// the same size: the same state, tracks and picture.
void TstDisplayViewerWellPageState::userChangeComesBack()
{
    QFETCH(QString, change);
    // Has to exist before the first page opens and outlive the second, because the last check
    // wants no message from either.
    ModalAnswerer answers;
    std::unique_ptr<DisplayViewerWellWidget> page = open(QVariantMap());
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QVERIFY2(page->wellDisplay(), qPrintable(page->loadError()));
    PdmvWellTaskManager *manager = tasks(*page);
    QVERIFY(manager && manager->trackTask());
    PdmvWellDisplay *display = page->wellDisplay().data();
    const int before = display->numTracks();
    // Track 0 is the depth track, track 1 is the one changed, and the move puts track 1 at index
    // 2, so three tracks are the least that serve every row.
    QVERIFY(before >= 3);
    QApplication::processEvents();
    // A change after another: "scroll, first curve".
    const QString then = change.section(QStringLiteral(", "), 1);
    // "scroll, first curve" splits into change "scroll" and then "first curve". A single word such
    // as "zoom" leaves then empty and stays as it is. The second part must be read before change
    // is overwritten here.
    change = change.section(QStringLiteral(", "), 0, 0);
    if (change == "zoom" || change == "scroll") {
        auto *zoom = dynamic_cast<PdmvWellTaskZoom *>(manager->taskFor(3));
        QVERIFY(zoom && zoom->zoomToScale(200));
        // Lets the zoom's layout reach the scroll bar before its maximum is read.
        QApplication::processEvents();
        if (change == "scroll") {
            QScrollBar *v = display->host()->scrollCanvas()->verticalScrollBar();
            // With a maximum of 0 the page could not scroll, and the row would silently test the
            // zoom alone.
            QVERIFY(v->maximum() > 0);
            // A third of the way down is neither the top nor the end: a maximum of 300 gives 100.
            v->setValue(v->maximum() / 3);
        }
    } else if (change == "resize") {
        const double width = display->trackSize(1);
        display->setTrackSize(1, width + 20);
        display->host()->relayout();
        QCOMPARE(display->trackSize(1), width + 20);
    } else if (change == "move") {
        // The name is taken first because the track's index changes. The check follows the emit
        // directly, so it relies on the receiver moving the track before emit returns; a queued
        // connection would fail it.
        const QString name = display->track(1)->templateName();
        emit manager->trackTask()->moveTrack(1, 1, -1);
        QCOMPARE(display->track(2)->templateName(), name);
    } else if (change == "remove") {
        emit manager->trackTask()->removeTrack(1, -1);
        QCOMPARE(display->numTracks(), before - 1);
    } else if (change == "insert") {
        emit manager->trackTask()->insertTrack(1, QStringLiteral("LogTrack"), -1);
        QCOMPARE(display->numTracks(), before + 1);
    } else if (change == "depth") {
        QCOMPARE(display->track(0)->type(), int(PdmvTrack::DepthType));
        const double width = display->trackSize(0);
        display->setTrackSize(0, width + 15);
        display->host()->relayout();
        QCOMPARE(display->trackSize(0), width + 15);
    }
    // The second change replaces the first only after the chain above has run. It must therefore
    // be one of the four log track changes below; a second "zoom", say, would never be carried
    // out.
    if (!then.isEmpty())
        change = then;
    if (change == "curve" || change == "first curve" || change == "grid" || change == "restyle") {
        // As the log dialogs do: the track changed, then the page laid out again.
        const auto insertEmpty = [&] {
            // The new track takes index 1, which is why track(1) is the one handed back.
            emit manager->trackTask()->insertTrack(1, QStringLiteral("LogTrack"), -1);
            return display->track(1);
        };
        QString error;
        // This list is copied before any insertion, so a track made by insertEmpty is not in it
        // and reaches pageLogChange only as the callback's result.
        const QList<PdmvWellDisplay::SharedTrack> logs = display->trackListByType(PdmvTrack::LogType);
        QVERIFY2(pageLogChange(change, logs, insertEmpty, &error), qPrintable(error));
        display->host()->relayout();
    }
    // The track picked for the menu is no part of the page.
    manager->trackTask()->clearSelection();
    // Names, sizes and scroll range are copied as plain values, because the display they come from
    // dies with the first page.
    QStringList tracks;
    QList<double> sizes;
    for (int i = 0; i < display->numTracks(); ++i) {
        tracks << display->track(i)->templateName();
        sizes << display->trackSize(i);
    }
    // Rendering also runs the pending events, so the scroll range and the state below are read
    // from a settled layout.
    const QImage picture = render(*page);
    // Its style stored where the page finds it again (the picture may not show the curve).
    const QString pen = pageFirstCurvePen(display->trackListByType(PdmvTrack::LogType));
    // The sideways scroll reaches the last track whole, as far as a fresh page's.
    const QScrollBar *bar = display->host()->scrollCanvas()->horizontalScrollBar();
    const QPair<int, int> scroll(bar->maximum(), bar->pageStep());
    const QVariantMap state = page->saveStateAttributes();
    QCOMPARE(state.value(QStringLiteral("nTrack")).toInt(), tracks.size());
    // The organiser keeps the page's curve groups beside its state and hands their curves back.
    QList<PdmSharedCurve> kept;
    // Whole groups are kept, not just the shown curves. If A and B are both shown from a group of
    // A, B and C, A brings in all three and B adds nothing, thanks to the contains check.
    for (const PdmSharedCurve &curve : page->curves()) {
        for (const PdmSharedCurve &member : curve->group()->curveList()) {
            if (!kept.contains(member))
                kept.append(member);
        }
    }
    // From here on display, manager and bar point to destroyed objects. Only the copied values,
    // the state and the kept curves pass to the second page.
    page.reset();

    std::unique_ptr<DisplayViewerWellWidget> again = open(state, kept);
    QVERIFY(QTest::qWaitForWindowExposed(again.get()));
    QVERIFY(again->wellDisplay());
    // Done before the other readings, so that the reopened page has processed its events when
    // tracks and scroll range are compared.
    const QImage restored = render(*again);
    QCOMPARE(pageFirstCurvePen(again->wellDisplay()->trackListByType(PdmvTrack::LogType)), pen);
    QStringList tracksAgain;
    QList<double> sizesAgain;
    for (int i = 0; i < again->wellDisplay()->numTracks(); ++i) {
        tracksAgain << again->wellDisplay()->track(i)->templateName();
        sizesAgain << again->wellDisplay()->trackSize(i);
    }
    QCOMPARE(tracksAgain, tracks);
    QCOMPARE(sizesAgain, sizes);
    const QScrollBar *barAgain = again->wellDisplay()->host()->scrollCanvas()->horizontalScrollBar();
    const QPair<int, int> scrollAgain(barAgain->maximum(), barAgain->pageStep());
    QCOMPARE(scrollAgain, scroll);
    // Saving the restored page must give the state it was opened from; anything lost or altered on
    // the way in or out shows up as text in differ.
    const QString differ = pageStateDifference(state, again->saveStateAttributes());
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    // Keeps a failed grab from counting as a picture that was kept.
    QVERIFY(!picture.isNull());
    const bool samePicture = pagePictureKept(picture, restored, QStringLiteral("well-"));
    QVERIFY2(samePicture, "the reopened page draws another picture");
    QVERIFY2(answers.texts.isEmpty(), qPrintable(answers.texts.join('\n')));
}

QTEST_MAIN(TstDisplayViewerWellPageState)
#include "tst_displayViewerWellPageState.moc"
