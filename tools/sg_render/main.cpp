// sg_render --scene NAME --out FILE.png: renders one of the toolkit's named scenes at 96 dpi.
// sg_render SCRIPT.lua --out FILE.png [--size WxH]: renders the graphic a Lua script builds.
#include "sgRenderScenes.h"
#include "sgRenderScript.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>
#include <cstdlib>

int main(int argc, char **argv)
{
    // Off screen unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // The platform plugin is chosen while this is constructed, so the variable has to be set
    // before it.
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Renders a toolkit scene to a PNG file."));
    parser.addHelpOption();
    const QCommandLineOption scene(QStringLiteral("scene"), QStringLiteral("Scene: %1.")
                                       .arg(SgRenderScenes::names().join(QStringLiteral(", "))),
                                   QStringLiteral("name"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("PNG file to write."),
                                 QStringLiteral("file"));
    const QCommandLineOption size(QStringLiteral("size"), QStringLiteral("Canvas of a script in pixels (480x360)."),
                                  QStringLiteral("WxH"), QStringLiteral("480x360"));
    parser.addOption(scene);
    parser.addOption(out);
    parser.addOption(size);
    parser.addPositionalArgument(QStringLiteral("script"), QStringLiteral("Lua script that builds the graphic \"Graphic\"."),
                                 QStringLiteral("[script.lua]"));
    // Ends the program itself for --help and for an unknown option.
    parser.process(app);
    const QStringList scripts = parser.positionalArguments();
    // Equal flags mean that both or neither of the scene and the script were given; exactly one is
    // wanted.
    if (parser.isSet(scene) == !scripts.isEmpty() || scripts.size() > 1 || !parser.isSet(out)) {
        std::fprintf(stderr, "sg_render: give --out and either --scene or one script\n");
        // Bad usage exits with 2, a failed render or write with 1.
        return 2;
    }
    const QStringList extent = parser.value(size).split(QLatin1Char('x'));
    // Anything that is not two numbers becomes 0 and fails the range check: 640 has one part, and
    // in 640xabc the height reads as 0. The check also runs with --scene, where the size goes
    // unused.
    const int width = extent.size() == 2 ? extent[0].toInt() : 0;
    const int height = extent.size() == 2 ? extent[1].toInt() : 0;
    if (width < 1 || height < 1 || width > 10000 || height > 10000) {
        std::fprintf(stderr, "sg_render: --size wants WxH in pixels, each 1 to 10000\n");
        return 2;
    }
    QImage image;
    QString message;
    // Both branches fill the same image and message, so one check serves them; a script is
    // rendered by a temporary that lives until the statement ends.
    const bool rendered = scripts.isEmpty() ? SgRenderScenes::render(parser.value(scene), &image, &message)
                                            : SgRenderScript(width, height).render(scripts[0], &image, &message);
    if (!rendered) {
        std::fprintf(stderr, "sg_render: %s\n", qPrintable(message));
        return 1;
    }
    // The format is fixed to PNG whatever the file's extension.
    if (!image.save(parser.value(out), "PNG")) {
        std::fprintf(stderr, "sg_render: cannot write %s\n", qPrintable(parser.value(out)));
        return 1;
    }
    return 0;
}
