#include "commandLineOptions.h"

#include "callStack.h"

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>

#include <cstdio>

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
                            "     %2 [-clearSettings] [-noLuaRsrcs] [-safeMode] [projectFile.zrn]\n"
                            "  -h ou -?         Mostra esta tela de ajuda\n"
                            "  -language=xxx    Habilita a tradução da interface. xxx é o código da tradução\n"
                            "                   -language=en    --> Inglês\n"
                            "                   -language=pt_br --> Português\n"
                            "  -noAutoLoad      Desabilita a carga automática de projetos\n"
                            "  -checkUnitDb     Indica que a base de unidades e categorias deve ser validada\n"
                            "  -checkSemanticDb Indica que a base padrão de semânticas deve ser validada\n"
                            "  -noSavedState    Desabilita a carga do estado anterior do projeto ao abrir o mesmo\n"
                            "  -clearSavedState Apaga o estado do projeto atual\n"
                            "  -safeMode        Inicializa o Zorna em modo de segurança\n"
                            "  -clearSettings   Reseta as configurações do usuário\n"
                            "  -noLuaRsrcs      Indica que os scripts Lua devem ser lidos dos fontes e não dos recursos\n");
    return text.arg(QStringLiteral("Zorna"), QString(5, QLatin1Char(' ')));
}

namespace {

// The point size at which the longest line of text fits the widest message box QMessageBox
// makes on this screen (it caps its width, 800 pixels on a 1280-pixel screen, and cuts a
// preformatted line that is longer); 0 when the normal size fits.
qreal commandLineMessagePointSize(const QString &text)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    const int screenWidth = screen->availableGeometry().width();
    const int boxLimit = screenWidth <= 1024 ? screenWidth : qMin(screenWidth - 480, 1000);
    const int available = boxLimit - 140; // icon, margins and frame
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    const QFontMetricsF metrics(font);
    qreal longest = 0;
    for (const QString &line : text.split(QLatin1Char('\n')))
        longest = qMax(longest, metrics.horizontalAdvance(line));
    if (longest <= available || available <= 0)
        return 0;
    return qMax<qreal>(6, font.pointSizeF() * available / longest);
}

} // namespace

void showCommandLineMessage(const QString &text)
{
    CALL_STACK_SCOPE("showCommandLineMessage");
    if (!qobject_cast<QApplication *>(QCoreApplication::instance())) {
        // Started for the usage only, without widgets (and perhaps without a display).
        const QByteArray bytes = text.toLocal8Bit();
        std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
        std::fflush(stderr);
        return;
    }
    // Escaped: the text carries the user's own arguments inside the rich-text frame.
    QMessageBox box(QMessageBox::Information, QStringLiteral("Zorna"),
                    QStringLiteral("<html><head/><body><pre>%1</pre></body></html>").arg(text.toHtmlEscaped()),
                    QMessageBox::Ok);
    const qreal size = commandLineMessagePointSize(text);
    QLabel *label = box.findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
    if (size > 0 && label) {
        QFont font = label->font();
        font.setPointSizeF(size); // the preformatted text takes its size from the label's font
        label->setFont(font);
    }
    box.exec();
}

void showUsage()
{
    CALL_STACK_SCOPE("showUsage");
    // On the terminal, where "-h" is typed; a box would hold a script until clicked.
    const QByteArray usage = CommandLineOptions::usageText().toLocal8Bit();
    std::fwrite(usage.constData(), 1, size_t(usage.size()), stdout);
    std::fflush(stdout);
}
