// A display whose curve the user restyled (its pen, fixed limits and a backup scale), written as a
// template and made again from it: the curve's style, the picture and the template written come
// back, for a single well and for each well of a multi-well display.
#include "pdmvSyntheticWell.h"
#include "zornaTestUnits.h"

#include "pdmStyle.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvLogTrack.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvStyleCurveStyle.h"
#include "pdmvStyleManager.h"
#include "pdmvWellDisplay.h"
#include "sgAxe.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgPen.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {
// Every attribute's effective value for each dimension, one line each.
QStringList tstStyleLines(PdmvStyleCurveStyle *style, int dimensions)
{
    // A null style gives an empty list. Otherwise the list has dimensions times AttributeCount
    // lines, in a fixed order, so two lists can be compared item by item.
    QStringList lines;
    if (!style)
        return lines;
    for (int d = 0; d < dimensions; ++d) {
        for (int a = 0; a < PdmStyle::AttributeCount; ++a) {
            const QVariant value = style->indexedAttributeValue(PdmStyle::Style(a), nullptr, d);
            // Byte-array values, such as a pen stored as bytes, are shown in hex: converting them
            // straight to a string could merge different bytes into the same text.
            const QString text = value.typeId() == QMetaType::QByteArray
                                     ? QString::fromLatin1(value.toByteArray().toHex())
                                     : value.toString();
            // The prefix places a mismatch: "2:5=..." is attribute number 5 of dimension 2.
            lines << QStringLiteral("%1:%2=%3").arg(d).arg(a).arg(text);
        }
    }
    return lines;
}

// Pixels whose channels differ by more than tolerance, as a fraction.
double tstDifferingFraction(const QImage &a, const QImage &b, int tolerance = 24)
{
    // Two null images have equal sizes, so the null test is needed as well; it also keeps the
    // division at the end away from zero pixels.
    if (a.size() != b.size() || a.isNull())
        return 1.0;
    qint64 differing = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb pa = a.pixel(x, y), pb = b.pixel(x, y);
            // One channel is enough, and the bound is strict: with the default tolerance a
            // difference of 24 still counts as equal and 25 does not.
            if (std::abs(qRed(pa) - qRed(pb)) > tolerance || std::abs(qGreen(pa) - qGreen(pb)) > tolerance
                || std::abs(qBlue(pa) - qBlue(pb)) > tolerance)
                ++differing;
        }
    }
    return double(differing) / double(qint64(a.width()) * a.height());
}

// The log track whose first log is the curve.
PdmvLogTrack *tstLogOf(const QList<QSharedPointer<PdmvTrack>> &tracks, const PdmSharedCurve &curve,
                       QSharedPointer<PdmvTrack> *found)
{
    for (const QSharedPointer<PdmvTrack> &track : tracks) {
        auto *log = qobject_cast<PdmvLogTrack *>(track.data());
        // The empty test must stay in front of first(), which needs a list with at least one
        // element.
        if (log && !log->curveList().isEmpty() && log->curveList().first().curve == curve) {
            *found = track;
            // The returned pointer does not own the track. The caller must keep *found for as long
            // as it uses the log.
            return log;
        }
    }
    // Without a match *found is left as it was.
    return nullptr;
}
} // namespace

class TstPdmvTemplateStyles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void restyledCurveComesBack_data();
    void restyledCurveComesBack();

private:
    void makeHost(int which);
    QImage render(int which);
    // The user's restyling of the log at position: a dashed magenta pen 2 px wide, limits 20 to
    // 140 and a backup scale 140 to 300.
    static void restyle(PdmvLogTrack *log, int position);

    // Here the index is the well, W1 or W2.
    PdmvTstWell m_wells[2];
    // Here and for the hosts the index is the display: 0 for the one restyled by hand, 1 for the
    // one made from its template, in the single-well rows too.
    std::unique_ptr<PdmvCanvas> m_canvas[2];
    std::unique_ptr<PdmvGraphic> m_host[2];
    QTemporaryDir m_dir;
};

void TstPdmvTemplateStyles::initTestCase()
{
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString message;
    QVERIFY2(zornaTestInitUnits(&message), qPrintable(message));
    QVERIFY2(PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message), qPrintable(message));
    QVERIFY(m_dir.isValid());
}

void TstPdmvTemplateStyles::init()
{
    // Runs before each data row, so every row starts from new wells and no restyling carries over
    // from the row before.
    PdmvTstWellOptions options;
    options.rows = 40;
    options.step = 5.0;
    options.scripted = false;
    for (int i = 0; i < 2; ++i) {
        options.top = 1000.0 + 50.0 * i;
        m_wells[i] = pdmvTstMakeWell(options);
        m_wells[i].well->setName(QStringLiteral("W%1").arg(i + 1));
    }
    // The first well's data manager knows the second well's objects (one project).
    for (const PdmSharedBaseObject &object : QList<PdmSharedBaseObject>{
             m_wells[1].well, m_wells[1].group, m_wells[1].index, m_wells[1].gr, m_wells[1].rhob, m_wells[1].res})
        m_wells[0].dm->addObjectToMap(object);
}

void TstPdmvTemplateStyles::cleanup()
{
    // Each host goes before the canvas it was built on, and the wells go last. This also runs when
    // a check has ended the test early.
    for (int i = 1; i >= 0; --i) {
        m_host[i].reset();
        m_canvas[i].reset();
    }
    for (PdmvTstWell &w : m_wells)
        w = PdmvTstWell();
}

void TstPdmvTemplateStyles::makeHost(int which)
{
    // Both slots must be empty here, as cleanup leaves them: replacing a canvas under an existing
    // host would destroy what that host still points to. The equal, fixed size lets the two
    // pictures be compared pixel by pixel.
    m_canvas[which] = std::make_unique<PdmvCanvas>(nullptr);
    m_canvas[which]->resize(700, 500);
    m_host[which] = std::make_unique<PdmvGraphic>(m_canvas[which].get());
}

QImage TstPdmvTemplateStyles::render(int which)
{
    // A fixed resolution for both displays, set before the layout, keeps it from differing between
    // the two pictures.
    m_host[which]->graphic()->painter()->setResolution(60, 60);
    m_canvas[which]->show();
    m_host[which]->relayout();
    // Pending show and layout events are handled first; repaint then draws at once, so the image
    // read next is up to date.
    QApplication::processEvents();
    m_canvas[which]->repaint();
    const QImage *shown = m_host[which]->graphic()->painter()->screenImage();
    // A missing image becomes a null QImage, which tstDifferingFraction reports as 1.0, a complete
    // difference.
    return shown ? shown->convertToFormat(QImage::Format_RGB32) : QImage();
}

void TstPdmvTemplateStyles::restyle(PdmvLogTrack *log, int position)
{
    SgAxe *axe = log->yAxe(position);
    SgSeries *series = axe ? axe->series().front() : nullptr;
    QVERIFY(series);
    SgPen pen(SgColor(200, 0, 160), LS_DASHED, 2.0, PIXELS);
    log->setLogLineStyle(series, &pen, true);
    log->setLogAxeAutoLimits(axe, false);
    log->setLogAxeManualLimits(axe, 20, 140);
    // The backup scale starts at 140, where the main scale ends.
    log->setLogAxeBackup(axe, true, 140, 300);
}

void TstPdmvTemplateStyles::restyledCurveComesBack_data()
{
    QTest::addColumn<bool>("multiWell");
    QTest::addColumn<bool>("multiple");
    QTest::newRow("single well") << false << false;
    QTest::newRow("single well, third dimension of a curve") << false << true;
    QTest::newRow("multi-well") << true << false;
    QTest::newRow("multi-well, third dimension of a curve") << true << true;
}

void TstPdmvTemplateStyles::restyledCurveComesBack()
{
    QFETCH(bool, multiWell);
    // The curve restyled: GR, or the third dimension of RES (its values are those of dimension 2).
    QFETCH(bool, multiple);
    const QList<PdmSharedWell> wells{m_wells[0].well, m_wells[1].well};
    const auto curveOf = [&](int w) -> PdmSharedCurve {
        return multiple ? PdmSharedCurve(m_wells[w].res) : PdmSharedCurve(m_wells[w].gr);
    };
    // Used as a y-axis index in the track found: GR is the first log of its track, and axis 2 of
    // the track that starts with RES is its third dimension.
    const int position = multiple ? 2 : 0;
    // All dimensions of RES are compared, not just the restyled one, so a style that moved to
    // another dimension would show up.
    const int dimensions = multiple ? m_wells[0].res->dimensions() : 1;
    const QList<PdmSharedCurve> curves =
        multiWell ? QList<PdmSharedCurve>{m_wells[0].gr, m_wells[0].rhob, m_wells[0].res, m_wells[1].gr,
                                          m_wells[1].rhob, m_wells[1].res}
                  : QList<PdmSharedCurve>{m_wells[0].gr, m_wells[0].rhob, m_wells[0].res};
    PdmDataManager *dm = m_wells[0].dm.get();
    const int wellCount = multiWell ? 2 : 1;
    const auto logTracks = [&](PdmvDisplay *display, int w) {
        if (auto *multi = qobject_cast<PdmvMultiWellDisplay *>(display))
            return multi->trackListByType(w, PdmvTrack::LogType);
        return qobject_cast<PdmvWellDisplay *>(display)->trackListByType(PdmvTrack::LogType);
    };
    // An empty from makes the display without a template. Otherwise it is the template's text for
    // a multi-well display but a file path for a single well.
    const auto make = [&](int which, const QString &from, QString *error) -> QSharedPointer<PdmvDisplay> {
        makeHost(which);
        if (multiWell) {
            PdmDepthVisualizationMode datum;
            return m_host[which]->createMultiWellDisplay(wells, {}, curves, {}, {}, {}, QStringLiteral("MultiWellDisplay"),
                                                         PdmSharedProject(), dm, nullptr, from, nullptr, &datum, error);
        }
        return m_host[which]->createWellDisplay(m_wells[0].well, curves, {}, PdmSharedProject(), dm, nullptr, nullptr,
                                                from, error);
    };

    QString error;
    QSharedPointer<PdmvDisplay> first = make(0, QString(), &error);
    QVERIFY2(first, qPrintable(error));
    QList<QStringList> styled;
    // Keeps the track wrappers of both displays alive through the rendering and the comparisons.
    QList<QSharedPointer<PdmvTrack>> held;
    for (int w = 0; w < wellCount; ++w) {
        QSharedPointer<PdmvTrack> track;
        PdmvLogTrack *log = tstLogOf(logTracks(first.data(), w), curveOf(w), &track);
        QVERIFY(log);
        held << track;
        restyle(log, position);
        styled << tstStyleLines(first->styleManager()->curveStyle(curveOf(w), track), dimensions);
        // Confirms that the restyling took hold; otherwise two untouched curves could match and
        // prove nothing.
        QVERIFY(!log->yAxe(position)->autoMode());
    }
    // Drawn before the template is written, as the second display is further down, so both
    // templates come from displays that have been laid out.
    const QImage before = render(0);
    QString text;
    if (multiWell) {
        auto *multi = qobject_cast<PdmvMultiWellDisplay *>(first.data());
        // Only well 0 serves as the base, yet both wells are checked later: they were restyled
        // alike, so the one template must give each its style back.
        QVERIFY(multi->writeTemplateToText(&text, 0, QStringLiteral("Modelo"), QString(), QString(), {}));
    } else {
        const QString path = m_dir.filePath(QStringLiteral("perfis.lua"));
        QVERIFY(qobject_cast<PdmvWellDisplay *>(first.data())
                    ->saveTemplate(QStringLiteral("Modelo"), path, QString(), QString(), {}));
        text = path;
    }

    QSharedPointer<PdmvDisplay> second = make(1, text, &error);
    QVERIFY2(second, qPrintable(error));
    for (int w = 0; w < wellCount; ++w) {
        QSharedPointer<PdmvTrack> track;
        PdmvLogTrack *log = tstLogOf(logTracks(second.data(), w), curveOf(w), &track);
        QVERIFY(log);
        held << track;
        QCOMPARE(tstStyleLines(second->styleManager()->curveStyle(curveOf(w), track), dimensions), styled.at(w));
        double low = 0, high = 0;
        // The limits are also read from the axis itself, since the style lines only tell what is
        // stored.
        log->yAxe(position)->limits(&low, &high);
        QVERIFY(!log->yAxe(position)->autoMode());
        QCOMPARE(low, 20.0);
        QCOMPARE(high, 140.0);
    }
    const QImage after = render(1);
    // And, laid out as the first was, it writes the template it was made from.
    QString again;
    if (multiWell) {
        QVERIFY(qobject_cast<PdmvMultiWellDisplay *>(second.data())
                    ->writeTemplateToText(&again, 0, QStringLiteral("Modelo"), QString(), QString(), {}));
        QCOMPARE(again, text);
    } else {
        const QString path = m_dir.filePath(QStringLiteral("again.lua"));
        QVERIFY(qobject_cast<PdmvWellDisplay *>(second.data())
                    ->saveTemplate(QStringLiteral("Modelo"), path, QString(), QString(), {}));
        QFile a(path), b(text);
        QVERIFY(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(a.readAll()), QString::fromUtf8(b.readAll()));
    }
    // In a 700 by 500 picture the accepted 0.001 is 350 pixels.
    const double fraction = tstDifferingFraction(before, after);
    // Saved before the check below, because a failing QVERIFY2 returns at once.
    if (fraction > 0.001 || qEnvironmentVariableIsSet("ZORNA_KEEP_RENDERS")) {
        before.save(QStringLiteral("templateStyles.before.png"));
        after.save(QStringLiteral("templateStyles.after.png"));
    }
    QVERIFY2(fraction <= 0.001, qPrintable(QString::number(fraction)));
    // The track wrappers go first, then the displays, while their hosts still exist; cleanup
    // removes those afterwards.
    held.clear();
    second.reset();
    first.reset();
}

// The moc file is included below because the Q_OBJECT class is declared in this source file and
// not in a header.
QTEST_MAIN(TstPdmvTemplateStyles)
#include "tst_pdmvTemplateStyles.moc"
