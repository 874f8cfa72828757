// sg_canvas: the cross plot on the toolkit's canvas widget, with the zoom task, the locator, the
// tip task and the selector on its task manager. --replay FILE sends the file's events to the
// widget as Qt events, one step per line, and prints the axis limits after each step;
// --screenshot OUT.png saves the widget afterwards; --hold SECONDS keeps the window open (for a
// screenshot of the screen).
//
// Event lines (widget pixels, rows downwards; modifiers shift, ctrl, alt at the end):
//   mode NAME|NUMBER        none tip locator zoom_in zoom_out pan full_extent zoom_previous
//                           zoom_next select
//   press X Y [right|middle] / release X Y [right|middle] / move X Y
//   drag X1 Y1 X2 Y2        press, four moves, release with the left button
//   wheel X Y DELTA         one wheel event (120 is one step)
//   key escape|delete|c|CODE
#include "sgCanvasWidget.h"
#include "sgInteractionMode.h"
#include "sgtCrossPlotFixture.h"
#include "sgtLocatorTask.h"
#include "sgtSelectorTask.h"
#include "sgtTaskManagerBase.h"
#include "sgtTipTask.h"
#include "sgtZoomTask.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTextStream>
#include <QTimer>
#include <QWheelEvent>

#include <clocale>
#include <cstdio>
#include <map>

namespace {

// Known words win; anything else is read as a decimal number, so a mode without a name here can
// still be set. When the word is neither, toInt sets ok to false and the result is 0.
int modeNumber(const QString &word, bool *ok)
{
    static const std::map<QString, int> names{
        {"none", Sg::IM_NONE}, {"tip", Sg::IM_TIP}, {"locator", Sg::IM_LOCATOR},
        {"zoom_in", Sg::IM_ZOOM_IN}, {"zoom_out", Sg::IM_ZOOM_OUT}, {"pan", Sg::IM_PAN},
        {"full_extent", Sg::IM_FULL_EXTENT}, {"zoom_previous", Sg::IM_ZOOM_PREVIOUS},
        {"zoom_next", Sg::IM_ZOOM_NEXT}, {"select", Sg::IM_SELECT}};
    auto it = names.find(word);
    if (it != names.end()) {
        *ok = true;
        return it->second;
    }
    return word.toInt(ok);
}

// Same contract as modeNumber: ok tells a failed read from a code of 0. Numbers are decimal, so 67
// gives the same key as c, while 0x43 is refused.
int keyCode(const QString &word, bool *ok)
{
    *ok = true;
    if (word == "escape")
        return Qt::Key_Escape;
    if (word == "delete")
        return Qt::Key_Delete;
    if (word == "c")
        return Qt::Key_C;
    return word.toInt(ok);
}

// Turns one line of words into events for the canvas. The three pointers are borrowed from main
// and must outlive it; mods holds the modifiers of the line being run and goes into the events it
// sends.
struct Replayer
{
    SgCanvasWidget *canvas;
    SgtTaskManagerBase *manager;
    SgtCrossPlotFixture *scene;
    Qt::KeyboardModifiers mods;

    // sendEvent delivers synchronously and takes no ownership, so the event can live on the stack
    // and the widget has handled it when this returns.
    void mouse(QEvent::Type type, int x, int y, Qt::MouseButton button)
    {
        const QPointF p(x, y);
        // A release reports no button as held, because Qt's buttons() leaves out the one that
        // caused it; a press counts its own button as down.
        const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
        QMouseEvent e(type, p, canvas->mapToGlobal(p), button, held, mods);
        QApplication::sendEvent(canvas, &e);
    }
    // False with a message for a line it cannot read.
    bool step(const QStringList &w, QString *message)
    {
        // Cleared for each line, so a modifier does not carry over to the next step.
        mods = Qt::NoModifier;
        QStringList words = w;
        // Modifiers are taken from the end only, in any order. "press 10 20 right shift" leaves
        // "press 10 20 right" with Shift set; a shift placed before the numbers would stay and
        // fail as not a number.
        while (!words.isEmpty() && (words.last() == "shift" || words.last() == "ctrl" || words.last() == "alt")) {
            const QString m = words.takeLast();
            mods |= m == "shift" ? Qt::ShiftModifier : m == "ctrl" ? Qt::ControlModifier : Qt::AltModifier;
        }
        // value gives an empty string when the line holds only modifiers, where indexing would be
        // out of range; the line then ends as an unknown event.
        const QString op = words.value(0);
        std::vector<int> n;
        bool ok = true;
        for (int i = 1; i < words.size() && ok; ++i) {
            if (words[i] == "right" || words[i] == "middle")
                continue;
            // The argument of mode and key may be a name, so it is left for modeNumber or keyCode
            // instead of being read as a coordinate.
            if (op == "mode" || op == "key")
                break;
            n.push_back(words[i].toInt(&ok));
        }
        const Qt::MouseButton button = words.contains("right") ? Qt::RightButton
            : words.contains("middle")                         ? Qt::MiddleButton
                                                               : Qt::LeftButton;
        if (!ok) {
            *message = "not a number";
        } else if (op == "mode" && words.size() == 2) {
            const int mode = modeNumber(words[1], &ok);
            if (ok)
                manager->setInteraction(mode);
            else
                *message = "unknown mode";
        } else if ((op == "press" || op == "release" || op == "move") && n.size() == 2) {
            // A plain move carries no button, so it acts as hovering; drag is the line that sends
            // moves with the left button down.
            mouse(op == "press" ? QEvent::MouseButtonPress
                  : op == "release" ? QEvent::MouseButtonRelease
                                    : QEvent::MouseMove,
                  n[0], n[1], op == "move" ? Qt::NoButton : button);
        } else if (op == "drag" && n.size() == 4) {
            mouse(QEvent::MouseButtonPress, n[0], n[1], Qt::LeftButton);
            // Multiplying before dividing keeps the integer steps even and makes the last move
            // land on the end point: from 10 to 50 the moves are at 20, 30, 40 and 50.
            for (int i = 1; i <= 4; ++i)
                mouse(QEvent::MouseMove, n[0] + (n[2] - n[0]) * i / 4, n[1] + (n[3] - n[1]) * i / 4, Qt::LeftButton);
            mouse(QEvent::MouseButtonRelease, n[2], n[3], Qt::LeftButton);
        } else if (op == "wheel" && n.size() == 3) {
            const QPointF p(n[0], n[1]);
            QWheelEvent e(p, canvas->mapToGlobal(p), QPoint(), QPoint(0, n[2]), Qt::NoButton, mods,
                          Qt::NoScrollPhase, false);
            QApplication::sendEvent(canvas, &e);
        } else if (op == "key" && words.size() == 2) {
            const int code = keyCode(words[1], &ok);
            if (!ok) {
                *message = "unknown key";
            } else {
                QKeyEvent e(QEvent::KeyPress, code, mods);
                QApplication::sendEvent(canvas, &e);
            }
        } else {
            *message = "unknown event";
        }
        // Runs what the step has queued, such as repaints, before the caller prints the limits.
        QCoreApplication::processEvents();
        // An empty message is the success flag, so the caller must pass in an empty string for
        // each line.
        return message->isEmpty();
    }
    void printLimits(int number, const QString &line) const
    {
        double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
        scene->x->limits(&x1, &x2);
        scene->y->limits(&y1, &y2);
        std::printf("%2d %-28s x %.6g .. %.6g   y %.6g .. %.6g   mode %d\n", number, qPrintable(line), x1, x2,
                    y1, y2, manager->currentInteraction());
        // Flushed each time so that the steps done so far are out before an error goes to stderr.
        std::fflush(stdout);
    }
};

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    // QApplication sets the locale from the environment on Unix, so this must come after it;
    // otherwise printf could write 0,35 for 0.35.
    std::setlocale(LC_NUMERIC, "C");
    QCommandLineParser parser;
    parser.setApplicationDescription("The cross plot on the canvas widget, driven by a file of events.");
    parser.addHelpOption();
    const QCommandLineOption replay("replay", "File of events to replay.", "file");
    const QCommandLineOption screenshot("screenshot", "PNG file of the widget after the replay.", "file");
    const QCommandLineOption hold("hold", "Seconds to keep the window open after the replay.", "seconds");
    const QCommandLineOption points("points", "Number of points (10000).", "n", "10000");
    parser.addOption(replay);
    parser.addOption(screenshot);
    parser.addOption(hold);
    parser.addOption(points);
    parser.process(app);

    SgCanvasWidget canvas;
    canvas.setWindowTitle("sg_canvas");
    canvas.resize(640, 480);
    SgtCrossPlotFixture scene(&canvas, parser.value(points).toInt());
    auto *manager = new SgtTaskManagerBase(scene.graphic.get());
    SgPainter *painter = scene.graphic->painter();
    manager->setTask(Sg::IM_ZOOM_IN, new SgtZoomTask(scene.graphic.get(), painter));
    manager->setTask(Sg::IM_LOCATOR, new SgtLocatorTask(scene.graphic.get(), painter));
    manager->setTask(Sg::IM_TIP, new SgtTipTask(scene.graphic.get(), painter));
    manager->setTask(Sg::IM_SELECT, new SgtSelectorTask(scene.graphic.get(), painter));
    scene.graphic->setTaskManager(manager);
    canvas.setGraphic(scene.graphic.get());
    canvas.show();
    // The first paint lays the graphic out.
    canvas.repaint();
    QCoreApplication::processEvents();

    Replayer replayer{&canvas, manager, &scene, Qt::NoModifier};
    replayer.printLimits(0, "start");
    if (parser.isSet(replay)) {
        QFile file(parser.value(replay));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "sg_canvas: cannot read %s\n", qPrintable(file.fileName()));
            return 1;
        }
        QTextStream in(&file);
        int number = 0;
        int lineNumber = 0;
        while (!in.atEnd()) {
            // Text after # is dropped and runs of blanks become one space, so split gives no empty
            // words.
            const QString line = in.readLine().section('#', 0, 0).simplified();
            // Counts blank and comment lines too, to match the file in error messages, while
            // number counts only the steps done.
            ++lineNumber;
            if (line.isEmpty())
                continue;
            QString message;
            if (!replayer.step(line.split(' '), &message)) {
                std::fprintf(stderr, "sg_canvas: %s:%d: %s: %s\n", qPrintable(file.fileName()), lineNumber,
                             qPrintable(message), qPrintable(line));
                return 1;
            }
            replayer.printLimits(++number, line);
        }
    }
    if (parser.isSet(screenshot) && !canvas.grab().save(parser.value(screenshot), "PNG")) {
        std::fprintf(stderr, "sg_canvas: cannot write %s\n", qPrintable(parser.value(screenshot)));
        return 1;
    }
    if (!parser.isSet(hold))
        return 0;
    // Fractions count: 2.5 keeps the window for 2500 ms. The event loop is entered only for this
    // option.
    QTimer::singleShot(int(parser.value(hold).toDouble() * 1000), &app, &QCoreApplication::quit);
    return app.exec();
}
