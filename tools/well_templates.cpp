// Writes the default well-display templates of the configuration folder with the program's own
// template writer: each layout below is opened as a multi-well display of a synthetic well that
// carries every curve the layouts name (with the catalogue's semantics), then saved as a
// template, so the files are what "Salvar template..." writes.
//   well_templates [output folder]   (the source tree's config/ by default)
#include "displayViewerMultiWellWidget.h"
#include "pdmvGraphic.h"
#include "pdmvInit.h"
#include "pdmvMultiWellDisplay.h"
#include "pdmvTemplateWriter.h"
#include "projectTreeFixture.h"
#include "sgAxe.h"

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmWell.h"
#include "pdmuUndoManager.h"
#include "project.h"

#include <QApplication>
#include <QHash>
#include <QMap>
#include <QSet>
#include <QStringList>
#include <QVector>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// A curve the layouts name: its mnemonic, catalogue semantic, unit and a plausible value range.
struct WtCurve
{
    // Mnemonic that ties the table to the layouts: wtCurve matches it exactly, case included, and
    // wtWell uses it as the curve's name.
    const char *name;
    // Catalogue tag, used twice: wtSeed writes it beside the mnemonic, and wtWell looks it up to
    // set the semantic on the synthetic curve, so the two agree.
    const char *semantic;
    const char *unit;
    // Bounds of the sine that wtWell generates. Equal bounds are allowed and give a constant
    // curve, as for BS at 8.5.
    double low;
    double high;
};

// Each mnemonic used in wtLayouts needs a row here, because the synthetic well gets its curves
// from this table alone. A row's position also sets how fast its curve varies, through the counter
// k in wtWell, so reordering rows changes the values. A tag that the catalogue lacks makes main
// stop before any template is written.
const WtCurve kCurves[] = {
    {"GR", "gammaray", "gAPI", 20, 140},
    {"SP", "spontaneouspotential", "mV", -80, 10},
    {"CALI", "caliper", "in", 8, 11},
    {"BS", "bitsize", "in", 8.5, 8.5},
    {"ILD", "deepresistivity", "ohm.m", 2, 80},
    {"ILM", "mediumresistivity", "ohm.m", 2, 50},
    {"SFLU", "shallowresistivity", "ohm.m", 1, 30},
    {"MSFL", "microresistivity", "ohm.m", 0.5, 10},
    {"RHOB", "density", "g/cm3", 2.1, 2.6},
    {"NPHI", "neutronporosity", "v/v", 0.05, 0.4},
    {"DRHO", "bulk_density_correction", "g/cm3", -0.05, 0.05},
    {"PEF", "photoelectric_factor", "b/e", 2, 5},
    {"DT", "sonic", "us/ft", 60, 110},
    {"DTS", "shearsonic", "us/ft", 100, 200},
    {"PHI", "porosity", "v/v", 0.05, 0.3},
    {"PERM", "permeability", "mD", 0.1, 1000},
    {"TOC", "toc", "%", 0.5, 6},
    {"S1", "s1", "mg/g", 0.1, 3},
    {"S2", "s2", "mg/g", 1, 25},
    {"HI", "hi", "mg/g", 100, 600},
    {"OI", "oi", "mg/g", 10, 80},
    {"TMAX", "tmax", "degC", 420, 460},
    {"RO", "ro", "%", 0.4, 1.2},
    {"VSH", "shalevolume", "v/v", 0, 1},
    {"PHIE", "effectiveporosity", "v/v", 0, 0.3},
    {"SW", "saturation", "v/v", 0.1, 1},
    {"PAYFLAG", "payflag", "1", 0, 1},
    {"NETPAY", "netpay", "m", 0, 50},
};

// A track of a layout: a depth track, a log track of curves, or a column track of that kind.
struct WtTrack
{
    // Written into the seed as templateName. The exact text "DepthTrack" also makes wtSeed add the
    // automatic index mode.
    const char *kind;
    int size;
    // Mnemonics from kCurves. When the list is empty, wtSeed leaves the curves table out
    // altogether, as for depth and column tracks.
    QStringList curves;
};

struct WtLayout
{
    // File name only; main puts the output folder and a slash in front of it.
    const char *file;
    QString name;
    QString description;
    // Group keys, not the labels a user sees. main translates them through
    // PdmvMultiWellDisplay::displayGroups(), and a key that map lacks turns into an empty label.
    QStringList groups;
    std::vector<WtTrack> tracks;
};

// Builds the whole list by value on each call; main calls it once and walks it in this order. The
// order of the tracks inside a layout is the order in which wtSeed writes them.
std::vector<WtLayout> wtLayouts()
{
    // Every layout starts with this same depth track, so a change of its size here reaches all the
    // templates.
    const WtTrack depth{"DepthTrack", 16, {}};
    auto log = [](int size, const QStringList &curves) { return WtTrack{"LogTrack", size, curves}; };
    const QString geo = QStringLiteral("geochemistry"), petro = QStringLiteral("petrophysical"),
                  strat = QStringLiteral("stratigraphy");
    return {
        {"topFormationDisplayTemplate.lua", QStringLiteral("Topos de formação"),
         QStringLiteral("Profundidade, raios gama e potencial espontâneo, marcadores (topos de formação) e camadas."),
         {strat},
         {depth, log(35, {"GR", "SP"}), {"MarkerTrack", 28, {}}, {"LayerTrack", 28, {}}}},
        {"signatureDisplayTemplate.lua", QStringLiteral("Assinatura de perfis"),
         QStringLiteral("Raios gama e cáliper, resistividades profunda, média e rasa, densidade e nêutron, e sônico."),
         {petro},
         {depth, log(32, {"GR", "CALI"}), log(32, {"ILD", "ILM", "SFLU"}), log(32, {"RHOB", "NPHI"}), log(28, {"DT"})}},
        {"completionLogDisplayTemplate.lua", QStringLiteral("Perfil de completação"),
         QStringLiteral("Raios gama, cáliper e broca, resistividades, densidade e nêutron, litologia e marcadores."),
         {petro},
         {depth, log(32, {"GR", "CALI", "BS"}), log(32, {"ILD", "MSFL"}), log(32, {"RHOB", "NPHI"}),
          {"LitoTrack", 22, {}}, {"MarkerTrack", 25, {}}}},
        {"coreDisplayTemplate.lua", QStringLiteral("Testemunho"),
         QStringLiteral("Fotos de testemunho, raios gama, porosidade e permeabilidade de testemunho, e litologia."),
         {petro},
         {depth, {"ImageTrack", 30, {}}, log(30, {"GR"}), log(28, {"PHI"}), log(28, {"PERM"}), {"LitoTrack", 22, {}}}},
        {"densityNeutronDisplayTemplate.lua", QStringLiteral("Densidade-nêutron"),
         QStringLiteral("Raios gama e cáliper, densidade e porosidade nêutron na mesma trilha, correção de densidade "
                        "e fator fotoelétrico."),
         {petro},
         {depth, log(32, {"GR", "CALI"}), log(38, {"RHOB", "NPHI"}), log(30, {"DRHO", "PEF"})}},
        {"lithologyDisplayTemplate.lua", QStringLiteral("Litologia"),
         QStringLiteral("Raios gama, coluna litológica e marcadores."),
         {strat},
         {depth, log(32, {"GR"}), {"LitoTrack", 32, {}}, {"MarkerTrack", 25, {}}}},
        {"resistivitySonicDisplayTemplate.lua", QStringLiteral("Resistividade-sônico"),
         QStringLiteral("Raios gama e potencial espontâneo, resistividades profunda, média, rasa e micro, e sônicos "
                        "compressional e cisalhante."),
         {petro},
         {depth, log(32, {"GR", "SP"}), log(38, {"ILD", "ILM", "SFLU", "MSFL"}), log(30, {"DT", "DTS"})}},
        {"geochemistry.lua", QStringLiteral("Geoquímica"),
         QStringLiteral("Carbono orgânico total, pirólise (S1, S2), índices de hidrogênio e de oxigênio, Tmáx e "
                        "reflectância de vitrinita."),
         {geo},
         {depth, log(28, {"TOC"}), log(30, {"S1", "S2"}), log(30, {"HI", "OI"}), log(28, {"TMAX"}), log(28, {"RO"})}},
        {"stratigraphyAndGeochemistry.lua", QStringLiteral("Estratigrafia e geoquímica"),
         QStringLiteral("Marcadores e camadas, raios gama, carbono orgânico total, S2 e índice de hidrogênio, e Tmáx."),
         {geo, strat},
         {depth, {"MarkerTrack", 25, {}}, {"LayerTrack", 25, {}}, log(30, {"GR"}), log(28, {"TOC"}),
          log(30, {"S2", "HI"}), log(28, {"TMAX"})}},
        {"templateResultPetrophysicalanalysis.lua", QStringLiteral("Resultado da análise petrofísica"),
         QStringLiteral("Perfis de entrada (raios gama e resistividade profunda) e resultados da análise petrofísica: "
                        "argilosidade (VSH), porosidade efetiva (PHIE), saturação de água (SW), flag de reservatório "
                        "e net pay."),
         {petro},
         {depth, log(30, {"GR"}), log(30, {"ILD"}), log(28, {"VSH"}), log(28, {"PHIE"}), log(28, {"SW"}),
          log(22, {"PAYFLAG"}), log(24, {"NETPAY"})}},
    };
}

// Linear search in the static table. The pointer returned stays valid for the whole run and must
// not be freed; callers have to handle null for an unknown mnemonic.
const WtCurve *wtCurve(const QString &name)
{
    for (const WtCurve &curve : kCurves) {
        if (name == QLatin1String(curve.name))
            return &curve;
    }
    return nullptr;
}

// The layout as the display reads a template's body: logs by mnemonic and semantic.
QString wtSeed(const WtLayout &layout)
{
    // The text is a Lua chunk returning two tables, an empty one and the body. The first track of
    // a layout becomes "{ templateName = 'DepthTrack', trackSize = 16, indexAutoMode = true, },";
    // the comma before the closing brace is legal in a Lua table, so no field needs to know
    // whether it is the last.
    QString text = QStringLiteral("local body = { showWellName = true, tracks = {\n");
    for (const WtTrack &track : layout.tracks) {
        text += QStringLiteral("  { templateName = '%1', trackSize = %2,").arg(QLatin1String(track.kind)).arg(track.size);
        if (qstrcmp(track.kind, "DepthTrack") == 0)
            text += QStringLiteral(" indexAutoMode = true,");
        if (!track.curves.isEmpty()) {
            text += QStringLiteral(" curves = {");
            for (const QString &name : track.curves) {
                const WtCurve *curve = wtCurve(name);
                // The two-argument arg() fills both places in one pass, so a percent sign in a
                // mnemonic would not be taken for a placeholder. Nothing is escaped for Lua, so
                // mnemonics and tags must not hold an apostrophe or a backslash. A name without a
                // row in kCurves is still written, with an empty semantic.
                text += QStringLiteral(" { name = '%1', type = 0, semantic = '%2' },")
                            .arg(name, QLatin1String(curve ? curve->semantic : ""));
            }
            text += QStringLiteral(" },");
        }
        text += QStringLiteral(" },\n");
    }
    text += QStringLiteral("} }\nreturn {}, body\n");
    return text;
}

// The synthetic well: every curve of the table over 1000-1500 m, varying smoothly in its range.
PdmSharedWell wtWell(PdmDataManager *dm, const PdmSharedProject &root, QString *missing)
{
    // The catalogue must already be loaded, since the depth index and every curve get their
    // semantics from it by tag. missing is written without a null check, so the caller has to pass
    // a string.
    PdmSemanticManager *semantics = dm->semanticManager();
    const PdmSharedWell well = dm->createShared(new PdmWell(QStringLiteral("MODELO")));
    const PdmSharedCurveGroup run = projectTreeFixtureGroup(dm, well, QStringLiteral("RUN1"), PdmIndex::NumericKind, 1000,
                                                            1500, 0.5, semantics->semanticByTag(QStringLiteral("depth")));
    // The row count is read back from the index that the fixture built, so each value array has
    // the index's length even if the depth range above changes.
    const int rows = run->index()->numValues();
    int k = 0;
    for (const WtCurve &spec : kCurves) {
        auto *curve = new PdmNumericCurve(QString::fromLatin1(spec.name), dm);
        curve->setUnit(Unit(QString::fromLatin1(spec.unit)));
        const PdmSharedCurve shared = projectTreeFixtureCurve(dm, run, curve);
        QVector<double> values(rows);
        // The sine is mapped from -1..1 to low..high, and row 0 falls on the middle: GR starts at
        // 20 + 120 * 0.5 = 80. The divisor grows with k, so a full cycle takes about 126 rows for
        // the first curve (divisor 20) and about 145 for the second (divisor 23). This keeps the
        // curves from moving in step.
        for (int row = 0; row < rows; ++row)
            values[row] = spec.low + (spec.high - spec.low) * (0.5 + 0.5 * std::sin(row / (20.0 + 3 * k)));
        // The cast relies on the fixture handing back the numeric curve created above. The values
        // can only be set after that call.
        static_cast<PdmNumericCurve *>(shared.data())->setData(values);
        // An unknown tag does not end the loop. Its name is added to missing, so one run reports
        // all the absent tags; the curve is left with a null semantic and main decides to stop.
        const PdmSharedSemantic semantic = semantics->semanticByTag(QString::fromLatin1(spec.semantic));
        if (!semantic)
            *missing += QString::fromLatin1(spec.semantic) + QLatin1Char(' ');
        shared->setSemantic(semantic);
        ++k;
    }
    // The well joins the project last, when its curves already have values, units and semantics.
    root->addWell(PdmWellHandle(well));
    return well;
}

} // namespace

// The order of the steps matters: libraries first, then a project, its semantic catalogue and the
// synthetic well, and only then one viewer per layout. Failures up to the well end the program at
// once, while a failure in one layout is counted and the others are still written.
int main(int argc, char **argv)
{
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    // It lets the widgets exist without a screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The argument changes only where the templates are written. Both libraries are still
    // initialised from ZORNA_CONFIG_DIR below.
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral(ZORNA_CONFIG_DIR);
    // This chooser leaves the list of wells as it receives it, so the order needs no answer from a
    // user.
    PdmvGraphic::setWellOrderChooser([](QList<PdmSharedWell> *) {});
    QString message;
    // The short circuit means PdmvInit runs only after PdmInit has succeeded, and message holds
    // the text of the call that failed.
    if (!PdmInit(QStringLiteral(ZORNA_CONFIG_DIR), nullptr, false, false, &message)
        || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &message)) {
        std::fprintf(stderr, "%s\n", qPrintable(message));
        return 1;
    }
    int failures = 0;
    {
        // The project lives in this inner block so that on the normal path it, the well and the
        // viewers are destroyed before the undo manager is cleared and PdmClose is called.
        Project project(nullptr, nullptr);
        PdmDataManager *dm = project.dataManager();
        const PdmSharedProject root = dm->createShared(new PdmProject(PdmId()));
        root->setName(QStringLiteral("Modelos"));
        project.setProject(root);
        // Must come before wtWell, which finds semantics by tag.
        if (!dm->semanticManager()->loadDefaultDatabase(false, &message)) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            return 1;
        }
        QString missing;
        const PdmSharedWell well = wtWell(dm, root, &missing);
        // Stopping here keeps templates from being written from curves that have no semantic.
        if (!missing.isEmpty()) {
            std::fprintf(stderr, "semantics not in the catalogue: %s\n", qPrintable(missing));
            return 1;
        }
        // Messages of the viewer go to the error stream with their title, so an unattended run
        // still shows them.
        DisplayViewerMultiWellWidget::setMessageSink([](QWidget *, const QString &title, const QString &text) {
            std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        });
        // Each layout gets its own viewer, so no track or setting carries over from the one
        // before. display is declared after viewer and is therefore released first.
        for (const WtLayout &layout : wtLayouts()) {
            DisplayViewerMultiWellWidget viewer(root, dm, project.imageManager(), nullptr, nullptr, wtSeed(layout),
                                                {well}, {}, {}, {}, {}, {});
            const QSharedPointer<PdmvMultiWellDisplay> display = viewer.multiWellDisplay();
            // Written automatic, the depth axis follows each well shown instead of this one's depths.
            if (SgAxe *master = display ? display->masterAxe() : nullptr)
                master->setAutoMode(true);
            // From here the layout's data is turned into what saveTemplate expects: a full path
            // and a table of chosen groups.
            const QString path = folder + QLatin1Char('/') + QLatin1String(layout.file);
            // The writer keys the chosen groups by their labels.
            const QMap<QString, QString> labels = PdmvMultiWellDisplay::displayGroups();
            // Holds labels, since chosenGroups compares against labels; for instance the key
            // "petrophysical" is replaced by whatever label displayGroups() gives it.
            QSet<QString> ticked;
            for (const QString &group : layout.groups)
                ticked << labels.value(group);
            const QHash<QString, bool> groups = PdmvTemplateWriter::chosenGroups(labels, ticked);
            QString error;
            // The null test comes first, so a viewer without a display is reported as "no display"
            // and saveTemplate is not called. The loop goes on either way.
            if (!display || !display->saveTemplate(0, layout.name, path, layout.description, QString(), groups, &error)) {
                std::fprintf(stderr, "%s: %s\n", layout.file, display ? qPrintable(error) : "no display");
                ++failures;
                continue;
            }
            std::printf("%s: %d tracks\n", qPrintable(path), display->numTracks(0));
        }
    }
    // The undo manager is not part of the block above and outlives it, so it is emptied here,
    // before PdmClose.
    PdmuUndoManager::instance()->clear();
    PdmClose();
    // One failed layout is enough for exit status 1, even though the other files have been
    // written.
    return failures ? 1 : 0;
}
