#ifndef PDMVAXEMARKERPAGE_H
#define PDMVAXEMARKERPAGE_H

#include "pdmvguiExport.h"

#include <QList>
#include <QWidget>

#include <functional>

class PdmvAxeMarkerList;

// The page of axis markers that the chart configuration dialog may carry. The charts provide
// the page; the dialog knows it only through this interface and asks the installed factory for
// one. Without a factory there is no marker page.
class PDMVGUI_EXPORT PdmvAxeMarkerPage : public QWidget
{
    Q_OBJECT

public:
    explicit PdmvAxeMarkerPage(QWidget *parent = nullptr);
    ~PdmvAxeMarkerPage() override;

    // False after the page has shown its own warning.
    virtual bool checkMarkers() = 0;
    // Writes the page's markers into the marker lists it was made with.
    virtual void applyMarkers() = 0;

    typedef std::function<PdmvAxeMarkerPage *(const QList<PdmvAxeMarkerList *> &lists, QObject *object,
                                              bool flag, QWidget *parent)>
        Factory;
    // The charts install their page here; an empty factory removes it.
    static void setFactory(const Factory &factory);
    // Null when no factory is installed or it makes no page.
    static PdmvAxeMarkerPage *create(const QList<PdmvAxeMarkerList *> &lists, QObject *object, bool flag,
                                     QWidget *parent);

signals:
    void markerChanged();
};

#endif
