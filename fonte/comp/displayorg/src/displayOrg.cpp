/*
 * Runs a tabbed area of display pages and carries its content from one session to the next. A
 * DisplayOrgTab registers itself with its DisplayOrgManager, and closing, saving and restoring
 * pages reach the tabs through that pointer. Each page carries its type and a default-name flag as
 * dynamic properties; saveProjectState writes them to a file in the state folder and
 * restoreProjectState replays them through addDisplayTab. A project and its folder have to be set
 * before either does anything. Displays without a viewer here appear as labelled placeholders.
 */
#include "displayOrg.h"
#include "displayOrgClipboard.h"

#include "callStack.h"

#include <QAction>
#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QLabel>
#include <QMessageBox>
#include <QToolBar>
#include <QVBoxLayout>

// The label belongs to the parent given. Word wrap lets a long message fit a narrow dock or page.
QWidget *displayOrgPlaceholder(const QString &what, QWidget *parent)
{
    CALL_STACK_SCOPE("displayOrgPlaceholder");
    QLabel *label = new QLabel(what, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: rgb(96, 96, 96);"));
    return label;
}

DisplayOrgPage::DisplayOrgPage(QWidget *parent) : QWidget(parent)
{
    CALL_STACK_SCOPE("DisplayOrgPage::DisplayOrgPage");
}

DisplayOrgDisplay::DisplayOrgDisplay(QObject *parent) : QObject(parent)
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::DisplayOrgDisplay");
}

QWidget *DisplayOrgDisplay::widget() const
{
    CALL_STACK_SCOPE("DisplayOrgDisplay::widget");
    return m_widget;
}

// Qt::Window makes this a top-level window even when it has a parent; the parent still owns it.
DisplayOrgFloatDlg::DisplayOrgFloatDlg(QWidget *parent) : QWidget(parent, Qt::Window)
{
    CALL_STACK_SCOPE("DisplayOrgFloatDlg::DisplayOrgFloatDlg");
}

DisplayOrgManager::DisplayOrgManager(QObject *parent) : QObject(parent)
{
    CALL_STACK_SCOPE("DisplayOrgManager::DisplayOrgManager");
}

DisplayOrgManager::~DisplayOrgManager()
{
    CALL_STACK_SCOPE("DisplayOrgManager::~DisplayOrgManager");
}

// May be called again with other actions. The old clipboard manager is deleted first, which also
// ends its connections, so one click is not handled by two managers.
void DisplayOrgManager::setupClipboard(QAction *cut, QAction *copy, QAction *paste)
{
    CALL_STACK_SCOPE("DisplayOrgManager::setupClipboard");
    // No display takes the clipboard yet: the manager starts without a target.
    delete m_clipboardManager;
    m_clipboardManager = new DisplayOrgClipboardManager(cut, copy, paste, this);
}

DisplayOrgClipboardManager *DisplayOrgManager::clipboardManager() const
{
    CALL_STACK_SCOPE("DisplayOrgManager::clipboardManager");
    return m_clipboardManager;
}

// Starts from an empty registry on each call. A file that does not exist is skipped without a
// message, so a list of missing files still returns true. An unreadable file or one the registry
// rejects ends the loop with false and a message, and what earlier files registered stays in
// place.
bool DisplayOrgManager::loadTemplates(const QStringList &files, QString &message)
{
    CALL_STACK_SCOPE("DisplayOrgManager::loadTemplates");
    m_templateFiles.clear();
    m_kindRegistry.clear();
    for (const QString &file : files) {
        QFileInfo info(file);
        if (!info.exists())
            continue;
        if (!info.isReadable()) {
            message = tr("Arquivo %1 não pode ser lido.").arg(file);
            return false;
        }
        // Recorded before it is read: a file that the registry then rejects is still listed by
        // templateFiles().
        m_templateFiles.append(file);
        if (!m_kindRegistry.readFile(file, &message))
            return false;
    }
    return true;
}

DisplayOrgKindRegistry *DisplayOrgManager::kindRegistry()
{
    CALL_STACK_SCOPE("DisplayOrgManager::kindRegistry");
    return &m_kindRegistry;
}

QStringList DisplayOrgManager::templateFiles() const
{
    CALL_STACK_SCOPE("DisplayOrgManager::templateFiles");
    return m_templateFiles;
}

// Builds the tool bar on the first call and returns the same one afterwards. The parent matters
// only for the call that creates it.
QToolBar *DisplayOrgManager::pageToolBar(QWidget *parent)
{
    CALL_STACK_SCOPE("DisplayOrgManager::pageToolBar");
    if (!m_pageToolBar) {
        m_pageToolBar = new QToolBar(tr("Controle de visualizadores"), parent);
        m_pageToolBar->setObjectName(QStringLiteral("displayOrgPageToolBar"));
        const QStringList names = {tr("Nova página"), tr("Lado a lado"), tr("Em cascata")};
        for (const QString &name : names) {
            QAction *action = m_pageToolBar->addAction(name);
            // The name is captured by value because the list it comes from is gone by the time the
            // action is triggered. Passing this as context ends the connection when the manager is
            // destroyed.
            connect(action, &QAction::triggered, this, [name]() {
                QMessageBox::information(nullptr, tr("Organizar página"),
                                         tr("%1: ainda não disponível.").arg(name));
            });
        }
    }
    return m_pageToolBar;
}

bool DisplayOrgManager::canCloseAllPages()
{
    CALL_STACK_SCOPE("DisplayOrgManager::canCloseAllPages");
    return true;
}

bool DisplayOrgManager::canSaveAllPages()
{
    CALL_STACK_SCOPE("DisplayOrgManager::canSaveAllPages");
    return true;
}

// removeTab only takes the page out of the tab widget and does not destroy it, hence the explicit
// delete. Index 0 is used each time because the remaining pages move down after a removal. Without
// a tab widget there is nothing to do.
void DisplayOrgManager::closeAllPages()
{
    CALL_STACK_SCOPE("DisplayOrgManager::closeAllPages");
    if (!m_tab)
        return;
    while (m_tab->count() > 0) {
        QWidget *page = m_tab->widget(0);
        m_tab->removeTab(0);
        delete page;
    }
}

// Acts on the actions of an existing tool bar. A call made before pageToolBar() has built one is
// not remembered, so the bar then starts with its actions enabled.
void DisplayOrgManager::setToolBarsEnabled(bool enabled)
{
    CALL_STACK_SCOPE("DisplayOrgManager::setToolBarsEnabled");
    if (!m_pageToolBar)
        return;
    for (QAction *action : m_pageToolBar->actions())
        action->setEnabled(enabled);
}

// Stores the pointer without taking ownership. DisplayOrgTab's constructor calls this, so the tab
// created last is the one the manager works on.
void DisplayOrgManager::setTab(QTabWidget *tab)
{
    CALL_STACK_SCOPE("DisplayOrgManager::setTab");
    m_tab = tab;
}

QTabWidget *DisplayOrgManager::tab() const
{
    CALL_STACK_SCOPE("DisplayOrgManager::tab");
    return m_tab;
}

void DisplayOrgManager::selectDisplay(QWidget *)
{
    CALL_STACK_SCOPE("DisplayOrgManager::selectDisplay");
}

DisplayOrgManager *DisplayOrgTab::manager() const
{
    CALL_STACK_SCOPE("DisplayOrgTab::manager");
    return m_manager;
}

// The manager may be null; the tab then works alone, and closing or saving through a manager does
// not reach it.
DisplayOrgTab::DisplayOrgTab(DisplayOrgManager *manager, QWidget *parent)
    : QTabWidget(parent), m_manager(manager)
{
    CALL_STACK_SCOPE("DisplayOrgTab::DisplayOrgTab");
    setObjectName(QStringLiteral("displayOrgTab"));
    setDocumentMode(true);
    if (m_manager)
        m_manager->setTab(this);
}

void DisplayOrgTab::setAboutPixmap(const QPixmap &pixmap)
{
    CALL_STACK_SCOPE("DisplayOrgTab::setAboutPixmap");
    m_aboutPixmap = pixmap;
}

// Reads the property that addDisplayTab set on the page. A null page, or one added by other means
// without that property, gives an empty string.
QString DisplayOrgTab::displayType(QWidget *page)
{
    CALL_STACK_SCOPE("DisplayOrgTab::displayType");
    return page ? page->property("displayType").toString() : QString();
}

// Chooses the page's content by type name, adds it as a new tab and makes it current. An unknown
// type is not an error: it gets a placeholder that names the type, and the type itself is kept so
// that a later save still writes it.
void DisplayOrgTab::addDisplayTab(const QString &displayType, const QVariantList &, const QString &title,
                                  bool)
{
    CALL_STACK_SCOPE("DisplayOrgTab::addDisplayTab");
    QWidget *page = nullptr;
    QString pageTitle = title;
    // A page keeps its type's default name, in the language of this session, when it comes back
    // unnamed or with that name in the source language (states written before names were left out).
    bool defaultTitle = title.isEmpty();
    if (displayType == QLatin1String("GeoDisplay")) {
        page = displayOrgPlaceholder(tr("Mapa do projeto: a visualização de dados geográficos ainda não está disponível."),
                                     this);
        // QT_TR_NOOP marks the text for translation but leaves it in the source language, so the
        // title can be compared with both forms. A state holding "Mapa" that is opened in a
        // session in another language counts as default and gets the translated name.
        static const char *const mapTitle = QT_TR_NOOP("Mapa");
        defaultTitle = defaultTitle || title == QLatin1String(mapTitle) || title == tr(mapTitle);
        if (defaultTitle)
            pageTitle = tr(mapTitle);
    } else if (displayType == QLatin1String("AboutDisplay")) {
        page = new QWidget(this);
        QVBoxLayout *layout = new QVBoxLayout(page);
        QLabel *logo = new QLabel(page);
        // The picture set by setAboutPixmap is read when the page is built, so setting it later
        // does not change a page already open. Without one the built-in logo is used.
        logo->setPixmap(m_aboutPixmap.isNull() ? QPixmap(QStringLiteral(":/globals/icons/aboutLogo.png")) : m_aboutPixmap);
        logo->setAlignment(Qt::AlignCenter);
        layout->addStretch();
        layout->addWidget(logo);
        QLabel *hint = new QLabel(tr("Crie um projeto (Projeto > Novo...) ou abra um projeto existente (Projeto > Abrir...)."), page);
        hint->setAlignment(Qt::AlignCenter);
        layout->addWidget(hint);
        layout->addStretch();
    } else {
        page = displayOrgPlaceholder(tr("Visualizador \"%1\": ainda não disponível.").arg(displayType), this);
    }
    // saveProjectState reads this back through displayType(); without it the page would be saved
    // with an empty type.
    page->setProperty("displayType", displayType);
    // A page named by default is saved without its name, so it reads back in the language of the
    // next session.
    page->setProperty("defaultTitle", defaultTitle);
    // A type without a default name of its own shows the type name when the title is empty: "X"
    // with the title "" gives a tab labelled "X" that still counts as named by default.
    setCurrentIndex(addTab(page, pageTitle.isEmpty() ? displayType : pageTitle));
}

void DisplayOrgTab::setActionsEnabled(bool)
{
    CALL_STACK_SCOPE("DisplayOrgTab::setActionsEnabled");
}

// The object name is the key under which QMainWindow saves and restores a dock's place, so
// changing it would lose the position stored for the dock.
DisplayOrgTypesDock::DisplayOrgTypesDock(DisplayOrgManager *, QWidget *parent)
    : QDockWidget(tr("Tipos de visualização"), parent)
{
    CALL_STACK_SCOPE("DisplayOrgTypesDock::DisplayOrgTypesDock");
    setObjectName(QStringLiteral("displayOrgTypesDock"));
    setWidget(displayOrgPlaceholder(tr("Tipos de visualização: ainda não disponível."), this));
}

SavedViewsManager::SavedViewsManager(DisplayOrgManager *manager, bool loadSavedState, bool clearSavedState,
                                     QObject *parent)
    : QObject(parent), m_manager(manager), m_loadSavedState(loadSavedState), m_clearSavedState(clearSavedState)
{
    CALL_STACK_SCOPE("SavedViewsManager::SavedViewsManager");
}

// Hands over the two callbacks that reach the main window: the reader supplies its state when
// saving, the writer applies it when restoring. Either may be empty, and the window part is then
// left out.
void SavedViewsManager::setWindowState(const WindowStateReader &reader, const WindowStateWriter &writer)
{
    CALL_STACK_SCOPE("SavedViewsManager::setWindowState");
    m_readWindow = reader;
    m_writeWindow = writer;
}

// The folder is set before the shorter overload runs, since that one clears it again for a null
// project.
bool SavedViewsManager::setProject(QObject *project, const QString &stateFolder, QString &error)
{
    CALL_STACK_SCOPE("SavedViewsManager::setProject");
    m_stateFolder = project ? stateFolder : QString();
    return setProject(project, error);
}

// Closing a project (null) also drops the folder, after which stateFile() is empty and saving and
// restoring do nothing. With a project the current folder is kept. It returns true in each case
// and leaves the error text untouched.
bool SavedViewsManager::setProject(QObject *project, QString &)
{
    CALL_STACK_SCOPE("SavedViewsManager::setProject");
    m_project = project;
    if (!project)
        m_stateFolder.clear();
    return true;
}

// An empty result means that no state folder is set; both callers treat it as nothing to do.
QString SavedViewsManager::stateFile() const
{
    CALL_STACK_SCOPE("SavedViewsManager::stateFile");
    return m_stateFolder.isEmpty() ? QString() : m_stateFolder + QStringLiteral("/projectState.dat");
}

// Returns true only when a state was read and applied. False with an empty error means there was
// nothing to restore, so the caller can open its default pages; false with a text means the file
// could not be removed, read or understood.
bool SavedViewsManager::restoreProjectState(QString &error)
{
    CALL_STACK_SCOPE("SavedViewsManager::restoreProjectState");
    error.clear();
    const QString file = stateFile();
    if (file.isEmpty())
        return false;
    // Clearing comes before loading: with both flags set the old file is deleted and nothing is
    // restored. A file that is already absent is no error.
    if (m_clearSavedState) {
        if (QFileInfo::exists(file) && !QFile::remove(file))
            error = tr("Não foi possível apagar o estado do projeto atual.");
        return false;
    }
    if (!m_loadSavedState || !QFileInfo::exists(file))
        return false;
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        error = tr("Não foi possível ler o estado do projeto (%1).").arg(in.errorString());
        return false;
    }
    QDataStream stream(&in);
    // Must be the same version that saveProjectState sets, or the map would not read back.
    stream.setVersion(QDataStream::Qt_4_8);
    QVariantMap state;
    stream >> state;
    const QVariantList pages = state.value(QStringLiteral("Pages")).toList();
    // The window and the tabs are touched only after this check, so a damaged file does not leave
    // them half restored.
    if (stream.status() != QDataStream::Ok || pages.isEmpty()) {
        error = tr("O arquivo de estado do projeto está corrompido.");
        return false;
    }
    if (m_writeWindow)
        m_writeWindow(state.value(QStringLiteral("Window")).toMap());
    DisplayOrgTab *tab = m_manager ? qobject_cast<DisplayOrgTab *>(m_manager->tab()) : nullptr;
    if (tab) {
        for (const QVariant &page : pages) {
            const QVariantMap entry = page.toMap();
            tab->addDisplayTab(entry.value(QStringLiteral("Type")).toString(), QVariantList(),
                               entry.value(QStringLiteral("Title")).toString(), false);
        }
        // Each addDisplayTab call made its own page current, so the saved choice is applied last.
        // It is clamped to the tabs that exist: with 3 tabs a saved 7 becomes 2, and a missing
        // value reads as 0. The page list is not empty here, so the upper bound is at least 0.
        tab->setCurrentIndex(qBound(0, state.value(QStringLiteral("Current")).toInt(), tab->count() - 1));
    }
    return true;
}

// With loading switched off nothing is saved either, so a session that ignored the stored state
// does not overwrite it. The clear flag does not stop saving. The method reports no failure to its
// caller.
void SavedViewsManager::saveProjectState()
{
    CALL_STACK_SCOPE("SavedViewsManager::saveProjectState");
    const QString file = stateFile();
    if (!m_loadSavedState || !m_project || file.isEmpty())
        return;
    QVariantMap state;
    if (m_readWindow)
        state.insert(QStringLiteral("Window"), m_readWindow());
    QVariantList pages;
    QTabWidget *tab = m_manager ? m_manager->tab() : nullptr;
    if (tab) {
        for (int i = 0; i < tab->count(); ++i) {
            QVariantMap entry;
            entry.insert(QStringLiteral("Type"), DisplayOrgTab::displayType(tab->widget(i)));
            // An empty title tells addDisplayTab at the next restore to use the default name
            // again. A page without the property counts as named and keeps its tab text.
            const bool named = !tab->widget(i)->property("defaultTitle").toBool();
            entry.insert(QStringLiteral("Title"), named ? tab->tabText(i) : QString());
            pages.append(entry);
        }
        state.insert(QStringLiteral("Current"), tab->currentIndex());
    }
    state.insert(QStringLiteral("Pages"), pages);
    // Written beside and renamed over the old state: a failed write keeps the last good one.
    QSaveFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return;
    QDataStream stream(&out);
    stream.setVersion(QDataStream::Qt_4_8);
    stream << state;
    out.commit();
}

bool SavedViewsManager::loadSavedState() const
{
    CALL_STACK_SCOPE("SavedViewsManager::loadSavedState");
    return m_loadSavedState;
}

bool SavedViewsManager::clearSavedState() const
{
    CALL_STACK_SCOPE("SavedViewsManager::clearSavedState");
    return m_clearSavedState;
}

// Like the types dock, it needs a fixed object name for the main window to recognise it when
// restoring its layout.
SavedViewsDock::SavedViewsDock(SavedViewsManager *, QWidget *parent) : QDockWidget(tr("Visões salvas"), parent)
{
    CALL_STACK_SCOPE("SavedViewsDock::SavedViewsDock");
    setObjectName(QStringLiteral("savedViewsDock"));
    setWidget(displayOrgPlaceholder(tr("Visões salvas: ainda não disponível."), this));
}

void SavedViewsDock::setProject(QObject *)
{
    CALL_STACK_SCOPE("SavedViewsDock::setProject");
}
