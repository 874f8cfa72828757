// The wells and the viewer of the multi-well viewer tests, over the project-tree fixture.
#ifndef MULTIWELLFIXTURE_H
#define MULTIWELLFIXTURE_H

#include "projectTreeFixture.h"

#include "displayViewerMultiWellWidget.h"
#include "pdmProject.h"

#include <memory>

// W3: a depth track and the logs GR and RHOB, added to the project.
inline PdmSharedWell multiWellFixtureW3(ProjectTreeFixture *f)
{
    const PdmSharedWell w3 = f->dm->createShared(new PdmWell(QStringLiteral("W3")));
    const PdmSharedCurveGroup run =
        projectTreeFixtureGroup(f->dm, w3, QStringLiteral("RUN1"), PdmIndex::NumericKind, 1100, 1900, 1, f->depth);
    projectTreeFixtureNumericCurves(f->dm, run, {QStringLiteral("GR"), QStringLiteral("RHOB")}, QStringLiteral("gAPI"));
    f->root->addWell(PdmWellHandle(w3));
    return w3;
}

// A well of many curves in one run (a LIS or LAS well of a hundred channels is this wide).
inline PdmSharedWell multiWellFixtureWide(ProjectTreeFixture *f, const QString &name, int curves)
{
    const PdmSharedWell wide = f->dm->createShared(new PdmWell(name));
    const PdmSharedCurveGroup run =
        projectTreeFixtureGroup(f->dm, wide, QStringLiteral("RUN1"), PdmIndex::NumericKind, 1000, 1500, 1, f->depth);
    QStringList names;
    for (int i = 1; i <= curves; ++i)
        names << QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0'));
    projectTreeFixtureNumericCurves(f->dm, run, names, QStringLiteral("gAPI"));
    f->root->addWell(PdmWellHandle(wide));
    return wide;
}

// Every curve of the wells, in the order of their groups: chosen, they give the tracks of wells
// with nothing chosen, less the marker and layer columns.
inline QList<PdmSharedCurve> multiWellFixtureAllCurves(const QList<PdmSharedWell> &wells)
{
    QList<PdmSharedCurve> curves;
    for (const PdmSharedWell &well : wells) {
        for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
            if (const PdmSharedCurveGroup group = well->curveGroup(handle.id()))
                curves << group->curveList();
        }
    }
    return curves;
}

// The viewer of the wells, without marker or lithology manager.
inline std::unique_ptr<DisplayViewerMultiWellWidget> multiWellFixtureViewer(ProjectTreeFixture *f,
                                                                            const QList<PdmSharedWell> &wells,
                                                                            const QVariantMap &state = QVariantMap(),
                                                                            const QList<PdmSharedCurve> &curves = {})
{
    return std::make_unique<DisplayViewerMultiWellWidget>(f->root, f->dm, f->project->imageManager(), nullptr, nullptr,
                                                          QString(), wells, QList<PdmSharedSection>(), curves,
                                                          DisplayViewerMultiWellWidget::WellEntries(),
                                                          DisplayViewerMultiWellWidget::WellEntries(), state);
}

#endif
