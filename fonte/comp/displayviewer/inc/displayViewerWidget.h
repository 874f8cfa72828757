#ifndef DISPLAYVIEWERWIDGET_H
#define DISPLAYVIEWERWIDGET_H

#include "displayviewerExport.h"

#include "pdm.h"
#include "pdmWell.h"

#include <QString>
#include <QVariantMap>
#include <QWidget>

#include <vector>

class PdmvGraphic;
class QAction;
class QMenu;
class QToolBar;

// The base of every viewer window: a menu and a tool bar the organiser shows for the viewer, the
// dynamic properties through which it reads the viewer's titles and status, and the hooks of
// the events between displays.
class DISPLAYVIEWER_EXPORT DisplayViewerWidget : public QWidget
{
    Q_OBJECT

public:
    explicit DisplayViewerWidget(QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~DisplayViewerWidget() override;

    QMenu *menu() const;
    // Null until the subclass makes it.
    QToolBar *toolBar() const;

signals:
    void updateDisplayName(QWidget *widget);
    void updateDisplayStatus(QWidget *widget);
    void displayChanged();
    void displayEvent(const QString &eventName, const QVariantMap &eventData);
    void positionChanged(const QString &text);

public slots:
    virtual void enterEventSlot();
    // Clears "displayMessage" and tells the organiser.
    virtual void leaveEventSlot();
    // Each check gives one paragraph per problem, each followed by "\n\n"; empty when none.
    QString checkUnitStatus(PdmSharedWorkIndex index);
    QString checkDatumStatus(PdmSharedWorkIndex index, PdmDepthVisualizationMode workDatum);
    // The well must not be null. Missing vertical geometry is reported only with checkTvd.
    QString checkDatumStatus(PdmSharedWell well, PdmDepthVisualizationMode workDatum, bool checkTvd = false);
    void setCurrentDatumProperty(PdmDepthVisualizationMode datum);
    // "x = %1 y = %2" with the first y only; empty without y. Tells the organiser.
    virtual void setCurrentPositionProperty(double x, std::vector<double> y);
    virtual void remoteDisplayEventHandler(const QString &eventName, const QVariantMap &eventData, int sender);

protected:
    // The subclass makes its tool bar with its own title before it adds actions.
    void setToolBar(QToolBar *toolBar);
    void addViewerAction(QAction *action);
    void insertViewerAction(QAction *before, QAction *action);
    void addViewerSeparator();

    void setClassNameProperty(const QString &text);
    void setSoloProperty(const QString &text);
    void setSharedProperty(const QString &text);
    void setTipProperty(const QString &text);
    // Stored trimmed, followed by the last drawing the host's script budget cut, once one was.
    void setDisplayErrorProperty(const QString &text);
    // A drawing of what the host's display script made that spent its budget is shown as an
    // error of the display, as the script's own errors are.
    void showDrawLimitsOf(PdmvGraphic *host);
    void setDisplayWarningProperty(const QString &text);

private:
    void drawLimitReached(const QString &text);

    QMenu *m_menu;
    QString m_displayError;
    QString m_drawLimit;
    QToolBar *m_toolBar = nullptr;
};

#endif
