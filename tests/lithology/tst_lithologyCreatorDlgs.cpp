// The new-lithology dialog and the mixture dialog: the OK button, refused names, number cells
// with a point or a comma, the percentages and their pink cells, hidden tree rows, the change
// of kind, removals, and the properties a mixture fills in.
#include "dialogScript.h"
#include "englishSession.h"
#include "lithologyCatalogueFixture.h"
#include "lithologyCreatorComposedDlg.h"
#include "lithologyCreatorDlg.h"
#include "lithologyManagerBase.h"
#include "lithologyPromptRecorder.h"
#include "lithologyTree.h"
#include "lithologyTreeModel.h"
#include "qtColorComboBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTest>

#include <memory>

// A catalogue that mixes by averaging rho and knows no other property.
class TstMixingCatalogue : public LithologyManagerBase
{
public:
    bool mixLithologies(const QList<int> &ids, const QList<double> &weights, bool layered,
                        QMap<QString, double> &result, QString &error) override
    {
        lastIds = ids;
        lastWeights = weights;
        lastLayered = layered;
        if (fail) {
            error = QStringLiteral("sem motor");
            return false;
        }
        result.insert(QStringLiteral("rho"), 2.123456);
        return true;
    }
    QList<int> lastIds;
    QList<double> lastWeights;
    bool lastLayered = false;
    bool fail = false;
};

namespace {

int tstRow(const char *key)
{
    const QList<LithologyPropertyName> &names = lithologyPropertyNames();
    for (int i = 0; i < names.size(); ++i) {
        if (QLatin1String(names.at(i).key) == QLatin1String(key))
            return i;
    }
    return -1;
}

void tstAdd(LithologyCreatorComposedDlg *dialog, int id)
{
    const QModelIndex row = lithologyFindRow(dialog->tree()->model(), id);
    dialog->tree()->selectionModel()->select(row, QItemSelectionModel::ClearAndSelect);
    dialog->findChild<QPushButton *>(QStringLiteral("addLithoBtn"))->click();
}

} // namespace

class TstLithologyCreatorDlgs : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void okFollowsTheName();
    void names_data();
    void names();
    void nameTakenAsShown_data();
    void nameTakenAsShown();
    void valueCells_data();
    void valueCells();
    void colourFromThePattern();
    void mixFillsProperties_data();
    void mixFillsProperties();
    void percentages_data();
    void percentages();
    void zeroSumIsPinkAndRefused();
    void composedNamesShown_data();
    void composedNamesShown();
    void homogeneousHidesRows();
    void kindChangeAsks_data();
    void kindChangeAsks();
    void removeSelectedRows();

private:
    std::unique_ptr<TstMixingCatalogue> m_catalogue;
    std::unique_ptr<LithologyPromptRecorder> m_prompts;
};

void TstLithologyCreatorDlgs::init()
{
    m_prompts.reset(new LithologyPromptRecorder);
    m_catalogue.reset(new TstMixingCatalogue);
    lithologyFillCatalogue(m_catalogue.get());
}

void TstLithologyCreatorDlgs::cleanup()
{
    m_catalogue.reset();
    m_prompts.reset();
}

void TstLithologyCreatorDlgs::okFollowsTheName()
{
    LithologyCreatorDlg dialog(m_catalogue.get());
    QVERIFY(!dialog.okButton()->isEnabled());
    dialog.nameEdit()->setText(QStringLiteral("x"));
    QVERIFY(dialog.okButton()->isEnabled());
    dialog.nameEdit()->clear();
    QVERIFY(!dialog.okButton()->isEnabled());
}

void TstLithologyCreatorDlgs::names_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("created");
    QTest::addColumn<QString>("message");
    QTest::newRow("a leaf of a nested name") << QStringLiteral("Fino") << true << QString();
    QTest::newRow("taken") << QStringLiteral("Arenito") << false << QStringLiteral("Já existe uma litologia nomeada Arenito.");
    QTest::newRow("with a colon") << QStringLiteral("A:B") << false << QStringLiteral("A:B");
    QTest::newRow("blank edge") << QStringLiteral("Calcário ") << false << QStringLiteral("Calcário ");
}

void TstLithologyCreatorDlgs::names()
{
    QFETCH(QString, name);
    QFETCH(bool, created);
    QFETCH(QString, message);
    LithologyCreatorDlg dialog(m_catalogue.get());
    dialog.nameEdit()->setText(name);
    dialog.abbreviationEdit()->setText(QStringLiteral("ab"));
    dialog.patternCombo()->setCurrentIndex(dialog.patternCombo()->findText(QStringLiteral("q")));
    const int before = int(m_catalogue->lithologyMap().size());
    dialog.accept();
    QCOMPARE(int(m_catalogue->lithologyMap().size()), before + (created ? 1 : 0));
    QCOMPARE(dialog.result(), created ? int(QDialog::Accepted) : int(QDialog::Rejected));
    if (created) {
        QVERIFY(m_prompts->texts.isEmpty());
        bool found = false;
        for (const Lithology &l : m_catalogue->lithologyMap()) {
            if (l.name() == name && l.parent() == -1) {
                found = true;
                QCOMPARE(l.shortname(), QStringLiteral("ab"));
                QCOMPARE(l.patternName(), QStringLiteral("q"));
                QVERIFY(lithologyFindRow(m_catalogue->treeModel(), l.id()).isValid());
            }
        }
        QVERIFY(found);
    } else {
        QCOMPARE(m_prompts->texts.size(), 1);
        QVERIFY2(m_prompts->texts.first().contains(message), qPrintable(m_prompts->texts.first()));
    }
}

void TstLithologyCreatorDlgs::nameTakenAsShown_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("created");
    QTest::newRow("Portuguese, shown name") << false << QStringLiteral("Arenito") << false;
    QTest::newRow("English, shown name") << true << QStringLiteral("Sandstone") << false;
    QTest::newRow("English, stored name") << true << QStringLiteral("Arenito") << false;
    QTest::newRow("English, a leaf's shown name") << true << QStringLiteral("Fine") << true;
}

// A new lithology is refused under the name a lithology shows in the interface language, so that
// no two rows read the same.
void TstLithologyCreatorDlgs::nameTakenAsShown()
{
    QFETCH(bool, english);
    QFETCH(QString, name);
    QFETCH(bool, created);
    std::unique_ptr<EnglishSession> session(english ? new EnglishSession : nullptr);
    LithologyCreatorDlg dialog(m_catalogue.get());
    dialog.nameEdit()->setText(name);
    const int before = int(m_catalogue->lithologyMap().size());
    dialog.accept();
    QCOMPARE(int(m_catalogue->lithologyMap().size()), before + (created ? 1 : 0));
    QCOMPARE(m_prompts->texts.size(), created ? 0 : 1);
    if (!created)
        QVERIFY2(m_prompts->texts.first().contains(name), qPrintable(m_prompts->texts.first()));
}

void TstLithologyCreatorDlgs::valueCells_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("kept");
    QTest::addColumn<double>("stored");
    QTest::newRow("point") << QStringLiteral("2.5") << QStringLiteral("2.5") << 2.5;
    QTest::newRow("comma") << QStringLiteral("2,5") << QStringLiteral("2,5") << 2.5;
    QTest::newRow("not a number") << QStringLiteral("abc") << QString() << kLithologyNoValue;
}

void TstLithologyCreatorDlgs::valueCells()
{
    QFETCH(QString, typed);
    QFETCH(QString, kept);
    QFETCH(double, stored);
    LithologyCreatorDlg dialog(m_catalogue.get());
    const int row = tstRow("rho");
    dialog.propertyTable()->item(row, 1)->setText(typed);
    QCOMPARE(dialog.propertyTable()->item(row, 1)->text(), kept);
    dialog.nameEdit()->setText(QStringLiteral("Novo"));
    dialog.accept();
    for (const Lithology &l : m_catalogue->lithologyMap()) {
        if (l.name() == QStringLiteral("Novo"))
            QCOMPARE(l.physicalPropertyValue(lithologyPropertyNames().at(row).id), stored);
    }
}

void TstLithologyCreatorDlgs::colourFromThePattern()
{
    LithologyCreatorDlg dialog(m_catalogue.get());
    dialog.patternCombo()->setCurrentIndex(dialog.patternCombo()->findText(QStringLiteral("q")));
    dialog.getColorClicked();
    QCOMPARE(dialog.colorCombo()->currentData().toString(), QColor(Qt::blue).name());
    // A dominant colour that is no standard colour leaves no current item.
    QImage odd(4, 4, QImage::Format_ARGB32);
    odd.fill(QColor(1, 2, 3));
    m_catalogue->patterns().value(QStringLiteral("q"))->setImage(odd);
    dialog.getColorClicked();
    QCOMPARE(dialog.colorCombo()->currentIndex(), -1);
}

void TstLithologyCreatorDlgs::mixFillsProperties_data()
{
    QTest::addColumn<bool>("fail");
    QTest::newRow("mixed") << false;
    QTest::newRow("the engine fails") << true;
}

void TstLithologyCreatorDlgs::mixFillsProperties()
{
    QFETCH(bool, fail);
    m_catalogue->fail = fail;
    LithologyCreatorDlg dialog(m_catalogue.get());
    const int rho = tstRow("rho"), phi0 = tstRow("phi0");
    dialog.propertyTable()->item(phi0, 1)->setText(QStringLiteral("7"));
    DialogScript script;
    script.push([](QDialog *d) {
        auto *mix = qobject_cast<LithologyCreatorComposedDlg *>(d);
        QVERIFY(mix);
        tstAdd(mix, 1);
        tstAdd(mix, 4);
        mix->table()->item(0, 1)->setText(QStringLiteral("2,5"));
        mix->table()->item(1, 1)->setText(QStringLiteral("2.5"));
        mix->accept();
    });
    QMetaObject::invokeMethod(&dialog, "createMixClicked");
    QCOMPARE(m_catalogue->lastIds, (QList<int>{1, 4}));
    QCOMPARE(m_catalogue->lastWeights, (QList<double>{0.5, 0.5}));
    QCOMPARE(dialog.propertyTable()->item(rho, 1)->text(), fail ? QString() : QStringLiteral("2.1235"));
    QCOMPARE(dialog.propertyTable()->item(phi0, 1)->text(), QStringLiteral("7"));
    QCOMPARE(m_prompts->texts, fail ? QStringList{QStringLiteral("Erro compondo litologias:\nsem motor\n")} : QStringList());
}

void TstLithologyCreatorDlgs::percentages_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QStringList>("shares");
    QTest::addColumn<QList<double>>("fractions");
    QTest::newRow("2 and 3") << "2" << "3" << QStringList{"40", "60"} << QList<double>{0.4, 0.6};
    QTest::newRow("-5 is 0") << "-5" << "3" << QStringList{"0", "100"} << QList<double>{0, 1};
    QTest::newRow("abc is 0") << "abc" << "1,5" << QStringList{"0", "100"} << QList<double>{0, 1};
}

void TstLithologyCreatorDlgs::percentages()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(QStringList, shares);
    QFETCH(QList<double>, fractions);
    LithologyCreatorComposedDlg dialog(m_catalogue.get());
    tstAdd(&dialog, 1);
    tstAdd(&dialog, 4);
    dialog.table()->item(0, 1)->setText(first);
    dialog.table()->item(1, 1)->setText(second);
    QStringList seen;
    for (int row = 0; row < 2; ++row)
        seen << dialog.table()->item(row, 2)->text();
    QCOMPARE(seen, shares);
    if (first.toDouble() < 0 || first == QStringLiteral("abc"))
        QCOMPARE(dialog.table()->item(0, 1)->text(), QStringLiteral("0"));
    bool layered = true;
    QList<int> ids;
    QList<double> out;
    QVERIFY(dialog.result(layered, ids, out));
    QVERIFY(!layered);
    QCOMPARE(ids, (QList<int>{1, 4}));
    QCOMPARE(out, fractions);
}

void TstLithologyCreatorDlgs::composedNamesShown_data()
{
    QTest::addColumn<bool>("english");
    QTest::addColumn<QStringList>("shown");
    QTest::newRow("Portuguese") << false << QStringList{"Arenito:Fino", "Arenito:Meu"};
    QTest::newRow("English") << true << QStringList{"Sandstone:Fine", "Sandstone:Meu"};
}

// The mix's table names a shipped lithology and a user's one under it as the interface shows them.
void TstLithologyCreatorDlgs::composedNamesShown()
{
    QFETCH(bool, english);
    QFETCH(QStringList, shown);
    m_catalogue->addLithology(Lithology(7, 1, QStringLiteral("Arenito:Meu"), QStringLiteral("ArM")), true);
    m_catalogue->treeModel()->rebuild();
    std::unique_ptr<EnglishSession> session(english ? new EnglishSession : nullptr);
    LithologyCreatorComposedDlg dialog(m_catalogue.get());
    tstAdd(&dialog, 2);
    tstAdd(&dialog, 7);
    QStringList seen;
    for (int row = 0; row < dialog.table()->rowCount(); ++row)
        seen << dialog.table()->item(row, 0)->text();
    QCOMPARE(seen, shown);
}

void TstLithologyCreatorDlgs::zeroSumIsPinkAndRefused()
{
    LithologyCreatorComposedDlg dialog(m_catalogue.get());
    tstAdd(&dialog, 1);
    tstAdd(&dialog, 4);
    QVERIFY(dialog.findChild<QPushButton *>(QStringLiteral("okBtn"))->isEnabled());
    for (int row = 0; row < 2; ++row) {
        QCOMPARE(dialog.table()->item(row, 2)->text(), QString());
        QCOMPARE(dialog.table()->item(row, 2)->background().color(), QColor(255, 200, 210, 255));
    }
    bool layered = false;
    QList<int> ids;
    QList<double> fractions;
    QVERIFY(!dialog.result(layered, ids, fractions));
}

void TstLithologyCreatorDlgs::homogeneousHidesRows()
{
    LithologyCreatorComposedDlg dialog(m_catalogue.get());
    const QModelIndex folhelho = lithologyFindRow(dialog.tree()->model(), 4);
    tstAdd(&dialog, 4);
    QVERIFY(dialog.tree()->isRowHidden(folhelho.row(), folhelho.parent()));
    dialog.table()->selectRow(0);
    dialog.findChild<QPushButton *>(QStringLiteral("removeLithoBtn"))->click();
    QVERIFY(!dialog.tree()->isRowHidden(folhelho.row(), folhelho.parent()));
    QCOMPARE(dialog.table()->rowCount(), 0);
    QVERIFY(!dialog.findChild<QPushButton *>(QStringLiteral("okBtn"))->isEnabled());
    // A double click adds too.
    emit dialog.tree()->doubleClicked(folhelho);
    tstAdd(&dialog, 4);
    QCOMPARE(dialog.table()->rowCount(), 1);
}

void TstLithologyCreatorDlgs::kindChangeAsks_data()
{
    QTest::addColumn<int>("answer");
    QTest::newRow("cancel keeps the rows") << int(QMessageBox::Cancel);
    QTest::newRow("yes empties the table") << int(QMessageBox::Yes);
}

void TstLithologyCreatorDlgs::kindChangeAsks()
{
    QFETCH(int, answer);
    LithologyCreatorComposedDlg dialog(m_catalogue.get());
    const QModelIndex arenito = lithologyFindRow(dialog.tree()->model(), 1);
    tstAdd(&dialog, 1);
    m_prompts->answers << QMessageBox::StandardButton(answer);
    dialog.findChild<QRadioButton *>(QStringLiteral("layeredRb"))->setChecked(true);
    QCOMPARE(m_prompts->texts.size(), 1);
    const bool yes = answer == QMessageBox::Yes;
    QCOMPARE(dialog.table()->rowCount(), yes ? 0 : 1);
    QCOMPARE(dialog.findChild<QRadioButton *>(QStringLiteral("homogeneousRb"))->isChecked(), !yes);
    QCOMPARE(dialog.tree()->isRowHidden(arenito.row(), arenito.parent()), !yes);
    QCOMPARE(dialog.table()->horizontalHeaderItem(1)->text(), yes ? QStringLiteral("Espessura") : QStringLiteral("Peso"));
    if (yes) {
        // A stratified mixture may hold a lithology twice.
        tstAdd(&dialog, 1);
        tstAdd(&dialog, 1);
        QCOMPARE(dialog.table()->rowCount(), 2);
    }
}

void TstLithologyCreatorDlgs::removeSelectedRows()
{
    LithologyCreatorComposedDlg dialog(m_catalogue.get());
    for (int id : {1, 2, 3, 4})
        tstAdd(&dialog, id);
    dialog.table()->setSelectionMode(QAbstractItemView::MultiSelection);
    dialog.table()->selectRow(3);
    dialog.table()->selectRow(1);
    dialog.findChild<QPushButton *>(QStringLiteral("removeLithoBtn"))->click();
    QCOMPARE(dialog.table()->rowCount(), 2);
    QCOMPARE(dialog.table()->item(0, 0)->data(Qt::UserRole).toInt(), 1);
    QCOMPARE(dialog.table()->item(1, 0)->data(Qt::UserRole).toInt(), 3);
}

QTEST_MAIN(TstLithologyCreatorDlgs)
#include "tst_lithologyCreatorDlgs.moc"
