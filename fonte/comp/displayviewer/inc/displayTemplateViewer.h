#ifndef DISPLAYTEMPLATEVIEWER_H
#define DISPLAYTEMPLATEVIEWER_H

#include <QObject>
#include <QSet>
#include <QString>

class QWidget;

// What saving a display as a template needs of a viewer: its widget and its display's template
// writer, and for a multi-well display the base well's column. The viewers implement it (with
// Q_INTERFACES) and are the source of the save action's data.
class DisplayTemplateViewer
{
public:
    virtual ~DisplayTemplateViewer() = default;

    // The viewer widget: parent of the dialog and source of the screen thumbnail.
    virtual QWidget *templateViewerWidget() = 0;
    // Writes the template file; false when it was not written.
    virtual bool saveTemplate(const QString &name, const QString &path, const QString &description,
                              const QString &thumbnailTag, const QSet<QString> &groups) = 0;
    // Multi-well displays, after saveTemplate: the drawing widget and the base well's column in
    // its device pixels, y upwards from the bottom row (left and right guidelines, bottom and
    // top margin guidelines). False when there is no such column.
    virtual bool templateBaseColumn(QWidget **drawing, int *left, int *right, int *bottom, int *top)
    {
        Q_UNUSED(drawing);
        Q_UNUSED(left);
        Q_UNUSED(right);
        Q_UNUSED(bottom);
        Q_UNUSED(top);
        return false;
    }
};

Q_DECLARE_INTERFACE(DisplayTemplateViewer, "zorna.DisplayTemplateViewer")

#endif
