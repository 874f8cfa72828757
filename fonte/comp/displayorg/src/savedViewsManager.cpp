#include "savedViewsManager.h"

#include "displayOrgManager.h"
#include "displayOrgTab.h"

#include "callStack.h"

#include <QDataStream>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QVariantList>

SavedViewsManager::SavedViewsManager(DisplayOrgManager *manager, bool loadSavedState, bool clearSavedState,
                                     QObject *parent)
    : QObject(parent), m_manager(manager), m_loadSavedState(loadSavedState), m_clearSavedState(clearSavedState)
{
    CALL_STACK_SCOPE("SavedViewsManager::SavedViewsManager");
}

void SavedViewsManager::setWindowState(const WindowStateReader &reader, const WindowStateWriter &writer)
{
    CALL_STACK_SCOPE("SavedViewsManager::setWindowState");
    m_readWindow = reader;
    m_writeWindow = writer;
}

bool SavedViewsManager::setProject(QObject *project, const QString &stateFolder, QString &error)
{
    CALL_STACK_SCOPE("SavedViewsManager::setProject");
    m_stateFolder = project ? stateFolder : QString();
    return setProject(project, error);
}

bool SavedViewsManager::setProject(QObject *project, QString &)
{
    CALL_STACK_SCOPE("SavedViewsManager::setProject");
    m_project = project;
    if (!project)
        m_stateFolder.clear();
    return true;
}

QString SavedViewsManager::stateFile() const
{
    CALL_STACK_SCOPE("SavedViewsManager::stateFile");
    return m_stateFolder.isEmpty() ? QString() : m_stateFolder + QStringLiteral("/projectState.dat");
}

bool SavedViewsManager::restoreProjectState(QString &error)
{
    CALL_STACK_SCOPE("SavedViewsManager::restoreProjectState");
    error.clear();
    const QString file = stateFile();
    if (file.isEmpty())
        return false;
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
    stream.setVersion(QDataStream::Qt_4_8);
    QVariantMap state;
    stream >> state;
    const QVariantMap layout = state.value(QStringLiteral("Layout")).toMap();
    if (stream.status() == QDataStream::Ok && !layout.isEmpty()) {
        if (m_writeWindow)
            m_writeWindow(state.value(QStringLiteral("Window")).toMap());
        // A state of no pages restores nothing, and that is no error.
        if (layout.value(QStringLiteral("NumPages")).toInt() == 0)
            return false;
        return m_manager && m_manager->restoreState(layout, &error);
    }
    const QVariantList pages = state.value(QStringLiteral("Pages")).toList();
    if (stream.status() != QDataStream::Ok || pages.isEmpty()) {
        error = tr("O arquivo de estado do projeto está corrompido.");
        return false;
    }
    if (m_writeWindow)
        m_writeWindow(state.value(QStringLiteral("Window")).toMap());
    DisplayOrgTab *tab = m_manager ? m_manager->tab() : nullptr;
    if (tab) {
        for (const QVariant &page : pages) {
            const QVariantMap entry = page.toMap();
            tab->addDisplayTab(entry.value(QStringLiteral("Type")).toString(), QVariantList(),
                               entry.value(QStringLiteral("Title")).toString(), false);
        }
        tab->setCurrentIndex(qBound(0, state.value(QStringLiteral("Current")).toInt(), tab->count() - 1));
    }
    return true;
}

void SavedViewsManager::saveProjectState()
{
    CALL_STACK_SCOPE("SavedViewsManager::saveProjectState");
    const QString file = stateFile();
    if (!m_loadSavedState || !m_project || file.isEmpty())
        return;
    QVariantMap state;
    if (m_readWindow)
        state.insert(QStringLiteral("Window"), m_readWindow());
    // Every page, in the tabs and floating, with the data and state of its displays.
    if (m_manager)
        state.insert(QStringLiteral("Layout"), m_manager->saveState());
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
