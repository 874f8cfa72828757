/*
 * Builds a grey, centred text label in place of each viewer whose class name is listed here,
 * telling the user that the viewer is not available yet. The label carries its type name and
 * titles as Qt dynamic properties, so no widget subclass is needed. createInstance writes those
 * properties, and stateAttributes later reads the type name back from the widget alone. The
 * registry is consulted only for titles.
 */
#include "displayOrgPendingKind.h"

#include "displayOrgRegistry.h"

#include "callStack.h"

#include <QCoreApplication>
#include <QLabel>

// Only the pointer is stored, and null is accepted because createInstance tests it before each
// lookup.
DisplayOrgPendingKind::DisplayOrgPendingKind(const DisplayOrgRegistry *registry) : m_registry(registry)
{
    CALL_STACK_SCOPE("DisplayOrgPendingKind::DisplayOrgPendingKind");
}

QStringList DisplayOrgPendingKind::classNames()
{
    CALL_STACK_SCOPE("DisplayOrgPendingKind::classNames");
    return {QStringLiteral("DisplayViewerWellWidget"),
            QStringLiteral("DisplayViewerWellZoneWidget"),
            QStringLiteral("DisplayViewerMultiWellWidget"),
            QStringLiteral("DisplayViewerGeoWidget"),
            QStringLiteral("DisplayViewerImageWidget"),
            QStringLiteral("DisplayViewerTableWidget"),
            QStringLiteral("DisplayViewerGenericTableWidget"),
            QStringLiteral("DisplayViewerDupSamplesTableWidget"),
            QStringLiteral("DisplayViewerCurveStatsTableWidget"),
            QStringLiteral("DisplayViewerCurveStatsGraphWidget"),
            QStringLiteral("DisplayViewerBoxplotWidget"),
            QStringLiteral("DisplayViewerMarkerTreeWidget"),
            QStringLiteral("DisplayViewerLayerTreeWidget"),
            QStringLiteral("DisplayViewerMultiCrossPlotCurvePairWidget"),
            QStringLiteral("DisplayViewerMultiCrossPlotCurveIndexWidget"),
            QStringLiteral("DisplayViewerMultiCrossPlotDupSamplesWidget"),
            QStringLiteral("DisplayViewerModelingStratiTableWidget"),
            QStringLiteral("DisplayViewerModelingTableWidget"),
            QStringLiteral("DisplayViewerModelingPlotWidget"),
            QStringLiteral("DisplayViewerModelingGenerationPlotWidget"),
            QStringLiteral("DisplayViewerModelingHistoPlotWidget"),
            QStringLiteral("DisplayViewerModelingTemperatureWidget"),
            QStringLiteral("DisplayViewerModelingVitriniteWidget"),
            QStringLiteral("DisplayViewerModelingReportWidget"),
            QStringLiteral("DisplayViewerEventChartWidget"),
            QStringLiteral("DisplayViewerModelingMultiModelReportWidget"),
            QStringLiteral("DisplayOrgAboutWidget")};
}

QStringList DisplayOrgPendingKind::templateClassNames()
{
    CALL_STACK_SCOPE("DisplayOrgPendingKind::templateClassNames");
    return {QStringLiteral("DisplayViewerStatsTemplate"), QStringLiteral("DisplayViewerModelingBoundaryTemplate"),
            QStringLiteral("DisplayViewerModelingAgeTemplate"), QStringLiteral("DisplayViewerModelingDepthTemplate"),
            QStringLiteral("DisplayViewerModelingGenerationTemplate"),
            QStringLiteral("DisplayViewerModelingThermalTemplate")};
}

// The three unnamed arguments are ignored, so two calls with the same typeName and registry entry
// give identical labels. A null parent leaves the caller owning the label; otherwise Qt deletes it
// with the parent.
QWidget *DisplayOrgPendingKind::createInstance(QWidget *parent, const QString &typeName, const QVariantMap &,
                                               const QVariantList &, const QVariantMap &)
{
    CALL_STACK_SCOPE("DisplayOrgPendingKind::createInstance");
    // The user sees the type's titles, never its kind name.
    const DisplayTypeEntry *entry = m_registry ? m_registry->displayType(typeName) : nullptr;
    // With no registry or no entry, both titles fall back to the translated generic word, so the
    // label still has text and non-empty titles.
    const QString title = entry ? entry->shortTitle : QCoreApplication::translate("DisplayOrgTab", "Visualizador");
    const QString longTitle = entry ? entry->title : title;
    // The translation context is the explicit "DisplayOrgTab", so catalogue entries must sit under
    // that name. For a title "Mapa", the untranslated text reads: Visualizador "Mapa": ainda não
    // disponível.
    auto *label = new QLabel(QCoreApplication::translate("DisplayOrgTab", "Visualizador \"%1\": ainda não disponível.").arg(longTitle),
                             parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: rgb(96, 96, 96);"));
    // Must keep the same key that stateAttributes reads, or the type name is lost from the state.
    label->setProperty("className", typeName);
    label->setProperty("solo", title);
    label->setProperty("shared", title);
    label->setProperty("tip", longTitle);
    return label;
}

QVariantMap DisplayOrgPendingKind::stateAttributes(QWidget *widget)
{
    CALL_STACK_SCOPE("DisplayOrgPendingKind::stateAttributes");
    if (!widget)
        return QVariantMap();
    // A widget without the className property still yields the pendingType key, holding an invalid
    // QVariant, whereas a null widget yields an empty map.
    return {{QStringLiteral("pendingType"), widget->property("className")}};
}
