#include "displayViewerMultiCrossPlotLegendTableModel.h"

#include "callStack.h"
#include "lithology.h"
#include "lithologyManagerBase.h"
#include "pdmLayerManager.h"
#include "pdmvMultiCrossPlotDataSrc.h"
#include "pdmvMultiCrossPlotDisplay.h"

#include <QSet>

namespace {
constexpr int kFillByLayer = 3;
constexpr int kFillByLithology = 4;
} // namespace

DisplayViewerMultiCrossPlotLegendTableModel::DisplayViewerMultiCrossPlotLegendTableModel(
    PdmvMultiCrossPlotDisplay *display, QObject *parent)
    : QAbstractTableModel(parent), m_display(display), m_layerManager(display ? display->layerManager() : nullptr),
      m_lithologyManager(display ? display->lithologyManager() : nullptr)
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotLegendTableModel::DisplayViewerMultiCrossPlotLegendTableModel");
    reloadAll();
    if (display) {
        connect(display, &PdmvMultiCrossPlotDisplay::dataSrcAdded, this, &DisplayViewerMultiCrossPlotLegendTableModel::reloadAll);
        connect(display, &PdmvMultiCrossPlotDisplay::dataSrcReplacedCurves, this,
                &DisplayViewerMultiCrossPlotLegendTableModel::reloadAll);
        connect(display, &PdmvMultiCrossPlotDisplay::dataSrcRemoved, this, &DisplayViewerMultiCrossPlotLegendTableModel::reloadAll);
        connect(display, &PdmvMultiCrossPlotDisplay::seriesStyleConfigChanged, this,
                &DisplayViewerMultiCrossPlotLegendTableModel::reloadAll);
    }
    if (m_layerManager)
        connect(m_layerManager.data(), &PdmMarkerManagerBase::mmbObjectNameChanged, this,
                &DisplayViewerMultiCrossPlotLegendTableModel::layerNameChanged);
}

int DisplayViewerMultiCrossPlotLegendTableModel::fillStyleType() const
{
    return m_display ? m_display->fillStyleType() : 0;
}

QString DisplayViewerMultiCrossPlotLegendTableModel::title() const
{
    switch (fillStyleType()) {
    case kFillByLayer:
        return tr("Legenda (camadas):");
    case kFillByLithology:
        return tr("Legenda (litologias):");
    default:
        return QString();
    }
}

int DisplayViewerMultiCrossPlotLegendTableModel::rowCount(const QModelIndex &parent) const
{
    if (parent.isValid())
        return 0;
    const int type = fillStyleType();
    return type == kFillByLayer ? int(m_layerKeys.size()) : type == kFillByLithology ? int(m_lithologyIds.size()) : 0;
}

int DisplayViewerMultiCrossPlotLegendTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : 2;
}

QColor DisplayViewerMultiCrossPlotLegendTableModel::layerTypeColor(const QString &type) const
{
    // The display fills by layer type with the colour of a layer of that type.
    QColor color(Qt::black);
    if (!m_layerManager || !m_display)
        return color;
    QList<PdmSharedLayer> layers;
    for (PdmvMultiCrossPlotDataSrc *source : m_display->dataSources()) {
        for (const PdmSharedWell &well : source->wells()) {
            layers = m_layerManager->layersOfType(type, well);
            if (!layers.isEmpty())
                break;
        }
        if (!layers.isEmpty())
            break;
    }
    if (layers.isEmpty())
        return color;
    const int encoded = int(PdmvMultiCrossPlotDataSrc::layerColor(layers.first()));
    return QColor((encoded >> 16) & 0xff, (encoded >> 8) & 0xff, encoded & 0xff);
}

QVariant DisplayViewerMultiCrossPlotLegendTableModel::data(const QModelIndex &index, int role) const
{
    const int type = fillStyleType();
    if (!index.isValid() || index.row() < 0 || index.column() < 0 || index.row() >= rowCount() ||
        (type != kFillByLayer && type != kFillByLithology))
        return QVariant();
    if (type == kFillByLayer) {
        const QString &key = m_layerKeys.at(index.row());
        if (index.column() == 0 && role == Qt::BackgroundRole)
            return layerTypeColor(key);
        if (index.column() == 1 && (role == Qt::DisplayRole || role == Qt::ToolTipRole))
            return key;
        return QVariant();
    }
    const int id = m_lithologyIds.at(index.row());
    Lithology lithology;
    if (m_lithologyManager && m_lithologyManager->lithologyMap().contains(id))
        lithology = m_lithologyManager->lithologyMap().value(id);
    if (index.column() == 0 && role == Qt::BackgroundRole)
        return lithology.color();
    if (index.column() == 1 && role == Qt::DisplayRole)
        return lithology.displayLeafName();
    if (index.column() == 1 && role == Qt::ToolTipRole)
        return lithology.displayName();
    return QVariant();
}

void DisplayViewerMultiCrossPlotLegendTableModel::reloadAll()
{
    CALL_STACK_SCOPE("DisplayViewerMultiCrossPlotLegendTableModel::reloadAll");
    beginResetModel();
    m_layerKeys.clear();
    m_lithologyIds.clear();
    const int type = fillStyleType();
    if (m_display && (type == kFillByLayer || type == kFillByLithology)) {
        QSet<QString> keys;
        QSet<int> ids;
        for (PdmvMultiCrossPlotDataSrc *source : m_display->dataSources()) {
            if (type == kFillByLayer && source->fillType() == PdmvMultiCrossPlotDataSrc::LayerFill)
                keys.unite(source->fillLayerNames());
            if (type == kFillByLithology && source->fillType() == PdmvMultiCrossPlotDataSrc::LithologyFill)
                ids.unite(source->fillLithologyCodes());
        }
        m_layerKeys = QStringList(keys.cbegin(), keys.cend());
        m_lithologyIds = QList<int>(ids.cbegin(), ids.cend());
    }
    endResetModel();
}

void DisplayViewerMultiCrossPlotLegendTableModel::layerNameChanged(const QString &layerId)
{
    const int row = int(m_layerKeys.indexOf(layerId));
    if (row >= 0 && fillStyleType() == kFillByLayer)
        emit dataChanged(index(row, 1), index(row, 1));
}
