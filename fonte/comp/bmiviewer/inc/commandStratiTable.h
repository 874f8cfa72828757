#ifndef COMMANDSTRATITABLE_H
#define COMMANDSTRATITABLE_H

#include "bmiviewerExport.h"

#include "displayViewerModelingTableBase.h"
#include "pdmuUndoCommand.h"
#include "unit.h"

#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QVariant>

class DisplayViewerModelingStratiTableModel;

// The undo commands of the stratigraphy table. They hold the model through a QPointer, so a
// command whose table has gone does nothing on undo or redo. A bare one is the macro of a
// multi-cell action.
class BMIVIEWER_EXPORT CommandStratiTable : public DisplayViewerModelingTableCommand
{
    Q_OBJECT

public:
    CommandStratiTable(const QString &text, PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr,
                       int tag = 0);

protected:
    // Connects actionDone to the widget's updateStratiTableState when it has that slot.
    void connectWidget(QObject *widget);
};

// One cell edit. The rules of apply are also asked by the model before a command is built, so a
// refused value builds nothing.
class BMIVIEWER_EXPORT CommandStratiTableEdit : public CommandStratiTable
{
    Q_OBJECT

public:
    CommandStratiTableEdit(DisplayViewerModelingStratiTableModel *model, int row, int column, const QVariant &value,
                           int role, PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr, int tag = 0);

    // Whether apply would take the value; nothing changes.
    static bool accepts(const DisplayViewerModelingStratiTableModel *model, int row, int column,
                        const QVariant &value, int role);
    bool applied() const;
    void doRedo(bool firstTime) override;
    void undo() override;

private:
    bool apply(const QVariant &value, int role);

    QPointer<DisplayViewerModelingStratiTableModel> m_model;
    int m_row;
    int m_column;
    QVariant m_value;
    int m_role;
    // The cells of the row before the edit: undo gives back what the edit changed.
    QMap<int, QString> m_old;
    bool m_applied = false;
};

class BMIVIEWER_EXPORT CommandStratiTableAddRemRow : public CommandStratiTable
{
    Q_OBJECT

public:
    CommandStratiTableAddRemRow(bool remove, DisplayViewerModelingStratiTableModel *model, int row, int count,
                                const QMap<int, QStringList> &rowData, PdmuUndoCommand *parent = nullptr,
                                QObject *widget = nullptr, int tag = 0);

    void doRedo(bool firstTime) override;
    void undo() override;

private:
    // newRows: rows made by the command (unknown lithology codes emptied), else rows given back.
    void insert(const QMap<int, QStringList> &texts, bool newRows);
    void remove();

    QPointer<DisplayViewerModelingStratiTableModel> m_model;
    bool m_remove;
    int m_row;
    int m_count;
    QMap<int, QStringList> m_rowData;
    QMap<int, QStringList> m_removed;
    QStringList m_insertedIds;
};

class BMIVIEWER_EXPORT CommandStratiTableSort : public CommandStratiTable
{
    Q_OBJECT

public:
    CommandStratiTableSort(DisplayViewerModelingStratiTableModel *model, PdmuUndoCommand *parent = nullptr,
                           QObject *widget = nullptr, int tag = 0);

    void doRedo(bool firstTime) override;
    void undo() override;

private:
    QPointer<DisplayViewerModelingStratiTableModel> m_model;
    QMap<int, QStringList> m_before;
};

class BMIVIEWER_EXPORT CommandStratiTableUnit : public CommandStratiTable
{
    Q_OBJECT

public:
    CommandStratiTableUnit(DisplayViewerModelingStratiTableModel *model, int column, const Unit &oldUnit,
                           const Unit &newUnit, PdmuUndoCommand *parent = nullptr, QObject *widget = nullptr,
                           int tag = 0);

    void doRedo(bool firstTime) override;
    void undo() override;

private:
    QPointer<DisplayViewerModelingStratiTableModel> m_model;
    int m_column;
    Unit m_oldUnit;
    Unit m_newUnit;
    QMap<int, QStringList> m_kept;
    QMap<int, Unit> m_keptUnits;
};

#endif
