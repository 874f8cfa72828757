#ifndef MARKERCATALOGUEFIXTURE_H
#define MARKERCATALOGUEFIXTURE_H

// An in-memory project for the marker and layer catalogue: W1 on land with its rotary table
// 30 m above sea level (datum complete), W2 offshore (rotary table 25 m, water 100 m), W3
// without datum. A stand-in style evaluator gives a style for any text that builds one.

#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "pdmMarkerNoticeSink.h"
#include "pdmProject.h"
#include "pdmStyleTextEvaluator.h"
#include "pdmWell.h"
#include "pdmxuOpsFixture.h"
#include "unit.h"
#include "zornaTestUnits.h"
#include "platformOwnedPtr.h"

#include <QObject>
#include <QStringList>
#include <QTest>
#include <QVector>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>

// No toolkit below the model: the stand-in only tells whether a text would give a style.
class MarkerTestStyleEvaluator : public PdmStyleTextEvaluator
{
public:
    PdmSharedSgStyle evaluate(const QString &text) const override
    {
        if (!text.contains(QLatin1String("SgStyle:new")) || text.contains(QLatin1String("error(")))
            return PdmSharedSgStyle();
        return PdmSharedSgStyle(reinterpret_cast<SgStyle *>(new char),
                                [](SgStyle *style) { delete reinterpret_cast<char *>(style); });
    }
};

// The notices the catalogue shows, as "identifier|title|text".
class MarkerNoticeRecorder : public PdmMarkerNoticeSink
{
public:
    void information(const QString &identifier, const QString &title, const QString &text) override
    {
        shown << identifier + QLatin1Char('|') + title + QLatin1Char('|') + text;
    }
    QStringList shown;
};

void markerTestInstallEvaluator();

PdmSharedWell markerTestWell(PdmDataManager *dm, const QString &name, int kind);

// A run of logs of the well, its depths stored upward from 1500 m, measured from the datum kind
// (256: the user's, placed by the user offset); its index.
PdmNumericIndex *markerTestLogRun(PdmDataManager *dm, const PdmSharedWell &well, int datum,
                                  double userOffset = 0.0,
                                  const Unit &offsetUnit = Unit(QStringLiteral("m")));

// Rows of a table test over W1's logs as measured: the datum kind the logs are measured from
// (256: the user's, its offset below sea level, in m), and where a top 1040 m below sea level
// meets them. W1's ground is 25 m above sea level.
void markerTestMeasuredLogRows();

// Rows of a table test that reads the depths of one well's objects in one pass against the
// answers per object: the well (1 to 3 as in the project below, 0: none), the unit, the datum
// kind and whether vertical, and count, how many objects the test's catalogue gives, one per
// row in this order.
void markerTestWellReadRows(const std::array<int, 10> &counts);

// Puts the index on those logs' datum.
void markerTestSetLogDatum(const PdmSharedIndex &index, int datum, double userOffset);

struct MarkerTestProject
{
    explicit MarkerTestProject(bool setup = true);
    ~MarkerTestProject()
    {
        // The manager goes before the model it keeps its tables in.
        markers.reset();
    }

    PdmLayerManager *layers() const { return markers->layerManager(); }

    // A marker of one type with depths in m below sea level per well (null depth: none).
    QString marker(const QString &name, const QString &type, double d1, double d2 = qQNaN());

    // A layer between two new markers named after it.
    QString layer(const QString &name, const QString &type, double top, double base,
                  double top2 = qQNaN(), double base2 = qQNaN());

    PdmDataManager dm;
    PdmSharedProject project;
    PdmSharedWell w1;
    PdmSharedWell w2;
    PdmSharedWell w3;
    OwnedPtr<PdmMarkerManager> markers;
    bool ok = false;
    QString message;
};

// A survey (m, degrees) and the vertical depth at a measured depth by minimum curvature over it
// (vertical depth 0 at the first station), a depth between two stations reached with the angles
// taken linearly in measured depth (exact for a constant build at a constant azimuth); error:
// why the survey could not be made.
struct MarkerTestSurvey
{
    QVector<double> md, inc, azi;
    QString error;

    double tvd(double at) const;
};

// W1 deviated: its logs measured from its rotary table (30 m above sea level, ground 25 m), and
// its trajectory kicking off at 300 m and building 2° every 30 m to 60° (azimuth 45°) to 1500 m.
MarkerTestSurvey markerTestDeviate(MarkerTestProject &p);

// A row of markerTestWellReadRows, fetched, over a project whose W1 is deviated: the well read
// (null for none), its unit and mode, and the count the row expects.
struct MarkerTestWellRead
{
    MarkerTestWellRead();
    PdmDepthVisualizationMode mode() const { return PdmDepthVisualizationMode(datum, vertical); }
    // Whether the project and the deviation were made.
    bool ok() const { return p.ok && survey.error.isEmpty(); }

    MarkerTestProject p;
    MarkerTestSurvey survey;
    PdmSharedWell w;
    Unit unit;
    int datum = 0;
    bool vertical = false;
    int count = 0;
};

// The same double to the bit.
bool markerTestSameBits(double a, double b);

// The catalogue's signals (and those of objects added with watch), in emission order, as
// "name(arg,arg)".
class MarkerSignalRecorder : public QObject
{
public:
    explicit MarkerSignalRecorder(PdmMarkerManagerBase *m);

    void watch(PdmMarkerBaseObject *object);

    QStringList take();

    QStringList names;

private:
    template <class Source, class Signal>
    void one(Source *source, Signal signal, const char *name)
    {
        const QString label = QString::fromLatin1(name);
        connect(source, signal, this, [this, label](const QString &a) { names << label + QLatin1Char('(') + a + QLatin1Char(')'); });
    }
    template <class Source, class Signal>
    void two(Source *source, Signal signal, const char *name)
    {
        const QString label = QString::fromLatin1(name);
        connect(source, signal, this, [this, label](const QString &a, const QString &b) {
            names << label + QLatin1Char('(') + a + QLatin1Char(',') + b + QLatin1Char(')');
        });
    }
};

#endif
