#ifndef DISPLAYVIEWERTABLELAYOUT_H
#define DISPLAYVIEWERTABLELAYOUT_H

#include "displayviewerExport.h"

#include "displayViewerTableWidget.h"
#include "displayViewerWidget.h"
#include "pdm.h"

#include <QList>
#include <QVariantMap>

class LithologyManager;
class PdmDataManager;
class PdmLayerManager;
class QLabel;

// The window of a table display: a bold title line over the table of one curve group, the
// tool bar "Visualizador de tabelas" and the menu the table fills, and the relays of the
// table's names, status and signals to the organiser.
class DISPLAYVIEWER_EXPORT DisplayViewerTableLayout : public DisplayViewerWidget
{
    Q_OBJECT

public:
    DisplayViewerTableLayout(PdmDataManager *dataManager, const PdmSharedCurveGroup &group,
                             const QList<PdmSharedCurve> &requestedCurves, PdmLayerManager *layerManager,
                             LithologyManager *lithologyManager, QWidget *parent = nullptr);
    ~DisplayViewerTableLayout() override;

    DisplayViewerTableWidget *table();
    PdmSharedCurveGroup curveGroup() const;
    QList<PdmSharedCurve> getVisibleCurveList() const;
    // The identities of the curves of the selected columns, each once.
    PdmIdList getSelectedColumns() const;
    QVariantMap getTableConfiguration();
    bool setTableConfiguration(const QVariantMap &configuration, LithologyManager *lithologyManager);
    QString titleText() const;

public slots:
    void columnChangeOrder(int from, int offset);
    void enterEventSlot() override;
    void datumChangedSlot(PdmDepthVisualizationMode workDatum);
    void updateWidgetName();
    void updateWidgetStatus();
    void notifySelectionChange();
    void cutHandler();
    void copyHandler();
    void pasteHandler();

private:
    DisplayViewerTableWidget m_table;
    QLabel *m_title;
};

#endif
