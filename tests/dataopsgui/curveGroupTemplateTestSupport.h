#ifndef CURVEGROUPTEMPLATETESTSUPPORT_H
#define CURVEGROUPTEMPLATETESTSUPPORT_H

// What the template tests share: the shape of a curve group as text and the application
// folders with the kind "CurveGroupTemplate" in a temporary folder (needs a settings sandbox).

#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmfmAppFolders.h"

#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

// "index|name|kind|unit|semantic|description", then per curve
// "name|type|description|semantic" and its unit and NA (numeric, scripted), NA text (text) or
// "name:unit:na" per dimension.
inline QStringList curveGroupShape(const PdmSharedCurveGroup &group)
{
    const PdmSharedIndex index = group->index();
    QString unit;
    if (auto numeric = pdmCast<PdmNumericIndex>(index))
        unit = numeric->unit().symbol();
    QStringList lines{QStringLiteral("index|%1|%2|%3|%4|%5")
                          .arg(index->name())
                          .arg(index->kind())
                          .arg(unit, index->semantic() ? index->semantic()->tag() : QString(), index->description())};
    const auto naText = [](bool hasNa, double value) {
        return hasNa ? QString::number(value, 'g', 17) : QStringLiteral("-");
    };
    for (const PdmSharedCurve &curve : group->curves()) {
        QString line = QStringLiteral("%1|%2|%3|%4").arg(curve->name()).arg(curve->type()).arg(
            curve->description(), curve->semantic() ? curve->semantic()->tag() : QString());
        if (auto numeric = pdmCast<PdmNumericCurve>(curve))
            line += QStringLiteral("|%1|%2").arg(numeric->unit().symbol(), naText(numeric->hasNa(), numeric->naValue()));
        if (auto scripted = pdmCast<PdmScriptedNumericCurve>(curve))
            line += QStringLiteral("|%1|%2").arg(scripted->unit().symbol(),
                                                 naText(scripted->hasNa(), scripted->naValue()));
        if (auto text = curve.dynamicCast<PdmTextCurve>())
            line += QStringLiteral("|%1").arg(text->hasNa() ? text->naValue() : QStringLiteral("-"));
        if (auto multiple = pdmCast<PdmMultipleNumericCurve>(curve)) {
            for (int d = 0; d < multiple->dimensions(); ++d)
                line += QStringLiteral("|%1:%2:%3").arg(multiple->dimName(d), multiple->unit(d).symbol(),
                                                        naText(multiple->hasNa(d), multiple->naValue(d)));
        }
        lines << line;
    }
    return lines;
}

// Folders over dir: the user folder dir/user, the program's dir/app, the configuration folder
// configDir; null with the message when they cannot be set up.
inline std::unique_ptr<PdmfmAppFolders> curveGroupTemplateFolders(const QTemporaryDir &dir, const QString &configDir,
                                                                  QString *message)
{
    QSettings().setValue(QStringLiteral("userPath"), dir.filePath(QStringLiteral("user")));
    QSettings().setValue(QStringLiteral("createUserDir"), true);
    auto folders = std::make_unique<PdmfmAppFolders>(dir.filePath(QStringLiteral("app")));
    if (!folders->findConfigDir(configDir, *message))
        return nullptr;
    folders->registerFileType(QStringLiteral("CurveGroupTemplate"), QStringLiteral("Template de grupo de curvas"),
                              QStringLiteral("Templates"), QString(), PdmfmAppFolders::ProjectLocation, QString());
    if (!folders->setupUserDir({}, *message))
        return nullptr;
    return folders;
}

#endif
