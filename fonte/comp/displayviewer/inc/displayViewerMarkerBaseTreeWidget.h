#ifndef DISPLAYVIEWERMARKERBASETREEWIDGET_H
#define DISPLAYVIEWERMARKERBASETREEWIDGET_H

#include "displayviewerExport.h"

#include "displayViewerWidget.h"
#include "pdm.h"
#include "pdmWell.h"
#include "unit.h"

#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantMap>

class DisplayViewerMarkerBaseTreeModel;
class DisplayViewerMarkerBaseTreeView;
class PdmMarkerManagerBase;
class PdmMarkerTreeProxy;
class PdmvDatumComboButton;
class QAction;
class QLabel;
class QMenu;
class QPoint;
class QVBoxLayout;
class UnitMenu;

// The window of the marker and layer tables: a title over the tree of the catalogue's types
// with one column per well, the actions (add, remove, type filter, columns, order, export,
// datum), the header menu with the work unit, the clipboard and the saved configuration.
class DISPLAYVIEWER_EXPORT DisplayViewerMarkerBaseTreeWidget : public DisplayViewerWidget
{
    Q_OBJECT

public:
    DisplayViewerMarkerBaseTreeWidget(PdmMarkerManagerBase *manager, QWidget *parent = nullptr);
    ~DisplayViewerMarkerBaseTreeWidget() override;

    // True as long as the table has its model.
    virtual bool canCut() const;
    virtual bool canCopy() const;
    virtual bool canPaste() const;

    QVariantMap treeConfiguration() const;
    void setTreeConfiguration(const QVariantMap &configuration);

    DisplayViewerMarkerBaseTreeView *view() const;
    DisplayViewerMarkerBaseTreeModel *treeModel() const;
    PdmMarkerTreeProxy *proxy() const;
    PdmvDatumComboButton *datumButton() const;
    QLabel *titleLabel() const;
    QMenu *columnMenu() const;

    // A saved string list: a QDataStream (pinned version) of the QStringList.
    static QByteArray encodeStringList(const QStringList &list);
    static QStringList decodeStringList(const QVariant &value);

public slots:
    void columnRemoved(int column);
    virtual void columnAdded(int column);
    void updateTitleLabel();
    void openHeaderMenu(const QPoint &pos);
    void changeWorkUnit(const Unit &unit);
    void changeWorkDatum(const PdmDepthVisualizationMode &mode, bool force);
    void changeWorkDatum(const PdmDepthVisualizationMode &mode);
    void addObjectClicked();
    void removeObjectsClicked();
    void openFilterDlg();
    void columnConfigClicked();
    void changeColumnVisibilitySlot(int visualIndex, bool hide);
    void moveColumnSlot(int visualIndex, int step);
    void orderByDepthClicked();
    void orderByNameClicked();
    void stopOrdination();
    void resumeOrdination();
    void cutHandler();
    void pasteHandler();
    void copyHandler();

protected:
    virtual bool createObject(QString &name, QString &type) = 0;
    virtual void removeObjects(const QSet<QString> &keys) = 0;
    virtual bool columnOfId(const QString &id, int &column) const = 0;
    virtual bool columnId(int column, QString &id) const = 0;

    // The texts the subclass gives, all translated.
    struct Texts
    {
        QString toolBarTitle;
        QString addAction;
        QString removeAction;
        QString title;
        QString typeNotInFilter;
        QString nothingSelected;
        QString removalQuestion;
        QString savedDataLost;
        QString removalCommand;
    };
    Texts texts;

    // Builds the window once the subclass has made the view, the model and the proxy.
    void setupWindow(DisplayViewerMarkerBaseTreeView *view, DisplayViewerMarkerBaseTreeModel *model,
                     PdmMarkerTreeProxy *proxy, const QSet<PdmSharedWell> &wells, const QSet<QString> &types);
    // The well column's id: the well's identity as decimal text.
    bool wellColumnId(int column, QString &id) const;
    PdmMarkerManagerBase *manager() const;

private:
    void createActions();
    void setupWorkDatum(const QSet<PdmSharedWell> &wells);
    // The proposed type of a new object.
    QString proposedType() const;
    // The types the proxy shows (all the manager's when it does not filter).
    QSet<QString> shownTypes() const;
    void sortByName();

    QPointer<PdmMarkerManagerBase> m_manager;
    DisplayViewerMarkerBaseTreeView *m_view = nullptr;
    DisplayViewerMarkerBaseTreeModel *m_model = nullptr;
    PdmMarkerTreeProxy *m_proxy = nullptr;
    QString m_lastType;
    QVBoxLayout *m_layout = nullptr;
    QLabel *m_titleLabel = nullptr;
    QAction *m_depthOrderAction = nullptr;
    QAction *m_nameOrderAction = nullptr;
    PdmvDatumComboButton *m_datumButton = nullptr;
    QMenu *m_columnMenu = nullptr;
    QMenu *m_unitMenu = nullptr;
    UnitMenu *m_unitList = nullptr;
};

#endif
