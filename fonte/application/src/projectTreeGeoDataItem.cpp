#include "projectTreeGeoDataItem.h"

#include "callStack.h"
#include "geoData.h"
#include "pdmGroupIndexRef.h"
#include "pdmuGeoDataCommands.h"
#include "pdmuUndoManager.h"
#include "projectTreeModel.h"

#include <QPixmap>

ProjectTreeGeoDataItem::ProjectTreeGeoDataItem(GeoData *geoData, const PdmSharedGroupIndexRef &ref,
                                               ProjectTreeModel *model, ProjectTreeItem *parent)
    : ProjectTreeItem(model, parent), m_ref(ref), m_geoData(geoData)
{
    CALL_STACK_SCOPE("ProjectTreeGeoDataItem::ProjectTreeGeoDataItem");
    connect(geoData, qOverload<int, const QString &>(&GeoData::geoNameChanged), this, &ProjectTreeGeoDataItem::nameChanged);
}

int ProjectTreeGeoDataItem::currentRow() const
{
    CALL_STACK_SCOPE("ProjectTreeGeoDataItem::currentRow");
    return m_ref ? m_ref->row() : -1;
}

int ProjectTreeGeoDataItem::itemType() const
{
    CALL_STACK_SCOPE("ProjectTreeGeoDataItem::itemType");
    return GeoDataItemType;
}

QString ProjectTreeGeoDataItem::text() const
{
    CALL_STACK_SCOPE("ProjectTreeGeoDataItem::text");
    return m_geoData->getNameAt(currentRow());
}

QIcon ProjectTreeGeoDataItem::icon() const
{
    CALL_STACK_SCOPE("ProjectTreeGeoDataItem::icon");
    const int row = currentRow();
    if (row < 0)
        return QIcon();
    const QString path = m_geoData->getGeomTypeAt(row) == 4 ? QStringLiteral(":/file/icons/fileTypeMap.png")
                                                            : QStringLiteral(":/file/icons/fileTypeShape.png");
    return QIcon(QPixmap(path).scaled(15, 15, Qt::IgnoreAspectRatio, Qt::FastTransformation));
}

bool ProjectTreeGeoDataItem::setName(const QString &name)
{
    CALL_STACK_SCOPE("ProjectTreeGeoDataItem::setName");
    if (name.isEmpty() || currentRow() < 0)
        return false;
    if (name == text())
        return true;
    m_renaming = true;
    PdmuUndoManager::instance()->pushCommand(new PdmUndoUpdGeoDataCommand::SetName(m_geoData, m_ref, name));
    m_renaming = false;
    return true;
}

QSharedPointer<PdmBaseObject> ProjectTreeGeoDataItem::pdmObject() const
{
    CALL_STACK_SCOPE("ProjectTreeGeoDataItem::pdmObject");
    return m_ref;
}

int ProjectTreeGeoDataItem::geoDataId() const
{
    CALL_STACK_SCOPE("ProjectTreeGeoDataItem::geoDataId");
    return m_geoData->getIdAt(currentRow());
}

void ProjectTreeGeoDataItem::nameChanged(int row)
{
    CALL_STACK_SCOPE("ProjectTreeGeoDataItem::nameChanged");
    if (!m_renaming && m_ref && row == currentRow())
        m_model->itemChanged(this);
}
