#include "displayOrg.h"

#include "callStack.h"

#include <QAction>
#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QToolBar>
#include <QVBoxLayout>

QWidget *displayOrgPlaceholder(const QString &what, QWidget *parent)
{
    CALL_STACK_SCOPE("displayOrgPlaceholder");
    QLabel *label = new QLabel(what, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    label->setStyleSheet(QStringLiteral("color: rgb(96, 96, 96);"));
    return label;
}

DisplayOrgManager::DisplayOrgManager(QObject *parent) : QObject(parent)
{
    CALL_STACK_SCOPE("DisplayOrgManager::DisplayOrgManager");
}

DisplayOrgManager::~DisplayOrgManager()
{
    CALL_STACK_SCOPE("DisplayOrgManager::~DisplayOrgManager");
}

void DisplayOrgManager::setupClipboard(QAction *, QAction *, QAction *)
{
    CALL_STACK_SCOPE("DisplayOrgManager::setupClipboard");
    // No display takes the clipboard yet.
}

bool DisplayOrgManager::loadTemplates(const QStringList &files, QString &message)
{
    CALL_STACK_SCOPE("DisplayOrgManager::loadTemplates");
    m_templateFiles.clear();
    for (const QString &file : files) {
        QFileInfo info(file);
        if (!info.exists())
            continue;
        if (!info.isReadable()) {
            message = tr("Arquivo %1 não pode ser lido.").arg(file);
            return false;
        }
        m_templateFiles.append(file);
    }
    return true;
}

QStringList DisplayOrgManager::templateFiles() const
{
    CALL_STACK_SCOPE("DisplayOrgManager::templateFiles");
    return m_templateFiles;
}

QToolBar *DisplayOrgManager::pageToolBar(QWidget *parent)
{
    CALL_STACK_SCOPE("DisplayOrgManager::pageToolBar");
    if (!m_pageToolBar) {
        m_pageToolBar = new QToolBar(tr("Organizar página"), parent);
        m_pageToolBar->setObjectName(QStringLiteral("displayOrgPageToolBar"));
        const QStringList names = {tr("Nova página"), tr("Lado a lado"), tr("Em cascata")};
        for (const QString &name : names) {
            QAction *action = m_pageToolBar->addAction(name);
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

void DisplayOrgManager::setToolBarsEnabled(bool enabled)
{
    CALL_STACK_SCOPE("DisplayOrgManager::setToolBarsEnabled");
    if (!m_pageToolBar)
        return;
    for (QAction *action : m_pageToolBar->actions())
        action->setEnabled(enabled);
}

void DisplayOrgManager::setTab(QTabWidget *tab)
{
    CALL_STACK_SCOPE("DisplayOrgManager::setTab");
    m_tab = tab;
}

void DisplayOrgManager::selectDisplay(QWidget *)
{
    CALL_STACK_SCOPE("DisplayOrgManager::selectDisplay");
}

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

QString DisplayOrgTab::displayType(QWidget *page)
{
    CALL_STACK_SCOPE("DisplayOrgTab::displayType");
    return page ? page->property("displayType").toString() : QString();
}

void DisplayOrgTab::addDisplayTab(const QString &displayType, const QVariantList &, const QString &title,
                                  bool)
{
    CALL_STACK_SCOPE("DisplayOrgTab::addDisplayTab");
    QWidget *page = nullptr;
    QString pageTitle = title;
    if (displayType == QLatin1String("GeoDisplay")) {
        page = displayOrgPlaceholder(tr("Mapa do projeto: a visualização de dados geográficos ainda não está disponível."),
                                     this);
        if (pageTitle.isEmpty())
            pageTitle = tr("Mapa");
    } else if (displayType == QLatin1String("AboutDisplay")) {
        page = new QWidget(this);
        QVBoxLayout *layout = new QVBoxLayout(page);
        QLabel *logo = new QLabel(page);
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
    page->setProperty("displayType", displayType);
    setCurrentIndex(addTab(page, pageTitle.isEmpty() ? displayType : pageTitle));
}

void DisplayOrgTab::setActionsEnabled(bool)
{
    CALL_STACK_SCOPE("DisplayOrgTab::setActionsEnabled");
}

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

bool SavedViewsManager::setProject(QObject *project, QString &)
{
    CALL_STACK_SCOPE("SavedViewsManager::setProject");
    m_project = project;
    return true;
}

bool SavedViewsManager::restoreProjectState(QString &error)
{
    CALL_STACK_SCOPE("SavedViewsManager::restoreProjectState");
    // No display state is written yet, so there is never one to restore.
    error.clear();
    return false;
}

void SavedViewsManager::saveProjectState()
{
    CALL_STACK_SCOPE("SavedViewsManager::saveProjectState");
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
