/*
 * Builds the text that names a curve: well, group and name joined by colons, with empty parts
 * dropped so that no stray colon shows. curveLabel takes a curve and leaves parts out on request,
 * while dataSourceCurveLabel takes a work view, puts parts in by flag and can add the current
 * dimension. Both give an empty text for a null input.
 */
#include "pdmxuCurveLabel.h"

#include "callStack.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmWell.h"

#include <QStringList>

namespace {

QString pdmxuJoinLabel(const QString &well, const QString &group, const QString &name)
{
    QStringList parts;
    for (const QString &part : {well, group, name})
        if (!part.isEmpty())
            parts << part;
    return parts.join(QLatin1Char(':'));
}

}

QString curveLabel(const PdmSharedCurve &curve, bool withoutWell, bool withoutGroup)
{
    CALL_STACK_SCOPE("curveLabel");
    if (!curve)
        return QString();
    const PdmSharedCurveGroup group = curve->group();
    // The well is reached through the group, so a curve without a group is labelled by its name
    // alone.
    const PdmSharedWell well = group ? group->well() : PdmSharedWell();
    return pdmxuJoinLabel(!withoutWell && well ? well->name() : QString(),
                          !withoutGroup && group ? group->name() : QString(), curve->name());
}

QString dataSourceCurveLabel(const PdmSharedConstWorkNumericObject &view, int flags)
{
    CALL_STACK_SCOPE("dataSourceCurveLabel");
    if (!view)
        return QString();
    QString name = view->name();
    const PdmSharedObject object = view->object();
    if (auto *multiple = qobject_cast<PdmMultipleNumericCurve *>(object.data())) {
        const int dimension = view->currentVector();
        // With one dimension there is no suffix. Dimension 1 without a name shows as [2], counted
        // from one.
        if (multiple->dimensions() > 1 && dimension >= 0) {
            const QString dimensionName = multiple->dimName(dimension);
            name += QStringLiteral("[%1]").arg(dimensionName.isEmpty() ? QString::number(dimension + 1) : dimensionName);
        }
    }
    const PdmSharedCurveGroup group = view->group();
    const PdmSharedWell well = view->well();
    return pdmxuJoinLabel((flags & PdmxuLabelWell) && well ? well->name() : QString(),
                          (flags & PdmxuLabelGroup) && group ? group->name() : QString(), name);
}
