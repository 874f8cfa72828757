// The kinetics editor's three graphs on a sample model of three components:
// kinetics_demo --graph histo|f|df [--png out.png] [--unit mggcot]. Without --png the graph
// stays in a window.
#include "bmiKineticsDisplay.h"
#include "pdmvCanvas.h"
#include "pdmvInit.h"
#include "zornaTestUnits.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addOption({QStringLiteral("graph"), QStringLiteral("histo, f or df"), QStringLiteral("name"),
                      QStringLiteral("histo")});
    parser.addOption({QStringLiteral("png"), QStringLiteral("save the graph as PNG and quit"), QStringLiteral("file")});
    parser.addOption({QStringLiteral("unit"), QStringLiteral("percent or mggcot"), QStringLiteral("unit"),
                      QStringLiteral("percent")});
    parser.process(app);
    QString error;
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    const QList<BmiKineticsCompInfo> components = {
        {QStringLiteral("Óleo"), QStringLiteral("#2e7d32"), 50, 1e14},
        {QStringLiteral("Gás"), QStringLiteral("#c62828"), 30, 1e14},
        {QStringLiteral("Coque"), QStringLiteral("#1565c0"), 20, 1e14}};
    const BmiKineticsDataTables tables = {
        {QStringLiteral("Óleo"), {{200, {20, 1e14}}, {210, {50, 1e14}}, {220, {30, 1e14}}}},
        {QStringLiteral("Gás"), {{210, {30, 2e14}}, {220, {40, 2e14}}, {230, {30, 2e14}}}},
        {QStringLiteral("Coque"), {{230, {60, 5e14}}, {240, {40, 5e14}}}}};
    PdmvCanvas canvas;
    canvas.resize(640, 420);
    const QString graph = parser.value(QStringLiteral("graph"));
    std::unique_ptr<KineticsGraphic> display;
    QString warning;
    if (graph == QLatin1String("histo")) {
        auto histo = std::make_unique<BmiKineticsHistoDisplay>(&canvas);
        if (!histo->build(&error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        histo->update(components, tables, {{0, QStringLiteral("kJ/mole")}, {1, QStringLiteral("%")}}, &warning);
        display = std::move(histo);
    } else {
        std::unique_ptr<BmiKineticsPlotDisplay> plot;
        if (graph == QLatin1String("df"))
            plot = std::make_unique<BmiKineticsPlotDisplayFuncDF>(&canvas, PdmSharedProject(), nullptr);
        else
            plot = std::make_unique<BmiKineticsPlotDisplayFuncF>(&canvas, PdmSharedProject(), nullptr);
        if (!plot->build(&error)) {
            std::fprintf(stderr, "%s\n", qPrintable(error));
            return 1;
        }
        const bool percent = parser.value(QStringLiteral("unit")) != QLatin1String("mggcot");
        plot->update(false, components, tables, 0, 300, 5, 600, 100, percent, warning);
        display = std::move(plot);
    }
    if (!warning.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(warning));
    canvas.show();
    if (parser.isSet(QStringLiteral("png"))) {
        app.processEvents();
        if (!canvas.grab().save(parser.value(QStringLiteral("png")))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(parser.value(QStringLiteral("png"))));
            return 1;
        }
        return 0;
    }
    return app.exec();
}
