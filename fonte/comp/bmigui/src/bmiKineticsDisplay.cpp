/*
 * Draws the kinetics graphs: a stacked histogram of activation energies and line curves of
 * conversion against temperature. A Lua display script creates the axes, plot area and guideline;
 * buildDisplay runs it, checks these objects and keeps pointers to them, and until it succeeds the
 * update methods do nothing. Each update clears the old series, fills m_records with two number
 * lists and a colour per component, and lets addSeries turn the records into series on the plot
 * area. Curves come from the Lua model held by the plot display, the histogram straight from the
 * tables.
 */
#include "bmiKineticsDisplay.h"

#include "bmiKineticsBasinModelGraphs.h"
#include "luaEnv.h"
#include "luaRef.h"
#include "pdmDataManager.h"
#include "pdmvCanvas.h"
#include "pdmvGraphic.h"
#include "pdmvToolkitLua.h"
#include "sgAxe.h"
#include "sgAxeController.h"
#include "sgBrush.h"
#include "sgFixedGuideline.h"
#include "sgGraphic.h"
#include "sgHistSeries.h"
#include "sgLineSeries.h"
#include "sgLuaModule.h"
#include "sgPainter.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgRegularLabelScale.h"
#include "sgStyle.h"
#include "sgVectorDataSrc.h"
#include "unit.h"

#include <QColor>
#include <QCoreApplication>
#include <QSet>

#include <algorithm>

namespace {

// Marks an unfilled value; it counts as 0 in the bars.
constexpr double kDisplayNa = -99999.0;

// Returns the value unchanged when no target unit is given, when the units are equal or when the
// conversion fails, so a bar keeps its base unit height instead of vanishing.
double kineticsConvert(double value, const QString &from, const QString &to)
{
    if (to.isEmpty() || to == from)
        return value;
    bool ok = false;
    const double converted = Unit(from).convertTo(value, Unit(to), &ok);
    return ok ? converted : value;
}

} // namespace

KineticsGraphic::KineticsGraphic(PdmvCanvas *canvas, const QString &scriptName)
    : m_canvas(canvas), m_scriptName(scriptName)
{
}

KineticsGraphic::~KineticsGraphic()
{
    // The canvas lets go of the graphic before the session that holds it goes.
    if (m_canvas && m_host && m_host->graphic() && m_canvas->graphic() == m_host->graphic())
        m_canvas->setGraphic(nullptr, false);
    // The table reference points into the host's Lua state, so it is released before the host.
    m_table.reset();
    m_host.reset();
    // The axis areas that used them went with the graphic.
    for (SgAxeController *controller : m_controllers)
        delete controller;
}

void KineticsGraphic::repaint()
{
    if (!m_canvas)
        return;
    // The flag for a full repaint is set only when the painter has a screen image; the update
    // request goes out in both cases.
    if (m_host && m_host->graphic() && m_host->graphic()->painter()->screenImage())
        m_canvas->setFullRepaint(true);
    m_canvas->update();
}

void KineticsGraphic::refresh()
{
    if (m_host && m_host->graphic())
        m_host->graphic()->resize();
    if (m_canvas)
        m_canvas->updateGeometry();
    repaint();
}

// Works on local objects and moves them into the members at the end, so a failure on the way
// leaves the members as they were. Returns false without a text when there is no canvas.
bool KineticsGraphic::buildDisplay(const QString &function, QString *errorText, const QString &argument)
{
    if (!m_canvas)
        return false;
    // The host finds the script only in the configuration folder and runs it in the template
    // sandbox with the toolkit modules, ConfigPath and Graphic.
    auto host = std::make_unique<PdmvGraphic>(m_canvas);
    QString error;
    if (!host->loadDisplayScript(m_scriptName, &error)) {
        if (errorText)
            *errorText = error;
        return false;
    }
    LuaEnv *env = host->luaEnv();
    const int top = env->top();
    std::unique_ptr<LuaRef> table;
    // A failed call has already put its reason in error; table stays null and the common exit
    // below reports it.
    if (!env->callFunction1(function, argument, 1, &error)) {
    } else if (!lua_istable(env->state(), -1)) {
        error = tr("Chamada a %1 não retornou display válido!").arg(function);
    } else {
        // The reference keeps the display table within reach after the stack is put back to its
        // earlier height.
        table = std::make_unique<LuaRef>(env, -1, true);
    }
    env->setTop(top);
    if (!table) {
        if (errorText)
            *errorText = error;
        return false;
    }
    // Every object the graph works on must be there and of its class, or nothing is built.
    const struct
    {
        const char *field;
        const char *type;
    } wanted[] = {{"leftGuideline", "SgFixedGuideline"}, {"xAxe", "SgAxe"}, {"yAxe", "SgAxe"},
                  {"plotArea", "SgPlotArea"}};
    void *objects[4] = {};
    for (int i = 0; i < 4; ++i) {
        objects[i] = pdmvToolkitField(*table, nullptr, wanted[i].field, wanted[i].type);
        if (!objects[i]) {
            if (errorText)
                *errorText = tr("O display de %1 não tem o campo '%2' do tipo %3.")
                                 .arg(function, QString::fromLatin1(wanted[i].field), QString::fromLatin1(wanted[i].type));
            return false;
        }
    }
    // The casts from void pointers rest on the class name that pdmvToolkitField was given for the
    // same index, so the order here must follow the wanted list.
    m_leftGuideline = static_cast<SgFixedGuideline *>(objects[0]);
    m_xAxe = static_cast<SgAxe *>(objects[1]);
    m_yAxe = static_cast<SgAxe *>(objects[2]);
    m_plotArea = static_cast<SgPlotArea *>(objects[3]);
    // The axis controllers of the script's axis areas have no other owner: this graph takes them
    // (the script's state then neither collects them nor frees them with their areas).
    for (const char *field : {"xAxeController", "yAxeController"})
        if (void *controller = pdmvToolkitField(*table, nullptr, field, "SgAxeController")) {
            sgLuaHostOwns(env->state(), controller);
            m_controllers.push_back(static_cast<SgAxeController *>(controller));
        }
    connect(host.get(), &PdmvGraphic::drawLimitReached, this, &KineticsGraphic::drawLimitReached);
    m_canvas->setGraphic(host->graphic(), false);
    m_canvas->applyPaletteColors(QPalette::Active, true);
    m_table = std::move(table);
    m_host = std::move(host);
    refresh();
    return true;
}

// Must run before m_records is refilled: the records hold the pointers needed to take the old
// series off the plot area.
void KineticsGraphic::clearSeries()
{
    if (m_plotArea)
        for (const KineticsSeriesRecord &record : std::as_const(m_records))
            m_plotArea->removeSeries(record.series, m_yAxe);
    m_records.clear();
}

// In a record, first and second mean the base and height of each bar for the histogram, and the
// temperature and value of each point for a curve.
void KineticsGraphic::addSeries(bool histogram)
{
    // Taken by reference, since the new series is stored in the record for clearSeries to remove
    // later.
    for (KineticsSeriesRecord &record : m_records) {
        const SgColor colour(record.red, record.green, record.blue);
        if (histogram) {
            auto *source = new SgVectorDataSrc("histoDataSrc", int(record.first.size()), record.first.data(), "",
                                               record.second.data(), "", false, 0, false);
            auto *series = new SgHistSeries("histoSeries", source, SgHistSeries::HIST_MIDDLE, 1, true);
            series->style()->brush()->setFgColor(colour);
            series->setBarGap(2, MM);
            series->setMaxBarSize(12, MM);
            record.series = series;
        } else {
            auto *source = new SgVectorDataSrc("plotDataSrc", int(record.first.size()), record.first.data(), "",
                                               record.second.data(), "", false, 0, false);
            auto *series = new SgLineSeries("plotSeries", source, true);
            series->style()->pen()->setColor(colour);
            record.series = series;
        }
        m_plotArea->addSeries(record.series, m_yAxe, true);
    }
}

// Histogram --------------------------------------------------------------------------------

BmiKineticsHistoDisplay::BmiKineticsHistoDisplay(PdmvCanvas *canvas)
    : KineticsGraphic(canvas, QStringLiteral("kineticsHistoDisplay.lua"))
{
}

bool BmiKineticsHistoDisplay::build(QString *errorText)
{
    return buildDisplay(QStringLiteral("KineticsHistoDisplay"), errorText, QString());
}

QStringList BmiKineticsHistoDisplay::labels() const
{
    QStringList list;
    for (const std::string &label : m_labels)
        list << QString::fromStdString(label);
    return list;
}

// Stacks the components over the sorted union of their energies. With shares of 60 and 40 percent
// and rows of 30 and 50 percent at the same energy, the heights are 18 and 20, and the second bar
// starts at 18.
void BmiKineticsHistoDisplay::update(const QList<BmiKineticsCompInfo> &components,
                                     const BmiKineticsDataTables &tables, const QMap<int, QString> &units,
                                     QString *warning)
{
    if (!m_plotArea)
        return;
    clearSeries();
    m_labels.clear();
    // An energy used by several components gets one bar position; keys must be exactly equal to be
    // merged.
    QSet<double> seen;
    for (const BmiKineticsDataTable &table : tables)
        for (auto it = table.cbegin(); it != table.cend(); ++it)
            seen.insert(it.key());
    QList<double> energies(seen.cbegin(), seen.cend());
    std::sort(energies.begin(), energies.end());
    if (components.isEmpty() || energies.isEmpty()) {
        // Nothing to draw: the axis gets a plain 0 to 1 range and the old labels are emptied as
        // well.
        m_yAxe->setLimits(0, 1);
        if (m_labelScale)
            m_labelScale->setLabels(m_labels);
        refresh();
        return;
    }
    const QString energyUnit = units.value(0, BmiKinetics::energyUnit());
    const QString proportionUnit = units.value(1, BmiKinetics::columnUnit(1));
    for (double e : std::as_const(energies))
        m_labels.push_back(QString::number(kineticsConvert(e, BmiKinetics::energyUnit(), energyUnit), 'f', 2).toStdString());
    QStringList missing;
    for (int i = 0; i < components.size(); ++i) {
        const BmiKineticsCompInfo &c = components.at(i);
        // A component without its own proportion adds nothing (never -99999 times its rows).
        const double share = c.proportion == kDisplayNa ? 0.0 : c.proportion;
        if (c.proportion == kDisplayNa)
            missing << c.name;
        KineticsSeriesRecord record;
        const QColor colour(c.color);
        record.red = colour.red();
        record.green = colour.green();
        record.blue = colour.blue();
        const BmiKineticsDataTable table = tables.value(c.name);
        for (int j = 0; j < energies.size(); ++j) {
            // Record i - 1 belongs to component i - 1 because no component is skipped, not even an
            // unfilled one. Its base and height are already in the display unit, so the new base
            // is not converted again.
            const double base = i == 0 ? 0.0 : m_records.at(i - 1).first[j] + m_records.at(i - 1).second[j];
            double height = 0;
            // A component without a row at this energy still gets a height of 0, which keeps the
            // positions of the records aligned.
            auto row = table.constFind(energies.at(j));
            if (row != table.cend()) {
                const double p = row->proportion == kDisplayNa ? 0.0 : row->proportion;
                height = kineticsConvert(p * share / 100.0, BmiKinetics::columnUnit(1), proportionUnit);
            }
            record.first.push_back(base);
            record.second.push_back(height);
        }
        m_records.append(record);
    }
    if (warning && !missing.isEmpty())
        for (const QString &name : std::as_const(missing)) {
            if (!warning->isEmpty())
                *warning += QLatin1Char('\n');
            *warning += tr("A proporção do componente \"%1\" não é válida: conta 0 no histograma.").arg(name);
        }
    // The scale is created once and given to the axis; later updates only change its labels.
    if (m_labelScale) {
        m_labelScale->setLabels(m_labels);
    } else {
        m_labelScale = new SgRegularLabelScale(m_labels);
        m_xAxe->setScale(m_labelScale);
    }
    addSeries(true);
    double low = 0, high = 1;
    m_yAxe->autoLimits(&low, &high);
    // autoLimits suggests both ends, but the bars are stacked from 0, so only the upper one is
    // used.
    m_yAxe->setLimits(0, high);
    // The offset of the left guideline depends on the proportion unit: 20 mm for ppm, 16 for
    // permil, mg/g and V/V, 13 for the rest.
    double distance = 13;
    if (proportionUnit == tr("ppm"))
        distance = 20;
    else if (proportionUnit == tr("permil") || proportionUnit == tr("mg/g") || proportionUnit == tr("V/V"))
        distance = 16;
    m_leftGuideline->setOffset(distance, MM);
    m_xAxe->setNameExt(energyUnit.toStdString());
    m_yAxe->setNameExt(proportionUnit.toStdString());
    refresh();
}

// Curve graphs -------------------------------------------------------------------------------

BmiKineticsPlotDisplay::BmiKineticsPlotDisplay(PdmvCanvas *canvas, const PdmSharedProject &project,
                                               PdmDataManager *dataManager, bool rate)
    : KineticsGraphic(canvas, QStringLiteral("kineticsPlotDisplay.lua")), m_rate(rate),
      m_model(std::make_unique<BmiKineticsBasinModelGraphs>(project, dataManager))
{
}

BmiKineticsPlotDisplay::~BmiKineticsPlotDisplay() = default;

bool BmiKineticsPlotDisplay::build(QString *errorText)
{
    const QString title = m_rate ? QCoreApplication::translate("BmiKineticsPlotDisplayFuncDF", "Taxa de conversão")
                                 : QCoreApplication::translate("BmiKineticsPlotDisplayFuncF", "Fração convertida");
    return buildDisplay(QStringLiteral("KineticsPlotDisplay"), errorText, title);
}

// Runs the model afresh on each call that has components. The warning text collects its messages,
// also when the run succeeds with some components left out; when it fails, no curve is drawn but
// units and axes are still set.
void BmiKineticsPlotDisplay::update(bool freqPerComponent, const QList<BmiKineticsCompInfo> &components,
                                    const BmiKineticsDataTables &tables, double tempInit, double tempFinal,
                                    double heatRate, double hydrogenIndex, int intervals, bool percentage,
                                    QString &warning)
{
    if (!m_plotArea)
        return;
    clearSeries();
    if (components.isEmpty()) {
        m_yAxe->setLimits(0, 1);
        refresh();
        return;
    }
    QMap<QString, BmiKineticsBasinModelGraphs::Curve> results;
    QList<double> temps;
    if (m_model->runScriptLua(freqPerComponent, tempInit, tempFinal, heatRate, hydrogenIndex, intervals, components,
                              tables, results, temps, warning)) {
        // A model value of 0.5 is drawn as 50 with percentage on, or as 300 when it is off and the
        // hydrogen index is 600.
        const double factor = percentage ? 100.0 : hydrogenIndex;
        for (const BmiKineticsCompInfo &c : components) {
            QString ignored;
            // The same test that chose the components for the model, so a skipped one gets neither
            // curve nor record.
            if (!BmiKineticsBasinModelGraphs::checkComponent(freqPerComponent, c, tables.value(c.name), ignored))
                continue;
            KineticsSeriesRecord record;
            const QColor colour(c.color);
            record.red = colour.red();
            record.green = colour.green();
            record.blue = colour.blue();
            const BmiKineticsBasinModelGraphs::Curve curve = results.value(c.name);
            for (int i = 0; i < temps.size() && i < curve.size(); ++i) {
                record.first.push_back(temps.at(i));
                // The curve's pairs hold f first and dfdt second; m_rate picks which one is drawn.
                record.second.push_back((m_rate ? curve.at(i).second : curve.at(i).first) * factor);
            }
            m_records.append(record);
        }
    }
    m_leftGuideline->setOffset(percentage ? 14 : 19, MM);
    const char *unit = m_rate ? (percentage ? "% / Myr" : "mgHC / gCOT / Myr") : (percentage ? "%" : "mgHC / gCOT");
    m_yAxe->setNameExt(unit);
    m_xAxe->setNameExt("ºC");
    addSeries(false);
    double low = 0, high = 1;
    m_yAxe->autoLimits(&low, &high);
    m_yAxe->setLimits(0, high);
    refresh();
}

BmiKineticsPlotDisplayFuncF::BmiKineticsPlotDisplayFuncF(PdmvCanvas *canvas, const PdmSharedProject &project,
                                                         PdmDataManager *dataManager)
    : BmiKineticsPlotDisplay(canvas, project, dataManager, false)
{
}

BmiKineticsPlotDisplayFuncDF::BmiKineticsPlotDisplayFuncDF(PdmvCanvas *canvas, const PdmSharedProject &project,
                                                           PdmDataManager *dataManager)
    : BmiKineticsPlotDisplay(canvas, project, dataManager, true)
{
}
