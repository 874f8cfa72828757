#ifndef PDMVMULTIWELLPOSITIONAXE_H
#define PDMVMULTIWELLPOSITIONAXE_H

#include "pdmvExport.h"
#include "sgAxe.h"

#include <QList>

struct lua_State;

// The axis along a correlation section that carries the wells' positions: the positioning mode
// (0 proportional, 1 regular, 2 user), one position per well and two further values of the
// positioning. Scripts make it with "newMultiWellPositionAxe" and see it as an "SgAxe".
class PDMV_EXPORT PdmvMultiWellPositionAxe : public SgAxe
{
public:
    PdmvMultiWellPositionAxe(const std::string &name, int type, int direction, bool inv,
                             const std::string &unit = "", SgSeries *series = nullptr, SgScale *scale = nullptr,
                             bool ownsSeries = false);
    ~PdmvMultiWellPositionAxe() override;

    void setWellPositions(int mode, const QList<double> &positions, double first, double second);
    void setWellPositionList(const QList<double> &positions);

    int positioningMode() const { return m_mode; }
    const QList<double> &wellPositions() const { return m_positions; }
    double firstValue() const { return m_first; }
    double secondValue() const { return m_second; }

    // The Lua function "newMultiWellPositionAxe"(name, type, direction, inv [, unit [, series
    // [, scale [, ownsSeries]]]]): checks its arguments as the toolkit's constructors do and
    // returns the new axis as "SgAxe" userdata (owned by the script, as a new SgAxe is).
    static int luaNew(lua_State *L);

private:
    int m_mode = 0;
    QList<double> m_positions;
    QList<double> m_secondList;
    double m_first = 0;
    double m_second = 0;
};

#endif
