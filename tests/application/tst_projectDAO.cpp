#include <QTest>

#include <lua.hpp>

#include "luaEnv.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmfmAppFolders.h"
#include "project.h"
#include "projectDAO.h"
#include "saveAsOptionsDlg.h"
#include "sqliteProjectDAO.h"

typedef QMap<QString, QString> TstDaoMap;

class TstProjectDAO : public QObject
{
    Q_OBJECT

private slots:
    void modelVersionChecks_data();
    void modelVersionChecks();
    void updateScriptLists_data();
    void updateScriptLists();
    void versionStamps();
    void parameters_data();
    void parameters();
    void privateFunctions_data();
    void privateFunctions();
    void saveAsOptions_data();
    void saveAsOptions();

private:
    PdmfmAppFolders m_folders;
};

// Versions are compared as versions: part by part, never as decimals.
void TstProjectDAO::modelVersionChecks_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("result");
    QTest::addColumn<QString>("message");
    const QString newer = QStringLiteral("A base de dados foi salva por uma versão do sistema mais recente\ndo que a "
                                         "versão atual e não pode ser aberta.\n\n    Versão salva: Zorna - x (s1.05/m%1)\n"
                                         "    Versão atual: Zorna - 1.1.3 - 07/10/2016 (s1.05/m1.28)\n");
    const QString format = QStringLiteral("Formato inválido para número de versão.");
    QTest::newRow("current") << "1.28" << 2 << QString();
    QTest::newRow("same version, other spelling") << "01.28" << 2 << QString();
    QTest::newRow("previous") << "1.27" << 1 << QString();
    QTest::newRow("one-digit minor is older") << "1.3" << 1 << QString();
    QTest::newRow("oldest") << "1.00" << 1 << QString();
    QTest::newRow("more digits is newer") << "1.280" << 0 << newer.arg("1.280");
    QTest::newRow("next") << "1.29" << 0 << newer.arg("1.29");
    QTest::newRow("next major") << "2.00" << 0 << newer.arg("2.00");
    QTest::newRow("decimal comma") << "1,05" << 0 << format;
    QTest::newRow("empty") << "" << 0 << format;
    QTest::newRow("three parts") << "1.2.3" << 0 << format;
    QTest::newRow("text") << "abc" << 0 << format;
}

void TstProjectDAO::modelVersionChecks()
{
    QFETCH(QString, stored);
    QFETCH(int, result);
    QFETCH(QString, message);
    SQLiteProjectDAO dao(nullptr);
    const TstDaoMap map{{"MODEL_VERSION", stored}, {"SCHEMA_VERSION", "1.05"}, {"LASTUPDATE_SOFTWARE", "Zorna"},
                        {"LASTUPDATE_SOFTWARE_VERSION", "x"}};
    QString error;
    QCOMPARE(dao.checkModelVersion(map, &error), result);
    QCOMPARE(error, message);
}

void TstProjectDAO::updateScriptLists_data()
{
    QTest::addColumn<bool>("model");
    QTest::addColumn<QString>("from");
    QTest::addColumn<QStringList>("scripts");
    QTest::addColumn<QString>("message");
    QStringList chain;
    for (int i = 0; i < 28; ++i)
        chain << QStringLiteral("dbUpdateScripts/model_1.%1_to_1.%2.lua").arg(i, 2, 10, QLatin1Char('0')).arg(i + 1, 2, 10, QLatin1Char('0'));
    QTest::newRow("model 1.27") << true << "1.27" << QStringList({"dbUpdateScripts/model_1.27_to_1.28.lua"}) << QString();
    QTest::newRow("model 1.00") << true << "1.00" << chain << QString();
    QTest::newRow("unknown model") << true << "1.095" << QStringList()
                                   << QStringLiteral("Erro obtendo scripts de atualização:\nVersão original (1.095) desconhecida.");
    QTest::newRow("current model") << true << "1.28" << QStringList()
                                   << QStringLiteral("Erro obtendo scripts de atualização:\nNão é possível converter uma "
                                                     "base/modelo para uma versão anterior da mesma (1.28 -> 1.28).");
    QTest::newRow("schema 1.02") << false << "1.02"
                                 << QStringList({":/scripts/dbUpdateScripts/sqlite_1.02_to_1.03.sql",
                                                 ":/scripts/dbUpdateScripts/sqlite_1.03_to_1.04.sql",
                                                 ":/scripts/dbUpdateScripts/sqlite_1.04_to_1.05.sql"})
                                 << QString();
    QTest::newRow("unknown schema") << false << "1.01" << QStringList()
                                    << QStringLiteral("Erro obtendo scripts de atualização:\nVersão original (1.01) desconhecida.");
}

void TstProjectDAO::updateScriptLists()
{
    QFETCH(bool, model);
    QFETCH(QString, from);
    QFETCH(QStringList, scripts);
    QFETCH(QString, message);
    SQLiteProjectDAO dao(nullptr);
    QStringList got;
    QString error;
    QCOMPARE(dao.fillUpdateScriptList(model, from, &got, &error), message.isEmpty());
    QCOMPARE(got, scripts);
    QCOMPARE(error, message);
}

// A save stamps the program and the versions; what the creation wrote stays.
void TstProjectDAO::versionStamps()
{
    SQLiteProjectDAO dao(nullptr);
    TstDaoMap map;
    dao.fillVersionAttributesMap(true, &map);
    QCOMPARE(map.value("SCHEMA_VERSION"), QStringLiteral("1.05"));
    QCOMPARE(map.value("MODEL_VERSION"), QStringLiteral("1.28"));
    QCOMPARE(map.value("MODEL_FAMILY"), QStringLiteral("Zorna"));
    QCOMPARE(map.value("LASTUPDATE_SOFTWARE_REVISION"), QStringLiteral("5783 - 07 Oct 2016 - 12:29:40"));
    QCOMPARE(map.value("CREATION_SOFTWARE_VERSION"), QStringLiteral("1.1.3 - 07/10/2016"));
    QCOMPARE(map.size(), 15);
    map["CREATION_USER"] = QStringLiteral("geo");
    map["MODEL_VERSION"] = QStringLiteral("1.20");
    map["OTHER"] = QStringLiteral("kept");
    dao.fillVersionAttributesMap(false, &map);
    QCOMPARE(map.value("CREATION_USER"), QStringLiteral("geo"));
    QCOMPARE(map.value("MODEL_VERSION"), QStringLiteral("1.28"));
    QCOMPARE(map.value("OTHER"), QStringLiteral("kept"));

    TstDaoMap old{{"MODEL_VERSION", ""}};
    dao.fillMissingVersionAttributes(&old);
    QCOMPARE(old, TstDaoMap({{"MODEL_VERSION", ""}, {"MODEL_FAMILY", "Zorna"}}));
}

void TstProjectDAO::parameters_data()
{
    QTest::addColumn<TstDaoMap>("given");
    QTest::addColumn<QString>("file");
    QTest::addColumn<QString>("dir");
    QTest::addColumn<bool>("lazy");
    QTest::addColumn<QString>("message");
    QTest::newRow("relative") << TstDaoMap{{"dbDir", "data"}, {"dbFileName", "data/project.zdb"}, {"projectBasePath", "/p"}}
                              << "/p/data/project.zdb" << "/p/data" << true << QString();
    QTest::newRow("relative without base") << TstDaoMap{{"dbDir", "data"}, {"dbFileName", "data/project.zdb"}} << "" << ""
                                           << true
                                           << "Parâmetro dbDir/dbFileName contém paths relativos e projectBasePath ausente.";
    QTest::newRow("no file") << TstDaoMap{{"dbDir", "/d"}} << "" << "" << true << "Parâmetro dbFileName ausente.";
    QTest::newRow("no folder") << TstDaoMap{{"dbFileName", "/d/a.zdb"}} << "" << "" << true << "Parâmetro dbDir ausente.";
    QTest::newRow("lazy False stays lazy") << TstDaoMap{{"dbDir", "/d"}, {"dbFileName", "/d/a.zdb"}, {"lazyMode", "False"}}
                                           << "/d/a.zdb" << "/d" << true << QString();
    QTest::newRow("lazy false") << TstDaoMap{{"dbDir", "/d"}, {"dbFileName", "/d//x/../a.zdb"}, {"lazyMode", "false"}}
                                << "/d/a.zdb" << "/d" << false << QString();
}

void TstProjectDAO::parameters()
{
    QFETCH(TstDaoMap, given);
    QFETCH(QString, file);
    QFETCH(QString, dir);
    QFETCH(bool, lazy);
    QFETCH(QString, message);
    SQLiteProjectDAO dao(nullptr);
    QString error;
    QCOMPARE(dao.setDbParameters(given, &error), message.isEmpty());
    QCOMPARE(error, message);
    if (!message.isEmpty())
        return;
    QCOMPARE(dao.databaseFileName(), file);
    QCOMPARE(dao.dataDir(), dir);
    QCOMPARE(dao.lazy(), lazy);
    QCOMPARE(dao.parameters(), given);
}

// The catalogue functions only some update scripts get, and their refusals.
void TstProjectDAO::privateFunctions_data()
{
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("error");
    QTest::addColumn<QStringList>("mnemonics");
    QTest::addColumn<QString>("tag");
    const QString s17 = QStringLiteral("model_1.16_to_1.17.lua");
    const QString s20 = QStringLiteral("model_1.19_to_1.20.lua");
    QTest::newRow("tag found trimmed and lower-cased") << s17 << "alterSemanticTag(dm, ' Bulk Density Correction', 'bdc')"
                                                       << "" << QStringList({"rhoc"}) << "bdc";
    QTest::newRow("alter without data manager") << s17 << "alterSemanticTag(nil, 'x', 'y')"
                                                << "alterSemanticTag() chamada com dataManager inválido" << QStringList({"rhoc"})
                                                << "bulk density correction";
    QTest::newRow("alter unknown tag") << s17 << "alterSemanticTag(dm, 'nope', 'y')"
                                       << "alterSemanticTag() chamada com tag inválida" << QStringList({"rhoc"})
                                       << "bulk density correction";
    QTest::newRow("add twice lists twice") << s17
                                           << "addMnemonicInSemantic(dm, 'bulk density correction', 'DRHO')\n"
                                              "addMnemonicInSemantic(dm, 'bulk density correction', 'DRHO')"
                                           << "" << QStringList({"rhoc", "drho", "drho"}) << "bulk density correction";
    QTest::newRow("remove takes every copy") << s20
                                             << "addMnemonicInSemantic(dm, 'bulk density correction', 'DRHO')\n"
                                                "addMnemonicInSemantic(dm, 'bulk density correction', 'DRHO')\n"
                                                "removeMnemonicInSemantic(dm, 'bulk density correction', 'DRHO')"
                                             << "" << QStringList({"rhoc"}) << "bulk density correction";
    QTest::newRow("add empty tag") << s17 << "addMnemonicInSemantic(dm, '', 'X')"
                                   << "addMnemonicInSemantic() chamada com tag inválido" << QStringList({"rhoc"})
                                   << "bulk density correction";
    QTest::newRow("remove empty mnemonic") << s20 << "removeMnemonicInSemantic(dm, 'bulk density correction', '')"
                                           << "removeMnemonicInSemantic() chamada com mnemonico inválido"
                                           << QStringList({"rhoc"}) << "bulk density correction";
    QTest::newRow("remove unknown tag") << s20 << "removeMnemonicInSemantic(dm, 'nope', 'X')"
                                        << "removeMnemonicInSemantic() chamada com tag inválida" << QStringList({"rhoc"})
                                        << "bulk density correction";
    QTest::newRow("function of another script") << s20 << "alterSemanticTag(dm, 'bulk density correction', 'y')"
                                                << "attempt to call global 'alterSemanticTag'" << QStringList({"rhoc"})
                                                << "bulk density correction";
}

void TstProjectDAO::privateFunctions()
{
    QFETCH(QString, script);
    QFETCH(QString, code);
    QFETCH(QString, error);
    QFETCH(QStringList, mnemonics);
    QFETCH(QString, tag);
    PdmDataManager dm;
    PdmSemantic *created = new PdmSemantic(QStringLiteral("Bulk"), PdmSemantic::Number,
                                           QStringLiteral("bulk density correction"), false, false, 0, PdmId());
    created->setMnemOptions({QStringLiteral("RHOC")});
    const PdmSharedSemantic semantic = dm.addSemantic(created);
    QVERIFY(semantic);
    SQLiteProjectDAO dao(nullptr);
    LuaEnv env(LuaEnv::LibBase | LuaEnv::LibString);
    dao.setupScriptEnvironment(&env, QStringLiteral("dbUpdateScripts/") + script, {{"MODEL_VERSION", "1.16"}});
    lua_pushlightuserdata(env.state(), &dm);
    lua_setglobal(env.state(), "dm");
    QString got;
    const bool ok = env.doString(code + QStringLiteral("\nwarnUser('v', version.MODEL_VERSION)"), QStringLiteral("t"), &got);
    QCOMPARE(ok, error.isEmpty());
    QVERIFY2(got.contains(error), qPrintable(got));
    QCOMPARE(semantic->mnemOptions(), mnemonics);
    QCOMPARE(semantic->tag(), tag);
    QCOMPARE(dao.warnings(), ok ? QStringList({"v\t1.16\n"}) : QStringList());
}

void TstProjectDAO::saveAsOptions_data()
{
    QTest::addColumn<bool>("linked");
    QTest::addColumn<bool>("user");
    QTest::addColumn<QString>("kinds");
    QTest::newRow("both") << true << true << "objetos ligados e a dados no diretório do usuário";
    QTest::newRow("linked only") << true << false << "objetos ligados";
    QTest::newRow("user only") << false << true << "dados no diretório do usuário";
}

void TstProjectDAO::saveAsOptions()
{
    QFETCH(bool, linked);
    QFETCH(bool, user);
    QFETCH(QString, kinds);
    SaveAsOptionsDlg dialog(linked, user);
    dialog.show();
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Salvar como"));
    QVERIFY(dialog.warningLbl->text().contains(QStringLiteral("possui referências a %1.</p>").arg(kinds)));
    QCOMPARE(dialog.linkedChk->isVisible(), linked);
    QCOMPARE(dialog.userChk->isVisible(), user);
    QVERIFY(!dialog.linkedChk->isChecked() && !dialog.userChk->isChecked());
    QVERIFY(!dialog.iconLbl->pixmap().isNull());
}

QTEST_MAIN(TstProjectDAO)
#include "tst_projectDAO.moc"
