#ifndef DISPLAYVIEWERMODELINGSTRATITABLEWIDGET_H
#define DISPLAYVIEWERMODELINGSTRATITABLEWIDGET_H

#include "displayviewerExport.h"

#include "displayViewerWidget.h"
#include "pdm.h"
#include "pdmHandle.h"

#include <QPointer>
#include <QSet>
#include <QTableView>

class DisplayViewerModelingStratiTableModel;
class LithologyManagerBase;
class PdmDataManager;
class PdmMarkerManager;
class PdmSyncManager;
class QAction;
class QLabel;
class QMenu;
class QSplitter;
class QTabWidget;
class QTextEdit;
class Unit;
class UnitMenu;

// The status box's HTML of a basin-model table: state 0 complete (green), 1 incomplete or
// inconsistent (blue), 2 not fit to be saved (red). Lines are escaped here.
DISPLAYVIEWER_EXPORT QString bmiTableStatusHtml(QStringList lines, int state);

// Return and Enter move the current cell one row down without opening an editor; true when the
// key was one of them.
DISPLAYVIEWER_EXPORT bool bmiTableMoveDownOnReturn(QTableView *view, QKeyEvent *event);

// The table view of the stratigraphy: Return moves down without opening an editor.
class DISPLAYVIEWER_EXPORT DisplayViewerModelingStratiTableView : public QTableView
{
    Q_OBJECT

public:
    DisplayViewerModelingStratiTableView(DisplayViewerModelingStratiTableModel *model, QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
};

// The viewer of a model's stratigraphy: the table, its status box and actions. Every change is
// an undo command; after each, the table is checked and, when fit, written to the project.
class DISPLAYVIEWER_EXPORT DisplayViewerModelingStratiTableWidget : public DisplayViewerWidget
{
    Q_OBJECT

public:
    DisplayViewerModelingStratiTableWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                           PdmSyncManager *syncManager, LithologyManagerBase *lithologyManager,
                                           PdmMarkerManager *markerManager, const PdmSharedCurveGroup &group,
                                           QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerModelingStratiTableWidget() override;

    bool canCut() const;
    bool canCopy() const;
    bool canPaste() const;

    DisplayViewerModelingStratiTableModel *tableModel() const;
    // The group shown; null once it left the project.
    const PdmSharedCurveGroup &group() const { return m_group; }
    DisplayViewerModelingStratiTableView *tableView() const;
    // The status box's HTML (tests).
    QString statusHtml() const;
    QString statusTitle() const;
    QList<QAction *> viewerActions() const;
    // The layer import panel while it is open (tabs "Marcadores" and "Camadas").
    QTabWidget *importPanel() const;

public slots:
    void updateStratiTableState(bool write);
    void updateStratiTableState();
    void updateLithologies();
    void addEntry();
    void removeEntry();
    void sortTable();
    void importLayers();
    void receiveObj(QSet<PdmSharedMarkerBaseObject> objects);
    void cutHandler();
    void copyHandler();
    void pasteHandler();

private slots:
    void popupUnit(const QPoint &position);
    void changeUnit(const Unit &unit);
    void showContextMenu(const QPoint &position);
    // The text is "row:column" of the clicked cell, which decides the kind of question.
    void setValueAndCopyToSelection(const QString &cell);
    void groupRemovedFromProject(const PdmCurveGroupHandle &group);
    void groupAddedToProject(const PdmCurveGroupHandle &group);
    void pdmDataChanged();
    void projectAttrChanged(const QString &name, const QVariant &value);
    void projectAttrChanged(const QString &name);
    void syncedContextChanged(PdmSharedCurveGroup group);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void applyReadOnlyRule();
    void updateDisplayNames();
    void updateStatusTitle();
    void invalidateViewer();
    QString modelName() const;
    void push(class CommandStratiTable *command);
    PdmSharedWell modelWell() const;
    void closeImportPanel();
    void modelAttributeChanged(const QString &name);

    PdmSharedProject m_project;
    PdmDataManager *m_dataManager = nullptr;
    QPointer<PdmSyncManager> m_syncManager;
    QPointer<LithologyManagerBase> m_lithologyManager;
    PdmMarkerManager *m_markerManager = nullptr;
    PdmSharedCurveGroup m_group;
    DisplayViewerModelingStratiTableModel *m_model = nullptr;
    DisplayViewerModelingStratiTableView *m_view = nullptr;
    QLabel *m_statusTitle = nullptr;
    QTextEdit *m_statusBox = nullptr;
    QList<QAction *> m_actions;
    QMenu *m_contextMenu = nullptr;
    QAction *m_changeValueAction = nullptr;
    QString m_contextCell;
    QMenu *m_unitSubMenu = nullptr;
    UnitMenu *m_unitMenu = nullptr;
    int m_unitColumn = -1;
    QSplitter *m_splitter = nullptr;
    QPointer<QTabWidget> m_importPanel;
    QPointer<QObject> m_watchedModelAttributes;
    bool m_follow = true;
};

#endif
