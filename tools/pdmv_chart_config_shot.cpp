// The test chart of the configuration tests (title, subtitle, plot area, two axes, grids) beside
// its configuration dialog "Configurar gráfico...", opened from the chart's action (for
// screenshots): pdmv_chart_config_shot [--page N] [--equal-limits] [--grab out.png]. With
// --equal-limits the x axis gets the manual limits 10 and 10 and "Ok" is pressed, which warns.
// Without --grab the windows stay open.
#include "pdmvTestChart.h"
#include "zornaTestUnits.h"

#include "pdmvDisplayConfigAction.h"
#include "pdmvDisplayConfigDlg.h"
#include "pdmvDisplayConfigWgt.h"
#include "pdmvInit.h"

#include <QAction>
#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QTimer>

#include <cstdio>

namespace {

// The value after an option, or an empty text.
QString chartShotOption(const QStringList &args, const char *name)
{
    const int at = int(args.indexOf(QLatin1String(name)));
    return at > 0 && at + 1 < args.size() ? args.at(at + 1) : QString();
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    const QStringList args = QApplication::arguments();
    const QString out = chartShotOption(args, "--grab");
    const int page = chartShotOption(args, "--page").toInt();
    QString error;
    PdmvTstChart chart;
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error) || !chart.build(&error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    chart.host.canvas.setWindowTitle(QStringLiteral("Gráfico de teste"));
    chart.host.canvas.resize(420, 460);
    chart.host.canvas.move(10, 10);
    chart.host.canvas.show();
    chart.host.graphic.relayout();
    QApplication::processEvents();
    chart.host.canvas.repaint();

    PdmvDisplayConfigDlg dialog(&chart.host.canvas, Qt::Window);
    QAction *action = createDisplayConfigAction(&dialog, SLOT(show()));
    dialog.setup({chart.newSet()}, {QStringLiteral("%name%"), QStringLiteral("%well%")},
                 {QStringLiteral("Nome da curva"), QStringLiteral("Nome do poço")}, false, true, true, true);
    dialog.configWidget()->setCurrentIndex(page);
    dialog.move(450, 10);
    QTimer::singleShot(300, action, &QAction::trigger);
    if (args.contains(QStringLiteral("--equal-limits"))) {
        QTimer::singleShot(700, [&] {
            PdmvDisplayConfigWgt *w = dialog.configWidget();
            w->setCurrentWidget(w->_axesTab);
            w->_axesLimitsManualRdb->setChecked(true);
            w->_axesLimitsFirstLed->setText(QStringLiteral("10"));
            w->_axesLimitsLastLed->setText(QStringLiteral("10"));
            dialog.okPressed();
        });
    }
    if (!out.isEmpty()) {
        QTimer::singleShot(1500, [&] {
            QApplication::primaryScreen()->grabWindow(0).save(out);
            QApplication::quit();
        });
    }
    return app.exec();
}
