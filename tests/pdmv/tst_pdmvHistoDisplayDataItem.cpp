// A curve of the burial-history chart in its plot area: the default looks by curve name, the
// drawing levels of series, fill and partner, visibility carried to the fill, and fills
// replaced with the earlier partner deleted only when the item owned it.
#include "pdmvSyntheticWell.h"
#include "zornaTestUnits.h"

#include "pdmvHistoDisplayDataItem.h"
#include "pdmvHistoDisplayDataSrc.h"
#include "pdmvHistoDisplayLayerFiller.h"

#include "sgAxe.h"
#include "sgBrush.h"
#include "sgDefs.h"
#include "sgLineSeries.h"
#include "sgMarkStyle.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgVectorDataSrc.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

// Makes SgColor usable as a column type in addColumn and QFETCH; it has to stand at global scope,
// before the first use.
Q_DECLARE_METATYPE(SgColor)

namespace {

// Tells when it is deleted.
class PdmvHistoTestSeries : public SgLineSeries
{
public:
    // The flag is written through this pointer when the series is deleted, so it must belong to
    // the test and outlive the series.
    PdmvHistoTestSeries(const char *name, bool *deleted)
        : SgLineSeries(name, new SgVectorDataSrc(name, 0, nullptr, "", nullptr, "", false, 0, true),
                       true),
          m_deleted(deleted)
    {
    }
    ~PdmvHistoTestSeries() override { *m_deleted = true; }

private:
    bool *m_deleted;
};

// Compares addresses only and never looks into the object.
bool pdmvHistoInArea(const SgPlotArea &area, const SgObject *object)
{
    for (const auto &entry : area.entries()) {
        if (entry.object == object)
            return true;
    }
    return false;
}

} // namespace

// The well is made once and shared by all tests, while the axes and plot area are new for each
// row. Items are locals of the test functions, so they normally end before cleanup drops the area;
// inArea turns that order round on purpose.
class TstPdmvHistoDisplayDataItem : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void defaultLooks_data();
    void defaultLooks();
    void inArea();
    void visibility();
    void fillReplaced_data();
    void fillReplaced();

private:
    std::unique_ptr<PdmvHistoDisplayDataItem> item(const QString &name, int dimension = -1);

    PdmvTstWell m_well;
    SgAxe *m_xAxe = nullptr;
    SgAxe *m_yAxe = nullptr;
    std::unique_ptr<SgPlotArea> m_area;
};

void TstPdmvHistoDisplayDataItem::initTestCase()
{
    QString error;
    // The units come before the well is made, and a failure here makes Qt Test skip all the test
    // functions.
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    PdmvTstWellOptions options;
    options.rows = 20;
    options.step = 1.0;
    options.scripted = false;
    m_well = pdmvTstMakeWell(options);
}

void TstPdmvHistoDisplayDataItem::init()
{
    m_xAxe = new SgAxe("hAxe", SgAxe::X_AXE, SgAxe::HORIZONTAL, false);
    m_yAxe = new SgAxe("vAxe", SgAxe::Y_AXE, SgAxe::VERTICAL, true);
    m_area = std::make_unique<SgPlotArea>(nullptr, "plotArea", nullptr, nullptr, nullptr, nullptr,
                                          m_xAxe, m_yAxe, true);
}

void TstPdmvHistoDisplayDataItem::cleanup()
{
    // Does nothing after inArea, which has already emptied the pointer.
    m_area.reset();
}

// Builds an item on the shared well: a dimension of 0 or more selects that dimension of res, a
// negative one selects gr. The log is renamed before the item is constructed because the default
// look depends on the name. The new name stays on the log until the next call.
std::unique_ptr<PdmvHistoDisplayDataItem> TstPdmvHistoDisplayDataItem::item(const QString &name,
                                                                           int dimension)
{
    if (dimension >= 0) {
        m_well.res->setName(name);
        return std::make_unique<PdmvHistoDisplayDataItem>(m_well.res, dimension, true,
                                                          QStringLiteral("HistoDisplay"),
                                                          m_area.get(), m_yAxe, nullptr, nullptr);
    }
    m_well.gr->setName(name);
    return std::make_unique<PdmvHistoDisplayDataItem>(m_well.gr, true,
                                                      QStringLiteral("HistoDisplay"), m_area.get(),
                                                      m_yAxe, nullptr, nullptr);
}

void TstPdmvHistoDisplayDataItem::defaultLooks_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("dimension");
    QTest::addColumn<SgColor>("line");
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("markSize");
    QTest::addColumn<SgColor>("markFill");
    const SgColor darkCyan(0, 128, 128);
    QTest::newRow("Bathymetry") << "Bathymetry" << -1 << SgColor(0, 0, 255) << 2.0 << 5.0
                                << SgColor(255, 255, 0);
    // This name begins with SeaLevel but has a look of its own, so the whole name has to be
    // matched and not just its start.
    QTest::newRow("SeaLevelVar") << "SeaLevelVar" << -1 << SgColor(128, 0, 0) << 2.0 << 5.0
                                 << SgColor(128, 0, 0);
    QTest::newRow("SeaLevel") << "SeaLevel" << -1 << SgColor(255, 0, 0) << 2.0 << 5.0
                              << SgColor(255, 0, 0);
    // Six names share one look. The plain C string is stored as a QString, which matches the
    // column type.
    for (const char *name : {"SLV", "PWD", "SWIT", "HF", "Ro", "BHT"})
        QTest::newRow(name) << name << -1 << darkCyan << 3.0 << 6.0 << darkCyan;
    QTest::newRow("Bottoms") << "Bottoms" << -1 << SgColor(0, 0, 0) << 1.0 << 5.0
                             << SgColor(0, 255, 0);
    QTest::newRow("Subsidence 0") << "Subsidence" << 0 << SgColor(255, 255, 0) << 2.0 << 5.0
                                  << SgColor(255, 255, 0);
    QTest::newRow("Subsidence 1") << "Subsidence" << 1 << SgColor(255, 255, 0) << 2.0 << 5.0
                                  << SgColor(255, 255, 0);
    // Only the line colour differs from dimensions 0 and 1; the marks keep the same yellow fill.
    QTest::newRow("Subsidence 2") << "Subsidence" << 2 << SgColor(128, 128, 0) << 2.0 << 5.0
                                  << SgColor(255, 255, 0);
}

void TstPdmvHistoDisplayDataItem::defaultLooks()
{
    QFETCH(QString, name);
    QFETCH(int, dimension);
    QFETCH(SgColor, line);
    QFETCH(double, width);
    QFETCH(double, markSize);
    QFETCH(SgColor, markFill);
    auto data = item(name, dimension);
    SgLineSeries *series = data->series();
    QCOMPARE(series->style()->pen()->color(), line);
    QCOMPARE(series->style()->pen()->width(), width);
    QCOMPARE(series->markerStyle()->type(), 514);
    QCOMPARE(series->markerStyle()->size(), markSize);
    QCOMPARE(series->markerStyle()->sizeUnit(), int(PIXELS));
    QCOMPARE(series->markerStyle()->brush()->fgColor(), markFill);

    // Other names, or another case, keep the toolkit's look.
    SgLineSeries plain("plain", nullptr, false);
    // This renames the log that the first item was built on, so the first item's look is checked
    // before this point. Every name in the table has a capital, so the lower-case form always
    // differs.
    auto other = item(name.toLower(), dimension);
    QCOMPARE(other->series()->style()->pen()->color(), plain.style()->pen()->color());
    QCOMPARE(other->series()->style()->pen()->width(), plain.style()->pen()->width());
    QCOMPARE(other->series()->markerStyle()->type(), plain.markerStyle()->type());
}

void TstPdmvHistoDisplayDataItem::inArea()
{
    auto data = item(QStringLiteral("SeaLevel"));
    QVERIFY(pdmvHistoInArea(*m_area, data->series()));
    // The curve's level is well above the 5000 of a fill and the 5001 of its partner, as
    // fillReplaced checks them.
    QCOMPARE(data->series()->level(), 10000);
    QVERIFY(data->dataSrc());
    QCOMPARE(data->displayName(), QStringLiteral("SeaLevel"));
    auto dim = item(QStringLiteral("RES"), 1);
    // An item on one dimension goes by the name of that dimension, not by the log's name, which is
    // RES here.
    QCOMPARE(dim->displayName(), m_well.res->dimName(1));
    QCOMPARE(QString::fromStdString(dim->series()->name()), m_well.res->dimName(1));
    QCOMPARE(dim->dataSrc()->dimension(), 1);

    // Only the series of the first item leaves the area, and it still exists afterwards. The
    // second item is still in the area when the area is deleted below, and both items end after
    // it.
    data->removeFromArea();
    QVERIFY(!pdmvHistoInArea(*m_area, data->series()));
    // A plot area that goes first is not touched by the item's end.
    m_area.reset();
}

void TstPdmvHistoDisplayDataItem::visibility()
{
    auto data = item(QStringLiteral("Bottoms"));
    QSignalSpy changed(data.get(), &PdmvHistoDisplayDataItem::dataItemChanged);
    // The item is visible from the start, so setting the same state again must not signal.
    data->setVisible(true);
    QCOMPARE(changed.count(), 0);
    bool partnerDeleted = false;
    auto *partner = new PdmvHistoTestSeries("top", &partnerDeleted);
    data->setLayerFill(partner, m_xAxe, 3, QStringLiteral("seal"), SgColor(1, 2, 3), "", true);
    data->filler()->setFillStyle(PdmvHistoDisplayLayerFiller::ElementTypeFill);
    // The fill and its style may signal on their own, so the count is taken after both and only
    // the growth from here on is checked.
    const int afterFill = changed.count();
    data->setVisible(false);
    // Curve, filler and partner are all hidden, but listeners hear of it once.
    QCOMPARE(changed.count(), afterFill + 1);
    QVERIFY(!data->isVisible());
    QVERIFY(!data->filler()->visible());
    QVERIFY(!partner->visible());
    data->setVisible(true);
    QVERIFY(data->filler()->visible());
    QVERIFY(partner->visible());
    // The partner was handed over as owned, so it must go with the item; the flag is a local of
    // the test and can still be read.
    data.reset();
    QVERIFY(partnerDeleted);
}

void TstPdmvHistoDisplayDataItem::fillReplaced_data()
{
    QTest::addColumn<bool>("owned");
    QTest::newRow("owned partner") << true;
    QTest::newRow("borrowed partner") << false;
}

void TstPdmvHistoDisplayDataItem::fillReplaced()
{
    QFETCH(bool, owned);
    auto data = item(QStringLiteral("Bottoms"));
    bool firstDeleted = false;
    bool secondDeleted = false;
    auto *first = new PdmvHistoTestSeries("first", &firstDeleted);
    // A borrowed partner is never deleted by the item, so the test holds it here; for an owned one
    // this stays null, or it would be deleted twice.
    std::unique_ptr<PdmvHistoTestSeries> keep(owned ? nullptr : first);
    data->setLayerFill(first, m_xAxe, 3, QString(), SgColor(1, 2, 3), "", owned);
    PdmvHistoDisplayLayerFiller *filler = data->filler();
    QVERIFY(filler);
    QCOMPARE(filler->name(), std::string("Fill Layer Bottoms"));
    QCOMPARE(filler->level(), 5000);
    QCOMPARE(first->level(), 5001);
    QVERIFY(first->visible());
    QVERIFY(pdmvHistoInArea(*m_area, filler));
    QCOMPARE(filler->lithologyCode(), 3);

    // The spy starts after the first fill, so only the replacement and what follows are counted.
    QSignalSpy changed(data.get(), &PdmvHistoDisplayDataItem::dataItemChanged);
    auto *second = new PdmvHistoTestSeries("second", &secondDeleted);
    // The second partner is owned in both rows; only the ownership of the first one varies.
    data->setLayerFill(second, m_xAxe, 4, QStringLiteral("reservoir"), SgColor(), "", true);
    // An owned partner has to be gone as soon as it is replaced, not only when the item ends.
    QCOMPARE(firstDeleted, owned);
    QVERIFY(data->filler() != nullptr);
    // The item is asked for its partner and filler afresh instead of using the filler pointer
    // taken before the replacement.
    QCOMPARE(data->fillPartner(), second);
    QCOMPARE(data->filler()->elementType(), QStringLiteral("reservoir"));
    data->filler()->setFillStyle(PdmvHistoDisplayLayerFiller::UserFill);
    // The replacement and the change of style together must give exactly one signal.
    QCOMPARE(changed.count(), 1);
    // The item ends here and not at the end of the scope, because its end writes to secondDeleted,
    // which is declared later and would be gone first.
    data.reset();
    QVERIFY(secondDeleted);
    if (!owned)
        QVERIFY(!firstDeleted);
}

QTEST_GUILESS_MAIN(TstPdmvHistoDisplayDataItem)
#include "tst_pdmvHistoDisplayDataItem.moc"
