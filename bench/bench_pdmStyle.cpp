// Styles: formatting a table column of 100,000 curve values with the style's decimals, as a
// ratio to QString::number over the same values in the same run; and 1,000 long-lived styles
// of 10-dimensional curves refreshed after one change of their common semantic.

#include "benchTiming.h"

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

namespace {

class BenchStyleSemantic : public PdmSemantic
{
public:
    BenchStyleSemantic() : PdmSemantic(QStringLiteral("Raios gama"), 2, QStringLiteral("gr"), false, false, 1, PdmId()) {}
    int objectChangedReceivers() const { return receivers(SIGNAL(objectChanged())); }
};

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    PdmRegisterMetaTypes();

    PdmDataManager manager;
    const PdmSharedSemantic semantic = manager.addSemantic(new BenchStyleSemantic());
    const auto *counted = static_cast<const BenchStyleSemantic *>(semantic.data());
    semantic->addObjectAttribute(QStringLiteral("pdmSDimensionDigits"), 2);

    // One table column: the digits come from the curve's semantic (the longer road).
    const int cells = 100000;
    std::vector<double> values(cells);
    for (int i = 0; i < cells; ++i)
        values[size_t(i)] = 1500.0 + i * 0.1525 + (i % 7) * 1e-3;
    const QSharedPointer<PdmNumericCurve> curve =
        manager.createShared(new PdmNumericCurve(QStringLiteral("GR"), PdmId()));
    curve->setSemantic(semantic);
    const int receiversBefore = counted->objectChangedReceivers();
    qint64 check = 0;
    const Unit unit;
    const qint64 formatted = benchBestOf(7, [&] {
        for (double v : values)
            check += PdmStyleUtils::formatCurveValue(v, unit, curve, 0).size();
    });
    const qint64 floor = benchBestOf(7, [&] {
        for (double v : values)
            check += QString::number(v, 'f', 2).size();
    });
    const int receiversAfter = counted->objectChangedReceivers();
    std::printf("formatCurveValue, %d cells: %.1f ms; QString::number 'f' 2: %.1f ms; ratio %.2f; "
                "connections to the semantic made %d (check %lld)\n",
                cells, formatted / 1e6, floor / 1e6, double(formatted) / double(floor),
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
        if (signalled - before != styleCount)
            std::printf("unexpected: %lld signals\n", signalled - before);
    });
    std::printf("%d styles x %d dimensions built in %.0f ms; one change of the semantic refreshed them "
                "in %.0f ms (worst of 5: %.0f ms), %d styleChanged each round\n",
                styleCount, dimensions, built / 1e6, refresh / 1e6, worst / 1e6, styleCount);
    // A change of the semantic that no style value sees (one more curve of it) costs a refresh
    // of every style too, and signals nothing.
    const long long quiet = signalled;
    QSharedPointer<PdmNumericCurve> extra;
    const qint64 newCurve = benchBestOf(1, [&] {
        extra = manager.createShared(new PdmNumericCurve(QStringLiteral("GR2"), PdmId()));
        extra->setSemantic(semantic);
    });
    std::printf("one more curve of the semantic while they follow it: %.0f ms, %lld signals\n",
                newCurve / 1e6, signalled - quiet);
    return 0;
}
