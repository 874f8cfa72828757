#include "zornaTestUnits.h"
#include "attributeDlg.h"
#include "modalAnswerer.h"

#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "unitManager.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <memory>

// The attribute dialog's checks, in their order, with their texts.
class TstAttributeDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void validate_data();
    void validate();
    void okShowsTheMessageAndStaysOpen();

private:
    std::unique_ptr<PdmDataManager> m_dm;
};

void TstAttributeDlg::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    m_dm.reset(new PdmDataManager);
    m_dm->addSemantic(new PdmSemantic(QStringLiteral("Contagem"), PdmSemantic::Number, QStringLiteral("count"), false,
                                      true, 0, PdmId()));
    const PdmSharedSemantic length = m_dm->addSemantic(
        new PdmSemantic(QStringLiteral("Comprimento"), PdmSemantic::Number, QStringLiteral("len"), false, true, 0, PdmId()));
    length->setUnitCategory(QStringLiteral("m"));
    m_dm->addSemantic(new PdmSemantic(QStringLiteral("Nome"), PdmSemantic::Text, QStringLiteral("txt"), false, true, 0,
                                      PdmId()));
}

void TstAttributeDlg::cleanupTestCase()
{
    m_dm.reset();
    UnitManager::instance().reset();
}

void TstAttributeDlg::validate_data()
{
    QTest::addColumn<bool>("edit");
    QTest::addColumn<bool>("withCatalogue");
    QTest::addColumn<QStringList>("tags");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QString>("message");

    const QStringList none;
    QTest::newRow("blank name") << false << true << none << "   " << "" << "" << "Campo obrigatório não preenchido:\n  Nome";
    QTest::newRow("name in use") << false << true << none << "x" << "" << ""
                                 << "Já existe atributo com este nome: x. Por favor, defina outro nome.";
    QTest::newRow("new name") << false << true << none << " novo " << "1" << "" << "";
    QTest::newRow("edit keeps its name") << true << true << none << "x" << "10" << "m" << "";
    QTest::newRow("edit takes another name") << true << true << none << "y" << "10" << "m"
                                             << "Já existe atributo com este nome: y. Por favor, defina outro nome.";
    QTest::newRow("reserved, even unchanged")
        << true << true << none << "r" << "10" << "m"
        << "O nome escolhido (r) está reservado para outro propósito. Por favor, defina outro nome.";
    QTest::newRow("edit without catalogue") << true << false << none << "x" << "10" << "m" << "Erro ao validar edições.";
    QTest::newRow("changed value unfit for a number")
        << true << true << QStringList{"count"} << "x" << "abc" << "m"
        << "O valor definido é incompatível com o tipo de dados da semântica (Contagem) associada ao atributo.";
    QTest::newRow("changed empty value") << true << true << QStringList{"count"} << "x" << "" << "m" << "";
    QTest::newRow("unchanged value is not checked") << true << true << QStringList{"count"} << "x" << "10" << "m" << "";
    QTest::newRow("time unit on a length")
        << true << true << QStringList{"len"} << "x" << "10" << "s"
        << "A unidade definida é incompatível com a semântica (Comprimento) associada ao atributo.";
    QTest::newRow("first object that rejects gives the name")
        << true << true << QStringList{"txt", "count", "len"} << "x" << "abc" << "m"
        << "O valor definido é incompatível com o tipo de dados da semântica (Contagem) associada ao atributo.";
    // The table shows numbers with the decimal comma; typed back, either separator is a number.
    QTest::newRow("decimal comma for a number") << true << true << QStringList{"count"} << "x" << "3,7" << "m" << "";
    QTest::newRow("decimal point for a number") << true << true << QStringList{"count"} << "x" << "3.7" << "m" << "";
    QTest::newRow("both separators are no number")
        << true << true << QStringList{"count"} << "x" << "1.234,5" << "m"
        << "O valor definido é incompatível com o tipo de dados da semântica (Contagem) associada ao atributo.";
    QTest::newRow("unknown tag is skipped") << true << true << QStringList{"nothing"} << "x" << "abc" << "s" << "";
}

void TstAttributeDlg::validate()
{
    QFETCH(bool, edit);
    QFETCH(bool, withCatalogue);
    QFETCH(QStringList, tags);
    QFETCH(QString, name);
    QFETCH(QString, value);
    QFETCH(QString, unit);
    QFETCH(QString, message);

    // The edited attribute was x = 10 m.
    AttributeDlg dialog(QSet<QString>{QStringLiteral("r")},
                        QSet<QString>{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("r")});
    if (edit) {
        dialog.setAttribute(false, name == QLatin1String("r") ? name : QStringLiteral("x"), QStringLiteral("d"),
                            QStringLiteral("10"), QStringLiteral("m"));
        QVariantList variants;
        for (const QString &tag : tags)
            variants.append(tag);
        if (withCatalogue)
            dialog.setSemanticContext(variants, m_dm->semanticManager());
    }
    dialog.findChild<QLineEdit *>(QStringLiteral("nameLed"))->setText(name);
    dialog.findChild<QLineEdit *>(QStringLiteral("valueLed"))->setText(value);
    dialog.findChild<QComboBox *>(QStringLiteral("unitCmb"))->setEditText(unit);
    QString text;
    QCOMPARE(dialog.validate(text), message.isEmpty());
    QCOMPARE(text, message);
    if (message.isEmpty())
        QCOMPARE(dialog.name(), name.trimmed());
}

void TstAttributeDlg::okShowsTheMessageAndStaysOpen()
{
    AttributeDlg dialog({}, {});
    dialog.show();
    ModalAnswerer answerer;
    dialog.okRequested();
    QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro validando dados.")});
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("Campo obrigatório não preenchido:\n  Nome")});
    QVERIFY(dialog.isVisible());
    dialog.findChild<QLineEdit *>(QStringLiteral("nameLed"))->setText(QStringLiteral("Bacia"));
    dialog.findChild<QLineEdit *>(QStringLiteral("valueLed"))->setText(QStringLiteral(" Santos "));
    dialog.findChild<QPlainTextEdit *>(QStringLiteral("descriptionTed"))->setPlainText(QStringLiteral("bacia\n"));
    dialog.okRequested();
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QCOMPARE(dialog.value(), QStringLiteral("Santos"));
    QCOMPARE(dialog.description(), QStringLiteral("bacia"));
}

QTEST_MAIN(TstAttributeDlg)
#include "tst_attributeDlg.moc"
