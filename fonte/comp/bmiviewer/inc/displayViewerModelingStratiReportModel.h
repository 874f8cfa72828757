#ifndef DISPLAYVIEWERMODELINGSTRATIREPORTMODEL_H
#define DISPLAYVIEWERMODELINGSTRATIREPORTMODEL_H

#include "bmiviewerExport.h"

#include "pdm.h"
#include "qtBaseModel.h"

#include <QAbstractTableModel>
#include <QAction>
#include <QList>
#include <QMap>
#include <QMetaObject>
#include <QPointer>
#include <QSet>
#include <QStringList>
#include <QVariant>

class LithologyManagerBase;
class QActionGroup;
class QMenu;

// The tool-bar action "Camadas visíveis": a menu of five exclusive modes telling which layers
// of the stratigraphy report are shown. The last mode is set only by the program.
class BMIVIEWER_EXPORT SelectModeAction : public QAction
{
    Q_OBJECT

public:
    enum Mode { ShowAllLayers = 0, ShowCompleteLayers, ShowIncompleteLayers, HideAllLayers, CustomSelection };
    Q_ENUM(Mode)

    SelectModeAction(Mode mode, QObject *parent);
    ~SelectModeAction() override;

    // -1 for an action that is not one of the five.
    int modeFromAction(QAction *action) const;
    // Null outside 0 to 4.
    QAction *actionFromMode(int mode) const;
    int checkedMode() const;
    // Checks the mode's entry and copies its tool tip; emits nothing.
    void setCheckedMode(int mode);
    QMenu *modeMenu() const { return m_menu; }

signals:
    void selectionChanged(SelectModeAction::Mode mode);

public slots:
    void showMenu();
    void actionTriggered(QAction *action);
    // Announces the checked mode again.
    void lastActionTriggered();

private:
    QMenu *m_menu = nullptr;
    QActionGroup *m_group = nullptr;
};

// The stratigraphy of every 1-D model of a Multi-1D model side by side: a column per model
// (names sorted), a block of six rows per layer name (name, thickness, deposition period,
// element, style, lithology). Layers that some model lacks show dotted cells; pairs of layers
// the models order both ways have red name rows. The model only reads the project.
class BMIVIEWER_EXPORT DisplayViewerModelingStratiReportModel : public QAbstractTableModel, public QtBaseModel
{
    Q_OBJECT

public:
    using ModelCell = QMap<int, QVariant>;
    using LayerEntry = QList<ModelCell>;

    enum CellKey {
        NameKey = 0,
        ThicknessKey = 1,
        PeriodKey = 2,
        ElementKey = 3,
        StyleKey = 4,
        LithologyKey = 5,
        PresentKey = 7,
        CheckedKey = 8,
        NameBackgroundKey = 9
    };
    static constexpr int kBlockRows = 6;

    DisplayViewerModelingStratiReportModel(const PdmSharedProject &owner, LithologyManagerBase *lithologyManager,
                                           const QString &multiModelName, int orderMode);
    ~DisplayViewerModelingStratiReportModel() override;

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;

    static int layerDisplayInfo(int row) { return row % kBlockRows; }
    static bool isNameRow(int row) { return layerDisplayInfo(row) == 0; }
    static bool isStyleRow(int row) { return layerDisplayInfo(row) == 4; }
    bool rowIsChecked(int row) const;
    LayerEntry layerDataAtRow(int row) const;
    ModelCell modelDataFromIndex(const QModelIndex &index) const;
    static QString getLayerInfoTitle(int kind);

    void setLayerChecked(int row, bool checked);
    void setLayersChecked(const QStringList &names);
    void setLayersChecked(SelectModeAction::Mode mode);
    QStringList layersChecked() const;
    int orderMode() const { return m_orderMode; }
    void setOrderMode(int mode);
    // Partners come sorted by name.
    bool layerHasCycle(const QString &name, QSet<QString> *partners = nullptr) const;
    QString multiModelName() const { return m_multiModelName; }
    QStringList modelNames() const { return m_modelNames; }
    void setModelNames(const QStringList &names);

signals:
    void layerCheckChanged();

public slots:
    void rebuildModel();
    void modelNameChanged(const QString &oldName, const QString &newName);
    void projectAttrChanged(const QString &attrName);

private:
    ModelCell buildCell(const QString &layer, const QString &model) const;
    QVariant lithologyText(const ModelCell &cell) const;
    QVariant lithologyDecoration(const ModelCell &cell) const;
    QString conflictToolTip(const QString &name) const;
    void sortLayers();
    void setEntryChecked(LayerEntry &entry, bool checked);

    PdmSharedProject m_owner;
    QPointer<LithologyManagerBase> m_lithologyManager;
    QString m_multiModelName;
    QStringList m_modelNames;
    QList<LayerEntry> m_layers;
    int m_orderMode = 1;
    QMap<QString, int> m_layerOrder;
    QMap<QString, QSet<QString>> m_layerConflicts;
    QList<QMetaObject::Connection> m_groupConnections;
    bool m_rebuilding = false;
};

// The dotted background of a report cell without data.
BMIVIEWER_EXPORT QBrush dvModelingMissingCellBrush(const QColor &background);

#endif
