#ifndef DISPLAYVIEWERWELLWIDGET_H
#define DISPLAYVIEWERWELLWIDGET_H

#include "displayViewerWidget.h"
#include "displayTemplateViewer.h"

#include "pdm.h"

#include <QList>
#include <QSharedPointer>
#include <QString>
#include <QVariantMap>

#include <memory>

class LithologyManager;
class PdmDataManager;
class PdmMarkerManager;
class PdmfmImageManager;
class PdmvCanvas;
class PdmvGraphic;
class PdmvWellDisplay;
class QAction;
class QtBusyProgressBar;

// The viewer of one well's log display. The display is built in the constructor from the saved
// state, the template or the well and its curves; when that fails the viewer keeps no display,
// shows why, and its tool bar and menu are disabled.
class DISPLAYVIEWER_EXPORT DisplayViewerWellWidget : public DisplayViewerWidget, public DisplayTemplateViewer
{
    Q_OBJECT
    Q_INTERFACES(DisplayTemplateViewer)

public:
    DisplayViewerWellWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                            PdmMarkerManager *markerManager, PdmfmImageManager *imageManager,
                            LithologyManager *lithologyManager, const QString &templateName,
                            const PdmSharedWell &well, const QList<PdmSharedCurve> &curves,
                            const QVariantMap &state, QtBusyProgressBar *busyBar, QWidget *parent = nullptr,
                            Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerWellWidget() override;

    // None when building the display failed.
    QSharedPointer<PdmvWellDisplay> wellDisplay() const;
    virtual bool hasWellDisplay() const;
    // Titles and status around the display; false without a display.
    virtual bool setupDisplay();
    // Each action goes to the tool bar and the menu.
    virtual void setExternalActions(const QList<QAction *> &actions);
    virtual PdmSharedWell well() const;
    // The curves of the display's log tracks, in track order, each once.
    virtual QList<PdmSharedCurve> curves() const;
    virtual QVariantMap saveStateAttributes() const;
    // Why the display could not be built; empty when it was.
    QString loadError() const;

    QWidget *templateViewerWidget() override;
    bool saveTemplate(const QString &name, const QString &path, const QString &description,
                      const QString &thumbnailTag, const QSet<QString> &groups) override;

protected:
    // For viewers that build their display themselves: no display, tool bar and menu made.
    explicit DisplayViewerWellWidget(QWidget *parent, Qt::WindowFlags flags = Qt::WindowFlags());

private:
    // The one place the display is made: the host's creation of the single-well display.
    QSharedPointer<PdmvWellDisplay> createDisplay(const QString &templateName, const QVariantMap &state,
                                                  QString *error);
    void updateNames();

    PdmSharedProject m_project;
    PdmDataManager *m_dataManager = nullptr;
    PdmMarkerManager *m_markerManager = nullptr;
    PdmfmImageManager *m_imageManager = nullptr;
    LithologyManager *m_lithologyManager = nullptr;
    QtBusyProgressBar *m_busyBar = nullptr;
    PdmSharedWell m_well;
    QList<PdmSharedCurve> m_curves;
    PdmvCanvas *m_canvas = nullptr;
    std::unique_ptr<PdmvGraphic> m_host;
    QSharedPointer<PdmvWellDisplay> m_display;
    QString m_loadError;
};

#endif
