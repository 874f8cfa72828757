// The catalogue of the open project: the stored table "LithologyTable", the defaults of a new
// project and the set-up.
#include "lithologyManager.h"

#include "callStack.h"
#include "lithologyTreeModel.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmDataManager.h"
#include "pdmIndex.h"
#include "pdmProject.h"
#include "pdmQuery.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"

#include <QDir>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

const char *const kLiTableCurves[5] = {"Parent", "Name", "Shortname", "Color", "Pattern"};
const char *const kLiTitleAttribute = "pdmSLimitsTitle";

// The stored id of a row: truncated toward zero; non-finite or out-of-range values are none.
bool liStoredId(double value, int *id)
{
    if (!std::isfinite(value) || std::fabs(value) >= 2147483647.0)
        return false;
    *id = int(std::trunc(value));
    return true;
}

// Only a final ".png" is the file's suffix: "Arg. siltosa.png" is "Arg. siltosa".
QString liStoredPatternName(const QString &text)
{
    return text.endsWith(QLatin1String(".png")) ? text.left(text.size() - 4) : text;
}

QString liColorText(const QColor &color)
{
    // An invalid colour stays invalid: "" rather than black's "#000000".
    return color.isValid() ? color.name() : QString();
}

LithologyManager::ModelLithologiesRoutine &liModelRoutine()
{
    static LithologyManager::ModelLithologiesRoutine routine;
    return routine;
}

} // namespace

void LithologyManager::setModelLithologiesRoutine(const ModelLithologiesRoutine &routine)
{
    liModelRoutine() = routine;
}

bool LithologyManager::loadModelLithologies(QString &error)
{
    CALL_STACK_SCOPE("LithologyManager::loadModelLithologies");
    return liModelRoutine() ? liModelRoutine()(m_project, this, true, error) : error.isEmpty();
}

bool LithologyManager::updateModelLithologies(QString &error)
{
    CALL_STACK_SCOPE("LithologyManager::updateModelLithologies");
    return liModelRoutine() ? liModelRoutine()(m_project, this, false, error) : error.isEmpty();
}

bool LithologyManager::setupComponent(const PdmSharedProject &project, PdmfmFileManager *files,
                                      PdmfmAppFolders *folders, const QString &projectFolder, bool newProject,
                                      QString &error)
{
    CALL_STACK_SCOPE("LithologyManager::setupComponent");
    m_project = project;
    m_files = files;
    m_folders = folders;
    m_projectFolder = projectFolder;
    // 10000 names the mixed lithologies' row: the first computed id is 10001.
    ::Lithology::nextCalcId(10000);
    m_controlGroup.reset();
    m_mappingGroups.clear();
    m_catalogueLoaded = false;
    m_tableUnreadable = false;
    m_storedIds.clear();
    m_leftIds.clear();
    if (newProject) {
        createControlGroup();
        m_catalogueLoaded = initDefaults(error);
        saveMappingTables(error);
    } else {
        for (const PdmCurveGroupHandle &handle : project ? project->curveGroups() : QList<PdmCurveGroupHandle>()) {
            const PdmSharedCurveGroup g = handle.data();
            if (g && g->name() == QLatin1String("LithologyControl")) {
                m_controlGroup = g;
                break;
            }
        }
        if (m_controlGroup)
            connectToLithologyCurves(&error);
        QString own;
        const bool complete = loadTable(QString::fromLatin1(kTableName), own);
        // A table read whole, rows and ids, even one missing a column, is the catalogue the
        // curves' codes refer to: removing a lithology may clear its codes.
        m_catalogueLoaded = complete || (m_tableGroup && !m_tableUnreadable);
        error += own;
        own.clear();
        loadMappingTables(own);
        error += own;
        own.clear();
        loadProjectPatterns(own);
        loadRegisteredPatterns(own);
        error += own;
        own.clear();
        loadModelLithologies(own);
        error += own;
    }
    updatePatterns();
    treeModel()->rebuild();
    return true;
}

bool LithologyManager::loadProjectPatterns(QString &error)
{
    CALL_STACK_SCOPE("LithologyManager::loadProjectPatterns");
    if (!m_folders)
        return false;
    const QString type = QStringLiteral("LitoPattern");
    QList<QPair<QString, const char *>> places;
    const QString user = m_folders->locationDir(type, PdmfmAppFolders::UserLocation, m_projectFolder, true);
    if (!user.isEmpty())
        places.append({user, userLocation});
    const QString project = m_folders->locationDir(type, PdmfmAppFolders::ProjectLocation, m_projectFolder, true);
    if (project.isEmpty()) {
        error += tr("Erro obtendo diretório de padrões do projeto\n");
        return false;
    }
    places.append({project, projectLocation});
    places.append({m_folders->locationDir(type, PdmfmAppFolders::SystemLocation, m_projectFolder, false), systemLocation});
    for (const auto &place : places) {
        // A folder that is not there (no user patterns yet) is no error.
        if (QFileInfo(place.first).isDir())
            LithologyManagerBase::loadPatterns(place.first, locationText(place.second), error);
    }
    return true;
}

bool LithologyManager::initDefaults(QString &error)
{
    CALL_STACK_SCOPE("LithologyManager::initDefaults");
    loadProjectPatterns(error);
    ::Lithology::nextId(0);
    const QString config = m_folders ? m_folders->configDir() : QString();
    QString own;
    if (config.isEmpty()) {
        // No configuration folder (never the working folder instead): an empty catalogue,
        // stored, so that the project opens again without complaint.
        saveTable(QString::fromLatin1(kTableName), own);
        error += own;
        return false;
    }
    if (!LithologyManagerBase::loadTable(QDir(config).filePath(QStringLiteral("lithologyProperties.lua")), own)) {
        error += tr("\n Erro ao ler a tabela de litologias padrão: %1\n").arg(own);
        return false;
    }
    own.clear();
    const LithologyMapping mapping =
        LithologyManagerBase::loadMappingTable(QDir(config).filePath(QStringLiteral("lithologyMapping.lua")), own);
    // The lithologies are stored whatever the mapping file gave: a catalogue shown but never
    // stored would be gone at the next opening.
    own.clear();
    savePatterns(QStringList(), own);
    error += own;
    own.clear();
    saveTable(QString::fromLatin1(kTableName), own);
    error += own;
    if (!mapping.isValid()) {
        error += tr("\n Erro ao ler o mapeamento de litologias padrão.\n");
        return false;
    }
    return true;
}

bool LithologyManager::loadTable(const QString &tableName, QString &error)
{
    CALL_STACK_SCOPE("LithologyManager::loadTable");
    QString own;
    m_tableUnreadable = false;
    m_tableGroup = m_project ? PdmQuery::findProjectCurveGroup(m_project, m_dataManager, tableName, &own)
                             : PdmSharedCurveGroup();
    if (!m_tableGroup) {
        error += own;
        error += tr("\n Erro ao carregar a tabela de litologias.\n");
        return false;
    }
    const auto missing = [&](const QString &object) {
        error += tr("\n A tabela de litologias '%1' não tem o objeto '%2'.\n").arg(tableName, object);
    };
    // Without its data or its ids no row can be read: the stored table is kept as it is, and
    // no store may replace it (saveTable refuses).
    if (!m_tableGroup->loadData(&own)) {
        error += own;
        m_tableUnreadable = true;
        return false;
    }
    auto *index = qobject_cast<PdmNumericIndex *>(m_tableGroup->index().data());
    if (!index) {
        missing(QStringLiteral("Id"));
        m_tableUnreadable = true;
        return false;
    }
    // A missing curve costs only its column: the rows are read with what is there, and the next
    // store gives the group its curve back with every row.
    bool complete = true;
    auto *parent = qobject_cast<PdmNumericCurve *>(m_tableGroup->curve(QStringLiteral("Parent")).data());
    if (!parent) {
        missing(QStringLiteral("Parent"));
        complete = false;
    }
    PdmTextCurve *texts[4] = {};
    for (int i = 0; i < 4; ++i) {
        texts[i] = qobject_cast<PdmTextCurve *>(m_tableGroup->curve(QString::fromLatin1(kLiTableCurves[i + 1])).data());
        if (!texts[i]) {
            missing(QString::fromLatin1(kLiTableCurves[i + 1]));
            complete = false;
        }
    }
    QList<PdmNumericCurve *> values;
    QMap<int, PropertyUnit> units;
    for (const LithologyPropertyName &p : lithologyPropertyNames()) {
        auto *curve = qobject_cast<PdmNumericCurve *>(m_tableGroup->curve(QString::fromLatin1(p.key)).data());
        if (!curve) {
            missing(QString::fromLatin1(p.key));
            complete = false;
        }
        values << curve;
        units.insert(p.id, curve ? PropertyUnit{curve->objectAttribute(QString::fromLatin1(kLiTitleAttribute)).toString(),
                                                curve->unit()}
                                 : PropertyUnit());
    }
    setPropertyUnits(units);
    const qsizetype rows = index->size();
    int largest = 0;
    m_storedIds.clear();
    for (qsizetype row = 0; row < rows; ++row) {
        int id = -1;
        int parentId = -1;
        if (!index->isValid(row) || !liStoredId(index->value(row), &id) || !Lithology::isValid(id))
            continue;
        if (!parent || row >= parent->size() || !parent->isValid(row) || !liStoredId(parent->value(row), &parentId))
            parentId = -1;
        const auto text = [&](int column) {
            PdmTextCurve *c = texts[column];
            return c && row < c->size() && c->isValid(row) ? c->value(row) : QString();
        };
        const QString colorText = text(2);
        ::Lithology l(id, parentId, text(0), text(1), liStoredPatternName(text(3)),
                    colorText.isEmpty() ? QColor() : QColor::fromString(colorText));
        for (int p = 0; p < values.size(); ++p) {
            PdmNumericCurve *c = values.at(p);
            l.setPhysicalPropertyValue(p, c && row < c->size() && c->isValid(row) ? c->value(row) : kLithologyNoValue);
        }
        addLithology(l, true);
        if (!l.isReserved())
            m_storedIds.insert(id);
        largest = qMax(largest, id);
    }
    ::Lithology::nextId(largest);
    return complete;
}

bool LithologyManager::saveTable(const QString &tableName, QString &error)
{
    CALL_STACK_SCOPE("LithologyManager::saveTable");
    if (!m_project || !m_dataManager) {
        error += tr("\n Erro ao carregar a tabela de litologias.\n");
        return false;
    }
    if (m_tableUnreadable) {
        error += unreadableTableText(tableName);
        return false;
    }
    QString own;
    m_tableGroup = PdmQuery::findProjectCurveGroup(m_project, m_dataManager, tableName, &own);
    own.clear();
    const bool created = !m_tableGroup;
    if (created)
        m_tableGroup = m_dataManager->createShared(new PdmCurveGroup(tableName));
    // A stored group is read before anything of it changes.
    if (!created && !m_tableGroup->loadData(&own)) {
        error += own;
        return false;
    }
    const QString unwritten = tr("\n A tabela de litologias '%1' não pôde ser gravada.\n").arg(tableName);
    // Every object the table needs; a damaged stored group gets its missing ones back, and a
    // column of the wrong kind (whose values could not be read) is replaced by one of the right
    // kind, so that every row is written.
    if (!qobject_cast<PdmNumericIndex *>(m_tableGroup->index().data()))
        m_tableGroup->setIndex(m_dataManager->createShared<PdmIndex>(new PdmNumericIndex(QStringLiteral("Id"), m_dataManager)),
                               m_tableGroup, &own);
    const auto column = [&](const QString &name, bool numeric, double naValue) -> PdmSharedCurve {
        PdmSharedCurve curve = m_tableGroup->curve(name);
        if (curve && (numeric ? qobject_cast<PdmNumericCurve *>(curve.data()) != nullptr
                              : qobject_cast<PdmTextCurve *>(curve.data()) != nullptr))
            return curve;
        if (curve && !m_tableGroup->removeCurve(name, m_dataManager))
            return PdmSharedCurve();
        if (numeric) {
            auto *values = new PdmNumericCurve(name, m_dataManager);
            values->setNaValue(true, naValue);
            curve = m_dataManager->createShared<PdmCurve>(values);
        } else {
            auto *texts = new PdmTextCurve(name, m_dataManager);
            texts->setNaValue(true, QString());
            curve = m_dataManager->createShared<PdmCurve>(texts);
        }
        return m_tableGroup->addCurve(curve, m_tableGroup, &own) ? curve : PdmSharedCurve();
    };
    PdmNumericCurve *parent = nullptr;
    PdmTextCurve *texts[4] = {};
    for (const char *name : kLiTableCurves) {
        const QString curveName = QString::fromLatin1(name);
        const bool numeric = curveName == QLatin1String("Parent");
        const PdmSharedCurve curve = column(curveName, numeric, -1.0);
        if (numeric)
            parent = qobject_cast<PdmNumericCurve *>(curve.data());
        for (int i = 0; i < 4; ++i) {
            if (curveName == QLatin1String(kLiTableCurves[i + 1]))
                texts[i] = qobject_cast<PdmTextCurve *>(curve.data());
        }
    }
    QList<PdmNumericCurve *> properties;
    for (const LithologyPropertyName &p : lithologyPropertyNames()) {
        const PdmSharedCurve curve = column(QString::fromLatin1(p.key), true, kLithologyNoValue);
        auto *numeric = qobject_cast<PdmNumericCurve *>(curve.data());
        if (numeric) {
            numeric->setUnit(propertyUnitGetUnit(p.id));
            curve->addObjectAttribute(QString::fromLatin1(kLiTitleAttribute), propertyUnitGetTitle(p.id));
        }
        properties << numeric;
    }
    // The new curves get their data carriers here.
    if (!m_tableGroup->loadData(&own)) {
        error += own;
        return false;
    }
    auto *index = qobject_cast<PdmNumericIndex *>(m_tableGroup->index().data());
    // A column left unwritten would read back empty: nothing is reported stored then.
    if (!index || !parent || std::find(std::begin(texts), std::end(texts), nullptr) != std::end(texts) ||
        properties.contains(nullptr)) {
        error += own.trimmed().isEmpty() ? unwritten : unwritten + own;
        return false;
    }
    if (created)
        m_project->addCurveGroup(PdmCurveGroupHandle(m_tableGroup));
    QVector<double> ids, parents;
    QVector<QString> names, shortnames, colors, patterns;
    QList<QVector<double>> values;
    for (int p = 0; p < lithologyPropertyNames().size(); ++p)
        values.append(QVector<double>());
    QSet<int> written;
    for (const ::Lithology &l : lithologyMap()) {
        if (l.isReserved())
            continue;
        written.insert(l.id());
        ids << l.id();
        parents << l.parent();
        names << l.name();
        shortnames << l.shortname();
        colors << liColorText(l.color());
        patterns << l.patternName();
        for (int p = 0; p < values.size(); ++p)
            values[p] << l.physicalPropertyValue(p);
    }
    {
        PdmCurveGroupUpdateBlock block(m_tableGroup);
        index->setData(ids);
        parent->setData(parents);
        const QVector<QString> *columns[4] = {&names, &shortnames, &colors, &patterns};
        for (int i = 0; i < 4; ++i)
            texts[i]->setData(*columns[i]);
        for (int p = 0; p < properties.size(); ++p)
            properties.at(p)->setData(values.at(p));
    }
    // The ids that left with this store are the ones the clean-up of the curves may clear.
    for (int id : std::as_const(m_storedIds)) {
        if (!written.contains(id))
            m_leftIds.insert(id);
    }
    m_storedIds = written;
    emit lithologiesSaved();
    return true;
}

QString LithologyManager::unreadableTableText(const QString &tableName)
{
    return tr("\n A tabela de litologias '%1' do projeto não pôde ser lida; ela não será substituída.\n").arg(tableName);
}
