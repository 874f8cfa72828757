#ifndef VIEWEDITORWARNINGS_H
#define VIEWEDITORWARNINGS_H

// Records, for its life, Qt's warnings that an item view was handed an editor it no longer
// holds ("commitData called with an editor that does not belong to this view" and the like), or
// the warnings holding any of the given texts (a painter left active, a recursive repaint).

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <utility>

class ViewEditorWarnings
{
public:
    explicit ViewEditorWarnings(const QStringList &parts = {QStringLiteral("editor that does not belong to this view")})
        : m_previous(qInstallMessageHandler(&ViewEditorWarnings::record))
    {
        texts().clear();
        watched() = parts;
    }
    ~ViewEditorWarnings() { qInstallMessageHandler(m_previous); }
    ViewEditorWarnings(const ViewEditorWarnings &) = delete;
    ViewEditorWarnings &operator=(const ViewEditorWarnings &) = delete;

    QStringList warnings() const { return texts(); }

private:
    static QStringList &texts()
    {
        static QStringList recorded;
        return recorded;
    }
    static QStringList &watched()
    {
        static QStringList parts;
        return parts;
    }
    static void record(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (type != QtWarningMsg)
            return;
        for (const QString &part : std::as_const(watched())) {
            if (text.contains(part)) {
                texts() << text;
                return;
            }
        }
    }

    QtMessageHandler m_previous;
};

#endif
