// The axis page of the chart configuration refuses what would break the axis: empty or unreadable
// limits, equal limits, limits in the wrong order when inversion is not offered, and a manual
// tick step that is missing, unreadable or not above zero, whatever the limit mode.
#include "pdmvAxisPageCheck.h"

#include <QTest>

// Lets the struct travel through QVariant, which addColumn() and QFETCH() need. It has to stand at
// global scope, before the first use of the type in a test.
Q_DECLARE_METATYPE(PdmvAxisPage)

class TstPdmvAxisPageCheck : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
};

namespace {

// Limits manual, spacing automatic, a horizontal linear axis without the inversion option.
PdmvAxisPage manualLimits(const QString &first, const QString &last)
{
    PdmvAxisPage page;
    page.autoLimits = false;
    page.firstField = first;
    page.lastField = last;
    // Not read while the spacing is automatic; a later row clears it and is still accepted.
    page.majorStep = QStringLiteral("10");
    return page;
}

} // namespace

void TstPdmvAxisPageCheck::check_data()
{
    QTest::addColumn<PdmvAxisPage>("page");
    QTest::addColumn<QString>("expected"); // empty: accepted

    QTest::newRow("valid") << manualLimits(QStringLiteral("0"), QStringLiteral("100")) << QString();
    // Blanks alone count as an empty field, not as an unreadable one.
    QTest::newRow("first empty") << manualLimits(QStringLiteral("  "), QStringLiteral("100"))
                                 << QStringLiteral("Campo \"Limites: Esquerda / Topo\" não preenchido.");
    QTest::newRow("last empty") << manualLimits(QStringLiteral("0"), QString())
                                << QStringLiteral("Campo \"Limites: Direita / Base\" não preenchido.");
    QTest::newRow("first invalid") << manualLimits(QStringLiteral("x1"), QStringLiteral("100"))
                                   << QStringLiteral("Campo \"Limites: Esquerda / Topo\" inválido.");
    // The comma is no decimal separator for these fields, so 1,5 is unreadable.
    QTest::newRow("last invalid") << manualLimits(QStringLiteral("0"), QStringLiteral("1,5"))
                                  << QStringLiteral("Campo \"Limites: Direita / Base\" inválido.");
    // The outer blanks are dropped before comparing, so both limits are 10.
    QTest::newRow("equal") << manualLimits(QStringLiteral("10"), QStringLiteral(" 10 "))
                           << QStringLiteral("Campo \"Limites: Esquerda / Topo\" deve ser diferente do "
                                             "campo \"Limite: Direita / Base\"");
    QTest::newRow("horizontal reversed")
        << manualLimits(QStringLiteral("100"), QStringLiteral("0"))
        << QStringLiteral("Campo \"Limites: Esquerda\" deve ser inferior ao campo \"Limite: Direita\"");
    // The same 100 to 0 that was refused above passes once the page offers the inversion.
    PdmvAxisPage offered = manualLimits(QStringLiteral("100"), QStringLiteral("0"));
    offered.inversionOffered = true;
    QTest::newRow("horizontal reversed, inversion offered") << offered << QString();
    // Inversion turns the rule round: the left limit must now be the greater one, so the usual 0
    // to 100 is refused.
    PdmvAxisPage horInv = manualLimits(QStringLiteral("0"), QStringLiteral("100"));
    horInv.inverted = true;
    QTest::newRow("horizontal inverted")
        << horInv
        << QStringLiteral("Campo \"Limites: Esquerda\" deve ser superior ao campo \"Limite: Direita\"");
    // On a vertical axis the first field is the top, which must be the greater value: 0 above 100
    // is refused, and with inversion 100 above 0 is.
    PdmvAxisPage vert = manualLimits(QStringLiteral("0"), QStringLiteral("100"));
    vert.vertical = true;
    QTest::newRow("vertical")
        << vert << QStringLiteral("Campo \"Limites: Topo\" deve ser superior ao campo \"Limite: Base\"");
    PdmvAxisPage vertInv = manualLimits(QStringLiteral("100"), QStringLiteral("0"));
    vertInv.vertical = true;
    vertInv.inverted = true;
    QTest::newRow("vertical inverted")
        << vertInv << QStringLiteral("Campo \"Limites: Topo\" deve ser inferior ao campo \"Limite: Base\"");

    const QString stepRefused = QStringLiteral("Campo \"Intervalo\" não preenchido.");
    PdmvAxisPage autoAll;
    autoAll.firstField = QStringLiteral("abc");
    autoAll.majorStep = QStringLiteral("abc");
    QTest::newRow("automatic limits and step ignore the fields") << autoAll << QString();
    // Each text gives two rows, first with automatic limits and then with the valid limits 0 and
    // 1, to show that the step is checked in both modes. The same message covers a text that is no
    // number, zero, an empty field and a negative step.
    for (const char *step : {"abc", "0", "", "-5"}) {
        PdmvAxisPage page;
        page.autoStep = false;
        page.majorStep = QString::fromLatin1(step);
        QTest::newRow(qPrintable(QStringLiteral("automatic limits, manual step '%1'").arg(step)))
            << page << stepRefused;
        page.autoLimits = false;
        page.firstField = QStringLiteral("0");
        page.lastField = QStringLiteral("1");
        QTest::newRow(qPrintable(QStringLiteral("manual limits, manual step '%1'").arg(step)))
            << page << stepRefused;
    }
    PdmvAxisPage autoStepEmpty = manualLimits(QStringLiteral("0"), QStringLiteral("1"));
    autoStepEmpty.majorStep.clear();
    QTest::newRow("automatic step not read") << autoStepEmpty << QString();
    // The step is manual but never filled in; a logarithmic axis passes all the same, because its
    // step is not looked at.
    PdmvAxisPage logStep;
    logStep.autoStep = false;
    logStep.logarithmic = true;
    QTest::newRow("logarithmic axis has no step") << logStep << QString();
    PdmvAxisPage goodStep;
    goodStep.autoStep = false;
    goodStep.majorStep = QStringLiteral(" 0.5 ");
    QTest::newRow("manual step") << goodStep << QString();
}

void TstPdmvAxisPageCheck::check()
{
    QFETCH(PdmvAxisPage, page);
    QFETCH(QString, expected);
    QString message;
    const bool ok = pdmvCheckAxisPage(page, &message);
    QCOMPARE(ok, expected.isEmpty());
    // The message is compared only on a refusal; for an accepted page the expected text is empty
    // and serves just as the mark of acceptance.
    if (!ok)
        QCOMPARE(message, expected);
}


// The check works on plain values, so no GUI application is started.
QTEST_GUILESS_MAIN(TstPdmvAxisPageCheck)
#include "tst_pdmvAxisPageCheck.moc"
