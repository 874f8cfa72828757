#ifndef WINDOWSTATEWARNINGS_H
#define WINDOWSTATEWARNINGS_H

// The warnings Qt prints while a main window that shows a viewer's tool bar writes its state (the
// program writes it with every change of its pages): a tool bar without an object name is told
// on the terminal each time.

#include <QMainWindow>
#include <QStringList>
#include <QToolBar>

inline QStringList &windowStateWarningsSeen()
{
    static QStringList seen;
    return seen;
}

inline QStringList windowStateWarnings(QToolBar *bar)
{
    QMainWindow window;
    QWidget *parent = bar->parentWidget();
    window.addToolBar(bar);
    windowStateWarningsSeen().clear();
    const QtMessageHandler previous = qInstallMessageHandler(
        [](QtMsgType type, const QMessageLogContext &, const QString &text) {
            if (type == QtWarningMsg)
                windowStateWarningsSeen() << text;
        });
    window.saveState();
    qInstallMessageHandler(previous);
    window.removeToolBar(bar);
    bar->setParent(parent);
    return windowStateWarningsSeen();
}

#endif
