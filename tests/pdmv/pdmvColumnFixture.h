#ifndef PDMVCOLUMNFIXTURE_H
#define PDMVCOLUMNFIXTURE_H
// A well with catalogue markers and layers and the curves of the geological columns: COL-1 on
// land with rotary table and ground at sea level (every datum reads the same depth), markers
// and layers made in key order (not depth order), and interval groups of biostratigraphy, IHC
// (type, origin, sample) and lithology codes. Layer and marker styles are "fill R G B" texts,
// evaluated into real toolkit styles.
#include "markerCatalogueFixture.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "sgBrush.h"
#include "sgDefs.h"
#include "sgFont.h"
#include "sgPen.h"
#include "sgStyle.h"

#include "lithologyManager.h"

#include <QImage>
#include <QStringList>
#include <QVector>

class PdmvColumnStyles : public PdmStyleTextEvaluator
{
public:
    PdmSharedSgStyle evaluate(const QString &text) const override
    {
        const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        SgColor fill(255, 255, 255);
        if (parts.size() == 4 && parts.first() == QLatin1String("fill"))
            fill = SgColor(static_cast<unsigned char>(parts.at(1).toInt()), static_cast<unsigned char>(parts.at(2).toInt()),
                           static_cast<unsigned char>(parts.at(3).toInt()));
        return PdmSharedSgStyle(new SgStyle(new SgPen(fill, LS_CONTINUOUS, 0.4), new SgBrush(FS_SOLID, fill),
                                            new SgFont("Arial", 7, SgColor(0, 0, 0))));
    }
};

inline QString pdmvColumnFill(int r, int g, int b)
{
    return QStringLiteral("fill %1 %2 %3").arg(r).arg(g).arg(b);
}

struct PdmvColumnWell
{
    PdmvColumnWell() : project(false)
    {
        static PdmvColumnStyles styles;
        PdmStyleTextEvaluator::install(&styles);
        well = project.dm.createShared(new PdmWell(QStringLiteral("COL-1")));
        well->setIsLand(true);
        well->setRotaryTable(0.0, Unit(QStringLiteral("m")));
        well->setGroundElevation(0.0, Unit(QStringLiteral("m")));
        project.project->addWell(PdmWellHandle(well));
        project.ok = project.markers->setupComponent(project.project, &project.dm, nullptr, &project.message);
    }

    PdmMarkerManager *markers() const { return project.markers.get(); }
    PdmLayerManager *layers() const { return project.markers->layerManager(); }

    QString marker(const QString &name, const QString &type, double depth, const QMap<QString, QString> &attributes = {},
                   const QString &style = QString())
    {
        bool created = false;
        const PdmSharedMarker made = markers()->createMarker(name, type, attributes, QString(), &created, true);
        if (!style.isEmpty())
            made->setStyle(style);
        markers()->setWellDepth(made->key(), well, depth, Unit(QStringLiteral("m")), PdmDepthVisualizationMode::SeaLevel);
        return made->key();
    }

    QString layer(const QString &name, const QString &type, double top, double base, const QString &style,
                  const QMap<QString, QString> &attributes = {})
    {
        const QString topKey = marker(name + QStringLiteral("_t"), QStringLiteral("M"), top);
        const QString baseKey = marker(name + QStringLiteral("_b"), QStringLiteral("M"), base);
        bool created = false;
        const PdmSharedLayer made = layers()->createLayer(name, type, style, attributes, QString(), &created, true);
        layers()->setTopMarker(made->key(), topKey);
        layers()->setBottomMarker(made->key(), baseKey);
        return made->key();
    }

    PdmSharedSemantic semantic(const QString &tag)
    {
        PdmSemanticManager *catalogue = project.dm.semanticManager();
        PdmSharedSemantic s = catalogue->semanticByTag(tag);
        if (!s) {
            // The catalogue keeps its tags in lower case.
            s = PdmSharedSemantic(
                new PdmSemantic(tag.toUpper(), PdmSemantic::Number, tag.toLower(), false, false, 1, PdmId()));
            catalogue->addSemantic(s);
        }
        return s;
    }

    // An interval group of the well: tops, bases, and one curve per entry of columns (a text
    // curve for a list of texts, a numeric one for a list of numbers), tagged.
    PdmSharedCurveGroup intervalGroup(const QString &name, const QVector<double> &tops, const QVector<double> &bases)
    {
        PdmDataManager *dm = &project.dm;
        const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
        auto *raw = new PdmIntervalIndex(QStringLiteral("INTERVALO"), dm);
        raw->setUnit(Unit(QStringLiteral("m")));
        const PdmSharedIndex index = dm->createShared<PdmIndex>(raw);
        index->loadData(nullptr);
        group->setIndex(index, group);
        group->setWell(well);
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
        group->addRows(0, int(tops.size()), 0.0, QString());
        for (int i = 0; i < tops.size(); ++i) {
            raw->topVector()->replace(i, tops.at(i));
            raw->baseVector()->replace(i, bases.at(i));
        }
        return group;
    }

    PdmSharedTextCurve textCurve(const PdmSharedCurveGroup &group, const QString &name, const QString &tag,
                                 const QStringList &texts)
    {
        auto *raw = new PdmTextCurve(name, &project.dm);
        const PdmSharedCurve curve = project.dm.createShared<PdmCurve>(raw);
        curve->loadData(nullptr);
        raw->setNaValue(true, QStringLiteral("NA"));
        raw->setData(QVector<QString>(texts.begin(), texts.end()));
        group->addCurve(curve, group);
        if (!tag.isEmpty())
            curve->setSemantic(semantic(tag));
        return curve.objectCast<PdmTextCurve>();
    }

    PdmSharedNumericCurve numericCurve(const PdmSharedCurveGroup &group, const QString &name, const QString &tag,
                                       const QVector<double> &values)
    {
        auto *raw = new PdmNumericCurve(name, &project.dm);
        const PdmSharedCurve curve = project.dm.createShared<PdmCurve>(raw);
        curve->loadData(nullptr);
        raw->setNaValue(true, -99999.0);
        raw->setData(values);
        group->addCurve(curve, group);
        if (!tag.isEmpty())
            curve->setSemantic(semantic(tag));
        return curve.objectCast<PdmNumericCurve>();
    }

    MarkerTestProject project;
    PdmSharedWell well;
};


// The synthetic well of the column displays, over 100-400 m: 30 markers every 10 m from 105 m
// (every fifth of quality "Q"), 12 layers of 20 m between them of the types A, B and C, 11 IHC intervals
// of 10 m every 20 m from 140 m with the codes 0 to 10, lithology codes 3 (100-110 and 115-120,
// leaving a gap), 5 (120-130), then 1, 2, 4, 6, 7, 8 every 30 m and 3 again down to 400 m, and
// three biostratigraphic zones.
inline void pdmvColumnSynthetic(PdmvColumnWell &w)
{
    QStringList markerKeys;
    for (int k = 0; k < 30; ++k) {
        QMap<QString, QString> attributes;
        if (k % 5 == 0)
            attributes.insert(QStringLiteral("_sys_quality"), QStringLiteral("Q"));
        markerKeys << w.marker(QStringLiteral("M%1").arg(k + 1, 2, 10, QLatin1Char('0')), QStringLiteral("T"),
                               105 + 10 * k, attributes, pdmvColumnFill(40 * (k % 5), 0, 160 - 30 * (k % 5)));
    }
    const int fills[12][3] = {{230, 90, 90}, {90, 200, 90}, {90, 120, 230}, {230, 200, 60}, {180, 90, 200},
                              {60, 200, 200}, {240, 150, 60}, {150, 150, 150}, {120, 70, 30}, {250, 180, 200},
                              {40, 120, 60}, {200, 220, 120}};
    const char *types[3] = {"A", "B", "C"};
    // Layer k runs from marker 2k to marker 2k + 2: 105 + 20k to 125 + 20k.
    const QStringList keys = markerKeys;
    for (int k = 0; k < 12; ++k) {
        bool created = false;
        const PdmSharedLayer made =
            w.layers()->createLayer(QStringLiteral("L%1").arg(k + 1), QString::fromLatin1(types[k % 3]),
                                    pdmvColumnFill(fills[k][0], fills[k][1], fills[k][2]), {}, QString(), &created, true);
        w.layers()->setTopMarker(made->key(), keys.at(2 * k));
        w.layers()->setBottomMarker(made->key(), keys.at(2 * k + 2));
    }

    QVector<double> tops, bases;
    for (int k = 0; k < 11; ++k) {
        tops << 140 + 20 * k;
        bases << 150 + 20 * k;
    }
    const PdmSharedCurveGroup ihc = w.intervalGroup(QStringLiteral("IHC"), tops, bases);
    w.textCurve(ihc, QStringLiteral("TIPO"), QStringLiteral("IhcType"),
                {"-", "o", "o", "o", "o", "o", "g", "g", "g", "g", "g"});
    w.textCurve(ihc, QStringLiteral("ORIGEM"), QStringLiteral("IhcOrigin"),
                {"-", "-", "d", "f", "l", "l", "-", "d", "f", "l", "l"});
    w.textCurve(ihc, QStringLiteral("AMOSTRA"), QStringLiteral("IhcSample"),
                {"-", "-", "-", "-", "c", "t/l", "-", "-", "-", "c", "t/l"});

    const PdmSharedCurveGroup lito = w.intervalGroup(
        QStringLiteral("LITOLOGIA"), {100, 115, 120, 130, 160, 190, 220, 250, 280, 310},
        {110, 120, 130, 160, 190, 220, 250, 280, 310, 400});
    w.numericCurve(lito, QStringLiteral("LITO"), QStringLiteral("LithologyInternalCode"), {3, 3, 5, 1, 2, 4, 6, 7, 8, 3});

    const PdmSharedCurveGroup bio = w.intervalGroup(QStringLiteral("BIO"), {100, 180, 260}, {180, 260, 400});
    w.textCurve(bio, QStringLiteral("ZONA"), QStringLiteral("biostratigraphy"), {"N1", "N2", "N3"});
}

// The 8 lithologies of the synthetic well: 4 with the fixture's PNG patterns, 4 in colours.
inline QVector<LithologyManager::Lithology> pdmvColumnLithologies()
{
    const QString dir = QStringLiteral(ZORNA_TEST_DATA "/pdmv/patterns/");
    QVector<LithologyManager::Lithology> list;
    list.append({1, QStringLiteral("Clástica:Arenito"), QImage(dir + "dots.png"), QColor(250, 230, 120)});
    list.append({2, QStringLiteral("Siltito"), QImage(), QColor(200, 170, 120)});
    list.append({3, QStringLiteral("Carbonática:Calcário"), QImage(dir + "bricks.png"), QColor(170, 220, 250)});
    list.append({4, QStringLiteral("Marga"), QImage(), QColor(150, 200, 170)});
    list.append({5, QStringLiteral("Folhelho"), QImage(dir + "stripes.png"), QColor(120, 120, 120)});
    list.append({6, QStringLiteral("Sal"), QImage(), QColor(240, 200, 240)});
    list.append({7, QStringLiteral("Dolomito"), QImage(dir + "cross.png"), QColor(220, 255, 220)});
    list.append({8, QStringLiteral("Conglomerado"), QImage(), QColor(230, 140, 90)});
    return list;
}

#endif
