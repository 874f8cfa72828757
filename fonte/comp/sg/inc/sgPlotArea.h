#ifndef SGPLOTAREA_H
#define SGPLOTAREA_H

#include "sgArea.h"
#include "sgExport.h"
#include "platformOwnedPtr.h"

#include <list>
#include <memory>
#include <vector>

class SgAxe;
class SgSeries;

// The area that plots things: one x axe shared by every plotted object, a list of other axes
// (the first one is the isometric partner) and a level-ordered list of entries, each drawn through
// a transformation made from its own pair of axes.
class SG_EXPORT SgPlotArea : public SgArea
{
public:
    enum PlotChangeBits { CH_ISOMETRIC = 0x20 };

    struct Entry
    {
        SgObject *object = nullptr;
        bool inSeriesHitTest = false;
        bool inTipQuery = false;
        // object->inherits("SgSeries"), asked once as the entry goes in (hit tests ask per event).
        bool series = false;
        SgAxe *xAxe = nullptr;
        SgAxe *yAxe = nullptr;
        bool owned = false;
        // Used only when both axes are null.
        bool isotropic = false;
    };

    SgPlotArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
               SgGuideline *bottom, SgGuideline *top);
    SgPlotArea(SgGraphic *graphic, const std::string &name, SgGuideline *left, SgGuideline *right,
               SgGuideline *bottom, SgGuideline *top, SgAxe *xAxe, SgAxe *yAxe, bool ownsAxes = false);
    ~SgPlotArea() override;

    void observedEvent(SgObserver *subject, int kind, void *data) override;
    void observedDestroyed(SgObserver *subject) override;
    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    void writeChanges(std::ostream &out) override;
    void clearChanges() override;
    void updateTransformation(SgPainter *painter) override;
    // values receives the x value, then one value per listed axe.
    bool processEvent(int x, int y, double *values, SgPainter *painter) override;

    virtual void addAxe(SgAxe *axe);
    virtual void removeAxe(SgAxe *axe);
    virtual void setIsometricAxes(bool on);
    virtual bool isometricAxes() const;
    virtual void addSeries(SgSeries *series, SgAxe *axe, bool owned = false);
    virtual void removeSeries(SgSeries *series, SgAxe *axe);
    virtual void addRegularAxes(SgAxe *xAxe, SgAxe *yAxe, bool owned = true);
    virtual SgAxe *xRegularAxe() const;
    virtual SgAxe *yRegularAxe() const;
    // Removes every entry of the object whose y axe is axe (any y axe when axe is null).
    virtual void removeObject(SgObject *object, SgAxe *axe = nullptr);
    virtual void removeObjectsOfAxe(SgAxe *axe);
    virtual void drawObjects(SgPainter *painter);
    virtual void addObject(SgObject *object, bool inSeriesHitTest, bool inTipQuery, SgAxe *xAxe,
                           SgAxe *yAxe, bool isotropic, bool owned);
    virtual void adjustIsometry();
    virtual void restoreIsometry();

    void addXObject(SgObject *object, bool owned = true, bool tip = false);
    void addYObject(SgObject *object, SgAxe *axe, bool owned = true);
    void addXYObject(SgObject *object, SgAxe *axe, bool tip = true);
    void addFreeObject(SgObject *object, bool isotropic = false, bool owned = true);
    // Gives the object's first entry new axes; nothing when the object has no entry.
    void setObjectAxes(SgObject *object, SgAxe *xAxe, SgAxe *yAxe);

    // processEvent with the y values in a list, one per listed axe.
    bool processEvent(int x, int y, double *xValue, std::vector<double> *yValues, SgPainter *painter);
    // Hit tests from the top entry down; null outside the device rectangle.
    SgSeries *findSeriesAt(SgPainter *painter, int x, int y, int tolerance, bool searchLine, int *index,
                           std::vector<int> *indices, bool *onMark, SgAxe **yAxe = nullptr,
                           bool forceMarks = false);
    SgObject *findObjectsAt(SgPainter *painter, int x, int y, std::vector<int> *cells);

    SgAxe *xAxe() const { return m_xAxe; }
    const std::vector<SgAxe *> &axes() const { return m_axes; }
    const std::list<Entry> &entries() const { return m_entries; }
    bool ownsAxes() const { return m_ownsAxes; }
    // The series list of the x axe.
    const std::list<SgSeries *> *xAxeSeries() const;

    // The world window of an axes pair: a vertical x axe (or a lone horizontal y axe) drives
    // the device y; without axes an isotropic entry widens the unit square to the device's shape.
    static void updateTransformationFromAxes(SgAxe *xAxe, SgAxe *yAxe, SgTransformation *t, bool isotropic);

private:
    void insertEntry(const Entry &entry);
    // Takes out the entries the predicate selects; deletes each owned object once.
    template<class Pred> void eraseEntries(Pred pred);
    void setupEntryTransformation(SgTransformation *t, const Entry &e, bool isotropic, bool withLimit) const;
    double topOfLimit(SgPainter *painter) const;
    // Walks the visible entries from the top down, each with its axes pair pushed, until test
    // answers true; that entry, or null. area: this area's transformation, as the caller read it.
    template<class Test> const Entry *walkFromTop(SgPainter *painter, SgTransformation *area, Test test);
    // The walk itself: own, when given, set up for each axes pair (a walk inside a walk); else
    // the kept slots.
    template<class Test>
    const Entry *walkEntries(SgPainter *painter, SgTransformation *own, SgTransformation *area, Test test);

    SgAxe *m_xAxe = nullptr;
    std::vector<SgAxe *> m_axes;
    std::list<Entry> m_entries;
    bool m_ownsAxes = false;
    SgAxe *m_xRegularAxe = nullptr, *m_yRegularAxe = nullptr;
    bool m_ownsRegularAxes = false;
    bool m_isometric = false;
    SgAxe *m_adjustedAxe = nullptr;
    double m_savedMin = 0, m_savedMax = 0;
    bool m_savedAuto = false;
    bool m_limitsTouched = false;
    // The transformation walkFromTop sets up for each axes pair, in walk order, kept between walks
    // (a hit test per mouse move) with what it was set up from: it is set up again only when an
    // axis' window stamp, the area's transformation or the slot's own transformation changed. A
    // walk inside a walk makes its own.
    struct WalkSlot
    {
        OwnedPtr<SgTransformation> t;
        const SgAxe *xAxe = nullptr, *yAxe = nullptr;
        unsigned long long xStamp = 0, yStamp = 0, areaRevision = 0, revision = 0;
        bool valid = false;
    };
    SgTransformation *walkSlot(size_t slot, const Entry &e, const SgTransformation *area);
    SgTransformation *setUpWalkSlot(size_t slot, const Entry &e);
    std::vector<WalkSlot> m_walkSlots;
    bool m_walking = false;
};

#endif
