// What a statistics-table page shows is what its state writes: each change a user makes (the
// table transposed, a block of statistics hidden, another depth datum, a statistic added) is
// saved, restored into a new window of the same size, and gives the same state and picture.
#include "curveStatsViewerFixture.h"
#include "modalAnswerer.h"
#include "pageStateDiff.h"
#include "settingsSandbox.h"
#include "zornaTestUnits.h"

#include "curveStatsTableModel.h"
#include "displayViewerCurveStatsBaseData.h"
#include "displayViewerCurveStatsTableWidget.h"
#include "displayViewerDepthMode.h"
#include "pdmvDatumComboButton.h"
#include "pdmvInit.h"

#include <QAction>
#include <QApplication>
#include <QTableView>
#include <QTest>

#include <memory>

namespace {

typedef PdmxuCurveStatistics S;
typedef DisplayViewerCurveStatsTableWidget T;

std::unique_ptr<T> tstOpen(MarkerTestProject &p, const QList<PdmSharedCurve> &curves, const QVariantMap &state)
{
    auto page = std::make_unique<T>(p.project, &p.dm, p.markers.get(), curves, state, QList<DisplayViewerCurveStatsBase *>());
    page->resize(700, 500);
    page->show();
    return page;
}

// The view lays its scroll bars out in posted events, one round after the rows changed. The
// current cell is the view's, not the page's: a model reset drops it, a new window starts on
// the first, so it is left out of the picture.
QImage tstShown(T *page)
{
    page->view()->setCurrentIndex(QModelIndex());
    for (int round = 0; round < 3; ++round) {
        QCoreApplication::sendPostedEvents();
        QApplication::processEvents();
    }
    return page->grab().toImage();
}

} // namespace

class TstDisplayViewerStatsTablePageState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY(m_settings.isValid());
        QString error;
        QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
        QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    }

    void userChangeComesBack_data()
    {
        QTest::addColumn<QString>("change");
        QTest::newRow("nothing") << "nothing";
        QTest::newRow("transposed") << "transposed";
        QTest::newRow("a block hidden") << "hidden";
        QTest::newRow("transposed with a block hidden") << "transposed hidden";
        QTest::newRow("sea-level datum") << "datum";
        QTest::newRow("statistic added") << "added";
    }

    void userChangeComesBack()
    {
        QFETCH(QString, change);
        const QStringList changes = change.split(QLatin1Char(' '));
        ModalAnswerer answers(ModalAnswerer::LeaveDialogs);
        MarkerTestProject p;
        QList<PdmSharedCurve> curves;
        curveStatsTestGroup(p, p.w1, {"GR:gAPI", "RHOB:g/cm3"}, &curves, 10);
        std::unique_ptr<T> page = tstOpen(p, curves, QVariantMap());
        QVERIFY(QTest::qWaitForWindowExposed(page.get()));
        QVariantMap untouched;
        page->saveStateAttributes(untouched);
        if (changes.contains("hidden")) {
            // The block's title row unticked, as a click on its check box does.
            CurveStatsTableModel *model = page->model();
            const int title = model->titleRowOfBlock(3);
            const QModelIndex box = model->isTransposed() ? model->index(0, title) : model->index(title, 0);
            QVERIFY(model->setData(box, Qt::Unchecked, Qt::CheckStateRole));
            QVERIFY(!model->isBlockVisible(3));
        }
        if (changes.contains("transposed"))
            page->transposeAction()->trigger();
        if (change == "datum")
            page->datumButton()->setDatumMode(PdmDepthVisualizationMode(PdmDepthVisualizationMode::SeaLevel, false));
        if (change == "added")
            page->statsData()->appendStatistics(curves.at(1), 0, S::UserLimit, 1020.0, {}, S::UserLimit, 1060.0, {},
                                                Unit(), Unit(), false);
        const QImage picture = tstShown(page.get());
        QVariantMap state;
        page->saveStateAttributes(state);
        // The change is one the state holds.
        QCOMPARE(state == untouched, change == "nothing");
        page.reset();

        std::unique_ptr<T> again = tstOpen(p, curves, state);
        QVERIFY(QTest::qWaitForWindowExposed(again.get()));
        const QImage restored = tstShown(again.get());
        QVariantMap state2;
        again->saveStateAttributes(state2);
        const QString differ = pageStateDifference(state, state2);
        QVERIFY2(differ.isEmpty(), qPrintable(differ));
        QVERIFY(!picture.isNull());
        const bool samePicture = pagePictureKept(picture, restored, QStringLiteral("statstable-"));
        QVERIFY2(samePicture, "the reopened page draws another picture");
        QVERIFY2(answers.texts.isEmpty(), qPrintable(answers.texts.join('\n')));
    }

private:
    TestSettingsSandbox m_settings;
};

QTEST_MAIN(TstDisplayViewerStatsTablePageState)
#include "tst_displayViewerStatsTablePageState.moc"
