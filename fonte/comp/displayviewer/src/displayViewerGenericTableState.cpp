#include "displayViewerGenericTableWidget.h"

#include "callStack.h"
#include "displayViewerDepthMode.h"
#include "displayViewerGenericTableModel.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmvDatumComboButton.h"
#include "pdmxuCurveListListener.h"

#include <QHeaderView>
#include <QSortFilterProxyModel>
#include <QStringList>

PdmSharedCurveGroup DisplayViewerGenericTableWidget::curveGroup() const
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::curveGroup");
    if (m_model && m_model->sourceGroup())
        return m_model->sourceGroup();
    if (m_group)
        return m_group;
    return m_curves.isEmpty() || !m_curves.first() ? PdmSharedCurveGroup() : m_curves.first()->group();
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
        const int column = horizontalHeader() ? horizontalHeader()->logicalIndex(visual) : visual;
        if (column < indexColumns || isColumnHidden(column))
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
    saveDepthVisualizationMode(configuration, workDatumKey(), m_depthReference);
    return configuration;
}

void DisplayViewerGenericTableWidget::setTableConfiguration(const QVariantMap &configuration)
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::setTableConfiguration");
    if (!m_model || !configuration.contains(workDatumKey()))
        return;
    changeWorkDatum(loadDepthVisualizationMode(configuration, workDatumKey()));
    m_datumAction->setDatumMode(m_depthReference);
}

void DisplayViewerGenericTableWidget::updateWidgetName()
{
    CALL_STACK_SCOPE("DisplayViewerGenericTableWidget::updateWidgetName");
    setProperty("className", QString::fromLatin1(metaObject()->className()));
    const PdmSharedCurveGroup group = curveGroup();
    const PdmSharedWell well = group ? group->well() : PdmSharedWell();
    if (group) {
        const QString title = well ? well->name() + QStringLiteral("::") + group->name() : group->name();
        QStringList names;
        for (const PdmSharedCurve &curve : getVisibleCurves())
            names.append(curve->name());
        setProperty("solo", title);
        setProperty("shared", title);
        setProperty("tip", tr("Tabela de valores das curvas: %1.").arg(names.join(QStringLiteral(", "))));
    } else {
        setProperty("solo", tr("Visualizador tabular"));
        setProperty("shared", tr("Visualizador tabular"));
        setProperty("tip", QString());
    }
    emit updateDisplayName(this);
}
