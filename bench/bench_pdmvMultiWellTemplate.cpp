// Cost of writing the template of the multi-well display of 20 wells of 10 curves x 20,000
// samples (a depth track and one log track per curve, each curve styled in the display): the
// template of one base well and the 20 templates of every well as base in turn. Floor, same
// run: the same lines (the text written) streamed line by line into a text, so the ratio is the
// writer's own work (reading the display and its styles, quoting) over the output itself.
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
    const qint64 every = benchBestOf(3, [&]() {
        for (int w = 0; w < benchMwtWells; ++w) {
            all.clear();
            display->writeTemplateToText(&all, w, QStringLiteral("Correlação"), QString(), QString(), {});
        }
    });
    std::printf("%d styled log entries; template of one base well: %lld lines, %lld characters\n", styled,
                static_cast<long long>(lines.size()), static_cast<long long>(text.size()));
    std::printf("one template written: %.3f ms; floor (the same lines streamed) %.3f ms; ratio %.2f\n",
                double(one) / 1e6, double(floor) / 1e6, double(one) / double(qMax<qint64>(1, floor)));
    std::printf("the 20 templates, every well as base: %.2f ms (%.3f ms each)\n", double(every) / 1e6,
                double(every) / 1e6 / benchMwtWells);
    display.reset();
    return 0;
}
