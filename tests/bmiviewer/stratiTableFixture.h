/*
 * Builds a stratigraphy group in memory, with the lithology catalogue its codes refer to. The
 * constructor sets up the catalogue first, then creates the index and curves, adds one row per
 * horizon and fills them in. Tests then change or read single curves by name through the setters
 * and getters, and stack() gives them the shared undo stack.
 */
#ifndef STRATITABLEFIXTURE_H
#define STRATITABLEFIXTURE_H

// A basin model's stratigraphy group of three layers for the table model and viewer tests.
#include "lithology.h"
#include "lithologyManager.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmuUndoManager.h"

#include <memory>

const double kNa = -99999.0;

// A stratigraphy group of three layers (four horizons) built like a model's own.
struct StratiFixture
{
    std::unique_ptr<PdmDataManager> dm = std::make_unique<PdmDataManager>();
    PdmSharedProject project = dm->createShared(new PdmProject());
    std::unique_ptr<LithologyManager> catalogue;
    PdmSharedCurveGroup group;
    PdmNumericIndex *tops = nullptr;

    // skip: a curve left out; textLithology: "Lithology" built as a text curve.
    explicit StratiFixture(const QVector<double> &index = {100.0, 1234.5678, 1500.0, 2000.0},
                           const QString &skip = QString(), bool textLithology = false)
    {
        // The lithology code semantic is registered before the catalogue is set up on the same
        // data manager.
        const PdmSharedSemantic code = dm->createShared(new PdmSemantic(
            QStringLiteral("Litologia"), PdmSemantic::Number, lithologyInternalCodeTag(), false, false, 0, PdmId()));
        dm->semanticManager()->addSemantic(code);
        catalogue = std::make_unique<LithologyManager>(dm.get());
        QString error;
        catalogue->setupComponent(project, nullptr, nullptr, QString(), true, error);
        // Codes 3 and 7 are the ones the "Lithology" curve uses below, so L1 and L3 are Arenito
        // and L2 is Folhelho.
        catalogue->addLithology(Lithology(3, -1, QStringLiteral("Clastica:Arenito"), QStringLiteral("Are"), QString(), Qt::yellow), true);
        catalogue->addLithology(Lithology(7, -1, QStringLiteral("Folhelho"), QString(), QString(), Qt::gray), true);

        group = dm->createShared(new PdmCurveGroup(QStringLiteral("Modeling_Stratigraphic_Data_A")));
        group->addObjectAttribute(QStringLiteral("Modeling::ModelName"), QStringLiteral("A"));
        tops = new PdmNumericIndex(QStringLiteral("Top"), dm.get());
        tops->setUnit(Unit(QStringLiteral("m")));
        group->setIndex(dm->createShared<PdmIndex>(tops), group, &error);
        const QStringList numeric = {"ID", "Eroded Thickness", "Deposition Age Begin", "Deposition Age End",
                                     "Erosion Age Begin", "Erosion Age End", "Lithology"};
        const QStringList text = {"Name", "Style", "Element", "Kinetics"};
        for (const QString &name : numeric + text) {
            // Leaves the curve out altogether, which gives tests a group lacking that column.
            if (name == skip)
                continue;
            PdmCurve *curve = nullptr;
            // Four curves are always text; "Lithology" joins them only when textLithology is set.
            if (text.contains(name) || (name == QLatin1String("Lithology") && textLithology)) {
                curve = new PdmTextCurve(name, dm.get());
            } else {
                auto *n = new PdmNumericCurve(name, dm.get());
                n->setNaValue(true, kNa);
                if (name == QLatin1String("Eroded Thickness"))
                    n->setUnit(Unit(QStringLiteral("m")));
                else if (name.contains(QLatin1String("Age")))
                    n->setUnit(Unit(QStringLiteral("Ma")));
                curve = n;
            }
            group->addCurve(dm->createShared<PdmCurve>(curve), group, &error);
        }
        group->loadData(&error);
        // Adds the rows before any values are set, one for each entry of index. The value lists
        // below have four entries, so an index passed in should have four as well.
        group->appendRows(int(index.size()), kNa, QString(), &error);
        PdmCurveGroupUpdateBlock block(group);
        tops->setData(index);
        setNumbers("ID", {1, 2, 3, 4});
        // Four horizons bound three layers, so the last row, "Base", has no layer data. Row 1 is
        // the only eroded layer: L2, deposited from 30 to 20 Ma, loses 50 m between 18 and 15 Ma.
        setNumbers("Eroded Thickness", {0, 50, 0, kNa});
        setNumbers("Deposition Age Begin", {10, 30, 60, kNa});
        setNumbers("Deposition Age End", {0, 20, 40, kNa});
        setNumbers("Erosion Age Begin", {kNa, 18, kNa, kNa});
        setNumbers("Erosion Age End", {kNa, 15, kNa, kNa});
        setNumbers("Lithology", {3, 7, 3, kNa});
        setTexts("Name", {"L1", "L2", "L3", "Base"});
        setTexts("Style", {"s1", "s2", "s3", ""});
        setTexts("Element", {"Selo", "Rocha Geradora", "Reservatorio", ""});
        setTexts("Kinetics", {"", "TII", "", ""});
    }

    void setNumbers(const char *name, const QVector<double> &values)
    {
        // A curve that was skipped or has the other type makes the cast null, and the call does
        // nothing. This lets the constructor set all columns without asking which exist.
        if (auto *c = qobject_cast<PdmNumericCurve *>(group->curve(QString::fromLatin1(name)).data()))
            c->setData(values);
    }
    void setTexts(const char *name, const QVector<QString> &values)
    {
        if (auto *c = qobject_cast<PdmTextCurve *>(group->curve(QString::fromLatin1(name)).data()))
            c->setData(values);
    }
    // Returns null for a curve that is absent or holds text, such as "Lithology" built with
    // textLithology.
    PdmNumericCurve *numbers(const char *name) const
    {
        return qobject_cast<PdmNumericCurve *>(group->curve(QString::fromLatin1(name)).data());
    }
    PdmTextCurve *texts(const char *name) const
    {
        return qobject_cast<PdmTextCurve *>(group->curve(QString::fromLatin1(name)).data());
    }
};

inline PdmuUndoStack *stack()
{
    return PdmuUndoManager::instance()->undoStack();
}

#endif
