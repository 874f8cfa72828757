#ifndef DISPLAYVIEWERMODELINGEVENTCHARTCONFIGDLG_H
#define DISPLAYVIEWERMODELINGEVENTCHARTCONFIGDLG_H

#include "bmiviewerExport.h"

#include "pdmvDisplayConfigDlg.h"
#include "pdmvSgDisplaySet.h"

#include <QPointer>
#include <QSharedPointer>
#include <QWidget>

#include <memory>

class DisplayViewerModelingEventChartWidget;
class PdmvEventChartDisplay;

namespace Ui {
class DisplayViewerModelingEventChartConfigTab;
}

// The event chart as the configuration dialog's pages see it: its title, subtitle, plot and
// time-axis areas. The set keeps the chart alive while the dialog runs.
class BMIVIEWER_EXPORT PdmvEventChartDisplaySet : public PdmvSgDisplaySet
{
public:
    explicit PdmvEventChartDisplaySet(const QSharedPointer<PdmvEventChartDisplay> &display);
    ~PdmvEventChartDisplaySet() override;

private:
    QSharedPointer<PdmvEventChartDisplay> m_display;
};

// The page "Importação": what the chart takes from the model's stratigraphy table, the style
// ("Estilo") or the lithology ("Litologia").
class BMIVIEWER_EXPORT DisplayViewerModelingEventChartConfigTab : public QWidget
{
    Q_OBJECT

public:
    explicit DisplayViewerModelingEventChartConfigTab(QWidget *parent = nullptr);
    ~DisplayViewerModelingEventChartConfigTab() override;

    bool importStyle() const;
    void setImportStyle(bool style);

private:
    std::unique_ptr<Ui::DisplayViewerModelingEventChartConfigTab> m_ui;
};

// "Configurar gráfico..." of the event chart: the common pages on the chart's areas plus
// "Importação", applied to the chart on Ok and "Aplicar".
class BMIVIEWER_EXPORT DisplayViewerModelingEventChartConfigDlg : public PdmvDisplayConfigDlg
{
    Q_OBJECT

public:
    DisplayViewerModelingEventChartConfigDlg(DisplayViewerModelingEventChartWidget *viewer, QWidget *parent = nullptr,
                                             Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerModelingEventChartConfigDlg() override;

    // Shows the mode without marking the dialog as changed.
    void setImportStyle(bool style);
    bool importStyle() const;

public slots:
    void applyOwnSettings() override;

private:
    DisplayViewerModelingEventChartConfigTab *importTab() const;

    QPointer<DisplayViewerModelingEventChartWidget> m_viewer;
};

#endif
