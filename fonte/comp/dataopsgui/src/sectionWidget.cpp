/*
 * Builds the form that edits the name, description, style and ordered vertices of a section, plus
 * the small dialog for a vertex without a well. loadProperties fills the form in one of three
 * modes: no section, one section, or several, where just the description can change. Table rows
 * and m_rowVertices run in parallel: the table shows coordinates converted to the project's
 * projection, while the list keeps each vertex in its own projection. Slots change both together.
 * At the end the caller runs checkProperties, then applyProperties, which compares the form with
 * the values recorded at load time and creates commands under m_parentCommand for what differs.
 */
#include "sectionWidget.h"

#include "callStack.h"
#include "geoData.h"

#include <ogr_spatialref.h>
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmuOriginControl.h"
#include "pdmuSectionCommands.h"
#include "pdmuTexts.h"
#include "pdmuUndoCommand.h"
#include "pdmuUpdGeneralPropertiesCommand.h"
#include "pdmuWellSymbol.h"
#include "qtNumberText.h"
#include "sgBrush.h"
#include "sgStyle.h"
#include "sgStyleEditionBtn.h"
#include "sgStyleText.h"

#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QSpacerItem>
#include <QTableWidget>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>
#include <memory>

namespace {
// Compared with the projection name from spatialReferenceDisplayNames, so it is not passed through
// tr(). A match switches the labels to longitude and latitude and turns on the range check in
// typedVertex.
const QString latLongText = QStringLiteral("Lat/Long");

// Fixed notation with six decimals, so large northings never appear with an exponent. editVertex
// also relies on this exact text to tell whether the user changed a coordinate.
QString coordinateText(double value)
{
    return QString::number(value, 'f', 6);
}

// Draws the pixmap on each call; wellIcon keeps the result so that long well lists do not repeat
// the work.
QIcon wellSymbolIcon(const QString &name)
{
    return QIcon(PdmuWellSymbol::pixmapForName(name, Qt::black, 22));
}

// The name is read as Latin-1, so it must stay plain ASCII or Latin-1. The parent owns the
// returned button.
QToolButton *sectionToolButton(QWidget *parent, const char *name, const QString &tip)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(QLatin1String(name));
    button->setToolTip(tip);
    return button;
}
} // namespace

// Lays out the fields but connects neither button: SectionWidget::connectSignals does that,
// because Ok must first have the typed values checked by the section form.
CreateVertexDlg::CreateVertexDlg(const QString &projectionText, QWidget *parent) : QDialog(parent)
{
    CALL_STACK_SCOPE("CreateVertexDlg::CreateVertexDlg");
    setObjectName(QStringLiteral("CreateVertexDlg"));
    resize(431, 137);
    setWindowTitle(tr("Criar vértice"));
    auto *layout = new QVBoxLayout(this);
    mainLbl = new QLabel(tr("Preencher os campos com as coordenadas desejadas:"), this);
    mainLbl->setObjectName(QStringLiteral("mainLbl"));
    layout->addWidget(mainLbl);
    auto *grid = new QGridLayout();
    grid->setObjectName(QStringLiteral("gridLayout"));
    const bool latLong = projectionText == latLongText;
    nameLbl = new QLabel(tr("Nome:"), this);
    xCoordLbl = new QLabel(latLong ? tr("Longitude:") : tr("Coordenada X:"), this);
    yCoordLbl = new QLabel(latLong ? tr("Latitude:") : tr("Coordenada Y:"), this);
    nameLbl->setObjectName(QStringLiteral("nameLbl"));
    xCoordLbl->setObjectName(QStringLiteral("xCoordLbl"));
    yCoordLbl->setObjectName(QStringLiteral("yCoordLbl"));
    xCoordLbl->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignBottom);
    yCoordLbl->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignBottom);
    nameLEd = new QLineEdit(this);
    xCoordLEd = new QLineEdit(this);
    yCoordLEd = new QLineEdit(this);
    nameLEd->setObjectName(QStringLiteral("nameLEd"));
    xCoordLEd->setObjectName(QStringLiteral("xCoordLEd"));
    yCoordLEd->setObjectName(QStringLiteral("yCoordLEd"));
    grid->addWidget(nameLbl, 0, 0);
    grid->addWidget(xCoordLbl, 0, 1);
    grid->addWidget(yCoordLbl, 0, 2);
    grid->addWidget(nameLEd, 1, 0);
    grid->addWidget(xCoordLEd, 1, 1);
    grid->addWidget(yCoordLEd, 1, 2);
    layout->addLayout(grid);
    auto *line = new QFrame(this);
    line->setObjectName(QStringLiteral("line"));
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    layout->addWidget(line);
    auto *buttons = new QHBoxLayout();
    buttons->setObjectName(QStringLiteral("horizontalLayout"));
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okBtn = new QPushButton(tr("Ok"), this);
    cancelBtn = new QPushButton(tr("Cancelar"), this);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    // Enter confirms the typed vertex.
    okBtn->setDefault(true);
    // Push buttons in a dialog are auto-default, so a focused Cancel would otherwise take over
    // Enter from Ok.
    cancelBtn->setAutoDefault(false);
    buttons->addWidget(okBtn);
    buttons->addWidget(cancelBtn);
    layout->addLayout(buttons);
    setTabOrder(nameLEd, xCoordLEd);
    setTabOrder(xCoordLEd, yCoordLEd);
    setTabOrder(yCoordLEd, okBtn);
    setTabOrder(okBtn, cancelBtn);
}

CreateVertexDlg::~CreateVertexDlg()
{
    CALL_STACK_SCOPE("CreateVertexDlg::~CreateVertexDlg");
}

// Result of preparing the conversion from one projection text to the project's reference. It is
// cached, failures included, so the flags must tell an identity apart from a conversion that could
// not be made.
struct SectionWidget::Transformation
{
    // Null for an identity (no projection on one side, or the same on both).
    std::unique_ptr<OGRCoordinateTransformation> transform;
    // False only when both references exist and differ but no transformation could be created. An
    // identity stays valid with a null transform.
    bool valid = true;
    // No projection of its own while the project has one: the point is shown as stored.
    bool unconverted = false;
};

// Finds or builds the conversion for a projection text. Each entry is made against
// m_projectReference, so that member must be set before the first call, and changing it later
// would leave stale entries in m_transformations. The shortcut compares buffer addresses, not
// characters; m_lastWkt shares the buffer and keeps it alive, so the address cannot be reused by
// another text.
const SectionWidget::Transformation &SectionWidget::transformationFor(const QString &wkt)
{
    // The wells of a project mostly share one stored text: the same text is found again at once.
    if (m_lastTransformation && m_lastWkt.constData() == wkt.constData() && m_lastWkt.size() == wkt.size())
        return *m_lastTransformation;
    // A different buffer can still hold the same text, so the map is searched by content before
    // anything is built.
    const std::string key = wkt.toStdString();
    auto found = m_transformations.find(key);
    if (found == m_transformations.end()) {
        auto made = std::make_shared<Transformation>();
        const OGRSpatialReference from = spatialReferenceFromWkt(wkt);
        // An empty project reference does not count as unconverted: with nothing to convert to,
        // showing the stored numbers is the normal case.
        made->unconverted = from.IsEmpty() && !m_projectReference.IsEmpty();
        if (!from.IsEmpty() && !m_projectReference.IsEmpty() && !spatialReferencesSame(from, m_projectReference)) {
            // Copies, because setting the axis strategy alters the object and m_projectReference
            // must stay as loaded for later comparisons.
            OGRSpatialReference source(from), target(m_projectReference);
            // Keeps x as longitude or easting and y as latitude or northing on both sides. Without
            // this, GDAL 3 follows the axis order of the authority, and many geographic systems
            // would take latitude first and swap the coordinates.
            source.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
            target.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
            made->transform.reset(OGRCreateCoordinateTransformation(&source, &target));
            // The failure is stored with the entry, so a projection that cannot be converted is
            // tried once and not again for each well.
            made->valid = bool(made->transform);
        }
        found = m_transformations.emplace(key, made).first;
    }
    // Holding a copy of the text, not just its address, is what makes the pointer comparison at
    // the top valid on the next call.
    m_lastWkt = wkt;
    m_lastTransformation = found->second;
    return *found->second;
}

// Converts a point in place to the project's reference. Returns true with the values untouched
// when no conversion is needed, and false, also untouched, when it fails. Callers may therefore
// ignore the result and still show the stored position.
bool SectionWidget::toProjectReference(const QString &wkt, double *x, double *y)
{
    CALL_STACK_SCOPE("SectionWidget::toProjectReference");
    const Transformation &transformation = transformationFor(wkt);
    if (!transformation.valid)
        return false;
    if (!transformation.transform)
        return true;
    // Transform overwrites its arguments even when it fails, so it works on copies and the
    // caller's values are replaced only after the finite check.
    double tx = *x, ty = *y;
    if (!transformation.transform->Transform(1, &tx, &ty) || !std::isfinite(tx) || !std::isfinite(ty))
        return false;
    *x = tx;
    *y = ty;
    return true;
}

// Keeps one icon per symbol name, shared by the well list and the vertex table. A name not yet
// seen is drawn and stored.
QIcon SectionWidget::wellIcon(const QString &symbol)
{
    auto found = m_icons.constFind(symbol);
    if (found == m_icons.constEnd())
        found = m_icons.insert(symbol, wellSymbolIcon(symbol));
    return *found;
}

// The order matters: loadProperties fills widgets that buildForm makes, and connectSignals needs
// the vertex dialog that loadProperties may create. Connecting last also keeps the slots from
// running while the form is being filled.
SectionWidget::SectionWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                             const QList<PdmSharedSection> &sections, PdmuUndoCommand *parentCommand,
                             QWidget *parent)
    : QWidget(parent), m_project(project), m_dataManager(dataManager), m_sections(sections),
      m_parentCommand(parentCommand)
{
    CALL_STACK_SCOPE("SectionWidget::SectionWidget");
    buildForm();
    loadProperties();
    connectSignals();
}

SectionWidget::~SectionWidget()
{
    CALL_STACK_SCOPE("SectionWidget::~SectionWidget");
}

// Creates the widgets and layouts without reading any project data. Cell (2, 1) of the properties
// grid stays empty because loadProperties adds the style button there once the style text is
// known.
void SectionWidget::buildForm()
{
    CALL_STACK_SCOPE("SectionWidget::buildForm");
    setObjectName(QStringLiteral("SectionWidget"));
    resize(703, 567);
    setWindowTitle(QStringLiteral("Form"));
    auto *grid = new QGridLayout(this);
    grid->setObjectName(QStringLiteral("gridLayout"));
    dialogLabel = new QLabel(tr("Selecione os poços desejados para compor os vértices da seção e utilize os botões para "
                                "incluir ou excluir poços, alterar a ordem dos\nvértices ou criar um vértice."),
                             this);
    dialogLabel->setObjectName(QStringLiteral("dialogLabel"));
    dialogLabel->setAlignment(Qt::AlignJustify | Qt::AlignVCenter);
    grid->addWidget(dialogLabel, 0, 0);

    propertiesBox = new QGroupBox(tr("Propriedades"), this);
    propertiesBox->setObjectName(QStringLiteral("propertiesBox"));
    auto *properties = new QGridLayout(propertiesBox);
    properties->setObjectName(QStringLiteral("gridLayout_2"));
    auto *nameLbl = new QLabel(tr("Nome da seção:"), propertiesBox);
    nameLbl->setObjectName(QStringLiteral("nameLbl"));
    nameLEd = new QLineEdit(propertiesBox);
    nameLEd->setObjectName(QStringLiteral("nameLEd"));
    properties->addWidget(nameLbl, 0, 0);
    properties->addWidget(nameLEd, 0, 1);
    properties->addItem(new QSpacerItem(301, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    auto *descriptionLbl = new QLabel(tr("Descrição:"), propertiesBox);
    descriptionLbl->setObjectName(QStringLiteral("descriptionLbl"));
    descriptionLbl->setMinimumWidth(77);
    descriptionLbl->setAlignment(Qt::AlignLeading | Qt::AlignLeft | Qt::AlignTop);
    descriptionTEd = new QTextEdit(propertiesBox);
    descriptionTEd->setObjectName(QStringLiteral("descriptionTEd"));
    // The description is stored through toPlainText, so pasted formatting would be lost anyway;
    // refusing it here shows the user what will be kept.
    descriptionTEd->setAcceptRichText(false);
    properties->addWidget(descriptionLbl, 1, 0);
    properties->addWidget(descriptionTEd, 1, 1, 1, 2);
    styleLbl = new QLabel(tr("Estilo:"), propertiesBox);
    styleLbl->setObjectName(QStringLiteral("styleLbl"));
    properties->addWidget(styleLbl, 2, 0);
    grid->addWidget(propertiesBox, 1, 0);

    projectionBox = new QGroupBox(tr("Projeção"), this);
    projectionBox->setObjectName(QStringLiteral("projectionBox"));
    auto *projection = new QHBoxLayout(projectionBox);
    projection->setObjectName(QStringLiteral("horizontalLayout_2"));
    projection->addWidget(new QLabel(tr("Projeção:"), projectionBox));
    projectionLEd = new QLineEdit(projectionBox);
    projectionLEd->setObjectName(QStringLiteral("projectionLEd"));
    // Projection and datum describe the project's reference and are for display, so neither field
    // can be edited.
    projectionLEd->setEnabled(false);
    projection->addWidget(projectionLEd);
    projection->addWidget(new QLabel(tr("Datum:"), projectionBox));
    datumLEd = new QLineEdit(projectionBox);
    datumLEd->setObjectName(QStringLiteral("datumLEd"));
    datumLEd->setEnabled(false);
    projection->addWidget(datumLEd);
    grid->addWidget(projectionBox, 2, 0);

    vertexBox = new QGroupBox(tr("Vértices"), this);
    vertexBox->setObjectName(QStringLiteral("vertexBox"));
    auto *vertices = new QGridLayout(vertexBox);
    vertices->setObjectName(QStringLiteral("gridLayout_3"));
    auto *listLabel = new QLabel(tr("Lista de poços:"), vertexBox);
    listLabel->setObjectName(QStringLiteral("listLabel"));
    auto *tableLabel = new QLabel(tr("Tabela de vértices:"), vertexBox);
    tableLabel->setObjectName(QStringLiteral("tableLabel"));
    wellList = new QListWidget(vertexBox);
    wellList->setObjectName(QStringLiteral("wellList"));
    wellList->setAlternatingRowColors(true);
    wellList->setSelectionMode(QAbstractItemView::ExtendedSelection);
    vertexTable = new QTableWidget(0, 3, vertexBox);
    vertexTable->setObjectName(QStringLiteral("vertexTable"));
    // Cells only display m_rowVertices. Text typed straight into a cell would not reach that list,
    // so changes go through the vertex dialog.
    vertexTable->setEditTriggers(QAbstractItemView::NoEditTriggers);
    vertexTable->setAlternatingRowColors(true);
    // Selecting whole rows makes selectedItems return one item per column, three for each vertex;
    // selectedRows reduces them to row numbers.
    vertexTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    vertexTable->horizontalHeader()->setCascadingSectionResizes(true);
    vertexTable->horizontalHeader()->setStretchLastSection(true);
    vertexTable->verticalHeader()->setVisible(false);
    vertexTable->setHorizontalHeaderLabels({tr("Poço"), tr("Coordenada X"), tr("Coordenada Y")});

    includeToolBtn = sectionToolButton(vertexBox, "includeToolBtn", tr("Incluir poço como vértice"));
    includeToolBtn->setArrowType(Qt::RightArrow);
    removeToolBtn = sectionToolButton(vertexBox, "removeToolBtn", tr("Excluir vértice"));
    removeToolBtn->setArrowType(Qt::LeftArrow);
    upToolButton = sectionToolButton(vertexBox, "upToolButton", tr("Promover na ordem"));
    upToolButton->setArrowType(Qt::UpArrow);
    downToolBtn = sectionToolButton(vertexBox, "downToolBtn", tr("Degradar na ordem"));
    downToolBtn->setArrowType(Qt::DownArrow);
    createVertexToolBtn = sectionToolButton(vertexBox, "createVertexToolBtn", tr("Criar um vértice"));
    createVertexToolBtn->setIcon(QIcon(QStringLiteral(":/attribute/icons/attributeAdd.png")));
    removeVertexToolBtn = sectionToolButton(vertexBox, "removeVertexToolBtn", tr("Remover um vértice"));
    removeVertexToolBtn->setIcon(QIcon(QStringLiteral(":/attribute/icons/attributeRemove.png")));
    editVertexToolBtn = sectionToolButton(vertexBox, "editVertexToolBtn", tr("Editar um vértice sem poço associado"));
    editVertexToolBtn->setIcon(QIcon(QStringLiteral(":/attribute/icons/attributeEdit.png")));
    for (QToolButton *button : {includeToolBtn, removeToolBtn, upToolButton, downToolBtn, editVertexToolBtn})
        button->setText(QStringLiteral("..."));

    auto *middle = new QVBoxLayout();
    middle->setObjectName(QStringLiteral("verticalLayout"));
    middle->addStretch();
    middle->addWidget(includeToolBtn);
    middle->addWidget(removeToolBtn);
    middle->addStretch();
    auto *right = new QVBoxLayout();
    right->setObjectName(QStringLiteral("verticalLayout_2"));
    right->addStretch();
    for (QToolButton *button :
         {upToolButton, downToolBtn, createVertexToolBtn, removeVertexToolBtn, editVertexToolBtn})
        right->addWidget(button);
    right->addStretch();
    vertices->addWidget(listLabel, 0, 0);
    vertices->addWidget(tableLabel, 0, 2);
    vertices->addWidget(wellList, 1, 0);
    vertices->addLayout(middle, 1, 1);
    vertices->addWidget(vertexTable, 1, 2);
    vertices->addLayout(right, 1, 3);
    grid->addWidget(vertexBox, 3, 0);

    setTabOrder(nameLEd, descriptionTEd);
    setTabOrder(descriptionTEd, wellList);
    setTabOrder(wellList, includeToolBtn);
    setTabOrder(includeToolBtn, removeToolBtn);
    setTabOrder(removeToolBtn, vertexTable);
    setTabOrder(vertexTable, upToolButton);
    setTabOrder(upToolButton, downToolBtn);
    setTabOrder(downToolBtn, createVertexToolBtn);
    setTabOrder(createVertexToolBtn, removeVertexToolBtn);
    setTabOrder(removeVertexToolBtn, editVertexToolBtn);
    setTabOrder(editVertexToolBtn, datumLEd);
    setTabOrder(datumLEd, projectionLEd);
}

// True when the well has no projection but the project has one. A null well gives false, so
// setVertexRow can ask without testing first.
bool SectionWidget::positionUnconverted(const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("SectionWidget::positionUnconverted");
    return well && transformationFor(well->projection()).unconverted;
}

// Adds a well to the list, in italics with a tooltip if its position could not be referred to the
// project. The well must not be null. An index outside the list is clamped, so -1 becomes 0 and 9
// in a list of four becomes 4.
void SectionWidget::insertWellItem(int index, const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("SectionWidget::insertWellItem");
    auto *item = new QListWidgetItem(wellIcon(well->reclassification()), well->name());
    if (positionUnconverted(well)) {
        QFont font = item->font();
        font.setItalic(true);
        item->setFont(font);
        item->setToolTip(tr("Poço sem projeção: posição mostrada como armazenada, sem conversão."));
    }
    wellList->insertItem(std::clamp(index, 0, wellList->count()), item);
}

// Fills the form for the number of sections given. Several sections leave only the description
// editable; one section loads everything; none leaves name, description and vertices empty for a
// new section, with the wells still listed.
void SectionWidget::loadProperties()
{
    CALL_STACK_SCOPE("SectionWidget::loadProperties");
    // Comes before anything that touches a coordinate, since the cached transformations are built
    // against this reference.
    m_projectReference = spatialReferenceFromWkt(m_project ? m_project->projection() : QString());
    m_differentValuesText = PdmuDifferentValuesText();
    editVertexToolBtn->setEnabled(false);
    if (m_sections.size() > 1) {
        projectionBox->hide();
        vertexBox->hide();
        styleLbl->hide();
        dialogLabel->hide();
        nameLEd->setText(m_differentValuesText);
        nameLEd->setReadOnly(true);
        // A set drops repeated descriptions, so sections that agree leave a single value for
        // PdmuCommonValueText to show.
        QSet<QString> descriptions;
        for (const PdmSharedSection &section : std::as_const(m_sections))
            descriptions.insert(section->description());
        descriptionTEd->setPlainText(PdmuCommonValueText(descriptions));
        // What OK compares with: the text shown, so an untouched OK writes nothing.
        m_loadedDescription = descriptionTEd->toPlainText();
        // Leaves before the vertex dialog and the style button are created, which is why
        // connectSignals and noFillStyleLuaText test those pointers.
        return;
    }
    int kind = 0;
    QString datumText;
    spatialReferenceDisplayNames(m_projectReference, &kind, &m_projectionText, &datumText);
    projectionLEd->setText(m_projectionText);
    datumLEd->setText(datumText);
    if (m_projectionText == latLongText)
        vertexTable->setHorizontalHeaderLabels({tr("Poço"), tr("Longitude"), tr("Latitude")});

    // One dialog serves both creating and editing; its editing flag tells the Ok handler which is
    // under way. This widget is the parent and deletes it.
    m_vertexDialog = new CreateVertexDlg(m_projectionText, this);
    m_vertexDialog->xCoordLEd->setValidator(new QtNumberValidator(m_vertexDialog->xCoordLEd));
    m_vertexDialog->yCoordLEd->setValidator(new QtNumberValidator(m_vertexDialog->yCoordLEd));

    if (m_project) {
        for (const PdmWellHandle &handle : m_project->wells()) {
            const PdmSharedWell well = handle.data();
            if (!well)
                continue;
            // The converted values are used only as a test here: a well whose position cannot be
            // brought to the project's reference is not offered. setVertexRow converts again when
            // the well is included.
            double x = well->x(), y = well->y();
            if (!toProjectReference(well->projection(), &x, &y))
                continue;
            insertWellItem(wellList->count(), well);
            // Records the load order of the listed wells. Names are never taken out of it when an
            // item leaves wellList, so removeVertexSelection can work out where a well belongs.
            m_wellNames.append(well->name());
        }
    }

    QString style;
    if (m_sections.size() == 1) {
        const PdmSharedSection section = m_sections.first();
        const PdmSectionVertexList vertices = section->vertices();
        for (int i = 0; i < vertices.size(); ++i) {
            const PdmSectionVertex &vertex = vertices.at(i);
            setVertexRow(i, vertex);
            if (vertex.well.id().isNull())
                continue;
            // Items are matched by name, so the well is taken off the list only when exactly one
            // item bears it. With two wells of the same name both stay, as the name alone cannot
            // tell which is the vertex.
            const QList<QListWidgetItem *> listed = wellList->findItems(vertex.name, Qt::MatchExactly);
            // takeItem hands the item over to the caller, so it has to be deleted here.
            if (listed.size() == 1)
                delete wellList->takeItem(wellList->row(listed.first()));
        }
        // Vertices without a well are also kept in m_freeVertices, which the create, edit and
        // remove slots update.
        for (const PdmSectionVertex &vertex : vertices) {
            if (vertex.well.id().isNull())
                m_freeVertices.append(vertex);
        }
        nameLEd->setText(section->name());
        descriptionTEd->setPlainText(section->description());
        style = section->objectAttribute(QStringLiteral("style")).toString();
    }
    m_styleButton = new SgStyleEditionBtn(style, true, false, false, true, true, nullptr, this);
    m_styleButton->setObjectName(QStringLiteral("styleButton"));
    nameLEd->setReadOnly(false);
    static_cast<QGridLayout *>(propertiesBox->layout())->addWidget(m_styleButton, 2, 1);
    // The recorded values are read back from the widgets, not from the section, so that any
    // normalising done by a widget, such as line endings in the text edit, is not taken for a
    // change by applyProperties.
    m_loadedName = nameLEd->text();
    m_loadedDescription = descriptionTEd->toPlainText();
    m_loadedStyle = m_styleButton->styleLuaText();
    m_loadedVertices = vertexList();
    // Six decimals of a UTM northing need the room.
    vertexTable->resizeColumnsToContents();
}

// Connects the buttons to their slots. Unique connections mean that a second call would not make a
// slot run twice per click. Both remove buttons share one slot.
void SectionWidget::connectSignals()
{
    CALL_STACK_SCOPE("SectionWidget::connectSignals");
    connect(includeToolBtn, &QToolButton::clicked, this, &SectionWidget::addWellSelection, Qt::UniqueConnection);
    connect(removeToolBtn, &QToolButton::clicked, this, &SectionWidget::removeVertexSelection, Qt::UniqueConnection);
    connect(removeVertexToolBtn, &QToolButton::clicked, this, &SectionWidget::removeVertexSelection,
            Qt::UniqueConnection);
    connect(upToolButton, &QToolButton::clicked, this, &SectionWidget::promoteVertex, Qt::UniqueConnection);
    connect(downToolBtn, &QToolButton::clicked, this, &SectionWidget::demoteVertex, Qt::UniqueConnection);
    connect(createVertexToolBtn, &QToolButton::clicked, this, &SectionWidget::createNoWellVertex,
            Qt::UniqueConnection);
    connect(vertexTable, &QTableWidget::itemSelectionChanged, this, &SectionWidget::checkVertexEdition,
            Qt::UniqueConnection);
    connect(editVertexToolBtn, &QToolButton::clicked, this, &SectionWidget::editVertex, Qt::UniqueConnection);
    if (m_vertexDialog) {
        // Ok is not tied to accept: creationOrEdition closes the dialog only after the values
        // pass, so a typing error leaves it open with the text intact.
        connect(m_vertexDialog->okBtn, &QPushButton::clicked, this, &SectionWidget::creationOrEdition,
                Qt::UniqueConnection);
        connect(m_vertexDialog->cancelBtn, &QPushButton::clicked, m_vertexDialog, &QDialog::reject,
                Qt::UniqueConnection);
    }
}

// Writes a vertex to the table and to m_rowVertices. Position and symbol come from the well when
// it loads, so a moved well shows its current place; otherwise the coordinates stored in the
// vertex are used. Conversion affects the displayed text only: the vertex is kept as received.
void SectionWidget::setVertexRow(int row, const PdmSectionVertex &vertex)
{
    CALL_STACK_SCOPE("SectionWidget::setVertexRow");
    double x = vertex.x, y = vertex.y;
    QString symbol = QStringLiteral("VERTICE");
    // A vertex can refer to a well that does not load. It then has an id but a null pointer here,
    // and is shown like a free vertex with its stored coordinates.
    const PdmSharedWell well = vertex.well.id().isNull() ? PdmSharedWell() : vertex.well.data();
    if (well) {
        x = well->x();
        y = well->y();
        toProjectReference(well->projection(), &x, &y);
        symbol = well->reclassification();
    } else {
        // Left as stored when the transformation fails.
        toProjectReference(vertex.projection, &x, &y);
    }
    // A row past the end means append and is reduced to the next free one: row 7 in a table of
    // three rows becomes row 3. This keeps table rows and list indexes equal.
    if (row >= vertexTable->rowCount()) {
        row = vertexTable->rowCount();
        vertexTable->insertRow(row);
        m_rowVertices.append(vertex);
    } else {
        m_rowVertices[row] = vertex;
    }
    auto *name = new QTableWidgetItem(wellIcon(symbol), vertex.name);
    if (positionUnconverted(well)) {
        QFont font = name->font();
        font.setItalic(true);
        name->setFont(font);
        name->setToolTip(tr("Poço sem projeção: posição mostrada como armazenada, sem conversão."));
    }
    // setItem deletes the item that was in the cell, so rewriting a row needs no cleanup.
    vertexTable->setItem(row, 0, name);
    vertexTable->setItem(row, 1, new QTableWidgetItem(coordinateText(x)));
    vertexTable->setItem(row, 2, new QTableWidgetItem(coordinateText(y)));
}

// Gives no value for a row outside the list, so callers can pass a row taken from the selection
// without checking it.
std::optional<PdmSectionVertex> SectionWidget::vertexAtRow(int row) const
{
    CALL_STACK_SCOPE("SectionWidget::vertexAtRow");
    if (row < 0 || row >= m_rowVertices.size())
        return std::nullopt;
    return m_rowVertices.at(row);
}

// Returns the vertices in table order, each in its own projection. It is a copy, so the one saved
// as m_loadedVertices does not follow later edits.
QList<PdmSectionVertex> SectionWidget::vertexList() const
{
    CALL_STACK_SCOPE("SectionWidget::vertexList");
    return m_rowVertices;
}

// Compares exact, case-sensitive names against the project's sections. The section being edited is
// among them, so its own unchanged name counts as taken and the caller must skip that case.
// Sections that do not load are ignored, and without a project any name is free.
bool SectionWidget::isSectionNameFree(const QString &name) const
{
    CALL_STACK_SCOPE("SectionWidget::isSectionNameFree");
    if (!m_project)
        return true;
    for (const PdmSectionHandle &handle : m_project->sections()) {
        const PdmSharedSection section = handle.data();
        if (section && section->name() == name)
            return false;
    }
    return true;
}

// Returns the current style as Lua text with its brush replaced by noFill. It works on a style
// parsed from the button's text, so the button itself does not change. Text that cannot be parsed
// is returned as it is, and without a button the result is empty.
QString SectionWidget::noFillStyleLuaText() const
{
    CALL_STACK_SCOPE("SectionWidget::noFillStyleLuaText");
    if (!m_styleButton)
        return QString();
    std::unique_ptr<SgStyle> style(sgStyleFromLua(m_styleButton->styleLuaText()));
    if (!style)
        return m_styleButton->styleLuaText();
    auto *noFill = new SgBrush(0, SgColor(255, 255, 255));
    // The style owns only the brushes it made: give it the new one and keep the old to free.
    SgBrush *old = style->brush();
    style->setBrushPointer(noFill);
    const QString text = sgStyleToLua(style.get(), 255);
    // The original brush goes back before the style is destroyed, so the style frees its own brush
    // and noFill is deleted once, here.
    style->setBrushPointer(old);
    delete noFill;
    return text;
}

QString SectionWidget::sectionName() const
{
    CALL_STACK_SCOPE("SectionWidget::sectionName");
    return nameLEd->text();
}

QString SectionWidget::sectionDescription() const
{
    CALL_STACK_SCOPE("SectionWidget::sectionDescription");
    return descriptionTEd->toPlainText();
}

// Returns each selected row once, in ascending order. Selecting rows 4 and 2 gives six items and
// the result 2, 4. The callers depend on the order: last() is the lowest row on screen, and
// removing or moving walks the list in a fixed direction.
QList<int> SectionWidget::selectedRows() const
{
    CALL_STACK_SCOPE("SectionWidget::selectedRows");
    QList<int> rows;
    for (const QTableWidgetItem *item : vertexTable->selectedItems()) {
        if (!rows.contains(item->row()))
            rows.append(item->row());
    }
    std::sort(rows.begin(), rows.end());
    return rows;
}

void SectionWidget::moveRow(int from, int to)
{
    CALL_STACK_SCOPE("SectionWidget::moveRow");
    // Neighbouring rows trade places: their items are swapped, the rest of the table stays.
    m_rowVertices.swapItemsAt(from, to);
    for (int column = 0; column < vertexTable->columnCount(); ++column) {
        // Both items are taken out before either is set: a table refuses an item it already holds,
        // and setItem would delete one still in the target cell.
        QTableWidgetItem *a = vertexTable->takeItem(from, column);
        QTableWidgetItem *b = vertexTable->takeItem(to, column);
        vertexTable->setItem(from, column, b);
        vertexTable->setItem(to, column, a);
    }
}

// Appends the selected wells to the table as vertices. Wells that do not load are gathered and
// reported in one message after the others have been added.
void SectionWidget::addWellSelection()
{
    CALL_STACK_SCOPE("SectionWidget::addWellSelection");
    QList<int> rows;
    for (const QListWidgetItem *item : wellList->selectedItems()) {
        const int row = wellList->row(item);
        if (!rows.contains(row))
            rows.append(row);
    }
    // The project is tested here because wellNamed uses it without checking.
    if (rows.isEmpty() || !m_project)
        return;
    QStringList failed;
    for (int row : std::as_const(rows)) {
        const QString name = wellList->item(row)->text();
        const PdmSharedWell well = wellNamed(name);
        if (!well) {
            failed.append(name);
            continue;
        }
        // The vertex keeps the well's own coordinates and projection; setVertexRow converts them
        // for display. The list item stays, so the same well can be included again, as for a
        // section that returns to its starting point.
        setVertexRow(vertexTable->rowCount(),
                     PdmSectionVertex(well->x(), well->y(), name, well->projection(), PdmWellHandle(well)));
    }
    wellList->setCurrentRow(rows.last());
    if (!failed.isEmpty())
        QMessageBox::warning(this, tr("Aviso"),
                             tr("Não foi possível carregar os poços: %1").arg(failed.join(QStringLiteral(", "))),
                             QMessageBox::Ok);
}

// Returns the first loaded well with exactly this name, or null if there is none. The project must
// not be null.
PdmSharedWell SectionWidget::wellNamed(const QString &name) const
{
    CALL_STACK_SCOPE("SectionWidget::wellNamed");
    // Another well that fails to load does not hide this one.
    for (const PdmWellHandle &handle : m_project->wells()) {
        const PdmSharedWell well = handle.data();
        if (well && well->name() == name)
            return well;
    }
    return PdmSharedWell();
}

// Removes the selected vertices. A well goes back to the list if it was there at load time, still
// loads and is not already listed, which avoids a second item when the well was included more than
// once.
void SectionWidget::removeVertexSelection()
{
    CALL_STACK_SCOPE("SectionWidget::removeVertexSelection");
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    // Goes from the highest row down, because each removal shifts the rows below it. With 1 and 3
    // selected, removing 1 first would turn 3 into 2.
    for (int i = rows.size() - 1; i >= 0; --i) {
        const int row = rows.at(i);
        const PdmSectionVertex vertex = m_rowVertices.at(row);
        if (!vertex.well.id().isNull()) {
            const int index = m_wellNames.indexOf(vertex.name);
            const PdmSharedWell well = vertex.well.data();
            if (index >= 0 && well && wellList->findItems(vertex.name, Qt::MatchExactly).isEmpty()) {
                // Back where it stood in the load-time order, among the wells still listed.
                int at = 0;
                // Skips the items that come earlier in the load order. With wells A, B, C, D
                // loaded and A and D still listed, C has index 2: A is passed, D stops the loop,
                // and C is inserted at 1, between them.
                while (at < wellList->count() && m_wellNames.indexOf(wellList->item(at)->text()) < index)
                    ++at;
                insertWellItem(at, well);
            }
        } else {
            m_freeVertices.removeOne(vertex);
        }
        // The list and the table lose the same row together, so the remaining indexes still match.
        m_rowVertices.removeAt(row);
        vertexTable->removeRow(row);
    }
    // Selects the row that took the place of the last one removed, or the new last row. Removing
    // rows 3 and 4 of five leaves three, and min(4, 2) selects row 2.
    if (vertexTable->rowCount() > 0)
        vertexTable->setCurrentCell(std::min(rows.last(), vertexTable->rowCount() - 1), 0);
}

// Moves the selected rows up by one, from the top down. With 2 and 3 selected, 2 trades with 1 and
// then 3 with 2, so both rise and the old row 1 ends at 3. In the opposite order the first swap
// would carry the wrong vertex along. Row 0 has nowhere to go.
void SectionWidget::promoteVertex()
{
    CALL_STACK_SCOPE("SectionWidget::promoteVertex");
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    for (int row : rows) {
        if (row > 0)
            moveRow(row, row - 1);
    }
    vertexTable->setCurrentCell(std::max(rows.last() - 1, 0), 0);
}

// Mirror of promoteVertex, so it runs from the bottom up. With 1 and 2 selected among four rows, 2
// trades with 3 and then 1 with 2. The last row stays where it is.
void SectionWidget::demoteVertex()
{
    CALL_STACK_SCOPE("SectionWidget::demoteVertex");
    const QList<int> rows = selectedRows();
    if (rows.isEmpty())
        return;
    const int last = vertexTable->rowCount() - 1;
    for (int i = rows.size() - 1; i >= 0; --i) {
        if (rows.at(i) < last)
            moveRow(rows.at(i), rows.at(i) + 1);
    }
    vertexTable->setCurrentCell(std::min(rows.last() + 1, last), 0);
}

// Enables editing for exactly one selected vertex without a well. The position of a well vertex is
// read from the well, so typed coordinates would not show.
void SectionWidget::checkVertexEdition()
{
    CALL_STACK_SCOPE("SectionWidget::checkVertexEdition");
    const QList<int> rows = selectedRows();
    const std::optional<PdmSectionVertex> vertex = rows.size() == 1 ? vertexAtRow(rows.first()) : std::nullopt;
    editVertexToolBtn->setEnabled(m_vertexDialog && vertex && vertex->well.id().isNull());
}

// Reads the dialog's fields into a vertex, or warns and returns nothing. The dialog must exist;
// callers check that. The name is not examined, so it may be empty.
std::optional<PdmSectionVertex> SectionWidget::typedVertex()
{
    CALL_STACK_SCOPE("SectionWidget::typedVertex");
    double x = 0.0, y = 0.0;
    if (!qtReadNumber(m_vertexDialog->xCoordLEd->text(), &x) || !qtReadNumber(m_vertexDialog->yCoordLEd->text(), &y)) {
        QMessageBox::warning(this, tr("Aviso!"),
                             tr("Não foi possível reconhecer as coordenadas como números.\n Por favor rever as "
                                "coordenadas."),
                             QMessageBox::Ok);
        return std::nullopt;
    }
    // The limits are inclusive: a longitude of 180 passes and 180.5 does not. Projected
    // coordinates have no fixed range and are not checked.
    if (m_projectionText == latLongText && (x < -180.0 || x > 180.0 || y < -90.0 || y > 90.0)) {
        QMessageBox::warning(this, tr("Aviso!"), tr("Coordenadas inválidas.\nPor favor verifique os dados."),
                             QMessageBox::Ok);
        return std::nullopt;
    }
    // Typed numbers are taken to be in the project's projection, so the vertex carries that
    // projection and needs no conversion to be shown.
    return PdmSectionVertex(x, y, m_vertexDialog->nameLEd->text(), m_project ? m_project->projection() : QString());
}

// Runs when Ok is pressed in the vertex dialog. In edit mode it only checks the values and closes;
// editVertex, waiting in exec, then reads the fields again and stores them.
void SectionWidget::creationOrEdition()
{
    CALL_STACK_SCOPE("SectionWidget::creationOrEdition");
    if (!m_vertexDialog)
        return;
    if (m_vertexDialog->editing) {
        // The same checks as a new vertex: a mistyped coordinate never moves the vertex to 0.
        if (typedVertex())
            m_vertexDialog->accept();
        return;
    }
    createVertex();
}

// Adds the typed vertex as a new last row. Invalid input returns before accept, so the dialog
// stays open for correction.
void SectionWidget::createVertex()
{
    CALL_STACK_SCOPE("SectionWidget::createVertex");
    const std::optional<PdmSectionVertex> vertex = typedVertex();
    if (!vertex)
        return;
    m_freeVertices.append(*vertex);
    m_vertexDialog->accept();
    setVertexRow(vertexTable->rowCount(), *vertex);
}

// Edits the selected free vertex through the shared dialog. The fields show the position in the
// project's projection, and an accepted change replaces the vertex with one stored in that
// projection.
void SectionWidget::editVertex()
{
    CALL_STACK_SCOPE("SectionWidget::editVertex");
    const QList<QTableWidgetItem *> selected = vertexTable->selectedItems();
    if (!m_vertexDialog || selected.isEmpty())
        return;
    const int row = selected.last()->row();
    const std::optional<PdmSectionVertex> vertex = vertexAtRow(row);
    if (!vertex || !vertex->well.id().isNull())
        return;
    double x = vertex->x, y = vertex->y;
    toProjectReference(vertex->projection, &x, &y);
    const QString name = vertex->name, xText = coordinateText(x), yText = coordinateText(y);
    m_vertexDialog->nameLEd->setText(name);
    m_vertexDialog->xCoordLEd->setText(xText);
    m_vertexDialog->yCoordLEd->setText(yText);
    // Must be set before exec, since creationOrEdition reads it while the dialog is open, and
    // cleared afterwards; otherwise Ok would add a new vertex instead of closing for this edit.
    m_vertexDialog->editing = true;
    const bool accepted = m_vertexDialog->exec() == QDialog::Accepted;
    m_vertexDialog->editing = false;
    // Compares texts, not numbers, because the fields hold rounded values. A stored 1.23456789 is
    // shown as 1.234568; without this test, pressing Ok on untouched fields would replace the
    // stored coordinate with the rounded one.
    if (!accepted || (m_vertexDialog->nameLEd->text() == name && m_vertexDialog->xCoordLEd->text() == xText &&
                      m_vertexDialog->yCoordLEd->text() == yText))
        return;
    const std::optional<PdmSectionVertex> edited = typedVertex();
    if (!edited)
        return;
    m_freeVertices.removeOne(*vertex);
    m_freeVertices.append(*edited);
    setVertexRow(row, *edited);
}

// Opens the dialog empty in create mode, clearing what an earlier use left behind. Nothing is done
// with the result of exec because createVertex has already added the row when Ok was accepted.
void SectionWidget::createNoWellVertex()
{
    CALL_STACK_SCOPE("SectionWidget::createNoWellVertex");
    if (!m_vertexDialog)
        return;
    m_vertexDialog->nameLEd->clear();
    m_vertexDialog->xCoordLEd->clear();
    m_vertexDialog->yCoordLEd->clear();
    m_vertexDialog->editing = false;
    m_vertexDialog->exec();
}

// Validates the form before applyProperties. Errors are appended to message for the caller to
// show, and false is returned. With several sections the name and vertices cannot be edited, so
// there is nothing to check.
bool SectionWidget::checkProperties(QString &message)
{
    CALL_STACK_SCOPE("SectionWidget::checkProperties");
    if (m_sections.size() > 1)
        return true;
    // Trimmed once: the check and the stored name agree.
    const QString name = nameLEd->text().trimmed();
    if (name.isEmpty()) {
        message += tr("Falha ao validar propriedades gerais da seção.\n") +
                   tr("Campos obrigatórios não preenchidos:\n") + tr("   Nome\n");
        return false;
    }
    // An unchanged name is not looked up, because the search would find this very section and
    // report it as a duplicate.
    if (name != m_loadedName && !isSectionNameFree(name)) {
        // QString::arg fills the lowest-numbered marker present, so a lone %2 receives the name.
        message += tr("Falha ao validar propriedades gerais da seção.\n") +
                   tr("Já existe uma seção com o nome \"%2\".\n").arg(name);
        return false;
    }
    // Only a warning: a section without vertices is still accepted.
    if (vertexList().isEmpty())
        QMessageBox::warning(this, tr("Aviso"), tr("Seção não tem nenhum vértice."), QMessageBox::Ok);
    return true;
}

// Creates a command under m_parentCommand for each property that differs from its recorded value;
// the section is not written to directly here. Name, style and vertices apply to a single section,
// the description to all of them. With no section, no command is created.
void SectionWidget::applyProperties()
{
    CALL_STACK_SCOPE("SectionWidget::applyProperties");
    if (m_sections.size() == 1) {
        const PdmSharedSection section = m_sections.first();
        const QString name = nameLEd->text().trimmed();
        if (name != m_loadedName)
            new PdmuUpdGeneralPropertiesCommand::SetName<PdmSharedSection>(QString(), name, section, m_parentCommand);
        const QString style = m_styleButton->styleLuaText();
        if (style != m_loadedStyle)
            new PdmuUpdSectionPropertiesCommand::SetSectionStyle(section, style, m_parentCommand);
        const QList<PdmSectionVertex> vertices = vertexList();
        // The lists are compared in order, so moving one row counts as a change, while moving it
        // back again does not.
        if (vertices != m_loadedVertices) {
            new PdmuUpdSectionPropertiesCommand::SetSectionVertexList(section, vertices, m_parentCommand);
            PdmuOriginControl::makeOriginCommand(m_dataManager, section, 3, PdmuOriginControl::SectionVertexChange,
                                                 m_parentCommand);
        }
    }
    const QString description = descriptionTEd->toPlainText();
    // The second test keeps the marker shown for differing descriptions from being written as if
    // it were a real one.
    if (description == m_loadedDescription || description == m_differentValuesText)
        return;
    for (const PdmSharedSection &section : std::as_const(m_sections)) {
        // Sections that already have the text get no command. With descriptions a, a and b, typing
        // b creates two commands.
        if (section->description() != description)
            new PdmuUpdSectionPropertiesCommand::SetSectionDescription(section, description, m_parentCommand);
    }
}
