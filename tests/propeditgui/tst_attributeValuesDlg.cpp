#include "modalAnswerer.h"
#include "zornaTestUnits.h"

#include "attributeEditorWidget.h"
#include "attributeValuesDlg.h"

#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"

#include <QAbstractButton>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QTableWidget>
#include <QTest>

#include <memory>

namespace {
QStringList tableRows(const QTableWidget *table)
{
    QStringList rows;
    for (int r = 0; r < table->rowCount(); ++r) {
        QStringList cells{table->verticalHeaderItem(r) ? table->verticalHeaderItem(r)->text() : QString()};
        for (int c = 0; c < table->columnCount(); ++c)
            cells << (table->item(r, c) ? table->item(r, c)->text() : QString());
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}
} // namespace

class TstAttributeValuesDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void setValues_data();
    void setValues();
    void valueCellAlignment_data();
    void valueCellAlignment();
    void selection_data();
    void selection();
    void systemSemanticBlocksTheChooser();
    void sameSemanticChangesNothing();
    void disassociation();

private:
    std::unique_ptr<AttributeEditorWidget> editor(int groups);
    void select(AttributeEditorWidget *widget, const QList<QPoint> &cells);
    PdmSharedAttribute add(int group, const QString &name, const QVariant &value, const QString &unit,
                           const QString &tag = QString());

    std::unique_ptr<PdmDataManager> m_dm;
    QList<PdmSharedAttributeGroup> m_groups;
    PdmSharedSemantic m_water, m_system;
};

void TstAttributeValuesDlg::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstAttributeValuesDlg::init()
{
    m_groups.clear();
    m_dm = std::make_unique<PdmDataManager>();
    m_water = m_dm->addSemantic(new PdmSemantic(QStringLiteral("Lâmina d'água"), PdmSemantic::Number,
                                                QStringLiteral("lamina_agua"), false, true, 0, PdmId()));
    m_system = m_dm->addSemantic(new PdmSemantic(QStringLiteral("Identificador"), PdmSemantic::Text,
                                                 QStringLiteral("sys_id"), true, false, 0, PdmId()));
    for (int i = 1; i <= 5; ++i)
        m_groups.append(m_dm->createShared(new PdmAttributeGroup(QStringLiteral("G%1").arg(i))));
}

PdmSharedAttribute TstAttributeValuesDlg::add(int group, const QString &name, const QVariant &value,
                                              const QString &unit, const QString &tag)
{
    PdmSharedAttribute attribute = m_dm->createShared(new PdmAttribute(name, value, Unit(unit)));
    if (!tag.isEmpty())
        attribute->setSemantic(m_dm->semanticManager()->semanticByTag(tag));
    m_groups[group]->addAttribute(attribute);
    return attribute;
}

std::unique_ptr<AttributeEditorWidget> TstAttributeValuesDlg::editor(int groups)
{
    return std::make_unique<AttributeEditorWidget>(m_dm.get(), nullptr, QString(), nullptr, m_groups.mid(0, groups),
                                                   QStringList{"P1", "P2", "P3", "P4", "P5"}.mid(0, groups),
                                                   QSet<QString>());
}

void TstAttributeValuesDlg::select(AttributeEditorWidget *widget, const QList<QPoint> &cells)
{
    QTableWidget *table = widget->table();
    table->clearSelection();
    for (const QPoint &cell : cells)
        table->selectionModel()->select(table->model()->index(cell.x(), cell.y()), QItemSelectionModel::Select);
}

void TstAttributeValuesDlg::setValues_data()
{
    QTest::addColumn<int>("holders");
    QTest::addColumn<bool>("replicate");
    QTest::addColumn<int>("extraIds");
    QTest::addColumn<bool>("shortUnits");
    QTest::addColumn<QStringList>("rows");
    QTest::newRow("replicated, held by 2 of 5")
        << 2 << true << 0 << false
        << QStringList{"P2|20|m||d2", "P4|40|m||d4", "P1|20|m||d2", "P3|20|m||d2", "P5|20|m||d2"};
    QTest::newRow("not replicated, held by 2 of 5") << 2 << false << 0 << false
                                                    << QStringList{"P2|20|m||d2", "P4|40|m||d4"};
    QTest::newRow("a new row lists every object")
        << 0 << true << 0 << false << QStringList{"P1|7|m||nova", "P2|7|m||nova", "P3|7|m||nova", "P4|7|m||nova",
                                                 "P5|7|m||nova"};
    QTest::newRow("more identities than labels") << 2 << true << 4 << false << QStringList();
    QTest::newRow("list sizes disagree") << 2 << true << 0 << true << QStringList();
}

void TstAttributeValuesDlg::setValues()
{
    QFETCH(int, holders);
    QFETCH(bool, replicate);
    QFETCH(int, extraIds);
    QFETCH(bool, shortUnits);
    QFETCH(QStringList, rows);
    QMap<PdmId, QString> labels;
    QHash<PdmId, PdmId> groupOf;
    for (int i = 0; i < 5; ++i)
        labels.insert(m_groups.at(i)->id(), QStringLiteral("P%1").arg(i + 1));
    QList<PdmId> ids;
    QVariantList descriptions, values, units, tags;
    if (holders == 0) {
        descriptions << QStringLiteral("nova");
        values << QStringLiteral("7");
        units << QStringLiteral("m");
        tags << QString();
    }
    // Held by the second and the fourth object.
    for (int i = 0; i < holders; ++i) {
        const int group = 1 + 2 * i;
        const PdmSharedAttribute attribute = add(group, QStringLiteral("A"), 20 * (i + 1), QStringLiteral("m"));
        ids << attribute->id();
        groupOf.insert(attribute->id(), m_groups.at(group)->id());
        descriptions << QStringLiteral("d%1").arg(group + 1);
        values << QString::number(20 * (i + 1));
        units << QStringLiteral("m");
        tags << QString();
    }
    for (int i = 0; i < extraIds; ++i)
        ids << m_dm->createShared(new PdmAttribute(QStringLiteral("X"), 1, Unit()))->id();
    if (shortUnits)
        units.removeLast();
    AttributeValuesDlg dialog(QStringLiteral("Valores"), QString());
    dialog.setValues(ids, descriptions, values, units, tags, replicate, groupOf, labels, m_dm->semanticManager());
    QCOMPARE(tableRows(dialog.attributeValuesTable), rows);
}

void TstAttributeValuesDlg::valueCellAlignment_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("tag");
    QTest::addColumn<int>("alignment");
    QTest::newRow("number with a number semantic") << QVariant(QStringLiteral("1.5")) << "lamina_agua"
                                                   << int(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("stored number") << QVariant(1.5) << "" << int(Qt::AlignRight | Qt::AlignVCenter);
    QTest::newRow("text") << QVariant(QStringLiteral("abc")) << "lamina_agua" << int(Qt::AlignLeft | Qt::AlignVCenter);
}

void TstAttributeValuesDlg::valueCellAlignment()
{
    QFETCH(QVariant, value);
    QFETCH(QString, tag);
    QFETCH(int, alignment);
    AttributeValuesDlg dialog(QStringLiteral("Valores"), QString());
    dialog.addRow(QStringLiteral("P1"), QString(), value, QStringLiteral("m"), tag, m_dm->semanticManager());
    QCOMPARE(dialog.attributeValuesTable->item(0, 0)->textAlignment(), alignment);
    QCOMPARE(dialog.attributeValuesTable->item(0, 2)->text(), tag.isEmpty() ? QString() : m_water->name());
}

void TstAttributeValuesDlg::selection_data()
{
    QTest::addColumn<QList<QPoint>>("cells");
    QTest::addColumn<QStringList>("seen");
    QTest::addColumn<QString>("title");
    QTest::newRow("two rows") << QList<QPoint>{{0, 0}, {1, 1}} << QStringList{"Selecione apenas um atributo da tabela."}
                              << "";
    QTest::newRow("none") << QList<QPoint>{} << QStringList{"Selecione um atributo da tabela."} << "";
    QTest::newRow("several cells of one row") << QList<QPoint>{{1, 0}, {1, 2}} << QStringList()
                                              << "Valores do atributo B, por grupo";
}

void TstAttributeValuesDlg::selection()
{
    QFETCH(QList<QPoint>, cells);
    QFETCH(QStringList, seen);
    QFETCH(QString, title);
    add(0, QStringLiteral("A"), 1, QString());
    add(0, QStringLiteral("B"), 2, QString());
    add(1, QStringLiteral("B"), 3, QString());
    auto widget = editor(2);
    QVERIFY(widget->findChild<QAbstractButton *>(QStringLiteral("showAttrValuesBtn"))->isEnabled());
    select(widget.get(), cells);
    QString shownTitle;
    QStringList shownRows;
    ModalAnswerer answerer;
    answerer.dialogHandler = [&](QDialog *dialog) {
        if (auto *values = qobject_cast<AttributeValuesDlg *>(dialog)) {
            shownTitle = values->windowTitle();
            shownRows = tableRows(values->attributeValuesTable);
        }
        dialog->reject();
    };
    widget->showAttrValues();
    QCOMPARE(answerer.texts, seen);
    QCOMPARE(shownTitle, title);
    if (!title.isEmpty())
        QCOMPARE(shownRows, (QStringList{"P1|2|||", "P2|3|||"}));
}

void TstAttributeValuesDlg::systemSemanticBlocksTheChooser()
{
    add(0, QStringLiteral("A"), 1, QString());
    add(1, QStringLiteral("A"), QStringLiteral("x"), QString(), QStringLiteral("sys_id"));
    auto widget = editor(2);
    bool asked = false;
    widget->setSemanticChooser([&](QWidget *, PdmSemanticManager *, QStringList &, QList<QVariantList> &,
                                   QList<QVariantList> &, QList<PdmSharedSemantic> &) {
        asked = true;
        return true;
    });
    QVERIFY(widget->findChild<QAbstractButton *>(QStringLiteral("associateSemanticBtn"))->isEnabled());
    select(widget.get(), {{0, 0}});
    {
        ModalAnswerer answerer;
        widget->associateSemantic();
        QCOMPARE(answerer.texts, QStringList{"Ao menos um atributo está associado a uma semântica de uso exclusivo do "
                                             "sistema. Essa associação não pode ser desfeita."});
    }
    QVERIFY(!asked);
    {
        widget->table()->clearSelection();
        ModalAnswerer none;
        widget->associateSemantic();
        QCOMPARE(none.texts, QStringList{"Selecione ao menos um atributo da tabela."});
    }
}

void TstAttributeValuesDlg::sameSemanticChangesNothing()
{
    add(0, QStringLiteral("L"), 10.0, QString(), QStringLiteral("lamina_agua"));
    auto widget = editor(1);
    QStringList offered;
    widget->setSemanticChooser([&](QWidget *, PdmSemanticManager *, QStringList &names, QList<QVariantList> &,
                                   QList<QVariantList> &units, QList<PdmSharedSemantic> &semantics) {
        offered = names;
        // The chooser keeps the semantic and fills in its default unit.
        units[0][0] = QStringLiteral("m");
        return semantics.first() == m_water;
    });
    select(widget.get(), {{0, 3}});
    widget->associateSemantic();
    QCOMPARE(offered, QStringList{"L"});
    QCOMPARE(widget->rows().row(0).units, QStringList{QString()});
    QVERIFY(widget->rows().changedIds().isEmpty());
}

void TstAttributeValuesDlg::disassociation()
{
    const PdmSharedAttribute a = add(0, QStringLiteral("L"), 10.0, QStringLiteral("m"), QStringLiteral("lamina_agua"));
    const PdmSharedAttribute b = add(1, QStringLiteral("L"), 12.0, QStringLiteral("m"), QStringLiteral("lamina_agua"));
    auto widget = editor(2);
    QCOMPARE(widget->table()->item(0, 3)->text(), m_water->name());
    widget->setSemanticChooser([](QWidget *, PdmSemanticManager *, QStringList &, QList<QVariantList> &,
                                  QList<QVariantList> &, QList<PdmSharedSemantic> &semantics) {
        semantics[0].reset();
        return true;
    });
    select(widget.get(), {{0, 0}, {0, 3}});
    widget->associateSemantic();
    QCOMPARE(widget->table()->item(0, 3)->text(), QString());
    QCOMPARE(widget->rows().row(0).semanticTags, (QStringList{QString(), QString()}));
    QCOMPARE(widget->rows().changedIds(), (QSet<PdmId>{a->id(), b->id()}));
}

QTEST_MAIN(TstAttributeValuesDlg)
#include "tst_attributeValuesDlg.moc"
