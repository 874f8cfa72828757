#ifndef SGAXECONTROLLER_H
#define SGAXECONTROLLER_H

#include "sgExport.h"
#include "sgObserved.h"

class SgAxe;

// Keeps one axis in automatic or manual limit mode; an axis area built on a controller takes
// the controlled axis as its first axis. The axis is not owned.
class SG_EXPORT SgAxeController
{
public:
    explicit SgAxeController(SgAxe *axe);
    // Virtual: chart kinds keep controllers of their own kinds behind this base.
    virtual ~SgAxeController();
    SgAxeController(const SgAxeController &) = delete;
    SgAxeController &operator=(const SgAxeController &) = delete;

    SgAxe *axe() const { return m_axe; }
    bool autoMode() const { return m_autoMode; }
    void setAutoMode(bool on) { m_autoMode = on; }
    // The limits recorded from the axis.
    double min() const { return m_min; }
    double max() const { return m_max; }
    void limits(double *first, double *last) const;
    // Records the limits; in manual mode the axis takes them at once.
    void setLimits(double first, double last);

private:
    SgObserved<SgAxe> m_axe;
    bool m_autoMode = true;
    double m_min = 0, m_max = 0;
};

#endif
