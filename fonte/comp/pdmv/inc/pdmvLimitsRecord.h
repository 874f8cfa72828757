#ifndef PDMVLIMITSRECORD_H
#define PDMVLIMITSRECORD_H

#include "pdm.h"
#include "pdmWell.h"
#include "scaleHeaderConfig.h"

#include <QSharedPointer>
#include <QString>

#include <memory>

class PdmvTrack;
class QTreeWidgetItem;
class SgAxe;
class SgFont;
class SgSeries;

// The settings of one axis of a well display while the log configuration dialog edits them.
// Limits, steps and alignment values are texts (as the page shows them); the font and the
// header scale settings are shared by the copies of a record (the alignment dialog's, a list's
// detach), so that replacing them is a reset and the last copy frees them.
struct LimitsRecord
{
    // One bit per editable value: storing a page sets the bit of each value it changed.
    enum Change : unsigned {
        TitleChanged = 0x1,
        AutoLimitsChanged = 0x2,
        FirstLimitChanged = 0x4,
        SecondLimitChanged = 0x8,
        BackupFirstChanged = 0x10,
        BackupSecondChanged = 0x20,
        InvertedChanged = 0x40,
        LogarithmicChanged = 0x80,
        IntervalChanged = 0x100,
        ShowSubdivisionsChanged = 0x200,
        SubdivisionsChanged = 0x400,
        TitleFontChanged = 0x800,
        TitleSizeChanged = 0x1000,
        TitleMinSizeChanged = 0x2000,
        WorkDatumChanged = 0x4000,
        UnitChanged = 0x8000,
        AutoStepChanged = 0x10000,
        NumericFormatChanged = 0x20000,
        TipFormatChanged = 0x40000,
        MasterIndexChanged = 0x80000,
        MasterLeftChanged = 0x100000,
        MasterRightChanged = 0x200000,
        SecondaryLeftChanged = 0x400000,
        SecondaryRightChanged = 0x800000,
        ScaleHeaderChanged = 0x1000000
    };

    SgAxe *axe = nullptr;
    QSharedPointer<PdmvTrack> track;
    int column = 0;
    QTreeWidgetItem *item = nullptr;
    bool vertical = false;
    QString title;
    QString titleAsRead;
    bool autoLimits = true;
    QString firstLimit;
    QString secondLimit;
    SgAxe *backupAxe = nullptr;
    QString backupFirst;
    QString backupSecond;
    bool inverted = false;
    bool logarithmic = false;
    QString interval;
    bool showSubdivisions = false;
    int subdivisions = 0;
    std::shared_ptr<SgFont> titleFont;
    int titleSize = 0;
    int titleMinSize = 0;
    bool logHeader = false;
    QString unit;
    bool autoStep = true;
    QString numericFormat;
    QString tipFormat;
    SgSeries *series = nullptr;
    PdmDepthVisualizationMode workDatum;
    int masterIndex = -1;
    QString masterLeft;
    QString masterRight;
    QString secondaryLeft;
    QString secondaryRight;
    unsigned changes = 0;
    std::shared_ptr<ScaleHeaderSettings> scaleHeader;
};

#endif
