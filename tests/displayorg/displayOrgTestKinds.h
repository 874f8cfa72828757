/*
 * Stands in for the displays, the display kind and the user's answers, so that the organiser can
 * be driven without real viewers or modal dialogs. TestOrganiser ties them together: it gives a
 * DisplayOrgManager the scripted prompter and the fake kind, then loads a small configuration
 * whose types are made by that kind. When the manager asks for a display, the kind makes a
 * TestFakeViewer labelled with its type name, and later answers are looked up by that label. A
 * test sets the public fields first, acts on the manager, then reads the counters and lists that
 * the calls have filled.
 */
#ifndef DISPLAYORGTESTKINDS_H
#define DISPLAYORGTESTKINDS_H

// Fake display kinds, viewers and a scripted prompter for the organiser's tests.

#include "displayOrgManager.h"
#include "displayOrgPrompter.h"
#include "displayOrgTypeInterface.h"

#include <QList>
#include <QMap>
#include <QMenu>
#include <QSet>
#include <QToolBar>
#include <QVariantMap>
#include <QStringList>
#include <QWidget>

#include <memory>

// Plays both sides of a display: the announce and publish methods emit the signals a test wants
// the organiser to see, and the slots record what comes back.
class TestFakeViewer : public QWidget
{
    Q_OBJECT

public:
    explicit TestFakeViewer(QWidget *parent = nullptr) : QWidget(parent) { setMinimumSize(10, 10); }
    void announceName() { emit updateDisplayName(this); }
    void announceStatus() { emit updateDisplayStatus(this); }
    void announceChange() { emit displayChanged(); }
    void publish(const QString &name, const QVariantMap &data) { emit displayEvent(name, data); }

signals:
    void updateDisplayName(QWidget *widget);
    void updateDisplayStatus(QWidget *widget);
    void displayChanged();
    void displayEvent(const QString &name, const QVariantMap &data);

public slots:
    void enterEventSlot() { ++enters; }
    void leaveEventSlot() { ++leaves; }
    // "name:data-value:source-id" per event received.
    void remoteDisplayEventHandler(const QString &name, const QVariantMap &data, int source)
    {
        // An event "depth" with v = 5 from source 7 is recorded as "depth:5:7"; without a "v" in
        // the data the middle is empty, "depth::7".
        received.append(QStringLiteral("%1:%2:%3").arg(name, data.value(QStringLiteral("v")).toString()).arg(source));
    }
    void remoteDisplayDisconnectedHandler(int source) { disconnects.append(source); }
    void cutHandler() { clipboardCalls.append(QStringLiteral("cut")); }
    void copyHandler() { clipboardCalls.append(QStringLiteral("copy")); }
    void pasteHandler() { clipboardCalls.append(QStringLiteral("paste")); }

public:
    int enters = 0;
    int leaves = 0;
    QStringList received;
    QList<int> disconnects;
    QStringList clipboardCalls;
    // The current state of each published event, replayed on request.
    QMap<QString, QVariantMap> current;
};

// Answers from its fields; "Null" gives no widget.
class TestFakeKind : public DisplayOrgTypeInterface
{
public:
    QWidget *createInstance(QWidget *parent, const QString &typeName, const QVariantMap &parameters,
                            const QVariantList &data, const QVariantMap &) override
    {
        // Counted and recorded before the type is looked at, so a request that ends without a
        // widget still shows in the fields.
        ++created;
        lastParameters = parameters;
        lastData = data;
        if (typeName == QLatin1String("Null") || noWidget.contains(typeName))
            return nullptr;
        auto *viewer = new TestFakeViewer(parent);
        // The label by which typeOf() and the data methods recognise the display afterwards; a
        // widget without it has an empty type.
        viewer->setProperty("className", typeName);
        // "solo" and "shared" are the type name itself unless the test has put another text for
        // that type in the maps.
        viewer->setProperty("solo", solo.value(typeName, typeName));
        viewer->setProperty("shared", shared.value(typeName, typeName));
        viewer->setProperty("tip", QStringLiteral("tip ") + typeName);
        return viewer;
    }
    // Refusal goes by the widget itself, so one display can refuse while another of its type
    // closes.
    bool canClose(QWidget *widget) override { return !refuseClose.contains(widget); }
    bool canCopyInstance(const QString &) override { return copyable; }
    QWidget *copyInstance(QWidget *, DisplayOrgDisplay *, const QString &typeName) override
    {
        // A copy passes through createInstance, so it also raises the counter and replaces the
        // last parameters and data with empty ones. It has no parent: the caller has to place it.
        return copyable ? createInstance(nullptr, typeName, QVariantMap(), QVariantList(), QVariantMap()) : nullptr;
    }
    bool canDropData(QWidget *, const QVariantList &, bool) override { return acceptDrops; }
    // Displays of the types in withData hold the list {1, type} and the attribute k = 5.
    QVariantList data(QWidget *widget, bool) override
    {
        const QString type = widget ? widget->property("className").toString() : QString();
        return withData.contains(type) ? QVariantList{1, type} : QVariantList();
    }
    QVariantMap stateAttributes(QWidget *widget) override
    {
        const QString type = widget ? widget->property("className").toString() : QString();
        return withData.contains(type) ? QVariantMap{{QStringLiteral("k"), 5}} : QVariantMap();
    }
    // Only the type is written, as decodeData puts the leading 1 back: {1, "A"} becomes "A" and
    // then {1, "A"} again. An empty list becomes an empty text and returns as an empty list.
    QString encodeData(const QVariantList &data) override { return data.value(1).toString(); }
    QVariantList decodeData(const QString &text) override { return text.isEmpty() ? QVariantList() : QVariantList{1, text}; }
    // checkMode: 0 accepts, 1 refuses with "m", 2 keeps a part with "m".
    bool checkData(QVariantList &data, bool *changed, QString *message) override
    {
        // The accepting mode leaves the data, the flag and the message untouched.
        if (checkMode == 0)
            return true;
        *message = QStringLiteral("m");
        if (checkMode == 1)
            return false;
        // Needs a list that isn't empty: {1, "A"} is cut to {1}, and the flag tells the caller
        // that the data is no longer what it passed.
        data.removeLast();
        *changed = true;
        return true;
    }

    QStringList publishedEvents(const QString &typeName) override { return published.value(typeName); }
    QStringList knownEvents(const QString &typeName) override { return known.value(typeName); }
    void republishEvent(QWidget *widget, const QString &eventName) override
    {
        // Counts the requests, including those that send nothing because the widget isn't a fake
        // viewer or has no current state for the event.
        ++republished;
        auto *viewer = qobject_cast<TestFakeViewer *>(widget);
        if (viewer && viewer->current.contains(eventName))
            viewer->publish(eventName, viewer->current.value(eventName));
    }
    // Types in clipboardTypes answer yes to all three questions.
    bool canCut(QWidget *widget) override { return clipboardTypes.contains(typeOf(widget)); }
    bool canCopy(QWidget *widget) override { return clipboardTypes.contains(typeOf(widget)); }
    bool canPaste(QWidget *widget) override { return clipboardTypes.contains(typeOf(widget)); }
    // The bar is looked up by type, so displays of one type share it, and a type without an entry
    // gives null. The kind doesn't delete the bars and menus it is given.
    QToolBar *toolBar(QWidget *widget) override { return toolBars.value(typeOf(widget)); }
    QMenu *menu(QWidget *widget) override { return menus.value(typeOf(widget)); }
    static QString typeOf(QWidget *widget) { return widget ? widget->property("className").toString() : QString(); }

    int created = 0;
    int republished = 0;
    QMap<QString, QStringList> published;
    QMap<QString, QStringList> known;
    QSet<QString> clipboardTypes;
    QMap<QString, QToolBar *> toolBars;
    QMap<QString, QMenu *> menus;
    QVariantMap lastParameters;
    QVariantList lastData;
    QMap<QString, QString> solo;
    QMap<QString, QString> shared;
    QSet<QWidget *> refuseClose;
    bool copyable = false;
    bool acceptDrops = false;
    QSet<QString> withData;
    // Types whose displays stop coming (a kind that gives no widget any more).
    QSet<QString> noWidget;
    int checkMode = 0;
};

// Answers at once from its fields instead of opening a dialog, which would stop a test. Warnings
// and questions are kept as title|text.
class TestPrompter : public DisplayOrgPrompter
{
public:
    void warning(QWidget *, const QString &title, const QString &text) override { warnings.append(title + QLatin1Char('|') + text); }
    bool question(QWidget *, const QString &title, const QString &text) override
    {
        questions.append(title + QLatin1Char('|') + text);
        return answerYes;
    }
    bool getText(QWidget *, const QString &, const QString &, QString &text) override
    {
        // A cancelled input leaves the caller's text as it was.
        if (!textAccepted)
            return false;
        text = textAnswer;
        return true;
    }
    QString chooseDisplayType(const DisplayOrgRegistry *, const QString &current, bool withTemplates, QWidget *) override
    {
        // Records the current type, with "+templates" added when templates were offered too.
        chooserCalls.append(current + (withTemplates ? QStringLiteral("+templates") : QString()));
        return typeAnswer;
    }
    int chooseTemplate(const DisplayOrgRegistry *, int, QWidget *) override { return templateAnswer; }

    QStringList warnings;
    QStringList questions;
    QStringList chooserCalls;
    bool answerYes = true;
    bool textAccepted = true;
    QString textAnswer;
    QString typeAnswer;
    // Starts outside the positions 0 and 1 of the templates below, so a test that wants one has to
    // set it.
    int templateAnswer = -1;
};

// Types A, B, C and Null of the fake kind, the default display, and templates: 0 "Quad" (2 x 2
// of default displays), 1 "Pair" (A beside B, weights 1 and 2); the types Quad and Pair stand
// for them.
inline const char *testOrganiserConfig()
{
    // The 0 and 1 added to TemplateListSize() must follow the order of the entries in
    // templateList, or the types Quad and Pair would point to each other's structure.
    return R"(
local function t(name, class) return { type = name, class = class, shortTitle = name, title = name,
  description = name, image = ":/display/displayOrg_icons/displayRemove.png" } end
displayTypeList = { t("A", "FakeKind"), t("B", "FakeKind"), t("C", "FakeKind"), t("Null", "FakeKind"),
  t("DefaultDisplay", "DisplayOrgDefaultWidget"),
  { type = "Quad", template = TemplateListSize(), shortTitle = "Quad", title = "Quad", description = "q", image = "q.png" },
  { type = "Pair", template = TemplateListSize() + 1, shortTitle = "Pair", title = "Pair", description = "p", image = "p.png" } }
templateList = {
  { type = "Quad", shortTitle = "Quatro", title = "Quatro", description = "q", image = "q.png",
    structure = { type = "HSPLITTER", { type = "VSPLITTER", { type = "DefaultDisplay" }, { type = "DefaultDisplay" } },
                                      { type = "VSPLITTER", { type = "DefaultDisplay" }, { type = "DefaultDisplay" } } } },
  { type = "Pair", shortTitle = "Par", title = "Par", description = "p", image = "p.png",
    structure = { type = "HSPLITTER", { type = "A", weight = 1 }, { type = "B", weight = 2 } } } }
)";
}

// A ready organiser for one test. The manager holds pointers to the prompter and the kind, so it
// is declared after them: members are destroyed in reverse order and the manager goes first.
struct TestOrganiser
{
    TestOrganiser()
    {
        manager = std::make_unique<DisplayOrgManager>();
        manager->setPrompter(&prompter);
        // The name has to match the class given to A, B, C and Null in the configuration.
        manager->registerType(QStringLiteral("FakeKind"), &kind);
        QString error;
        manager->loadTemplates(QStringList(), error);
        // The constructor only stores the outcome, so a test checks "loaded" before it relies on
        // the types.
        loaded = manager->registry()->loadTemplateText(QByteArray(testOrganiserConfig()), QStringLiteral("test"), &error);
        loadError = error;
    }
    TestFakeKind kind;
    TestPrompter prompter;
    std::unique_ptr<DisplayOrgManager> manager;
    bool loaded = false;
    QString loadError;
};

#endif
