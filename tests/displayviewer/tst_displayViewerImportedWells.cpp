// The viewers opened on imported wells of different shapes with nothing chosen in them (as
// "Todo o conteúdo visível" of the project tree opens them): a LAS 2.0 well in feet, a LAS 2.0
// well in metres and a LIS well in tenths of an inch that a project holds with an absurd rotary
// table are drawn side by side in the first view of the correlation; a LAS 3.0 well shows its
// main log, not the brine table that sorts before it.
#include "importedWellsFixture.h"
#include "multiWellFixture.h"

#include "displayViewerMultiWellWidget.h"
#include "displayViewerWellWidget.h"
#include "pdmCurveGroup.h"
#include "pdmInit.h"
#include "pdmSemanticManager.h"
#include "pdmuUndoManager.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvScrollCanvas.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplay.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgTransformation.h"
#include "unit.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

namespace {
// Pixels of a colour (a drawn log), neither white, grey nor black, in the rectangle.
int tstColouredPixels(const QImage &image, const QRect &rect)
{
    int n = 0;
    const QRect r = rect.intersected(image.rect());
    for (int y = r.top(); y <= r.bottom(); ++y) {
        for (int x = r.left(); x <= r.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.saturation() > 90 && c.value() > 60)
                ++n;
        }
    }
    return n;
}
} // namespace

class TstDisplayViewerImportedWells : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void wellsSideBySide_data();
    void wellsSideBySide();
    void mainDepthLogByDefault_data();
    void mainDepthLogByDefault();

private:
    QImage screen();
    // The device rectangle of each plot area of a log track of well w, in image rows.
    QList<QRect> logAreas(int w, int imageHeight) const;

    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<QTemporaryDir> m_dir;
    ImportedWellsFixture m_imports;
    std::unique_ptr<DisplayViewerMultiWellWidget> m_viewer;
};

void TstDisplayViewerImportedWells::initTestCase()
{
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString error;
    QVERIFY2(PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    DisplayViewerMultiWellWidget::setMessageSink([](QWidget *, const QString &, const QString &) {});
}

void TstDisplayViewerImportedWells::cleanupTestCase()
{
    PdmClose();
}

void TstDisplayViewerImportedWells::init()
{
    m_f = buildProjectTreeFixture(false);
    // The program's catalogue: an imported depth index takes the depth semantic, whose display
    // unit is the metre.
    QString error;
    QVERIFY2(m_f->dm->semanticManager()->loadDefaultDatabase(false, &error), qPrintable(error));
    m_dir = std::make_unique<QTemporaryDir>();
    m_imports = ImportedWellsFixture();
    m_imports.dm = m_f->dm;
    m_imports.project = m_f->root;
    m_imports.folder = m_dir->path();
    m_imports.configFolder = QStringLiteral(ZORNA_CONFIG_DIR);
}

void TstDisplayViewerImportedWells::cleanup()
{
    m_viewer.reset();
    m_imports.commands.clear();
    PdmuUndoManager::instance()->clear();
    m_f.reset();
    m_dir.reset();
}

QImage TstDisplayViewerImportedWells::screen()
{
    m_viewer->graphic()->relayout();
    QApplication::processEvents();
    return m_viewer->graphic()->scrollCanvas()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QList<QRect> TstDisplayViewerImportedWells::logAreas(int w, int imageHeight) const
{
    QList<QRect> areas;
    for (const PdmvMultiWellDisplay::SharedTrack &track : m_viewer->multiWellDisplay()->trackListByType(w, 1)) {
        SgArea *area = track ? track->plotArea() : nullptr;
        if (!area)
            continue;
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
        // Device rows grow upwards from the bottom row.
        areas << QRect(QPoint(x1, imageHeight - 1 - y2), QPoint(x2, imageHeight - 1 - y1));
    }
    return areas;
}

void TstDisplayViewerImportedWells::wellsSideBySide_data()
{
    QTest::addColumn<bool>("absurdDatum");
    QTest::newRow("datums as imported") << false;
    QTest::newRow("rotary table -15240 m") << true;
}

void TstDisplayViewerImportedWells::wellsSideBySide()
{
    QFETCH(bool, absurdDatum);
    const PdmSharedWell feet = m_imports.importLas(QStringLiteral("7-PES-1"), importedWellsLas20Feet(QStringLiteral("7-PES-1")));
    const PdmSharedWell metres =
        m_imports.importLas(QStringLiteral("7-MET-2"), importedWellsLas20Metres(QStringLiteral("7-MET-2")));
    const PdmSharedWell lis = m_imports.importLis(QStringLiteral("3-LIS-3"), wlfix::lis::tenthInchFile());
    QVERIFY(feet && metres && lis);
    if (absurdDatum) {
        // What older imports stored from the file's elevation.
        lis->setIsLand(true);
        lis->setRotaryTable(-15240.0, Unit(QStringLiteral("m")));
        lis->setGroundElevation(-15.3, Unit(QStringLiteral("m")));
    }
    const QList<PdmSharedWell> wells{feet, metres, lis};
    m_viewer = multiWellFixtureViewer(m_f.get(), wells);
    QVERIFY(m_viewer->multiWellDisplay());
    m_viewer->resize(1200, 700);
    m_viewer->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_viewer.get()));
    m_viewer->graphic()->graphic()->painter()->setResolution(60, 60);
    PdmvMultiWellDisplay *display = m_viewer->multiWellDisplay().data();
    QCOMPARE(display->numWells(), 3);
    const QImage image = screen();
    // The depth axis spans the wells' data, in the metres their depth semantic shows: the LAS
    // well in feet (999.7-1100.2 m) is not the one that sets it.
    double low = 0, high = 0;
    display->masterAxe()->limits(&low, &high);
    QVERIFY2(std::min(low, high) > 990.0 && std::max(low, high) < 1120.0,
             qPrintable(QStringLiteral("%1 - %2").arg(low).arg(high)));
    for (int w = 0; w < 3; ++w) {
        const QList<QRect> areas = logAreas(w, image.height());
        QVERIFY2(!areas.isEmpty(), qPrintable(QStringLiteral("well %1 has no log track").arg(w)));
        int drawn = 0;
        for (const QRect &area : areas)
            drawn += tstColouredPixels(image, area);
        QVERIFY2(drawn > 200, qPrintable(QStringLiteral("well %1: %2 log pixels").arg(w).arg(drawn)));
    }
}

void TstDisplayViewerImportedWells::mainDepthLogByDefault_data()
{
    QTest::addColumn<bool>("correlation");
    QTest::addColumn<bool>("inF");
    QTest::addColumn<int>("brineCurves");
    QTest::addColumn<QStringList>("others");
    QTest::newRow("single-well viewer") << false << false << 1 << QStringList();
    QTest::newRow("column of the correlation") << true << false << 1 << QStringList();
    // As the CWLS samples: every depth in "F", a brine table of 28 curves in the log's own unit
    // spread far beyond it; the test intervals, within the log's depths and in its unit, stay.
    const QStringList test{"Test01:TBOT"};
    QTest::newRow("single-well viewer, in F, 28 brine curves") << false << true << 28 << test;
    QTest::newRow("column of the correlation, in F, 28 brine curves") << true << true << 28 << test;
}

void TstDisplayViewerImportedWells::mainDepthLogByDefault()
{
    // The LAS 3.0 well's groups sort Brine01, Log01, Test01: nothing chosen, its display shows
    // the main log (the group indexed by depth with the most samples) on its depths in metres,
    // the project's depth unit, whatever the file's.
    QFETCH(bool, correlation);
    QFETCH(bool, inF);
    QFETCH(int, brineCurves);
    QFETCH(QStringList, others);
    const PdmSharedWell well = m_imports.importLas(
        QStringLiteral("LAS3-1"), importedWellsLas30(QStringLiteral("LAS3-1"), 1500.0, 200, 0.5, inF, brineCurves));
    QVERIFY(well);
    QStringList groups;
    for (const PdmCurveGroupHandle &handle : well->curveGroups())
        groups << well->curveGroup(handle.id())->name();
    QCOMPARE(groups, (QStringList{"Brine01", "Log01", "Test01"}));
    QStringList shown;
    double low = 0, high = 0;
    std::unique_ptr<DisplayViewerWellWidget> single;
    if (correlation) {
        const PdmSharedWell metres =
            m_imports.importLas(QStringLiteral("7-MET-2"), importedWellsLas20Metres(QStringLiteral("7-MET-2")));
        m_viewer = multiWellFixtureViewer(m_f.get(), {well, metres});
        QVERIFY(m_viewer->multiWellDisplay());
        for (const PdmvMultiWellDisplay::SharedTrack &track : m_viewer->multiWellDisplay()->trackListByType(0, 1)) {
            for (const PdmvCurveDim &dim : qobject_cast<PdmvLogTrack *>(track.data())->curveList())
                shown << dim.curve->group()->name() + ":" + dim.curve->name();
        }
        m_viewer->multiWellDisplay()->masterAxe()->limits(&low, &high);
    } else {
        single = std::make_unique<DisplayViewerWellWidget>(m_f->root, m_f->dm, nullptr, m_f->project->imageManager(),
                                                           nullptr, QString(), well, QList<PdmSharedCurve>(),
                                                           QVariantMap(), nullptr);
        QVERIFY(single->wellDisplay());
        for (const PdmvWellDisplay::SharedTrack &track : single->wellDisplay()->trackListByTemplate(QString())) {
            if (auto *log = qobject_cast<PdmvLogTrack *>(track.data())) {
                for (const PdmvCurveDim &dim : log->curveList())
                    shown << dim.curve->group()->name() + ":" + dim.curve->name();
            }
        }
        single->wellDisplay()->masterAxe()->limits(&low, &high);
    }
    shown.sort();
    QStringList expected = QStringList{"Log01:DT", "Log01:GR", "Log01:NPHI", "Log01:RHOB"} + others;
    expected.sort();
    QCOMPARE(shown, expected);
    // Beside it the well in metres starts at 1010 m.
    QCOMPARE(qRound(std::min(low, high) * 100), correlation ? 101000 : 150000);
    QCOMPARE(qRound(std::max(low, high) * 100), 159950);
}

QTEST_MAIN(TstDisplayViewerImportedWells)
#include "tst_displayViewerImportedWells.moc"
