#include "sgStyleText.h"

#include "sgBrush.h"
#include "sgFont.h"
#include "sgMarkStyle.h"
#include "sgPainter.h"
#include "sgPattern.h"
#include "sgPen.h"
#include "sgReadStyleText.h"
#include "sgStyle.h"

#include <callStack.h>

#include <QPainter>
#include <QPixmap>
#include <QPolygon>

#include <memory>
#include <sstream>

QString sgStyleToLua(const SgStyle *style, int parts)
{
    CALL_STACK_SCOPE("sgStyleToLua");
    if (!style)
        return QString();
    int p = 0;
    if (style->pen() && (parts & SgStyle::PenPart))
        p |= SgStyle::PenPart;
    if (style->brush() && (parts & SgStyle::BrushPart))
        p |= SgStyle::BrushPart;
    if (style->font() && (parts & SgStyle::FontPart))
        p |= SgStyle::FontPart;

    QStringList args;
    args << ((p & SgStyle::PenPart) ? QStringLiteral("SgPen:new(black)") : QStringLiteral("nil"));
    args << ((p & SgStyle::BrushPart) ? QStringLiteral("SgBrush:new(white)") : QStringLiteral("nil"));
    args << ((p & SgStyle::FontPart) ? QStringLiteral("SgFont:new(\"Arial\", 12, black)")
                                     : QStringLiteral("nil"));

    // The constructor line builds the default parts; the statements carry what differs.
    const SgMarkStyle *mark = dynamic_cast<const SgMarkStyle *>(style);
    std::unique_ptr<SgStyle> temp;
    QString name;
    QString constructor;
    if (mark) {
        args.prepend(QString::number(mark->sizeUnit()));
        args.prepend(QString::number(mark->size(), 'g', 6));
        args.prepend(QString::number(mark->type()));
        auto *tempMark = new SgMarkStyle(p);
        temp.reset(tempMark);
        name = QStringLiteral("markStyle");
        constructor = QStringLiteral("SgMarkStyle");
    } else {
        temp.reset(new SgStyle(p));
        name = QStringLiteral("style");
        constructor = QStringLiteral("SgStyle");
    }
    if (p & SgStyle::PenPart)
        temp->pen()->update(*style->pen(), true);
    if (p & SgStyle::BrushPart)
        temp->brush()->update(*style->brush(), true);
    if (p & SgStyle::FontPart)
        temp->font()->update(*style->font(), true);
    if (mark) {
        auto *tempMark = static_cast<SgMarkStyle *>(temp.get());
        tempMark->setType(mark->type());
        tempMark->setSize(mark->size(), mark->sizeUnit());
    }
    std::ostringstream out;
    out.imbue(std::locale::classic());
    temp->writeChanges(name.toStdString(), out);

    return QStringLiteral("local %1 = %2:new(%3) ").arg(name, constructor, args.join(QStringLiteral(", ")))
        + QString::fromStdString(out.str()) + QStringLiteral("return ") + name;
}

SgStyle *sgStyleFromLua(const QString &text)
{
    CALL_STACK_SCOPE("sgStyleFromLua");
    if (text.isEmpty())
        return nullptr;
    // Stored texts are outside input: the sandboxed style profile reads them, not a state with
    // the whole base library. Its message is dropped; callers fall back to a default style.
    return sgReadStyleText(text, nullptr);
}

static const SgColor &sgDefaultStyleColor(int n)
{
    static const SgColor colors[15] = {
        SgColor::red,        SgColor::dark_red,     SgColor::green,  SgColor::dark_green,
        SgColor::blue,       SgColor::dark_blue,    SgColor::yellow, SgColor::dark_yellow,
        SgColor::magenta,    SgColor::dark_magenta, SgColor::cyan,   SgColor::dark_cyan,
        SgColor::gray,       SgColor::dark_gray,    SgColor::black};
    return colors[n % 15];
}

QString defaultSgStyleText(int n)
{
    CALL_STACK_SCOPE("defaultSgStyleText");
    const SgColor &c = sgDefaultStyleColor(n < 0 ? 0 : n);
    return QStringLiteral("local style = SgStyle:new(SgPen:new(black), SgBrush:new(%1), "
                          "SgFont:new('Helvetica', 12, %2, true)) return style")
        .arg(sgColorToLua(c), sgColorToLua(contrastSgColor(c)));
}

QString sgColorToLua(const SgColor &color)
{
    CALL_STACK_SCOPE("sgColorToLua");
    return QStringLiteral("SgColor(%1, %2, %3)").arg(color.r()).arg(color.g()).arg(color.b());
}

SgColor contrastSgColor(const SgColor &color)
{
    CALL_STACK_SCOPE("contrastSgColor");
    const double luminance = 0.299 * color.r() + 0.587 * color.g() + 0.114 * color.b();
    return luminance < 102.4 ? SgColor::white : SgColor::black;
}

Qt::BrushStyle sgFillToQtBrushStyle(int fill)
{
    CALL_STACK_SCOPE("sgFillToQtBrushStyle");
    static const Qt::BrushStyle styles[] = {Qt::NoBrush,      Qt::SolidPattern, Qt::HorPattern,
                                            Qt::VerPattern,   Qt::FDiagPattern, Qt::BDiagPattern,
                                            Qt::CrossPattern, Qt::DiagCrossPattern};
    return fill >= FS_NOFILL && fill <= FS_DIAGCROSS ? styles[fill] : Qt::NoBrush;
}

void drawSgMarkSymbol(QPainter &painter, int type, int x, int y, int rx, int ry)
{
    CALL_STACK_SCOPE("drawSgMarkSymbol");
    const int w = 2 * rx, h = 2 * ry;
    if (type & MS_SQUARE)
        painter.drawRect(x, y, w - 1, h - 1);
    if (type & MS_CIRCLE)
        painter.drawEllipse(x, y, w - 1, h - 1);
    if (type & MS_TRIANGLE) {
        const QPoint points[] = {QPoint(x, y + h), QPoint(x + rx, y), QPoint(x + w, y + h)};
        painter.drawPolygon(points, 3, Qt::OddEvenFill);
    }
    if (type & MS_DIAMOND) {
        const QPoint points[] = {QPoint(x + rx, y), QPoint(x + w, y + ry), QPoint(x + rx, y + h),
                                 QPoint(x, y + ry)};
        painter.drawPolygon(points, 4, Qt::OddEvenFill);
    }
    if (type & MS_PLUS) {
        painter.drawLine(x, y + ry, x + w, y + ry);
        painter.drawLine(x + rx, y, x + rx, y + h);
    }
    if (type & MS_X) {
        painter.drawLine(x, y, x + w, y + h);
        painter.drawLine(x, y + h, x + w, y);
    }
}

// Pen and brush of a style on the painter as the preview draws them.
static void sgPreviewApplyStyle(QPainter &painter, const SgStyle *style, bool drawBrush,
                                const SgPatternTable *patterns, double dpi)
{
    if (const SgPen *pen = style->pen()) {
        const double w = pen->widthUnit() == MM ? pen->width() * dpi / 25.4 : pen->width();
        painter.setPen(QPen(QBrush(pen->color().toQColor()), int(w), Qt::PenStyle(pen->lineStyle())));
    }
    const SgBrush *brush = style->brush();
    if (!drawBrush || !brush)
        return;
    if (patterns && brush->fillStyle() == FS_PATTERN) {
        const auto it = patterns->find(brush->patternTag());
        const SgPattern *pattern = it != patterns->end() && it->second ? it->second
                                                                       : SgPainter::invalidPattern();
        painter.setBrush(QBrush(SgPainter::patternPixmap(*pattern)));
        painter.setOpacity(brush->alpha() / 255.0);
        return;
    }
    if (brush->transparent()) {
        painter.setBackgroundMode(Qt::TransparentMode);
    } else {
        painter.setBackgroundMode(Qt::OpaqueMode);
        painter.setBackground(QBrush(brush->bgColor().toQColor(brush->alpha())));
    }
    painter.setBrush(QBrush(brush->fgColor().toQColor(brush->alpha()),
                            sgFillToQtBrushStyle(brush->fillStyle())));
}

void drawSgStylePreview(const SgStyle *style, bool drawBrush, QPixmap &pixmap,
                        const SgPatternTable *patterns, bool margins)
{
    CALL_STACK_SCOPE("drawSgStylePreview");
    pixmap.fill(Qt::transparent);
    const int w = pixmap.width(), h = pixmap.height();
    if (w < 8 || h < 8)
        return;
    QPainter painter(&pixmap);
    if (style) {
        sgPreviewApplyStyle(painter, style, drawBrush, patterns, pixmap.logicalDpiX());
    } else {
        painter.setPen(QPen(Qt::black));
        painter.setBrush(QBrush(Qt::white));
    }
    if (const SgMarkStyle *mark = dynamic_cast<const SgMarkStyle *>(style)) {
        const int s = margins ? h - 7 : h - 1;
        drawSgMarkSymbol(painter, mark->type(), (w - s) / 2, (h - s) / 2, s / 2, s / 2);
    } else if (drawBrush) {
        // Outline from the first to the last corner given, both included.
        if (margins)
            painter.drawRect(3, 3, w - 8, h - 8);
        else
            painter.drawRect(0, 0, w - 2, h - 2);
    } else {
        painter.drawLine(3, h / 2, w - 4, h / 2);
    }
}
