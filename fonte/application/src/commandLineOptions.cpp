#include "commandLineOptions.h"

#include "callStack.h"

#include <QMessageBox>
#include <QRegularExpression>

CommandLineOptions::CommandLineOptions(const QStringList &arguments)
{
    CALL_STACK_SCOPE("CommandLineOptions::CommandLineOptions");
    struct Flag
    {
        const char *name;
        bool CommandLineOptions::*field;
    };
    static const Flag flags[] = {
        {"-noAutoLoad", &CommandLineOptions::noAutoLoad},
        {"-clearSettings", &CommandLineOptions::clearSettings},
        {"-checkUnitDb", &CommandLineOptions::checkUnitDb},
        {"-checkSemanticDb", &CommandLineOptions::checkSemanticDb},
        {"-noLuaRsrcs", &CommandLineOptions::noLuaRsrcs},
        {"-noSavedState", &CommandLineOptions::noSavedState},
        {"-clearSavedState", &CommandLineOptions::clearSavedState},
        {"-safeMode", &CommandLineOptions::safeMode},
    };
    for (const QString &arg : arguments) {
        if (arg == QLatin1String("-h") || arg == QLatin1String("-?") || arg == QLatin1String("/h")
            || arg == QLatin1String("/?")) {
            help = true;
            continue;
        }
        bool known = false;
        for (const Flag &flag : flags) {
            if (arg == QLatin1String(flag.name)) {
                this->*flag.field = true;
                known = true;
                break;
            }
        }
        if (known)
            continue;
        if (!arg.startsWith(QLatin1Char('-'))) {
            // The program path, plain words and files of other kinds are ignored.
            if (arg.endsWith(QLatin1String(".zrn")))
                projectFile = arg;
            continue;
        }
        if (arg.startsWith(QLatin1String("-language"))) {
            const int eq = arg.indexOf(QLatin1Char('='));
            const QString value = eq < 0 ? QString() : arg.mid(eq + 1).trimmed();
            // The code becomes part of a file pattern: letters and "_" only.
            static const QRegularExpression code(QStringLiteral("^[A-Za-z_]{1,16}$"));
            if (!code.match(value).hasMatch())
                showCommandLineMessage(QStringLiteral("Linguagem desconhecida.\nUnknown language.\n\n"));
            else
                language = value;
            continue;
        }
        // Shown before any translation is loaded: both languages at once.
        showCommandLineMessage(
            QStringLiteral("Parametro '%1' nao encontrado.\nUnknown parameter '%1'.\n\n").arg(arg));
    }
}

QString CommandLineOptions::usageText()
{
    CALL_STACK_SCOPE("CommandLineOptions::usageText");
    const QString text = tr("Uso: %1 [-h|-?] [-language=xxx] [-noAutoLoad] [-checkUnitDb] [-checkSemanticDb] [-noSavedState] [-clearSavedState]\n"
                            "     %2 [-clearSettings] [-noLuaRsrcs] [projectFile.zrn]\n"
                            "  -h ou -?         Mostra esta tela de ajuda\n"
                            "  -language=xxx    Habilita traducao da interface. xxx e' o codigo da traducao\n"
                            "                   -language=en    --> Ingles\n"
                            "                   -language=pt_br --> Portugues\n"
                            "  -noAutoLoad      Desabilita carga automatica de projetos\n"
                            "  -checkUnitDb     Indica que a base de unidades e categorias deve ser validada\n"
                            "  -checkSemanticDb Indica que a base padrao de semanticas deve ser validada\n"
                            "  -noSavedState    Desabilita a carga do estado anterior do projeto ao abrir o mesmo\n"
                            "  -clearSavedState Apaga o estado do projeto atual\n"
                            "  -safeMode        Inicializa o Zorna em modo de segurança\n"
                            "  -clearSettings   Reseta configuracoes do usuario\n"
                            "  -noLuaRsrcs      Indica que scripts Lua devem ser lidos dos fontes e nao de recursos\n");
    return text.arg(QStringLiteral("Zorna"), QString(5, QLatin1Char(' ')));
}

void showCommandLineMessage(const QString &text)
{
    CALL_STACK_SCOPE("showCommandLineMessage");
    // Escaped: the text carries the user's own arguments inside the rich-text frame.
    QMessageBox::information(nullptr, QStringLiteral("Zorna"),
                             QStringLiteral("<html><head/><body><pre>%1</pre></body></html>")
                                 .arg(text.toHtmlEscaped()),
                             QMessageBox::Ok);
}

void showUsage()
{
    CALL_STACK_SCOPE("showUsage");
    showCommandLineMessage(CommandLineOptions::usageText());
}
