#ifndef DISPLAYZONEINTERFACE_H
#define DISPLAYZONEINTERFACE_H

#include "zornaappExport.h"

#include "displayTypeInterface.h"

// The display kind of the zone viewer ("WellZoneDisplay"): its list is "WellZoneDisplay", 0x40
// and the zone's id; with state the saved-state text names the well (0) and the zone (6). A
// zone display keeps no state map: the viewer reads the zone again when opened.
class ZORNAAPP_EXPORT DisplayZoneInterface : public DisplayTypeInterface
{
public:
    explicit DisplayZoneInterface(DisplayOrgManager *owner);

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    QVariantList getUserData(const QString &typeName, QWidget *parent) override;
    QToolBar *toolBar(QWidget *widget) override;
    QMenu *menu(QWidget *widget) override;
    bool canClose(QWidget *widget) override;
    QVariantList data(QWidget *widget, bool withState) override;
};

#endif
