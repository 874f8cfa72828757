/*
 * Turns a chart into a checkable tree and carries the user's choices back to it. Constructor and
 * setData take a reference and a chart, and buildModel returns the item model for the tree view.
 * Items are told apart by custom data roles rather than by position. Edits and clicks arrive
 * through itemChanged and mousePressed, and outside code hears of them through the two signals.
 * The current reference and chart are the state these steps share.
 */
#ifndef PDMVHISTOCONTROLWIDGET_H
#define PDMVHISTOCONTROLWIDGET_H

#include "pdmvguiExport.h"
#include "platformMetaType.h"
#include "pdmvHistoDisplay.h"
#include "pdmvHistoDisplayDataItem.h"

#include <QItemDelegate>
#include <QMetaType>
#include <QModelIndex>
#include <QPointer>
#include <QWidget>

class PdmvHistoDisplayIsobandsDlg;
class PdmvHistoDisplayIsolinesDlg;
class QAction;
class QMenu;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

// A single name for the pointer type, which the metatype macro takes so that a QVariant can hold
// it. Such a variant does not own the item and does not notice its deletion.
typedef PdmvHistoDisplayDataItem *PdmvHistoDisplayDataItemPtr;
ZORNA_DECLARE_METATYPE(PDMVGUI_EXPORT, PdmvHistoDisplayDataItemPtr)

// Draws sheet headers as buttons and radio items with a radio indicator.
class PDMVGUI_EXPORT SheetRadioDelegate : public QItemDelegate
{
    Q_OBJECT
public:
    explicit SheetRadioDelegate(QTreeView *view);

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;

protected:
    // QItemDelegate calls this hook while painting an item. QStyledItemDelegate has no such
    // virtual, so the base class cannot simply be swapped.
    void drawCheck(QPainter *painter, const QStyleOptionViewItem &option, const QRect &rect,
                   Qt::CheckState state) const override;

private:
    QTreeView *m_view;
    // drawCheck receives no model index, so what paint learns from the index has to reach it
    // through a member; mutable because both methods are const.
    mutable bool m_radio = false;
};

// The side panel of the burial-history chart: the vertical reference, the curves shown, the
// overlays shown as isobands and isolines, the layer-fill menu and the two overlay dialogs.
class PDMVGUI_EXPORT PdmvHistoControlWidget : public QWidget
{
    Q_OBJECT
public:
    // Offsets start above Qt::UserRole (256), giving 257, 258 and 259, clear of Qt's own roles.
    enum Role { RadioRole = Qt::UserRole + 1, KindRole = Qt::UserRole + 2, PayloadRole = Qt::UserRole + 3 };
    // An item without KindRole data yields an invalid QVariant, whose toInt() is 0 and so equals
    // SheetKind.
    enum Kind {
        SheetKind = 0,
        ReferenceKind = 1,
        BathymetryKind = 2,
        SeaLevelKind = 3,
        SeaLevelVariationKind = 4,
        LayerBaseKind = 5,
        SubsidenceKind = 6,
        IsobandsKind = 7,
        IsolinesKind = 8
    };

    PdmvHistoControlWidget(PdmvHistoDisplayVerticalReference reference, PdmvHistoDisplay *chart,
                           QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~PdmvHistoControlWidget() override;

    // Called again whenever the chart was rebuilt: the tree is made afresh from the chart.
    void setData(PdmvHistoDisplayVerticalReference reference, PdmvHistoDisplay *chart);

    QTreeView *treeView() const { return m_view; }
    QStandardItemModel *model() const { return m_model; }
    QAction *action(const char *objectName) const;
    QMenu *fillMenu() const { return m_fillMenu; }
    PdmvHistoDisplayIsobandsDlg *isobandsDialog() const { return m_isobandsDlg; }
    PdmvHistoDisplayIsolinesDlg *isolinesDialog() const { return m_isolinesDlg; }
    PdmvHistoDisplayVerticalReference verticalReference() const { return m_reference; }

signals:
    void verticalReferenceChanged(PdmvHistoDisplayVerticalReference newRef);
    void displayChanged();

private slots:
    void itemChanged(QStandardItem *item);
    void mousePressed(const QModelIndex &index);
    void fillActionTriggered(QAction *action);
    void fillActionMenuRequested();
    void chartRebuilt();

private:
    QAction *makeAction(const char *name, const QString &text, const QString &tip, const QString &icon);
    QStandardItemModel *buildModel(PdmvHistoDisplayVerticalReference reference);
    void addOverlaySheet(QStandardItem *parent, const QString &title, int kind);
    void drawShown(PdmvHistoDisplayOverlayItem *overlay, bool bands);
    void prepareIsobands(PdmvHistoDisplayOverlayItem *overlay);
    void prepareIsolines(PdmvHistoDisplayOverlayItem *overlay);

    QTreeView *m_view = nullptr;
    QStandardItemModel *m_model = nullptr;
    QMenu *m_fillMenu = nullptr;
    QList<QAction *> m_actions;
    PdmvHistoDisplayVerticalReference m_reference = 1;
    // Becomes null by itself when the chart is destroyed, so test it before use.
    QPointer<PdmvHistoDisplay> m_chart;
    PdmvHistoDisplayIsobandsDlg *m_isobandsDlg = nullptr;
    PdmvHistoDisplayIsolinesDlg *m_isolinesDlg = nullptr;
    // QStandardItemModel emits itemChanged for changes made by code too, so a handler that alters
    // items is entered again unless a flag like this stops it.
    bool m_inItemChange = false;
};

#endif
