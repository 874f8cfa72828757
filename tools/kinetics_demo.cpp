// The kinetics editor's three graphs on a sample model of three components:
// kinetics_demo --graph histo|f|df [--png out.png] [--unit mggcot]. Without --png the graph
// stays in a window. kinetics_demo --dialog manager|editor|template shows that dialog over a
// sample library (the editor with its graphs, page --page 0|1|2; --page none: as it opens, on
// the library's one-component model with a frequency factor per component). --english: the
// program's English translations.
#include "bmiKineticsDisplay.h"
#include "bmiKineticsEditorDlg.h"
#include "bmiKineticsManagerDlg.h"
#include "bmiKineticsTemplateDlg.h"
#include "englishSession.h"
#include "kineticsLibraryFixture.h"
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
    parser.addOption({QStringLiteral("dialog"), QStringLiteral("manager, editor or template"), QStringLiteral("name")});
    parser.addOption({QStringLiteral("page"), QStringLiteral("editor graph page"), QStringLiteral("n"), QStringLiteral("1")});
    parser.addOption({QStringLiteral("english"), QStringLiteral("the English translations")});
    parser.process(app);
    std::unique_ptr<EnglishSession> english;
    // Created before any window is built and owned by main, so it lasts until the windows made
    // below are gone.
    if (parser.isSet(QStringLiteral("english")))
        english = std::make_unique<EnglishSession>();
    QString error;
    // The graphics are initialised only after the units have loaded; either failure leaves its
    // text in error and ends with exit code 1.
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    // With --dialog the run ends inside this block, so --graph, --unit and --png have no effect.
    if (parser.isSet(QStringLiteral("dialog"))) {
        // Declared before the dialog and so destroyed after it: the dialogs receive the address of
        // the fixture's data manager and must not outlive it.
        KineticsLibraryFixture f;
        // The proportions add up to 100 (50 + 30 + 20), and so do the first values in each
        // component's rows: 20 + 50 + 30, 30 + 40 + 30 and 60 + 40. Keep both sums when changing
        // the sample. The model names are also the keys given to openKinetics below, so a name has
        // to be changed in both places.
        f.model(QStringLiteral("Tipo II - Bacia de Santos"),
                {{QStringLiteral("Óleo"), QStringLiteral("#2e7d32"), 50, 1e14},
                 {QStringLiteral("Gás"), QStringLiteral("#c62828"), 30, 1e14},
                 {QStringLiteral("Coque"), QStringLiteral("#1565c0"), 20, 1e14}},
                {{QStringLiteral("Óleo"), {{200, {20, 1e14}}, {210, {50, 1e14}}, {220, {30, 1e14}}}},
                 {QStringLiteral("Gás"), {{210, {30, 2e14}}, {220, {40, 2e14}}, {230, {30, 2e14}}}},
                 {QStringLiteral("Coque"), {{230, {60, 5e14}}, {240, {40, 5e14}}}}},
                false, QStringLiteral("Querogênio marinho, <b>Formação Itajaí-Açu</b>"));
        f.standard(QStringLiteral("Tipo I - Lacustre"));
        // The model that --page none opens. Its only component holds the full 100, in a single
        // row.
        f.model(QStringLiteral("Tipo III - Carvão"), {{QStringLiteral("Gás"), QStringLiteral("#c62828"), 100, 1e14}},
                {{QStringLiteral("Gás"), {{220, {100, 1e14}}}}}, true);
        f.addTemplate(QStringLiteral("Óleo e gás"), {{QStringLiteral("Óleo"), QStringLiteral("#2e7d32")},
                                                     {QStringLiteral("Gás"), QStringLiteral("#c62828")}});
        f.addTemplate(QStringLiteral("Três fases"), {{QStringLiteral("Óleo"), QStringLiteral("#2e7d32")},
                                                     {QStringLiteral("Gás"), QStringLiteral("#c62828")},
                                                     {QStringLiteral("Coque"), QStringLiteral("#1565c0")}});
        const QString which = parser.value(QStringLiteral("dialog"));
        std::unique_ptr<QDialog> dialog;
        if (which == QLatin1String("manager")) {
            dialog = std::make_unique<BmiKineticsManagerDlg>(f.project, &f.dm, nullptr);
        } else if (which == QLatin1String("template")) {
            dialog = std::make_unique<BmiKineticsTemplateDlg>(f.project, &f.dm, BmiKineticsTemplateDlg::Editor);
        } else if (parser.value(QStringLiteral("page")) == QLatin1String("none")) {
            dialog = std::make_unique<BmiKineticsEditorDlg>(BmiKinetics::openKinetics(f.project, QStringLiteral("Tipo III - Carvão")),
                                                            f.project, &f.dm, nullptr);
        } else {
            auto *editor = new BmiKineticsEditorDlg(BmiKinetics::openKinetics(f.project, QStringLiteral("Tipo II - Bacia de Santos")),
                                                    f.project, &f.dm, nullptr);
            // The unique_ptr takes ownership at once; the typed pointer stays in use because
            // QDialog has no showGraph or page buttons.
            dialog.reset(editor);
            editor->showGraph(true);
            // Page 0, and any text that is not a number, converts to 0 and leaves the editor on
            // the graph it shows first.
            const int page = parser.value(QStringLiteral("page")).toInt();
            if (page == 1)
                editor->graph_f_Btn->click();
            else if (page == 2)
                editor->graph_df_Btn->click();
        }
        dialog->show();
        return app.exec();
    }
    // The same figures as the three-component model in the dialog branch, written out here because
    // the graphs are fed directly, without a project or a library. A change to the sample has to
    // be made in both places.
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
    // Keeps the chosen graph alive after its branch ends, through the drawing and the event loop.
    // Being declared after the canvas, it is destroyed before the canvas it points to.
    std::unique_ptr<KineticsGraphic> display;
    QString warning;
    if (graph == QLatin1String("histo")) {
        auto histo = std::make_unique<BmiKineticsHistoDisplay>(&canvas);
        // Both branches call build() first and go on to update() only if it succeeded.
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
        // Only the exact text mggcot turns percent off. The histogram above does not read --unit
        // and is given % every time.
        const bool percent = parser.value(QStringLiteral("unit")) != QLatin1String("mggcot");
        plot->update(false, components, tables, 0, 300, 5, 600, 100, percent, warning);
        display = std::move(plot);
    }
    // A warning is printed but does not stop the run: the graph is still shown or saved.
    if (!warning.isEmpty())
        std::fprintf(stderr, "%s\n", qPrintable(warning));
    canvas.show();
    if (parser.isSet(QStringLiteral("png"))) {
        // The event loop never starts on this path, so the pending show, resize and layout events
        // are handled here, before the canvas is grabbed.
        app.processEvents();
        // Qt picks the image format from the file suffix, so a name ending in .jpg gives a JPEG
        // despite the option's name. An unknown suffix or a path that cannot be written makes
        // save() return false.
        if (!canvas.grab().save(parser.value(QStringLiteral("png")))) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(parser.value(QStringLiteral("png"))));
            return 1;
        }
        return 0;
    }
    return app.exec();
}
