#ifndef DISPLAYVIEWERMODELINGTABLEBASE_H
#define DISPLAYVIEWERMODELINGTABLEBASE_H

#include "bmiviewerExport.h"

#include "displayViewerWidget.h"
#include "pdm.h"
#include "pdmHandle.h"
#include "pdmuUndoCommand.h"
#include "qtBaseModel.h"
#include "unit.h"

#include <QAbstractTableModel>
#include <QList>
#include <QMap>
#include <QPointer>
#include <QStringList>
#include <QTableView>

class PdmDataManager;
class PdmSyncManager;
class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QTextEdit;
class UnitMenu;

// The status box's HTML of a basin-model table: state 0 complete (green), 1 incomplete or
// inconsistent (blue), 2 not fit to be saved (red). Lines are escaped here.
BMIVIEWER_EXPORT QString bmiTableStatusHtml(QStringList lines, int state);

// Return and Enter move the current cell one row down without opening an editor; true when the
// key was one of them.
BMIVIEWER_EXPORT bool bmiTableMoveDownOnReturn(QTableView *view, QKeyEvent *event);

// The undo commands of the basin-model tables; a bare one is the macro of a multi-cell action.
// actionDone tells the viewer to check the table again.
class BMIVIEWER_EXPORT DisplayViewerModelingTableCommand : public PdmuUndoCommand
{
    Q_OBJECT

public:
    DisplayViewerModelingTableCommand(const QString &text, PdmuUndoCommand *parent = nullptr,
                                      QObject *widget = nullptr, int tag = 0);

    void undo() override;
    void redo() override;

signals:
    void actionDone();

protected:
    // Connects actionDone to the widget's slot (as SLOT() gives it) when it has that slot.
    void connectWidgetSlot(QObject *widget, const char *slot);
};

// What the basin-model tables share: a working copy of text cells per column, with their
// units and titles, that undo commands edit and pdmWrite writes back to the group. Each kind
// says how it loads, checks and writes its cells.
class BMIVIEWER_EXPORT DisplayViewerModelingTableBaseModel : public QAbstractTableModel, public QtBaseModel
{
    Q_OBJECT

public:
    ~DisplayViewerModelingTableBaseModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    bool setHeaderData(int section, Qt::Orientation orientation, const QVariant &value,
                       int role = Qt::EditRole) override;
    void callUpdateCells(const QList<QModelIndex> &cells) override;

    void setReadOnly(bool locked);
    // Edits until endTableEdition are one undo step.
    virtual void beginTableEdition() = 0;
    void endTableEdition();
    Unit columnUnit(int column) const;
    virtual bool validateTable(QString &message, bool recompute) = 0;
    virtual bool checkCompleteness(QString &message, bool recompute) = 0;
    virtual bool checkConsistency(QString &message, bool recompute) = 0;

    // The commands' access to the working state.
    QString cell(int row, int column) const;
    void setCell(int row, int column, const QString &text);
    QMap<int, QStringList> cells() const;
    void setCells(const QMap<int, QStringList> &cells);
    void signalLayout();
    void signalCell(int row, int column);
    QWidget *parentWidget() const;

public slots:
    virtual void pdmWrite() = 0;

signals:
    // A value typed into a cell was refused, and why (a paste names its refused cells itself).
    void editRefused(const QString &message);

protected:
    DisplayViewerModelingTableBaseModel(PdmDataManager *dataManager, const PdmSharedCurveGroup &group,
                                        QWidget *parent);
    // Tells the refusal unless a paste is writing the cells; false.
    bool refuseEdit(const QString &message);

    PdmDataManager *m_dataManager;
    PdmSharedCurveGroup m_group;
    PdmSharedIndex m_index;
    QPointer<QWidget> m_parentWidget;
    // The open multi-cell edit; owned until it is pushed.
    PdmuUndoCommand *m_edition = nullptr;
    // A paste writes the cells: its summary names the refused ones.
    bool m_pasting = false;
    QMap<int, QString> m_titles;
    QMap<int, QStringList> m_cells;
    QMap<int, Unit> m_units;
    int m_columnCount = 0;
    int m_rowCount = 0;
    bool m_valid = false;
    bool m_complete = false;
    bool m_consistent = false;
    bool m_enabled = true;
};

// The view of a basin-model table: Return moves down without opening an editor.
class BMIVIEWER_EXPORT DisplayViewerModelingTableBaseView : public QTableView
{
    Q_OBJECT

public:
    DisplayViewerModelingTableBaseView(QAbstractItemModel *model, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// What the viewers of the basin-model tables share: the status title and box, the tool bar's
// actions, the unit and multi-value menus, clipboard handling, the read-only rule of a
// synchronised copy and the following of the group in the project. Every change is an undo
// command; after each, the table is checked and, when fit, written to the project.
class BMIVIEWER_EXPORT DisplayViewerModelingTableBaseWidget : public DisplayViewerWidget
{
    Q_OBJECT

public:
    ~DisplayViewerModelingTableBaseWidget() override;

    bool canCut() const;
    bool canCopy() const;
    bool canPaste() const;

    // The group shown; null once it left the project.
    const PdmSharedCurveGroup &group() const { return m_group; }
    // The status box's HTML (tests).
    QString statusHtml() const;
    QString statusTitle() const;
    QList<QAction *> viewerActions() const;

public slots:
    void cutHandler();
    void copyHandler();
    void pasteHandler();

protected slots:
    void popupUnit(const QPoint &position);
    void changeUnit(const Unit &unit);
    void showContextMenu(const QPoint &position);
    // The text is "row:column" of the clicked cell.
    virtual void setValueAndCopyToSelection(const QString &cell) = 0;
    void groupRemovedFromProject(const PdmCurveGroupHandle &group);
    void groupAddedToProject(const PdmCurveGroupHandle &group);
    void syncedContextChanged(PdmSharedCurveGroup group);

protected:
    DisplayViewerModelingTableBaseWidget(QWidget *parent, Qt::WindowFlags flags);

    // The tool bar, named for the organiser, and one of its actions.
    void setUpToolBar(const QString &menuName, const QString &title, const QString &barName);
    QAction *addTableAction(const QString &text, const char *icon);
    // The unit chooser of the header and the multi-value menu of the cells.
    void setUpMenus();
    // The model's refusals of typed values, told once the edition has closed.
    void tellRefusals();
    // Tells a refusal of the viewer's own (the multi-value edit).
    void warnRefused(const QString &message);
    // The bold plain-text title and the status box above the table.
    void setUpStatus(const QString &title);
    // Checks the table, writes it when asked and fit, and shows the verdict; incomplete is
    // the kind's text for a table fit to be saved but not complete.
    void showTableState(bool write, const QString &incomplete);
    void applyReadOnlyRule();
    void updateStatusTitle();
    // The group's master changed: the title and the read-only rule follow.
    void groupAttributeChanged(const QString &name);
    virtual void invalidateViewer();
    virtual void updateDisplayNames() = 0;
    void push(PdmuUndoCommand *command);
    // The slot a command's actionDone() calls, as SLOT() gives it.
    virtual const char *stateSlot() const = 0;
    // The unit chooser set for the column; false when the column has no units to offer.
    virtual bool prepareUnitMenu(int column) = 0;
    virtual PdmuUndoCommand *unitCommand(int column, const Unit &from, const Unit &to) = 0;
    // True when the table keeps a base row below its last layer (a paste into an empty table
    // makes room for it).
    virtual bool hasBaseRow() const = 0;

    PdmSharedProject m_project;
    PdmDataManager *m_dataManager = nullptr;
    QPointer<PdmSyncManager> m_syncManager;
    PdmSharedCurveGroup m_group;
    DisplayViewerModelingTableBaseModel *m_model = nullptr;
    QTableView *m_view = nullptr;
    QLabel *m_statusTitle = nullptr;
    QTextEdit *m_statusBox = nullptr;
    QList<QAction *> m_actions;
    QMenu *m_contextMenu = nullptr;
    QAction *m_changeValueAction = nullptr;
    QString m_contextCell;
    QMenu *m_unitSubMenu = nullptr;
    UnitMenu *m_unitMenu = nullptr;
    int m_unitColumn = -1;
    bool m_follow = true;
};

#endif
