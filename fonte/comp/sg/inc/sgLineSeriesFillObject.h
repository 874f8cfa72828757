#ifndef SGLINESERIESFILLOBJECT_H
#define SGLINESERIESFILLOBJECT_H

#include "sgExport.h"
#include "sgObserved.h"
#include "sgObject.h"

#include <string>
#include <utility>
#include <vector>

class SgAxe;
class SgDataSrc;
class SgLineSeries;
class SgLineSeriesFillObjectStyler;
class SgPointDataSrc;

// One stretch of a fill: series indexes, the domain values where it begins and ends, its class.
struct SG_EXPORT SgFillPiece
{
    int first = 0;
    int last = 0;
    double start = 0;
    double end = 0;
    int cls = 0;
};

// Paints the area between a line series and an edge, a value or a second series, limited to a
// domain range, to where a filter passes, and split into classes by a styler. The pieces are
// cached and rebuilt only when a setter or new data made them dirty; a draw only clips them.
// Lookups walk the data every time (no cache shared between fill objects), so changed values
// are never read through stale indexes.
class SG_EXPORT SgLineSeriesFillObject : public SgObject
{
public:
    enum { FILL_CUR = 4 };
    enum FilterType {
        FILTER_ALL = 0,
        FILTER_LT = 1,
        FILTER_LTE = 2,
        FILTER_GT = 3,
        FILTER_GTE = 4,
        FILTER_EQ = 5,
        FILTER_NEQ = 6,
        FILTER_BETWEEN = 7
    };

    SgLineSeriesFillObject(const std::string &name, SgLineSeries *series);
    ~SgLineSeriesFillObject() override;

    void observedEvent(SgObserver *subject, int kind, void *data) override;
    void observedDestroyed(SgObserver *subject) override;
    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    SgStyle *style() override;

    virtual int mode() const;
    virtual void setMode(int mode);
    virtual double userAxe() const;
    virtual void setUserAxe(double value);
    virtual SgLineSeries *series() const;
    virtual SgLineSeries *cur(SgAxe **axe = nullptr, bool *flag = nullptr) const;
    virtual void setCur(SgLineSeries *series, SgAxe *axe, bool flag = false);
    virtual bool range(double *min, double *max) const;
    virtual bool setRange(double min, double max);
    virtual void clearRange();
    virtual int filter(double *value1 = nullptr, double *value2 = nullptr) const;
    virtual void setFilter(int type, double value1, double value2 = 0);
    virtual SgDataSrc *filterSrc(bool *first = nullptr, bool *second = nullptr) const;
    virtual void setFilterSrc(SgDataSrc *source, bool first = false, bool second = false);
    virtual SgLineSeriesFillObjectStyler *stylerObject() const;
    virtual void setStylerObject(SgLineSeriesFillObjectStyler *styler, bool owns = true);
    virtual SgDataSrc *stylerSrc(bool *first = nullptr, bool *second = nullptr) const;
    virtual void setStylerSrc(SgDataSrc *source, bool first = false, bool second = false);
    virtual bool updateFill();
    virtual void reportProgress();
    virtual void drawBaselinePiece(SgPainter *painter, const SgFillPiece &piece, double base);
    virtual void drawCurPiece(SgPainter *painter, const SgFillPiece &piece, const std::pair<int, int> &curPiece);
    virtual void addLineVertices(SgPainter *painter, SgLineSeries *series, double from, double to, int first,
                                 int last, int step);
    virtual void addStepVertices(SgPainter *painter, SgLineSeries *series, double from, double to, int first,
                                 int last, int step);
    virtual void addLineDevicePoints(SgPainter *painter, SgLineSeries *series, double from, double to, int first,
                                     int last, int step);
    virtual void addStepDevicePoints(SgPainter *painter, SgLineSeries *series, double from, double to, int first,
                                     int last, int step);

    std::string description();
    const std::vector<SgFillPiece> &pieces() const { return m_pieces; }
    const std::vector<std::pair<int, int>> &curPieces() const { return m_curPieces; }
    bool isDirty() const { return m_dirty; }
    bool antialiased() const { return m_antialiased; }
    void setAntialiased(bool on) { m_antialiased = on; }

private:
    enum SearchKind { FilterSearch, ClassSearch };
    // The sources' samples read in blocks during one build or one draw.
    struct Walk;
    SgPointDataSrc *seriesData() const;
    SgPointDataSrc *curData() const;
    SgPointDataSrc *filterData() const;
    SgPointDataSrc *stylerData() const;
    void watch(SgObserver *oldSource, SgObserver *newSource);
    void markDirty() { m_dirty = true; }
    // Reports progress; false once a source was destroyed meanwhile (by an event the hook ran),
    // when the rebuild must stop before it reads the freed data.
    bool progressGoesOn();
    bool stepsPlot() const;
    bool accepts(double y) const;
    void buildPieces(int first, int last);
    void refine(SearchKind kind);
    bool search(SearchKind kind, const SgFillPiece &piece, int a, double c, SgFillPiece *sub);
    void buildCurPieces();
    void addOutline(SgPainter *painter, SgLineSeries *series, double from, double to, int first, int last,
                    int step, bool steps, bool device);

    std::vector<SgFillPiece> m_pieces;
    std::vector<std::pair<int, int>> m_curPieces;
    SgLineSeries *m_series;
    SgPointDataSrc *m_seriesData = nullptr;
    SgStyle *m_style;
    int m_mode = 1;
    double m_userValue = 0;
    SgLineSeries *m_cur = nullptr;
    SgPointDataSrc *m_curData = nullptr;
    SgObserved<SgAxe> m_curAxe;
    bool m_rangeSet = false;
    double m_rangeMin = 0, m_rangeMax = 0;
    int m_filterType = FILTER_ALL;
    double m_filter1 = 0, m_filter2 = 0;
    SgDataSrc *m_filterSrc = nullptr;
    bool m_filterSecond = false;
    SgDataSrc *m_stylerSrc = nullptr;
    bool m_stylerSecond = false;
    SgLineSeriesFillObjectStyler *m_styler = nullptr;  // kept: unless owned, lent by the bindings
    bool m_ownsStyler = false;
    bool m_antialiased = true;
    bool m_dirty = true;
    bool m_sourceLost = false;
    Walk *m_walk = nullptr;
};

#endif
