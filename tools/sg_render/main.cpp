// sg_render --scene NAME --out FILE.png: renders one of the toolkit's named scenes at 96 dpi.
#include "sgRenderScenes.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    // Off screen unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders a toolkit scene to a PNG file."));
    parser.addHelpOption();
    const QCommandLineOption scene(QStringLiteral("scene"), QStringLiteral("Scene: %1.")
                                       .arg(SgRenderScenes::names().join(QStringLiteral(", "))),
                                   QStringLiteral("name"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("PNG file to write."),
                                 QStringLiteral("file"));
    parser.addOption(scene);
    parser.addOption(out);
    parser.process(app);
    if (!parser.isSet(scene) || !parser.isSet(out)) {
        std::fprintf(stderr, "sg_render: --scene and --out are required\n");
        return 2;
    }
    QImage image;
    QString message;
    if (!SgRenderScenes::render(parser.value(scene), &image, &message)) {
        std::fprintf(stderr, "sg_render: %s\n", qPrintable(message));
        return 1;
    }
    if (!image.save(parser.value(out), "PNG")) {
        std::fprintf(stderr, "sg_render: cannot write %s\n", qPrintable(parser.value(out)));
        return 1;
    }
    return 0;
}
