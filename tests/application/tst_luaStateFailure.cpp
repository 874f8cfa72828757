#include <QTest>

#include <QByteArray>
#include <QMap>
#include <QTemporaryDir>

#include <memory>

#include "displayOrgRegistry.h"
#include "importUtils.h"
#include "luaEnv.h"
#include "pdmDataManager.h"
#include "pdmSemanticManager.h"
#include "projectManager.h"
#include "sgColorGradient.h"
#include "sgReadStyleText.h"
#include "sgStyle.h"
#include "templateHeaderReader.h"

namespace {

lua_State *noState(lua_Alloc, void *)
{
    return nullptr;
}

// The readers that make a Lua state for a file or a text.
enum Caller {
    SemanticCatalogue,
    DisplayTemplates,
    StyleText,
    GradientText,
    ImportAttributes,
    ProjectFile,
    TemplateHeader
};

// Runs the caller with a file (or text) it would read and gives its error text.
QString runCaller(Caller caller, const QString &folder)
{
    const QString file = folder + QStringLiteral("/input.lua");
    QString error;
    switch (caller) {
    case SemanticCatalogue: {
        std::unique_ptr<PdmDataManager> manager(PdmSemanticManager::createTempManager(file, &error));
        if (manager)
            return QString();
        break;
    }
    case DisplayTemplates: {
        DisplayOrgRegistry registry;
        if (registry.loadTemplateText(QByteArrayLiteral("templateList = {}"), QStringLiteral("=test"), &error))
            return QString();
        break;
    }
    case StyleText: {
        std::unique_ptr<SgStyle> style(sgReadStyleText(QStringLiteral("return SgStyle()"), &error));
        if (style)
            return QString();
        break;
    }
    case GradientText: {
        std::unique_ptr<SgColorGradient> gradient(
            sgReadGradientText(QStringLiteral("return SgColorGradient()"), &error));
        if (gradient)
            return QString();
        break;
    }
    case ImportAttributes: {
        ImportUtils::setWarningSink([&error](const QString &, const QString &text) { error = text; });
        ImportUtils::getTypicalWellAttrSet(folder, true);
        ImportUtils::setWarningSink(ImportUtils::WarningSink());
        break;
    }
    case ProjectFile: {
        ProjectManager manager(nullptr);
        QMap<QString, QString> parameters;
        if (manager.loadProjectFile(file, parameters, error))
            return QString();
        break;
    }
    case TemplateHeader: {
        TemplateHeaderReader::Header header;
        if (TemplateHeaderReader::readText(QByteArrayLiteral("return {}, {}"), QStringLiteral("t"), &header, &error))
            return QString();
        break;
    }
    }
    return error.isEmpty() ? QStringLiteral("(no error text)") : error;
}

} // namespace

class TstLuaStateFailure : public QObject
{
    Q_OBJECT

private slots:
    void cleanup() { LuaEnv::setStateFactory(nullptr); }
    void reported_data();
    void reported();
};

void TstLuaStateFailure::reported_data()
{
    QTest::addColumn<int>("caller");
    QTest::addColumn<QString>("expected");
    const QString memory = LuaEnv::outOfMemoryText();
    QTest::newRow("semantic catalogue") << int(SemanticCatalogue) << memory;
    QTest::newRow("display templates") << int(DisplayTemplates) << memory;
    QTest::newRow("style text") << int(StyleText) << memory;
    QTest::newRow("gradient text") << int(GradientText) << memory;
    QTest::newRow("import attributes") << int(ImportAttributes) << memory;
    QTest::newRow("project file") << int(ProjectFile) << memory;
    QTest::newRow("template header") << int(TemplateHeader)
                                     << QCoreApplication::translate("TemplateHeaderReader",
                                                                    "Memória insuficiente para ler o template %1.")
                                            .arg(QStringLiteral("t"));
}

// A state that cannot be created is reported in the caller's error text; nothing is thrown.
void TstLuaStateFailure::reported()
{
    QFETCH(int, caller);
    QFETCH(QString, expected);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    LuaEnv::setStateFactory(noState);
    QString error;
    try {
        error = runCaller(Caller(caller), folder.path());
    } catch (const std::bad_alloc &) {
        QFAIL("std::bad_alloc left the caller");
    }
    QVERIFY2(error.contains(expected), qPrintable(error));
}

QTEST_MAIN(TstLuaStateFailure)
#include "tst_luaStateFailure.moc"
