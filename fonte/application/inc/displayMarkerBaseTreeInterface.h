#ifndef DISPLAYMARKERBASETREEINTERFACE_H
#define DISPLAYMARKERBASETREEINTERFACE_H

#include "zornaappExport.h"

#include "displayTypeInterface.h"

#include "pdm.h"

#include <QSet>
#include <QString>

class DisplayViewerMarkerBaseTreeWidget;

// The common part of the marker and layer table kinds. Their list is "TreeDisplayMarker" or
// "TreeDisplayLayer" and the mask, without ids (with state after "SaveState" and "10;4294967295"
// or "12;4294967295"); what a table shows comes back through its tree configuration.
class ZORNAAPP_EXPORT DisplayMarkerBaseTreeInterface : public DisplayTypeInterface
{
public:
    DisplayMarkerBaseTreeInterface(DisplayOrgManager *owner, const QString &className, int itemType, int mask,
                                   const QString &displayTypeName);
    ~DisplayMarkerBaseTreeInterface() override;

    virtual DisplayViewerMarkerBaseTreeWidget *createViewer(const PdmSharedSemantic &depthSemantic,
                                                            const QSet<PdmSharedWell> &wells,
                                                            const QSet<QString> &types, QWidget *parent) = 0;

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    QVariantList getUserData(const QString &typeName, QWidget *parent) override;
    QToolBar *toolBar(QWidget *widget) override;
    QMenu *menu(QWidget *widget) override;
    QVariantList data(QWidget *widget, bool withState) override;
    QVariantMap stateAttributes(QWidget *widget) override;
    bool canCut(QWidget *widget) override;
    bool canCopy(QWidget *widget) override;
    bool canPaste(QWidget *widget) override;

    int itemType() const;
    int mask() const;
    QString displayTypeName() const;

private:
    int m_itemType;
    int m_mask;
    QString m_displayTypeName;
};

#endif
