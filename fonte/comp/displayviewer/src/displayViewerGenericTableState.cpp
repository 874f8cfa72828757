#include "displayViewerGenericTableWidget.h"

#include "callStack.h"
#include "displayViewerDepthMode.h"
#include "displayViewerGenericTableModel.h"
#include "displayViewerGenericTableSortFilter.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmvDatumComboButton.h"
#include "pdmxuCurveListListener.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStringList>
#include <QTableView>

namespace {
const char *const genericTableTagKey = "tagId";
}

PdmSharedCurveGroup DisplayViewerGenericTableWidget::curveGroup() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::curveGroup");
    return m_group;
}

QList<PdmSharedCurve> DisplayViewerGenericTableWidget::getVisibleCurves() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::getVisibleCurves");
    QList<PdmSharedCurve> visible;
    PdmxuCurveListListener *listener = m_model ? m_model->sourceListener() : nullptr;
    if (!listener || !m_proxy)
        return visible;
    const int indexColumns = m_model->indexColumns();
    const int columns = m_proxy->columnCount();
    for (int visual = 0; visual < columns; ++visual) {
        const int column = m_table->horizontalHeader()->logicalIndex(visual);
        if (column < indexColumns || m_table->isColumnHidden(column))
            continue;
        const PdmSharedCurve curve = listener->object(m_model->curvePosition(column - indexColumns));
        if (curve && !visible.contains(curve))
            visible.append(curve);
    }
    return visible;
}

QVariantMap DisplayViewerGenericTableWidget::getTableConfiguration() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::getTableConfiguration");
    QVariantMap configuration;
    if (!m_group || !m_model)
        return configuration;
    saveDepthVisualizationMode(configuration, workDatumKey(), m_model->indexWorkDatum());
    configuration.insert(QString::fromLatin1(genericTableTagKey), m_displayNumber);
    return configuration;
}

void DisplayViewerGenericTableWidget::setTableConfiguration(const QVariantMap &configuration)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::setTableConfiguration");
    if (configuration.isEmpty())
        return;
    const PdmDepthVisualizationMode mode = configuration.contains(workDatumKey())
                                               ? loadDepthVisualizationMode(configuration, workDatumKey())
                                               : PdmDepthVisualizationMode(1, false);
    if (m_datumAction) {
        // The button tells changeWorkDatum, which gives the model the mode.
        m_datumAction->setDatumMode(mode);
        setCurrentDatumProperty(m_depthReference);
        emit updateDisplayStatus(this);
    }
    bool ok = false;
    const int tag = configuration.value(QString::fromLatin1(genericTableTagKey)).toInt(&ok);
    m_displayNumber = ok && tag > 0 ? tag : nextDisplayNumber();
}

void DisplayViewerGenericTableWidget::updateWidgetName()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::updateWidgetName");
    setClassNameProperty(QStringLiteral("DisplayViewerGenericTableWidget"));
    const PdmSharedWell well = m_group ? m_group->well() : PdmSharedWell();
    if (well) {
        // Without a list of its own the viewer shows every curve of the group, in name order.
        QStringList names;
        for (const PdmSharedCurve &curve : m_curves.isEmpty() ? m_group->curves().values() : m_curves)
            names.append(curve->name());
        setSoloProperty(well->name());
        setSharedProperty(well->name());
        setTipProperty(tr("Tabela de valores das curvas: %1.").arg(names.join(QStringLiteral(", "))));
    } else {
        setSoloProperty(tr("Visualizador tabular"));
        setSharedProperty(tr("Visualizador tabular"));
        setTipProperty(QString());
    }
    emit updateDisplayName(this);
}
