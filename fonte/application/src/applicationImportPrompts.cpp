/*
 * Gives the import code its user interface and its script runner. The prompts turn requests into
 * modal Qt dialogs and return the answers, while a second object runs post-import scripts in a
 * PostImportEnv. installOnce registers both, together with a warning sink that leads back to the
 * installed prompts, so it has to run before an import relies on them.
 */
#include "applicationImportPrompts.h"

#include "callStack.h"
#include "importPostScript.h"
#include "importUtils.h"
#include "postImportEnv.h"
#include "qtOptionalMessageBox.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QInputDialog>
#include <QMessageBox>

void ApplicationImportPrompts::warning(QWidget *parent, const QString &title, const QString &text)
{
    CALL_STACK_SCOPE("ApplicationImportPrompts::warning");
    QMessageBox::warning(parent ? parent : QApplication::activeWindow(), title, text, QMessageBox::Ok);
}

// The id selects the kind of box: with one, QtOptionalMessageBox asks under that key; with an
// empty one, a plain box asks with No as the default button, so pressing Enter declines.
bool ApplicationImportPrompts::question(QWidget *parent, const QString &id, const QString &title,
                                        const QString &text)
{
    CALL_STACK_SCOPE("ApplicationImportPrompts::question");
    // Without a key the answer cannot be remembered: a plain question.
    if (id.isEmpty())
        return QMessageBox::question(parent ? parent : QApplication::activeWindow(), title, text,
                                     QMessageBox::Yes | QMessageBox::No, QMessageBox::No)
               == QMessageBox::Yes;
    return QtOptionalMessageBox::question(parent, id, title, text) == QMessageBox::Yes;
}

QStringList ApplicationImportPrompts::openFiles(QWidget *parent, const QString &title,
                                                const QString &folder, const QString &filter)
{
    CALL_STACK_SCOPE("ApplicationImportPrompts::openFiles");
    return QFileDialog::getOpenFileNames(parent, title, folder, filter);
}

int ApplicationImportPrompts::exec(QDialog *dialog)
{
    CALL_STACK_SCOPE("ApplicationImportPrompts::exec");
    // Blocks until the dialog closes and returns its result code; the dialog is not deleted here
    // and stays with the caller.
    return dialog->exec();
}

QString ApplicationImportPrompts::openFile(QWidget *parent, const QString &title, const QString &folder,
                                          const QString &filter)
{
    CALL_STACK_SCOPE("ApplicationImportPrompts::openFile");
    // Cancelling gives a null string, just as openFiles gives an empty list; callers test for
    // that, as there is no separate flag.
    return QFileDialog::getOpenFileName(parent, title, folder, filter);
}

bool ApplicationImportPrompts::chooseItem(QWidget *parent, const QString &title, const QString &label,
                                          const QStringList &items, bool editable, QString *chosen)
{
    CALL_STACK_SCOPE("ApplicationImportPrompts::chooseItem");
    bool ok = false;
    const QString text = QInputDialog::getItem(parent, title, label, items, 0, editable, &ok);
    // The first item is preselected. With editable set, the accepted text may be one that is not
    // in items. On cancel the caller's string is left as it was.
    if (ok)
        *chosen = text;
    return ok;
}

namespace {

// The imports' post-import scripts run in the data model's sandboxed script environment.
class ApplicationPostImportScript : public ImportPostScript
{
public:
    bool run(Project *project, const QString &scriptFile, const QList<PdmSharedCurveGroup> &groups,
             PdmuUndoCommand *parent, QString *error) override
    {
        CALL_STACK_SCOPE("ApplicationPostImportScript::run");
        // The environment lives for this one run, and the groups must be added before the script
        // starts for it to find them there.
        PostImportEnv env(project);
        for (const PdmSharedCurveGroup &group : groups)
            env.addCurveGroup(group);
        return env.runPostImportScript(scriptFile, parent, error);
    }
};

} // namespace

void ApplicationImportPrompts::installOnce()
{
    CALL_STACK_SCOPE("ApplicationImportPrompts::installOnce");
    // Function-local statics, because the registries are given bare addresses that must stay valid
    // after this method returns; a repeated call registers the same two objects again.
    static ApplicationImportPrompts prompts;
    ImportPrompts::install(&prompts);
    static ApplicationPostImportScript postScript;
    ImportPostScript::install(&postScript);
    // The current prompts are looked up at each warning rather than captured, so a later
    // replacement also receives these. The null parent makes this class use the active window.
    ImportUtils::setWarningSink([](const QString &title, const QString &text) {
        ImportPrompts::current()->warning(nullptr, title, text);
    });
}
