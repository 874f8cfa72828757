#ifndef PDMVDATUMCOMBOBUTTON_H
#define PDMVDATUMCOMBOBUTTON_H

#include "pdmvExport.h"

#include "pdmWell.h"

#include <QAction>
#include <QIcon>
#include <QList>
#include <QPair>

class QActionGroup;
class QMenu;

// The tool-bar action with which the user chooses the vertical reference of depths: a menu of
// the four datum kinds and a true-vertical-depth toggle. Every choice, and every setDatumMode
// that finds its datum, updates the icon and tool tip and emits datumChanged.
class PDMV_EXPORT PdmvDatumComboButton : public QAction
{
    Q_OBJECT

public:
    explicit PdmvDatumComboButton(QObject *parent);
    ~PdmvDatumComboButton() override;

    PdmDepthVisualizationMode datumMode() const;
    void setDatumMode(const PdmDepthVisualizationMode &mode);

    QMenu *datumMenu() const { return m_menu; }
    QAction *verticalAction() const { return m_tvdAction; }
    QList<QAction *> datumActions() const;
    // The icon of a mode (empty for a kind without one).
    QIcon iconFor(const PdmDepthVisualizationMode &mode) const;
    // The resource path of a mode's icon (empty for a kind without one).
    static QString iconPath(const PdmDepthVisualizationMode &mode);

signals:
    void datumChanged(PdmDepthVisualizationMode newDatum);

private slots:
    void initIconMap();
    void datumMenuRequested();
    void datumActionTriggered(QAction *act);

private:
    QAction *checkedDatumAction() const;

    QMenu *m_menu;
    QActionGroup *m_group;
    QAction *m_tvdAction;
    // Keyed by (datum kind, verticalised); kept as a list: the mode has no ordering.
    QList<QPair<QPair<qint32, bool>, QIcon>> m_icons;
};

#endif
