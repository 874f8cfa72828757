#ifndef PDMVTRACK_H
#define PDMVTRACK_H

#include "pdmvExport.h"

#include "pdm.h"
#include "unit.h"

#include <QList>
#include <QObject>
#include <QSharedPointer>
#include <QString>

#include <vector>

class LuaRef;
class PdmvDisplay;
class PdmvGraphic;
class SgArea;
class SgAxe;
class SgColor;
class SgFont;

// The program's view of one track of a well-log display: a Lua table made by the track scripts.
// Every answer is read from the table when asked; commands call its methods by name. A failed
// call goes to the debug output and leaves the Lua stack as it was.
class PDMV_EXPORT PdmvTrack : public QObject
{
    Q_OBJECT

public:
    // The first curve of the tag in the group itself.
    static PdmSharedCurve groupCurve(const PdmSharedCurveGroup &group, const QString &tag);
    // Track type names and their indexes, as the scripts' field "type" gives them.
    enum TrackType {
        DepthType = 0,
        LogType = 1,
        LitoType = 2,
        ClassBetweenHorizonsType = 3,
        ClassBetweenLayersType = 4,
        IhcType = 5,
        MarkerType = 6,
        ImageType = 7,
        BioStratType = 8,
        LayerType = 9
    };
    enum HeaderType { TextHeader = 0, VTextHeader = 1, LogHeader = 2, MLogHeader = 3, MColHeader = 4 };

    // Takes ownership of the reference.
    PdmvTrack(PdmvDisplay *display, LuaRef *track);
    ~PdmvTrack() override;

    virtual void addData(PdmSharedWell well);
    virtual void clearData();
    // 0 for the track's index axis, -1 for an axis the track does not know.
    virtual int axeIndex(SgAxe *axe);

    QString name() const;
    int oid() const;
    QString id() const;
    QString templateName() const;
    int type() const;
    int headerType(SgArea **area = nullptr) const;
    SgArea *headerArea() const;
    SgArea *subtitleArea() const;
    SgArea *plotArea() const;
    // Every area the track made (its "areas"), also those it keeps off the graphic.
    QList<SgArea *> areas() const;
    // Each track's areas, for SgGraphic::restackAreas.
    static std::vector<std::vector<SgArea *>> areaGroups(const QList<QSharedPointer<PdmvTrack>> &tracks);
    SgAxe *xAxe() const;
    void widthLimits(double *desired, double *minimum, double *maximum) const;

    void setLogAxeAutoLimits(SgAxe *axe, bool automatic);
    void setLogAxeManualLimits(SgAxe *axe, double a, double b);
    void setLogAxeInv(SgAxe *axe, bool inverted);
    void setLogAxeLimits(SgAxe *axe, double a, double b);
    void setLogAxeStep(SgAxe *axe, double a, double b);
    void setLogAxeShowMinor(SgAxe *axe, bool show);
    bool setLogAxeLogMode(SgAxe *axe, bool logarithmic);
    void setLogAxeTitle(SgAxe *axe, const QString &title);
    void setLogAxeUnit(SgAxe *axe, const QString &unit);
    void setLogAxeWorkDatum(SgAxe *axe, int mode, bool flag);
    void setLogAxeManualSpacerLimits(SgAxe *axe, bool on, double a, double b);
    void setLogAxeFormat(SgAxe *axe, const QString &format);
    void setLogAxeTipFormat(SgAxe *axe, const QString &format);
    void setHeaderTitleFont(SgFont *font, bool flag);
    void setHeaderTitleSize(int size, int minimumSize);
    void setHeaderColor(SgColor *color);
    void setBackgroundColor(SgColor *color);
    void adjustAxeGrid();
    void adjustColspan(int n);

    static int trackTypeIndex(const QString &typeName);
    static int headerTypeIndex(const QString &headerName);

    PdmvDisplay *display() const { return m_display; }
    LuaRef *luaObject() const { return m_track; }

protected:
    // Calls the method with plain arguments and no result; failures go to the debug output.
    void command(const char *method, const QVariantList &args) const;
    // Calls the method with one toolkit object and further plain arguments.
    void objectCommand(const char *method, const void *object, const char *type,
                       const QVariantList &more) const;
    // Calls the method with one toolkit object and reads two results, an ok flag and a message:
    // false with the message when the script refuses, with the Lua error (also on the debug
    // output) when the call fails.
    bool objectCall(const char *method, const void *object, const char *type, QString *error) const;
    // As command, but a failure goes nowhere.
    void quietCommand(const char *method) const;
    // The display's host.
    PdmvGraphic *host() const;
    // The well's curves whose semantic has the tag (over all its groups, or the first only);
    // none when the catalogue lacks the tag.
    QList<PdmSharedCurve> wellCurves(const PdmSharedWell &well, const QString &tag, bool firstOnly) const;
    // Whether the display's style manager accepts the index beside those it shows.
    bool acceptsIndex(const PdmSharedIndex &index) const;
    // The index work unit of the display's style manager (empty without one).
    Unit indexWorkUnit() const;
    // A toolkit object in a field of the track table (or of its sub-table), type-checked.
    void *fieldObject(const char *table, const char *field, const char *type) const;

private:
    PdmvDisplay *m_display;
    LuaRef *m_track;
};

#endif
