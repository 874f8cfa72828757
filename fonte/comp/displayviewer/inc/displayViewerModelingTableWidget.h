#ifndef DISPLAYVIEWERMODELINGTABLEWIDGET_H
#define DISPLAYVIEWERMODELINGTABLEWIDGET_H

#include "displayviewerExport.h"

#include "displayViewerWidget.h"
#include "pdm.h"
#include "pdmHandle.h"

#include <QPointer>
#include <QTableView>

class DisplayViewerModelingTableModel;
class PdmDataManager;
class PdmSyncManager;
class QAction;
class QLabel;
class QMenu;
class QTextEdit;
class TableCommand;
class Unit;
class UnitMenu;

// The view of a modelling table: Return moves down without opening an editor.
class DISPLAYVIEWER_EXPORT DisplayViewerModelingTableView : public QTableView
{
    Q_OBJECT

public:
    DisplayViewerModelingTableView(DisplayViewerModelingTableModel *model, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// The viewer of one of a model's input series (an index and one curve). Every change is an undo
// command; after each, the table is checked and, when fit, written to the project.
class DISPLAYVIEWER_EXPORT DisplayViewerModelingTableWidget : public DisplayViewerWidget
{
    Q_OBJECT

public:
    DisplayViewerModelingTableWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                     PdmSyncManager *syncManager, const QString &title,
                                     const PdmSharedCurveGroup &group, QWidget *parent = nullptr,
                                     Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerModelingTableWidget() override;

    bool canCut() const;
    bool canCopy() const;
    bool canPaste() const;

    DisplayViewerModelingTableModel *tableModel() const;
    // The group shown; null once it left the project.
    const PdmSharedCurveGroup &group() const { return m_group; }
    DisplayViewerModelingTableView *tableView() const;
    QString statusHtml() const;
    QString statusTitle() const;
    QList<QAction *> viewerActions() const;
    // The chooser of the last unit pop-up (tests).
    UnitMenu *unitMenu() const;

public slots:
    void updateTableState(bool write);
    void updateTableState();
    void addEntry();
    void removeEntry();
    void sortTable();
    void cutHandler();
    void copyHandler();
    void pasteHandler();

private slots:
    void popupUnit(const QPoint &position);
    void changeUnit(const Unit &unit);
    void showContextMenu(const QPoint &position);
    void setValueAndCopyToSelection(const QString &cell);
    void pdmDataChanged();
    void groupAttrChanged(const QString &name);
    void syncedContextChanged(PdmSharedCurveGroup group);
    void groupRemovedFromProject(const PdmCurveGroupHandle &group);
    void groupAddedToProject(const PdmCurveGroupHandle &group);
    void wellRemovedFromProject(const PdmWellHandle &well);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyReadOnlyRule();
    void updateDisplayNames();
    void updateStatusTitle();
    void invalidateViewer();
    QString modelName() const;
    void push(TableCommand *command);

    PdmSharedProject m_project;
    PdmDataManager *m_dataManager = nullptr;
    QPointer<PdmSyncManager> m_syncManager;
    PdmSharedCurveGroup m_group;
    DisplayViewerModelingTableModel *m_model = nullptr;
    DisplayViewerModelingTableView *m_view = nullptr;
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
