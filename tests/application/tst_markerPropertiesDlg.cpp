#include "propertiesDlgTestHelpers.h"

#include "lithologyManager.h"
#include "markerPropertiesDlg.h"
#include "markerStyleTextEvaluator.h"
#include "pdmDataManager.h"
#include "pdmLayer.h"
#include "pdmLayerManager.h"
#include "pdmMarker.h"
#include "pdmMarkerAddTypeDlg.h"
#include "pdmMarkerManager.h"
#include "pdmMarkerUpdBaseObjectCommand.h"
#include "pdmProject.h"
#include "pdmfmAppFolders.h"
#include "pdmuUndoCommand.h"
#include "pdmuUndoManager.h"
#include "project.h"
#include "projectTreeItemType.h"
#include "propertiesDialogFactory.h"
#include "qtKeyValueTableWidget.h"
#include "sgBrushEditionWgt.h"
#include "sgPen.h"
#include "sgPenEditionWgt.h"
#include "sgStyle.h"
#include "sgStyleEditionWgt.h"
#include "sgStyleText.h"

#include <QComboBox>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextEdit>
#include <QTest>

#include <memory>
#include <typeinfo>
#include "hangGuard.h"

namespace {
// Plays "Adicionar tipo": types the text and presses its OK.
std::function<void(QDialog *)> typeTypeName(const QString &type)
{
    return pressOkOnce<PdmMarkerAddTypeDlg>([type](PdmMarkerAddTypeDlg *add) -> QAbstractButton * {
        add->typeCmb->setEditText(type);
        return add->okBtn;
    });
}

QStringList listedTypes(const QListWidget *list)
{
    QStringList types;
    for (int i = 0; i < list->count(); ++i)
        types << list->item(i)->text();
    return types;
}

// The class names of the step's children, in order.
QStringList childKinds(const QUndoCommand *step)
{
    QStringList kinds;
    for (int i = 0; i < step->childCount(); ++i) {
        const QUndoCommand *child = step->child(i);
        if (dynamic_cast<const PdmMarkerUpdBaseObjectCommand::SetName *>(child))
            kinds << QStringLiteral("SetName");
        else if (dynamic_cast<const PdmMarkerUpdBaseObjectCommand::SetDescription *>(child))
            kinds << QStringLiteral("SetDescription");
        else if (dynamic_cast<const PdmMarkerUpdBaseObjectCommand::AddType *>(child))
            kinds << QStringLiteral("AddType");
        else if (dynamic_cast<const PdmMarkerUpdBaseObjectCommand::RemoveType *>(child))
            kinds << QStringLiteral("RemoveType");
        else if (dynamic_cast<const PdmMarkerUpdBaseObjectCommand::DefineDataMap *>(child))
            kinds << QStringLiteral("DefineDataMap");
        else if (dynamic_cast<const PdmMarkerUpdBaseObjectCommand::SetStyle *>(child))
            kinds << QStringLiteral("SetStyle");
        else
            kinds << QStringLiteral("?");
    }
    return kinds;
}
} // namespace

// The kind bits of the tree's markers and layers, as its properties action sends them.
int markerKind()
{
    return dataItemTypeBit(MarkerItemType);
}

int layerKind()
{
    return dataItemTypeBit(LayerItemType);
}

class TstMarkerPropertiesDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void tabs_data();
    void tabs();
    void nameChecks_data();
    void nameChecks();
    void untouchedOkPushesNothing_data();
    void untouchedOkPushesNothing();
    void hostileStyleTextGivesTheDefaultStyle_data();
    void hostileStyleTextGivesTheDefaultStyle();
    void touchedStyleIsOneCommand();
    void layerStyleOffersPatternFill();
    void severalDescriptions();
    void sharedTypesAreAddedAndRemovedForEach();
    void addingAKnownTypeDoesNothing_data();
    void addingAKnownTypeDoesNothing();
    void differentTypeSetsCannotBeEdited();
    void dataMapOfOneObject();
    void dataMapSystemKeysAndSeparators_data();
    void dataMapSystemKeysAndSeparators();

private:
    PdmSharedMarker marker(const QString &name, const QStringList &types, const QString &style = QString());
    PdmSharedLayer layer(const QString &name, const QStringList &types);
    MarkerBaseObjPropertiesDlg *open(int kind, const QList<PdmSharedMarkerBaseObject> &objects);
    static PdmuUndoStack *stack() { return PdmuUndoManager::instance()->undoStack(); }

    PdmfmAppFolders m_folders;
    std::unique_ptr<Project> m_project;
    std::unique_ptr<PropertiesDlg> m_dialog;
};

void TstMarkerPropertiesDlg::initTestCase()
{
    static MarkerStyleTextEvaluator evaluator;
    PdmStyleTextEvaluator::install(&evaluator);
}

void TstMarkerPropertiesDlg::init()
{
    PdmuUndoManager::instance()->clear();
    m_project = std::make_unique<Project>(&m_folders, nullptr);
    PdmSharedProject root = m_project->dataManager()->createShared(new PdmProject);
    m_project->setProject(root);
    QString message;
    QVERIFY2(m_project->markerManager()->setupComponent(root, m_project->dataManager(), nullptr, &message),
             qPrintable(message));
}

void TstMarkerPropertiesDlg::cleanup()
{
    m_dialog.reset();
    PdmuUndoManager::instance()->clear();
    m_project.reset();
}

PdmSharedMarker TstMarkerPropertiesDlg::marker(const QString &name, const QStringList &types, const QString &style)
{
    bool created = false;
    PdmMarkerManager *markers = m_project->markerManager();
    const PdmSharedMarker made = markers->createMarker(name, types.first(), {}, QString(), &created, true);
    for (int i = 1; i < types.size(); ++i)
        markers->addType(made->key(), types.at(i));
    markers->setStyle(made->key(), style);
    return made;
}

PdmSharedLayer TstMarkerPropertiesDlg::layer(const QString &name, const QStringList &types)
{
    bool created = false;
    PdmLayerManager *layers = m_project->markerManager()->layerManager();
    const PdmSharedLayer made = layers->createLayer(name, types.first(), QString(), {}, QString(), &created, true);
    for (int i = 1; i < types.size(); ++i)
        layers->addType(made->key(), types.at(i));
    return made;
}

MarkerBaseObjPropertiesDlg *TstMarkerPropertiesDlg::open(int kind, const QList<PdmSharedMarkerBaseObject> &objects)
{
    QVariantList ids;
    for (const PdmSharedMarkerBaseObject &object : objects)
        ids << QVariant::fromValue(object->id());
    m_dialog.reset(PropertiesDialogFactory::create(kind, m_project.get(), ids));
    auto *dialog = qobject_cast<MarkerBaseObjPropertiesDlg *>(m_dialog.get());
    if (!dialog || !dialog->init())
        return nullptr;
    return dialog;
}

void TstMarkerPropertiesDlg::tabs_data()
{
    QTest::addColumn<int>("kind");
    QTest::addColumn<int>("objects");
    QTest::addColumn<QStringList>("tabs");
    const QStringList one{"Gerais", "Atributos", "Estilo"}, several{"Gerais", "Atributos"};
    QTest::newRow("one marker") << markerKind() << 1 << one;
    QTest::newRow("two markers") << markerKind() << 2 << several;
    QTest::newRow("one layer") << layerKind() << 1 << one;
    QTest::newRow("three layers") << layerKind() << 3 << several;
}

void TstMarkerPropertiesDlg::tabs()
{
    QFETCH(int, kind);
    QFETCH(int, objects);
    QFETCH(QStringList, tabs);
    QList<PdmSharedMarkerBaseObject> edited;
    for (int i = 0; i < objects; ++i) {
        const QString name = QStringLiteral("O%1").arg(i);
        edited << (kind == markerKind() ? PdmSharedMarkerBaseObject(marker(name, {"T1"}))
                                 : PdmSharedMarkerBaseObject(layer(name, {"T1"})));
    }
    MarkerBaseObjPropertiesDlg *dialog = open(kind, edited);
    QVERIFY(dialog);
    QCOMPARE(kind == markerKind(), bool(qobject_cast<MarkerPropertiesDlg *>(dialog)));
    QCOMPARE(propertiesTabTexts(dialog), tabs);
    QCOMPARE(dialog->changeCommand()->text(), QStringLiteral("- Alteração de propriedades"));
}

void TstMarkerPropertiesDlg::nameChecks_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("removeType");
    QTest::addColumn<QString>("message");
    QTest::addColumn<QString>("name");
    const QString header = QStringLiteral("Falha ao validar propriedades gerais.\n");
    QTest::newRow("another marker's")
        << "Topo B" << false << header + "O nome escolhido já está sendo usado. Por favor, defina outro nome." << "Topo A";
    QTest::newRow("another marker's with blanks")
        << " Topo B " << false << header + "O nome escolhido já está sendo usado. Por favor, defina outro nome."
        << "Topo A";
    QTest::newRow("its own in other case") << "topo a" << false << "" << "topo a";
    QTest::newRow("cleared") << "  " << false << header + "Campos obrigatórios não preenchidos:\n   Nome\n" << "Topo A";
    QTest::newRow("last type removed")
        << "Topo A" << true << header + "Campos obrigatórios não preenchidos:\n   Tipo\n" << "Topo A";
    QTest::newRow("cleared, no type")
        << "" << true << header + "Campos obrigatórios não preenchidos:\n   Nome\n   Tipo\n" << "Topo A";
}

void TstMarkerPropertiesDlg::nameChecks()
{
    QFETCH(QString, typed);
    QFETCH(bool, removeType);
    QFETCH(QString, message);
    QFETCH(QString, name);
    const PdmSharedMarker a = marker(QStringLiteral("Topo A"), {"T1"});
    marker(QStringLiteral("Topo B"), {"T1"});
    MarkerBaseObjPropertiesDlg *dialog = open(markerKind(), {a});
    QVERIFY(dialog);
    MarkerBaseObjPropertiesWidget *page = dialog->generalWidget();
    page->nameLed->setText(typed);
    if (removeType) {
        page->typeLst->item(0)->setSelected(true);
        page->removeSelectedType();
    }
    QCOMPARE(pressPropertiesOk(dialog), message.isEmpty() ? QStringList() : QStringList{message});
    QCOMPARE(a->name(), name);
    QCOMPARE(stack()->count(), message.isEmpty() ? 1 : 0);
    if (message.isEmpty())
        QCOMPARE(childKinds(stack()->command(0)), QStringList{"SetName"});
}

void TstMarkerPropertiesDlg::untouchedOkPushesNothing_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("objects");
    QTest::newRow("stored style") << defaultSgStyleText(2) << 1;
    // Its editor starts from the default style, which is no edit either.
    QTest::newRow("no style") << QString() << 1;
    QTest::newRow("a text that gives no style") << QStringLiteral("return 42") << 1;
    QTest::newRow("several markers") << defaultSgStyleText(2) << 3;
}

void TstMarkerPropertiesDlg::untouchedOkPushesNothing()
{
    QFETCH(QString, style);
    QFETCH(int, objects);
    QList<PdmSharedMarkerBaseObject> edited;
    for (int i = 0; i < objects; ++i)
        edited << marker(QStringLiteral("M%1").arg(i), {"T1", "T2"}, style);
    const QString stored = edited.first()->styleText();
    MarkerBaseObjPropertiesDlg *dialog = open(markerKind(), edited);
    QVERIFY(dialog);
    QCOMPARE(pressPropertiesOk(dialog), QStringList());
    QCOMPARE(dialog->result(), int(QDialog::Accepted));
    QCOMPARE(stack()->count(), 0);
    QCOMPARE(edited.first()->styleText(), stored);
}

void TstMarkerPropertiesDlg::hostileStyleTextGivesTheDefaultStyle_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("exit") << QStringLiteral("os.exit(3)");
    QTest::newRow("endless loop") << QStringLiteral("while true do end");
    QTest::newRow("file access") << QStringLiteral("io.open('/tmp/zorna-style-probe', 'w') return SgStyle()");
}

void TstMarkerPropertiesDlg::hostileStyleTextGivesTheDefaultStyle()
{
    QFETCH(QString, text);
    const PdmSharedMarker a = marker(QStringLiteral("Topo A"), {"T1"});
    // Stored without evaluation, as a project from elsewhere brings it.
    m_project->markerManager()->setStyle(a->key(), text);
    QElapsedTimer clock;
    clock.start();
    MarkerBaseObjPropertiesDlg *dialog = open(markerKind(), {a});
    QVERIFY(dialog);
    QVERIFY(clock.elapsed() < kTstHangGuardMs);
    QVERIFY(dialog->styleWidget()->style());
    QVERIFY(dialog->styleWidget()->style()->pen());
    QVERIFY(!QFile::exists(QStringLiteral("/tmp/zorna-style-probe")));
}

void TstMarkerPropertiesDlg::touchedStyleIsOneCommand()
{
    const PdmSharedMarker a = marker(QStringLiteral("Topo A"), {"T1"}, defaultSgStyleText(1));
    MarkerBaseObjPropertiesDlg *dialog = open(markerKind(), {a});
    QVERIFY(dialog);
    SgStyleEditionWgt *style = dialog->styleWidget();
    QVERIFY(style->penGroup() && !style->penGroup()->isHidden());
    QVERIFY(!style->brushGroup() || style->brushGroup()->isHidden());
    const double width = style->style()->pen()->width();
    style->style()->pen()->setWidth(width + 3, style->style()->pen()->widthUnit());
    style->updateInterfaceFromPen();
    emit style->penEditor()->dataChanged();
    QCOMPARE(pressPropertiesOk(dialog), QStringList());
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(childKinds(stack()->command(0)), QStringList{"SetStyle"});
    QVERIFY(a->style());
    QCOMPARE(a->style()->pen()->width(), width + 3);
    stack()->undo();
    QCOMPARE(a->styleText(), defaultSgStyleText(1));
}

void TstMarkerPropertiesDlg::layerStyleOffersPatternFill()
{
    const PdmSharedLayer l = layer(QStringLiteral("Camada A"), {"T1"});
    MarkerBaseObjPropertiesDlg *dialog = open(layerKind(), {l});
    QVERIFY(dialog);
    SgStyleEditionWgt *style = dialog->styleWidget();
    QVERIFY(style->brushGroup() && !style->brushGroup()->isHidden());
    QVERIFY(!style->penGroup() || style->penGroup()->isHidden());
    QVERIFY(style->textGroup() && !style->textGroup()->isHidden());
    QCOMPARE(style->brushEditor()->patternTable(),
             static_cast<const SgPatternTable *>(m_project->lithologyManager()->patternTable()));
}

void TstMarkerPropertiesDlg::severalDescriptions()
{
    const PdmSharedMarker a = marker(QStringLiteral("A"), {"T1"});
    const PdmSharedMarker b = marker(QStringLiteral("B"), {"T1"});
    const PdmSharedMarker c = marker(QStringLiteral("C"), {"T1"});
    PdmMarkerManager *markers = m_project->markerManager();
    markers->setDescription(a->key(), QStringLiteral("um"));
    markers->setDescription(b->key(), QStringLiteral("dois"));
    markers->setDescription(c->key(), QStringLiteral("três"));
    {
        MarkerBaseObjPropertiesDlg *dialog = open(markerKind(), {a, b, c});
        QVERIFY(dialog);
        QCOMPARE(dialog->generalWidget()->descriptionTed->toPlainText(), QStringLiteral("(valores diferentes)"));
        QVERIFY(dialog->generalWidget()->nameLed->isReadOnly());
        QCOMPARE(pressPropertiesOk(dialog), QStringList());
        QCOMPARE(stack()->count(), 0);
    }
    MarkerBaseObjPropertiesDlg *dialog = open(markerKind(), {a, b, c});
    dialog->generalWidget()->descriptionTed->setPlainText(QStringLiteral("dois"));
    QCOMPARE(pressPropertiesOk(dialog), QStringList());
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(childKinds(stack()->command(0)), (QStringList{"SetDescription", "SetDescription"}));
    for (const PdmSharedMarker &m : {a, b, c})
        QCOMPARE(m->description(), QStringLiteral("dois"));
    stack()->undo();
    QCOMPARE(a->description(), QStringLiteral("um"));
    QCOMPARE(c->description(), QStringLiteral("três"));
}

void TstMarkerPropertiesDlg::sharedTypesAreAddedAndRemovedForEach()
{
    const PdmSharedMarker a = marker(QStringLiteral("A"), {"T1", "T2"});
    const PdmSharedMarker b = marker(QStringLiteral("B"), {"T2", "T1"});
    MarkerBaseObjPropertiesDlg *dialog = open(markerKind(), {a, b});
    QVERIFY(dialog);
    MarkerBaseObjPropertiesWidget *page = dialog->generalWidget();
    QCOMPARE(listedTypes(page->typeLst), (QStringList{"T1", "T2"}));
    {
        ModalAnswerer answerer;
        answerer.dialogHandler = typeTypeName(QStringLiteral(" T3 "));
        page->addType();
    }
    page->typeLst->findItems(QStringLiteral("T1"), Qt::MatchExactly).first()->setSelected(true);
    page->removeSelectedType();
    QCOMPARE(listedTypes(page->typeLst), (QStringList{"T2", "T3"}));
    QCOMPARE(pressPropertiesOk(dialog), QStringList());
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(childKinds(stack()->command(0)), (QStringList{"AddType", "RemoveType", "AddType", "RemoveType"}));
    for (const PdmSharedMarker &m : {a, b}) {
        QVERIFY(m->hasType(QStringLiteral("T3")));
        QVERIFY(!m->hasType(QStringLiteral("T1")));
    }
    stack()->undo();
    QVERIFY(a->hasType(QStringLiteral("T1")) && !a->hasType(QStringLiteral("T3")));
}

void TstMarkerPropertiesDlg::addingAKnownTypeDoesNothing_data()
{
    QTest::addColumn<QString>("type");
    QTest::newRow("other case") << "t1";
    QTest::newRow("different values text") << "(valores diferentes)";
}

void TstMarkerPropertiesDlg::addingAKnownTypeDoesNothing()
{
    QFETCH(QString, type);
    const PdmSharedMarker a = marker(QStringLiteral("A"), {"T1"});
    MarkerBaseObjPropertiesDlg *dialog = open(markerKind(), {a});
    QVERIFY(dialog);
    {
        ModalAnswerer answerer;
        answerer.dialogHandler = typeTypeName(type);
        dialog->generalWidget()->addType();
    }
    QCOMPARE(listedTypes(dialog->generalWidget()->typeLst), QStringList{"T1"});
}

void TstMarkerPropertiesDlg::differentTypeSetsCannotBeEdited()
{
    const PdmSharedLayer a = layer(QStringLiteral("A"), {"T1"});
    const PdmSharedLayer b = layer(QStringLiteral("B"), {"T1", "T2"});
    MarkerBaseObjPropertiesDlg *dialog = open(layerKind(), {a, b});
    QVERIFY(dialog);
    MarkerBaseObjPropertiesWidget *page = dialog->generalWidget();
    QCOMPARE(listedTypes(page->typeLst), QStringList{"(valores diferentes)"});
    const QString tip = QStringLiteral(
        "A edição de tipos só permanece habilitada quando todos objetos selecionados possuem o mesmo conjunto de tipos");
    for (const QPushButton *button : {page->addTypeBtn, page->removeTypeBtn}) {
        QVERIFY(!button->isEnabled());
        QCOMPARE(button->toolTip(), tip);
    }
    QCOMPARE(pressPropertiesOk(dialog), QStringList());
    QCOMPARE(stack()->count(), 0);
    QCOMPARE(b->types(), (QStringList{"T1", "T2"}));
}

void TstMarkerPropertiesDlg::dataMapOfOneObject()
{
    const PdmSharedMarker a = marker(QStringLiteral("A"), {"T1"});
    const PdmSharedMarker b = marker(QStringLiteral("B"), {"T1"});
    const PdmSharedMarker c = marker(QStringLiteral("C"), {"T1"});
    m_project->markerManager()->setAttributeMap(b->key(), {{QStringLiteral("Fácies"), QStringLiteral("A")}});
    const QMap<QString, QString> firstMap = a->attributeMap(), lastMap = c->attributeMap();
    MarkerBaseObjPropertiesDlg *dialog = open(markerKind(), {a, b, c});
    QVERIFY(dialog);
    QtKeyValueTableModel *model = dialog->dataMapWidget()->model();
    const int row = int(model->keys().indexOf(QStringLiteral("Fácies")));
    QVERIFY2(row >= 0, qPrintable(model->keys().join(QLatin1Char(','))));
    QVERIFY(model->setData(model->index(row, 1), QStringLiteral("B")));
    QCOMPARE(pressPropertiesOk(dialog), QStringList());
    QCOMPARE(stack()->count(), 1);
    QCOMPARE(childKinds(stack()->command(0)), QStringList{"DefineDataMap"});
    QCOMPARE(b->attributeMap().value(QStringLiteral("Fácies")), QStringLiteral("B"));
    QCOMPARE(a->attributeMap(), firstMap);
    QCOMPARE(c->attributeMap(), lastMap);
    stack()->undo();
    QCOMPARE(b->attributeMap().value(QStringLiteral("Fácies")), QStringLiteral("A"));
}

void TstMarkerPropertiesDlg::dataMapSystemKeysAndSeparators_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("taken");
    QTest::newRow("plain") << "Boa" << true;
    QTest::newRow("colon") << "a:b" << false;
    QTest::newRow("bar") << "a|b" << false;
}

// The stored form of a data map separates with ':' and '|': a value holding one is refused,
// and the system keys show their names.
void TstMarkerPropertiesDlg::dataMapSystemKeysAndSeparators()
{
    QFETCH(QString, typed);
    QFETCH(bool, taken);
    const PdmSharedMarker a = marker(QStringLiteral("A"), {"T1"});
    m_project->markerManager()->setAttributeMap(a->key(), {{QStringLiteral("_sys_quality"), QStringLiteral("Ruim")}});
    MarkerBaseObjPropertiesDlg *dialog = open(markerKind(), {a});
    QVERIFY(dialog);
    QtKeyValueTableModel *model = dialog->dataMapWidget()->model();
    const int row = int(model->keys().indexOf(QStringLiteral("_sys_quality")));
    QVERIFY(row >= 0);
    QCOMPARE(model->data(model->index(row, 0)).toString(), QStringLiteral("Qualidade"));
    QStringList boxes;
    {
        ModalAnswerer answerer;
        QCOMPARE(model->setData(model->index(row, 1), typed), taken);
        boxes = answerer.texts;
    }
    QCOMPARE(boxes.isEmpty(), taken);
    QCOMPARE(pressPropertiesOk(dialog), QStringList());
    QCOMPARE(a->attributeMap().value(QStringLiteral("_sys_quality")), taken ? typed : QStringLiteral("Ruim"));
    QCOMPARE(stack()->count(), taken ? 1 : 0);
}

QTEST_MAIN(TstMarkerPropertiesDlg)
#include "tst_markerPropertiesDlg.moc"
