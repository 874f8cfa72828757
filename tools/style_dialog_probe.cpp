// Opens the dialog "Editar estilo" on a dashed red pen and a hatched brush, for screenshots:
// style_dialog_probe [--grab out.png] [--seconds N]. The style goes through its Lua text, as
// stored styles do.
#include "sgStyleEditionDlg.h"
#include "sgStyleText.h"

#include "sgBrush.h"
#include "sgPen.h"
#include "sgStyle.h"

#include <QApplication>
#include <QPixmap>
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
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--grab"))
            grab = args.at(i + 1);
        else if (args.at(i) == QLatin1String("--seconds"))
            seconds = args.at(i + 1).toInt();
    }

    auto *brush = new SgBrush(FS_DIAGCROSS, SgColor::blue, SgColor::yellow);
    brush->setTransparent(false);
    SgStyle style(new SgPen(SgColor::red, LS_DASHED, 2, PIXELS), brush, nullptr);
    const QString text = sgStyleToLua(&style, 255);
    QTextStream(stdout) << text << "\n";

    SgStyleEditionDlg dialog(text, false, true, true, false, nullptr);
    dialog.show();
    if (!grab.isEmpty()) {
        app.processEvents();
        return dialog.grab().save(grab) ? 0 : 1;
    }
    if (seconds > 0)
        QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    return app.exec();
}
