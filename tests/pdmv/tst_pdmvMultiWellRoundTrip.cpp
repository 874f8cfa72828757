// A multi-well display holding every track kind, saved and built again from its state through the
// same creation the viewer uses: the second display saves the same state and draws the same
// picture. Then the same state over a project that lost the second well, the image and a curve:
// the rest comes back. Last, a picture of the project put into an image track, or why not.
#include "goldenImage.h"
#include "pdmvColumnFixture.h"
#include "pdmvSyntheticWell.h"
#include "pdmvTrackHeaderFixture.h"
#include "zornaTestUnits.h"

#include "lithologyManager.h"
#include "luaEnv.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "pdmProject.h"
#include "imageFixture.h"
#include "pdmuUndoManager.h"
#include "pdmfmImageManager.h"
#include "pdmvCanvas.h"
#include "pdmvFillInfo.h"
#include "pdmxuGradientListManager.h"
#include "pdmvGraphic.h"
#include "pdmvImageTrack.h"
#include "pdmvInit.h"
#include "pdmvLitoTrack.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvStateBlob.h"
#include "pdmvTrack.h"
#include "pdmvWellDisplayBase.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgColorGradient.h"
#include "sgFont.h"
#include "sgGraphic.h"
#include "sgLineSeries.h"
#include "sgLineSeriesFillObject.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPolygon.h"
#include "sgPolygonDataSrc.h"
#include "sgStyle.h"
#include "sgTextAreaColspan.h"
#include "sgTransformation.h"
#include "sglInit.h"
#include "sglLogAxeArea.h"
#include "sglMultiColArea.h"

#include <QApplication>
#include <QImage>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <list>
#include <memory>
#include <vector>

namespace {
// One line a key, sorted (the map's order); blobs in hex, numbers to the last digit.
QString tstRtValue(const QVariant &value)
{
    // The type prefix is part of the text, so the same number held as int in one state and double
    // in the other counts as a difference: "int:1" against "double:1".
    switch (value.typeId()) {
    case QMetaType::QByteArray:
        return QStringLiteral("bytes:") + QString::fromLatin1(value.toByteArray().toHex());
    case QMetaType::Double:
        // Seventeen significant digits tell any two doubles apart, so a value that drifts in its
        // last bit between two saves is reported. 0.1 prints as 0.10000000000000001.
        return QStringLiteral("double:") + QString::number(value.toDouble(), 'g', 17);
    case QMetaType::QString:
        return QStringLiteral("text:\"") + value.toString() + QLatin1Char('"');
    default:
        return QString::fromLatin1(value.typeName()) + QLatin1Char(':') + value.toString();
    }
}

// The keys that differ between two states, each with both values; keys matching skip are left
// out of the comparison.
QStringList tstRtDifferences(const QVariantMap &first, const QVariantMap &second, const QRegularExpression &skip)
{
    // The union of both key lists, so that a key held by only one state is looked at too. Each
    // list is sorted by itself but their concatenation is not, hence the sort that keeps the
    // report in order.
    QStringList keys = first.keys() + second.keys();
    keys.removeDuplicates();
    std::sort(keys.begin(), keys.end());
    QStringList differences;
    for (const QString &key : keys) {
        // An empty pattern would match every key and hide every difference, so a default
        // QRegularExpression() is taken as "skip nothing".
        if (skip.isValid() && !skip.pattern().isEmpty() && skip.match(key).hasMatch())
            continue;
        // The absent marker cannot equal a present value, because tstRtValue() begins with a type
        // name and a colon. A key that is missing and a key that holds an empty text are therefore
        // different.
        const QString a = first.contains(key) ? tstRtValue(first.value(key)) : QStringLiteral("<absent>");
        const QString b = second.contains(key) ? tstRtValue(second.value(key)) : QStringLiteral("<absent>");
        if (a != b)
            differences << QStringLiteral("%1: %2 | %3").arg(key, a, b);
    }
    return differences;
}

// The number of the first well's first log track in a saved state.
int tstRtFirstLogTrack(const QVariantMap &state)
{
    // Wells and tracks are numbered from 1 in the keys, so 0 is free to mean "none found". A state
    // without well1_nTrack gives 0 here and the loop does not run.
    for (int t = 1; t <= state.value(QStringLiteral("well1_nTrack")).toInt(); ++t) {
        if (state.value(QStringLiteral("well1_track%1_type").arg(t)).toInt() == PdmvTrack::LogType)
            return t;
    }
    return 0;
}

// Pixels whose channels differ by more than tolerance.
double tstRtDifferingFraction(const QImage &a, const QImage &b, int tolerance = 24)
{
    // Pictures of unequal size, or null ones, count as wholly different. This also keeps the
    // division at the end from meeting a zero pixel count.
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Reading a line as QRgb needs 32 bits a pixel, which render() ensures by converting to
        // Format_RGB32. An image from elsewhere must be converted before it comes here.
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            // One channel beyond the tolerance is enough to count the pixel. With the default of
            // 24, a red of 100 against 124 passes and 100 against 125 counts. Alpha is not
            // compared.
            if (std::abs(qRed(pa[x]) - qRed(pb[x])) > tolerance || std::abs(qGreen(pa[x]) - qGreen(pb[x])) > tolerance
                || std::abs(qBlue(pa[x]) - qBlue(pb[x])) > tolerance)
                ++differing;
        }
    }
    return double(differing) / double(qint64(a.width()) * a.height());
}
} // namespace

// The fixture of all the tests. initTestCase() runs once and init() and cleanup() run around each
// test and each data row, so a test may remove wells, curves or pictures without harm to the next.
// Tests build a display with buildEveryKind() or create(), save its state or template, build
// another from that and compare the two. The display under test is kept in m_display, because
// render() draws through the host and cleanup() has to release the display before the host.
class TstPdmvMultiWellRoundTrip : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void rebuiltDisplaySavesTheSameState();
    void olderGradientPositionsKept();
    void olderTemplateGradientPositions_data();
    void olderTemplateGradientPositions();
    void templateKeepsSubtitlesAndColours();
    void missingObjectsLeftOutTheRestShown_data();
    void missingObjectsLeftOutTheRestShown();
    void insertImage_data();
    void insertImage();

private:
    // Given an empty state this makes a new display, and given a saved one it rebuilds that
    // display. The pointer is null on failure, with the reason in error.
    QSharedPointer<PdmvMultiWellDisplay> create(const QList<PdmSharedWell> &wells, const QVariantMap &state,
                                                QString *error);
    // Fills m_display and returns false as soon as one piece cannot be made. The expected lists in
    // the tests count on exactly what is built here, so a track, fill or subtitle added to it
    // changes them.
    bool buildEveryKind(QString *error);
    // The three wells shown through the template text.
    QSharedPointer<PdmvMultiWellDisplay> fromTemplate(const QString &text, QString *error);
    QImage render();
    // The two lists must have the same length: the rows are counted from tops, and bases is read
    // at the same positions.
    PdmSharedCurveGroup intervalGroup(PdmvTstWell &w, const QString &name, const QVector<double> &tops,
                                      const QVector<double> &bases);
    PdmSharedSemantic semantic(const QString &tag);
    QList<PdmSharedWell> wells() const { return {m_wells[0].well, m_wells[1].well, m_wells[2].well}; }

    // Always three wells, as wells() indexes 0 to 2. The data manager of the first one serves the
    // objects of all three.
    std::vector<PdmvTstWell> m_wells;
    PdmSharedProject m_project;
    std::unique_ptr<PdmMarkerManager> m_markers;
    std::unique_ptr<PdmfmFileManager> m_files;
    std::unique_ptr<PdmfmImageManager> m_images;
    std::unique_ptr<LithologyManager> m_lithology;
    std::unique_ptr<PdmvCanvas> m_canvas;
    std::unique_ptr<PdmvGraphic> m_host;
    QSharedPointer<PdmvMultiWellDisplay> m_display;
    // Every display is created from this list. It holds GR, RHOB and RES of each well in that
    // order, and a test that drops a curve must take it out here as well.
    QList<PdmSharedCurve> m_curves;
    QList<PdmSharedNumericCurve> m_lito;
    // A second lithology curve of the first well, the one its lithology track shows.
    PdmSharedNumericCurve m_secondLito;
    // Subtitle styles the fixture gives its tracks (areas do not own their styles).
    std::vector<std::unique_ptr<SgStyle>> m_styles;
    // Kept so that a test can remove the picture from the image manager.
    PdmSharedGroupIndexRef m_image;
    QTemporaryDir m_dir;
    // The place in the gradient list of the gradient added by initTestCase(). Fills and saved
    // states name the gradient by this number.
    int m_gradientPosition = -1;
};

void TstPdmvMultiWellRoundTrip::initTestCase()
{
    // New displays of several wells keep the order given (no order dialog).
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    SglInit();
    QVERIFY(m_dir.isValid());
    // Colour-scale fills name their gradient by its place in the list.
    auto *gradient = new SgColorGradient("tstRoundTrip");
    // Three clearly different colours, so a colour-scale fill that came back with another gradient
    // would be visible in the picture as well as in the state.
    for (const SgColor &c : {SgColor(40, 40, 200), SgColor(40, 200, 40), SgColor(230, 60, 30)})
        gradient->addColor(c);
    PdmxuGradientListManager::instance()->addGradient(gradient);
    // Read straight after the gradient is added, when it is the last of the list. The older-form
    // tests subtract 2 from this position, so they need at least two gradients ahead of it.
    m_gradientPosition = PdmxuGradientListManager::instance()->count() - 1;
}

// Looks the tag up before making a semantic, so the wells share one semantic for each tag instead
// of adding a duplicate for each well. It needs m_wells filled, because the catalogue belongs to
// the first well's data manager.
PdmSharedSemantic TstPdmvMultiWellRoundTrip::semantic(const QString &tag)
{
    PdmSemanticManager *catalogue = m_wells[0].dm->semanticManager();
    PdmSharedSemantic s = catalogue->semanticByTag(tag);
    if (!s) {
        s = PdmSharedSemantic(new PdmSemantic(tag.toUpper(), PdmSemantic::Number, tag.toLower(), false, false, 1, PdmId()));
        catalogue->addSemantic(s);
    }
    return s;
}

// An interval group of the well (depths in metres), known to the first well's data manager.
PdmSharedCurveGroup TstPdmvMultiWellRoundTrip::intervalGroup(PdmvTstWell &w, const QString &name,
                                                             const QVector<double> &tops, const QVector<double> &bases)
{
    // Whichever well the group belongs to, its objects are created in this one manager, the same
    // one that the project, the markers and the displays are given.
    PdmDataManager *dm = m_wells[0].dm.get();
    auto *group = new PdmCurveGroup(name);
    group->setId(PdmTakeTemporaryId());
    const PdmSharedCurveGroup shared = dm->createShared(group);
    auto *raw = new PdmIntervalIndex(QStringLiteral("INTERVALO"), dm);
    raw->setId(PdmTakeTemporaryId());
    raw->setUnit(Unit(QStringLiteral("m")));
    const PdmSharedIndex index = dm->createShared<PdmIndex>(raw);
    index->loadData(nullptr);
    shared->setIndex(index, shared);
    shared->setWell(w.well);
    w.well->addCurveGroup(PdmCurveGroupHandle(shared), w.well);
    // The rows have to exist before the loop below, since replace() overwrites an element and does
    // not add one. Tops {1000, 1080, 1160} make three rows, which then receive the bases {1080,
    // 1160, 1300}.
    shared->addRows(0, int(tops.size()), 0.0, QString());
    for (int i = 0; i < tops.size(); ++i) {
        raw->topVector()->replace(i, tops.at(i));
        raw->baseVector()->replace(i, bases.at(i));
    }
    return shared;
}

// Rebuilds everything but the units, the configuration and the gradient before each test. The
// order follows the dependencies: wells, project, markers and layers, curves, the picture, and the
// canvas with its host at the end.
void TstPdmvMultiWellRoundTrip::init()
{
    // Static, so the address handed to install() is still valid after init() has returned.
    static PdmvColumnStyles styles;
    PdmStyleTextEvaluator::install(&styles);
    PdmvTstPanelOptions panel;
    // 61 rows at a step of 5 make 60 steps, which is 300 from first to last sample. The interval
    // groups below cover the same stretch, from top to top + 300.
    panel.well.rows = 61;
    panel.well.step = 5.0;
    m_wells = pdmvTstMakePanel(panel);
    PdmDataManager *dm = m_wells[0].dm.get();
    m_project = dm->createShared(new PdmProject());
    for (const PdmvTstWell &w : m_wells)
        m_project->addWell(PdmWellHandle(w.well));
    m_markers = std::make_unique<PdmMarkerManager>();
    QString message;
    QVERIFY2(m_markers->setupComponent(m_project, dm, nullptr, &message), qPrintable(message));
    m_lithology = std::make_unique<LithologyManager>(dm);
    m_lithology->setLithologies(pdmvColumnLithologies());
    m_lithology->updatePatterns();

    // Tops every 60 m below each well's first sample (sea level: the rotary table is 30 m up).
    const char *types[3] = {"A", "B", "A"};
    QStringList tops;
    // The types alternate Q, T, Q, T, so a column filtered by T keeps TOPO_2 and TOPO_4 and drops
    // the other two.
    for (int k = 0; k < 4; ++k) {
        bool created = false;
        const PdmSharedMarker marker = m_markers->createMarker(QStringLiteral("TOPO_%1").arg(k + 1),
                                                               QString::fromLatin1(k % 2 ? "T" : "Q"), {}, QString(),
                                                               &created, true);
        marker->setStyle(pdmvColumnFill(60 * k, 0, 200 - 40 * k));
        // Each well starts 50 deeper than the one before, so its tops do too. TOPO_3 (k = 2) of
        // the second well (w = 1) is set at 1000 + 50 + 30 + 120 = 1200.
        for (size_t w = 0; w < m_wells.size(); ++w)
            m_markers->setWellDepth(marker->key(), m_wells[w].well, 1000 + 50.0 * double(w) + 30 + 60 * k,
                                    Unit(QStringLiteral("m")), PdmDepthVisualizationMode::SeaLevel);
        // Layers refer to their markers by key, so the keys are collected in depth order for the
        // next loop.
        tops << marker->key();
    }
    const int fills[3][3] = {{230, 90, 90}, {90, 200, 90}, {90, 120, 230}};
    // Three layers fit between four tops, and neighbours share a marker: TOPO_2 closes CAMADA_1
    // and opens CAMADA_2. The layer types run A, B, A, so a filter on A keeps the first and the
    // third.
    for (int k = 0; k < 3; ++k) {
        bool created = false;
        const PdmSharedLayer layer =
            m_markers->layerManager()->createLayer(QStringLiteral("CAMADA_%1").arg(k + 1), QString::fromLatin1(types[k]),
                                                   pdmvColumnFill(fills[k][0], fills[k][1], fills[k][2]), {}, QString(),
                                                   &created, true);
        m_markers->layerManager()->setTopMarker(layer->key(), tops.at(k));
        m_markers->layerManager()->setBottomMarker(layer->key(), tops.at(k + 1));
    }

    // Lithology, IHC and biostratigraphy of each well, over its own depths (measured).
    m_lito.clear();
    for (size_t i = 0; i < m_wells.size(); ++i) {
        PdmvTstWell &w = m_wells[i];
        // 1000, 1050 and 1100 for the three wells, the same offsets as the tops above.
        const double top = 1000 + 50.0 * double(i);
        const PdmSharedCurveGroup lito = intervalGroup(w, QStringLiteral("LITOLOGIA"), {top, top + 80, top + 160},
                                                       {top + 80, top + 160, top + 300});
        auto *codes = new PdmNumericCurve(QStringLiteral("LITO"), dm);
        codes->setId(PdmTakeTemporaryId());
        const PdmSharedNumericCurve curve = dm->createShared(codes);
        curve->loadData(nullptr);
        curve->setNaValue(true, -99999.0);
        // One code for each interval of the group, in row order. In the first well 3 covers
        // 1000-1080, 5 covers 1080-1160 and 1 covers 1160-1300.
        curve->setData(QVector<double>{3, 5, 1});
        lito->addCurve(curve, lito);
        curve->setSemantic(semantic(QStringLiteral("LithologyInternalCode")));
        m_lito << curve;
        const PdmSharedCurveGroup ihc = intervalGroup(w, QStringLiteral("IHC"), {top + 20, top + 120},
                                                      {top + 40, top + 140});
        // Each row gives a curve's name, the tag of its semantic and its texts. The group has two
        // intervals, so each curve needs two texts.
        const struct {
            const char *name, *tag;
            QVector<QString> texts;
        } ihcCurves[] = {{"TIPO", "IhcType", {"o", "g"}}, {"ORIGEM", "IhcOrigin", {"d", "l"}},
                         {"AMOSTRA", "IhcSample", {"c", "t/l"}}};
        for (const auto &entry : ihcCurves) {
            auto *text = new PdmTextCurve(QString::fromLatin1(entry.name), dm);
            text->setId(PdmTakeTemporaryId());
            const PdmSharedCurve shared = dm->createShared<PdmCurve>(text);
            shared->loadData(nullptr);
            text->setNaValue(true, QStringLiteral("NA"));
            text->setData(entry.texts);
            ihc->addCurve(shared, ihc);
            shared->setSemantic(semantic(QString::fromLatin1(entry.tag)));
        }
        const PdmSharedCurveGroup bio = intervalGroup(w, QStringLiteral("BIO"), {top, top + 150}, {top + 150, top + 300});
        auto *zones = new PdmTextCurve(QStringLiteral("ZONA"), dm);
        zones->setId(PdmTakeTemporaryId());
        const PdmSharedCurve zone = dm->createShared<PdmCurve>(zones);
        zone->loadData(nullptr);
        zones->setNaValue(true, QStringLiteral("NA"));
        // N1 belongs to the upper interval of 150 and N2 to the lower one.
        zones->setData(QVector<QString>{QStringLiteral("N1"), QStringLiteral("N2")});
        bio->addCurve(zone, bio);
        zone->setSemantic(semantic(QStringLiteral("biostratigraphy")));
    }
    // The first well's second lithology, over other depths.
    {
        const PdmSharedCurveGroup lito = intervalGroup(m_wells[0], QStringLiteral("LITOLOGIA_2"), {1010, 1060, 1200},
                                                       {1060, 1200, 1250});
        auto *codes = new PdmNumericCurve(QStringLiteral("LITO_2"), dm);
        codes->setId(PdmTakeTemporaryId());
        m_secondLito = dm->createShared(codes);
        m_secondLito->loadData(nullptr);
        m_secondLito->setNaValue(true, -99999.0);
        // The same three codes as the first curve but in another order and over other depths, so
        // showing the wrong lithology curve changes both the saved id and the picture.
        m_secondLito->setData(QVector<double>{1, 3, 5});
        lito->addCurve(m_secondLito, lito);
        m_secondLito->setSemantic(semantic(QStringLiteral("LithologyInternalCode")));
    }

    // A core picture of the first well, 1040-1100 m measured.
    QImage picture(40, 120, QImage::Format_RGB32);
    // A plain colour with a bright line every 10 rows. The 120 rows will cover 60 m, which puts a
    // line every 5 m, so a picture drawn at a wrong depth or scale shows in the image comparison.
    picture.fill(QColor(120, 80, 40));
    for (int y = 0; y < picture.height(); y += 10)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, qRgb(250, 230, 60));
    const QString file = m_dir.filePath(QStringLiteral("core1.png"));
    QVERIFY(picture.save(file));
    // The file manager comes first because the image manager is bound to it below.
    m_files = std::make_unique<PdmfmFileManager>(m_project, dm, nullptr);
    m_images = std::make_unique<PdmfmImageManager>();
    QString bound;
    QVERIFY2(tstBindImages(m_images.get(), m_project, dm, m_files.get(), QString(), &bound), qPrintable(bound));
    const QString id = tstImportImage(m_images.get(), file, m_wells[0].well, &bound);
    // The tests name the picture by the literal id "1", in the image chooser, the scale series and
    // the insertImage() rows, so another id has to stop the test here.
    QCOMPARE(id, QStringLiteral("1"));
    m_image = m_images->imageRef(id);
    tstPlaceImage(m_images.get(), id, 1040, 1100, QStringLiteral("m"));

    m_curves.clear();
    // The order matters: buildEveryKind() takes the second log track of a well as RHOB and the
    // third as RES.
    for (const PdmvTstWell &w : m_wells)
        m_curves << w.gr << w.rhob << w.res;
    m_canvas = std::make_unique<PdmvCanvas>(nullptr);
    m_canvas->resize(1400, 560);
    m_host = std::make_unique<PdmvGraphic>(m_canvas.get());
}

// Takes things down from the users to what they use: the display, its host and the canvas, then
// the managers and the project, and the wells with their data managers after all of those.
void TstPdmvMultiWellRoundTrip::cleanup()
{
    m_display.reset();
    m_host.reset();
    m_canvas.reset();
    // The undo manager is one instance for the whole process, so steps left by this test would
    // otherwise still be there in the next one.
    PdmuUndoManager::instance()->clear();
    m_images.reset();
    m_files.reset();
    m_lithology.reset();
    m_markers.reset();
    m_project.reset();
    m_curves.clear();
    m_lito.clear();
    m_secondLito.reset();
    m_wells.clear();
    // After the display, because the subtitle areas only point at these styles.
    m_styles.clear();
}

QSharedPointer<PdmvMultiWellDisplay> TstPdmvMultiWellRoundTrip::create(const QList<PdmSharedWell> &wells,
                                                                       const QVariantMap &state, QString *error)
{
    // The creation call wants an address for a depth mode. The tests do not read what it leaves
    // there.
    PdmDepthVisualizationMode datum;
    return m_host->createMultiWellDisplay(wells, {}, m_curves, {}, {}, state, QStringLiteral("MultiWellDisplay"),
                                          m_project, m_wells[0].dm.get(), m_markers.get(), QString(), m_images.get(),
                                          &datum, error);
}

// The first well gets every kind of track beside what its curves give; the others a layer track.
bool TstPdmvMultiWellRoundTrip::buildEveryKind(QString *error)
{
    // A display made from an empty state, which brings the log tracks that m_curves gives.
    // Everything below is added to it.
    m_display = create(wells(), {}, error);
    if (!m_display)
        return false;
    PdmvMultiWellDisplay *d = m_display.data();
    // The position passed is the current number of tracks, read again on each turn, so each new
    // track goes to the end. If one is refused, its kind is the error text.
    for (const char *kind : {"LitoTrack", "IhcTrack", "BioStratTrack", "MarkerTrack", "LayerTrack", "ImageTrack"}) {
        if (!d->addTrack(0, QString::fromLatin1(kind), d->numTracks(0))) {
            *error = QString::fromLatin1(kind);
            return false;
        }
    }
    // These become the last tracks of the second and third wells. The round-trip test relies on
    // that when it looks for the standing subtitle in the third well's last track.
    for (int w = 1; w < 3; ++w)
        d->addTrack(w, QStringLiteral("LayerTrack"), d->numTracks(w));

    // Layers of type A in the first column of the first well, a second column of type B.
    const QList<PdmvMultiWellDisplay::SharedTrack> layers = d->trackListByType(0, PdmvTrack::LayerType);
    // dynamic_cast gives null for a plot area of another class. That case ends in the same message
    // as a missing track or an area without data.
    auto *columns = layers.isEmpty() ? nullptr : dynamic_cast<SglMultiColArea *>(layers.first()->plotArea());
    if (!columns || !columns->data()) {
        *error = QStringLiteral("no layer columns");
        return false;
    }
    // This filter and the marker one come back as "filter=A" and "filter=T" in the list that the
    // round-trip test checks. The layer tracks of the other two wells keep an empty filter there.
    columns->setColumnFilter(0, "A");
    // Markers of type T only.
    const QList<PdmvMultiWellDisplay::SharedTrack> markers = d->trackListByType(0, PdmvTrack::MarkerType);
    auto *markerColumns = markers.isEmpty() ? nullptr : dynamic_cast<SglMultiColArea *>(markers.first()->plotArea());
    if (!markerColumns || !markerColumns->data()) {
        *error = QStringLiteral("no marker column");
        return false;
    }
    markerColumns->setColumnFilter(0, "T");

    // The picture through the image track.
    int imageColumn = -1;
    // updateTrackImages() takes a column number, not a track, so the place of the image track is
    // looked up here.
    for (int t = 0; t < d->numTracks(0); ++t) {
        const PdmvMultiWellDisplay::SharedTrack track = d->track(0, t);
        if (track && track->type() == PdmvTrack::ImageType)
            imageColumn = t;
    }
    // Answers the choice of pictures in code with id 1, so updateTrackImages() needs no user at
    // the screen.
    d->setImageChooser([](const PdmSharedWell &, const QStringList &) { return QStringList({"1"}); });
    if (!d->updateTrackImages(0, imageColumn)) {
        *error = QStringLiteral("image not inserted");
        return false;
    }

    // The first log track of the first well: RES shown by its third dimension only, GR filled
    // towards it between 60 and 90 gAPI inside a depth range; RHOB filled towards a value with
    // a hatch; the RES axis adjusted to GR's.
    const QList<PdmvMultiWellDisplay::SharedTrack> logs = d->trackListByType(0, PdmvTrack::LogType);
    auto *log = logs.isEmpty() ? nullptr : qobject_cast<PdmvLogTrack *>(logs.first().data());
    // Dimension 2 of RES is added to the track that already shows GR. It becomes the last Y axis,
    // which is why the fill and the axis adjustment below reach it through numYAxes() - 1, and
    // they must come after this call.
    if (!log || log->numYAxes() == 0 || !log->addLog(m_wells[0].res, 2, error))
        return false;
    SgSeries *gr = log->yAxe(0)->series().front();
    PdmvFillInfo fill;
    // This mode fills up to another series, so fill.cur has to be set with it. The fill is limited
    // twice: by depth, 1010 to 1200, and by GR's value, 60 to 90.
    fill.mode = SgLineSeriesFillObject::FILL_CUR;
    fill.cur = dynamic_cast<SgLineSeries *>(log->yAxe(log->numYAxes() - 1)->series().front());
    fill.rangeMin = 1010;
    fill.rangeMax = 1200;
    fill.filter = SgLineSeriesFillObject::FILTER_BETWEEN;
    fill.filterValue1 = 60;
    fill.filterValue2 = 90;
    fill.brush->setFillStyle(FS_SOLID);
    fill.brush->setFgColor(SgColor(250, 200, 0));
    log->setLogFillStyle(gr, fill, true);
    // A missing RHOB track is not reported here. The fill would then be absent from the saved
    // state, and the expected list in rebuiltDisplaySavesTheSameState() would fail on its
    // "fillMode=3".
    auto *rhob = logs.size() > 1 ? qobject_cast<PdmvLogTrack *>(logs.at(1).data()) : nullptr;
    if (rhob && rhob->numYAxes() > 0) {
        PdmvFillInfo hatch;
        hatch.mode = 3;
        // The value the fill runs to. The filter is separate: only where RHOB is above 2.2 is
        // there a fill at all.
        hatch.userAxe = 2.3;
        hatch.filter = SgLineSeriesFillObject::FILTER_GT;
        hatch.filterValue1 = 2.2;
        hatch.styleMode = PdmvFillInfo::HatchStyle;
        hatch.brush->setFillStyle(FS_DIAGCROSS);
        hatch.brush->setFgColor(SgColor(0, 0, 200));
        hatch.brush->setBgColor(SgColor(255, 255, 255));
        rhob->setLogFillStyle(rhob->yAxe(0)->series().front(), hatch, true);
    }
    // RES of the second well filled with a pattern of the catalogue.
    const QList<PdmvMultiWellDisplay::SharedTrack> second = d->trackListByType(1, PdmvTrack::LogType);
    // The log tracks follow the order of m_curves, so position 2 is RES, after GR and RHOB.
    auto *res = second.size() > 2 ? qobject_cast<PdmvLogTrack *>(second.at(2).data()) : nullptr;
    if (!res || res->numYAxes() == 0) {
        *error = QStringLiteral("no RES track in the second well");
        return false;
    }
    PdmvFillInfo pattern;
    pattern.mode = 1;
    pattern.styleMode = PdmvFillInfo::PatternStyle;
    pattern.brush->setFillStyle(FS_PATTERN);
    pattern.brush->setPatternTag("bricks");
    pattern.brush->setFgColor(SgColor(150, 60, 20));
    res->setLogFillStyle(res->yAxe(0)->series().front(), pattern, true);
    // Ties the RES axis to GR's. The saved state shows it as the one axis whose "hasMaster" is
    // true.
    log->yAxe(log->numYAxes() - 1)->adjustAxe(log->yAxe(0), 20, 120, 5, 45);
    log->setGridVisible(true, true);
    log->setGridStep(true, 2, 0.5);

    // GR of the second well coloured by its RHOB (a curve of another track) on a gradient of the list.
    const QList<PdmvMultiWellDisplay::SharedTrack> secondLogs = d->trackListByType(1, PdmvTrack::LogType);
    auto *secondGr = secondLogs.isEmpty() ? nullptr : qobject_cast<PdmvLogTrack *>(secondLogs.first().data());
    if (!secondGr || secondGr->numYAxes() == 0) {
        *error = QStringLiteral("no GR track in the second well");
        return false;
    }
    PdmvFillInfo scale;
    // The colour comes from another curve than the one filled: RHOB picks it from the gradient
    // over 2.2 to 2.5, while GR gives the shape. The state must therefore keep the id of a curve
    // that this track does not draw.
    scale.mode = SgLineSeries::FILL_LEFT;
    scale.styleMode = PdmvFillInfo::ColorScaleStyle;
    scale.gradientIndex = m_gradientPosition;
    scale.stylerCurve = m_wells[1].rhob;
    scale.stylerMin = 2.2;
    scale.stylerMax = 2.5;
    scale.brush->setFillStyle(FS_SOLID);
    scale.brush->setFgColor(SgColor(120, 120, 120));
    secondGr->setLogFillStyle(secondGr->yAxe(0)->series().front(), scale, true);

    // The lithology track shows the well's second lithology curve, not its first.
    const QList<PdmvMultiWellDisplay::SharedTrack> litos = d->trackListByType(0, PdmvTrack::LitoType);
    auto *lito = litos.isEmpty() ? nullptr : qobject_cast<PdmvLitoTrack *>(litos.first().data());
    // The track was added with a curve of its own choice, and this replaces it. The round trip
    // then shows that the state keeps the curve chosen.
    if (!lito || !lito->setLito(m_secondLito, *error))
        return false;

    // Subtitles, header and background colours of a few tracks of every kind.
    const QList<PdmvMultiWellDisplay::SharedTrack> layers3 = d->trackListByType(2, PdmvTrack::LayerType);
    // One row for each track to dress. A track that was not found is passed as null here and
    // reported by the loop below, so the table itself needs no checks.
    const struct {
        PdmvTrack *track;
        const char *subtitle;
        SgFont font;
        SgColor header, background;
    } dressed[] = {
        {lito, "Testemunho", SgFont("Arial", 8, SgColor(150, 0, 0), TS_BOLD, CENTER), SgColor(250, 235, 170),
         SgColor(255, 250, 225)},
        {log, "Raios gama", SgFont("Arial", 7, SgColor(0, 0, 160), TS_ITALIC, CENTER), SgColor(205, 225, 250),
         SgColor(240, 245, 255)},
        {markers.first().data(), "Topos", SgFont("Arial", 9, SgColor(0, 110, 0), TS_PLAIN, CENTER),
         SgColor(210, 245, 210), SgColor(250, 250, 235)},
        // Upright: the state keeps only whether the text stands.
        {layers3.isEmpty() ? nullptr : layers3.first().data(), "C", SgFont("Arial", 6, SgColor(), TS_BOLD, CENTER, 90),
         SgColor(240, 200, 240), SgColor(235, 235, 250)},
    };
    for (const auto &entry : dressed) {
        auto *subtitle = entry.track ? dynamic_cast<SgTextAreaColspan *>(entry.track->subtitleArea()) : nullptr;
        if (!subtitle) {
            *error = QStringLiteral("a track without its subtitle row");
            return false;
        }
        subtitle->setText(entry.subtitle);
        // The styles are held by unique_ptr, so the address given to changeStyle() stays the same
        // when the vector grows and moves its elements.
        m_styles.push_back(std::make_unique<SgStyle>(new SgPen(SgColor(90, 90, 90), LS_CONTINUOUS, 0.2),
                                                     new SgBrush(FS_SOLID, SgColor(255, 255, 200)),
                                                     new SgFont(entry.font)));
        subtitle->changeStyle(m_styles.back().get());
        subtitle->setTextSize(9, 6);
        // The setters take the address of a colour and entry is const, so the colours go through
        // local copies.
        SgColor header = entry.header, background = entry.background;
        entry.track->setHeaderColor(&header);
        entry.track->setBackgroundColor(&background);
    }
    // The first two wells' header bands in colours of their own (a template gives every well the
    // first one's); the core column's subtitle row taller than the others.
    SgColor firstHeader(200, 220, 255), secondHeader(60, 90, 120);
    // The third well's band is left alone on purpose: the round trip expects it white, which shows
    // that the colours are kept for each well and do not spread.
    d->base()->setHeaderColor(0, &firstHeader);
    d->base()->setHeaderColor(1, &secondHeader);
    // Run after the loop above, which also sets a text size on this track's subtitle, so that the
    // height of 9.5 is the one that stays.
    if (!pdmvTstTrackScript(lito, QStringLiteral("track:setSubtitle({height = 9.5})"), error))
        return false;

    // GR wraps past 150 gAPI onto a backup scale up to 300, as the curve style's limits ask it;
    // its title stands vertical and the headers start 45 mm high, through the track's script.
    // GR's own scale has set steps (20, minor 5) and a wider text margin.
    log->setLogAxeBackup(log->yAxe(0), true, 150, 300);
    // The script counts logs from 1, so logs[1] is GR, while the saved keys call the same axis
    // axe0. The assert turns a refused header height into a script error, which comes back as this
    // function's failure.
    return pdmvTstTrackScript(log,
                              QStringLiteral("track.logs[1].axe:setStep(20, 5) "
                                             "track.logs[1].axe:setTextMargin(3) "
                                             "track:setLogAxeHeader(1, 1, true) "
                                             "track:setLogAxeBackupScale(1, {backupScaleMode = false, "
                                             "backupStep = 50, backupSubdivision = 4}) "
                                             "assert(track:setHeaderHeight(45))"),
                              error);
}

QImage TstPdmvMultiWellRoundTrip::render()
{
    // A small resolution, so that the three wells fit side by side.
    m_host->graphic()->painter()->setResolution(44, 44);
    // The canvas must be shown, laid out and have its pending events handled before it is painted.
    // repaint() then paints at once, where update() would only queue it, so the image read on the
    // next line is the current one.
    m_canvas->show();
    m_host->relayout();
    QApplication::processEvents();
    m_canvas->repaint();
    return m_host->graphic()->painter()->screenImage()->convertToFormat(QImage::Format_RGB32);
}

// The counterpart of create(): the state is empty and the template text decides what the wells
// show. The three wells are always used.
QSharedPointer<PdmvMultiWellDisplay> TstPdmvMultiWellRoundTrip::fromTemplate(const QString &text, QString *error)
{
    PdmDepthVisualizationMode datum;
    return m_host->createMultiWellDisplay(wells(), {}, m_curves, {}, {}, {}, QStringLiteral("MultiWellDisplay"), m_project,
                                          m_wells[0].dm.get(), m_markers.get(), text, m_images.get(), &datum, error);
}

// Checks first that the saved state really holds what was built, because two states that both lack
// a fill would compare as equal. Only then is the display rebuilt from the state, saved again and
// drawn again.
void TstPdmvMultiWellRoundTrip::rebuiltDisplaySavesTheSameState()
{
    QString error;
    QVERIFY2(buildEveryKind(&error), qPrintable(error));
    // One depth for each well, with the second well as the base.
    QVERIFY(m_display->setVerticalDatum({1100, 1150, 1200}, 1));
    QVariantMap saved;
    // The same extra value is passed in the second save below. Another one would appear as a
    // difference.
    m_display->saveState(saved, {{QStringLiteral("layerTransparency"), 90}}, -1);
    // What the comparison below covers: the fills, the adjusted axis, the dimension shown, the
    // column filters and the picture.
    QStringList held;
    for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
        const QString key = it.key(), value = it.value().toString();
        if (key.endsWith(QStringLiteral("_fillMode")) || key.endsWith(QStringLiteral("_rangeFilter"))
            || key.endsWith(QStringLiteral("_styleMode")) || key.endsWith(QStringLiteral("_col1_filter"))
            || key.endsWith(QStringLiteral("_imageId")) || key.endsWith(QStringLiteral("_patternTag"))
            || (key.endsWith(QStringLiteral("_hasMaster")) && it.value().toBool()))
            held << key.section(QLatin1Char('_'), -1) + QLatin1Char('=') + value;
        // The value lists "id:dimension" entries separated by semicolons. Cutting at RES's id and
        // colon leaves the dimension in front, so an entry ending in ":2" gives "dims=2". RES
        // appears twice, once in its own track and once beside GR.
        if (key.endsWith(QStringLiteral("_curveDims")) && value.contains(m_wells[0].res->id().toString() + ":"))
            held << QStringLiteral("dims=") + value.section(m_wells[0].res->id().toString() + ":", 1).left(1);
    }
    // Sorted, so the comparison does not depend on the numbers the tracks happen to have in the
    // keys.
    held.sort();
    // The two "fillMode=1" entries are the brick pattern and the colour scale, 3 is the hatch and
    // 4 the fill towards RES. Two of the four fills were given no value filter, hence
    // "rangeFilter=0" twice, and each fill has its own style mode.
    QCOMPARE(held, QStringList({"dims=0", "dims=2", "fillMode=1", "fillMode=1", "fillMode=3", "fillMode=4", "filter=",
                                "filter=", "filter=A", "filter=T", "hasMaster=true", "imageId=1", "patternTag=bricks",
                                "rangeFilter=0", "rangeFilter=0", "rangeFilter=3", "rangeFilter=7", "styleMode=0",
                                "styleMode=1", "styleMode=3", "styleMode=4"}));
    // And the lithology curve shown, the subtitles and the colours given.
    QStringList dressed;
    // Only the first well is read, so the "C" of the third well is not in the list. The tracks are
    // visited by number and not by key text, so track 10 comes after track 9.
    for (int t = 1; t <= saved.value(QStringLiteral("well1_nTrack")).toInt(); ++t) {
        const QString prefix = QStringLiteral("well1_track%1_").arg(t);
        if (saved.value(prefix + QStringLiteral("type")).toInt() == PdmvTrack::LitoType)
            QCOMPARE(saved.value(prefix + QStringLiteral("curves")).toString(), m_secondLito->id().toString());
        if (!saved.value(prefix + QStringLiteral("subtitle")).toString().isEmpty())
            dressed << saved.value(prefix + QStringLiteral("subtitle")).toString();
    }
    QCOMPARE(dressed, QStringList({"Raios gama", "Testemunho", "Topos"}));
    // The header bands' colours, and every subtitle row's own height (the core column's as set).
    QCOMPARE(saved.value(QStringLiteral("well1_wellHeaderColor")).toByteArray(), pdmvStateBlob(QColor(200, 220, 255)));
    QCOMPARE(saved.value(QStringLiteral("well2_wellHeaderColor")).toByteArray(), pdmvStateBlob(QColor(60, 90, 120)));
    // The band that was never given a colour is saved too, as white.
    QCOMPARE(saved.value(QStringLiteral("well3_wellHeaderColor")).toByteArray(), pdmvStateBlob(QColor(Qt::white)));
    for (int t = 1; t <= saved.value(QStringLiteral("well1_nTrack")).toInt(); ++t) {
        const QString prefix = QStringLiteral("well1_track%1_").arg(t);
        if (saved.contains(prefix + QStringLiteral("subtitle")))
            QCOMPARE(saved.value(prefix + QStringLiteral("subtitleHeight")).toDouble(),
                     saved.value(prefix + QStringLiteral("type")).toInt() == PdmvTrack::LitoType ? 9.5 : 6.0);
    }
    // The subtitle font was given an angle of 90 degrees, and the state holds that as a yes or no.
    // The key is that of the third well's last track.
    QVERIFY(saved.value(QStringLiteral("well3_track%1_subtitleVertical").arg(saved.value(QStringLiteral("well3_nTrack")).toInt()))
                .toBool());
    // The first log track's header, as the script made it: GR's backup axis, its vertical title
    // and the height; RES keeps the default look and has no backup.
    const QString gr = QStringLiteral("well1_track%1_").arg(tstRtFirstLogTrack(saved));
    QCOMPARE(saved.value(gr + QStringLiteral("height")).toDouble(), 45.0);
    QCOMPARE(saved.value(gr + QStringLiteral("axe0_headerPresentation")).toInt(), int(SglLogAxeArea::SCALE));
    QCOMPARE(saved.value(gr + QStringLiteral("axe0_titleVertical")).toBool(), true);
    QCOMPARE(saved.value(gr + QStringLiteral("axe0_backup")).toBool(), true);
    QCOMPARE(saved.value(gr + QStringLiteral("axe0_backupLeft")).toDouble(), 150.0);
    QCOMPARE(saved.value(gr + QStringLiteral("axe0_backupRight")).toDouble(), 300.0);
    QCOMPARE(saved.value(gr + QStringLiteral("axe0_backupScaleMode")).toBool(), false);
    QCOMPARE(saved.value(gr + QStringLiteral("axe0_backupInterval")).toString(), QStringLiteral("50"));
    QCOMPARE(saved.value(gr + QStringLiteral("axe0_backupSubdivision")).toInt(), 4);
    QCOMPARE(saved.value(gr + QStringLiteral("axe1_titleVertical")).toBool(), false);
    // An axis without a backup writes no key at all, so absence is checked instead of a false
    // value.
    QVERIFY(!saved.contains(gr + QStringLiteral("axe1_backup")));
    QCOMPARE(saved.value(gr + QStringLiteral("axe0_axeScaleMode")).toBool(), false);
    QCOMPARE(saved.value(gr + QStringLiteral("axe0_axeInterval")).toString(), QStringLiteral("20"));
    // The script asked for a step of 20 with minor steps of 5. That is four parts, so three
    // divisions lie between two main ones.
    QCOMPARE(saved.value(gr + QStringLiteral("axe0_axeSubdivision")).toInt(), 3);
    QCOMPARE(saved.value(gr + QStringLiteral("axe0_axeTextMargin")).toInt(), 3);
    const QImage first = render();
    // The picture's depths on the master axis.
    const SgPolygon *scale = m_display->imageScaleSeries(QStringLiteral("1"));
    QVERIFY(scale && scale->data());
    // Kept as numbers, because the series belongs to the first display, which is let go when
    // m_display is replaced below.
    double scaleTop = 0, scaleBottom = 0;
    QVERIFY(scale->data()->domain(&scaleTop, &scaleBottom));

    // Built again from the state, as the viewer does when it reloads: the new display replaces
    // the one shown.
    const QSharedPointer<PdmvMultiWellDisplay> rebuilt = create(wells(), saved, &error);
    QVERIFY2(rebuilt, qPrintable(error));
    // A display that came back is not enough: the creation must have had nothing to report either.
    QVERIFY(error.isEmpty());
    // The first display has lived up to here, so the rebuild took place beside the one still
    // shown.
    m_display = rebuilt;
    QCOMPARE(m_display->wellList(), wells());
    m_display->readState(saved);
    m_display->restoreViewState(saved);
    QVariantMap again;
    m_display->saveState(again, {{QStringLiteral("layerTransparency"), 90}}, -1);
    // No key is skipped, so every entry of the state has to come back the same, down to the last
    // digit of the doubles.
    const QStringList differences = tstRtDifferences(saved, again, QRegularExpression());
    QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QLatin1Char('\n'))));

    // Each picture shown again has its depths on the master axis again.
    QStringList shown;
    for (int w = 0; w < m_display->numWells(); ++w) {
        for (const PdmvMultiWellDisplay::SharedTrack &track : m_display->trackListByType(w, PdmvTrack::ImageType)) {
            for (const QString &name : qobject_cast<PdmvImageTrack *>(track.data())->imageIds()) {
                shown << name;
                SgPolygon *series = m_display->imageScaleSeries(name);
                QVERIFY2(series, qPrintable(name));
                // The series is searched for by address among those the master axis computes its
                // range from. A series that merely exists would not make the axis reach the
                // picture.
                const std::list<SgSeries *> &computed = m_display->masterAxe()->calcSeries();
                QVERIFY(std::find(computed.begin(), computed.end(), series) != computed.end());
                double top = 0, bottom = 0;
                QVERIFY(series->data() && series->data()->domain(&top, &bottom));
                QCOMPARE(top, scaleTop);
                QCOMPARE(bottom, scaleBottom);
            }
        }
    }
    // Exactly one entry, so the picture was neither lost nor added twice by the rebuild.
    QCOMPARE(shown, QStringList({"1"}));

    const QImage second = render();
    const double fraction = tstRtDifferingFraction(first, second);
    // Up to 0.5% of the pixels may differ: in an image of 1400 x 560 that is 3920 of 784000. The
    // two renders are written to the working directory on failure, or whenever the environment
    // variable is set.
    if (fraction > 0.005 || qEnvironmentVariableIsSet("ZORNA_KEEP_RENDERS")) {
        first.save(QStringLiteral("roundTrip.first.png"));
        second.save(QStringLiteral("roundTrip.second.png"));
    }
    QVERIFY2(fraction <= 0.005, qPrintable(QString::number(fraction)));

    // The rebuilt header draws GR's two scales, the backup's hanging from the top of its row.
    const QList<PdmvMultiWellDisplay::SharedTrack> logs = m_display->trackListByType(0, PdmvTrack::LogType);
    SgArea *header = logs.isEmpty() ? nullptr : logs.first()->headerArea();
    QVERIFY(header && header->inherits("SglLogAxeArea"));
    int x1 = 0, x2 = 0, y1 = 0, y2 = 0;
    header->transformation()->deviceRect(&x1, &x2, &y1, &y2);
    // Device y grows upwards.
    const int h = second.height() - 1;
    // Turns the rectangle upside down for QImage, whose row 0 is at the top. In an image 560 high,
    // h is 559, so device y from 500 to 550 becomes rows 9 to 59. The min and max make the order
    // of the corners irrelevant.
    const QImage strip = second.copy(QRect(QPoint(std::min(x1, x2), h - std::max(y1, y2)),
                                           QPoint(std::max(x1, x2), h - std::min(y1, y2))));
    QString message;
    // The comparison above only shows that both displays draw alike. The stored picture also
    // catches a header that is wrong in the same way in both.
    QVERIFY2(ZornaTest::compareWithGolden(strip, QStringLiteral(ZORNA_TEST_DATA "/pdmv/multiWellBackupHeader.png"),
                                          &message, 24, 0.01),
             qPrintable(message));
}

// A template written from the first well: every well built from it gets that well's subtitles
// and its header and background colours (a template keeps no subtitle font).
// A state written when gradient positions counted from the first saved gradient (no
// "toolkitGradientsFirst" mark) comes back with the gradient it meant, written in the current form.
void TstPdmvMultiWellRoundTrip::olderGradientPositionsKept()
{
    QString error;
    QVERIFY2(buildEveryKind(&error), qPrintable(error));
    QVariantMap saved;
    m_display->saveState(saved, {}, -1);
    QVERIFY(saved.value(QStringLiteral("toolkitGradientsFirst")).toBool());
    QStringList keys;
    for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
        if (it.key().endsWith(QStringLiteral("_styleGradient")))
            keys << it.key();
    }
    // Only the second well's GR has a colour-scale fill, so there is one gradient key, and it is
    // the one changed below.
    QCOMPARE(keys.size(), 1);
    QCOMPARE(saved.value(keys.first()).toInt(), m_gradientPosition);
    // The older position is two lower and must not become negative, or the rebuilt state would
    // name no gradient.
    QVERIFY(m_gradientPosition >= 2);
    // Turns the current state into the older form: no mark, and the position lowered by 2. If the
    // gradient is at 5, the state says 3, and the rebuilt display must save 5 with the mark again.
    saved.remove(QStringLiteral("toolkitGradientsFirst"));
    saved.insert(keys.first(), m_gradientPosition - 2);
    m_display = create(wells(), saved, &error);
    QVERIFY2(m_display, qPrintable(error));
    QVariantMap again;
    m_display->saveState(again, {}, -1);
    QCOMPARE(again.value(keys.first()).toInt(), m_gradientPosition);
    QVERIFY(again.value(QStringLiteral("toolkitGradientsFirst")).toBool());
}

void TstPdmvMultiWellRoundTrip::olderTemplateGradientPositions_data()
{
    QTest::addColumn<bool>("older");
    // The current form runs through the same steps as a control: with the mark present, the
    // position must not be shifted.
    QTest::newRow("template of the current form") << false;
    // Written before the toolkit's gradients led the list: no mark, positions two lower.
    QTest::newRow("older template") << true;
}

// A template's colour-scale fill takes the gradient the template meant.
void TstPdmvMultiWellRoundTrip::olderTemplateGradientPositions()
{
    QFETCH(bool, older);
    QString error;
    QVERIFY2(buildEveryKind(&error), qPrintable(error));
    // The second well's tracks hold the colour-scale fill.
    QString text;
    QVERIFY(m_display->writeTemplateToText(&text, 1, QStringLiteral("Modelo"), QString(), QString(), {}));
    const QString current = QStringLiteral("styleGradient = %1,").arg(m_gradientPosition);
    // Exactly one match is required of both texts. Otherwise the edits below could change nothing,
    // or too much, and the older row would pass without testing the older form.
    QCOMPARE(text.count(current), 1);
    QCOMPARE(text.count(QStringLiteral("toolkitGradientsFirst = true,")), 1);
    if (older) {
        text.remove(QStringLiteral("toolkitGradientsFirst = true,"));
        text.replace(current, QStringLiteral("styleGradient = %1,").arg(m_gradientPosition - 2));
    }
    m_display = fromTemplate(text, &error);
    QVERIFY2(m_display, qPrintable(error));
    QVariantMap again;
    m_display->saveState(again, {}, -1);
    QStringList positions;
    for (auto it = again.cbegin(); it != again.cend(); ++it) {
        if (it.key().endsWith(QStringLiteral("_styleGradient")))
            positions << it.value().toString();
    }
    QVERIFY(!positions.isEmpty());
    // Every well is built from the same template, so the fill may come back in several of them.
    // Their number is left open, but each one found must name the test's gradient.
    QCOMPARE(positions, QStringList(positions.size(), QString::number(m_gradientPosition)));
}

// The template is written from the first well and applied to all three. The second and third wells
// must then look like the first, whatever they had before.
void TstPdmvMultiWellRoundTrip::templateKeepsSubtitlesAndColours()
{
    QString error;
    QVERIFY2(buildEveryKind(&error), qPrintable(error));
    QVariantMap saved;
    m_display->saveState(saved, {}, -1);
    QString text;
    QVERIFY(m_display->writeTemplateToText(&text, 0, QStringLiteral("Modelo"), QString(), QString(), {}));
    m_display = fromTemplate(text, &error);
    QVERIFY2(m_display, qPrintable(error));
    QVariantMap again;
    m_display->saveState(again, {}, -1);
    const int tracks = saved.value(QStringLiteral("well1_nTrack")).toInt();
    QStringList subtitles;
    for (int w = 1; w <= 3; ++w) {
        QCOMPARE(again.value(QStringLiteral("well%1_nTrack").arg(w)).toInt(), tracks);
        for (int t = 1; t <= tracks; ++t) {
            // The source is always the first well of the saved state, and only the target moves
            // over the three wells.
            const QString from = QStringLiteral("well1_track%1_").arg(t), to = QStringLiteral("well%1_track%2_").arg(w).arg(t);
            // A key missing on both sides reads as two invalid values, which are equal, so tracks
            // that keep no subtitle pass. A key present on one side only fails.
            for (const char *key :
                 {"template", "subtitle", "subtitleColor", "subtitleHeight", "headerColor", "backgroundColor"})
                QVERIFY2(again.value(to + QLatin1String(key)) == saved.value(from + QLatin1String(key)),
                         qPrintable(to + QLatin1String(key)));
            if (w == 1 && !again.value(to + QStringLiteral("subtitle")).toString().isEmpty())
                subtitles << again.value(to + QStringLiteral("subtitle")).toString();
        }
    }
    QCOMPARE(subtitles, QStringList({"Raios gama", "Testemunho", "Topos"}));
    // The second well had a band of its own, (60, 90, 120), and must now have the first one's
    // (200, 220, 255).
    for (int w = 1; w <= 3; ++w)
        QCOMPARE(again.value(QStringLiteral("well%1_wellHeaderColor").arg(w)), saved.value(QStringLiteral("well1_wellHeaderColor")));
    // Drawing is only asked to work here. There is no earlier picture to compare with, since the
    // wells no longer show what they did.
    const QImage picture = render();
    QVERIFY(!picture.isNull());
    if (qEnvironmentVariableIsSet("ZORNA_KEEP_RENDERS"))
        picture.save(QStringLiteral("roundTrip.template.png"));
}

void TstPdmvMultiWellRoundTrip::missingObjectsLeftOutTheRestShown_data()
{
    QTest::addColumn<int>("base");
    QTest::addColumn<QList<double>>("datum");
    // The depths of the wells still shown; none when the base well went.
    QTest::newRow("base well kept") << 0 << QList<double>({1100, 1200});
    // The base is the index of the well that the test removes, so no datum depths are expected
    // back. In the row above, 1150 goes with its well and 1100 and 1200 stay.
    QTest::newRow("base well gone") << 1 << QList<double>();
}

// Saves a full display, removes a well, a picture and a curve from the project, and rebuilds from
// the unchanged state. The state still names what is gone, and the rebuild must pass over it
// without an error.
void TstPdmvMultiWellRoundTrip::missingObjectsLeftOutTheRestShown()
{
    QFETCH(int, base);
    QFETCH(QList<double>, datum);
    QString error;
    QVERIFY2(buildEveryKind(&error), qPrintable(error));
    QVERIFY(m_display->setVerticalDatum({1100, 1150, 1200}, base));
    QVariantMap saved;
    m_display->saveState(saved, {}, -1);

    // Well 2, the picture and RHOB of the first well are gone from the project.
    PdmDataManager *dm = m_wells[0].dm.get();
    QVERIFY(m_project->removeWell(PdmWellHandle(m_wells[1].well), dm));
    m_images->removeImage(m_image);
    // The curve has to leave three places: its group, the data manager's map of ids, and the list
    // that create() hands over. Left in any of them, it could still be found for the id in the
    // state.
    QVERIFY(m_wells[0].group->removeCurveObject(m_wells[0].rhob, dm));
    dm->removeObjectFromMap(m_wells[0].rhob->id());
    m_curves.removeAll(m_wells[0].rhob);

    const QSharedPointer<PdmvMultiWellDisplay> rebuilt = create({m_wells[0].well, m_wells[2].well}, saved, &error);
    QVERIFY2(rebuilt, qPrintable(error));
    QVERIFY(error.isEmpty());
    m_display = rebuilt;
    m_display->readState(saved);
    QCOMPARE(m_display->wellList(), (QList<PdmSharedWell>{m_wells[0].well, m_wells[2].well}));
    QCOMPARE(m_display->datumDepths(), datum);
    QVariantMap again;
    m_display->saveState(again, {}, -1);
    QCOMPARE(again.value(QStringLiteral("nWell")).toInt(), 2);
    // The first well keeps its tracks but the picture; RHOB has left its log track.
    QCOMPARE(again.value(QStringLiteral("well1_nTrack")), saved.value(QStringLiteral("well1_nTrack")));
    // The third well is now the second, so its track count is looked up under the new number.
    QCOMPARE(again.value(QStringLiteral("well2_nTrack")), saved.value(QStringLiteral("well3_nTrack")));
    // The fixture's well still holds the curve, so its id can be read after the removal.
    const QString rhob = m_wells[0].rhob->id().toString();
    for (auto it = again.cbegin(); it != again.cend(); ++it) {
        if (!it.key().startsWith(QStringLiteral("well1_")))
            continue;
        QVERIFY2(!it.key().contains(QStringLiteral("_curve") + rhob + QLatin1Char('_')), qPrintable(it.key()));
        // Entries are separated by semicolons and are either an id or "id:dimension". Taking the
        // part before the first colon gives the id in both cases.
        if (it.key().endsWith(QStringLiteral("_curves")) || it.key().endsWith(QStringLiteral("_curveDims"))) {
            for (const QString &entry : it.value().toString().split(QLatin1Char(';'), Qt::SkipEmptyParts))
                QVERIFY2(entry.section(QLatin1Char(':'), 0, 0) != rhob, qPrintable(it.key()));
        }
        // The removed picture (id 1) is named by no image entry.
        if (it.key().contains(QStringLiteral("image"), Qt::CaseInsensitive))
            QVERIFY2(it.value().toString() != QLatin1String("1"), qPrintable(it.key()));
    }
    // Each image track adds its picture count plus one. A sum of 1 therefore means one image track
    // with no picture; a picture left in it, or a second empty track, would give 2.
    int images = 0, layerColumns = 0;
    for (int t = 1; t <= again.value(QStringLiteral("well1_nTrack")).toInt(); ++t) {
        const QString prefix = QStringLiteral("well1_track%1_").arg(t);
        if (again.value(prefix + QStringLiteral("type")).toInt() == PdmvTrack::ImageType)
            images += again.value(prefix + QStringLiteral("imageCount")).toInt() + 1;
        if (again.value(prefix + QStringLiteral("type")).toInt() == PdmvTrack::LayerType)
            layerColumns = again.value(prefix + QStringLiteral("columnCount")).toInt();
    }
    // The image track is there, empty; the layer column with its filter too.
    QCOMPARE(images, 1);
    QVERIFY(layerColumns >= 1);
    // The third well's keys come back as the second's.
    const QStringList moved = tstRtDifferences(
        [&] {
            // Renames the saved keys of the third well to the second: mid(6) drops "well3_", so
            // "well3_track1_type" becomes "well2_track1_type". Only the display positions are left
            // out of the comparison, as the well now stands one place earlier.
            QVariantMap third;
            for (auto it = saved.cbegin(); it != saved.cend(); ++it) {
                if (it.key().startsWith(QStringLiteral("well3_")))
                    third.insert(QStringLiteral("well2_") + it.key().mid(6), it.value());
            }
            return third;
        }(),
        [&] {
            QVariantMap second;
            for (auto it = again.cbegin(); it != again.cend(); ++it) {
                if (it.key().startsWith(QStringLiteral("well2_")))
                    second.insert(it.key(), it.value());
            }
            return second;
        }(),
        QRegularExpression(QStringLiteral("_displayPosition$")));
    QVERIFY2(moved.isEmpty(), qPrintable(moved.join(QLatin1Char('\n'))));
    QVERIFY(!render().isNull());
}

void TstPdmvMultiWellRoundTrip::insertImage_data()
{
    // "change" names the condition the test sets up before inserting, "name" is the picture's id,
    // and an empty "message" means that the insertion must succeed.
    QTest::addColumn<QString>("change");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("message");
    const QString prefix = QStringLiteral("Erro ao inserir imagem (%1): ");
    QTest::newRow("into the image track") << "" << "1" << "";
    QTest::newRow("not an image track") << "depth" << "1"
                                        << prefix.arg("core1") + "a trilha escolhida não é uma trilha de imagens.";
    QTest::newRow("limits not set") << "noLimits" << "1"
                                    << prefix.arg("core1") + "os limites da imagem não estão definidos.";
    QTest::newRow("limits in seconds")
        << "seconds" << "1"
        << prefix.arg("core1") + "os limites da imagem não estão definidos em unidades compatíveis com as do gráfico.";
    // Here the message carries the id that was asked for, as there is no picture to name. The
    // other rows expect "core1" and not the id 1.
    QTest::newRow("unknown image") << "" << "foto9" << prefix.arg("foto9") + "imagem não encontrada.";
    QTest::newRow("unreadable file") << "file" << "1"
                                     << prefix.arg("core1") + "Não foi possível ler o arquivo /nao/existe.png.";
    QTest::newRow("already shown") << "twice" << "1"
                                   << prefix.arg("core1") + "A imagem selecionada já se encontra adicionada.";
}

// Never a failure without its reason; a picture put in is shown between its limits.
void TstPdmvMultiWellRoundTrip::insertImage()
{
    QFETCH(QString, change);
    QFETCH(QString, name);
    QFETCH(QString, message);
    QString error;
    m_display = create(wells(), {}, &error);
    QVERIFY2(m_display, qPrintable(error));
    // The number of tracks before the addition is the column of the new image track.
    const int column = m_display->numTracks(0);
    QVERIFY(m_display->addTrack(0, QStringLiteral("ImageTrack"), column));
    PdmfmImageProperties data = m_images->imageData(QStringLiteral("1"));
    // An upper limit of -999 is the value for a limit that was not set, which the matching row
    // expects to be reported.
    if (change == QLatin1String("noLimits"))
        data.upperLimit = -999;
    // The limits stay 1040 and 1100 and only their unit changes, so the failure comes from the
    // unit and not from missing limits.
    if (change == QLatin1String("seconds"))
        data.verticalUnit = Unit(QStringLiteral("s"));
    m_images->setImageProperties(QStringLiteral("1"), data);
    const QString file =
        change == QLatin1String("file") ? QStringLiteral("/nao/existe.png") : m_images->imageFilePath(QStringLiteral("1"));
    // The first insertion has to succeed, so that the one under test meets a picture already
    // there.
    if (change == QLatin1String("twice"))
        QVERIFY2(m_display->insertImage(0, column, name, file, &error), qPrintable(error));
    error.clear();
    // Column 0 is a track the display made for itself from the curves, not the image track, which
    // is what the "depth" row needs.
    const bool inserted = m_display->insertImage(0, change == QLatin1String("depth") ? 0 : column, name, file, &error);
    QCOMPARE(error, message);
    // Success and an empty message must go together, so neither a failure without a reason nor a
    // success with one passes.
    QCOMPARE(inserted, message.isEmpty());
    const PdmvMultiWellDisplay::SharedTrack track = m_display->track(0, column);
    auto *images = qobject_cast<PdmvImageTrack *>(track.data());
    QVERIFY(images);
    // A refused second insertion leaves the first picture in place, so "twice" expects the name
    // once. The other failures must leave the track empty.
    QCOMPARE(images->imageIds(), change == QLatin1String("twice") || message.isEmpty() ? QStringList{name}
                                                                                       : QStringList());
    // Placed: the master axis reaches the picture's depths.
    QCOMPARE(m_display->imageScaleSeries(name) != nullptr, images->imageIds().contains(name));
}

// Makes the application object and runs the slots. The moc file is included below because the
// Q_OBJECT class is declared in this source file and not in a header.
QTEST_MAIN(TstPdmvMultiWellRoundTrip)
#include "tst_pdmvMultiWellRoundTrip.moc"
