#ifndef DISPLAYVIEWERGEOPANELWIDGET_H
#define DISPLAYVIEWERGEOPANELWIDGET_H

#include "displayviewerExport.h"
#include "pdm.h"
#include "pdmHandle.h"

#include <QListWidget>
#include <QPointer>
#include <QSet>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QWidget>

#include <map>
#include <string>

class DisplayViewerGeoWidget;
class GeoData;
class LithologyManagerBase;
class QAction;
class QLabel;
class QMenu;
class QPixmap;
class QPushButton;
class QTimer;
class SgPattern;
class SgStyle;

// The preview of a style text into the pixmap (with its fill when fill is set); nothing for a
// text that gives no style.
DISPLAYVIEWER_EXPORT void drawStylePreviewFromLua(const QString &text, bool fill, QPixmap &pixmap,
                                                  const std::map<std::string, SgPattern *> *patterns, bool margins);

// The list of the legend: a drop reorders its rows and then tells it.
class DISPLAYVIEWER_EXPORT DisplayViewerGeoPanelListWidget : public QListWidget
{
    Q_OBJECT

public:
    explicit DisplayViewerGeoPanelListWidget(QWidget *parent = nullptr);

signals:
    void geoItensDropped();

protected:
    void dropEvent(QDropEvent *event) override;
};

// The legend beside the map: one row per GIS data set and per section of the project, ticked
// when it is drawn; a row above another draws over it.
class DISPLAYVIEWER_EXPORT DisplayViewerGeoPanelWidget : public QWidget
{
    Q_OBJECT

public:
    // ticked: the sections shown when the viewer opens. The viewer, when given, answers which
    // tags are drawn.
    DisplayViewerGeoPanelWidget(GeoData *geoData, const PdmSharedProject &project,
                                LithologyManagerBase *lithologyManager, const QList<PdmSharedSection> &ticked,
                                DisplayViewerGeoWidget *viewer, Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerGeoPanelWidget() override;

    DisplayViewerGeoPanelListWidget *list() const { return m_list; }
    QPushButton *mapLegendButton() const { return m_mapLegendBtn; }
    QPushButton *upButton() const { return m_upBtn; }
    QPushButton *downButton() const { return m_downBtn; }
    QTimer *rowChangeTimer() const { return m_rowTimer; }
    QMenu *contextMenu() const { return m_menu; }
    QAction *contextAction() const { return m_contextAction; }
    // The action of the context menu (the style action); the panel does not own it.
    void setContextAction(QAction *action);

    QListWidgetItem *itemOfTag(const QString &tag) const;
    int rowOfTag(const QString &tag) const;
    void setItemChecked(const QString &tag, bool checked);
    // Ticks the rows of the set and unticks the others, silently.
    void setCheckStates(const QSet<QString> &tags);
    // The tags of all rows, top first.
    QStringList tags() const;
    // The rows of the tags go to the top in that order (unknown tags are skipped).
    void moveTagsToTop(const QStringList &tags);

    // Saved ids: a section's id, a GIS data set's id, in decimal.
    QString tagOfId(const QString &id) const;
    void appendIdOfTag(const QString &tag, QStringList *ids) const;
    QStringList panelOrderIds() const;
    void applyPanelOrder(const QStringList &ids);

    QList<PdmSharedGroupIndexRef> selectedGeoData() const;
    QList<PdmSharedSection> selectedSections() const;

signals:
    void geoDataVisibilityChanged(const QString &tag, bool visible);
    void geoDataVisibilityChanged(const QString &tag);
    void geoDataSelectionChanged(const QStringList &tags);
    void geoDataRowChanged();
    void sectionItemStyleChanged(const QString &tag, const QString &style);

public slots:
    void itemChanged(QListWidgetItem *item);
    void itemSelectionChanged();
    void geoListMenuRequested(const QPoint &point);
    void geoDataAdded(const PdmSharedGroupIndexRef &ref);
    void geoDataRemoved(const PdmSharedGroupIndexRef &ref);
    void updateItemName(int row, const QString &name);
    void updateItemIcon(const QString &tag);
    void moveSelectedItensUp();
    void moveSelectedItensDown();
    void addSectionItem(const PdmSectionHandle &section, Qt::CheckState state);
    void addSectionItem(const PdmSectionHandle &section);
    void updateSectionItemName();
    void sectionRemoved(const PdmSectionHandle &section);
    void sectionStyleChanged(const QString &key, const QVariant &value);
    // An undone style leaves the section without one.
    void sectionStyleRemoved(const QString &key);

private:
    void setItemIcon(QListWidgetItem *item, const QPixmap &pixmap);
    // A new data set goes on top; the rows of the list at the panel's start keep its order.
    void addGeoDataItem(const PdmSharedGroupIndexRef &ref, bool onTop = false);
    void refreshItemIcon(QListWidgetItem *item);
    void moveSelected(int step);
    bool tagShown(const QString &tag) const;
    int geoRowOf(const PdmSharedGroupIndexRef &ref) const;
    const std::map<std::string, SgPattern *> *patterns() const;

    QPointer<GeoData> m_geoData;
    PdmSharedProject m_project;
    LithologyManagerBase *m_lithologyManager;
    QPointer<DisplayViewerGeoWidget> m_viewer;
    DisplayViewerGeoPanelListWidget *m_list = nullptr;
    QPushButton *m_mapLegendBtn = nullptr;
    QPushButton *m_upBtn = nullptr;
    QPushButton *m_downBtn = nullptr;
    QLabel *m_label = nullptr;
    QTimer *m_rowTimer = nullptr;
    QMenu *m_menu = nullptr;
    QPointer<QAction> m_contextAction;
};

#endif
