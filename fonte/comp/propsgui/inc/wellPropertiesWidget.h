#ifndef WELLPROPERTIESWIDGET_H
#define WELLPROPERTIESWIDGET_H

#include "propsguiExport.h"

#include "pdm.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <ogr_spatialref.h>

class GeoDataCoordEditorWidget;
class PdmuUndoCommand;
class Project;
class QComboBox;
class QGroupBox;
class QLineEdit;

// "Gerais" of the wells: the name of a single well, the reclassification symbol, the position
// and the projection.
class PROPSGUI_EXPORT WellPropertiesWidget : public QWidget
{
    Q_OBJECT

public:
    WellPropertiesWidget(Project *project, const QList<PdmSharedWell> &wells, PdmuUndoCommand *command,
                         QWidget *parent = nullptr, Qt::WindowFlags flags = Qt::WindowFlags());
    ~WellPropertiesWidget() override;

    bool checkProperties(QString &error);
    void applyProperties();

    QLineEdit *nameLed = nullptr;
    QComboBox *reclassificationCmb = nullptr;
    QGroupBox *coordinatesGrb = nullptr;
    GeoDataCoordEditorWidget *coordEditor = nullptr;

private:
    void loadProperties();

    Project *m_project;
    PdmSharedProject m_projectRoot;
    PdmuUndoCommand *m_command;
    QString m_differentValues;
    QList<PdmSharedWell> m_wells;
    // The wells' projections as stored (WKT): read without GDAL, so the widget opens with GIS refused.
    QList<QString> m_spatialRefs;
    QString m_initialName;
};

#endif
