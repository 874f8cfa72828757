#ifndef PDMMARKERCOMBOBOX_H
#define PDMMARKERCOMBOBOX_H

#include "pdmguiExport.h"

#include "pdm.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

class PdmMarkerManager;
class QComboBox;
class QStandardItemModel;
class QTreeView;

// Turns a combo box into a marker chooser (markers under their types) that follows the catalogue.
// The choice is kept by key across rebuilds, so a namesake never takes its place; markerChanged()
// comes from the user's picks and from setCurrentMarkerKey, never from a rebuild.
class PDMGUI_EXPORT PdmMarkerComboBox : public QObject
{
    Q_OBJECT

public:
    PdmMarkerComboBox(QComboBox *comboBox, PdmMarkerManager *manager, QObject *parent, bool editable,
                      const QStringList &types, const QList<PdmSharedWell> &wells);
    ~PdmMarkerComboBox() override;

    PdmSharedMarker currentMarker() const;
    void setCurrentMarker(const PdmSharedMarker &marker);
    void setCurrentMarkerKey(const QString &key);
    QStandardItemModel *model() const;

signals:
    void markerChanged();

private slots:
    void updateModel();
    void userActivated(int index);

private:
    // The key shown now (the kept choice when the shown text still names it).
    QString shownKey() const;

    QPointer<PdmMarkerManager> m_manager;
    QPointer<QStandardItemModel> m_model;
    QTreeView *m_view = nullptr;
    QPointer<QComboBox> m_comboBox;
    QStringList m_types;
    QList<PdmSharedWell> m_wells;
    QString m_key;
};

#endif
