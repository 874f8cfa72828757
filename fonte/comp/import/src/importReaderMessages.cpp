#include "importReaderMessages.h"

#include "callStack.h"
#include "dlis.h"
#include "dlisCodes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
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
