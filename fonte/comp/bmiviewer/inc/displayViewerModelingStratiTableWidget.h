#ifndef DISPLAYVIEWERMODELINGSTRATITABLEWIDGET_H
#define DISPLAYVIEWERMODELINGSTRATITABLEWIDGET_H

#include "bmiviewerExport.h"

#include "displayViewerModelingTableBase.h"
#include "pdm.h"
#include "pdmHandle.h"
#include "pdmMarkerBaseObject.h"

#include <QPointer>
#include <QSet>

class DisplayViewerModelingStratiTableModel;
class LithologyManagerBase;
class PdmDataManager;
class PdmMarkerManager;
class PdmSyncManager;
class QSplitter;
class QTabWidget;
class Unit;

// The table view of the stratigraphy: Return moves down without opening an editor.
class BMIVIEWER_EXPORT DisplayViewerModelingStratiTableView : public DisplayViewerModelingTableBaseView
{
    Q_OBJECT

public:
    DisplayViewerModelingStratiTableView(DisplayViewerModelingStratiTableModel *model, QWidget *parent);
};

// The viewer of a model's stratigraphy: the table, its status box and actions. Every change is
// an undo command; after each, the table is checked and, when fit, written to the project.
class BMIVIEWER_EXPORT DisplayViewerModelingStratiTableWidget : public DisplayViewerModelingTableBaseWidget
{
    Q_OBJECT

public:
    DisplayViewerModelingStratiTableWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                           PdmSyncManager *syncManager, LithologyManagerBase *lithologyManager,
                                           PdmMarkerManager *markerManager, const PdmSharedCurveGroup &group,
                                           QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerModelingStratiTableWidget() override;

    DisplayViewerModelingStratiTableModel *tableModel() const;
    DisplayViewerModelingStratiTableView *tableView() const;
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

private slots:
    // The text is "row:column" of the clicked cell, which decides the kind of question.
    void setValueAndCopyToSelection(const QString &cell) override;
    void pdmDataChanged();
    void projectAttrChanged(const QString &name, const QVariant &value);
    void projectAttrChanged(const QString &name);

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void updateDisplayNames() override;
    void invalidateViewer() override;
    QString modelName() const;
    const char *stateSlot() const override;
    bool prepareUnitMenu(int column) override;
    PdmuUndoCommand *unitCommand(int column, const Unit &from, const Unit &to) override;
    bool hasBaseRow() const override;
    PdmSharedWell modelWell() const;
    void closeImportPanel();
    void modelAttributeChanged(const QString &name);

    QPointer<LithologyManagerBase> m_lithologyManager;
    PdmMarkerManager *m_markerManager = nullptr;
    QSplitter *m_splitter = nullptr;
    QPointer<QTabWidget> m_importPanel;
    QPointer<QObject> m_watchedModelAttributes;
};

#endif
