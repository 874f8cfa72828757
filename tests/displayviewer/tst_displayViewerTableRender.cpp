#include "displayViewerTableModel.h"
#include "goldenImage.h"
#include "pdmIndex.h"
#include "tableWidgetHarness.h"
#include "zornaTestUnits.h"

#include <QApplication>
#include <QFont>
#include <QHeaderView>
#include <QImage>
#include <QStyleFactory>
#include <QTest>

class tst_DisplayViewerTableRender : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void editionMode();

private:
    TableWidgetHarness h;
};

void tst_DisplayViewerTableRender::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("Liberation Sans"), 9));
}

void tst_DisplayViewerTableRender::init()
{
    h.setUp();
}

void tst_DisplayViewerTableRender::cleanup()
{
    h.tearDown();
}

// A mixed group in edition mode: interval index (a row whose base is invalid), a numeric curve
// with an invalid sample, lithology names with their swatches, a three-dimensional curve and a
// text curve. Red column titles, the separator after the index columns, pink dotted cells.
void tst_DisplayViewerTableRender::editionMode()
{
    h.show(tableFixtureGroup(h.dm.get(), TableInterval, 5, h.lithoSemantic));
    qobject_cast<PdmIntervalIndex *>(h.group->index().data())->baseVector()->setValid(3, false);
    h.widget->tableModel()->update(false);
    h.widget->startEdition();
    h.widget->resize(860, 200);
    h.widget->horizontalHeader()->setDefaultSectionSize(96);
    h.widget->verticalHeader()->setDefaultSectionSize(22);
    h.widget->resizeColumnToContents(3);
    QImage image = h.widget->grab().toImage().convertToFormat(QImage::Format_ARGB32);
    image.setDotsPerMeterX(3780);
    image.setDotsPerMeterY(3780);
    QString message;
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/displayviewer/tableEdition.png"),
                                          &message, 24, 0.01),
             qPrintable(message));
}

QTEST_MAIN(tst_DisplayViewerTableRender)
#include "tst_displayViewerTableRender.moc"
