#ifndef PDMVAXEMARKERLIST_H
#define PDMVAXEMARKERLIST_H

#include "pdmvExport.h"

#include "sgObserver.h"

#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <vector>

class SgAxe;
class SgAxeMarker;
class SgLegendArea;
class SgObject;
class SgPlotArea;
class SgUserLegendItem;

// The markers drawn across one axis of a chart: lines at a value (kind 0), bands between two
// values (1), bands from the axis minimum to a value (2) or from a value to the maximum (3);
// the last two follow the axis limits. The markers belong to the plot area; the list keeps the
// legend items it made and observes the axis.
class PDMV_EXPORT PdmvAxeMarkerList : public SgObserver
{
public:
    enum Kind { Line = 0, Band = 1, FromMinimum = 2, ToMaximum = 3 };

    PdmvAxeMarkerList(const QString &title, SgPlotArea *area, SgAxe *axe, SgLegendArea *legend, int level);
    ~PdmvAxeMarkerList() override;

    QString title() const { return m_title; }
    SgPlotArea *plotArea() const { return m_area; }
    SgAxe *axe() const { return m_axe; }
    SgLegendArea *legendArea() const { return m_legend; }
    int level() const { return m_level; }
    // Puts object (a grid of the same plot) below the markers this list creates: a grid line drawn
    // later would hide a marker at its value.
    void drawUnderMarkers(SgObject *object) const;
    int count() const { return int(m_entries.size()); }
    int addMarker(const QString &name, int kind, bool userDefined, bool visible, bool inLegend, double value1,
                  double value2);
    int addExistingMarker(SgAxeMarker *marker, int kind, bool userDefined);
    void removeMarker(int index);
    void clear();
    SgAxeMarker *marker(int index) const;
    QString markerName(int index) const;
    // The name as the user sees it: the chart's own markers carry the display script's Portuguese
    // name, shown in the interface language; a user's marker shows as it was typed.
    QString shownMarkerName(int index) const;
    void setMarkerName(int index, const QString &name);
    QStringList markerNames() const;
    bool isUserDefined(int index) const { return valid(index) && m_entries[size_t(index)].userDefined; }
    bool isVisible(int index) const;
    void setVisible(int index, bool on);
    bool isInLegend(int index) const;
    void setInLegend(int index, bool on);
    int markerType(int index) const;
    // The values restart at (first value, first value).
    void setMarkerType(int index, int kind);
    // The last value when second is set or the kind is 2, else the first.
    double markerValue(int index, bool second) const;
    QString markerValueText(int index, bool second) const;
    void setMarkerValues(int index, double first, double second);
    // Keys prefix + "NumMarkers" and prefix_i_Name, _Type, _Value (_Value1, _Value2), _Style,
    // _Visible, _InLegend.
    void saveState(const QString &prefix, QVariantMap &map) const;
    // Adds the saved markers (the list is not cleared first); an entry without kind restores the
    // display's own marker of that name, or nothing. The count is also read from prefix +
    // "_NumMarkers", where older states keep it.
    void restoreState(const QString &prefix, const QVariantMap &map);

    void observedEvent(SgObserver *subject, int kind, void *data) override;
    void observedDestroyed(SgObserver *subject) override;

private:
    struct Entry
    {
        SgAxeMarker *marker;
        int kind;
        bool userDefined;
        SgUserLegendItem *legendItem;
    };

    bool valid(int index) const { return index >= 0 && index < int(m_entries.size()); }
    // A display script's text in the interface language (the scripts have no tr()).
    static QString scriptName(const QString &name);
    void axisLimits(double *min, double *max);

    QString m_title;
    SgPlotArea *m_area;
    int m_level;
    SgAxe *m_axe;
    SgLegendArea *m_legend;
    std::vector<Entry> m_entries;
    bool m_updating = false;
};

#endif
