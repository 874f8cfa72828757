// The program's application object paints with the event switch off: a paint that reaches code
// which lets Qt process pending events (a lazy load's busy bar, a script's count hook) must not
// paint the window again under its open painter. Exit 0 when every paint saw the switch off, the
// switch is on again between paints, and Qt warned of no painter left open or nested repaint.
#include "applicationBody.h"
#include "luaEventSwitch.h"

#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <cstdio>

namespace {

int g_warnings = 0;

void countPaintWarnings(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (message.contains(QLatin1String("active painter")) || message.contains(QLatin1String("Recursive repaint")))
        ++g_warnings;
    std::fprintf(stderr, "%s\n", qPrintable(message));
}

// Paints, then asks for pending events as the database's loads do, with a sibling's update waiting.
class LoadingCell : public QWidget
{
public:
    QWidget *sibling = nullptr;
    int paints = 0;
    int paintsWithEventsOn = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++paints;
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        if (luaAllowEventProcessing())
            ++paintsWithEventsOn;
        if (sibling)
            sibling->update();
        luaProcessPendingEvents();
        painter.drawText(rect(), QStringLiteral("Poço 1"));
    }
};

} // namespace

int main(int argc, char **argv)
{
    ZornaApplication application(argc, argv);
    qInstallMessageHandler(countPaintWarnings);
    QWidget window;
    window.resize(200, 100);
    auto *cell = new LoadingCell;
    cell->setParent(&window);
    cell->setGeometry(0, 0, 100, 100);
    auto *sibling = new QWidget(&window);
    sibling->setGeometry(100, 0, 100, 100);
    cell->sibling = sibling;
    window.show();
    bool onBetween = true;
    QTimer::singleShot(0, &application, [&] {
        for (int i = 0; i < 3; ++i) {
            cell->repaint();
            onBetween = onBetween && luaAllowEventProcessing();
        }
        cell->update();
        QTimer::singleShot(50, &application, [] { QCoreApplication::quit(); });
    });
    QCoreApplication::exec();
    std::printf("paints: %d, with events on: %d, switch on between paints: %d, warnings: %d\n", cell->paints,
                cell->paintsWithEventsOn, int(onBetween), g_warnings);
    std::fflush(stdout);
    return cell->paints > 0 && cell->paintsWithEventsOn == 0 && onBetween && g_warnings == 0 ? 0 : 1;
}
