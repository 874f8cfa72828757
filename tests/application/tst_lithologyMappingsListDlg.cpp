// The choice of a lithology mapping by name: the first name current, OK at once, double-click,
// an empty catalogue, cancel.
#include "lithologyMappingsListDlg.h"

#include <QDialogButtonBox>
#include <QListView>
#include <QPushButton>
#include <QTest>
#include <QTimer>

class TstLithologyMappingsListDlg : public QObject
{
    Q_OBJECT
private slots:
    void choose_data();
    void choose();
};

void TstLithologyMappingsListDlg::choose_data()
{
    QTest::addColumn<QStringList>("names");
    QTest::addColumn<QString>("action");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("result");
    QTest::newRow("OK at once takes the first name") << QStringList{"velho", "Campo", "bacia"} << "ok" << true << "Campo";
    QTest::newRow("double-click takes that name") << QStringList{"velho", "Campo", "bacia"} << "double" << true << "velho";
    QTest::newRow("cancel leaves it empty") << QStringList{"Campo"} << "cancel" << false << "";
    QTest::newRow("no mappings: OK disabled") << QStringList() << "cancel" << false << "";
}

void TstLithologyMappingsListDlg::choose()
{
    QFETCH(QStringList, names);
    QFETCH(QString, action);
    QFETCH(bool, accepted);
    QFETCH(QString, result);
    QString chosen = QStringLiteral("before");
    LithologyMappingsListDlg dialog(&chosen, names);
    QCOMPARE(dialog.windowTitle(), QString("Mapeamentos de Litologias"));
    QPushButton *ok = dialog.buttonBox()->button(QDialogButtonBox::Ok);
    QListView *list = dialog.listView();
    if (names.isEmpty())
        QVERIFY(!ok->isEnabled());
    else
        QCOMPARE(list->currentIndex().row(), 0);
    QTimer::singleShot(0, &dialog, [&]() {
        if (action == QLatin1String("ok")) {
            // The form's OK button is enabled once a row is selected; the button box accepts.
            emit dialog.buttonBox()->accepted();
        } else if (action == QLatin1String("double")) {
            const QModelIndex last = list->model()->index(names.size() - 1, 0);
            emit list->doubleClicked(last);
        } else {
            dialog.buttonBox()->button(QDialogButtonBox::Cancel)->click();
        }
    });
    QCOMPARE(dialog.exec() == QDialog::Accepted, accepted);
    QCOMPARE(chosen, result);
}

QTEST_MAIN(TstLithologyMappingsListDlg)
#include "tst_lithologyMappingsListDlg.moc"
