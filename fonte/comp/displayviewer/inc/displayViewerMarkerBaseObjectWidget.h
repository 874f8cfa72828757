#ifndef DISPLAYVIEWERMARKERBASEOBJECTWIDGET_H
#define DISPLAYVIEWERMARKERBASEOBJECTWIDGET_H

#include "displayviewerExport.h"

#include "pdm.h"

#include <QItemSelection>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class PdmMarkerManagerBase;
class PdmMarkerTreeModel;
class PdmMarkerTreeProxy;
class QAction;
class QMenu;
class QPushButton;
class SgStyleEditionBtn;

// The depth and name order buttons of the marker panels: checkable, framed in red when
// checked, exclusive (a button group owned by owner), depth order checked and set on proxy.
DISPLAYVIEWER_EXPORT void dvSetupMarkerOrderButtons(QObject *owner, QPushButton *byDepth, QPushButton *byName,
                                                    PdmMarkerTreeProxy *proxy);

namespace Ui {
class DisplayViewerMarkerBaseObjectWidget;
}

// The side panel of the multi-well viewer over the marker or the layer catalogue: the objects
// under their types (filtered by type, ordered by depth or name), adding, removing and renaming
// them and the style of the current one, every change an undo command. The host builds it,
// calls initialize() once and reads the current object.
class DISPLAYVIEWER_EXPORT DisplayViewerMarkerBaseObjectWidget : public QWidget
{
    Q_OBJECT

public:
    DisplayViewerMarkerBaseObjectWidget(PdmMarkerManagerBase *manager, QAction *propertiesAction,
                                        QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerMarkerBaseObjectWidget() override;

    void initialize();
    PdmSharedMarkerBaseObject currentObject() const { return m_currentObject; }
    // The marker whose depth a pick on the display sets; null when none.
    virtual PdmSharedMarker selectedMarker() const = 0;

    PdmMarkerManagerBase *manager() const;
    PdmMarkerTreeProxy *proxy() const { return m_proxy; }
    SgStyleEditionBtn *styleButton() const { return m_styleBtn; }
    QAction *removeAction() const { return m_removeAction; }
    QAction *renameAction() const { return m_renameAction; }

signals:
    void objectSelected(PdmSharedMarkerBaseObject object);

public slots:
    void updateTitleLabel();
    void currentObjectChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void showContextMenu(const QPoint &pos);
    void addObjectClicked();
    void removeObjectTriggered();
    void renameObjectTriggered();
    void openFilterDlg();
    void orderByDepth();
    void orderByName();
    void setCurrentObjStyle();
    void objectStyleChanged(const QString &objectId);

protected:
    struct Texts
    {
        QString title;
        QString addTip;
        QString removeTip;
        QString filterQuestion;
        QString nothingSelected;
        QString removalQuestion;
    };

    virtual void connectSignals();
    virtual void showObjectProperties();
    virtual void clearObjectProperties(bool disable);
    // Asks the user for a new object, proposing the type; true with its name and type.
    virtual bool createObject(QString &name, QString &type) = 0;
    virtual void removeCurrentObject() = 0;

    // The echo of the panel's own change, or a change of another object: nothing to follow.
    bool ignores(const QString &key) const;
    void selectFirstObject();
    void setTexts(const Texts &texts) { m_texts = texts; }
    void setStyleButton(SgStyleEditionBtn *button) { m_styleBtn = button; }
    // The host given at construction: the parent of the style editor's dialog.
    QWidget *host() const { return m_host; }

    std::unique_ptr<Ui::DisplayViewerMarkerBaseObjectWidget> m_ui;
    bool m_updating = false;

private:
    QString proposedType() const;

    QPointer<PdmMarkerManagerBase> m_manager;
    PdmMarkerTreeModel *m_treeModel = nullptr;
    PdmMarkerTreeProxy *m_proxy = nullptr;
    QMenu *m_contextMenu = nullptr;
    SgStyleEditionBtn *m_styleBtn = nullptr;
    PdmSharedMarkerBaseObject m_currentObject;
    QString m_lastType;
    Texts m_texts;
    QAction *m_removeAction = nullptr;
    QAction *m_renameAction = nullptr;
    QWidget *m_host = nullptr;
};

#endif
