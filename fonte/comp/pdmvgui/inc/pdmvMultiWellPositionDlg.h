#ifndef PDMVMULTIWELLPOSITIONDLG_H
#define PDMVMULTIWELLPOSITIONDLG_H

#include "pdmvguiExport.h"
#include "platformOwnedPtr.h"

#include <QDialog>
#include <QList>

#include <functional>
#include <memory>
#include <vector>

class LuaEnv;
class PdmvCanvas;
class PdmvMultiWellDisplay;
class SgAxe;
class SgAxeMarker;
class SgGraphic;
class SgLineSeries;
class SgVectorDataSrc;
class WellMapPointSeriesMultiWellPosition;
class QLineEdit;
class QListWidget;
class QPushButton;
class QRadioButton;
class QSlider;

// Where the wells of a multi-well display stand along its section axis: proportional (their
// distances), regular, or chosen by the user between their neighbours. Apply and OK write the
// positions into the display; nothing is read back by the caller.
class PDMVGUI_EXPORT PdmvMultiWellPositionDlg : public QDialog
{
    Q_OBJECT

public:
    PdmvMultiWellPositionDlg(PdmvMultiWellDisplay *display, QWidget *parent = nullptr,
                             Qt::WindowFlags flags = Qt::Dialog | Qt::WindowCloseButtonHint);
    ~PdmvMultiWellPositionDlg() override;

    // Where refusals go (a warning box by default); tests record them.
    typedef std::function<void(const QString &title, const QString &text)> MessageSink;
    static void setMessageSink(const MessageSink &sink);

    int mode() const { return m_mode; }
    const QList<double> &positions() const { return m_positions; }
    double leftLimit() const { return m_left; }
    double rightLimit() const { return m_right; }
    int currentWell() const { return m_currentWell; }

    // Slider value of a position between the current well's neighbours, and back.
    int positionToSlider(double position) const;
    double sliderToPosition(int value) const;
    // Writes the positions into the display; false (nothing written) when two are equal.
    bool applyPositions();

    // The two drawings (null when their script failed) and what the scripts gave back.
    PdmvCanvas *positionCanvas() const { return m_positionCanvas; }
    PdmvCanvas *mapCanvas() const { return m_mapCanvas; }
    SgAxe *positionAxe(int i) const { return i == 0 ? m_firstAxe : i == 1 ? m_secondAxe : nullptr; }
    const QList<SgAxeMarker *> &markers() const { return m_markers; }
    SgVectorDataSrc *positionDataSource() const { return m_posDataSrc.get(); }
    WellMapPointSeriesMultiWellPosition *mapSeries() const { return m_mapSeries.get(); }
    SgLineSeries *lineSeries() const { return m_lineSeries.get(); }

    // Finds the script in the configuration folder, makes a graphic "display" on the canvas and
    // runs the script in the template sandbox; false with the error text (nothing kept).
    static bool loadScript(PdmvCanvas *canvas, const QString &scriptName, SgGraphic **graphic, LuaEnv **env,
                           QString *errorText);

public slots:
    void okPressed();
    void applyPressed();
    void cancelPressed();
    void wellChanged(int index);
    void typeChanged();
    void limitsChanged();
    void positionChanged();
    void sliderPositionChanged(int pos);

private:
    void buildForm();
    void fillWellList();
    void initPositions();
    void showLimits();
    void showWellPosition(int index);
    void updateEnabledState();
    bool setupPositionGraph(QString *errorText);
    bool setupMapGraph(QString *errorText);
    void updatePositionMarkers(int index);
    void showAxisLimits();
    static void repaint(PdmvCanvas *canvas);
    void neighbours(int well, double *previous, double *next) const;
    void message(const QString &title, const QString &text);

    PdmvMultiWellDisplay *m_display;
    int m_mode = 1;
    QList<double> m_positions;
    QList<double> m_proportional;
    double m_defaultLeft = 0, m_defaultRight = 0;
    double m_left = 0, m_right = 100;
    int m_currentWell = -1;
    bool m_sliderGuard = false;

    QListWidget *m_wellLst = nullptr;
    QLineEdit *m_xposLed = nullptr, *m_yposLed = nullptr, *m_distanceLed = nullptr;
    QRadioButton *m_proportionalRdb = nullptr, *m_regularRdb = nullptr, *m_userRdb = nullptr;
    QLineEdit *m_leftLed = nullptr, *m_rightLed = nullptr, *m_wellPosLed = nullptr;
    QSlider *m_positionSld = nullptr;
    QPushButton *m_okBtn = nullptr, *m_applyBtn = nullptr, *m_cancelBtn = nullptr;
    PdmvCanvas *m_mapCanvas = nullptr, *m_positionCanvas = nullptr;

    // Sources and series outlive the graphics that draw them (the destructor deletes those first).
    OwnedPtr<SgVectorDataSrc> m_posDataSrc, m_wellDataSrc, m_sectionDataSrc;
    std::vector<double> *m_posX = nullptr;
    OwnedPtr<WellMapPointSeriesMultiWellPosition> m_mapSeries;
    OwnedPtr<SgLineSeries> m_lineSeries;
    OwnedPtr<LuaEnv> m_positionEnv, m_mapEnv;
    SgAxe *m_firstAxe = nullptr, *m_secondAxe = nullptr;
    QList<SgAxeMarker *> m_markers;
};

#endif
