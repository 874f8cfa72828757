#ifndef PDMXUOPSFIXTURE_H
#define PDMXUOPSFIXTURE_H

// A small project for the curve operations: wells with or without a complete datum, groups
// over a numeric index in a chosen unit, and curves of every kind with given values. The free
// functions below give the shapes of real well data to any data manager (the dialogs' tests
// use a Project's): complete datums, depths stored upward, lithology-code curves.

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmData.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmWell.h"
#include "pdmWellGeometry.h"
#include "pdmWorkObject.h"
#include "unit.h"
#include "platformOwnedPtr.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QVector>

#include <memory>

// A complete vertical datum of a well at sea: rotary table and water depth in metres. Two
// wells with different rotary tables compare at sea level with a shift between them.
void pdmxuOpsCompleteDatum(const PdmSharedWell &well, double rotaryTable = 25.0, double waterDepth = 100.0);

// Depths measured from the rotary table, as logs are: with complete datums they compare at sea
// level. Only an index of depths (a semantic of tag "depth") measured from a datum is shifted.
void pdmxuOpsFromRotaryTable(const PdmSharedCurveGroup &group, const PdmSharedSemantic &depth);

// count depths from deepest up every step: the order of a log recorded while the tool is
// pulled out of the well (the index stored upward, depths decreasing).
QVector<double> pdmxuOpsUpwardDepths(double deepest, double step, int count);

// The null of well-log files. Logs often end (or start) with a row whose depth is the null:
// that row has no depth. The index keeps it as its NA value.
constexpr double pdmxuOpsNullDepth = -999.25;

// The shape of such an index: depths ascending or stored upward, and the row without a depth
// first or last. Built from depths and values given by increasing depth.
struct PdmxuOpsNullEnd
{
    bool upward = false;
    bool nullFirst = false;

    QString name() const;
    // byDepth in the shape's row order, with nullRow at the row without a depth.
    QVector<double> rows(const QVector<double> &byDepth, double nullRow) const;
    // The depths themselves: the null row holds the null.
    QVector<double> depths(const QVector<double> &ascending) const { return rows(ascending, pdmxuOpsNullDepth); }
};

// The four shapes, for tables of cases.
QList<PdmxuOpsNullEnd> pdmxuOpsNullEnds();

// An interval index [100,101], [101,102], [102,103] m (values 10, 20, 30) with one row without a
// depth (value 999): its top, its base or both the null ([null, 101.5], [101.5, null] or
// [null, null]), first or last. Tops and bases keep the null as their NA value.
struct PdmxuOpsNullInterval
{
    enum Which { NullTop = 1, NullBase = 2, NullBoth = 3 };
    int which = NullTop;
    bool nullFirst = false;

    QString name() const;
    // byRow (three values of the intervals) with nullRow at the row without a depth.
    QVector<double> rows(const QVector<double> &byRow, double nullRow) const;
    QVector<double> tops() const { return rows({100, 101, 102}, which & NullTop ? pdmxuOpsNullDepth : 101.5); }
    QVector<double> bases() const { return rows({101, 102, 103}, which & NullBase ? pdmxuOpsNullDepth : 101.5); }
    QVector<double> values() const { return rows({10, 20, 30}, 999); }
};

// The six shapes, for tables of cases.
QList<PdmxuOpsNullInterval> pdmxuOpsNullIntervals();

// The mapping attributes a lithology-code curve carries: the mapping that made it and the
// identity of the curve it was mapped from.
QString pdmxuOpsMappingName();
QString pdmxuOpsOriginalCurve();

// The semantic of lithology-code curves (tag "lithologyinternalcode").
PdmSharedSemantic pdmxuOpsLithologySemantic(PdmDataManager *dm);

// Makes a numeric curve a lithology-code curve as the lithology mapping leaves it: no unit,
// the codes' semantic, the mapping attributes.
void pdmxuOpsMakeLithologyCodes(const PdmSharedCurve &curve, const PdmSharedSemantic &semantic);

// True when curve carries the fixture's mapping attributes.
bool pdmxuOpsHasMapping(const PdmSharedCurve &curve);

// A survey (measured depths in m, inclinations and azimuths in degrees) in a group "SURVEY" of
// the well as its trajectory, with the vertical geometry computed from it; false, with the
// message, when that fails.
bool pdmxuOpsSurvey(PdmDataManager *dm, const PdmSharedWell &w, const QVector<double> &md,
                    const QVector<double> &inc, const QVector<double> &azi, QString *error);

struct PdmxuOpsFixture
{
    OwnedPtr<PdmDataManager> dm{new PdmDataManager()};
    PdmSharedProject project = dm->createShared(new PdmProject());

    PdmSharedWell well(const QString &name, bool datumComplete = false, double rotaryTable = 25.0);

    // With nullDepths the index's NA value is the null (-999.25): rows holding it have no depth.
    PdmSharedCurveGroup group(const PdmSharedWell &w, const QString &name, const QVector<double> &depths,
                              const QString &unit = QStringLiteral("m"), bool nullDepths = false);

    // An interval index of tops and bases; with nullDepths both keep the null (-999.25) as NA.
    PdmSharedCurveGroup intervalGroup(const PdmSharedWell &w, const QString &name, const QVector<double> &tops,
                                      const QVector<double> &bases, const QString &unit = QStringLiteral("m"),
                                      bool nullDepths = false);

    bool survey(const PdmSharedWell &w, const QVector<double> &md, const QVector<double> &inc,
                const QVector<double> &azi, QString *error);

    // A logged group of a well with a complete datum: depths from the rotary table.
    PdmSharedCurveGroup logged(const PdmSharedWell &w, const QString &name, const QVector<double> &depths);

    static PdmNumericIndex *numericIndex(const PdmSharedCurveGroup &g);

    PdmSharedNumericCurve numeric(const PdmSharedCurveGroup &g, const QString &name, const QVector<double> &values,
                                  const QString &unit = QString(), bool hasNa = false, double na = -999.25);

    PdmSharedTextCurve text(const PdmSharedCurveGroup &g, const QString &name, const QVector<QString> &values,
                            bool hasNa = false, const QString &na = QString());

    PdmSharedMultipleNumericCurve multiple(const PdmSharedCurveGroup &g, const QString &name,
                                           const QVector<QVector<double>> &dimensions,
                                           const QStringList &units = QStringList());

    PdmSharedScriptedNumericCurve scripted(const PdmSharedCurveGroup &g, const QString &name,
                                           const PdmScriptSymbolMap &symbols, const QString &unit = QString());

    // A lithology-code curve with its mapping attributes (NA -99999, as the mapping makes it).
    PdmSharedNumericCurve lithologyCodes(const PdmSharedCurveGroup &g, const QString &name,
                                         const QVector<double> &codes);

    // One semantic per tag, made on first use.
    PdmSharedSemantic semantic(const QString &tag);
    QMap<QString, PdmSharedSemantic> semantics;
};

QVector<double> pdmxuOpsValues(const PdmSharedCurve &curve, int dimension = 0);

#endif
