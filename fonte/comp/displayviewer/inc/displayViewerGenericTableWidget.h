#ifndef DISPLAYVIEWERGENERICTABLEWIDGET_H
#define DISPLAYVIEWERGENERICTABLEWIDGET_H

#include "displayviewerExport.h"

#include "pdm.h"
#include "pdmWell.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QTableView>
#include <QVariantMap>

class DisplayViewerGenericTableModel;
class LithologyManager;
class PdmDataManager;
class PdmvDatumComboButton;
class QAction;
class QKeyEvent;
class QMenu;
class QSortFilterProxyModel;
class QToolBar;
class Unit;

// The table view of the generic curve-group table: a working copy of a group, or of a list of
// curves, behind a sort-filter proxy, with the edition actions (start, save, cancel, add a
// row), the clearing of selected cells, the unit menu of the column titles and the depth
// reference. Subclasses give it another model through createModel.
class DISPLAYVIEWER_EXPORT DisplayViewerGenericTableWidget : public QTableView
{
    Q_OBJECT

public:
    // Without curves the whole group is shown.
    DisplayViewerGenericTableWidget(const PdmSharedCurveGroup &group, const QList<PdmSharedCurve> &curves,
                                    const PdmSharedProject &project, PdmDataManager *dataManager,
                                    LithologyManager *lithologyManager, int displayNumber, QWidget *parent = nullptr);
    ~DisplayViewerGenericTableWidget() override;

    // Builds the model and sets it up; false (an empty table) when the copy cannot be made.
    virtual bool init();

    DisplayViewerGenericTableModel *tableModel() const;
    QSortFilterProxyModel *proxyModel() const;
    QToolBar *toolBar() const;
    QMenu *menu() const;
    // The text of the last check: empty when the table is valid.
    QString validityText() const;
    PdmDepthVisualizationMode depthReference() const;
    bool canAddRows() const;
    bool isEditing() const;

    // The group shown (the first curve's without one); null when there is none.
    PdmSharedCurveGroup curveGroup() const;
    // The source curves of the visible columns, in column order, each once.
    QList<PdmSharedCurve> getVisibleCurves() const;
    // The saved state of the table (its depth reference) and its restoration.
    QVariantMap getTableConfiguration() const;
    void setTableConfiguration(const QVariantMap &configuration);
    // The class name, titles and tip that the display organiser reads from the viewer.
    void updateWidgetName();

    // Where the messages of the viewer go; null shows a message box.
    typedef void (*MessageSink)(QWidget *parent, const QString &title, const QString &text);
    static void setMessageSink(MessageSink sink);

signals:
    void validityChanged(QString text);
    void updateDisplayName(QWidget *widget);

public slots:
    virtual void startEdition();
    virtual void finishEdition();
    virtual void cancelEdition();
    virtual void rowAdd();
    void changeWorkUnit(const Unit &unit);
    void changeWorkDatum(PdmDepthVisualizationMode mode);
    void updateValidity(const QString &text);
    void disableMenuAndToolBar();

protected:
    // The model of this table, built over the group or the curves with the view as parent.
    virtual DisplayViewerGenericTableModel *createModel();
    virtual bool setupModel();
    void keyPressEvent(QKeyEvent *event) override;
    virtual void popUpHeader(const QPoint &position);
    void updateActions();
    void message(const QString &title, const QString &text);

    PdmSharedCurveGroup m_group;
    QList<PdmSharedCurve> m_curves;
    PdmSharedProject m_project;
    PdmDataManager *m_dataManager = nullptr;
    QPointer<LithologyManager> m_lithologyManager;
    int m_displayNumber = 0;
    DisplayViewerGenericTableModel *m_model = nullptr;
    QSortFilterProxyModel *m_proxy = nullptr;
    QToolBar *m_toolBar = nullptr;
    QMenu *m_menu = nullptr;
    QAction *m_startAction = nullptr;
    QAction *m_finishAction = nullptr;
    QAction *m_cancelAction = nullptr;
    QAction *m_addRowAction = nullptr;
    PdmvDatumComboButton *m_datumAction = nullptr;
    QString m_validity;
    PdmDepthVisualizationMode m_depthReference;
    int m_headerColumn = -1;
};

#endif
