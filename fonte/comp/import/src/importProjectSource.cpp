#include "importProjectSource.h"

#include "callStack.h"

#include <QCoreApplication>

namespace {

ImportProjectSourceOpener &ipsOpener()
{
    static ImportProjectSourceOpener opener;
    return opener;
}

} // namespace

ImportProjectSource::~ImportProjectSource() = default;

void importSetProjectSourceOpener(const ImportProjectSourceOpener &opener)
{
    CALL_STACK_SCOPE("importSetProjectSourceOpener");
    ipsOpener() = opener;
}

ImportProjectSource *importOpenProjectSource(Project *destination, const QString &file, bool wellFolders,
                                             QString *message)
{
    CALL_STACK_SCOPE("importOpenProjectSource");
    if (!ipsOpener()) {
        if (message)
            *message = QCoreApplication::translate("ImportFromProjectDlg", "Não foi possível abrir o projeto desejado.\nVerifique a consistência do projeto selecionado");
        return nullptr;
    }
    return ipsOpener()(destination, file, wellFolders, message);
}
