// Saving displays as templates on a viewer double: free file names, registrations, the
// thumbnail and its clean-up when the template cannot be written, and the base-well cut-out.

#include "dataActions.h"
#include "displayTemplateAnswer.h"
#include "displayTemplateViewer.h"
#include "pdmfmFileManager.h"
#include "projectTreeFixture.h"
#include "treeOpsTestDialogs.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>
#include <QTest>

// A drawing widget painted in horizontal bands of ten rows, so a cut-out shows which rows it took.
class TemplateBandsWidget : public QWidget
{
public:
    TemplateBandsWidget() { resize(200, 100); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        for (int row = 0; row < height(); ++row) {
            painter.setPen(QColor(row / 10 * 20, 0, 255 - row / 10 * 20));
            painter.drawLine(0, row, width() - 1, row);
        }
    }
};

// The viewer double: its display writes a header line, or fails when told to.
class TemplateViewerDouble : public QWidget, public DisplayTemplateViewer
{
    Q_OBJECT
    Q_INTERFACES(DisplayTemplateViewer)

public:
    TemplateViewerDouble() { resize(300, 600); }
    QWidget *templateViewerWidget() override { return this; }
    bool saveTemplate(const QString &name, const QString &path, const QString &, const QString &thumbnailTag,
                      const QSet<QString> &) override
    {
        writtenTags << thumbnailTag;
        QFile file(path);
        if (failWrite || !file.open(QIODevice::WriteOnly))
            return false;
        QString escaped = name;
        escaped.replace(QLatin1Char('\\'), QStringLiteral("\\\\")).replace(QLatin1Char('\n'), QStringLiteral("\\n"));
        return file.write(QStringLiteral("-- template %1\n").arg(escaped).toUtf8()) > 0;
    }
    bool templateBaseColumn(QWidget **drawing, int *left, int *right, int *bottom, int *top) override
    {
        if (!column)
            return false;
        *drawing = &bands;
        *left = columnLeft;
        *right = columnRight;
        *bottom = columnBottom;
        *top = columnTop;
        return true;
    }

    bool failWrite = false;
    QStringList writtenTags;
    bool column = false;
    int columnLeft = 0, columnRight = 0, columnBottom = 0, columnTop = 0;
    TemplateBandsWidget bands;
};

class TestDataActionsTemplates : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void namesFiles_data();
    void namesFiles();
    void withdrawsThumbnailOfUnwrittenTemplate();
    void cutsBaseWellColumn_data();
    void cutsBaseWellColumn();

private:
    QStringList registered(const QString &type) const;
    void save(bool multiWell);

    std::unique_ptr<ProjectTreeFixture> m_f;
    std::unique_ptr<TreeOpsTestDialogs> m_dialogs;
    std::unique_ptr<DataActions> m_actions;
    std::unique_ptr<TemplateViewerDouble> m_viewer;
    std::unique_ptr<QTemporaryDir> m_dir;
};

// The save dialog's answer, set by each test.
static DisplayTemplateAnswer templateAnswer;

namespace {
class TemplateDialogs : public TreeOpsTestDialogs
{
public:
    void saveDisplayAsTemplate(QWidget *, PdmfmFileManager *, const QString &, int, DisplayTemplateAnswer *answer) override
    {
        *answer = templateAnswer;
    }
};
}

void TestDataActionsTemplates::init()
{
    m_f = buildProjectTreeFixture(false);
    m_dialogs = std::make_unique<TemplateDialogs>();
    m_actions = std::make_unique<DataActions>(nullptr, nullptr, nullptr);
    m_actions->setProject(m_f->project.get());
    m_viewer = std::make_unique<TemplateViewerDouble>();
    m_dir = std::make_unique<QTemporaryDir>();
    templateAnswer = DisplayTemplateAnswer();
    templateAnswer.folder = m_dir->path();
    templateAnswer.name = QStringLiteral("Perfil");
}

void TestDataActionsTemplates::cleanup()
{
    m_viewer.reset();
    m_actions.reset();
    m_dialogs.reset();
    m_f.reset();
    m_dir.reset();
}

QStringList TestDataActionsTemplates::registered(const QString &type) const
{
    QStringList names;
    PdmfmFileManager *files = m_f->project->fileManager();
    for (const QString &tag : files->files(0, {type}))
        names << QFileInfo(files->filePath(tag)).fileName();
    return names;
}

void TestDataActionsTemplates::save(bool multiWell)
{
    QtActionData data;
    data.source = m_viewer.get();
    if (multiWell)
        m_actions->saveMultiDisplayAsTemplateTriggered(data, false);
    else
        m_actions->saveDisplayAsTemplateTriggered(data, false);
}

void TestDataActionsTemplates::namesFiles_data()
{
    QTest::addColumn<QStringList>("existing");
    QTest::addColumn<bool>("thumbnail");
    QTest::addColumn<QString>("expected");

    QTest::newRow("empty folder") << QStringList() << true << "well_template";
    QTest::newRow("thumbnail wanted") << QStringList{"well_template.lua", "well_template_1.png"} << true
                                      << "well_template_2";
    QTest::newRow("a lone thumbnail takes no name") << QStringList{"well_template.lua", "well_template_1.png"} << false
                                                    << "well_template_1";
}

void TestDataActionsTemplates::namesFiles()
{
    QFETCH(QStringList, existing);
    QFETCH(bool, thumbnail);
    QFETCH(QString, expected);
    for (const QString &name : existing) {
        QFile file(m_dir->filePath(name));
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    templateAnswer.useViewerPicture = thumbnail;
    save(false);
    QCOMPARE(m_dialogs->shown, QStringList());
    QCOMPARE(registered(QStringLiteral("WellTemplate")), QStringList{expected + ".lua"});
    QCOMPARE(registered(QStringLiteral("WellTemplateThumb")), thumbnail ? QStringList{expected + ".png"} : QStringList());
    QFile written(m_dir->filePath(expected + ".lua"));
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), QByteArray("-- template Perfil\n"));
    if (thumbnail) {
        // The viewer's 300 x 600 picture fitted into 150 x 150.
        QCOMPARE(QImage(m_dir->filePath(expected + ".png")).size(), QSize(75, 150));
        QVERIFY(!m_viewer->writtenTags.first().isEmpty());
    }
    // The same typed name again: another file.
    save(false);
    QCOMPARE(registered(QStringLiteral("WellTemplate")).size(), 2);
}

void TestDataActionsTemplates::withdrawsThumbnailOfUnwrittenTemplate()
{
    templateAnswer.useViewerPicture = true;
    m_viewer->failWrite = true;
    save(false);
    QCOMPARE(registered(QStringLiteral("WellTemplate")), QStringList());
    QCOMPARE(registered(QStringLiteral("WellTemplateThumb")), QStringList());
    QVERIFY(!QFileInfo::exists(m_dir->filePath("well_template.png")));
    QCOMPARE(m_dialogs->shown, QStringList{QStringLiteral("Erro...|Erro ao criar o arquivo de template")});
}

void TestDataActionsTemplates::cutsBaseWellColumn_data()
{
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("right");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<QStringList>("messages");

    const QString partly = QStringLiteral("Atenção!|Parte do poço esta fora do visualizador, isso pode afetar a imagem "
                                          "gerada para o template.");
    const QString wholly = QStringLiteral("Atenção!|O poço selecionado esta fora do visualizador, será gerada uma "
                                          "imagem do visualizador.");
    QTest::newRow("inside") << 20 << 60 << QSize(45, 65) << QStringList();
    QTest::newRow("half out") << 150 << 260 << QSize(55, 65) << QStringList{partly};
    // Both edges clamped to the right border: the scaled viewer picture stays.
    QTest::newRow("wholly out") << 220 << 260 << QSize(75, 150) << QStringList{partly, wholly};
}

void TestDataActionsTemplates::cutsBaseWellColumn()
{
    QFETCH(int, left);
    QFETCH(int, right);
    QFETCH(QSize, size);
    QFETCH(QStringList, messages);
    m_viewer->column = true;
    m_viewer->columnLeft = left;
    m_viewer->columnRight = right;
    // Upward rows 10 (bottom margin) to 70 (top margin) of a 100-row widget: widget rows 29..89+4.
    m_viewer->columnBottom = 10;
    m_viewer->columnTop = 70;
    templateAnswer.useViewerPicture = true;
    save(true);
    QCOMPARE(m_dialogs->shown, messages);
    QCOMPARE(registered(QStringLiteral("WellTemplate")), QStringList{QStringLiteral("well_template.lua")});
    const QImage thumbnail(m_dir->filePath("well_template.png"));
    QCOMPARE(thumbnail.size(), size);
    if (size.height() == 65) {
        // The cut-out starts at widget row 29 (band 2) and ends at row 93 (band 9).
        const QImage bands = m_viewer->bands.grab().toImage();
        QCOMPARE(thumbnail.pixelColor(2, 0), bands.pixelColor(left + 2, 29));
        QCOMPARE(thumbnail.pixelColor(2, 64), bands.pixelColor(left + 2, 93));
    }
}

QTEST_MAIN(TestDataActionsTemplates)
#include "tst_dataActionsTemplates.moc"
