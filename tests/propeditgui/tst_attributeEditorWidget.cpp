#include "zornaTestUnits.h"
#include "attributeDlg.h"
#include "attributeEditorWidget.h"
#include "modalAnswerer.h"
#include "settingsSandbox.h"

#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmuTexts.h"
#include "qtOptionalMessageBox.h"
#include "unitManager.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QSettings>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

// G1 {depth = 10 m, name = "a"}, G2 {depth = 12 m, x = 1 "phi", name = "a"}, G3 {}.
struct TstWidgetModel
{
    std::unique_ptr<PdmDataManager> dm{new PdmDataManager};
    QList<PdmSharedAttributeGroup> groups;
    PdmSharedSemantic phi;
    PdmSharedSemantic when;

    void add(int group, const QString &name, const QVariant &value, const QString &unit,
             const PdmSharedSemantic &semantic = PdmSharedSemantic())
    {
        PdmSharedAttribute attribute = dm->createShared(new PdmAttribute(name, value, Unit(unit)));
        attribute->setSemantic(semantic);
        groups[group]->addAttribute(attribute);
    }

    TstWidgetModel()
    {
        phi = dm->addSemantic(new PdmSemantic(QStringLiteral("Porosidade"), PdmSemantic::Number, QStringLiteral("phi"),
                                              false, true, 0, PdmId()));
        when = dm->addSemantic(new PdmSemantic(QStringLiteral("Data"), PdmSemantic::Date, QStringLiteral("when"),
                                               false, true, 0, PdmId()));
        for (const char *name : {"G1", "G2", "G3"})
            groups.append(dm->createShared(new PdmAttributeGroup(QString::fromLatin1(name))));
        add(0, QStringLiteral("depth"), 10.0, QStringLiteral("m"));
        add(0, QStringLiteral("name"), QStringLiteral("a"), QString());
        add(1, QStringLiteral("depth"), 12.0, QStringLiteral("m"));
        add(1, QStringLiteral("name"), QStringLiteral("a"), QString());
        add(1, QStringLiteral("x"), 1.0, QString(), phi);
    }

    std::unique_ptr<AttributeEditorWidget> widget(int groupCount, const QString &iconFolder = QString())
    {
        return std::make_unique<AttributeEditorWidget>(dm.get(), nullptr, iconFolder, nullptr, groups.mid(0, groupCount),
                                                       QStringList(), QSet<QString>());
    }
};

QAbstractButton *tstButton(QWidget *widget, const char *name)
{
    return widget->findChild<QAbstractButton *>(QString::fromLatin1(name));
}

void tstSelect(QTableWidget *table, const QList<int> &rows)
{
    table->clearSelection();
    for (int row : rows) {
        for (int column = 0; column < table->columnCount(); ++column)
            table->item(row, column)->setSelected(true);
    }
}

// Fills the attribute dialog and presses its OK; a null text leaves the field as shown.
std::function<void(QDialog *)> tstFill(const QString &name, const QString &value, const QString &unit,
                                        QStringList *seen = nullptr)
{
    return [=](QDialog *d) {
        auto *dialog = qobject_cast<AttributeDlg *>(d);
        if (!dialog) {
            d->reject();
            return;
        }
        auto *nameLed = dialog->findChild<QLineEdit *>(QStringLiteral("nameLed"));
        if (seen)
            *seen << nameLed->text() << QString::number(nameLed->isReadOnly())
                  << dialog->findChild<QLineEdit *>(QStringLiteral("valueLed"))->text() << dialog->unit();
        if (!name.isNull())
            nameLed->setText(name);
        if (!value.isNull())
            dialog->findChild<QLineEdit *>(QStringLiteral("valueLed"))->setText(value);
        if (!unit.isNull())
            dialog->findChild<QComboBox *>(QStringLiteral("unitCmb"))->setEditText(unit);
        dialog->okRequested();
    };
}

} // namespace

// The attribute page: its merged table, colours and marks, buttons, and the editing slots.
class TstAttributeEditorWidget : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanupTestCase();
    void init();
    void mergedTable();
    void buttonsByGroupCount_data();
    void buttonsByGroupCount();
    void semanticCellAndTypeIcons();
    void semanticIconStaysInItsFolder_data();
    void semanticIconStaysInItsFolder();
    void editTwoRows();
    void editOneRowUnchanged();
    void removeThenAddTheName();
    void addedNumberLikeTextKeepsItsText();
    void replication();
    void rememberedNoLeavesRowsGrey();
    void nothingSelected();
    void readOnlyDoubleClick();

private:
    TestSettingsSandbox m_settings;
};

void TstAttributeEditorWidget::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstAttributeEditorWidget::cleanupTestCase()
{
    UnitManager::instance().reset();
}

void TstAttributeEditorWidget::init()
{
    QtOptionalMessageBox::resetMessage(QString());
}

void TstAttributeEditorWidget::mergedTable()
{
    TstWidgetModel m;
    auto w = m.widget(2);
    QTableWidget *table = w->table();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(0, 0)->text(), QStringLiteral("depth"));
    QCOMPARE(table->item(0, 1)->text(), PdmuDifferentValuesText());
    QCOMPARE(table->item(0, 1)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("m"));
    QCOMPARE(table->item(0, 1)->background().style(), Qt::NoBrush);
    QCOMPARE(table->verticalHeaderItem(0)->data(Qt::UserRole).toBool(), false);
    QCOMPARE(table->item(1, 0)->text(), QStringLiteral("name"));
    QCOMPARE(table->item(1, 1)->text(), QStringLiteral("a"));
    // x is only in G2: grey until it is marked to replicate.
    QCOMPARE(table->item(2, 0)->text(), QStringLiteral("x"));
    for (int column = 0; column < 5; ++column)
        QCOMPARE(table->item(2, column)->background().color(), QColor(193, 205, 205));
    QCOMPARE(table->verticalHeaderItem(2)->data(Qt::UserRole).toBool(), false);
    // A number is shown with the display decimals, right-aligned.
    QCOMPARE(table->item(2, 1)->text(), QStringLiteral("1.0000"));
    QCOMPARE(table->item(2, 1)->textAlignment(), int(Qt::AlignRight | Qt::AlignVCenter));
    QCOMPARE(table->item(2, 3)->text(), QStringLiteral("Porosidade"));

    tstSelect(table, {2});
    w->replicateAttribute();
    for (int column = 0; column < 5; ++column)
        QCOMPARE(table->item(2, column)->background().color(), QColor(255, 255, 255));
    QCOMPARE(table->verticalHeaderItem(2)->data(Qt::UserRole).toBool(), true);
}

void TstAttributeEditorWidget::buttonsByGroupCount_data()
{
    QTest::addColumn<int>("groups");
    QTest::addColumn<bool>("nullGroup");
    QTest::addColumn<bool>("replicateShown");
    QTest::addColumn<bool>("saveTemplateShown");
    QTest::addColumn<bool>("newEnabled");
    QTest::newRow("one group") << 1 << false << false << true << true;
    QTest::newRow("two groups") << 2 << false << true << false << true;
    QTest::newRow("a null group") << 2 << true << false << true << false;
}

void TstAttributeEditorWidget::buttonsByGroupCount()
{
    QFETCH(int, groups);
    QFETCH(bool, nullGroup);
    QFETCH(bool, replicateShown);
    QFETCH(bool, saveTemplateShown);
    QFETCH(bool, newEnabled);
    TstWidgetModel m;
    if (nullGroup)
        m.groups[1].reset();
    auto w = m.widget(groups);
    QCOMPARE(!tstButton(w.get(), "replicateAttributeBtn")->isHidden(), replicateShown);
    QCOMPARE(!tstButton(w.get(), "showAttrValuesBtn")->isHidden(), replicateShown);
    QVERIFY(tstButton(w.get(), "dontReplicateAttributeBtn")->isHidden());
    QCOMPARE(!tstButton(w.get(), "saveTemplateBtn")->isHidden(), saveTemplateShown);
    QCOMPARE(tstButton(w.get(), "newAttributeBtn")->isEnabled(), newEnabled);
    QCOMPARE(tstButton(w.get(), "attributeLegendBtn")->isEnabled(), newEnabled);
    // The template and values buttons work whenever the table can be edited.
    for (const char *name : {"saveTemplateBtn", "loadTemplateBtn", "showAttrValuesBtn"})
        QCOMPARE(tstButton(w.get(), name)->isEnabled(), newEnabled);
    // The semantic button waits for the host's chooser.
    QVERIFY(!tstButton(w.get(), "associateSemanticBtn")->isEnabled());
    if (nullGroup)
        QCOMPARE(w->table()->rowCount(), 0);
}

void TstAttributeEditorWidget::semanticCellAndTypeIcons()
{
    QTemporaryDir icons;
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::red);
    QVERIFY(image.save(icons.filePath(QStringLiteral("phi.png"))));
    TstWidgetModel m;
    m.phi->addObjectAttribute(QStringLiteral("pdmSIcon"), QStringLiteral("phi.png"));
    m.add(0, QStringLiteral("x"), 2.0, QString(), m.phi);
    m.add(0, QStringLiteral("t"), QStringLiteral("u"), QString(), m.when);
    m.add(1, QStringLiteral("t"), QStringLiteral("u"), QString());
    auto w = m.widget(2, icons.path());
    QTableWidget *table = w->table();
    auto rowOf = [&](const char *name) { return w->rows().findRow(QString::fromLatin1(name)); };
    auto headerIcon = [&](const char *name) {
        return table->verticalHeaderItem(rowOf(name))->icon().pixmap(16, 16).toImage();
    };
    const QImage number = QIcon(QStringLiteral(":/attribute/icons/attributeTypeFormula.png")).pixmap(16, 16).toImage();
    const QImage several = QIcon(QStringLiteral(":/attribute/icons/attributeTypeDifferent.png")).pixmap(16, 16).toImage();
    QVERIFY(!number.isNull());
    // x: one number semantic with an icon in both groups.
    QCOMPARE(headerIcon("x"), number);
    const QIcon decoration = table->item(rowOf("x"), 3)->data(Qt::DecorationRole).value<QIcon>();
    QVERIFY(!decoration.isNull());
    QCOMPARE(decoration.pixmap(8, 8).toImage().pixelColor(4, 4), QColor(Qt::red));
    // t: a date semantic and none: several types, no semantic icon.
    QCOMPARE(headerIcon("t"), several);
    QVERIFY(table->item(rowOf("t"), 3)->data(Qt::DecorationRole).value<QIcon>().isNull());
    QCOMPARE(table->item(rowOf("t"), 3)->text(), PdmuDifferentValuesText());
    // depth: no semantic at all: four blanks and no icon.
    QCOMPARE(table->verticalHeaderItem(rowOf("depth"))->text(), QStringLiteral("    "));
    QVERIFY(table->verticalHeaderItem(rowOf("depth"))->icon().isNull());
}

void TstAttributeEditorWidget::semanticIconStaysInItsFolder_data()
{
    QTest::addColumn<QString>("iconFile");
    QTest::addColumn<bool>("shown");
    QTest::newRow("plain file name") << "phi.png" << true;
    QTest::newRow("parent folder") << "../outside.png" << false;
    QTest::newRow("absolute path") << "/tmp/outside.png" << false;
    QTest::newRow("sub folder") << "sub/phi.png" << false;
    QTest::newRow("missing file") << "none.png" << false;
}

void TstAttributeEditorWidget::semanticIconStaysInItsFolder()
{
    QFETCH(QString, iconFile);
    QFETCH(bool, shown);
    QTemporaryDir top;
    QVERIFY(QDir(top.path()).mkpath(QStringLiteral("icons/sub")));
    QImage image(8, 8, QImage::Format_ARGB32);
    image.fill(Qt::blue);
    for (const char *path : {"icons/phi.png", "icons/sub/phi.png", "outside.png"})
        QVERIFY(image.save(top.filePath(QString::fromLatin1(path))));
    TstWidgetModel m;
    m.phi->addObjectAttribute(QStringLiteral("pdmSIcon"), iconFile);
    QCOMPARE(!semanticIcon(top.filePath(QStringLiteral("icons")), m.phi).isNull(), shown);
}

// Two rows edited together: the name is read-only and shows the different-values text; a new
// unit goes to every element of both rows; the value left at the different text stays.
void TstAttributeEditorWidget::editTwoRows()
{
    TstWidgetModel m;
    auto w = m.widget(2);
    QTableWidget *table = w->table();
    ModalAnswerer answerer;
    QStringList seen;
    answerer.dialogHandler = tstFill(QString(), QString(), QStringLiteral("ft"), &seen);
    tstSelect(table, {0, 2});
    w->updateAttributes();
    QCOMPARE(seen, (QStringList{PdmuDifferentValuesText(), "1", PdmuDifferentValuesText(), PdmuDifferentValuesText()}));
    QCOMPARE(w->rows().row(0).units, (QStringList{"ft", "ft"}));
    QCOMPARE(w->rows().row(2).units, QStringList{"ft"});
    QCOMPARE(w->rows().row(0).values, (QVariantList{10.0, 12.0}));
    QCOMPARE(w->rows().changedIds().size(), 3);
    QCOMPARE(table->item(0, 2)->text(), QStringLiteral("ft"));
    QCOMPARE(table->item(0, 1)->text(), PdmuDifferentValuesText());
}

void TstAttributeEditorWidget::editOneRowUnchanged()
{
    TstWidgetModel m;
    auto w = m.widget(2);
    ModalAnswerer answerer;
    answerer.dialogHandler = tstFill(QString(), QString(), QString());
    tstSelect(w->table(), {1});
    w->updateAttributes();
    QVERIFY(w->rows().changedIds().isEmpty());
    QVERIFY(answerer.texts.isEmpty());
}

void TstAttributeEditorWidget::removeThenAddTheName()
{
    TstWidgetModel m;
    auto w = m.widget(2);
    const QList<PdmId> ids = w->rows().row(0).ids;
    tstSelect(w->table(), {0});
    w->removeAttributes();
    QCOMPARE(w->table()->rowCount(), 2);
    QCOMPARE(w->rows().removedIds(), QSet<PdmId>(ids.begin(), ids.end()));
    ModalAnswerer answerer;
    answerer.dialogHandler = tstFill(QStringLiteral("depth"), QStringLiteral("3"), QString());
    w->addAttribute();
    QCOMPARE(w->table()->rowCount(), 3);
    const int row = w->rows().findRow(QStringLiteral("depth"));
    QCOMPARE(row, 2);
    QVERIFY(w->rows().row(row).ids.isEmpty());
    QVERIFY(w->rows().row(row).replicate);
    QCOMPARE(w->rows().removedIds().size(), 2);
    // Nothing selected: remove is silent.
    w->table()->clearSelection();
    w->removeAttributes();
    QCOMPARE(w->table()->rowCount(), 3);
}

// A typed value that reads like a number stays as typed: it has no number semantic.
void TstAttributeEditorWidget::addedNumberLikeTextKeepsItsText()
{
    TstWidgetModel m;
    auto w = m.widget(1);
    ModalAnswerer answerer;
    answerer.dialogHandler = tstFill(QStringLiteral("code"), QStringLiteral("00123"), QString());
    w->addAttribute();
    const int row = w->rows().findRow(QStringLiteral("code"));
    QCOMPARE(w->table()->item(row, 1)->text(), QStringLiteral("00123"));
    QCOMPARE(w->table()->item(row, 1)->textAlignment(), int(Qt::AlignLeft | Qt::AlignVCenter));
}

void TstAttributeEditorWidget::replication()
{
    TstWidgetModel m;
    m.add(0, QStringLiteral("y"), 5.0, QString());
    m.add(1, QStringLiteral("y"), 6.0, QString());
    m.add(2, QStringLiteral("x"), 9.0, QString());
    auto w = m.widget(3);
    QTableWidget *table = w->table();
    const int x = w->rows().findRow(QStringLiteral("x"));
    // x in G2 and G3 with 1 and 9: one question, answered No: the row stays grey.
    ModalAnswerer answerer;
    answerer.push(QMessageBox::No);
    tstSelect(table, {x});
    w->replicateAttribute();
    QCOMPARE(answerer.seen().size(), 1);
    QCOMPARE(answerer.texts.first(),
             QStringLiteral("Foram encontrados valores diferentes em pelo menos uma coluna do atributo \"x\".\n"
                            "Deseja prosseguir e utilizar o primeiro valor encontrado em cada coluna neste caso?"));
    QCOMPARE(answerer.seen().first().defaultButtonText, QStringLiteral("&No"));
    QVERIFY(!w->rows().row(x).replicate);
    answerer.push(QMessageBox::Yes);
    w->replicateAttribute();
    QVERIFY(w->rows().row(x).replicate);
    // name is in G1 and G2 with one value: marked without a question.
    const int name = w->rows().findRow(QStringLiteral("name"));
    tstSelect(table, {name});
    w->replicateAttribute();
    QCOMPARE(answerer.seen().size(), 2);
    QVERIFY(w->rows().row(name).replicate);
    // A row in every group is reported.
    AttributeEditorWidget full(m.dm.get(), nullptr, QString(), nullptr, m.groups.mid(0, 2), {}, {});
    tstSelect(full.table(), {full.rows().findRow(QStringLiteral("name"))});
    full.replicateAttribute();
    QCOMPARE(answerer.texts.last(), QStringLiteral("Os atributos já estão presentes em todos os grupos: name"));
}

void TstAttributeEditorWidget::rememberedNoLeavesRowsGrey()
{
    QSettings().setValue(QtOptionalMessageBox::settingsKey(AttributeEditorWidget::replicationQuestionKey()),
                         QStringLiteral("N%1").arg(int(QMessageBox::No)));
    TstWidgetModel m;
    m.add(2, QStringLiteral("x"), 9.0, QString());
    auto w = m.widget(3);
    const int x = w->rows().findRow(QStringLiteral("x"));
    ModalAnswerer answerer;
    tstSelect(w->table(), {x});
    w->replicateAttribute();
    QVERIFY(answerer.seen().isEmpty());
    QVERIFY(!w->rows().row(x).replicate);
    QCOMPARE(w->table()->item(x, 0)->background().color(), QColor(193, 205, 205));
}

void TstAttributeEditorWidget::nothingSelected()
{
    TstWidgetModel m;
    auto w = m.widget(2);
    ModalAnswerer answerer;
    w->updateAttributes();
    w->replicateAttribute();
    QCOMPARE(answerer.texts, (QStringList{QStringLiteral("Selecione ao menos um atributo da tabela."),
                                         QStringLiteral("Selecione ao menos um atributo da tabela.")}));
    QCOMPARE(answerer.titles, (QStringList{QStringLiteral("Aviso"), QStringLiteral("Aviso")}));
}

void TstAttributeEditorWidget::readOnlyDoubleClick()
{
    TstWidgetModel m;
    auto w = m.widget(2);
    w->setReadOnly(QStringLiteral("Somente leitura."));
    QVERIFY(tstButton(w.get(), "newAttributeBtn")->isHidden());
    QVERIFY(!tstButton(w.get(), "attributeLegendBtn")->isHidden());
    ModalAnswerer answerer;
    w->updateAttribute(w->table()->item(0, 0));
    QCOMPARE(answerer.texts, QStringList{QStringLiteral("Somente leitura.")});
}

QTEST_MAIN(TstAttributeEditorWidget)
#include "tst_attributeEditorWidget.moc"
