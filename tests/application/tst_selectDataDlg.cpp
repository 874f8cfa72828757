// The data selection of new displays: the plain list dialog (what a display type's data types
// offer, what the chosen items give), the selector the kinds and template interfaces ask, and
// their answers when the user cancels.
#include "projectTreeFixture.h"
#include "zornaTestUnits.h"

#include "displayDataSelector.h"
#include "displayOrgManager.h"
#include "displayOrgPendingKind.h"
#include "displayOrgPendingTemplate.h"
#include "displayOrgRegistry.h"
#include "displayTemplateInterface.h"
#include "displayWellInterface.h"
#include "selectDataDlg.h"

#include "pdmCurve.h"

#include <QListWidget>
#include <QTest>

// Answers with a list given beforehand and records what it was asked.
class TstSelector : public DisplayDataSelector
{
public:
    QVariantList selectDisplayData(Project *project, const QString &typeName, DisplayOrgManager *owner) override
    {
        asked << typeName;
        askedProject = project;
        askedOwner = owner;
        return answer;
    }
    QVariantList selectTemplateData(Project *project, int templateIndex, DisplayOrgManager *owner) override
    {
        asked << QString::number(templateIndex);
        askedProject = project;
        askedOwner = owner;
        return answer;
    }
    QVariantList answer;
    QStringList asked;
    Project *askedProject = nullptr;
    DisplayOrgManager *askedOwner = nullptr;
};

// Gives one list per display: the chosen list for the first, the mask alone for the second.
class TstSplitTemplate : public DisplayTemplateInterface
{
public:
    using DisplayTemplateInterface::DisplayTemplateInterface;
    QList<QVariantList> splitDataForDisplays(int templateIndex, const QVariantList &data) override
    {
        splitIndex = templateIndex;
        return {data, QVariantList{data.value(1)}};
    }
    int splitIndex = -1;
};

class TstSelectDataDlg : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void offers_data();
    void offers();
    void selectedData();
    void kindAsksTheSelector();
    void templateAsksTheSelector_data();
    void templateAsksTheSelector();

private:
    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<DisplayOrgManager> m_organiser;
    DisplayOrgPendingTemplate m_pendingTemplate;
    std::unique_ptr<DisplayOrgPendingKind> m_pendingOwned;
};

void TstSelectDataDlg::initTestCase()
{
    PdmRegisterIdMetaType();
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
}

void TstSelectDataDlg::init()
{
    m_f = buildProjectTreeFixture(false);
    m_organiser = std::make_unique<DisplayOrgManager>();
    m_pendingOwned = std::make_unique<DisplayOrgPendingKind>(m_organiser->registry());
    for (const QString &className : DisplayOrgPendingKind::classNames())
        m_organiser->registerType(className, m_pendingOwned.get());
    for (const QString &className : DisplayOrgPendingKind::templateClassNames())
        m_organiser->registerTemplateInterface(className, &m_pendingTemplate);
    QString message;
    QVERIFY2(m_organiser->loadTemplates({QStringLiteral(ZORNA_CONFIG_DIR "/displayTemplates.lua")}, message), qPrintable(message));
}

void TstSelectDataDlg::cleanup()
{
    DisplayDataSelector::setCurrent(nullptr);
    m_organiser.reset();
    m_pendingOwned.reset();
    m_f.reset();
}

void TstSelectDataDlg::offers_data()
{
    QTest::addColumn<QString>("type");
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("absent");
    QTest::newRow("well display: wells, groups and curves")
        << QStringLiteral("WellDisplay")
        << QStringList{QStringLiteral("W1"), QStringLiteral("W1 / RUN1"), QStringLiteral("W1 / RUN1 / GR"),
                       QStringLiteral("W2 / RUN1 / GR")}
        << QStringList();
    QTest::newRow("table: groups and curves, no wells")
        << QStringLiteral("TableDisplay") << QStringList{QStringLiteral("W1 / DEEP"), QStringLiteral("W1 / DEEP / DT")}
        << QStringList{QStringLiteral("W1"), QStringLiteral("W2")};
}

void TstSelectDataDlg::offers()
{
    QFETCH(QString, type);
    QFETCH(QStringList, present);
    QFETCH(QStringList, absent);
    SelectDataDlg dialog(m_f->project.get(), type, QVariant(), m_organiser.get());
    QCOMPARE(dialog.windowTitle(), m_organiser->registry()->displayType(type)->title);
    QStringList texts;
    for (int row = 0; row < dialog.itemList()->count(); ++row)
        texts << dialog.itemList()->item(row)->text();
    for (const QString &text : present)
        QVERIFY2(texts.contains(text), qPrintable(text));
    for (const QString &text : absent)
        QVERIFY2(!texts.contains(text), qPrintable(text));
    QVERIFY(dialog.selectedData().isEmpty());
}

void TstSelectDataDlg::selectedData()
{
    SelectDataDlg dialog(m_f->project.get(), QStringLiteral("WellDisplay"), QVariant(), m_organiser.get());
    QListWidget *list = dialog.itemList();
    for (int row = 0; row < list->count(); ++row) {
        const QString text = list->item(row)->text();
        if (text == QLatin1String("W2") || text == QLatin1String("W1 / RUN1 / GR"))
            list->item(row)->setSelected(true);
    }
    const QVariantList chosen = dialog.selectedData();
    // In list order: W1's curve comes before W2.
    QCOMPARE(chosen.size(), 4);
    QCOMPARE(chosen.at(0).toString(), QStringLiteral("WellDisplay"));
    QCOMPARE(chosen.at(1).toInt(), 0x1 | 0x8);
    QCOMPARE(chosen.at(2).value<PdmId>(), m_f->run1->curve(QStringLiteral("GR"))->id());
    QCOMPARE(chosen.at(3).value<PdmId>(), m_f->w2->id());
}

void TstSelectDataDlg::kindAsksTheSelector()
{
    TstSelector selector;
    DisplayDataSelector::setCurrent(&selector);
    DisplayWellInterface kind(m_organiser.get());
    kind.setProject(m_f->project.get());
    selector.answer = {QStringLiteral("WellDisplay"), 1, QVariant::fromValue(m_f->w1->id())};
    QCOMPARE(kind.getUserData(QStringLiteral("WellDisplay"), nullptr), selector.answer);
    QCOMPARE(selector.asked, QStringList{QStringLiteral("WellDisplay")});
    QCOMPARE(selector.askedProject, m_f->project.get());
    QCOMPARE(selector.askedOwner, m_organiser.get());
    selector.answer.clear();
    QVERIFY(kind.getUserData(QStringLiteral("WellDisplay"), nullptr).isEmpty());
}

void TstSelectDataDlg::templateAsksTheSelector_data()
{
    QTest::addColumn<bool>("cancelled");
    QTest::newRow("chosen") << false;
    QTest::newRow("cancelled") << true;
}

void TstSelectDataDlg::templateAsksTheSelector()
{
    QFETCH(bool, cancelled);
    TstSelector selector;
    DisplayDataSelector::setCurrent(&selector);
    TstSplitTemplate split(m_organiser.get(), QStringLiteral("TstSplitTemplate"));
    split.setProject(m_f->project.get());
    if (!cancelled)
        selector.answer = {QStringLiteral("T"), 8, QVariant::fromValue(m_f->w1->id())};
    const QList<QVariantList> lists = split.getUserData(2);
    QCOMPARE(selector.asked, QStringList{QStringLiteral("2")});
    QCOMPARE(split.splitIndex, cancelled ? -1 : 2);
    QCOMPARE(lists.size(), cancelled ? 0 : 2);
    if (!cancelled)
        QCOMPARE(lists.at(1), QVariantList{8});
}

QTEST_MAIN(TstSelectDataDlg)
#include "tst_selectDataDlg.moc"
