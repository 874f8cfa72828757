/*
 * Imports AGP files into the open project through a two-page dialog. The first page pairs files
 * with well names; nextPage groups the files by well, parses them and shows the sections found;
 * conclude builds curve groups, attaches them to wells, applies header data and finishes the new
 * wells. Reports and groupings refer to files by their index in m_files, so they are valid just
 * for the list they were built from. Changes are gathered under one undo command, which makes the
 * import a single step to undo.
 */
#include "importAGPDlg.h"

#include "agpCurveGroupBuilder.h"
#include "agpData.h"
#include "agpImporter.h"
#include "callStack.h"
#include "geoData.h"
#include "importPrompts.h"
#include "importTextFileFirstPage.h"
#include "importUtils.h"
#include "lithologyManager.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "pdmCurve.h"
#include "pdmData.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "pdmuLayerCommand.h"
#include "pdmuUpdMarker.h"
#include "pdmVector.h"
#include "pdmfmAppFolders.h"
#include "pdmuAddCommands.h"
#include "pdmuIndexCommands.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "pdmuWellCommands.h"
#include "project.h"
#include "qtListSelectionDlg.h"
#include "qtNumberText.h"
#include "unit.h"
#include "qtFieldEnter.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPair>
#include <QPushButton>
#include <QSet>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The same number sets the well's working datum and the datum of the imported indexes, so depths
// and well share one reference.
constexpr int kRotaryTableDatum = 8;

// The header's number without its hemisphere letter; an unsigned value marked south or west
// is negative.
QString agpCleanCoordinate(const QString &value)
{
    // The text before the parenthesis is the number and the text after it the hemisphere: "43.5
    // (W)" gives "-43.5", "43.5 (N)" gives "43.5". A number that already has a sign is kept, so
    // "-43.5 (W)" is not negated twice.
    const QStringList parts = value.split(QLatin1Char('('), Qt::SkipEmptyParts);
    if (parts.isEmpty())
        return QString();
    QString number = parts.first().trimmed();
    if (parts.size() > 1 && !number.isEmpty() && number.at(0) != QLatin1Char('-')
        && number.at(0) != QLatin1Char('+')) {
        const QString hemisphere = parts.at(1).trimmed().toUpper();
        if (hemisphere.startsWith(QLatin1Char('S')) || hemisphere.startsWith(QLatin1Char('W'))
            || hemisphere.startsWith(QLatin1Char('O')))
            number.prepend(QLatin1Char('-'));
    }
    return number;
}

// A missing name and an empty value both return an empty text; found tells them apart.
QString agpText(const QList<PdmSharedAttribute> &attributes, const QString &name, bool *found = nullptr)
{
    QString text;
    if (found)
        *found = false;
    // The later entry of a repeated name wins.
    for (const PdmSharedAttribute &attribute : attributes) {
        if (attribute && attribute->name() == name) {
            text = attribute->value().toString();
            if (found)
                *found = true;
        }
    }
    return text;
}

} // namespace

// Builds the widgets in code and opens on the file page. A null project is tolerated: the data
// manager is then null as well, and conclude closes without importing.
ImportAGPDlg::ImportAGPDlg(Project *project, QWidget *parent, Qt::WindowFlags flags)
    : QDialog(parent, flags), m_project(project), m_dataManager(project ? project->dataManager() : nullptr)
{
    CALL_STACK_SCOPE("ImportAGPDlg::ImportAGPDlg");
    setObjectName(QStringLiteral("importAGPDlg"));
    resize(555, 677);
    setWindowTitle(tr("Importação de arquivo AGP"));
    QtFieldEnter::install(this);
    auto *mainLayout = new QVBoxLayout(this);
    mainLayout->setObjectName(QStringLiteral("verticalLayout_2"));
    m_stack = new QStackedWidget(this);
    m_stack->setObjectName(QStringLiteral("stackedWidget"));
    mainLayout->addWidget(m_stack);

    auto *groupsPage = new QWidget(m_stack);
    groupsPage->setObjectName(QStringLiteral("page_2"));
    auto *groupsLayout = new QVBoxLayout(groupsPage);
    groupsLayout->setObjectName(QStringLiteral("verticalLayout_3"));
    auto *label = new QLabel(tr("Grupos de curvas encontrados:"), groupsPage);
    label->setObjectName(QStringLiteral("label"));
    groupsLayout->addWidget(label);
    m_tree = new QTreeWidget(groupsPage);
    m_tree->setObjectName(QStringLiteral("crvGroupsTree"));
    m_tree->setColumnCount(1);
    m_tree->setHeaderLabel(QStringLiteral("1"));
    groupsLayout->addWidget(m_tree);
    auto *more = new QGroupBox(tr("Configurações adicionais"), groupsPage);
    more->setObjectName(QStringLiteral("groupBox"));
    auto *moreLayout = new QVBoxLayout(more);
    moreLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_overwrite = new QCheckBox(tr("Sobrescrever atributos de Poços com os valores encontrados no arquivo"), more);
    m_overwrite->setObjectName(QStringLiteral("overwriteAttrsChk"));
    moreLayout->addWidget(m_overwrite);
    auto *mappingLayout = new QHBoxLayout;
    mappingLayout->setObjectName(QStringLiteral("horizontalLayout"));
    auto *mappingLabel = new QLabel(tr("Mapeamentos de litologias:"), more);
    mappingLabel->setObjectName(QStringLiteral("label_2"));
    mappingLayout->addWidget(mappingLabel);
    m_mapping = new QComboBox(more);
    m_mapping->setObjectName(QStringLiteral("lithoMappingCmb"));
    mappingLayout->addWidget(m_mapping);
    mappingLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    moreLayout->addLayout(mappingLayout);
    groupsLayout->addWidget(more);
    m_stack->addWidget(groupsPage);
    auto *unused = new QWidget(m_stack);
    unused->setObjectName(QStringLiteral("page_3"));
    m_stack->addWidget(unused);

    auto *buttons = new QHBoxLayout;
    buttons->setObjectName(QStringLiteral("horizontalLayout_2"));
    m_previous = new QPushButton(tr("< Voltar"), this);
    m_previous->setObjectName(QStringLiteral("previousButton"));
    m_next = new QPushButton(tr("Próximo >"), this);
    m_next->setObjectName(QStringLiteral("nextButton"));
    m_cancel = new QPushButton(tr("Cancelar"), this);
    m_cancel->setObjectName(QStringLiteral("cancelButton"));
    m_conclude = new QPushButton(tr("Concluir"), this);
    m_conclude->setObjectName(QStringLiteral("concludeButton"));
    buttons->addWidget(m_previous);
    buttons->addWidget(m_next);
    buttons->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    buttons->addWidget(m_cancel);
    buttons->addWidget(m_conclude);
    mainLayout->addLayout(buttons);
    setTabOrder(m_tree, m_overwrite);
    setTabOrder(m_overwrite, m_mapping);
    setTabOrder(m_mapping, m_previous);
    setTabOrder(m_previous, m_next);
    setTabOrder(m_next, m_cancel);
    setTabOrder(m_cancel, m_conclude);

    // Nothing can be concluded yet. setFiles enables Next, and nextPage enables Back and Conclude.
    m_conclude->setEnabled(false);
    m_previous->setEnabled(false);
    m_next->setEnabled(false);

    m_firstPage = new ImportTextFileFirstPage(project, false, false, m_stack);
    // Inserting at 0 pushes the groups page to index 1, and nextPage and previousPage rely on
    // these two numbers.
    m_stack->insertWidget(0, m_firstPage);
    m_stack->setCurrentIndex(0);
    m_firstPage->setWidgetsEnabled(true);

    connect(m_firstPage->openButton(), &QToolButton::clicked, this, &ImportAGPDlg::selectFiles);
    connect(m_next, &QPushButton::clicked, this, &ImportAGPDlg::nextPage);
    connect(m_previous, &QPushButton::clicked, this, &ImportAGPDlg::previousPage);
    connect(m_conclude, &QPushButton::clicked, this, &ImportAGPDlg::conclude);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}

ImportAGPDlg::~ImportAGPDlg() = default;

// Proposes a well name from the file name: "AB-12_3.agp" becomes "AB 12 3". The match is
// case-sensitive, so an upper-case extension stays in the name.
QString ImportAGPDlg::wellNameFromFileName(const QString &fileName)
{
    QString name = fileName;
    name.remove(QStringLiteral(".agp"), Qt::CaseSensitive);
    name.replace(QLatin1Char('-'), QLatin1Char(' '));
    name.replace(QLatin1Char('_'), QLatin1Char(' '));
    return name;
}

// Changes name in place until the list lacks it, then records it, so a later call with the same
// text gets a different name.
void ImportAGPDlg::appendUniqueName(QString &name, QStringList &list)
{
    while (list.contains(name))
        name = ImportUtils::incrementNameSuffix(name);
    list.append(name);
}

// A null report adds nothing. The list is shared by the files of a well, so a section found in two
// files appears twice under different names.
void ImportAGPDlg::reportSectionNames(const AgpData *report, QStringList &names)
{
    if (!report)
        return;
    for (int section = 0; section < AgpData::SectionCount; ++section) {
        if (!report->present(section))
            continue;
        QString name = AgpData::sectionName(section);
        appendUniqueName(name, names);
    }
}

void ImportAGPDlg::selectFiles()
{
    CALL_STACK_SCOPE("ImportAGPDlg::selectFiles");
    m_files.clear();
    const QString folder = m_project && m_project->appFolders()
                               ? m_project->appFolders()->path(QStringLiteral("defaultImportPath"))
                               : QString();
    const QStringList paths =
        ImportPrompts::current()->openFiles(this, tr("Abrir arquivo"), folder, tr("Arquivos AGP (*.agp)"));
    if (paths.isEmpty())
        return;
    setFiles(paths);
}

// The file name suggests the well name, while the absolute path is the key under which the first
// page later returns the chosen name.
void ImportAGPDlg::setFiles(const QStringList &paths)
{
    CALL_STACK_SCOPE("ImportAGPDlg::setFiles");
    m_files.clear();
    QList<QPair<QString, QString>> pairs;
    QStringList keys;
    QString quoted;
    for (const QString &path : paths) {
        const QFileInfo info(path);
        m_files.append(info);
        pairs.append(qMakePair(info.fileName(), wellNameFromFileName(info.fileName())));
        keys.append(info.absoluteFilePath());
        quoted += QLatin1Char('"') + info.fileName() + QStringLiteral("\" ");
    }
    // One file is shown by its path, several as quoted names separated by spaces, such as "a.agp"
    // "b.agp".
    m_firstPage->fileLineEdit()->setText(paths.size() == 1 ? paths.first() : quoted.trimmed());
    m_firstPage->setFileWells(pairs, keys);
    m_next->setEnabled(!paths.isEmpty());
}

// Looks the name up by absolute path, the key handed over in setFiles. An unknown index or path
// gives an empty name instead of failing.
QString ImportAGPDlg::wellNameOf(int index) const
{
    return m_fileWellNames.value(m_files.value(index).absoluteFilePath());
}

// These containers depend on one pairing of files and wells, so they are emptied together.
// Clearing the reports invalidates the pointers readFile returned.
void ImportAGPDlg::clearMatching()
{
    m_fileWellNames.clear();
    m_reports.clear();
    m_groupedFiles.clear();
    m_existingWellFiles.clear();
    m_newWellFiles.clear();
}

void ImportAGPDlg::nextPage()
{
    CALL_STACK_SCOPE("ImportAGPDlg::nextPage");
    if (m_stack->currentIndex() != 0) {
        m_next->setEnabled(false);
        return;
    }
    QString warnings;
    QString errors;
    QString error;
    // Results of an earlier pass go first, because the grouping appends to its lists.
    clearMatching();
    // If the first page cannot supply the names, the message is shown and the dialog stays there
    // for correction.
    if (!m_firstPage->fileWellMap(&m_fileWellNames, &error)) {
        m_fileWellNames.clear();
        ImportPrompts::current()->warning(this, tr("Erro"), error);
        return;
    }
    // Grouping comes before the tree, which reads the files in the order of the groups.
    groupFilesByWell();
    loadWellCrvGroupsTree(warnings, errors);
    m_mapping->clear();
    if (m_project && m_project->lithologyManager())
        m_mapping->addItems(m_project->lithologyManager()->mappingNames());
    // The empty entry is the choice of no mapping; postProcess tests for an empty text.
    m_mapping->addItem(QString());
    m_mapping->setWhatsThis(tr("Se algum mapeamento estiver selecionado, curvas associadas a semântica Litologia "
                               "serão automaticamente mapeadas durante a importação. Ou seja, será criada uma nova "
                               "curva de litologia."));
    ImportUtils::setOverwriteWhatsThis(m_overwrite);
    // Read errors are reported but do not hold the user back: the second page opens and Conclude
    // is enabled.
    if (!errors.isEmpty())
        ImportPrompts::current()->warning(this, tr("Erro"), errors);
    if (!warnings.isEmpty())
        ImportPrompts::current()->warning(this, tr("Aviso(s):"), warnings);
    m_stack->setCurrentIndex(1);
    m_tree->setExpandsOnDoubleClick(true);
    m_previous->setEnabled(true);
    m_conclude->setEnabled(true);
    m_next->setEnabled(false);
}

void ImportAGPDlg::previousPage()
{
    CALL_STACK_SCOPE("ImportAGPDlg::previousPage");
    if (m_stack->currentIndex() != 1) {
        m_previous->setEnabled(false);
        return;
    }
    // The pairing may be edited on the first page, so groups and reports are dropped and built
    // again by the next nextPage. The file list itself is kept.
    clearMatching();
    m_mapping->clear();
    m_stack->setCurrentIndex(0);
    m_previous->setEnabled(false);
    m_conclude->setEnabled(false);
    m_next->setEnabled(true);
}

// Sorts the files into three cases: those of a well already in the project, keyed by well id;
// several files for one new well, keyed by the first index; and single files for a new well, which
// stay out of m_groupedFiles. With files A, B, B, C and A in the project, the result is A=[0],
// 1=[2], and file 3 alone.
void ImportAGPDlg::groupFilesByWell()
{
    CALL_STACK_SCOPE("ImportAGPDlg::groupFilesByWell");
    const PdmSharedProject project = m_project ? m_project->pdmProject() : PdmSharedProject();
    if (project) {
        for (const PdmWellHandle &handle : project->wells()) {
            const PdmSharedWell well = handle.data();
            if (!well)
                continue;
            QList<int> list;
            // Runs backwards, so files 0 and 2 of a well are listed as [2, 0]. The order matters
            // in conclude, where the header of the first listed file is the one that may be
            // applied.
            for (int i = int(m_files.size()) - 1; i >= 0; --i) {
                if (wellNameOf(i) == well->name()) {
                    list.append(i);
                    m_groupedFiles.append(i);
                }
            }
            if (!list.isEmpty())
                m_existingWellFiles[well->id()] = list;
        }
    }
    for (int g = 0; g < int(m_files.size()); ++g) {
        // Files already placed are skipped, so a file matched to a project well does not start a
        // new one.
        if (m_groupedFiles.contains(g))
            continue;
        QList<int> others;
        for (int j = g + 1; j < int(m_files.size()); ++j) {
            if (!m_groupedFiles.contains(j) && wellNameOf(j) == wellNameOf(g)) {
                others.append(j);
                m_groupedFiles.append(j);
            }
        }
        // A file without partners is left unmarked; the tree and conclude recognise a single new
        // well by its absence from m_groupedFiles.
        if (!others.isEmpty()) {
            m_newWellFiles[g] = others;
            m_groupedFiles.append(g);
        }
    }
}

// Parses a file and stores the report under the file's index, where buildFile finds it later
// without parsing again. The returned pointer is borrowed from m_reports and must not be deleted.
const AgpData *ImportAGPDlg::readFile(int index, QString &errors, QString &warnings)
{
    AgpImporter importer;
    // The list is sized to the files before the first store, so files that are not read keep a
    // null report.
    if (int(m_reports.size()) < int(m_files.size()))
        m_reports.resize(m_files.size());
    m_reports[index].reset(importer.parse(m_files.at(index).absoluteFilePath(), errors, warnings));
    return m_reports[index].get();
}

// Reads the files group by group and adds one top node per well with the sections as children.
// Texts are appended to the caller's strings, so one failed file does not hide the results of the
// others.
void ImportAGPDlg::loadWellCrvGroupsTree(QString &warnings, QString &errors)
{
    CALL_STACK_SCOPE("ImportAGPDlg::loadWellCrvGroupsTree");
    m_tree->clear();
    m_tree->setColumnCount(1);
    m_tree->setHeaderLabel(tr("Poços/Grupos de curvas"));
    // Reads one file into its list; false when the read failed (the error block is appended).
    auto read = [&](int index, const QString &label, QStringList &names) {
        QString readErrors;
        QString readWarnings;
        const AgpData *report = readFile(index, readErrors, readWarnings);
        // Failure is judged by the error text, not by the pointer. Warnings from a failed read are
        // left out, as the error already covers the file.
        if (!readErrors.isEmpty()) {
            errors += tr("Erro(s) na importação do poço '%1':\n").arg(label) + readErrors + QLatin1Char('\n');
            return false;
        }
        if (!readWarnings.isEmpty())
            warnings += tr("Aviso(s) sobre a importação do poço '%1':\n").arg(label) + readWarnings + QLatin1Char('\n');
        reportSectionNames(report, names);
        return true;
    };
    auto addItem = [this](const QString &well, const QStringList &names) {
        auto *item = new QTreeWidgetItem(m_tree, QStringList(well));
        for (const QString &name : names)
            new QTreeWidgetItem(item, QStringList(name));
    };
    for (int i = 0; i < int(m_files.size()); ++i) {
        QStringList names;
        if (m_newWellFiles.contains(i)) {
            // When the first file of a new well fails, the well gets no node and its other files
            // are not read. A failure among the others leaves out just their sections.
            if (!read(i, wellNameOf(i), names))
                continue;
            for (int j : m_newWellFiles.value(i))
                read(j, wellNameOf(j), names);
            addItem(wellNameOf(i), names);
        } else if (!m_groupedFiles.contains(i)) {
            if (read(i, m_files.at(i).fileName(), names))
                addItem(wellNameOf(i), names);
        }
    }
    // A project well gets its node even when its files fail to read, and is labelled with its
    // current project name.
    for (auto it = m_existingWellFiles.constBegin(); it != m_existingWellFiles.constEnd(); ++it) {
        const PdmSharedWell well = m_dataManager ? m_dataManager->typedObject<PdmWell>(it.key()) : PdmSharedWell();
        QStringList names;
        for (int index : it.value())
            read(index, wellNameOf(index), names);
        addItem(well ? well->name() : QString(), names);
    }
}

// Finds the well or creates it, then attaches the groups the builder holds. A null return means
// there is no well, and the reason has been added to errorReport.
PdmSharedWell ImportAGPDlg::addCurveGroupsToWell(int index, const QString &wellName, AgpCurveGroupBuilder &builder,
                                                 PdmuUndoCommand *parent, QString &errorReport)
{
    CALL_STACK_SCOPE("ImportAGPDlg::addCurveGroupsToWell");
    QSet<QString> existing;
    const PdmSharedWell well =
        ImportUtils::findOrCreateWell(m_files.at(index).absoluteFilePath(), ImportUtils::AgpFile, wellName,
                                      m_dataManager, m_project->pdmProject(), &existing, parent);
    if (!well) {
        errorReport += tr("Houve problemas na criação ou na busca pelo poço %1.\n").arg(wellName);
        return PdmSharedWell();
    }
    QStringList existingNames = existing.values();
    for (const PdmSharedCurveGroup &group : builder.results()) {
        // Groups are renamed before they are attached, so an imported group does not take the name
        // of one the well already has.
        if (existingNames.contains(group->name())) {
            QStringList taken = existingNames;
            QString name = group->name();
            appendUniqueName(name, taken);
            group->setName(name);
        }
        // Every attachment is a command, so undo detaches it from an existing well too.
        new PdmuAddCurveGroupCommand(m_dataManager, well, group, parent);
    }
    return well;
}

// Applies the header of the report the builder ran last: attributes first, then datum, projection,
// elevations and the depth reference of the new groups. It must therefore be called before the
// builder runs on the next file.
void ImportAGPDlg::applyReportToWell(const PdmSharedWell &well, AgpCurveGroupBuilder &builder,
                                     PdmuUndoCommand *parent, QString &warningReport)
{
    CALL_STACK_SCOPE("ImportAGPDlg::applyReportToWell");
    if (!well || !m_dataManager)
        return;
    QList<PdmSharedAttribute> attributes = builder.attributes();
    // The shared attributes are changed in place before the merge, so the well receives signed
    // numbers that postProcess can parse as a position.
    for (const PdmSharedAttribute &attribute : attributes) {
        if (attribute && (attribute->name() == QLatin1String("LONGITUDE")
                          || attribute->name() == QLatin1String("LATITUDE")))
            attribute->setValue(agpCleanCoordinate(attribute->value().toString()));
    }
    // The header merges into the well's global group; what the report lacks stays.
    const PdmSharedAttributeGroup global = ImportUtils::wellGlobalAttrGroup(well, nullptr, m_dataManager, parent);
    ImportUtils::mergeAttributes(global, attributes, ImportUtils::Overwrite, m_dataManager, parent);

    // Just the exact text "MAR" means sea; other text, or no entry, is treated as land.
    const bool sea = agpText(attributes, QStringLiteral("TERRA / MAR")) == QLatin1String("MAR");
    const QString datum = agpText(attributes, QStringLiteral("DATUM"));
    const QString reclassification = agpText(attributes, QStringLiteral("RECLASSIFICACAO"));
    double rotary = 0;
    double bap = 0;
    // A missing or unreadable number gives false, and the commands that depend on it are then not
    // created, so a zero does not replace the well's value.
    const bool hasRotary = qtReadNumber(agpText(attributes, QStringLiteral("MESA ROTATIVA")).trimmed(), &rotary);
    const bool hasBap = qtReadNumber(agpText(attributes, QStringLiteral("B.A.P")).trimmed(), &bap);
    const Unit metre(QStringLiteral("m"));

    // The commands created here are not kept in variables: they are handed to the parent command,
    // which groups them for undo.
    new PdmuUpdWellDatum::workDatum(well, PdmDepthVisualizationMode(kRotaryTableDatum), parent);
    // Zero means the header names neither of the two datums handled here, and the projection is
    // then left as it is.
    int epsg = 0;
    if (datum == QLatin1String("ARATU"))
        epsg = 4208;
    else if (datum == QLatin1String("SAD-69"))
        epsg = 4291;
    // The datum's reference is GDAL's: without it the well is imported without it, and told.
    QString refused;
    if (epsg && !gisAvailable(&refused)) {
        warningReport += tr("Aviso(s) relativo(s) ao poço '%1':\n").arg(well->name())
                         + tr("%1\n").arg(ImportUtils::unplacedWellLine(well->name(), refused));
    } else if (epsg) {
        const QString wkt = spatialReferenceToWkt(GeoData::buildProjection(epsg, 24, QList<double>()));
        // An empty reference text is not stored, so a failed conversion keeps the projection the
        // well had.
        if (!wkt.isEmpty())
            new PdmuUpdWellPropertiesCommand::SetProjection(well, wkt, parent);
    }
    new PdmuUpdWellDatum::IsLand(well, !sea, parent);
    // One header value serves two purposes. At sea it is a water depth and loses its sign, so
    // -1200 is stored as 1200; on land it is the ground level and keeps its sign.
    if (hasBap && sea) {
        new PdmuUpdWellDatum::bathymetry(well, qAbs(bap), parent);
        new PdmuUpdWellDatum::bathymetryUnit(well, metre, parent);
    } else if (hasBap) {
        new PdmuUpdWellDatum::groundLevel(well, bap, parent);
        new PdmuUpdWellDatum::groundLevelUnit(well, metre, parent);
    }
    if (hasRotary) {
        new PdmuUpdWellDatum::rotaryTable(well, rotary, parent);
        new PdmuUpdWellDatum::rotaryTableUnit(well, metre, parent);
    }
    new PdmuUpdWellPropertiesCommand::SetReclassification(well, reclassification, parent);
    // Only the groups this report built are measured from the rotary table.
    for (const PdmSharedCurveGroup &group : builder.results()) {
        const PdmSharedIndex index = group ? group->index() : PdmSharedIndex();
        if (!index)
            continue;
        // Numeric and interval indexes have separate commands, so the index is cast to match its
        // kind. Other kinds keep their datum.
        if (index->kind() == PdmIndex::NumericKind)
            new PdmuUpdNumIndexDatum(index.objectCast<PdmNumericIndex>(), kRotaryTableDatum, false, parent);
        else if (index->kind() == PdmIndex::IntervalKind)
            new PdmuUpdIntIndexDatum(index.objectCast<PdmIntervalIndex>(), kRotaryTableDatum, false, parent);
    }
}

// Runs the builder on the report parsed by nextPage and attaches the result. True means that well
// is set and the builder holds this file's groups and attributes, which is what applyReportToWell
// needs.
bool ImportAGPDlg::buildFile(int index, const QString &wellName, AgpCurveGroupBuilder &builder,
                             PdmuUndoCommand *parent, QString &errorReport, QString &warningReport,
                             PdmSharedWell *well)
{
    QString buildWarnings;
    QString buildErrors;
    // The report is null when the file was not read or its index lies beyond the list; the builder
    // receives the null and decides.
    const AgpData *report = index < int(m_reports.size()) ? m_reports[index].get() : nullptr;
    if (!builder.run(report, m_files.at(index).fileName(), buildWarnings, buildErrors)) {
        // A failed run may have explained itself in warnings alone, so these are used when there
        // is no error text.
        errorReport += tr("Erro(s) com poço '%1':\n").arg(wellName)
                       + tr("%1\n\n").arg(buildErrors.isEmpty() ? buildWarnings : buildErrors);
        return false;
    }
    *well = addCurveGroupsToWell(index, wellName, builder, parent, errorReport);
    if (!buildWarnings.isEmpty())
        warningReport += tr("Aviso(s) relativo(s) ao poço '%1':\n").arg(wellName) + tr("%1\n").arg(buildWarnings);
    return !well->isNull();
}

// Finishes a newly created well once its groups are attached: loads their data, maps lithologies,
// sets elevations and position, assigns semantics, and derives markers and layers.
void ImportAGPDlg::postProcess(const PdmSharedWell &well, const QString &mapping, bool overwrite,
                               PdmuUndoCommand *parent, QStringList &markerNames, QStringList &layerNames,
                               QString &errorReport, QString &warningReport)
{
    CALL_STACK_SCOPE("ImportAGPDlg::postProcess");
    QList<PdmSharedCurveGroup> groups;
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        const PdmSharedCurveGroup group = handle.data();
        if (!group)
            continue;
        QString error;
        if (!group->loadData(&error))
            errorReport += error;
        groups.append(group);
    }
    // All groups are loaded before this test, so the report lists every failure and the well is
    // not post-processed with partial data.
    if (!errorReport.isEmpty())
        return;
    if (!mapping.isEmpty() && m_project->lithologyManager()) {
        // Unknown entries are gathered over the groups, giving one warning for the well instead of
        // one per group.
        QStringList unknown;
        for (const PdmSharedCurveGroup &group : groups)
            ImportUtils::doLithoMapping(m_project->lithologyManager(), mapping, group, parent, 1, &unknown);
        if (!unknown.isEmpty())
            warningReport += tr("Aviso(s) relativo(s) ao poço '%1':\n").arg(well->name())
                             + tr("%1\n").arg(unknown.join(QLatin1Char('\n')));
    }
    ImportUtils::setWellElevationsFromAttributes(m_dataManager, well, overwrite, parent);
    QStringList unplaced;
    ImportUtils::setWellPositionFromAttributes(well, m_project->pdmProject(), parent, &unplaced);
    // applyReportToWell may already have reported that this well could not be placed, so the same
    // line is not added again.
    if (!unplaced.isEmpty() && !warningReport.contains(unplaced.first()))
        warningReport += tr("Aviso(s) relativo(s) ao poço '%1':\n").arg(well->name())
                         + tr("%1\n").arg(unplaced.join(QLatin1Char('\n')));
    const PdmSharedAttributeGroup global = well->globalAttributeGroup().data();
    if (global) {
        const PdmSharedAttribute lon = global->attribute(QStringLiteral("LONGITUDE"));
        const PdmSharedAttribute lat = global->attribute(QStringLiteral("LATITUDE"));
        double x = 0;
        double y = 0;
        // Longitude becomes x and latitude y, and both must parse or no command is made. This
        // follows the general positioning above, so when undo commands run in order it is the
        // later of the two.
        if (lon && lat && qtReadNumber(lon->value().toString(), &x) && qtReadNumber(lat->value().toString(), &y))
            new PdmuUpdWellPropertiesCommand::SetPos(well, x, y, parent);
        ImportUtils::associatePropertiesSemantics(global, m_dataManager->semanticManager(), parent);
    }
    for (const PdmSharedCurveGroup &group : groups) {
        // The text is translated in the builder's context, so it is compared with the name the
        // builder gave the group.
        if (group->name() == AgpCurveGroupBuilder::tr("Unidades Verticalizadas"))
            addUnitMarkersAndLayers(well, group, parent, markerNames, layerNames);
    }
}

// Turns the rows of the unit group into a top marker, a base marker and a layer per row.
// markerNames and layerNames are extended along the way, so names stay distinct over the wells of
// one import.
void ImportAGPDlg::addUnitMarkersAndLayers(const PdmSharedWell &well, const PdmSharedCurveGroup &group,
                                           PdmuUndoCommand *parent, QStringList &markerNames, QStringList &layerNames)
{
    CALL_STACK_SCOPE("ImportAGPDlg::addUnitMarkersAndLayers");
    PdmMarkerManager *markers = m_project->markerManager();
    PdmLayerManager *layers = markers ? markers->layerManager() : nullptr;
    const auto *nameCurve = dynamic_cast<const PdmTextCurve *>(group->curve(AgpCurveGroupBuilder::tr("Nome")).data());
    const PdmSharedIntervalIndex index = group->index().objectCast<PdmIntervalIndex>();
    // Rows need a name curve and an interval index with both vectors; if one of them or the layer
    // manager is missing, nothing is created.
    if (!layers || !nameCurve || !index || !nameCurve->dataHandle().data() || !index->topVector()
        || !index->baseVector())
        return;
    const QVector<QString> &units = nameCurve->dataHandle().data()->vector()->data();
    const QVector<double> &tops = index->topVector()->data();
    const QVector<double> &bases = index->baseVector()->data();
    // The shortest vector sets the count: 5 names, 5 tops and 4 bases give 4 rows, so no access
    // runs past an end.
    const int rows = int(qMin(units.size(), qMin(tops.size(), bases.size())));
    const QString type = tr("Unidades Verticalizadas");
    QStringList topNames;
    QStringList baseNames;
    for (int k = 0; k < rows; ++k) {
        QString name = units.at(k);
        // One unique name serves both the top and the base, so the pair differs just by suffix. A
        // unit that occurs twice gets a new name for its second row.
        appendUniqueName(name, markerNames);
        topNames << name + PdmMarkerManager::topSuffix();
        baseNames << name + PdmMarkerManager::baseSuffix();
    }
    const Unit metre(QStringLiteral("m"));
    const QVector<QMap<QString, QString>> noStyles;
    // The first rows of the tops are passed in the same order as topNames; the bases follow as a
    // second command with the same unit and datum.
    new PdmuUpdMarker::createNewMarkers(markers, type, topNames, well, QList<double>(tops.begin(), tops.begin() + rows),
                                        metre, index->measureDatum(), noStyles, parent);
    new PdmuUpdMarker::createNewMarkers(markers, type, baseNames, well,
                                        QList<double>(bases.begin(), bases.begin() + rows), metre,
                                        index->measureDatum(), noStyles, parent);
    // Layers come after the markers because they refer to them by name. A layer has its own list
    // of used names and may get a different suffix from its markers, so the link is made by row k,
    // not by building the name again.
    for (int k = 0; k < rows; ++k) {
        QString name = units.at(k);
        appendUniqueName(name, layerNames);
        new PdmuLayerCommand::createLayer(layers, name, type, QMap<QString, QString>(), parent);
        // True attaches the top marker and false the base marker.
        new PdmuLayerCommand::SetMarkerByName(layers, true, name, topNames.at(k), parent);
        new PdmuLayerCommand::SetMarkerByName(layers, false, name, baseNames.at(k), parent);
    }
}

// Builds the import under one undo command in three passes: files for project wells, groups of
// files for new wells, and single files for new wells. New wells are then post-processed, the
// report is shown and the command is pushed. It relies on the reports and groups left by nextPage.
void ImportAGPDlg::conclude()
{
    CALL_STACK_SCOPE("ImportAGPDlg::conclude");
    if (!m_project || !m_dataManager || !m_project->pdmProject()) {
        accept();
        return;
    }
    // Owned here until it is pushed on the undo manager or deleted at the end.
    auto *parent = new PdmuUndoCommand(tr("Importação de arquivo(s) AGP"));
    AgpCurveGroupBuilder builder;
    builder.init(parent, m_dataManager);
    const QString mapping = m_mapping->currentText();
    const bool overwrite = m_overwrite->isChecked();
    QString errorReport;
    QString warningReport;
    QList<PdmSharedWell> newWells;

    for (auto it = m_existingWellFiles.constBegin(); it != m_existingWellFiles.constEnd(); ++it) {
        const PdmSharedWell projectWell = m_dataManager->typedObject<PdmWell>(it.key());
        if (!projectWell)
            continue;
        bool first = true;
        for (int index : it.value()) {
            PdmSharedWell well;
            // A project well takes header data just from the first listed file, and then just if
            // overwriting is ticked and no error has been recorded so far in the import. For files
            // 0 and 2 that is file 2, because the list runs backwards.
            if (buildFile(index, projectWell->name(), builder, parent, errorReport, warningReport, &well) && first
                && overwrite && errorReport.isEmpty())
                applyReportToWell(well, builder, parent, warningReport);
            // Cleared even when the build failed, so the header of the second file does not take
            // the place of the first.
            first = false;
        }
    }
    for (auto it = m_newWellFiles.constBegin(); it != m_newWellFiles.constEnd(); ++it) {
        const QString wellName = wellNameOf(it.key());
        PdmSharedWell well;
        // The key file creates the well. If it fails, the remaining files of the group are skipped
        // with it.
        if (!buildFile(it.key(), wellName, builder, parent, errorReport, warningReport, &well))
            continue;
        if (errorReport.isEmpty()) {
            // A new well has no values to protect, so its first header is applied whether or not
            // overwriting is ticked.
            applyReportToWell(well, builder, parent, warningReport);
            newWells.append(well);
        }
        bool first = true;
        for (int index : it.value()) {
            PdmSharedWell other;
            // With overwriting ticked, the header of the second file is merged over that of the
            // first; later files add just their curve groups.
            if (buildFile(index, wellName, builder, parent, errorReport, warningReport, &other) && first
                && overwrite && errorReport.isEmpty())
                applyReportToWell(other, builder, parent, warningReport);
            first = false;
        }
    }
    for (int index = 0; index < int(m_files.size()); ++index) {
        // Grouped files were handled by the two loops above; what is left is one file for one new
        // well.
        if (m_groupedFiles.contains(index))
            continue;
        PdmSharedWell well;
        if (buildFile(index, wellNameOf(index), builder, parent, errorReport, warningReport, &well)
            && errorReport.isEmpty()) {
            applyReportToWell(well, builder, parent, warningReport);
            newWells.append(well);
        }
    }
    // The names in use are read once, before the loop, and postProcess adds to them, so two new
    // wells with the same unit do not claim the same marker or layer name.
    QStringList markerNames;
    QStringList layerNames;
    if (PdmMarkerManager *markers = m_project->markerManager()) {
        markerNames = markers->objectsByName().values();
        if (markers->layerManager())
            layerNames = markers->layerManager()->objectsByName().values();
    }
    for (const PdmSharedWell &well : newWells) {
        // The report covers the whole import, so an error in one file or well stops the
        // post-processing of the wells that follow.
        if (!errorReport.isEmpty())
            break;
        postProcess(well, mapping, overwrite, parent, markerNames, layerNames, errorReport, warningReport);
    }
    if (!errorReport.isEmpty() || !warningReport.isEmpty()) {
        QtLogDlg log(tr("Relatório da Importação:"), this);
        // Line breaks are turned into HTML breaks for the log; the replacement works on a copy and
        // leaves the report as it is.
        if (!errorReport.isEmpty())
            log.appendError(QString(errorReport).replace(QLatin1Char('\n'), QStringLiteral("<br>")));
        if (!warningReport.isEmpty())
            log.appendWarning(QString(warningReport).replace(QLatin1Char('\n'), QStringLiteral("<br>")));
        ImportPrompts::current()->exec(&log);
    }
    // Errors do not cancel the import: whatever was built is pushed as one step. A command without
    // children is deleted, so no empty step enters the undo history.
    if (parent->childCount() > 0)
        PdmuUndoManager::instance()->pushCommand(parent);
    else
        delete parent;
    accept();
}
