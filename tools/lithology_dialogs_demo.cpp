// Shows one of the lithology dialogs on the configuration's catalogue (its table, mapping and
// patterns), for screenshots under a virtual display:
//   lithology_dialogs_demo manager 0|1|2 | pattern | mix | new
// "mix" shows the mixture with two lithologies of weight 0 (the pink "%" column).
#include "lithologyCreatorComposedDlg.h"
#include "lithologyCreatorDlg.h"
#include "lithologyManagerBase.h"
#include "lithologyManagerDlg.h"
#include "lithologyPatternDlg.h"
#include "lithologyTree.h"
#include "lithologyTreeModel.h"
#include "pdmInit.h"

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>

#include <cstdio>
#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    const QString which = args.value(1, QStringLiteral("manager"));
    const QString config = QStringLiteral(ZORNA_CONFIG_DIR);
    QString error;
    if (!PdmInit(config, nullptr, false, false, &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    LithologyManagerBase catalogue;
    catalogue.loadPatterns(config + QStringLiteral("/Patterns"),
                           LithologyManagerBase::locationText(LithologyManagerBase::projectLocation), error);
    if (!catalogue.loadTable(config + QStringLiteral("/lithologyProperties.lua"), error))
        std::fprintf(stderr, "%s\n", qPrintable(error));
    catalogue.loadMappingTable(config + QStringLiteral("/lithologyMapping.lua"), error);
    catalogue.treeModel()->rebuild();
    std::unique_ptr<QDialog> dialog;
    if (which == QLatin1String("manager")) {
        auto *manager = new LithologyManagerDlg(&catalogue);
        manager->optionsList()->setCurrentRow(args.value(2, QStringLiteral("0")).toInt());
        dialog.reset(manager);
    } else if (which == QLatin1String("pattern")) {
        dialog.reset(new LithologyPatternDlg(catalogue));
    } else if (which == QLatin1String("new")) {
        dialog.reset(new LithologyCreatorDlg(&catalogue));
    } else {
        auto *mix = new LithologyCreatorComposedDlg(&catalogue);
        for (int row : {0, 1}) {
            QAbstractItemModel *model = mix->tree()->model();
            const QModelIndex lithologies = model->index(0, 0);
            mix->tree()->selectionModel()->select(model->index(row, 0, lithologies), QItemSelectionModel::ClearAndSelect);
            mix->findChild<QPushButton *>(QStringLiteral("addLithoBtn"))->click();
        }
        dialog.reset(mix);
    }
    dialog->move(20, 20);
    dialog->show();
    return app.exec();
}
