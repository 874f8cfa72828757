// Styles: formatting a table column of 100,000 curve values with the style's decimals, as a
// ratio to QString::number over the same values in the same run; and 1,000 long-lived styles
// of 10-dimensional curves refreshed after one change of their common semantic, and one more
// curve of that semantic while they follow it. The formatted texts are compared with the floor's,
// and the signals with the styles' count (each change refreshes every style once, the new curve
// none): exit 1 on a difference.

#include "benchCallgrind.h"
#include "benchOutputB.h"
#include "benchTiming.h"
#include "countedSemantic.h"

#include "pdmCurve.h"
#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmStyleObject.h"
#include "pdmStyleUtils.h"

#include <QGuiApplication>
#include <QString>

#include <cstdio>
#include <memory>
#include <vector>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    PdmRegisterMetaTypes();

    PdmDataManager manager;
    const PdmSharedSemantic semantic = manager.addSemantic(new CountedSemantic(QStringLiteral("Raios gama"), QStringLiteral("gr")));
    const auto *counted = static_cast<const CountedSemantic *>(semantic.data());
    semantic->addObjectAttribute(QStringLiteral("pdmSDimensionDigits"), 2);

    // One table column: the digits come from the curve's semantic (the longer road).
    const int cells = 100000;
    std::vector<double> values(cells);
    for (int i = 0; i < cells; ++i)
        values[size_t(i)] = 1500.0 + i * 0.1525 + (i % 7) * 1e-3;
    const QSharedPointer<PdmNumericCurve> curve =
        manager.createShared(new PdmNumericCurve(QStringLiteral("GR"), PdmId()));
    curve->setSemantic(semantic);
    const int receiversBefore = counted->allReceivers();
    qint64 check = 0;
    const Unit unit;
    QStringList formattedTexts, floorTexts;
    formattedTexts.reserve(cells);
    floorTexts.reserve(cells);
    auto formatCells = [&] {
        formattedTexts.clear();
        for (double v : values)
            formattedTexts.append(PdmStyleUtils::formatCurveValue(v, unit, curve, 0));
    };
    auto floorCells = [&] {
        floorTexts.clear();
        for (double v : values)
            floorTexts.append(QString::number(v, 'f', 2));
    };
    BenchBestTimes formattedTimes, floorTimes;
    benchInTurn(7, &formattedTimes, formatCells, &floorTimes, floorCells);
    benchCallgrindRatio("100,000 cells", formatCells, floorCells);
    const qint64 formatted = formattedTimes.wallNs;
    const qint64 floor = floorTimes.wallNs;
    BenchOutputCheck out;
    benchTamper(formattedTexts[cells / 3]);
    for (int i = 0; i < cells; ++i)
        if (!out.expectEqual(formattedTexts.at(i), floorTexts.at(i), "formatted cell against the floor's"))
            break;
    check = formattedTexts.size();
    const int receiversAfter = counted->allReceivers();
    std::printf("formatCurveValue, %d cells: %.1f ms; QString::number 'f' 2: %.1f ms; ratio %.2f (cpu %.2f); "
                "connections to the semantic made %d (check %lld)\n",
                cells, formatted / 1e6, floor / 1e6, double(formatted) / double(floor),
                double(formattedTimes.cpuNs) / double(qMax<qint64>(1, floorTimes.cpuNs)),
                receiversAfter - receiversBefore, static_cast<long long>(check));

    // 1,000 display styles of 10-dimensional curves of the semantic.
    const int styleCount = 1000;
    const int dimensions = 10;
    std::vector<std::unique_ptr<PdmStyleObject<PdmMultipleNumericCurve>>> styles;
    styles.reserve(styleCount);
    // The curves first: every curve given the semantic changes its reference count, which
    // every style already following the semantic would refresh for.
    QList<QSharedPointer<PdmMultipleNumericCurve>> curves;
    for (int i = 0; i < styleCount; ++i) {
        curves.append(manager.createShared(
            new PdmMultipleNumericCurve(dimensions, QStringLiteral("T2_%1").arg(i), PdmId())));
        curves.last()->setSemantic(semantic);
    }
    long long signalled = 0;
    const qint64 built = benchBestOf(1, [&] {
        for (const QSharedPointer<PdmMultipleNumericCurve> &multiple : qAsConst(curves)) {
            styles.emplace_back(new PdmStyleObject<PdmMultipleNumericCurve>(
                multiple, QStringLiteral("D"), QString(), &manager, dimensions, false));
            QObject::connect(styles.back().get(), &PdmStyle::styleChanged,
                             [&signalled](PdmStyle::Style, int) { ++signalled; });
        }
    });
    qint64 worst = 0;
    double limit = 0.0;
    const qint64 refresh = benchBestOf(5, [&] {
        const qint64 before = signalled;
        QElapsedTimer timer;
        timer.start();
        limit += 10.0;
        semantic->addObjectAttribute(QStringLiteral("pdmSLimitsFirst"), limit);
        worst = qMax(worst, timer.nsecsElapsed());
        if (signalled - before != styleCount) {
            std::printf("unexpected: %lld signals\n", signalled - before);
            out.expect(false, "one styleChanged per style after a change of the semantic");
        }
    });
    std::printf("%d styles x %d dimensions built in %.0f ms; one change of the semantic refreshed them "
                "in %.0f ms (worst of 5: %.0f ms), %d styleChanged each round\n",
                styleCount, dimensions, built / 1e6, refresh / 1e6, worst / 1e6, styleCount);
    // A change of the semantic that no style value reads (one more curve of it changes its
    // reference count) against the floor: one more curve of a semantic that no style follows.
    // Alternating, best of 5, wall and processor time; instructions under callgrind.
    const PdmSharedSemantic unfollowed =
        manager.addSemantic(new CountedSemantic(QStringLiteral("Densidade"), QStringLiteral("rhob")));
    const long long quiet = signalled;
    QList<QSharedPointer<PdmNumericCurve>> extras;
    auto newCurve = [&](const PdmSharedSemantic &of) {
        extras.append(manager.createShared(
            new PdmNumericCurve(QStringLiteral("GR_%1").arg(extras.size()), PdmId())));
        extras.last()->setSemantic(of);
    };
    BenchBestTimes followed;
    BenchBestTimes plain;
    for (int round = 0; round < 5; ++round) {
        followed.take([&] { newCurve(semantic); });
        plain.take([&] { newCurve(unfollowed); });
    }
    const long long followedCount = benchCallgrindCount("new curve, styles open", [&] { newCurve(semantic); });
    const long long plainCount = benchCallgrindCount("new curve, floor", [&] { newCurve(unfollowed); });
    std::printf("one more curve of the semantic while they follow it: %.3f ms (cpu %.3f ms); "
                "floor, a curve of a semantic no style follows: %.3f ms (cpu %.3f ms); "
                "ratio %.2f (cpu %.2f); %lld signals\n",
                followed.wallNs / 1e6, followed.cpuNs / 1e6, plain.wallNs / 1e6, plain.cpuNs / 1e6,
                double(followed.wallNs) / double(qMax<qint64>(1, plain.wallNs)),
                double(followed.cpuNs) / double(qMax<qint64>(1, plain.cpuNs)), signalled - quiet);
    if (followedCount >= 0)
        std::printf("instructions: %lld with the styles open, %lld floor, ratio %.2f\n", followedCount,
                    plainCount, double(followedCount) / double(qMax(1LL, plainCount)));
    out.expect(signalled == quiet, "no style refreshed for a change that no style value reads");
    for (const auto &extra : std::as_const(extras))
        if (!out.expect(extra->semantic() == (extras.indexOf(extra) % 2 ? unfollowed : semantic),
                        "the new curves' semantics"))
            break;
    return out.exitCode();
}
