#include "dataActionDialogs.h"

#include "modalAnswerer.h"

#include <QComboBox>
#include <QDialog>
#include <QFontMetrics>
#include <QInputDialog>
#include <QTest>

// The program's own prompts of the data actions, as a user meets them.
class TestDataActionDialogs : public QObject
{
    Q_OBJECT

private slots:
    void chooseItemShowsWholeTitle();
};

// The list prompt is wide enough for its title beside the frame's buttons ("Poço associado" was
// shown cut), and it answers the entry chosen.
void TestDataActionDialogs::chooseItemShowsWholeTitle()
{
    ModalAnswerer answerer;
    int width = 0;
    int titleWidth = 0;
    QString preselected;
    answerer.dialogHandler = [&](QDialog *dialog) {
        auto *input = qobject_cast<QInputDialog *>(dialog);
        QVERIFY(input);
        width = input->width();
        titleWidth = input->fontMetrics().horizontalAdvance(input->windowTitle());
        preselected = input->textValue();
        input->setTextValue(QStringLiteral("Poço B"));
        input->accept();
    };
    const QStringList wells{QStringLiteral("(nenhum)"), QStringLiteral("Poço A"), QStringLiteral("Poço B")};
    int chosen = -1;
    QVERIFY(DataActionDialogs::instance()->chooseItem(QStringLiteral("Poço associado"),
                                                      QStringLiteral("Selecionar o poço"), wells, 1, &chosen));
    QCOMPARE(preselected, QStringLiteral("Poço A"));
    QCOMPARE(chosen, 2);
    QVERIFY(titleWidth > 0);
    // The frame's icon and buttons take about 150 pixels beside the title.
    QVERIFY2(width >= titleWidth + 150, qPrintable(QStringLiteral("%1 < %2 + 150").arg(width).arg(titleWidth)));
}

QTEST_MAIN(TestDataActionDialogs)
#include "tst_dataActionDialogs.moc"
