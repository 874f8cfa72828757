// "Projeção e Datum" opened over PROJ's full EPSG lists (the first opening reads them), and each
// keystroke of a filter over the projected systems. Figures in milliseconds.
#include "benchTiming.h"
#include "projectionDlg.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableView>

#include <algorithm>
#include <cstdio>

// Opens the dialog once for the cold figure, then ten times for the warm one, and finally keeps
// one open while a filter text is typed into it. Events are processed inside each measurement, so
// the work queued by showing or filtering is counted.
int main(int argc, char **argv)
{
    // Qt picks its platform while the application object is constructed, so this has to come
    // first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QElapsedTimer timer;
    timer.start();
    {
        ProjectionDlg first(nullptr, {}, 1);
        first.show();
        app.processEvents();
    }
    // Read after the block has closed, so destroying the dialog is included, as it is in the later
    // openings.
    const double firstOpen = timer.nsecsElapsed() / 1e6;
    const double open = benchBestOf(10, [&] {
        ProjectionDlg dialog(nullptr, {}, 1);
        dialog.show();
        app.processEvents();
    }) / 1e6;
    ProjectionDlg dialog(nullptr, {}, 1);
    dialog.autoRdb->setChecked(true);
    dialog.show();
    app.processEvents();
    // Counted before anything is typed, to set against the rows left at the end.
    const int rows = dialog.projectionEPSGTable->model()->rowCount();
    double worstKey = 0;
    const QString typed = QStringLiteral("zone 23");
    for (int round = 0; round < 5; ++round) {
        dialog.projNameLed->clear();
        // Emptying the filter is settled here, outside the timing of the first key.
        app.processEvents();
        for (int i = 1; i <= typed.size(); ++i) {
            QElapsedTimer key;
            key.start();
            // The text grows as if typed: "z", "zo", up to all 7 characters, which makes 35 timed
            // keystrokes over the five rounds.
            dialog.projNameLed->setText(typed.left(i));
            app.processEvents();
            worstKey = std::max(worstKey, key.nsecsElapsed() / 1e6);
        }
    }
    std::printf("projection dialog: first opening (lists read) %.2f ms, later openings best of 10 %.2f ms; "
                "%d projected systems, worst filter keystroke of \"zone 23\" typed 5 times %.2f ms (%d rows left)\n",
                firstOpen, open, rows, worstKey, dialog.projectionEPSGTable->model()->rowCount());
    return 0;
}
