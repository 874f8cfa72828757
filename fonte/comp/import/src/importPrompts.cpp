#include "importPrompts.h"

#include "callStack.h"

#include <QDialog>

namespace {

class ImportSilentPrompts : public ImportPrompts
{
public:
    void warning(QWidget *, const QString &, const QString &) override {}
    bool question(QWidget *, const QString &, const QString &, const QString &) override
    {
        return false;
    }
    QStringList openFiles(QWidget *, const QString &, const QString &, const QString &) override
    {
        return QStringList();
    }
    int exec(QDialog *) override { return QDialog::Rejected; }
};

ImportPrompts *&importInstalledPrompts()
{
    static ImportPrompts *prompts = nullptr;
    return prompts;
}

} // namespace

ImportPrompts::~ImportPrompts() = default;

QString ImportPrompts::openFile(QWidget *, const QString &, const QString &, const QString &)
{
    return QString();
}

bool ImportPrompts::chooseItem(QWidget *, const QString &, const QString &, const QStringList &, bool,
                               QString *)
{
    return false;
}

void ImportPrompts::install(ImportPrompts *prompts)
{
    CALL_STACK_SCOPE("ImportPrompts::install");
    importInstalledPrompts() = prompts;
}

ImportPrompts *ImportPrompts::current()
{
    CALL_STACK_SCOPE("ImportPrompts::current");
    static ImportSilentPrompts silent;
    ImportPrompts *prompts = importInstalledPrompts();
    return prompts ? prompts : &silent;
}
