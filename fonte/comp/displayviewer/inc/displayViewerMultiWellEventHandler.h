#ifndef DISPLAYVIEWERMULTIWELLEVENTHANDLER_H
#define DISPLAYVIEWERMULTIWELLEVENTHANDLER_H

#include "displayviewerExport.h"

#include <QObject>
#include <QSharedPointer>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QWeakPointer>

#include <map>
#include <memory>

class DisplayViewerMultiWellSelectionHandler;
class PdmvMultiWellDisplay;

// Where the multi-well viewer passes the events of the linked displays of its page and their
// disconnections: each event goes by its name to the handler of that selection, and the display
// is redrawn when the handler changed it. Names without a handler change nothing.
class DISPLAYVIEWER_EXPORT DisplayViewerMultiWellEventHandler : public QObject
{
    Q_OBJECT

public:
    explicit DisplayViewerMultiWellEventHandler(QObject *parent = nullptr);
    ~DisplayViewerMultiWellEventHandler() override;

    // The names routed: "DepthSelected", "DataSelected" and "VisibleData".
    static QStringList eventNames();
    // Takes the handler of one of those names, in place of the one it had (which is deleted), and
    // gives it the display; false (the handler deleted) for any other name.
    bool setSelectionHandler(const QString &eventName, std::unique_ptr<DisplayViewerMultiWellSelectionHandler> handler);
    DisplayViewerMultiWellSelectionHandler *selectionHandler(const QString &eventName) const;

    // Kept weakly and given to every handler.
    void setDisplay(const QSharedPointer<PdmvMultiWellDisplay> &display);
    QSharedPointer<PdmvMultiWellDisplay> display() const { return m_display.toStrongRef(); }

    void remoteDisplayEvent(const QString &eventName, const QVariantMap &eventData, int source);
    // Every handler hears of it.
    void remoteDisplayDisconnected(int source);
    // The bands again over the tracks as they are now: after a track of this type (0 depth,
    // 1 log...) was inserted the data selections, and for a depth track the depth selection too;
    // after tracks were removed, moved or reconfigured every selection.
    void trackInserted(int type);
    void tracksChanged();

signals:
    void displayChanged();

private:
    void redraw();
    void updateHandlers(const QStringList &eventNames);

    QWeakPointer<PdmvMultiWellDisplay> m_display;
    std::map<QString, std::unique_ptr<DisplayViewerMultiWellSelectionHandler>> m_handlers;
};

#endif
