// "Criar grupo de curvas": the regular values and their refusals, the default and proposed
// names, the refusals of "Criar" (nothing changes), numbers typed with the decimal comma, and
// one undo step over every well that undo takes back and redo brings again.

#include "createCurveGroupDlg.h"
#include "ui_createCurveGroup.h"

#include "pdmuSnapshot.h"
#include "pdmuUndoManager.h"
#include "projectTreeFixture.h"
#include "treeOpsTestDialogs.h"
#include "unitComboBox.h"
#include "zornaTestUnits.h"

#include <QLocale>
#include <QTest>

// Qt Test runs a test function once for each row its _data() partner adds, with init() and
// cleanup() around every row. So each row starts from a new fixture and an empty undo stack, and
// counts of messages or commands are exact.
class TestCreateCurveGroupDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void regularValues_data();
    void regularValues();
    void regularRefusals_data();
    void regularRefusals();
    void defaultName();
    void refusals_data();
    void refusals();
    void createsInEveryWell_data();
    void createsInEveryWell();
    void takenName();
    void sequentialAndNames();
    void templateWithoutTemplates();
    void chosenSemantic();

private:
    std::unique_ptr<CreateCurveGroupDlg> dialog(const QList<PdmSharedWell> &wells);
    PdmSharedCurveGroup groupOf(const PdmSharedWell &well, const QString &name) const;

    // Holds the data manager, project and wells that the other members and the dialogs refer to,
    // so it is released last in cleanup().
    std::unique_ptr<ProjectTreeFixture> m_f;
    // Gives the answers set beforehand (yes_, semanticChosen, semanticUnit) and records what the
    // dialog showed and asked, so a test needs nobody at the screen.
    std::unique_ptr<TreeOpsTestDialogs> m_dialogs;
    PdmSharedWell m_w3;
};

using Doubles = QVector<double>;

// Runs once before the tests. A failure here makes Qt Test skip them all, so a unit database that
// does not load is reported once and not as many wrong units.
void TestCreateCurveGroupDlg::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TestCreateCurveGroupDlg::init()
{
    m_f = buildProjectTreeFixture(false);
    // The dialog proposes this semantic for a new index; defaultName() and createsInEveryWell()
    // compare with m_f->depth itself.
    m_f->dm->semanticManager()->addSemantic(m_f->depth);
    // A well without curve groups, so the numbering of default names starts at 01 and no name is
    // taken in it.
    m_w3 = m_f->dm->createShared(new PdmWell(QStringLiteral("W3")));
    m_dialogs = std::make_unique<TreeOpsTestDialogs>();
    PdmuUndoManager::instance()->clear();
}

void TestCreateCurveGroupDlg::cleanup()
{
    // The undo manager is one instance for the whole program. Commands left on its stack would be
    // counted by the next row, and would outlast the fixture whose objects they changed.
    PdmuUndoManager::instance()->clear();
    m_dialogs.reset();
    m_w3.reset();
    m_f.reset();
    // The default locale belongs to the process. It is put back here and not at the end of the
    // test, because a failed QCOMPARE leaves the test function at once while cleanup() still runs.
    QLocale::setDefault(QLocale::c());
}

std::unique_ptr<CreateCurveGroupDlg> TestCreateCurveGroupDlg::dialog(const QList<PdmSharedWell> &wells)
{
    return std::make_unique<CreateCurveGroupDlg>(m_f->project.get(), nullptr, wells);
}

// Gives the first group of the well with exactly this name, or a null pointer when there is none,
// so callers can use the result as a condition. A handle without data is passed over.
PdmSharedCurveGroup TestCreateCurveGroupDlg::groupOf(const PdmSharedWell &well, const QString &name) const
{
    for (const PdmCurveGroupHandle &handle : well->curveGroups()) {
        const PdmSharedCurveGroup group = handle.data();
        if (group && group->name() == name)
            return group;
    }
    return PdmSharedCurveGroup();
}

void TestCreateCurveGroupDlg::regularValues_data()
{
    QTest::addColumn<bool>("intervals");
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<Doubles>("tops");
    QTest::addColumn<Doubles>("bases");
    // 100 + 3 * 3 = 109 and the next step, 112, would pass 110. The last value is then added
    // itself, one unit after 109 and not three.
    QTest::newRow("steps miss the last") << false << 100.0 << 110.0 << 3.0 << Doubles{100, 103, 106, 109, 110}
                                         << Doubles();
    QTest::newRow("first is last") << false << 5.0 << 5.0 << 1.0 << Doubles{5} << Doubles();
    // 0.1 ten times added drifts; first + k * spacing ends exactly at 1 with no near duplicate.
    QTest::newRow("tenths") << false << 0.0 << 1.0 << 0.1
                            << Doubles{0, 0.1, 0.2, 0.30000000000000004, 0.4, 0.5, 0.6000000000000001,
                                       0.7000000000000001, 0.8, 0.9, 1}
                            << Doubles();
    // In doubles 3 * 0.3 is 0.8999999999999999. The result must hold 0.9 as given, neither that
    // neighbour nor both of them.
    QTest::newRow("near the last snaps") << false << 0.0 << 0.9 << 0.3 << Doubles{0, 0.3, 0.6, 0.9} << Doubles();
    // Each base is the top of the next interval, and the last interval is cut at 110: 109 to 110
    // is shorter than the spacing.
    QTest::newRow("intervals") << true << 100.0 << 110.0 << 3.0 << Doubles{100, 103, 106, 109}
                               << Doubles{103, 106, 109, 110};
    // Equal ends still make one interval, of no length, as they make one value for a numeric
    // index.
    QTest::newRow("one empty interval") << true << 5.0 << 5.0 << 1.0 << Doubles{5} << Doubles{5};
    // The last base is the 0.3 that was given, not 3 * 0.1 = 0.30000000000000004. The vectors are
    // compared exactly, so the difference would show.
    QTest::newRow("interval tenths") << true << 0.0 << 0.3 << 0.1 << Doubles{0, 0.1, 0.2}
                                     << Doubles{0.1, 0.2, 0.3};
}

void TestCreateCurveGroupDlg::regularValues()
{
    QFETCH(bool, intervals);
    QFETCH(double, first);
    QFETCH(double, last);
    QFETCH(double, spacing);
    QFETCH(Doubles, tops);
    QFETCH(Doubles, bases);
    Doubles values, made;
    QString message;
    // regularIndexValues() fills one vector only. "made" then stays empty and is compared with the
    // empty bases of the numeric rows.
    const bool ok = intervals ? regularIndexIntervals(first, last, spacing, &values, &made, &message)
                              : regularIndexValues(first, last, spacing, &values, &message);
    QVERIFY2(ok, qPrintable(message));
    QCOMPARE(values, tops);
    QCOMPARE(made, bases);
}

void TestCreateCurveGroupDlg::regularRefusals_data()
{
    QTest::addColumn<double>("first");
    QTest::addColumn<double>("last");
    QTest::addColumn<double>("spacing");
    QTest::addColumn<QString>("message");
    QTest::newRow("zero spacing") << 0.0 << 1.0 << 0.0 << "O espaçamento deve ser maior que zero.";
    QTest::newRow("negative spacing") << 0.0 << 1.0 << -1.0 << "O espaçamento deve ser maior que zero.";
    QTest::newRow("last below first")
        << 2.0 << 1.0 << 1.0
        << "Campo \"Menor valor\" deve possuir um valor menor ou igual ao contido no campo \"Maior valor\".";
    // Near 1e17 neighbouring doubles are 16 apart, so 1e17 + 1 is 1e17 again and a loop that adds
    // the spacing would never reach the end.
    QTest::newRow("spacing does not advance") << 1e17 << 2e17 << 1.0
                                              << "O espaçamento é pequeno demais para os valores do índice.";
    // 1e5 / 1e-3 is about 100 million rows, ten times the limit, and must be refused before memory
    // is taken for them.
    QTest::newRow("too many rows") << 0.0 << 1e5 << 1e-3
                                   << "O índice teria mais de 10000000 valores. Aumente o espaçamento.";
}

void TestCreateCurveGroupDlg::regularRefusals()
{
    QFETCH(double, first);
    QFETCH(double, last);
    QFETCH(double, spacing);
    QFETCH(QString, message);
    // Both functions must refuse the same input with the same words, so a row needs no column for
    // the index kind.
    for (bool intervals : {false, true}) {
        Doubles values{7}, bases{7};
        QString said;
        const bool ok = intervals ? regularIndexIntervals(first, last, spacing, &values, &bases, &said)
                                  : regularIndexValues(first, last, spacing, &values, &said);
        QVERIFY(!ok);
        QCOMPARE(said, message);
    }
}

void TestCreateCurveGroupDlg::defaultName()
{
    auto empty = dialog({m_w3});
    QCOMPARE(empty->form()->nameCurveGroupEdt->text(), QStringLiteral("Grupo 01"));
    // The proposed name is selected, so the first key typed replaces it.
    QCOMPARE(empty->form()->nameCurveGroupEdt->selectedText(), QStringLiteral("Grupo 01"));
    QCOMPARE(empty->form()->indexNameLed->text(), QStringLiteral("Prof."));
    QCOMPARE(empty->unitChooser()->text(), QStringLiteral("m"));
    QCOMPARE(empty->indexSemantic(), m_f->depth);
    QCOMPARE(empty->form()->indexSemanticLed->text(), QStringLiteral("Profundidade"));
    // These groups are added after the first dialog was built; the numbering is checked on a
    // second dialog, which sees them.
    projectTreeFixtureGroup(m_f->dm, m_f->w2, QStringLiteral("Grupo 07"), PdmIndex::NumericKind, 0, 1, 1);
    projectTreeFixtureGroup(m_f->dm, m_w3, QStringLiteral("Grupo 01"), PdmIndex::NumericKind, 0, 1, 1);
    // The highest number over all the chosen wells counts, not the first gap: W3 has 01 and W2 has
    // 07, which gives 08 although 02 is free.
    QCOMPARE(dialog({m_w3, m_f->w2})->form()->nameCurveGroupEdt->text(), QStringLiteral("Grupo 08"));
}

// Checks the index kind and types the count (sequential) or first, last and spacing.
static void fillIndex(Ui::createCurveGroup *ui, const QString &kind, const QStringList &fields)
{
    // A sequential index reads the first field alone. The other kinds need three fields, as at()
    // does not accept an index past the end of the list.
    if (kind == QLatin1String("sequential")) {
        ui->sequentialTypeRdb->setChecked(true);
        ui->indexNumValuesLed->setText(fields.first());
    } else {
        (kind == QLatin1String("interval") ? ui->intervalTypeRdb : ui->numericTypeRdb)->setChecked(true);
        ui->indexFirstValueLed->setText(fields.at(0));
        ui->indexLastValueLed->setText(fields.at(1));
        ui->indexSpacingLed->setText(fields.at(2));
    }
}

void TestCreateCurveGroupDlg::refusals_data()
{
    // The column "unit" is the text typed as unit, except for "time", a word by which refusals()
    // chooses a semantic instead and leaves the unit alone. "shown" is the title and the text of
    // the message, joined by a bar.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("unit");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QString>("shown");
    // The three empty value fields are valid by themselves (see "no values" in
    // createsInEveryWell_data()), so the name is the one reason for the refusal.
    QTest::newRow("empty name") << "" << "numeric" << "m" << QStringList{"", "", ""}
                                << "Erro|O nome do grupo de curvas deve ser definido.";
    QTest::newRow("blank name") << "   " << "numeric" << "m" << QStringList{"", "", ""}
                                << "Erro|O nome do grupo de curvas deve ser definido.";
    // The "m" in the message is the unit the dialog opens with, which this row does not touch.
    QTest::newRow("unit against semantic") << "G" << "numeric" << "time" << QStringList{"", "", ""}
                                           << "Erro|A unidade \"m\" é incompatível com a semântica \"Tempo\".\n";
    // The first value and the spacing are given and the last is not. All three or none is the
    // rule.
    QTest::newRow("partly filled") << "G" << "interval" << "m" << QStringList{"1", "", "1"}
                                   << "Erro|Os campos da seção \"Valores\" devem estar completamente preenchidos ou "
                                      "completamente vazios.";
    QTest::newRow("last below first")
        << "G" << "numeric" << "m" << QStringList{"10", "5", "1"}
        << "Erro|Campo \"Menor valor\" deve possuir um valor menor ou igual ao contido no campo \"Maior valor\".";
    QTest::newRow("zero spacing") << "G" << "interval" << "m" << QStringList{"0", "5", "0"}
                                  << "Erro|O espaçamento deve ser maior que zero.";
    // Never a silent 0 for a text that is no number.
    QTest::newRow("not a number") << "G" << "numeric" << "m" << QStringList{"1", "5", "-"}
                                  << "Erro|O campo \"Espaçamento\" não contém um número válido.";
    QTest::newRow("negative count") << "G" << "sequential" << "m" << QStringList{"-3"}
                                    << "Erro|O número de entradas deve ser um inteiro entre 0 e 10000000.";
    // Twenty million is a valid integer, so it is the upper limit that refuses it, as zero is the
    // lower limit that refuses -3.
    QTest::newRow("huge count") << "G" << "sequential" << "m" << QStringList{"20000000"}
                                << "Erro|O número de entradas deve ser um inteiro entre 0 e 10000000.";
    QTest::newRow("hanging spacing") << "G" << "numeric" << "m" << QStringList{"1e17", "2e17", "1"}
                                     << "Erro|O espaçamento é pequeno demais para os valores do índice.";
}

void TestCreateCurveGroupDlg::refusals()
{
    QFETCH(QString, name);
    QFETCH(QString, kind);
    QFETCH(QString, unit);
    QFETCH(QStringList, fields);
    QFETCH(QString, shown);
    if (unit == QLatin1String("time")) {
        // A semantic of times chosen for an index in metres.
        m_dialogs->semanticChosen = m_f->dm->createShared(new PdmSemantic(
            QStringLiteral("Tempo"), PdmSemantic::Number, QStringLiteral("time"), false, false, 1, PdmId()));
        // Checked because the row depends on it: the refusal comes from the metres of the index
        // against the seconds of this category.
        QVERIFY(m_dialogs->semanticChosen->setUnitCategory(QStringLiteral("s")));
    }
    // Taken after the semantic above is created, so that the comparison at the end sees only what
    // the dialog did.
    const QStringList before = pdmuSnapshot(m_f->dm, m_f->root);
    auto dlg = dialog({m_f->w1, m_f->w2});
    Ui::createCurveGroup *ui = dlg->form();
    ui->nameCurveGroupEdt->setText(name);
    fillIndex(ui, kind, fields);
    if (unit == QLatin1String("time")) {
        dlg->openSemanticDlg();
    } else {
        dlg->unitChooser()->setText(unit);
    }
    // create() is called directly and the dialog is never executed, so no event loop waits for a
    // user.
    dlg->create();
    QCOMPARE(m_dialogs->shown, QStringList{shown});
    // A new QDialog already has the result Rejected. The check therefore says that create() did
    // not accept, and the dialog stays open for a correction.
    QCOMPARE(dlg->result(), int(QDialog::Rejected));
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    QCOMPARE(pdmuSnapshot(m_f->dm, m_f->root), before);
}

void TestCreateCurveGroupDlg::createsInEveryWell_data()
{
    // "tops" holds the values of a numeric index or the tops of an interval one. A sequential
    // index uses neither vector; its count of 12 is checked in the test itself.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<Doubles>("tops");
    QTest::addColumn<Doubles>("bases");
    QTest::newRow("numeric") << "numeric" << "C" << QStringList{"100", "110", "3"}
                             << Doubles{100, 103, 106, 109, 110} << Doubles();
    // Under pt_BR a comma and a point are both taken as the decimal sign, even in the same dialog:
    // 100,5 to 101.5 by 0,5 gives three values.
    QTest::newRow("decimal comma") << "numeric" << "pt_BR" << QStringList{"100,5", "101.5", "0,5"}
                                   << Doubles{100.5, 101, 101.5} << Doubles();
    // Three empty fields are no error: the group is created with an index that has no values yet.
    QTest::newRow("no values") << "numeric" << "C" << QStringList{"", "", ""} << Doubles() << Doubles();
    QTest::newRow("intervals") << "interval" << "pt_BR" << QStringList{"100", "110", "3"}
                               << Doubles{100, 103, 106, 109} << Doubles{103, 106, 109, 110};
    QTest::newRow("sequential") << "sequential" << "C" << QStringList{"12"} << Doubles() << Doubles();
}

void TestCreateCurveGroupDlg::createsInEveryWell()
{
    QFETCH(QString, kind);
    QFETCH(QString, locale);
    QFETCH(QStringList, fields);
    QFETCH(Doubles, tops);
    QFETCH(Doubles, bases);
    // Set before the dialog is built, so that anything in it that reads the default locale sees
    // this one.
    QLocale::setDefault(QLocale(locale));
    const QList<PdmSharedWell> wells{m_f->w1, m_f->w2, m_w3};
    // One snapshot after another in the order of "wells"; "undone" is put together in the same
    // order, so the two lists can be compared directly.
    QStringList before;
    for (const PdmSharedWell &well : wells)
        before << pdmuSnapshot(m_f->dm, well);

    auto dlg = dialog(wells);
    Ui::createCurveGroup *ui = dlg->form();
    // The blanks around the name are dropped: the groups are looked up as "Novo" below.
    ui->nameCurveGroupEdt->setText(QStringLiteral("  Novo  "));
    ui->indexNameLed->setText(QStringLiteral("MD"));
    ui->indexDescriptionTed->setPlainText(QStringLiteral("profundidade medida"));
    fillIndex(ui, kind, fields);
    dlg->create();
    // Compared before the result, so that an unexpected refusal fails with its text and not just
    // with a wrong result code.
    QCOMPARE(m_dialogs->shown, QStringList());
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    // Three wells make a single command. Its text names the first well and sums up the rest as "e
    // outros".
    QCOMPARE(treeOpsUndoTexts(), QStringList{"- Criação de grupo de curvas em: W1 e outros"});

    // Collects the id of the group and of the index of each well. Three wells give 3 * 2 = 6 ids;
    // a group or index shared between wells would leave fewer.
    QSet<PdmId> ids;
    for (const PdmSharedWell &well : wells) {
        const PdmSharedCurveGroup group = groupOf(well, QStringLiteral("Novo"));
        QVERIFY2(group, qPrintable(well->name()));
        QVERIFY(group->origin().data());
        const PdmSharedIndex index = group->index();
        QVERIFY(index);
        ids << group->id() << index->id();
        QCOMPARE(index->name(), QStringLiteral("MD"));
        QCOMPARE(index->description(), QStringLiteral("profundidade medida"));
        if (kind == QLatin1String("sequential")) {
            // Goes before the static cast on the next line: QCOMPARE returns on a mismatch, so the
            // cast is reached with a sequential index only.
            QCOMPARE(index->kind(), qint32(PdmIndex::SequentialKind));
            QCOMPARE(index.staticCast<PdmSequentialIndex>()->numValues(), 12);
            // The dialog starts with the depth semantic, but a sequential index counts entries and
            // must not receive it.
            QVERIFY(!index->semantic());
        } else if (kind == QLatin1String("interval")) {
            const auto interval = index.staticCast<PdmIntervalIndex>();
            QCOMPARE(interval->topVector()->data(), tops);
            QCOMPARE(interval->baseVector()->data(), bases);
            QCOMPARE(interval->unit().symbol(), QStringLiteral("m"));
            QCOMPARE(index->semantic(), m_f->depth);
        } else {
            const auto numeric = index.staticCast<PdmNumericIndex>();
            QCOMPARE(numeric->dataVector()->data(), tops);
            QCOMPARE(numeric->unit().symbol(), QStringLiteral("m"));
            QCOMPARE(index->semantic(), m_f->depth);
        }
    }
    // Each well has its own group and index.
    QCOMPARE(ids.size(), 6);

    // One undo has to take the group out of all three wells, back to the snapshots taken before
    // the dialog.
    PdmuUndoManager::instance()->undoStack()->undo();
    QStringList undone;
    for (const PdmSharedWell &well : wells)
        undone << pdmuSnapshot(m_f->dm, well);
    QCOMPARE(undone, before);
    PdmuUndoManager::instance()->undoStack()->redo();
    for (const PdmSharedWell &well : wells)
        QVERIFY(groupOf(well, QStringLiteral("Novo")));
}

void TestCreateCurveGroupDlg::takenName()
{
    // W3 has no RUN1 and stands between the two wells that do, so the question must pick W1 and W2
    // out of the list.
    const QList<PdmSharedWell> wells{m_f->w1, m_w3, m_f->w2};
    auto dlg = dialog(wells);
    dlg->form()->nameCurveGroupEdt->setText(QStringLiteral(" RUN1"));
    // The answer "no" must leave everything as it was: no command, and the field still with its
    // leading blank, although the name was compared without it.
    m_dialogs->yes_ = {false};
    dlg->create();
    QCOMPARE(m_dialogs->keys, QStringList{"CREATECURVEGROUPDLG_AUTONAMEWELL"});
    QCOMPARE(m_dialogs->asked,
             QStringList{"Atenção|O nome de grupo de curvas \"RUN1\" já existe no(s) seguinte(s) poço(s): W1, W2.\n"
                         "Deseja alterar o nome do grupo de curvas a ser criado para: RUN101?"});
    QCOMPARE(dlg->result(), int(QDialog::Rejected));
    QCOMPARE(PdmuUndoManager::instance()->undoStack()->count(), 0);
    QCOMPARE(dlg->form()->nameCurveGroupEdt->text(), QStringLiteral(" RUN1"));

    // The same dialog is used again after the refusal. With "yes" the proposal, RUN1 followed by
    // 01, goes into the field and into every well, W3 included.
    m_dialogs->yes_ = {true};
    dlg->create();
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    QCOMPARE(dlg->form()->nameCurveGroupEdt->text(), QStringLiteral("RUN101"));
    for (const PdmSharedWell &well : wells)
        QVERIFY(groupOf(well, QStringLiteral("RUN101")));
}

void TestCreateCurveGroupDlg::sequentialAndNames()
{
    auto dlg = dialog({m_w3});
    dlg->form()->indexNameLed->clear();
    // An empty name field is not refused; the index falls back to this name.
    QCOMPARE(dlg->indexName(), QStringLiteral("Indice"));
    dlg->form()->sequentialTypeRdb->setChecked(true);
    // isHidden() and not isVisible(): the dialog is never shown, so isVisible() would be false for
    // every field. isHidden() tells which fields were hidden on purpose.
    QVERIFY(dlg->form()->indexUnitCmb->isHidden());
    QVERIFY(dlg->form()->indexSpacingLed->isHidden());
    QVERIFY(!dlg->form()->indexNumValuesLed->isHidden());
    // The fields of the other kinds are ignored.
    dlg->form()->indexFirstValueLed->setText(QStringLiteral("x"));
    dlg->create();
    QCOMPARE(m_dialogs->shown, QStringList());
    const PdmSharedCurveGroup group = groupOf(m_w3, QStringLiteral("Grupo 01"));
    QVERIFY(group);
    QCOMPARE(group->index()->name(), QStringLiteral("Indice"));
    // The count was never typed, and an empty count means an index with no entries.
    QCOMPARE(group->index()->numValues(), 0);
    // With a single well the text has no "e outros".
    QCOMPARE(treeOpsUndoTexts(), QStringList{"- Criação de grupo de curvas em: W3"});
}

void TestCreateCurveGroupDlg::templateWithoutTemplates()
{
    auto dlg = dialog({m_w3});
    // Checking the box looks for templates at once. With none found the box is cleared again and
    // the index fields stay, so the dialog is still usable.
    dlg->form()->templateChk->setChecked(true);
    QCOMPARE(m_dialogs->shown, QStringList{"Não é possível prosseguir|Nenhum template foi encontrado."});
    QVERIFY(!dlg->form()->templateChk->isChecked());
    QVERIFY(!dlg->form()->indexGrb->isHidden());
}

void TestCreateCurveGroupDlg::chosenSemantic()
{
    auto dlg = dialog({m_w3});
    m_dialogs->semanticChosen = m_f->gamma;
    m_dialogs->semanticUnit = QStringLiteral("ft");
    dlg->form()->indexNameLed->setText(QStringLiteral("TVD"));
    dlg->openSemanticDlg();
    QCOMPARE(m_dialogs->semanticModes, QList<int>{2});
    // The chooser is given the index as one row: the name typed in the field, the current unit and
    // the current semantic. The title of the row is therefore TVD and not the default name.
    QCOMPARE(m_dialogs->semanticRowsSeen.names, QStringList{"TVD"});
    QCOMPARE(m_dialogs->semanticRowsSeen.units, QList<QVariantList>{QVariantList{"m"}});
    QCOMPARE(m_dialogs->semanticRowsSeen.semantics, QList<PdmSharedSemantic>{m_f->depth});
    // The chooser returns a semantic and a unit, and both must arrive in the dialog: the unit goes
    // from m to ft.
    QCOMPARE(dlg->indexSemantic(), m_f->gamma);
    QCOMPARE(dlg->form()->indexSemanticLed->text(), QStringLiteral("Raios gama"));
    QCOMPARE(dlg->unitChooser()->text(), QStringLiteral("ft"));
    // "Nenhuma" leaves the index without semantic; nothing is asked for a sequential index.
    m_dialogs->semanticChosen.reset();
    dlg->openSemanticDlg();
    QVERIFY(!dlg->indexSemantic());
    QCOMPARE(dlg->form()->indexSemanticLed->text(), QString());
    dlg->form()->sequentialTypeRdb->setChecked(true);
    dlg->openSemanticDlg();
    // Three calls but two questions: the call made with the sequential kind returned without
    // opening the chooser.
    QCOMPARE(m_dialogs->semanticModes.size(), 2);
}

// The class has Q_OBJECT and stands in a .cpp, so the code moc makes for it is included below;
// without that the test does not link.
QTEST_MAIN(TestCreateCurveGroupDlg)
#include "tst_createCurveGroupDlg.moc"
