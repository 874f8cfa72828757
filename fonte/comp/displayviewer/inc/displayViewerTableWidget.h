#ifndef DISPLAYVIEWERTABLEWIDGET_H
#define DISPLAYVIEWERTABLEWIDGET_H

#include "displayviewerExport.h"

#include "pdm.h"
#include "pdmStyleObject.h"
#include "pdmWell.h"

#include <QList>
#include <QMessageBox>
#include <QModelIndex>
#include <QPair>
#include <QMap>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QTableView>
#include <QVariantMap>

#include <functional>

class PdmNumericVector;
class PdmDataManager;
class LithologyManager;
class PdmLayerManager;
class PdmvDatumComboButton;
class QAction;
class QActionGroup;
class QMenu;
class QToolBar;
class Unit;
class UnitMenu;
class DisplayViewerTableSortProxy;
class displayViewerTableModel;

// The table viewer of one curve group: a view over a sorting proxy of the group's
// table model, with the viewer's actions, menus and tool bar, the clipboard handlers, the keys
// it handles itself (Delete, Backspace, Return), row and cell operations and the column dialogs.
// Every change is an undo entry; an operation that changes nothing leaves none.
class DISPLAYVIEWER_EXPORT DisplayViewerTableWidget : public QTableView
{
    Q_OBJECT

public:
    // (name, visible) per visual column: the index entries, then one per curve column
    // ("%1_zornacontrol_%2" for each dimension of a multiple curve).
    typedef QPair<QString, bool> ColumnEntry;
    // Shows a warning (question: returns the button pressed); the default opens a message box.
    typedef std::function<QMessageBox::StandardButton(QWidget *parent, const QString &title, const QString &text,
                                                      bool question)>
        MessageSink;

    DisplayViewerTableWidget(const PdmSharedCurveGroup &group, PdmLayerManager *layerManager,
                             LithologyManager *lithologyManager, int displayNumber, QWidget *parent = nullptr);
    ~DisplayViewerTableWidget() override;

    void setMessageSink(const MessageSink &sink);

    // initActions, then initTable.
    void setupActions(QToolBar *toolBar, QMenu *menu);
    void setExternalActions(const QList<QAction *> &actions);

    displayViewerTableModel *tableModel() const;
    DisplayViewerTableSortProxy *proxyModel() const;
    PdmSharedCurveGroup curveGroup() const;
    PdmSharedCurveGroup shownGroup() const;
    QList<ColumnEntry> *columnList();
    QList<PdmSharedCurve> getVisibleCurveList() const;
    QString displayKey() const;

    bool canAddRows();
    bool canCut() const;
    bool canCopy() const;
    bool canPaste() const;

    // The selected rows as ranges of model rows.
    QList<QPair<int, int>> selectedModelRowRanges() const;
    static bool selectionColumn(const QModelIndexList &indexes, int *column);
    QString unitValueText(const QVariant &value, const Unit &from, const Unit &to, bool *converted) const;

    // Offers to remove the rows whose index value is empty (the largest double) in either
    // vector; false with error when the user declines, or when the vectors do not fit.
    bool removeEmptyIndexRows(QString &error, const PdmNumericVector *index, const PdmNumericVector *second = nullptr);

    // The data manager of the project, for the origin updates of a commit and the tag identity.
    void setDataManager(PdmDataManager *dataManager);
    // The table is dropped when the project removes the source group's well.
    void setProject(const PdmSharedProject &project);
    // The curves the viewer was opened for; empty for all.
    void setRequestedCurves(const QList<PdmSharedCurve> &curves);
    QList<PdmSharedCurve> requestedCurves() const;

    // True while an edition runs on the auxiliary copy.
    bool isEditing() const;
    // Whether some table viewer of the process edits the group.
    static bool isGroupInEdition(PdmId groupId);
    // Asks what to do with a running edition; true when the viewer may close.
    bool canClose();
    // The copy of one curve for the auxiliary group (null for other kinds).
    void copyLocalCurve(PdmSharedCurve &copy, const PdmSharedCurve &source);
    bool validateIndex(const PdmSharedIndex &index, QString &error);
    bool validateNumericCurve(const PdmSharedCurve &curve);
    bool validateMultipleNumericCurve(const PdmSharedCurve &curve);

    // The display's saved state; empty without a shown group. Writes the style values of the
    // display into the data objects' attributes.
    QVariantMap getTableConfiguration();
    // Restores a saved state (empty for a new display); always true.
    bool setTableConfiguration(const QVariantMap &configuration, LithologyManager *lithologyManager = nullptr);
    uint tagId() const;
    // The datum kind and verticalised flag of the index style (measured data without one).
    PdmDepthVisualizationMode workDatum() const;
    // Null until the actions are made.
    PdmvDatumComboButton *datumAction() const;

    QToolBar *toolBar() const;
    QMenu *displayMenu() const;
    QMenu *columnMenu() const;
    QMenu *rowMenu() const;
    QMenu *cellMenu() const;
    QMenu *layerMenu() const;
    // The action with that (untranslated) text, among those of this Part; null when none.
    QAction *findAction(const QString &text) const;

signals:
    void updateDisplayName(QWidget *widget);
    void updateDisplayStatus(QWidget *widget);
    void displayChanged();
    void displayEvent(const QString &eventName, const QVariantMap &eventData);
    void datumChange(PdmDepthVisualizationMode workDatum);
    // An edition started or ended: the organiser refreshes its cut, copy and paste.
    void editActionsChanged();

public slots:
    void cutHandler();
    void copyHandler();
    void pasteHandler();
    void notifySelectionChange();

    void columnHide(int column, bool hide);
    void columnChangeOrder(int from, int offset);
    void columnManager();
    void columnHideSelected();
    void columnResizeToContent();
    void columnResizeToNum();
    void columnOrderUp();
    void columnOrderDown();
    void columnOrderByIndex();
    void columnUnit(const Unit &unit);

    void startEdition();
    void finishEdition();
    void cancelEdition();
    void cellValidate();
    void cellInvalidate();
    virtual void rowAdd();
    virtual void rowRemove();
    void rowValidate();
    void rowInvalidate();
    void setValueAndCopyToSelection();
    // False when nothing was removed; the stack's refusal goes to `refusal`, else is told.
    bool removeRowRanges(const QList<QPair<int, int>> &ranges, QString *refusal = nullptr);

    void popupColumn(const QPoint &pos);
    void popupRow(const QPoint &pos);
    void popupPaintRowsMenu();
    void managerRowOnHide();
    void managerCellOnHide();
    void changeLayerType();
    void updateLayersMenu(const QString &type);
    void refreshModel();
    virtual bool validateEditedGroupCurve(QString &error);
    void changeWorkDatum(PdmDepthVisualizationMode workDatum);
    virtual void updateWidgetStatus();
    // "displayMessage": the validation limits of the single selected column.
    virtual void updateStatusBarText();
    virtual void updateNameProperties();
    // The next status update recomputes the text even for the same column.
    void resetStatusColumn();
    void copiedCGDataChanged(PdmSharedCurve curve);
    void copiedCGIndexDataChanged(PdmSharedIndex index);
    void groupCurveDataChanged(PdmSharedCurve curve);
    void groupCurveIndexDataChanged(PdmSharedIndex index);
    void groupCurvegroupIndexChanged(PdmSharedIndex index);
    void groupCurveAddCurve(PdmSharedCurve curve);
    void groupCurveRemoveCurve(PdmSharedCurve curve);
    void groupCurveNameChanged(PdmSharedCurve curve, QString oldName);
    void groupCurveChanged(PdmSharedCurve curve);
    void groupCurveRemoved(PdmCurveGroupHandle group);
    void wellRemoved(PdmWellHandle well);

protected:
    virtual void initTable();
    virtual void initDelegates();
    // Points the columns' delegates at the current styles (after they were made again).
    void restyleDelegates();
    virtual void enableMenusAndToolBar();
    virtual void enableActionsOnEdition(bool editing);
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void popupCell(QContextMenuEvent *event);

private:
    // Return's move: the next row, or a new row below the last one in edition.
    void moveDownOrAddRow();
    void initActions(QToolBar *toolBar, QMenu *menu);
    void initMenus();
    void initConnections();
    void fillBars();
    void buildStyles();
    void buildColumnList();
    // The keys of the columns in model order, all visible.
    QList<ColumnEntry> logicalColumnKeys() const;
    // The column list made again from the header: visual order, hidden sections.
    void syncColumnList();
    void setSelectedRowsValid(bool valid);
    void setSelectedCellsValid(bool valid);
    QAction *makeAction(const QString &text, const char *source, const QString &icon, QObject *owner);
    QMessageBox::StandardButton message(QWidget *parent, const QString &title, const QString &text,
                                        bool question = false);
    QMessageBox::StandardButton askOptional(const QString &key, const QString &title, const QString &text);
    void closeEditionCopy();
    void showGroup(const PdmSharedCurveGroup &group);
    void originalDataChanged(PdmId id);
    void dropSourceGroup();
    void connectSourceGroup();
    int adaptedRowCount(const PdmSharedCurve &source) const;
    void initColumnHideAndLayout(const QVariantMap &configuration);
    // Fill the unit sub-menu for a curve column (its dimension for a multiple curve) or the
    // index column; true when it holds a unit.
    bool createMenuCurveUnit(const PdmSharedCurve &curve, int subColumn);
    bool createMenuIndexUnit(const PdmSharedIndex &index);

    PdmSharedCurveGroup m_curveGroup;
    PdmSharedCurveGroup m_shownGroup;
    QPointer<PdmLayerManager> m_layerManager;
    QPointer<LithologyManager> m_lithologyManager;
    int m_displayNumber;
    displayViewerTableModel *m_model = nullptr;
    DisplayViewerTableSortProxy *m_proxy = nullptr;
    PdmStyleObject<PdmIndex> *m_indexStyle = nullptr;
    QList<QPair<QString, PdmStyleObject<PdmCurve> *>> m_curveStyles;
    QList<ColumnEntry> m_columnList;
    QList<PdmSharedCurve> m_visibleCurves;
    int m_popupColumn = -1;
    int m_popupRow = -1;
    QModelIndex m_popupCell;
    MessageSink m_sink;

    QPointer<QToolBar> m_toolBar;
    QPointer<QMenu> m_displayMenu;
    QMenu *m_columnMenu = nullptr;
    QMenu *m_widthMenu = nullptr;
    QMenu *m_unitMenu = nullptr;
    QMenu *m_sortMenu = nullptr;
    QMenu *m_cellMenu = nullptr;
    QMenu *m_rowMenu = nullptr;
    QMenu *m_layerMenu = nullptr;
    QActionGroup *m_layerGroup = nullptr;
    UnitMenu *m_unitChooser = nullptr;
    QList<QAction *> m_external;
    QAction *m_editionBar = nullptr;
    QAction *m_editionMenuBar = nullptr;
    QMap<QString, QAction *> m_actions;
    PdmvDatumComboButton *m_datumAction = nullptr;

    PdmDataManager *m_dataManager = nullptr;
    QList<PdmSharedCurve> m_requestedCurves;
    uint m_tagId = 0;
    int m_savedSortColumn = -1;
    bool m_savedSortAscending = true;
    QSet<quint32> m_externallyChanged;
    QMap<quint32, PdmSharedCurve> m_removedCopies;
    bool m_reloadAsked = false;
    bool m_finishing = false;
    int m_statusColumn = -1;
};

#endif
