#include "commandLineOptions.h"

#include "modalAnswerer.h"

#include <QFileInfo>
#include <QLabel>
#include <QMessageBox>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocument>
#include <QTimer>

class TestCommandLineOptions : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void usageText();
    void usageOnTerminalWithoutBox();
    void usageBoxShowsWholeLines();
    void helpWithoutDisplay();
    void runScriptUsageFirst_data();
    void runScriptUsageFirst();
};

void TestCommandLineOptions::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("projectFile");
    QTest::addColumn<QStringList>("flags");
    QTest::addColumn<QStringList>("boxes");

    const QString program = QStringLiteral("/opt/zorna/bin/zorna");
    const auto unknown = [](const QString &arg) {
        return QStringLiteral("Parametro '%1' nao encontrado.\nUnknown parameter '%1'.\n\n").arg(arg);
    };
    const QString noLanguage = QStringLiteral("Linguagem desconhecida.\nUnknown language.\n\n");

    QTest::newRow("program path only") << QStringList{program} << "pt_BR" << QString() << QStringList() << QStringList();
    QTest::newRow("unknown parameter, then two projects: the second opens")
        << QStringList{program, "-x", "/dados/a.zrn", "/dados/b.zrn"} << "pt_BR" << "/dados/b.zrn" << QStringList()
        << QStringList{unknown("-x")};
    QTest::newRow("every flag") << QStringList{program, "-noAutoLoad", "-clearSettings", "-checkUnitDb",
                                               "-checkSemanticDb", "-noLuaRsrcs", "-noSavedState",
                                               "-clearSavedState", "-safeMode"}
                                << "pt_BR" << QString()
                                << QStringList{"noAutoLoad", "clearSettings", "checkUnitDb", "checkSemanticDb",
                                               "noLuaRsrcs", "noSavedState", "clearSavedState", "safeMode"}
                                << QStringList();
    QTest::newRow("-h") << QStringList{program, "-h"} << "pt_BR" << QString() << QStringList{"help"} << QStringList();
    QTest::newRow("-?") << QStringList{program, "-?"} << "pt_BR" << QString() << QStringList{"help"} << QStringList();
    QTest::newRow("/h") << QStringList{program, "/h"} << "pt_BR" << QString() << QStringList{"help"} << QStringList();
    QTest::newRow("/?") << QStringList{program, "/?"} << "pt_BR" << QString() << QStringList{"help"} << QStringList();
    QTest::newRow("-H is unknown: comparisons keep case")
        << QStringList{program, "-H", "-safemode"} << "pt_BR" << QString() << QStringList()
        << QStringList{unknown("-H"), unknown("-safemode")};
    QTest::newRow("language en") << QStringList{program, "-language=en"} << "en" << QString() << QStringList()
                                 << QStringList();
    QTest::newRow("language trimmed") << QStringList{program, "-language=  en \t"} << "en" << QString()
                                      << QStringList() << QStringList();
    QTest::newRow("empty language keeps pt_BR") << QStringList{program, "-language="} << "pt_BR" << QString()
                                                << QStringList() << QStringList{noLanguage};
    QTest::newRow("language code outside letters and _ is refused")
        << QStringList{program, "-language=../../tmp/x", "-language=pt BR"} << "pt_BR" << QString() << QStringList()
        << QStringList{noLanguage, noLanguage};
    QTest::newRow("language without value") << QStringList{program, "-language"} << "pt_BR" << QString()
                                            << QStringList() << QStringList{noLanguage};
    QTest::newRow("capital suffix, other files, slashes and empty arguments are ignored")
        << QStringList{program, "/dados/A.ZRN", "notas.txt", "", "/x", "-"} << "pt_BR" << QString() << QStringList()
        << QStringList{unknown("-")};
    QTest::newRow("parameter with markup is shown as text")
        << QStringList{program, "-<b>x</b>"} << "pt_BR" << QString() << QStringList()
        << QStringList{unknown("-<b>x</b>")};
}

void TestCommandLineOptions::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, language);
    QFETCH(QString, projectFile);
    QFETCH(QStringList, flags);
    QFETCH(QStringList, boxes);

    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    const CommandLineOptions options(arguments);
    QCOMPARE(options.language, language);
    QCOMPARE(options.projectFile, projectFile);
    const QList<QPair<QString, bool>> actual = {
        {"help", options.help},
        {"noAutoLoad", options.noAutoLoad},
        {"clearSettings", options.clearSettings},
        {"checkUnitDb", options.checkUnitDb},
        {"checkSemanticDb", options.checkSemanticDb},
        {"noLuaRsrcs", options.noLuaRsrcs},
        {"noSavedState", options.noSavedState},
        {"clearSavedState", options.clearSavedState},
        {"safeMode", options.safeMode},
    };
    for (const auto &flag : actual)
        QVERIFY2(flag.second == flags.contains(flag.first), qPrintable(flag.first));

    QCOMPARE(answerer.seen().size(), boxes.size());
    for (int i = 0; i < boxes.size(); ++i) {
        QCOMPARE(answerer.seen().at(i).title, QStringLiteral("Zorna"));
        QCOMPARE(answerer.seen().at(i).text,
                 QStringLiteral("<html><head/><body><pre>%1</pre></body></html>").arg(boxes.at(i).toHtmlEscaped()));
    }
}

void TestCommandLineOptions::usageText()
{
    const QString text = CommandLineOptions::usageText();
    const QStringList lines = text.split(QLatin1Char('\n'));
    QCOMPARE(lines.size(), 15); // fourteen lines, the last one ended by "\n"
    QVERIFY(lines.last().isEmpty());
    QCOMPARE(lines.at(0), QStringLiteral("Uso: Zorna [-h|-?] [-language=xxx] [-noAutoLoad] [-checkUnitDb] [-checkSemanticDb] [-noSavedState] [-clearSavedState]"));
    // The continuation lines up under the program name.
    QCOMPARE(lines.at(1), QStringLiteral("           [-clearSettings] [-noLuaRsrcs] [-safeMode] [projectFile.zrn]"));
    QCOMPARE(lines.at(1).indexOf(QLatin1Char('[')), lines.at(0).indexOf(QLatin1Char('[')));
    QCOMPARE(lines.at(11), QStringLiteral("  -safeMode        Inicializa o Zorna em modo de segurança"));
    QCOMPARE(lines.at(3), QStringLiteral("  -language=xxx    Habilita a tradução da interface. xxx é o código da tradução"));
    QCOMPARE(lines.at(13), QStringLiteral("  -noLuaRsrcs      Indica que os scripts Lua devem ser lidos dos fontes e não dos recursos"));
    // Written with its accents.
    for (const char *plain : {"traducao", "padrao", "automatica", "usuario", "Ingles", "Portugues", " nao "})
        QVERIFY2(!text.contains(QLatin1String(plain)), plain);
    // Every option of the command line is explained and named in the "Uso:" lines.
    const QString synopsis = lines.at(0) + lines.at(1);
    for (const char *option : {"-language=xxx", "-noAutoLoad", "-checkUnitDb", "-checkSemanticDb", "-noSavedState",
                               "-clearSavedState", "-safeMode", "-clearSettings", "-noLuaRsrcs"})
    {
        QVERIFY2(text.contains(QStringLiteral("\n  ") + QLatin1String(option)), option);
        QVERIFY2(synopsis.contains(QStringLiteral("[") + QLatin1String(option) + QStringLiteral("]")), option);
    }
}

// The usage is printed, never shown in a box that would hold a script until clicked.
void TestCommandLineOptions::usageOnTerminalWithoutBox()
{
    ModalAnswerer answerer(ModalAnswerer::LeaveDialogs);
    showUsage();
    QCOMPARE(answerer.seen().size(), 0);
}

// The box is wide enough for its longest line (the first); a message box alone would cut it
// (it caps its width by the screen's).
void TestCommandLineOptions::usageBoxShowsWholeLines()
{
    qreal needed = 0;
    int shown = 0;
    QTimer probe;
    probe.setInterval(1);
    QObject::connect(&probe, &QTimer::timeout, [&]() {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        if (!box || !box->isVisible() || shown > 0)
            return;
        QLabel *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        QVERIFY(label);
        QTextDocument doc;
        doc.setDefaultFont(label->font());
        doc.setHtml(box->text());
        doc.setDocumentMargin(0);
        needed = doc.idealWidth();
        shown = label->contentsRect().width();
        box->accept();
    });
    probe.start();
    showCommandLineMessage(CommandLineOptions::usageText());
    QVERIFY(needed > 0);
    QVERIFY2(shown >= needed - 1, qPrintable(QStringLiteral("%1 < %2").arg(shown).arg(needed)));
}

// "zorna -h" with no display reachable: the usage on standard output, exit code 0, no window
// (a widget application would abort for want of a display).
void TestCommandLineOptions::helpWithoutDisplay()
{
    const QString program = QStringLiteral(ZORNA_BIN_DIR "/zorna");
    QVERIFY2(QFileInfo::exists(program), qPrintable(program));
    for (const QString &option : {QStringLiteral("-h"), QStringLiteral("/?")}) {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        process.setProcessEnvironment(env);
        process.start(program, {option, QStringLiteral("-safeMode")});
        QVERIFY(process.waitForFinished(60000)); // hang guard only
        const QString out = QString::fromUtf8(process.readAllStandardOutput());
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
        QVERIFY2(out.startsWith(QStringLiteral("Uso: Zorna [-h|-?]")), qPrintable(out));
        QVERIFY2(out.contains(QStringLiteral("Inicializa o Zorna em modo de segurança\n")), qPrintable(out));
    }
}

void TestCommandLineOptions::runScriptUsageFirst_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::newRow("-h") << QStringList{"-h"};
    QTest::newRow("/? after a project") << QStringList{"-noAutoLoad", "Campo.zrn", "/?"};
    QTest::newRow("English") << QStringList{"-language=en", "-h"};
    QTest::newRow("English, then Portuguese") << QStringList{"-language=en", "-?", "-language=pt_br"};
}

// "scripts/run.sh -h" prints the program's usage before the set-up and the build (which need
// apt and cmake and take long on a fresh clone): with neither on the path it prints the text
// "zorna -h" prints with the same arguments and ends with 0.
void TestCommandLineOptions::runScriptUsageFirst()
{
    QFETCH(QStringList, arguments);
    const QString program = QStringLiteral(ZORNA_BIN_DIR "/zorna");
    const QString script = QStringLiteral(ZORNA_TEST_DATA "/../../scripts/run.sh");
    QVERIFY2(QFileInfo::exists(script), qPrintable(script));
    QTemporaryDir tools;
    QVERIFY(tools.isValid());
    for (const char *tool : {"bash", "dirname", "cat"}) {
        const QString found = QStandardPaths::findExecutable(QLatin1String(tool));
        QVERIFY2(!found.isEmpty(), tool);
        QVERIFY(QFile::link(found, tools.filePath(QLatin1String(tool))));
    }
    const QString bash = QStandardPaths::findExecutable(QStringLiteral("bash"));
    QVERIFY(!bash.isEmpty());

    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    QProcess expected;
    expected.setProcessEnvironment(env);
    expected.start(program, arguments);
    QVERIFY(expected.waitForFinished(60000)); // hang guard only
    QCOMPARE(expected.exitCode(), 0);
    const QByteArray usage = expected.readAllStandardOutput();
    QVERIFY(usage.startsWith("Us"));

    env.insert(QStringLiteral("PATH"), tools.path());
    env.remove(QStringLiteral("ZORNA_BUILD_DIR"));
    QProcess run;
    run.setProcessEnvironment(env);
    run.start(bash, QStringList{script} + arguments);
    QVERIFY(run.waitForFinished(60000)); // hang guard only
    const QByteArray errors = run.readAllStandardError();
    QVERIFY2(errors.isEmpty(), errors.constData());
    QCOMPARE(run.exitStatus(), QProcess::NormalExit);
    QCOMPARE(run.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(run.readAllStandardOutput()), QString::fromUtf8(usage));
}

QTEST_MAIN(TestCommandLineOptions)
#include "tst_commandLineOptions.moc"
