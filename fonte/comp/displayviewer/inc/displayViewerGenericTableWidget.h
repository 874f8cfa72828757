#ifndef DISPLAYVIEWERGENERICTABLEWIDGET_H
#define DISPLAYVIEWERGENERICTABLEWIDGET_H

#include "displayviewerExport.h"

#include "displayViewerWidget.h"
#include "pdm.h"
#include "pdmWell.h"

#include <QList>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class DisplayViewerGenericTableModel;
class DisplayViewerGenericTableSortFilter;
class LithologyManager;
class PdmDataManager;
class PdmvDatumComboButton;
class QAction;
class QKeyEvent;
class QLabel;
class QMenu;
class QSortFilterProxyModel;
class QTableView;
class QTextEdit;
class QVBoxLayout;
class Unit;
class UnitMenu;

// The viewer window of a curve group as an editable table ("GTableDisplay"): the group's name,
// the validity of the table, the table behind a sort filter, the edition actions (start, finish,
// cancel, add a row), the depth reference and the unit menu of the column titles. The model
// edits a working copy and turns a finished edition into undo commands. Subclasses give it
// another model through createModel.
class DISPLAYVIEWER_EXPORT DisplayViewerGenericTableWidget : public DisplayViewerWidget
{
    Q_OBJECT

public:
    // All the curves of the group, in name order (the curve list stays empty).
    DisplayViewerGenericTableWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                    LithologyManager *lithologyManager, const PdmSharedCurveGroup &group,
                                    QWidget *parent = nullptr);
    // The curves given; the group is the first curve's.
    DisplayViewerGenericTableWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                    LithologyManager *lithologyManager, const QList<PdmSharedCurve> &curves,
                                    QWidget *parent = nullptr);
    ~DisplayViewerGenericTableWidget() override;

    // Builds the window and the model and draws a display number; nothing without a group.
    virtual void init();

    DisplayViewerGenericTableModel *tableModel() const;
    QSortFilterProxyModel *proxyModel() const;
    QTableView *tableView() const;
    QTextEdit *validityBox() const;
    QLabel *titleLabel() const;
    QMenu *headerMenu() const;
    QAction *startAction() const { return m_startAction; }
    QAction *finishAction() const { return m_finishAction; }
    QAction *cancelAction() const { return m_cancelAction; }
    QAction *addRowAction() const { return m_addRowAction; }
    PdmvDatumComboButton *datumButton() const { return m_datumAction; }
    // The text of the last check: empty when the table is valid.
    QString validityText() const;
    PdmDepthVisualizationMode depthReference() const;
    int displayNumber() const;
    // Rows may be inserted now: no sort is applied, or the user agreed to remove it.
    virtual bool canAddRows();
    bool isEditing() const;

    // The viewer's group (read when the display is saved).
    PdmSharedCurveGroup curveGroup() const;
    // The source curves of the visible columns, in column order, each once.
    QList<PdmSharedCurve> getVisibleCurves() const;
    // "workDatum" and "tagId"; empty without a group or a model.
    QVariantMap getTableConfiguration() const;
    // An empty map changes nothing.
    void setTableConfiguration(const QVariantMap &configuration);
    // The class name, titles and tip that the display organiser reads from the viewer.
    virtual void updateWidgetName();

    // Where the messages and questions of the viewer go; null shows a message box. A question
    // sink answers true for Yes.
    typedef void (*MessageSink)(QWidget *parent, const QString &title, const QString &text);
    typedef bool (*QuestionSink)(QWidget *parent, const QString &title, const QString &text);
    static void setMessageSink(MessageSink sink);
    static void setQuestionSink(QuestionSink sink);

public slots:
    void disableMenuAndToolBar();
    virtual void curveGroupDataChanged(PdmSharedCurve curve);
    virtual void curveGroupIndexDataChanged(PdmSharedIndex index);
    virtual void changeWorkDatum(PdmDepthVisualizationMode mode);
    virtual void changeWorkUnit(const Unit &unit);
    virtual void startEdition();
    virtual void finishEdition();
    virtual void cancelEdition();
    void updateValidity(const QString &text);
    void updateWidgetStatus();
    virtual void rowAdd();
    virtual void resetModel();
    virtual void popUpHeader(const QPoint &position);
    // The status is checked again whenever the mouse enters the viewer.
    void enterEventSlot() override;

protected:
    // The model of this table, over the group or the curves, with the view as its view.
    virtual DisplayViewerGenericTableModel *createModel();
    virtual void setupLayout();
    virtual bool setupModel();
    virtual void setupToolBarMenu();
    virtual void setupHeaderMenu();
    virtual void setupConnections();
    // Shows the model's work datum on the datum button and in the status.
    void showWorkDatum();
    int nextDisplayNumber() const;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void updateActions();
    void message(const QString &title, const QString &text);
    bool question(const QString &title, const QString &text);

    PdmSharedProject m_project;
    PdmDataManager *m_dataManager = nullptr;
    QPointer<LithologyManager> m_lithologyManager;
    PdmSharedCurveGroup m_group;
    QList<PdmSharedCurve> m_curves;
    DisplayViewerGenericTableModel *m_model = nullptr;
    DisplayViewerGenericTableSortFilter *m_proxy = nullptr;
    QMenu *m_headerMenu = nullptr;
    QMenu *m_unitSubMenu = nullptr;
    UnitMenu *m_unitMenu = nullptr;
    QTableView *m_table = nullptr;
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_title = nullptr;
    QTextEdit *m_validityBox = nullptr;
    QAction *m_startAction = nullptr;
    QAction *m_finishAction = nullptr;
    QAction *m_cancelAction = nullptr;
    QAction *m_addRowAction = nullptr;
    PdmvDatumComboButton *m_datumAction = nullptr;
    int m_displayNumber = 0;
    int m_headerColumn = -1;
    // False for a read-only table: the edition actions never show.
    bool m_editionAllowed = true;
    QString m_validity;
    PdmDepthVisualizationMode m_depthReference;
};

#endif
