/*
 * Drives a five-page wizard that collects the settings of a map, checks them page by page, and on
 * Ok generates the map file and imports it into the project. Control moves through nextPressed()
 * and backPressed() into goToPage(), which on a forward move runs the checks for the target page
 * and fills it from the pages already answered. The page widgets hold the answers until
 * okPressed() has buildConfigSet() copy them into m_set, the single source for the generator. A
 * failed check or generation shows a warning and leaves the wizard open, so the user can correct
 * the input and try again.
 */
#include "mapCreationDlg.h"

#include "bmiMapConfigSet.h"
#include "bmiMapResults.h"
#include "geoData.h"
#include "importGeo.h"
#include "mapCreationPages.h"
#include "mapDataTypes.h"
#include "mapGenerator.h"
#include "mapInterpolConfigWgt.h"
#include "markerMapConfigSet.h"
#include "pdmDataManager.h"
#include "pdmIdGenerator.h"
#include "pdmInit.h"
#include "pdmMarkerBaseObject.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmSemanticManager.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "pdmxuGradientEditionWgt.h"
#include "project.h"
#include "sgColorGradient.h"
#include "sgGradientLuaScript.h"
#include "sgReadStyleText.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {
// Pages of this size get a progress window with Cancel.
constexpr int kProgressNodes = 250 * 250;
} // namespace

// Builds the pages and buttons without requiring a project here: a null project gives the model
// page an empty PdmSharedProject.
MapCreationDlg::MapCreationDlg(Project *project, QWidget *parent) : QDialog(parent), m_project(project)
{
    setWindowTitle(tr("Criar Mapa"));
    setObjectName(QStringLiteral("MapCreationDlg"));
    m_data = new MapDataSelectionWgt(project);
    m_wells = new MapWellSelectionWgt(project);
    m_lithology = new MapLithologySelectionWgt;
    m_models = new MapModelSelectionWgt(project ? project->pdmProject() : PdmSharedProject());
    m_properties = new MapInterpolConfigurationWgt;
    m_stack = new QStackedWidget(this);
    // The order of this table must match the Page enum, because goToPage() uses the enum value
    // directly as the stack index. A row inserted or moved here without the same change in Page
    // would show one page while the checks run for another.
    const struct
    {
        QWidget *page;
        const char *title;
        int margin;
    } frames[] = {{m_data, QT_TR_NOOP("Seleção do dado mapeado:"), 2},
                  {m_wells, QT_TR_NOOP("Seleção dos poços:"), 2},
                  {m_lithology, QT_TR_NOOP("Seleção das curvas de litologia de poços:"), 2},
                  {m_models, QT_TR_NOOP("Seleção dos modelos de poços:"), 2},
                  {m_properties, QT_TR_NOOP("Propriedades do mapa:"), 0}};
    // The page widgets are created without a parent; adding each to its box's layout gives it one,
    // so Qt deletes them with the dialog. The titles are only marked by QT_TR_NOOP in the table
    // and are translated here by tr().
    for (const auto &frame : frames) {
        auto *box = new QGroupBox(tr(frame.title), m_stack);
        auto *layout = new QVBoxLayout(box);
        layout->setContentsMargins(frame.margin, frame.margin, frame.margin, frame.margin);
        layout->addWidget(frame.page);
        m_stack->addWidget(box);
    }
    m_back = new QPushButton(tr("< Voltar"), this);
    m_next = new QPushButton(tr("Prosseguir >"), this);
    m_ok = new QPushButton(tr("Ok"), this);
    auto *cancel = new QPushButton(tr("Cancelar"), this);
    for (QPushButton *button : {m_back, m_next, m_ok, cancel}) {
        button->setFixedWidth(75);
        // Push buttons in a QDialog are auto-default unless told otherwise, so Enter in a text
        // field could press one of them, for example moving the wizard while a name is being
        // typed.
        button->setAutoDefault(false);
    }
    connect(m_back, &QPushButton::clicked, this, &MapCreationDlg::backPressed);
    connect(m_next, &QPushButton::clicked, this, &MapCreationDlg::nextPressed);
    connect(m_ok, &QPushButton::clicked, this, &MapCreationDlg::okPressed);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_back);
    buttons->addWidget(m_next);
    buttons->addStretch();
    buttons->addWidget(m_ok);
    buttons->addWidget(cancel);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_stack);
    layout->addStretch();
    layout->addLayout(buttons);
    // Must come after the buttons and the stack exist, since goToPage() sets the state of both.
    // Passing false skips the checks, which have nothing to check yet.
    goToPage(DataPage, false);
}

// Defined here, where MapConfigSet is a complete type; the header only forward-declares it.
MapCreationDlg::~MapCreationDlg() = default;

int MapCreationDlg::currentPage() const
{
    return m_stack->currentIndex();
}

// Tells the two families of maps apart: true takes values from basin model results through the
// stratigraphic layer, false from a marker or layer object of the project. The flag comes from the
// data type's table entry, so the page route, the checks and the kind of set follow the choice on
// the data page.
bool MapCreationDlg::basinModel() const
{
    return mapDataType(m_data->mapDataType()).basinModel;
}

bool MapCreationDlg::lithology() const
{
    return m_data->mapDataType() == MapDataLithologyPercentage;
}

void MapCreationDlg::warn(const QString &title, const QString &text)
{
    QMessageBox::warning(this, title, text, QMessageBox::Ok);
}

void MapCreationDlg::nextPressed()
{
    switch (currentPage()) {
    case DataPage:
        goToPage(WellPage, true);
        break;
    case WellPage:
        // The route forks here: basin model maps go to the model page, lithology maps to the curve
        // page, and the rest straight to the properties. backPressed() repeats the same choice in
        // reverse, so a new branch has to be added in both.
        goToPage(basinModel() ? ModelPage : lithology() ? LithologyPage : PropertiesPage, true);
        break;
    case LithologyPage:
    case ModelPage:
        goToPage(PropertiesPage, true);
        break;
    default:
        break;
    }
}

void MapCreationDlg::backPressed()
{
    switch (currentPage()) {
    case WellPage:
        goToPage(DataPage, false);
        break;
    case LithologyPage:
    case ModelPage:
        goToPage(WellPage, false);
        break;
    case PropertiesPage:
        goToPage(basinModel() ? ModelPage : lithology() ? LithologyPage : WellPage, false);
        break;
    default:
        break;
    }
}

// Returns false and stays on the current page when a check fails; the check has already told the
// user why. Backward moves neither check nor refill, so going back works even with incomplete
// answers. Each forward move refills the target page, which carries a change made on an earlier
// page onward.
bool MapCreationDlg::goToPage(int page, bool forward)
{
    if (forward) {
        if (page == WellPage) {
            if (!checkVerticalReference())
                return false;
            if (basinModel()) {
                m_wells->setStratiLayerWells(m_data->stratiLayerName(), m_data->stratiLayerWells());
            } else {
                // selectedObject() returns the object and writes its kind, marker or layer,
                // through the pointer; the well page needs the two together.
                int kind = 0;
                const PdmSharedMarkerBaseObject object = m_data->selectedObject(&kind);
                m_wells->setObjectWells(object, kind);
            }
        } else if (page == LithologyPage || page == ModelPage) {
            if (!checkWellSelection())
                return false;
            if (basinModel()) {
                // Works on a copy of the layer's well-to-model map, so dropping the unselected
                // wells leaves the data page's map whole for a later pass with other wells.
                QMultiMap<PdmSharedWell, QString> models = m_data->stratiLayerWells().value(m_data->stratiLayerName());
                const QList<PdmSharedWell> selected = m_wells->selectedWells();
                // uniqueKeys() returns a separate list, so removing entries inside the loop does
                // not disturb the iteration. remove() drops all the models of a well at once.
                for (const PdmSharedWell &well : models.uniqueKeys()) {
                    if (!selected.contains(well))
                        models.remove(well);
                }
                const int type = m_data->mapDataType();
                m_models->setModels(m_data->stratiLayerName(), models, type == 6 || type == 7);
            } else if (lithology()) {
                PdmDataManager *dm = m_project ? m_project->dataManager() : nullptr;
                PdmSemanticManager *semantics = dm ? dm->semanticManager() : nullptr;
                m_lithology->setWells(m_wells->selectedWells(),
                                      semantics ? semantics->semanticByTag(lithologyInternalCodeTag()) : PdmSharedSemantic());
            }
        } else if (page == PropertiesPage) {
            // The wells are checked again because marker and layer maps arrive straight from the
            // well page, where this is their first check. Evaluation stops at the first failure,
            // so the user sees one warning at a time.
            if (!checkWellSelection() || (basinModel() && !checkModelSelection()) ||
                (lithology() && !checkLithologySelection()))
                return false;
        }
    }
    m_stack->setCurrentIndex(page);
    // The button states follow from the page alone: Ok is enabled only on the last page, which can
    // be reached only by forward moves that passed their checks.
    m_back->setEnabled(page != DataPage);
    m_next->setEnabled(page != PropertiesPage);
    m_ok->setEnabled(page == PropertiesPage);
    return true;
}

// Refuses a reference that too few wells know, before the user starts picking wells.
bool MapCreationDlg::checkVerticalReference()
{
    QString message;
    int kind = 0;
    const PdmSharedMarkerBaseObject object = m_data->selectedObject(&kind);
    const bool bm = basinModel();
    if (bm ? m_data->stratiLayerName().isEmpty() : !object) {
        message = tr("Precisa selecionar uma referência vertical para produzir um mapa.");
    } else {
        int count = 0;
        QString what;
        if (bm) {
            // Counts wells, not models: a well with two models holding the layer appears twice in
            // the multimap but once in uniqueKeys(). A layer missing from the map yields an empty
            // multimap and a count of 0.
            count = int(m_data->stratiLayerWells().value(m_data->stratiLayerName()).uniqueKeys().size());
            what = tr("a camada estratigráfica '%1'").arg(m_data->stratiLayerName());
        } else {
            count = int(MarkerMapConfigSet::definedWells(kind, object).size());
            what = kind == 1 ? tr("o marcador '%1'").arg(object->name()) : tr("a camada '%1'").arg(object->name());
        }
        // Three is the minimum, so 2 wells are refused and 3 pass. The count is filled in before
        // the name, so a "%1" inside a marker or layer name is not taken for a placeholder.
        if (count < 3)
            message = tr("Precisa de pelo menos 3 poços para produzir um mapa.\n") +
                      tr("Somente %1 poço(s) encontrado(s) para %2.").arg(count).arg(what);
    }
    if (message.isEmpty())
        return true;
    warn(tr("Aviso..."), tr("Referência vertical:\n") + message);
    return false;
}

// Repeats the limit of three for the wells actually chosen, since the check on the data page
// counted those available. With enough wells it also requires distinct positions under the
// project's projection; the text written to positions becomes the warning.
bool MapCreationDlg::checkWellSelection()
{
    const QList<PdmSharedWell> wells = m_wells->selectedWells();
    QString message;
    if (wells.size() < 3) {
        message = tr("Precisa pelo menos 3 poços para produzir um mapa.\n") +
                  tr("Somente %1 poço(s) selecionado(s).").arg(wells.size());
    } else {
        QString positions;
        const QString projection = m_project && m_project->pdmProject() ? m_project->pdmProject()->projection() : QString();
        if (!checkDistinctWellPositions(wells, projection, &positions))
            message = tr("%1\nNão se pode produzir mapa.").arg(positions);
    }
    if (message.isEmpty())
        return true;
    warn(tr("Aviso..."), tr("Seleção de poços:\n") + message);
    return false;
}

bool MapCreationDlg::checkLithologySelection()
{
    const QStringList curves = m_lithology->selectedCurveNames();
    QStringList without;
    for (int i = 0; i < curves.size(); ++i) {
        if (curves.at(i).isEmpty()) {
            // Row i of the curve names belongs to row i of the page's wells. value() gives a null
            // well for an index outside the list, which is then named by an empty string.
            const PdmSharedWell well = m_lithology->wells().value(i);
            without.append(well ? well->name() : QString());
        }
    }
    if (without.isEmpty())
        return true;
    warn(tr("Aviso..."), tr("Seleção de litologias:\nUma curva de litologia deve ser selecionada em cada poço") +
                             tr("\nPoço(s) sem curva de litologia: %1").arg(without.join(QStringLiteral(", "))));
    return false;
}

bool MapCreationDlg::checkModelSelection()
{
    const QStringList models = m_models->selectedModels();
    const PdmSharedProject project = m_project ? m_project->pdmProject() : PdmSharedProject();
    const int type = m_data->mapDataType();
    const QString layer = m_data->stratiLayerName();
    const QString component = m_models->generationComponent();
    const int age = m_models->age();
    const int location = m_data->verticalLocation();
    QString message;
    // Without a model the loop below would not run and the selection would pass, so the empty list
    // gets its message here.
    if (models.isEmpty())
        message = tr("a camada '%1' não foi encontrada no resultado da última execução do modelo '%2'.")
                      .arg(layer, QString());
    // Each model in row order: its layer and kinetics, then its value at the age.
    for (const QString &model : models) {
        // The age is checked only if the layer check passed. The first failing model ends the loop
        // with its message kept, while the clear after a success stops text from a passed model
        // being read as a failure.
        if (!checkLayerResult(type, layer, model, component, project, &message) ||
            !checkAgeResult(type, location, model, layer, age, component, project, &message))
            break;
        message.clear();
    }
    if (message.isEmpty())
        return true;
    warn(tr("Aviso..."), tr("Seleção de modelos:\n") + message);
    return false;
}

// Tests only for an empty name. A name such as "a/b" passes here and is refused later by
// mapOutputFilePath().
bool MapCreationDlg::checkMapName()
{
    if (!m_properties->nameLed()->text().isEmpty())
        return true;
    warn(tr("Aviso..."), tr("Arquivo de saída:") + tr("\nO nome do mapa não foi preenchido."));
    return false;
}

// Copies the answers into a fresh set and replaces m_set with it, so a second press of Ok after a
// failure starts from the current state of the pages. Expects the page checks to have passed and
// does not repeat them.
void MapCreationDlg::buildConfigSet()
{
    const QString projection = m_project && m_project->pdmProject() ? m_project->pdmProject()->projection() : QString();
    std::unique_ptr<MapConfigSet> set;
    if (basinModel()) {
        // The models' results give the values: no marker or layer of the project takes part.
        auto model = std::make_unique<BmiMapConfigSet>(m_project ? m_project->pdmProject() : PdmSharedProject());
        model->setVerticalLocation(m_data->verticalLocation());
        model->setModelNames(m_models->selectedModels());
        model->setLayerName(m_data->stratiLayerName());
        model->setAge(m_models->age());
        model->setComponentName(m_models->generationComponent());
        set = std::move(model);
    } else {
        auto marker = std::make_unique<MarkerMapConfigSet>(projection, m_project ? m_project->lithologyManager() : nullptr);
        marker->wells = m_wells->selectedWells();
        marker->verticalLocation = m_data->verticalLocation();
        // One call fills both the reference and its kind, which keeps the pair consistent.
        marker->reference = m_data->selectedObject(&marker->referenceKind);
        marker->lithologyId = m_data->lithologyId();
        marker->lithologyCurveNames = m_lithology->selectedCurveNames();
        set = std::move(marker);
    }
    // The fields from here on are common to both kinds of set, so they are written once through
    // the base class.
    MapConfigData &d = set->data();
    d.name = m_properties->nameLed()->text();
    d.outputFormat = MapFormatZMap;
    d.dataType = m_data->mapDataType();
    // A copy of the editor's gradient, owned by the set.
    int alpha = 255;
    SgColorGradient *gradient = sgReadGradientText(m_properties->gradientEditor()->luaText(), nullptr, &alpha);
    // The shared pointer takes ownership of the parsed gradient. Text that yields no gradient
    // falls back to the default one, so the style script built in okPressed() has a gradient to
    // work from.
    d.gradient = gradient ? std::shared_ptr<const SgColorGradient>(gradient) : mapDefaultGradient();
    d.opacity = m_properties->gradientEditor()->alpha();
    m_properties->settings()->writeTo(set.get());
    m_set = std::move(set);
}

// The error pointer must not be null: it is cleared at once and then set on each return of an
// empty path, so the caller can rely on error being filled exactly when the path is empty.
QString MapCreationDlg::mapOutputFilePath(Project *project, const QString &name, int format, QString *error)
{
    error->clear();
    // The name becomes part of a path: it must stay a plain file name in the map folder.
    bool unsafe = name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ||
                  name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\')) || name.contains(QLatin1Char(':'));
    // Control characters, such as a line break pasted into the name, are refused as well as the
    // separators.
    for (const QChar c : name)
        unsafe = unsafe || c.category() == QChar::Other_Control;
    if (unsafe) {
        *error = tr("O nome do mapa '%1' não pode conter \"/\", \"\\\", \":\" nem caracteres de controle.").arg(name);
        return QString();
    }
    PdmfmAppFolders *folders = project ? project->appFolders() : nullptr;
    PdmfmFileManager *registry = project ? project->fileManager() : nullptr;
    const QString base = registry ? registry->locationFolder(PdmfmAppFolders::ProjectLocation) : QString();
    // A missing project, folder service or base location ends as an empty folder and is reported
    // by the same message as a folder that could not be made.
    QString folder = folders && !base.isEmpty()
                         ? folders->locationDir(QStringLiteral("MapFile"), PdmfmAppFolders::ProjectLocation, base, true)
                         : QString();
    if (folder.isEmpty()) {
        *error = tr("Falha ao criar diretório para armazenar arquivos.");
        return QString();
    }
    // Without the separator, a folder "maps" and a name "Topo" would join into "mapsTopo", a file
    // beside the folder instead of inside it.
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');
    // The project needs no null test here, because a null project leaves the folder empty and has
    // already returned.
    PdmDataManager *dm = project->dataManager();
    // The format indexes mapExportFormats below, so a value outside the table is replaced by ZMap
    // first.
    if (format < 0 || format >= mapExportFormatCount())
        format = MapFormatZMap;
    for (;;) {
        const int n = dm && dm->idGenerator() ? dm->idGenerator()->next(QStringLiteral("MapCreationIndex")) : 1;
        // For the name "Topo" and number 7 the file is "Topo_7." followed by the format's
        // extension. The number lets several maps share one name.
        const QString path =
            folder + name + QLatin1Char('_') + QString::number(n) + QLatin1Char('.') + mapExportFormats[format].extension;
        // Tests the finished path as well as the name: the file's directory must be the map folder
        // itself.
        if (QFileInfo(path).absoluteDir() != QDir(folder)) {
            *error = tr("O nome do mapa '%1' não pode conter \"/\", \"\\\", \":\" nem caracteres de controle.").arg(name);
            return QString();
        }
        // Only a path with no file at that moment is returned, so an earlier map is not
        // overwritten.
        if (!QFileInfo::exists(path))
            return path;
    }
}

// Runs name check, GDAL check, set, path, generation and import in that order. The import comes
// last so that a failed generation adds nothing to the project, and the dialog closes only after
// it.
void MapCreationDlg::okPressed()
{
    if (!checkMapName())
        return;
    // Asked before the map folder is made or a value is read: the map is written by GDAL.
    QString error;
    if (!gisAvailable(&error)) {
        warn(tr("Erro..."), tr("Geração do mapa:\n") + error);
        return;
    }
    buildConfigSet();
    const QString path = mapOutputFilePath(m_project, m_set->data().name, m_set->data().outputFormat, &error);
    const QString style = gradientToLuaScript(m_set->data().gradient.get(), m_set->data().opacity);
    const QString unit = QString::fromUtf8(mapDataType(m_set->data().dataType).unit);
    const QString projection = m_project && m_project->pdmProject() ? m_project->pdmProject()->projection() : QString();
    // An empty path skips generation, and the error from mapOutputFilePath() reaches the same
    // warning as a generator error.
    if (!path.isEmpty()) {
        MapGenerator generator(*m_set);
        std::unique_ptr<QProgressDialog> progress;
        // The threshold is 62500 nodes: a 250 by 250 grid gets the window, 249 by 250 (62250) does
        // not. Widening to qint64 before multiplying matters, as 50000 by 50000 is 2.5 billion and
        // overflows a 32-bit int.
        if (qint64(m_set->data().rows) * m_set->data().columns >= kProgressNodes) {
            progress = std::make_unique<QProgressDialog>(tr("Gerando o mapa..."), tr("Cancelar"), 0, 100, this);
            progress->setWindowTitle(tr("Criar Mapa"));
            // Generation runs inside this call while events are still processed, so the modal
            // window keeps the user from changing pages or pressing Ok again meanwhile.
            progress->setWindowModality(Qt::WindowModal);
            progress->setMinimumDuration(300);
            QProgressDialog *bar = progress.get();
            // Called back with the percentage; processing events lets a click on Cancel register,
            // and false is then returned to the generator. The raw pointer stays valid because the
            // window lives until the end of this block, after generate() has returned.
            generator.setProgress([bar](int percent) {
                bar->setValue(percent);
                QApplication::processEvents();
                return !bar->wasCanceled();
            });
        }
        error = generator.generate(path, m_set->data(), projection);
    }
    if (!error.isEmpty()) {
        warn(tr("Erro..."), tr("Geração do mapa:\n") + error);
        return;
    }
    // Name, format and gradient come from m_set, so the imported map is styled with the same
    // gradient and opacity it was configured with.
    importGeneratedMapFile(m_project, m_set->data().name, path, ImportGeo::KeepLink, style, unit, projection);
    accept();
}
