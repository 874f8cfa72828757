// What a correlation page shows is what its state writes: each change a user makes (the scale
// chosen, a scroll, a track resized, moved, inserted or removed, a well moved, the depth track
// resized, a curve added, a grid hidden, a curve restyled) is saved, restored into a new window,
// and gives the same state and the same picture.
#include "modalAnswerer.h"
#include "multiWellFixture.h"
#include "pageLogChange.h"
#include "pageStateDiff.h"
#include "zornaTestUnits.h"

#include "displayViewerMultiWellWidget.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvScrollCanvas.h"
#include "pdmvTaskWellDisplay.h"
#include "pdmvTrack.h"
#include "pdmvWellTaskManager.h"
#include "sgGraphic.h"

#include <QApplication>
#include <QDir>
#include <QScrollBar>
#include <QTest>

#include <memory>

class TstDisplayViewerMultiWellPageState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void userChangeComesBack_data();
    void userChangeComesBack();

private:
    std::unique_ptr<DisplayViewerMultiWellWidget> open(const QVariantMap &state);
    static QStringList tracksOf(PdmvMultiWellDisplay *display);

    std::unique_ptr<ProjectTreeFixture> m_f;
    PdmSharedWell m_w3;
};

void TstDisplayViewerMultiWellPageState::initTestCase()
{
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    DisplayViewerMultiWellWidget::setMessageSink([](QWidget *, const QString &title, const QString &text) {
        QFAIL(qPrintable(title + QLatin1String(": ") + text));
    });
}

void TstDisplayViewerMultiWellPageState::init()
{
    m_f = buildProjectTreeFixture(false);
    m_w3 = multiWellFixtureW3(m_f.get());
}

void TstDisplayViewerMultiWellPageState::cleanup()
{
    m_w3.clear();
    m_f.reset();
}

std::unique_ptr<DisplayViewerMultiWellWidget> TstDisplayViewerMultiWellPageState::open(const QVariantMap &state)
{
    auto viewer = multiWellFixtureViewer(m_f.get(), {m_f->w1, m_f->w2, m_w3}, state);
    viewer->resize(900, 500);
    viewer->show();
    return viewer;
}

// Each well's tracks: kind, template, width and number (the key of its styles).
QStringList TstDisplayViewerMultiWellPageState::tracksOf(PdmvMultiWellDisplay *display)
{
    QStringList out;
    for (int w = 0; w < 3; ++w) {
        for (int c = 0; c < display->numTracks(w); ++c) {
            const PdmvMultiWellDisplay::SharedTrack track = display->track(w, c);
            out << QStringLiteral("%1:%2:%3:%4:%5").arg(w).arg(track->type()).arg(track->templateName())
                       .arg(display->trackSize(w, c)).arg(track->oid());
        }
    }
    return out;
}

void TstDisplayViewerMultiWellPageState::userChangeComesBack_data()
{
    QTest::addColumn<QString>("change");
    QTest::newRow("nothing") << "nothing";
    QTest::newRow("scale chosen") << "zoom";
    QTest::newRow("scale chosen and scrolled") << "scroll";
    QTest::newRow("track resized") << "resize";
    QTest::newRow("track moved right") << "move";
    QTest::newRow("track removed") << "remove";
    QTest::newRow("log track inserted") << "insert";
    QTest::newRow("well moved") << "well";
    // The first well is the one in the picture.
    QTest::newRow("track moved right in the first well") << "move first";
    QTest::newRow("log track inserted in the first well") << "insert first";
    QTest::newRow("depth track resized") << "depth";
    QTest::newRow("curve added to a log track") << "curve";
    QTest::newRow("curve added to a new log track") << "first curve";
    QTest::newRow("grid hidden") << "grid";
    QTest::newRow("curve restyled") << "restyle";
    // A well after the first one: its tracks are numbered on their own.
    QTest::newRow("curve restyled in the third well") << "restyle, third well";
    QTest::newRow("scale chosen and scrolled, curve added to a new log track") << "scroll, first curve";
}

void TstDisplayViewerMultiWellPageState::userChangeComesBack()
{
    QFETCH(QString, change);
    ModalAnswerer answers;
    std::unique_ptr<DisplayViewerMultiWellWidget> page = open(QVariantMap());
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    PdmvMultiWellDisplay *display = page->multiWellDisplay().data();
    QVERIFY(display);
    QApplication::processEvents();
    const int tracks = display->numTracks(1);
    QVERIFY(tracks >= 3);
    // A change after another: "scroll, first curve".
    QString then = change.section(QStringLiteral(", "), 1);
    // The well whose log tracks change (and whose first curve's pen is compared).
    const int logWell = then == QLatin1String("third well") ? 2 : 0;
    if (logWell != 0)
        then.clear();
    change = change.section(QStringLiteral(", "), 0, 0);
    if (change == "zoom" || change == "scroll") {
        page->comboScaleChanged(200);
        QApplication::processEvents();
        if (change == "scroll") {
            QScrollBar *v = display->host()->scrollCanvas()->verticalScrollBar();
            QVERIFY(v->maximum() > 0);
            v->setValue(v->maximum() / 3);
        }
    } else if (change == "resize") {
        const double width = display->trackSize(1, 1);
        display->setTrackSize(1, 1, width + 20);
        display->host()->relayout();
        QCOMPARE(display->trackSize(1, 1), width + 20);
    } else if (change == "move") {
        const QString name = display->track(1, 1)->templateName();
        page->moveTrack(1, 1, 1);
        QCOMPARE(display->track(1, 2)->templateName(), name);
    } else if (change == "remove") {
        page->removeTrack(1, 1);
        QCOMPARE(display->numTracks(1), tracks - 1);
    } else if (change == "insert") {
        page->insertTrack(1, QStringLiteral("LogTrack"), 1);
        QCOMPARE(display->numTracks(1), tracks + 1);
    } else if (change == "well") {
        QList<double> positions;
        QCOMPARE(display->displayPositions(&positions), int(PdmvMultiWellDisplay::Regular));
        QCOMPARE(positions.size(), 3);
        positions[1] = (positions.at(0) + 3 * positions.at(1)) / 4;
        QVERIFY(display->setDisplayPosition(PdmvMultiWellDisplay::User, positions, positions.first(),
                                            positions.last()));
        display->host()->relayout();
    } else if (change == "move first") {
        const QString name = display->track(0, 1)->templateName();
        page->moveTrack(1, 1, 0);
        QCOMPARE(display->track(0, 2)->templateName(), name);
    } else if (change == "insert first") {
        const int before = display->numTracks(0);
        page->insertTrack(1, QStringLiteral("LogTrack"), 0);
        QCOMPARE(display->numTracks(0), before + 1);
    } else if (change == "depth") {
        QCOMPARE(display->track(1, 0)->type(), int(PdmvTrack::DepthType));
        const double width = display->trackSize(1, 0);
        display->setTrackSize(1, 0, width + 15);
        display->host()->relayout();
        QCOMPARE(display->trackSize(1, 0), width + 15);
    }
    if (!then.isEmpty())
        change = then;
    if (change == "curve" || change == "first curve" || change == "grid" || change == "restyle") {
        // As the log dialogs do: the track changed, then the page laid out again; on a well with
        // several log tracks.
        const auto insertEmpty = [&] {
            page->insertTrack(1, QStringLiteral("LogTrack"), 0);
            return display->track(0, 1);
        };
        QString error;
        const QList<PdmvMultiWellDisplay::SharedTrack> logs = display->trackListByType(logWell, PdmvTrack::LogType);
        QVERIFY2(pageLogChange(change, logs, insertEmpty, &error), qPrintable(error));
        display->host()->relayout();
    }
    // The track picked for the menu (an inserted one is) is no part of the page.
    page->trackSelected(-1, -1);
    if (auto *tasks = dynamic_cast<PdmvWellTaskManager *>(display->host()->graphic()->taskManager()))
        tasks->trackTask()->clearSelection();
    QApplication::processEvents();
    const QStringList shown = tracksOf(display);
    QList<double> positions;
    const int kind = display->displayPositions(&positions);
    const QImage picture = page->grab().toImage();
    // Its style stored where the page finds it again (the picture may not show the curve).
    const QString pen = pageFirstCurvePen(display->trackListByType(logWell, PdmvTrack::LogType));
    QVariantMap state;
    page->saveStateAttributes(state);
    page.reset();

    std::unique_ptr<DisplayViewerMultiWellWidget> again = open(state);
    QVERIFY(QTest::qWaitForWindowExposed(again.get()));
    PdmvMultiWellDisplay *restored = again->multiWellDisplay().data();
    QVERIFY(restored);
    QApplication::processEvents();
    const QImage picture2 = again->grab().toImage();
    // The curves the correlation was built with keep their styles too.
    QCOMPARE(pageFirstCurvePen(restored->trackListByType(logWell, PdmvTrack::LogType)), pen);
    QCOMPARE(tracksOf(restored), shown);
    QList<double> positions2;
    QCOMPARE(restored->displayPositions(&positions2), kind);
    QCOMPARE(positions2, positions);
    QVariantMap state2;
    again->saveStateAttributes(state2);
    const QString differ = pageStateDifference(state, state2);
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    QVERIFY(!picture.isNull());
    const bool samePicture = pagePictureKept(picture, picture2, QStringLiteral("multi-"));
    QVERIFY2(samePicture, "the reopened page draws another picture");
    QVERIFY2(answers.texts.isEmpty(), qPrintable(answers.texts.join('\n')));
}

QTEST_MAIN(TstDisplayViewerMultiWellPageState)
#include "tst_displayViewerMultiWellPageState.moc"
