#ifndef PDMVDISPLAYCONFIGWGT_H
#define PDMVDISPLAYCONFIGWGT_H

#include "pdmvguiExport.h"
#include "sgAxe.h"
#include "ui_pdmvDisplayConfigWgt.h"
#include "platformOwnedPtr.h"

#include <QColor>
#include <QItemSelection>
#include <QString>
#include <QStringList>
#include <QTabWidget>

#include <memory>
#include <vector>

class PdmvSgDisplaySet;
class PdmvTagMenu;
class QTreeWidgetItem;
class SgAxeController;
class SgFont;
class SgGrid;
class SgPen;
class SgPenEditionWgt;

// The pages "Geral", "Eixos" and "Grid" of the chart configuration. They edit private copies of
// what one display set gives; an apply writes back only what differs from the display, and hands
// the display new font and pen objects (the display owns those; the copies stay the page's).
class PDMVGUI_EXPORT PdmvDisplayConfigWgt : public QTabWidget, public Ui::PdmvDisplayConfigWgt
{
    Q_OBJECT

public:
    // The flags: horizontal axes may be inverted, vertical axes may be inverted, horizontal axes
    // may be logarithmic, vertical axes may be logarithmic. The set stays the caller's.
    PdmvDisplayConfigWgt(PdmvSgDisplaySet *set, const QStringList &tags, const QStringList &tagDescriptions,
                         bool horInversion, bool verInversion, bool horLog, bool verLog,
                         QWidget *parent = nullptr);
    ~PdmvDisplayConfigWgt() override;

    // The page of the current axis as the user left it; false after a warning titled "Aviso...".
    bool validateCurrentAxis();
    // The page contents into the private values.
    void storeSettings();
    void applyGeneralSettings();
    void applyAxes();
    void applyGrids();

    int currentAxis() const { return m_currentAxis; }
    PdmvSgDisplaySet *displaySet() const { return m_set; }
    SgPenEditionWgt *penEditor(int index) const { return m_penEditors[index]; }

signals:
    void axeLimitsChanged(SgAxe *axe);
    void axeLogConfigChanged();
    void dataChanged();

public slots:
    void updateDisplayFromInterface();

protected slots:
    void titleFontChangeRequested();
    void subtitleFontChangeRequested();
    void axesSelectionChanged(const QItemSelection &selected, const QItemSelection &oldSelection);
    void axesAutoModeChanged(bool checked);
    void axesFontChangeRequested();
    void axesLogModeChanged(bool checked);
    void axesShowMinorModeChanged(bool checked);
    void axesSpacerAutoModeChanged(bool checked);

private:
    struct AxisRecord
    {
        SgAxeController *controller = nullptr;
        QString title;
        OwnedPtr<SgFont> font;
        int desiredSize = 0;
        int minimumSize = 0;
        bool autoLimits = true;
        bool inverted = false;
        QString firstLimit;
        QString lastLimit;
        bool logarithmic = false;
        QString majorStep;
        bool showMinor = false;
        int minorSubdivisions = 0;
        bool autoStep = true;
        QTreeWidgetItem *item = nullptr;
    };
    struct GridRecord
    {
        SgGrid *grid = nullptr;
        bool visible = false;
        OwnedPtr<SgPen> major;
        OwnedPtr<SgPen> minor;
    };

    void readGeneralSettings();
    void readAxes();
    void readGrids();
    void readGrid(GridRecord &record);
    SgPen *editablePenCopy(const SgPen *pen) const;
    void buildAxisList();
    void showCurrentAxis();
    void storeCurrentAxis();
    void applyEnablingRules();
    bool runFontDialog(SgFont *font, int *desired, int *minimum);
    bool axisVertical(int axis) const;
    void applyGrid(GridRecord &record);
    void connectChangeSignals();

    PdmvSgDisplaySet *m_set;
    QString m_title;
    OwnedPtr<SgFont> m_titleFont;
    int m_titleDesired = 0;
    int m_titleMinimum = 0;
    QString m_subtitle;
    OwnedPtr<SgFont> m_subtitleFont;
    int m_subtitleDesired = 0;
    int m_subtitleMinimum = 0;
    QColor m_graphColor;
    QColor m_plotColor;
    std::vector<OwnedPtr<AxisRecord>> m_axes;
    int m_currentAxis = -1;
    GridRecord m_horGrid;
    GridRecord m_verGrid;
    QStringList m_tags;
    QStringList m_tagDescriptions;
    bool m_horInversion;
    bool m_verInversion;
    bool m_horLog;
    bool m_verLog;
    SgPenEditionWgt *m_penEditors[4] = {nullptr, nullptr, nullptr, nullptr};
    QTreeWidgetItem *m_horGroup = nullptr;
    QTreeWidgetItem *m_verGroup = nullptr;
    // Set while the axis list's selection is moved by the page itself.
    bool m_selecting = false;
};

#endif
