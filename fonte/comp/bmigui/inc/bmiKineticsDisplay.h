#ifndef BMIKINETICSDISPLAY_H
#define BMIKINETICSDISPLAY_H

#include "bmiguiExport.h"

#include "bmiKinetics.h"
#include "pdm.h"
#include "platformOwnedPtr.h"

#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <memory>
#include <string>
#include <vector>

class BmiKineticsBasinModelGraphs;
class LuaRef;
class PdmDataManager;
class PdmvCanvas;
class PdmvGraphic;
class SgAxe;
class SgAxeController;
class SgFixedGuideline;
class SgPlotArea;
class SgRegularLabelScale;
class SgSeries;

// One drawn component: its series (the plot area's once added), colour and values.
struct KineticsSeriesRecord
{
    SgSeries *series = nullptr;
    unsigned char red = 0, green = 0, blue = 0;
    std::vector<double> first, second;
};

// The Lua side of a kinetics graph: the display script of the configuration folder builds the
// layout in the template sandbox; the program then fills the plot area with series.
class BMIGUI_EXPORT KineticsGraphic : public QObject
{
    Q_OBJECT

public:
    KineticsGraphic(PdmvCanvas *canvas, const QString &scriptName);
    ~KineticsGraphic() override;

    SgAxe *xAxe() const { return m_xAxe; }
    SgAxe *yAxe() const { return m_yAxe; }
    SgPlotArea *plotArea() const { return m_plotArea; }
    SgFixedGuideline *leftGuideline() const { return m_leftGuideline; }
    const QList<KineticsSeriesRecord> &records() const { return m_records; }

public slots:
    virtual void repaint();
    virtual void refresh();

signals:
    // A drawing of the graph was cut by its script's draw budget (once a drawing, queued).
    void drawLimitReached(const QString &text);

protected:
    // The script and its function with one argument; then the four objects of the table it
    // returns, each of its toolkit class. False with the message, leaving no graphic.
    bool buildDisplay(const QString &function, QString *errorText, const QString &argument);
    void clearSeries();
    // Adds a series per record on the y axis.
    void addSeries(bool histogram);

    QPointer<PdmvCanvas> m_canvas;
    QString m_scriptName;
    OwnedPtr<PdmvGraphic> m_host;
    OwnedPtr<LuaRef> m_table;
    SgAxe *m_xAxe = nullptr;
    SgAxe *m_yAxe = nullptr;
    SgPlotArea *m_plotArea = nullptr;
    SgFixedGuideline *m_leftGuideline = nullptr;
    QList<KineticsSeriesRecord> m_records;
    std::vector<SgAxeController *> m_controllers;
};

// The activation-energy histogram: a stacked bar per energy, a slice per component.
class BMIGUI_EXPORT BmiKineticsHistoDisplay : public KineticsGraphic
{
    Q_OBJECT

public:
    explicit BmiKineticsHistoDisplay(PdmvCanvas *canvas);
    bool build(QString *errorText);
    // Components whose own proportion is missing count 0; their names come back in warning.
    void update(const QList<BmiKineticsCompInfo> &components, const BmiKineticsDataTables &tables,
                const QMap<int, QString> &units, QString *warning = nullptr);
    QStringList labels() const;

private:
    SgRegularLabelScale *m_labelScale = nullptr;
    std::vector<std::string> m_labels;
};

// The converted fraction (F) or the conversion rate (DF) against temperature under constant
// heating, from the engine's test model.
class BMIGUI_EXPORT BmiKineticsPlotDisplay : public KineticsGraphic
{
    Q_OBJECT

public:
    BmiKineticsPlotDisplay(PdmvCanvas *canvas, const PdmSharedProject &project, PdmDataManager *dataManager,
                           bool rate);
    ~BmiKineticsPlotDisplay() override;
    bool build(QString *errorText);
    void update(bool freqPerComponent, const QList<BmiKineticsCompInfo> &components,
                const BmiKineticsDataTables &tables, double tempInit, double tempFinal, double heatRate,
                double hydrogenIndex, int intervals, bool percentage, QString &warning);

private:
    bool m_rate;
    OwnedPtr<BmiKineticsBasinModelGraphs> m_model;
};

class BMIGUI_EXPORT BmiKineticsPlotDisplayFuncF : public BmiKineticsPlotDisplay
{
    Q_OBJECT

public:
    BmiKineticsPlotDisplayFuncF(PdmvCanvas *canvas, const PdmSharedProject &project, PdmDataManager *dataManager);
};

class BMIGUI_EXPORT BmiKineticsPlotDisplayFuncDF : public BmiKineticsPlotDisplay
{
    Q_OBJECT

public:
    BmiKineticsPlotDisplayFuncDF(PdmvCanvas *canvas, const PdmSharedProject &project, PdmDataManager *dataManager);
};

#endif
