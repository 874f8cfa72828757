// The multi-well viewer opened on imported wells of different shapes, with nothing chosen in
// them (as "Todo o conteúdo visível" of the project tree opens it): a LAS 2.0 well in feet, a
// LAS 2.0 well in metres and a LIS well in tenths of an inch that a project holds with an absurd
// rotary table. Every well's logs are drawn side by side in the first view.
#include "importedWellsFixture.h"
#include "multiWellFixture.h"

#include "displayViewerMultiWellWidget.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmSemanticManager.h"
#include "pdmInit.h"
#include "pdmuUndoManager.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvScrollCanvas.h"
#include "pdmvTrack.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgTransformation.h"
#include "unit.h"

#include <QApplication>
#include <QImage>
#include <QScrollBar>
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

class TstDisplayViewerMultiWellImported : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void cleanup();
    void wellsSideBySide_data();
    void wellsSideBySide();

private:
    QImage screen();
    // The device rectangle of each plot area of a log track of well w, in image rows.
    QList<QRect> logAreas(int w, int imageHeight) const;

    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<QTemporaryDir> m_dir;
    ImportedWellsFixture m_imports;
    std::unique_ptr<DisplayViewerMultiWellWidget> m_viewer;
};

void TstDisplayViewerMultiWellImported::initTestCase()
{
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString error;
    QVERIFY2(PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    DisplayViewerMultiWellWidget::setMessageSink([](QWidget *, const QString &, const QString &) {});
}

void TstDisplayViewerMultiWellImported::cleanupTestCase()
{
    PdmClose();
}

void TstDisplayViewerMultiWellImported::init()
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

void TstDisplayViewerMultiWellImported::cleanup()
{
    m_viewer.reset();
    m_imports.commands.clear();
    PdmuUndoManager::instance()->clear();
    m_f.reset();
    m_dir.reset();
}

QImage TstDisplayViewerMultiWellImported::screen()
{
    m_viewer->graphic()->relayout();
    QApplication::processEvents();
    return m_viewer->graphic()->scrollCanvas()->viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QList<QRect> TstDisplayViewerMultiWellImported::logAreas(int w, int imageHeight) const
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

void TstDisplayViewerMultiWellImported::wellsSideBySide_data()
{
    QTest::addColumn<bool>("absurdDatum");
    QTest::newRow("datums as imported") << false;
    QTest::newRow("rotary table -15240 m") << true;
}

void TstDisplayViewerMultiWellImported::wellsSideBySide()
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

QTEST_MAIN(TstDisplayViewerMultiWellImported)
#include "tst_displayViewerMultiWellImported.moc"
