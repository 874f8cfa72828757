#ifndef DISPLAYVIEWERMAPPANELWIDGET_H
#define DISPLAYVIEWERMAPPANELWIDGET_H

#include "displayviewerExport.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

class DisplayViewerGeoPanelWidget;
class GeoDataMapLoader;
class GeoData;
class QLabel;
class QTableWidget;
class QTextBrowser;

// The map legend under the GIS legend: the name, unit and colour classes of the one raster map
// selected there, or why there is nothing to show.
class DISPLAYVIEWER_EXPORT DisplayViewerMapPanelWidget : public QWidget
{
    Q_OBJECT

public:
    DisplayViewerMapPanelWidget(GeoData *geoData, DisplayViewerGeoPanelWidget *geoPanel, QWidget *viewer,
                                Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerMapPanelWidget() override;

    QTextBrowser *legendText() const { return m_text; }
    QTableWidget *legendTable() const { return m_table; }

public slots:
    void selectionChanged(const QStringList &tags);
    void geoDataChanged(const QString &tag);

private:
    void updateLegend();
    void fillLegendTable(const GeoDataMapLoader &loader);

    QPointer<GeoData> m_geoData;
    QPointer<DisplayViewerGeoPanelWidget> m_geoPanel;
    QStringList m_selection;
    QLabel *m_label = nullptr;
    QTextBrowser *m_text = nullptr;
    QTableWidget *m_table = nullptr;
};

#endif
