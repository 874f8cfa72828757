#ifndef SGIMAGE_H
#define SGIMAGE_H

#include "sgExport.h"
#include "sgImageChannels.h"
#include "sgObject.h"

#include <QString>

#include <vector>

class SgImageController;

// A picture file drawn into a world rectangle, optionally cropped and faded. The loaded alpha
// channel is never changed: the image's own alpha multiplies it when drawing.
class SG_EXPORT SgImage : public SgObject
{
public:
    explicit SgImage(const std::string &name);
    ~SgImage() override;

    const char *className() const override;
    bool inherits(const char *name) const override;
    void draw(SgPainter *painter) override;
    SgStyle *style() override;
    virtual void drawContent(SgPainter *painter);
    // The image cell (column, row) under device point (x, y), both within the picture; false
    // when invisible, outside the rectangle, or the rectangle or the picture is empty.
    bool tipQuery(SgPainter *painter, int x, int y, std::vector<int> *cell) override;

    // False, with a message and the image left empty, when the file cannot be read.
    bool loadImage(const std::string &fileName, QString *message = nullptr);
    void clear();
    void setPos(double xLeft, double xRight, double yBottom, double yTop);
    double xleft() const { return m_xLeft; }
    double xright() const { return m_xRight; }
    double ybottom() const { return m_yBottom; }
    double ytop() const { return m_yTop; }
    void bounds(double *xLeft, double *xRight, double *yBottom, double *yTop) const;
    // 0 and 0 in a direction mean the whole height or width.
    void setCutImagePosition(int yTopCut, int yBottomCut, int xLeftCut, int xRightCut);
    int ytopCut() const { return m_yTopCut; }
    int ybottomCut() const { return m_yBottomCut; }
    int xleftCut() const { return m_xLeftCut; }
    int xrightCut() const { return m_xRightCut; }
    void setAlpha(int alpha);
    int alpha() const { return m_alpha; }
    int width() const { return m_channels.width(); }
    int height() const { return m_channels.height(); }
    const SgImageChannels &channels() const { return m_channels; }
    // Takes the controller (owned); null draws the whole cut.
    void setController(SgImageController *controller);
    SgImageController *controller() const { return m_controller; }
    // A new area controller for the picture's height and width.
    void initController();
    // The logarithmic states (vertical axis, horizontal axis) the picture was made for; only an
    // axis controller keeps them.
    void setAxeLogStatus(bool verticalLog, bool horizontalLog);
    void removeImageFromCache();
    void invalidate();

private:
    void dropCachedPicture();

    SgStyle *m_style;
    double m_xLeft = 0, m_xRight = 1, m_yBottom = 0, m_yTop = 1;
    int m_yTopCut = 0, m_yBottomCut = 0, m_xLeftCut = 0, m_xRightCut = 0;
    SgImageChannels m_channels;
    int m_alpha = 255;
    SgImageController *m_controller = nullptr;
    bool m_mirrorH = false, m_mirrorV = false;
    bool m_drawn = false;
    double m_lastX = 0, m_lastY = 0, m_lastW = 0, m_lastH = 0;
};

#endif
