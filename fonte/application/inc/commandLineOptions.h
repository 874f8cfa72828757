#ifndef COMMANDLINEOPTIONS_H
#define COMMANDLINEOPTIONS_H

#include "zornaappExport.h"

#include <QCoreApplication>
#include <QString>
#include <QStringList>

// The program's command line. Unknown parameters and an empty language are reported at once
// in a box and otherwise ignored.
class ZORNAAPP_EXPORT CommandLineOptions
{
    Q_DECLARE_TR_FUNCTIONS(CommandLineOptions)

public:
    // arguments: as QCoreApplication::arguments(), the program path included.
    explicit CommandLineOptions(const QStringList &arguments);

    QString language = QStringLiteral("pt_BR");
    bool help = false;
    bool noAutoLoad = false;
    bool clearSettings = false;
    bool checkUnitDb = false;
    bool checkSemanticDb = false;
    bool noLuaRsrcs = false;
    bool noSavedState = false;
    bool clearSavedState = false;
    bool safeMode = false;
    QString projectFile;

    static QString usageText();
};

ZORNAAPP_EXPORT void showCommandLineMessage(const QString &text);
ZORNAAPP_EXPORT void showUsage();

#endif
