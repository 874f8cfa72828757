/*
 * Looks for buttons that would appear blank and for pictures that cannot be loaded, in two ways.
 * The form files are read as XML, one test row per file, with a stack that gives each property to
 * the widget it belongs to. A few dialogs and the undo manager's actions are then built for real,
 * which also covers icons and texts set in code. Faults are gathered and reported together, so one
 * run shows them all.
 */
#include "newProjectDlg.h"
#include "pdmfmAppFolders.h"
#include "pdmuUndoManager.h"
#include "saveAsOptionsDlg.h"
#include "securityDefinerDlg.h"

#include <QAbstractButton>
#include <QAction>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QTest>
#include <QToolButton>
#include <QXmlStreamReader>

// No blank buttons and no missing pictures: every icon and pixmap a form names is in the
// resources, and every button of every form shows an icon or a text (a tool button that shows
// only its icon needs the icon).
class TestFormButtons : public QObject
{
    Q_OBJECT

private slots:
    void formFiles_data();
    void formFiles();
    void liveDialogs();
    void undoRedoIcons();
};

namespace {

// What a form file says about one widget, as raw text; an empty field means that the form does not
// set it.
struct FormButton
{
    QString className;
    QString name;
    QString text;
    QString icon;
    QString style;
};

// canRead only looks at whether the format is recognised, so the picture is also decoded in full
// to catch a damaged one.
bool formButtonIconLoads(const QString &path)
{
    QImageReader reader(path);
    return reader.canRead() && !reader.read().isNull();
}

// Names a fault of one button or an empty string.
QString formButtonFault(const FormButton &button)
{
    const bool hasIcon = !button.icon.isEmpty();
    const bool hasText = !button.text.trimmed().isEmpty();
    // A tool button shows only its icon unless told otherwise, so a missing style counts as
    // icon-only and a text does not help. Comparing the end of the style accepts it with any scope
    // in front, such as Qt::ToolButtonIconOnly.
    if (button.className == QLatin1String("QToolButton")
        && (button.style.isEmpty() || button.style.endsWith(QLatin1String("ToolButtonIconOnly")))) {
        return hasIcon ? QString() : QStringLiteral("%1: tool button that shows only an icon has none").arg(button.name);
    }
    if (button.style.endsWith(QLatin1String("ToolButtonTextOnly")))
        return hasText ? QString() : QStringLiteral("%1: text-only button without text").arg(button.name);
    return hasIcon || hasText ? QString() : QStringLiteral("%1: neither icon nor text").arg(button.name);
}

QString formButtonsDir()
{
    return QStringLiteral(ZORNA_TEST_DATA "/../../fonte");
}

} // namespace

void TestFormButtons::formFiles_data()
{
    QTest::addColumn<QString>("path");
    // The forms of the application and of every component it links.
    const QDir dir(formButtonsDir());
    QStringList forms;
    QDirIterator it(dir.path(), {QStringLiteral("*.ui")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        forms << dir.relativeFilePath(it.next());
    // The directory iterator promises no order; sorting keeps the rows the same on every machine.
    forms.sort();
    // Without a lower bound, a wrong folder would give no rows and hide that nothing was checked.
    QVERIFY(forms.size() >= 13);
    for (const QString &form : forms)
        QTest::newRow(qPrintable(form)) << dir.filePath(form);
}

void TestFormButtons::formFiles()
{
    QFETCH(QString, path);
    // Every form's pictures; the buttons of the application's forms and of the data-operation
    // dialogs moved out of it (the other components' forms get some icons in code).
    const bool checkButtons = path.contains(QLatin1String("/application/forms/"))
                              || path.contains(QLatin1String("/dataopsgui/forms/"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&file);
    // Widgets nest, so a property belongs to the last entry; when a child ends, its parent is last
    // again.
    QList<FormButton> open;     // widgets being read, innermost last
    QStringList propertyStack;  // names of the properties being read
    QStringList faults;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            const QStringView tag = xml.name();
            if (tag == QLatin1String("widget")) {
                open.append({xml.attributes().value(QLatin1String("class")).toString(),
                             xml.attributes().value(QLatin1String("name")).toString(), QString(), QString(), QString()});
            } else if (tag == QLatin1String("property")) {
                propertyStack.append(xml.attributes().value(QLatin1String("name")).toString());
            } else if (tag == QLatin1String("pixmap")) {
                // A label's or a window's picture: "<pixmap>:/a.png</pixmap>".
                const QString resource = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                // readElementText has already consumed the closing tag, so the end branch below
                // only has to deal with properties and widgets.
                if (!resource.isEmpty() && !formButtonIconLoads(resource))
                    faults << QStringLiteral("pixmap %1 is not in the resources").arg(resource);
            } else if (tag == QLatin1String("normaloff") || tag == QLatin1String("iconset")) {
                // "<iconset><normaloff>:/a.png</normaloff>:/a.png</iconset>" reads as the path twice.
                const QString icon = xml.readElementText(QXmlStreamReader::IncludeChildElements).trimmed();
                if (!icon.isEmpty()) {
                    // The search starts at 1 to skip the leading colon: in ":/a.png:/a.png" it
                    // finds the one at 7, and the first 7 characters are ":/a.png". A path given
                    // once has no second colon and is kept whole.
                    const int end = icon.indexOf(QLatin1Char(':'), 1);
                    const QString resource = end > 0 ? icon.left(end) : icon;
                    if (!formButtonIconLoads(resource))
                        faults << QStringLiteral("icon %1 is not in the resources").arg(resource);
                    // Other properties can hold an icon too, and only the one named icon counts
                    // for the button. With an empty stack, value(-1) gives an empty string, so
                    // nothing matches.
                    if (!open.isEmpty() && propertyStack.value(propertyStack.size() - 1) == QLatin1String("icon"))
                        open.last().icon = resource;
                }
            } else if (tag == QLatin1String("string") && !open.isEmpty()
                       && propertyStack.value(propertyStack.size() - 1) == QLatin1String("text")) {
                // Only the text property is kept; a tool tip's string must not make a blank button
                // pass.
                open.last().text = xml.readElementText();
            } else if (tag == QLatin1String("enum") && !open.isEmpty()
                       && propertyStack.value(propertyStack.size() - 1) == QLatin1String("toolButtonStyle")) {
                open.last().style = xml.readElementText();
            }
        } else if (xml.isEndElement()) {
            if (xml.name() == QLatin1String("property") && !propertyStack.isEmpty()) {
                propertyStack.removeLast();
            } else if (xml.name() == QLatin1String("widget") && !open.isEmpty()) {
                // A widget is judged at its closing tag, when all its properties have been read
                // whatever their order.
                const FormButton button = open.takeLast();
                if (checkButtons
                    && (button.className.endsWith(QLatin1String("Button")) || button.className == QLatin1String("QCheckBox"))) {
                    const QString fault = formButtonFault(button);
                    if (!fault.isEmpty())
                        faults << fault;
                }
            }
        }
    }
    // atEnd is also true after a parse error, so a broken form would leave the loop early with few
    // faults; this check comes first to tell the two apart.
    QVERIFY2(!xml.hasError(), qPrintable(xml.errorString()));
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

// The dialogs as built, including buttons made in code.
void TestFormButtons::liveDialogs()
{
    // The new project dialog gets the address of this object, which is declared first so that it
    // outlives the dialog.
    PdmfmAppFolders folders(QStringLiteral(ZORNA_BIN_DIR));
    NewProjectDlg newProject(&folders, QDir::tempPath(), QString());
    SecurityDefinerDlg security;
    SaveAsOptionsDlg saveAs(true, true);
    QStringList faults;
    for (QWidget *dialog : std::initializer_list<QWidget *>{&newProject, &security, &saveAs}) {
        for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
            // An icon made from a missing file need not be null itself, so the test asks for a
            // pixmap.
            const bool hasIcon = !button->icon().pixmap(16).isNull();
            const bool hasText = !button->text().trimmed().isEmpty();
            auto *tool = qobject_cast<QToolButton *>(button);
            const bool iconOnly = tool && tool->toolButtonStyle() == Qt::ToolButtonIconOnly;
            // An icon-only tool button needs the icon; any other button passes with either an icon
            // or a text.
            if (iconOnly ? !hasIcon : !(hasIcon || hasText))
                faults << dialog->objectName() + QLatin1Char('/') + button->objectName();
        }
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QLatin1Char('\n'))));
}

void TestFormButtons::undoRedoIcons()
{
    QVERIFY(!PdmuUndoManager::instance()->undoAction()->icon().pixmap(16).isNull());
    QVERIFY(!PdmuUndoManager::instance()->redoAction()->icon().pixmap(16).isNull());
    // Ends the shared manager, and with it the actions checked above, while the application object
    // still exists.
    PdmuUndoManager::destroyInstance();
}

// The dialogs need an application object, which this main function creates before it runs the
// tests.
QTEST_MAIN(TestFormButtons)
#include "tst_formButtons.moc"
