// What a generic or duplicate-samples table page shows is what its configuration writes: the
// depth datum a user chooses on the datum button, and the table's number, are saved, restored
// into a new window of the same size, and give the same configuration and the same picture.
#include "modalAnswerer.h"
#include "pageStateDiff.h"
#include "tableFixture.h"
#include "zornaTestUnits.h"

#include "displayViewerDepthMode.h"
#include "displayViewerDupSamplesTableWidget.h"
#include "displayViewerGenericTableWidget.h"
#include "lithologyManager.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmuUndoManager.h"
#include "pdmvDatumComboButton.h"

#include <QApplication>
#include <QTableView>
#include <QTest>

#include <memory>

// Both windows of a row are opened over the same m_group, so only the saved configuration can
// carry a difference from the first to the second.
class TstDisplayViewerGenericTablePageState : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void userChangeComesBack_data();
    void userChangeComesBack();

private:
    // The caller owns the page and must wait for its exposure before reading a picture from it.
    std::unique_ptr<DisplayViewerGenericTableWidget> open(bool duplicates, const QVariantMap &configuration);

    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<LithologyManager> m_litho;
    PdmSharedCurveGroup m_group;
};

void TstDisplayViewerGenericTablePageState::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstDisplayViewerGenericTablePageState::init()
{
    m_dm.reset(new PdmDataManager());
    m_litho.reset(new LithologyManager(m_dm.get()));
    m_litho->setLithologies(tableFixtureLithologies());
    m_group = tableFixtureGroup(m_dm.get(), TableNumeric, 4, tableFixtureLithologySemantic(m_dm.get()));
}

void TstDisplayViewerGenericTablePageState::cleanup()
{
    // The group is released and the undo manager destroyed while the data manager still exists.
    // The lithology manager was built on a raw pointer to m_dm, so it has to go before it.
    m_group.reset();
    PdmuUndoManager::destroyInstance();
    m_litho.reset();
    m_dm.reset();
}

std::unique_ptr<DisplayViewerGenericTableWidget> TstDisplayViewerGenericTablePageState::open(
    bool duplicates, const QVariantMap &configuration)
{
    std::unique_ptr<DisplayViewerGenericTableWidget> page;
    if (duplicates)
        page = std::make_unique<DisplayViewerDupSamplesTableWidget>(PdmSharedProject(), m_dm.get(), m_litho.get(),
                                                                    m_group);
    else
        page = std::make_unique<DisplayViewerGenericTableWidget>(PdmSharedProject(), m_dm.get(), m_litho.get(),
                                                                 m_group);
    // init() comes first, so the configuration is applied to a page that is already built. Size
    // and configuration are both set before show(), and the fixed 700 by 500 makes the two
    // pictures comparable.
    page->init();
    page->setTableConfiguration(configuration);
    page->resize(700, 500);
    page->show();
    return page;
}

void TstDisplayViewerGenericTablePageState::userChangeComesBack_data()
{
    QTest::addColumn<bool>("duplicates");
    QTest::addColumn<int>("datum");
    QTest::addColumn<bool>("vertical");
    // Works as a marker because the test applies a datum only when the value is zero or more.
    const int untouched = -1;
    // Two kinds of page times three changes give six rows. The last two rows of a kind share the
    // datum and differ only in the vertical flag, so losing that flag on reopening is caught
    // separately.
    for (bool duplicates : {false, true}) {
        const char *kind = duplicates ? "duplicate samples, " : "generic, ";
        QTest::addRow("%snothing", kind) << duplicates << untouched << false;
        QTest::addRow("%ssea-level datum", kind) << duplicates << int(PdmDepthVisualizationMode::SeaLevel) << false;
        QTest::addRow("%svertical depth from sea level", kind)
            << duplicates << int(PdmDepthVisualizationMode::SeaLevel) << true;
    }
}

void TstDisplayViewerGenericTablePageState::userChangeComesBack()
{
    QFETCH(bool, duplicates);
    QFETCH(int, datum);
    QFETCH(bool, vertical);
    ModalAnswerer answers;
    std::unique_ptr<DisplayViewerGenericTableWidget> page = open(duplicates, QVariantMap());
    QVERIFY(QTest::qWaitForWindowExposed(page.get()));
    QVERIFY(page->datumButton());
    // Taken before the datum changes, as the baseline that shows whether the configuration noticed
    // the change.
    const QVariantMap untouched = page->getTableConfiguration();
    if (datum >= 0)
        page->datumButton()->setDatumMode(PdmDepthVisualizationMode(datum, vertical));
    // Without a current cell, no cell focus is drawn into the picture. The reopened page gets the
    // same treatment before its own grab.
    page->tableView()->setCurrentIndex(QModelIndex());
    QApplication::processEvents();
    const QImage picture = page->grab().toImage();
    const QVariantMap configuration = page->getTableConfiguration();
    // The change is one the configuration holds.
    QCOMPARE(configuration == untouched, datum < 0);
    // The first window is gone before the second opens, so nothing can be read back from it. The
    // group stays alive in m_group.
    page.reset();

    std::unique_ptr<DisplayViewerGenericTableWidget> again = open(duplicates, configuration);
    QVERIFY(QTest::qWaitForWindowExposed(again.get()));
    again->tableView()->setCurrentIndex(QModelIndex());
    QApplication::processEvents();
    const QImage picture2 = again->grab().toImage();
    // The difference comes back as text, empty when there is none, so a failure says what changed.
    const QString differ = pageStateDifference(configuration, again->getTableConfiguration());
    QVERIFY2(differ.isEmpty(), qPrintable(differ));
    QVERIFY(!picture.isNull());
    const bool samePicture = pagePictureKept(picture, picture2, QStringLiteral("gtable-"));
    QVERIFY2(samePicture, "the reopened page draws another picture");
    // The answerer was created before the first window, so a text it recorded for either window
    // fails the row here.
    QVERIFY2(answers.texts.isEmpty(), qPrintable(answers.texts.join('\n')));
}

QTEST_MAIN(TstDisplayViewerGenericTablePageState)
#include "tst_displayViewerGenericTablePageState.moc"
