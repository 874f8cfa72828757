#ifndef PDMMARKERPICKERDIALOG_H
#define PDMMARKERPICKERDIALOG_H

#include "pdmguiExport.h"

#include "pdm.h"
#include "qtDialogDelegate.h"

#include <QMap>
#include <QPoint>
#include <QPointer>
#include <QString>

class PdmMarkerManager;
class QTreeWidget;
class QTreeWidgetItem;

// A frameless popup with the markers under their types (or the markers of one type alone); a
// double click on a marker chooses it and closes the popup.
class PDMGUI_EXPORT PdmMarkerPickerDialog : public QtDialogDelegate
{
    Q_OBJECT

public:
    PdmMarkerPickerDialog(PdmMarkerManager *manager, const QPoint &position, const QString &type,
                          QWidget *parent = nullptr);
    ~PdmMarkerPickerDialog() override;

    void populate(const QString &type);
    void setCurrentMarker(const PdmSharedMarker &marker);
    // The marker of the current row; null on a type row or with none.
    PdmSharedMarker currentMarker() const;
    QTreeWidget *tree() const;

signals:
    void markerSelected(PdmSharedMarker marker);

private slots:
    void itemSelected(QTreeWidgetItem *item);

private:
    QPointer<PdmMarkerManager> m_manager;
    QTreeWidget *m_tree;
    QMap<QTreeWidgetItem *, PdmSharedMarker> m_items;
};

#endif
