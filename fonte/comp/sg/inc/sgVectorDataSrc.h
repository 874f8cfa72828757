#ifndef SGVECTORDATASRC_H
#define SGVECTORDATASRC_H

#include "sgExport.h"
#include "sgPointDataSrc.h"

#include <string>
#include <vector>

// Point data source over x, y and optional z vectors given by the creator. The extents are
// precomputed; call dataChanged after changing the vectors' contents.
class SG_EXPORT SgVectorDataSrc : public SgPointDataSrc
{
public:
    SgVectorDataSrc(const std::string &name, std::vector<double> *xValues, const std::string &unitX,
                    std::vector<double> *yValues, const std::string &unitY, bool ownsX, bool ownsY,
                    bool hasInvalidValue, double invalidValue, bool sorted);
    SgVectorDataSrc(const std::string &name, std::vector<double> *xValues, const std::string &unitX,
                    std::vector<double> *yValues, const std::string &unitY,
                    std::vector<double> *zValues, const std::string &unitZ, bool ownsX, bool ownsY,
                    bool ownsZ, bool hasInvalidValue, double invalidValue, bool sorted);
    SgVectorDataSrc(const std::string &name, int count, const double *xs, const std::string &unitX,
                    const double *ys, const std::string &unitY, bool hasInvalidValue,
                    double invalidValue, bool sorted);
    ~SgVectorDataSrc() override;

    std::string name() const override;
    const char *className() const override;
    std::string unitX() const override;
    std::string unitY() const override;
    bool domain(double *min, double *max) const override;
    bool range(double *min, double *max) const override;
    bool sorted() const override;
    void setCurrentDomain() override;
    void setCurrentDomain(double min, double max) override;
    bool currentDomainLimits(int *first, int *last) const override;
    bool values(int i, double *x, double *y) const override;
    bool sendsDataEvents() const override;
    void dataChanged() override;
    bool enabled() const override;
    void setEnabled(bool on) override;
    bool hasZ() const override;
    std::string unitZ() const override;
    bool zRange(double *min, double *max) const override;
    bool zValue(int i, double *z) const override;
    void sourceChanged() override;
    // The two vectors themselves, where the source has no invalid value (one that also tests x).
    bool plainArrays(PlainArrays *arrays) const override;

    int count() const;
    bool descending() const;

private:
    void init();
    void computeExtents();
    // False when the vector holds no valid value (min = max = invalid value, or 0 without one).
    bool extent(const std::vector<double> *v, double *min, double *max) const;

    double m_xMin = 0, m_xMax = 0, m_yMin = 0, m_yMax = 0, m_zMin = 0, m_zMax = 0;
    bool m_hasX = false, m_hasY = false, m_hasZExtent = false;
    std::string m_name, m_unitX, m_unitY, m_unitZ;
    std::vector<double> *m_x = nullptr;
    std::vector<double> *m_y = nullptr;
    std::vector<double> *m_z = nullptr;
    bool m_ownsX = false, m_ownsY = false, m_ownsZ = false;
    bool m_hasInvalidValue = false;
    double m_invalidValue = 0;
    bool m_sorted = false;
    bool m_descending = false;
    bool m_enabled = true;
};

#endif
