#ifndef PDMVPLOTDISPLAY_H
#define PDMVPLOTDISPLAY_H

#include "pdmvExport.h"
#include "pdm.h"
#include "pdmvDisplay.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

class LuaRef;
class PdmDataManager;
class PdmvGraphic;
class PdmvHistoDisplayDataItem;
class QAction;
class SgArea;
class SgAxe;
class SgAxeController;
class SgGuideline;
class SgLegendArea;
class SgPlotArea;
class SgTextArea;
class SglAgeBarArea;

// An x-y plot of chosen result curves of one basin-model curve group against the group's
// numeric index (usually the age in Myr): one line per curve or per dimension of a
// multi-dimensional curve, all on one y axis titled with the curve names and their unit.
class PDMV_EXPORT PdmvPlotDisplay : public PdmvDisplay
{
    Q_OBJECT
public:
    struct Item
    {
        int sequence;
        QString curve;
        QString dimension;
        PdmvHistoDisplayDataItem *item;
    };

    // An empty name list plots every numeric and multi-dimensional numeric curve.
    PdmvPlotDisplay(const PdmSharedCurveGroup &group, const QStringList &curveNames, PdmvGraphic *host,
                    LuaRef *displayTable, PdmDataManager *owner);
    ~PdmvPlotDisplay() override;

    bool init(QString *message);
    bool loadCurves(QString *message);
    void buildLegend();
    QAction *configAction();
    void layoutTitles();
    QList<SgArea *> displayAreas() const;
    void saveState(QVariantMap &state, const QString &prefix) const;
    void restoreState(const QVariantMap &state, const QString &prefix);

    const QStringList &curveNames() const { return m_curveNames; }
    const QList<Item> &items() const { return m_items; }
    SgAxe *xAxe() const { return m_xAxe; }
    SgAxe *yAxe() const { return m_yAxe; }
    SgAxeController *yAxeController() const { return m_yAxeController; }
    SgTextArea *titleArea() const { return m_titleArea; }
    SgTextArea *subtitleArea() const { return m_subtitleArea; }
    SglAgeBarArea *ageArea() const { return m_ageArea; }
    SgLegendArea *legendArea() const { return m_legendArea; }
    bool limitsUntouched() const { return m_limitsUntouched; }
    void setLimitsUntouched(bool on) { m_limitsUntouched = on; }
    void homeLimits(double *xMin, double *xMax, double *yMin, double *yMax) const;

signals:
    void displayChanged();

public slots:
    void rebuildAll();
    void redraw();
    void openDisplayConfigDlg();
    void axeLimitsChanged() { m_limitsUntouched = false; }

private:
    template <class T> T *field(const char *name, const char *type) const;
    void readHomeLimits();
    void deleteItems(const QList<Item> &items);

    PdmSharedCurveGroup m_group;
    QStringList m_curveNames;
    PdmDataManager *m_owner;
    QList<Item> m_items;
    int m_nextSequence = 0;
    SgAxe *m_xAxe = nullptr;
    SgAxe *m_yAxe = nullptr;
    SgTextArea *m_titleArea = nullptr;
    SgTextArea *m_subtitleArea = nullptr;
    SgPlotArea *m_plotArea = nullptr;
    SglAgeBarArea *m_ageArea = nullptr;
    // Freed by the display session.
    SgAxeController *m_xAxeController = nullptr;
    SgAxeController *m_yAxeController = nullptr;
    // Registered with the graphic, which owns it.
    SgLegendArea *m_legendArea = nullptr;
    QAction *m_configAction = nullptr;
    double m_home[4] = {0, 0, 0, 0};
    bool m_limitsUntouched = false;
};

#endif
