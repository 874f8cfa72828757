/*
 * Shares one progress bar and label among nested operations. Two kinds of display exist, busy (no
 * known length) and ranged, and m_count holds the depth of the one that is open while m_busy tells
 * its kind. Calls of the other kind are refused until the count is back to zero, so each
 * successful start or startRange needs its own stop or stopRange. Either widget may be null.
 */
#include "qtBusyProgressBar.h"

#include <QLabel>
#include <QProgressBar>

QtBusyProgressBar::QtBusyProgressBar(QProgressBar *bar, QLabel *label, QObject *parent)
    : QObject(parent), m_bar(bar), m_label(label)
{
    // The short delay bridges operations that follow each other closely: a start within 100 ms
    // cancels the pending hide, and the bar stays on screen without flickering.
    m_hideTimer.setSingleShot(true);
    m_hideTimer.setInterval(100);
    if (m_bar)
        connect(&m_hideTimer, &QTimer::timeout, m_bar, &QWidget::hide);
    if (m_label)
        connect(&m_hideTimer, &QTimer::timeout, m_label, &QWidget::hide);
}

QtBusyProgressBar::~QtBusyProgressBar() = default;

int QtBusyProgressBar::count() const
{
    return m_count;
}

bool QtBusyProgressBar::isBusy() const
{
    return m_busy;
}

bool QtBusyProgressBar::start(const QString &text)
{
    if (m_count > 0 && !m_busy)
        return false;
    // Only the outermost start touches the widgets; a nested one just raises the count, and its
    // text is not shown.
    const bool first = m_count == 0;
    ++m_count;
    m_busy = true;
    if (first) {
        m_hideTimer.stop();
        if (m_bar) {
            // A range of 0 to 0 is how QProgressBar is told to show its moving busy indicator.
            m_bar->setRange(0, 0);
            m_bar->setValue(0);
            m_bar->show();
        }
        if (m_label) {
            if (m_label->isVisible() && m_label->text() != text)
                m_label->hide();
            m_label->setText(text);
            m_label->show();
        }
    }
    return true;
}

void QtBusyProgressBar::stop()
{
    // An unmatched stop must not drive the count below zero: the window closes only at zero.
    if (m_count == 0 || !m_busy)
        return;
    if (--m_count == 0)
        m_hideTimer.start();
}

bool QtBusyProgressBar::startRange(const QString &text, int minimum, int maximum)
{
    if (m_count > 0 && m_busy)
        return false;
    const bool first = m_count == 0;
    ++m_count;
    m_busy = false;
    if (first) {
        m_hideTimer.stop();
        if (m_bar) {
            m_bar->setRange(minimum, maximum);
            m_bar->setValue(minimum);
            m_bar->show();
        }
        if (m_label) {
            m_label->setText(text);
            m_label->show();
        }
    }
    return true;
}

void QtBusyProgressBar::stopRange()
{
    if (m_count == 0 || m_busy)
        return;
    // Unlike stop, the last stopRange hides the widgets at once, without the timer.
    if (--m_count == 0) {
        if (m_bar)
            m_bar->hide();
        if (m_label)
            m_label->hide();
    }
}

void QtBusyProgressBar::setValue(int val)
{
    if (m_count > 0 && !m_busy && m_bar)
        m_bar->setValue(val);
}

// Keeps the bar only if start succeeded, so the destructor never stops a display this guard did
// not open.
QtBusyProgressGuard::QtBusyProgressGuard(QtBusyProgressBar *bar, const QString &text)
    : m_bar(bar && bar->start(text) ? bar : nullptr)
{
}

QtBusyProgressGuard::~QtBusyProgressGuard()
{
    if (m_bar)
        m_bar->stop();
}
