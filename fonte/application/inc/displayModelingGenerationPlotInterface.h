#ifndef DISPLAYMODELINGGENERATIONPLOTINTERFACE_H
#define DISPLAYMODELINGGENERATIONPLOTINTERFACE_H

#include "zornaappExport.h"

#include "displayModelingInterface.h"

#include <QList>
#include <QPointer>
#include <QStringList>

#include <functional>

class DisplayOrgClipboardManager;
class DisplayViewerModelingSharedPlotWidget;

// The generation plot display kind ("GenerationPlotDisplay"): a model group and the names of its
// curves as a plot of the generation against age, on a fixed 0-100 vertical scale. The plots made
// after the generation page template are linked (one tool in all), as many as the page has
// displays but at most three: the ratio, its derivative and the cross plot of one against the other.
class ZORNAAPP_EXPORT DisplayModelingGenerationPlotInterface : public DisplayModelingKind
{
public:
    // Builds the viewer: project, the organiser's clipboard manager, title, model name, group,
    // curve names, the plots it links with, the saved attributes, the parent.
    using ViewerFactory = std::function<DisplayViewerModelingSharedPlotWidget *(
        Project *, DisplayOrgClipboardManager *, const QString &, const QString &, const PdmSharedCurveGroup &,
        const QStringList &, const QList<DisplayViewerModelingSharedPlotWidget *> &, const QVariantMap &,
        QWidget *)>;

    explicit DisplayModelingGenerationPlotInterface(DisplayOrgManager *owner);

    // The generation viewer by default; a null factory restores it.
    static void setViewerFactory(ViewerFactory factory);
    static ViewerFactory defaultViewerFactory();

    // The link state the generation page template sets and the next plots consume.
    static int linkCount();
    static void setLinkCount(int count);
    static QList<DisplayViewerModelingSharedPlotWidget *> linkList();
    // Drops the pending link (a page template is made, so no later plot links to its plots).
    static void resetLinks();

    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &attributes) override;
    QVariantList data(QWidget *widget, bool withState) override;
    QVariantMap stateAttributes(QWidget *widget) override;
};

#endif
