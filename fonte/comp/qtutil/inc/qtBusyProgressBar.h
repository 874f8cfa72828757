#ifndef QTBUSYPROGRESSBAR_H
#define QTBUSYPROGRESSBAR_H

#include "qtutilExport.h"

#include <QObject>
#include <QString>
#include <QTimer>

class QLabel;
class QProgressBar;

// Drives a status-bar progress bar (and its label) for long operations on the GUI thread.
// Nested operations share one display: a busy indicator or a ranged progress, never both.
class QTUTIL_EXPORT QtBusyProgressBar : public QObject
{
    Q_OBJECT

public:
    QtBusyProgressBar(QProgressBar *bar, QLabel *label, QObject *parent = nullptr);
    ~QtBusyProgressBar() override;

    // False (nothing changes) while a ranged progress runs.
    bool start(const QString &text);
    void stop();
    // False (nothing changes) while a busy indicator runs.
    bool startRange(const QString &text, int minimum, int maximum);
    void stopRange();

    // Nesting depth of the running progress; 0 when idle.
    int count() const;
    bool isBusy() const;

public slots:
    void setValue(int val);

private:
    QProgressBar *m_bar;
    QLabel *m_label;
    QTimer m_hideTimer;
    int m_count = 0;
    bool m_busy = false;
};

// Runs a busy indicator for the lifetime of the scope; a null bar does nothing.
class QTUTIL_EXPORT QtBusyProgressGuard
{
public:
    QtBusyProgressGuard(QtBusyProgressBar *bar, const QString &text);
    ~QtBusyProgressGuard();
    QtBusyProgressGuard(const QtBusyProgressGuard &) = delete;
    QtBusyProgressGuard &operator=(const QtBusyProgressGuard &) = delete;

private:
    // Null also when the start was refused, so that the end stops nothing it did not start.
    QtBusyProgressBar *m_bar;
};

#endif
