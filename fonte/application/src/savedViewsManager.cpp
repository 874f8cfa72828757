/*
 * Keeps named page layouts for a project, in memory and as attribute groups of the project's root
 * object, and links them to the pages that show them. setProject loads the names and descriptive
 * data; the bulky page state is read when a view is first restored or copied. Edits go to the
 * in-memory map first and are then written to the root object, with signals telling listeners what
 * changed. A thumbnail file goes with a view where one could be written. Separately, the layout of
 * the whole session is written to a state file when the project is about to be saved.
 */
#include "savedViewsManager.h"

#include "callStack.h"
#include "defaultUserName.h"
#include "displayOrgManager.h"
#include "displayOrgPage.h"
#include "pdmDataManager.h"
#include "pdmIdGenerator.h"
#include "pdmObject.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "platformSaveFile.h"
#include "project.h"
#include "projectDAO.h"
#include "projectManager.h"
#include "projectStateFile.h"
#include "savedViewsDlg.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPixmapCache>

namespace {

const char savedViewsGroupListKey[] = "SavedViewsGroupList";
const char savedViewsIndexListKey[] = "SavedViewsIndexList";
// A view with index 5 is stored in two groups: SavedViewsState5 holds the descriptive fields and
// SavedViewsStateData5 the page state. Keeping them apart lets the project load list the views
// without reading their states.
const char savedViewsStatePrefix[] = "SavedViewsState";
const char savedViewsStateDataPrefix[] = "SavedViewsStateData";
const char savedViewsCounterKey[] = "SavedViewsIndex";
const char savedViewKind[] = "SavedView";
const int savedViewsThumbnailSize = 150;

QString savedViewsGroupName(const char *prefix, int index)
{
    return QString::fromLatin1(prefix) + QString::number(index);
}

} // namespace

// The organiser's signals keep the page links and modified marks current. The organiser may be
// null, in which case nothing is connected and no page gets linked through its signals.
SavedViewsManager::SavedViewsManager(DisplayOrgManager *organiser, bool stateEnabled, bool clearState,
                                     QWidget *mainWindow)
    : QObject(mainWindow), m_organiser(organiser), m_mainWindow(mainWindow), m_stateEnabled(stateEnabled),
      m_clearState(clearState)
{
    CALL_STACK_SCOPE("SavedViewsManager::SavedViewsManager");
    qRegisterMetaType<SavedViewsData>("SavedViewsData");
    if (m_organiser) {
        connect(m_organiser, &DisplayOrgManager::savePageRequested, this, &SavedViewsManager::savePageRequested);
        connect(m_organiser, &DisplayOrgManager::pageOnClosing, this, &SavedViewsManager::removeSavedDisplayView);
        connect(m_organiser, &DisplayOrgManager::displayNameChanged, this,
                &SavedViewsManager::updateSavedPageManager);
        connect(m_organiser, &DisplayOrgManager::displayPageChanged, this, &SavedViewsManager::displayDataChanged);
    }
}

// Sets the functions that read and write the main window's state. Either may be empty: without a
// reader an empty map is saved, and without a writer restoring a non-empty window state fails.
void SavedViewsManager::setWindowState(const WindowStateReader &reader, const WindowStateWriter &writer)
{
    CALL_STACK_SCOPE("SavedViewsManager::setWindowState");
    m_readWindow = reader;
    m_writeWindow = writer;
}

bool SavedViewsManager::stateEnabled() const
{
    CALL_STACK_SCOPE("SavedViewsManager::stateEnabled");
    return m_stateEnabled;
}

bool SavedViewsManager::clearState() const
{
    CALL_STACK_SCOPE("SavedViewsManager::clearState");
    return m_clearState;
}

QString SavedViewsManager::projectFolder() const
{
    CALL_STACK_SCOPE("SavedViewsManager::projectFolder");
    PdmfmFileManager *files = m_project ? m_project->fileManager() : nullptr;
    return files ? files->locationFolder(PdmfmAppFolders::ProjectLocation) : QString();
}

// Empty when there is no project, no file manager or no folder; callers take that as having
// nowhere to read or write the session state.
QString SavedViewsManager::stateFile() const
{
    CALL_STACK_SCOPE("SavedViewsManager::stateFile");
    const QString folder = projectFolder();
    return folder.isEmpty() ? QString() : folder + QStringLiteral("/projectState.dat");
}

const QMap<QString, SavedViewsData> &SavedViewsManager::savedViews() const
{
    CALL_STACK_SCOPE("SavedViewsManager::savedViews");
    return m_savedViews;
}

const QStringList &SavedViewsManager::groupList() const
{
    CALL_STACK_SCOPE("SavedViewsManager::groupList");
    return m_groupList;
}

// Gives a live reference into the map, so changes through it alter the registered view. The name
// must already be registered: QMap's operator[] inserts a default entry for an unknown key.
SavedViewsData &SavedViewsManager::savedViewData(const QString &name)
{
    CALL_STACK_SCOPE("SavedViewsManager::savedViewData");
    return m_savedViews[name];
}

// Returns null when no page is linked to the name, even if a view with that name is registered.
DisplayOrgPage *SavedViewsManager::openPage(const QString &name) const
{
    CALL_STACK_SCOPE("SavedViewsManager::openPage");
    return m_openPages.value(name).data();
}

QStringList SavedViewsManager::unloadedIndexes() const
{
    CALL_STACK_SCOPE("SavedViewsManager::unloadedIndexes");
    return m_unloadedIndexes;
}

// Creates the folder on demand, so a non-empty result exists on disk. An empty result means that
// there is no project folder or that the directory couldn't be made; setProject reports it as an
// error.
QString SavedViewsManager::thumbnailFolder() const
{
    CALL_STACK_SCOPE("SavedViewsManager::thumbnailFolder");
    const QString folder = projectFolder();
    if (folder.isEmpty())
        return QString();
    PdmfmAppFolders *folders = m_project->appFolders();
    QString subFolder = folders ? folders->fileTypeSubFolder(QString::fromLatin1(savedViewKind)) : QString();
    // Falls back to a fixed folder name when the project has no folder settings or none for this
    // kind of file.
    if (subFolder.isEmpty())
        subFolder = QStringLiteral("Thumbnails");
    const QString path = folder + QLatin1Char('/') + subFolder;
    if (!QDir().mkpath(path))
        return QString();
    return path;
}

// Looks up the stored group for a prefix and an index. Callers must expect null, which is what
// they get with no project open.
QSharedPointer<PdmBaseObject> SavedViewsManager::viewGroup(const QString &prefix, int index, QString *loadError) const
{
    CALL_STACK_SCOPE("SavedViewsManager::viewGroup");
    if (!m_project || !m_project->pdmProject())
        return QSharedPointer<PdmBaseObject>();
    return m_project->pdmProject()->objectAttributeGroup(prefix + QString::number(index), loadError);
}

// Drops everything held for the previous project before loading the new one. A null project is a
// valid way to close and returns true. A false result doesn't mean that nothing was loaded: one
// damaged entry or a missing thumbnail folder is enough, and the views that did load stay
// registered.
bool SavedViewsManager::setProject(Project *project, QString &errorMessage)
{
    CALL_STACK_SCOPE("SavedViewsManager::setProject");
    errorMessage.clear();
    m_savedViews.clear();
    m_groupList.clear();
    m_openPages.clear();
    m_unloadedIndexes.clear();
    // The old project manager is disconnected while m_project still points to the old project;
    // otherwise its saves would keep triggering saveProjectState here.
    if (m_project && m_project->projectManager())
        disconnect(m_project->projectManager(), nullptr, this, nullptr);
    // Assigned before the calls below because thumbnailFolder and loadSavedViews work on
    // m_project.
    m_project = project;
    if (!project || !project->pdmProject())
        return true;
    if (thumbnailFolder().isEmpty())
        errorMessage += tr("Erro criando diretório usado para gravar miniaturas dos estados salvos\n");
    // A separate string is needed because loadSavedViews clears the one it is given, which would
    // wipe the thumbnail folder error.
    QString loadMessage;
    const bool loaded = loadSavedViews(loadMessage);
    errorMessage += loadMessage;
    if (project->projectManager())
        connect(project->projectManager(), &ProjectManager::projectAboutToBeSaved, this,
                &SavedViewsManager::saveProjectState, Qt::UniqueConnection);
    return loaded && errorMessage.isEmpty();
}

// Reads the group list first, since loadSavedViewControl clears the group of a view whose group
// isn't in that list. An absent or empty index list means that there are no saved views and counts
// as success.
bool SavedViewsManager::loadSavedViews(QString &errorMessage)
{
    CALL_STACK_SCOPE("SavedViewsManager::loadSavedViews");
    PdmProject *root = m_project->pdmProject().data();
    const QString groups = root->objectAttribute(QString::fromLatin1(savedViewsGroupListKey)).toString();
    if (!groups.isEmpty())
        m_groupList = groups.split(QLatin1Char(';'), Qt::KeepEmptyParts);
    const QString indexes = root->objectAttribute(QString::fromLatin1(savedViewsIndexListKey)).toString();
    if (indexes.isEmpty())
        return true;
    errorMessage.clear();
    // A damaged entry costs only itself: the others load, and what did not load is written
    // back with the list so that a later save loses nothing.
    for (const QString &part : indexes.split(QLatin1Char(';'), Qt::KeepEmptyParts)) {
        bool isNumber = false;
        const int index = part.toInt(&isNumber);
        // Indexes start at 1. For the list "3;;x", 3 is loaded, the empty part is reported and
        // dropped, and x is reported but kept to be written back.
        if (!isNumber || index <= 0) {
            errorMessage += tr("Indice inválido: '%1'\n").arg(part);
            if (!part.trimmed().isEmpty())
                m_unloadedIndexes.append(part);
            continue;
        }
        QString message;
        if (!loadSavedViewControl(index, message)) {
            errorMessage += message;
            if (!errorMessage.endsWith(QLatin1Char('\n')))
                errorMessage += QLatin1Char('\n');
            // A failed load can still leave the index registered, either because the view was
            // listed under a free name or because the index occurred twice. Keeping the part as
            // unloaded as well would write that index twice in storeIndexList.
            bool registered = false;
            for (const SavedViewsData &view : std::as_const(m_savedViews))
                registered = registered || view.index == index;
            if (!registered)
                m_unloadedIndexes.append(part);
        }
    }
    return errorMessage.isEmpty();
}

// Loads the descriptive fields of one view and registers it. False doesn't always mean that the
// view was left out: a repeated name is reported as an error, yet the view is registered under
// another name.
bool SavedViewsManager::loadSavedViewControl(int index, QString &errorMessage)
{
    CALL_STACK_SCOPE("SavedViewsManager::loadSavedViewControl");
    QString loadError;
    const QSharedPointer<PdmBaseObject> group =
        viewGroup(QString::fromLatin1(savedViewsStatePrefix), index, &loadError);
    const QString heading = tr("Erro carregando dados de controle da visão salva com índice %1\n").arg(index);
    if (!group) {
        errorMessage = heading + (loadError.isEmpty() ? tr("Dados da visão não foram encontrados") : loadError);
        return false;
    }
    // An index identifies the stored groups, so two entries sharing one would read and overwrite
    // the same data. With the list "4;4" the second 4 is refused here.
    for (const SavedViewsData &other : std::as_const(m_savedViews)) {
        if (other.index == index) {
            errorMessage = heading + tr("Índice repetido");
            return false;
        }
    }
    SavedViewsData data(group->objectAttribute(QStringLiteral("name")).toString());
    data.group = group->objectAttribute(QStringLiteral("group")).toString();
    data.setCreation(group->objectAttribute(QStringLiteral("author")).toString(),
                     group->objectAttribute(QStringLiteral("date")).toDateTime());
    data.setChange(group->objectAttribute(QStringLiteral("chAuthor")).toString(),
                   group->objectAttribute(QStringLiteral("chDate")).toDateTime());
    data.description = group->objectAttribute(QStringLiteral("desc")).toString();
    data.imageFile = group->objectAttribute(QStringLiteral("imgFile")).toString();
    data.index = index;
    if (data.name.isEmpty()) {
        errorMessage = heading + tr("Nome vazio");
        return false;
    }
    if (m_savedViews.contains(data.name)) {
        // Listed under a free name instead of hidden; the stored name changes when it is edited.
        const QString stored = data.name;
        // Numbering starts at 2 and takes the first free name. With "Plan" and "Plan (2)"
        // registered, another "Plan" becomes "Plan (3)".
        int number = 2;
        while (m_savedViews.contains(QStringLiteral("%1 (%2)").arg(stored).arg(number)))
            ++number;
        data.name = QStringLiteral("%1 (%2)").arg(stored).arg(number);
        errorMessage = heading + tr("Nome repetido (%1)").arg(stored);
        m_savedViews.insert(data.name, data);
        if (!m_groupList.contains(m_savedViews[data.name].group))
            m_savedViews[data.name].group.clear();
        return false;
    }
    // A group that is no longer in the list is cleared in memory, so the view counts as ungrouped;
    // the stored attribute isn't touched here.
    if (!m_groupList.contains(data.group))
        data.group.clear();
    m_savedViews.insert(data.name, data);
    return true;
}

// Fills data.state from the stored group and returns an error text, empty on success. The index
// must be set, because it selects the group; the name is used just for the message.
QString SavedViewsManager::loadSavedViewState(SavedViewsData &data) const
{
    CALL_STACK_SCOPE("SavedViewsManager::loadSavedViewState");
    QString loadError;
    const QSharedPointer<PdmBaseObject> group =
        viewGroup(QString::fromLatin1(savedViewsStateDataPrefix), data.index, &loadError);
    if (!group)
        return tr("Erro carregando dados da visão salva '%1'\n").arg(data.name)
               + (loadError.isEmpty() ? tr("Dados da visão não foram encontrados") : loadError);
    data.setState(group->objectAttributes());
    return loadError;
}

// Loads the state the first time it is needed. An empty map stands for "not read yet", so a view
// whose stored state really is empty is read again on the next call, which does no harm.
// errorMessage is written on failure and otherwise left alone.
bool SavedViewsManager::ensureState(SavedViewsData &data, QString &errorMessage) const
{
    CALL_STACK_SCOPE("SavedViewsManager::ensureState");
    if (!data.state.isEmpty())
        return true;
    const QString message = loadSavedViewState(data);
    if (message.isEmpty())
        return true;
    errorMessage = message;
    return false;
}

// Returns true when both the page layout and the window state were restored. False covers ordinary
// cases too, such as a disabled option, no state file or a session without pages; a caller tells
// those from a failure by whether text was added to errorMessage.
bool SavedViewsManager::restoreProjectState(QString &errorMessage)
{
    CALL_STACK_SCOPE("SavedViewsManager::restoreProjectState");
    if (!m_stateEnabled && !m_clearState)
        return false;
    const QString file = stateFile();
    if (file.isEmpty() || !QFileInfo::exists(file))
        return false;
    // Clearing takes precedence over restoring: with both options on, the file is deleted and
    // nothing is restored.
    if (m_clearState) {
        if (!QFile::remove(file))
            errorMessage += tr("Não foi possível apagar o estado do projeto atual.");
        return false;
    }
    QVariantMap layout;
    QVariantMap window;
    QString readError;
    if (!ProjectStateFile::read(file, &layout, &window, &readError)) {
        errorMessage += readError;
        return false;
    }
    // A session closed with no page open leaves nothing to restore, and that is no error.
    const auto pages = layout.constFind(QStringLiteral("NumPages"));
    // A missing NumPages is not the same as zero: with the key absent the layout still goes to the
    // organiser, which can then report what is wrong with it.
    if (!m_organiser || (pages != layout.cend() && pages.value().toInt() == 0))
        return false;
    if (!m_organiser->restoreState(layout, &errorMessage, QString()))
        return false;
    return restoreMainWindowState(window, errorMessage);
}

// An empty state means that no window data was saved, which counts as success. On failure the text
// is added on a new line, so messages already collected by the caller are kept.
bool SavedViewsManager::restoreMainWindowState(const QVariantMap &state, QString &errorMessage)
{
    CALL_STACK_SCOPE("SavedViewsManager::restoreMainWindowState");
    if (state.isEmpty())
        return true;
    if (m_writeWindow && m_writeWindow(state))
        return true;
    if (!errorMessage.isEmpty())
        errorMessage += QLatin1Char('\n');
    errorMessage += tr("Não foi possível recuperar o estado da janela principal do Zorna.");
    return false;
}

// Returns true when there is nothing to do, that is with the option off, no project or no folder,
// so that saveProjectState doesn't warn about it. False comes from a failed write.
bool SavedViewsManager::writeProjectState(QString *errorMessage)
{
    CALL_STACK_SCOPE("SavedViewsManager::writeProjectState");
    const QString file = stateFile();
    if (!m_stateEnabled || !m_project || file.isEmpty())
        return true;
    const QVariantMap layout = m_organiser ? m_organiser->saveState() : QVariantMap();
    const QVariantMap window = m_readWindow ? m_readWindow() : QVariantMap();
    return ProjectStateFile::write(file, layout, window, errorMessage);
}

// Runs when the project manager announces a save. A failed write is shown to the user but doesn't
// stop the save, since the slot returns nothing.
void SavedViewsManager::saveProjectState()
{
    CALL_STACK_SCOPE("SavedViewsManager::saveProjectState");
    // A save as writes the state into its new folder once it is done, never into the old one.
    ProjectManager *manager = m_project ? m_project->projectManager() : nullptr;
    if (manager && manager->isSavingAs())
        return;
    // A project in a place that cannot be written was told so at its open: its state is kept
    // for the session without a second box.
    if (manager && manager->project() == m_project && manager->projectDAO()
        && !manager->projectDAO()->readOnlyReason().isEmpty())
        return;
    QString reason;
    if (!writeProjectState(&reason))
        QMessageBox::warning(m_mainWindow, tr("Erro"),
                             tr("O estado do projeto não pode ser salvo, pois não foi possível criar o arquivo no "
                                "diretório do projeto."));
}

// Offers to overwrite when the page already shows a registered view. Answering no doesn't cancel
// the request: it goes on to the dialog, where the page can be saved in another way.
void SavedViewsManager::savePageRequested(DisplayOrgPage *page)
{
    CALL_STACK_SCOPE("SavedViewsManager::savePageRequested");
    if (!page || !m_project)
        return;
    const QString name = page->displayName();
    const bool showedView = !name.isEmpty() && m_savedViews.contains(name);
    if (showedView) {
        if (QMessageBox::question(nullptr, tr("Salvar Visualização"),
                                  tr("Esta visualização já foi salva anteriormente, deseja sobrescrever?"),
                                  QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes) {
            updateViewFromPage(page);
            page->clearModified();
            emit savedViewUpdated(name);
            return;
        }
    }
    SavedViewsDlg dialog(page, this, nullptr);
    // The name is read again from the page because the dialog may have given it a new one. The
    // signal is sent just for a page that showed a registered view when the request came in.
    if (dialog.exec() == QDialog::Accepted && showedView)
        emit savedViewUpdated(page->displayName());
}

// Takes numbers from the project's generator until one is free in both stored groups and in the
// unloaded list. If the generator gives 7 while SavedViewsState7 exists, 7 is skipped and the next
// number is tried. Needs an open project.
int SavedViewsManager::nextIndex() const
{
    CALL_STACK_SCOPE("SavedViewsManager::nextIndex");
    PdmIdGenerator *generator = m_project->dataManager()->idGenerator().data();
    PdmProject *root = m_project->pdmProject().data();
    // Never the index of a stored view, even one that did not load.
    int index = 0;
    do {
        index = generator->next(QString::fromLatin1(savedViewsCounterKey));
    } while (root->hasObjectAttributeGroup(savedViewsGroupName(savedViewsStatePrefix, index))
             || root->hasObjectAttributeGroup(savedViewsGroupName(savedViewsStateDataPrefix, index))
             || m_unloadedIndexes.contains(QString::number(index)));
    return index;
}

// Raises the number after the last underscore, so an updated picture never lands on the file still
// in use. For index 5, state5_3.png leads to state5_4.png; with no current file, or no number
// after the underscore, the result is state5_1.png. A new path also keeps QPixmapCache, which is
// keyed by path, from returning the old picture.
QString SavedViewsManager::nextThumbnailName(const QString &folder, int index, const QString &currentFile)
{
    CALL_STACK_SCOPE("SavedViewsManager::nextThumbnailName");
    int number = 0;
    const QString base = QFileInfo(currentFile).completeBaseName();
    const int underscore = base.lastIndexOf(QLatin1Char('_'));
    if (!currentFile.isEmpty() && underscore > 0) {
        bool isNumber = false;
        const int value = base.mid(underscore + 1).toInt(&isNumber);
        if (isNumber)
            number = value;
    }
    return QStringLiteral("%1/state%2_%3.png").arg(folder).arg(index).arg(number + 1);
}

// Writes and registers a picture and returns its tag. An empty tag has two meanings, told apart by
// written: false means that no file was made, and callers go on without a picture; true means that
// the file was made but not registered, and callers give up the whole operation.
QString SavedViewsManager::writeThumbnail(const QPixmap &pixmap, const QString &path,
                                          QString &errorMessage, bool &written) const
{
    CALL_STACK_SCOPE("SavedViewsManager::writeThumbnail");
    written = !pixmap.isNull() && !path.isEmpty() && platformWriteFile(path, [&pixmap](QIODevice *out) { return pixmap.save(out, "PNG"); }, nullptr);
    if (!written) {
        errorMessage = tr("Erro salvando miniatura do estado salvo (%1).\n").arg(QDir::toNativeSeparators(path));
        return QString();
    }
    QString registryError;
    const QString tag = m_project->fileManager()->registerFile(path, QString::fromLatin1(savedViewKind), &registryError);
    if (tag.isEmpty()) {
        // Without a tag nothing would refer to the file, so it is removed again.
        QFile::remove(path);
        errorMessage = registryError;
    }
    return tag;
}

// Turns the page into a new registered view. A missing project or page, or an empty or taken name,
// returns false with no message. True can come with a message: when the thumbnail couldn't be
// written, the view is still saved, with an empty imageFile.
bool SavedViewsManager::saveNewView(SavedViewsData data, DisplayOrgPage *page, QString &errorMessage)
{
    CALL_STACK_SCOPE("SavedViewsManager::saveNewView");
    errorMessage.clear();
    if (!m_project || !page || data.name.isEmpty() || m_savedViews.contains(data.name))
        return false;
    const QString previousName = page->displayName();
    // Registered before the page is renamed, because updateSavedPageManager links a page to names
    // found in m_savedViews. In the other order the new view would have no open page.
    m_savedViews.insert(data.name, data);
    page->setDisplayName(data.name);
    SavedViewsData &stored = m_savedViews[data.name];
    stored.setState(m_organiser->savePageState(page));
    stored.index = nextIndex();
    const QString path = QStringLiteral("%1/state%2_1.png").arg(thumbnailFolder()).arg(stored.index);
    bool written = false;
    const QString tag = writeThumbnail(
        m_organiser->pagePixmap(page, savedViewsThumbnailSize, savedViewsThumbnailSize, true), path,
        errorMessage, written);
    if (written && tag.isEmpty()) {
        // Nothing was stored: the page and the registry are as they were.
        m_savedViews.remove(data.name);
        // Renamed back after the new name has left the map. If the page showed another registered
        // view before, reporting the old name links it to that view again.
        page->setDisplayName(previousName);
        return false;
    }
    stored.imageFile = tag;
    data = stored;
    storeNewView(data);
    emit newSavedViewAdded(data.name, data);
    page->clearModified();
    return true;
}

// Creates the two groups and fills them. The view must already be in m_savedViews with its final
// index, since storeIndexList builds its list from that map.
void SavedViewsManager::storeNewView(const SavedViewsData &data)
{
    CALL_STACK_SCOPE("SavedViewsManager::storeNewView");
    PdmProject *root = m_project->pdmProject().data();
    PdmDataManager *dataManager = m_project->dataManager();
    root->addObjectAttributeGroup(savedViewsGroupName(savedViewsStatePrefix, data.index),
                                  PdmBaseObjectHandle(dataManager->createShared(new PdmBaseObject(PdmId()))));
    root->addObjectAttributeGroup(savedViewsGroupName(savedViewsStateDataPrefix, data.index),
                                  PdmBaseObjectHandle(dataManager->createShared(new PdmBaseObject(PdmId()))));
    // The groups have to exist by now: storeControl and storeState look them up and return without
    // writing when they are missing.
    storeIndexList();
    storeControl(data);
    storeState(data);
}

// Rebuilds the whole list from the map, in the order of the view names, followed by the parts that
// didn't load. Views A with index 3 and B with index 1 plus the unloaded part x give "3;1;x".
void SavedViewsManager::storeIndexList()
{
    CALL_STACK_SCOPE("SavedViewsManager::storeIndexList");
    QStringList parts;
    for (const SavedViewsData &view : std::as_const(m_savedViews))
        parts.append(QString::number(view.index));
    parts += m_unloadedIndexes;
    m_project->pdmProject()->addObjectAttribute(QString::fromLatin1(savedViewsIndexListKey),
                                                parts.join(QLatin1Char(';')));
}

void SavedViewsManager::storeGroupList()
{
    CALL_STACK_SCOPE("SavedViewsManager::storeGroupList");
    m_project->pdmProject()->addObjectAttribute(QString::fromLatin1(savedViewsGroupListKey),
                                                m_groupList.join(QLatin1Char(';')));
}

// Returns whether writing any field reported a change; changeSavedViewData uses this to decide if
// listeners are told. A missing group also gives false. The |= operator doesn't short-circuit, so
// the later fields are written even after an earlier one has changed.
bool SavedViewsManager::storeControl(const SavedViewsData &data)
{
    CALL_STACK_SCOPE("SavedViewsManager::storeControl");
    const QSharedPointer<PdmBaseObject> group = viewGroup(QString::fromLatin1(savedViewsStatePrefix), data.index);
    if (!group)
        return false;
    bool changed = false;
    changed |= group->addObjectAttribute(QStringLiteral("name"), data.name);
    changed |= group->addObjectAttribute(QStringLiteral("group"), data.group);
    changed |= group->addObjectAttribute(QStringLiteral("author"), data.author);
    changed |= group->addObjectAttribute(QStringLiteral("date"), data.date);
    changed |= group->addObjectAttribute(QStringLiteral("chAuthor"), data.changeAuthor);
    changed |= group->addObjectAttribute(QStringLiteral("chDate"), data.changeDate);
    changed |= group->addObjectAttribute(QStringLiteral("desc"), data.description);
    changed |= group->addObjectAttribute(QStringLiteral("imgFile"), data.imageFile);
    return changed;
}

void SavedViewsManager::storeState(const SavedViewsData &data)
{
    CALL_STACK_SCOPE("SavedViewsManager::storeState");
    const QSharedPointer<PdmBaseObject> group =
        viewGroup(QString::fromLatin1(savedViewsStateDataPrefix), data.index);
    if (!group)
        return;
    // Cleared first so that keys from the previous state don't survive: going from {a, b} to {a}
    // must not leave b behind.
    group->clearObjectAttributes();
    for (auto it = data.state.constBegin(); it != data.state.constEnd(); ++it)
        group->addObjectAttribute(it.key(), it.value());
}

void SavedViewsManager::storeUpdatedView(const SavedViewsData &data)
{
    CALL_STACK_SCOPE("SavedViewsManager::storeUpdatedView");
    storeControl(data);
    storeState(data);
}

// Makes a new view from the source's state and picture, while the name and the other descriptive
// fields come from data. data is also an output: on success it holds the state, index and image
// tag of the copy.
bool SavedViewsManager::copyView(const QString &sourceName, SavedViewsData &data, QString &errorMessage)
{
    CALL_STACK_SCOPE("SavedViewsManager::copyView");
    errorMessage.clear();
    if (!m_project || !m_savedViews.contains(sourceName) || data.name.isEmpty() || m_savedViews.contains(data.name))
        return false;
    SavedViewsData &source = m_savedViews[sourceName];
    // The source may not have been opened yet in this session, so its state is loaded before it is
    // copied.
    if (!ensureState(source, errorMessage))
        return false;
    data.setState(source.state);
    const QPixmap picture = savedViewImage(source);
    data.index = nextIndex();
    const QString path = QStringLiteral("%1/state%2_1.png").arg(thumbnailFolder()).arg(data.index);
    bool written = false;
    QString thumbnailMessage;
    const QString tag = writeThumbnail(picture, path, thumbnailMessage, written);
    // Nothing has been registered or stored at this point, so there is nothing to undo. If the
    // picture couldn't be written at all, for example because the source has none, the copy goes
    // on without one.
    if (written && tag.isEmpty()) {
        errorMessage = thumbnailMessage;
        return false;
    }
    data.imageFile = tag;
    m_savedViews.insert(data.name, data);
    storeNewView(data);
    emit newSavedViewAdded(data.name, data);
    return true;
}

// Brings the page to the front if the view is already open, so a view isn't opened twice and
// changes in the open page are kept. Otherwise the stored state is handed to the organiser
// together with the view's name. An unknown name returns false with no message.
bool SavedViewsManager::restoreSavedView(const QString &name, QString &errorMessage)
{
    CALL_STACK_SCOPE("SavedViewsManager::restoreSavedView");
    if (DisplayOrgPage *page = m_openPages.value(name).data()) {
        m_organiser->bringPageToFront(page);
        return true;
    }
    if (!m_savedViews.contains(name))
        return false;
    SavedViewsData &data = m_savedViews[name];
    if (!ensureState(data, errorMessage))
        return false;
    return m_organiser->restoreState(data.state, &errorMessage, name);
}

// Saves the current contents of the view's open page into the view; does nothing when no page is
// linked.
void SavedViewsManager::refreshSavedView(const QString &name)
{
    CALL_STACK_SCOPE("SavedViewsManager::refreshSavedView");
    DisplayOrgPage *page = m_openPages.value(name).data();
    if (!page)
        return;
    emit savedViewUpdated(name);
    updateViewFromPage(page);
    page->clearModified();
}

// Overwrites the state, change author and date, and thumbnail of the view named by the page. A
// thumbnail failure is shown to the user but doesn't stop the update: the new state is stored and
// the view keeps its former picture.
void SavedViewsManager::updateViewFromPage(DisplayOrgPage *page)
{
    CALL_STACK_SCOPE("SavedViewsManager::updateViewFromPage");
    const QString name = page->displayName();
    if (!m_savedViews.contains(name))
        return;
    SavedViewsData &data = m_savedViews[name];
    data.setChange(defaultUserName(), QDateTime::currentDateTime());
    data.setState(m_organiser->savePageState(page));
    PdmfmFileManager *files = m_project->fileManager();
    const QString path = nextThumbnailName(thumbnailFolder(), data.index, files->filePath(data.imageFile));
    const QPixmap picture = m_organiser->pagePixmap(page, savedViewsThumbnailSize, savedViewsThumbnailSize, true);
    if (!picture.isNull() && platformWriteFile(path, [&picture](QIODevice *out) { return picture.save(out, "PNG"); }, nullptr)) {
        // The new file is registered before the old one goes; the old file stays on disk until
        // the project is saved, since the stored view names it until then.
        QString registryError;
        const QString tag = files->registerFile(path, QString::fromLatin1(savedViewKind), &registryError);
        if (tag.isEmpty()) {
            QFile::remove(path);
            QMessageBox::warning(nullptr, tr("Erro"), registryError);
        } else {
            if (!data.imageFile.isEmpty())
                files->removeFile(data.imageFile, false);
            // Cached under the new path right away, so that savedViewImage needn't read the file
            // back.
            QPixmapCache::insert(path, picture);
            data.imageFile = tag;
        }
    } else {
        QMessageBox::warning(nullptr, tr("Erro"), tr("Não foi possivel atualizar a imagem da página"));
    }
    storeUpdatedView(data);
    emit updateSavedView(name);
}

// Looks in the pixmap cache before reading the file and caches just what loaded. The result is a
// null pixmap when there is no project, no image tag, no path or no readable file.
QPixmap SavedViewsManager::savedViewImage(const SavedViewsData &data) const
{
    CALL_STACK_SCOPE("SavedViewsManager::savedViewImage");
    PdmfmFileManager *files = m_project ? m_project->fileManager() : nullptr;
    const QString path = files && !data.imageFile.isEmpty() ? files->filePath(data.imageFile) : QString();
    if (path.isEmpty())
        return QPixmap();
    QPixmap pixmap;
    if (!QPixmapCache::find(path, &pixmap) && pixmap.load(path))
        QPixmapCache::insert(path, pixmap);
    return pixmap;
}

void SavedViewsManager::renameOpenPage(const QString &oldName, const QString &newName)
{
    CALL_STACK_SCOPE("SavedViewsManager::renameOpenPage");
    if (DisplayOrgPage *page = m_openPages.value(oldName).data())
        page->setDisplayName(newName);
}

// Replaces the descriptive data of a view and renames it if data.name differs from oldName. An
// unknown view, or a new name that belongs to another view, leaves everything as it was. data must
// carry the view's index, because storeControl finds the stored group by it.
void SavedViewsManager::changeSavedViewData(const QString &oldName, SavedViewsData data)
{
    CALL_STACK_SCOPE("SavedViewsManager::changeSavedViewData");
    if (!m_savedViews.contains(oldName) || (data.name != oldName && m_savedViews.contains(data.name)))
        return;
    // Saved before the entry is replaced, since listeners need to know which group the view came
    // from.
    const QString oldGroup = m_savedViews.value(oldName).group;
    // Registered under the new name first: only registered names link a page.
    m_savedViews.remove(oldName);
    m_savedViews.insert(data.name, data);
    if (data.name != oldName)
        renameOpenPage(oldName, data.name);
    if (storeControl(data))
        emit savedViewDataChanged(oldName, oldGroup, data);
}

// Deletes a view but leaves its page open as an unnamed, unmodified page.
void SavedViewsManager::removeSavedView(const QString &name)
{
    CALL_STACK_SCOPE("SavedViewsManager::removeSavedView");
    if (!m_project || !m_savedViews.contains(name))
        return;
    // The link is taken out before the page loses its name, so the name change no longer finds
    // this view as open.
    if (DisplayOrgPage *page = m_openPages.take(name).data()) {
        page->clearModified();
        page->setDisplayName(QString());
        m_openPages.remove(name);
    }
    // A copy, not a reference, because the index, image tag and group are still used around and
    // after the removal from the map.
    const SavedViewsData data = m_savedViews.value(name);
    PdmProject *root = m_project->pdmProject().data();
    root->removeObjectAttributeGroup(savedViewsGroupName(savedViewsStatePrefix, data.index), m_project->dataManager());
    root->removeObjectAttributeGroup(savedViewsGroupName(savedViewsStateDataPrefix, data.index),
                                     m_project->dataManager());
    // The file goes when the project is saved: until then the stored view still names it.
    if (!data.imageFile.isEmpty())
        m_project->fileManager()->removeFile(data.imageFile, false);
    m_savedViews.remove(name);
    // Has to follow the removal from the map; before it, the list would still contain this view's
    // index.
    storeIndexList();
    emit savedViewRemoved(name, data.group);
}

void SavedViewsManager::copySavedView(const QString &name)
{
    CALL_STACK_SCOPE("SavedViewsManager::copySavedView");
    if (!m_savedViews.contains(name))
        return;
    SavedViewsDlg dialog(name, this, false, nullptr);
    dialog.exec();
}

// Makes the view ungrouped, in memory and in its stored group. Just the one attribute is written,
// and no signal is sent.
void SavedViewsManager::clearSavedViewGroup(const QString &name)
{
    CALL_STACK_SCOPE("SavedViewsManager::clearSavedViewGroup");
    if (!m_savedViews.contains(name))
        return;
    SavedViewsData &data = m_savedViews[name];
    data.group.clear();
    if (const QSharedPointer<PdmBaseObject> group = viewGroup(QString::fromLatin1(savedViewsStatePrefix), data.index))
        group->addObjectAttribute(QStringLiteral("group"), QString());
}

// Removals go first. For a group A that was removed and added again, listeners hear of the removal
// and then of the addition, so their last word is that A exists; in the list [A, B] it moves to
// the end, giving [B, A].
void SavedViewsManager::applyGroupChanges(const QStringList &added, const QStringList &removed)
{
    CALL_STACK_SCOPE("SavedViewsManager::applyGroupChanges");
    for (const QString &name : removed) {
        m_groupList.removeOne(name);
        emit savedGroupRemoved(name);
    }
    for (const QString &name : added) {
        m_groupList.append(name);
        emit savedGroupAdded(name);
    }
    // Without a project the change stays in memory, as storeGroupList needs the project's root
    // object.
    if (m_project)
        storeGroupList();
}

// Handles the closing of a page that shows a saved view: the link goes, while the view itself
// stays registered. Pages without a linked view are ignored.
void SavedViewsManager::removeSavedDisplayView(const QString &name)
{
    CALL_STACK_SCOPE("SavedViewsManager::removeSavedDisplayView");
    if (!m_openPages.contains(name))
        return;
    emit savedViewUpdated(name);
    m_openPages.remove(name);
}

// Moves the page link when a page's name changes. An empty oldName means that the page had no
// name, and an empty newName leaves it unlinked.
void SavedViewsManager::updateSavedPageManager(const QString &oldName, const QString &newName, DisplayOrgPage *page)
{
    CALL_STACK_SCOPE("SavedViewsManager::updateSavedPageManager");
    // The link is dropped just when it belongs to this page. If another page is now linked under
    // oldName, that link has to survive.
    if (!oldName.isEmpty() && m_openPages.value(oldName).data() == page)
        m_openPages.remove(oldName);
    // Only names of registered views link a page; another name would make an empty record.
    if (!newName.isEmpty() && m_savedViews.contains(newName))
        m_openPages.insert(newName, page);
}

// Marks a view as modified when its open page changes. Both checks matter: the first keeps
// operator[] from creating an entry for an unknown name, the second ignores views without a linked
// page.
void SavedViewsManager::displayDataChanged(const QString &displayName)
{
    CALL_STACK_SCOPE("SavedViewsManager::displayDataChanged");
    if (!m_savedViews.contains(displayName) || !m_openPages.contains(displayName))
        return;
    m_savedViews[displayName].modified = 1;
    emit savedViewChanged(displayName);
}
