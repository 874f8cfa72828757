#include <QSignalSpy>
#include <QTest>

#include <QDataStream>
#include <QDirIterator>
#include <QGuiApplication>
#include <QImage>
#include <QPixmapCache>
#include <QSet>
#include <QScreen>
#include <QStyle>
#include <QWidget>

#include "qtCachedIcon.h"
#include "qtDisplayPixmap.h"
#include "qtTriCheckBox.h"
#include "qtWindowGeometry.h"
#include "uniqueNameGenerator.h"

class TstQtSmallWidgets : public QObject
{
    Q_OBJECT

private slots:
    void uniqueNames_data();
    void uniqueNames();
    void triCheckBoxClicks();
    void patternPixmapKeyedBySize();
    void patternBrushWithoutPattern();
    void filePixmap_data();
    void filePixmap();
    void filePixmapKeyedBySizeAndFile();
    void iconReadOncePerFile();
    void configuredIconFromFileReadAgain();
    void messageBoxIcons_data();
    void messageBoxIcons();
    void windowGeometry_data();
    void windowGeometry();
};

void TstQtSmallWidgets::uniqueNames_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<QStringList>("used");
    QTest::addColumn<QStringList>("bases");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("numbers continue past taken ones")
        << " (%1)" << QStringList{"Poço", "Poço (1)"} << QStringList{"Poço", "Poço", "Outro"}
        << QStringList{"Poço (2)", "Poço (3)", "Outro"};
    QTest::newRow("free base, then numbered") << "_%1" << QStringList() << QStringList{"GR", "GR", "GR"}
                                              << QStringList{"GR", "GR_1", "GR_2"};
    QTest::newRow("numbered name taken later") << "_%1" << QStringList{"GR", "GR_2"}
                                               << QStringList{"GR", "GR_1", "GR"}
                                               << QStringList{"GR_1", "GR_1_1", "GR_3"};
    QTest::newRow("case counts") << " (%1)" << QStringList{"poço"} << QStringList{"Poço"} << QStringList{"Poço"};
    QTest::newRow("percent in base") << " (%1)" << QStringList{"100%"} << QStringList{"100%"}
                                     << QStringList{"100% (1)"};
    QTest::newRow("placeholder in base") << " (%1)" << QStringList{"Topo %1"} << QStringList{"Topo %1"}
                                         << QStringList{"Topo %1 (1)"};
}

void TstQtSmallWidgets::uniqueNames()
{
    QFETCH(QString, pattern);
    QFETCH(QStringList, used);
    QFETCH(QStringList, bases);
    QFETCH(QStringList, expected);
    UniqueNameGenerator generator(pattern, QSet<QString>(used.begin(), used.end()));
    QStringList names;
    for (const QString &base : bases)
        names << generator.nextName(base);
    QCOMPARE(names, expected);
}

void TstQtSmallWidgets::triCheckBoxClicks()
{
    QtTriCheckBox box;
    QVERIFY(box.isTristate());
    box.setCheckState(Qt::PartiallyChecked);
    QSignalSpy spy(&box, &QCheckBox::stateChanged);
    box.click();
    QCOMPARE(box.checkState(), Qt::Unchecked);
    box.click();
    QCOMPARE(box.checkState(), Qt::Checked);
    box.click();
    QCOMPARE(box.checkState(), Qt::Unchecked);
    QCOMPARE(spy.count(), 3);
}

void TstQtSmallWidgets::patternPixmapKeyedBySize()
{
    QPixmapCache::clear();
    const QPixmap small = qtDisplayPixmap(8, 8, Qt::white, Qt::red, Qt::Dense6Pattern);
    const QPixmap big = qtDisplayPixmap(32, 16, Qt::white, Qt::red, Qt::Dense6Pattern);
    QCOMPARE(small.size(), QSize(8, 8));
    QCOMPARE(big.size(), QSize(32, 16));
    // Asked again: the cached one.
    QCOMPARE(qtDisplayPixmap(8, 8, Qt::white, Qt::red, Qt::Dense6Pattern).cacheKey(), small.cacheKey());
    // Another colour is another pixmap.
    const QImage blue = qtDisplayPixmap(8, 8, Qt::blue, Qt::red, Qt::Dense6Pattern).toImage();
    QVERIFY(blue != small.toImage());
}

void TstQtSmallWidgets::patternBrushWithoutPattern()
{
    const QBrush brush = qtPatternBrush(QColor(10, 20, 30), Qt::black, Qt::NoBrush);
    const QImage texture = brush.texture().toImage();
    QCOMPARE(texture.size(), QSize(8, 8));
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x)
            QCOMPARE(QColor(texture.pixel(x, y)), QColor(10, 20, 30));
    }
}

void TstQtSmallWidgets::filePixmap_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QSize>("expected"); // null: a null pixmap

    QTest::newRow("scaled") << "img.png" << QSize(10, 5) << QSize(10, 5);
    QTest::newRow("null size gives the file") << "img.png" << QSize(0, 0) << QSize(40, 20);
    QTest::newRow("missing file") << "none.png" << QSize(10, 5) << QSize();
    QTest::newRow("empty name") << "" << QSize(10, 5) << QSize();
    QTest::newRow("not an image") << "text.png" << QSize(10, 5) << QSize();
}

void TstQtSmallWidgets::filePixmap()
{
    QFETCH(QString, name);
    QFETCH(QSize, size);
    QFETCH(QSize, expected);
    QTemporaryDir dir;
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::green);
    QVERIFY(image.save(dir.filePath("img.png")));
    QFile text(dir.filePath("text.png"));
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    const QString path = name.isEmpty() ? QString() : dir.filePath(name);
    const QPixmap pixmap = qtDisplayPixmap(path, size, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (!expected.isValid())
        QVERIFY(pixmap.isNull());
    else
        QCOMPARE(pixmap.size(), expected);
}

void TstQtSmallWidgets::filePixmapKeyedBySizeAndFile()
{
    QPixmapCache::clear();
    QTemporaryDir dir;
    const QString path = dir.filePath("img.png");
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::green);
    QVERIFY(image.save(path));
    const QPixmap a = qtDisplayPixmap(path, QSize(16, 16), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QPixmap b = qtDisplayPixmap(path, QSize(32, 32), Qt::IgnoreAspectRatio, Qt::FastTransformation);
    const QPixmap kept = qtDisplayPixmap(path, QSize(32, 32), Qt::KeepAspectRatio, Qt::FastTransformation);
    QCOMPARE(a.size(), QSize(16, 16));
    QCOMPARE(b.size(), QSize(32, 32));
    QCOMPARE(kept.size(), QSize(32, 16));
    QCOMPARE(qtDisplayPixmap(path, QSize(16, 16), Qt::IgnoreAspectRatio, Qt::FastTransformation).cacheKey(),
             a.cacheKey());
    // A rewritten file of another size is read again.
    QImage other(50, 50, QImage::Format_RGB32);
    other.fill(Qt::red);
    QVERIFY(other.save(path));
    QFile rewritten(path);
    QVERIFY(rewritten.open(QIODevice::ReadWrite));
    QVERIFY(rewritten.setFileTime(QDateTime::currentDateTime().addSecs(10), QFileDevice::FileModificationTime));
    rewritten.close();
    const QImage reread = qtDisplayPixmap(path, QSize(16, 16), Qt::IgnoreAspectRatio, Qt::FastTransformation).toImage();
    QCOMPARE(QColor(reread.pixel(3, 3)), QColor(Qt::red));
}

// A window's action icons are read once: a later window gets the same icon even when the file
// is gone, and another file gets its own.
void TstQtSmallWidgets::iconReadOncePerFile()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("icon.png");
    const QString other = dir.filePath("other.png");
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::green);
    QVERIFY(image.save(path));
    QVERIFY(image.scaled(8, 8).save(other));
    const QIcon first = qtCachedIcon(path);
    QCOMPARE(first.availableSizes(), (QList<QSize>{QSize(40, 20)}));
    QVERIFY(QFile::remove(path));
    const QIcon again = qtCachedIcon(path);
    QCOMPARE(again.cacheKey(), first.cacheKey());
    QCOMPARE(again.availableSizes(), (QList<QSize>{QSize(40, 20)}));
    QCOMPARE(qtCachedIcon(other).availableSizes(), (QList<QSize>{QSize(8, 8)}));
}

// A configuration may name a file on disk, which may change while the program runs: read again
// at each call; the program's own resources are read once.
void TstQtSmallWidgets::configuredIconFromFileReadAgain()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("tipo.png");
    QImage image(40, 20, QImage::Format_RGB32);
    image.fill(Qt::green);
    QVERIFY(image.save(path));
    QCOMPARE(qtConfiguredIcon(path).availableSizes(), (QList<QSize>{QSize(40, 20)}));
    QVERIFY(image.scaled(8, 8).save(path));
    QCOMPARE(qtConfiguredIcon(path).availableSizes(), (QList<QSize>{QSize(8, 8)}));
    QString resource;
    for (QDirIterator it(QStringLiteral(":/"), {QStringLiteral("*.png")}, QDir::Files, QDirIterator::Subdirectories);
         it.hasNext() && resource.isEmpty();)
        resource = it.next();
    QVERIFY2(!resource.isEmpty(), "no image among the process's resources");
    const QIcon first = qtConfiguredIcon(resource);
    QVERIFY(!first.availableSizes().isEmpty());
    QCOMPARE(qtConfiguredIcon(resource).cacheKey(), first.cacheKey());
}

void TstQtSmallWidgets::messageBoxIcons_data()
{
    QTest::addColumn<int>("icon");
    QTest::addColumn<bool>("null");
    QTest::newRow("information") << int(QMessageBox::Information) << false;
    QTest::newRow("warning") << int(QMessageBox::Warning) << false;
    QTest::newRow("critical") << int(QMessageBox::Critical) << false;
    QTest::newRow("question") << int(QMessageBox::Question) << false;
    QTest::newRow("no icon") << int(QMessageBox::NoIcon) << true;
}

void TstQtSmallWidgets::messageBoxIcons()
{
    QFETCH(int, icon);
    QFETCH(bool, null);
    const QPixmap pixmap = qtMessageBoxIcon(QMessageBox::Icon(icon));
    QCOMPARE(pixmap.isNull(), null);
    if (!null) {
        const int edge = QApplication::style()->pixelMetric(QStyle::PM_MessageBoxIconSize);
        // Never larger than the metric (a style icon is not scaled up).
        QVERIFY(pixmap.width() > 0 && pixmap.width() <= qRound(edge * pixmap.devicePixelRatio()));
    }
}

void TstQtSmallWidgets::windowGeometry_data()
{
    QTest::addColumn<int>("screenWidth"); // written in the saved bytes; 0: as saved
    QTest::addColumn<int>("version");     // written in the saved bytes; 0: as saved
    QTest::addColumn<bool>("restored");
    QTest::newRow("this screen") << 0 << 0 << true;
    QTest::newRow("a screen of two thirds") << -2 << 0 << true;
    QTest::newRow("a screen one and a half as wide") << -3 << 0 << true;
    QTest::newRow("a later format") << -2 << 4 << false;
}

// A geometry saved on a screen of another width is placed back as saved; bytes of another
// format are refused.
void TstQtSmallWidgets::windowGeometry()
{
    QFETCH(int, screenWidth);
    QFETCH(int, version);
    QFETCH(bool, restored);
    QWidget saved;
    saved.setGeometry(40, 50, 300, 200);
    saved.show();
    QVERIFY(QTest::qWaitForWindowExposed(&saved));
    QByteArray bytes = saved.saveGeometry();
    QDataStream out(&bytes, QIODevice::ReadWrite);
    const int width = QGuiApplication::primaryScreen()->geometry().width();
    if (version) {
        out.device()->seek(4);
        out << quint16(version);
    }
    if (screenWidth) {
        out.device()->seek(46);
        out << qint32(screenWidth == -2 ? width * 2 / 3 : width * 3 / 2);
    }
    QWidget window;
    QCOMPARE(qtRestoreWindowGeometry(&window, bytes), restored);
    if (restored)
        QCOMPARE(window.geometry(), saved.geometry());
    QVERIFY(!qtRestoreWindowGeometry(&window, QByteArray("not a geometry")));
    QVERIFY(!qtRestoreWindowGeometry(nullptr, bytes));
}

QTEST_MAIN(TstQtSmallWidgets)
#include "tst_qtSmallWidgets.moc"
