#ifndef PDMVHISTODISPLAYOVERLAYITEM_H
#define PDMVHISTODISPLAYOVERLAYITEM_H

#include "pdmvExport.h"
#include "platformMetaType.h"
#include "pdm.h"
#include "pdmvHistoDisplayColors.h"
#include "sgObject.h"

#include <QColor>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QObject>
#include <QPair>
#include <QString>

#include <map>
#include <string>

class LuaRef;
class PdmvHistoDisplayMesh;
class SgAxe;
class SgColorLegendArea;
class SgColorScale;
class SgLegendArea;
class SgLineSeries;
class SgPlotArea;
class SgPolygon;

// The isoband polygons of one overlay, drawn with one alpha.
class PDMV_EXPORT PdmvHistoDisplayPolygonSet : public SgObject
{
public:
    explicit PdmvHistoDisplayPolygonSet(const std::string &name);
    ~PdmvHistoDisplayPolygonSet() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    SgStyle *style() override { return nullptr; }

    void append(SgPolygon *polygon) { m_polygons.append(polygon); }
    void clear();
    const QList<SgPolygon *> &polygons() const { return m_polygons; }
    int alpha() const { return m_alpha; }
    void setAlpha(int alpha);

private:
    QList<SgPolygon *> m_polygons;
    int m_alpha = 150;
};

// The isoline series of one overlay by isovalue, several lines per value.
class PDMV_EXPORT PdmvHistoDisplaySerieSet : public SgObject
{
public:
    explicit PdmvHistoDisplaySerieSet(const std::string &name);
    ~PdmvHistoDisplaySerieSet() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void setVisible(bool on) override;
    void draw(SgPainter *painter) override;
    SgStyle *style() override { return nullptr; }

    void insert(double value, SgLineSeries *series);
    void clear();
    const std::multimap<double, SgLineSeries *> &series() const { return m_series; }

private:
    std::multimap<double, SgLineSeries *> m_series;
};

// One result property of a basin model over the burial-history chart: isobands filled between
// band bounds and isolines at regular and custom values, over the chart's mesh, sharing one
// colour scale.
class PDMV_EXPORT PdmvHistoDisplayOverlayItem : public QObject
{
    Q_OBJECT
public:
    PdmvHistoDisplayOverlayItem(const PdmSharedMultipleNumericCurve &curve, LuaRef *luaResult,
                                QObject *parent = nullptr);
    ~PdmvHistoDisplayOverlayItem() override;

    // The curve's title for the overlay, else its name.
    QString name() const;
    PdmSharedMultipleNumericCurve curve() const { return m_curve; }
    // The unit symbol of the property's first dimension.
    QString unitSymbol() const;

    void addAgeValues(double age, const QList<double> &values);
    const QMap<double, QList<double>> &ageValues() const { return m_ageValues; }
    double minValue() const { return m_minValue; }
    double maxValue() const { return m_maxValue; }
    bool hasData() const { return !m_ageValues.isEmpty(); }

    // Not owned: the chart owns the mesh and clears it from its overlays before deleting it.
    void setMesh(PdmvHistoDisplayMesh *mesh) { m_mesh = mesh; }
    PdmvHistoDisplayMesh *mesh() const { return m_mesh; }

    bool isobandsVisible() const;
    void setIsobandsVisible(bool on);
    bool isolinesVisible() const;
    void setIsolinesVisible(bool on);
    bool hasIsobands() const;
    bool hasIsolines() const;
    bool rebuildIsobands();
    bool rebuildIsolines();
    void removeIsobandsFromPlot();
    void removeIsolinesFromPlot();
    void removeFromPlot();
    // Drops the drawing and its bands (or regular isovalues), to be computed again when shown.
    void discardIsobands();
    void discardIsolines();

    // Options, read and written by the dialogs and the saved state.
    int bandCount() const { return m_bandCount; }
    void setBandCount(int count);
    int lineCount() const { return m_lineCount; }
    void setLineCount(int count);
    bool regularIsolines() const { return m_regularIsolines; }
    void setRegularIsolines(bool on) { m_regularIsolines = on; }
    bool customIsolines() const { return m_customIsolines; }
    void setCustomIsolines(bool on) { m_customIsolines = on; }
    const QMap<double, QColor> &customColors() const { return m_customColors; }
    const QMap<double, QString> &customNames() const { return m_customNames; }
    void setCustomIsoline(double value, const QColor &color, const QString &name);
    void clearCustomIsolines();
    PdmvHistoDisplayColors &colors() { return m_colors; }
    const PdmvHistoDisplayColors &colors() const { return m_colors; }
    int alpha() const;
    void setAlpha(int alpha);
    bool isobandsLegendVisible() const;
    void setIsobandsLegendVisible(bool on);
    bool isolinesLegendVisible() const;
    void setIsolinesLegendVisible(bool on);

    // The band bounds with their colours, and the regular isovalues, of the last rebuilds.
    const QList<PdmvHistoDisplayColors::Band> &bands() const { return m_bands; }
    const QMap<double, QColor> &regularColors() const { return m_regularColors; }
    PdmvHistoDisplayPolygonSet *polygonSet() const { return m_polygonSet; }
    PdmvHistoDisplaySerieSet *serieSet() const { return m_serieSet; }
    SgColorLegendArea *isobandsLegend() const { return m_isobandsLegend; }
    SgLegendArea *isolinesLegend() const { return m_isolinesLegend; }

signals:
    void overlayItemChanged();

private:
    void assignNodeValues();
    void updateIsobandsLegend();
    void updateIsolinesLegend();
    void deleteIsobandsLegend();
    void followIsolines(const QMap<double, QColor> &colors, bool custom);

    PdmSharedMultipleNumericCurve m_curve;
    LuaRef *m_luaResult = nullptr;
    SgPlotArea *m_plotArea = nullptr;
    SgAxe *m_hAxe = nullptr;
    SgAxe *m_vAxe = nullptr;
    QMap<double, QList<double>> m_ageValues;
    double m_minValue = 1.7976931348623157e308;
    double m_maxValue = -1.7976931348623157e308;
    PdmvHistoDisplayMesh *m_mesh = nullptr;
    QList<PdmvHistoDisplayColors::Band> m_bands;
    int m_bandCount = 12;
    PdmvHistoDisplayPolygonSet *m_polygonSet = nullptr;
    SgColorScale *m_colorScale = nullptr;
    SgColorLegendArea *m_isobandsLegend = nullptr;
    bool m_isobandsLegendVisible = true;
    bool m_regularIsolines = true;
    QMap<double, QColor> m_regularColors;
    int m_lineCount = 11;
    bool m_customIsolines = false;
    QMap<double, QColor> m_customColors;
    QMap<double, QString> m_customNames;
    PdmvHistoDisplaySerieSet *m_serieSet = nullptr;
    SgLegendArea *m_isolinesLegend = nullptr;
    bool m_isolinesLegendVisible = true;
    bool m_polygonsInPlot = false;
    PdmvHistoDisplayColors m_colors;
};

typedef PdmvHistoDisplayOverlayItem *PdmvHistoDisplayOverlayItemPtr;
ZORNA_DECLARE_METATYPE(PDMV_EXPORT, PdmvHistoDisplayOverlayItemPtr)

#endif
