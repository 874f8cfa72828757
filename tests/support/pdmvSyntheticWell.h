#ifndef PDMVSYNTHETICWELL_H
#define PDMVSYNTHETICWELL_H

// The synthetic well of the display tests: a land well (RT 30 m, GE 10 m) with one run of
// 0–3000 m at 0.1524 m measured from the rotary table. GR (gAPI) is NA from 1500 to 1520 m;
// RHOB (g/cm3), NPHI (v/v), a three-dimension resistivity "RES" (ohm.m, the third dimension
// unnamed) and a scripted "VSH" = (GR - 20) / 100. With masks, RHOB rows from 1200 to 1210 m
// are flagged invalid and the index rows from 2500 to 2510 m too.
// Header only: it needs the data model, which the support library does not link.

#include "pdm.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmVector.h"
#include "pdmWell.h"
#include "unit.h"
#include "platformOwnedPtr.h"

#include <QMap>
#include <QString>
#include <QVector>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

struct PdmvTstWellOptions
{
    int rows = 19686;
    double top = 0.0;
    double step = 0.1524;
    bool masks = false;
    bool scripted = true;
};

struct PdmvTstWell
{
    OwnedPtr<PdmDataManager> dm;
    PdmSharedWell well;
    PdmSharedCurveGroup group;
    PdmSharedNumericIndex index;
    PdmSharedNumericCurve gr;
    PdmSharedNumericCurve rhob;
    PdmSharedNumericCurve nphi;
    PdmSharedMultipleNumericCurve res;
    PdmSharedScriptedNumericCurve vsh;
    QMap<QString, PdmSharedSemantic> semantics;

    double depth(int row) const { return index->dataVector()->value(row); }
    // The first row at or below depth.
    int rowAt(double depthValue) const { return index->find(depthValue, PdmIndex::FindNext); }
};

inline double pdmvTstGr(double depth)
{
    return 70.0 + 40.0 * std::sin(depth / 50.0);
}
inline double pdmvTstRhob(double depth)
{
    return 2.35 + 0.2 * std::sin(depth / 80.0);
}
inline double pdmvTstNphi(double depth)
{
    return 0.25 + 0.1 * std::cos(depth / 60.0);
}
inline double pdmvTstRes(int dimension, double depth)
{
    return 10.0 * (dimension + 1) + 5.0 * std::sin(depth / (40.0 + 10.0 * dimension));
}
inline bool pdmvTstGrGap(double depth)
{
    return depth >= 1500.0 && depth <= 1520.0;
}

// Registers a new object under the next temporary identity, as objects made outside a project.
template <class T>
QSharedPointer<T> pdmvTstShared(PdmvTstWell *w, T *object)
{
    object->setId(PdmTakeTemporaryId());
    return w->dm->createShared(object);
}

// The semantic of tag, made once per well and registered with its catalogue.
PdmSharedSemantic pdmvTstSemantic(PdmvTstWell *w, const QString &tag);

// A numeric curve of the well's run with a value per row; NA (-99999) where na says so.
// Values (NA where na says so), unit and semantic of a new curve, which joins the well's group.
PdmSharedNumericCurve pdmvTstFillNumeric(PdmvTstWell *w, const PdmSharedNumericCurve &curve, const QString &unit,
                                         const QString &tag, const std::function<double(double)> &value,
                                         const std::function<bool(double)> &na);

PdmSharedNumericCurve pdmvTstAddNumeric(PdmvTstWell *w, const QString &name, const QString &unit,
                                        const QString &tag, const std::function<double(double)> &value,
                                        const std::function<bool(double)> &na = nullptr);

// A curve as a project keeps it: under a persistent identity, so that its styles are stored.
PdmSharedNumericCurve pdmvTstAddStoredNumeric(PdmvTstWell *w, const QString &name, const QString &unit,
                                              const std::function<double(double)> &value);

PdmvTstWell pdmvTstMakeWell(const PdmvTstWellOptions &options = PdmvTstWellOptions());

// Wells side by side for the multi-well displays: W1..Wn, the i-th starting step * i below the
// first, all answered by the first well's data manager (as a project's answers for its wells).
struct PdmvTstPanelOptions
{
    int wells = 3;
    double top = 1000.0;
    double topStep = 50.0;
    PdmvTstWellOptions well;
};

std::vector<PdmvTstWell> pdmvTstMakePanel(const PdmvTstPanelOptions &options);

#endif
