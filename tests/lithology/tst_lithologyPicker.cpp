// The lithology picker and its delegate: the catalogue by name, a filter, the chosen code
// written in the delegate's role; reserved codes preselect the mixed row.
#include "lithologyManager.h"
#include "lithologyPickerDelegate.h"
#include "lithologyPickerDialog.h"
#include "pdmDataManager.h"

#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>
#include <QTest>

#include <memory>

class TstLithologyPicker : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void codes_data();
    void codes();
    void choosingEndsThePopup();
    void filter();
    void delegateWritesTheChosenCode();
    void delegateLeftWithoutAChoiceWritesNothing_data();
    void delegateLeftWithoutAChoiceWritesNothing();

private:
    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<LithologyManager> m_manager;
};

void TstLithologyPicker::init()
{
    m_dm.reset(new PdmDataManager());
    m_manager.reset(new LithologyManager(m_dm.get()));
    m_manager->setLithologies({{5, QStringLiteral("Calcário"), QImage(), Qt::white},
                               {7, QStringLiteral("Clástica:Arenito"), QImage(), Qt::white}});
}

void TstLithologyPicker::cleanup()
{
    m_manager.reset();
    m_dm.reset();
}

void TstLithologyPicker::codes_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("valid");
    QTest::addColumn<bool>("reserved");
    QTest::newRow("none") << -1 << false << false;
    QTest::newRow("zero") << 0 << true << false;
    QTest::newRow("last of the catalogue") << 9999 << true << false;
    QTest::newRow("mixed") << 10000 << true << true;
}

void TstLithologyPicker::codes()
{
    QFETCH(int, code);
    QFETCH(bool, valid);
    QFETCH(bool, reserved);
    QCOMPARE(LithologyManager::Lithology::isValid(code), valid);
    QCOMPARE(LithologyManager::Lithology::isReserved(code), reserved);
    const QMap<int, QString> names = m_manager->lithologiesId2Name();
    QCOMPARE(names.value(7), QStringLiteral("Clástica:Arenito"));
    LithologyManager::Lithology l;
    QVERIFY(m_manager->lithology(5, &l));
    QVERIFY(!m_manager->lithology(6, &l));
}

void TstLithologyPicker::choosingEndsThePopup()
{
    LithologyPickerDialog dialog(nullptr, QPoint(10, 10), m_manager.get(), true);
    auto *list = dialog.findChild<QListWidget *>();
    QCOMPARE(list->count(), 3);
    dialog.setCurrentLithology(12345); // reserved: the mixed row
    QCOMPARE(list->currentRow(), 2);
    QSignalSpy done(&dialog, &LithologyPickerDialog::selectionDone);
    dialog.chooseRow(1);
    QCOMPARE(dialog.selectedLithology(), 7);
    QCOMPARE(done.count(), 1);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
}

void TstLithologyPicker::filter()
{
    LithologyPickerDialog dialog(nullptr, QPoint(10, 10), m_manager.get(), false);
    auto *list = dialog.findChild<QListWidget *>();
    dialog.findChild<QLineEdit *>()->setText(QStringLiteral("aren"));
    QVERIFY(list->item(0)->isHidden());
    QVERIFY(!list->item(1)->isHidden());
}

void TstLithologyPicker::delegateWritesTheChosenCode()
{
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), 5, Qt::UserRole);
    LithologyPickerDelegate delegate(nullptr, m_manager.get(), Qt::UserRole, false);
    QWidget parent;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 50, 20);
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, option, model.index(0, 0)));
    auto *dialog = qobject_cast<LithologyPickerDialog *>(editor.get());
    QVERIFY(dialog);
    delegate.setEditorData(editor.get(), model.index(0, 0));
    QCOMPARE(dialog->selectedLithology(), 5);
    QSignalSpy commit(&delegate, &QAbstractItemDelegate::commitData);
    dialog->chooseRow(1);
    QCOMPARE(commit.count(), 1);
    delegate.setModelData(editor.get(), &model, model.index(0, 0));
    QCOMPARE(model.data(model.index(0, 0), Qt::UserRole).toInt(), 7);
}

void TstLithologyPicker::delegateLeftWithoutAChoiceWritesNothing_data()
{
    QTest::addColumn<QVariant>("stored");
    QTest::newRow("a code of the catalogue") << QVariant(5);
    QTest::newRow("a code that is no whole number") << QVariant(12.5);
    QTest::newRow("a reserved code") << QVariant(-1);
}

// A picker closed without a choice (a click elsewhere, the view ending the edit) leaves the cell
// as it was: the code it opened on is not always the cell's exact value.
void TstLithologyPicker::delegateLeftWithoutAChoiceWritesNothing()
{
    QFETCH(QVariant, stored);
    QStandardItemModel model(1, 1);
    model.setData(model.index(0, 0), stored, Qt::UserRole);
    LithologyPickerDelegate delegate(nullptr, m_manager.get(), Qt::UserRole, false);
    QWidget parent;
    QStyleOptionViewItem option;
    option.rect = QRect(0, 0, 50, 20);
    std::unique_ptr<QWidget> editor(delegate.createEditor(&parent, option, model.index(0, 0)));
    QVERIFY(qobject_cast<LithologyPickerDialog *>(editor.get()));
    delegate.setEditorData(editor.get(), model.index(0, 0));
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    delegate.setModelData(editor.get(), &model, model.index(0, 0));
    QCOMPARE(changed.count(), 0);
    QCOMPARE(model.data(model.index(0, 0), Qt::UserRole), stored);
}

QTEST_MAIN(TstLithologyPicker)
#include "tst_lithologyPicker.moc"
