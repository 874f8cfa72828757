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
            s = PdmSharedSemantic(new PdmSemantic(tag.toUpper(), PdmSemantic::Number, tag, false, false, 1, PdmId()));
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

#endif
