#ifndef DISPLAYVIEWERMODELINGREPORTCOMMON_H
#define DISPLAYVIEWERMODELINGREPORTCOMMON_H

// What the two report models of a Multi-1D model share: following the model's renames and its
// member list, and rebuilding when a member's table changes.
#include "bmiModel.h"
#include "pdmCurveGroup.h"
#include "pdmObject.h"
#include "pdmProject.h"

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <QVariant>

inline QString dvModelingMultiModelPrefix()
{
    return QStringLiteral("Modeling::Multi1DModel::");
}

// The name the report follows after an attribute group was renamed.
inline QString dvModelingRenamedMultiModel(const QString &current, const QString &oldName, const QString &newName)
{
    const QString prefix = dvModelingMultiModelPrefix();
    return oldName == prefix + current ? newName.mid(prefix.size()) : current;
}

// A change of the member list rebuilds once control is back in the event loop.
template <class Model>
void dvModelingQueueRebuild(Model *model, const QString &attrName)
{
    if (attrName == QLatin1String("Modeling::ModelNames"))
        QTimer::singleShot(0, model, &Model::rebuildModel);
}

template <class Model>
void dvModelingConnectMultiModel(Model *model, const PdmSharedProject &owner, const QString &multiModelName)
{
    if (!owner)
        return;
    QObject::connect(owner.data(), &PdmProject::objectAttributeGroupRenamed, model, &Model::modelNameChanged);
    if (const QSharedPointer<PdmBaseObject> group = bmiMultiModelAttributeGroup(owner, multiModelName)) {
        QObject::connect(group.data(), &PdmBaseObject::objectAttributeAdded, model,
                         [model](const QString &name, const QVariant &) { model->projectAttrChanged(name); });
        QObject::connect(group.data(), &PdmBaseObject::objectAttributeRemoved, model, &Model::projectAttrChanged);
    }
}

// Lets go of every watched table (also those of models gone since), then watches the tables of
// those kinds of the given models that load.
template <class Model>
void dvModelingWatchTables(Model *model, const PdmSharedProject &owner, const QStringList &models,
                           const QList<int> &kinds, QList<QMetaObject::Connection> &connections)
{
    for (const QMetaObject::Connection &connection : std::as_const(connections))
        QObject::disconnect(connection);
    connections.clear();
    for (const QString &name : models) {
        for (int kind : kinds) {
            const PdmSharedCurveGroup group = bmiModelGroup(owner, name, kind);
            if (group && group->loadData(nullptr))
                connections << QObject::connect(group.data(), &PdmCurveGroup::indexDataChanged, model,
                                                &Model::rebuildModel);
        }
    }
}

// The block of a row, the cell of a column and the checked flag of a block's first cell; empty
// outside the table.
template <class Cell>
QList<Cell> dvModelingBlockAt(const QList<QList<Cell>> &blocks, int row, int blockRows)
{
    const int block = row / blockRows;
    return row >= 0 && block < blocks.size() ? blocks.at(block) : QList<Cell>();
}

template <class Cell>
Cell dvModelingCellAt(const QList<Cell> &block, int column)
{
    return column >= 0 && column < block.size() ? block.at(column) : Cell();
}

template <class Cell>
bool dvModelingBlockChecked(const QList<Cell> &block, int checkedKey)
{
    return !block.isEmpty() && block.first().value(checkedKey).toBool();
}

// Horizontal: the model of the column; vertical: the row kind's title, none on name rows.
template <class Title>
QVariant dvModelingHeader(const QStringList &models, int rows, int blockRows, int section,
                          Qt::Orientation orientation, int role, Title title)
{
    if (role != Qt::DisplayRole || section < 0)
        return QVariant();
    if (orientation == Qt::Horizontal)
        return section < models.size() ? QVariant(models.at(section)) : QVariant();
    if (section >= rows || section % blockRows == 0)
        return QVariant();
    return title(section % blockRows);
}

#endif
