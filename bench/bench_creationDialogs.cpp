// The creation dialogs' costs: the vertical geometry of a 50,000-station survey through the data
// model's computation against a plain minimum-curvature loop over the same arrays (same run);
// the data chooser opened on 2,000 wells x 10 groups x 30 curves behind a database bridge (no
// well's groups built), and a well's first opening in it. Best of a few rounds. The vertical
// depths, northings and eastings are compared with the loop's, the chooser's rows with the
// wells and groups made (exit 1 on a difference).

#include "benchOutputB.h"
#include "benchTiming.h"
#include "projectTreeFixture.h"
#include "zornaTestUnits.h"

#include "pdmWellGeometry.h"
#include "pdmuUndoManager.h"
#include "selectDataDlg.h"

#include <QApplication>
#include <QTreeView>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Every array of the survey has this length, so the last station has index 49,999, which the timed
// reading of the final depth relies on.
const int kStations = 50000;

// The three arrays run in parallel: entry k of each belongs to station k. plainLoop takes its
// count from md alone, so inc and az must be at least as long.
struct BenchSurvey
{
    std::vector<double> md, inc, az;
};

// Builds the same survey on each call, with no random input, so times and depths can be compared
// between runs.
BenchSurvey benchSurvey()
{
    BenchSurvey s;
    for (int k = 0; k < kStations; ++k) {
        // Measured depth goes from 100 in equal steps of 2, so no interval has zero length.
        s.md.push_back(100.0 + 2.0 * k);
        // The inclination stays under 1.4 rad, short of horizontal (about 1.57), so its cosine is
        // positive and the vertical depth grows at every station. Where it wraps, from about 1.399
        // back to near 0, one interval has a sharp bend, which takes plainLoop through its tangent
        // branch.
        s.inc.push_back(std::fmod(0.001 * k, 1.4));
        s.az.push_back(std::fmod(0.0003 * k, 6.28));
    }
    return s;
}

// The floor: minimum curvature over the arrays, nothing else.
double plainLoop(const BenchSurvey &s, std::vector<double> *tvd, std::vector<double> *north, std::vector<double> *east)
{
    double n = 0, e = 0, v = 0;
    // Station 0 keeps these zeros because the loop starts at 1, so all three results are offsets
    // from the first station. An empty or one-station survey skips the loop and returns 0.
    tvd->assign(s.md.size(), 0.0);
    north->assign(s.md.size(), 0.0);
    east->assign(s.md.size(), 0.0);
    for (size_t k = 1; k < s.md.size(); ++k) {
        const double i1 = s.inc[k - 1], i2 = s.inc[k], a1 = s.az[k - 1], a2 = s.az[k];
        // Cosine of the angle between the hole's directions at the two stations. With equal
        // azimuths the second term vanishes and the angle is just the change of inclination.
        const double c = std::cos(i2 - i1) - std::sin(i1) * std::sin(i2) * (1.0 - std::cos(a2 - a1));
        // Rounding can carry the cosine slightly past 1 when the directions nearly agree. Without
        // the clamp acos would give NaN, which the running sums would carry into every later
        // station.
        const double b = std::acos(std::max(-1.0, std::min(1.0, c)));
        // The closed form divides by the bend and is 0/0 on a straight interval, so small bends
        // use the start of its series. At the 0.02 limit the first dropped term, b^4/120, is only
        // about 1.3e-9.
        const double rf = b < 0.02 ? 1.0 + b * b / 12.0 : 2.0 / b * std::tan(b / 2.0);
        // Half the interval is enough because the sums below add both stations' direction cosines.
        // In a straight vertical hole a step of 2 gives h = 1, and v grows by 1 * (1 + 1) = 2.
        const double h = (s.md[k] - s.md[k - 1]) / 2.0 * rf;
        n += h * (std::sin(i1) * std::cos(a1) + std::sin(i2) * std::cos(a2));
        e += h * (std::sin(i1) * std::sin(a1) + std::sin(i2) * std::sin(a2));
        v += h * (std::cos(i1) + std::cos(i2));
        (*tvd)[k] = v;
        (*north)[k] = n;
        (*east)[k] = e;
    }
    return v;
}

// Times the model and the loop in alternate turns over five rounds, then compares the curves of
// the last round with the loop's arrays. Building the input curves stays outside the timing.
void benchGeometry(BenchOutputCheck *check)
{
    PdmDataManager dm;
    const BenchSurvey s = benchSurvey();
    const auto curve = [&](const char *name, const char *unit, const std::vector<double> &values) {
        auto *raw = new PdmNumericCurve(QString::fromLatin1(name), &dm);
        raw->setUnit(Unit(QString::fromLatin1(unit)));
        const PdmSharedNumericCurve shared = dm.createShared(raw);
        shared->loadData();
        shared->setData(QVector<double>(values.begin(), values.end()));
        return shared;
    };
    PdmVerticalGeometryInput input;
    input.verticalDepthName = QStringLiteral("TVD");
    input.northName = QStringLiteral("N");
    input.eastName = QStringLiteral("E");
    input.initialUnit = Unit(QStringLiteral("m"));
    input.measuredDepthCurve = curve("MD", "m", s.md);
    // Angles are given in radians because plainLoop passes the same numbers straight to sin and
    // cos.
    input.inclination = curve("INC", "rad", s.inc);
    input.azimuth = curve("AZ", "rad", s.az);
    BenchBestTimes model, floor;
    double last = 0, lastFloor = 0;
    PdmWell::GeometryCurvesNamed out;
    std::vector<double> tvd, north, east;
    for (int round = 0; round < 5; ++round) {
        model.take([&] {
            out = computeVerticalGeometry(input, nullptr);
            // The last station is read inside the timing; -1 stands for a result with no vertical
            // depth curve.
            last = out.verticalDepth ? out.verticalDepth->value(kStations - 1) : -1;
        });
        floor.take([&] { lastFloor = plainLoop(s, &tvd, &north, &east); });
    }
    // The comparisons dereference all three curves, so they are skipped when one is missing. The
    // times are still printed.
    if (check->expect(out.verticalDepth && out.northing && out.easting, "the geometry's curves")) {
        // Depths and offsets from the first station, as the loop gives them.
        const auto fromFirst = [](const PdmSharedNumericCurve &curve) {
            QVector<double> values = curve->data();
            // value(0) yields 0 for an empty vector, where indexing would be out of range. Values
            // 100, 102 come out as 0, 2.
            const double first = values.value(0);
            for (double &v : values)
                v -= first;
            return values;
        };
        QVector<double> depths = fromFirst(out.verticalDepth);
        // Only the local copy is handed over, so the curve's own data stays as computed.
        benchTamper(depths[kStations / 2]);
        check->expectSame(depths, tvd, "vertical depths against the loop's", 1e-9);
        check->expectSame(fromFirst(out.northing), north, "northings against the loop's", 1e-9);
        check->expectSame(fromFirst(out.easting), east, "eastings against the loop's", 1e-9);
    }
    // The ratio is taken from processor time, although the times printed beside it are mostly wall
    // time. The goals are only printed: a slow run does not change the exit code.
    std::printf("vertical geometry, %d stations (goal < 100 ms, within 2x of the loop): %.1f ms wall, %.1f ms "
                "processor; plain loop %.1f ms wall; ratio %.2f; last TVD %.6f / %.6f\n",
                kStations, model.wallNs / 1e6, model.cpuNs / 1e6, floor.wallNs / 1e6,
                double(model.cpuNs) / double(floor.cpuNs), last, lastFloor);
}

// Builds one project of 2,000 wells, 20,000 groups and 600,000 curves outside the timing, then
// opens a new chooser on it in each of three rounds.
void benchChooser(BenchOutputCheck *check)
{
    const int wells = 2000, groups = 10, curves = 30;
    Project project(nullptr, nullptr);
    PdmDataManager *dm = project.dataManager();
    const PdmSharedProject root = dm->createShared(new PdmProject(PdmId()));
    project.setProject(root);
    ProjectTreeCountingBridge bridge(dm);
    for (int w = 0; w < wells; ++w) {
        const PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("P-%1").arg(w, 4, 10, QLatin1Char('0'))));
        for (int g = 0; g < groups; ++g) {
            const PdmSharedCurveGroup group = projectTreeFixtureGroup(dm, well, QStringLiteral("G%1").arg(g),
                                                                      PdmIndex::NumericKind, 0, 0, 1);
            QStringList names;
            for (int c = 0; c < curves; ++c)
                names << QStringLiteral("C%1").arg(c);
            projectTreeFixtureNumericCurves(dm, group, names, QStringLiteral("m"));
        }
        // The project receives only the id and the bridge; the well itself is kept in the bridge's
        // stash under that same id.
        bridge.stash.insert(well->id(), well);
        root->addWell(PdmWellHandle(well->id(), &bridge));
    }
    bridge.reset();
    const QStringList restrictions{QStringLiteral("Curve{NumericDataCurve}1"), QStringLiteral("CurveGroup{NumericDataGroup}1")};
    BenchBestTimes open, first;
    int groupRows = 0, wellRows = 0;
    for (int round = 0; round < 3; ++round) {
        // A new dialog for each round, destroyed at the end of the round, after both timings, so
        // closing it is not counted.
        std::unique_ptr<SelectDataDlg> dialog;
        open.take([&] {
            dialog = std::make_unique<SelectDataDlg>(&project, QStringLiteral("t"), QStringLiteral("d"), restrictions,
                                                     QList<DataItemTypeRestrictions>());
            // Asks for the wells' row count within the timing, so the opening includes the model's
            // answer for the wells and not just the dialog's construction. The number itself is
            // dropped.
            dialog->dataTree->model()->rowCount(dialog->dataTree->model()->index(0, 0));
        });
        QAbstractItemModel *model = dialog->dataTree->model();
        // Each round opens a different well (rows 0, 1, 2). The project outlives the dialogs, so
        // reopening one well could time work already done in an earlier round.
        const QModelIndex well = model->index(round, 0, model->index(0, 0));
        first.take([&] {
            dialog->dataTree->expand(well);
            groupRows = model->rowCount(well);
        });
        wellRows = model->rowCount(model->index(0, 0));
        check->expect(groupRows == groups, "a well's groups in the chooser");
    }
    check->expect(wellRows == wells, "the chooser's wells");
    // The bridge is not reset between rounds, so its count here spans all three dialogs.
    std::printf("data chooser on %d wells x %d groups x %d curves (goal < 200 ms): %.1f ms wall, %.1f ms processor; "
                "well rows read %d\n",
                wells, groups, curves, open.wallNs / 1e6, open.cpuNs / 1e6, bridge.loads);
    std::printf("a well's first opening (goal < 200 ms): %.1f ms wall, %.1f ms processor; %d groups shown\n",
                first.wallNs / 1e6, first.cpuNs / 1e6, groupRows);
}

} // namespace

int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so the variable must be set
    // before that. The bench then needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PdmRegisterIdMetaType();
    QString error;
    // Both benches make curves with units, so a failure here ends the run with 1, the same code as
    // a failed comparison.
    if (!zornaTestInitUnits(&error)) {
        std::printf("units: %s\n", qPrintable(error));
        return 1;
    }
    BenchOutputCheck check;
    benchGeometry(&check);
    benchChooser(&check);
    // The undo manager is shared by the whole process, so it is emptied while the application
    // object still exists.
    PdmuUndoManager::instance()->clear();
    return check.exitCode();
}
