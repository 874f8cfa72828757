// The fill settings record taken from a fill object and compared with it, the gradient list
// it looks gradients up in, and the display's fill object with its optional busy indicator.
#include "pdmvSyntheticWell.h"
#include "zornaTestUnits.h"

#include "pdmvFillInfo.h"
#include "pdmxuGradientListManager.h"
#include "pdmvLineSeriesFillObject.h"
#include "pdmvLogDataSrc.h"

#include "qtBusyProgressBar.h"
#include "sgBrush.h"
#include "sgColorGradient.h"
#include "sgColorScale.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObject.h"
#include "sgLineSeriesFillObjectColorStyler.h"
#include "sgStyle.h"
#include "sgVectorDataSrc.h"
#include "sglLitoLineSeriesFillObjectStyler.h"

#include <QProgressBar>
#include <QTest>

#include <memory>

namespace {

// A point source that calls itself what the lithology source of the displays calls itself.
class TstNamedSource : public SgVectorDataSrc
{
public:
    explicit TstNamedSource(const char *className)
        : SgVectorDataSrc("lito", 0, nullptr, "", nullptr, "", false, 0, true), m_className(className)
    {
    }
    const char *className() const override { return m_className; }

private:
    const char *m_className;
};

SgColorGradient *tstGradient(const std::string &name, const SgColor &last = SgColor::red)
{
    auto *gradient = new SgColorGradient(name);
    gradient->addColor(SgColor::blue);
    gradient->addColor(SgColor::yellow);
    gradient->addColor(last);
    return gradient;
}

} // namespace

class tst_PdmvFillInfo : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void nullFillDefaults();
    void styleMode_data();
    void styleMode();
    void fieldsTaken();
    void differsFrom_data();
    void differsFrom();
    void brushEditsUntilCleared();
    void gradientList();
    void fillObjectBusyController();

private:
    std::unique_ptr<PdmvLogDataSrc> source(const PdmSharedCurve &curve, int dimension = 0)
    {
        return std::unique_ptr<PdmvLogDataSrc>(PdmvLogDataSrc::create(curve, dimension, nullptr, Unit(), Unit(),
                                                                      PdmDepthVisualizationMode(), nullptr));
    }

    PdmvTstWell m_well;
    PdmvTstWell m_again;
};

void tst_PdmvFillInfo::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    PdmvTstWellOptions options;
    options.rows = 50;
    options.step = 1.0;
    options.scripted = false;
    m_well = pdmvTstMakeWell(options);
}

void tst_PdmvFillInfo::init()
{
    // The two toolkit gradients only.
    PdmxuGradientListManager::instance()->setProject(PdmSharedProject(), nullptr);
}

void tst_PdmvFillInfo::nullFillDefaults()
{
    const PdmvFillInfo info;
    QCOMPARE(info.mode, 1);
    QCOMPARE(info.userAxe, 0.0);
    QVERIFY(!info.cur);
    QCOMPARE(info.rangeMin, 0.0);
    QCOMPARE(info.rangeMax, 0.0);
    QCOMPARE(info.filter, 0);
    QVERIFY(!info.filterCurve);
    QCOMPARE(info.styleMode, 0);
    QCOMPARE(info.gradientIndex, 0);
    QVERIFY(!info.stylerCurve);
    QVERIFY(info.brush);
    QCOMPARE(info.brush->fillStyle(), int(FS_NOFILL));
    QVERIFY(info.brush->fgColor() == SgColor::black);
    QVERIFY(!info.brush->hasChanges());
}

void tst_PdmvFillInfo::styleMode_data()
{
    QTest::addColumn<QString>("setting");
    QTest::addColumn<int>("styleMode");
    QTest::addColumn<int>("gradientIndex");
    QTest::newRow("solid brush") << "solid" << 0 << 0;
    QTest::newRow("hatched brush") << "cross" << 1 << 0;
    QTest::newRow("no fill") << "none" << 1 << 0;
    QTest::newRow("pattern brush") << "pattern" << 4 << 0;
    // Positions 0 and 1 are the toolkit's gradients; "first" is 2 and "second" 3.
    QTest::newRow("colour styler, listed gradient") << "listed" << 3 << 3;
    QTest::newRow("colour styler, gradient of listed colours") << "same colours" << 3 << 2;
    QTest::newRow("colour styler, unlisted gradient") << "unlisted" << 3 << -1;
    QTest::newRow("lithology styler over the lithology source") << "lithology" << 2 << 0;
    QTest::newRow("lithology styler over another source") << "other lithology" << 5 << 0;
}

void tst_PdmvFillInfo::styleMode()
{
    QFETCH(QString, setting);
    QFETCH(int, styleMode);
    QFETCH(int, gradientIndex);
    PdmxuGradientListManager *gradients = PdmxuGradientListManager::instance();
    gradients->addGradient(tstGradient("first"));
    gradients->addGradient(tstGradient("second", SgColor::green));
    SgLineSeries series("s", source(m_well.gr).release(), true);
    SgLineSeriesFillObject fill("f", &series);
    TstNamedSource lithologySource(setting == QLatin1String("lithology") ? "PdmvLitoDataSrc" : "SglDataSrc");
    SgBrush *brush = fill.style()->brush();
    if (setting == QLatin1String("solid"))
        brush->setFillStyle(FS_SOLID);
    else if (setting == QLatin1String("cross"))
        brush->setFillStyle(FS_CROSS);
    else if (setting == QLatin1String("none"))
        brush->setFillStyle(FS_NOFILL);
    else if (setting == QLatin1String("pattern"))
        brush->setFillStyle(FS_PATTERN);
    else if (setting.endsWith(QLatin1String("lithology")))
        fill.setStylerObject(new SglLitoLineSeriesFillObjectStyler(&lithologySource), true);
    else {
        SgColorScale *scale = nullptr;
        if (setting == QLatin1String("listed"))
            scale = new SgColorScale(const_cast<SgColorGradient *>(gradients->gradient(3)), false);
        else if (setting == QLatin1String("same colours"))
            scale = new SgColorScale(tstGradient("third"), true);
        else
            scale = new SgColorScale(tstGradient("second", SgColor::white), true);
        fill.setStylerObject(new SgLineSeriesFillObjectColorStyler(scale), true);
    }
    const PdmvFillInfo info(&fill);
    QCOMPARE(info.styleMode, styleMode);
    QCOMPARE(info.gradientIndex, gradientIndex);
    QVERIFY(!info.differsFrom(&fill));
}

void tst_PdmvFillInfo::fieldsTaken()
{
    SgLineSeries series("s", source(m_well.gr).release(), true);
    SgLineSeries other("o", source(m_well.nphi).release(), true);
    const auto filterSource = source(m_well.rhob);
    const auto stylerSource = source(m_well.res, 2);
    SgLineSeriesFillObject fill("f", &series);
    fill.setMode(SgLineSeriesFillObject::FILL_CUR);
    fill.setCur(&other, nullptr);
    fill.setUserAxe(12.5);
    QVERIFY(fill.setRange(110, 130));
    fill.setFilter(SgLineSeriesFillObject::FILTER_BETWEEN, 2.2, 2.4);
    fill.setFilterSrc(filterSource.get());
    auto *scale = new SgColorScale(nullptr, false);
    scale->setLimits(5, 45);
    fill.setStylerObject(new SgLineSeriesFillObjectColorStyler(scale), true);
    fill.setStylerSrc(stylerSource.get());
    fill.style()->brush()->setFgColor(SgColor::yellow);

    const PdmvFillInfo info(&fill);
    QCOMPARE(info.mode, int(SgLineSeriesFillObject::FILL_CUR));
    QCOMPARE(info.cur, &other);
    QCOMPARE(info.userAxe, 12.5);
    QCOMPARE(info.rangeMin, 110.0);
    QCOMPARE(info.rangeMax, 130.0);
    QCOMPARE(info.filter, int(SgLineSeriesFillObject::FILTER_BETWEEN));
    QCOMPARE(info.filterValue1, 2.2);
    QCOMPARE(info.filterValue2, 2.4);
    QCOMPARE(info.filterCurve, PdmSharedCurve(m_well.rhob));
    QCOMPARE(info.filterDim, 0);
    QCOMPARE(info.styleMode, 3);
    // A scale without a gradient of its own draws with the toolkit's default: the list's first.
    QCOMPARE(info.gradientIndex, 0);
    QCOMPARE(info.stylerCurve, PdmSharedCurve(m_well.res));
    QCOMPARE(info.stylerDim, 2);
    QCOMPARE(info.stylerMin, 5.0);
    QCOMPARE(info.stylerMax, 45.0);
    // The brush is a copy with its change bits cleared.
    QVERIFY(info.brush != fill.style()->brush());
    QVERIFY(info.brush->fgColor() == SgColor::yellow);
    QVERIFY(!info.brush->hasChanges());
    // Without a range set both limits are 0.
    fill.clearRange();
    const PdmvFillInfo cleared(&fill);
    QCOMPARE(cleared.rangeMin, 0.0);
    QCOMPARE(cleared.rangeMax, 0.0);
}

void tst_PdmvFillInfo::differsFrom_data()
{
    QTest::addColumn<QString>("change");
    QTest::addColumn<bool>("differs");
    QTest::newRow("nothing") << "" << false;
    QTest::newRow("the brush of the fill object") << "fill brush" << false;
    QTest::newRow("mode") << "mode" << true;
    QTest::newRow("user axis value") << "user axis" << true;
    QTest::newRow("range") << "range" << true;
    QTest::newRow("filter value") << "filter value" << true;
    QTest::newRow("filter source of another curve") << "filter curve" << true;
    QTest::newRow("filter source of the same curve") << "same filter curve" << false;
    QTest::newRow("filter source of a reloaded curve") << "reloaded curve" << true;
    QTest::newRow("another filter dimension") << "filter dimension" << true;
}

void tst_PdmvFillInfo::differsFrom()
{
    QFETCH(QString, change);
    QFETCH(bool, differs);
    SgLineSeries series("s", source(m_well.gr).release(), true);
    SgLineSeriesFillObject fill("f", &series);
    fill.setFilter(SgLineSeriesFillObject::FILTER_GT, 60);
    auto filterSource = source(m_well.res, 1);
    fill.setFilterSrc(filterSource.get());
    const PdmvFillInfo info(&fill);

    std::unique_ptr<PdmvLogDataSrc> replacement;
    // The same curve as loaded again: another object with the same name and identity.
    PdmSharedMultipleNumericCurve reloaded;
    if (change == QLatin1String("fill brush"))
        fill.style()->brush()->setFgColor(SgColor::red);
    else if (change == QLatin1String("mode"))
        fill.setMode(2);
    else if (change == QLatin1String("user axis"))
        fill.setUserAxe(3);
    else if (change == QLatin1String("range"))
        fill.setRange(1, 2);
    else if (change == QLatin1String("filter value"))
        fill.setFilter(SgLineSeriesFillObject::FILTER_GT, 61);
    else if (change == QLatin1String("filter curve"))
        replacement = source(m_well.rhob);
    else if (change == QLatin1String("same filter curve"))
        replacement = source(m_well.res, 1);
    else if (change == QLatin1String("filter dimension"))
        replacement = source(m_well.res, 2);
    else if (change == QLatin1String("reloaded curve")) {
        PdmvTstWellOptions options;
        options.rows = 50;
        options.step = 1.0;
        options.scripted = false;
        m_again = pdmvTstMakeWell(options);
        m_again.res->setId(m_well.res->id());
        replacement = source(m_again.res, 1);
    }
    if (replacement)
        fill.setFilterSrc(replacement.get());
    QCOMPARE(info.differsFrom(&fill), differs);
    fill.setFilterSrc(nullptr);
}

void tst_PdmvFillInfo::brushEditsUntilCleared()
{
    SgLineSeries series("s", source(m_well.gr).release(), true);
    SgLineSeriesFillObject fill("f", &series);
    PdmvFillInfo info(&fill);
    QVERIFY(!info.differsFrom(&fill));
    // The log dialog edits the record's brush.
    info.brush->setFillStyle(FS_DIAGCROSS);
    QVERIFY(info.differsFrom(&fill));
    QVERIFY(info.differsFrom(&fill));
    info.clearBrushChanges();
    QVERIFY(!info.differsFrom(&fill));
    // A colour equal to the current one is no edit.
    info.brush->setFgColor(info.brush->fgColor());
    QVERIFY(!info.differsFrom(&fill));
}

void tst_PdmvFillInfo::gradientList()
{
    PdmxuGradientListManager *gradients = PdmxuGradientListManager::instance();
    QCOMPARE(gradients->count(), 2);
    QCOMPARE(gradients->gradient(0), SgColorGradient::defaultGradient());
    QCOMPARE(gradients->gradient(1), SgColorGradient::defaultSequence());
    gradients->addGradient(tstGradient("arco-iris"));
    gradients->addGradient(tstGradient("quente", SgColor::green));
    gradients->addGradient(nullptr);
    QCOMPARE(gradients->count(), 4);
    QCOMPARE(QString::fromStdString(gradients->gradient(3)->name()), QStringLiteral("quente"));
    QVERIFY(!gradients->gradient(4));
    QVERIFY(!gradients->gradient(-1));
    QCOMPARE(gradients->indexOf(gradients->gradient(3)), 3);
    // Another object of listed colours finds the first of them, whatever its name.
    const std::unique_ptr<SgColorGradient> twin(tstGradient("quente"));
    QCOMPARE(gradients->indexOf(twin.get()), 2);
    const std::unique_ptr<SgColorGradient> other(tstGradient("quente", SgColor::white));
    QCOMPARE(gradients->indexOf(other.get()), -1);
    QCOMPARE(gradients->indexOf(nullptr), -1);
    // Without a project the added gradients go at the next rebuild.
    gradients->setProject(PdmSharedProject(), nullptr);
    QCOMPARE(gradients->count(), 2);
}

void tst_PdmvFillInfo::fillObjectBusyController()
{
    SgLineSeries series("s", source(m_well.gr).release(), true);
    // Without a controller the fill works as the toolkit's.
    PdmvLineSeriesFillObject bare("f", &series, nullptr);
    bare.setFilter(SgLineSeriesFillObject::FILTER_GT, 70);
    QVERIFY(bare.updateFill());
    QVERIFY(!bare.pieces().empty());
    QVERIFY(!bare.busyController());

    QProgressBar bar;
    bar.setRange(0, 100);
    auto *busy = new QtBusyProgressBar(&bar, nullptr);
    PdmvLineSeriesFillObject fill("g", &series, busy);
    QCOMPARE(fill.busyController(), busy);
    QVERIFY(fill.updateFill());
    // The rebuild ran under the busy indicator, which is idle again.
    QCOMPARE(bar.maximum(), 0);
    QCOMPARE(busy->count(), 0);
    QCOMPARE(fill.pieces().size(), bare.pieces().size());
    // A clean fill does not show it again.
    bar.setRange(0, 100);
    QVERIFY(fill.updateFill());
    QCOMPARE(bar.maximum(), 100);
    // The controller may go first.
    delete busy;
    QVERIFY(!fill.busyController());
    fill.setFilter(SgLineSeriesFillObject::FILTER_LT, 100);
    QVERIFY(fill.updateFill());
}

QTEST_MAIN(tst_PdmvFillInfo)
#include "tst_pdmvFillInfo.moc"
