#include "project.h"

#include "callStack.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmOrigin.h"
#include "pdmProject.h"
#include "pdmSyncManager.h"
#include "pdmValidate.h"
#include "pdmfmFileManager.h"
#include "bmiInstance.h"
#include "defaultUserName.h"
#include "geoData.h"
#include "lithologyManager.h"
#include "pdmMarkerManager.h"
#include "pdmfmImageManager.h"
#include "pdmuUndoManager.h"
#include "projectWarning.h"

#include <QStringList>

namespace {
const QString kProjectChangeAuthor = QStringLiteral("ChangeAuthor");
const QString kProjectChangeDate = QStringLiteral("ChangeDate");
}

QString accessibilityKey()
{
    CALL_STACK_SCOPE("accessibilityKey");
    return QStringLiteral("Acessibilidade");
}

QString readOnlyKey()
{
    CALL_STACK_SCOPE("readOnlyKey");
    return QStringLiteral("ReadOnly");
}

Project::Project(PdmfmAppFolders *appFolders, ProjectManager *projectManager)
    : m_projectManager(projectManager),
      m_dataManager(new PdmDataManager),
      m_lithologyManager(new LithologyManager(m_dataManager)),
      m_geoData(new GeoData(m_dataManager)),
      m_imageManager(new PdmfmImageManager),
      m_markerManager(new PdmMarkerManager),
      m_appFolders(appFolders)
{
    CALL_STACK_SCOPE("Project::Project");
    connect(m_dataManager, &PdmDataManager::globalStateChanged, this, &Project::projectStateChanged);
    // A refused step leaves the model as it was, its modification flag too.
    connect(PdmuUndoManager::instance()->undoStack(), &PdmuUndoStack::stepRefused, m_dataManager,
            &PdmDataManager::recheckModified);
}

Project::~Project()
{
    CALL_STACK_SCOPE("Project::~Project");
    // The catalogue keeps its tables in the model: it goes before the data manager.
    delete m_markerManager;
    m_markerManager = nullptr;
    delete m_fileManager;
    delete m_geoData;
    delete m_imageManager;
    m_imageManager = nullptr;
    delete m_dataManager;
    delete m_lithologyManager;
    delete m_syncManager;
    delete m_bmiInstance;
    m_project.reset();
}

void Project::setProject(const PdmSharedProject &project)
{
    CALL_STACK_SCOPE("Project::setProject");
    m_project = project;
    delete m_fileManager;
    m_fileManager = new PdmfmFileManager(m_project, m_dataManager, m_appFolders);
    delete m_syncManager;
    m_syncManager = new PdmSyncManager(m_project);
    delete m_bmiInstance;
    m_bmiInstance = new BmiInstance(m_project, m_geoData);
    // A stored group stays in storage until someone reads it: loading it here through a copy
    // of the handle would drop it at once and leave a dead entry in the registry.
    if (m_project && m_project->attributeGroup().id().isNull())
        createAttributeGroup();
    createOrigin();
}

void Project::createOrigin()
{
    CALL_STACK_SCOPE("Project::createOrigin");
    if (!m_project || !m_project->origin().id().isNull())
        return;
    const QString author = defaultUserName();
    const QDateTime now = QDateTime::currentDateTime();
    const PdmSharedOrigin origin =
        m_dataManager->createShared(new PdmOrigin(PdmId(), PdmOrigin::InsertedByUser, author, now, false));
    origin->addObjectAttribute(kProjectChangeAuthor, author);
    origin->addObjectAttribute(kProjectChangeDate, now);
    m_project->setOrigin(PdmOriginHandle(origin));
}

PdmSharedProject Project::pdmProject() const
{
    CALL_STACK_SCOPE("Project::pdmProject");
    return m_project;
}

ProjectManager *Project::projectManager() const
{
    CALL_STACK_SCOPE("Project::projectManager");
    return m_projectManager;
}

PdmDataManager *Project::dataManager() const
{
    CALL_STACK_SCOPE("Project::dataManager");
    return m_dataManager;
}

PdmfmFileManager *Project::fileManager() const
{
    CALL_STACK_SCOPE("Project::fileManager");
    return m_fileManager;
}

LithologyManager *Project::lithologyManager() const
{
    CALL_STACK_SCOPE("Project::lithologyManager");
    return m_lithologyManager;
}

GeoData *Project::geoData() const
{
    CALL_STACK_SCOPE("Project::geoData");
    return m_geoData;
}

PdmfmImageManager *Project::imageManager() const
{
    CALL_STACK_SCOPE("Project::imageManager");
    return m_imageManager;
}

PdmMarkerManager *Project::markerManager() const
{
    CALL_STACK_SCOPE("Project::markerManager");
    return m_markerManager;
}

PdmSyncManager *Project::syncManager() const
{
    CALL_STACK_SCOPE("Project::syncManager");
    return m_syncManager;
}

PdmfmAppFolders *Project::appFolders() const
{
    CALL_STACK_SCOPE("Project::appFolders");
    return m_appFolders;
}

BmiInstance *Project::bmiInstance() const
{
    CALL_STACK_SCOPE("Project::bmiInstance");
    return m_bmiInstance;
}

QString Project::name() const
{
    CALL_STACK_SCOPE("Project::name");
    return m_project ? m_project->name() : QString();
}

QString Project::description() const
{
    CALL_STACK_SCOPE("Project::description");
    return m_project ? m_project->description() : QString();
}

void Project::setGlobalParameters(const QString &name, const QString &description)
{
    CALL_STACK_SCOPE("Project::setGlobalParameters");
    if (!m_project)
        return;
    m_project->setName(name);
    m_project->setDescription(description);
}

QString Project::creationAuthor() const
{
    CALL_STACK_SCOPE("Project::creationAuthor");
    const PdmSharedOrigin origin = m_project ? m_project->origin().data() : PdmSharedOrigin();
    return origin ? origin->user() : QString();
}

QDateTime Project::creationDate() const
{
    CALL_STACK_SCOPE("Project::creationDate");
    const PdmSharedOrigin origin = m_project ? m_project->origin().data() : PdmSharedOrigin();
    return origin ? origin->date() : QDateTime();
}

QString Project::changeAuthor() const
{
    CALL_STACK_SCOPE("Project::changeAuthor");
    const PdmSharedOrigin origin = m_project ? m_project->origin().data() : PdmSharedOrigin();
    return origin ? origin->objectAttribute(kProjectChangeAuthor).toString() : QString();
}

QDateTime Project::changeDate() const
{
    CALL_STACK_SCOPE("Project::changeDate");
    const PdmSharedOrigin origin = m_project ? m_project->origin().data() : PdmSharedOrigin();
    return origin ? origin->objectAttribute(kProjectChangeDate).toDateTime() : QDateTime();
}

void Project::setChangeParameters(const QString &author, const QDateTime &date)
{
    CALL_STACK_SCOPE("Project::setChangeParameters");
    const PdmSharedOrigin origin = m_project ? m_project->origin().data() : PdmSharedOrigin();
    if (!origin)
        return;
    origin->addObjectAttribute(kProjectChangeAuthor, author);
    origin->addObjectAttribute(kProjectChangeDate, date);
    origin->setModified(true);
}

void Project::setCreationParameters(const QString &user, const QDateTime &date, bool alsoChange)
{
    CALL_STACK_SCOPE("Project::setCreationParameters");
    const PdmSharedOrigin origin = m_project ? m_project->origin().data() : PdmSharedOrigin();
    if (!origin)
        return;
    origin->setUser(user);
    origin->setDate(date);
    if (alsoChange) {
        const bool wasModified = origin->modified();
        setChangeParameters(user, date);
        if (!wasModified)
            origin->setModified(false);
    }
}

PdmSharedAttributeGroup Project::createAttributeGroup()
{
    CALL_STACK_SCOPE("Project::createAttributeGroup");
    if (!m_project)
        return PdmSharedAttributeGroup();
    PdmSharedAttributeGroup group = m_project->attributeGroup().data();
    if (!group && m_project->attributeGroup().id().isNull()) {
        group = m_dataManager->createShared(new PdmAttributeGroup(tr("Grupo global do projeto")));
        m_project->setAttributeGroup(PdmAttributeGroupHandle(group));
    }
    return group;
}

void Project::validate(bool cleanCopy, const QString &shown)
{
    CALL_STACK_SCOPE("Project::validate");
    QString report;
    if (PdmValidate(m_dataManager, m_project, cleanCopy, &report))
        return;
    if (!shown.isEmpty()) {
        const QStringList told = shown.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList lines = report.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        lines.removeIf([&told](const QString &line) { return told.contains(line); });
        if (lines.isEmpty())
            return;
        report = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
    }
    projectWarn(tr("Validação"),
                tr("Foram encontrados erros no processo de validação dos dados do projeto:\n\n%1").arg(report));
}

QString Project::validateForSave()
{
    CALL_STACK_SCOPE("Project::validateForSave");
    QString report;
    m_dataManager->reattachHeldForSave(m_project);
    if (PdmValidate(m_dataManager, m_project, false, &report))
        return QString();
    const int dropped = PdmDropUnreachable(m_dataManager, m_project);
    QString text = tr("Foram encontrados erros no processo de validação dos dados do projeto:\n\n%1").arg(report);
    if (dropped == 1)
        text += tr("\nUm objeto fora da hierarquia do projeto foi retirado do modelo e não será salvo.");
    else if (dropped > 1)
        text += tr("\n%1 objetos fora da hierarquia do projeto foram retirados do modelo e não serão salvos.").arg(dropped);
    projectWarn(tr("Validação"), text);
    return report;
}

bool Project::checkOrigin(QString &message)
{
    CALL_STACK_SCOPE("Project::checkOrigin");
    if (!m_project)
        return true;
    const PdmOriginHandle &handle = m_project->origin();
    if (handle.id().isNull() || handle.data())
        return true;
    message = handle.loadError();
    return false;
}

bool Project::checkAttributeGroup(QString &message)
{
    CALL_STACK_SCOPE("Project::checkAttributeGroup");
    if (!m_project)
        return true;
    const PdmAttributeGroupHandle handle = m_project->attributeGroup();
    if (handle.id().isNull() || handle.data())
        return true;
    message = handle.loadError();
    return false;
}

QByteArray Project::accessibility() const
{
    CALL_STACK_SCOPE("Project::accessibility");
    return m_project ? m_project->objectAttribute(accessibilityKey()).toByteArray() : QByteArray();
}

void Project::setAccessibility(const QByteArray &digest)
{
    CALL_STACK_SCOPE("Project::setAccessibility");
    if (m_project)
        m_project->addObjectAttribute(accessibilityKey(), digest);
}

bool Project::readOnlyWithoutPassword() const
{
    CALL_STACK_SCOPE("Project::readOnlyWithoutPassword");
    return m_project ? m_project->objectAttribute(readOnlyKey()).toBool() : false;
}

void Project::setReadOnlyWithoutPassword(bool readOnly)
{
    CALL_STACK_SCOPE("Project::setReadOnlyWithoutPassword");
    if (m_project)
        m_project->addObjectAttribute(readOnlyKey(), readOnly);
}

bool Project::hasPassword() const
{
    CALL_STACK_SCOPE("Project::hasPassword");
    return !accessibility().isEmpty();
}

bool Project::isUnlocked() const
{
    CALL_STACK_SCOPE("Project::isUnlocked");
    return m_unlocked;
}

void Project::setUnlocked(bool unlocked)
{
    CALL_STACK_SCOPE("Project::setUnlocked");
    m_unlocked = unlocked;
}
