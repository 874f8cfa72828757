#include "qtParamAction.h"

#include <QSignalSpy>
#include <QTest>

namespace {

// An owner that hands out fixed data and records what comes back after an updatable trigger.
class ParamOwner
{
public:
    QtActionData data;
    QList<QtActionData> updates;
    int asked = 0;

    QtActionData getActionData(QtParamActionBase *)
    {
        ++asked;
        return data;
    }
    void updateActionData(QtParamActionBase *, QtActionData &changed) { updates.append(changed); }
};

class Receiver : public QObject
{
    Q_OBJECT
public:
    int plain = 0;
    int updatable = 0;
    QList<QVariant> seen;
public slots:
    void onTriggered(const QtActionData &data, bool)
    {
        ++plain;
        seen = data.parameters;
    }
    void onUpdatable(QtActionData &data, bool)
    {
        ++updatable;
        seen = data.parameters;
        data.parameters.append(QStringLiteral("resultado"));
    }
};

} // namespace

class TestQtParamAction : public QObject
{
    Q_OBJECT

private slots:
    void trigger_data();
    void trigger();
    void updatableWithoutSource();
    void copiesFormAction();
};

void TestQtParamAction::trigger_data()
{
    QTest::addColumn<bool>("withSource");
    QTest::addColumn<bool>("updatable");
    QTest::addColumn<int>("plainSignals");
    QTest::addColumn<int>("updatableSignals");
    QTest::addColumn<int>("ownerUpdates");
    QTest::newRow("no display of its kind: nothing emitted") << false << false << 0 << 0 << 0;
    QTest::newRow("plain trigger") << true << false << 1 << 0 << 0;
    QTest::newRow("updatable trigger hands the result back") << true << true << 0 << 1 << 1;
}

void TestQtParamAction::trigger()
{
    QFETCH(bool, withSource);
    QFETCH(bool, updatable);
    QFETCH(int, plainSignals);
    QFETCH(int, updatableSignals);
    QFETCH(int, ownerUpdates);

    QObject source;
    ParamOwner owner;
    owner.data.source = withSource ? &source : nullptr;
    owner.data.updatable = updatable;
    owner.data.parameters = {QStringLiteral("PoçoA")};
    QAction model(QStringLiteral("Estilo..."));
    QtParamUpdatableAction<ParamOwner> action(&model, &owner);
    Receiver receiver;
    connect(&action, &QtParamActionBase::triggered, &receiver, &Receiver::onTriggered);
    connect(&action, &QtParamActionBase::triggeredUpdatable, &receiver, &Receiver::onUpdatable);

    action.trigger();
    QCOMPARE(owner.asked, 1);
    QCOMPARE(receiver.plain, plainSignals);
    QCOMPARE(receiver.updatable, updatableSignals);
    QCOMPARE(owner.updates.size(), ownerUpdates);
    if (withSource)
        QCOMPARE(receiver.seen, QList<QVariant>{QStringLiteral("PoçoA")});
    if (ownerUpdates) {
        const QList<QVariant> expected = {QStringLiteral("PoçoA"), QStringLiteral("resultado")};
        QCOMPARE(owner.updates.first().parameters, expected);
    }
    // The owner's own data is never changed by a receiver.
    QCOMPARE(owner.data.parameters, QList<QVariant>{QStringLiteral("PoçoA")});
}

void TestQtParamAction::updatableWithoutSource()
{
    // A plain parametrised action never calls the owner back, even with updatable data.
    QObject source;
    ParamOwner owner;
    owner.data.source = &source;
    owner.data.updatable = true;
    QAction model(QStringLiteral("Estatísticas"));
    QtParamAction<ParamOwner> action(&model, &owner);
    QSignalSpy updatable(&action, &QtParamActionBase::triggeredUpdatable);
    action.trigger();
    QCOMPARE(updatable.count(), 1);
    QVERIFY(owner.updates.isEmpty());
}

void TestQtParamAction::copiesFormAction()
{
    QAction model(QStringLiteral("Mostrar &marcadores"));
    model.setCheckable(true);
    model.setChecked(true);
    model.setShortcut(QKeySequence(QStringLiteral("Ctrl+M")));
    model.setShortcutContext(Qt::WidgetWithChildrenShortcut);
    model.setToolTip(QStringLiteral("Marcadores do poço"));
    model.setStatusTip(QStringLiteral("status"));
    model.setWhatsThis(QStringLiteral("ajuda"));
    model.setIconText(QStringLiteral("Marc."));
    model.setIconVisibleInMenu(false);
    QPixmap pixmap(8, 8);
    pixmap.fill(Qt::red);
    model.setIcon(QIcon(pixmap));
    model.setEnabled(false);
    model.setVisible(false);
    model.setData(42);

    ParamOwner owner;
    QtParamAction<ParamOwner> action(&model, &owner);
    QCOMPARE(action.text(), model.text());
    QVERIFY(action.isCheckable());
    QVERIFY(action.isChecked());
    QCOMPARE(action.shortcut(), model.shortcut());
    QCOMPARE(action.shortcutContext(), Qt::WidgetWithChildrenShortcut);
    QCOMPARE(action.toolTip(), model.toolTip());
    QCOMPARE(action.statusTip(), model.statusTip());
    QCOMPARE(action.whatsThis(), model.whatsThis());
    QCOMPARE(action.iconText(), model.iconText());
    QVERIFY(!action.isIconVisibleInMenu());
    QVERIFY(!action.icon().isNull());
    // Enabled state, visibility and data stay the action's own.
    QVERIFY(action.isEnabled());
    QVERIFY(action.isVisible());
    QVERIFY(!action.data().isValid());
}

QTEST_MAIN(TestQtParamAction)
#include "tst_qtParamAction.moc"
