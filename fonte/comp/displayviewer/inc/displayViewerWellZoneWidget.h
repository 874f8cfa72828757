#ifndef DISPLAYVIEWERWELLZONEWIDGET_H
#define DISPLAYVIEWERWELLZONEWIDGET_H

#include "displayViewerWidget.h"

#include "pdm.h"
#include "pdmHandle.h"
#include "unit.h"

#include <QHash>
#include <QMap>
#include <QPointer>
#include <QSharedPointer>
#include <QString>

class PdmDataManager;
class PdmMarkerManager;
class PdmWell;
class QLabel;
class QLineEdit;
class QScrollArea;
class QtAttributeItem;
class QtAttributeLayout;
class QWidget;

// The viewer of one zone of a well: its two limits (each with a unit and a marker picker) and
// its parameters grouped by their semantic's father; every change is an undo command. Cleared for
// good when the zone or its well is removed.
class DISPLAYVIEWER_EXPORT DisplayViewerWellZoneWidget : public DisplayViewerWidget
{
    Q_OBJECT

public:
    DisplayViewerWellZoneWidget(const QSharedPointer<PdmZone> &zone, PdmMarkerManager *markerManager,
                                const PdmSharedProject &project, PdmDataManager *dataManager,
                                QWidget *parent = nullptr);
    ~DisplayViewerWellZoneWidget() override;

    // Null once cleared.
    QSharedPointer<PdmZone> zone() const;
    // Asked before the viewer closes: inverted stored limits ask the user.
    bool canClose();
    int decimals() const;
    // Null when cleared; keys "S" (upper) and "I" (lower).
    QtAttributeItem *limitItem(const QString &key) const;
    QLineEdit *limitEdit(const QString &key) const;
    // The row of a shown parameter; null when it is not shown.
    QtAttributeItem *parameterItem(const PdmSharedAttribute &attribute) const;
    // Copies the numeric attributes of the group's attribute group into the zone's parameters of
    // the same names, converted into each parameter's own unit, as one undo step. False when
    // nothing was imported (no command then).
    bool importAttributes(const PdmSharedCurveGroup &group);

public slots:
    void enterEventSlot() override;

private slots:
    void zoneRemoved(PdmZoneHandle zone);
    void wellRemoved(PdmWellHandle well);
    void nameChanged(QString oldName);
    void limitsChanged();
    void comboUnitChanged(Unit unit);
    void limitsChanged(double firstLimit, double lastLimit);
    void markerChanged(PdmSharedMarkerBaseObject obj);
    void zoneUnitChanged();
    void importData();

private:
    void updateDisplayProperties();
    void buildLimitsPanel(QWidget *container);
    void buildParametersPanel(QWidget *container);
    void createMarkerButton(QtAttributeItem *item, const QString &name, QWidget *container, int row,
                            QtAttributeLayout *layout);
    void connectZone(bool connect);
    void setZoneLimits(double first, double last);
    void setLimitsStyle(bool valid);
    void clear();

    QSharedPointer<PdmZone> m_zone;
    QPointer<PdmMarkerManager> m_markerManager;
    PdmSharedProject m_project;
    PdmDataManager *m_dataManager;
    QPointer<QScrollArea> m_limitsArea;
    QPointer<QScrollArea> m_parametersArea;
    QPointer<QLabel> m_titleLabel;
    QPointer<QLineEdit> m_upperEdit;
    QPointer<QLineEdit> m_lowerEdit;
    QMap<QString, QtAttributeItem *> m_limitItems;
    QHash<PdmSharedAttribute, QtAttributeItem *> m_parameterItems;
    int m_decimals = 4;
    bool m_updating = false;
    // The zone's well when shown, whose zone removals are followed.
    QPointer<PdmWell> m_well;
};

#endif
