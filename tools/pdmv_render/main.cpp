// pdmv_render: the synthetic well in a single-well display, written as a PNG (see CMakeLists.txt).
#include "pdmvRenderMenu.h"
#include "pdmvRenderToolBar.h"
#include "pdmvRenderWell.h"

#include "zornaTestUnits.h"

#include "pdmvInit.h"
#include "pdmvSaveImage.h"

#include <QApplication>
#include <QDir>
#include <QLocale>
#include <QTranslator>
#include <QFile>
#include <QStringList>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    PdmvRenderOptions options;
    QString out;
    int menuSeconds = 0;
    int toolBarSeconds = 0;
    QString toolBarMenu;
    QString saveImage;
    double widthMm = 0, heightMm = 0;
    int dpi = 300;
    const QStringList args = QApplication::arguments();
    // Every option takes a value: options and their values in pairs.
    for (int i = 1; i < args.size(); i += 2) {
        const QString &a = args.at(i);
        const QString next = i + 1 < args.size() ? args.at(i + 1) : QString();
        if (next.isEmpty() || next.startsWith(QLatin1String("--"))) {
            std::fprintf(stderr, "%s needs a value\n", qPrintable(a));
            return 2;
        }
        if (a == QLatin1String("--out")) {
            out = next;
        } else if (a == QLatin1String("--toolbar")) {
            toolBarSeconds = next.toInt();
        } else if (a == QLatin1String("--toolbar-menu")) {
            toolBarMenu = next;
        } else if (a == QLatin1String("--menu")) {
            menuSeconds = next.toInt();
        } else if (a == QLatin1String("--fixture")) {
            // The synthetic well of the tests is the only fixture.
            if (next != QLatin1String("synthetic-well")) {
                std::fprintf(stderr, "unknown fixture: %s\n", qPrintable(next));
                return 2;
            }
        } else if (a == QLatin1String("--tracks")) {
            // depth,log:GR,log:RHOB+NPHI: the depth track first, then the log tracks' curves.
            options.tracks.clear();
            for (const QString &track : next.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
                if (track == QLatin1String("depth"))
                    continue;
                if (!track.startsWith(QLatin1String("log:"))) {
                    std::fprintf(stderr, "unknown track: %s\n", qPrintable(track));
                    return 2;
                }
                options.tracks << track.mid(4).split(QLatin1Char('+'), Qt::SkipEmptyParts);
            }
        } else if (a == QLatin1String("--language")) {
            // The interface language: its translations beside the program, and its numbers.
            const QDir folder(QCoreApplication::applicationDirPath() + QStringLiteral("/translations"));
            for (const QString &name : folder.entryList({QStringLiteral("*_%1.qm").arg(next)}, QDir::Files)) {
                auto *translator = new QTranslator(&app);
                if (translator->load(folder.filePath(name)))
                    QCoreApplication::installTranslator(translator);
            }
            QLocale::setDefault(next.startsWith(QLatin1String("en")) ? QLocale(QLocale::English, QLocale::UnitedStates)
                                                                     : QLocale(QLocale::Portuguese, QLocale::Brazil));
        } else if (a == QLatin1String("--save-image")) {
            saveImage = next;
        } else if (a == QLatin1String("--mm")) {
            const QStringList wh = next.split(QLatin1Char('x'));
            widthMm = wh.size() == 2 ? wh.at(0).toDouble() : 0;
            heightMm = wh.size() == 2 ? wh.at(1).toDouble() : 0;
        } else if (a == QLatin1String("--dpi")) {
            dpi = next.toInt();
        } else if (a == QLatin1String("--size")) {
            const QStringList wh = next.split(QLatin1Char('x'));
            options.size = wh.size() == 2 ? QSize(wh.at(0).toInt(), wh.at(1).toInt()) : QSize();
        } else if (a == QLatin1String("--work-unit") || a == QLatin1String("--unit")) {
            options.unit = next;
        } else if (a == QLatin1String("--datum")) {
            options.datum = next.toInt();
        } else if (a == QLatin1String("--top")) {
            options.top = next.toDouble();
        } else if (a == QLatin1String("--bottom")) {
            options.bottom = next.toDouble();
        } else if (a == QLatin1String("--rename-well") || a == QLatin1String("--well")) {
            options.wellName = next;
        } else if (a == QLatin1String("--remove-curve")) {
            options.removeCurve = next;
        } else {
            std::fprintf(stderr, "unknown argument: %s\n", qPrintable(a));
            return 2;
        }
    }
    if (toolBarSeconds > 0) {
        QString error;
        if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
            std::fprintf(stderr, "start-up: %s\n", qPrintable(error));
            return 1;
        }
        return pdmvShowToolBar(toolBarSeconds, toolBarMenu);
    }
    if (menuSeconds > 0) {
        QString error;
        if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
            std::fprintf(stderr, "start-up: %s\n", qPrintable(error));
            return 1;
        }
        return pdmvShowTrackMenu(menuSeconds);
    }
    if (out.isEmpty() && !saveImage.isEmpty())
        out = QStringLiteral("/dev/null");
    if (out.isEmpty() || options.size.isEmpty()) {
        std::fprintf(stderr, "usage: pdmv_render --out FILE.png [--fixture synthetic-well] [--tracks depth,log:GR,..]"
                             " [--size WxH] [--work-unit m|ft] [--datum N] [--top A --bottom B]"
                             " [--remove-curve NAME] [--rename-well NAME] [--language en|pt_br]\n"
                             "       pdmv_render --save-image FILE --mm WxH --dpi N [display options]"
                             " (the display saved as the save-image dialog saves it)\n"
                             "       pdmv_render --menu SECONDS (a window with the track menu open)\n");
        return 2;
    }
    QString error;
    if (!zornaTestInitUnits(&error) || !PdmvInit(QStringLiteral(ZORNA_CONFIG_DIR), &error)) {
        std::fprintf(stderr, "start-up: %s\n", qPrintable(error));
        return 1;
    }
    bool saved = true;
    QString saveMessage;
    if (!saveImage.isEmpty()) {
        options.afterRender = [&](PdmvGraphic *host) {
            pdmvSaveImage dialog(host, nullptr);
            saved = dialog.saveTo(saveImage, widthMm, heightMm, dpi, &saveMessage);
        };
    }
    PdmvRenderResult result;
    if (!pdmvRenderWell(options, &result, &error)) {
        std::fprintf(stderr, "render: %s\n", qPrintable(error));
        return 1;
    }
    if (!saveImage.isEmpty()) {
        if (!saved) {
            std::fprintf(stderr, "save-image: %s\n", qPrintable(saveMessage));
            return 1;
        }
        return 0;
    }
    if (!result.image.save(out)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(out));
        return 1;
    }
    return 0;
}
