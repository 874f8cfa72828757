/*
 * Helpers that turn raw values, units and lithology codes into what a cell shows, giving an empty
 * result when there is nothing to show.
 */
#include "displayViewerCellText.h"

#include "callStack.h"
#include "lithology.h"
#include "lithologyManager.h"
#include "unit.h"

#include <QBrush>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cfloat>
#include <cmath>

// DBL_MAX marks a missing value, and a relative tolerance of 1e-8 still recognises it after
// rounding. -999.25 is an ordinary value here; an infinity counts as missing, NaN does not.
bool displayViewerIsNoValue(double value)
{
    const double d = std::fabs(value - DBL_MAX);
    return d < 1e-12 || d <= std::max(std::fabs(value), DBL_MAX) * 1e-8;
}

// The style's unit is used only if the own unit converts to it.
QString displayViewerUnitText(const QString &styleUnit, const Unit &own)
{
    CALL_STACK_SCOPE("displayViewerUnitText");
    if (!styleUnit.isEmpty() && own.canConvertTo(Unit(styleUnit)))
        return styleUnit;
    return own.symbol();
}

QString displayViewerLithologyName(const LithologyManager *manager, int code)
{
    CALL_STACK_SCOPE("displayViewerLithologyName");
    if (!manager)
        return QString();
    LithologyManager::Lithology l;
    // The catalogue keeps its names in Portuguese; they are shown in the interface language.
    return manager->lithology(code, &l) ? ::Lithology::displayName(l.name) : QString();
}

QVariant displayViewerLithologySwatch(const LithologyManager *manager, int code)
{
    CALL_STACK_SCOPE("displayViewerLithologySwatch");
    LithologyManager::Lithology l;
    if (!LithologyManager::Lithology::isValid(code) || !manager || !manager->lithology(code, &l)
        || l.picture.isNull())
        return QVariant();
    QPixmap pixmap(20, 15);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setBrush(QBrush(l.picture));
    // The outline adds one pixel right and below, so 19 by 14 covers the 20 by 15 pixmap.
    painter.drawRect(0, 0, 19, 14);
    painter.end();
    return pixmap;
}
