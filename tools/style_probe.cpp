// Prints the 33 style attributes of a fixture curve of one semantic of a catalogue, with the
// value and the level each was found at; with --roundtrip it exports the catalogue with the
// style texts, reads it back and lists the style attributes that differ.
//
//   style_probe [--config DIR] [--catalogue FILE] [--tag TAG] [--context NAME] [--roundtrip]

#include "pdmCurve.h"
#include "pdmDataManager.h"
#include "pdmInit.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmStyle.h"
#include "pdmStyleObject.h"
#include "pdmStyleText.h"
#include "styleCatalogueDiff.h"

#include <QCommandLineParser>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QTemporaryDir>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

void probePrint(const QString &line)
{
    std::fputs(line.toUtf8().constData(), stdout);
    std::fputc('\n', stdout);
}

QString probeValueText(int attribute, const QVariant &value)
{
    if (!value.isValid())
        return QStringLiteral("(none)");
    if (value.metaType() == QMetaType::fromType<QByteArray>()) {
        PdmStyleUtils::StyleTextGen generator;
        QString text;
        if (generator.generate(PdmStyle::attributeKey(attribute), value, text))
            return text;
        return QStringLiteral("(%1 bytes)").arg(value.toByteArray().size());
    }
    if (value.metaType() == QMetaType::fromType<double>())
        return QString::number(value.toDouble(), 'g', 17);
    if (value.metaType() == QMetaType::fromType<QString>())
        return QLatin1Char('"') + value.toString() + QLatin1Char('"');
    return value.toString();
}

int probeRoundTrip(PdmDataManager *shipped)
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath(QStringLiteral("exported.lua"));
    QFile file(fileName);
    if (!dir.isValid() || !file.open(QIODevice::WriteOnly | QIODevice::Text)) {
        probePrint(QStringLiteral("cannot write %1").arg(fileName));
        return 2;
    }
    {
        QTextStream stream(&file);
        PdmStyleUtils::StyleTextGen generator;
        shipped->semanticManager()->exportSemantics(&stream, &generator);
    }
    file.close();
    QString error;
    const std::unique_ptr<PdmDataManager> read(PdmSemanticManager::createTempManager(fileName, &error));
    if (!read) {
        probePrint(QStringLiteral("the exported catalogue does not read back: %1").arg(error));
        return 1;
    }
    const QStringList lines = StyleCatalogueDiff::differences(shipped->semanticManager(), read->semanticManager());
    for (const QString &line : lines)
        probePrint(line);
    probePrint(QStringLiteral("%1 semantics, %2 differences")
                   .arg(read->semanticManager()->semanticMap().size())
                   .arg(lines.size()));
    return lines.isEmpty() ? 0 : 1;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption configOption(QStringLiteral("config"), QStringLiteral("Configuration folder."),
                                          QStringLiteral("dir"), QStringLiteral(ZORNA_CONFIG_DIR));
    const QCommandLineOption catalogueOption(QStringLiteral("catalogue"), QStringLiteral("Catalogue file."),
                                             QStringLiteral("file"));
    const QCommandLineOption tagOption(QStringLiteral("tag"), QStringLiteral("Semantic of the curve."),
                                       QStringLiteral("tag"), QStringLiteral("gammaray"));
    const QCommandLineOption contextOption(QStringLiteral("context"), QStringLiteral("Display context."),
                                           QStringLiteral("name"), QStringLiteral("D"));
    const QCommandLineOption roundTripOption(QStringLiteral("roundtrip"),
                                             QStringLiteral("Export, read back and compare the catalogue."));
    parser.addOptions({configOption, catalogueOption, tagOption, contextOption, roundTripOption});
    parser.process(app);

    static PdmStyleUtils::LuaEnvSetup setup;
    QString error;
    if (!PdmInit(parser.value(configOption), &setup, false, false, &error)) {
        probePrint(error);
        return 2;
    }
    const QString catalogue = parser.isSet(catalogueOption)
                                  ? parser.value(catalogueOption)
                                  : QDir(parser.value(configOption)).filePath(QStringLiteral("pdmSemantics.lua"));
    const std::unique_ptr<PdmDataManager> manager(PdmSemanticManager::createTempManager(catalogue, &error));
    if (!manager) {
        probePrint(error);
        return 2;
    }
    if (parser.isSet(roundTripOption))
        return probeRoundTrip(manager.get());

    const PdmSharedSemantic semantic = manager->semanticManager()->semanticByTag(parser.value(tagOption));
    if (!semantic) {
        probePrint(QStringLiteral("no semantic \"%1\" in %2").arg(parser.value(tagOption), catalogue));
        return 2;
    }
    // The fixture: a curve of the semantic with one value of its own and one saved in the
    // display context.
    const QSharedPointer<PdmNumericCurve> curve =
        manager->createShared(new PdmNumericCurve(QStringLiteral("GR"), PdmId()));
    curve->setSemantic(semantic);
    curve->addObjectAttribute(PdmStyle::attributeKey(PdmStyle::LimitsTitle), QStringLiteral("GR (fixture)"));
    const QString context = parser.value(contextOption);
    {
        PdmStyleObject<PdmNumericCurve> writer(curve, context, QString(), manager.get(), 1, false);
        writer.setIntAttribute(PdmStyle::StyleMarkSize, 3, PdmStyle::ContextLevel);
        writer.saveStyle(false);
    }

    PdmStyleObject<PdmNumericCurve> style(curve, context, QString(), manager.get(), 1, false);
    const QMetaEnum styles = QMetaEnum::fromType<PdmStyle::Style>();
    const QMetaEnum levels = QMetaEnum::fromType<PdmStyle::Level>();
    probePrint(QStringLiteral("curve GR of semantic %1 (%2), context %3")
                   .arg(semantic->tag(), semantic->name(), context));
    probePrint(QStringLiteral("%1  %2 %3 %4 %5")
                   .arg(QStringLiteral("No"), QStringLiteral("Attribute").leftJustified(20),
                        QStringLiteral("Key").leftJustified(24), QStringLiteral("Level").leftJustified(22),
                        QStringLiteral("Value")));
    for (int a = 0; a < PdmStyle::AttributeCount; ++a) {
        int level = -1;
        const QVariant value = style.indexedAttributeValue(PdmStyle::Style(a), &level, 0);
        probePrint(QStringLiteral("%1  %2 %3 %4 %5")
                       .arg(a, 2)
                       .arg(QString::fromLatin1(styles.valueToKey(a)).leftJustified(20),
                            PdmStyle::attributeKey(a).leftJustified(24),
                            QStringLiteral("%1 %2").arg(level).arg(QString::fromLatin1(levels.valueToKey(level))).leftJustified(22),
                            probeValueText(a, value)));
    }
    return 0;
}
