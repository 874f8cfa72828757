#ifndef DISPLAYCURVESTATSGRAPHINTERFACE_H
#define DISPLAYCURVESTATSGRAPHINTERFACE_H

#include "zornaappExport.h"

#include "displayCurveStatsBaseInterface.h"

#include <QVariantMap>

#include <functional>

class Project;

// Makes the viewer of a graph or box-plot kind over the curves and saved state; null when it
// cannot be made. Registered by the component that holds the viewer.
typedef std::function<DisplayViewerCurveStatsBase *(Project *project, const QList<PdmSharedCurve> &curves,
                                                    const QVariantMap &state, QWidget *parent)>
    CurveStatsViewerFactory;

// The histogram kind ("CurveStatsGraphDisplay"). While a statistics page is being made its
// viewers join the linked viewers that the page's table shares.
class ZORNAAPP_EXPORT DisplayCurveStatsGraphInterface : public DisplayCurveStatsBaseInterface
{
public:
    explicit DisplayCurveStatsGraphInterface(DisplayOrgManager *owner);

    QString displayTypeName() const override;
    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;

    static void setViewerFactory(const CurveStatsViewerFactory &factory);
};

// The box-plot kind ("BoxplotDisplay").
class ZORNAAPP_EXPORT DisplayBoxplotInterface : public DisplayCurveStatsBaseInterface
{
public:
    explicit DisplayBoxplotInterface(DisplayOrgManager *owner);

    QString displayTypeName() const override;
    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;

    static void setViewerFactory(const CurveStatsViewerFactory &factory);
};

#endif
