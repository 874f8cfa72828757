// The tag menu of the chart title fields: a chosen tag goes in at the field's cursor, and each
// entry's description is shown one line lower than the entry before it.
#include "pdmvTagMenu.h"

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QTest>

#include <memory>

class TstPdmvTagMenu : public QObject
{
    Q_OBJECT

private slots:
    void insertsAtCursor();
    void toolTipBelowTheEntry();
};

namespace {

const QStringList tstTags = {QStringLiteral("%name%"), QStringLiteral("%well%"), QStringLiteral("%unit%")};
const QStringList tstDescriptions = {QStringLiteral("Nome"), QStringLiteral("Poço"), QStringLiteral("Unidade")};

} // namespace

void TstPdmvTagMenu::insertsAtCursor()
{
    QLineEdit field(QStringLiteral("Perfil - "));
    field.setCursorPosition(6);
    PdmvTagMenu tags(nullptr, &field);
    QMenu *menu = tags.buildMenu(tstTags, tstDescriptions);
    QCOMPARE(menu->actions().size(), 3);
    QCOMPARE(menu->actions().at(1)->toolTip(), QStringLiteral("Poço"));
    menu->actions().at(1)->trigger();
    QCOMPARE(field.text(), QStringLiteral("Perfil%well% - "));

    PdmvTagMenu noTarget(nullptr, nullptr);
    noTarget.buildMenu(tstTags, tstDescriptions)->actions().at(0)->trigger();
}

void TstPdmvTagMenu::toolTipBelowTheEntry()
{
    PdmvTagMenu tags(nullptr, nullptr);
    QMenu *menu = tags.buildMenu(tstTags, tstDescriptions);
    menu->move(100, 50);
    QCOMPARE(tags.toolTipPoint(menu->actions().at(0)), menu->pos());
    QCOMPARE(tags.toolTipPoint(menu->actions().at(2)), menu->pos() + QPoint(0, 44));
}

QTEST_MAIN(TstPdmvTagMenu)
#include "tst_pdmvTagMenu.moc"
