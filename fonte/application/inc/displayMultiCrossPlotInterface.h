#ifndef DISPLAYMULTICROSSPLOTINTERFACE_H
#define DISPLAYMULTICROSSPLOTINTERFACE_H

#include "zornaappExport.h"

#include "displayTypeInterface.h"
#include "pdm.h"

#include <QList>

class DisplayViewerMultiCrossPlotWidget;

// The display kinds of the cross plots of several wells. The base turns data lists of curves
// into the display's data, accepts wells (0x1), curve groups (0x4) and curves (0x8) dropped on an
// open plot, describes a plot as a data list with the curve groups of each well as its state,
// and repeats its selection or visible data when a page asks. Each member names itself and tells
// the viewer which cross plot it is.
class ZORNAAPP_EXPORT DisplayMultiCrossPlotBaseInterface : public DisplayTypeInterface
{
public:
    ~DisplayMultiCrossPlotBaseInterface() override;

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    QVariantList getUserData(const QString &typeName, QWidget *parent) override;
    QToolBar *toolBar(QWidget *widget) override;
    QMenu *menu(QWidget *widget) override;
    QVariantList data(QWidget *widget, bool withState) override;
    bool canDropData(QWidget *widget, const QVariantList &items, bool move) override;
    void dropData(QWidget *widget, const QVariantList &items, bool move) override;
    QVariantMap stateAttributes(QWidget *widget) override;
    void republishEvent(QWidget *widget, const QString &eventName) override;

    virtual QWidget *createViewer(const QList<PdmSharedConstWorkCurve> &sources, const QVariantMap &state,
                                  QWidget *parent) = 0;

    QString displayTypeName() const { return m_displayTypeName; }
    static QString dataSelectedEventName();
    static QString visibleDataEventName();

protected:
    DisplayMultiCrossPlotBaseInterface(DisplayOrgManager *owner, const QString &className, const QString &typeName);
    // The viewer of the kind over the open project's managers.
    QWidget *makeViewer(int crossPlotType, const QList<PdmSharedConstWorkCurve> &sources, const QVariantMap &state,
                        QWidget *parent);

private:
    // The data items a drop adds, one list of curves each; for curves, one list of them all.
    QList<QList<PdmSharedConstWorkCurve>> dataSourcesFromDrop(DisplayViewerMultiCrossPlotWidget *viewer,
                                                              const QVariantList &items, bool *curves) const;

    QString m_displayTypeName;
};

class ZORNAAPP_EXPORT DisplayMultiCrossPlotCurvePairInterface : public DisplayMultiCrossPlotBaseInterface
{
public:
    explicit DisplayMultiCrossPlotCurvePairInterface(DisplayOrgManager *owner);
    QWidget *createViewer(const QList<PdmSharedConstWorkCurve> &sources, const QVariantMap &state,
                          QWidget *parent) override;
};

class ZORNAAPP_EXPORT DisplayMultiCrossPlotCurveIndexInterface : public DisplayMultiCrossPlotBaseInterface
{
public:
    explicit DisplayMultiCrossPlotCurveIndexInterface(DisplayOrgManager *owner);
    QWidget *createViewer(const QList<PdmSharedConstWorkCurve> &sources, const QVariantMap &state,
                          QWidget *parent) override;
};

class ZORNAAPP_EXPORT DisplayMultiCrossPlotDupSamplesInterface : public DisplayMultiCrossPlotBaseInterface
{
public:
    explicit DisplayMultiCrossPlotDupSamplesInterface(DisplayOrgManager *owner);
    QWidget *createViewer(const QList<PdmSharedConstWorkCurve> &sources, const QVariantMap &state,
                          QWidget *parent) override;
};

#endif
