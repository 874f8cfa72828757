// Cost of writing the template of the multi-well display of 20 wells of 10 curves x 20,000
// samples (a depth track and one log track per curve; the curve styles of the display are given a
// pen, but a display built this way binds none, so the count printed is 0 and no entry carries a
// style table): the template of one base well and the 20 templates of every well as base in turn,
// beside the same
// lines streamed into a text (no ratio: streaming the output is not the work of writing it from
// the display). The template names the title, the description and every curve of the display, and
// every well as base writes one as long.
#include "benchOutputC.h"
#include "benchPdmvWells.h"
#include "benchTiming.h"

#include "pdmProject.h"
#include "pdmStyle.h"
#include "pdmStyleText.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvStyleCurveStyle.h"
#include "pdmvStyleManager.h"

#include <QApplication>
#include <QIODevice>
#include <QPen>
#include <QStringList>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <vector>

namespace {

const int benchMwtWells = 20;
const int benchMwtRounds = 7;

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!benchPdmvStart())
        return 1;
    std::vector<PdmvTstWell> wells;
    QList<PdmSharedWell> list;
    QList<PdmSharedCurve> curves;
    const PdmSharedProject root(new PdmProject(PdmId()));
    PdmDataManager *dm = benchPdmvWells(benchMwtWells, root, &wells, &list, &curves);
    PdmvCanvas canvas;
    canvas.resize(1920, 1080);
    PdmvGraphic host(&canvas);
    QString error;
    QSharedPointer<PdmvMultiWellDisplay> display =
        host.createMultiWellDisplay(list, {}, curves, {}, {}, {}, QStringLiteral("MultiWellDisplay"), root, dm,
                                    nullptr, QString(), nullptr, nullptr, &error);
    if (!display || display->numWells() != benchMwtWells || display->numTracks(0) < 10) {
        std::fprintf(stderr, "the display did not show %d wells of ten curves: %s\n", benchMwtWells,
                     qPrintable(error));
        return 1;
    }
    // Every curve styled in the display, so that each entry carries a style table.
    const QByteArray pen = PdmStyleUtils::penToBytes(QPen(Qt::red));
    int styled = 0;
    for (PdmvStyleCurveStyle *style : display->styleManager()->curveStyles()) {
        style->setIndexedAttributeValue(PdmStyle::StyleLinePen, pen, PdmStyle::ContextLevel, 0);
        ++styled;
    }

    QString text;
    const qint64 one = benchBestOf(benchMwtRounds, [&]() {
        text.clear();
        display->writeTemplateToText(&text, 0, QStringLiteral("Correlação"), QStringLiteral("Vinte poços"), QString(),
                                     {});
    });
    const QStringList lines = text.split(QLatin1Char('\n'));
    QString copy;
    const qint64 floor = benchBestOf(benchMwtRounds, [&]() {
        copy.clear();
        QTextStream out(&copy, QIODevice::ReadWrite);
        for (const QString &line : lines)
            out << line << '\n';
    });
    QString all;
    QList<int> lengths;
    const qint64 every = benchBestOf(3, [&]() {
        lengths.clear();
        for (int w = 0; w < benchMwtWells; ++w) {
            all.clear();
            display->writeTemplateToText(&all, w, QStringLiteral("Correlação"), QString(), QString(), {});
            lengths << all.count(QLatin1Char('\n'));
        }
    });
    BenchOutputCheck check;
    const QString written = benchBreakOutput() ? QString() : text;
    check.expect(written.contains(QStringLiteral("Correlação")) && written.contains(QStringLiteral("Vinte poços")),
                 "the template lacks its title or description");
    QStringList names;
    for (const PdmSharedCurve &curve : curves) {
        if (!names.contains(curve->name()))
            names << curve->name();
    }
    for (const QString &name : names)
        check.expect(written.contains(name), "the template lacks the curve %s", qPrintable(name));
    for (int w = 1; w < lengths.size(); ++w)
        check.expect(lengths.at(w) == lengths.at(0), "well %d as base: %d lines, well 1 as base: %d", w + 1,
                     lengths.at(w), lengths.at(0));
    std::printf("%d styled log entries; template of one base well: %lld lines, %lld characters\n", styled,
                static_cast<long long>(lines.size()), static_cast<long long>(text.size()));
    std::printf("one template written: %.3f ms; the same lines streamed %.3f ms (no ratio: not the same work)\n",
                double(one) / 1e6, double(floor) / 1e6);
    std::printf("the 20 templates, every well as base: %.2f ms (%.3f ms each)\n", double(every) / 1e6,
                double(every) / 1e6 / benchMwtWells);
    display.reset();
    check.report();
    return check.exitCode();
}
