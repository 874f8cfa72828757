// "Semântica": what the chooser shows for its targets (the compatible filter, the default-unit
// box, the common semantic made current), the refusals and questions of "Ok", "Nenhuma", and
// that only an accepted run writes the caller's lists.

#include "selectSemanticDlg.h"

#include "pdmDataManager.h"
#include "semanticCatalogueFixture.h"
#include "semanticRows.h"
#include "semanticTreeProxy.h"
#include "treeOpsTestDialogs.h"
#include "zornaTestUnits.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QTreeView>
#include <QTest>

namespace {
// One target per item: name|unit,unit...|value,value...|tag.
SemanticRows semanticRowsOf(PdmDataManager *dm, const QStringList &targets)
{
    // Each target fills the same position in all four lists, which the dialog relies on to pair a
    // name with its units, samples and semantic. A target must carry three bars, because the
    // fields are read with at(0) to at(3).
    SemanticRows rows;
    for (const QString &target : targets) {
        const QStringList parts = target.split(QLatin1Char('|'));
        rows.names << parts.at(0);
        QVariantList units, samples;
        // Splitting an empty field still gives one empty string, so "A||10|" has one sample with
        // an empty unit, not an empty list of units.
        for (const QString &unit : parts.at(1).split(QLatin1Char(',')))
            units << unit;
        for (const QString &value : parts.at(2).split(QLatin1Char(','))) {
            // A sample that reads as a number is stored as a double and anything else as text, so
            // "10,abc" gives one of each, which is how a curve that no numeric semantic can take
            // is built.
            bool number = false;
            const double v = value.toDouble(&number);
            samples << (number ? QVariant(v) : QVariant(value));
        }
        rows.units << units;
        rows.samples << samples;
        rows.semantics << dm->semanticManager()->semanticByTag(parts.at(3));
    }
    return rows;
}

// Writes the rows back in the form of the targets but without the samples: "C1|m|10|" left
// untouched reads "C1|m|". A null semantic is written as an empty tag, so the last field also
// shows when a semantic was removed.
QStringList semanticRowsText(const SemanticRows &rows)
{
    QStringList lines;
    for (int i = 0; i < rows.count(); ++i) {
        QStringList units;
        for (const QVariant &unit : rows.units.at(i))
            units << unit.toString();
        lines << rows.names.at(i) + QLatin1Char('|') + units.join(QLatin1Char(',')) + QLatin1Char('|')
                     + (rows.semantics.at(i) ? rows.semantics.at(i)->tag() : QString());
    }
    return lines;
}
} // namespace

// QtTest runs the private slots in order, and a test with a "_data" slot once per row of it. The
// catalogue and the dialog recorder are rebuilt around each of those runs, so answers and messages
// of one row don't reach the next.
class TestSelectSemanticDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void construction_data();
    void construction();
    void unusable_data();
    void unusable();
    void ok_data();
    void ok();
    void noneAndCancel();

private:
    // The dialog writes its result into the units and semantics of the rows it is given, so the
    // rows must outlive it and the tests read them again after "Ok".
    std::unique_ptr<SelectSemanticDlg> dialog(SemanticRows *rows, int mode);
    // Makes the semantic with this tag the current one in the tree, as a click on it would.
    void choose(SelectSemanticDlg *dlg, const QString &tag);

    std::unique_ptr<PdmDataManager> m_dm;
    std::unique_ptr<TreeOpsTestDialogs> m_dialogs;
};

void TestSelectSemanticDlg::initTestCase()
{
    QString error;
    // A failure here makes QtTest skip the tests of the class, since none of them can judge a unit
    // without the unit table.
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TestSelectSemanticDlg::init()
{
    m_dm = std::make_unique<PdmDataManager>();
    // The catalogue has to be filled before a test builds its rows, because semanticRowsOf looks
    // the tags up in it.
    buildSemanticCatalogueFixture(m_dm.get());
    m_dialogs = std::make_unique<TreeOpsTestDialogs>();
}

void TestSelectSemanticDlg::cleanup()
{
    // Released in the reverse order of init().
    m_dialogs.reset();
    m_dm.reset();
}

std::unique_ptr<SelectSemanticDlg> TestSelectSemanticDlg::dialog(SemanticRows *rows, int mode)
{
    return std::make_unique<SelectSemanticDlg>(m_dm->semanticManager(), rows->names, rows->samples, rows->units,
                                               rows->semantics, mode);
}

void TestSelectSemanticDlg::choose(SelectSemanticDlg *dlg, const QString &tag)
{
    QAbstractItemModel *model = dlg->tree()->model();
    // The search runs on the model the tree shows, so a semantic hidden by the compatible filter
    // isn't found. It is recursive because semantics hang below one another, and stops at the
    // first exact tag.
    const QModelIndexList found =
        model->match(model->index(0, 0), Qt::UserRole, tag, 1, Qt::MatchRecursive | Qt::MatchExactly);
    // A failed check returns from this helper only: the test is marked as failed but its caller
    // goes on. The return also keeps first() from being called on an empty list.
    QVERIFY2(!found.isEmpty(), qPrintable(tag));
    dlg->tree()->setCurrentIndex(found.first());
}

void TestSelectSemanticDlg::construction_data()
{
    // Mode picks the title: 0 for attributes, 1 for curves, 2 for indexes and 3 for indexes and
    // curves together. "current" is the tag expected on the current row, empty when no row is
    // current.
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<int>("mode");
    QTest::addColumn<bool>("compatibleShown");
    QTest::addColumn<bool>("associateShown");
    QTest::addColumn<QString>("current");
    QTest::addColumn<QString>("title");
    QTest::newRow("one index in metres") << QStringList{"DEPT|m|10|depth"} << 2 << true << false << "depth"
                                         << "Escolha a semântica que deve ser associada ao(s) índice(s) selecionado(s)";
    // This semantic sits under another one, so the row also exercises the loop that wants the
    // ancestors expanded.
    QTest::newRow("below its father") << QStringList{"GR|gAPI|10|gammaray"} << 1 << true << false << "gammaray"
                                      << "Escolha a semântica que deve ser associada à(s) curva(s) selecionada(s)";
    // With gAPI and us/ft there is no single unit to filter by, so the filter is neither shown nor
    // active. Both targets still share gammaray, which becomes current.
    QTest::newRow("different units") << QStringList{"GR|gAPI|10|gammaray", "DT|us/ft|10|gammaray"} << 3 << false
                                     << false << "gammaray"
                                     << "Escolha a semântica que deve ser associada aos índices/curvas selecionados";
    // The target has gammaray but is in metres: the filter starts active and hides that semantic,
    // so nothing can be made current.
    QTest::newRow("common semantic filtered out") << QStringList{"X|m|10|gammaray"} << 1 << true << false << ""
                                                  << "Escolha a semântica que deve ser associada à(s) curva(s) "
                                                     "selecionada(s)";
    QTest::newRow("no semantic") << QStringList{"A|m|10|", "B|m|10|"} << 1 << true << false << ""
                                 << "Escolha a semântica que deve ser associada à(s) curva(s) selecionada(s)";
    // The first target has an empty unit, the case in which the default-unit box is offered. The
    // units "" and "m" differ, so the filter is gone.
    QTest::newRow("a unit missing") << QStringList{"A||10|", "B|m|10|"} << 0 << false << true << ""
                                    << "Escolha a semântica que deve ser associada ao(s) atributo(s) selecionado(s)";
}

void TestSelectSemanticDlg::construction()
{
    QFETCH(QStringList, targets);
    QFETCH(int, mode);
    QFETCH(bool, compatibleShown);
    QFETCH(bool, associateShown);
    QFETCH(QString, current);
    QFETCH(QString, title);
    SemanticRows rows = semanticRowsOf(m_dm.get(), targets);
    auto dlg = dialog(&rows, mode);
    QCOMPARE(dlg->windowTitle(), QStringLiteral("Semântica"));
    QCOMPARE(dlg->findChild<QLabel *>("titleLbl")->text(), title);
    auto *compatible = dlg->findChild<QCheckBox *>("showOnlyCompatibleChk");
    // The dialog is never shown here, so isVisible() would be false for each box; isHidden() tells
    // whether the dialog itself hid it.
    QCOMPARE(!compatible->isHidden(), compatibleShown);
    QCOMPARE(compatible->isChecked(), compatibleShown);
    QCOMPARE(dlg->proxy()->compatibleOnly(), compatibleShown);
    QCOMPARE(!dlg->findChild<QCheckBox *>("associateUnitChk")->isHidden(), associateShown);
    const QModelIndex index = dlg->tree()->currentIndex();
    // An invalid index gives an invalid value, which reads as an empty string; that is how an
    // empty "current" stands for no current row.
    QCOMPARE(index.data(Qt::UserRole).toString(), current);
    // Climbs from the current row to the top level. With no current row the first parent is
    // already invalid and the loop does nothing.
    for (QModelIndex parent = index.parent(); parent.isValid(); parent = parent.parent())
        QVERIFY(dlg->tree()->isExpanded(parent));
    QCOMPARE(dlg->tree()->model()->headerData(0, Qt::Horizontal).toString(), QStringLiteral("Semânticas"));
}

void TestSelectSemanticDlg::unusable_data()
{
    QTest::addColumn<bool>("catalogue");
    // Damage 1 drops the targets, 2 empties the units of the first, 3 drops the list of semantics
    // and 4 empties the samples of the first; 0 leaves the rows whole.
    QTest::addColumn<int>("damage");
    QTest::newRow("no catalogue") << false << 0;
    QTest::newRow("no targets") << true << 1;
    QTest::newRow("a unit list too short") << true << 2;
    QTest::newRow("a semantic missing") << true << 3;
    QTest::newRow("no values") << true << 4;
}

void TestSelectSemanticDlg::unusable()
{
    QFETCH(bool, catalogue);
    QFETCH(int, damage);
    SemanticRows rows = semanticRowsOf(m_dm.get(), {"GR|gAPI|10|gammaray"});
    if (damage == 1)
        rows = SemanticRows();
    else if (damage == 2)
        rows.units[0].clear();
    else if (damage == 3)
        rows.semantics.clear();
    else if (damage == 4)
        rows.samples[0].clear();
    // Built directly instead of through dialog(), which has no way to pass a null semantic
    // manager.
    SelectSemanticDlg dlg(catalogue ? m_dm->semanticManager() : nullptr, rows.names, rows.samples, rows.units,
                          rows.semantics, 1);
    for (const char *name : {"okBtn", "disassociateSemanticBtn"})
        QVERIFY(!dlg.findChild<QPushButton *>(name)->isEnabled());
    for (const char *name : {"showOnlyCompatibleChk", "associateUnitChk"})
        QVERIFY(!dlg.findChild<QCheckBox *>(name)->isEnabled());
    QVERIFY(!dlg.tree()->isEnabled());
    // With everything else disabled, "Cancelar" has to remain as the way out.
    QVERIFY(dlg.findChild<QPushButton *>("cancelBtn")->isEnabled());
}

void TestSelectSemanticDlg::ok_data()
{
    // "after" is in the form of semanticRowsText, while "shown" and "asked" list the messages and
    // the questions as title|text. "yes" is the answer given to a question.
    QTest::addColumn<QStringList>("targets");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<bool>("associate");
    QTest::addColumn<bool>("yes");
    QTest::addColumn<QStringList>("after");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<QStringList>("asked");
    QTest::newRow("fits") << QStringList{"GR|gAPI|10|"} << "gammaray" << false << true
                          << QStringList{"GR|gAPI|gammaray"} << QStringList() << QStringList();
    QTest::newRow("nothing chosen") << QStringList{"GR|gAPI|10|"} << "" << false << true << QStringList{"GR|gAPI|"}
                                    << QStringList{"Aviso|Selecione uma semântica."} << QStringList();
    // One entry of C1 is no number: C1 takes nothing, C2 takes the semantic.
    QTest::newRow("a value does not fit")
        << QStringList{"C1|gAPI,gAPI|10,abc|", "C2|gAPI|10|"} << "gammaray" << false << true
        << QStringList{"C1|gAPI,gAPI|", "C2|gAPI|gammaray"}
        << QStringList{"Erro|O tipo da(s) seguinte(s) curvas(s) é incompatível com a semântica escolhida: C1.\n"
                       "Não foi associada semântica neste(s) caso(s)."}
        << QStringList();
    // C1 and C2 are named in the question and C3, already in gAPI, is not. After a yes the three
    // end in gAPI with the semantic.
    QTest::newRow("units replaced") << QStringList{"C1|m|10|", "C2|ft|10|", "C3|gAPI|10|"} << "gammaray" << false
                                    << true << QStringList{"C1|gAPI|gammaray", "C2|gAPI|gammaray", "C3|gAPI|gammaray"}
                                    << QStringList()
                                    << QStringList{"Erro|A unidade da(s) seguinte(s) curva(s) é incompatível com a "
                                                   "semântica escolhida: C1, C2.\n Deseja substituir a unidade "
                                                   "desta(s) curva(s) pela unidade padrão da semântica?"};
    // A no leaves both the unit and the semantic of the curve as they were, yet the dialog still
    // closes as accepted.
    QTest::newRow("units kept") << QStringList{"C1|m|10|"} << "gammaray" << false << false << QStringList{"C1|m|"}
                                << QStringList()
                                << QStringList{"Erro|A unidade da(s) seguinte(s) curva(s) é incompatível com a "
                                               "semântica escolhida: C1.\n Deseja substituir a unidade desta(s) "
                                               "curva(s) pela unidade padrão da semântica?"};
    // With the box ticked the empty unit of C1 becomes us/ft, the default of sonic, without a
    // question. C2 is already in it.
    QTest::newRow("default unit for an empty one") << QStringList{"C1||10|", "C2|us/ft|10|"} << "sonic" << true
                                                   << true << QStringList{"C1|us/ft|sonic", "C2|us/ft|sonic"}
                                                   << QStringList() << QStringList();
    // An empty unit doesn't count as incompatible: with the box unticked the curve takes the
    // semantic and stays without a unit.
    QTest::newRow("empty unit kept") << QStringList{"C1||10|"} << "sonic" << false << true
                                     << QStringList{"C1||sonic"} << QStringList() << QStringList();
}

void TestSelectSemanticDlg::ok()
{
    QFETCH(QStringList, targets);
    QFETCH(QString, tag);
    QFETCH(bool, associate);
    QFETCH(bool, yes);
    QFETCH(QStringList, after);
    QFETCH(QStringList, shown);
    QFETCH(QStringList, asked);
    SemanticRows rows = semanticRowsOf(m_dm.get(), targets);
    auto dlg = dialog(&rows, 1);
    // Lets choose() reach semantics that don't fit the unit, such as gammaray for a curve in
    // metres.
    dlg->findChild<QCheckBox *>("showOnlyCompatibleChk")->setChecked(false);
    dlg->findChild<QCheckBox *>("associateUnitChk")->setChecked(associate);
    if (!tag.isEmpty())
        choose(dlg.get(), tag);
    // One answer is enough, as no row expects more than one question.
    m_dialogs->yes_ = {yes};
    dlg->okRequested();
    QCOMPARE(semanticRowsText(rows), after);
    QCOMPARE(m_dialogs->shown, shown);
    QCOMPARE(m_dialogs->asked, asked);
    if (!asked.isEmpty())
        QCOMPARE(m_dialogs->keys, QStringList{"SELECTSEMANTICDLG_OKREQUESTED"});
    // Accepted whatever failed, once a semantic is chosen.
    QCOMPARE(dlg->result(), int(tag.isEmpty() ? QDialog::Rejected : QDialog::Accepted));
}

void TestSelectSemanticDlg::noneAndCancel()
{
    SemanticRows rows = semanticRowsOf(m_dm.get(), {"GR|gAPI|10|gammaray", "DT|us/ft|10|sonic"});
    {
        // The block destroys the cancelled dialog before a second one is opened on the same rows.
        auto dlg = dialog(&rows, 1);
        // The targets differ in unit, so no filter hides "depth" and it needs no unticking first.
        // The choice must differ from the present semantics, or the check after the cancel would
        // prove nothing.
        choose(dlg.get(), QStringLiteral("depth"));
        dlg->findChild<QPushButton *>("cancelBtn")->click();
        QCOMPARE(dlg->result(), int(QDialog::Rejected));
    }
    QCOMPARE(semanticRowsText(rows), (QStringList{"GR|gAPI|gammaray", "DT|us/ft|sonic"}));
    auto dlg = dialog(&rows, 1);
    dlg->findChild<QPushButton *>("disassociateSemanticBtn")->click();
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    // "Nenhuma" takes away the semantics and leaves the units alone.
    QCOMPARE(semanticRowsText(rows), (QStringList{"GR|gAPI|", "DT|us/ft|"}));
    // Text curves keep their empty unit.
    SemanticRows text = semanticRowsOf(m_dm.get(), {"LITH||abc|"});
    auto textDlg = dialog(&text, 1);
    // The call must keep the default-unit box hidden even though the target has an empty unit.
    textDlg->disableUnitAssociation();
    QVERIFY(textDlg->findChild<QCheckBox *>("associateUnitChk")->isHidden());
}

QTEST_MAIN(TestSelectSemanticDlg)
#include "tst_selectSemanticDlg.moc"
