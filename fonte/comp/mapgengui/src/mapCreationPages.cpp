/*
 * Builds the pages on which a user sets up a map: what is mapped and at which vertical position,
 * which wells take part, which curve or basin model each well supplies, and the map's name,
 * interpolation and colours. On the first page the chosen data type drives the rest: it selects
 * the marker/layer tree or the stratigraphic list, and limits the position choices. The well page
 * is refilled from either an object with its kind or a layer name with its well map, the same
 * values the first page works with. The per-well pages rebuild one row per well, and their getters
 * return one entry per row in row order, so callers pair results with wells by position.
 */
#include "mapCreationPages.h"

#include "bmiMapResults.h"

#include "lithology.h"
#include "lithologyManager.h"
#include "lithologyPickerDialog.h"
#include "mapDataTypes.h"
#include "mapInterpolConfigWgt.h"
#include "markerMapConfigSet.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmLayerManager.h"
#include "pdmMarkerBaseObject.h"
#include "pdmMarkerManager.h"
#include "pdmMarkerTreeModel.h"
#include "pdmMarkerTreeProxy.h"
#include "pdmProject.h"
#include "pdmSemantic.h"
#include "pdmWell.h"
#include "pdmxuGradientEditionWgt.h"
#include "project.h"
#include "qtCheckListDlg.h"
#include "qtCheckListModel.h"
#include "sgColorGradient.h"
#include "sgGradientLuaScript.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QCursor>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QPersistentModelIndex>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTextBrowser>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>

// Maps each layer name to the wells whose models contain it. A null project gives an empty map,
// which the first page reports as no stratigraphic layer found.
MapStratiLayerWells bmiStratiLayerWells(const QList<PdmSharedWell> &wells, Project *project)
{
    return project ? bmiLayerModelIndex(wells, project->pdmProject()) : MapStratiLayerWells();
}

// The text is looked up in the "MapCfgTr" translation context, not in the calling class's own, so
// these captions have to be kept under that context in the translation files.
static QRadioButton *mapRadio(const char *text, const char *name, QWidget *parent)
{
    auto *radio = new QRadioButton(QCoreApplication::translate("MapCfgTr", text), parent);
    radio->setObjectName(QString::fromLatin1(name));
    return radio;
}

// Changes only the label's WindowText colour, so the rest of its palette survives. Both colours
// are set explicitly because the same label is reused: a notice that was red must turn black again
// once its count is high enough.
static void mapSetNotice(QLabel *label, const QString &text, bool red)
{
    label->setText(text);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, red ? Qt::red : Qt::black);
    label->setPalette(palette);
}

// ---------------------------------------------------------------------------------------------

MapDataSelectionWgt::MapDataSelectionWgt(Project *project, QWidget *parent) : QWidget(parent), m_project(project)
{
    // Widgets are built first, then the slots are run once by hand, then the signals are
    // connected. Anything that reads the project comes last, because the tree and list slots write
    // into labels and line edits that must already exist.
    setObjectName(QStringLiteral("MapDataSelectionWgt"));
    auto *outer = new QVBoxLayout(this);
    outer->setSpacing(9);
    auto *typeBox = new QGroupBox(tr("Tipo de mapa:"), this);
    typeBox->setObjectName(QStringLiteral("horizontalGroupBox"));
    auto *typeLayout = new QVBoxLayout(typeBox);
    _mapDataTypeCmb = new QComboBox(typeBox);
    _mapDataTypeCmb->setObjectName(QStringLiteral("_mapDataTypeCmb"));
    _mapDataTbw = new QTextBrowser(typeBox);
    _mapDataTbw->setObjectName(QStringLiteral("_mapDataTbw"));
    _mapDataTbw->setMaximumHeight(70);
    typeLayout->addWidget(_mapDataTypeCmb);
    typeLayout->addWidget(_mapDataTbw);
    outer->addWidget(typeBox);

    _stackedWgt = new QStackedWidget(this);
    _stackedWgt->setObjectName(QStringLiteral("_stackedWgt"));
    // Vertical reference page: markers and layers of the project.
    auto *verticalPage = new QWidget(_stackedWgt);
    verticalPage->setObjectName(QStringLiteral("_verticalRefPage"));
    auto *verticalPageLayout = new QVBoxLayout(verticalPage);
    verticalPageLayout->setContentsMargins(0, 0, 0, 0);
    auto *verticalBox = new QGroupBox(tr("Referênça vertical:"), verticalPage);
    verticalBox->setObjectName(QStringLiteral("_verticalRefGbx"));
    verticalPageLayout->addWidget(verticalBox);
    auto *verticalGrid = new QGridLayout(verticalBox);
    _markerRdb = mapRadio("Marcador", "_markerRdb", verticalBox);
    _layerTopRdb = mapRadio("Topo da camada", "_layerTopRdb", verticalBox);
    _layerMidRdb = mapRadio("Meio da camada", "_layerMidRdb", verticalBox);
    _layerBaseRdb = mapRadio("Base da camada", "_layerBaseRdb", verticalBox);
    _layerIntervalRdb = mapRadio("Intervalo da camada", "_layerIntervalRdb", verticalBox);
    // Checked before any signal is connected, so no slot runs yet; the tree is filled later by the
    // explicit switchObjectSelection() call.
    _markerRdb->setChecked(true);
    auto *radios = new QVBoxLayout;
    for (QRadioButton *r : {_markerRdb, _layerTopRdb, _layerMidRdb, _layerBaseRdb, _layerIntervalRdb})
        radios->addWidget(r);
    radios->addStretch();
    verticalGrid->addLayout(radios, 0, 0, 4, 1);
    _objectLbl = new QLabel(tr("Seleção:"), verticalBox);
    _objectLbl->setObjectName(QStringLiteral("_objectLbl"));
    _objectNameLed = new QLineEdit(verticalBox);
    _objectNameLed->setObjectName(QStringLiteral("_objectNameLed"));
    _objectNameLed->setReadOnly(true);
    _objectWellLbl = new QLabel(verticalBox);
    _objectWellLbl->setObjectName(QStringLiteral("_objectWellLbl"));
    _objectWellLbl->setAlignment(Qt::AlignCenter);
    QFont italic = _objectWellLbl->font();
    italic.setItalic(true);
    _objectWellLbl->setFont(italic);
    _objectTree = new QTreeView(verticalBox);
    _objectTree->setObjectName(QStringLiteral("_objectTree"));
    _objectTree->setHeaderHidden(true);
    _objectTree->setIndentation(10);
    _orderByDepthBtn = new QPushButton(verticalBox);
    _orderByDepthBtn->setObjectName(QStringLiteral("_orderByDepthBtn"));
    _orderByDepthBtn->setIcon(QIcon(QStringLiteral(":/MarkerBaseObjectPanel/displayViewer_icons/displayViewerSortByDepth.png")));
    _orderByDepthBtn->setToolTip(tr("Ordenar por profundidade"));
    _orderByDepthBtn->setCheckable(true);
    _orderByDepthBtn->setMinimumHeight(24);
    _orderByNameBtn = new QPushButton(verticalBox);
    _orderByNameBtn->setObjectName(QStringLiteral("_orderByNameBtn"));
    _orderByNameBtn->setIcon(QIcon(QStringLiteral(":/MarkerBaseObjectPanel/displayViewer_icons/displayViewerSortByName.png")));
    _orderByNameBtn->setToolTip(tr("Ordenar por nome"));
    _orderByNameBtn->setCheckable(true);
    // The exclusive group keeps exactly one order button down. Depth starts checked to match
    // setDepthOrdering(true) on both proxies below; change one and the other must follow, or the
    // button would show an order the tree does not have.
    auto *orderGroup = new QButtonGroup(this);
    orderGroup->setExclusive(true);
    orderGroup->addButton(_orderByDepthBtn);
    orderGroup->addButton(_orderByNameBtn);
    _orderByDepthBtn->setChecked(true);
    auto *selection = new QHBoxLayout;
    selection->addWidget(_objectLbl);
    selection->addWidget(_objectNameLed);
    verticalGrid->addLayout(selection, 0, 1);
    verticalGrid->addWidget(_objectWellLbl, 1, 1);
    auto *order = new QHBoxLayout;
    order->addStretch();
    order->addWidget(_orderByDepthBtn);
    order->addWidget(_orderByNameBtn);
    verticalGrid->addLayout(order, 2, 1);
    verticalGrid->addWidget(_objectTree, 3, 1);
    _stackedWgt->addWidget(verticalPage);

    // Stratigraphic reference page: the layers of the wells' basin models.
    auto *stratiPage = new QWidget(_stackedWgt);
    stratiPage->setObjectName(QStringLiteral("_stratiRefPage"));
    auto *stratiPageLayout = new QVBoxLayout(stratiPage);
    stratiPageLayout->setContentsMargins(0, 0, 0, 0);
    auto *stratiBox = new QGroupBox(tr("Referência estratigráfica:"), stratiPage);
    stratiBox->setObjectName(QStringLiteral("_stratiRefGbx"));
    stratiPageLayout->addWidget(stratiBox);
    auto *stratiGrid = new QGridLayout(stratiBox);
    _stratiTopRdb = mapRadio("Topo da camada", "_stratiTopRdb", stratiBox);
    _stratiMidRdb = mapRadio("Meio da camada", "_stratiMidRdb", stratiBox);
    _stratiBaseRdb = mapRadio("Base da camada", "_stratiBaseRdb", stratiBox);
    _stratiIntervalRdb = mapRadio("Intervalo da camada", "_stratiIntervalRdb", stratiBox);
    _stratiTopRdb->setChecked(true);
    auto *stratiRadios = new QVBoxLayout;
    for (QRadioButton *r : {_stratiTopRdb, _stratiMidRdb, _stratiBaseRdb, _stratiIntervalRdb})
        stratiRadios->addWidget(r);
    stratiRadios->addStretch();
    stratiGrid->addLayout(stratiRadios, 0, 0, 3, 1);
    auto *stratiSelection = new QHBoxLayout;
    stratiSelection->addWidget(new QLabel(tr("Camada selecionada:"), stratiBox));
    _stratiNameLed = new QLineEdit(stratiBox);
    _stratiNameLed->setObjectName(QStringLiteral("_stratiNameLed"));
    _stratiNameLed->setReadOnly(true);
    stratiSelection->addWidget(_stratiNameLed);
    stratiGrid->addLayout(stratiSelection, 0, 1);
    _stratiWellLbl = new QLabel(stratiBox);
    _stratiWellLbl->setObjectName(QStringLiteral("_stratiWellLbl"));
    _stratiWellLbl->setAlignment(Qt::AlignCenter);
    _stratiWellLbl->setFont(italic);
    stratiGrid->addWidget(_stratiWellLbl, 1, 1);
    _stratiListWgt = new QListWidget(stratiBox);
    _stratiListWgt->setObjectName(QStringLiteral("_stratiListWgt"));
    stratiGrid->addWidget(_stratiListWgt, 2, 1);
    _stackedWgt->addWidget(stratiPage);
    // Only a provisional page: switchVerticalSelection(), called further down, sets the page that
    // fits the selected data type.
    _stackedWgt->setCurrentIndex(1);
    outer->addWidget(_stackedWgt, 1);

    auto *lithologyBox = new QGroupBox(tr("Litologia:"), this);
    lithologyBox->setObjectName(QStringLiteral("_lithologyGbx"));
    _lithologyGbx = lithologyBox;
    auto *lithologyLayout = new QHBoxLayout(lithologyBox);
    lithologyLayout->addWidget(new QLabel(tr("Litologia selecionada:"), lithologyBox));
    _lithologyPatternLbl = new QLabel(lithologyBox);
    _lithologyPatternLbl->setObjectName(QStringLiteral("_lithologyPatternLbl"));
    _lithologyPatternLbl->setAutoFillBackground(true);
    _lithologyPatternLbl->setMargin(3);
    _lithologyNameLbl = new QLabel(lithologyBox);
    _lithologyNameLbl->setObjectName(QStringLiteral("_lithologyNameLbl"));
    _lithologyNameLbl->setAutoFillBackground(true);
    QPalette white = _lithologyNameLbl->palette();
    white.setColor(QPalette::Window, Qt::white);
    _lithologyNameLbl->setPalette(white);
    _lithologyPatternLbl->setPalette(white);
    lithologyLayout->addWidget(_lithologyPatternLbl);
    lithologyLayout->addWidget(_lithologyNameLbl, 1);
    _lithologyBtn = new QPushButton(tr("Selecionar..."), lithologyBox);
    _lithologyBtn->setObjectName(QStringLiteral("_lithologyBtn"));
    _lithologyBtn->setAutoDefault(false);
    lithologyLayout->addWidget(_lithologyBtn);
    outer->addWidget(lithologyBox);

    // This list fixes the display order, while the type id travels as item data. Row 0 therefore
    // stands for id 8 and row 3 for id 1, so code must read the id through mapDataType() and never
    // use the row number as a type.
    for (int id : {8, 9, 10, 1, 2, 3, 4, 5, 6, 7}) {
        const MapDataType &type = ::mapDataType(id);
        _mapDataTypeCmb->addItem(QIcon(), mapDataTypeName(id) + QStringLiteral(" [") + QString::fromUtf8(type.unit) +
                                              QStringLiteral("]"),
                                 id);
    }
    // The index is set and the three update slots are called directly because their connections
    // are made just after. From then on each change of type runs them again through
    // currentIndexChanged.
    _mapDataTypeCmb->setCurrentIndex(0);
    updateDataDescription();
    switchVerticalSelection();
    showLithologySelection();
    connect(_mapDataTypeCmb, &QComboBox::currentIndexChanged, this, &MapDataSelectionWgt::updateDataDescription);
    connect(_mapDataTypeCmb, &QComboBox::currentIndexChanged, this, &MapDataSelectionWgt::switchVerticalSelection);
    connect(_mapDataTypeCmb, &QComboBox::currentIndexChanged, this, &MapDataSelectionWgt::showLithologySelection);

    // Without a project or a manager the matching model and proxy are not created. The later slots
    // therefore test the proxy for null and leave the selection empty.
    PdmMarkerManager *markers = m_project ? m_project->markerManager() : nullptr;
    PdmLayerManager *layers = markers ? markers->layerManager() : nullptr;
    if (markers) {
        // Models and proxies are children of this page, so they live as long as the tree that
        // shows them. Marker and layer trees each have their own pair, and switching between them
        // only swaps the proxy on the view.
        m_markerModel = new PdmMarkerTreeModel(markers, false, this);
        m_markerProxy = new PdmMarkerTreeProxy(markers, this);
        m_markerProxy->setSourceModel(m_markerModel);
        m_markerProxy->setDepthOrdering(true);
    }
    if (layers) {
        m_layerModel = new PdmMarkerTreeModel(layers, false, this);
        m_layerProxy = new PdmMarkerTreeProxy(layers, this);
        m_layerProxy->setSourceModel(m_layerModel);
        m_layerProxy->setDepthOrdering(true);
    }
    if (m_markerModel)
        _objectTree->setIconSize(m_markerModel->iconSize());
    // Run by hand with the current radio state, since the type set-up above may have already
    // unchecked the marker button before toggled was connected.
    switchObjectSelection(_markerRdb->isChecked());
    connect(_markerRdb, &QRadioButton::toggled, this, &MapDataSelectionWgt::switchObjectSelection);
    connect(_orderByDepthBtn, &QPushButton::clicked, this, &MapDataSelectionWgt::orderByDepth);
    connect(_orderByNameBtn, &QPushButton::clicked, this, &MapDataSelectionWgt::orderByName);

    QList<PdmSharedWell> wells;
    if (m_project && m_project->pdmProject()) {
        // A handle whose data() is null is skipped, so the list passed on to bmiStratiLayerWells()
        // holds only wells that exist.
        for (const PdmWellHandle &handle : m_project->pdmProject()->wells()) {
            if (const PdmSharedWell well = handle.data())
                wells.append(well);
        }
    }
    m_strati = bmiStratiLayerWells(wells, m_project);
    if (!m_strati.isEmpty()) {
        // The connection is made before row 0 is made current, so that the first layer's name and
        // well count are filled in by currentStratiChanged() like a user's own choice.
        _stratiListWgt->addItems(m_strati.keys());
        connect(_stratiListWgt, &QListWidget::currentTextChanged, this, &MapDataSelectionWgt::currentStratiChanged);
        _stratiListWgt->setCurrentRow(0);
    } else {
        // With no layer the name field stays empty, so stratiLayerName() returns an empty string.
        mapSetNotice(_stratiWellLbl, tr("Nenhuma camada de estratigrafia foi encontrada no projeto..."), true);
    }

    // Starts on the lowest id in the catalogue. The emptiness test comes first because firstKey()
    // must not be called on an empty map.
    LithologyManager *lithologies = m_project ? m_project->lithologyManager() : nullptr;
    if (lithologies && !lithologies->lithologyMap().isEmpty())
        m_lithologyId = lithologies->lithologyMap().firstKey();
    updateLithology();
    connect(_lithologyBtn, &QPushButton::clicked, this, &MapDataSelectionWgt::openLithologyDlg);
}

MapDataSelectionWgt::~MapDataSelectionWgt() = default;

int MapDataSelectionWgt::mapDataType() const
{
    return _mapDataTypeCmb->currentData(Qt::UserRole).toInt();
}

// Reads one of two radio groups, depending on whether the data type comes from a basin model. The
// interval position is the fallback: it is returned when none of the other buttons in that group
// is checked.
int MapDataSelectionWgt::verticalLocation() const
{
    // The :: picks the free function that returns the type's description; without it the name
    // would resolve to the member function, which returns the id and takes no argument.
    if (::mapDataType(mapDataType()).basinModel) {
        if (_stratiBaseRdb->isChecked())
            return MapLocationLayerBase;
        if (_stratiMidRdb->isChecked())
            return MapLocationLayerMiddle;
        if (_stratiTopRdb->isChecked())
            return MapLocationLayerTop;
        return MapLocationLayerInterval;
    }
    if (_markerRdb->isChecked())
        return MapLocationMarker;
    if (_layerBaseRdb->isChecked())
        return MapLocationLayerBase;
    if (_layerMidRdb->isChecked())
        return MapLocationLayerMiddle;
    if (_layerTopRdb->isChecked())
        return MapLocationLayerTop;
    return MapLocationLayerInterval;
}

// Gives the object chosen in the marker or layer tree and, if the pointer is set, its kind: 1 for
// a marker, 2 for a layer. The kind is written even when the returned object is null, so callers
// must test the object itself.
PdmSharedMarkerBaseObject MapDataSelectionWgt::selectedObject(int *kind) const
{
    if (kind)
        *kind = m_kind;
    return m_selected;
}

QString MapDataSelectionWgt::stratiLayerName() const
{
    return _stratiNameLed->text();
}

void MapDataSelectionWgt::updateDataDescription()
{
    _mapDataTbw->setPlainText(mapDataTypeDescription(mapDataType()));
}

// Fits the position choices to the data type. An interval-only type leaves just the interval
// buttons enabled; any other type enables the rest and disables interval. Both groups are updated
// whichever page is shown, so neither holds a choice the type does not allow.
void MapDataSelectionWgt::switchVerticalSelection()
{
    const MapDataType &type = ::mapDataType(mapDataType());
    const bool f = type.intervalOnly;
    _stackedWgt->setCurrentIndex(type.basinModel ? 1 : 0);
    for (QRadioButton *r : {_markerRdb, _layerTopRdb, _layerMidRdb, _layerBaseRdb})
        r->setEnabled(!f);
    // The buttons of a group share a parent and are auto-exclusive, so checking one unchecks the
    // others, even disabled ones. Each type change resets the choice: a user who picked the layer
    // top and then selects another non-interval type is back on the marker. If the marker button
    // changes state, its toggled signal also swaps the tree through switchObjectSelection().
    _layerIntervalRdb->setEnabled(f);
    (f ? _layerIntervalRdb : _markerRdb)->setChecked(true);
    for (QRadioButton *r : {_stratiTopRdb, _stratiMidRdb, _stratiBaseRdb})
        r->setEnabled(!f);
    // Here the default for types that are not interval-only is the layer base, which replaces the
    // top button checked at construction.
    _stratiIntervalRdb->setEnabled(f);
    (f ? _stratiIntervalRdb : _stratiBaseRdb)->setChecked(true);
}

void MapDataSelectionWgt::showLithologySelection()
{
    _lithologyGbx->setVisible(mapDataType() == MapDataLithologyPercentage);
}

// Depends on m_kind, so m_kind must be set before this is called. The result is null if the
// project gave no manager for that kind.
PdmMarkerTreeProxy *MapDataSelectionWgt::shownProxy() const
{
    return m_kind == 1 ? m_markerProxy : m_layerProxy;
}

// Swaps the tree between markers and layers, then selects the first object so that the page has a
// usable choice without a click. The previously selected object is not remembered when switching
// back.
void MapDataSelectionWgt::switchObjectSelection(bool markerChecked)
{
    // Set first, because shownProxy() and currentObjectChanged() both choose their model by it.
    m_kind = markerChecked ? 1 : 2;
    _objectLbl->setText(markerChecked ? tr("Marcador selecionado:") : tr("Camada selecionada:"));
    PdmMarkerTreeProxy *proxy = shownProxy();
    // The view gets a new selection model with setModel(), so the slot is detached from the old
    // one here and attached to the new one at the end. Otherwise a leftover selection model could
    // still change m_selected.
    if (_objectTree->selectionModel())
        disconnect(_objectTree->selectionModel(), nullptr, this, nullptr);
    _objectTree->setModel(proxy);
    if (!proxy) {
        // An empty selection resets the chosen object and clears both labels, so nothing from the
        // other kind stays on screen.
        currentObjectChanged(QItemSelection(), QItemSelection());
        return;
    }
    _objectTree->expandAll();
    const QModelIndex first = proxy->firstObjectIndex();
    if (first.isValid())
        _objectTree->selectionModel()->select(first, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        _objectTree->selectionModel()->clearSelection();
    // Called directly because the signal is connected only on the next line. This order makes the
    // first selection run the slot once, and it also runs when there is no object to select.
    currentObjectChanged(_objectTree->selectionModel()->selection(), QItemSelection());
    connect(_objectTree->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &MapDataSelectionWgt::currentObjectChanged);
}

// The first argument holds the rows just selected, not the whole selection. If a change only
// deselects, it is empty and the page ends up with no object.
void MapDataSelectionWgt::currentObjectChanged(const QItemSelection &selected, const QItemSelection &)
{
    PdmMarkerTreeProxy *proxy = shownProxy();
    PdmMarkerTreeModel *model = m_kind == 1 ? m_markerModel : m_layerModel;
    // Cleared before the lookup, so every path that finds nothing, such as a type row or a missing
    // model, leaves a null object and not the previous one.
    m_selected.reset();
    const QModelIndexList indexes = selected.indexes();
    if (proxy && model && !indexes.isEmpty()) {
        // The model's key role: empty for a type row.
        const QString key = indexes.first().data(Qt::UserRole + 1).toString();
        if (PdmMarkerManagerBase *manager = model->manager(); manager && !key.isEmpty())
            m_selected = manager->object(key);
    }
    if (!m_selected) {
        _objectNameLed->clear();
        _objectWellLbl->clear();
        return;
    }
    _objectNameLed->setText(m_selected->name());
    // Counts wells with the same definedWells() call that setObjectWells() uses to fill the well
    // page, so the notice tells in advance how many wells will be on offer. Fewer than 3 turns it
    // red: 2 wells give red, 3 give black.
    const int count = int(MarkerMapConfigSet::definedWells(m_kind, m_selected).size());
    mapSetNotice(_objectWellLbl,
                 tr("Obs: %1 por %2 poço(s)")
                     .arg(m_kind == 1 ? tr("marcador compartilhado") : tr("camada compartilhada"))
                     .arg(count),
                 count < 3);
}

void MapDataSelectionWgt::currentStratiChanged(const QString &currentText)
{
    _stratiNameLed->setText(currentText);
    // The inner map can hold several models for one well, so distinct keys are counted: two wells
    // with two models each count as 2, not 4, and the notice is red.
    const int count = int(m_strati.value(currentText).uniqueKeys().size());
    mapSetNotice(_stratiWellLbl, tr("Obs: camada compartilhada por %1 poço(s)").arg(count), count < 3);
}

// Reorders only the proxy now in the tree; the other kind's proxy keeps its own order.
void MapDataSelectionWgt::orderByDepth()
{
    if (PdmMarkerTreeProxy *proxy = shownProxy())
        proxy->setDepthOrdering(true);
}

void MapDataSelectionWgt::orderByName()
{
    if (PdmMarkerTreeProxy *proxy = shownProxy())
        proxy->setDepthOrdering(false);
}

// Opens the picker at the mouse position with the present lithology preselected. Cancelling leaves
// the id and the swatch as they were, and without a lithology manager nothing opens.
void MapDataSelectionWgt::openLithologyDlg()
{
    LithologyManager *lithologies = m_project ? m_project->lithologyManager() : nullptr;
    if (!lithologies)
        return;
    LithologyPickerDialog picker(this, QCursor::pos(), lithologies);
    picker.setCurrentLithology(m_lithologyId);
    if (picker.exec() == QDialog::Accepted) {
        m_lithologyId = picker.selectedLithology();
        updateLithology();
    }
}

// Accepts any id without checking it. One that is not in the catalogue is kept, but shown with an
// empty name and a white swatch.
void MapDataSelectionWgt::setLithologyId(int id)
{
    m_lithologyId = id;
    updateLithology();
}

void MapDataSelectionWgt::updateLithology()
{
    LithologyManager *lithologies = m_project ? m_project->lithologyManager() : nullptr;
    const bool known = lithologies && lithologies->lithologyMap().contains(m_lithologyId);
    // The catalogue keeps the Portuguese name; the page shows it in the interface language.
    _lithologyNameLbl->setText(known ? lithologies->lithologyMap().value(m_lithologyId).displayName() : QString());
    // A 20 x 15 swatch of the lithology's pattern.
    QPixmap swatch(20, 15);
    // A new pixmap has undefined content, so it is filled first; this white is also what an
    // unknown lithology shows.
    swatch.fill(Qt::white);
    if (known) {
        const Lithology lithology = lithologies->lithologyMap().value(m_lithologyId);
        // The pattern image is tiled over the swatch when there is one. If the pattern is missing
        // or its image is null, the lithology's plain colour is used instead.
        const LithologyPattern *pattern = lithologies->pattern(lithology.patternName());
        // The painter lives only inside this block, so painting has ended before the pixmap is
        // handed to the label.
        QPainter painter(&swatch);
        if (pattern && !pattern->image().isNull())
            painter.fillRect(QRect(0, 0, 20, 15), QBrush(pattern->image()));
        else
            painter.fillRect(QRect(0, 0, 20, 15), lithology.color());
    }
    _lithologyPatternLbl->setPixmap(swatch);
}

// ---------------------------------------------------------------------------------------------

MapWellSelectionWgt::MapWellSelectionWgt(Project *project, QWidget *parent)
    : QWidget(parent), m_project(project), m_model(new QtCheckListModel(this)),
      m_available(new QtCheckListProxyModel(0, this)), m_selected(new QtCheckListProxyModel(1, this)),
      m_none(new QtCheckListModel(this))
{
    // One checklist model feeds both lists: each proxy shows its own part of it, so moving a well
    // means changing a flag and no row is copied. The extra model m_none is never given any items
    // and stands in for an empty list.
    setObjectName(QStringLiteral("MapWellSelectionWgt"));
    auto *layout = new QVBoxLayout(this);
    _messageLbl = new QLabel(this);
    _messageLbl->setObjectName(QStringLiteral("_messageLbl"));
    QPalette grey = _messageLbl->palette();
    grey.setColor(QPalette::Active, QPalette::WindowText, QColor(100, 100, 100));
    grey.setColor(QPalette::Inactive, QPalette::WindowText, QColor(100, 100, 100));
    grey.setColor(QPalette::Disabled, QPalette::WindowText, QColor(120, 120, 120));
    _messageLbl->setPalette(grey);
    QFont italic = _messageLbl->font();
    italic.setItalic(true);
    _messageLbl->setFont(italic);
    _messageLbl->setWordWrap(true);
    _selectAllWellChk = new QCheckBox(tr("Selecionar todos"), this);
    _selectAllWellChk->setObjectName(QStringLiteral("_selectAllWellChk"));
    _selectAllWellChk->setChecked(true);
    _availableWellList = new QListView(this);
    _availableWellList->setObjectName(QStringLiteral("_availableWellList"));
    _selectedWellList = new QListView(this);
    _selectedWellList->setObjectName(QStringLiteral("_selectedWellList"));
    // MultiSelection lets plain clicks gather several wells before an arrow is pressed, and
    // turning the edit triggers off keeps a double click from renaming a row.
    for (QListView *list : {_availableWellList, _selectedWellList}) {
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    _wellSelectBtn = new QPushButton(QIcon(QStringLiteral(":/analysis/icons/analysisRight.png")), QString(), this);
    _wellSelectBtn->setObjectName(QStringLiteral("_wellSelectBtn"));
    _wellSelectBtn->setToolTip(tr("Selecionar"));
    _wellDeselectBtn = new QPushButton(QIcon(QStringLiteral(":/analysis/icons/analysisLeft.png")), QString(), this);
    _wellDeselectBtn->setObjectName(QStringLiteral("_wellDeselectBtn"));
    _wellDeselectBtn->setToolTip(tr("Remover"));
    // Without the arrow pictures the buttons still say what they do.
    if (!QFile::exists(QStringLiteral(":/analysis/icons/analysisRight.png")))
        _wellSelectBtn->setText(QStringLiteral(">"));
    if (!QFile::exists(QStringLiteral(":/analysis/icons/analysisLeft.png")))
        _wellDeselectBtn->setText(QStringLiteral("<"));
    auto *arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(_wellSelectBtn);
    arrows->addWidget(_wellDeselectBtn);
    arrows->addStretch();
    auto *lists = new QHBoxLayout;
    lists->addWidget(_availableWellList);
    lists->addLayout(arrows);
    lists->addWidget(_selectedWellList);
    layout->addWidget(_messageLbl);
    layout->addWidget(_selectAllWellChk);
    layout->addLayout(lists, 1);

    // The proxies need their source before enableWellSelection() hands models to the views. That
    // call is made by hand because the check box was set before its signal was connected.
    m_available->setSourceModel(m_model);
    m_selected->setSourceModel(m_model);
    enableWellSelection(_selectAllWellChk->isChecked());
    connect(_selectAllWellChk, &QCheckBox::toggled, this, &MapWellSelectionWgt::enableWellSelection);
    connect(_wellSelectBtn, &QPushButton::clicked, this, &MapWellSelectionWgt::wellSelectClicked);
    connect(_wellDeselectBtn, &QPushButton::clicked, this, &MapWellSelectionWgt::wellDeselectClicked);
}

void MapWellSelectionWgt::enableWellSelection(bool checked)
{
    // The element type is spelled out because list views and buttons have no common type the
    // compiler could deduce for the braces.
    for (QWidget *w : std::initializer_list<QWidget *>{_availableWellList, _selectedWellList, _wellSelectBtn, _wellDeselectBtn})
        w->setEnabled(!checked);
    // Every listed well counts while checked: the selected list shows them all instead of reading
    // as none chosen; unchecked, the lists show the moves made before again.
    const auto show = [](QListView *list, QAbstractItemModel *model) {
        // This return also protects the selection model: setting the same model again would keep
        // the current selection model, and the delete below would then destroy one still in use.
        if (list->model() == model)
            return;
        // The view creates a new selection model in setModel() but does not delete the old one, so
        // it is fetched before the swap and freed after it. On the first call it is null, and
        // deleting null does nothing.
        QItemSelectionModel *old = list->selectionModel();
        list->setModel(model);
        delete old;
    };
    show(_availableWellList, checked ? static_cast<QAbstractItemModel *>(m_none) : m_available);
    show(_selectedWellList, checked ? static_cast<QAbstractItemModel *>(m_model) : m_selected);
}

// Rebuilds the checklist from m_wells with each well unchecked, so moves made for an earlier
// object or layer are dropped. The well's id is stored under Qt::UserRole, which selectedWells()
// reads back; names alone could not tell two wells with the same name apart.
void MapWellSelectionWgt::fillLists()
{
    QList<QtCheckListItem> items;
    for (const PdmSharedWell &well : std::as_const(m_wells)) {
        QtCheckListItem item = QtCheckListDlg::makeItem(well->name(), true, Qt::Unchecked);
        item[0].roles[Qt::UserRole] = well->id().toString();
        items.append(item);
    }
    m_model->setItems(items);
}

// The page keeps the wells ordered by name, which a user can scan.
static QList<PdmSharedWell> mapWellsByName(QList<PdmSharedWell> wells)
{
    // Null wells are removed before sorting because the comparison dereferences both sides. The
    // sort is case-sensitive, so "Z-1" comes before "a-1", and being stable it keeps wells of
    // equal name in their incoming order.
    wells.erase(std::remove(wells.begin(), wells.end(), PdmSharedWell()), wells.end());
    std::stable_sort(wells.begin(), wells.end(),
                     [](const PdmSharedWell &a, const PdmSharedWell &b) { return a->name() < b->name(); });
    return wells;
}

// Offers only wells in which the object is defined. The kind has to belong to the object (1
// marker, 2 layer), as it steers both the well search and the wording. A null object gives an
// empty name in the message.
void MapWellSelectionWgt::setObjectWells(const PdmSharedMarkerBaseObject &object, int kind)
{
    m_wells = mapWellsByName(MarkerMapConfigSet::definedWells(kind, object));
    const QString name = object ? object->name() : QString();
    const QString what = kind == 1 ? tr("o marcador '%1'").arg(name) : tr("a camada '%1'").arg(name);
    _messageLbl->setText(tr("Aviso: disponibiliza somente os poços que possuem %1.").arg(what));
    _messageLbl->show();
    fillLists();
}

void MapWellSelectionWgt::setStratiLayerWells(const QString &layer, const MapStratiLayerWells &map)
{
    // A layer that is not in the map yields an empty inner map and so an empty list. Distinct keys
    // make a well with several models appear once.
    m_wells = mapWellsByName(map.value(layer).uniqueKeys());
    _messageLbl->setText(tr("Aviso: disponibiliza somente os poços que possuem a camada estratigráfica '%1'.").arg(layer));
    _messageLbl->show();
    fillLists();
}

// Sets the flag on the rows selected in one list and refilters both proxies, which makes the wells
// leave that list and appear in the other. The proxy must be the one shown in the given view, as
// the selected indexes belong to it.
void MapWellSelectionWgt::move(QListView *from, QtCheckListProxyModel *proxy, bool checked)
{
    // Changing a flag can make the proxy drop the row at once and shift the rows after it.
    // Persistent indexes follow such shifts and turn invalid when their row goes, whereas plain
    // ones would point at the wrong wells.
    QList<QPersistentModelIndex> rows;
    for (const QModelIndex &index : from->selectionModel()->selectedIndexes())
        rows.append(QPersistentModelIndex(index));
    for (const QPersistentModelIndex &row : std::as_const(rows)) {
        if (row.isValid())
            proxy->setData(row, checked, Qt::UserRole + 1);
    }
    m_available->invalidate();
    m_selected->invalidate();
}

void MapWellSelectionWgt::wellSelectClicked()
{
    move(_availableWellList, m_available, true);
}

void MapWellSelectionWgt::wellDeselectClicked()
{
    move(_selectedWellList, m_selected, false);
}

// With "select all" checked, the full list is returned and earlier moves are ignored, though they
// are kept and count again once the box is cleared. Otherwise the ids in the selected list are
// looked up in the project; an id that finds no well is left out, and without a project the result
// is empty.
QList<PdmSharedWell> MapWellSelectionWgt::selectedWells() const
{
    if (_selectAllWellChk->isChecked())
        return m_wells;
    QList<PdmSharedWell> wells;
    const PdmSharedProject project = m_project ? m_project->pdmProject() : PdmSharedProject();
    for (int row = 0; row < m_selected->rowCount(); ++row) {
        const QString id = m_selected->data(m_selected->index(row, 0), Qt::UserRole).toString();
        if (const PdmSharedWell well = project ? project->wellById(PdmId::fromString(id)) : PdmSharedWell())
            wells.append(well);
    }
    return wells;
}

// ---------------------------------------------------------------------------------------------

// The rows of a page in a scroll area, so that many wells keep the wizard's buttons on screen.
static QWidget *mapScrolledGrid(QWidget *page, QVBoxLayout *layout)
{
    auto *scroll = new QScrollArea(page);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *grid = new QWidget(scroll);
    // setWells() and setModels() cast this widget's layout to QGridLayout without a check, so it
    // must stay one. Top alignment keeps a few rows together instead of spreading them over the
    // height.
    auto *gridLayout = new QGridLayout(grid);
    gridLayout->setAlignment(Qt::AlignTop);
    scroll->setWidget(grid);
    scroll->setMinimumHeight(200);
    layout->addWidget(scroll, 1);
    return grid;
}

MapLithologySelectionWgt::MapLithologySelectionWgt(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MapLithologySelectionWgt"));
    auto *layout = new QVBoxLayout(this);
    m_grid = mapScrolledGrid(this, layout);
}

// Rebuilds the page with one row per entry, dropping the curves picked before. A null well still
// gets a row, with an empty label, so that row i always belongs to wells.at(i).
void MapLithologySelectionWgt::setWells(const QList<PdmSharedWell> &wells, const PdmSharedSemantic &semantic)
{
    // Deleting a widget also takes it out of the grid, so the same cells can be filled again. The
    // lists are cleared straight after, as they would otherwise hold dangling pointers.
    qDeleteAll(m_labels);
    qDeleteAll(m_combos);
    m_labels.clear();
    m_combos.clear();
    m_wells = wells;
    auto *grid = static_cast<QGridLayout *>(m_grid->layout());
    for (int row = 0; row < wells.size(); ++row) {
        const PdmSharedWell &well = wells.at(row);
        auto *label = new QLabel(well ? well->name() : QString(), m_grid);
        auto *combo = new QComboBox(m_grid);
        QStringList names;
        if (well) {
            for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
                const PdmSharedCurveGroup group = handle.data();
                if (!group)
                    continue;
                // Keeps numeric curves with the requested semantic; a null semantic lets any
                // numeric curve through. A name found in several groups is listed once, so the
                // choice identifies a curve by name and not by group.
                for (const PdmSharedCurve &curve : group->curves()) {
                    if (curve && isNumericCurve(curve) && (!semantic || curve->semantic() == semantic) &&
                        !names.contains(curve->name()))
                        names.append(curve->name());
                }
            }
        }
        std::sort(names.begin(), names.end());
        combo->addItems(names);
        if (names.isEmpty()) {
            // Said in the row itself; the wizard refuses the well by its name.
            combo->addItem(tr("### sem curva de litologia ###"));
            // The disabled state is the mark that selectedCurveNames() reads: it returns an empty
            // string for this row, never the placeholder text.
            combo->setEnabled(false);
        }
        grid->addWidget(label, row, 0);
        grid->addWidget(combo, row, 1);
        m_labels.append(label);
        m_combos.append(combo);
    }
}

// Returns exactly one entry per well, in the order given to setWells(). An empty string means the
// well has no usable curve; it is kept and not skipped, because leaving it out would shift the
// names after it onto the wrong wells.
QStringList MapLithologySelectionWgt::selectedCurveNames() const
{
    QStringList names;
    for (QComboBox *combo : m_combos)
        names.append(combo->isEnabled() ? combo->currentText() : QString());
    return names;
}

// ---------------------------------------------------------------------------------------------

MapModelSelectionWgt::MapModelSelectionWgt(const PdmSharedProject &project, QWidget *parent)
    : QWidget(parent), m_project(project)
{
    setObjectName(QStringLiteral("MapModelSelectionWgt"));
    auto *layout = new QVBoxLayout(this);
    m_grid = mapScrolledGrid(this, layout);
    auto *ageRow = new QHBoxLayout;
    ageRow->addWidget(new QLabel(tr("Idade (Myr):"), this));
    m_age = new QSpinBox(this);
    // The age is a whole number of millions of years from 0 to 4600, and the spin box clamps
    // anything outside that range.
    m_age->setRange(0, 4600);
    ageRow->addWidget(m_age);
    ageRow->addStretch();
    layout->addLayout(ageRow);
    m_componentRow = new QWidget(this);
    auto *componentRow = new QHBoxLayout(m_componentRow);
    componentRow->setContentsMargins(0, 0, 0, 0);
    componentRow->addWidget(new QLabel(tr("Componente:"), m_componentRow));
    m_component = new QComboBox(m_componentRow);
    m_component->addItem(tr("Hidrocarbonetos totais"), QString());
    componentRow->addWidget(m_component, 1);
    layout->addWidget(m_componentRow);
    layout->addStretch();
}

// Rebuilds one row per distinct well with its models in a combo box. The component row is shown
// only when generation is set. Earlier model choices are lost, as the combo boxes are created
// anew.
void MapModelSelectionWgt::setModels(const QString &layer, const QMultiMap<PdmSharedWell, QString> &models,
                                     bool generation)
{
    m_layer = layer;
    qDeleteAll(m_labels);
    qDeleteAll(m_combos);
    m_labels.clear();
    m_combos.clear();
    auto *grid = static_cast<QGridLayout *>(m_grid->layout());
    // Rows follow the well names, not the key order of the map. A caller that matches
    // selectedModels() to wells must use this same order: wells "B" and "A" give the model of "A"
    // first. Null wells are already removed, so the names below are read without a test.
    QList<PdmSharedWell> wells = mapWellsByName(models.uniqueKeys());
    for (int row = 0; row < wells.size(); ++row) {
        auto *label = new QLabel(wells.at(row)->name(), m_grid);
        auto *combo = new QComboBox(m_grid);
        // QMultiMap returns the values of a key with the latest inserted first, so they are sorted
        // to give a steady alphabetical list whose first entry is preselected.
        QStringList names = models.values(wells.at(row));
        std::sort(names.begin(), names.end());
        combo->addItems(names);
        grid->addWidget(label, row, 0);
        grid->addWidget(combo, row, 1);
        m_labels.append(label);
        m_combos.append(combo);
    }
    m_componentRow->setVisible(generation);
}

QStringList MapModelSelectionWgt::selectedModels() const
{
    QStringList names;
    for (QComboBox *combo : m_combos)
        names.append(combo->currentText());
    return names;
}

QString MapModelSelectionWgt::generationComponent() const
{
    return m_componentRow->isVisible() ? m_component->currentData().toString() : QString();
}

int MapModelSelectionWgt::age() const
{
    return m_age->value();
}

// ---------------------------------------------------------------------------------------------

MapInterpolConfigurationWgt::MapInterpolConfigurationWgt(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("MapInterpolConfigurationWgt"));
    auto *layout = new QVBoxLayout(this);
    auto *nameBox = new QGroupBox(this);
    auto *nameLayout = new QHBoxLayout(nameBox);
    nameLayout->addWidget(new QLabel(tr("Nome"), nameBox));
    m_name = new QLineEdit(nameBox);
    m_name->setObjectName(QStringLiteral("_mapNameLed"));
    nameLayout->addWidget(m_name);
    layout->addWidget(nameBox);
    m_settings = new MapInterpolConfigWgt(this);
    layout->addWidget(m_settings);
    // The gradient editor works on a Lua script, so the default colour gradient is converted to
    // script text before it is passed in.
    m_gradient = new PdmxuGradientEditionWgt(gradientToLuaScript(SgColorGradient::defaultGradient(), 255), this);
    layout->addWidget(m_gradient);
    layout->addStretch();
}
