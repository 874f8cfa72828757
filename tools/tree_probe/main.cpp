// Prints, renames in and shows the project tree of the test fixture project.
//   tree_probe --dump [--expand-all]        one line per item: kind | caption | tags | flags
//   tree_probe --rename PATH=NAME [--undo]  renames through the tree, prints the undo texts
//   tree_probe --gui [--expand PATH] [--select PATH,PATH] [--context-menu] [--screenshot FILE]
//              [--create-layer]             a few markers and layers, and "Criar..." on the selection
//              [--use-template] [--wizard-page 0-4]  the creation dialog shot with "Usar template"
//                                           checked, the curve wizard on that page
//              [--action TEXT]              that context-menu action instead of "Criar...", its
//                                           question answered Yes
//              [--with-values]              values on the numeric curves of W1::RUN1
//              [--drop-question PATHS --to GROUP]  the question of a drop, shown for real
//   tree_probe --make-demo FILE [--zone-data] [--dup-samples]  the fixture, with values, written as
//     an SQLite project (--dup-samples: some depths of W1::RUN1 repeat)
//                                           (with parameters for zone Z1 and a few markers)
//   tree_probe --project FILE OPERATIONS    on the file, in order: --answer yes|no, --expand yes|no,
//              --drop PATHS --to GROUP [--copy], --dump-group GROUP, --group PATHS, --ungroup PATH,
//              --remove PATHS, --undo, --undo-texts, --save
// Paths join captions with "::"; a path that names no top-level folder starts under "Poços".

#include "applicationBody.h"
#include "commandLineOptions.h"
#include "createCurveGroupDlg.h"
#include "createCurvesDlg.h"
#include "invalidateSamplesDlg.h"
#include "mergeCurvesDlg.h"
#include "pdmData.h"
#include "scriptedCurveDefWidget.h"
#include "scriptedSymbolsTableModel.h"
#include "dataActionDialogs.h"
#include "pdmSemanticManager.h"
#include "semanticRows.h"
#include "ui_createCurveGroup.h"
#include "mainDlg.h"
#include "pdmfmAppFolders.h"
#include "pdmLayerManager.h"
#include "pdmMarkerManager.h"
#include "pdmuUndoManager.h"
#include "projectManager.h"
#include "projectTree.h"
#include "projectTreeContextMenus.h"
#include "projectTreeDock.h"
#include "projectTreeFixture.h"
#include "projectTreeItem.h"
#include "projectTreeModel.h"
#include "treeProbeProject.h"
#include "zornaTestUnits.h"

#include <QAbstractButton>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QMenu>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QUndoCommand>

#include <clocale>
#include <cmath>
#include <cstdio>

namespace {
QModelIndex probeFind(QAbstractItemModel *model, const QString &path)
{
    QStringList parts = path.split(QStringLiteral("::"));
    bool topLevel = false;
    for (int row = 0; row < model->rowCount(); ++row)
        topLevel = topLevel || model->index(row, 0).data().toString() == parts.first();
    if (!topLevel)
        parts.prepend(QStringLiteral("Poços"));
    return projectTreeFixturePath(model, parts.join(QStringLiteral("::")), QStringLiteral("::"));
}

void probeDump(ProjectTreeModel *model, const QModelIndex &parent, int depth, bool expandAll, QTextStream &out)
{
    // Without --expand-all only the folders: nothing below them is loaded.
    if (parent.isValid() && !expandAll)
        return;
    for (int row = 0; row < model->rowCount(parent); ++row) {
        const QModelIndex index = model->index(row, 0, parent);
        ProjectTreeItem *item = model->getItem(index);
        QStringList tags = item->tags().values();
        tags.sort();
        out << QString(depth * 2, QLatin1Char(' ')) << dataItemTypeName(item->itemType()) << " | " << item->text() << " | "
            << tags.join(QLatin1Char(',')) << " | " << QString::number(int(item->flags()), 16) << '\n';
        probeDump(model, index, depth + 1, expandAll, out);
    }
}

QString probeArg(const QStringList &args, const QString &name)
{
    const int i = int(args.indexOf(name));
    return i >= 0 && i + 1 < args.size() ? args.at(i + 1) : QString();
}
}

namespace {
// Answers the semantic chooser with the semantic of a tag (the wizard's lithology page).
class ProbeSemanticAnswer : public DataActionDialogs
{
public:
    PdmSharedSemantic answer;
    bool selectSemantic(PdmSemanticManager *, SemanticRows *rows, int, bool) override
    {
        for (int i = 0; i < rows->count(); ++i)
            rows->semantics[i] = answer;
        return true;
    }
};

void probeShowPage(const QStringList &args)
{
    QWidget *modal = QApplication::activeModalWidget();
    // The action's own question first, answered Yes; then the dialog it opens.
    if (auto *box = qobject_cast<QMessageBox *>(modal)) {
        if (QAbstractButton *yes = box->button(QMessageBox::Yes)) {
            QTimer::singleShot(300, [args]() { probeShowPage(args); });
            yes->click();
        }
        return;
    }
    if (auto *invalidate = qobject_cast<InvalidateSamplesDlg *>(modal)) {
        // New limits, then Ok: the log is what is shot.
        invalidate->newRadio()->setChecked(true);
        invalidate->minEdit()->setText(QStringLiteral("40"));
        invalidate->maxEdit()->setText(QStringLiteral("120"));
        invalidate->unitCombo()->setEditText(QStringLiteral("gAPI"));
        QTimer::singleShot(0, invalidate, &InvalidateSamplesDlg::okRequested);
        return;
    }
    if (auto *merge = qobject_cast<MergeCurvesDlg *>(modal)) {
        merge->newGroupEdit()->setText(QStringLiteral("RUN1_unido"));
        return;
    }
    if (auto *groupDlg = qobject_cast<CreateCurveGroupDlg *>(modal)) {
        if (args.contains(QStringLiteral("--use-template")))
            groupDlg->form()->templateChk->setChecked(true);
        return;
    }
    auto *wizard = qobject_cast<CreateCurvesDlg *>(modal);
    const QString page = probeArg(args, QStringLiteral("--wizard-page"));
    if (!wizard || page.isEmpty() || page == QLatin1String("0"))
        return;
    wizard->nameEdit()->setText(QStringLiteral("NOVA"));
    if (page == QLatin1String("2"))
        wizard->typeCombo()->setCurrentIndex(CreateCurvesDlg::MultipleKind);
    if (page == QLatin1String("4")) {
        // Through page 1 to the equation, with an equation and its symbols.
        wizard->typeCombo()->setCurrentIndex(CreateCurvesDlg::ScriptedKind);
        wizard->next();
        wizard->next();
        if (ScriptedCurveDefWidget *editor = wizard->equationWidget()) {
            editor->editor()->setPlainText(QStringLiteral("A * math.exp(B*z)"));
            editor->controler()->changeEquation();
            ScriptedSymbolsTableModel *model = editor->model();
            for (const char *name : {"A", "B", "z"}) {
                model->appendSymbol();
                model->setData(model->index(model->rowCount() - 1, 0), QLatin1String(name), Qt::EditRole);
            }
            model->setData(model->index(0, 3), 2.0, Qt::EditRole);
            editor->checkSymbols();
        }
        return;
    }
    if (page == QLatin1String("3")) {
        static ProbeSemanticAnswer answer;
        answer.answer = PdmSharedSemantic(new PdmSemantic(QStringLiteral("Litologia externa"), PdmSemantic::Text,
                                                          QStringLiteral("lithologyexternaldata"), false, false, 1,
                                                          PdmId()));
        DataActionDialogs::setInstance(&answer);
        wizard->typeCombo()->setCurrentIndex(CreateCurvesDlg::TextKind);
        wizard->openSemanticDlg();
        DataActionDialogs::setInstance(nullptr);
    }
    wizard->next();
}
} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    const QStringList args = app.arguments();
    QTextStream out(stdout);
    QString error;
    if (!zornaTestInitUnits(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    if (args.contains(QStringLiteral("--make-demo")) || args.contains(QStringLiteral("--project")))
        return treeProbeProjectMain(args);
    if (args.contains(QStringLiteral("--dump"))) {
        auto fixture = buildProjectTreeFixture(false);
        ProjectTreeModel model(fixture->project.get(), nullptr, nullptr, nullptr, false);
        probeDump(&model, QModelIndex(), 0, args.contains(QStringLiteral("--expand-all")), out);
        return 0;
    }
    if (args.contains(QStringLiteral("--rename"))) {
        auto fixture = buildProjectTreeFixture(false);
        ProjectTreeModel model(fixture->project.get(), nullptr, nullptr, nullptr, false);
        const QString spec = probeArg(args, QStringLiteral("--rename"));
        const int eq = int(spec.indexOf(QLatin1Char('=')));
        const QModelIndex index = probeFind(&model, spec.left(eq));
        if (eq < 0 || !index.isValid()) {
            std::fprintf(stderr, "no such item: %s\n", qPrintable(spec));
            return 2;
        }
        const bool renamed = model.setData(index, spec.mid(eq + 1), Qt::EditRole);
        PdmuUndoStack *stack = PdmuUndoManager::instance()->undoStack();
        out << (renamed ? "renamed" : "refused") << '\n';
        for (int i = 0; i < stack->count(); ++i)
            out << stack->command(i)->text() << '\n';
        if (args.contains(QStringLiteral("--undo")))
            stack->undo();
        out << index.data().toString() << '\n';
        out.flush();
        PdmuUndoManager::instance()->clear();
        return 0;
    }
    if (!args.contains(QStringLiteral("--gui"))) {
        std::fprintf(stderr, "usage: tree_probe --dump [--expand-all] | --rename PATH=NAME [--undo] | --gui ...\n");
        return 2;
    }
    QTemporaryDir settings;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
    QCoreApplication::setOrganizationName(QStringLiteral("Xelvo Sistemas"));
    QCoreApplication::setApplicationName(QStringLiteral("Zorna"));
    PdmfmAppFolders folders(QCoreApplication::applicationDirPath());
    ApplicationBody::registerFileKinds(&folders);
    const CommandLineOptions options({QStringLiteral("zorna")});
    setupUserConfiguration(&folders, options);
    auto fixture = buildProjectTreeFixture(false, &folders);
    if (args.contains(QStringLiteral("--with-values"))) {
        // Values on every numeric curve of W1::RUN1, one per row of its index.
        const int rows = fixture->run1->index()->numValues();
        for (const PdmSharedCurve &curve : fixture->run1->curveList()) {
            if (auto numeric = pdmCast<PdmNumericCurve>(curve)) {
                QVector<double> values(rows);
                for (int i = 0; i < rows; ++i)
                    values[i] = 80.0 + 60.0 * std::sin(0.01 * i);
                numeric->dataHandle().data()->vector()->setData(values);
            }
        }
    }
    const bool createLayer = args.contains(QStringLiteral("--create-layer"));
    if (createLayer) {
        PdmMarkerManager *markers = fixture->project->markerManager();
        QString message;
        if (!markers->setupComponent(fixture->root, fixture->dm, nullptr, &message)) {
            std::fprintf(stderr, "%s\n", qPrintable(message));
            return 1;
        }
        QStringList keys{QString(), QString(), QString()};
        markers->createMarkers({QStringLiteral("Topo Macaé"), QStringLiteral("Topo Namorado"),
                                QStringLiteral("Base do sal")},
                               fixture->w1, {1200.0, 1350.0, 1600.0}, Unit(QStringLiteral("m")), 4,
                               QStringLiteral("Formações"), {}, &keys);
        bool created = false;
        markers->layerManager()->createLayer(QStringLiteral("Macaé"), QStringLiteral("Unidades"), QString(), {},
                                             QString(), &created, true);
    }
    ProjectManager manager(&folders);
    MainDlg window(&manager, &folders, QString(), true, false, false);
    window.resize(1280, 800);
    window.show();
    ProjectTreeDock *dock = window.projectTreeDock();
    dock->setProject(fixture->project.get());
    ProjectTree *tree = dock->tree();
    for (const QString &path : probeArg(args, QStringLiteral("--expand")).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QModelIndex index = probeFind(tree->model(), path);
        for (QModelIndex p = index; p.isValid(); p = p.parent())
            tree->expand(p);
    }
    const QStringList selected = probeArg(args, QStringLiteral("--select")).split(QLatin1Char(','), Qt::SkipEmptyParts);
    for (const QString &path : selected) {
        const QModelIndex index = probeFind(tree->model(), path);
        tree->selectionModel()->select(index, QItemSelectionModel::Select);
        tree->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
    }
    const QString shot = probeArg(args, QStringLiteral("--screenshot"));
    const QString dropped = probeArg(args, QStringLiteral("--drop-question"));
    QTimer::singleShot(1500, [&]() {
        if (!dropped.isEmpty()) {
            // The question of a drop, as the user sees it; shot while open, then answered No.
            QTimer::singleShot(1000, [&]() {
                if (!shot.isEmpty())
                    QGuiApplication::primaryScreen()->grabWindow(0).save(shot);
                if (auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                    box->reject();
                QTimer::singleShot(100, &app, &QCoreApplication::quit);
            });
            QList<PdmId> ids;
            for (const QString &path : dropped.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                ProjectTreeItem *item = dock->tree()->model() ? static_cast<ProjectTreeModel *>(tree->model())->getItem(
                                                                    probeFind(tree->model(), path))
                                                              : nullptr;
                if (item && item->pdmObject())
                    ids << item->pdmObject()->id();
            }
            ProjectTreeItem *target =
                static_cast<ProjectTreeModel *>(tree->model())->getItem(probeFind(tree->model(), probeArg(args, QStringLiteral("--to"))));
            tree->dropItems(ids, ProjectTree::CurvesDrag, target, true);
            return;
        }
        const QString actionText = probeArg(args, QStringLiteral("--action"));
        if ((createLayer || !actionText.isEmpty()) && !selected.isEmpty()) {
            // "Criar..." from the context menu of the selection; the dialog is shot while open.
            const QRect rect = tree->visualRect(tree->selectionModel()->currentIndex());
            QTimer::singleShot(500, [&]() {
                QMenu *menu = dock->contextMenus()->contextMenu();
                QAction *create = nullptr;
                for (QAction *action : menu ? menu->actions() : QList<QAction *>()) {
                    if (!create && action->isVisible()
                        && action->text() == (actionText.isEmpty() ? QStringLiteral("Criar...") : actionText))
                        create = action;
                }
                if (menu)
                    menu->close();
                QTimer::singleShot(1200, [&]() {
                    if (!shot.isEmpty())
                        QGuiApplication::primaryScreen()->grabWindow(0).save(shot);
                    if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget()))
                        dialog->reject();
                    QTimer::singleShot(100, &app, &QCoreApplication::quit);
                });
                // The dialog's state of the shot, set once it is open.
                QTimer::singleShot(700, [&]() { probeShowPage(args); });
                if (create)
                    QTimer::singleShot(0, create, &QAction::trigger);
            });
            dock->showContextMenu(rect.center());
            return;
        }
        if (args.contains(QStringLiteral("--context-menu")) && !selected.isEmpty()) {
            const QRect rect = tree->visualRect(tree->selectionModel()->currentIndex());
            QTimer::singleShot(800, [&]() {
                if (!shot.isEmpty())
                    QGuiApplication::primaryScreen()->grabWindow(0).save(shot);
                if (QMenu *menu = dock->contextMenus()->contextMenu())
                    menu->close();
                QTimer::singleShot(100, &app, &QCoreApplication::quit);
            });
            dock->showContextMenu(rect.center());
            return;
        }
        if (!shot.isEmpty())
            QGuiApplication::primaryScreen()->grabWindow(0).save(shot);
        app.quit();
    });
    const int code = app.exec();
    dock->setProject(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    PdmuUndoManager::instance()->clear();
    return code;
}
