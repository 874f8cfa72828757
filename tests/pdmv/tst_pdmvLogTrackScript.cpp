// The log track script shipped in config/ behind the log track wrapper: its fields and areas as
// the program reads them, logs added, moved and removed with the header following, and a track
// of the synthetic well drawn with its gaps (probes at rows from the depth mapping, and a golden).
#include "goldenImage.h"
#include "pdmvLuaTestUtil.h"
#include "pdmvSyntheticWell.h"
#include "pdmvTestDisplay.h"
#include "zornaTestUnits.h"

#include "luaRef.h"
#include "pdmCurve.h"
#include "pdmvDataSrcInterface.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvFillInfo.h"
#include "pdmvInit.h"
#include "pdmvLogDataSrc.h"
#include "pdmvLogTrack.h"
#include "pdmvToolkitLua.h"
#include "pdmvTrackFactory.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgGraphic.h"
#include "sgGrid.h"
#include "sgBrush.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObject.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgPointDataSrc.h"
#include "sgScale.h"
#include "sgStyle.h"
#include "sgTextArea.h"
#include "sgTransformation.h"
#include "sglLogAxeArea.h"
#include "unit.h"

#include <QTest>
#include <QTranslator>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The English of the default track title, as the configuration's translations give it.
class TstLogTrackEnglish : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "luaContext") == 0 && qstrcmp(source, "Perfis") == 0)
            return QStringLiteral("Logs");
        return QString();
    }
    bool isEmpty() const override { return false; }
};

} // namespace

class tst_PdmvLogTrackScript : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void fieldsAndAreas();
    void defaultTitleInEnglish();
    void logsFollowedByHeader_data();
    void logsFollowedByHeader();
    void headerHeightFollowsCurves();
    void styleAndFillReachTheSeries();
    void trackRendersWithGaps_data();
    void trackRendersWithGaps();
    void logarithmicScale_data();
    void logarithmicScale();
    void manualSteps();
    void logWithoutUnitTitledByName_data();
    void logWithoutUnitTitledByName();

private:
    LuaEnv *env() const { return m_host->luaEnv(); }
    PdmSharedCurve curveNamed(const QString &name) const;
    QStringList order() const;
    SgArea *header() const;
    QImage render();

    std::unique_ptr<PdmvCanvas> m_canvas;
    std::unique_ptr<PdmvGraphic> m_host;
    std::unique_ptr<PdmvDisplay> m_display;
    std::unique_ptr<PdmvLogTrack> m_track;
    PdmvTstWell m_well;
    std::unique_ptr<TstLogTrackEnglish> m_english;
};

void tst_PdmvLogTrackScript::initTestCase()
{
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
}

void tst_PdmvLogTrackScript::init()
{
    if (qstrcmp(QTest::currentTestFunction(), "defaultTitleInEnglish") == 0) {
        m_english = std::make_unique<TstLogTrackEnglish>();
        QCoreApplication::installTranslator(m_english.get());
    }
    m_canvas = std::make_unique<PdmvCanvas>();
    m_canvas->resize(300, 500);
    m_host = std::make_unique<PdmvGraphic>(m_canvas.get());
    QString message;
    QVERIFY2(m_host->loadScript(QStringLiteral("displayFunctions.lua"), &message), qPrintable(message));
    m_host->graphic()->painter()->setResolution(96, 96);
    {
        LuaStackGuard guard(env());
        QVERIFY2(env()->doString(QStringLiteral("return SingleDisplay({title = 'Poço 1', top = 1480, bottom = 1560,"
                                                " tracks = {'DepthTrack', 'LogTrack'}})"),
                                 QStringLiteral("test"), &message),
                 qPrintable(message));
        QVERIFY(lua_istable(env()->state(), -1));
        m_canvas->setGraphic(m_host->graphic());
        m_display = std::make_unique<PdmvTestDisplay>(m_host.get(), new LuaRef(env(), -1, true));
    }
    QVERIFY(m_host->attachStyleManager(m_display.get(), nullptr, nullptr, &message));
    {
        LuaStackGuard guard(env());
        QVERIFY(m_display->displayTable()->callMethodWith("track", {2}, 2, &message));
        lua_State *L = env()->state();
        QCOMPARE(QString::fromUtf8(lua_tostring(L, -1)), QStringLiteral("log"));
        m_track.reset(qobject_cast<PdmvLogTrack *>(
            PdmvTrackFactory::create(QStringLiteral("log"), m_display.get(), new LuaRef(env(), -2, true))));
    }
    QVERIFY(m_track);
    PdmvTstWellOptions options;
    options.top = 1400;
    options.rows = 1001;
    options.step = 0.25;
    options.masks = false;
    m_well = pdmvTstMakeWell(options);
}

void tst_PdmvLogTrackScript::cleanup()
{
    m_track.reset();
    m_display.reset();
    m_host.reset();
    m_canvas.reset();
    m_well = PdmvTstWell();
    m_english.reset();
}

PdmSharedCurve tst_PdmvLogTrackScript::curveNamed(const QString &name) const
{
    if (name == QLatin1String("GR"))
        return m_well.gr;
    if (name == QLatin1String("RHOB"))
        return m_well.rhob;
    if (name == QLatin1String("NPHI"))
        return m_well.nphi;
    return m_well.res;
}

// The titles of the value axes in the track's order, less the unit each one ends with (the
// fixture's curves are in gAPI, g/cm3, v/v and ohm.m).
QStringList tst_PdmvLogTrackScript::order() const
{
    QStringList out;
    for (int i = 0; i < m_track->numYAxes(); ++i) {
        QString title = QString::fromStdString(m_track->yAxe(i)->nameExt());
        for (const char *unit : {" (gAPI)", " (g/cm3)", " (v/v)", " (ohm.m)"}) {
            if (title.endsWith(QLatin1String(unit)))
                title.chop(int(qstrlen(unit)));
        }
        out << title;
    }
    return out;
}

SgArea *tst_PdmvLogTrackScript::header() const
{
    return m_track->headerArea();
}

QImage tst_PdmvLogTrackScript::render()
{
    m_canvas->show();
    if (!QTest::qWaitForWindowExposed(m_canvas.get()))
        return QImage();
    m_host->relayout();
    m_canvas->repaint();
    return m_host->graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
}

// The title of a track built without one is a user text: in the interface's language.
void tst_PdmvLogTrackScript::defaultTitleInEnglish()
{
    QCOMPARE(m_track->name(), QStringLiteral("Logs"));
}

void tst_PdmvLogTrackScript::fieldsAndAreas()
{
    SgPlotArea *area = m_track->plotArea();
    QVERIFY(area);
    QCOMPARE(area->name(), std::string("Display"));
    QCOMPARE(m_track->name(), QStringLiteral("Perfis"));
    QCOMPARE(m_track->type(), int(PdmvTrack::LogType));
    QCOMPARE(m_track->headerArea()->name(), std::string("Header"));
    QCOMPARE(m_track->subtitleArea()->name(), std::string("Subtitle"));
    QCOMPARE(m_track->headerType(), int(PdmvTrack::TextHeader));
    QVERIFY(m_track->hGrid());
    bool regular = true;
    QVERIFY(m_track->vGrid(&regular));
    QCOMPARE(m_track->hGrid()->axe(), static_cast<const SgAxe *>(m_track->xAxe()));
    QCOMPARE(m_track->numYAxes(), 0);
    // The area spanning the well stays below the track's own.
    SgGraphic *g = m_host->graphic();
    QVERIFY(dynamic_cast<SgPlotArea *>(g->findArea("wellTracks1")));
    QString error;
    PDMV_STACK_BALANCED(env(), QVERIFY2(m_track->addLog(m_well.gr, 0, &error), qPrintable(error)));
    QCOMPARE(m_track->numYAxes(), 1);
    QCOMPARE(m_track->headerType(), int(PdmvTrack::LogHeader));
    QVERIFY(dynamic_cast<SgAxeArea *>(m_track->headerArea()));
    QCOMPARE(m_track->headerArea()->name(), std::string("Header"));
    // The series sits in "Display", on the index axis and its own value axis, over a source of
    // the curve that the script was given.
    SgAxe *value = m_track->yAxe(0);
    QCOMPARE(int(value->series().size()), 1);
    SgSeries *series = value->series().front();
    auto *source = dynamic_cast<PdmvLogDataSrc *>(series->data());
    QVERIFY(source);
    QCOMPARE(source->curve(), PdmSharedCurve(m_well.gr));
    QCOMPARE(m_track->seriesIndex(series), 0);
    QVERIFY(m_track->xAxe()->hasSeries(series));
    QCOMPARE(QString::fromStdString(value->nameExt()), QStringLiteral("GR (gAPI)"));
    QCOMPARE(m_track->curveList(), (QList<PdmvCurveDim>{{m_well.gr, 0}}));
    // Line breaks at invalid samples, as a log is drawn.
    QVERIFY(!static_cast<SgLineSeries *>(series)->interpolationMode());
}

void tst_PdmvLogTrackScript::logsFollowedByHeader_data()
{
    QTest::addColumn<QString>("steps");
    QTest::addColumn<QStringList>("titles");
    QTest::addColumn<bool>("axesHeader");
    QTest::addColumn<QStringList>("backups");
    QTest::newRow("three logs") << "+GR +RHOB +NPHI" << QStringList({"GR", "RHOB", "NPHI"}) << true << QStringList();
    QTest::newRow("every dimension") << "*RES" << QStringList({"RES (RASA)", "RES (MEDIA)", "RES (2)"}) << true
                                     << QStringList();
    QTest::newRow("middle removed") << "+GR +RHOB +NPHI -RHOB" << QStringList({"GR", "NPHI"}) << true << QStringList();
    QTest::newRow("last moved first") << "+GR +RHOB +NPHI >NPHI0" << QStringList({"NPHI", "GR", "RHOB"}) << true
                                      << QStringList();
    QTest::newRow("first moved last") << "+GR +RHOB +NPHI >GR2" << QStringList({"RHOB", "NPHI", "GR"}) << true
                                      << QStringList();
    QTest::newRow("all removed") << "+GR +RHOB -GR -RHOB" << QStringList() << false << QStringList();
    QTest::newRow("cleared, then one") << "+GR +RHOB ! +NPHI" << QStringList({"NPHI"}) << true << QStringList();
    QTest::newRow("cleared") << "*RES !" << QStringList() << false << QStringList();
    // "^" gives a log a backup axis, "~" takes it away.
    QTest::newRow("backup moved with its log") << "+GR +RHOB ^GR >GR1" << QStringList({"RHOB", "GR"}) << true
                                               << QStringList({"GR"});
    QTest::newRow("backup asked twice") << "+GR ^GR ^GR +RHOB" << QStringList({"GR", "RHOB"}) << true
                                        << QStringList({"GR"});
    QTest::newRow("backup taken away") << "+GR +RHOB ^RHOB ^GR ~RHOB" << QStringList({"GR", "RHOB"}) << true
                                       << QStringList({"GR"});
    QTest::newRow("backup gone with its log") << "+GR +RHOB ^RHOB -RHOB" << QStringList({"GR"}) << true
                                              << QStringList();
    QTest::newRow("backup of the last log") << "+GR ^GR -GR +NPHI" << QStringList({"NPHI"}) << true << QStringList();
    QTest::newRow("backups cleared") << "+GR +RHOB ^GR ^RHOB !" << QStringList() << false << QStringList();
}

void tst_PdmvLogTrackScript::logsFollowedByHeader()
{
    QFETCH(QString, steps);
    QFETCH(QStringList, titles);
    QFETCH(bool, axesHeader);
    QFETCH(QStringList, backups);
    QString error;
    for (const QString &step : steps.split(QLatin1Char(' '))) {
        const QChar op = step.at(0);
        QString name = step.mid(1);
        if (op == QLatin1Char('+')) {
            PDMV_STACK_BALANCED(env(), QVERIFY2(m_track->addLog(curveNamed(name), 0, &error), qPrintable(error)));
        } else if (op == QLatin1Char('*')) {
            PDMV_STACK_BALANCED(env(), QCOMPARE(m_track->addLogs({curveNamed(name)}, &error), 3));
        } else if (op == QLatin1Char('-')) {
            PDMV_STACK_BALANCED(env(), QVERIFY(m_track->removeLog(curveNamed(name), 0)));
        } else if (op == QLatin1Char('>')) {
            const int to = name.right(1).toInt();
            name.chop(1);
            PDMV_STACK_BALANCED(env(), QVERIFY(m_track->moveLog(curveNamed(name), 0, to)));
        } else if (op == QLatin1Char('^') || op == QLatin1Char('~')) {
            SgAxe *axe = m_track->yAxe(order().indexOf(name));
            PDMV_STACK_BALANCED(env(), m_track->setLogAxeBackup(axe, op == QLatin1Char('^'), 100, 300));
        } else {
            PDMV_STACK_BALANCED(env(), m_track->clearData());
        }
    }
    QCOMPARE(order(), titles);
    QCOMPARE(m_track->curveList().size(), titles.size());
    // Each value axis bears one series of "Display", in the same order as curveList.
    for (int i = 0; i < m_track->numYAxes(); ++i) {
        SgAxe *axe = m_track->yAxe(i);
        QCOMPARE(int(axe->series().size()), 1);
        auto *source = dynamic_cast<PdmvLogDataSrc *>(axe->series().front()->data());
        QVERIFY(source);
        QCOMPARE(QString::fromStdString(source->name()), titles.at(i));
        QCOMPARE(m_track->seriesIndex(axe->series().front()), i);
    }
    auto *axes = dynamic_cast<SgAxeArea *>(header());
    QCOMPARE(axes != nullptr, axesHeader);
    QCOMPARE(header()->name(), std::string("Header"));
    QCOMPARE(m_track->headerType(), int(axesHeader ? PdmvTrack::LogHeader : PdmvTrack::TextHeader));
    if (axes) {
        QCOMPARE(axes->numAxes(), int(titles.size()));
        for (int i = 0; i < titles.size(); ++i)
            QCOMPARE(axes->axe(i), m_track->yAxe(i));
        // A backup axis lies beside its log's axis in the plot, bearing the same series, between
        // the limits asked.
        auto *log = dynamic_cast<SglLogAxeArea *>(axes);
        QVERIFY(log);
        QStringList withBackup;
        for (int i = 0; i < m_track->numYAxes(); ++i) {
            SgAxe *backup = log->backupAxe(m_track->yAxe(i));
            if (!backup)
                continue;
            withBackup << titles.at(i);
            QVERIFY(backup->hasSeries(m_track->yAxe(i)->series().front()));
            double low = 0, high = 0;
            backup->limits(&low, &high);
            QCOMPARE(low, 100.0);
            QCOMPARE(high, 300.0);
        }
        QCOMPARE(withBackup, backups);
    } else {
        QVERIFY(dynamic_cast<SgTextArea *>(header()));
    }
    // Only this track's areas and the display's are in the graphic: one header per track.
    int headers = 0;
    for (SgArea *area : m_host->graphic()->areas())
        headers += area->name() == "Header" ? 1 : 0;
    QCOMPARE(headers, 2);
    QVERIFY(!render().isNull());
}

// The display's track headers end 25 mm under the title band for one curve, 12 mm lower for each
// further curve of the track; a height asked moves them down, never up.
void tst_PdmvLogTrackScript::headerHeightFollowsCurves()
{
    const auto plotTop = [this]() {
        render();
        int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        m_track->plotArea()->transformation()->deviceRect(&x1, &x2, &y1, &y2);
        return std::max(y1, y2);
    };
    QString error;
    QVERIFY2(m_track->addLog(m_well.gr, 0, &error), qPrintable(error));
    const int one = plotTop();
    QVERIFY2(m_track->addLog(m_well.rhob, 0, &error), qPrintable(error));
    const int mm12 = m_host->graphic()->painter()->mmToPixelsY(12);
    QVERIFY(std::abs(one - plotTop() - mm12) <= 1);
    auto *header = dynamic_cast<SglLogAxeArea *>(m_track->headerArea());
    QVERIFY(header);
    QCOMPARE(header->height(), 25.0);
    const auto setHeight = [&](double height) {
        LuaStackGuard guard(env());
        QString message;
        if (!m_track->luaObject()->callMethodWith("setHeaderHeight", {height}, 1, &message))
            return QStringLiteral("failed: ") + message;
        return QString::fromLatin1(lua_toboolean(env()->state(), -1) ? "true" : "false");
    };
    QCOMPARE(setHeight(20), QStringLiteral("false"));
    QCOMPARE(header->height(), 25.0);
    QVERIFY(std::abs(one - plotTop() - mm12) <= 1);
    QCOMPARE(setHeight(30), QStringLiteral("true"));
    QCOMPARE(header->height(), 30.0);
    QVERIFY(std::abs(one - plotTop() - mm12 - m_host->graphic()->painter()->mmToPixelsY(5)) <= 1);
    // The curves gone, the header is the title again.
    m_track->clearData();
    QVERIFY(!dynamic_cast<SglLogAxeArea *>(m_track->headerArea()));
}

void tst_PdmvLogTrackScript::styleAndFillReachTheSeries()
{
    QString error;
    QVERIFY(m_track->addLog(m_well.gr, 0, &error));
    QVERIFY(m_track->addLog(m_well.rhob, 0, &error));
    auto *gr = static_cast<SgLineSeries *>(m_track->yAxe(0)->series().front());
    auto *rhob = static_cast<SgLineSeries *>(m_track->yAxe(1)->series().front());
    SgPen pen(SgColor(10, 20, 30), LS_DASHED, 0.5);
    PDMV_STACK_BALANCED(env(), m_track->setLogLineStyle(gr, &pen, true));
    QCOMPARE(gr->style()->pen()->color(), SgColor(10, 20, 30));
    QCOMPARE(gr->style()->pen()->lineStyle(), int(LS_DASHED));
    QCOMPARE(rhob->style()->pen()->color() == SgColor(10, 20, 30), false);
    PDMV_STACK_BALANCED(env(), m_track->setLogInterpMode(rhob, true));
    QVERIFY(rhob->interpolationMode());
    QVERIFY(!gr->interpolationMode());
    // A fill between GR and RHOB, kept by GR's series.
    PdmvFillInfo fill;
    fill.mode = SgLineSeriesFillObject::FILL_CUR;
    fill.cur = rhob;
    fill.brush->setFillStyle(FS_SOLID);
    fill.brush->setFgColor(SgColor(250, 200, 0));
    PDMV_STACK_BALANCED(env(), m_track->setLogFillStyle(gr, fill, true));
    SgLineSeriesFillObject *object = gr->fillObject();
    QVERIFY(object);
    QCOMPARE(object->mode(), int(SgLineSeriesFillObject::FILL_CUR));
    QCOMPARE(object->cur(), rhob);
    QCOMPARE(object->style()->brush()->fgColor(), SgColor(250, 200, 0));
    QVERIFY(!rhob->fillObject());
    // The track's area draws the fill, below the curves, and drops it with its log.
    const auto fillPixels = [this]() {
        const QImage image = render();
        int n = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x)
                n += image.pixelColor(x, y) == QColor(250, 200, 0);
        }
        return n;
    };
    QVERIFY2(fillPixels() > 1000, "the fill between GR and RHOB is drawn");
    QVERIFY(m_track->removeLog(m_well.gr, 0));
    QCOMPARE(fillPixels(), 0);
    QVERIFY(m_track->addLog(m_well.gr, 0, &error));
    // Grid settings reach the grids the program reads back.
    PDMV_STACK_BALANCED(env(), m_track->setGridVisible(false, false));
    QVERIFY(!m_track->hGrid()->visible());
    QVERIFY(m_track->vGrid()->visible());
}

void tst_PdmvLogTrackScript::logarithmicScale_data()
{
    QTest::addColumn<double>("low");     // the curve's values run from low to low + 100
    QTest::addColumn<bool>("autoLimits");
    QTest::addColumn<double>("firstLimit"); // fixed limits: from firstLimit to low + 100
    QTest::addColumn<double>("backupLow");  // a backup from backupLow to 1000; NaN: none
    QTest::addColumn<bool>("accepted");
    const double none = qQNaN();
    QTest::newRow("positive, automatic limits") << 115.0 << true << 0.0 << none << true;
    QTest::newRow("positive, fixed limits") << 115.0 << false << 115.0 << none << true;
    QTest::newRow("values below zero, automatic limits") << -5.0 << true << 0.0 << none << false;
    QTest::newRow("negative values, fixed limits") << -20.0 << false << 1.0 << none << false;
    QTest::newRow("positive values, a fixed limit at zero") << 115.0 << false << 0.0 << none << false;
    QTest::newRow("positive values and backup") << 115.0 << false << 115.0 << 10.0 << true;
    QTest::newRow("backup from below zero") << 115.0 << false << 115.0 << -10.0 << false;
}

// A log's axis turns logarithmic when its values, its limits and its backup's limits are
// positive and says so; otherwise the track refuses and the axis stays linear.
void tst_PdmvLogTrackScript::logarithmicScale()
{
    QFETCH(double, low);
    QFETCH(bool, autoLimits);
    QFETCH(double, firstLimit);
    QFETCH(double, backupLow);
    QFETCH(bool, accepted);
    const PdmSharedNumericCurve curve = pdmvTstAddNumeric(&m_well, QStringLiteral("ILD"), QStringLiteral("ohm.m"),
                                                          QString(), [low](double depth) {
                                                              return low + 50.0 + 50.0 * std::sin(depth / 10.0);
                                                          });
    QString error;
    QVERIFY(m_track->addLog(curve, 0, &error));
    SgAxe *axe = m_track->yAxe(0);
    if (!autoLimits) {
        m_track->setLogAxeAutoLimits(axe, false);
        m_track->setLogAxeManualLimits(axe, firstLimit, low + 100.0);
    }
    if (!qIsNaN(backupLow)) {
        PDMV_STACK_BALANCED(env(), m_track->setLogAxeBackup(axe, true, backupLow, 1000.0));
        auto *header = dynamic_cast<SglLogAxeArea *>(m_track->headerArea());
        QVERIFY(header && header->backupAxe(axe));
    }
    bool answer = false;
    PDMV_STACK_BALANCED(env(), answer = m_track->setLogAxeLogMode(axe, true));
    QCOMPARE(answer, accepted);
    QCOMPARE(axe->log(), accepted);
    if (!accepted)
        return;
    // Back to linear is always possible.
    PDMV_STACK_BALANCED(env(), answer = m_track->setLogAxeLogMode(axe, false));
    QVERIFY(answer);
    QVERIFY(!axe->log());
}

// Fixed steps, then automatic ones again.
void tst_PdmvLogTrackScript::manualSteps()
{
    QString error;
    QVERIFY(m_track->addLog(m_well.gr, 0, &error));
    SgAxe *axe = m_track->yAxe(0);
    m_track->setLogAxeAutoLimits(axe, false);
    m_track->setLogAxeManualLimits(axe, 0, 150);
    PDMV_STACK_BALANCED(env(), m_track->setLogAxeManualSpacerLimits(axe, false, 7, 1));
    QCOMPARE(axe->scale()->majorStep(), 7.0);
    QCOMPARE(axe->scale()->minorStep(), 1.0);
    PDMV_STACK_BALANCED(env(), m_track->setLogAxeManualSpacerLimits(axe, true, 0, 0));
    QVERIFY(axe->scale()->majorStep() != 7.0);
    QVERIFY(!axe->autoMode());
}

void tst_PdmvLogTrackScript::trackRendersWithGaps_data()
{
    QTest::addColumn<double>("depth");
    QTest::addColumn<bool>("gr");
    QTest::newRow("above the gap") << 1490.0 << true;
    QTest::newRow("gap top") << 1503.0 << false;
    QTest::newRow("gap middle") << 1510.0 << false;
    QTest::newRow("gap bottom") << 1517.0 << false;
    QTest::newRow("below the gap") << 1535.0 << true;
}

void tst_PdmvLogTrackScript::trackRendersWithGaps()
{
    QFETCH(double, depth);
    QFETCH(bool, gr);
    QString error;
    QVERIFY(m_track->addLog(m_well.gr, 0, &error));
    QVERIFY(m_track->addLog(m_well.rhob, 0, &error));
    QVERIFY(m_track->addLog(m_well.nphi, 0, &error));
    SgPen grPen(SgColor(0, 160, 0), LS_CONTINUOUS, 0.5);
    SgPen rhobPen(SgColor(220, 0, 0), LS_CONTINUOUS, 0.5);
    SgPen nphiPen(SgColor(0, 0, 220), LS_DASHED, 0.5);
    for (int i = 0; i < 3; ++i)
        m_track->setLogLineStyle(m_track->yAxe(i)->series().front(), i == 0 ? &grPen : i == 1 ? &rhobPen : &nphiPen,
                                 true);
    m_track->setLogAxeAutoLimits(m_track->yAxe(0), false);
    m_track->setLogAxeManualLimits(m_track->yAxe(0), 0, 150);
    m_track->setLogAxeAutoLimits(m_track->yAxe(1), false);
    m_track->setLogAxeManualLimits(m_track->yAxe(1), 1.95, 2.95);
    // NPHI reversed: 0.45 on the left.
    m_track->setLogAxeAutoLimits(m_track->yAxe(2), false);
    m_track->setLogAxeManualLimits(m_track->yAxe(2), -0.15, 0.45);
    m_track->setLogAxeInv(m_track->yAxe(2), true);
    LuaStackGuard guard(env());
    QVERIFY(m_display->displayTable()->callMethodWith("setTrackSize", {2, 50}, 0, &error));
    const QImage image = render();
    QCOMPARE(image.size(), QSize(300, 500));
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/logTrackGaps.png"), &error, 24,
                                          0.01),
             qPrintable(error));
    // The row of a depth from the area's device rectangle (device y grows upwards) and the
    // master axis limits, 1560 m at the bottom.
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    m_track->plotArea()->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    QVERIFY(x2 - x1 > 100);
    QVERIFY(y2 - y1 > 200);
    const auto rowOf = [&](double d) {
        const double deviceY = y1 + (1560.0 - d) / (1560.0 - 1480.0) * (y2 - y1);
        return image.height() - 1 - int(std::lround(deviceY));
    };
    // The lines are drawn smoothed: a pixel of a log is one where its colour's channel leads.
    const auto leads = [](const QColor &p, int channel) {
        const int v[3] = {p.red(), p.green(), p.blue()};
        return v[channel] > v[(channel + 1) % 3] + 50 && v[channel] > v[(channel + 2) % 3] + 50;
    };
    const auto count = [&](int row, int channel) {
        int n = 0;
        for (int x = x1 + 2; x < x2 - 1; ++x)
            n += leads(image.pixelColor(x, row), channel) ? 1 : 0;
        return n;
    };
    for (int dy = -1; dy <= 1; ++dy) {
        const int row = rowOf(depth) + dy;
        QCOMPARE(count(row, 1) > 0, gr);
        QVERIFY2(count(row, 0) > 0, qPrintable(QStringLiteral("RHOB missing at row %1").arg(row)));
    }
    // NPHI reversed: at 1480 m it is 0.25 + 0.1 cos(24.67) ~ 0.347, so on the left half.
    const int top = rowOf(1482.0);
    int leftBlue = 0, rightBlue = 0;
    for (int dy = -2; dy <= 2; ++dy) {
        for (int x = x1 + 2; x < x2 - 1; ++x) {
            if (leads(image.pixelColor(x, top + dy), 2))
                (x < (x1 + x2) / 2 ? leftBlue : rightBlue)++;
        }
    }
    QVERIFY(leftBlue > 0);
    QCOMPARE(rightBlue, 0);
}

void tst_PdmvLogTrackScript::logWithoutUnitTitledByName_data()
{
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("title");
    // Files write these for a curve without unit; the header shows none.
    QTest::newRow("NONE") << "NONE" << "GR";
    QTest::newRow("none") << "none" << "GR";
    QTest::newRow("UNITLESS") << "UNITLESS" << "GR";
    QTest::newRow("empty") << "" << "GR";
    QTest::newRow("gAPI") << "gAPI" << "GR (gAPI)";
}

void tst_PdmvLogTrackScript::logWithoutUnitTitledByName()
{
    QFETCH(QString, unit);
    QFETCH(QString, title);
    m_well.gr->setUnit(Unit(unit));
    QString error;
    QVERIFY2(m_track->addLog(m_well.gr, 0, &error), qPrintable(error));
    SgAxe *value = m_track->yAxe(0);
    QVERIFY(value);
    QCOMPARE(QString::fromStdString(value->nameExt()), title);
    auto *source = dynamic_cast<PdmvLogDataSrc *>(value->series().front()->data());
    QVERIFY(source);
    QCOMPARE(QString::fromStdString(static_cast<SgPointDataSrc *>(source)->unitY()), title == QLatin1String("GR") ? QString() : unit);
    QCOMPARE(static_cast<PdmvDataSrcInterface *>(source)->unitY().symbol(), title == QLatin1String("GR") ? QString() : unit);
}

QTEST_MAIN(tst_PdmvLogTrackScript)
#include "tst_pdmvLogTrackScript.moc"
