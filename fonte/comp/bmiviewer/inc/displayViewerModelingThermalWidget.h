#ifndef DISPLAYVIEWERMODELINGTHERMALWIDGET_H
#define DISPLAYVIEWERMODELINGTHERMALWIDGET_H

#include "bmiviewerExport.h"

#include "displayViewerWellWidget.h"
#include "pdm.h"
#include "pdmHandle.h"
#include "pdmvCurveDim.h"

#include <QList>
#include <QPointer>
#include <QString>

class PdmvLogTrack;
class QComboBox;

// The thermal state of a 1-D model at one age as a single-well display of a profile group:
// an age list in the tool bar (present first, never the basin age), the measured calibration
// points at the present only. A new run refreshes it; a lost lithology code or a removed model
// group releases the model for good (empty, tool bar and menu disabled, no signal followed).
class BMIVIEWER_EXPORT DisplayViewerModelingThermalWidget : public DisplayViewerWellWidget
{
    Q_OBJECT
public:
    ~DisplayViewerModelingThermalWidget() override;

    const QString &modelName() const { return m_modelName; }
    const PdmSharedCurveGroup &layerGroup() const { return m_layerGroup; }
    const PdmSharedCurveGroup &geohistoryGroup() const { return m_geohistoryGroup; }
    const PdmSharedCurveGroup &bhtGroup() const { return m_bhtGroup; }
    const PdmSharedCurveGroup &auxGroup() const { return m_auxGroup; }
    // The profile's layers on an interval index, for the lithology track.
    const PdmSharedCurveGroup &lithologyGroup() const { return m_lithologyGroup; }
    double currentAge() const { return m_currentAge; }
    QComboBox *ageList() const { return m_ageList; }
    // The first log track of the display; null without one. The wrapper lives as long as the
    // pointer is held.
    QSharedPointer<PdmvLogTrack> firstLogTrack() const;

    // "%1 Myr", the age with 2 decimals right-aligned in 6 characters.
    static QString ageLabel(double age);
    // The curve's name, with " (%1)" and the dimension when it is not 0.
    static QString trackCurveLabel(const PdmvCurveDim &log);

public slots:
    void rebuildAll();
    void ageChangeRequested(int ageIndex);
    void patternListChanged();
    void updateBhtScale();
    void groupRemovedFromProject(const PdmCurveGroupHandle &group);

protected:
    DisplayViewerModelingThermalWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                       PdmMarkerManager *markerManager, PdmfmImageManager *imageManager,
                                       LithologyManager *lithologyManager, const QString &modelName,
                                       const QString &templatePath, const PdmSharedCurveGroup &layerGroup,
                                       const PdmSharedCurveGroup &geohistoryGroup,
                                       const PdmSharedCurveGroup &bhtGroup, const PdmSharedCurveGroup &auxGroup,
                                       const QList<PdmSharedCurve> &curves, QtBusyProgressBar *busyBar,
                                       QWidget *parent);

    // The rest of the construction, once the derived viewer is made.
    void initialise();
    // Only the display's common tools (no marker tool, no column or log actions).
    void setupViewerActions() override {}

    virtual double fillProfile(int ageIndex) = 0;
    // The measured curves shown at the present, in the order they are added back.
    virtual QList<PdmSharedCurve> calibrationCurves() const;
    virtual void updateCalibrationScale(const PdmSharedCurve &curve);
    virtual QList<PdmSharedCurveGroup> modelGroups() const;
    virtual void setupCurveStyles();
    virtual void connectGroups();
    virtual QString viewerClassName() const = 0;
    virtual QString tipText() const = 0;
    virtual void dropExtraGroups() {}

    void fillAgeList(double age);
    void setupBhtCurveStyle();
    // Points without a line: black line pen of width 3 (none drawn), marks 514 of size 6.
    void setupPointStyle(const PdmSharedCurve &curve, const QColor &markPen, const QColor &markBrush);
    // Fixed limits on the styles of these curves in the first log track.
    void setCurveLimits(const QList<PdmSharedCurve> &curves, double first, double last, bool log);
    void clearModel();
    void updateViewerProperties();
    void setDisplayTitle(int ageIndex);

private:
    // The public constructor's work, once the lithology column exists: the display is made
    // in the base's constructor and its lithology track asks for the column then.
    DisplayViewerModelingThermalWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                       PdmMarkerManager *markerManager, PdmfmImageManager *imageManager,
                                       LithologyManager *lithologyManager, const QString &modelName,
                                       const QString &templatePath, const PdmSharedCurveGroup &layerGroup,
                                       const PdmSharedCurveGroup &geohistoryGroup,
                                       const PdmSharedCurveGroup &bhtGroup, const PdmSharedCurveGroup &auxGroup,
                                       const PdmSharedCurveGroup &lithologyGroup,
                                       const QList<PdmSharedCurve> &curves, QtBusyProgressBar *busyBar,
                                       QWidget *parent);

    PdmSharedProject m_project;
    QPointer<LithologyManager> m_lithologyManager;
    QString m_modelName;
    PdmSharedCurveGroup m_layerGroup;
    PdmSharedCurveGroup m_geohistoryGroup;
    PdmSharedCurveGroup m_bhtGroup;
    PdmSharedCurveGroup m_auxGroup;
    PdmSharedCurveGroup m_lithologyGroup;
    double m_currentAge = 0.0;
    QComboBox *m_ageList = nullptr;
};

// Temperature, heat flow, porosity and conductivity with the bottom-hole temperatures.
class BMIVIEWER_EXPORT DisplayViewerModelingTemperatureWidget : public DisplayViewerModelingThermalWidget
{
    Q_OBJECT
public:
    DisplayViewerModelingTemperatureWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                           PdmMarkerManager *markerManager, PdmfmImageManager *imageManager,
                                           LithologyManager *lithologyManager, const QString &modelName,
                                           const QString &templatePath, const PdmSharedCurveGroup &layerGroup,
                                           const PdmSharedCurveGroup &geohistoryGroup,
                                           const PdmSharedCurveGroup &bhtGroup,
                                           const PdmSharedCurveGroup &auxGroup, const QList<PdmSharedCurve> &curves,
                                           QtBusyProgressBar *busyBar, QWidget *parent = nullptr);
    ~DisplayViewerModelingTemperatureWidget() override;

protected:
    double fillProfile(int ageIndex) override;
    QString viewerClassName() const override;
    QString tipText() const override;
};

// Modelled vitrinite reflectance and temperature with the measured Ro and bottom-hole
// temperatures; reflectance on a fixed logarithmic scale 0.1-4.
class BMIVIEWER_EXPORT DisplayViewerModelingVitriniteWidget : public DisplayViewerModelingThermalWidget
{
    Q_OBJECT
public:
    DisplayViewerModelingVitriniteWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                                         PdmMarkerManager *markerManager, PdmfmImageManager *imageManager,
                                         LithologyManager *lithologyManager, const QString &modelName,
                                         const QString &templatePath, const PdmSharedCurveGroup &layerGroup,
                                         const PdmSharedCurveGroup &geohistoryGroup,
                                         const PdmSharedCurveGroup &roGroup, const PdmSharedCurveGroup &bhtGroup,
                                         const PdmSharedCurveGroup &auxGroup, const QList<PdmSharedCurve> &curves,
                                         QtBusyProgressBar *busyBar, QWidget *parent = nullptr);
    ~DisplayViewerModelingVitriniteWidget() override;

    const PdmSharedCurveGroup &roGroup() const { return m_roGroup; }

public slots:
    void updateRoScale();

protected:
    double fillProfile(int ageIndex) override;
    QList<PdmSharedCurve> calibrationCurves() const override;
    void updateCalibrationScale(const PdmSharedCurve &curve) override;
    QList<PdmSharedCurveGroup> modelGroups() const override;
    void setupCurveStyles() override;
    void connectGroups() override;
    QString viewerClassName() const override;
    QString tipText() const override;
    void dropExtraGroups() override;

private:
    PdmSharedCurveGroup m_roGroup;
};

#endif
