#pragma once

#include <QPoint>
#include <QTest>
#include <QWidget>

// The two forms of a band drawn with a two-point tool ("Zoom Vertical"): a drag from one point
// to the other, or a click on each.
inline void zornaTestDrawBand(QWidget *canvas, const QPoint &from, const QPoint &to, bool drag)
{
    if (drag) {
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(canvas, (from + to) / 2);
        QTest::mouseMove(canvas, to);
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, to);
    } else {
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, from);
        QTest::mouseMove(canvas, to);
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, to);
    }
}
