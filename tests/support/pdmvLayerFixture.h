#ifndef PDMVLAYERFIXTURE_H
#define PDMVLAYERFIXTURE_H

// Layers with real toolkit styles for the display tests, over the in-memory marker and layer
// catalogue: a style text "solid R G B" gives a solid brush of that colour, "pattern W H P..."
// a brush with a W x H pattern of the 0xAARRGGBB pixels P (hexadecimal). And a curve group on
// well W1 of that catalogue: an index in m measured below sea level and a curve "GR".
// Header only: it needs the data model and the toolkit, which the support library does not link.

#include "markerCatalogueFixture.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "sgBrush.h"
#include "sgPattern.h"
#include "sgPen.h"
#include "sgStyle.h"

#include <QStringList>
#include <QVector>

#include <functional>

class PdmvLayerStyleEvaluator : public PdmStyleTextEvaluator
{
public:
    PdmSharedSgStyle evaluate(const QString &text) const override
    {
        const QStringList parts = text.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        SgBrush *brush = nullptr;
        if (parts.size() == 4 && parts.at(0) == QLatin1String("solid")) {
            brush = new SgBrush(FS_SOLID, SgColor(uchar(parts.at(1).toInt()), uchar(parts.at(2).toInt()),
                                                  uchar(parts.at(3).toInt())));
        } else if (parts.size() >= 3 && parts.at(0) == QLatin1String("pattern")) {
            const int w = parts.at(1).toInt(), h = parts.at(2).toInt();
            if (w < 0 || h < 0 || parts.size() != 3 + w * h)
                return PdmSharedSgStyle();
            auto *pixels = new quint32[size_t(qMax(1, w * h))];
            for (int i = 0; i < w * h; ++i)
                pixels[i] = parts.at(3 + i).toUInt(nullptr, 16);
            brush = new SgBrush(new SgPattern("p", w, h, pixels, true), true);
            brush->setFillStyle(FS_PATTERN);
        } else {
            return PdmSharedSgStyle();
        }
        return PdmSharedSgStyle(new SgStyle(new SgPen(), brush, nullptr));
    }
};

inline void pdmvLayerInstallEvaluator()
{
    static PdmvLayerStyleEvaluator evaluator;
    PdmStyleTextEvaluator::install(&evaluator);
}

// A layer of type between two new markers, top and base in m below sea level on W1.
inline QString pdmvAddLayer(MarkerTestProject *p, const QString &name, const QString &type, double top,
                            double base, const QString &style)
{
    const QString topKey = p->marker(name + QStringLiteral("_t"), QStringLiteral("M"), top);
    const QString baseKey = p->marker(name + QStringLiteral("_b"), QStringLiteral("M"), base);
    bool created = false;
    const PdmSharedLayer made = p->layers()->createLayer(name, type, style, {}, QString(), &created, true);
    p->layers()->setTopMarker(made->key(), topKey);
    p->layers()->setBottomMarker(made->key(), baseKey);
    return made->key();
}

struct PdmvLayerWell
{
    PdmSharedCurveGroup group;
    PdmSharedNumericIndex index;
    PdmSharedNumericCurve gr;
};

// Rows from top step by step, depths below sea level; GR given by value.
inline PdmvLayerWell pdmvLayerWell(MarkerTestProject *p, int rows, double top, double step,
                                   const std::function<double(double)> &value)
{
    PdmvLayerWell w;
    PdmDataManager *dm = &p->dm;
    const Unit metres(QStringLiteral("m"));
    auto *group = new PdmCurveGroup(QStringLiteral("RUN1"));
    group->setId(PdmTakeTemporaryId());
    w.group = dm->createShared(group);
    w.group->setWell(p->w1);
    p->w1->addCurveGroup(PdmCurveGroupHandle(w.group), p->w1);
    auto *index = new PdmNumericIndex(QStringLiteral("DEPT"), dm);
    index->setId(PdmTakeTemporaryId());
    w.index = dm->createShared(index);
    w.index->loadData();
    w.index->setUnit(metres);
    QVector<double> depths(rows), values(rows);
    for (int r = 0; r < rows; ++r) {
        depths[r] = top + r * step;
        values[r] = value(depths[r]);
    }
    w.index->setData(depths);
    w.index->setMeasureDatum(PdmIndex::MeanSeaLevelDatum);
    w.group->setIndex(w.index, w.group);
    auto *gr = new PdmNumericCurve(QStringLiteral("GR"), dm);
    gr->setId(PdmTakeTemporaryId());
    w.gr = dm->createShared(gr);
    w.gr->loadData();
    w.gr->setUnit(Unit(QStringLiteral("gAPI")));
    w.gr->setNaValue(true, PdmDefaultNaValue);
    w.gr->setData(values);
    w.group->addCurve(w.gr, w.group);
    return w;
}

#endif
