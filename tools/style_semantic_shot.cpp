// The style dialog on the curve GR of a semantic that gives its decimals and pen, or the semantic
// catalogue editor on a small catalogue (for screenshots):
// style_semantic_shot [--editor] [--tab N] [--legend] [--grab out.png] [--seconds N].
#include "pdmCurve.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmStyleDlg.h"
#include "pdmStyleSemanticManagerDlg.h"
#include "zornaTestUnits.h"

#include <QApplication>
#include <QDataStream>
#include <QLabel>
#include <QPen>
#include <QPixmap>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <clocale>
#include <memory>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    std::setlocale(LC_NUMERIC, "C");
    QString grab;
    int seconds = 0;
    int tab = 0;
    bool editor = false;
    bool legend = false;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--editor"))
            editor = true;
        else if (args.at(i) == QLatin1String("--legend"))
            legend = true;
        else if (i + 1 < args.size() && args.at(i) == QLatin1String("--grab"))
            grab = args.at(++i);
        else if (i + 1 < args.size() && args.at(i) == QLatin1String("--seconds"))
            seconds = args.at(++i).toInt();
        else if (i + 1 < args.size() && args.at(i) == QLatin1String("--tab"))
            tab = args.at(++i).toInt();
    }
    QString error;
    if (!zornaTestInitUnits(&error)) {
        QTextStream(stderr) << error << "\n";
        return 1;
    }
    PdmDataManager dm;
    const PdmSharedSemantic logdata =
        dm.addSemantic(new PdmSemantic(QStringLiteral("Perfis"), 0, QStringLiteral("logdata"), false, false, 1, PdmId()));
    auto *raw = new PdmSemantic(QStringLiteral("Raios gama"), 2, QStringLiteral("gr"), false, false, 1, PdmId());
    raw->setUnitCategory(QStringLiteral("gAPI"));
    raw->setDefaultUnit(Unit(QStringLiteral("gAPI")));
    raw->setMnemOptions({QStringLiteral("GR"), QStringLiteral("re{SGR.*}")});
    raw->addObjectAttribute(QStringLiteral("pdmSDimensionDigits"), 2);
    QByteArray pen;
    {
        QDataStream stream(&pen, QIODevice::WriteOnly);
        stream << QPen(QColor(0, 128, 0), 2);
    }
    raw->addObjectAttribute(QStringLiteral("pdmSStyleLinePen"), pen);
    const PdmSharedSemantic gr = dm.addSemantic(raw);
    gr->setFather(logdata, gr);
    const PdmSharedSemantic dt =
        dm.addSemantic(new PdmSemantic(QStringLiteral("Sônico"), 2, QStringLiteral("dt"), false, false, 1, PdmId()));
    dt->setFather(logdata, dt);
    dm.addSemantic(new PdmSemantic(QStringLiteral("Poço"), 1, QStringLiteral("poco"), false, false, 0, PdmId()));
    const auto curve = dm.createShared(new PdmNumericCurve(QStringLiteral("GR"), PdmId()));
    curve->setUnit(Unit(QStringLiteral("gAPI")));
    curve->setSemantic(gr);
    // The curve's own values: the logarithmic scale and manual limits.
    curve->addObjectAttribute(QStringLiteral("pdmSLimitsLog"), true);
    curve->addObjectAttribute(QStringLiteral("pdmSLimitsAuto"), false);
    curve->addObjectAttribute(QStringLiteral("pdmSLimitsFirst"), 0.0);
    curve->addObjectAttribute(QStringLiteral("pdmSLimitsLast"), 150.0);

    QTemporaryDir folder;
    std::unique_ptr<QDialog> dialog;
    if (editor) {
        auto *manager = new PdmStyleSemanticManagerDlg(&dm, folder.path());
        manager->tabWidget->setCurrentIndex(tab);
        dialog.reset(manager);
    } else {
        auto *style = new PdmStyleDlg(PdmSharedCurve(curve));
        style->styleTab->setCurrentIndex(tab);
        if (legend)
            style->legendBtn->click();
        dialog.reset(style);
    }
    dialog->show();
    if (!grab.isEmpty()) {
        QTimer::singleShot(300, [&] {
            dialog->grab().save(grab);
            app.quit();
        });
    } else if (seconds > 0) {
        QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    }
    return app.exec();
}
