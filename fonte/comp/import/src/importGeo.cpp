#include "importGeo.h"

#include "callStack.h"
#include "geoData.h"
#include "importPrompts.h"
#include "importUtils.h"
#include "pdmDataManager.h"
#include "pdmIdGenerator.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileCopier.h"
#include "pdmfmFileManager.h"
#include "pdmuGeoDataCommands.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "qtOptionalMessageBox.h"
#include "sgColorGradient.h"
#include "sgGradientLuaScript.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QToolButton>
#include <QVBoxLayout>

#include <gdal_priv.h>
#include <ogrsf_frmts.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

struct ImportGeoClose
{
    void operator()(GDALDataset *dataset) const { GDALClose(dataset); }
};
using ImportGeoDataset = std::unique_ptr<GDALDataset, ImportGeoClose>;

// Read-only, by the listed drivers only, never a /vsi path (no network, no archives).
ImportGeoDataset importGeoOpen(const QString &path, unsigned int kind, const char *const *drivers)
{
    if (path.isEmpty() || path.startsWith(QLatin1String("/vsi"), Qt::CaseInsensitive))
        return ImportGeoDataset();
    static const bool registered = [] {
        GDALAllRegister();
        CPLSetConfigOption("GDAL_HTTP_TIMEOUT", "1");
        CPLSetConfigOption("CPL_VSIL_CURL_ALLOWED_EXTENSIONS", "none");
        return true;
    }();
    Q_UNUSED(registered);
    CPLErrorReset();
    return ImportGeoDataset(static_cast<GDALDataset *>(GDALOpenEx(QFile::encodeName(path).constData(),
                                                                  kind | GDAL_OF_READONLY, drivers, nullptr, nullptr)));
}

QString importGeoLastError()
{
    return QString::fromUtf8(CPLGetLastErrorMsg());
}

// A file of a GIS import is refused, as one GDAL cannot read, when GDAL cannot be loaded; told
// in the importer's words for a file it cannot read ("%1" the file, "%2" the reason).
bool importGeoRefused(const QString &path, const QString &told, QString *error)
{
    QString message;
    if (gisAvailable(&message))
        return false;
    *error = told.arg(QDir::toNativeSeparators(path), message);
    return true;
}

} // namespace

ImportGeo::ImportGeo(Project *project, const QString &fileType, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_project(project), m_fileType(fileType)
{
    CALL_STACK_SCOPE("ImportGeo::ImportGeo");
    setObjectName(QStringLiteral("PdmfmFileImportDlg"));
    resize(370, 181);
    setWindowTitle(tr("Importar Geo"));
    auto *verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto *gridLayout = new QGridLayout;
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    auto *fileLbl = new QLabel(tr("Arquivo(s):"), this);
    fileLbl->setObjectName(QStringLiteral("fileLbl"));
    fileLed = new QLineEdit(this);
    fileLed->setObjectName(QStringLiteral("fileLed"));
    fileBtn = new QToolButton(this);
    fileBtn->setObjectName(QStringLiteral("fileBtn"));
    fileBtn->setText(QStringLiteral("..."));
    fileBtn->setIcon(QIcon(QStringLiteral(":/project/icons/projectDir.png")));
    gridLayout->addWidget(fileLbl, 0, 0);
    gridLayout->addWidget(fileLed, 0, 1);
    gridLayout->addWidget(fileBtn, 0, 2);
    verticalLayout->addLayout(gridLayout);
    auto *box = new QGroupBox(tr("Operação:"), this);
    box->setObjectName(QStringLiteral("verticalGroupBox"));
    auto *boxLayout = new QVBoxLayout(box);
    boxLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    boxLayout->setContentsMargins(9, 9, 9, 9);
    projectRdb = new QRadioButton(tr("Copiar arquivo(s) para a pasta do projeto"), box);
    projectRdb->setObjectName(QStringLiteral("projectRdb"));
    userRdb = new QRadioButton(tr("Copiar arquivo(s) para a pasta do usuário"), box);
    userRdb->setObjectName(QStringLiteral("userRdb"));
    linkRdb = new QRadioButton(tr("Não copiar.  Manter referência para o(s) arquivo(s) original(is)"), box);
    linkRdb->setObjectName(QStringLiteral("linkRdb"));
    boxLayout->addWidget(projectRdb);
    boxLayout->addWidget(userRdb);
    boxLayout->addWidget(linkRdb);
    verticalLayout->addWidget(box);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    okBtn = new QPushButton(tr("Ok"), this);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    cancelBtn = new QPushButton(tr("Cancelar"), this);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    buttons->addWidget(okBtn);
    buttons->addWidget(cancelBtn);
    verticalLayout->addLayout(buttons);

    PdmfmAppFolders *folders = m_project ? m_project->appFolders() : nullptr;
    setCopyMode(folders ? folders->fileTypeLocation(m_fileType) : int(KeepLink));
    connect(cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(okBtn, &QPushButton::clicked, this, &ImportGeo::okRequested);
    connect(fileBtn, &QToolButton::clicked, this, &ImportGeo::fileRequested);
}

ImportGeo::~ImportGeo() = default;

int ImportGeo::copyMode() const
{
    if (projectRdb->isChecked())
        return CopyToProject;
    if (userRdb->isChecked())
        return CopyToUser;
    return KeepLink;
}

void ImportGeo::setCopyMode(int mode)
{
    (mode == CopyToProject ? projectRdb : mode == CopyToUser ? userRdb : linkRdb)->setChecked(true);
}

void ImportGeo::setFiles(const QStringList &files)
{
    m_files = files;
    if (files.size() == 1) {
        fileLed->setText(files.first());
    } else {
        QStringList names;
        for (const QString &file : files)
            names.append(QFileInfo(file).fileName());
        fileLed->setText(names.join(QStringLiteral("; ")));
    }
    m_shownFiles = fileLed->text();
}

void ImportGeo::takeTypedFiles()
{
    CALL_STACK_SCOPE("ImportGeo::takeTypedFiles");
    const QString typed = fileLed->text().trimmed();
    if (typed == m_shownFiles.trimmed())
        return;
    // Names without a folder are those of the folder the files were last chosen from, or of the
    // import folder.
    const QString base = m_files.isEmpty() ? startFolder() : QFileInfo(m_files.first()).absolutePath();
    const QStringList files = ImportUtils::typedPaths(typed, base);
    m_files = files;
    m_shownFiles = fileLed->text();
}

QString ImportGeo::startFolder() const
{
    PdmfmAppFolders *folders = m_project ? m_project->appFolders() : nullptr;
    return folders ? folders->path(QStringLiteral("defaultImportPath")) : QString();
}

QStringList ImportGeo::relatedFiles(const QString &path) const
{
    return QFileInfo(path).isFile() ? QStringList{path} : QStringList();
}

QStringList ImportGeo::existingCompanions(const QString &path, const QStringList &extensions)
{
    const QFileInfo info(path);
    const QString stem = info.path() + QLatin1Char('/') + info.completeBaseName();
    QStringList found;
    for (const QString &extension : extensions) {
        const QString candidate = stem + extension;
        if (QFileInfo::exists(candidate))
            found.append(candidate);
    }
    return found;
}

QString ImportGeo::shownPath(const QString &path) const
{
    return QDir::toNativeSeparators(m_chosenPath.isEmpty() ? path : m_chosenPath);
}

QString ImportGeo::gdalText(const QString &path) const
{
    return importGeoLastError().replace(path, shownPath(path));
}

void ImportGeo::fileRequested()
{
    CALL_STACK_SCOPE("ImportGeo::fileRequested");
    const QStringList chosen = chooseFiles();
    if (!chosen.isEmpty())
        setFiles(chosen);
}

void ImportGeo::okRequested()
{
    CALL_STACK_SCOPE("ImportGeo::okRequested");
    takeTypedFiles();
    if (m_files.isEmpty()) {
        QMessageBox::warning(this, tr("Erro.."), tr("Por favor selecione os arquivos a serem importados."));
        return;
    }
    m_keepOpen = false;
    importFiles(nullptr);
    if (!m_keepOpen && result() != QDialog::Rejected)
        accept();
}

void ImportGeo::adjustJobTitle(PdmfmFileCopier *copier, int job)
{
    if (!copier || job < 0 || job >= copier->jobCount() || copier->job(job).destinations.isEmpty())
        return;
    copier->setTitleText(tr("Importando arquivo '%1'").arg(QFileInfo(copier->job(job).destinations.first()).fileName()));
}

bool ImportGeo::importFiles(PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("ImportGeo::importFiles");
    QWidget *owner = isVisible() ? this : nullptr;
    // Preparation failures keep the dialog open; copy failures and a cancel close it.
    m_keepOpen = true;
    setResult(QDialog::Accepted);
    if (m_files.isEmpty()) {
        QMessageBox::warning(owner, tr("Erro.."), tr("Por favor selecione os arquivos a serem importados."));
        return false;
    }
    if (!m_project || !m_project->fileManager() || !m_project->geoData())
        return false;
    PdmfmFileManager *registry = m_project->fileManager();
    PdmfmAppFolders *folders = m_project->appFolders();
    const int mode = copyMode();
    bool copying = mode != KeepLink;
    if (mode == CopyToUser && folders) {
        const QString userFolder = folders->locationDir(m_fileType, CopyToUser, QString(), false);
        copying = QFileInfo(QFileInfo(m_files.first()).absolutePath()) != QFileInfo(userFolder);
    }
    const QString projectFolder = registry->locationFolder(CopyToProject);

    PdmfmFileCopier copier;
    copier.setConflictPolicy(PdmfmFileCopier::AskOnConflict);
    copier.setFileManager(registry);
    copier.setProjectDir(projectFolder);
    copier.setRegisterFiles(true);
    copier.setCleanupOnCancel(true);
    copier.setStopOnError(true);
    copier.setWindowTitle(tr("Importando arquivos..."));
    connect(&copier, &PdmfmFileCopier::jobAboutToBegin, this, &ImportGeo::adjustJobTitle);

    for (const QString &file : std::as_const(m_files)) {
        const QStringList sources = relatedFiles(file);
        if (sources.isEmpty()) {
            QMessageBox::warning(owner, tr("Erro.."),
                                 tr("Erro preparando arquivos para cópia.\nArquivo '%1' não encontrado.")
                                     .arg(QDir::toNativeSeparators(file)));
            return false;
        }
        QString error;
        int job = -1;
        if (mode == CopyToProject) {
            const QString folder =
                folders ? folders->locationDir(m_fileType, CopyToProject, projectFolder, true) : QString();
            if (folder.isEmpty()) {
                error = tr("Falha ao criar diretório para armazenar arquivos.");
            } else {
                PdmDataManager *dm = m_project->dataManager();
                const int number = dm && dm->idGenerator() ? dm->idGenerator()->next(QStringLiteral("ImportGeoIndex")) : 1;
                const QString base = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
                QStringList targets;
                for (const QString &source : sources) {
                    const QFileInfo info(source);
                    targets.append(base + info.baseName() + QLatin1Char('_') + QString::number(number) +
                                   QLatin1Char('.') + info.completeSuffix());
                }
                job = copier.addJob(sources, targets, m_fileType);
            }
        } else {
            job = copier.addJobForKind(sources, mode, m_fileType, error);
        }
        if (job < 0) {
            QMessageBox::warning(owner, tr("Erro.."), tr("Erro preparando arquivos para cópia.\n%1").arg(error));
            return false;
        }
    }

    m_keepOpen = false;
    int done = 0;
    if (copying) {
        hide();
        bool cancelled = false;
        done = copier.execCopy(cancelled);
        if (cancelled) {
            QMessageBox::warning(nullptr, tr("Importação cancelada"),
                                 tr("Importação de arquivos cancelada pelo usuário.\nNenhum arquivo foi importado."));
            reject();
            return false;
        }
    } else {
        done = copier.registerOnly();
    }
    if (done < copier.jobCount()) {
        for (int i = 0; i < copier.jobCount(); ++i) {
            if (copier.job(i).succeeded)
                continue;
            QMessageBox::warning(nullptr, tr("Erro..."),
                                 tr("Erro importando arquivos.\nNenhum arquivo foi importado.\n%1").arg(copier.job(i).error));
            break;
        }
        reject();
        return false;
    }

    std::unique_ptr<PdmuUndoCommand> own;
    if (!parent) {
        own = std::make_unique<PdmuUndoCommand>(tr("Importação de arquivo(s) GeoData"));
        parent = own.get();
    }
    const int before = parent->childCount();
    QStringList withoutProjection;
    for (int i = 0; i < copier.jobCount(); ++i) {
        const PdmfmCopyJob &job = copier.job(i);
        if (job.sources.isEmpty() || job.destinations.isEmpty() || job.tags.isEmpty())
            continue;
        const QString name = m_name.isEmpty() ? QFileInfo(job.sources.first()).baseName() : m_name;
        bool noProjection = false;
        QString error;
        m_chosenPath = job.sources.first();
        const bool imported = importFile(name, job.destinations.first(), job.tags.first(), job.tags.mid(1),
                                         &noProjection, &error, parent);
        m_chosenPath.clear();
        if (!imported) {
            QMessageBox::warning(nullptr, tr("Erro..."), error);
            for (const QString &tag : job.tags)
                registry->removeFile(tag, true);
            continue;
        }
        if (noProjection)
            withoutProjection.append(QFileInfo(job.sources.first()).fileName());
    }
    if (!withoutProjection.isEmpty()) {
        QtOptionalMessageBox::information(
            nullptr, QStringLiteral("IMPORTSHAPE_NOPROJ_WARNING"), tr("Aviso"),
            tr("Não foi encontrada informação de projeção para o(s) seguinte(s) arquivo(s): %1.\n\nA projeção pode ser "
               "definida na janela de propriedades do dado geográfico.")
                .arg(withoutProjection.join(QStringLiteral(", "))),
            QMessageBox::Ok);
    }
    const bool recorded = parent->childCount() > before;
    if (own && recorded)
        PdmuUndoManager::instance()->pushCommand(own.release());
    return recorded;
}

// ---------------------------------------------------------------------------------------------

ImportShape::ImportShape(Project *project, QWidget *parent, Qt::WindowFlags flags)
    : ImportGeo(project, QStringLiteral("MapFile"), parent, flags)
{
    setWindowTitle(tr("Importar Shapefile"));
}

QStringList ImportShape::chooseFiles()
{
    ImportPrompts *prompts = ImportPrompts::current();
    return prompts ? prompts->openFiles(this, tr("Abrir arquivos 'Shape File'"), startFolder(),
                                        tr("Arquivos Shape (*.shp)"))
                   : QStringList();
}

QStringList ImportShape::relatedFiles(const QString &path) const
{
    if (!QFileInfo(path).isFile())
        return QStringList();
    return existingCompanions(path, GeoData::getShapeExtensions());
}

bool ImportShape::importFile(const QString &name, const QString &path, const QString &mainTag,
                             const QStringList &otherTags, bool *noProjection, QString *error, PdmuUndoCommand *parent)
{
    return importShapeFile(name, path, mainTag, otherTags, noProjection, error, parent);
}

bool ImportShape::importShapeFile(const QString &name, const QString &path, const QString &mainTag,
                                  const QStringList &otherTags, bool *noProjection, QString *error,
                                  PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("ImportShape::importShapeFile");
    *noProjection = false;
    if (importGeoRefused(path, tr("Erro processando arquivo '%1'.\n%2"), error))
        return false;
    // Without its index GDAL refuses the file in its own words (a config option to set).
    const QFileInfo shown(shownPath(path));
    const QString stem = QFileInfo(path).path() + QLatin1Char('/') + QFileInfo(path).completeBaseName();
    if (!QFileInfo::exists(stem + QStringLiteral(".shx")) && !QFileInfo::exists(stem + QStringLiteral(".SHX"))) {
        *error = tr("O shapefile '%1' não pode ser importado: falta o seu arquivo de índice '%2', que deve estar "
                    "na mesma pasta.")
                     .arg(shownPath(path), shown.completeBaseName() + QStringLiteral(".shx"));
        return false;
    }
    static const char *const drivers[] = {"ESRI Shapefile", nullptr};
    ImportGeoDataset source = importGeoOpen(path, GDAL_OF_VECTOR, drivers);
    if (!source) {
        *error = tr("Erro processando arquivo '%1'.\n%2").arg(shownPath(path), gdalText(path));
        return false;
    }
    OGRLayer *layer = source->GetLayerCount() > 0 ? source->GetLayer(0) : nullptr;
    if (!layer) {
        *error = tr("Erro obtendo camada do arquivo '%1'.").arg(shownPath(path));
        return false;
    }
    const OGRSpatialReference *reference = layer->GetSpatialRef();
    const QString wkt = reference ? spatialReferenceToWkt(*reference) : QString();
    if (wkt.isEmpty())
        *noProjection = true;
    new PdmUndoAddGeoDataCommand(0, name, wkt, mainTag, otherTags, QString(), GeoData::getLayerGeomType(layer),
                                 QString(), QString(), m_project->geoData(), m_project->fileManager(), parent);
    return true;
}

// ---------------------------------------------------------------------------------------------

ImportMap::ImportMap(Project *project, QWidget *parent, Qt::WindowFlags flags)
    : ImportGeo(project, QStringLiteral("MapFile"), parent, flags)
{
    setWindowTitle(tr("Importar arquivo de mapa"));
}

QStringList ImportMap::chooseFiles()
{
    ImportPrompts *prompts = ImportPrompts::current();
    return prompts ? prompts->openFiles(this, tr("Abrir arquivos de mapa"), startFolder(),
                                        tr("Arquivos de Mapa (%1 %2 %3 %4 %5)")
                                            .arg(QStringLiteral("*.gxf"), QStringLiteral("*.dat"),
                                                 QStringLiteral("*.xyz"), QStringLiteral("*.e00"),
                                                 QStringLiteral("*.tif")))
                   : QStringList();
}

QStringList ImportMap::relatedFiles(const QString &path) const
{
    if (!QFileInfo(path).isFile())
        return QStringList();
    // Case-sensitive on purpose: only a lower-case ".tif" takes its world files along.
    if (QFileInfo(path).suffix() == QLatin1String("tif"))
        return existingCompanions(path, GeoData::getGTiffExtensions());
    return QStringList{path};
}

bool ImportMap::importFile(const QString &name, const QString &path, const QString &mainTag,
                           const QStringList &otherTags, bool *noProjection, QString *error, PdmuUndoCommand *parent)
{
    QString style = m_style;
    if (style.isEmpty() && QPixmap(path).isNull())
        style = gradientToLuaScript(SgColorGradient::defaultGradient(), 255);
    return importMapFile(name, path, mainTag, otherTags, style, m_unit, m_projection, noProjection, error, parent);
}

bool ImportMap::importMapFile(const QString &name, const QString &path, const QString &mainTag,
                              const QStringList &otherTags, const QString &style, const QString &unit,
                              const QString &projection, bool *noProjection, QString *error, PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("ImportMap::importMapFile");
    *noProjection = false;
    if (importGeoRefused(path, tr("Erro processando arquivo '%1'.\n%2"), error))
        return false;
    static const char *const drivers[] = {"GTiff", "ZMap", "AAIGrid", "XYZ", "GXF", nullptr};
    ImportGeoDataset dataset = importGeoOpen(path, GDAL_OF_RASTER, drivers);
    if (!dataset) {
        *error = tr("Erro processando arquivo '%1'.\n%2").arg(shownPath(path), gdalText(path));
        return false;
    }
    if (dataset->GetRasterCount() < 1) {
        *error = tr("Erro obtendo camada do arquivo '%1'.").arg(shownPath(path));
        return false;
    }
    // A damaged file opens by its header alone: its values are read now, over the whole extent
    // at a reduced size, so that it is refused here and not when its layer is first drawn.
    GDALRasterBand *band = dataset->GetRasterBand(1);
    const int sampleWidth = std::min(band->GetXSize(), 512);
    const int sampleHeight = std::min(band->GetYSize(), 512);
    std::vector<float> sample(size_t(sampleWidth) * size_t(sampleHeight));
    CPLErrorReset();
    if (band->RasterIO(GF_Read, 0, 0, band->GetXSize(), band->GetYSize(), sample.data(), sampleWidth,
                       sampleHeight, GDT_Float32, 0, 0, nullptr) != CE_None) {
        *error = tr("O arquivo '%1' está danificado: os seus valores não puderam ser lidos.\n%2")
                     .arg(shownPath(path), gdalText(path));
        return false;
    }
    const QString own = QString::fromUtf8(dataset->GetProjectionRef());
    if (own.isEmpty() && projection.isEmpty())
        *noProjection = true;
    new PdmUndoAddGeoDataCommand(1, name, projection.isEmpty() ? own : projection, mainTag, otherTags, style, 4, unit,
                                 QString(), m_project->geoData(), m_project->fileManager(), parent);
    return true;
}

bool importGeneratedMapFile(Project *project, const QString &name, const QString &path, int copyMode,
                            const QString &style, const QString &unit, const QString &projection,
                            PdmuUndoCommand *parent)
{
    CALL_STACK_SCOPE("importGeneratedMapFile");
    ImportMap dialog(project, nullptr);
    dialog.setCopyMode(copyMode);
    dialog.setFiles({path});
    dialog.setName(name);
    dialog.setStyle(style);
    dialog.setUnit(unit);
    dialog.setProjection(projection);
    return dialog.importFiles(parent);
}
