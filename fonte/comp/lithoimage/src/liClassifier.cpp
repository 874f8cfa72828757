#include "liClassifier.h"

#include "liImageOps.h"
#include "liLegendItem.h"
#include "lithology.h"
#include "lithologyManagerBase.h"
#include "luaEventSwitch.h"
#include "qtBusyProgressBar.h"

#include <QColor>
#include <QCoreApplication>
#include <QPainter>
#include <QPen>

#include <algorithm>

LiClassifier::LiClassifier(const LiParameters &parameters)
    : m_parameters(parameters)
{
}

const QStringList &LiClassifier::paletteNames()
{
    static const QStringList names = {
        QStringLiteral("blue"),          QStringLiteral("cadetblue"),         QStringLiteral("magenta"),
        QStringLiteral("darkorange"),    QStringLiteral("blueviolet"),        QStringLiteral("brown"),
        QStringLiteral("burlywood"),     QStringLiteral("yellow"),            QStringLiteral("coral"),
        QStringLiteral("crimson"),       QStringLiteral("cyan"),              QStringLiteral("darkseagreen"),
        QStringLiteral("dimgray"),       QStringLiteral("lightpink"),         QStringLiteral("maroon"),
        QStringLiteral("mediumpurple"),  QStringLiteral("mediumspringgreen"), QStringLiteral("moccasin"),
        QStringLiteral("orangered"),     QStringLiteral("palevioletred"),     QStringLiteral("red"),
        QStringLiteral("rosybrown"),     QStringLiteral("seagreen"),          QStringLiteral("slategray"),
        QStringLiteral("tomato"),        QStringLiteral("yellowgreen")};
    return names;
}

void LiClassifier::growRegion(const QImage &picture, int row, int column, QRgb background, int *width, int *height)
{
    const int x0 = column;
    const int y0 = row;
    int x1 = x0;
    int y1 = y0;
    int rightSteps = 0;
    int downSteps = 0;
    bool right = true;
    bool down = true;
    const int lastRow = picture.height() - 1;
    const int lastColumn = picture.width() - 1;
    auto pixel = [&picture](int x, int y) { return reinterpret_cast<const QRgb *>(picture.constScanLine(y))[x]; };
    while (right || down) {
        if (y1 >= lastRow)
            down = false;
        if (x1 >= lastColumn) {
            right = false;
        } else if (right) {
            for (int y = y0; y <= y1; ++y) {
                if (pixel(x1 + 1, y) == background) {
                    right = false;
                    break;
                }
            }
        }
        if (down) {
            const QRgb *next = reinterpret_cast<const QRgb *>(picture.constScanLine(y1 + 1));
            for (int x = x0; x <= x1; ++x) {
                if (next[x] == background) {
                    down = false;
                    break;
                }
            }
        }
        if (right && down) {
            if (pixel(x1 + 1, y1 + 1) != background) {
                ++x1;
                ++y1;
                ++rightSteps;
                ++downSteps;
            } else if (rightSteps > downSteps) {
                ++y1;
                ++downSteps;
                right = false;
            } else {
                ++x1;
                ++rightSteps;
                down = false;
            }
        } else if (right) {
            ++x1;
            ++rightSteps;
        } else if (down) {
            ++y1;
            ++downSteps;
        }
    }
    if (width)
        *width = x1 - x0 + 1;
    if (height)
        *height = y1 - y0 + 1;
}

LiLegend LiClassifier::segmentLegend(const LiSharedImage &legend, QRgb background, int minWidth, int minHeight,
                                     int border) const
{
    LiLegend result;
    if (!legend || legend->isNull())
        return result;
    // A private working copy: taken regions are painted over in it.
    QImage work = legend->convertToFormat(QImage::Format_ARGB32);
    const int width = work.width();
    const int height = work.height();
    // The settings keep the minima at 2 x border + 1; a smaller one would cut an empty picture.
    minWidth = std::max(minWidth, 2 * border + 1);
    minHeight = std::max(minHeight, 2 * border + 1);
    int number = 0;
    for (int y = 0; y <= height - minHeight; ++y) {
        for (int x = 0; x <= width - minWidth; ++x) {
            if (reinterpret_cast<const QRgb *>(work.constScanLine(y))[x] == background)
                continue;
            int w = 0;
            int h = 0;
            growRegion(work, y, x, background, &w, &h);
            if (w < minWidth || h < minHeight)
                continue;
            const QRect cut(x + border, y + border, w - 2 * border, h - 2 * border);
            auto item = LiSharedLegendItem::create(LiSharedImage::create(work.copy(cut)), number);
            item->rect = cut;
            result.insert(number, item);
            ++number;
            for (int yy = y; yy < y + h; ++yy) {
                QRgb *line = reinterpret_cast<QRgb *>(work.scanLine(yy));
                std::fill(line + x, line + x + w, background);
            }
        }
    }
    return result;
}

void LiClassifier::prepareLegend(const LiLegend &legend) const
{
    for (const LiSharedLegendItem &item : legend) {
        item->computeHistogram();
        item->computeProfile(m_parameters);
    }
    assignColours(legend);
}

void LiClassifier::assignColours(const LiLegend &legend)
{
    const QStringList &names = paletteNames();
    int i = 0;
    for (const LiSharedLegendItem &item : legend) {
        item->colour = QColor::fromString(names.at(i % names.size())).rgba() | 0xFF000000u;
        ++i;
    }
}

void LiClassifier::markSeparatorRows(const QImage &track, LiRowClasses &rowClasses) const
{
    const int width = track.width();
    const QRgb separator = m_parameters.separatorColour;
    for (int y = 0; y < track.height() && y < rowClasses.size(); ++y) {
        const QRgb *row = reinterpret_cast<const QRgb *>(track.constScanLine(y));
        if (std::all_of(row, row + width, [separator](QRgb p) { return p == separator; }))
            rowClasses[y] = -2;
    }
}

LiSegmentList LiClassifier::buildSegments(const LiSharedImage &track, const LiRowClasses &rowClasses,
                                          const LiLegend &legend)
{
    LiSegmentList segments;
    const int rows = int(rowClasses.size());
    int y = 0;
    while (y < rows) {
        if (rowClasses.at(y) != -1) {
            ++y;
            continue;
        }
        int last = y;
        while (last + 1 < rows && rowClasses.at(last + 1) == -1)
            ++last;
        auto segment = LiSharedSegment::create(track, y, last);
        segment->findCandidates(legend);
        segments.append(segment);
        y = last + 1;
    }
    return segments;
}

void LiClassifier::bridgeSeparatorRows(LiRowClasses &rowClasses)
{
    for (int k = 1; k + 1 < rowClasses.size(); ++k) {
        if (rowClasses.at(k) == -2 && rowClasses.at(k - 1) == rowClasses.at(k + 1) && rowClasses.at(k - 1) >= 0)
            rowClasses[k] = rowClasses.at(k - 1);
    }
}

void LiClassifier::classify(const LiSharedImage &track, const LiLegend &legend, QtBusyProgressBar *progress,
                            LiRowClasses *rowClasses, LiSegmentList *segments, LiSearchStats *stats) const
{
    LiRowClasses classes;
    LiSegmentList list;
    if (track && !track->isNull()) {
        // One conversion, so that every pass reads rows of 32-bit pixels.
        const LiSharedImage picture = (track->format() == QImage::Format_ARGB32
                                       || track->format() == QImage::Format_RGB32)
            ? track
            : LiSharedImage::create(track->convertToFormat(QImage::Format_ARGB32));
        classes.fill(-1, picture->height());
        markSeparatorRows(*picture, classes);
        list = buildSegments(picture, classes, legend);
        const bool ranged = progress && progress->startRange(tr("Classificando"), 0, int(list.size()));
        for (int i = 0; i < list.size(); ++i) {
            if (ranged)
                progress->setValue(i);
            if (luaAllowEventProcessing())
                QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            LiSegment &segment = *list.at(i);
            const int number = segment.classify(m_parameters, stats);
            if (number != -1)
                std::fill(classes.begin() + segment.firstRow, classes.begin() + segment.lastRow + 1, number);
        }
        if (ranged) {
            progress->setValue(int(list.size()));
            progress->stopRange();
        }
        bridgeSeparatorRows(classes);
    }
    if (rowClasses)
        *rowClasses = classes;
    if (segments)
        *segments = list;
}

QImage LiClassifier::patternImage(LithologyManagerBase *catalogue, int lithologyId)
{
    if (!catalogue || !catalogue->lithologyMap().contains(lithologyId))
        return QImage();
    const LithologyPattern *pattern = catalogue->pattern(catalogue->lithology(lithologyId).patternName());
    return pattern ? pattern->image() : QImage();
}

QImage LiClassifier::drawClassification(const LiSharedImage &track, const LiSegmentList &segments,
                                        const LiRowClasses &rowClasses, const LiLegend &legend,
                                        LithologyManagerBase *catalogue, QString *message)
{
    const int width = track ? track->width() : 0;
    const int height = track ? track->height() : 0;
    QImage picture(width + 110, height + 20, QImage::Format_RGB32);
    if (picture.isNull()) {
        if (message)
            *message = tr("Erro criando imagem classificada.\n");
        return QImage();
    }
    picture.fill(Qt::white);
    QPainter painter(&picture);
    if (track && !track->isNull())
        painter.drawImage(10, 10, *track);
    for (const LiSharedSegment &segment : segments)
        painter.drawText(QPoint(width + 20, (segment->firstRow + segment->lastRow) / 2 + 14),
                         QString::number(segment->number));
    // One pen per class, made once: a track has many rows and few classes.
    QMap<int, QPen> pens;
    auto penOf = [&](int c) -> const QPen & {
        auto found = pens.find(c);
        if (found != pens.end())
            return found.value();
        QPen pen;
        const auto item = legend.find(c);
        if (item != legend.end() && item.value()) {
            const QImage pattern = item.value()->lithologyId == -1 ? QImage()
                                                                    : patternImage(catalogue, item.value()->lithologyId);
            if (pattern.isNull())
                pen = QPen(QColor::fromRgba(item.value()->colour));
            else
                pen = QPen(QBrush(pattern), 1, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin);
        } else if (c == -1) {
            pen = QPen(QColor(0, 0, 0));
        } else if (c == -2) {
            pen = QPen(QColor(255, 255, 255));
        }
        return pens.insert(c, pen).value();
    };
    for (int y = 0; y < rowClasses.size(); ++y) {
        painter.setPen(penOf(rowClasses.at(y)));
        painter.drawRect(width + 40, y + 10, 9, 1);
    }
    const QPen red(QColor(255, 0, 0));
    const QPen blue(QColor(0, 0, 255));
    for (const LiSharedSegment &segment : segments) {
        painter.setPen(red);
        painter.drawLine(width + 50, segment->firstRow + 10, width + 58, segment->firstRow + 10);
        painter.setPen(blue);
        painter.drawLine(width + 50, segment->lastRow + 10, width + 58, segment->lastRow + 10);
        if (segment->candidates.size() > 1) {
            QStringList numbers;
            for (const LiSharedLegendItem &candidate : segment->candidates)
                numbers.append(QString::number(candidate->number));
            painter.drawText(QPoint(width + 60, (segment->firstRow + segment->lastRow) / 2 + 14),
                             numbers.join(QLatin1Char(',')));
        }
    }
    painter.end();
    return picture;
}
