#ifndef DISPLAYCURVESTATSTABLEINTERFACE_H
#define DISPLAYCURVESTATSTABLEINTERFACE_H

#include "zornaappExport.h"

#include "displayCurveStatsBaseInterface.h"

// The display kind of the statistics table ("CurveStatsTableDisplay"): the viewer shares the
// statistics of the graph viewers made before it from the same statistics page.
class ZORNAAPP_EXPORT DisplayCurveStatsTableInterface : public DisplayCurveStatsBaseInterface
{
public:
    explicit DisplayCurveStatsTableInterface(DisplayOrgManager *owner);

    QString displayTypeName() const override;
    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    bool canCut(QWidget *widget) override;
    bool canCopy(QWidget *widget) override;
    bool canPaste(QWidget *widget) override;
};

#endif
