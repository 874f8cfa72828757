/*
 * Runs a modal dialog in which the user picks a map projection and datum, and turns the choice
 * into one text, m_definition, from which spatialReference() builds an OGRSpatialReference. Static
 * tables drive the manual page: a catalogue entry names a form, and the form decides which fields
 * are shown, how they are checked and in what order their texts are written. Choosing a list item
 * flows through changeProjection, configureProjection, setProjection and updateProjectionForm. The
 * constructor builds the widgets, attaches the models, then preselects from the given references.
 * Pressing Ok runs execute, which accepts the dialog once a definition is complete.
 */
#include "projectionDlg.h"

#include "datumModel.h"
#include "geoData.h"
#include "pdmfmAppFolders.h"
#include "pdmuTexts.h"
#include "projectionModel.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTextEdit>
#include <QVBoxLayout>

#include <limits>
#include <memory>

namespace {

// How a field's value is checked.
enum CheckKind { Latitude, Longitude, Number, Zone };

// Pairs one input field with the rule executeManual applies to its text.
struct Check
{
    // Key into m_fields, m_labels and m_groups. It must equal a field name registered by addGroup
    // in buildForm, because the lookups expect to find a widget under it.
    const char *field;
    CheckKind kind;
};

// One parameter form: the checks in order (their fields are the ones shown), the fields whose texts
// make the parameter list, in order ("hemisphere" stands for the north/south flag).
struct Form
{
    // Serves two purposes: updateProjectionForm shows these fields, and executeManual validates
    // them in this order, which is also the order of the lines in the error message.
    QList<Check> checks;
    // Order of the values in the finished definition. It can differ from the order of the checks:
    // Albers checks the latitude of origin first but writes the first standard parallel first.
    QStringList parameters;
    // Shows the north/south group and makes a choice there compulsory.
    bool hemisphere = false;
    // Turns on the extra test in executeManual that ties the latitude of origin to the scale.
    bool mercatorRule = false;
    // Replacement text for the variationLed label, or null to keep the default. It is read as
    // Latin-1 and is not translated.
    const char *variationLabel = nullptr;
    const char *rectLabel = nullptr;
};

// One line of the projection list. The catalogue is the link between the visible list, the help
// texts, the pictures, the forms and the identifiers written to the definition.
struct Entry
{
    // Shown in the list and also used as a key: setProjection and the table in
    // listNameOfOgrProjection compare against this exact text, so a change here has to be made
    // there too.
    const char *text;
    // Key for m_projectionNumber and m_helpTexts. It must be unique, since entryOfNumber stops at
    // the first match, and must not be 0, which stands for no projection chosen.
    int number;
    // Written to the definition for a manually chosen projection. setProjection accepts it as an
    // alternative to the list text.
    const char *identifier;
    const char *image; // empty: the default picture
    // Index into forms(), from 0 to 11, or kMercatorForm.
    int form;
};

// Used when an entry has no picture and when its picture cannot be loaded.
const QString kDefaultImage = QStringLiteral(":/projection/geoData_icons/projectionImg/defaultProjectionImage.png");

// Holds the twelve field layouts shared by the catalogue entries. The list is built on the first
// call and stays unchanged, so references to its elements remain valid while the program runs.
const QList<Form> &forms()
{
    static const QList<Form> all = [] {
        // Checks that recur in several forms are named once here, so that each form below reads as
        // a short list of fields.
        const Check orig{"latorigLed", Latitude}, mer{"meridianoLed", Longitude}, xo{"xoffsetLed", Number},
            yo{"yoffsetLed", Number}, scale{"scaleLed", Number}, var{"variationLed", Number};
        // The position in this list is the value stored in Entry::form. Inserting or reordering
        // forms would silently give existing projections another layout, so new forms belong at
        // the end, with the size raised.
        QList<Form> f(12);
        f[0].checks = {orig, mer, {"firstParLed", Latitude}, {"secParLed", Latitude}, xo, yo};
        f[0].parameters = {"firstParLed", "secParLed", "latorigLed", "meridianoLed", "xoffsetLed", "yoffsetLed"};
        f[1].checks = {{"firstParLed", Latitude}, mer, xo, yo};
        f[1].parameters = {"firstParLed", "meridianoLed", "xoffsetLed", "yoffsetLed"};
        f[2].checks = {orig, mer, scale, xo, yo};
        f[2].parameters = {"latorigLed", "meridianoLed", "scaleLed", "xoffsetLed", "yoffsetLed"};
        f[3].checks = {orig, mer, xo, yo};
        f[3].parameters = {"latorigLed", "meridianoLed", "xoffsetLed", "yoffsetLed"};
        // UTM needs just a zone and a hemisphere. With zone 23 in the south, the parameters become
        // "23|0".
        f[4].checks = {{"zoneLed", Zone}};
        f[4].parameters = {"zoneLed", "hemisphere"};
        f[4].hemisphere = true;
        f[5].checks = {var, mer, xo, yo};
        f[5].parameters = {"variationLed", "meridianoLed", "xoffsetLed", "yoffsetLed"};
        f[6].checks = {mer, xo, yo};
        f[6].parameters = {"meridianoLed", "xoffsetLed", "yoffsetLed"};
        f[7].checks = {mer, var, xo, yo};
        f[7].parameters = {"meridianoLed", "variationLed", "xoffsetLed", "yoffsetLed"};
        // Reuses the variation field for another quantity, so the label changes with the form;
        // clearSelection puts the default text back.
        f[7].variationLabel = "SatelliteH:";
        f[8].checks = {mer, {"lat1Led", Latitude}, {"lat2Led", Latitude}, xo, yo};
        f[8].parameters = {"lat1Led", "lat2Led", "meridianoLed", "xoffsetLed", "yoffsetLed"};
        f[9].checks = {orig, mer, {"azimuteLed", Latitude}, {"rectLed", Latitude}, scale, xo, yo};
        f[9].parameters = {"latorigLed", "meridianoLed", "azimuteLed", "rectLed", "scaleLed", "xoffsetLed",
                           "yoffsetLed"};
        f[9].rectLabel = "Pseudo Lat:";
        f[10].checks = {{"lat1Led", Latitude}, {"long1Led", Longitude}, {"lat2Led", Latitude},
                        {"long2Led", Longitude}, xo, yo};
        f[10].parameters = {"lat1Led", "long1Led", "lat2Led", "long2Led", "xoffsetLed", "yoffsetLed"};
        // Here the checks start with the latitude of origin while the parameters start with the
        // variation, so the two lists cannot be derived from each other.
        f[11].checks = {orig, var, xo, yo};
        f[11].parameters = {"variationLed", "latorigLed", "xoffsetLed", "yoffsetLed"};
        return f;
    }();
    return all;
}

// Mercator's form is the scale form with its own rule.
constexpr int kMercatorForm = 100;

// Order matters to the user interface: it is the order of the list, and buildForm prints the first
// seven entries, Albers to UTM, in bold. Several entries may share a form, as Albers, Lambert 2SP
// and Equidistant Conic share form 0.
const QList<Entry> &catalogue()
{
    static const QList<Entry> all = {
        {"Albers", 1, "Proj_Albers", ":/projection/Albers", 0},
        {"Cylindrical", 5, "Proj_Cylindrical", ":/projection/Cylindrical", 1},
        {"Lambert 1SP", 21, "Proj_Lambert_Conformal_Conic_1SP", ":/projection/Lambert", 2},
        {"Lambert 2SP", 22, "Proj_Lambert_Conformal_Conic_2SP", ":/projection/Lambert", 0},
        {"Mercator", 25, "Proj_Mercator", ":/projection/Mercator", kMercatorForm},
        {"Polyconic", 30, "Proj_Polyconic", ":/projection/Polyconic", 3},
        {"UTM", 40, "Proj_UTM", ":/projection/UTM", 4},
        {"Azimuthal", 2, "Proj_Azimuthal", ":/projection/Azimuthal", 3},
        {"Bonne", 3, "Proj_Bonne", ":/projection/Bonne", 1},
        {"Cassini", 4, "Proj_Cassini", ":/projection/Cassini", 3},
        {"Eckert", 6, "Proj_Eckert", ":/projection/Eckert", 5},
        {"Equidistant Conic", 7, "Proj_Equidistant_Conic", ":/projection/EquidistantConic", 0},
        {"Gall Stereograpic", 10, "Proj_Gall_Stereograpic", ":/projection/GallStereograpic", 6},
        {"Gauss", 11, "Proj_Gauss", ":/projection/Gauss", 2},
        {"Geostationary Satellite", 12, "Proj_Geostationary_Satellite", "", 7},
        {"Gnomonic", 13, "Proj_Gnomonic", ":/projection/Gnomonic", 3},
        {"Goode Homolosine", 14, "Proj_Goode_Homolosine", ":/projection/GoodeHomolosine", 6},
        {"International Map of the World Polyconic", 18, "Proj_International_Map_of_the_World_Polyconic",
         ":/projection/IMWPolyconic", 8},
        {"Krovak Oblique Conic Conformal", 19, "Proj_Krovak_Oblique_Conic_Conformal", ":/projection/Krovak", 9},
        {"Miller", 26, "Proj_Miller", ":/projection/Miller", 3},
        {"Mollweide", 27, "Proj_Mollweide", ":/projection/Mollweide", 6},
        {"Oblique Stereographic", 28, "Proj_Oblique_Stereographic", ":/projection/ObliqueStereographic", 2},
        {"Orthographic", 29, "Proj_Orthographic", ":/projection/Orthographic", 3},
        {"Polar Stereographic", 31, "Proj_Polar_Stereographic", ":/projection/PolarStereographic", 2},
        {"Robinson", 32, "Proj_Robinson", ":/projection/Robinson", 6},
        {"Sinusoidal", 33, "Proj_Sinusoidal", ":/projection/Sinusoidal", 6},
        {"Stereographic", 34, "Proj_Stereographic", ":/projection/Stereographic", 2},
        {"Swiss Oblique Cylindrical", 35, "Proj_Swiss_Oblique_Cylindrical", "", 3},
        {"Transverse Mercator", 36, "Proj_Transverse_Mercator", ":/projection/TransverseMercator", 2},
        {"Tunisia Mining Grid", 38, "Proj_Tunesia_Mining_Grid", "", 3},
        {"Two Point Equidistant", 39, "Proj_Two_Point_Equidistant", ":/projection/TwoPointEquidistant", 10},
        {"VanDerGrinten", 41, "Proj_VanDerGrinten", ":/projection/VanDerGrinten", 6},
        {"Wagner", 42, "Proj_Wagner", "", 11},
    };
    return all;
}

// Linear search by number. The pointer refers to the static catalogue, so it stays valid and must
// not be deleted; null means the number is unknown, as with 0 before any choice.
const Entry *entryOfNumber(int number)
{
    for (const Entry &entry : catalogue())
        if (entry.number == number)
            return &entry;
    return nullptr;
}

// Resolves an entry to its field layout. kMercatorForm lies outside the range of forms() and
// therefore has to be recognised before the number is used as an index.
const Form &formOf(const Entry &entry)
{
    static const Form mercator = [] {
        // Takes a copy of form 2, so the rule set on the next line does not reach Lambert 1SP,
        // Gauss and the other projections that use the shared form.
        Form form = forms().at(2);
        form.mercatorRule = true;
        return form;
    }();
    return entry.form == kMercatorForm ? mercator : forms().at(entry.form);
}

// The OGR parameter each prefilled field takes from the references.
const QList<QPair<QString, QString>> &ogrParameterFields()
{
    // Fields missing from this list, such as zoneLed, variationLed or azimuteLed, are not filled
    // by showCommonParameters. The zone is set separately by preselectUtm.
    static const QList<QPair<QString, QString>> all = {
        {"latorigLed", "latitude_of_origin"},   {"scaleLed", "scale_factor"},
        {"firstParLed", "standard_parallel_1"}, {"secParLed", "standard_parallel_2"},
        {"meridianoLed", "central_meridian"},   {"xoffsetLed", "false_easting"},
        {"yoffsetLed", "false_northing"},
    };
    return all;
}

// Returns the display text of the given cell; despite the name, the column is chosen by the
// caller.
QString firstColumnText(const QAbstractItemModel *model, int row, int column)
{
    return model->index(row, column).data(Qt::DisplayRole).toString();
}

// Returns the topmost fully selected row, or -1 when nothing is selected. The row counts in the
// table's own model, here a filtering proxy, so cells must be read through table->model() and not
// through the source model.
int firstSelectedRow(QTableView *table)
{
    // A view has no selection model until a model is set, so that case is treated as an empty
    // selection.
    const QModelIndexList rows = table->selectionModel() ? table->selectionModel()->selectedRows() : QModelIndexList();
    int best = -1;
    for (const QModelIndex &index : rows)
        if (best < 0 || index.row() < best)
            best = index.row();
    return best;
}

} // namespace

// The kind decides what is offered: 1 gives both ways of choosing a projection with its datum, 2
// gives the datum page alone, and other values leave the tabs empty. The references are kept as a
// copy and are used for preselection.
ProjectionDlg::ProjectionDlg(PdmfmAppFolders *folders, const QList<OGRSpatialReference> &references, int kind,
                             QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags)
    , m_references(references)
{
    // The tables come from PROJ's EPSG list, so the library folder is not read.
    Q_UNUSED(folders);
    // Has to come first, because the calls below work on the widgets and on the field maps it
    // fills.
    buildForm();
    projectionPropertiesGrb->hide();
    removeAllPages();
    clearSelection();
    initText();
    m_projectionNumber = 0;

    m_projectionModel = new ProjectionModel(this);
    m_projectionProxy = new ProjectionProxy(this);
    m_projectionProxy->setSourceModel(m_projectionModel);
    // The proxies must be attached before initProjectionDlg, which searches table->model() for the
    // rows to select. Models and proxies are children of the dialog and are deleted with it.
    projectionEPSGTable->setModel(m_projectionProxy);
    m_datumModel = new DatumModel(this);
    m_datumProxy = new DatumProxy(this);
    m_datumProxy->setSourceModel(m_datumModel);
    datumEPSGTable->setModel(m_datumProxy);

    // Connected before the preselection on purpose: choosing a list item there has to run
    // changeProjection, so that the right fields are already shown when their values are filled
    // in.
    connect(projectionLsw, &QListWidget::currentItemChanged, this, &ProjectionDlg::changeProjection);
    // One button is enough to follow both, since the two radio buttons exclude each other and a
    // change of mode toggles this one.
    connect(manualRdb, &QRadioButton::toggled, this, &ProjectionDlg::projectionModeChange);
    initProjectionDlg(kind);

    connect(datumEpsgLed, &QLineEdit::textChanged, m_datumProxy, &DatumProxy::setEpsgFilter);
    connect(datumNameLed, &QLineEdit::textChanged, m_datumProxy, &DatumProxy::setNameFilter);
    connect(projEpsgLed, &QLineEdit::textChanged, m_projectionProxy, &ProjectionProxy::setEpsgFilter);
    connect(projNameLed, &QLineEdit::textChanged, m_projectionProxy, &ProjectionProxy::setProjectionFilter);
    connect(projDatumLed, &QLineEdit::textChanged, m_projectionProxy, &ProjectionProxy::setDatumFilter);
    connect(okBtn, &QPushButton::clicked, this, &ProjectionDlg::execute);
    connect(cancelBtn, &QPushButton::clicked, this, &ProjectionDlg::close);
}

ProjectionDlg::~ProjectionDlg() = default;

// Creates the widgets and registers the parameter fields by name. It leaves the three pages
// outside the tab bar; projectionModeChange and initProjectionDlg add those that are needed.
void ProjectionDlg::buildForm()
{
    setObjectName(QStringLiteral("projectionDlg"));
    setWindowTitle(tr("Projeção e Datum"));
    resize(566, 704);
    setSizeGripEnabled(true);
    auto *layout = new QVBoxLayout(this);

    projectionGrb = new QGroupBox(tr("Projeção"), this);
    projectionGrb->setObjectName(QStringLiteral("projectionGrb"));
    auto *modeLayout = new QVBoxLayout(projectionGrb);
    manualRdb = new QRadioButton(tr("Definir projeção e Datum individualmente"), projectionGrb);
    manualRdb->setObjectName(QStringLiteral("manualRdb"));
    // Set before the toggled signal is connected, so no page is added at this moment.
    // initProjectionDlg calls projectionModeChange itself for that reason.
    manualRdb->setChecked(true);
    autoRdb = new QRadioButton(tr("Definir projeção e Datum via código EPSG"), projectionGrb);
    autoRdb->setObjectName(QStringLiteral("autoRdb"));
    modeLayout->addWidget(manualRdb);
    modeLayout->addWidget(autoRdb);
    layout->addWidget(projectionGrb);

    projectionDlgTab = new QTabWidget(this);
    projectionDlgTab->setObjectName(QStringLiteral("projectionDlgTab"));
    layout->addWidget(projectionDlgTab, 1);

    // Page "Projeção": the catalogue list, the parameter panel and the properties box.
    projectionTab = new QWidget(projectionDlgTab);
    projectionTab->setObjectName(QStringLiteral("projectionTab"));
    auto *projLayout = new QGridLayout(projectionTab);
    projectionLsw = new QListWidget(projectionTab);
    projectionLsw->setObjectName(QStringLiteral("projectionLsw"));
    projectionLsw->setFixedWidth(260);
    projectionLsw->setAlternatingRowColors(true);
    int position = 0;
    for (const Entry &entry : catalogue()) {
        auto *item = new QListWidgetItem(QString::fromLatin1(entry.text), projectionLsw);
        // Marks the first seven catalogue entries in bold.
        if (position++ < 7) {
            QFont bold = item->font();
            bold.setBold(true);
            item->setFont(bold);
        }
    }
    projLayout->addWidget(projectionLsw, 0, 0);

    auto *panel = new QFrame(projectionTab);
    panel->setFrameShape(QFrame::StyledPanel);
    panel->setMinimumWidth(250);
    panel->setMaximumHeight(300);
    auto *panelLayout = new QVBoxLayout(panel);
    // Builds one titled row of label and field pairs, and records the widgets under the field
    // name. Two fields can share a group, and then the group is registered under both names:
    // showing either one brings up the group while the other field stays hidden.
    auto addGroup = [&](const char *name, const QString &title,
                        const QList<QPair<QPair<const char *, QString>, const char *>> &pairs) {
        auto *group = new QGroupBox(title, panel);
        group->setObjectName(QString::fromLatin1(name));
        auto *row = new QHBoxLayout(group);
        for (const auto &pair : pairs) {
            auto *label = new QLabel(pair.first.second, group);
            label->setObjectName(QString::fromLatin1(pair.first.first));
            auto *edit = new QLineEdit(group);
            const QString fieldName = QString::fromLatin1(pair.second);
            edit->setObjectName(fieldName);
            row->addWidget(label);
            row->addWidget(edit);
            // These three maps are how the form tables reach the widgets, so a field needs an
            // entry in each of them.
            m_fields.insert(fieldName, edit);
            m_labels.insert(fieldName, label);
            m_groups.insert(fieldName, group);
        }
        panelLayout->addWidget(group);
        // clearSelection hides the groups through this list; a group left out would stay on screen
        // for projections that do not use it.
        m_allGroups.append(group);
        return group;
    };
    addGroup("origemGrb", tr("Origem"), {{{"latorigLbl", tr("Lat: ")}, "latorigLed"}});
    // Zone and scale share a group although no form uses both: UTM shows the zone alone, the scale
    // forms show the scale alone.
    addGroup("zoneGrp", QString(), {{{"zoneLbl", tr("Zona:")}, "zoneLed"}, {{"scaleLbl", tr("Escala:")}, "scaleLed"}});
    // The name paralelLed belongs to the group box here and is not a key of m_fields.
    addGroup("paralelLed", tr("Paralelos Padrão"),
             {{{"firstParLbl", tr("Prim:")}, "firstParLed"}, {{"secParLbl", tr("Seg:")}, "secParLed"}});
    addGroup("azimuteGrb", QString(),
             {{{"azimuteLbl", tr("Azimute:")}, "azimuteLed"}, {{"rectLbl", tr("RectToSkew:")}, "rectLed"}});
    addGroup("coordInitGrb", tr("Coordenada Inicial"),
             {{{"lat1Lbl", tr("Lat:")}, "lat1Led"}, {{"long1Lbl", tr("Long:")}, "long1Led"}});
    addGroup("coordEndGrb", tr("Coordenada Final"),
             {{{"lat2Lbl", tr("Lat:")}, "lat2Led"}, {{"Long2Lbl", tr("Long:")}, "long2Led"}});
    addGroup("meridianoGrb", QString(),
             {{{"meridianoLbl", tr("Meridiano:")}, "meridianoLed"}, {{"variationLbl", tr("Variação:")}, "variationLed"}});
    addGroup("offsetGrb", tr("False"),
             {{{"xoffsetLbl", tr("Easting:")}, "xoffsetLed"}, {{"yoffsetLbl", tr("Northing:")}, "yoffsetLed"}});
    // Built by hand because it holds radio buttons instead of text fields. It is absent from
    // m_groups and is shown through Form::hemisphere. Neither button starts checked, so the user
    // has to decide.
    hemisphereGrb = new QGroupBox(tr("Hemisfério"), panel);
    hemisphereGrb->setObjectName(QStringLiteral("hemisphereGrb"));
    auto *hemiLayout = new QHBoxLayout(hemisphereGrb);
    southRdb = new QRadioButton(tr("Sul"), hemisphereGrb);
    southRdb->setObjectName(QStringLiteral("southRdb"));
    northRdb = new QRadioButton(tr("Norte"), hemisphereGrb);
    northRdb->setObjectName(QStringLiteral("northRdb"));
    hemiLayout->addWidget(southRdb);
    hemiLayout->addWidget(northRdb);
    panelLayout->addWidget(hemisphereGrb);
    m_allGroups.append(hemisphereGrb);
    panelLayout->addStretch(1);
    projLayout->addWidget(panel, 0, 1, Qt::AlignTop);

    projectionPropertiesGrb = new QGroupBox(tr("Propriedades da projeção"), projectionTab);
    projectionPropertiesGrb->setObjectName(QStringLiteral("projectionPropertiesGrb"));
    auto *propLayout = new QVBoxLayout(projectionPropertiesGrb);
    imageLbl = new QLabel(projectionPropertiesGrb);
    imageLbl->setObjectName(QStringLiteral("imageLbl"));
    imageLbl->setFixedSize(242, 156);
    propLayout->addWidget(imageLbl, 0, Qt::AlignHCenter);
    descriptionTed = new QTextEdit(projectionPropertiesGrb);
    descriptionTed->setObjectName(QStringLiteral("descriptionTed"));
    descriptionTed->setReadOnly(true);
    propLayout->addWidget(descriptionTed);
    projLayout->addWidget(projectionPropertiesGrb, 1, 0, 1, 2);

    // Page "Datum".
    datumTab = new QWidget(projectionDlgTab);
    datumTab->setObjectName(QStringLiteral("datumTab"));
    auto *datumLayout = new QVBoxLayout(datumTab);
    auto *datumFind = new QGroupBox(tr("Procurar"), datumTab);
    datumFind->setObjectName(QStringLiteral("groupBox_7"));
    auto *datumFindLayout = new QHBoxLayout(datumFind);
    datumEpsgLed = new QLineEdit(datumFind);
    datumEpsgLed->setObjectName(QStringLiteral("datumEpsgLed"));
    datumEpsgLed->setMaximumWidth(50);
    datumNameLed = new QLineEdit(datumFind);
    datumNameLed->setObjectName(QStringLiteral("datumNameLed"));
    datumFindLayout->addWidget(new QLabel(tr("Código EPSG:"), datumFind));
    datumFindLayout->addWidget(datumEpsgLed);
    datumFindLayout->addWidget(new QLabel(tr("Datum:"), datumFind));
    datumFindLayout->addWidget(datumNameLed);
    datumLayout->addWidget(datumFind);
    datumEPSGTable = new QTableView(datumTab);
    datumEPSGTable->setObjectName(QStringLiteral("datumEPSGTable"));
    // Single selection of whole rows matches firstSelectedRow, which asks the view for complete
    // rows.
    datumEPSGTable->setSelectionMode(QAbstractItemView::SingleSelection);
    datumEPSGTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    datumEPSGTable->horizontalHeader()->setStretchLastSection(true);
    datumLayout->addWidget(datumEPSGTable);

    // Page "Projeção / Datum".
    projectionDatumTab = new QWidget(projectionDlgTab);
    projectionDatumTab->setObjectName(QStringLiteral("projectionDatumTab"));
    auto *pdLayout = new QVBoxLayout(projectionDatumTab);
    auto *projFind = new QGroupBox(tr("Procurar"), projectionDatumTab);
    projFind->setObjectName(QStringLiteral("groupBox_6"));
    auto *projFindLayout = new QHBoxLayout(projFind);
    projEpsgLed = new QLineEdit(projFind);
    projEpsgLed->setObjectName(QStringLiteral("projEpsgLed"));
    projEpsgLed->setMaximumWidth(50);
    projNameLed = new QLineEdit(projFind);
    projNameLed->setObjectName(QStringLiteral("projNameLed"));
    projDatumLed = new QLineEdit(projFind);
    projDatumLed->setObjectName(QStringLiteral("projDatumLed"));
    projFindLayout->addWidget(new QLabel(tr("Código EPSG:"), projFind));
    projFindLayout->addWidget(projEpsgLed);
    projFindLayout->addWidget(new QLabel(tr("Projeção:"), projFind));
    projFindLayout->addWidget(projNameLed);
    projFindLayout->addWidget(new QLabel(tr("Datum:"), projFind));
    projFindLayout->addWidget(projDatumLed);
    pdLayout->addWidget(projFind);
    projectionEPSGTable = new QTableView(projectionDatumTab);
    projectionEPSGTable->setObjectName(QStringLiteral("projectionEPSGTable"));
    projectionEPSGTable->setSelectionMode(QAbstractItemView::SingleSelection);
    projectionEPSGTable->setSelectionBehavior(QAbstractItemView::SelectRows);
    projectionEPSGTable->horizontalHeader()->setStretchLastSection(true);
    pdLayout->addWidget(projectionEPSGTable);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch(1);
    okBtn = new QPushButton(tr("Ok"), this);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    cancelBtn = new QPushButton(tr("Cancelar"), this);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    buttons->addWidget(okBtn);
    buttons->addWidget(cancelBtn);
    layout->addLayout(buttons);
}

// Returns the list texts in catalogue order, the same texts setProjection accepts.
QStringList ProjectionDlg::catalogueEntries()
{
    QStringList texts;
    for (const Entry &entry : catalogue())
        texts << QString::fromLatin1(entry.text);
    return texts;
}

// Rebuilds the reference from m_definition on each call and returns it by value. Before a
// successful Ok the definition is empty; when the calculation gives no object, the result is an
// empty OGRSpatialReference.
OGRSpatialReference ProjectionDlg::spatialReference() const
{
    // Takes ownership of the returned pointer, so the object is freed after the copy on the next
    // line has been made.
    std::unique_ptr<OGRSpatialReference> reference(GeoData::calculateProjection(m_definition));
    return reference ? *reference : OGRSpatialReference();
}

// Blocks until the message is closed. The callers then return without accepting, which leaves the
// dialog open for a correction.
void ProjectionDlg::warn(const QString &text)
{
    QMessageBox::warning(this, tr("Atenção"), text, QMessageBox::Ok);
}

// Sets up the pages for the kind, then preselects as much as the references agree on. Each early
// return keeps what was selected so far and leaves the rest to the user.
void ProjectionDlg::initProjectionDlg(int kind)
{
    if (kind == 1) {
        projectionGrb->show();
        // Called directly because manualRdb is already checked and sends no signal; the argument
        // is ignored.
        projectionModeChange(true);
    } else {
        projectionGrb->hide();
        removeAllPages();
        if (kind != 2)
            return;
        projectionDlgTab->addTab(datumTab, tr("Datum"));
    }
    if (m_references.isEmpty())
        return;
    // Each set gathers one property over all references, so a size of one means that the
    // references agree on it.
    QSet<int> kinds;
    QSet<QString> names, projcsCodes, datums, geogcsCodes;
    collectSpatialReferenceFacts(m_references, &kinds, &names, &projcsCodes, &datums, &geogcsCodes);
    // Mixed kinds, or a kind other than the one asked for, cannot be shown as one preselection.
    if (kinds.size() != 1 || *kinds.begin() != kind)
        return;
    // Also useful when a projected code is found below: the datum row is then already selected if
    // the user switches to manual mode.
    if (geogcsCodes.size() == 1 && !geogcsCodes.begin()->isEmpty())
        selectFirstRowStartingWith(datumEPSGTable, *geogcsCodes.begin());
    if (kind != 1 || projcsCodes.size() != 1)
        return;
    // The single code may be an empty text. A real code leads to the EPSG table, an empty one to
    // the manual page.
    const QString code = *projcsCodes.begin();
    if (!code.isEmpty()) {
        // Unchecks manualRdb, whose signal swaps the pages through projectionModeChange.
        autoRdb->setChecked(true);
        selectFirstRowStartingWith(projectionEPSGTable, code);
        return;
    }
    manualRdb->setChecked(true);
    const QString ogrName = names.size() == 1 ? *names.begin() : QString();
    // Must precede the lookup by name: OGR describes UTM as a Transverse_Mercator projection, so
    // the table below would select the general entry and the zone would be lost.
    if (preselectUtm())
        return;
    // An unknown name, or references with different names, gives an empty text and ends the
    // preselection.
    const QString entry = listNameOfOgrProjection(ogrName);
    if (entry.isEmpty())
        return;
    const QList<QListWidgetItem *> items = projectionLsw->findItems(entry, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (items.isEmpty())
        return;
    // Runs changeProjection through the signal, which shows the fields of this projection.
    // showCommonParameters skips hidden fields, so this has to happen before it.
    projectionLsw->setCurrentItem(items.first());
    // Maps an OGR parameter name to the distinct texts found for it. Two references with central
    // meridians -45 and -51 give a set of two texts; two with -45 give a set of one.
    QMap<QString, QSet<QString>> values;
    for (const OGRSpatialReference &reference : std::as_const(m_references)) {
        const QMap<QString, double> parameters = GeoData::getProjectionParams(reference);
        for (auto it = parameters.cbegin(); it != parameters.cend(); ++it) {
            // The largest double is treated as no value and stored as an empty text. It still
            // counts as a distinct entry, so one reference without the value beside one with it
            // does not look like agreement.
            if (it.value() == std::numeric_limits<double>::max())
                values[it.key()].insert(QString());
            else
                values[it.key()].insert(QStringLiteral("%1").arg(it.value(), 0, 'g'));
        }
    }
    showCommonParameters(values);
}

// Selects the row whose code is exactly the reference's: a prefix would pick another system.
void ProjectionDlg::selectFirstRowStartingWith(QTableView *table, const QString &code)
{
    // Searches the proxy the view displays, so the row found can be passed to selectRow as it is.
    // Without a match the selection stays as it was.
    const QAbstractItemModel *model = table->model();
    for (int row = 0; row < model->rowCount(); ++row) {
        if (firstColumnText(model, row, 0) == code) {
            table->selectRow(row);
            return;
        }
    }
}

// Succeeds when every reference is UTM, and returns false otherwise so the caller can try the
// general route. The zones and hemispheres may differ between references.
bool ProjectionDlg::preselectUtm()
{
    QSet<QString> zones;
    QSet<bool> norths;
    for (const OGRSpatialReference &reference : std::as_const(m_references)) {
        int north = 0;
        const int zone = reference.GetUTMZone(&north);
        // GetUTMZone returns 0 for a system that is not UTM. One such reference is enough to give
        // up, and no widget has been touched by then.
        if (zone == 0)
            return false;
        zones.insert(QString::number(zone));
        norths.insert(north != 0);
    }
    const QList<QListWidgetItem *> items = projectionLsw->findItems(QStringLiteral("UTM"), Qt::MatchExactly);
    if (items.isEmpty())
        return false;
    // Selecting the entry brings up the zone field and the hemisphere group before they are
    // filled.
    projectionLsw->setCurrentItem(items.first());
    m_fields.value(QStringLiteral("zoneLed"))->setText(PdmuCommonValueText(zones));
    // With references from both hemispheres neither button is checked, and executeManual will
    // insist on a choice.
    if (norths.size() == 1) {
        if (*norths.begin())
            northRdb->setChecked(true);
        else
            southRdb->setChecked(true);
    }
    return true;
}

// Translates an OGR projection name into the text of a catalogue entry; an unknown name gives an
// empty text. The result must match Entry::text exactly, since it is used to find the list item.
QString ProjectionDlg::listNameOfOgrProjection(const QString &ogrName)
{
    static const QMap<QString, QString> table = [] {
        QMap<QString, QString> t;
        t.insert(QStringLiteral("Albers_Conic_Equal_Area"), QStringLiteral("Albers"));
        t.insert(QStringLiteral("Cylindrical_Equal_Area"), QStringLiteral("Cylindrical"));
        // The numbered variants share one list entry. "Eckert_IV" selects "Eckert", but its number
        // is not carried over to the variation field.
        for (const char *roman : {"I", "II", "III", "IV", "V", "VI"})
            t.insert(QStringLiteral("Eckert_") + QLatin1String(roman), QStringLiteral("Eckert"));
        for (const char *roman : {"I", "II", "III", "IV", "V", "VI", "VII"})
            t.insert(QStringLiteral("Wagner_") + QLatin1String(roman), QStringLiteral("Wagner"));
        t.insert(QStringLiteral("Gauss_Schreiber_Transverse_Mercator"), QStringLiteral("Gauss"));
        t.insert(QStringLiteral("Lambert_Conformal_Conic_1SP"), QStringLiteral("Lambert 1SP"));
        t.insert(QStringLiteral("Lambert_Conformal_Conic_2SP"), QStringLiteral("Lambert 2SP"));
        t.insert(QStringLiteral("Mercator_1SP"), QStringLiteral("Mercator"));
        t.insert(QStringLiteral("Polyconic"), QStringLiteral("Polyconic"));
        t.insert(QStringLiteral("Transverse_Mercator"), QStringLiteral("Transverse Mercator"));
        // Covers Transverse_Mercator_MapInfo_21 to Transverse_Mercator_MapInfo_25.
        for (int i = 21; i <= 25; ++i)
            t.insert(QStringLiteral("Transverse_Mercator_MapInfo_%1").arg(i), QStringLiteral("Transverse Mercator"));
        t.insert(QStringLiteral("International_Map_of_the_World_Polyconic"),
                 QStringLiteral("International Map of the World Polyconic"));
        return t;
    }();
    return table.value(ogrName);
}

// A page out of the tab widget is still its child: hidden, so it does not cover the shown page.
void ProjectionDlg::removeAllPages()
{
    // Index 0 is removed each time because the remaining tabs move down. The pages themselves are
    // not deleted and can be added again.
    while (projectionDlgTab->count() > 0)
        projectionDlgTab->removeTab(0);
    for (QWidget *page : {projectionTab, datumTab, projectionDatumTab})
        page->hide();
}

// Rebuilds the tab bar for the checked mode. It reads the buttons instead of the signal's
// argument, which lets initProjectionDlg call it directly.
void ProjectionDlg::projectionModeChange(bool)
{
    if (manualRdb->isChecked()) {
        // Clearing first prevents leftovers from the other mode. The tab widget shows the current
        // page by itself, so the hidden pages need no explicit show.
        removeAllPages();
        projectionDlgTab->addTab(projectionTab, tr("Projeção"));
        projectionDlgTab->addTab(datumTab, tr("Datum"));
        projectionDlgTab->setCurrentIndex(0);
    } else if (autoRdb->isChecked()) {
        removeAllPages();
        projectionDlgTab->addTab(projectionDatumTab, tr("Projeção / Datum"));
        projectionDlgTab->setCurrentIndex(0);
    }
}

// Reacts to a new current item in the list. The properties box is hidden at the start and appears
// with the first change; the current item may be null, in which case the form stays as it is.
void ProjectionDlg::changeProjection(QListWidgetItem *current, QListWidgetItem *)
{
    projectionPropertiesGrb->show();
    if (current)
        configureProjection(current->text());
}

void ProjectionDlg::configureProjection(const QString &entry)
{
    // The order counts: updateProjectionForm reads the number, help text and picture that
    // setProjection stores.
    setProjection(entry);
    updateProjectionForm();
}

// Looks the text up in the catalogue, by list text or by identifier, and stores what belongs to
// the entry. It does not touch the widgets.
void ProjectionDlg::setProjection(const QString &entryText)
{
    m_projectionIdentifier.clear();
    // Without a match the number stays 0, which makes updateProjectionForm show no fields and
    // execute ask for a projection.
    m_projectionNumber = 0;
    for (const Entry &entry : catalogue()) {
        // The list text is spelt "Tunisia" while the identifier has "Tunesia"; this accepts the
        // second spelling for the list text as well.
        const bool tunisia = entry.number == 38 && entryText == QLatin1String("Tunesia Mining Grid");
        if (tunisia || entryText == QLatin1String(entry.text) || entryText == QLatin1String(entry.identifier)) {
            m_projectionNumber = entry.number;
            m_projectionIdentifier = QString::fromLatin1(entry.identifier);
            m_helpText = m_helpTexts.value(entry.number);
            m_imageResource = QString::fromLatin1(entry.image);
            return;
        }
    }
}

// Brings the parameter panel to its neutral state: nothing shown, default labels. Texts already
// typed are kept, so an easting entered for one projection is still there after switching to
// another.
void ProjectionDlg::clearSelection()
{
    for (QGroupBox *group : std::as_const(m_allGroups))
        group->hide();
    for (auto it = m_fields.cbegin(); it != m_fields.cend(); ++it) {
        it.value()->hide();
        m_labels.value(it.key())->hide();
    }
    // The false-origin labels stay with their group.
    m_labels.value(QStringLiteral("xoffsetLed"))->show();
    m_labels.value(QStringLiteral("yoffsetLed"))->show();
    // Two forms rename these labels. Without the reset, going from Geostationary Satellite to
    // Eckert would leave "SatelliteH:" beside the variation field.
    m_labels.value(QStringLiteral("rectLed"))->setText(tr("RectToSkew:"));
    m_labels.value(QStringLiteral("variationLed"))->setText(tr("Variação:"));
}

// Shows the fields, labels, help and picture for the chosen projection. It starts from the neutral
// state, so it has to switch on just what the form needs.
void ProjectionDlg::updateProjectionForm()
{
    clearSelection();
    const Entry *entry = entryOfNumber(m_projectionNumber);
    if (!entry)
        return;
    const Form &form = formOf(*entry);
    for (const Check &check : form.checks) {
        const QString name = QString::fromLatin1(check.field);
        m_fields.value(name)->show();
        m_labels.value(name)->show();
        // A group with two fields may be shown twice, which does no harm.
        m_groups.value(name)->show();
    }
    if (form.hemisphere)
        hemisphereGrb->show();
    // Comes after clearSelection, which would overwrite these texts. The new label also appears in
    // the error messages, because executeManual reads it from the widget.
    if (form.variationLabel)
        m_labels.value(QStringLiteral("variationLed"))->setText(QString::fromLatin1(form.variationLabel));
    if (form.rectLabel)
        m_labels.value(QStringLiteral("rectLed"))->setText(QString::fromLatin1(form.rectLabel));
    descriptionTed->setHtml(m_helpText);
    const QPixmap picture(m_imageResource.isEmpty() ? kDefaultImage : m_imageResource);
    // A picture that fails to load is null; the default picture takes its place, so the label does
    // not end up blank.
    imageLbl->setPixmap(picture.isNull() ? QPixmap(kDefaultImage) : picture);
}

// Writes the values gathered from the references into the fields of the current projection. A
// parameter that no reference has is passed on as an empty set.
void ProjectionDlg::showCommonParameters(const QMap<QString, QSet<QString>> &values)
{
    for (const auto &pair : ogrParameterFields()) {
        QLineEdit *edit = m_fields.value(pair.first);
        // Tests the field's own hidden flag. The constructor gets here before the dialog is on
        // screen, when a test for visibility would fail for every field.
        if (edit->isHidden())
            continue;
        edit->setText(PdmuCommonValueText(values.value(pair.second)));
    }
}

// Fills m_helpTexts with one HTML text per projection number. It has to run before a projection is
// chosen, because setProjection copies the text from this map.
void ProjectionDlg::initText()
{
    static const char *const snyder =
        QT_TR_NOOP("Snyder, J. P. (1987) \"Map Projections: A Working Manual\", USGS Professional Paper 1395.");
    static const char *const album = QT_TR_NOOP(
        "Snyder, J. P. (1987) \"Map Projections: A Working Manual\", USGS Professional Paper 1395; Snyder, J. P. e "
        "Voxland, P. M. (1989) \"An Album of Map Projections\", USGS Professional Paper 1453.");
    static const char *const iogp = QT_TR_NOOP(
        "IOGP (2019) \"Geomatics Guidance Note 7-2: Coordinate Conversions and Transformations including "
        "Formulas\"; Snyder, J. P. (1987) \"Map Projections: A Working Manual\", USGS Professional Paper 1395.");
    // One row of the help table. The parts passed through tr() below are marked with QT_TR_NOOP;
    // name, surface and property are shown untranslated.
    struct Help
    {
        int number;
        const char *name;
        const char *author;
        const char *surface;
        const char *property;
        const char *characteristics; // null: no such line
        const char *sources;         // null: no such line
    };
    static const Help helps[] = {
        {1, "Albers Conic Equal Area", QT_TR_NOOP("Heinrich Christian Albers, 1805."), "Cônica.",
         "Equivalente (Equal-area).",
         QT_TR_NOOP("Preserva as áreas; as distorções de forma e de escala são pequenas entre os dois paralelos-padrão. "
                    "Muito usada em mapas de regiões extensas no sentido leste-oeste, como os Estados Unidos e o Brasil."),
         snyder},
        {5, "Cylindrical Equal Area", QT_TR_NOOP("Johann Heinrich Lambert, 1772."), "Cilíndrica.",
         "Equivalente (Equal-area).",
         QT_TR_NOOP("Preserva as áreas; as formas ficam muito distorcidas perto dos polos. "
                    "Usada em mapas-múndi de distribuição e em mapas de regiões próximas ao Equador."),
         snyder},
        {21, "Lambert Conformal Conic", QT_TR_NOOP("Johann Heinrich Lambert, 1772."), "Cônica", "Conforme",
         QT_TR_NOOP("Preserva os ângulos e as formas locais; a escala é exata ao longo de um ou de dois paralelos-padrão. "
                    "Usada em cartas aeronáuticas e em mapas de regiões de latitudes médias extensas no sentido "
                    "leste-oeste."),
         snyder},
        {25, "Mercator", QT_TR_NOOP("Gerardus Mercator, 1569."), "Cilíndrica.", "Conforme.",
         QT_TR_NOOP("Preserva os ângulos: as linhas de rumo constante (loxodromias) são retas. As áreas crescem muito "
                    "em direção aos polos. Usada na navegação e em cartas náuticas."),
         snyder},
        {30, "Polyconic", QT_TR_NOOP("Ferdinand Rudolph Hassler, cerca de 1820."), "Diversos cones (Pseudo conic).",
         "Afilática (não se encaixa em Conforme ou Equivalente).",
         QT_TR_NOOP("Não preserva ângulos nem áreas, mas as distorções são pequenas perto do meridiano central. "
                    "Foi usada nos mapas topográficos dos Estados Unidos e em mapas do Brasil."),
         snyder},
        {40, "UTM - Universal Transversa de Mercator",
         QT_TR_NOOP("Corpo de Engenheiros do Exército dos Estados Unidos, década de 1940."), "Cilíndrica.", "Conforme.",
         QT_TR_NOOP("Divide a Terra em 60 fusos de 6° de longitude, cada um numa transversa de Mercator com fator de "
                    "escala 0,9996 no meridiano central. Preserva os ângulos. Usada no mapeamento sistemático e "
                    "topográfico, inclusive no Brasil."),
         snyder},
        {2, "Azimuthal Equidistant", QT_TR_NOOP("Guillaume Postel."), "Plana (Azimuthal).", "Equidistante.",
         QT_TR_NOOP("As distâncias e as direções a partir do ponto central são verdadeiras. Usada em mapas de rotas "
                    "aéreas, de sismologia e de radiocomunicação."),
         snyder},
        {3, "Bonne", QT_TR_NOOP("Rigobert Bonne, 1752."), "Diversos cones (Pseudoconic).", "Equivalente (Equal-area).",
         nullptr, snyder},
        {4, "Cassini Soldner", QT_TR_NOOP("César-François Cassini de Thury, 1745; Johann Georg von Soldner, 1810."),
         "Cilíndrica.", "Equidistante.",
         QT_TR_NOOP("As distâncias são verdadeiras ao longo do meridiano central e das linhas perpendiculares a ele. "
                    "Foi usada em mapas topográficos de regiões estreitas no sentido norte-sul."),
         snyder},
        {6, "Ecket I-VI", QT_TR_NOOP("Max Eckert, 1906."), "Vários cilindros (Pseudocylindrical).", "Equidistante.",
         nullptr, nullptr},
        {7, "Equidistant Conic", QT_TR_NOOP("Cláudio Ptolomeu (forma simples)."), "Cônica.", "Equidistante.",
         QT_TR_NOOP("As distâncias são verdadeiras ao longo de todos os meridianos e de um ou de dois paralelos-padrão. "
                    "Usada em atlas, em mapas de países de latitudes médias."),
         snyder},
        {10, "Gall Stereograpic", QT_TR_NOOP("James Gall, 1855."), "Cilíndrica.", "Equidistante.",
         QT_TR_NOOP("Perspectiva sobre um cilindro secante nos paralelos de 45°, com distorções de área nas altas "
                    "latitudes menores que as da Mercator. Usada em mapas-múndi gerais."),
         album},
        {11, "Gauss Schreiber Transverse Mercator", QT_TR_NOOP("Carl Friedrich Gauss; Oskar Schreiber."), "Cilíndrica",
         "Conforme",
         QT_TR_NOOP("Transversa de Mercator conforme obtida projetando o elipsoide primeiro sobre a esfera. Preserva os "
                    "ângulos; a escala é exata ao longo do meridiano central. Usada no mapeamento de regiões estreitas "
                    "no sentido norte-sul."),
         iogp},
        {13, "Gnomonic", QT_TR_NOOP("Tales de Mileto."), "Plana (Azimuthal)",
         "Perspectiva (a partir do centro da Terra num plano tangente)",
         QT_TR_NOOP("Todos os círculos máximos são retas, de modo que o caminho mais curto entre dois pontos é um "
                    "segmento de reta. Usada na navegação marítima e aérea para traçar rotas ortodrômicas."),
         snyder},
        {14, "Goode Homolosine", QT_TR_NOOP("John Paul Goode, 1923."), "Vários cilindros (Pseudocylindrical).",
         "Equivalente.",
         QT_TR_NOOP("Preserva as áreas. Une a sinusoidal nas latitudes baixas à Mollweide nas altas, interrompida sobre "
                    "os oceanos para reduzir a distorção dos continentes. Usada em mapas-múndi de distribuição."),
         album},
        {18, "International Map of the World Polyconic", QT_TR_NOOP("Charles Lallemand, 1909."),
         "Diversos cones (Pseudo conic).", "Afilática (não se encaixa em Conforme ou Equivalente).",
         QT_TR_NOOP("Policônica modificada em que cada folha tem dois paralelos-padrão e meridianos retos. Usada nas "
                    "folhas da Carta Internacional do Mundo ao Milionésimo (1:1.000.000)."),
         snyder},
        {19, "Krovak Oblique Conic Conformal", QT_TR_NOOP("Josef Křovák, 1922."), "Cônica.", "Conforme.",
         QT_TR_NOOP("Preserva os ângulos, sobre um cone oblíquo ajustado ao território. Usada no mapeamento oficial da "
                    "República Tcheca e da Eslováquia."),
         iogp},
        {26, "Miller Cylindrical", QT_TR_NOOP("Osborn Maitland Miller, 1942."), "Cilíndrica.", "Afilática.", nullptr,
         snyder},
        {27, "Mollweide", QT_TR_NOOP("Carl Brandan Mollweide, 1805."), "Pseudocilíndrica.", "Equivalente (Equal-area).",
         QT_TR_NOOP("Preserva as áreas; o mundo cabe numa elipse, com os paralelos retos. Usada em mapas-múndi de "
                    "distribuição e em mapas do céu."),
         album},
        {28, "Oblique Stereographic", QT_TR_NOOP("Hiparco."), "Plana (Azimuthal).", "Conforme.",
         QT_TR_NOOP("Aspecto oblíquo da estereográfica: preserva os ângulos e leva círculos em círculos. Usada no "
                    "mapeamento de regiões aproximadamente circulares, como nos Países Baixos."),
         iogp},
        {29, "Orthographic", QT_TR_NOOP("Hiparco."), "Plana (Azimuthal).", "Afilática.",
         QT_TR_NOOP("Perspectiva a partir do infinito: mostra um hemisfério como a Terra vista do espaço. Não preserva "
                    "ângulos nem áreas. Usada em ilustrações e em mapas pictóricos do globo."),
         snyder},
        {31, "Polar Stereographic", QT_TR_NOOP("Hiparco."), "Plana (Azimuthal).", "Conforme.",
         QT_TR_NOOP("Aspecto polar da estereográfica: preserva os ângulos. Usada no mapeamento das regiões polares, "
                    "como no sistema UPS."),
         snyder},
        {32, "Robinson", QT_TR_NOOP("Arthur H. Robinson, 1963."), "Pseudocilíndrica.", "Afilática.",
         QT_TR_NOOP("Compromisso que não preserva ângulos nem áreas, mas mantém as distorções pequenas. Usada em "
                    "mapas-múndi gerais, como os da National Geographic Society de 1988 a 1998."),
         album},
        {33, "Sinusoidal", QT_TR_NOOP("Jean Cossin; Nicolas Sanson; John Flamsteed."), "Pseudocilíndrica.",
         "Equivalente (Equal-area).",
         QT_TR_NOOP("Preserva as áreas; os paralelos são retos, igualmente espaçados, e as distâncias ao longo deles são "
                    "verdadeiras. Usada em mapas da América do Sul e da África e em produtos de sensoriamento remoto."),
         snyder},
        {34, "Stereographic", QT_TR_NOOP("Hiparco."), "Plana (Azimuthal).", "Conforme.",
         QT_TR_NOOP("Preserva os ângulos e leva círculos em círculos. Usada em mapas de regiões polares e em "
                    "geologia estrutural e cristalografia."),
         snyder},
        {36, "Transverse Mercator (ou Gauss-Krüger Transversa de Mercator)",
         QT_TR_NOOP("Johann Heinrich Lambert, 1772; Carl Friedrich Gauss; Louis Krüger, 1912."), "Cilíndrica.",
         "Conforme.",
         QT_TR_NOOP("Preserva os ângulos; a escala é exata ao longo do meridiano central. Usada no mapeamento "
                    "topográfico de regiões estreitas no sentido norte-sul e como base do sistema UTM."),
         snyder},
        {39, "Two Point Equidistant", QT_TR_NOOP("Hans Maurer, 1919."), "Plana modificada.", "Equidistante.",
         QT_TR_NOOP("As distâncias a partir de cada um dos dois pontos escolhidos são verdadeiras. Usada em mapas de "
                    "um continente e de rotas entre dois lugares."),
         snyder},
        {41, "Van Der Grinten", QT_TR_NOOP("Alphons J. van der Grinten, 1904."), "Outro / Círculo.", "Afilática.",
         QT_TR_NOOP("Mostra o mundo inteiro num círculo; não preserva ângulos nem áreas. Foi usada nos mapas-múndi da "
                    "National Geographic Society de 1922 a 1988."),
         album},
    };
    m_helpTexts.clear();
    // Gives every number from 0 to 42 an entry, empty until it is filled below. A catalogue number
    // above 42 would need a larger bound to be covered as well.
    for (int number = 0; number <= 42; ++number)
        m_helpTexts.insert(number, QString());
    for (const Help &help : helps) {
        // The table holds accented letters such as those in "Cônica.", so its texts are decoded as
        // UTF-8; reading them as Latin-1 would garble them.
        QStringList lines{tr("<strong>Projeção:</strong> %1").arg(QString::fromUtf8(help.name)),
                          tr("<strong>Autor/Ano:</strong> %1").arg(tr(help.author)),
                          tr("<strong>Classificação</strong>"),
                          tr("<strong>Superfície de Projeção:</strong> %1").arg(QString::fromUtf8(help.surface)),
                          tr("<strong>Propriedades:</strong> %1").arg(QString::fromUtf8(help.property))};
        // Separates the optional lines with a blank one. Eckert has neither characteristics nor
        // sources, so its text ends after the properties.
        if (help.characteristics || help.sources)
            lines << QString();
        if (help.characteristics)
            lines << tr("<strong>Características:</strong> %1").arg(tr(help.characteristics));
        if (help.sources)
            lines << tr("<strong>Fonte:</strong> %1").arg(tr(help.sources));
        m_helpTexts[help.number] = lines.join(QStringLiteral("<br />"));
    }
    // Both Lambert entries share one text.
    m_helpTexts[22] = m_helpTexts.value(21);
    // These entries have no row in the table and show just their name. The numbers must exist in
    // the catalogue, since the result of entryOfNumber is used directly.
    for (int number : {12, 35, 38, 42})
        m_helpTexts[number] = tr("<strong>Projeção:</strong> %1").arg(QString::fromLatin1(entryOfNumber(number)->text));
}

// Distinguishes an empty field from a text that cannot be read. The result follows the field's
// label in the warning.
QString ProjectionDlg::invalidValueMessage(const QString &text)
{
    if (text.isEmpty())
        return tr("campo não preenchido!");
    return tr("\"%1\" não é um valor válido!").arg(text);
}

// Checks that the text is a number between -limit and limit, both ends included. With a limit of
// 90, "-23.5" and "90" pass and "90.5" is refused. The message is cleared on success, so the
// pointer must be valid in every case.
bool ProjectionDlg::validateAngle(const QString &text, bool longitude, double limit, QString *message)
{
    // A limit of zero or less selects the natural range: 180 for a longitude, 90 for a latitude.
    if (limit <= 0)
        limit = longitude ? 180 : 90;
    bool ok = false;
    const double value = text.toDouble(&ok);
    if (!ok) {
        *message = invalidValueMessage(text);
        return false;
    }
    if (value < -limit || value > limit) {
        *message = tr("\"%1\" excede o limite de \"%2\"!").arg(text, QString::number(limit, 'g'));
        return false;
    }
    message->clear();
    return true;
}

// Accepts a whole number from 1 to 60. "23" passes, "61" is out of range, and "23.5" fails already
// as a number because toInt takes no decimals.
bool ProjectionDlg::validateZone(const QString &text, QString *message)
{
    bool ok = false;
    const int zone = text.toInt(&ok, 10);
    if (!ok) {
        *message = invalidValueMessage(text);
        return false;
    }
    if (zone < 1 || zone > 60) {
        *message = tr("valor \"%1\" da zona excede o limite(1 a 60)!").arg(text);
        return false;
    }
    message->clear();
    return true;
}

// Checks that the text can be read as a number and sets no range. It is used for offsets, scale
// and variation.
bool ProjectionDlg::validateNumber(const QString &text, QString *message)
{
    bool ok = false;
    text.toDouble(&ok);
    *message = ok ? QString() : invalidValueMessage(text);
    return ok;
}

// Handles Ok in three ways: a row of the combined table, a datum alone, or a projection with
// parameters and a datum. A missing selection gives a warning and leaves the dialog open.
void ProjectionDlg::execute()
{
    // Drops the result of an earlier attempt, so a failed Ok cannot leave an old definition behind
    // for spatialReference().
    m_definition.clear();
    // The test for the hidden box is needed because manualRdb stays checked when just a datum is
    // asked for; without it that case would demand a projection.
    if (projectionGrb->isHidden() || !manualRdb->isChecked()) {
        if (!projectionGrb->isHidden() && autoRdb->isChecked()) {
            const int row = firstSelectedRow(projectionEPSGTable);
            if (row < 0) {
                warn(tr("Selecione uma projeção da tabela de projeção e datum!"));
                return;
            }
            const QAbstractItemModel *model = projectionEPSGTable->model();
            // The leading 1 marks a definition taken from a table row, and the first column
            // supplies the code. Passing the three texts to one arg call keeps a percent sign
            // inside a name from being taken for a placeholder.
            m_definition = QStringLiteral("1;%1;%2;%3")
                               .arg(firstColumnText(model, row, 0), firstColumnText(model, row, 1),
                                    firstColumnText(model, row, 2));
            accept();
            return;
        }
        const int row = firstSelectedRow(datumEPSGTable);
        if (row < 0) {
            warn(tr("Selecione um datum!"));
            return;
        }
        const QAbstractItemModel *model = datumEPSGTable->model();
        // Same layout as above with the fixed word LatLong in the projection's place. Code 4326
        // with the name X gives "1;4326;LatLong;X".
        m_definition = QStringLiteral("1;%1;%2;%3")
                           .arg(firstColumnText(model, row, 0), QStringLiteral("LatLong"),
                                firstColumnText(model, row, 1));
        accept();
        return;
    }
    // Checked before the datum, so the user is first told about the page that is shown first.
    if (m_projectionNumber == 0) {
        warn(tr("Selecione uma projeção!"));
        return;
    }
    const int row = firstSelectedRow(datumEPSGTable);
    if (row < 0) {
        warn(tr("Selecione um Datum na aba de Datum!"));
        return;
    }
    const QAbstractItemModel *model = datumEPSGTable->model();
    executeManual(firstColumnText(model, row, 0), firstColumnText(model, row, 1));
}

// Validates the fields of the chosen projection and composes the definition. Errors are collected
// and reported together, so the user can correct them in one go.
void ProjectionDlg::executeManual(const QString &datumCode, const QString &datumName)
{
    const Entry *entry = entryOfNumber(m_projectionNumber);
    if (!entry)
        return;
    const Form &form = formOf(*entry);
    QStringList errors;
    for (const Check &check : form.checks) {
        const QString name = QString::fromLatin1(check.field);
        const QString text = m_fields.value(name)->text();
        QString message;
        bool ok = true;
        switch (check.kind) {
        case Latitude:
            // The limit passed here equals the default for the kind of angle, so the messages name
            // 90 or 180.
            ok = validateAngle(text, false, 90, &message);
            break;
        case Longitude:
            ok = validateAngle(text, true, 180, &message);
            break;
        case Number:
            ok = validateNumber(text, &message);
            break;
        case Zone:
            ok = validateZone(text, &message);
            break;
        }
        if (!ok)
            errors << m_labels.value(name)->text() + QLatin1Char(' ') + message;
    }
    // Neither button is checked by default, and an unchecked pair would otherwise be written as 0,
    // the same as south.
    if (form.hemisphere && !northRdb->isChecked() && !southRdb->isChecked())
        errors << tr("Hemisfério: nenhum hemisfério está selecionado!");
    if (form.mercatorRule && errors.isEmpty()) {
        const double origin = m_fields.value(QStringLiteral("latorigLed"))->text().toDouble();
        const double scale = m_fields.value(QStringLiteral("scaleLed"))->text().toDouble();
        // Either condition alone is enough. Origin 0 with scale 0.9996 passes, origin -10 with
        // scale 1 passes, and origin -10 with scale 0.9996 is refused.
        if (origin != 0 && scale != 1)
            errors << tr("Para definir uma projeção Mercator válida, a Latitude de Origem deve ser igual a zero ou "
                         "a Escala igual 1.");
    }
    if (!errors.isEmpty()) {
        warn(tr("Falha ao validar os seguintes campos da aba \"Projeção\":\n\n") + errors.join(QLatin1Char('\n')));
        return;
    }
    // The texts go in as typed, without reformatting, in the order given by the form. The word
    // "hemisphere" is no field name and has to be caught before the lookup.
    QStringList parameters;
    for (const QString &name : form.parameters) {
        if (name == QLatin1String("hemisphere"))
            parameters << (northRdb->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
        else
            parameters << m_fields.value(name)->text();
    }
    // The leading 0 marks a manual definition. Semicolons separate the parts and bars separate the
    // parameters: datum 4674 named X with UTM zone 23 south gives "0;4674;X;Proj_UTM;23|0".
    m_definition = QStringLiteral("0;%1;%2;%3;%4")
                       .arg(datumCode, datumName, m_projectionIdentifier, parameters.join(QLatin1Char('|')));
    accept();
}
