#ifndef DISPLAYGENERICTABLEINTERFACE_H
#define DISPLAYGENERICTABLEINTERFACE_H

#include "zornaappExport.h"

#include "displayTypeInterface.h"

#include "pdm.h"

#include <QList>
#include <QString>

class DisplayViewerGenericTableWidget;

// The display kind of the generic table of a curve group ("GTableDisplay"). Its list is the
// type name, 0x4 (no visible curve) or 0xC, the group's id and the visible curves' ids; with
// state the saved-state text names the group's well (0) when it has one and the group (2).
class ZORNAAPP_EXPORT DisplayGenericTableInterface : public DisplayTypeInterface
{
public:
    explicit DisplayGenericTableInterface(DisplayOrgManager *owner,
                                          const QString &className = QStringLiteral("DisplayViewerGenericTableWidget"));
    ~DisplayGenericTableInterface() override;

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    QVariantList getUserData(const QString &typeName, QWidget *parent) override;
    QToolBar *toolBar(QWidget *widget) override;
    QMenu *menu(QWidget *widget) override;
    QVariantList data(QWidget *widget, bool withState) override;
    QVariantMap stateAttributes(QWidget *widget) override;

    QString displayTypeName() const;

protected:
    // The curves and groups that the ids of a data list name, from its third entry on; ids that
    // name neither are skipped. With firstGroupWins the first group named is kept, else the last.
    void readIds(const QVariantList &data, bool firstGroupWins, QList<PdmSharedCurve> &curves,
                 PdmSharedCurveGroup &group, bool *anyId) const;

    QString m_displayTypeName;
};

#endif
