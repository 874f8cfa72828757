#ifndef MAPCREATIONDLG_H
#define MAPCREATIONDLG_H

#include "mapgenguiExport.h"
#include "platformOwnedPtr.h"

#include <QDialog>
#include <QString>

#include <memory>

class MapConfigSet;
class MapDataSelectionWgt;
class MapInterpolConfigurationWgt;
class MapLithologySelectionWgt;
class MapModelSelectionWgt;
class MapWellSelectionWgt;
class Project;
class QPushButton;
class QStackedWidget;

// "Criar Mapa": values known at wells interpolated into a map file that joins the project's GIS
// data as one undoable step.
class MAPGENGUI_EXPORT MapCreationDlg : public QDialog
{
    Q_OBJECT

public:
    enum Page { DataPage = 0, WellPage = 1, LithologyPage = 2, ModelPage = 3, PropertiesPage = 4 };

    explicit MapCreationDlg(Project *project, QWidget *parent = nullptr);
    ~MapCreationDlg() override;

    int currentPage() const;
    MapDataSelectionWgt *dataPage() const { return m_data; }
    MapWellSelectionWgt *wellPage() const { return m_wells; }
    MapLithologySelectionWgt *lithologyPage() const { return m_lithology; }
    MapModelSelectionWgt *modelPage() const { return m_models; }
    MapInterpolConfigurationWgt *propertiesPage() const { return m_properties; }
    QPushButton *backButton() const { return m_back; }
    QPushButton *nextButton() const { return m_next; }
    QPushButton *okButton() const { return m_ok; }
    const MapConfigSet *configSet() const { return m_set.get(); }

    // The path of a new map file "<name>_<n>.<ext>" in the project's map folder; empty with the
    // error for a folder that cannot be made or a name that is not a plain file name.
    static QString mapOutputFilePath(Project *project, const QString &name, int format, QString *error);

public slots:
    void backPressed();
    void nextPressed();
    void okPressed();

private:
    bool goToPage(int page, bool forward);
    bool checkVerticalReference();
    bool checkWellSelection();
    bool checkLithologySelection();
    bool checkModelSelection();
    bool checkMapName();
    void buildConfigSet();
    bool basinModel() const;
    bool lithology() const;
    void warn(const QString &title, const QString &text);

    Project *m_project; // not owned: the open project outlives the wizard
    QStackedWidget *m_stack;
    MapDataSelectionWgt *m_data;
    MapWellSelectionWgt *m_wells;
    MapLithologySelectionWgt *m_lithology;
    MapModelSelectionWgt *m_models;
    MapInterpolConfigurationWgt *m_properties;
    QPushButton *m_back;
    QPushButton *m_next;
    QPushButton *m_ok;
    OwnedPtr<MapConfigSet> m_set;
};

#endif
