#ifndef DISPLAYCURVESTATSTEMPLATEINTERFACE_H
#define DISPLAYCURVESTATSTEMPLATEINTERFACE_H

#include "zornaappExport.h"

#include "displayTemplateInterface.h"

#include <QStringList>

// The statistics page template ("DisplayViewerStatsTemplate"): the table gets all the curves,
// each graph the next curve of the choice, and the graphs made share their statistics with the
// table made after them.
class ZORNAAPP_EXPORT DisplayCurveStatsTemplateInterface : public DisplayTemplateInterface
{
public:
    explicit DisplayCurveStatsTemplateInterface(DisplayOrgManager *owner);

    QList<QVariantList> splitDataForDisplays(int templateIndex, const QVariantList &data) override;
    // The split over displays of these types. A display of another type gets an empty list, so
    // the lists stay in line with the displays.
    QList<QVariantList> splitForTypes(const QStringList &types, const QVariantList &data) const;
    // The page is made: graphs left over (a table before them, or none) link to no later table.
    void templateApplied(int templateIndex) override;
};

#endif
