/*
 * Runs the new, open, save, save as and close commands for one document at a time, together with
 * its recent-files menu and settings. The state is m_currentFile, m_modified and m_untitled, where
 * an empty m_currentFile means that no document is open. The commands ask the questions and keep
 * this state, while doNew, doOpen, doSave and doClose handle the content. updateState then carries
 * the state to the window title, the actions, the menu and the settings. start has to run before
 * documents are opened, because it creates the menu entries that limit the history.
 */
#include "qtDocumentManager.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSettings>
#include <QWidget>

#include <functional>

QString qtSaveFileName(QWidget *parent, const QString &caption, const QString &proposed, const QString &filter,
                       QString *selectedFilter, const QString &suffix)
{
    const QFileInfo start(proposed);
    // A proposed folder is opened as it is; for a proposed file the dialog opens in the file's
    // folder, with the name filled in below.
    QFileDialog dialog(parent, caption, start.isDir() ? proposed : start.path(), filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(suffix);
    if (!start.isDir() && !start.fileName().isEmpty())
        dialog.selectFile(start.fileName());
    // selectedFilter goes both ways: it picks the filter shown first and receives the one the user
    // left. On cancel it keeps its value and the result is a null string.
    if (selectedFilter && !selectedFilter->isEmpty())
        dialog.selectNameFilter(*selectedFilter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    if (selectedFilter)
        *selectedFilter = dialog.selectedNameFilter();
    // With the suffix "txt", "report" becomes "report.txt", while "report.v2" has a point already
    // and stays as it is.
    QString chosen = dialog.selectedFiles().first();
    // The rule of Qt's own dialog, for platform dialogs that skip it.
    if (!suffix.isEmpty() && !chosen.isEmpty() && !QFileInfo(chosen).fileName().contains(QLatin1Char('.')))
        chosen += QLatin1Char('.') + suffix;
    return chosen;
}

namespace {
QString &qtDocumentManagerGroup()
{
    // One group name is shared by all managers in the process. The constructor reads the settings
    // at once, so another group must be set before a manager is created.
    static QString group = QStringLiteral("document_history");
    return group;
}

// Emits the end of a command however the slot is left.
class QtDocumentManagerFinish
{
public:
    QtDocumentManagerFinish(std::function<void()> finish) : m_finish(std::move(finish)) {}
    ~QtDocumentManagerFinish() { m_finish(); }

private:
    std::function<void()> m_finish;
};
}

QtDocumentManager::QtDocumentManager(QWidget *window, const QList<QAction *> &actions,
                                     QMenu *recentMenu, QObject *parent)
    : QObject(parent), m_window(window), m_recentMenu(recentMenu), m_actions(actions)
{
    // Padding with nulls keeps the indexing in updateState within range; a null stands for a
    // command without an action.
    while (m_actions.size() < 5)
        m_actions.append(nullptr);
    using Slot = void (QtDocumentManager::*)();
    // Slots are matched to actions by position, and updateState indexes the same list with
    // ActionTypes values, so both orders must agree.
    const Slot commandSlots[5] = {&QtDocumentManager::newDocument, &QtDocumentManager::openDocument,
                           &QtDocumentManager::saveDocument, &QtDocumentManager::saveDocumentAs,
                           &QtDocumentManager::closeDocument};
    for (int i = 0; i < 5; ++i) {
        if (m_actions.at(i))
            connect(m_actions.at(i), &QAction::triggered, this, commandSlots[i]);
    }
    loadSettings();
}

QtDocumentManager::~QtDocumentManager()
{
    saveSettings();
}

void QtDocumentManager::setSettingsGroup(const QString &group)
{
    qtDocumentManagerGroup() = group;
}

QString QtDocumentManager::settingsGroup()
{
    return qtDocumentManagerGroup();
}

QWidget *QtDocumentManager::window() const
{
    return m_window;
}

QString QtDocumentManager::currentFileName() const
{
    return m_currentFile;
}

bool QtDocumentManager::isModified() const
{
    return m_modified;
}

bool QtDocumentManager::isUntitled() const
{
    return m_untitled;
}

QStringList QtDocumentManager::history() const
{
    return m_history;
}

void QtDocumentManager::setAutoLoad(bool autoLoad)
{
    m_autoLoad = autoLoad;
}

void QtDocumentManager::loadSettings()
{
    // Without a recent menu nothing is read or written, so such a manager leaves the stored
    // settings alone.
    if (!m_recentMenu)
        return;
    QSettings settings;
    settings.beginGroup(qtDocumentManagerGroup());
    // The present member is the fallback, so a key that was not stored yet leaves its value
    // unchanged.
    m_maxItems = settings.value(QStringLiteral("max_items"), m_maxItems).toInt();
    m_autoLoad = settings.value(QStringLiteral("auto_load"), m_autoLoad).toBool();
    m_lastOpened = settings.value(QStringLiteral("last_opened"), m_lastOpened).toBool();
    m_history = settings.value(QStringLiteral("history"), QStringList()).toStringList();
}

void QtDocumentManager::saveSettings()
{
    if (!m_recentMenu)
        return;
    QSettings settings;
    settings.beginGroup(qtDocumentManagerGroup());
    settings.setValue(QStringLiteral("max_items"), m_maxItems);
    settings.setValue(QStringLiteral("auto_load"), m_autoLoad);
    // True while a document is open, so the next start can reopen it even after a crash. After
    // closeForExit the name is empty and m_lastOpened carries the answer.
    settings.setValue(QStringLiteral("last_opened"), !m_currentFile.isEmpty() || m_lastOpened);
    settings.setValue(QStringLiteral("history"), m_history);
}

void QtDocumentManager::actionFinished(QtDocumentManager::ActionTypes action)
{
    emit eventFinnished(action);
}

bool QtDocumentManager::canCloseDocument()
{
    return true;
}

bool QtDocumentManager::canSaveDocument()
{
    return true;
}

bool QtDocumentManager::skipSaveQuestion(const QString &)
{
    // Returning true lets closeCurrent close the document without asking and without saving its
    // changes.
    return false;
}

QString QtDocumentManager::documentTypeName(bool capitalized)
{
    return capitalized ? tr("Arquivo") : tr("arquivo");
}

QString QtDocumentManager::defaultDocumentName()
{
    // The counter moves on with each call, so successive names differ: novo1.txt is followed by
    // novo2.txt.
    return QStringLiteral("%1%2.%3").arg(tr("novo")).arg(m_newNameCounter++).arg(tr("txt"));
}

QString QtDocumentManager::fileFilter(bool)
{
    return tr("Arquivos texto (*.txt);;Todos os arquivos (*.*)");
}

QString QtDocumentManager::defaultFileFilter(bool)
{
    return tr("Todos os arquivos (*.*)");
}

QString QtDocumentManager::defaultOpenDir()
{
    return QStringLiteral(".");
}

QString QtDocumentManager::defaultSaveDir()
{
    return QStringLiteral(".");
}

QString QtDocumentManager::defaultSuffix()
{
    return QString();
}

QString QtDocumentManager::askSaveFileName(const QString &caption, const QString &proposed,
                                           const QString &filter, QString *selectedFilter)
{
    return qtSaveFileName(m_window, caption, proposed, filter, selectedFilter, defaultSuffix());
}

QString QtDocumentManager::askOpenFileName(const QString &caption, const QString &dir,
                                           const QString &filter, QString *selectedFilter)
{
    return QFileDialog::getOpenFileName(m_window, caption, dir, filter, selectedFilter);
}

// Callers pass false when just the modified flag changed; that skips rebuilding the menu and
// writing the settings.
void QtDocumentManager::updateState(bool withRecentMenu)
{
    const bool hasDocument = !m_currentFile.isEmpty();
    if (m_window) {
        if (!hasDocument) {
            m_window->setWindowTitle(QCoreApplication::applicationName());
            m_window->setWindowModified(false);
        } else {
            QString title = QFileInfo(m_currentFile).fileName() + QStringLiteral("[*]");
            const QString app = QCoreApplication::applicationName();
            if (!app.isEmpty())
                title += QStringLiteral(" \u2014 ") + app;
            m_window->setWindowTitle(title);
            m_window->setWindowModified(m_modified);
        }
    }
    // Save needs unsaved changes, whereas save as and close need just an open document.
    if (m_actions.at(SaveDocumentAction))
        m_actions.at(SaveDocumentAction)->setEnabled(hasDocument && m_modified);
    if (m_actions.at(SaveDocumentAsAction))
        m_actions.at(SaveDocumentAsAction)->setEnabled(hasDocument);
    if (m_actions.at(CloseDocumentAction))
        m_actions.at(CloseDocumentAction)->setEnabled(hasDocument);
    if (withRecentMenu) {
        updateRecentMenu();
        // Written when they change: a crash or a kill keeps the recent list.
        saveSettings();
    }
}

void QtDocumentManager::updateRecentMenu()
{
    if (!m_recentMenu)
        return;
    const int n = qMin(m_history.size(), m_recentActions.size());
    for (int i = 0; i < m_recentActions.size(); ++i) {
        QAction *action = m_recentActions.at(i);
        if (i < n) {
            const QString path = m_history.at(i);
            // The ampersand makes the number a keyboard shortcut within the menu: the third entry
            // reads "&3 plan.txt".
            action->setText(tr("&%1 %2").arg(i + 1).arg(QFileInfo(path).fileName()));
            // The entry shows the bare file name, so openRecentDocument takes the full path from
            // here.
            action->setData(path);
            action->setStatusTip(QDir::toNativeSeparators(path));
            action->setVisible(true);
        } else {
            action->setVisible(false);
        }
    }
}

void QtDocumentManager::createRecentMenu()
{
    if (!m_recentMenu)
        return;
    // The entries are created once, hidden, and updateRecentMenu later fills and shows as many as
    // the history needs. A second call would add another set.
    for (int i = 0; i < m_maxItems; ++i) {
        QAction *action = new QAction(this);
        action->setVisible(false);
        connect(action, &QAction::triggered, this, &QtDocumentManager::openRecentDocument);
        m_recentMenu->addAction(action);
        m_recentActions.append(action);
    }
    m_recentMenu->addSeparator();
    QAction *clear = new QAction(tr("Limpar histórico"), this);
    connect(clear, &QAction::triggered, this, &QtDocumentManager::clearHistoryList);
    m_recentMenu->addAction(clear);
    updateRecentMenu();
}

void QtDocumentManager::addToHistory()
{
    // Removing the path first keeps it from appearing twice: with history a,b,c, opening b gives
    // b,a,c.
    m_history.removeAll(m_currentFile);
    m_history.prepend(m_currentFile);
    // The limit is the number of menu entries, not m_maxItems. With three entries, adding d to
    // a,b,c gives d,a,b; with none, the list ends up empty.
    while (m_history.size() > m_recentActions.size())
        m_history.removeLast();
}

// True means the caller may go on: the document was saved, had nothing to save, or the user
// declined to save. False means a cancel, a refusal or a failed save, and the document must stay
// open.
bool QtDocumentManager::saveCurrent(bool askFirst, bool chooseName)
{
    // An untitled document has no file yet, so a plain save asks for a name as well.
    const bool needName = chooseName || m_untitled;
    if (!m_modified && !needName)
        return true;
    if (askFirst) {
        const QMessageBox::StandardButton answer = QMessageBox::question(
            m_window, tr("%1 modificado!").arg(documentTypeName(true)), tr("Deseja salvar as alterações?"),
            QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
        // m_modified stays set here, because nothing was saved; closeCurrent clears it after
        // closing.
        if (answer == QMessageBox::No)
            return true;
        if (answer != QMessageBox::Yes)
            return false;
    }
    if (!canSaveDocument())
        return false;
    QString target = m_currentFile;
    if (needName) {
        QString selected = defaultFileFilter(false);
        // An untitled document has a bare made-up name, so the save folder is put in front, as in
        // "./novo1.txt". Otherwise m_currentFile is already a path.
        const QString proposed = m_untitled ? defaultSaveDir() + QLatin1Char('/') + m_currentFile : m_currentFile;
        target = askSaveFileName(tr("Salvar %1").arg(documentTypeName(false)), proposed, fileFilter(false),
                                 &selected);
        if (target.isEmpty())
            return false;
    }
    QString message;
    // The state changes after doSave succeeds. When it fails, the document keeps its old name and
    // stays modified, so the user can try again.
    if (doSave(target, needName, message)) {
        m_modified = false;
        m_untitled = false;
        m_currentFile = target;
        if (needName)
            addToHistory();
        return true;
    }
    // A failure without a message opens no box.
    if (!message.isEmpty()) {
        QMessageBox::warning(m_window, tr("Erro salvando %1").arg(documentTypeName(false)),
                             tr("%1\n%2").arg(QDir::toNativeSeparators(target), message), QMessageBox::Ok);
    }
    return false;
}

bool QtDocumentManager::openFile(const QString &fileName)
{
    QString message;
    if (doOpen(fileName, message)) {
        // Set on success alone, so the caller has to close the earlier document and clear its
        // state first; otherwise a failed open would leave the old name in place.
        m_currentFile = fileName;
        addToHistory();
        return true;
    }
    QMessageBox::warning(m_window, tr("Erro abrindo %1").arg(documentTypeName(false)),
                         tr("%1\n%2").arg(QDir::toNativeSeparators(fileName), message), QMessageBox::Ok);
    return false;
}

bool QtDocumentManager::closeCurrent()
{
    // With nothing open, closing counts as done, which lets newDocument and closeForExit go
    // straight on.
    if (m_currentFile.isEmpty())
        return true;
    if (!canCloseDocument())
        return false;
    if (!skipSaveQuestion(m_currentFile) && !saveCurrent(true, false))
        return false;
    // m_currentFile is cleared after doClose, so the name is still there while the document
    // closes.
    doClose();
    m_modified = false;
    m_currentFile.clear();
    m_untitled = false;
    return true;
}

void QtDocumentManager::newDocument()
{
    // Declared first and therefore destroyed last: the signal goes out after updateState has run,
    // and also when the user cancels.
    QtDocumentManagerFinish finish([this] { actionFinished(NewDocumentAction); });
    if (!closeCurrent())
        return;
    QString fileName;
    QString message;
    if (doNew(fileName, message)) {
        // A name from doNew means the document has its file already: it counts as unmodified and
        // enters the history. Without one it is untitled and marked modified, so closing it asks
        // about saving.
        if (!fileName.isEmpty()) {
            m_currentFile = fileName;
            m_untitled = false;
            m_modified = false;
            addToHistory();
        } else {
            m_currentFile = defaultDocumentName();
            m_untitled = true;
            m_modified = true;
        }
    } else {
        // The earlier document is closed by now, so after a failure updateState shows that none is
        // open.
        QMessageBox::warning(m_window, tr("Erro criando %1.").arg(documentTypeName(false)), message);
    }
    updateState(true);
}

void QtDocumentManager::openDocument()
{
    QtDocumentManagerFinish finish([this] { actionFinished(OpenDocumentAction); });
    const bool hadDocument = !m_currentFile.isEmpty();
    if (hadDocument) {
        if (!canCloseDocument())
            return;
        if (!saveCurrent(true, false))
            return;
    }
    QString selected = defaultFileFilter(true);
    const QString fileName = askOpenFileName(tr("Abrir %1").arg(documentTypeName(false)), defaultOpenDir(),
                                             fileFilter(true), &selected);
    // doClose has not run yet, so cancelling the file dialog leaves the current document open.
    if (fileName.isEmpty())
        return;
    if (hadDocument)
        doClose();
    m_modified = false;
    m_currentFile.clear();
    m_untitled = false;
    openFile(fileName);
    // Runs whether or not the file opened; after a failure the name is empty and the window goes
    // back to having no document.
    updateState(true);
}

void QtDocumentManager::saveDocument()
{
    QtDocumentManagerFinish finish([this] { actionFinished(SaveDocumentAction); });
    if (saveCurrent(false, false))
        updateState(true);
}

void QtDocumentManager::saveDocumentAs()
{
    QtDocumentManagerFinish finish([this] { actionFinished(SaveDocumentAsAction); });
    if (saveCurrent(false, true))
        updateState(true);
}

void QtDocumentManager::closeDocument()
{
    QtDocumentManagerFinish finish([this] { actionFinished(CloseDocumentAction); });
    if (closeCurrent())
        updateState(true);
}

void QtDocumentManager::openRecentDocument()
{
    QtDocumentManagerFinish finish([this] { actionFinished(OpenDocumentAction); });
    // The path comes from the menu action that sent the signal. Called directly, the slot has no
    // sender and does nothing but report its end.
    QAction *action = qobject_cast<QAction *>(sender());
    const QString path = action ? action->data().toString() : QString();
    if (path.isEmpty())
        return;
    if (closeCurrent()) {
        openFile(path);
        updateState(true);
    }
}

void QtDocumentManager::setDocumentChanged()
{
    // Editors can call this at each change: after the first one it returns at once.
    if (m_modified)
        return;
    m_modified = true;
    updateState(false);
}

void QtDocumentManager::setDocumentUnchanged()
{
    if (!m_modified)
        return;
    m_modified = false;
    updateState(false);
}

void QtDocumentManager::clearHistoryList()
{
    if (!m_recentMenu)
        return;
    m_history.clear();
    // Hides the entries and writes the empty list to the settings.
    updateState(true);
}

void QtDocumentManager::openLastDocument()
{
    if (m_history.isEmpty() || m_history.first().isEmpty())
        return;
    if (!openFile(m_history.first())) {
        QSettings settings;
        // A file that could not be opened is not tried again at the next start.
        settings.setValue(qtDocumentManagerGroup() + QStringLiteral("/last_opened"), false);
    }
}

void QtDocumentManager::start(const QString &fileName)
{
    // Must come before a file is opened, because addToHistory cuts the list to the number of
    // entries created here. A file name passed in takes precedence over reopening the last
    // document.
    createRecentMenu();
    if (!fileName.isEmpty())
        openFile(fileName);
    else if (m_autoLoad && m_lastOpened)
        openLastDocument();
    // The stored flag has served its purpose; from here on an open document decides what
    // saveSettings writes.
    m_lastOpened = false;
    updateState(true);
}

bool QtDocumentManager::closeForExit()
{
    // Noted before closing, since closeCurrent clears the name. The destructor then stores it, and
    // the next start knows whether to reopen the document.
    const bool hadDocument = !m_currentFile.isEmpty();
    if (!closeCurrent())
        return false;
    m_lastOpened = hadDocument;
    return true;
}
