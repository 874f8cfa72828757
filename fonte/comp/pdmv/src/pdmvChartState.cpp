/*
 * Saves the look of chart areas, axes and grids into a map of named values and puts it back. Each
 * save function has a restore counterpart that builds the same keys from the same prefix, so
 * several items can share one map as long as their prefixes differ. Styles travel as text written
 * by sgStyleToLua and read by sgStyleFromLua, and on restore they update the pen, brush or font
 * the target already has. Key names and the conditions for writing them must stay in step between
 * the two sides.
 */
#include "pdmvChartState.h"

#include "callStack.h"
#include "pdmvAxeController.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgAxeArea.h"
#include "sgAxeController.h"
#include "sgBrush.h"
#include "sgFont.h"
#include "sgGrid.h"
#include "sgPen.h"
#include "sgScale.h"
#include "sgStyle.h"
#include "sgStyleText.h"

#include <memory>

namespace {

// Bit flags, so that parts can be combined: pen and font together are 5.
enum { ChartStatePen = 1, ChartStateBrush = 2, ChartStateFont = 4 };

// The caller owns the result. A missing key and an empty text both give null, which the callers
// take as "leave the target as it is".
std::unique_ptr<SgStyle> chartStateStyle(const QMap<QString, QVariant> &map, const QString &key)
{
    const QString text = map.value(key).toString();
    if (text.isEmpty())
        return nullptr;
    return std::unique_ptr<SgStyle>(sgStyleFromLua(text));
}

// Copies the values into the font the target already owns, so pointers to that font stay valid.
// Nothing changes if the target or the text read has no font.
void chartStateFontInto(SgStyle *target, const QMap<QString, QVariant> &map, const QString &key)
{
    if (!target || !target->font())
        return;
    const std::unique_ptr<SgStyle> read = chartStateStyle(map, key);
    if (read && read->font())
        target->font()->update(*read->font(), true);
}

void chartStatePenInto(SgStyle *target, const QMap<QString, QVariant> &map, const QString &key)
{
    if (!target || !target->pen())
        return;
    const std::unique_ptr<SgStyle> read = chartStateStyle(map, key);
    if (read && read->pen())
        target->pen()->update(*read->pen(), true);
}

QString chartStateStyleText(const SgStyle *style, int parts)
{
    // A missing style is saved as an empty string, which chartStateStyle turns into null on the
    // way back.
    return style ? sgStyleToLua(style, parts) : QString();
}

// The font and text sizes of an area under three keys: style text, desired size, minimum size.
void chartStateSaveText(SgArea *area, SgStyle *style, const QString &prefix, const char *const keys[3],
                        QMap<QString, QVariant> &map)
{
    map.insert(prefix + QLatin1String(keys[0]), chartStateStyleText(style, ChartStateFont));
    map.insert(prefix + QLatin1String(keys[1]), area->desiredTextSize());
    map.insert(prefix + QLatin1String(keys[2]), area->minimumTextSize());
}

void chartStateRestoreText(SgArea *area, SgStyle *style, const QString &prefix, const char *const keys[3],
                           const QMap<QString, QVariant> &map)
{
    chartStateFontInto(style, map, prefix + QLatin1String(keys[0]));
    // The sizes have no check for a missing key: an absent entry reads as 0 and is handed on as
    // such.
    area->setTextSize(map.value(prefix + QLatin1String(keys[1])).toInt(),
                      map.value(prefix + QLatin1String(keys[2])).toInt());
}

// The order within both arrays is fixed by the save and restore helpers, which address the keys by
// index. The two sets differ so that an area's own text and its title can share a prefix: "X"
// gives "XStyle" and "XAxeAreaStyle".
const char *const chartStateAreaKeys[3] = {"Style", "Des", "Min"};
const char *const chartStateAxeAreaKeys[3] = {"AxeAreaStyle", "AxeAreaDes", "AxeAreaMin"};

} // namespace

void saveSgAreaState(SgArea *area, const QString &prefix, QMap<QString, QVariant> &map)
{
    CALL_STACK_SCOPE("saveSgAreaState");
    if (!area)
        return;
    chartStateSaveText(area, area->style(), prefix, chartStateAreaKeys, map);
}

void restoreSgAreaState(SgArea *area, const QString &prefix, QMap<QString, QVariant> &map)
{
    CALL_STACK_SCOPE("restoreSgAreaState");
    if (!area)
        return;
    chartStateRestoreText(area, area->style(), prefix, chartStateAreaKeys, map);
}

// With skipLimits the mode, direction and limits stay out of the map. If the map holds no earlier
// "mode" entry, restoreSgAxeState then leaves the limits alone and returns false.
void saveSgAxeState(SgAxeController *controller, const QString &prefix, bool skipLimits,
                    QMap<QString, QVariant> &map)
{
    CALL_STACK_SCOPE("saveSgAxeState");
    SgAxe *axe = controller ? controller->axe() : nullptr;
    if (!axe)
        return;
    SgScale *scale = axe->scale();
    if (!skipLimits) {
        map.insert(prefix + QStringLiteral("mode"), controller->autoMode());
        // An automatic controller needs its direction alone; a manual one is described by its two
        // limits.
        if (controller->autoMode()) {
            map.insert(prefix + QStringLiteral("inv"), axe->inv());
        } else {
            double first = 0, last = 0;
            controller->limits(&first, &last);
            map.insert(prefix + QStringLiteral("first"), first);
            map.insert(prefix + QStringLiteral("last"), last);
        }
        // The axe has an automatic mode of its own, separate from the controller's. Its limits are
        // written just when they were set by hand, and their absence tells the restore to skip
        // them.
        if (!axe->autoMode()) {
            double first = 0, last = 0;
            axe->limits(&first, &last);
            map.insert(prefix + QStringLiteral("firstAxe"), first);
            map.insert(prefix + QStringLiteral("lastAxe"), last);
        }
    }
    // An axe without a scale is recorded as automatic, which also keeps the step entries out of
    // the map.
    const bool autoStep = scale ? scale->autoMode() : true;
    map.insert(prefix + QStringLiteral("autoScaleMode"), autoStep);
    map.insert(prefix + QStringLiteral("showMin"), axe->showMinor());
    map.insert(prefix + QStringLiteral("log"), axe->log());
    // The steps are kept for a manual, linear scale; the restore tests the same three conditions
    // before it reads them.
    if (scale && !autoStep && !axe->log()) {
        map.insert(prefix + QStringLiteral("major"), scale->majorStep());
        map.insert(prefix + QStringLiteral("minor"), scale->minorStep());
    }
    // Other controller types have no limits unit, so for them the key is not written.
    if (auto *unitController = dynamic_cast<PdmvAxeController *>(controller))
        map.insert(prefix + QStringLiteral("unitName"), unitController->limitsUnit().symbol());
}

// Returns true when the map held a mode, meaning that the controller's mode was restored along
// with its direction or limits. The remaining settings are applied in either case.
bool restoreSgAxeState(SgAxeController *controller, const QString &prefix, QMap<QString, QVariant> &map)
{
    CALL_STACK_SCOPE("restoreSgAxeState");
    SgAxe *axe = controller ? controller->axe() : nullptr;
    if (!axe)
        return false;
    const QString unitKey = prefix + QStringLiteral("unitName");
    auto *unitController = dynamic_cast<PdmvAxeController *>(controller);
    // This has to come before setLimits further down, because the numbers in the map are read in
    // the controller's unit.
    if (unitController && map.contains(unitKey)) {
        // A symbol the unit database does not know leaves the controller's unit as it is.
        const Unit unit(map.value(unitKey).toString());
        // The saved limits are in that unit; the display converts them when it sets its own.
        if (unit.isKnown())
            unitController->setUnits(unit);
    }
    bool modeRead = false;
    const QString modeKey = prefix + QStringLiteral("mode");
    if (map.contains(modeKey)) {
        const bool automatic = map.value(modeKey).toBool();
        controller->setAutoMode(automatic);
        if (automatic)
            axe->setInv(map.value(prefix + QStringLiteral("inv")).toBool());
        else
            controller->setLimits(map.value(prefix + QStringLiteral("first")).toDouble(),
                                  map.value(prefix + QStringLiteral("last")).toDouble());
        const QString firstAxe = prefix + QStringLiteral("firstAxe");
        const QString lastAxe = prefix + QStringLiteral("lastAxe");
        // Both ends are required. They are applied after the controller's own limits, so that a
        // hand-set axe range has the last word.
        if (map.contains(firstAxe) && map.contains(lastAxe))
            axe->setLimits(map.value(firstAxe).toDouble(), map.value(lastAxe).toDouble());
        modeRead = true;
    }
    SgScale *scale = axe->scale();
    // A map without this key makes the scale manual. If "major" is missing too, it reads as 0
    // below and the scale keeps its steps.
    if (scale)
        scale->setAutoMode(map.value(prefix + QStringLiteral("autoScaleMode"), false).toBool());
    axe->setShowMinor(map.value(prefix + QStringLiteral("showMin")).toBool());
    axe->setLog(map.value(prefix + QStringLiteral("log")).toBool());
    // Reads back the scale mode and the log flag just set, so both must be restored before this
    // test.
    if (scale && !scale->autoMode() && !axe->log()) {
        const double major = map.value(prefix + QStringLiteral("major")).toDouble();
        // A zero step would never end tick generation: keep the scale's own steps.
        if (major != 0.0)
            axe->setStep(major, map.value(prefix + QStringLiteral("minor")).toDouble());
    }
    return modeRead;
}

void saveGridState(SgGrid *grid, const QString &prefix, QMap<QString, QVariant> &map)
{
    CALL_STACK_SCOPE("saveGridState");
    if (!grid)
        return;
    map.insert(prefix + QStringLiteral("visible"), grid->visible());
    // Only the pen part of each grid style is written; its brush and font are left out.
    map.insert(prefix + QStringLiteral("majorPen"), chartStateStyleText(grid->style(), ChartStatePen));
    map.insert(prefix + QStringLiteral("minorPen"), chartStateStyleText(grid->minorStyle(), ChartStatePen));
}

void restoreGridState(SgGrid *grid, const QString &prefix, QMap<QString, QVariant> &map)
{
    CALL_STACK_SCOPE("restoreGridState");
    if (!grid)
        return;
    // A missing entry reads as false and hides the grid, whereas a missing pen text leaves that
    // pen unchanged.
    grid->setVisible(map.value(prefix + QStringLiteral("visible")).toBool());
    chartStatePenInto(grid->style(), map, prefix + QStringLiteral("majorPen"));
    chartStatePenInto(grid->minorStyle(), map, prefix + QStringLiteral("minorPen"));
}

// The title is the extended name of the first axe. The key is written even without an area or axe,
// then with an empty text.
void saveAxeAreaTitle(SgAxeArea *area, const QString &prefix, QMap<QString, QVariant> &map)
{
    CALL_STACK_SCOPE("saveAxeAreaTitle");
    SgAxe *axe = area ? area->axe(0) : nullptr;
    map.insert(prefix + QStringLiteral("AxeAreaText"),
               axe ? QString::fromStdString(axe->nameExt()) : QString());
}

void restoreAxeAreaTitle(SgAxeArea *area, const QString &prefix, QMap<QString, QVariant> &map)
{
    CALL_STACK_SCOPE("restoreAxeAreaTitle");
    const QString key = prefix + QStringLiteral("AxeAreaText");
    SgAxe *axe = area ? area->axe(0) : nullptr;
    // The key test separates a title saved as empty, which clears the name, from a title never
    // saved, which leaves it alone.
    if (axe && map.contains(key))
        axe->setNameExt(map.value(key).toString().toStdString());
}

void saveAxeAreaState(SgAxeArea *area, const QString &prefix, QMap<QString, QVariant> &map)
{
    CALL_STACK_SCOPE("saveAxeAreaState");
    if (!area)
        return;
    // Takes the title's style, not the area's own, together with the area's text sizes.
    chartStateSaveText(area, area->titleStyle(), prefix, chartStateAxeAreaKeys, map);
}

void restoreAxeAreaState(SgAxeArea *area, const QString &prefix, QMap<QString, QVariant> &map)
{
    CALL_STACK_SCOPE("restoreAxeAreaState");
    if (!area)
        return;
    chartStateRestoreText(area, area->titleStyle(), prefix, chartStateAxeAreaKeys, map);
}

// Updates the chosen parts, and of these just the ones present in both the target and the saved
// style. With parts 5, for example, 5 & 2 is 0, so the brush is left untouched.
void restoreSgStyle(SgStyle *target, int parts, const QString &key, QMap<QString, QVariant> &map)
{
    CALL_STACK_SCOPE("restoreSgStyle");
    if (!target)
        return;
    const std::unique_ptr<SgStyle> read = chartStateStyle(map, key);
    if (!read)
        return;
    if ((parts & ChartStatePen) && target->pen() && read->pen())
        target->pen()->update(*read->pen(), true);
    if ((parts & ChartStateBrush) && target->brush() && read->brush())
        target->brush()->update(*read->brush(), true);
    if ((parts & ChartStateFont) && target->font() && read->font())
        target->font()->update(*read->font(), true);
}
