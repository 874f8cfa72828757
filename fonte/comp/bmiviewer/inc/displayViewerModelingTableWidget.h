#ifndef DISPLAYVIEWERMODELINGTABLEWIDGET_H
#define DISPLAYVIEWERMODELINGTABLEWIDGET_H

#include "bmiviewerExport.h"

#include "displayViewerModelingTableBase.h"
#include "pdm.h"
#include "pdmHandle.h"

#include <QTableView>

class DisplayViewerModelingTableModel;
class PdmDataManager;
class PdmSyncManager;
class TableCommand;
class Unit;
class UnitMenu;

// The view of a modelling table: Return moves down without opening an editor.
class BMIVIEWER_EXPORT DisplayViewerModelingTableView : public DisplayViewerModelingTableBaseView
{
    Q_OBJECT

public:
    DisplayViewerModelingTableView(DisplayViewerModelingTableModel *model, QWidget *parent);
};

// The viewer of one of a model's input series (an index and one curve). Every change is an undo
// command; after each, the table is checked and, when fit, written to the project.
class BMIVIEWER_EXPORT DisplayViewerModelingTableWidget : public DisplayViewerModelingTableBaseWidget
{
    Q_OBJECT

public:
    DisplayViewerModelingTableWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                     PdmSyncManager *syncManager, const QString &title,
                                     const PdmSharedCurveGroup &group, QWidget *parent = nullptr,
                                     Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerModelingTableWidget() override;

    DisplayViewerModelingTableModel *tableModel() const;
    DisplayViewerModelingTableView *tableView() const;
    // The chooser of the last unit pop-up (tests).
    UnitMenu *unitMenu() const;

public slots:
    void updateTableState(bool write);
    void updateTableState();
    void addEntry();
    void removeEntry();
    void sortTable();

private slots:
    void setValueAndCopyToSelection(const QString &cell) override;
    void pdmDataChanged();
    void groupAttrChanged(const QString &name);
    void wellRemovedFromProject(const PdmWellHandle &well);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateDisplayNames() override;
    QString modelName() const;
    const char *stateSlot() const override;
    bool prepareUnitMenu(int column) override;
    PdmuUndoCommand *unitCommand(int column, const Unit &from, const Unit &to) override;
    bool hasBaseRow() const override;
};

#endif
