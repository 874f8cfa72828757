#ifndef DISPLAYTABLEINTERFACE_H
#define DISPLAYTABLEINTERFACE_H

#include "zornaappExport.h"

#include "displayTypeInterface.h"

// The display kind of the editable curve-group table ("TableDisplay"). Its list is
// "TableDisplay", 0x4 (no visible column) or 0xC, the group's id and the visible curves' ids;
// with state the saved-state text names the group's well (0) and the group (2).
class ZORNAAPP_EXPORT DisplayTableInterface : public DisplayTypeInterface
{
public:
    explicit DisplayTableInterface(DisplayOrgManager *owner,
                                   const QString &className = QStringLiteral("DisplayViewerTableWidget"));

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    QVariantList getUserData(const QString &typeName, QWidget *parent) override;
    QToolBar *toolBar(QWidget *widget) override;
    QMenu *menu(QWidget *widget) override;
    bool canClose(QWidget *widget) override;
    QVariantList data(QWidget *widget, bool withState) override;
    QVariantMap stateAttributes(QWidget *widget) override;
    void republishEvent(QWidget *widget, const QString &eventName) override;
    bool canCut(QWidget *widget) override;
    bool canCopy(QWidget *widget) override;
    bool canPaste(QWidget *widget) override;

    // "DepthSelected".
    static QString depthSelectedEventName();
};

#endif
