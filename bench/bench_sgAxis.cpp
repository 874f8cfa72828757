// Speed of the toolkit's axis and graphic: an axis with 1,000 labels, beside the same texts drawn
// by QPainter::drawText at the same places and size (no ratio: the axis also draws its ticks and
// fits its font, which that loop does not), and resize + redraw of a graphic with 50 filled areas
// against QPainter filling the same rectangles in the same run, the two pictures compared pixel
// for pixel.
#include "benchOutputC.h"
#include "benchTiming.h"
#include "sgArea.h"
#include "sgAxe.h"
#include "sgBrush.h"
#include "sgFixedGuideline.h"
#include "sgFont.h"
#include "sgGraphic.h"
#include "sgPainter.h"
#include "sgRelativeGuideline.h"
#include "sgScale.h"
#include "sgStyle.h"
#include "sgTransformation.h"

#include <QApplication>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include <cstdio>
#include <string>
#include <vector>

namespace {

const int benchSgRounds = 7;

// Draws one axis over its device rectangle.
class BenchSgAxisArea : public SgArea
{
public:
    BenchSgAxisArea(SgGraphic *g, SgAxe *axe)
        : SgArea(g, "axis", g->leftGuideline(), g->rightGuideline(), g->bottomGuideline(), g->topGuideline()),
          m_axe(axe)
    {
    }
    ~BenchSgAxisArea() override { delete m_axe; }
    const char *className() const override { return "BenchSgAxisArea"; }
    bool inherits(const char *n) const override { return sameClassName(n, className()) || SgArea::inherits(n); }
    void draw(SgPainter *painter) override
    {
        painter->pushTransformation(transformation());
        const int pixels = transformation()->deviceHeight();
        m_axe->setWidth(pixels, painter->pixelsToMmY(pixels));
        m_axe->draw(painter);
        painter->popTransformation();
    }
    SgAxe *m_axe;
};

// Fills its rectangle with its style.
class BenchSgFillArea : public SgArea
{
public:
    using SgArea::SgArea;
    const char *className() const override { return "BenchSgFillArea"; }
    bool inherits(const char *n) const override { return sameClassName(n, className()) || SgArea::inherits(n); }
    void draw(SgPainter *painter) override
    {
        painter->pushTransformation(transformation());
        painter->setStyle(style());
        painter->fillRect(0, 1, 0, 1);
        painter->popTransformation();
    }
};

BenchOutputCheck benchSgCheck;

void benchSgLine(const char *operation, qint64 floorNs, qint64 ns)
{
    std::printf("%s: %.2f ms, floor %.2f ms, ratio %.2f\n", operation, ns / 1e6, floorNs / 1e6,
                double(ns) / double(floorNs));
}

void benchSgAxis()
{
    const int labels = 1000;
    const int width = 200, height = labels * 24;
    QWidget widget;
    widget.resize(width, height);
    SgGraphic graphic("bench", &widget);
    graphic.painter()->setResolution(96, 96);
    graphic.setMinimumSize(1, 1, 0);
    auto *axe = new SgAxe("depth", SgAxe::Y_AXE, SgAxe::VERTICAL, false);
    axe->setLimits(0, labels - 1);
    axe->setStep(1, 0);
    new BenchSgAxisArea(&graphic, axe);
    graphic.resize();
    graphic.redraw();
    const int size = axe->majorStyle()->font()->size();
    // The same texts at the same anchors, with the font the axis fitted.
    std::vector<QString> texts;
    std::vector<QPoint> anchors;
    SgPainter *p = graphic.painter();
    p->pushTransformation(graphic.areas().front()->transformation());
    for (int i = 0; i < labels; ++i) {
        texts.push_back(QString::fromStdString(axe->scale()->formatNumber(i)));
        int dx = 0, dy = 0;
        p->toPixels(0.8, i, &dx, &dy);
        anchors.emplace_back(dx, height - 1 - dy);
    }
    p->popTransformation();

    const qint64 axisNs = benchBestOf(benchSgRounds, [&] { graphic.redraw(); });
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    QFont font("Arial");
    font.setPointSize(size);
    const qint64 floorNs = benchBestOf(benchSgRounds, [&] {
        image.fill(Qt::white);
        QPainter qp(&image);
        qp.setFont(font);
        for (size_t i = 0; i < texts.size(); ++i)
            qp.drawText(anchors[i], texts[i]);
    });
    axe->setVisible(false);
    const qint64 backgroundNs = benchBestOf(benchSgRounds, [&] { graphic.redraw(); });
    axe->setVisible(true);
    QImage blank(width, height, QImage::Format_ARGB32_Premultiplied);
    const qint64 fillNs = benchBestOf(benchSgRounds, [&] { blank.fill(Qt::white); });
    std::printf("axis labels drawn at %d pt; the redraw without the axis takes %.2f ms, a bare fill of the "
                "image %.2f ms\n",
                size, backgroundNs / 1e6, fillNs / 1e6);
    std::printf("axis of 1,000 labels: redraw %.2f ms; QPainter::drawText of the same texts alone %.2f ms "
                "(no ratio: not the same work)\n",
                axisNs / 1e6, floorNs / 1e6);
    benchSgCheck.expect(benchImageInk(*graphic.painter()->screenImage()) > 0, "the axis drew nothing");
}

void benchSgGraphic()
{
    const int width = 1200, height = 800, areas = 50;
    QWidget widget;
    widget.resize(width, height);
    SgGraphic graphic("bench", &widget);
    graphic.painter()->setResolution(96, 96);
    graphic.setMinimumSize(1, 1, 0);
    // 10 columns of 5 rows.
    std::vector<SgGuideline *> columns{graphic.leftGuideline()};
    std::vector<SgGuideline *> rows{graphic.bottomGuideline()};
    for (int c = 1; c < 10; ++c)
        columns.push_back(new SgRelativeGuideline(&graphic, graphic.leftGuideline(), graphic.rightGuideline(), c / 10.0));
    columns.push_back(graphic.rightGuideline());
    for (int r = 1; r < 5; ++r)
        rows.push_back(new SgRelativeGuideline(&graphic, graphic.bottomGuideline(), graphic.topGuideline(), r / 5.0));
    rows.push_back(graphic.topGuideline());
    std::vector<QRect> rects;
    for (int i = 0; i < areas; ++i) {
        const int c = i % 10, r = i / 10;
        auto *a = new BenchSgFillArea(&graphic, "a" + std::to_string(i), columns[c], columns[c + 1], rows[r],
                                      rows[r + 1]);
        a->style()->brush()->setFillStyle(FS_SOLID);
        a->style()->brush()->setFgColor(SgColor((i * 37) % 256, (i * 91) % 256, (i * 53) % 256));
        // The toolkit's pixels: both edges of an area inclusive, its left edge on the column line
        // before it and its bottom on the row line below it.
        rects.emplace_back(QRect(QPoint(qMax(0, c * width / 10 - 1), height - (r + 1) * height / 5),
                                 QPoint((c + 1) * width / 10 - 1, qMin(height - 1, height - r * height / 5))));
    }
    const qint64 ns = benchBestOf(benchSgRounds, [&] {
        graphic.resize();
        graphic.redraw();
    });
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    const qint64 floorNs = benchBestOf(benchSgRounds, [&] {
        QPainter qp(&image);
        qp.fillRect(image.rect(), QColor(229, 226, 195));
        qp.setPen(Qt::black);
        qp.drawRect(image.rect().adjusted(0, 0, -1, -1));
        for (int i = 0; i < areas; ++i)
            qp.fillRect(rects[size_t(i)], QColor((i * 37) % 256, (i * 91) % 256, (i * 53) % 256));
    });
    benchExpectSamePicture(&benchSgCheck, graphic.painter()->screenImage()->copy(), image, "50 filled areas");
    benchSgLine("resize + redraw of a graphic with 50 filled areas against QPainter filling them", floorNs, ns);
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchSgAxis();
    benchSgGraphic();
    benchSgCheck.report();
    return benchSgCheck.exitCode();
}
