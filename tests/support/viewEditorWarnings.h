#ifndef VIEWEDITORWARNINGS_H
#define VIEWEDITORWARNINGS_H

// Records, for its life, Qt's warnings that an item view was handed an editor it no longer
// holds ("commitData called with an editor that does not belong to this view" and the like).

#include <QString>
#include <QStringList>
#include <QtGlobal>

class ViewEditorWarnings
{
public:
    ViewEditorWarnings() : m_previous(qInstallMessageHandler(&ViewEditorWarnings::record)) { texts().clear(); }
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
    static void record(QtMsgType type, const QMessageLogContext &, const QString &text)
    {
        if (type == QtWarningMsg && text.contains(QStringLiteral("editor that does not belong to this view")))
            texts() << text;
    }

    QtMessageHandler m_previous;
};

#endif
