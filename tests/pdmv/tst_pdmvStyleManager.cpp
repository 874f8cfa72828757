// The style manager behind the shipped display scripts, in a single-well display of the
// synthetic well: one binding per curve and track, the style keys the scripts send and what they
// store, the values of a display template (kept only when they decode cleanly as the attribute's
// own type), pens, marks, limits with the backup axis, titles and work units on the curve side,
// the index's work unit and datum on the index side with the image limits, the globals leaving
// with their manager, the values chosen in the display kept in the data model when its state is
// saved, and two drawings: a style changed in the project and a curve classified by
// layers, both shown without rebuilding the display.
#include "goldenImage.h"
#include "pdmvLayerFixture.h"
#include "pdmvLuaTestUtil.h"
#include "pdmvSyntheticWell.h"
#include "zornaTestUnits.h"

#include "logClassify.h"
#include "luaRef.h"
#include "pdmStyleText.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvImageLimitsSource.h"
#include "pdmvImageTrack.h"
#include "pdmvInit.h"
#include "pdmvLogDataSrc.h"
#include "pdmvLogTrack.h"
#include "pdmvStyleCurveStyle.h"
#include "pdmvStyleIndexStyle.h"
#include "pdmvStyleManager.h"
#include "pdmvToolkitLua.h"
#include "pdmvWellDisplay.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgLineSeries.h"
#include "sgMarkStyle.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgStyle.h"
#include "sgTransformation.h"
#include "sglLogAxeArea.h"

#include <QBrush>
#include <QDataStream>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// Base64 of one variant in the stream form of display templates.
QByteArray tstStyleBase64(const QVariant &value)
{
    // The value goes through a QDataStream as a whole QVariant, so its type tag travels with it.
    // That tag lets a decoder tell an int from a double or a text.
    QByteArray bytes;
    QDataStream stream(&bytes, QIODevice::WriteOnly);
    // Pinned because a QDataStream otherwise writes the newest format of the Qt in use, and the
    // bytes would then change with the Qt build.
    stream.setVersion(PdmStyleUtils::styleStreamVersion());
    stream << value;
    return bytes.toBase64();
}

// The area's plot in image pixels (device rows grow upwards from the image's bottom row), and the
// image row of a depth of the window top..bottom drawn downwards.
struct TstPlot
{
    int left = 0, right = 0, top = 0, bottom = 0;
    double first = 0, last = 1;
    // Linear between the plot's edges, truncated to a whole row. With top 100, bottom 500 and a
    // window of 1480 to 1560, depth 1510 gives 100 + 30/80 * 400 = row 250. first and last must
    // differ.
    int rowOf(double depth) const { return top + int((depth - first) / (last - first) * (bottom - top)); }
};

// Reads the area's device rectangle, so the display must have been laid out and drawn first; the
// tests call it after render().
TstPlot tstPlot(SgArea *area, const QImage &image, double first, double last)
{
    // Device y grows upwards and image rows grow downwards, so both are mirrored and the larger y2
    // becomes the top. In an image 500 rows high, device row 0 is image row 499.
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    area->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    TstPlot plot;
    plot.left = x1;
    plot.right = x2;
    plot.top = image.height() - 1 - y2;
    plot.bottom = image.height() - 1 - y1;
    plot.first = first;
    plot.last = last;
    return plot;
}

// Answers from a fixed table and logs each question, so a test can check both what was asked and
// what the display did with the answer.
class TstImageLimits : public PdmvImageLimitsSource
{
public:
    // top and bottom must point to real doubles and stay unwritten on failure; message may be
    // null.
    bool imageLimits(const QString &imageId, const Unit &unit, const PdmDepthVisualizationMode &, double *top,
                     double *bottom, QString *message) const override
    {
        // Logged before the lookup, so questions about unknown images show up too. Image A asked
        // in feet is stored as "A/ft". The list is mutable because this method is const.
        asked << imageId + QLatin1Char('/') + unit.symbol();
        if (!known.contains(imageId)) {
            if (message)
                *message = QStringLiteral("sem limites");
            return false;
        }
        *top = known.value(imageId).first;
        *bottom = known.value(imageId).second;
        return true;
    }
    // Image id to its (top, bottom) pair. The values are returned as they stand whatever unit was
    // asked for, so a test enters them in the unit it expects.
    QMap<QString, QPair<double, double>> known;
    mutable QStringList asked;
};

} // namespace

// The well display on the scripts of config/, over a curve group of the given data manager.
struct TstStyleDisplay
{
    // Declared in order of dependence: the host is built on the canvas and the display on the
    // host, so destruction in reverse order takes the dependants first.
    std::unique_ptr<PdmvCanvas> canvas;
    std::unique_ptr<PdmvGraphic> host;
    std::unique_ptr<PdmvWellDisplay> display;

    // Builds the chain from canvas to host to Lua display table to C++ display, and attaches the
    // style manager last. Returns false with error filled by the failing call; what was built
    // until then stays in the members until reset().
    bool build(const PdmSharedWell &well, PdmDataManager *dm, const QString &tracks, double top, double bottom,
               PdmLayerManager *layers, QString *error)
    {
        canvas = std::make_unique<PdmvCanvas>();
        // A fixed size keeps the drawings comparable with the stored reference images.
        canvas->resize(300, 500);
        host = std::make_unique<PdmvGraphic>(canvas.get());
        if (!host->loadScript(QStringLiteral("displayFunctions.lua"), error))
            return false;
        // The resolution is fixed so that sizes in the drawing don't depend on the screen the test
        // runs on.
        host->graphic()->painter()->setResolution(96, 96);
        LuaEnv *env = host->luaEnv();
        {
            // The guard spans the whole block because the chunk leaves its result on the Lua
            // stack. The block closes before attachStyleManager is called.
            LuaStackGuard guard(env);
            // WD is set as a global as well as returned, and the test snippets reach the display
            // through it. Lua counts from 1, so WD.tracks[2] is track(1) on the C++ side.
            const QString code = QStringLiteral("WD = SingleDisplay({title = 'P', top = %1, bottom = %2, tracks = {%3}})"
                                                " return WD")
                                     .arg(top)
                                     .arg(bottom)
                                     .arg(tracks);
            if (!env->doString(code, QStringLiteral("test"), error))
                return false;
            canvas->setGraphic(host->graphic());
            // Index -1 is the table the chunk just returned, so nothing may be pushed on the stack
            // between doString and this line.
            display = std::make_unique<PdmvWellDisplay>(host.get(), new LuaRef(env, -1, true), well,
                                                        QList<PdmSharedCurve>(), nullptr, dm);
        }
        // Set before the style manager is attached. The number ends up in the group name of the
        // curve styles, which onePerCurveAndTrack expects to be PDMSTYLE_DISPLAY7.
        display->setDisplayNumber(7);
        return host->attachStyleManager(display.get(), layers, nullptr, error);
    }

    // Shows the canvas and returns what the painter drew. A window that isn't exposed in time
    // gives a null image, so a later image comparison has nothing to match.
    QImage render()
    {
        canvas->show();
        if (!QTest::qWaitForWindowExposed(canvas.get()))
            return QImage();
        // The layout is redone before the repaint, so style changes that alter sizes are in the
        // picture. RGB32 then drops alpha, which leaves plain colours to compare.
        host->relayout();
        canvas->repaint();
        return host->graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
    }

    // Takes the chain down from the dependant end. It can be called twice, since resetting an
    // empty unique_ptr does nothing.
    void reset()
    {
        display.reset();
        host.reset();
        canvas.reset();
    }
};

// Each test function starts with a new well and a new display, so styles set in one can't reach
// the next. Tracks are numbered from 0 here: 0 is the depth track, 1 and 2 are log tracks and 3 is
// the image track.
class TstPdmvStyleManager : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void onePerCurveAndTrack();
    void setStyle_data();
    void setStyle();
    void workDatum_data();
    void workDatum();
    void managerQueries();
    void templateValue_data();
    void templateValue();
    void templateTableReachesTheStyle();
    void penWidths_data();
    void penWidths();
    void marksAndDashes();
    void limits();
    void backupAxis();
    void backupAxisGoesWithTheDisplay();
    void workUnitAndNames();
    void classificationKeepsItsPalette();
    void firstIndexTakesItsStoredUnit();
    void indexUnitChanges();
    void indexUnitBecomesInvalid();
    void imageLimitsFollowTheWorkUnit();
    void imageTrackDraws();
    void globalsLeaveWithTheManager();
    void projectStyleShowsAtOnce();
    void classifiedByLayers();
    void stateSaveStoresStyles();

private:
    LuaEnv *env() const { return m_d.host->luaEnv(); }
    // Taken from the display on each call rather than cached, because globalsLeaveWithTheManager
    // removes the manager while the display lives on.
    PdmvStyleManager *manager() const { return m_d.display->styleManager(); }
    // Runs a Lua snippet in the display's environment and reports success; a Lua error is printed
    // as a warning.
    bool run(const QString &code);
    // A well-log header over axe as the second track's header, which keeps backup axes.
    bool putLogHeader(SgAxe *axe, SglLogAxeArea **header);
    PdmvLogTrack *log(int i);
    // Finds the series that draws one dimension of a curve in a track, or null. If axe is given it
    // receives the axis holding the series.
    SgLineSeries *seriesOf(int track, const PdmSharedCurve &curve, int dimension = 0, SgAxe **axe = nullptr);
    QString key(int track) const;
    PdmvStyleCurveStyle *style(int track, const PdmSharedCurve &curve);

    // Declared before the display, so that even without cleanup() the well's curves outlive the
    // display that draws them.
    PdmvTstWell m_well;
    TstStyleDisplay m_d;
    // These shared pointers keep the tracks alive on their own, so they have to be cleared before
    // the display is reset.
    QList<QSharedPointer<PdmvTrack>> m_tracks;
};

// A failed check here makes QtTest skip the test functions, so none of them runs without units or
// the scripts' configuration.
void TstPdmvStyleManager::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
}

void TstPdmvStyleManager::init()
{
    PdmvTstWellOptions options;
    // 1001 rows at a step of 0.25 from 1400 end at 1400 + 1000 * 0.25 = 1650, so the data covers
    // the display window of 1480 to 1560 with room on both sides.
    options.top = 1400;
    options.rows = 1001;
    options.step = 0.25;
    options.scripted = false;
    m_well = pdmvTstMakeWell(options);
    QString error;
    QVERIFY2(m_d.build(m_well.well, m_well.dm.get(), QStringLiteral("'DepthTrack', 'LogTrack', 'LogTrack', 'ImageTrack'"),
                       1480, 1560, nullptr, &error),
             qPrintable(error));
    m_tracks.clear();
    // The list mirrors the order of the track names passed to build(), which is what the numeric
    // track arguments of the helpers refer to.
    for (int i = 0; i < m_d.display->numTracks(); ++i)
        m_tracks << m_d.display->track(i);
}

// The order matters: first the extra references to the tracks, then the display, and last the well
// whose curves and data manager the display was using.
void TstPdmvStyleManager::cleanup()
{
    m_tracks.clear();
    m_d.reset();
    m_well = PdmvTstWell();
}

bool TstPdmvStyleManager::run(const QString &code)
{
    QString message;
    // The stack height is noted before the call and put back afterwards, so return values or
    // leftovers of a failed chunk don't pile up over a test.
    const int top = env()->top();
    const bool ok = env()->doString(code, QStringLiteral("test"), &message);
    env()->setTop(top);
    // QVERIFY(run(...)) can report just a false result, so the Lua message is printed here or it
    // would be lost.
    if (!ok)
        qWarning("%s", qPrintable(message));
    return ok;
}

// Null for a number outside the list as well as for a track of another kind: QList::value yields
// an empty pointer and qobject_cast passes null through.
PdmvLogTrack *TstPdmvStyleManager::log(int i)
{
    return qobject_cast<PdmvLogTrack *>(m_tracks.value(i).data());
}

// The id that scripts pass as the second argument of the style functions to say which track a
// curve style belongs to. Empty for a number outside the list.
QString TstPdmvStyleManager::key(int track) const
{
    return m_tracks.value(track) ? m_tracks.value(track)->id() : QString();
}

// Null when the curve has no binding in that track, which is why several tests check the result
// before using it.
PdmvStyleCurveStyle *TstPdmvStyleManager::style(int track, const PdmSharedCurve &curve)
{
    return manager()->curveStyle(curve, m_tracks.value(track));
}

SgLineSeries *TstPdmvStyleManager::seriesOf(int track, const PdmSharedCurve &curve, int dimension, SgAxe **axe)
{
    // A track that isn't a log track leaves t null; the loop condition then ends the search at
    // once and null is returned.
    PdmvLogTrack *t = log(track);
    for (int i = 0; t && i < t->numYAxes(); ++i) {
        for (SgSeries *s : t->yAxe(i)->series()) {
            // Series fed by another kind of source give null here and are skipped. The cast to
            // PdmvDataSrcInterface below selects that base's curve() for the comparison.
            auto *source = dynamic_cast<PdmvLogDataSrc *>(s->rawData());
            if (source && static_cast<PdmvDataSrcInterface *>(source)->curve() == curve
                && source->dimension() == dimension) {
                // Written just on a match, so a caller's axe keeps its initial null if the series
                // isn't found.
                if (axe)
                    *axe = t->yAxe(i);
                return static_cast<SgLineSeries *>(s);
            }
        }
    }
    return nullptr;
}

// GR in two tracks and RES in one make three curve bindings, while the index they share gets a
// single binding.
void TstPdmvStyleManager::onePerCurveAndTrack()
{
    QString error;
    QVERIFY2(log(1)->addLog(m_well.gr, 0, &error), qPrintable(error));
    QVERIFY2(log(2)->addLog(m_well.gr, 0, &error), qPrintable(error));
    QVERIFY2(log(1)->addLog(m_well.res, 0, &error), qPrintable(error));
    QCOMPARE(manager()->curveStyles().size(), 3);
    QVERIFY(style(1, m_well.gr) && style(2, m_well.gr) && style(1, m_well.gr) != style(2, m_well.gr));
    // Only dimension 0 of RES was added, yet its binding covers the curve's three dimensions.
    QCOMPARE(style(1, m_well.res)->dimensionCount(), 3);
    QCOMPARE(style(1, m_well.gr)->contextGroupName(), QStringLiteral("PDMSTYLE_DISPLAY7"));
    QCOMPARE(manager()->indexStyles().size(), 1);
    // A red pen in the first track leaves the second track's GR as the script drew it.
    const SgColor before = seriesOf(2, m_well.gr)->style()->pen()->color();
    // The key and the series must name the same track: key(1) goes with WD.tracks[2], because C++
    // counts from 0 and Lua from 1.
    QVERIFY(run(QStringLiteral("StyleManagerSetStyle('LINE_PEN', '%1', WD.tracks[2].logs[1].series,"
                               " SgPen:new(SgColor(255, 0, 0), LS_CONTINUOUS, 2))")
                    .arg(key(1))));
    QCOMPARE(seriesOf(1, m_well.gr)->style()->pen()->color(), SgColor(255, 0, 0));
    QCOMPARE(seriesOf(2, m_well.gr)->style()->pen()->color(), before);
    // Attaching the same curve to the same track again makes no second binding.
    QVERIFY(run(QStringLiteral("StyleManagerAttach(WD.tracks[2].logs[1].series, '%1', nil)").arg(key(1))));
    // The count is still the three from above: GR in the first log track, GR in the second and RES
    // in the first.
    QCOMPARE(manager()->curveStyles().size(), 3);
}

// The before and value columns hold Lua source text, so '7' in quotes is a Lua string and nil
// clears. An invalid stored value means the display must end up holding nothing for that
// attribute.
void TstPdmvStyleManager::setStyle_data()
{
    QTest::addColumn<QString>("styleKey");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QVariant>("stored");
    const QString series = QStringLiteral("WD.tracks[2].logs[1].series");
    const QString axe = QStringLiteral("WD.tracks[2].logs[1].axe");
    QTest::newRow("title from a number") << "TITLE" << axe << QString() << "25" << 22 << QVariant(QStringLiteral("25"));
    // The earlier 100 makes the row meaningful: without it an ignored nil would look the same as a
    // cleared limit.
    QTest::newRow("last limit cleared") << "LIMIT_LAST" << axe << "100" << "nil" << 14 << QVariant();
    QTest::newRow("first limit cleared") << "LIMIT_FIRST" << axe << "100" << "nil" << 13 << QVariant();
    QTest::newRow("first limit") << "LIMIT_FIRST" << axe << QString() << "3.5" << 13 << QVariant(3.5);
    // Truncation goes towards zero, so -1.9 becomes -1; rounding or flooring would give -2.
    QTest::newRow("plot type truncated") << "PLOT_TYPE" << series << QString() << "-1.9" << 1 << QVariant(-1);
    QTest::newRow("mark size from a numeric text") << "MARK_SIZE" << series << QString() << "'7'" << 6 << QVariant(7);
    // The true set before has to go too. A value of the wrong type therefore leaves the attribute
    // unset instead of keeping the last good value.
    QTest::newRow("a number is no boolean") << "INTERP_MODE" << series << "true" << "1" << 7 << QVariant();
    QTest::newRow("filter from a number") << "CLASSIFY_FILTER" << series << QString() << "12" << 9
                                          << QVariant(QStringLiteral("12"));
    // A pen belongs to a series, so sending it with an axis as the target must store nothing.
    QTest::newRow("pen on an axis is no series") << "LINE_PEN" << axe << QString() << "SgPen:new(black)" << 2
                                                 << QVariant();
    QTest::newRow("work unit on a value axis") << "WORK_UNIT" << axe << QString() << "'ft'" << 27
                                               << QVariant(QStringLiteral("ft"));
    // Attribute 13 is what LIMIT_FIRST writes. Looking there shows that a key which shares just
    // the prefix isn't taken for a known one.
    QTest::newRow("unknown key") << "LIMIT_SOMETHING" << axe << QString() << "3" << 13 << QVariant();
}

// Sends one key through the script function and reads the result back from the binding, together
// with the level the value came from.
void TstPdmvStyleManager::setStyle()
{
    QFETCH(QString, styleKey);
    QFETCH(QString, target);
    QFETCH(QString, before);
    QFETCH(QString, value);
    QFETCH(int, attribute);
    QFETCH(QVariant, stored);
    QString error;
    QVERIFY2(log(1)->addLog(m_well.rhob, 0, &error), qPrintable(error));
    PdmvStyleCurveStyle *s = style(1, m_well.rhob);
    QVERIFY(s);
    const QString call = QStringLiteral("StyleManagerSetStyle('%1', '%2', %3, %4)");
    if (!before.isEmpty())
        QVERIFY(run(call.arg(styleKey, key(1), target, before)));
    PDMV_STACK_BALANCED(env(), QVERIFY(run(call.arg(styleKey, key(1), target, value))));
    // The level tells a value set in this display from one inherited from elsewhere. The value
    // alone couldn't show that, since an inherited one may happen to be equal.
    int level = -1;
    const QVariant got = s->indexedAttributeValue(PdmStyle::Style(attribute), &level, 0);
    if (stored.isValid()) {
        QCOMPARE(level, int(PdmStyle::ContextLevel));
        QCOMPARE(got, stored);
    } else {
        // got isn't compared here: another level may still supply a value, and the test asks just
        // that it doesn't come from the display.
        QVERIFY(level != PdmStyle::ContextLevel);
    }
    // Another track's key reaches nothing.
    QVERIFY(run(call.arg(styleKey, key(2), target, QStringLiteral("99"))));
    // Whatever the first call left, stored or not, must read the same after a call with the other
    // track's key.
    QCOMPARE(s->indexedAttributeValue(PdmStyle::Style(attribute), &level, 0), got);
}

// Kind 1 without the vertical flag is the state an untouched index starts in, so the last two rows
// expect exactly that.
void TstPdmvStyleManager::workDatum_data()
{
    QTest::addColumn<QString>("target");
    QTest::addColumn<QString>("value");
    QTest::addColumn<int>("kind");
    QTest::addColumn<bool>("vertical");
    // A boolean changes the flag and keeps the kind, so true gives kind 1 with vertical set. The
    // number 4 in the next row does the opposite: kind 4, flag still false.
    QTest::newRow("flag on the index axis") << "WD.xaxe" << "true" << 1 << true;
    QTest::newRow("kind on the index axis") << "WD.xaxe" << "4" << 4 << false;
    QTest::newRow("kind from a numeric text") << "WD.xaxe" << "'8'" << 8 << false;
    QTest::newRow("value axis untouched") << "WD.tracks[2].logs[1].axe" << "4" << 1 << false;
    QTest::newRow("neither number nor boolean") << "WD.xaxe" << "'sea'" << 1 << false;
}

void TstPdmvStyleManager::workDatum()
{
    QFETCH(QString, target);
    QFETCH(QString, value);
    QFETCH(int, kind);
    QFETCH(bool, vertical);
    QString error;
    QVERIFY2(log(1)->addLog(m_well.gr, 0, &error), qPrintable(error));
    // Created after addLog, so signals sent while the index was being attached aren't counted.
    QSignalSpy datumChanged(manager(), &PdmvStyleManager::indexWorkDatumChanged);
    // The track key is empty because the index binding isn't looked up by track; the index axis
    // passed as the target is enough.
    QVERIFY(run(QStringLiteral("StyleManagerSetStyle('WORK_DATUM', '', %1, %2)").arg(target, value)));
    PdmvStyleIndexStyle *index = manager()->indexStyle(m_well.index);
    QVERIFY(index);
    const PdmDepthVisualizationMode datum = index->workDatum(nullptr);
    QCOMPARE(int(datum.datum()), kind);
    QCOMPARE(datum.isVertical(), vertical);
    // The sources of the index axis follow, and the rest of the program is told once.
    auto *source = dynamic_cast<PdmvDataSrcInterface *>(seriesOf(1, m_well.gr)->rawData());
    QCOMPARE(int(source->workDatum().datum()), kind);
    QCOMPARE(source->workDatum().isVertical(), vertical);
    QCOMPARE(int(manager()->indexWorkDatum().datum()), kind);
    QVERIFY(datumChanged.count() <= 2);
    // Silence is expected just when the datum stays at kind 1 without the flag. The row that sets
    // the flag keeps kind 1 but still has to be announced.
    QCOMPARE(datumChanged.isEmpty(), kind == 1 && !vertical);
}

// Without an attached index the manager must still answer: datum kind 1, not vertical, and a unit
// that isn't known.
void TstPdmvStyleManager::managerQueries()
{
    // Before any attachment.
    QCOMPARE(int(manager()->indexWorkDatum().datum()), 1);
    QVERIFY(!manager()->indexWorkDatum().isVertical());
    QVERIFY(!manager()->indexWorkUnit().isKnown());
    const PdmSharedIndex sequential(new PdmSequentialIndex(QStringLiteral("SEQ"), PdmId()));
    // Refused before any index is attached, so compatibility is judged from the index itself and
    // not just by comparing it with one already in the display.
    QVERIFY(!manager()->isIndexCompatible(sequential));
    QVERIFY(manager()->isIndexCompatible(m_well.index));
    QString error;
    QVERIFY2(log(1)->addLog(m_well.gr, 0, &error), qPrintable(error));
    QCOMPARE(manager()->indexWorkUnit().symbol(), QStringLiteral("m"));
    // QString::arg replaces a percent sign followed by a digit, so '%1' becomes the track key
    // while '%.1f' passes through to Lua unchanged.
    QVERIFY(run(QStringLiteral("StyleManagerSetStyle('TITLE', '%1', WD.tracks[2].logs[1].axe, 'Raios')"
                               " StyleManagerSetStyle('LIMIT_TIP_FORMAT', '%1', WD.tracks[2].logs[1].axe, '%.1f')")
                    .arg(key(1))));
    SgLineSeries *series = seriesOf(1, m_well.gr);
    // The title was stored just above, but it isn't given out through this query, whereas
    // attribute 21 of the same axis is.
    QVERIFY(!manager()->seriesStyleValue(22, key(1), series).isValid());
    QCOMPARE(manager()->seriesStyleValue(21, key(1), series), QVariant(QStringLiteral("%.1f")));
    QVERIFY(!manager()->seriesStyleValue(21, key(2), series).isValid());
    // All four tracks count, including the depth and image tracks that hold no curve.
    QCOMPARE(manager()->tracks().size(), 4);
    QCOMPARE(manager()->indexAxe(), m_d.display->masterAxe());
}

// Each row that expects an invalid value breaks one condition of a good value, so a failing row
// points to the check that let it through.
void TstPdmvStyleManager::templateValue_data()
{
    QTest::addColumn<int>("attribute");
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QVariant>("value");
    const QByteArray intTwo = tstStyleBase64(QVariant(2));
    // The raw stream is kept without Base64 so that rows below can cut a byte off or append one
    // before encoding it.
    QByteArray full;
    {
        QDataStream s(&full, QIODevice::WriteOnly);
        s.setVersion(PdmStyleUtils::styleStreamVersion());
        s << QVariant(2);
    }
    const QByteArray pen = PdmStyleUtils::penToBytes(QPen(Qt::red));
    QTest::newRow("int for the plot type") << 1 << intTwo << QVariant(2);
    QTest::newRow("double for a limit") << 13 << tstStyleBase64(QVariant(12.5)) << QVariant(12.5);
    QTest::newRow("pen bytes") << 2 << tstStyleBase64(QVariant(pen)) << QVariant(pen);
    // QVariant would convert the text "12" to the double 12.0, so this row fails if the decoder
    // converts instead of comparing types. The int for a bool below does the same.
    QTest::newRow("text for a limit") << 13 << tstStyleBase64(QVariant(QStringLiteral("12"))) << QVariant();
    QTest::newRow("int for a bool") << 7 << intTwo << QVariant();
    QTest::newRow("not Base64") << 1 << QByteArray("@@not base64@@") << QVariant();
    QTest::newRow("empty") << 1 << QByteArray() << QVariant();
    // The Base64 itself is valid; the value inside ends one byte early, so the error appears just
    // when the stream is read.
    QTest::newRow("short stream") << 1 << full.left(full.size() - 1).toBase64() << QVariant();
    // The value decodes fully and one byte is left over, which must count as a failure too.
    QTest::newRow("bytes after the value") << 1 << (full + QByteArray("x")).toBase64() << QVariant();
    // 50000 UTF-16 characters take 100000 bytes in the stream, about 133000 characters in Base64.
    // The type is right for the attribute, so the size alone decides.
    QTest::newRow("over the size cap") << 9 << tstStyleBase64(QVariant(QString(50000, QLatin1Char('a'))))
                                       << QVariant();
    // The variant holds bytes, the right type for a pen, so the rejection has to come from trying
    // to read a pen out of them.
    QTest::newRow("bytes that hold no pen") << 2 << tstStyleBase64(QVariant(QByteArray("abc"))) << QVariant();
    QTest::newRow("a font object, not its bytes") << 10 << tstStyleBase64(QVariant(QFont(QStringLiteral("Arial"))))
                                                 << QVariant();
    QTest::newRow("no such attribute") << 40 << intTwo << QVariant();
}

// The decoder is called on the class, without an instance. It reports a rejected text as an
// invalid QVariant, and two invalid variants compare equal here.
void TstPdmvStyleManager::templateValue()
{
    QFETCH(int, attribute);
    QFETCH(QByteArray, text);
    QFETCH(QVariant, value);
    QCOMPARE(PdmvStyleManager::decodeStyleValue(attribute, text), value);
}

void TstPdmvStyleManager::templateTableReachesTheStyle()
{
    // The track script gives the table a template would: the program's function sees it.
    QVERIFY(run(QStringLiteral("local attach = StyleManagerAttach\n"
                               "StyleManagerAttach = function(s, k) attach(s, k, TstTable) end\n"
                               "TstTable = {curve = {{1, '%1'}, {13, '%2'}, {'14', '%3'}, {15, '@@'}},"
                               " index = {{27, '%4'}}}")
                    .arg(QString::fromLatin1(tstStyleBase64(QVariant(1))),
                         QString::fromLatin1(tstStyleBase64(QVariant(QStringLiteral("x")))),
                         QString::fromLatin1(tstStyleBase64(QVariant(80.0))),
                         QString::fromLatin1(tstStyleBase64(QVariant(QStringLiteral("ft")))))));
    QString error;
    QVERIFY2(log(1)->addLog(m_well.gr, 0, &error), qPrintable(error));
    PdmvStyleCurveStyle *s = style(1, m_well.gr);
    QVERIFY(s);
    int level = -1;
    // The good entry must be stored and also applied: the series type checked below has to be 1 as
    // well.
    QCOMPARE(s->indexedAttributeValue(PdmStyle::StylePlotType, &level, 0), QVariant(1));
    QCOMPARE(level, int(PdmStyle::ContextLevel));
    QCOMPARE(seriesOf(1, m_well.gr)->type(), 1);
    // The attribute number was given as the text '14', so a numeric text has to work as a number
    // in the table.
    QCOMPARE(s->indexedAttributeValue(PdmStyle::LimitsLast, &level, 0), QVariant(80.0));
    s->indexedAttributeValue(PdmStyle::LimitsFirst, &level, 0);
    // The rejected entries must leave no value in the display, and they must not stop the entries
    // after them: 14 follows the bad 13 and was stored.
    QVERIFY(level != PdmStyle::ContextLevel);
    s->indexedAttributeValue(PdmStyle::LimitsInv, &level, 0);
    QVERIFY(level != PdmStyle::ContextLevel);
    // With one index the table's index values are not applied.
    bool found = true;
    // found starts as true so that the check passes just if the call really sets it to false.
    manager()->indexStyle(m_well.index)->workUnitText(&found);
    QVERIFY(!found);
}

// A width is drawn as the nearest whole number of pixels: 0.4 goes down to 0 and 2.6 goes up to 3.
void TstPdmvStyleManager::penWidths_data()
{
    QTest::addColumn<double>("width");
    QTest::addColumn<double>("drawn");
    QTest::newRow("0.4") << 0.4 << 0.0;
    QTest::newRow("2.6") << 2.6 << 3.0;
}

void TstPdmvStyleManager::penWidths()
{
    QFETCH(double, width);
    QFETCH(double, drawn);
    QString error;
    QVERIFY2(log(1)->addLog(m_well.gr, 0, &error), qPrintable(error));
    QVERIFY(run(QStringLiteral("StyleManagerSetStyle('LINE_PEN', '%1', WD.tracks[2].logs[1].series,"
                               " SgPen:new(SgColor(0, 0, 255), LS_DOTTED, %2))")
                    .arg(key(1))
                    .arg(width)));
    // Looked up on the series after the style is set, so what is checked is the pen used for
    // drawing and not the one the script passed in.
    const SgPen *pen = seriesOf(1, m_well.gr)->style()->pen();
    QCOMPARE(pen->width(), drawn);
    QCOMPARE(pen->widthUnit(), int(PIXELS));
    QCOMPARE(pen->lineStyle(), int(LS_DOTTED));
    QCOMPARE(pen->color(), SgColor(0, 0, 255));
    // nil clears the display's pen: the script's own pen (the display default) is back.
    QVERIFY(run(QStringLiteral("StyleManagerSetStyle('LINE_PEN', '%1', WD.tracks[2].logs[1].series, nil)").arg(key(1))));
    // The pen is fetched again because clearing the style may have put another pen object in place
    // of the one held above.
    QCOMPARE(seriesOf(1, m_well.gr)->style()->pen()->color(), SgColor(0, 128, 0));
}

// The script sends an outline without a line and a cross-hatched brush on purpose, as these are
// the two cases a mark has to change before it is drawn.
void TstPdmvStyleManager::marksAndDashes()
{
    QString error;
    QVERIFY2(log(1)->addLog(m_well.gr, 0, &error), qPrintable(error));
    QVERIFY(run(QStringLiteral("local s = WD.tracks[2].logs[1].series\n"
                               "StyleManagerSetStyle('MARK_PEN', '%1', s, SgPen:new(SgColor(9, 8, 7), LS_NOLINE, 1))\n"
                               "StyleManagerSetStyle('MARK_BRUSH', '%1', s, SgBrush:new(FS_CROSS, SgColor(1, 2, 3)))\n"
                               "StyleManagerSetStyle('MARK_TYPE', '%1', s, 3)\n"
                               "StyleManagerSetStyle('MARK_SIZE', '%1', s, 6)")
                    .arg(key(1))));
    SgLineSeries *series = seriesOf(1, m_well.gr);
    SgMarkStyle *mark = series->markerStyle();
    QVERIFY(mark);
    // A mark outline is never invisible; the brush becomes solid and opaque.
    QCOMPARE(mark->pen()->lineStyle(), int(LS_CONTINUOUS));
    QCOMPARE(mark->pen()->color(), SgColor(9, 8, 7));
    // The hatch is dropped but its foreground colour stays, so the mark is filled with (1, 2, 3).
    QCOMPARE(mark->brush()->fillStyle(), int(FS_SOLID));
    QCOMPARE(mark->brush()->fgColor(), SgColor(1, 2, 3));
    QCOMPARE(int(mark->brush()->alpha()), 255);
    QCOMPARE(mark->type(), 3);
    QCOMPARE(mark->size(), 6.0);
    // A custom dash kept by the curve itself stays a dash, not an invisible line.
    QPen custom(Qt::red);
    // Setting a pattern turns the QPen's style into Qt::CustomDashLine, which has no fixed dash
    // style of its own and so needs a choice when it is converted.
    custom.setDashPattern({3.0, 2.0});
    // Written to the curve and not through the script, with no LINE_PEN set in the display that
    // would override it. The series has to follow from the change alone.
    m_well.gr->addObjectAttribute(PdmStyle::attributeKey(PdmStyle::StyleLinePen), PdmStyleUtils::penToBytes(custom));
    QCOMPARE(series->style()->pen()->lineStyle(), int(LS_DASHED));
    QCOMPARE(series->style()->pen()->color(), SgColor(255, 0, 0));
}

void TstPdmvStyleManager::limits()
{
    QString error;
    QVERIFY2(log(1)->addLog(m_well.gr, 0, &error), qPrintable(error));
    SgAxe *axe = nullptr;
    QVERIFY(seriesOf(1, m_well.gr, 0, &axe));
    // The track key is joined in directly, which leaves %1 and %2 free for the style key and the
    // Lua text of its value.
    const QString set = QStringLiteral("StyleManagerSetStyle('%1', '") + key(1) + QStringLiteral("', WD.tracks[2].logs[1].axe, %2)");
    // Automatic: the inversion applies, the manual limits wait.
    QVERIFY(run(set.arg("LIMIT_FIRST", "0") + QLatin1Char('\n') + set.arg("LIMIT_LAST", "333") + QLatin1Char('\n')
                + set.arg("LIMIT_INV", "true")));
    QVERIFY(axe->autoMode());
    QVERIFY(axe->inv());
    double low = 0, high = 0;
    axe->limits(&low, &high);
    // 333 is far outside what the curve needs, so finding it as the upper limit would mean that
    // the manual value was used in automatic mode.
    QVERIFY(high != 333.0);
    // Manual with equal limits: not applied; then different ones are.
    QVERIFY(run(set.arg("LIMIT_LAST", "0") + QLatin1Char('\n') + set.arg("LIMIT_AUTO", "false")));
    QVERIFY(!axe->autoMode());
    double low2 = 0, high2 = 0;
    axe->limits(&low2, &high2);
    QVERIFY(!(low2 == 0.0 && high2 == 0.0));
    // Just the last limit changes; the stored first limit of 0 is picked up with it, which gives 0
    // to 150.
    QVERIFY(run(set.arg("LIMIT_LAST", "150")));
    axe->limits(&low2, &high2);
    QCOMPARE(low2, 0.0);
    QCOMPARE(high2, 150.0);
    // The first limit moves from 0 to 1 before the axis turns logarithmic, since zero has no
    // logarithm.
    QVERIFY(run(set.arg("LIMIT_FIRST", "1") + QLatin1Char('\n') + set.arg("LIMIT_LOG", "true") + QLatin1Char('\n')
                + set.arg("LIMIT_FORMAT", "'%.2f'")));
    QVERIFY(axe->log());
}

// Makes the header in C++, publishes it to Lua as the global TstHeader and puts it in the track's
// table, where the style manager finds it. Setting visibility to false keeps it out of the
// drawing. The header pointer is written even if a later step fails.
bool TstPdmvStyleManager::putLogHeader(SgAxe *axe, SglLogAxeArea **header)
{
    SgGraphic *g = m_d.host->graphic();
    *header = new SglLogAxeArea(g, "LogHeader", g->leftGuideline(), g->rightGuideline(), g->bottomGuideline(),
                                g->topGuideline(), nullptr, axe);
    (*header)->setVisible(false);
    {
        LuaStackGuard guard(env());
        if (!pdmvPushToolkit(env()->state(), *header, "SglLogAxeArea"))
            return false;
        // Pops the pushed header from the stack and gives it a name, which the snippet below needs
        // because run() takes just text.
        lua_setglobal(env()->state(), "TstHeader");
    }
    return run(QStringLiteral("WD.tracks[2].header.area = TstHeader"));
}

// Follows one backup axis through its life: limits stored first, then switched on, changed and
// switched off.
void TstPdmvStyleManager::backupAxis()
{
    QString error;
    QVERIFY2(log(1)->addLog(m_well.gr, 0, &error), qPrintable(error));
    SgAxe *axe = nullptr;
    SgLineSeries *series = seriesOf(1, m_well.gr, 0, &axe);
    QVERIFY(series);
    SglLogAxeArea *header = nullptr;
    QVERIFY(putLogHeader(axe, &header));
    const QString set = QStringLiteral("StyleManagerSetStyle('%1', '") + key(1) + QStringLiteral("', WD.tracks[2].logs[1].axe, %2)");
    // Axes named "BackupAxe" in the track's plot area.
    const auto backups = [&]() {
        // Counted by name rather than by pointer, so a second backup axis made by mistake would be
        // noticed as well.
        int n = 0;
        for (SgAxe *a : log(1)->plotArea()->axes())
            n += a->name() == "BackupAxe" ? 1 : 0;
        return n;
    };
    QVERIFY(run(set.arg("LIMIT_AUTO", "false") + QLatin1Char('\n') + set.arg("LIMIT_FIRST", "0") + QLatin1Char('\n')
                + set.arg("LIMIT_LAST", "150") + QLatin1Char('\n') + set.arg("LIMIT_L_BKUP", "0") + QLatin1Char('\n')
                + set.arg("LIMIT_R_BKUP", "100")));
    // Storing the backup limits isn't enough to create the axis; LIMIT_HAS_BKUP decides that.
    QCOMPARE(backups(), 0);
    QVERIFY(run(set.arg("LIMIT_HAS_BKUP", "true")));
    QCOMPARE(backups(), 1);
    SgAxe *backup = header->backupAxe(axe);
    double low = 0, high = 0;
    backup->limits(&low, &high);
    QCOMPARE(low, 0.0);
    QCOMPARE(high, 100.0);
    // The curve's own series is attached to the backup axis too, so the same line is continued on
    // the second scale.
    QVERIFY(backup->hasSeries(series));
    QVERIFY(run(set.arg("LIMIT_R_BKUP", "200")));
    QCOMPARE(backups(), 1);
    // A new limit must alter the existing axis in place. The pointer comparison catches an axis
    // that was deleted and made again, which the count alone would not.
    QCOMPARE(header->backupAxe(axe), backup);
    backup->limits(&low, &high);
    QCOMPARE(high, 200.0);
    QVERIFY(run(set.arg("LIMIT_HAS_BKUP", "false")));
    // Switching off has to clean up on both sides, the header's link and the axis in the plot
    // area.
    QVERIFY(!header->backupAxe(axe));
    QCOMPARE(backups(), 0);
    // The track's table gets its former header back before the test header is deleted; otherwise
    // the scripts would still hold an area that no longer exists.
    QVERIFY(run(QStringLiteral("WD.tracks[2].header.area = WD.tracks[2].axesHeader")));
    m_d.host->graphic()->removeArea(header);
    delete header;
}

// The backup axis the style manager makes belongs to neither area: the display's session deletes it.
void TstPdmvStyleManager::backupAxisGoesWithTheDisplay()
{
    // Given before LIMIT_HAS_BKUP creates the axis, so the session is known by the time there is
    // something for it to delete.
    m_d.display->setSession(m_d.host->session());
    QString error;
    QVERIFY2(log(1)->addLog(m_well.gr, 0, &error), qPrintable(error));
    SgAxe *axe = nullptr;
    QVERIFY(seriesOf(1, m_well.gr, 0, &axe));
    SglLogAxeArea *header = nullptr;
    QVERIFY(putLogHeader(axe, &header));
    const QString set = QStringLiteral("StyleManagerSetStyle('%1', '") + key(1) + QStringLiteral("', WD.tracks[2].logs[1].axe, %2)");
    // The limits go in first and the switch last, so the axis is created with its final range of 0
    // to 100.
    QVERIFY(run(set.arg("LIMIT_AUTO", "false") + QLatin1Char('\n') + set.arg("LIMIT_FIRST", "0") + QLatin1Char('\n')
                + set.arg("LIMIT_LAST", "150") + QLatin1Char('\n') + set.arg("LIMIT_L_BKUP", "0") + QLatin1Char('\n')
                + set.arg("LIMIT_R_BKUP", "100") + QLatin1Char('\n') + set.arg("LIMIT_HAS_BKUP", "true")));
    SgAxe *backup = header->backupAxe(axe);
    QVERIFY(backup);
    // Records the destruction of the watched object. The pointer itself couldn't be tested
    // afterwards, as a raw pointer doesn't show that its object is gone.
    struct Watch : SgObserver
    {
        bool gone = false;
        void observedDestroyed(SgObserver *) override { gone = true; }
    } watch;
    watch.observe(backup, EV_VISIBLE);
    // The same order as in cleanup(), which runs again after this test and then finds the members
    // already empty.
    m_tracks.clear();
    m_d.reset();
    QVERIFY(watch.gone);
}

// The axis title is made of two parts, the name or title and the unit in brackets. Each part is
// changed on its own to show that the other one stays.
void TstPdmvStyleManager::workUnitAndNames()
{
    QString error;
    QVERIFY2(log(1)->addLog(m_well.rhob, 0, &error), qPrintable(error));
    for (int d = 0; d < 3; ++d)
        QVERIFY2(log(1)->addLog(m_well.res, d, &error), qPrintable(error));
    SgAxe *axe = nullptr;
    SgLineSeries *series = seriesOf(1, m_well.rhob, 0, &axe);
    QVERIFY(series);
    // The track titles its new axis with the log's name and the unit its values are drawn in.
    QCOMPARE(QString::fromStdString(axe->nameExt()), QStringLiteral("RHOB (g/cm3)"));
    const QString set = QStringLiteral("StyleManagerSetStyle('%1', '") + key(1) + QStringLiteral("', WD.tracks[2].logs[1].axe, %2)");
    QVERIFY(run(set.arg("WORK_UNIT", "'kg/m3'")));
    QCOMPARE(QString::fromStdString(axe->nameExt()), QStringLiteral("RHOB (kg/m3)"));
    auto *source = dynamic_cast<PdmvLogDataSrc *>(series->rawData());
    // The title is just text; this checks that the values are drawn in the new unit as well.
    QCOMPARE(static_cast<PdmvDataSrcInterface *>(source)->unitY().symbol(), QStringLiteral("kg/m3"));
    // Clearing the unit must bring back the one the track first used, in the title and in the
    // source.
    QVERIFY(run(set.arg("WORK_UNIT", "nil")));
    QCOMPARE(QString::fromStdString(axe->nameExt()), QStringLiteral("RHOB (g/cm3)"));
    QCOMPARE(static_cast<PdmvDataSrcInterface *>(source)->unitY().symbol(), QStringLiteral("g/cm3"));
    // Without a title a rename shows; with one it does not.
    QVERIFY(m_well.rhob->setName(QStringLiteral("DENS")));
    QCOMPARE(QString::fromStdString(axe->nameExt()), QStringLiteral("DENS (g/cm3)"));
    QVERIFY(run(set.arg("TITLE", "'Densidade'")));
    // A title replaces the curve's name but not the unit, which is still appended.
    QCOMPARE(QString::fromStdString(axe->nameExt()), QStringLiteral("Densidade (g/cm3)"));
    QVERIFY(m_well.rhob->setName(QStringLiteral("RHOZ")));
    QCOMPARE(QString::fromStdString(axe->nameExt()), QStringLiteral("Densidade (g/cm3)"));
    // A dimension of a multiple curve is named after it.
    SgAxe *resAxe = nullptr;
    // Dimensions count from 0, and the number appears in the title as it is: index 2 gives "RESX
    // (2) (ohm.m)", the third one.
    QVERIFY(seriesOf(1, m_well.res, 2, &resAxe));
    QVERIFY(m_well.res->setName(QStringLiteral("RESX")));
    QCOMPARE(QString::fromStdString(resAxe->nameExt()), QStringLiteral("RESX (2) (ohm.m)"));
}

// Uses the identity of the palette object to tell when the classification is rebuilt and when it
// is left alone.
void TstPdmvStyleManager::classificationKeepsItsPalette()
{
    QString error;
    QVERIFY2(log(1)->addLog(m_well.gr, 0, &error), qPrintable(error));
    const QString set = QStringLiteral("StyleManagerSetStyle('%1', '") + key(1) + QStringLiteral("', WD.tracks[2].logs[1].series, %2)");
    QVERIFY(run(set.arg("CLASSIFY_FILTER", "'Formacao'") + QLatin1Char('\n') + set.arg("CLASSIFY_MODE", "true")));
    SgLineSeries *series = seriesOf(1, m_well.gr);
    auto *palette = dynamic_cast<LogClassify *>(series->palette());
    QVERIFY(palette);
    QCOMPARE(palette->filter(), QStringLiteral("Formacao"));
    // Off and on again may build another palette, so the pointer is read anew before it is
    // compared below.
    QVERIFY(run(set.arg("CLASSIFY_MODE", "false") + QLatin1Char('\n') + set.arg("CLASSIFY_MODE", "true")));
    palette = dynamic_cast<LogClassify *>(series->palette());
    QVERIFY(palette);
    // The same filter again keeps the palette.
    m_well.gr->addObjectAttribute(PdmStyle::attributeKey(PdmStyle::StyleClassifyMode), true);
    // The curve's own mode changed, but the display's value and the filter did not, so the update
    // must end with the same palette object.
    QCOMPARE(series->palette(), static_cast<SgPalette *>(palette));
    QVERIFY(run(set.arg("CLASSIFY_FILTER", "'Outro'")));
    // Just the addresses are compared. The old palette may be gone by now and must not be
    // dereferenced.
    QVERIFY(series->palette() != static_cast<SgPalette *>(palette));
    QVERIFY(run(set.arg("CLASSIFY_MODE", "false")));
    // The mode added to the curve above is removed as well, so neither the display nor the curve
    // asks for a classification at the end.
    m_well.gr->removeObjectAttribute(PdmStyle::attributeKey(PdmStyle::StyleClassifyMode));
    QVERIFY(!series->palette());
}

void TstPdmvStyleManager::firstIndexTakesItsStoredUnit()
{
    // Stored on the index before any curve is added, so the first addLog is what has to pick the
    // values up.
    m_well.index->addObjectAttribute(PdmStyle::attributeKey(PdmStyle::WorkUnit), QStringLiteral("ft"));
    m_well.index->addObjectAttribute(PdmStyle::attributeKey(PdmStyle::WorkDatum), 4);
    // Created before the first addLog, unlike in the other tests, because the signal under test is
    // sent during that call.
    QSignalSpy unitChanged(manager(), &PdmvStyleManager::indexWorkUnitChanged);
    QString error;
    QVERIFY2(log(1)->addLog(m_well.gr, 0, &error), qPrintable(error));
    QVERIFY2(log(2)->addLog(m_well.rhob, 0, &error), qPrintable(error));
    // Both curves share the index, so the second must start with the same unit and datum as the
    // first although it was added later and to another track.
    for (const PdmSharedCurve &curve : {PdmSharedCurve(m_well.gr), PdmSharedCurve(m_well.rhob)}) {
        SgLineSeries *series = seriesOf(curve == m_well.gr ? 1 : 2, curve);
        auto *source = dynamic_cast<PdmvDataSrcInterface *>(series->rawData());
        QCOMPARE(source->unitX().symbol(), QStringLiteral("ft"));
        QCOMPARE(int(source->workDatum().datum()), 4);
    }
    // The second addLog meets an index that is already attached and must not announce its unit
    // again.
    QCOMPARE(unitChanged.count(), 1);
    QCOMPARE(manager()->indexWorkUnit().symbol(), QStringLiteral("ft"));
    // The depth track's header names the unit.
    QVERIFY(run(QStringLiteral("assert(WD.tracks[1].header.area:text() == '(ft)', WD.tracks[1].header.area:text())")));
}

// Changes the unit of an index in use twice: once to another length, where nothing leaves the
// display, and once to a time, where the data can't be shown on a depth axis.
void TstPdmvStyleManager::indexUnitChanges()
{
    QString error;
    QVERIFY2(log(1)->addLog(m_well.gr, 0, &error), qPrintable(error));
    QSignalSpy unitChanged(manager(), &PdmvStyleManager::indexWorkUnitChanged);
    // Convertible: the curves stay, the display keeps its unit.
    m_well.index->setUnit(Unit(QStringLiteral("ft")));
    // Metres and feet convert into each other, so the curve keeps its axis and the display goes on
    // in metres although the index now says feet.
    QCOMPARE(log(1)->numYAxes(), 1);
    QCOMPARE(manager()->indexWorkUnit().symbol(), QStringLiteral("m"));
    QVERIFY(manager()->indexStyle(m_well.index));
    // A time unit: the index's curves and its binding leave, silently.
    QPointer<PdmvStyleIndexStyle> binding = manager()->indexStyle(m_well.index);
    m_well.index->setUnit(Unit(QStringLiteral("s")));
    QCOMPARE(log(1)->numYAxes(), 0);
    // The manager forgets the binding at once, while the object itself may be deleted later from
    // the event loop. QTRY_VERIFY below therefore keeps processing events until the pointer is
    // null.
    QVERIFY(!manager()->indexStyle(m_well.index));
    QCOMPARE(unitChanged.count(), 0);
    QTRY_VERIFY(!binding);
}

// An index with no unit differs from one with an incompatible unit: the work unit chosen in the
// display is dropped, but the curves and the binding stay.
void TstPdmvStyleManager::indexUnitBecomesInvalid()
{
    QString error;
    QVERIFY2(log(1)->addLog(m_well.gr, 0, &error), qPrintable(error));
    QVERIFY(run(QStringLiteral("StyleManagerSetStyle('WORK_UNIT', '', WD.xaxe, 'ft')")));
    auto *source = dynamic_cast<PdmvDataSrcInterface *>(seriesOf(1, m_well.gr)->rawData());
    QCOMPARE(source->unitX().symbol(), QStringLiteral("ft"));
    m_well.index->setUnit(Unit());
    bool found = true;
    manager()->indexStyle(m_well.index)->workUnitText(&found);
    QVERIFY(!found);
    // The source had been drawing in feet and must now report no unit, so the change reaches the
    // data and not just the stored style.
    QCOMPARE(source->unitX().symbol(), QString());
    QVERIFY(manager()->indexStyle(m_well.index));
}

void TstPdmvStyleManager::imageLimitsFollowTheWorkUnit()
{
    QTemporaryDir dir;
    // A small real file is needed because the track loads images by path. It lives in the
    // temporary directory and goes with it at the end of the test.
    QImage picture(8, 16, QImage::Format_RGB32);
    picture.fill(Qt::darkYellow);
    const QString file = dir.filePath(QStringLiteral("core.png"));
    QVERIFY(picture.save(file));
    auto *images = qobject_cast<PdmvImageTrack *>(m_tracks.value(3).data());
    QVERIFY(images);
    QString error;
    QVERIFY2(images->addImage(QStringLiteral("A"), file, error), qPrintable(error));
    QVERIFY2(images->addImage(QStringLiteral("B"), file, error), qPrintable(error));
    TstImageLimits limits;
    limits.known.insert(QStringLiteral("A"), {4900.0, 4950.0});
    // Adding a curve attaches the index, which gives the manager something whose work unit can
    // change below.
    QVERIFY2(log(1)->addLog(m_well.gr, 0, &error), qPrintable(error));
    // The manager is handed a local object, so the source has to be taken away again before this
    // function ends.
    manager()->setImageLimitsSource(&limits);
    QCOMPARE(images->imageIds(), QStringList({"A", "B"}));
    QVERIFY(run(QStringLiteral("StyleManagerSetStyle('WORK_UNIT', '', WD.xaxe, 'ft')")));
    // The source is asked in the new unit and its answer is used as it is: 4900 to 4950 are
    // already feet.
    QVERIFY(limits.asked.contains(QStringLiteral("A/ft")));
    // B isn't in the table, so imageLimits returned false for it and the track dropped the image
    // instead of leaving it at limits in the old unit.
    QCOMPARE(images->imageIds(), QStringList({"A"}));
    // The limits reached the script lower first.
    QVERIFY(run(QStringLiteral("local e = WD.tracks[4].images[1]\n"
                               "assert(e.lower == 4950 and e.upper == 4900, tostring(e.lower))")));
    manager()->setImageLimitsSource(nullptr);
}

void TstPdmvStyleManager::imageTrackDraws()
{
    QTemporaryDir dir;
    QImage picture(8, 16, QImage::Format_RGB32);
    picture.fill(QColor(200, 120, 0));
    const QString file = dir.filePath(QStringLiteral("core.png"));
    QVERIFY(picture.save(file));
    auto *images = qobject_cast<PdmvImageTrack *>(m_tracks.value(3).data());
    QString error;
    QVERIFY2(images->addImage(QStringLiteral("A"), file, error), qPrintable(error));
    // 1500 to 1520 is a quarter of the 80 m window, which leaves room below the picture for a
    // point that must stay background.
    QVERIFY(images->setImageLimits(QStringLiteral("A"), 1500.0, 1520.0, error, false));
    QVERIFY(run(QStringLiteral("WD:setTrackSize(2, 15) WD:setTrackSize(3, 15)")));
    const QImage image = m_d.render();
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/styleImageTrack.png"), &error, 24,
                                          0.01),
             qPrintable(error));
    // The picture fills the column between its limits: 1500 and 1520 m of the 1480-1560 m window.
    const TstPlot plot = tstPlot(images->plotArea(), image, 1480.0, 1560.0);
    // Sampled at the middle of the column and at 1510, half way between the limits, so scaling at
    // the picture's edges doesn't matter.
    const QColor inside = image.pixelColor((plot.left + plot.right) / 2, plot.rowOf(1510));
    QVERIFY2(qAbs(inside.red() - 200) < 20 && qAbs(inside.green() - 120) < 20 && inside.blue() < 20,
             qPrintable(inside.name()));
    const QColor outside = image.pixelColor((plot.left + plot.right) / 2, plot.rowOf(1540));
    // The picture has no blue at all while the background is light, so the blue channel alone
    // tells them apart.
    QVERIFY2(outside.blue() > 200, qPrintable(outside.name()));
}

void TstPdmvStyleManager::globalsLeaveWithTheManager()
{
    QVERIFY(run(QStringLiteral("assert(type(StyleManagerAttach) == 'function')"
                               " assert(type(StyleManagerSetStyle) == 'function')")));
    // A second global keeps the function after the manager has removed its own names. It is called
    // at the end under pcall, which absorbs a Lua error, so either an error or no effect is
    // accepted there.
    QVERIFY(run(QStringLiteral("KeptAttach = StyleManagerAttach")));
    m_d.display->setStyleManager(nullptr);
    QVERIFY(run(QStringLiteral("assert(StyleManagerAttach == nil) assert(StyleManagerSetStyle == nil)")));
    // A function kept by a script reaches nothing.
    QVERIFY(run(QStringLiteral("pcall(KeptAttach, nil, 'x', nil)")));
}

void TstPdmvStyleManager::projectStyleShowsAtOnce()
{
    QString error;
    QVERIFY2(log(1)->addLog(m_well.gr, 0, &error), qPrintable(error));
    SgLineSeries *series = seriesOf(1, m_well.gr);
    SgAxe *axe = nullptr;
    seriesOf(1, m_well.gr, 0, &axe);
    // Fixed limits of 0 to 150 keep the curve at the same place in the picture whatever the
    // automatic range would be.
    QVERIFY(run(QStringLiteral("StyleManagerSetStyle('LIMIT_AUTO', '%1', WD.tracks[2].logs[1].axe, false)"
                               " StyleManagerSetStyle('LIMIT_FIRST', '%1', WD.tracks[2].logs[1].axe, 0)"
                               " StyleManagerSetStyle('LIMIT_LAST', '%1', WD.tracks[2].logs[1].axe, 150)")
                    .arg(key(1))));
    // Drawn once before counting, so that observers registered during layout and painting are
    // already included.
    m_d.render();
    auto *source = static_cast<SgObserver *>(dynamic_cast<PdmvLogDataSrc *>(series->rawData()));
    // One count for each event kind. If the style change rebuilt part of the display, observers
    // would be added or lost and the second list would differ.
    QVector<int> observers;
    for (int kind = EV_VISIBLE; kind <= EV_LOG_CHANGED; ++kind)
        observers << source->observerCount(kind);
    // As a style dialog would: GR's own style, a red pen of 3 px.
    m_well.gr->addObjectAttribute(PdmStyle::attributeKey(PdmStyle::StyleLinePen),
                                  PdmStyleUtils::penToBytes(QPen(QBrush(Qt::red), 3.0)));
    const QImage image = m_d.render();
    // The same series object must still be there; a rebuilt track would hold another one at a new
    // address.
    QCOMPARE(seriesOf(1, m_well.gr), series);
    QVector<int> after;
    for (int kind = EV_VISIBLE; kind <= EV_LOG_CHANGED; ++kind)
        after << source->observerCount(kind);
    QCOMPARE(after, observers);
    QCOMPARE(series->style()->pen()->width(), 3.0);
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/styleRedPen.png"), &error, 24, 0.01),
             qPrintable(error));
    // A red run of 3 px or more across some row of the track's plot.
    // At 1540 m, clear of GR's gap.
    const TstPlot plot = tstPlot(log(1)->plotArea(), image, 1480.0, 1560.0);
    const int row = plot.rowOf(1540);
    // The local run hides the member function of the same name until the end of this test.
    int longest = 0, run = 0;
    for (int x = plot.left; x <= plot.right; ++x) {
        const QColor c = image.pixelColor(x, row);
        // The condition covers all three channel tests. A pixel that isn't red sets the length
        // back to 0, so longest holds the widest unbroken red stretch on the row.
        run = c.red() > 180 && c.green() < 90 && c.blue() < 90 ? run + 1 : 0;
        longest = qMax(longest, run);
    }
    QVERIFY2(longest >= 3, qPrintable(QString::number(longest)));
}

// Builds a project and display of its own, as the well made by init() has no layers. The three
// layers follow each other from 100 to 190, with one plain colour each.
void TstPdmvStyleManager::classifiedByLayers()
{
    MarkerTestProject project;
    QVERIFY2(project.ok, qPrintable(project.message));
    pdmvLayerInstallEvaluator();
    pdmvAddLayer(&project, QStringLiteral("Topo"), QStringLiteral("Formacao"), 100, 130, QStringLiteral("solid 220 0 0"));
    pdmvAddLayer(&project, QStringLiteral("Meio"), QStringLiteral("Formacao"), 130, 160, QStringLiteral("solid 0 160 0"));
    pdmvAddLayer(&project, QStringLiteral("Base"), QStringLiteral("Formacao"), 160, 190, QStringLiteral("solid 0 0 220"));
    // 111 samples from 90 in steps of 1 end at 200, the window passed to build(). The sine keeps
    // the values between 20 and 80, inside the axis limits of 0 to 100 set below.
    const PdmvLayerWell well = pdmvLayerWell(&project, 111, 90, 1.0, [](double d) { return 50.0 + 30.0 * std::sin(d / 4.0); });
    TstStyleDisplay d;
    QString error;
    QVERIFY2(d.build(project.w1, &project.dm, QStringLiteral("'DepthTrack', 'LogTrack'"), 90, 200, project.layers(), &error),
             qPrintable(error));
    auto track = d.display->track(1);
    auto *logTrack = qobject_cast<PdmvLogTrack *>(track.data());
    QVERIFY(logTrack);
    QVERIFY2(logTrack->addLog(well.gr, 0, &error), qPrintable(error));
    LuaEnv *lua = d.host->luaEnv();
    // The key is put together in Lua because key() looks in m_tracks, which belongs to the other
    // display. The line is switched off and the marks get a white outline, so the coloured pixels
    // come from the mark filling.
    QVERIFY2(lua->doString(QStringLiteral("local k = 'TRACK' .. WD.tracks[2]._oid\n"
                                         "local s, a = WD.tracks[2].logs[1].series, WD.tracks[2].logs[1].axe\n"
                                         "StyleManagerSetStyle('WORK_DATUM', k, WD.xaxe, 4)\n"
                                         "StyleManagerSetStyle('LIMIT_AUTO', k, a, false)\n"
                                         "StyleManagerSetStyle('LIMIT_FIRST', k, a, 0)\n"
                                         "StyleManagerSetStyle('LIMIT_LAST', k, a, 100)\n"
                                         "StyleManagerSetStyle('MARK_TYPE', k, s, MS_SOLID_SQUARE)\n"
                                         "StyleManagerSetStyle('MARK_SIZE', k, s, 8)\n"
                                         "StyleManagerSetStyle('MARK_PEN', k, s, SgPen:new(SgColor(255, 255, 255), LS_CONTINUOUS, 0))\n"
                                         "StyleManagerSetStyle('LINE_PEN', k, s, SgPen:new(SgColor(0, 0, 0), LS_NOLINE, 0))\n"
                                         "StyleManagerSetStyle('CLASSIFY_FILTER', k, s, 'Formacao')\n"
                                         "StyleManagerSetStyle('CLASSIFY_MODE', k, s, true)"),
                          QStringLiteral("test"), &error),
             qPrintable(error));
    const QImage image = d.render();
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/styleClassified.png"), &error, 24,
                                          0.01),
             qPrintable(error));
    // Each band's marks carry its layer's colour.
    const TstPlot plot = tstPlot(logTrack->plotArea(), image, 90.0, 200.0);
    // A depth in the middle of a layer, and the colour channel that layer's marks must show: 0
    // red, 1 green, 2 blue.
    struct Band
    {
        double depth;
        int channel;
    };
    for (const Band &band : {Band{115, 0}, Band{145, 1}, Band{175, 2}}) {
        int hits = 0;
        // Thirteen rows around the depth, so that marks sitting slightly off the exact row are
        // still found. All layers span 30, so these rows stay well inside the band.
        for (int y = plot.rowOf(band.depth) - 6; y <= plot.rowOf(band.depth) + 6; ++y) {
            for (int x = plot.left; x <= plot.right; ++x) {
                const QColor c = image.pixelColor(x, y);
                const int v[3] = {c.red(), c.green(), c.blue()};
                const int k = band.channel;
                // The modulo picks the two other channels. For band 145, k is 1, so green must be
                // above 120 while blue (2) and red (3 % 3 = 0) stay below 60; the layer's colour
                // (0, 160, 0) passes.
                hits += v[k] > 120 && v[(k + 1) % 3] < 60 && v[(k + 2) % 3] < 60 ? 1 : 0;
            }
        }
        QVERIFY2(hits > 10, qPrintable(QStringLiteral("band %1: %2").arg(band.depth).arg(hits)));
    }
    // track is a shared pointer to a track of this display, so it is released before the display
    // goes, as cleanup() does with m_tracks.
    track.clear();
    d.reset();
}

void TstPdmvStyleManager::stateSaveStoresStyles()
{
    const PdmSharedCurve curve = pdmvTstAddStoredNumeric(&m_well, QStringLiteral("ILD"), QStringLiteral("ohm.m"),
                                                         [](double depth) { return 1.0 + depth / 1000.0; });
    // Makes sure the curve has a stored identity, which the test needs because saved styles are
    // kept in the data model for it.
    QVERIFY(curve->id().isPersistent());
    QString error;
    QVERIFY2(log(1)->addLog(curve, 0, &error), qPrintable(error));
    PdmvStyleCurveStyle *s = style(1, curve);
    QVERIFY(s);
    // Set on the binding just for this display, and not yet written to the data model.
    s->setDisplayValue(PdmStyle::StyleMarkSize, 7, 0);
    // A style of the same curve and display without the binding's unsaved values.
    PdmStyleObject<PdmCurve> reader(curve, manager()->displayKey(), s->itemKey(), nullptr, 1, false);
    int level = -1;
    // The second style object must not see the value yet, or the check after saving would prove
    // nothing.
    reader.indexedAttributeValue(PdmStyle::StyleMarkSize, &level, 0);
    QVERIFY(level != PdmStyle::ContextLevel);
    QVariantMap state;
    // What matters here is the side effect on the data model; the state map itself isn't examined.
    m_d.display->saveState(state);
    // The same reader now finds the 7 at the display's level without being created again, so the
    // save wrote it under the same display key and item key.
    QCOMPARE(reader.indexedAttributeValue(PdmStyle::StyleMarkSize, &level, 0), QVariant(7));
    QCOMPARE(level, int(PdmStyle::ContextLevel));
}

// Supplies main(). The moc include below is needed because the class with Q_OBJECT is defined in
// this source and not in a header.
QTEST_MAIN(TstPdmvStyleManager)
#include "tst_pdmvStyleManager.moc"
