// The marker, layer, IHC, lithology and biostratigraphy tracks in a single-well display: what
// they find in the well, what they hand to their scripts, the lithology chooser, the curves
// removed under them, and the synthetic well drawn against its golden with probes at depths
// the axis mapping gives.
#include "englishSession.h"
#include "goldenImage.h"
#include "pdmvColumnDisplay.h"
#include "zornaTestUnits.h"

#include "lithologyManager.h"
#include "pdmvBioStratTrack.h"
#include "pdmvColumnDataSrc.h"
#include "pdmvDataSrcInterface.h"
#include "pdmvIhcDataSrc.h"
#include "pdmvIhcTrack.h"
#include "pdmvInit.h"
#include "pdmvLayerTrack.h"
#include "pdmvLitoDataSrc.h"
#include "pdmvLitoTrack.h"
#include "pdmvMarkerTrack.h"
#include "pdmvTaskLitoTop.h"
#include "pdmvTaskWellTip.h"
#include "pdmvToolkitLua.h"
#include "sgPointDataSrc.h"
#include "sglClassArea.h"
#include "sglDataSrc.h"
#include "sglIhcArea.h"
#include "sglIhcSymbolSeries.h"
#include "sgMarkStyle.h"
#include "sgPen.h"
#include "sgBrush.h"
#include "sgColor.h"
#include "sglInit.h"
#include "sglLitoArea.h"
#include "sglMarkerArea.h"
#include "sgReadStyleText.h"
#include "sgPlotArea.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include <lua.hpp>

Q_DECLARE_METATYPE(SgPlotArea *)
Q_DECLARE_METATYPE(SglLitoArea *)

namespace {
QStringList &tstMessages()
{
    static QStringList messages;
    return messages;
}

void tstCollect(QtMsgType, const QMessageLogContext &, const QString &text)
{
    tstMessages() << text;
}

// Depth to image row in a plot rectangle showing top..bottom downwards.
int tstRow(const QRect &plot, double top, double bottom, double depth)
{
    return plot.top() + qRound((depth - top) / (bottom - top) * (plot.height() - 1));
}

bool tstWhite(const QColor &c)
{
    return c.red() > 245 && c.green() > 245 && c.blue() > 245;
}

// Whether some pixel of the row within the rectangle's columns has the colour.
bool tstRowHas(const QImage &image, const QRect &plot, int row, const QColor &colour, int tolerance = 12)
{
    for (int x = plot.left() + 1; x < plot.right(); ++x) {
        const QColor c = image.pixelColor(x, row);
        if (qAbs(c.red() - colour.red()) <= tolerance && qAbs(c.green() - colour.green()) <= tolerance
            && qAbs(c.blue() - colour.blue()) <= tolerance)
            return true;
    }
    return false;
}

int tstNonWhite(const QImage &image, const QRect &plot, int row)
{
    int n = 0;
    for (int x = plot.left() + 2; x < plot.right() - 1; ++x)
        n += tstWhite(image.pixelColor(x, row)) ? 0 : 1;
    return n;
}
} // namespace

class TstPdmvColumnTracks : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void synthetic();
    void defaultTitlesTranslated_data();
    void defaultTitlesTranslated();
    void reloadThroughScripts();
    void kindSources_data();
    void kindSources();
    void ihcMarkerStyle();
    void handPlacedMarkerNamed();
    void markerNamesInTheTrack_data();
    void markerNamesInTheTrack();
    void longLayerNameInTheTrack();
    void markersOutOfKeyOrder();
    void litoChooser_data();
    void litoChooser();
    void ihcFindsItsGroup_data();
    void ihcFindsItsGroup();
    void removeCurve();
    void displayFollowsRemovedGroup();
    void scriptContract();
    void tipText_data();
    void tipText();
    void columnTips();
    void topPicking();

private:
    PdmvColumnDisplay m_d;
    // Each call of track() makes a new wrapper: held keeps them while the pointers are used.
    struct ThreeColumns
    {
        QList<PdmvWellDisplay::SharedTrack> held;
        PdmvIhcTrack *ihc = nullptr;
        PdmvBioStratTrack *bio = nullptr;
        PdmvLitoTrack *lito = nullptr;
    };
    ThreeColumns buildThreeColumns(PdmvColumnWell &w);
};

void TstPdmvColumnTracks::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error), qPrintable(error));
    // The toolkit's well-log symbols, as the program starts them.
    SglInit();
}

void TstPdmvColumnTracks::cleanup()
{
    m_d.reset();
    PdmvLitoTrack::setCurveChooser(PdmvLitoTrack::CurveChooser());
}

void TstPdmvColumnTracks::synthetic()
{
    PdmvColumnWell w;
    QVERIFY2(w.project.ok, qPrintable(w.project.message));
    pdmvColumnSynthetic(w);
    LithologyManager lithology(&w.project.dm);
    lithology.setLithologies(pdmvColumnLithologies());
    lithology.updatePatterns();
    QString error;
    const double top = 100, bottom = 400;
    QVERIFY2(m_d.build(w,
                       {"DepthTrack", "MarkerTrack", "LayerTrack", "IhcTrack", "LitoTrack", "BioStratTrack"}, top,
                       bottom, QSize(600, 760), &error),
             qPrintable(error));
    for (int i = 1; i <= 5; ++i) {
        LuaStackGuard guard(m_d.env);
        QVERIFY(m_d.display->displayTable()->callMethodWith("setTrackSize", {i + 1, 24}, 0, &error));
    }
    const QImage image = m_d.render();
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/columnTracks.png"), &error, 24,
                                          0.01),
             qPrintable(error));

    const QRect markers = m_d.plotRect(1, image), layers = m_d.plotRect(2, image), ihc = m_d.plotRect(3, image);
    const QRect lito = m_d.plotRect(4, image), bio = m_d.plotRect(5, image);
    QVERIFY(markers.isValid() && lito.isValid() && bio.isValid());
    // Markers: the line of M02 (115 m) in its colour; nothing between two markers' lines in the
    // right half, where no name reaches.
    QVERIFY(tstRowHas(image, markers, tstRow(markers, top, bottom, 115), QColor(40, 0, 130), 40));
    // They stop at the depth track, whose labels they would cut.
    const QRect depths = m_d.plotRect(0, image);
    QVERIFY2(depths.isValid() && depths.right() <= markers.left(),
             qPrintable(QStringLiteral("depths %1-%2, markers from %3").arg(depths.left()).arg(depths.right()).arg(markers.left())));
    QVERIFY(!tstRowHas(image, depths, tstRow(depths, top, bottom, 115), QColor(40, 0, 130), 40));
    // Layers: L1 (105-125 m) and L5 (185-205 m) in their fills; nothing above the first.
    QVERIFY(tstRowHas(image, layers, tstRow(layers, top, bottom, 108), QColor(230, 90, 90)));
    QVERIFY(tstRowHas(image, layers, tstRow(layers, top, bottom, 202), QColor(180, 90, 200)));
    QCOMPARE(tstNonWhite(image, layers, tstRow(layers, top, bottom, 102)), 0);
    // IHC: a symbol inside an interval, nothing between two (away from the tops' lines, which
    // cross every track every 10 m from 105 m).
    QVERIFY(tstNonWhite(image, ihc, tstRow(ihc, top, bottom, 165)) > 0);
    QCOMPARE(tstNonWhite(image, ihc, tstRow(ihc, top, bottom, 130)), 0);
    // The tops' lines cross the other columns: M04 (135 m) all along the IHC column.
    QVERIFY(tstNonWhite(image, ihc, tstRow(ihc, top, bottom, 135)) > ihc.width() * 3 / 4);
    // Lithology: 105 m in the bricks of code 3, 125 m in the stripes of code 5, the gap blank.
    QVERIFY(tstRowHas(image, lito, tstRow(lito, top, bottom, 104), QColor(150, 60, 20), 30));
    QVERIFY(tstRowHas(image, lito, tstRow(lito, top, bottom, 127), QColor(0, 0, 160), 40));
    QCOMPARE(tstNonWhite(image, lito, tstRow(lito, top, bottom, 112.5)), 0);
    // Colour-only code 4 (190-220 m): its colour.
    QVERIFY(tstRowHas(image, lito, tstRow(lito, top, bottom, 197), QColor(150, 200, 170)));
    // Biostratigraphy in light grey.
    QVERIFY(tstRowHas(image, bio, tstRow(bio, top, bottom, 120), QColor(192, 192, 192), 4));
}

void TstPdmvColumnTracks::defaultTitlesTranslated_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("titles");
    QTest::newRow("Portuguese") << false << QStringList{"Marcadores", "Camadas", "Litologia", "Bioestratigrafia"};
    QTest::newRow("English") << true << QStringList{"Markers", "Layers", "Lithology", "Biostratigraphy"};
}

// A track built without a title gets its default in the interface's language.
void TstPdmvColumnTracks::defaultTitlesTranslated()
{
    QFETCH(bool, english);
    QFETCH(QStringList, titles);
    std::unique_ptr<EnglishSession> session(english ? new EnglishSession : nullptr);
    PdmvColumnWell w;
    pdmvColumnSynthetic(w);
    QString error;
    QVERIFY2(m_d.build(w, {"MarkerTrack", "LayerTrack", "LitoTrack", "BioStratTrack"}, 100, 400, QSize(400, 300),
                       &error),
             qPrintable(error));
    QStringList shown;
    for (int i = 0; i < titles.size(); ++i)
        shown << m_d.display->track(i)->name();
    QCOMPARE(shown, titles);
}

// The scripts fetch each column's source themselves when the display reloads: emptied columns
// come back as they were drawn from the program side.
void TstPdmvColumnTracks::reloadThroughScripts()
{
    PdmvColumnWell w;
    QVERIFY2(w.project.ok, qPrintable(w.project.message));
    pdmvColumnSynthetic(w);
    LithologyManager lithology(&w.project.dm);
    lithology.setLithologies(pdmvColumnLithologies());
    lithology.updatePatterns();
    QString error;
    QVERIFY2(m_d.build(w, {"MarkerTrack", "LayerTrack", "IhcTrack", "LitoTrack", "BioStratTrack"}, 100, 400,
                       QSize(500, 600), &error),
             qPrintable(error));
    const QImage filled = m_d.render();
    for (int i = 0; i < m_d.display->numTracks(); ++i) {
        const PdmvWellDisplay::SharedTrack track = m_d.display->track(i);
        QVERIFY(track);
        track->clearData();
    }
    const QImage empty = m_d.render();
    for (int i = 0; i < m_d.display->numTracks(); ++i) {
        const QRect rect = m_d.plotRect(i, filled);
        QVERIFY(rect.isValid());
        QVERIFY2(filled.copy(rect) != empty.copy(rect), qPrintable(QString::number(i)));
    }
    m_d.display->reloadData();
    QCOMPARE(m_d.render(), filled);
}

void TstPdmvColumnTracks::kindSources_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("sourceClass");
    QTest::newRow("lithology") << "lito" << "SgDataSrc" << "PdmvLitoDataSrc";
    QTest::newRow("markers") << "marker" << "SglDataSrc" << "PdmvMarkerDataSrc";
    QTest::newRow("ihc") << "ihc" << "SgPointDataSrc" << "PdmvIhcDataSrc";
    QTest::newRow("biostratigraphy") << "biostrat" << "SglDataSrc" << "PdmvClassDataSrc";
    QTest::newRow("layers") << "layer" << "SglDataSrc" << "PdmvLayerDataSrc";
}

// Each column kind's source comes typed as its track script expects, with the kind's name.
void TstPdmvColumnTracks::kindSources()
{
    QFETCH(QString, kind);
    QFETCH(QString, type);
    QFETCH(QString, sourceClass);
    PdmvColumnWell w;
    pdmvColumnSynthetic(w);
    QString error;
    QVERIFY2(m_d.build(w, {"DepthTrack"}, 100, 400, QSize(200, 300), &error), qPrintable(error));
    LuaEnv *env = m_d.env;
    QVERIFY2(env->doString(QStringLiteral("KindSource, KindName = GetDataSrc('%1', 0)").arg(kind),
                           QStringLiteral("test"), &error),
             qPrintable(error));
    LuaStackGuard guard(env);
    lua_State *L = env->state();
    lua_getglobal(L, "KindName");
    QCOMPARE(QString::fromUtf8(lua_tostring(L, -1)), kind);
    lua_getglobal(L, "KindSource");
    void *object = pdmvToolkitAt(L, -1, type.toLatin1().constData());
    QVERIFY(object);
    const SgDataSrc *source = type == QLatin1String("SglDataSrc")
                                  ? static_cast<const SgDataSrc *>(static_cast<SglDataSrc *>(object))
                                  : type == QLatin1String("SgPointDataSrc")
                                        ? static_cast<const SgDataSrc *>(static_cast<SgPointDataSrc *>(object))
                                        : static_cast<const SgDataSrc *>(object);
    QCOMPARE(QString::fromLatin1(source->className()), sourceClass);
    QVERIFY(dynamic_cast<const PdmvDataSrcInterface *>(source));
}

// The marker style the dialogs set reaches the symbols, and stays for the next source.
void TstPdmvColumnTracks::ihcMarkerStyle()
{
    PdmvColumnWell w;
    pdmvColumnSynthetic(w);
    QString error;
    QVERIFY2(m_d.build(w, {"IhcTrack"}, 100, 400, QSize(200, 300), &error), qPrintable(error));
    const PdmvWellDisplay::SharedTrack held = m_d.display->track(0);
    auto *ihc = qobject_cast<PdmvIhcTrack *>(held.data());
    QVERIFY(ihc && ihc->ihcArea() && ihc->ihcArea()->dataSeries());
    SgColor color(10, 120, 200);
    ihc->setIhcMarkerStyle(&color, MS_SQUARE, 3.5);
    for (const char *step : {"set", "after a reload"}) {
        SgMarkStyle *mark = ihc->ihcArea()->dataSeries()->markerStyle();
        QVERIFY2(mark && mark->pen() && mark->brush(), step);
        QCOMPARE(mark->type(), int(MS_SQUARE));
        QCOMPARE(mark->size(), 3.5);
        QCOMPARE(mark->sizeUnit(), int(MM));
        QVERIFY2(mark->pen()->color() == color, step);
        QVERIFY2(mark->brush()->fgColor() == color, step);
        m_d.display->reloadData();
    }
}

namespace {
// The catalogue's own style texts (a marker placed by hand gets the editor's default) read as the
// application reads them; the fixture's "fill" texts as the fixture reads them.
class TstEditorStyles : public PdmvColumnStyles
{
public:
    PdmSharedSgStyle evaluate(const QString &text) const override
    {
        if (text.startsWith(QLatin1String("local ")))
            return PdmSharedSgStyle(sgReadStyleText(text));
        return PdmvColumnStyles::evaluate(text);
    }
};
} // namespace

// A marker placed by hand, with the catalogue's default style, is named beside its line like the
// others; a styled marker after it keeps its own font and the hand-placed one the track's.
void TstPdmvColumnTracks::handPlacedMarkerNamed()
{
    PdmvColumnWell w;
    QVERIFY2(w.project.ok, qPrintable(w.project.message));
    static TstEditorStyles styles;
    PdmStyleTextEvaluator::install(&styles);
    w.marker(QStringLiteral("STYLED"), QStringLiteral("T"), 150, {}, pdmvColumnFill(200, 0, 0));
    w.marker(QStringLiteral("HANDMADE"), QStringLiteral("T"), 157);
    w.marker(QStringLiteral("LAST"), QStringLiteral("T"), 164, {}, pdmvColumnFill(0, 0, 200));
    QVERIFY(w.markers()->markerByName(QStringLiteral("HANDMADE")));
    QString error;
    QVERIFY2(m_d.build(w, {"MarkerTrack"}, 100, 250, QSize(300, 600), &error), qPrintable(error));
    const QImage image = m_d.render();
    image.save(QDir::temp().filePath(QStringLiteral("handPlacedMarker.png")));
    const QRect plot = m_d.plotRect(0, image);
    QVERIFY(plot.isValid());
    // Text pixels in the rows just above each line (the line's own rows left out).
    const auto textAbove = [&](double depth) {
        int n = 0;
        const int line = tstRow(plot, 100, 250, depth);
        for (int y = line - 8; y <= line - 2; ++y)
            n += tstNonWhite(image, plot, y);
        return n;
    };
    QVERIFY2(textAbove(150) > 10, qPrintable(QString::number(textAbove(150))));
    QVERIFY2(textAbove(157) > 10, qPrintable(QString::number(textAbove(157))));
    QVERIFY2(textAbove(164) > 10, qPrintable(QString::number(textAbove(164))));
    // The hand-placed name in the track's own (dark cyan) font, not the styled marker's before it.
    bool trackColour = false;
    for (int y = tstRow(plot, 100, 250, 157) - 8; y <= tstRow(plot, 100, 250, 157) - 2; ++y)
        trackColour = trackColour || tstRowHas(image, plot, y, QColor(0, 128, 128), 40);
    QVERIFY(trackColour);
    // Each line in its marker's pen (a row either side for rounding).
    const auto lineIn = [&](double depth, const QColor &colour) {
        const int row = tstRow(plot, 100, 250, depth);
        return tstRowHas(image, plot, row - 1, colour, 40) || tstRowHas(image, plot, row, colour, 40)
            || tstRowHas(image, plot, row + 1, colour, 40);
    };
    QVERIFY(lineIn(150, QColor(200, 0, 0)));
    QVERIFY(lineIn(157, QColor(0, 0, 0)));
    QVERIFY(lineIn(164, QColor(0, 0, 200)));
}

void TstPdmvColumnTracks::markerNamesInTheTrack_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QList<double>>("depths");
    QTest::addColumn<QString>("golden");
    QTest::newRow("a name longer than the track")
        << QStringList{QStringLiteral("FORMAÇÃO COM UM NOME MUITO LONGO"), QStringLiteral("BASE")}
        << QList<double>{150, 200} << QStringLiteral("markerLongName.png");
    // Four pixels a metre: the names are taller than the gaps between these tops.
    QTest::newRow("tops a metre apart")
        << QStringList{QStringLiteral("TOPO A"), QStringLiteral("TOPO B"), QStringLiteral("TOPO C"),
                       QStringLiteral("TOPO D")}
        << QList<double>{150, 151, 152, 200} << QStringLiteral("markerCloseTops.png");
}

// Every name of a marker track shows inside its track: a long one cut short with an ellipsis,
// those of tops closer than a text height set apart from each other, each on a leader to its line.
void TstPdmvColumnTracks::markerNamesInTheTrack()
{
    QFETCH(QStringList, names);
    QFETCH(QList<double>, depths);
    QFETCH(QString, golden);
    PdmvColumnWell w;
    QVERIFY2(w.project.ok, qPrintable(w.project.message));
    for (int i = 0; i < names.size(); ++i)
        w.marker(names.at(i), QStringLiteral("T"), depths.at(i), {}, pdmvColumnFill(0, 0, 160));
    QString error;
    QVERIFY2(m_d.build(w, {"DepthTrack", "MarkerTrack"}, 100, 250, QSize(320, 600), &error), qPrintable(error));
    const QImage image = m_d.render();
    const QRect plot = m_d.plotRect(1, image);
    QVERIFY(plot.isValid());
    // The names' ink (grey to black; the lines and leaders are blue) in the rows of 140 to 210 m.
    const auto ink = [&](int x, int y) {
        const QColor c = image.pixelColor(x, y);
        return c.red() < 200 && qAbs(c.red() - c.blue()) < 40;
    };
    // A name's few letters are a small share of the page: a tight share of pixels may differ.
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/") + golden, &error, 24, 0.0001),
             qPrintable(error));
    // A name's rows of ink, its accents within two rows of its letters.
    QList<int> bands;
    int lastInk = -100;
    for (int y = tstRow(plot, 100, 250, 140); y <= tstRow(plot, 100, 250, 210); ++y) {
        bool any = false;
        for (int x = plot.left() + 2; x < plot.right() - 1 && !any; ++x)
            any = ink(x, y);
        if (any && y - lastInk > 3)
            bands << y;
        if (any)
            lastInk = y;
        // Nothing of a name right of the track, where the page is blank.
        for (int x = plot.right() + 2; x < image.width() - 4; ++x)
            QVERIFY2(tstWhite(image.pixelColor(x, y)), qPrintable(QStringLiteral("ink at %1, %2").arg(x).arg(y)));
    }
    QCOMPARE(bands.size(), names.size());
}

// A layer's name wider than its track, even at the smallest size, is shortened with an ellipsis
// and read from its start, not cut at both ends.
void TstPdmvColumnTracks::longLayerNameInTheTrack()
{
    PdmvColumnWell w;
    QVERIFY2(w.project.ok, qPrintable(w.project.message));
    w.layer(QStringLiteral("FORMAÇÃO COM UM NOME MUITO LONGO"), QStringLiteral("A"), 140, 170, pdmvColumnFill(200, 220, 120));
    w.layer(QStringLiteral("BASE"), QStringLiteral("A"), 180, 200, pdmvColumnFill(90, 120, 230));
    QString error;
    QVERIFY2(m_d.build(w, {"DepthTrack", "LayerTrack"}, 100, 250, QSize(320, 600), &error), qPrintable(error));
    const QImage image = m_d.render();
    QVERIFY2(ZornaTest::compareWithGolden(image, QStringLiteral(ZORNA_TEST_DATA "/pdmv/layerLongName.png"), &error, 24,
                                          0.0001),
             qPrintable(error));
}

void TstPdmvColumnTracks::markersOutOfKeyOrder()
{
    PdmvColumnWell w;
    w.marker("a", "T", 300, {}, pdmvColumnFill(0, 0, 0));
    w.marker("b", "T", 100, {}, pdmvColumnFill(0, 0, 0));
    w.marker("c", "T", 200, {}, pdmvColumnFill(0, 0, 0));
    QString error;
    QVERIFY2(m_d.build(w, {"MarkerTrack"}, 150, 250, QSize(200, 300), &error), qPrintable(error));
    const QImage image = m_d.render();
    const PdmvWellDisplay::SharedTrack held0 = m_d.display->track(0);
    auto *track = qobject_cast<PdmvMarkerTrack *>(held0.data());
    QVERIFY(track);
    SglMarkerArea *area = track->markerArea();
    QVERIFY(area);
    const QRect plot = m_d.plotRect(0, image);
    const int row = tstRow(plot, 150, 250, 200);
    // The tip text of its row; the device rows of the toolkit count from the bottom.
    QCOMPARE(QString::fromStdString(area->nameAt(m_d.host->graphic()->painter(), plot.center().x(), image.height() - 1 - row)),
             QStringLiteral("c"));
    // One marker line only across the column.
    int lines = 0;
    for (int y = plot.top() + 2; y < plot.bottom() - 1; ++y)
        lines += tstNonWhite(image, plot, y) > plot.width() * 3 / 4 ? 1 : 0;
    QVERIFY2(lines >= 1 && lines <= 2, qPrintable(QString::number(lines)));
}

void TstPdmvColumnTracks::litoChooser_data()
{
    QTest::addColumn<int>("candidates");
    QTest::addColumn<int>("answer");
    QTest::addColumn<int>("asked");
    QTest::addColumn<int>("shown");
    QTest::newRow("one curve: no question") << 1 << 0 << 0 << 0;
    QTest::newRow("second chosen") << 2 << 1 << 1 << 1;
    QTest::newRow("cancel: the first") << 2 << -1 << 1 << 0;
    // Same curve name in groups of the same name: the choice is by identity.
    QTest::newRow("namesakes, second chosen") << 3 << 2 << 1 << 2;
}

void TstPdmvColumnTracks::litoChooser()
{
    QFETCH(int, candidates);
    QFETCH(int, answer);
    QFETCH(int, asked);
    QFETCH(int, shown);
    PdmvColumnWell w;
    QList<PdmSharedNumericCurve> curves;
    for (int i = 0; i < candidates; ++i) {
        const PdmSharedCurveGroup group = w.intervalGroup(i == 0 ? "G1" : "G2", {100.0 + i}, {200});
        curves << w.numericCurve(group, i == 0 ? "L1" : "L2", "LithologyInternalCode", {double(i + 1)});
    }
    int calls = 0;
    PdmvLitoTrack::setCurveChooser([&](const QList<PdmSharedCurve> &found, PdmId *chosen) {
        ++calls;
        if (answer < 0)
            return false;
        *chosen = curves.at(answer)->id();
        return found.size() == candidates;
    });
    QString error;
    QVERIFY2(m_d.build(w, {"LitoTrack"}, 0, 300, QSize(200, 300), &error), qPrintable(error));
    QCOMPARE(calls, asked);
    const PdmvWellDisplay::SharedTrack held0 = m_d.display->track(0);
    auto *track = qobject_cast<PdmvLitoTrack *>(held0.data());
    QVERIFY(track && track->litoArea());
    auto *source = dynamic_cast<PdmvLitoDataSrc *>(track->litoArea()->data());
    QVERIFY(source);
    QCOMPARE(source->litoCurve()->id(), curves.at(shown)->id());
}

void TstPdmvColumnTracks::ihcFindsItsGroup_data()
{
    QTest::addColumn<QString>("layout");
    QTest::addColumn<bool>("shown");
    QTest::newRow("one interval group") << "together" << true;
    QTest::newRow("origin in another group") << "apart" << false;
    QTest::newRow("numeric index") << "numeric" << false;
}

void TstPdmvColumnTracks::ihcFindsItsGroup()
{
    QFETCH(QString, layout);
    QFETCH(bool, shown);
    PdmvColumnWell w;
    const PdmSharedCurveGroup group = w.intervalGroup("IHC", {100}, {110});
    w.textCurve(group, "TIPO", "IhcType", {"o"});
    w.textCurve(group, "AMOSTRA", "IhcSample", {"c"});
    const PdmSharedCurveGroup other = layout == QLatin1String("apart") ? w.intervalGroup("OUTRO", {100}, {110}) : group;
    w.textCurve(other, "ORIGEM", "IhcOrigin", {"l"});
    if (layout == QLatin1String("numeric")) {
        // The only IhcType curve of the well lies over a depth index.
        PdmvColumnWell numericWell;
        const PdmSharedCurveGroup numeric = numericWell.project.dm.createShared(new PdmCurveGroup("N"));
        auto *raw = new PdmNumericIndex(QStringLiteral("DEPT"), &numericWell.project.dm);
        raw->setUnit(Unit("m"));
        const PdmSharedIndex index = numericWell.project.dm.createShared<PdmIndex>(raw);
        index->loadData(nullptr);
        numeric->setIndex(index, numeric);
        numeric->setWell(numericWell.well);
        numericWell.well->addCurveGroup(PdmCurveGroupHandle(numeric), numericWell.well);
        numeric->addRows(0, 1, 100.0, QString());
        numericWell.textCurve(numeric, "TIPO", "IhcType", {"o"});
        numericWell.textCurve(numeric, "ORIGEM", "IhcOrigin", {"l"});
        numericWell.textCurve(numeric, "AMOSTRA", "IhcSample", {"c"});
        QString error;
        QVERIFY2(m_d.build(numericWell, {"IhcTrack"}, 0, 300, QSize(200, 300), &error), qPrintable(error));
        const PdmvWellDisplay::SharedTrack held0 = m_d.display->track(0);
    auto *track = qobject_cast<PdmvIhcTrack *>(held0.data());
        QVERIFY(track && track->ihcArea());
        QVERIFY(!track->ihcArea()->data());
        return;
    }
    QString error;
    QVERIFY2(m_d.build(w, {"IhcTrack"}, 0, 300, QSize(200, 300), &error), qPrintable(error));
    const PdmvWellDisplay::SharedTrack held0 = m_d.display->track(0);
    auto *track = qobject_cast<PdmvIhcTrack *>(held0.data());
    QVERIFY(track && track->ihcArea());
    QCOMPARE(track->ihcArea()->data() != nullptr, shown);
}

TstPdmvColumnTracks::ThreeColumns TstPdmvColumnTracks::buildThreeColumns(PdmvColumnWell &w)
{
    ThreeColumns c;
    pdmvColumnSynthetic(w);
    QString error;
    if (!m_d.build(w, {"IhcTrack", "BioStratTrack", "LitoTrack"}, 100, 400, QSize(300, 300), &error)) {
        QTest::qFail(qPrintable(error), __FILE__, __LINE__);
        return c;
    }
    for (int i = 0; i < 3; ++i)
        c.held << m_d.display->track(i);
    c.ihc = qobject_cast<PdmvIhcTrack *>(c.held.at(0).data());
    c.bio = qobject_cast<PdmvBioStratTrack *>(c.held.at(1).data());
    c.lito = qobject_cast<PdmvLitoTrack *>(c.held.at(2).data());
    if (!c.ihc || !c.bio || !c.lito)
        QTest::qFail("the three column tracks", __FILE__, __LINE__);
    return c;
}

void TstPdmvColumnTracks::removeCurve()
{
    PdmvColumnWell w;
    const ThreeColumns c = buildThreeColumns(w);
    if (QTest::currentTestFailed())
        return;
    PdmvIhcTrack *ihc = c.ihc;
    PdmvBioStratTrack *bio = c.bio;
    PdmvLitoTrack *lito = c.lito;
    auto *source = dynamic_cast<PdmvIhcDataSrc *>(ihc->ihcArea()->data());
    QVERIFY(source);
    const PdmSharedCurve sample = source->sampleCurve();
    auto *bioSource = dynamic_cast<PdmvColumnDataSrc *>(bio->classArea()->data());
    QVERIFY(bioSource);
    const PdmSharedCurve bioCurve = bioSource->curve();
    QVERIFY(bioCurve);
    // An unrelated curve changes nothing.
    QVERIFY(!ihc->removeCurve(bioCurve));
    QVERIFY(ihc->ihcArea()->data());
    QVERIFY(ihc->removeCurve(sample));
    QVERIFY(!ihc->ihcArea()->data());
    QVERIFY(!lito->removeCurve(bioCurve));
    QVERIFY(bio->removeCurve(bioCurve));
    QVERIFY(!bio->classArea()->data());
}

void TstPdmvColumnTracks::displayFollowsRemovedGroup()
{
    // A group leaving the well (a removal, or the undo of the mapping that made it) empties the lithology column.
    PdmvColumnWell w;
    const ThreeColumns c = buildThreeColumns(w);
    if (QTest::currentTestFailed())
        return;
    auto *litoSource = dynamic_cast<PdmvLitoDataSrc *>(c.lito->litoArea()->data());
    QVERIFY(litoSource && litoSource->litoCurve() && c.bio->classArea()->data() && c.ihc->ihcArea()->data());
    const PdmSharedCurveGroup litoGroup = litoSource->litoCurve()->group();
    QVERIFY(litoGroup);
    m_d.display->removeCurveGroupCurves(litoGroup);
    QVERIFY(!c.lito->litoArea()->data());
    // The other columns, fed by other groups, stay.
    QVERIFY(c.bio->classArea()->data());
    QVERIFY(c.ihc->ihcArea()->data());
}

void TstPdmvColumnTracks::scriptContract()
{
    PdmvColumnWell w;
    w.marker("a", "T", 100);
    const PdmSharedWell other = w.project.w1;
    QString error;
    QVERIFY2(m_d.build(w, {"DepthTrack"}, 0, 300, QSize(200, 300), &error), qPrintable(error));
    LuaEnv *env = m_d.env;
    // A recording script without "markerDataAdded" and "clearBioStrat", whose plot area is the
    // display's axis, no marker area.
    QVERIFY2(env->doString(QStringLiteral("CallLog = {}\n"
                                          "Fake = {type = 'marker'}\n"
                                          "function Fake:clearMarkerData() CallLog[#CallLog + 1] = 'clear' end\n"
                                          "function Fake:setMarkerData(s) CallLog[#CallLog + 1] = 'set'\n"
                                          "  Kept = s return true, '' end"),
                           QStringLiteral("test"), &error),
             qPrintable(error));
    lua_State *L = env->state();
    lua_getglobal(L, "Fake");
    pdmvPushToolkit(L, pdmvToolkitField(*m_d.display->displayTable(), nullptr, "xaxe", "SgAxe"), "SgAxe");
    lua_setfield(L, -2, "plotArea");
    PdmvMarkerTrack marker(m_d.display.get(), new LuaRef(env, -1, true));
    PdmvBioStratTrack bio(m_d.display.get(), new LuaRef(env, -1, true));
    lua_pop(L, 1);
    QVERIFY(!marker.markerArea());
    marker.addData(other);
    {
        LuaStackGuard guard(env);
        QVERIFY(env->doString(QStringLiteral("return table.concat(CallLog, ',')"), QStringLiteral("test"), nullptr));
        QCOMPARE(QString::fromUtf8(lua_tostring(env->state(), -1)), QStringLiteral("clear,set"));
    }
    const int top = lua_gettop(env->state());
    tstMessages().clear();
    QtMessageHandler previous = qInstallMessageHandler(tstCollect);
    marker.markerDataAdded(nullptr);
    const int afterAdded = int(tstMessages().size());
    bio.clearData();
    qInstallMessageHandler(previous);
    QCOMPARE(afterAdded, 1);
    QCOMPARE(tstMessages().size(), 1);
    QCOMPARE(lua_gettop(env->state()), top);
}

void TstPdmvColumnTracks::tipText_data()
{
    QTest::addColumn<double>("depthStep");
    QTest::addColumn<double>("depth");
    QTest::addColumn<QString>("curveFormat");
    QTest::addColumn<double>("valueStep");
    QTest::addColumn<double>("value");
    QTest::addColumn<QString>("text");
    QTest::newRow("%M of both steps") << 0.25 << 1500.25 << QString() << 10.0 << 87.5 << "Prof: 1500.25 GR: 88";
    QTest::newRow("value step of a tenth") << 0.25 << 1500.25 << QString() << 0.1 << 87.54 << "Prof: 1500.25 GR: 87.5";
    QTest::newRow("tip format of the curve") << 0.25 << 1500.25 << "%.3f" << 10.0 << 87.5 << "Prof: 1500.25 GR: 87.500";
    QTest::newRow("whole depth step") << 10.0 << 1500.25 << QString() << 10.0 << 87.5 << "Prof: 1500 GR: 88";
    QTest::newRow("step of 100000") << 100000.0 << 1500.25 << QString() << 10.0 << 87.5 << "Prof: 1.50e+03 GR: 88";
}

void TstPdmvColumnTracks::tipText()
{
    QFETCH(double, depthStep);
    QFETCH(double, depth);
    QFETCH(QString, curveFormat);
    QFETCH(double, valueStep);
    QFETCH(double, value);
    QFETCH(QString, text);
    QCOMPARE(pdmvTaskWellTip::tipText(QStringLiteral("%M"), depthStep, depth, QStringLiteral("GR"), curveFormat,
                                      valueStep, value),
             text);
}

void TstPdmvColumnTracks::columnTips()
{
    PdmvColumnWell w;
    pdmvColumnSynthetic(w);
    LithologyManager lithology(&w.project.dm);
    lithology.setLithologies(pdmvColumnLithologies());
    lithology.updatePatterns();
    QString error;
    QVERIFY2(m_d.build(w, {"MarkerTrack", "LitoTrack", "BioStratTrack"}, 100, 400, QSize(400, 600), &error),
             qPrintable(error));
    const QImage image = m_d.render();
    SgPainter *painter = m_d.host->graphic()->painter();
    const auto device = [&](const QRect &plot, double depth) {
        return image.height() - 1 - tstRow(plot, 100, 400, depth);
    };
    const PdmvWellDisplay::SharedTrack marker = m_d.display->track(0), lito = m_d.display->track(1),
                                       bio = m_d.display->track(2);
    const QRect mp = m_d.plotRect(0, image), lp = m_d.plotRect(1, image), bp = m_d.plotRect(2, image);
    QCOMPARE(pdmvTaskWellTip::columnText(marker->plotArea(), painter, mp.center().x(), device(mp, 135)),
             QStringLiteral("M04"));
    QCOMPARE(pdmvTaskWellTip::columnText(marker->plotArea(), painter, mp.center().x(), device(mp, 140)), QString());
    QCOMPARE(pdmvTaskWellTip::columnText(lito->plotArea(), painter, lp.center().x(), device(lp, 125)),
             QStringLiteral("Folhelho"));
    QCOMPARE(pdmvTaskWellTip::columnText(bio->plotArea(), painter, bp.center().x(), device(bp, 200)),
             QStringLiteral("N2"));
    // The task shows that text over the column, and nothing where the column has none.
    pdmvTaskWellTip tip(m_d.host->graphic(), painter, m_d.display->styleManager(), m_d.display.get());
    tip.start(1);
    tip.mouseMoveEvent(lp.center().x(), device(lp, 125), false, false, false);
    QCOMPARE(tip.columnTipText(), QStringLiteral("Folhelho"));
    tip.mouseMoveEvent(mp.center().x(), device(mp, 140), false, false, false);
    QCOMPARE(tip.columnTipText(), QString());
    tip.stop();
}

void TstPdmvColumnTracks::topPicking()
{
    PdmvColumnWell w;
    pdmvColumnSynthetic(w);
    QString error;
    QVERIFY2(m_d.build(w, {"MarkerTrack", "LitoTrack"}, 100, 400, QSize(400, 600), &error), qPrintable(error));
    const QImage image = m_d.render();
    SgGraphic *graphic = m_d.host->graphic();
    const QRect mp = m_d.plotRect(0, image), lp = m_d.plotRect(1, image);
    const int y250 = image.height() - 1 - tstRow(mp, 100, 400, 250);

    qRegisterMetaType<SgPlotArea *>();
    qRegisterMetaType<SglLitoArea *>();
    PdmvTaskTop top(graphic, graphic->painter());
    QSignalSpy begin(&top, &PdmvTaskTop::beginMarkerEdition);
    QSignalSpy end(&top, &PdmvTaskTop::endTopEdition);
    QSignalSpy clicked(&top, &PdmvTaskTop::topClicked);
    QSignalSpy pressed(&top, &PdmvTaskTop::topPressed);
    QSignalSpy released(&top, &PdmvTaskTop::topReleased);
    top.start(23);
    QCOMPARE(begin.count(), 1);
    QVERIFY(!top.isFinished());
    // Outside every well area, and with another button: nothing.
    top.mouseButtonEvent(2, 2, 0, true, false, false, false);
    top.mouseButtonEvent(mp.center().x(), y250, 2, true, false, false, false);
    QCOMPARE(clicked.count(), 0);
    top.mouseButtonEvent(mp.center().x(), y250, 0, true, false, false, false);
    QCOMPARE(clicked.count(), 1);
    QVERIFY(qAbs(clicked.at(0).at(0).toDouble() - 250) < 1.0);
    // The area reported is the display's area of the well's tracks, not a column's.
    SgPlotArea *wellArea = clicked.at(0).at(1).value<SgPlotArea *>();
    QVERIFY(wellArea);
    QVERIFY(static_cast<SgArea *>(wellArea) != m_d.display->track(0)->plotArea());
    QVERIFY(QString::fromStdString(wellArea->name()).contains(QLatin1String("wellTracks")));
    // The press gives the grab tolerance as a depth span; released where it was, it is no drag.
    QCOMPARE(pressed.count(), 1);
    const double tolerance = pressed.at(0).at(1).toDouble();
    QVERIFY(tolerance > 0 && tolerance < 50);
    top.mouseButtonEvent(mp.center().x(), y250, 0, false, false, false, false);
    QCOMPARE(released.count(), 1);
    QCOMPARE(released.at(0).at(1).toBool(), false);
    // Pressed, moved 20 pixels and released: a drag that ends at the release row's depth.
    top.mouseButtonEvent(mp.center().x(), y250, 0, true, false, false, false);
    top.mouseMoveEvent(mp.center().x(), y250 - 20, false, false, false);
    top.mouseButtonEvent(mp.center().x(), y250 - 20, 0, false, false, false, false);
    QCOMPARE(released.count(), 2);
    QCOMPARE(released.at(1).at(1).toBool(), true);
    QVERIFY(qAbs(released.at(1).at(0).toDouble() - 250) > 3 * tolerance);
    QCOMPARE(released.at(1).at(2).value<SgPlotArea *>(), wellArea);
    // A release without a press in a well area says nothing.
    top.mouseButtonEvent(2, 2, 0, true, false, false, false);
    top.mouseButtonEvent(2, 2, 0, false, false, false, false);
    QCOMPARE(released.count(), 2);
    // A start while picking ends the picking; a stop always says so.
    top.start(21);
    QCOMPARE(end.count(), 1);
    QVERIFY(top.isFinished());
    QCOMPARE(top.currentMode(), 0);
    top.stop();
    QCOMPARE(end.count(), 2);

    PdmvTaskLitoTop lito(graphic, graphic->painter());
    QSignalSpy litoBegin(&lito, &PdmvTaskLitoTop::beginLitoEdition);
    QSignalSpy litoClicked(&lito, &PdmvTaskLitoTop::topClickedLito);
    lito.start(22);
    QCOMPARE(litoBegin.count(), 1);
    // Over the marker column no lithology column is under the cursor.
    lito.mouseButtonEvent(mp.center().x(), y250, 0, true, false, false, false);
    QCOMPARE(litoClicked.count(), 0);
    lito.mouseButtonEvent(lp.center().x(), y250, 0, true, false, false, false);
    QCOMPARE(litoClicked.count(), 1);
    QCOMPARE(static_cast<SgArea *>(litoClicked.at(0).at(2).value<SglLitoArea *>()),
             m_d.display->track(1)->plotArea());
    lito.stop();
}

QTEST_MAIN(TstPdmvColumnTracks)
#include "tst_pdmvColumnTracks.moc"
