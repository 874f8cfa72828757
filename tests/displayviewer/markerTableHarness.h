#ifndef MARKERTABLEHARNESS_H
#define MARKERTABLEHARNESS_H

// Lookups shared by the marker and layer table tests: rows by type and key, the undo stack.

#include "pdmuUndoManager.h"

#include <QAbstractItemModel>
#include <QString>
#include <QUndoCommand>

// The cell of the object row of the key under the type row of that name.
inline QModelIndex markerTableRow(const QAbstractItemModel *model, const QString &type, const QString &key,
                                  int column = 0)
{
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex typeIndex = model->index(row, 0);
        if (typeIndex.data().toString() != type)
            continue;
        for (int child = 0; child < model->rowCount(typeIndex); ++child) {
            const QModelIndex index = model->index(child, 0, typeIndex);
            if (index.data(Qt::UserRole + 1).toString() == key)
                return model->index(child, column, typeIndex);
        }
    }
    return QModelIndex();
}

inline int markerTableUndoCount()
{
    return PdmuUndoManager::instance()->undoStack()->count();
}

inline QString markerTableLastUndoText()
{
    PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
    const QUndoCommand *command = stack->count() ? stack->command(stack->count() - 1) : nullptr;
    return command ? command->text() : QString();
}

#endif
