#ifndef PDMVGEOGRAPHICSCALE_H
#define PDMVGEOGRAPHICSCALE_H

#include "pdmvExport.h"
#include "sgObject.h"
#include "platformOwnedPtr.h"

#include <QPointer>
#include <QString>

#include <memory>

class PdmProject;
class SgPainter;
class SgStyle;

// The graphic scale bar of a map, drawn in a corner of its plot area: its length and label
// follow the zoom and the kind of the project's projection (geographic, UTM or other).
class PDMV_EXPORT PdmvGeoGraphicScale : public SgObject
{
public:
    // How the project's projection measures the map.
    enum Kind { Geographic, Utm, OtherProjection };

    struct Layout
    {
        // Bar length + 40 pixels.
        int boxWidth = 0;
        int barLength = 0;
        // Written at the right end of the bar.
        double value = 0;
        int decimals = 0;
        QString unit;
    };

    explicit PdmvGeoGraphicScale(const std::string &name);
    ~PdmvGeoGraphicScale() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    SgStyle *style() override;

    // 0 hidden, 1 top-left, 2 top-right, 3 bottom-left, 4 bottom-right.
    int position() const { return m_position; }
    void setPosition(int position);
    // The project whose projection the map shows (observed, not owned).
    void setProject(PdmProject *project);
    PdmProject *project() const;
    const QString &unitLabel() const { return m_layout.unit; }
    const Layout &lastLayout() const { return m_layout; }

    // The layout from e, the ground length of 100 pixels (kilometres for a geographic map, world
    // units otherwise), and the world length of those 100 pixels along x.
    static Layout layoutFor(Kind kind, double e, double worldPer100Pixels);
    // The round value the bar shows for a length rounded up to g.
    static int barValue(int g);
    static Kind kindOf(const QString &projectionText, bool geographic);
    // The layout in the area the painter's current transformation maps.
    Layout layout(SgPainter *painter) const;

private:
    // The part of the area's device rectangle that lies on the painter's device.
    static void visibleRect(SgPainter *painter, int *x1, int *x2, int *y1, int *y2);

    QPointer<PdmProject> m_project;
    int m_position = 3;
    Layout m_layout;
    OwnedPtr<SgStyle> m_style;
};

#endif
