#ifndef DISPLAYGEOINTERFACE_H
#define DISPLAYGEOINTERFACE_H

#include "zornaappExport.h"

#include "displayTypeInterface.h"

class QtParamActionBase;
struct QtActionData;

// The map kind ("GeoDisplay"): a map of chosen wells and sections, or of the whole project when
// opened without data. Its list is "GeoDisplay", the mask 1 and the shown wells' ids (empty for
// the whole project); with state the saved-state text pairs 0 with each well's id.
class ZORNAAPP_EXPORT DisplayGeoInterface : public DisplayTypeInterface
{
public:
    explicit DisplayGeoInterface(DisplayOrgManager *owner);

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    QToolBar *toolBar(QWidget *widget) override;
    QMenu *menu(QWidget *widget) override;
    QVariantList data(QWidget *widget, bool withState) override;
    QVariantMap stateAttributes(QWidget *widget) override;

    // The legend's style action acts on its one selected GIS data set, else its one selected
    // section; each map has its own action, so its data always come from that map's legend.
    QtActionData getActionData(QtParamActionBase *action);
};

#endif
