/*
 * Checks how a project file path and a data folder become the database type, folder and file name
 * kept for a project. Each data function fills a table of paths, and the test of the same name
 * runs once per row and compares the returned map. The calls are static and the paths are made up,
 * so no project or folder has to exist.
 */
#include "docManager.h"

#include <QTest>

// The storage parameters that the document manager hands to the project manager.
class TestDocManager : public QObject
{
    Q_OBJECT

private slots:
    void newProjectParameters_data();
    void newProjectParameters();
    void saveAsParameters_data();
    void saveAsParameters();
};

void TestDocManager::newProjectParameters_data()
{
    QTest::addColumn<QString>("projectFile");
    QTest::addColumn<QString>("dataDir");
    QTest::addColumn<QString>("dbDir");
    QTest::addColumn<QString>("dbFileName");

    // The part of the data folder below the project file's folder is kept: /dados/Projetos/Bacia
    // less /dados/Projetos gives ./Bacia. The database takes the project file's base name, hence
    // ./Bacia/Bacia.zdb.
    QTest::newRow("default folder beside the file") << "/dados/Projetos/Bacia.zrn" << "/dados/Projetos/Bacia"
                                                   << "./Bacia" << "./Bacia/Bacia.zdb";
    QTest::newRow("deeper inside") << "/dados/Projetos/Bacia.zrn" << "/dados/Projetos/Bacia/Dados"
                                   << "./Bacia/Dados" << "./Bacia/Dados/Bacia.zdb";
    // With nothing left below the project's folder the result is a single dot, and the file name
    // follows it directly.
    QTest::newRow("the file's own folder") << "/dados/Projetos/Bacia.zrn" << "/dados/Projetos" << "." << "./Bacia.zdb";
    QTest::newRow("outside stays absolute") << "/dados/Projetos/Bacia.zrn" << "/outro/Bacia" << "/outro/Bacia"
                                            << "/outro/Bacia/Bacia.zdb";
    // As plain text, /dados/ProjetosAntigos begins with /dados/Projetos, so the comparison has to
    // respect whole folder names.
    QTest::newRow("sibling with the folder's name as prefix stays absolute")
        << "/dados/Projetos/Bacia.zrn" << "/dados/ProjetosAntigos/Bacia" << "/dados/ProjetosAntigos/Bacia"
        << "/dados/ProjetosAntigos/Bacia/Bacia.zdb";
#ifndef Q_OS_WIN
    // Left out on Windows, where paths that differ only in letter case name the same folder.
    QTest::newRow("another letter case is another folder here")
        << "/home/u/Projetos/Bacia.zrn" << "/home/u/projetos/Bacia" << "/home/u/projetos/Bacia"
        << "/home/u/projetos/Bacia/Bacia.zdb";
#endif
    QTest::newRow("trailing slash and dots are cleaned") << "/dados/Projetos/Bacia.zrn" << "/dados/Projetos/./Bacia/"
                                                         << "./Bacia" << "./Bacia/Bacia.zdb";
}

void TestDocManager::newProjectParameters()
{
    QFETCH(QString, projectFile);
    QFETCH(QString, dataDir);
    QFETCH(QString, dbDir);
    QFETCH(QString, dbFileName);
    const QMap<QString, QString> parameters = DocManager::newProjectParameters(projectFile, dataDir);
    QCOMPARE(parameters.value(QStringLiteral("dbType")), QStringLiteral("SQLite"));
    QCOMPARE(parameters.value(QStringLiteral("dbDir")), dbDir);
    QCOMPARE(parameters.value(QStringLiteral("dbFileName")), dbFileName);
    // The count makes sure that no further parameter slips in unnoticed.
    QCOMPARE(parameters.size(), 3);
}

void TestDocManager::saveAsParameters_data()
{
    QTest::addColumn<QString>("projectFile");
    QTest::addColumn<QString>("dbDir");
    QTest::addColumn<QString>("dbFileName");
    QTest::newRow("plain name") << "/X/Nova.zrn" << "./Nova" << "./Nova/Nova.zdb";
    // Only the last suffix is dropped: campo.norte.zrn gives campo.norte, not campo.
    QTest::newRow("name with dots") << "/X/campo.norte.zrn" << "./campo.norte" << "./campo.norte/campo.norte.zdb";
}

void TestDocManager::saveAsParameters()
{
    QFETCH(QString, projectFile);
    QFETCH(QString, dbDir);
    QFETCH(QString, dbFileName);
    const QMap<QString, QString> parameters = DocManager::saveAsParameters(projectFile);
    QCOMPARE(parameters.value(QStringLiteral("dbType")), QStringLiteral("SQLite"));
    QCOMPARE(parameters.value(QStringLiteral("dbDir")), dbDir);
    QCOMPARE(parameters.value(QStringLiteral("dbFileName")), dbFileName);
}

QTEST_MAIN(TestDocManager)
#include "tst_docManager.moc"
