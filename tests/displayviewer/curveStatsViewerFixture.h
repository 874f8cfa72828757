#ifndef CURVESTATSVIEWERFIXTURE_H
#define CURVESTATSVIEWERFIXTURE_H

// What the statistics chart viewers' tests share: a group of curves in a well, and the display
// script of the charts in a folder of the test's own.
#include "markerCatalogueFixture.h"
#include "markerStyleTextEvaluator.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmvInit.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The marker fixture's stand-in styles are no toolkit objects, and the box plot draws a box in
// its layer's style: while one of these lives, style texts are read for real.
class CurveStatsRealStyles
{
public:
    CurveStatsRealStyles() : m_previous(PdmStyleTextEvaluator::installed()) { PdmStyleTextEvaluator::install(&m_evaluator); }
    ~CurveStatsRealStyles() { PdmStyleTextEvaluator::install(m_previous); }
    CurveStatsRealStyles(const CurveStatsRealStyles &) = delete;
    CurveStatsRealStyles &operator=(const CurveStatsRealStyles &) = delete;

private:
    MarkerStyleTextEvaluator m_evaluator;
    const PdmStyleTextEvaluator *m_previous;
};

// A group of rows every 10 m from 1000 m (in ft when asked, or numbered rows for an empty
// unit) with the curves named with their units ("GR:gAPI"), reading 1, 2, 3...
inline PdmSharedCurveGroup curveStatsTestGroup(MarkerTestProject &p, const PdmSharedWell &well,
                                               const QStringList &specs, QList<PdmSharedCurve> *curves,
                                               int rows = 11, const QString &indexUnit = QStringLiteral("m"))
{
    PdmSharedCurveGroup group = p.dm.createShared(new PdmCurveGroup(QStringLiteral("RUN1")));
    PdmNumericIndex *numeric = nullptr;
    PdmSharedIndex index;
    if (indexUnit.isEmpty()) {
        index = p.dm.createShared<PdmIndex>(new PdmSequentialIndex(QStringLiteral("ROW"), PdmId()));
    } else {
        numeric = new PdmNumericIndex(QStringLiteral("DEPT"), &p.dm);
        index = p.dm.createShared<PdmIndex>(numeric);
        numeric->setUnit(Unit(indexUnit));
    }
    index->loadData(nullptr);
    group->setIndex(index, group);
    well->addCurveGroup(PdmCurveGroupHandle(group), well);
    for (const QString &spec : specs) {
        auto *raw = new PdmNumericCurve(spec.section(QLatin1Char(':'), 0, 0), &p.dm);
        PdmSharedCurve curve = p.dm.createShared<PdmCurve>(raw);
        if (curve->id().isNull())
            curve->setId(PdmTakeTemporaryId());
        curve->loadData(nullptr);
        raw->setUnit(Unit(spec.section(QLatin1Char(':'), 1)));
        group->addCurve(curve, group);
        *curves << curve;
    }
    group->addRows(0, rows, 1.0, QString());
    const double scale = indexUnit == QLatin1String("ft") ? 1.0 / 0.3048 : 1.0;
    for (int row = 0; row < rows; ++row) {
        if (numeric)
            numeric->dataVector()->replace(row, (1000.0 + 10.0 * row) * scale);
        for (PdmSharedCurve &curve : *curves)
            static_cast<PdmNumericCurve *>(curve.data())->replace(row, 1.0 + row);
    }
    return group;
}

// The charts' display script, rewritten at will; the framework reads it from this folder.
class CurveStatsScriptDir
{
public:
    bool isValid() const { return m_dir.isValid(); }
    void write(const QByteArray &text)
    {
        QFile file(m_dir.filePath(QStringLiteral("displayFunctions.lua")));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();
        QString message;
        QVERIFY2(PdmvInit(m_dir.path(), &message), qPrintable(message));
    }

private:
    QTemporaryDir m_dir;
};

#endif
