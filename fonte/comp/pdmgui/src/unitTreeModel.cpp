/*
 * Builds a two-level item model from the unit database: categories sorted by name, each with its
 * unit symbols as children. The constructor does all the filling.
 */
#include "unitTreeModel.h"

#include "callStack.h"
#include "unitManager.h"

#include <QList>
#include <QPair>
#include <QStandardItemModel>

#include <algorithm>

UnitTreeModel::UnitTreeModel()
    : m_model(new QStandardItemModel(this))
{
    CALL_STACK_SCOPE("UnitTreeModel::UnitTreeModel");
    const UnitManager &manager = UnitManager::instance();
    QList<QPair<QString, int>> categories;
    for (int c = 1; c <= manager.numCategories(); ++c)
        categories.append(qMakePair(manager.categoryName(c), c));
    // Pairs sort by name, then by number. The row no longer tells the category, so the number goes
    // along into CategoryRole: with Pressure as 1 and Length as 2, row 0 is Length and carries 2.
    std::sort(categories.begin(), categories.end());
    for (const auto &category : categories) {
        QStandardItem *item = new QStandardItem(category.first);
        // A category can be expanded but not selected, so it cannot be picked as a unit.
        item->setFlags(Qt::ItemIsEnabled);
        item->setData(category.second, CategoryRole);
        for (const QString &symbol : manager.categorySymbols(category.second)) {
            QStandardItem *unit = new QStandardItem(symbol);
            unit->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            item->appendRow(unit);
        }
        m_model->appendRow(item);
    }
}

void UnitTreeModel::categoryAdded(int)
{
    CALL_STACK_SCOPE("UnitTreeModel::categoryAdded");
}

void UnitTreeModel::categoryRemoved(int)
{
    CALL_STACK_SCOPE("UnitTreeModel::categoryRemoved");
}

void UnitTreeModel::unitAdded(int, const QString &)
{
    CALL_STACK_SCOPE("UnitTreeModel::unitAdded");
}

void UnitTreeModel::unitRemoved(int, const QString &)
{
    CALL_STACK_SCOPE("UnitTreeModel::unitRemoved");
}
