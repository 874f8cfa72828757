// The display organiser: a page of 16 displays built from a page template against the same 16
// widgets, each in a plain frame 2 pixels round it as the organiser frames a display, in plain
// splitters (the floor, measured in the same run, in turn with the page); 100 splits and
// removals; a 150 x 150 thumbnail of a 1280 x 800 page. The template's page and the floor's are
// compared: the same 16 widgets in 4 columns of 4, each in a frame of its own, 2 pixels in
// (exit 1 on a difference).
#include "benchCallgrind.h"
#include "benchOutputB.h"
#include "benchTiming.h"

#include "displayOrgManager.h"
#include "displayOrgPage.h"
#include "displayOrgTypeInterface.h"

#include <QApplication>
#include <QFrame>
#include <QSplitter>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdio>
#include <memory>

namespace {
class BenchKind : public DisplayOrgTypeInterface
{
public:
    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &, const QVariantList &,
                            const QVariantMap &) override
    {
        auto *widget = new QWidget(parent);
        widget->setProperty("className", typeName);
        widget->setProperty("solo", typeName);
        widget->setProperty("shared", typeName);
        widget->setProperty("tip", typeName);
        return widget;
    }
};

const char *benchConfig()
{
    return R"(
displayTypeList = { { type = "A", class = "Bench", shortTitle = "A", title = "A", description = "a", image = "a.png" },
  { type = "DefaultDisplay", class = "DisplayOrgDefaultWidget", shortTitle = "D", title = "D", description = "d", image = "d.png" } }
local function column() return { type = "VSPLITTER", { type = "A" }, { type = "A" }, { type = "A" }, { type = "A" } } end
templateList = { { type = "Sixteen", shortTitle = "16", title = "16", description = "16", image = "s.png",
  structure = { type = "HSPLITTER", column(), column(), column(), column() } } }
)";
}

void flush()
{
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}

double ms(qint64 ns)
{
    return double(ns) / 1e6;
}

// The arrangement of a page's displays: "widgets columns rows frames inset" of the display
// widgets made: the frames that hold one display each, and the insets of the displays in them.
QString benchArrangement(QWidget *page)
{
    QSet<int> xs, ys, insets;
    QSet<QWidget *> frames;
    int count = 0;
    for (QWidget *widget : page->findChildren<QWidget *>()) {
        // The display widgets themselves, not the frames that take their title properties.
        if (widget->metaObject() != &QWidget::staticMetaObject
            || widget->property("className").toString() != QLatin1String("A"))
            continue;
        ++count;
        const QPoint at = widget->mapTo(page, QPoint(0, 0));
        xs.insert(at.x() / 40);
        ys.insert(at.y() / 40);
        if (auto *frame = qobject_cast<QFrame *>(widget->parentWidget())) {
            frames.insert(frame);
            insets.insert(widget->x());
            insets.insert(widget->y());
            insets.insert(frame->width() - widget->geometry().right() - 1);
            insets.insert(frame->height() - widget->geometry().bottom() - 1);
        }
    }
    QStringList inset;
    for (int i : insets)
        inset << QString::number(i);
    return QStringLiteral("%1 %2 %3 %4 %5").arg(count).arg(xs.size()).arg(ys.size()).arg(frames.size()).arg(inset.join(QLatin1Char(',')));
}
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    DisplayOrgManager manager;
    BenchKind kind;
    manager.registerType(QStringLiteral("Bench"), &kind);
    QString error;
    manager.loadTemplates(QStringList(), error);
    if (!manager.registry()->loadTemplateText(QByteArray(benchConfig()), QStringLiteral("bench"), &error)) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }

    const int rounds = 15;
    QString organiserShape, plainShape;
    auto organiserPage = [&]() {
        std::unique_ptr<DisplayOrgPage> page(manager.createPage(nullptr, nullptr));
        page->resize(1280, 800);
        page->applyTemplate(0, QList<QVariantList>());
        page->show();
        flush();
        organiserShape = benchArrangement(page.get());
    };
    auto plainPage = [&]() {
        auto page = std::make_unique<QWidget>();
        page->resize(1280, 800);
        auto *layout = new QVBoxLayout(page.get());
        auto *root = new QSplitter(Qt::Horizontal, page.get());
        for (int c = 0; c < 4; ++c) {
            auto *column = new QSplitter(Qt::Vertical, root);
            for (int r = 0; r < 4; ++r) {
                auto *frame = new QFrame(column);
                auto *inside = new QVBoxLayout(frame);
                inside->setContentsMargins(2, 2, 2, 2);
                inside->addWidget(kind.createInstance(frame, QStringLiteral("A"), {}, {}, {}));
                column->addWidget(frame);
            }
            root->addWidget(column);
        }
        layout->addWidget(root);
        page->show();
        flush();
        plainShape = benchArrangement(page.get());
    };
    BenchBestTimes organiserTimes, plainTimes;
    benchInTurn(rounds, &organiserTimes, organiserPage, &plainTimes, plainPage);
    benchCallgrindRatio("the page of 16 displays", organiserPage, plainPage);
    const qint64 organiser = organiserTimes.wallNs;
    const qint64 plain = plainTimes.wallNs;
    BenchOutputCheck check;
    benchTamper(organiserShape);
    check.expectEqual(organiserShape, plainShape, "the page's widgets, columns and rows against the floor's");
    check.expectEqual(plainShape, QStringLiteral("16 4 4 16 2"), "the floor's widgets, columns, rows, frames and inset");
    std::printf("page of 16 displays from a template: %.2f ms; the same widgets in plain frames and splitters: %.2f ms; ratio %.2f\n",
                ms(organiser), ms(plain), double(organiser) / double(plain));

    std::unique_ptr<DisplayOrgPage> single(manager.createPage(nullptr, nullptr));
    single->resize(1280, 800);
    single->setDisplay(nullptr, QStringLiteral("A"), -1, QVariantList());
    single->show();
    flush();
    const qint64 splits = benchBestOf(5, [&]() {
        for (int i = 0; i < 100; ++i) {
            single->splitSelectedDisplay(i % 2 ? Qt::Vertical : Qt::Horizontal, false, false);
            single->setSelectedDisplay(single->displays().last());
            single->removeSelectedDisplay();
            flush();
        }
    });
    std::printf("100 splits and removals: %.2f ms (%.3f ms each)\n", ms(splits), ms(splits) / 100.0);

    std::unique_ptr<DisplayOrgPage> big(manager.createPage(nullptr, nullptr));
    big->resize(1280, 800);
    big->applyTemplate(0, QList<QVariantList>());
    big->show();
    flush();
    QSize size;
    const qint64 pixmap = benchBestOf(rounds, [&]() { size = manager.pagePixmap(big.get(), 150, 150).size(); });
    std::printf("pagePixmap(150, 150) of a 1280 x 800 page of 16 displays: %.2f ms (%dx%d)\n", ms(pixmap), size.width(),
                size.height());
    return check.exitCode();
}
