// What a histogram or box-plot page shows is what its state writes: each change a user makes
// (normalised, statistics hidden, bins, a chart or box added, a title typed, axis limits
// set) is saved, restored into a new window, and gives the same state and the same picture.
#include "curveStatsViewerFixture.h"
#include "modalAnswerer.h"
#include "pageStateDiff.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include "displayViewerBoxplotWidget.h"
#include "displayViewerCurveStatsBaseData.h"
#include "displayViewerCurveStatsGraphWidget.h"
#include "pdmvBoxplotDisplay.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvStatsBinSizeDlg.h"
#include "pdmvStatsDisplay.h"
#include "sgAxeController.h"

#include <QApplication>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// Runs save-and-restore round trips for two kinds of statistics page. Each data row opens a page
// with an empty state, makes at most one change, grabs a picture and writes the state, then
// destroys the page. A second page is built from the same project, the same curve list and that
// state, and its own state and picture are compared with the first ones. The project and the
// curves are locals of the test function, so they outlive both windows. Both windows are resized
// to 700 by 500 and waited for until exposed, because the pictures can only match at equal size.
typedef PdmxuCurveStatistics S;
typedef DisplayViewerCurveStatsGraphWidget G;
typedef DisplayViewerBoxplotWidget B;

// Pending events run before the grab, so updates queued by the last change are in the image.
QImage tstShown(QWidget *page)
{
    QApplication::processEvents();
    return page->grab().toImage();
}

// A failed QVERIFY here returns from this helper only, so the calling test still goes on to its
// check on dialog texts.
void tstComparePictures(const QImage &picture, const QImage &restored, const QString &kind)
{
    QVERIFY(!picture.isNull());
    const bool samePicture = pagePictureKept(picture, restored, kind);
    QVERIFY2(samePicture, "the reopened page draws another picture");
}

} // namespace

class TstDisplayViewerStatsPageState : public QObject
{
    Q_OBJECT

private slots:
    // Runs once before the rows; a failure here keeps the tests from running at all.
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
        QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    }

    // The string picks the branch in the test body. One that matches no branch runs as the
    // unchanged case, so a new row needs its own branch.
    void histogramChangeComesBack_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("nothing") << "nothing";
        QTest::newRow("normalised") << "normalised";
        QTest::newRow("statistics hidden") << "stats";
        QTest::newRow("three bins") << "bins";
        QTest::newRow("chart added") << "added";
        QTest::newRow("title typed") << "title";
    }

    void histogramChangeComesBack()
    {
        QFETCH(QString, change);
        // Declared ahead of both pages, so the texts checked at the end cover the first window and
        // the reopened one.
        ModalAnswerer answers(ModalAnswerer::LeaveDialogs);
        MarkerTestProject p;
        QList<PdmSharedCurve> curves;
        curveStatsTestGroup(p, p.w1, {"GR:gAPI", "RHOB:g/cm3"}, &curves, 10);
        auto page = std::make_unique<G>(p.project, &p.dm, p.markers.get(), nullptr, curves, QVariantMap());
        page->resize(700, 500);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        if (change == "normalised") {
            page->normalizedAction()->trigger();
        } else if (change == "stats") {
            page->statsViewAction()->trigger();
        } else if (change == "bins") {
            // The flag is captured by reference and read after trigger() returns. It stays false
            // if no dialog of the expected type was the active modal window.
            bool opened = false;
            // Queued before the action is triggered, because trigger() does not return while the
            // modal dialog is open; the zero timer then fires inside the dialog's own event loop.
            QTimer::singleShot(0, page.get(), [&opened] {
                auto *dialog = qobject_cast<PdmvStatsBinSizeDlg *>(QApplication::activeModalWidget());
                opened = dialog != nullptr;
                if (!dialog)
                    return;
                dialog->findChild<QRadioButton *>(QStringLiteral("widthNumBarsRdb"))->click();
                dialog->findChild<QSpinBox *>(QStringLiteral("widthNumBarsSpb"))->setValue(3);
                // Accepting the dialog ends its loop and lets trigger() return below.
                dialog->findChild<QPushButton *>(QStringLiteral("okBtn"))->click();
            });
            page->binSizeAction()->trigger();
            QVERIFY(opened);
            QCOMPARE(page->statsChart(0)->numBars(), 3);
        } else if (change == "added") {
            // The second curve is used again, so the page goes from two charts to three with a
            // duplicate curve.
            page->statsData()->appendStatistics(curves.at(1), 0, S::CurveLimit, 0.0, {}, S::CurveLimit, 0.0, {},
                                                Unit(), Unit(), false);
            QCOMPARE(page->chartCount(), 3);
        } else if (change == "title") {
            page->setTitleTemplate(0, G::Title, QStringLiteral("Raios gama"));
        }
        const QImage picture = tstShown(page.get());
        QVariantMap state;
        page->saveStateAttributes(state);
        // The first page is gone before the second is built, so the change can come back only
        // through the state.
        page.reset();

        // The list still holds two curves; in the "added" row the third chart has to come from the
        // state.
        auto again = std::make_unique<G>(p.project, &p.dm, p.markers.get(), nullptr, curves, state);
        again->resize(700, 500);
        again->show();
        QVERIFY(QTest::qWaitForWindowExposed(again.get()));
        const QImage restored = tstShown(again.get());
        QVariantMap state2;
        again->saveStateAttributes(state2);
        // An empty string means the two states agree; otherwise the text is printed as the failure
        // message.
        const QString differ = pageStateDifference(state, state2);
        QVERIFY2(differ.isEmpty(), qPrintable(differ));
        tstComparePictures(picture, restored, QStringLiteral("histo-"));
        QVERIFY2(answers.texts.isEmpty(), qPrintable(answers.texts.join('\n')));
    }

    void boxplotChangeComesBack_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("nothing") << "nothing";
        QTest::newRow("box added") << "added";
        QTest::newRow("title typed") << "title";
        QTest::newRow("value axis limits set") << "limits";
    }

    void boxplotChangeComesBack()
    {
        QFETCH(QString, change);
        ModalAnswerer answers(ModalAnswerer::LeaveDialogs);
        MarkerTestProject p;
        QList<PdmSharedCurve> curves;
        curveStatsTestGroup(p, p.w1, {"GR:gAPI"}, &curves, 10);
        // The marker and data manager arguments are in the opposite order to the histogram page's
        // constructor.
        auto page = std::make_unique<B>(p.project, p.markers.get(), &p.dm, nullptr, curves, QVariantMap());
        page->resize(700, 500);
        page->show();
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        // Belongs to the first page, so it must not be used after page.reset().
        PdmvBoxplotDisplay *chart = page->boxplot();
        QVERIFY(chart);
        if (change == "added") {
            // The count is taken before the append, so the check asks for exactly one more box:
            // from 1 to 2, for example.
            const int before = page->statsData()->count();
            // Same curve as the existing box, but limited by the user to 1002.0 to 1006.0.
            page->statsData()->appendStatistics(curves.at(0), 0, S::UserLimit, 1002.0, {}, S::UserLimit, 1006.0, {},
                                                Unit(), Unit(), false);
            QCOMPARE(chart->boxCount(), before + 1);
        } else if (change == "title") {
            // As the configuration dialog sets it, then redraws.
            chart->setTitleTemplate(0, QStringLiteral("Raios gama"));
            chart->host()->refresh(true);
        } else if (change == "limits") {
            // As the configuration dialog sets them on the value axis, then redraws.
            chart->hAxeController()->setAutoMode(false);
            chart->hAxeController()->setLimits(0, 25);
            chart->host()->refresh(true);
        }
        const QImage picture = tstShown(page.get());
        QVariantMap state;
        page->saveStateAttributes(state);
        page.reset();

        auto again = std::make_unique<B>(p.project, p.markers.get(), &p.dm, nullptr, curves, state);
        again->resize(700, 500);
        again->show();
        QVERIFY(QTest::qWaitForWindowExposed(again.get()));
        const QImage restored = tstShown(again.get());
        QVariantMap state2;
        again->saveStateAttributes(state2);
        const QString differ = pageStateDifference(state, state2);
        QVERIFY2(differ.isEmpty(), qPrintable(differ));
        tstComparePictures(picture, restored, QStringLiteral("box-"));
        QVERIFY2(answers.texts.isEmpty(), qPrintable(answers.texts.join('\n')));
    }

private:
    // Lives as long as the test object, so it is in place before initTestCase and through the last
    // row.
    TestSettingsSandbox m_settings;
};

QTEST_MAIN(TstDisplayViewerStatsPageState)
#include "tst_displayViewerStatsPageState.moc"
