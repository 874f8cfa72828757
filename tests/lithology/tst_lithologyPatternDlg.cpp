// The pattern dialog: adding, copying, renaming, removing and overwriting patterns per
// location, read-only "sistema" patterns, the size fields, loading image files, and the
// pattern delegate looking patterns up by name.
#include "lithologyCatalogueFixture.h"
#include "lithologyManagerBase.h"
#include "lithologyPatternDlg.h"
#include "lithologyPatternEditor.h"
#include "lithologyPatternModel.h"
#include "lithologyPromptRecorder.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <memory>

namespace {

// Gives the text form that LithologyPattern::setLocation() and location() work with, taken from
// the manager so that the tests repeat no wording of their own.
QString tstLocation(const char *location)
{
    return LithologyManagerBase::locationText(location);
}

// Finds a widget by object name and by class, so both must match what the dialog created; in a
// debug build a mismatch stops at the assertion.
template <typename T> T *tstChild(QWidget *dialog, const char *name)
{
    T *found = dialog->findChild<T *>(QLatin1String(name));
    Q_ASSERT(found);
    return found;
}

} // namespace

// The tests play the user: they write into the dialog's named widgets, call its slots directly and
// then read the catalogue, which the dialog changes in place. Each dialog is local to its test and
// so is gone before cleanup() frees the catalogue it refers to.
class TstLithologyPatternDlg : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void opensOnTheFirstPattern();
    void addsAreNumbered();
    void newPatternsLandByLocation_data();
    void newPatternsLandByLocation();
    void copyOnce();
    void systemPatternsAreReadOnly();
    void saveOverwritesAnotherPattern();
    void renameMayRepointLithologies_data();
    void renameMayRepointLithologies();
    void emptyNameIsRefused();
    void removeByTheNameField();
    void sizeFields_data();
    void sizeFields();
    void loadedImagesAreNamedWithoutExtension();
    void delegateSeesThePatternsOfNow();

private:
    std::unique_ptr<LithologyManagerBase> m_catalogue;
    // Records the titles and texts of the prompts and supplies the answers and file names they
    // would ask for, so no test waits for a user.
    std::unique_ptr<LithologyPromptRecorder> m_prompts;
};

void TstLithologyPatternDlg::init()
{
    m_prompts.reset(new LithologyPromptRecorder);
    m_catalogue.reset(new LithologyManagerBase());
    // The fixture brings the patterns "p", which is yellow, and "q". Lithology 1 uses "p", which
    // the rename test relies on.
    lithologyFillCatalogue(m_catalogue.get());
    auto *system = new LithologyPattern(QStringLiteral("sis"), false);
    // The location is what makes this pattern read-only in the dialog; with "p" and "q" it brings
    // the list to three rows.
    system->setLocation(tstLocation(LithologyManagerBase::systemLocation));
    QImage image(16, 16, QImage::Format_ARGB32);
    image.fill(Qt::darkGreen);
    system->setImage(image);
    m_catalogue->addPattern(system, true);
}

void TstLithologyPatternDlg::cleanup()
{
    m_catalogue.reset();
    m_prompts.reset();
}

void TstLithologyPatternDlg::opensOnTheFirstPattern()
{
    LithologyPatternDlg dialog(*m_catalogue);
    QCOMPARE(dialog.windowTitle(), QStringLiteral("Editor de padrões"));
    QCOMPARE(tstChild<QLineEdit>(&dialog, "patternNameLed")->text(), QStringLiteral("p"));
    QCOMPARE(dialog.editor()->zoomFactor(), 16);
    QCOMPARE(QColor(dialog.editor()->image().pixel(3, 3)), QColor(Qt::yellow));
    QCOMPARE(dialog.model()->rowCount(), 3);
}

void TstLithologyPatternDlg::addsAreNumbered()
{
    LithologyPatternDlg dialog(*m_catalogue);
    dialog.on_patternAddBtn_clicked();
    // The first call took the plain name, so the second one gets the suffix " 1", and the name
    // field moves on to the newest pattern.
    dialog.on_patternAddBtn_clicked();
    QVERIFY(m_catalogue->patterns().contains(QStringLiteral("pattern-name")));
    QVERIFY(m_catalogue->patterns().contains(QStringLiteral("pattern-name 1")));
    QCOMPARE(tstChild<QLineEdit>(&dialog, "patternNameLed")->text(), QStringLiteral("pattern-name 1"));
}

void TstLithologyPatternDlg::newPatternsLandByLocation_data()
{
    QTest::addColumn<int>("location");
    QTest::addColumn<QString>("landing");
    QTest::newRow("todos") << 0 << tstLocation(LithologyManagerBase::projectLocation);
    QTest::newRow("usuário") << 3 << tstLocation(LithologyManagerBase::userLocation);
}

void TstLithologyPatternDlg::newPatternsLandByLocation()
{
    QFETCH(int, location);
    QFETCH(QString, landing);
    LithologyPatternDlg dialog(*m_catalogue);
    tstChild<QComboBox>(&dialog, "locationCmb")->setCurrentIndex(location);
    dialog.on_patternAddBtn_clicked();
    QCOMPARE(m_catalogue->patterns().value(QStringLiteral("pattern-name"))->location(), landing);
    // Adding made the new pattern current, so the copy is taken from it, and its name and location
    // follow from that.
    dialog.on_patternCopyBtn_clicked();
    QCOMPARE(m_catalogue->patterns().value(QStringLiteral("pattern-name-copy"))->location(), landing);
}

void TstLithologyPatternDlg::copyOnce()
{
    LithologyPatternDlg dialog(*m_catalogue);
    dialog.on_patternCopyBtn_clicked();
    QVERIFY(m_catalogue->patterns().contains(QStringLiteral("p-copy")));
    const int count = int(m_catalogue->patterns().size());
    // Selects "p" again, because after the first copy the current pattern is no longer the
    // original. "p" sorts before "p-copy", so it is still in row 0.
    dialog.patternLstChanged(dialog.model()->index(0, 0));
    dialog.on_patternCopyBtn_clicked();
    // The name "p-copy" is taken, and unlike adding, copying does not number its names: the second
    // copy does nothing.
    QCOMPARE(int(m_catalogue->patterns().size()), count);
}

void TstLithologyPatternDlg::systemPatternsAreReadOnly()
{
    LithologyPatternDlg dialog(*m_catalogue);
    const int row = int(dialog.model()->patternNames().indexOf(QStringLiteral("sis")));
    dialog.patternLstChanged(dialog.model()->index(row, 0));
    QVERIFY(!dialog.editor()->isEnabled());
    QVERIFY(!tstChild<QLineEdit>(&dialog, "patternNameLed")->isEnabled());
    QVERIFY(!tstChild<QToolButton>(&dialog, "patternRemoveBtn")->isEnabled());
    // Adding stays possible, since it leaves the selected pattern alone.
    QVERIFY(tstChild<QToolButton>(&dialog, "patternAddBtn")->isEnabled());
    const QImage before = m_catalogue->patterns().value(QStringLiteral("sis"))->image();
    // Saving a read-only pattern fails silently: it returns false and, as the next check shows,
    // raises no prompt.
    QVERIFY(!dialog.on_saveBtn_clicked());
    QVERIFY(m_prompts->texts.isEmpty());
    QCOMPARE(m_catalogue->patterns().value(QStringLiteral("sis"))->image(), before);
    // A copy of it is editable, at "projeto".
    dialog.on_patternCopyBtn_clicked();
    QCOMPARE(m_catalogue->patterns().value(QStringLiteral("sis-copy"))->location(),
             tstLocation(LithologyManagerBase::projectLocation));
    QVERIFY(dialog.editor()->isEnabled());
    // The "sistema" view offers no add, copy or remove.
    tstChild<QComboBox>(&dialog, "locationCmb")->setCurrentIndex(1);
    QVERIFY(!tstChild<QToolButton>(&dialog, "patternAddBtn")->isEnabled());
    QVERIFY(!tstChild<QToolButton>(&dialog, "patternCopyBtn")->isEnabled());
}

void TstLithologyPatternDlg::saveOverwritesAnotherPattern()
{
    LithologyPatternDlg dialog(*m_catalogue);
    QCOMPARE(dialog.currentPattern()->name(), QStringLiteral("p"));
    // The typed name decides what saving does. "q" exists, so its image is overwritten and "p"
    // stays; a name not yet in use would rename "p" instead, as in renameMayRepointLithologies().
    tstChild<QLineEdit>(&dialog, "patternNameLed")->setText(QStringLiteral("q"));
    QVERIFY(dialog.on_saveBtn_clicked());
    QCOMPARE(QColor(m_catalogue->patterns().value(QStringLiteral("q"))->image().pixel(0, 0)), QColor(Qt::yellow));
    QVERIFY(m_catalogue->patterns().contains(QStringLiteral("p")));
}

void TstLithologyPatternDlg::renameMayRepointLithologies_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<QString>("arenito");
    // With yes, the lithologies that used the old name follow to the new one; with no, they keep
    // "p" although the pattern is now called "areia".
    QTest::newRow("yes") << int(QMessageBox::Yes) << QStringLiteral("areia");
    QTest::newRow("no") << int(QMessageBox::No) << QStringLiteral("p");
}

void TstLithologyPatternDlg::renameMayRepointLithologies()
{
    QFETCH(int, answer);
    QFETCH(QString, arenito);
    LithologyPatternDlg dialog(*m_catalogue);
    // The question comes up inside on_saveBtn_clicked(), so the answer has to be queued before the
    // call.
    m_prompts->answers << QMessageBox::StandardButton(answer);
    tstChild<QLineEdit>(&dialog, "patternNameLed")->setText(QStringLiteral("areia"));
    QVERIFY(dialog.on_saveBtn_clicked());
    QVERIFY(!m_catalogue->patterns().contains(QStringLiteral("p")));
    QVERIFY(m_catalogue->patterns().contains(QStringLiteral("areia")));
    QCOMPARE(m_prompts->texts.size(), 1);
    QCOMPARE(m_catalogue->lithology(1).patternName(), arenito);
    // renames() keeps the renames of the session as pairs with the old name first.
    QCOMPARE(dialog.renames().size(), 1);
    QCOMPARE(dialog.renames().first().first, QStringLiteral("p"));
}

void TstLithologyPatternDlg::emptyNameIsRefused()
{
    LithologyPatternDlg dialog(*m_catalogue);
    tstChild<QLineEdit>(&dialog, "patternNameLed")->clear();
    QVERIFY(!dialog.on_saveBtn_clicked());
    // Comparing the whole list also proves that a single prompt was shown.
    QCOMPARE(m_prompts->titles, QStringList{QStringLiteral("Nome em branco")});
    QCOMPARE(m_prompts->texts, QStringList{QStringLiteral("Entre com um nome para o padrão antes de salvar")});
}

void TstLithologyPatternDlg::removeByTheNameField()
{
    LithologyPatternDlg dialog(*m_catalogue);
    LithologyPattern *kept = dialog.currentPattern();
    // Removal goes by the text in the name field and not by the selected row: "p" is selected, but
    // "q" is the one removed.
    tstChild<QLineEdit>(&dialog, "patternNameLed")->setText(QStringLiteral("q"));
    dialog.on_patternRemoveBtn_clicked();
    QVERIFY(!m_catalogue->patterns().contains(QStringLiteral("q")));
    QVERIFY(m_catalogue->patterns().contains(QStringLiteral("p")));
    // Compares pointers, so the selected pattern must still be the very same object after the list
    // was rebuilt.
    QCOMPARE(dialog.currentPattern(), kept);
    QCOMPARE(dialog.model()->rowCount(), 2);
}

void TstLithologyPatternDlg::sizeFields_data()
{
    QTest::addColumn<int>("typed");
    QTest::addColumn<int>("width");
    QTest::newRow("1 gives 2") << 1 << 2;
    QTest::newRow("60 is clamped to 48") << 60 << 48;
    QTest::newRow("20") << 20 << 20;
}

void TstLithologyPatternDlg::sizeFields()
{
    QFETCH(int, typed);
    QFETCH(int, width);
    LithologyPatternDlg dialog(*m_catalogue);
    // setValue() emits valueChanged() just as typing does, so the change reaches the editor along
    // the same path.
    tstChild<QSpinBox>(&dialog, "patternShapeWidthSpb")->setValue(typed);
    QCOMPARE(dialog.editor()->image().width(), width);
    // Beyond 16 the last column did not exist before, so its colour shows what new pixels are
    // filled with: for 20, pixel 19 is white.
    if (width > 16)
        QCOMPARE(QColor(dialog.editor()->image().pixel(width - 1, 0)), QColor(Qt::white));
}

void TstLithologyPatternDlg::loadedImagesAreNamedWithoutExtension()
{
    QTemporaryDir dir;
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    // The dot inside the name matters: only the last extension may be dropped, giving "Arg.
    // siltosa" and not "Arg".
    const QString file = dir.filePath(QStringLiteral("Arg. siltosa.png"));
    QVERIFY(image.save(file));
    LithologyPatternDlg dialog(*m_catalogue);
    // One readable file and one that does not exist: the good one must be loaded and the other
    // reported, in a single prompt that names it.
    m_prompts->files << file << dir.filePath(QStringLiteral("missing.png"));
    dialog.on_patternLoadBtn_clicked();
    QVERIFY(m_catalogue->patterns().contains(QStringLiteral("Arg. siltosa")));
    QCOMPARE(QColor(m_catalogue->patterns().value(QStringLiteral("Arg. siltosa"))->image().pixel(0, 0)),
             QColor(Qt::red));
    QVERIFY(dialog.model()->patternNames().contains(QStringLiteral("Arg. siltosa")));
    QCOMPARE(m_prompts->texts.size(), 1);
    QVERIFY(m_prompts->texts.first().contains(QStringLiteral("missing.png")));
}

// A pattern removed in the dialog, and one added, are what the next editor shows.
void TstLithologyPatternDlg::delegateSeesThePatternsOfNow()
{
    // Created before the dialog changes the catalogue, so the test passes only if the delegate
    // looks up the names when it creates an editor.
    LithologyPatternDelegate delegate(nullptr, m_catalogue.get());
    {
        LithologyPatternDlg dialog(*m_catalogue);
        tstChild<QLineEdit>(&dialog, "patternNameLed")->setText(QStringLiteral("q"));
        dialog.on_patternRemoveBtn_clicked();
        dialog.on_patternAddBtn_clicked();
    }
    QStandardItemModel model(1, 1);
    // The cell still names "q", which the dialog has just removed.
    model.setData(model.index(0, 0), QStringLiteral("q"));
    QWidget parent;
    // The editor has both a parent and a unique_ptr. Declared after parent, it is destroyed first
    // and detaches itself, so it is not deleted twice.
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, QStyleOptionViewItem(), model.index(0, 0)));
    auto *combo = qobject_cast<QComboBox *>(editor.get());
    QVERIFY(combo);
    QStringList items;
    for (int i = 0; i < combo->count(); ++i)
        items << combo->itemText(i);
    QCOMPARE(items, (QStringList{QStringLiteral("p"), QStringLiteral("pattern-name"), QStringLiteral("sis")}));
    delegate.setEditorData(editor.get(), model.index(0, 0));
    // A name that is no longer in the catalogue selects nothing, so the user is not shown some
    // other pattern as the current one.
    QCOMPARE(combo->currentIndex(), -1);
    combo->setCurrentIndex(1);
    delegate.setModelData(editor.get(), &model, model.index(0, 0));
    QCOMPARE(model.data(model.index(0, 0)).toString(), QStringLiteral("pattern-name"));
}

QTEST_MAIN(TstLithologyPatternDlg)
#include "tst_lithologyPatternDlg.moc"
