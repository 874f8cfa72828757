#ifndef PDMMARKERPICKERDELEGATE_H
#define PDMMARKERPICKERDELEGATE_H

#include "pdmguiExport.h"

#include "pdm.h"

#include <QPointer>
#include <QString>
#include <QStyledItemDelegate>

class PdmMarkerManager;

// Edits cells holding a marker key (under the key role) with the marker picker popup, opened at
// the cell; the chosen key is written when the popup hides, an invalid value when none is chosen.
// A click and Enter choose the current row, as a double click does; Escape leaves the cell.
class PDMGUI_EXPORT PdmMarkerPickerDelegate : public QStyledItemDelegate
{
    Q_OBJECT

public:
    PdmMarkerPickerDelegate(PdmMarkerManager *manager, int keyRole, QObject *parent = nullptr);
    ~PdmMarkerPickerDelegate() override;

    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &option,
                          const QModelIndex &index) const override;
    void setEditorData(QWidget *editor, const QModelIndex &index) const override;
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override;

protected:
    // The popup is a window of its own: its keys and its hiding end the edit here, once.
    bool eventFilter(QObject *object, QEvent *event) override;

public slots:
    void setType(const QString &type);

private slots:
    void markerSelectedSlot(PdmSharedMarker marker);

private:
    void finishEdit(QWidget *picker, bool commit);

    QPointer<PdmMarkerManager> m_manager;
    int m_keyRole;
    QString m_type;
    // Kept from setEditorData, which Qt declares const.
    mutable PdmSharedMarker m_marker;
};

#endif
