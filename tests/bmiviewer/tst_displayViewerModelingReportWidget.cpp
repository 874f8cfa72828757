// The simulation report viewer: the text it shows and follows, and the file it saves.
#include "bmiModel.h"
#include "displayViewerModelingReportWidget.h"
#include "modalAnswerer.h"
#include "stratiTableFixture.h"
#include "textTabGap.h"

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QToolBar>

using Report = DisplayViewerModelingReportWidget;

namespace {

const QString kReportKey = QStringLiteral("ModelSimulationReport");

// Creates model A, stores the text as its report attribute and then builds the widget, which
// therefore finds the text on construction. The fixture has to outlive the widget, so the tests
// declare it first.
std::unique_ptr<Report> makeReport(StratiFixture &f, const QString &text)
{
    bmiAddModelAttributeGroup(f.project, f.dm.get(), QStringLiteral("A"));
    f.project->objectAttributeGroup(QStringLiteral("Modeling::Model::A"))->addObjectAttribute(kReportKey, text);
    return std::make_unique<Report>(f.project, f.group, QStringLiteral("Modeling::ModelName"),
                                    QStringLiteral("Modeling::Model::"), kReportKey);
}

} // namespace

class TstModelingReportWidget : public QObject
{
    Q_OBJECT

private slots:
    void showsAndFollowsTheReport();
    void tabsShowAsGaps();
    void save_data();
    void save();
    void groupRemoval();
};

void TstModelingReportWidget::showsAndFollowsTheReport()
{
    StratiFixture f;
    // Runs of spaces and markup-like text must come through unchanged: the report is plain text,
    // so the b tags are shown and not applied.
    auto report = makeReport(f, QStringLiteral("Camada  1   ok\n<b>fim</b>"));
    QCOMPARE(report->textView()->toPlainText(), QStringLiteral("Camada  1   ok\n<b>fim</b>"));
    QVERIFY(report->textView()->isReadOnly());
    // QFontInfo describes the font really in use, not the one requested, so this checks that the
    // columns of the report can line up.
    QVERIFY(QFontInfo(report->textView()->font()).fixedPitch());
    QCOMPARE(report->property("tip").toString(), QStringLiteral("Relatório de modelagem. Modelo: A"));
    // Overwriting the attribute must reach the open view without any call to the widget. Setting a
    // different attribute of the same group, further down, leaves the text alone.
    f.project->objectAttributeGroup(QStringLiteral("Modeling::Model::A"))->addObjectAttribute(kReportKey, QStringLiteral("novo"));
    QCOMPARE(report->textView()->toPlainText(), QStringLiteral("novo"));
    f.project->objectAttributeGroup(QStringLiteral("Modeling::Model::A"))->addObjectAttribute(QStringLiteral("Outro"), QStringLiteral("x"));
    QCOMPARE(report->textView()->toPlainText(), QStringLiteral("novo"));
}

// The engine prints its values with tabs between them: a first value of 10 characters, which
// ended right before Qt's default tab stop, is still a space's width (to a pixel) from the next.
void TstModelingReportWidget::tabsShowAsGaps()
{
    StratiFixture f;
    auto report = makeReport(f, QStringLiteral("Camada 1\t10\n0123456789\tok\nfim"));
    report->resize(600, 400);
    report->show();
    // The gaps are measured on the laid-out text, so the window has to be on screen with its final
    // size first.
    QVERIFY(QTest::qWaitForWindowExposed(report.get()));
    const int space = QFontMetrics(report->textView()->font()).horizontalAdvance(QLatin1Char(' '));
    // Each prefix ends with its tab. The first has 8 characters before it, and the second the 10
    // that come close to the default tab stop.
    for (const char *line : {"Camada 1\t", "0123456789\t"}) {
        const int gap = textTabGap(report->textView(), QLatin1String(line));
        QVERIFY2(gap >= space - 1, qPrintable(QStringLiteral("%1: gap %2, space %3").arg(line).arg(gap).arg(space)));
    }
}

void TstModelingReportWidget::save_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("written");
    QTest::newRow("trimmed text") << "r.txt" << true;
    // The folder "nada" is not created in the temporary directory, so the file cannot be opened
    // for writing.
    QTest::newRow("missing folder") << "nada/r.txt" << false;
}

void TstModelingReportWidget::save()
{
    QFETCH(QString, file);
    QFETCH(bool, written);
    StratiFixture f;
    // Blank lines and spaces around the text are trimmed on saving, including the two spaces
    // before the first line, while the line break inside stays.
    auto report = makeReport(f, QStringLiteral("\n  linha 1\nlinha 2  \n\n"));
    QTemporaryDir dir;
    const QString path = dir.filePath(file);
    // Has to exist before the save, since a failed one shows a message box. It also records the
    // texts and titles checked below.
    ModalAnswerer answerer;
    QCOMPARE(report->saveReportTo(path), written);
    if (written) {
        QFile saved(path);
        // Opened without text mode, so the comparison sees the stored bytes and the line end must
        // be a bare line feed.
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(saved.readAll(), QByteArray("linha 1\nlinha 2"));
        QVERIFY(answerer.texts.isEmpty());
    } else {
        // The file and the system's reason, in the program's words.
        QCOMPARE(answerer.texts, QStringList{QStringLiteral("Erro criando arquivo %1\nNão foi possível gravar o arquivo %1: "
                                                            "a pasta não existe")
                                                 .arg(QDir::toNativeSeparators(path))});
        // Compared as a whole list, so exactly one message box may have appeared.
        QCOMPARE(answerer.titles, QStringList{QStringLiteral("Erro...")});
    }
}

void TstModelingReportWidget::groupRemoval()
{
    StratiFixture f;
    auto report = makeReport(f, QStringLiteral("texto"));
    QVERIFY(report->toolBar()->isEnabled());
    // Called directly, as if the project had just announced the removal. The widget must let go of
    // the group: tools disabled, text cleared and the "solo" property empty.
    report->groupRemovedFromProject(PdmCurveGroupHandle(f.group));
    QVERIFY(!report->toolBar()->isEnabled());
    QCOMPARE(report->textView()->toPlainText(), QString());
    QCOMPARE(report->property("solo").toString(), QString());
}

// The widgets need a full application object, which this macro creates before it runs the tests.
QTEST_MAIN(TstModelingReportWidget)
#include "tst_displayViewerModelingReportWidget.moc"
