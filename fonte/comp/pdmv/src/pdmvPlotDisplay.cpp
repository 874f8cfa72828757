/*
 * Plots the numeric curves of one group against the group's index, on axes, areas and guidelines
 * looked up by name in a Lua display table. The constructor collects these objects and places the
 * titles; init() must follow to load the data, create one item per curve or curve dimension, and
 * record the home limits. Changes in an item lead back to redraw(), while rebuildAll() replaces
 * the whole set of items. The look of the chart is saved to and restored from a flat map of
 * prefixed keys.
 */
#include "pdmvPlotDisplay.h"

#include "luaRef.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmvChartState.h"
#include "pdmvDialogOpeners.h"
#include "pdmvDisplayConfigAction.h"
#include "pdmvGraphic.h"
#include "pdmvHistoDisplayDataItem.h"
#include "pdmvToolkitLua.h"
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgAxeController.h"
#include "sgGraphic.h"
#include "sgLegendArea.h"
#include "sgLegendGuideline.h"
#include "sgLimitedGuideline.h"
#include "sgLineSeries.h"
#include "sgLineSeriesLegendItem.h"
#include "sgPen.h"
#include "sgPlotArea.h"
#include "sgRelativeGuideline.h"
#include "sgStyle.h"
#include "sgStyleText.h"
#include "sgTextArea.h"
#include "sglAgeBarArea.h"

#include <QAction>

namespace {
const QString kPlotStyleContext = QStringLiteral("PlotDisplay");

bool pdmvPlotSameUnit(const Unit &a, const Unit &b)
{
    // Units that compare unequal but show the same symbol are treated as one, so they raise no
    // warning about mixed units.
    return a == b || a.symbol() == b.symbol();
}
} // namespace

// The type string has to name the same class as T, because the static_cast checks nothing. The
// result is null without a display table, so callers test what they get.
template <class T>
T *PdmvPlotDisplay::field(const char *name, const char *type) const
{
    return displayTable() ? static_cast<T *>(pdmvToolkitField(*displayTable(), nullptr, name, type)) : nullptr;
}

PdmvPlotDisplay::PdmvPlotDisplay(const PdmSharedCurveGroup &group, const QStringList &curveNames, PdmvGraphic *host,
                                 LuaRef *displayTable, PdmDataManager *owner)
    : PdmvDisplay(host, displayTable, nullptr), m_group(group), m_curveNames(curveNames), m_owner(owner)
{
    m_xAxe = field<SgAxe>("xAxe", "SgAxe");
    m_yAxe = field<SgAxe>("yAxe", "SgAxe");
    m_titleArea = field<SgTextArea>("titleArea", "SgTextArea");
    m_subtitleArea = field<SgTextArea>("subtitleArea", "SgTextArea");
    m_plotArea = field<SgPlotArea>("plotArea", "SgPlotArea");
    m_ageArea = field<SglAgeBarArea>("ageArea", "SglAgeBarArea");
    m_xAxeController = field<SgAxeController>("xAxeController", "SgAxeController");
    m_yAxeController = field<SgAxeController>("yAxeController", "SgAxeController");
    // An empty name list means all the curves that can be plotted: single and multiple numeric
    // ones are added, other kinds are left out.
    if (m_curveNames.isEmpty() && m_group) {
        for (auto it = m_group->curves().cbegin(); it != m_group->curves().cend(); ++it) {
            if (it.value().objectCast<PdmNumericCurve>() || it.value().objectCast<PdmMultipleNumericCurve>())
                m_curveNames << it.key();
        }
    }
    layoutTitles();
}

PdmvPlotDisplay::~PdmvPlotDisplay()
{
    // The member list is emptied first, so nothing that runs during removal can reach a dying item
    // through m_items. All items leave the plot area before the first one is deleted.
    const QList<Item> items = m_items;
    m_items.clear();
    for (const Item &i : items)
        i.item->removeFromArea();
    deleteItems(items);
}

void PdmvPlotDisplay::deleteItems(const QList<Item> &items)
{
    for (const Item &i : items)
        delete i.item;
}

bool PdmvPlotDisplay::init(QString *message)
{
    const auto index = m_group ? m_group->index().objectCast<PdmNumericIndex>() : PdmSharedNumericIndex();
    // Only the unit goes into the name extension: an index in m gives "[m]", and a missing or
    // non-numeric index gives "[]".
    if (m_xAxe)
        m_xAxe->setNameExt(QStringLiteral("[%2]").replace(QLatin1String("%2"), index ? index->unit().symbol() : QString())
                               .toStdString());
    QString text;
    if (!loadCurves(&text)) {
        if (message)
            *message = text;
        return false;
    }
    // After a successful load the text can only be the warning about mixed units; it is shown here
    // and also returned through message.
    if (!text.isEmpty())
        pdmvWarn(tr("Aviso..."), text);
    if (message)
        *message = text;
    redraw();
    if (m_yAxe)
        m_yAxe->setAdjustMode(3, 0.05, 0.05);
    // Read last, so that the home limits reflect the loaded curves and the adjust mode just set.
    readHomeLimits();
    return true;
}

// On false, message holds an error; on true, it holds a warning or is emptied. Items are appended
// to m_items, so a caller that reloads has to clear the list first.
bool PdmvPlotDisplay::loadCurves(QString *message)
{
    QString error;
    if (!m_group || !m_group->loadData(&error)) {
        if (message)
            *message = error;
        return false;
    }
    const auto index = m_group->index().objectCast<PdmNumericIndex>();
    QList<PdmSharedCurve> selected;
    // The selection follows the group's own order, not that of m_curveNames, and names the group
    // doesn't have are skipped. The first curve selected therefore decides the reference unit.
    for (auto it = m_group->curves().cbegin(); it != m_group->curves().cend(); ++it) {
        if (!m_curveNames.contains(it.key()))
            continue;
        if (it.value().objectCast<PdmNumericCurve>() || it.value().objectCast<PdmMultipleNumericCurve>())
            selected << it.value();
    }
    // Tested before any item is created, so a failed load leaves m_items and the axis name as they
    // were.
    if (!index || selected.isEmpty() || !m_plotArea || !m_yAxe || !m_xAxe) {
        if (message)
            *message = tr("Curvas não encontradas.");
        return false;
    }
    // dim matters only for multiple curves. The last cast is dereferenced unchecked, which holds
    // because the selection admits just these two kinds of curve.
    const auto unitOf = [](const PdmSharedCurve &curve, int dim) {
        if (auto multiple = curve.objectCast<PdmMultipleNumericCurve>())
            return multiple->unit(dim);
        return curve.objectCast<PdmNumericCurve>()->unit();
    };
    const Unit reference = unitOf(selected.first(), 0);
    QStringList names;
    QString warning;
    for (const PdmSharedCurve &curve : std::as_const(selected)) {
        names << curve->name();
        const auto multiple = curve.objectCast<PdmMultipleNumericCurve>();
        const int dims = multiple ? multiple->dimensions() : 1;
        for (int d = 0; d < dims; ++d) {
            const Unit unit = unitOf(curve, d);
            // A mismatch doesn't stop the load. Each one overwrites the text before it: with units
            // m, ft and s, the warning names m and s.
            if (!pdmvPlotSameUnit(unit, reference))
                warning = tr("Curvas com unidades diferentes: '%1' e '%2'").arg(reference.symbol(), unit.symbol());
        }
    }
    // Curves A and B with reference unit m give "A / B [m]".
    m_yAxe->setNameExt(QStringLiteral("%1 [%2]").arg(names.join(QStringLiteral(" / ")), reference.symbol()).toStdString());
    PdmvGraphic *graphic = host();
    for (const PdmSharedCurve &curve : std::as_const(selected)) {
        PdmvHistoDisplayDataItem *item = nullptr;
        if (const auto multiple = curve.objectCast<PdmMultipleNumericCurve>()) {
            // Each dimension becomes an item of its own; they share the curve's name and are told
            // apart by the dimension name.
            for (int d = 0; d < multiple->dimensions(); ++d) {
                item = new PdmvHistoDisplayDataItem(multiple, d, true, kPlotStyleContext, m_plotArea, m_yAxe, graphic,
                                                    m_owner);
                // The sequence number isn't reset by rebuildAll(), so new items don't repeat the
                // numbers of those they replace.
                m_items.append({m_nextSequence++, curve->name(), multiple->dimName(d), item});
                connect(item, &PdmvHistoDisplayDataItem::dataItemChanged, this, &PdmvPlotDisplay::redraw);
            }
            continue;
        }
        item = new PdmvHistoDisplayDataItem(curve.objectCast<PdmNumericCurve>(), true, kPlotStyleContext, m_plotArea,
                                            m_yAxe, graphic, m_owner);
        m_items.append({m_nextSequence++, curve->name(), QString(), item});
        connect(item, &PdmvHistoDisplayDataItem::dataItemChanged, this, &PdmvPlotDisplay::redraw);
    }
    // An index in Myr is an age: the x axis is inverted and the age bar shown. For other units the
    // bar is hidden.
    if (pdmvPlotSameUnit(index->unit(), Unit(QStringLiteral("Myr"))) || index->unit().symbol() == QLatin1String("Myr")) {
        m_xAxe->setInv(true);
        if (m_ageArea)
            m_ageArea->setVisible(true);
    } else if (m_ageArea) {
        m_ageArea->setVisible(false);
    }
    if (message)
        *message = warning;
    return true;
}

void PdmvPlotDisplay::rebuildAll()
{
    // The old items leave the area before the reload but are deleted only at the end, once the new
    // ones are in place and drawn. m_items must be empty before loadCurves(), which appends to it.
    const QList<Item> old = m_items;
    for (const Item &i : old)
        i.item->removeFromArea();
    m_items.clear();
    QString message;
    loadCurves(&message);
    redraw();
    readHomeLimits();
    deleteItems(old);
}

void PdmvPlotDisplay::redraw()
{
    if (!host())
        return;
    // The layout is brought up to date before the graphic is drawn.
    host()->relayout();
    if (SgGraphic *graphic = host()->graphic())
        graphic->redraw();
}

// m_home holds x minimum, x maximum, y minimum and y maximum, in that order. A missing axis leaves
// its pair unchanged.
void PdmvPlotDisplay::readHomeLimits()
{
    if (m_xAxe)
        m_xAxe->limits(&m_home[0], &m_home[1]);
    if (m_yAxe)
        m_yAxe->limits(&m_home[2], &m_home[3]);
}

void PdmvPlotDisplay::homeLimits(double *xMin, double *xMax, double *yMin, double *yMax) const
{
    *xMin = m_home[0];
    *xMax = m_home[1];
    *yMin = m_home[2];
    *yMax = m_home[3];
}

void PdmvPlotDisplay::openDisplayConfigDlg()
{
    // Without a registered opener the call does nothing.
    if (const auto &open = pdmvDialogOpeners().plotConfig)
        open(this);
}

QAction *PdmvPlotDisplay::configAction()
{
    // Created on first use and then reused, so repeated calls return the same action.
    if (!m_configAction)
        m_configAction = createDisplayConfigAction(this, SLOT(openDisplayConfigDlg()));
    return m_configAction;
}

void PdmvPlotDisplay::layoutTitles()
{
    // An area with empty text is hidden and takes no room in the positions computed below.
    const bool title = m_titleArea && !m_titleArea->text().empty();
    const bool subtitle = m_subtitleArea && !m_subtitleArea->text().empty();
    if (m_titleArea)
        m_titleArea->setVisible(title);
    if (m_subtitleArea)
        m_subtitleArea->setVisible(subtitle);
    if (title || subtitle) {
        // The offset is the title's share of the heading: 0.6 beside a subtitle, 1.0 alone, 0.0
        // when there is only a subtitle. With neither, the guideline stays where it was.
        if (auto *middle = field<SgRelativeGuideline>("glhTitleBottom", "SgRelativeGuideline"))
            middle->setOffset(title && subtitle ? 0.6 : (title ? 1.0 : 0.0));
    }
    // The room left above follows the same shares. Both texts take 12 and 22; a title alone takes
    // 60 percent of that (7.2 and 13.2), a subtitle alone 40 percent (4.8 and 8.8), and neither
    // takes nothing.
    if (auto *top = field<SgLimitedGuideline>("glhAgeAreaTop", "SgLimitedGuideline")) {
        if (title && subtitle)
            top->setPos(-12.0, -22.0, 100.0, 200.0, 1);
        else if (title)
            top->setPos(-7.199999999999999, -13.2, 100.0, 200.0, 1);
        else if (subtitle)
            top->setPos(-4.800000000000001, -8.8, 100.0, 200.0, 1);
        else
            top->setPos(0.0, 0.0, 100.0, 200.0, 1);
    }
    redraw();
}

void PdmvPlotDisplay::buildLegend()
{
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    // The legend area is created once; later calls only empty and refill it.
    if (m_legendArea) {
        m_legendArea->clearItems();
    } else {
        auto *left = field<SgLimitedGuideline>("glvLegendLeft", "SgLimitedGuideline");
        auto *right2 = field<SgLimitedGuideline>("glvRight2", "SgLimitedGuideline");
        auto *right = field<SgGuideline>("glvLegendRight", "SgGuideline");
        auto *top = field<SgGuideline>("glhLegendTop", "SgGuideline");
        auto *bottom = field<SgLegendGuideline>("glhLegendBottom", "SgLegendGuideline");
        // Everything is looked up before anything is moved, so a missing guideline leaves the
        // layout untouched and m_legendArea null, and the next call tries again.
        if (!graphic || !left || !right2 || !right || !top || !bottom)
            return;
        left->setPos(-15, -30, 100, 250, 1);
        right2->setPos(-2, -8, 100, 250, 1);
        m_legendArea = new SgLegendArea(graphic, "curvesLegendArea", left, right, bottom, top, 0, 1);
        m_legendArea->setItemLimit(1);
        if (m_legendArea->style() && m_legendArea->style()->pen())
            m_legendArea->style()->pen()->setLineStyle(1);
        bottom->addArea(m_legendArea);
        m_legendArea->setShowHiddenItems(false);
    }
    for (const Item &i : std::as_const(m_items)) {
        // Items that have no series get no legend entry.
        if (i.item->series())
            m_legendArea->addItem(new SgLineSeriesLegendItem(i.item->series()));
    }
    redraw();
}

// The list has five places whatever the table provides; an object that wasn't found leaves a null
// pointer in it, so callers must test each one.
QList<SgArea *> PdmvPlotDisplay::displayAreas() const
{
    return {m_titleArea, m_subtitleArea, m_plotArea, field<SgAxeArea>("xAxeArea", "SgAxeArea"),
            field<SgAxeArea>("yAxeArea", "SgAxeArea")};
}

void PdmvPlotDisplay::saveState(QVariantMap &state, const QString &prefix) const
{
    // With the prefix "A_" the title is stored under "A_PlotDisplay_Title". restoreState() builds
    // the same keys, so a suffix changed here must change there too.
    const QString p = prefix + QStringLiteral("PlotDisplay_");
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    if (graphic && graphic->style())
        state.insert(p + QStringLiteral("GraphStyle"), sgStyleToLua(graphic->style(), 255));
    if (m_plotArea && m_plotArea->style())
        state.insert(p + QStringLiteral("PlotStyle"), sgStyleToLua(m_plotArea->style(), 255));
    saveSgAreaState(m_titleArea, p + QStringLiteral("TitleFont_"), state);
    saveSgAreaState(m_subtitleArea, p + QStringLiteral("SubTitleFont_"), state);
    saveSgAxeState(m_yAxeController, p + QStringLiteral("yAxe"), m_limitsUntouched, state);
    saveSgAxeState(m_xAxeController, p + QStringLiteral("xAxe"), m_limitsUntouched, state);
    auto *xArea = field<SgAxeArea>("xAxeArea", "SgAxeArea");
    auto *yArea = field<SgAxeArea>("yAxeArea", "SgAxeArea");
    saveAxeAreaTitle(xArea, p + QStringLiteral("xAxeText"), state);
    saveAxeAreaTitle(yArea, p + QStringLiteral("yAxeText"), state);
    saveAxeAreaState(xArea, p + QStringLiteral("xAxeFont"), state);
    saveAxeAreaState(yArea, p + QStringLiteral("yAxeFont"), state);
    if (m_titleArea)
        state.insert(p + QStringLiteral("Title"), QString::fromStdString(m_titleArea->text()));
    if (m_subtitleArea)
        state.insert(p + QStringLiteral("SubTitle"), QString::fromStdString(m_subtitleArea->text()));
}

void PdmvPlotDisplay::restoreState(const QVariantMap &saved, const QString &prefix)
{
    // The restore helpers work on this copy, so the caller's map stays as it was.
    QVariantMap state = saved;
    const QString p = prefix + QStringLiteral("PlotDisplay_");
    SgGraphic *graphic = host() ? host()->graphic() : nullptr;
    if (graphic && graphic->style())
        restoreSgStyle(graphic->style(), 255, p + QStringLiteral("GraphStyle"), state);
    if (m_plotArea && m_plotArea->style())
        restoreSgStyle(m_plotArea->style(), 255, p + QStringLiteral("PlotStyle"), state);
    restoreSgAreaState(m_titleArea, p + QStringLiteral("TitleFont_"), state);
    restoreSgAreaState(m_subtitleArea, p + QStringLiteral("SubTitleFont_"), state);
    // An axis is restored only if its mode key was saved, for example "PlotDisplay_yAxemode" with
    // an empty prefix. One axis restored successfully is enough to clear m_limitsUntouched, which
    // saveState() passes on for both axes.
    for (const auto &axis : {std::make_pair(m_yAxeController, QStringLiteral("yAxe")),
                             std::make_pair(m_xAxeController, QStringLiteral("xAxe"))}) {
        if (state.contains(p + axis.second + QStringLiteral("mode"))
            && restoreSgAxeState(axis.first, p + axis.second, state))
            m_limitsUntouched = false;
    }
    // A missing key reads as an empty text, which makes layoutTitles() hide the area.
    if (m_titleArea)
        m_titleArea->setText(state.value(p + QStringLiteral("Title")).toString().toStdString());
    if (m_subtitleArea)
        m_subtitleArea->setText(state.value(p + QStringLiteral("SubTitle")).toString().toStdString());
    auto *xArea = field<SgAxeArea>("xAxeArea", "SgAxeArea");
    auto *yArea = field<SgAxeArea>("yAxeArea", "SgAxeArea");
    restoreAxeAreaTitle(xArea, p + QStringLiteral("xAxeText"), state);
    restoreAxeAreaTitle(yArea, p + QStringLiteral("yAxeText"), state);
    restoreAxeAreaState(xArea, p + QStringLiteral("xAxeFont"), state);
    restoreAxeAreaState(yArea, p + QStringLiteral("yAxeFont"), state);
    // Has to come after both texts are set, since visibility and guideline positions are derived
    // from them; it also does the redraw.
    layoutTitles();
}
