#include "importReaderMessages.h"

#include "callStack.h"
#include "dlis.h"
#include "dlisCodes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryFile>

// The library's message table is translated in translations/dlis_en.ts (context "dlisContext").
static QString importDlisTranslate(const char *text)
{
    return QCoreApplication::translate("dlisContext", text);
}

QString importDlisErrorText(int code)
{
    CALL_STACK_SCOPE("importDlisErrorText");
    QString text;
    if (code >= DLIS_EXTERNAL_ERROR_BASE) {
        text = QCoreApplication::translate("dlisContext", "Erro externo : %1.").arg(code & 0xFF);
    } else if (code >= DLIS_OBJECT_ERROR_BASE) {
        const int type = ((code & ~0xFF) - DLIS_OBJECT_ERROR_BASE) / 0x100;
        const char *name = DlisSetTypeName(type);
        text = QCoreApplication::translate("dlisContext", "Erro decodificando objeto de tipo %1: ")
                   .arg(QString::fromLatin1(name && *name ? name : "UNKNOWN"))
            + importDlisTranslate(DlisObjectDetailText(code & 0xFF));
    } else if (const char *found = DlisMessageText(code)) {
        text = importDlisTranslate(found);
    } else {
        text = QCoreApplication::translate("dlisContext", "Erro desconhecido!");
    }
    return text.left(199);
}

QString importDlisFirstErrorText(const QString &line)
{
    CALL_STACK_SCOPE("importDlisFirstErrorText");
    // The forms of the library's error lines: code, then the objects named, then the code's text.
    static const QRegularExpression plain(QStringLiteral("^Erro ([0-9a-fA-F]+)h: (.*)$"));
    static const QRegularExpression decoding(
        QStringLiteral("^Erro ([0-9a-fA-F]+)h decodificando objeto (.*) de tipo (.*) : (.*)$"));
    static const QRegularExpression kept(
        QStringLiteral("^Erro ([0-9a-fA-F]+)h no objeto (.*) de tipo (.*) : (.*) \\((.*)\\); objeto mantido$"));
    const auto codeOf = [](const QRegularExpressionMatch &m, int textGroup, int *code) {
        bool ok = false;
        *code = m.captured(1).toInt(&ok, 16);
        const char *own = ok ? DlisErrorText(*code) : nullptr;
        return own && m.captured(textGroup) == QLatin1String(own);
    };
    int code = 0;
    QRegularExpressionMatch m = plain.match(line);
    if (m.hasMatch() && codeOf(m, 2, &code))
        return QCoreApplication::translate("dlisContext", "Erro %1h: %2").arg(m.captured(1), importDlisErrorText(code));
    m = decoding.match(line);
    if (m.hasMatch() && codeOf(m, 4, &code))
        return QCoreApplication::translate("dlisContext", "Erro %1h decodificando objeto %2 de tipo %3 : %4")
            .arg(m.captured(1), m.captured(2), m.captured(3), importDlisErrorText(code));
    m = kept.match(line);
    if (m.hasMatch() && codeOf(m, 4, &code))
        return QCoreApplication::translate("dlisContext", "Erro %1h no objeto %2 de tipo %3 : %4 (%5); objeto mantido")
            .arg(m.captured(1), m.captured(2), m.captured(3), importDlisErrorText(code), m.captured(5));
    return line;
}

QString importKeepReadLog(const QString &logPath)
{
    CALL_STACK_SCOPE("importKeepReadLog");
    QFile log(logPath);
    if (logPath.isEmpty() || !log.open(QIODevice::ReadOnly))
        return QString();
    QTemporaryFile kept(QDir::tempPath() + QStringLiteral("/zorna-leitura-XXXXXX.log"));
    kept.setAutoRemove(false);
    if (!kept.open())
        return QString();
    while (!log.atEnd()) {
        const QByteArray chunk = log.read(1 << 16);
        if (chunk.isEmpty() || kept.write(chunk) != chunk.size()) {
            kept.remove();
            return QString();
        }
    }
    return kept.fileName();
}

QString importReadErrorWarning(int count, const QString &firstError, const QString &keptLogPath)
{
    CALL_STACK_SCOPE("importReadErrorWarning");
    QString text = QCoreApplication::translate(
                       "ImportReader", "A leitura do arquivo encontrou %1 erro(s); o primeiro: %2")
                       .arg(count)
                       .arg(firstError);
    if (!keptLogPath.isEmpty())
        text += QLatin1Char('\n')
            + QCoreApplication::translate("ImportReader", "Detalhes no registro da leitura: %1")
                  .arg(QDir::toNativeSeparators(keptLogPath));
    return text;
}
