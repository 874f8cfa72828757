/*
 * Keeps a table from scene names to functions that draw a scene and return its image. Four scenes
 * draw straight through an SgPainter set up by sgRenderPainterScene(); the other seven build a
 * scene object with its own graphic and call its render(). SgRenderScenes::names() and render()
 * both read that one table, so an entry added there is listed and can be rendered at once.
 */
#include "sgRenderScenes.h"

#include "sgAxeScenes.h"
#include "sgChartsScene.h"
#include "sgCrossPlotScene.h"
#include "sgLayoutScene.h"
#include "sgWellLogColsScene.h"
#include "sgWellLogScene.h"

#include <sgBrush.h>
#include <sgColor.h>
#include <sgFont.h>
#include <sgMarkStyle.h>
#include <sgPainter.h>
#include <sgPattern.h>
#include <sgPen.h>
#include <sgTransformation.h>

#include <QWidget>

#include <functional>
#include <map>

namespace {

// The painter scenes place their contents with fixed numbers chosen for this size, for example six
// stripes of 80 pixels across 480, so a change here means going through their coordinates too.
constexpr int kSceneWidth = 480;
constexpr int kSceneHeight = 360;

// World coordinates are device pixels with y upwards.
void sceneLineEnds(SgPainter &p)
{
    // Label i names the style BS_CIRCLE + i, so the list has to follow the order of those
    // constants.
    static const char *const names[] = {"BS_CIRCLE",   "BS_SQUARE",   "BS_DIAMOND",
                                        "BS_LINE",     "BS_ARROW_60", "BS_ARROW_50",
                                        "BS_ARROW_35", "BS_ARROW_20"};
    SgFont font("Arial", 9, SgColor::black, TS_PLAIN, WEST);
    for (int i = 0; i < 8; ++i) {
        // Eight rows 40 pixels apart, from y = 330 down to y = 50.
        const double y = kSceneHeight - 30 - i * 40;
        SgPen pen(SgColor::dark_blue, LS_CONTINUOUS, 0.3, MM);
        pen.setBeginStyle(BS_CIRCLE + i);
        pen.setEndStyle(BS_CIRCLE + i);
        // Different widths tell the two ends apart: at 96 dpi 3 mm is about 11 pixels and 4 mm
        // about 15, both well within the row spacing.
        pen.setBeginStyleWidth(3, MM);
        pen.setEndStyleWidth(4, MM);
        p.setPen(&pen);
        p.drawWorldLine(110, y, 270, y);
        // A slanted polyline: its ends point along its first and last segments.
        p.beginPolygon(SgPainter::Polyline);
        p.addPoint(300, y - 12);
        p.addPoint(360, y + 10);
        p.addPoint(450, y - 5);
        p.endPolygon(false);
        p.setFont(&font);
        p.drawTextWorld(10, y, names[i]);
    }
}

void sceneMarks(SgPainter &p)
{
    // The mark types are flags: the last three entries combine several shapes into one mark.
    static const int types[] = {MS_SQUARE,         MS_CIRCLE,
                                MS_TRIANGLE,       MS_DIAMOND,
                                MS_PLUS,           MS_X,
                                MS_SOLID_SQUARE,   MS_SOLID_CIRCLE,
                                MS_SOLID_TRIANGLE, MS_SOLID_DIAMOND,
                                MS_SQUARE | MS_X,  MS_SOLID_SQUARE | MS_SOLID_CIRCLE,
                                MS_SOLID_CIRCLE | MS_CIRCLE | MS_PLUS};
    static const double sizes[] = {1, 2, 4, 6};
    SgPen pen(SgColor::black, LS_CONTINUOUS, 0.1, MM);
    SgBrush brush(SgColor::dark_green);
    SgPen guide(SgColor::gray, LS_DOTTED, 0, PIXELS);
    p.setBrush(&brush);
    const int n = int(sizeof(types) / sizeof(types[0]));
    // One column for each of the 13 types, at x = 30 to 438, and one row per size, at y = 310,
    // 230, 150 and 70. The largest mark, 6 mm or about 23 pixels, fits the column step of 34.
    for (int i = 0; i < n; ++i) {
        const double x = 30 + i * 34;
        p.setPen(&guide);
        p.drawWorldLine(x, 20, x, kSceneHeight - 20);
        for (int s = 0; s < 4; ++s) {
            const double y = kSceneHeight - 50 - s * 80;
            // The guide line has left its own pen in the painter, so the outline pen must be set
            // again before the marks.
            p.setPen(&pen);
            p.drawMark(x, y, types[i], sizes[s], MM);
        }
    }
    // A mark one pixel wide: its fill, no outline.
    p.drawMark(30, 15, MS_SOLID_SQUARE | MS_SQUARE, 1, PIXELS);
}

void sceneAlignments(SgPainter &p)
{
    // Short names, so that every text stays clear of its neighbours: N, S, E, W, NE, NW, SE, SW,
    // C (centre), BL, BC, BR (on the baseline).
    static const char *const names[] = {"N", "S", "E", "W", "NE", "NW", "SE", "SW", "C",
                                        "BL", "BC", "BR"};
    SgPen cross(SgColor::red, LS_CONTINUOUS, 0, PIXELS);
    SgFont font("Arial", 12, SgColor::black);
    // An opaque background shows the extent of the text's box, and so on which side of the anchor
    // point it lies.
    font.setTransparent(false);
    font.setBackColor(SgColor(210, 225, 255));
    for (int i = 0; i < 12; ++i) {
        // Four columns and three rows. For i = 6, x = 60 + 2 * 120 = 300 and y = 360 - 60 - 1 *
        // 120 = 180.
        const double x = 60 + (i % 4) * 120;
        const double y = kSceneHeight - 60 - (i / 4) * 120;
        // The loop index is the alignment value itself, so the names above must keep the order of
        // the alignment constants.
        font.setAlignment(i);
        p.setFont(&font);
        p.drawTextWorld(x, y, std::string("Hg ") + names[i]);
        // Drawn after the text, so that its background does not cover the cross at the anchor
        // point.
        p.setPen(&cross);
        p.drawWorldLine(x - 8, y, x + 9, y);
        p.drawWorldLine(x, y - 8, x, y + 9);
    }
}

void scenePatternFill(SgPainter &p)
{
    // Coloured stripes under the fills show through the half-transparent pattern.
    static const SgColor stripes[] = {SgColor::red, SgColor::yellow, SgColor::green, SgColor::cyan,
                                      SgColor::blue, SgColor::magenta};
    for (int i = 0; i < 6; ++i) {
        SgBrush stripe(stripes[i]);
        p.setBrush(&stripe);
        // Rectangles are given as left, right, bottom, top. Both edges count: stripe 0 covers
        // pixels 0 to 79 and stripe 5 ends at 479, the last column.
        p.fillRect(i * 80, i * 80 + 79, 0, kSceneHeight - 1);
    }
    // An 8 × 8 brick pattern: dark mortar lines on a light brick colour.
    quint32 *pixels = new quint32[64];
    for (int r = 0; r < 8; ++r) {
        for (int c = 0; c < 8; ++c) {
            // Rows 0 and 4 are full mortar lines. The upright joint is in column 0 for rows 1 to 3
            // and in column 4 for rows 5 to 7, which shifts every second course by half a brick
            // when the tile repeats.
            const bool mortar = r == 0 || r == 4 || (r < 4 ? c == 0 : c == 4);
            pixels[r * 8 + c] = mortar ? 0x303030u : 0xD08040u;
        }
    }
    SgBrush brick(new SgPattern("brick", 8, 8, pixels, true), true);
    brick.setAlpha(128);
    SgPen outline(SgColor::black, LS_CONTINUOUS, 0.3, MM);
    p.setPen(&outline);
    p.setBrush(&brick);
    p.fillRect(20, 220, 190, 340);
    p.drawRect(20, 220, 190, 340);
    p.drawCirclePie(350, 265, 80, 20, 300);
    p.beginPolygon(SgPainter::Filled);
    p.addPoint(30, 20);
    p.addPoint(200, 40);
    p.addPoint(120, 170);
    p.endPolygon(true);
    // A tag with no pattern behind it: the red-cross pattern, opaque.
    SgBrush missing(SgColor::black);
    missing.setFillStyle(FS_PATTERN);
    missing.setPatternTag("noSuchPattern");
    p.setBrush(&missing);
    p.drawFilledRect(260, 440, 20, 150);
}

// A scene drawn straight through a painter whose world coordinates are device pixels.
QImage sgRenderPainterScene(const std::function<void(SgPainter &)> &scene)
{
    QWidget widget;
    widget.resize(kSceneWidth, kSceneHeight);
    SgPainter painter(&widget);
    painter.setResolution(96, 96);
    painter.begin();
    SgTransformation world;
    // Device rectangle and world window have the same numbers, so one world unit is one pixel. The
    // last pixel is size - 1, hence 479 and 359.
    world.setDeviceRect(0, kSceneWidth - 1, 0, kSceneHeight - 1);
    world.setWorldWindow(0, kSceneWidth - 1, 0, kSceneHeight - 1);
    painter.pushTransformation(&world);
    scene(painter);
    painter.popTransformation();
    // The pens, brushes and fonts a scene sets are its own locals and are gone by now, so the
    // painter is given a null style.
    painter.setStyle(nullptr);
    // The painter and the widget end with this function; the deep copy does not depend on them.
    return painter.screenImage()->copy();
}

const std::map<QString, std::function<QImage()>> &sgRenderSceneTable()
{
    // Built once, on the first call. This stores only the functions; a scene is drawn when its
    // entry is called.
    static const std::map<QString, std::function<QImage()>> table = {
        {QStringLiteral("lineends"), [] { return sgRenderPainterScene(sceneLineEnds); }},
        {QStringLiteral("marks"), [] { return sgRenderPainterScene(sceneMarks); }},
        {QStringLiteral("alignments"), [] { return sgRenderPainterScene(sceneAlignments); }},
        {QStringLiteral("patternfill"), [] { return sgRenderPainterScene(scenePatternFill); }},
        {QStringLiteral("depthaxis"), [] { return sgDepthAxisScene().render(); }},
        {QStringLiteral("logaxis"), [] { return sgLogAxisScene().render(); }},
        {QStringLiteral("layout"), [] { return sgLayoutScene().render(); }},
        {QStringLiteral("welllog"), [] { return sgWellLogScene().render(); }},
        {QStringLiteral("welllogcols"), [] { return sgWellLogColsScene().render(); }},
        {QStringLiteral("crossplot"), [] { return sgCrossPlotScene().render(); }},
        {QStringLiteral("charts"), [] { return sgChartsScene().render(); }}};
    return table;
}

} // namespace

QStringList SgRenderScenes::names()
{
    QStringList list;
    // std::map iterates in key order, so the names come out sorted and not in the order of the
    // table's text.
    for (const auto &entry : sgRenderSceneTable())
        list << entry.first;
    return list;
}

// Names must match exactly, including case. For an unknown name the image is left untouched and
// the message may be null, but for a known one image must point to a QImage. The scene is drawn
// afresh on each call.
bool SgRenderScenes::render(const QString &name, QImage *image, QString *message)
{
    // The iterator may be compared with end() from a second call because both calls return the
    // same static map.
    const auto it = sgRenderSceneTable().find(name);
    if (it == sgRenderSceneTable().end()) {
        // Passing both strings to one arg() call fills the places in a single pass, so a "%2"
        // inside the name is not replaced.
        if (message)
            *message = QStringLiteral("unknown scene \"%1\"; scenes: %2")
                           .arg(name, names().join(QStringLiteral(", ")));
        return false;
    }
    *image = it->second();
    return true;
}
