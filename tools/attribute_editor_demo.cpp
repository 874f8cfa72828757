// The attribute editor over up to three wells' attribute groups: merged rows, a grey partial
// row, "(valores diferentes)" cells and the type icons of the row headers.
//   attribute_editor_demo [--groups N] [--legend] [--grab out.png]

#include "zornaTestUnits.h"
#include "attributeEditorWidget.h"

#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "unitManager.h"

#include <QApplication>
#include <QDateTime>
#include <QScreen>
#include <QTableWidget>
#include <QTextStream>
#include <QTimer>

#include <cstdio>

// Builds up to three attribute groups in memory and shows them side by side in one editor, with
// data chosen so that rows agree, differ or exist in some wells only. The units are loaded first,
// then the semantics, the groups and their attributes, and the editor is made last from the
// finished lists. It runs until the window is closed, or saves a picture and quits.
int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    int groupCount = 3;
    bool legend = false;
    QString grab;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        // Text that is no number converts to 0 and so becomes 1; a 7 becomes 3.
        if (args.at(i) == QLatin1String("--groups") && i + 1 < args.size())
            groupCount = qBound(1, args.at(++i).toInt(), 3);
        else if (args.at(i) == QLatin1String("--legend"))
            legend = true;
        else if (args.at(i) == QLatin1String("--grab") && i + 1 < args.size())
            grab = args.at(++i);
    }
    QString error;
    // Has to succeed before the attributes are made, because they are given units such as "m".
    if (!zornaTestInitUnits(&error)) {
        std::fprintf(stderr, "units: %s\n", qPrintable(error));
        return 1;
    }
    PdmDataManager dm;
    const PdmSharedSemantic depth = dm.addSemantic(
        new PdmSemantic(QStringLiteral("Profundidade"), PdmSemantic::Number, QStringLiteral("depth"), false, true, 0, PdmId()));
    const PdmSharedSemantic date = dm.addSemantic(
        new PdmSemantic(QStringLiteral("Data de perfuração"), PdmSemantic::Date, QStringLiteral("spud"), false, true, 0, PdmId()));
    const PdmSharedSemantic field = dm.addSemantic(
        new PdmSemantic(QStringLiteral("Campo"), PdmSemantic::Text, QStringLiteral("field"), false, true, 0, PdmId()));
    QList<PdmSharedAttributeGroup> groups;
    QStringList labels;
    auto add = [&](int group, const QString &name, const QVariant &value, const QString &unit,
                   const PdmSharedSemantic &semantic, const QString &description) {
        // Drops values for wells that were not asked for, so the calls below can name wells 0 to 2
        // freely and groups[group] stays in range.
        if (group >= groupCount)
            return;
        PdmSharedAttribute attribute = dm.createShared(new PdmAttribute(name, value, Unit(unit)));
        attribute->setSemantic(semantic);
        attribute->setDescription(description);
        groups[group]->addAttribute(attribute);
    };
    // The groups must exist before the first call of add, which indexes the list; labels gets one
    // entry per group in the same order.
    for (int i = 0; i < groupCount; ++i) {
        groups.append(dm.createShared(new PdmAttributeGroup(QStringLiteral("Poço %1").arg(i + 1))));
        labels.append(QStringLiteral("7-BUZ-%1-RJS").arg(i + 1));
    }
    // Field name and water depth are equal in every well, while the final depth differs: 5200,
    // 5350 and 5500 m.
    for (int i = 0; i < 3; ++i) {
        add(i, QStringLiteral("Campo"), QStringLiteral("Búzios"), QString(), field, QStringLiteral("Campo produtor"));
        add(i, QStringLiteral("Profundidade final"), 5200.0 + 150.0 * i, QStringLiteral("m"), depth,
            QStringLiteral("Profundidade medida"));
        add(i, QStringLiteral("Lâmina d'água"), 2010.0, QStringLiteral("m"), depth, QString());
    }
    // Wells 0 and 1 share this value and well 2 has none, so with three groups the row is partial.
    add(0, QStringLiteral("Início da perfuração"), QDateTime(QDate(2019, 3, 4), QTime(8, 0)), QString(), date,
        QStringLiteral("Data"));
    add(1, QStringLiteral("Início da perfuração"), QDateTime(QDate(2019, 3, 4), QTime(8, 0)), QString(), date,
        QStringLiteral("Data"));
    // Only the third well has this one, and its semantic is null.
    add(2, QStringLiteral("Operadora"), QStringLiteral("Petro"), QString(), PdmSharedSemantic(), QString());
    // Same attribute name in two wells, but with different values and different semantics, text
    // against date.
    add(0, QStringLiteral("Classificação"), QStringLiteral("Desenvolvimento"), QString(), field, QString());
    add(1, QStringLiteral("Classificação"), QStringLiteral("1"), QString(), date, QString());

    AttributeEditorWidget editor(&dm, nullptr, QString(), nullptr, groups, labels, QSet<QString>());
    editor.setWindowTitle(QStringLiteral("Atributos"));
    editor.resize(760, 420);
    editor.table()->setColumnWidth(0, 170);
    editor.table()->setColumnWidth(1, 150);
    editor.table()->setColumnWidth(3, 150);
    editor.move(10, 10);
    editor.show();
    if (legend)
        editor.showLegend();
    if (grab.isEmpty())
        return app.exec();
    // The timer can fire only once exec() runs, and the half second gives the window time to
    // paint. Capturing by reference works because main's variables outlive the event loop.
    QTimer::singleShot(500, [&]() {
        editor.grab().save(grab);
        app.quit();
    });
    return app.exec();
}
