// The attribute editor at scale: building the table over 5 groups x 2,000 attributes against a
// plain QTableWidget filled with the same cells read from the same groups and merged by name;
// 2,000 rows' units edited, applied and pushed; the project properties dialog over 2,000 global
// attributes; unique names for 10,000 like names against the same names made by a plain loop
// over a set. Floors are measured in the same run; the editor's cells and the names are compared
// with the floor's, the applied units with the edit (exit 1 on a difference).

#include "benchOutputB.h"
#include "benchTiming.h"
#include "zornaTestUnits.h"

#include "attributeEditorRows.h"
#include "attributeEditorWidget.h"
#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "projectPropertiesDlg.h"
#include "uniqueNameGenerator.h"
#include "unitManager.h"

#include <QApplication>
#include <QSet>
#include <QTableWidget>

#include <cstdio>
#include <memory>

namespace {

constexpr int kGroups = 5;
constexpr int kAttributes = 2000;

// Each group holds the same 2,000 names, but the value is i + g: attribute 7 is 7 in the first
// group and 11 in the last. Every merged row therefore has differing values, with unit and
// description in common.
QList<PdmSharedAttributeGroup> makeGroups(PdmDataManager &dm)
{
    QList<PdmSharedAttributeGroup> groups;
    for (int g = 0; g < kGroups; ++g) {
        PdmSharedAttributeGroup group = dm.createShared(new PdmAttributeGroup(QStringLiteral("G%1").arg(g)));
        for (int i = 0; i < kAttributes; ++i) {
            // The number is padded to five digits, as in attr00007, so sorting by name gives the
            // numeric order and a row's position matches its attribute in both tables.
            PdmSharedAttribute a = dm.createShared(new PdmAttribute(QStringLiteral("attr%1").arg(i, 5, 10, QLatin1Char('0')),
                                                                    double(i + g), Unit(QStringLiteral("m"))));
            a->setDescription(QStringLiteral("descrição %1").arg(i));
            group->addAttribute(a);
        }
        groups.append(group);
    }
    return groups;
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// The texts of a table's cells, row by row.
QStringList benchCells(const QTableWidget &table)
{
    // A cell without an item adds an empty text instead of being skipped, so cell (r, c) stays at
    // index r * columns + c and two lists can be compared by position.
    QStringList cells;
    for (int r = 0; r < table.rowCount(); ++r)
        for (int c = 0; c < table.columnCount(); ++c)
            cells << (table.item(r, c) ? table.item(r, c)->text() : QString());
    return cells;
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QString error;
    // Comes before any part runs, because the attributes are created with the unit m and later
    // changed to ft.
    if (!zornaTestInitUnits(&error)) {
        std::fprintf(stderr, "units: %s\n", qPrintable(error));
        return 1;
    }
    const int rounds = 5;
    // One part by name ("editor", "apply", "dialog", "names"), e.g. under callgrind; all without.
    const QString only = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    // Names are matched exactly; an unknown one runs no part at all.
    auto runs = [&only](const char *part) { return only.isEmpty() || only == QLatin1String(part); };
    BenchOutputCheck check;
    if (runs("editor")) {
        PdmDataManager dm;
        const QList<PdmSharedAttributeGroup> groups = makeGroups(dm);
        // The measure and its floors alternate, so that a loaded moment weighs on all of them.
        BenchBestTimes editor;
        BenchBestTimes plain;
        BenchBestTimes rowsOnly;
        // Overwritten in each round, so the comparison below sees the cells of the last one.
        QStringList editorCells, plainCells;
        for (int round = 0; round < rounds; ++round) {
            // Building the widget, reading its cells and destroying it are all timed. The plain
            // table is read by the same function inside its own timing, so that cost weighs on
            // both sides.
            editor.take([&]() {
                AttributeEditorWidget widget(&dm, nullptr, QString(), nullptr, groups, QStringList(), QSet<QString>());
                editorCells = benchCells(*widget.table());
            });
            plain.take([&]() {
                // The groups' attributes merged by name: one value when every group has the same,
                // the "different values" text otherwise.
                QMap<QString, QList<PdmSharedAttribute>> byName;
                // After this each name has a list of five attributes, one per group, and the QMap
                // keeps the names sorted, which fixes the row order.
                for (const PdmSharedAttributeGroup &group : groups)
                    for (auto it = group->attributes().cbegin(); it != group->attributes().cend(); ++it)
                        byName[it.key()].append(it.value());
                QTableWidget table(0, 5);
                // The rows must exist before the items are set, since setItem needs a valid
                // position.
                table.setRowCount(int(byName.size()));
                int r = 0;
                for (auto it = byName.cbegin(); it != byName.cend(); ++it, ++r) {
                    // The list is never empty, because a name enters the map only together with an
                    // attribute. Unit and description are taken from this first one without
                    // comparing the others, which makeGroups gives the same.
                    const PdmSharedAttribute &first = it.value().first();
                    bool same = true;
                    for (const PdmSharedAttribute &a : it.value())
                        same = same && a->value() == first->value();
                    table.setItem(r, 0, new QTableWidgetItem(it.key()));
                    table.setItem(r, 1, new QTableWidgetItem(same ? first->value().toString()
                                                                  : QStringLiteral("(valores diferentes)")));
                    table.setItem(r, 2, new QTableWidgetItem(first->unit().symbol()));
                    // The fourth column is empty in the editor as well for these attributes; the
                    // item is still created so that the floor pays for a full row.
                    table.setItem(r, 3, new QTableWidgetItem(QString()));
                    table.setItem(r, 4, new QTableWidgetItem(first->description()));
                    table.setVerticalHeaderItem(r, new QTableWidgetItem(QString()));
                }
                plainCells = benchCells(table);
            });
            // Measures the merge of the groups alone, with no widget, to show how much of the
            // editor's time it takes.
            rowsOnly.take([&]() { AttributeEditorRows rows(&dm, groups, QStringList(), QSet<QString>()); });
        }
        std::printf("editor over %d groups x %d attributes: %.1f ms wall / %.1f ms cpu (of which the merged rows "
                    "%.1f / %.1f ms); plain table of the same cells: %.1f / %.1f ms; ratio %.2f wall, %.2f cpu\n",
                    kGroups, kAttributes, ms(editor.wallNs), ms(editor.cpuNs), ms(rowsOnly.wallNs), ms(rowsOnly.cpuNs),
                    ms(plain.wallNs), ms(plain.cpuNs), double(editor.wallNs) / double(plain.wallNs),
                    double(editor.cpuNs) / double(plain.cpuNs));
        if (!editorCells.isEmpty())
            benchTamper(editorCells[1]);
        // The loop below stops at the end of the shorter list, so the count, 2,000 x 5 = 10,000,
        // has to be checked separately.
        check.expect(editorCells.size() == kAttributes * 5, "the editor's cells");
        // Index i is row i / 5, column i % 5: cell 7 is the unit of row 1. The first difference
        // ends the loop, so one shift does not print thousands of lines.
        for (int i = 0; i < editorCells.size() && i < plainCells.size(); ++i)
            if (!check.expectEqual(editorCells.at(i), plainCells.at(i), "an editor cell against the floor's"))
                break;
    }
    if (runs("apply")) {
        // A negative time means not yet measured; the first round replaces it, and later rounds
        // only when they are faster.
        qint64 applyNs = -1;
        qint64 undoNs = -1;
        qint64 redoNs = -1;
        int commands = 0;
        for (int round = 0; round < 3; ++round) {
            // Groups, manager and rows are new in each round, since applying the edit changes the
            // units. The undo manager is declared after the data manager and so is destroyed
            // before it.
            PdmDataManager dm;
            const QList<PdmSharedAttributeGroup> groups = makeGroups(dm);
            PdmuUndoManager manager;
            AttributeEditorRows rows(&dm, groups, QStringList(), QSet<QString>());
            QList<int> all;
            for (int r = 0; r < rows.rowCount(); ++r)
                all.append(r);
            AttributeEditorEdit edit;
            // Only the unit is set in the edit, and it is given to all 2,000 rows at once.
            edit.unit = QStringLiteral("ft");
            QElapsedTimer timer;
            timer.start();
            rows.editRows(all, edit);
            auto *parent = new PdmuUndoCommand(QStringLiteral("Alteração de propriedades"));
            rows.apply(parent);
            // Read before the push, which hands the command over to the undo manager.
            commands = parent->childCount();
            manager.pushCommand(parent);
            // Covers the edit of the rows, the building of the commands and the push; the checks
            // further down are outside all three times.
            const qint64 applied = timer.nsecsElapsed();
            timer.restart();
            manager.undoStack()->undo();
            const qint64 undone = timer.nsecsElapsed();
            timer.restart();
            manager.undoStack()->redo();
            const qint64 redone = timer.nsecsElapsed();
            // One row stands for the attribute of that name in all five groups, so 2,000 edited
            // rows must leave 5 x 2,000 = 10,000 attributes in ft.
            int moved = 0;
            for (const PdmSharedAttributeGroup &group : groups)
                for (const PdmSharedAttribute &a : group->attributeList())
                    moved += a->unit().symbol() == QLatin1String("ft") ? 1 : 0;
            check.expect(moved == kGroups * kAttributes, "every unit edited after the redo");
            if (applyNs < 0 || applied < applyNs)
                applyNs = applied;
            if (undoNs < 0 || undone < undoNs)
                undoNs = undone;
            if (redoNs < 0 || redone < redoNs)
                redoNs = redone;
        }
        std::printf("%d unit edits applied and pushed (%d commands): %.1f ms; undo %.1f ms; redo %.1f ms\n", kAttributes,
                    commands, ms(applyNs), ms(undoNs), ms(redoNs));
    }
    if (runs("dialog")) {
        // Declared before the project, which is given its address, so it is still alive when the
        // project is destroyed.
        PdmfmAppFolders folders;
        Project project(&folders, nullptr);
        PdmSharedProject root = project.dataManager()->createShared(new PdmProject);
        root->setName(QStringLiteral("Bacia"));
        project.setProject(root);
        project.setGlobalParameters(QStringLiteral("Bacia"), QStringLiteral("Poços"));
        // The second check runs only if the first succeeds, so error holds the message of the one
        // that failed. Both come before the root's attribute group is used below.
        if (!project.checkOrigin(error) || !project.checkAttributeGroup(error)) {
            std::fprintf(stderr, "project: %s\n", qPrintable(error));
            return 1;
        }
        const PdmSharedAttributeGroup globals = root->attributeGroup().data();
        for (int i = 0; i < kAttributes; ++i)
            globals->addAttribute(project.dataManager()->createShared(
                new PdmAttribute(QStringLiteral("global%1").arg(i), QStringLiteral("valor %1").arg(i), Unit())));
        // Each round builds the dialog, loads the data and destroys the dialog without showing it.
        // This part only prints its time and compares nothing.
        const qint64 open = benchBestOf(rounds, [&]() {
            ProjectPropertiesDlg dialog(&project, ProjectStorageInfo());
            dialog.loadProjectData();
        });
        std::printf("project properties over %d global attributes opened: %.1f ms\n", kAttributes, ms(open));
    }
    if (runs("names")) {
        const int names = 10000;
        // The expected names, made without either of the timed methods: GR, then GR_2 to GR_10000,
        // which is 1 + 9,999 = 10,000 names.
        QStringList precomputed;
        precomputed.append(QStringLiteral("GR"));
        for (int i = 2; i <= names; ++i)
            precomputed.append(QStringLiteral("GR_%1").arg(i));
        BenchBestTimes unique;
        BenchBestTimes inserts;
        QStringList made, plainMade;
        // Fifteen rounds instead of five, as the best time of so short a measure needs more tries
        // to settle.
        for (int round = 0; round < 3 * rounds; ++round) {
            unique.take([&]() {
                made.clear();
                // A new generator over an empty set in each round, so the numbering starts again
                // at the bare GR.
                UniqueNameGenerator generator = UniqueNameGenerator::numbered(QSet<QString>());
                for (int i = 0; i < names; ++i)
                    made << generator.nextName(QStringLiteral("GR"));
            });
            // The floor: the base, then the base with the next free number, checked in a set.
            inserts.take([&]() {
                plainMade.clear();
                QSet<QString> set;
                // Kept across the names, so each name after the first needs just two lookups: GR
                // is taken, then the next number is free. Starting again from 2 for each name
                // would make the floor quadratic.
                int next = 2;
                for (int i = 0; i < names; ++i) {
                    QString name = QStringLiteral("GR");
                    while (set.contains(name))
                        name = QStringLiteral("GR_%1").arg(next++);
                    set.insert(name);
                    plainMade << name;
                }
            });
        }
        if (!made.isEmpty())
            benchTamper(made.last());
        // The floor's names are checked against the precomputed list too, so an error common to
        // both timed methods would not pass unnoticed.
        check.expect(made == plainMade && plainMade == precomputed, "unique names against the floor's");
        std::printf("unique names for %d like names: %.2f ms wall / %.2f ms cpu; the same names by a plain loop over a set: "
                    "%.2f / %.2f ms; ratio %.2f wall, %.2f cpu\n",
                    names, ms(unique.wallNs), ms(unique.cpuNs), ms(inserts.wallNs), ms(inserts.cpuNs),
                    double(unique.wallNs) / double(inserts.wallNs), double(unique.cpuNs) / double(inserts.cpuNs));
    }
    return check.exitCode();
}
