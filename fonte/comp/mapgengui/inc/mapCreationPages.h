#ifndef MAPCREATIONPAGES_H
#define MAPCREATIONPAGES_H

#include "mapgenguiExport.h"

#include "pdm.h"

#include <QItemSelection>
#include <QList>
#include <QMap>
#include <QMultiMap>
#include <QStringList>
#include <QWidget>

class PdmMarkerTreeModel;
class PdmMarkerTreeProxy;
class PdmxuGradientEditionWgt;
class Project;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListView;
class QListWidget;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QTextBrowser;
class QTreeView;
class QtCheckListModel;
class QtCheckListProxyModel;
class MapInterpolConfigWgt;

// Stratigraphic layer name -> well -> the names of the well's basin models that hold the layer.
using MapStratiLayerWells = QMap<QString, QMultiMap<PdmSharedWell, QString>>;
// The layers of the last results of the wells' basin models.
MAPGENGUI_EXPORT MapStratiLayerWells bmiStratiLayerWells(const QList<PdmSharedWell> &wells, Project *project);

// Page 0: what is mapped and at which vertical reference.
class MAPGENGUI_EXPORT MapDataSelectionWgt : public QWidget
{
    Q_OBJECT

public:
    MapDataSelectionWgt(Project *project, QWidget *parent = nullptr);
    ~MapDataSelectionWgt() override;

    int mapDataType() const;
    int verticalLocation() const;
    PdmSharedMarkerBaseObject selectedObject(int *kind = nullptr) const;
    QString stratiLayerName() const;
    const MapStratiLayerWells &stratiLayerWells() const { return m_strati; }
    int lithologyId() const { return m_lithologyId; }
    void setLithologyId(int id);

    QComboBox *_mapDataTypeCmb = nullptr;
    QTextBrowser *_mapDataTbw = nullptr;
    QStackedWidget *_stackedWgt = nullptr;
    QRadioButton *_markerRdb = nullptr;
    QRadioButton *_layerTopRdb = nullptr;
    QRadioButton *_layerMidRdb = nullptr;
    QRadioButton *_layerBaseRdb = nullptr;
    QRadioButton *_layerIntervalRdb = nullptr;
    QLabel *_objectLbl = nullptr;
    QLineEdit *_objectNameLed = nullptr;
    QLabel *_objectWellLbl = nullptr;
    QTreeView *_objectTree = nullptr;
    QPushButton *_orderByDepthBtn = nullptr;
    QPushButton *_orderByNameBtn = nullptr;
    QRadioButton *_stratiTopRdb = nullptr;
    QRadioButton *_stratiMidRdb = nullptr;
    QRadioButton *_stratiBaseRdb = nullptr;
    QRadioButton *_stratiIntervalRdb = nullptr;
    QLineEdit *_stratiNameLed = nullptr;
    QLabel *_stratiWellLbl = nullptr;
    QListWidget *_stratiListWgt = nullptr;
    QWidget *_lithologyGbx = nullptr;
    QLabel *_lithologyPatternLbl = nullptr;
    QLabel *_lithologyNameLbl = nullptr;
    QPushButton *_lithologyBtn = nullptr;

public slots:
    void updateDataDescription();
    void switchVerticalSelection();
    void showLithologySelection();
    void switchObjectSelection(bool markerChecked);
    void currentObjectChanged(const QItemSelection &selected, const QItemSelection &deselected);
    void currentStratiChanged(const QString &currentText);
    void orderByDepth();
    void orderByName();
    void openLithologyDlg();
    void updateLithology();

private:
    PdmMarkerTreeProxy *shownProxy() const;

    Project *m_project; // not owned: the open project outlives the wizard
    PdmMarkerTreeModel *m_markerModel = nullptr;
    PdmMarkerTreeProxy *m_markerProxy = nullptr;
    PdmMarkerTreeModel *m_layerModel = nullptr;
    PdmMarkerTreeProxy *m_layerProxy = nullptr;
    int m_kind = 1;
    PdmSharedMarkerBaseObject m_selected;
    MapStratiLayerWells m_strati;
    int m_lithologyId = -1;
};

// Page 1: the wells that contribute.
class MAPGENGUI_EXPORT MapWellSelectionWgt : public QWidget
{
    Q_OBJECT

public:
    MapWellSelectionWgt(Project *project, QWidget *parent = nullptr);

    void setObjectWells(const PdmSharedMarkerBaseObject &object, int kind);
    void setStratiLayerWells(const QString &layer, const MapStratiLayerWells &map);
    QList<PdmSharedWell> selectedWells() const;
    QtCheckListModel *model() const { return m_model; }
    QtCheckListProxyModel *availableProxy() const { return m_available; }
    QtCheckListProxyModel *selectedProxy() const { return m_selected; }

    QLabel *_messageLbl = nullptr;
    QCheckBox *_selectAllWellChk = nullptr;
    QListView *_availableWellList = nullptr;
    QPushButton *_wellSelectBtn = nullptr;
    QPushButton *_wellDeselectBtn = nullptr;
    QListView *_selectedWellList = nullptr;

public slots:
    void enableWellSelection(bool checked);
    void wellSelectClicked();
    void wellDeselectClicked();

private:
    void fillLists();
    void move(QListView *from, QtCheckListProxyModel *proxy, bool checked);

    Project *m_project; // not owned
    QList<PdmSharedWell> m_wells;
    QtCheckListModel *m_model;
    QtCheckListProxyModel *m_available;
    QtCheckListProxyModel *m_selected;
    // What the available list shows while every well is taken: nothing.
    QtCheckListModel *m_none;
};

// Page 2: the lithology-code curve of each well.
class MAPGENGUI_EXPORT MapLithologySelectionWgt : public QWidget
{
    Q_OBJECT

public:
    explicit MapLithologySelectionWgt(QWidget *parent = nullptr);
    // One row per well: its numeric curves of the semantic (by name), the first one chosen.
    void setWells(const QList<PdmSharedWell> &wells, const PdmSharedSemantic &semantic);
    // The chosen curve of each row; empty for a well without a lithology curve.
    QStringList selectedCurveNames() const;
    QList<QComboBox *> combos() const { return m_combos; }
    const QList<PdmSharedWell> &wells() const { return m_wells; }

private:
    QList<PdmSharedWell> m_wells;
    QList<QLabel *> m_labels;
    QList<QComboBox *> m_combos;
    QWidget *m_grid;
};

// Page 3: the basin model of each well, the age and the generation component.
class MAPGENGUI_EXPORT MapModelSelectionWgt : public QWidget
{
    Q_OBJECT

public:
    MapModelSelectionWgt(const PdmSharedProject &project, QWidget *parent = nullptr);
    void setModels(const QString &layer, const QMultiMap<PdmSharedWell, QString> &models, bool generation);
    QStringList selectedModels() const;
    QString generationComponent() const;
    int age() const;

private:
    PdmSharedProject m_project;
    QString m_layer;
    QList<QLabel *> m_labels;
    QList<QComboBox *> m_combos;
    QWidget *m_grid;
    QComboBox *m_component;
    QWidget *m_componentRow;
    class QSpinBox *m_age;
};

// Page 4: name, interpolation settings and colour gradient of the map.
class MAPGENGUI_EXPORT MapInterpolConfigurationWgt : public QWidget
{
    Q_OBJECT

public:
    explicit MapInterpolConfigurationWgt(QWidget *parent = nullptr);
    QLineEdit *nameLed() const { return m_name; }
    MapInterpolConfigWgt *settings() const { return m_settings; }
    PdmxuGradientEditionWgt *gradientEditor() const { return m_gradient; }

private:
    QLineEdit *m_name;
    MapInterpolConfigWgt *m_settings;
    PdmxuGradientEditionWgt *m_gradient;
};

#endif
