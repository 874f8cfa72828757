// The marker type tree in depth-order mode over a small catalogue: wells W1 and W2 list the tops
// of "Formações" in different orders, so the conflicting pair shows in red with its tool tip.
//   marker_tree_demo [--grab out.png]   (with --grab: the window saved as PNG, then quit)

#include "markerCatalogueFixture.h"
#include "markerStyleTextEvaluator.h"
#include "pdmMarkerTreeModel.h"
#include "pdmMarkerTreeProxy.h"

#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QString error;
    if (!zornaTestInitUnits(&error)) {
        qWarning("%s", qPrintable(error));
        return 1;
    }
    MarkerTestProject p;
    MarkerStyleTextEvaluator evaluator;
    PdmStyleTextEvaluator::install(&evaluator);
    const QString formation = QString::fromUtf8("Formações");
    // W1: Topo Macaé, Topo Namorado, Topo Quissamã; W2 swaps Namorado and Quissamã.
    p.marker(QString::fromUtf8("Topo Macaé"), formation, 1000.0, 1500.0);
    p.marker(QStringLiteral("Topo Namorado"), formation, 1100.0, 1700.0);
    p.marker(QString::fromUtf8("Topo Quissamã"), formation, 1200.0, 1600.0);
    p.marker(QStringLiteral("Base do sal"), formation, 1300.0, 1800.0);
    p.marker(QStringLiteral("Discordância"), QStringLiteral("Superfícies"), 1050.0, 1550.0);
    p.marker(QStringLiteral("Sem profundidade"), formation, qQNaN());

    PdmMarkerTreeModel model(p.markers.get(), true);
    PdmMarkerTreeProxy proxy(p.markers.get());
    proxy.setSourceModel(&model);
    proxy.setDepthOrdering(true);

    QWidget window;
    window.setWindowTitle(QStringLiteral("Tipos de marcadores (ordem de profundidade)"));
    auto *layout = new QVBoxLayout(&window);
    auto *view = new QTreeView(&window);
    view->setModel(&proxy);
    view->setIconSize(model.iconSize());
    view->header()->hide();
    view->expandAll();
    layout->addWidget(view);
    // The tool tip of the first conflicting row, as the view would show it on hover.
    QString tip;
    for (int t = 0; t < proxy.rowCount() && tip.isEmpty(); ++t) {
        const QModelIndex type = proxy.index(t, 0);
        for (int r = 0; r < proxy.rowCount(type) && tip.isEmpty(); ++r)
            tip = proxy.index(r, 0, type).data(Qt::ToolTipRole).toString();
    }
    auto *tipLabel = new QLabel(tip, &window);
    tipLabel->setWordWrap(true);
    tipLabel->setStyleSheet(QStringLiteral("background: #ffffdc; border: 1px solid #999; padding: 4px;"));
    layout->addWidget(tipLabel);
    window.resize(520, 320);
    window.show();

    const QStringList args = app.arguments();
    const int grab = int(args.indexOf(QStringLiteral("--grab")));
    if (grab >= 0 && grab + 1 < args.size()) {
        const QString out = args.at(grab + 1);
        QTimer::singleShot(300, [&window, out]() {
            window.grab().save(out);
            QApplication::quit();
        });
    }
    const int code = app.exec();
    PdmStyleTextEvaluator::install(nullptr);
    return code;
}
