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
#include <QPointer>
#include <QString>
#include <QTableView>
#include <QVariantMap>

#include <functional>

class PdmNumericVector;
class LithologyManager;
class PdmLayerManager;
class QAction;
class QActionGroup;
class QMenu;
class QSortFilterProxyModel;
class QToolBar;
class Unit;
class UnitMenu;
class displayViewerTableModel;

// The table viewer of one curve group: a view over a QSortFilterProxyModel of the group's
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
    QSortFilterProxyModel *proxyModel() const;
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
    void removeRowRanges(const QList<QPair<int, int>> &ranges);

    void popupColumn(const QPoint &pos);
    void popupRow(const QPoint &pos);
    void popupPaintRowsMenu();
    void managerRowOnHide();
    void managerCellOnHide();
    void changeLayerType();
    void updateLayersMenu(const QString &type);
    void refreshModel();

protected:
    virtual void initTable();
    virtual void initDelegates();
    virtual void enableMenusAndToolBar();
    virtual void enableActionsOnEdition(bool editing);
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void popupCell(QContextMenuEvent *event);

private:
    void initActions(QToolBar *toolBar, QMenu *menu);
    void initMenus();
    void initConnections();
    void fillBars();
    void buildStyles();
    void buildColumnList();
    void setSelectedRowsValid(bool valid);
    void setSelectedCellsValid(bool valid);
    QAction *makeAction(const QString &text, const char *source, const QString &icon, QObject *owner);
    QMessageBox::StandardButton message(QWidget *parent, const QString &title, const QString &text,
                                        bool question = false);

    PdmSharedCurveGroup m_curveGroup;
    PdmSharedCurveGroup m_shownGroup;
    QPointer<PdmLayerManager> m_layerManager;
    QPointer<LithologyManager> m_lithologyManager;
    int m_displayNumber;
    displayViewerTableModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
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
};

#endif
