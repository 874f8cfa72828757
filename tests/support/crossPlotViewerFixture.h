#ifndef CROSSPLOTVIEWERFIXTURE_H
#define CROSSPLOTVIEWERFIXTURE_H

// An open project of three wells for the cross-plot viewer and its kinds: each well has the group
// "RUN1" (depths 1000..1009 m) with the numeric curves RHOB and NPHI and the text curve LITH
// (W1 also the two-dimensional PERM);
// W1 and W2 also have the group "DEEP" with RHOB alone, and W3 has no NPHI.

#include "project.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmWorkObject.h"

#include <QList>
#include <QVector>

#include <memory>

struct CrossPlotViewerFixture
{
    std::unique_ptr<Project> project{new Project(nullptr, nullptr)};
    PdmDataManager *dm = project->dataManager();
    PdmSharedProject root;
    QList<PdmSharedWell> wells;
    QList<PdmSharedCurveGroup> groups;
    PdmSharedCurveGroup deep, deep2;

    CrossPlotViewerFixture()
    {
        root = dm->createShared(new PdmProject(PdmId()));
        root->setName(QStringLiteral("Campo"));
        project->setProject(root);
        const PdmSharedSemantic depth = semantic(QStringLiteral("Profundidade"), QStringLiteral("depth"));
        const PdmSharedSemantic density = semantic(QStringLiteral("Densidade"), QStringLiteral("density"));
        for (int w = 0; w < 3; ++w) {
            const PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("W%1").arg(w + 1)));
            root->addWell(PdmWellHandle(well));
            wells << well;
            QVector<double> depths, rhob, nphi;
            for (int i = 0; i < 10; ++i) {
                depths << 1000 + i;
                rhob << 2.0 + 0.05 * i + 0.1 * w;
                nphi << 0.40 - 0.03 * i;
            }
            const PdmSharedCurveGroup group = addGroup(well, QStringLiteral("RUN1"), depths, depth);
            groups << group;
            numeric(group, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), rhob)->setSemantic(density);
            if (w < 2)
                numeric(group, QStringLiteral("NPHI"), QStringLiteral("m3/m3"), nphi);
            auto *lith = new PdmTextCurve(QStringLiteral("LITH"), dm);
            const PdmSharedCurve text = dm->createShared<PdmCurve>(lith);
            text->loadData(nullptr);
            group->addCurve(text, group);
            if (w == 0) {
                auto *perm = new PdmMultipleNumericCurve(2, QStringLiteral("PERM"), dm);
                perm->setUnit(0, Unit(QStringLiteral("mD")));
                perm->setUnit(1, Unit(QStringLiteral("mD")));
                const PdmSharedCurve multiple = dm->createShared<PdmCurve>(perm);
                multiple->loadData(nullptr);
                group->addCurve(multiple, group);
            }
        }
        deep = addGroup(wells.at(0), QStringLiteral("DEEP"), {2000, 2001, 2002}, depth);
        numeric(deep, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), {2.5, 2.6, 2.7});
        deep2 = addGroup(wells.at(1), QStringLiteral("DEEP"), {2000, 2001, 2002}, depth);
        numeric(deep2, QStringLiteral("RHOB"), QStringLiteral("g/cm3"), {2.4, 2.5, 2.6});
    }

    PdmSharedSemantic semantic(const QString &name, const QString &tag)
    {
        PdmSharedSemantic found = dm->semanticManager()->semanticByTag(tag);
        if (!found) {
            found = dm->createShared(new PdmSemantic(name, PdmSemantic::Number, tag, false, false, 1, PdmId()));
            dm->semanticManager()->addSemantic(found);
        }
        return found;
    }

    PdmSharedCurveGroup addGroup(const PdmSharedWell &well, const QString &name, const QVector<double> &depths,
                                 const PdmSharedSemantic &semantic)
    {
        const PdmSharedCurveGroup group = dm->createShared(new PdmCurveGroup(name));
        auto *raw = new PdmNumericIndex(QStringLiteral("DEPT"), dm);
        const PdmSharedIndex index = dm->createShared<PdmIndex>(raw);
        index->loadData(nullptr);
        raw->setUnit(Unit(QStringLiteral("m")));
        raw->setData(depths);
        index->setSemantic(semantic);
        group->setIndex(index, group);
        well->addCurveGroup(PdmCurveGroupHandle(group), well);
        return group;
    }

    PdmSharedCurve numeric(const PdmSharedCurveGroup &group, const QString &name, const QString &unit,
                           const QVector<double> &values)
    {
        auto *raw = new PdmNumericCurve(name, dm);
        const PdmSharedCurve curve = dm->createShared<PdmCurve>(raw);
        curve->loadData(nullptr);
        raw->setUnit(Unit(unit));
        raw->setData(values);
        group->addCurve(curve, group);
        return curve;
    }

    PdmSharedCurve curve(int well, const QString &name) const { return groups.at(well)->curve(name); }
    PdmSharedConstWorkCurve work(int well, const QString &name) const
    {
        return PdmConstWorkCurve::create(curve(well, name));
    }
};

#endif
