// crossplot_render --out FILE.png [--size WxH] [--template N|-1] [--no-regression]: two wells of
// sonic and density curve pairs in a cross plot, drawn offscreen (see crossPlotRender.h).
#include "crossPlotRender.h"

#include "zornaTestUnits.h"

#include <QApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    CrossPlotRenderOptions options;
    QString out;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QStringLiteral("--out") && i + 1 < args.size())
            out = args.at(++i);
        else if (args.at(i) == QStringLiteral("--template") && i + 1 < args.size())
            options.templateId = args.at(++i).toInt();
        else if (args.at(i) == QStringLiteral("--no-regression"))
            options.regression = false;
        else if (args.at(i) == QStringLiteral("--size") && i + 1 < args.size()) {
            const QStringList size = args.at(++i).split(QLatin1Char('x'));
            options.width = size.value(0).toInt();
            options.height = size.value(1).toInt();
        }
    }
    if (out.isEmpty()) {
        std::fprintf(stderr, "usage: crossplot_render --out FILE.png [--size WxH] [--template N|-1] [--no-regression]\n");
        return 2;
    }
    QString error;
    if (!zornaTestInitUnits(&error)) {
        std::fprintf(stderr, "units: %s\n", qPrintable(error));
        return 1;
    }
    CrossPlotRenderResult result;
    if (!crossPlotRender(options, &result, &error)) {
        std::fprintf(stderr, "render: %s\n", qPrintable(error));
        return 1;
    }
    std::printf("plot %d,%d %dx%d; x %g..%g; y %g (bottom)..%g (top)\n%s\n%s | %s\n", result.plot.x(), result.plot.y(),
                result.plot.width(), result.plot.height(), result.xMin, result.xMax, result.yBottom, result.yTop,
                qPrintable(result.regressionText), qPrintable(result.xTitle), qPrintable(result.yTitle));
    return result.image.save(out) ? 0 : 1;
}
