#ifndef DISPLAYCURVESTATSTABLEINTERFACE_H
#define DISPLAYCURVESTATSTABLEINTERFACE_H

#include "zornaappExport.h"

#include "displayTypeInterface.h"

#include "pdm.h"

#include <QList>
#include <QPointer>

class DisplayViewerCurveStatsBase;

// The display kind of the statistics table ("CurveStatsTableDisplay"). Its data list is the
// type name, 8 (curves) and the ids of the viewer's curves; a curve group named in a list
// stands for its curves. With state the saved-state text names each well (0) in ascending id,
// each followed by its groups (2); a group without a well is written alone.
class ZORNAAPP_EXPORT DisplayCurveStatsTableInterface : public DisplayTypeInterface
{
public:
    explicit DisplayCurveStatsTableInterface(DisplayOrgManager *owner);

    QString displayTypeName() const;
    // The curves a data list names, from its third entry on; a curve named twice is taken twice.
    QList<PdmSharedCurve> selectData(const QVariantList &data) const;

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

    // The viewers made from one statistics page: the template sets the count, each graph viewer
    // made while it is not zero joins the list, and the next table viewer shares their
    // statistics, after which count and list are reset. A viewer closed meanwhile drops out.
    static int linkedViewerCount();
    static void setLinkedViewerCount(int count);
    static void addLinkedViewer(DisplayViewerCurveStatsBase *viewer);
    static QList<QPointer<DisplayViewerCurveStatsBase>> linkedViewers();
};

#endif
