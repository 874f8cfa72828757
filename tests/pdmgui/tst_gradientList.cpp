#include "pdmxuGradientListManager.h"

#include "pdmDataManager.h"
#include "pdmProject.h"
#include "sgColorGradient.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

// The saved colour gradients: the project's storage, the reading of texts from outside, the
// previews and the combo boxes of the pickers.
class TstGradientList : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void defaultsOnly();
    void savesInProject();
    void reopenedInSavingOrder();
    void badEntriesSkipped_data();
    void badEntriesSkipped();
    void withoutProjectNotSaved();
    void nameRoundTrips_data();
    void nameRoundTrips();
    void alphaRoundTrips_data();
    void alphaRoundTrips();
    void hostileTexts_data();
    void hostileTexts();
    void chunkGradientsAreFresh();
    void redefinedClassDoesNotLast();
    void previewBands();
    void comboOfPreviews();

private:
    void openProject();
    static SgColorGradient *make(const char *name, std::initializer_list<SgColor> colors);

    std::unique_ptr<PdmDataManager> m_dm;
    PdmSharedProject m_project;
};

SgColorGradient *TstGradientList::make(const char *name, std::initializer_list<SgColor> colors)
{
    auto *gradient = new SgColorGradient(name);
    for (const SgColor &c : colors)
        gradient->addColor(c);
    return gradient;
}

void TstGradientList::openProject()
{
    m_dm.reset(new PdmDataManager);
    m_project = m_dm->createShared(new PdmProject());
    PdmxuGradientListManager::instance()->setProject(m_project, m_dm.get());
}

void TstGradientList::init()
{
    openProject();
}

void TstGradientList::cleanup()
{
    PdmxuGradientListManager::instance()->setProject(PdmSharedProject(), nullptr);
    m_project.reset();
    m_dm.reset();
}

void TstGradientList::defaultsOnly()
{
    const PdmxuGradientListManager *list = PdmxuGradientListManager::instance();
    QCOMPARE(list->count(), 2);
    QCOMPARE(list->gradient(0), SgColorGradient::defaultGradient());
    QCOMPARE(list->gradient(1), SgColorGradient::defaultSequence());
    QVERIFY(!m_project->hasObjectAttribute(QStringLiteral("GrandientIndexList")));
}

void TstGradientList::savesInProject()
{
    PdmxuGradientListManager *list = PdmxuGradientListManager::instance();
    QSignalSpy added(list, &PdmxuGradientListManager::gradientAdded);
    SgColorGradient *first = make("gradient_2", {SgColor(255, 0, 0), SgColor(0, 0, 255)});
    list->addGradient(first);
    list->addGradient(make("gradient_3", {SgColor(1, 2, 3), SgColor(4, 5, 6)}));
    list->addGradient(make("gradient_4", {SgColor(7, 8, 9), SgColor(10, 11, 12), SgColor(13, 14, 15)}));
    // Given again, or one of the toolkit's: nothing is taken or saved twice.
    list->addGradient(first);
    list->addGradient(SgColorGradient::defaultGradient());
    QCOMPARE(added.count(), 3);
    QCOMPARE(list->count(), 5);
    QCOMPARE(list->gradient(2), first);
    QCOMPARE(m_project->objectAttribute(QStringLiteral("GrandientIndexList")).toString(), QStringLiteral("1;2;3;"));
    for (int n = 1; n <= 3; ++n) {
        const PdmSharedBaseObject group = m_project->objectAttributeGroup(QStringLiteral("SavedGradient%1").arg(n));
        QVERIFY(group);
        QCOMPARE(group->objectAttribute(QStringLiteral("gradient")).toString(),
                 gradientToLuaScript(list->gradient(n + 1), 255));
    }
    // The exact line of a saved gradient: a fixed identifier and the name as a string.
    QCOMPARE(m_project->objectAttributeGroup(QStringLiteral("SavedGradient1"))
                 ->objectAttribute(QStringLiteral("gradient"))
                 .toString(),
             QStringLiteral("local gradient = SgColorGradient:new(\"gradient_2\") gradient:addColor(255, 0, 0) "
                            "gradient:addColor(0, 0, 255) return gradient, 255"));
}

void TstGradientList::reopenedInSavingOrder()
{
    PdmxuGradientListManager *list = PdmxuGradientListManager::instance();
    list->addGradient(make("a", {SgColor(255, 0, 0), SgColor(0, 0, 255)}));
    list->addGradient(make("b", {SgColor(0, 255, 0), SgColor(9, 9, 9), SgColor(1, 1, 1)}));
    list->setProject(PdmSharedProject(), nullptr);
    QCOMPARE(list->count(), 2);
    list->setProject(m_project, m_dm.get());
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->gradient(2)->name(), std::string("a"));
    QCOMPARE(list->gradient(3)->name(), std::string("b"));
    QCOMPARE(list->gradient(3)->numColors(), 3);
    QVERIFY(list->gradient(3)->colorAt(1) == SgColor(9, 9, 9));
    // Numbers are never reused: the next save is 3.
    list->addGradient(make("c", {SgColor(3, 3, 3), SgColor(4, 4, 4)}));
    QCOMPARE(m_project->objectAttribute(QStringLiteral("GrandientIndexList")).toString(), QStringLiteral("1;2;3;"));
}

void TstGradientList::badEntriesSkipped_data()
{
    QTest::addColumn<QString>("numbers");
    QTest::addColumn<QString>("text2");
    QTest::addColumn<bool>("group2");
    QTest::newRow("missing group") << QStringLiteral("1;2;3;") << QString() << false;
    QTest::newRow("group without text") << QStringLiteral("1;2;3;") << QString() << true;
    QTest::newRow("failing text") << QStringLiteral("1;2;3;") << QStringLiteral("error('x')") << true;
    QTest::newRow("not a gradient") << QStringLiteral("1;2;3;") << QStringLiteral("return 42") << true;
    QTest::newRow("part not a number") << QStringLiteral("1;x;3;") << QString() << false;
    QTest::newRow("no closing separator") << QStringLiteral("1;3") << QString() << false;
}

// Only the good gradients 1 and 3 load, in order, without a message.
void TstGradientList::badEntriesSkipped()
{
    QFETCH(QString, numbers);
    QFETCH(QString, text2);
    QFETCH(bool, group2);
    auto store = [this](int n, const QString &text) {
        const PdmSharedBaseObject group = m_dm->createShared(new PdmBaseObject());
        if (!text.isNull())
            group->addObjectAttribute(QStringLiteral("gradient"), text);
        m_project->addObjectAttributeGroup(QStringLiteral("SavedGradient%1").arg(n), PdmBaseObjectHandle(group));
    };
    const std::unique_ptr<SgColorGradient> one(make("um", {SgColor(1, 0, 0), SgColor(2, 0, 0)}));
    const std::unique_ptr<SgColorGradient> three(make("tres", {SgColor(3, 0, 0), SgColor(4, 0, 0)}));
    store(1, gradientToLuaScript(one.get(), 255));
    if (group2)
        store(2, text2);
    store(3, gradientToLuaScript(three.get(), 255));
    m_project->addObjectAttribute(QStringLiteral("GrandientIndexList"), numbers);
    PdmxuGradientListManager *list = PdmxuGradientListManager::instance();
    list->reload();
    QCOMPARE(list->count(), 4);
    QCOMPARE(list->gradient(2)->name(), std::string("um"));
    QCOMPARE(list->gradient(3)->name(), std::string("tres"));
}

void TstGradientList::withoutProjectNotSaved()
{
    PdmxuGradientListManager *list = PdmxuGradientListManager::instance();
    list->setProject(PdmSharedProject(), nullptr);
    list->addGradient(make("solto", {SgColor(1, 1, 1), SgColor(2, 2, 2)}));
    QCOMPARE(list->count(), 3);
    QVERIFY(!m_project->hasObjectAttribute(QStringLiteral("GrandientIndexList")));
    list->setProject(m_project, m_dm.get());
    QCOMPARE(list->count(), 2);
}

void TstGradientList::nameRoundTrips_data()
{
    QTest::addColumn<QByteArray>("name");
    QTest::newRow("identifier") << QByteArray("gradient_2");
    QTest::newRow("blank, quote and long bracket") << QByteArray("meu 'grad\" ]] --[[ x");
    QTest::newRow("code in the name") << QByteArray("') os.execute('touch pwned') --");
    QTest::newRow("accents") << QByteArray("açaí");
}

// A name never becomes code: saved and reloaded, it comes back as it was.
void TstGradientList::nameRoundTrips()
{
    QFETCH(QByteArray, name);
    PdmxuGradientListManager *list = PdmxuGradientListManager::instance();
    list->addGradient(make(name.constData(), {SgColor(5, 6, 7), SgColor(8, 9, 10)}));
    list->reload();
    QCOMPARE(list->count(), 3);
    QCOMPARE(QByteArray::fromStdString(list->gradient(2)->name()), name);
    QVERIFY(!QFileInfo::exists(QStringLiteral("pwned")));
}

void TstGradientList::alphaRoundTrips_data()
{
    QTest::addColumn<int>("alpha");
    for (int alpha : {0, 1, 128, 254, 255})
        QTest::newRow(qPrintable(QString::number(alpha))) << alpha;
}

void TstGradientList::alphaRoundTrips()
{
    QFETCH(int, alpha);
    const std::unique_ptr<SgColorGradient> gradient(make("g", {SgColor(1, 2, 3)}));
    int read = -1;
    const std::unique_ptr<SgColorGradient> back(gradientFromLuaScript(gradientToLuaScript(gradient.get(), alpha), &read));
    QVERIFY(back);
    QCOMPARE(read, alpha);
}

void TstGradientList::hostileTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("empty") << QString();
    QTest::newRow("system command") << QStringLiteral("os.execute('touch pwned')");
    QTest::newRow("file written") << QStringLiteral("io.open('pwned', 'w'):write('x')");
    QTest::newRow("endless loop") << QStringLiteral("while true do end");
    QTest::newRow("memory flood") << QStringLiteral("local t = {} while true do t[#t + 1] = string.rep('x', 1e6) end");
    QTest::newRow("toolkit's own gradient") << QStringLiteral("return defColorGradient, 255");
    QTest::newRow("toolkit's sequence") << QStringLiteral("return defColorSequence");
    QTest::newRow("a number") << QStringLiteral("return 42");
    QTest::newRow("deleted before return")
        << QStringLiteral("local g = SgColorGradient:new('x') g:delete() return g");
    QTest::newRow("failing after making") << QStringLiteral("local g = SgColorGradient:new('x') error('no')");
    QTest::newRow("bytecode") << QStringLiteral("\x1bLua");
}

// Texts from other people's projects: nothing runs outside, nothing hangs, nothing the toolkit
// owns comes back (the test program also runs under AddressSanitizer, which sees leaks).
void TstGradientList::hostileTexts()
{
    QFETCH(QString, text);
    QTemporaryDir dir;
    const QString previous = QDir::currentPath();
    QDir::setCurrent(dir.path());
    int alpha = -7;
    const std::unique_ptr<SgColorGradient> read(gradientFromLuaScript(text, &alpha));
    QDir::setCurrent(previous);
    QVERIFY(!read);
    QCOMPARE(alpha, -7);
    QVERIFY(!QFileInfo::exists(dir.filePath(QStringLiteral("pwned"))));
}

void TstGradientList::chunkGradientsAreFresh()
{
    const QString text = QStringLiteral("g = SgColorGradient:new('x') g:addColor(1, 2, 3) return g");
    const std::unique_ptr<SgColorGradient> a(gradientFromLuaScript(text));
    const std::unique_ptr<SgColorGradient> b(gradientFromLuaScript(text));
    QVERIFY(a && b);
    QVERIFY(a.get() != b.get());
    QVERIFY(!SgColorGradient::isDefault(a.get()));
    QCOMPARE(b->numColors(), 1);
}

void TstGradientList::redefinedClassDoesNotLast()
{
    const std::unique_ptr<SgColorGradient> bad(gradientFromLuaScript(
        QStringLiteral("SgColorGradient.new = function() return 42 end SgColorGradient = nil return 1")));
    QVERIFY(!bad);
    const std::unique_ptr<SgColorGradient> good(make("depois", {SgColor(1, 1, 1), SgColor(2, 2, 2)}));
    const std::unique_ptr<SgColorGradient> back(gradientFromLuaScript(gradientToLuaScript(good.get(), 255)));
    QVERIFY(back);
    QVERIFY(sameGradientColors(back.get(), good.get()));
}

// Five colours in 200 by 20: five sharp bands of 40 pixels.
void TstGradientList::previewBands()
{
    const std::unique_ptr<SgColorGradient> five(make(
        "cinco", {SgColor(255, 0, 0), SgColor(0, 255, 0), SgColor(0, 0, 255), SgColor(255, 255, 0), SgColor(0, 0, 0)}));
    QPixmap pixmap(200, 20);
    pixmap.fill(Qt::white);
    paintGradientPreview(five.get(), pixmap);
    QCOMPARE(pixmap.size(), QSize(200, 20));
    const QImage image = pixmap.toImage();
    for (int band = 0; band < 5; ++band) {
        const SgColor &c = five->colorAt(band);
        const QRgb expected = qRgb(c.r(), c.g(), c.b());
        for (int x : {band * 40, band * 40 + 20, band * 40 + 39}) {
            for (int y : {0, 19})
                QCOMPARE(image.pixel(x, y) & 0xffffff, expected & 0xffffff);
        }
    }
    // No colours: the pixmap is left as it was.
    const std::unique_ptr<SgColorGradient> none(make("nada", {}));
    QPixmap kept(10, 10);
    kept.fill(Qt::white);
    paintGradientPreview(none.get(), kept);
    QCOMPARE(kept.toImage().pixel(5, 5), qRgb(255, 255, 255));
}

void TstGradientList::comboOfPreviews()
{
    PdmxuGradientListManager *list = PdmxuGradientListManager::instance();
    list->addGradient(make("g", {SgColor(1, 1, 1), SgColor(2, 2, 2)}));
    QComboBox combo;
    combo.addItem(QStringLiteral("antigo"));
    fillGradientCombo(&combo, 2);
    QCOMPARE(combo.count(), 3);
    QCOMPARE(combo.iconSize(), QSize(200, 20));
    QCOMPARE(combo.itemText(2), QString());
    QVERIFY(!combo.itemData(2).isValid());
    QCOMPARE(gradientFromCombo(&combo), list->gradient(2));
    combo.setCurrentIndex(-1);
    QVERIFY(!gradientFromCombo(&combo));
}

QTEST_MAIN(TstGradientList)
#include "tst_gradientList.moc"
