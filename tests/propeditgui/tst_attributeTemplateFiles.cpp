#include "modalAnswerer.h"
#include "zornaTestUnits.h"

#include "attributeEditorWidget.h"

#include "pdmAttribute.h"
#include "pdmAttributeGroup.h"
#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"

#include <QAbstractButton>
#include <QFile>
#include <QFileDialog>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <memory>
#include "settingsSandbox.h"

namespace {
// Answers the file dialog with the path, as if the user had chosen it; message boxes as usual.
struct FileChoice
{
    ModalAnswerer answerer;
    QString caption;
    QStringList filters;

    explicit FileChoice(const QString &path)
    {
        answerer.dialogHandler = [this, path](QDialog *shown) {
            auto *files = qobject_cast<QFileDialog *>(shown);
            if (!files) {
                shown->reject();
                return;
            }
            caption = files->windowTitle();
            filters = files->nameFilters();
            modalTypeIntoFileDialog(files, path);
            // Past the dialog's own checks, like a chosen path would be.
            static_cast<QDialog *>(files)->done(QDialog::Accepted);
        };
    }
    QStringList boxes() const
    {
        QStringList seen;
        for (const ModalAnswerer::Seen &box : answerer.seen())
            seen << box.title + QLatin1Char('|') + box.text;
        return seen;
    }
};

QByteArray fileBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}
} // namespace

class TstAttributeTemplateFiles : public QObject
{
    Q_OBJECT
    // The file dialogs' settings (Qt's own) stay in a temporary folder.
    TestSettingsSandbox m_settingsSandbox;


private slots:
    void initTestCase();
    void init();
    void savesTheWorkedExample();
    void unwritableTargetIsReported();
    void loadErrors_data();
    void loadErrors();
    void loadFillsTheTableAndReports();

private:
    std::unique_ptr<AttributeEditorWidget> editor();
    QAbstractButton *button(AttributeEditorWidget *widget, const char *name);

    std::unique_ptr<PdmDataManager> m_dm;
    QList<PdmSharedAttributeGroup> m_groups;
    QTemporaryDir m_dir;
};

void TstAttributeTemplateFiles::initTestCase()
{
    QString error;
    QVERIFY2(zornaTestInitUnits(&error), qPrintable(error));
    QVERIFY(m_dir.isValid());
}

void TstAttributeTemplateFiles::init()
{
    m_groups.clear();
    m_dm = std::make_unique<PdmDataManager>();
    m_dm->addSemantic(new PdmSemantic(QStringLiteral("Lâmina d'água"), PdmSemantic::Number,
                                      QStringLiteral("lamina_agua"), false, true, 0, PdmId()));
    m_groups.append(m_dm->createShared(new PdmAttributeGroup(QStringLiteral("P1"))));
    PdmSharedAttribute basin =
        m_dm->createShared(new PdmAttribute(QStringLiteral("Bacia"), QStringLiteral("Campos"), Unit()));
    basin->setDescription(QStringLiteral("Bacia sedimentar"));
    PdmSharedAttribute water = m_dm->createShared(new PdmAttribute(QStringLiteral("Lamina"), 1200.0, Unit(QStringLiteral("m"))));
    water->setDescription(QStringLiteral("Lâmina d'água"));
    water->setSemantic(m_dm->semanticManager()->semanticByTag(QStringLiteral("lamina_agua")));
    m_groups.first()->addAttribute(basin);
    m_groups.first()->addAttribute(water);
}

std::unique_ptr<AttributeEditorWidget> TstAttributeTemplateFiles::editor()
{
    return std::make_unique<AttributeEditorWidget>(m_dm.get(), nullptr, QString(), nullptr, m_groups, QStringList(),
                                                   QSet<QString>());
}

QAbstractButton *TstAttributeTemplateFiles::button(AttributeEditorWidget *widget, const char *name)
{
    auto *found = widget->findChild<QAbstractButton *>(QString::fromLatin1(name));
    return found;
}

void TstAttributeTemplateFiles::savesTheWorkedExample()
{
    auto widget = editor();
    QAbstractButton *save = button(widget.get(), "saveTemplateBtn");
    QVERIFY(save && save->isEnabled());
    const QString path = m_dir.filePath(QStringLiteral("exemplo.att"));
    FileChoice choice(path);
    save->click();
    QCOMPARE(choice.caption, QStringLiteral("Salvar template"));
    QCOMPARE(choice.filters, QStringList{"Template de atributos (*.att)"});
    QCOMPARE(choice.boxes(), QStringList());
    QCOMPARE(fileBytes(path), QByteArray("VERSION 1.0\n"
                                         "Bacia #T#S# Bacia sedimentar #T#S#  #T#S# \n"
                                         "Lamina #T#S# L\xc3\xa2mina d'\xc3\xa1gua #T#S# m #T#S# lamina_agua\n"));
}

void TstAttributeTemplateFiles::unwritableTargetIsReported()
{
    const QString plain = m_dir.filePath(QStringLiteral("arquivo"));
    writeFile(plain, "x");
    auto widget = editor();
    FileChoice choice(plain + QStringLiteral("/dentro.att"));
    button(widget.get(), "saveTemplateBtn")->click();
    // The file and the system's reason, in the program's words.
    QCOMPARE(choice.boxes(), QStringList{QStringLiteral("Erro|Não foi possível criar o arquivo.\nNão foi possível gravar o "
                                                        "arquivo %1: uma parte do caminho não é uma pasta")
                                             .arg(QDir::toNativeSeparators(plain + QStringLiteral("/dentro.att")))});
}

void TstAttributeTemplateFiles::loadErrors_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("seen");
    QTest::newRow("missing file") << QByteArray() << "Erro|Não foi possível abrir o arquivo.";
    QTest::newRow("not a template") << QByteArray("VERSION 1.0 \nNova #T#S# n #T#S#  #T#S# \n") << "";
    QTest::newRow("above 1 MB") << QByteArray("VERSION 1.0\n") + QByteArray(1024 * 1024, 'x')
                                << "Erro|O arquivo é grande demais para um template de atributos (mais de 1 MB ou de "
                                   "10000 linhas).";
}

void TstAttributeTemplateFiles::loadErrors()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, seen);
    const QString path = m_dir.filePath(QStringLiteral("%1.att").arg(QTest::currentDataTag()));
    if (!bytes.isEmpty())
        writeFile(path, bytes);
    auto widget = editor();
    FileChoice choice(path);
    button(widget.get(), "loadTemplateBtn")->click();
    QCOMPARE(choice.caption, QStringLiteral("Abrir arquivo"));
    QCOMPARE(choice.boxes(), seen.isEmpty() ? QStringList() : QStringList{seen});
    QCOMPARE(widget->table()->rowCount(), 2);
}

void TstAttributeTemplateFiles::loadFillsTheTableAndReports()
{
    const QString path = m_dir.filePath(QStringLiteral("legado.att"));
    // A Latin-1 file of the older program, with CRLF line ends.
    writeFile(path, QByteArray("VERSION 1.0\r\n"
                               "Lamina #T#S# L\xe2mina d'\xe1gua #T#S# s #T#S# lamina_agua\r\n"
                               "Profundidade #T#S# Prof. final #T#S# m #T#S# \r\n"
                               "Bacia #T#S# Outra descri\xe7\xe3o #T#S#  #T#S# \r\n"));
    auto widget = editor();
    FileChoice choice(path);
    button(widget.get(), "loadTemplateBtn")->click();
    QCOMPARE(choice.boxes(), QStringList{"Aviso|Os seguintes atributos do template não estavam completamente "
                                         "compatíveis com os atributos da tabela: Bacia, Lamina"});
    QTableWidget *table = widget->table();
    QCOMPARE(table->rowCount(), 3);
    QCOMPARE(table->item(2, 0)->text(), QStringLiteral("Profundidade"));
    QCOMPARE(table->item(2, 4)->text(), QStringLiteral("Prof. final"));
    QCOMPARE(table->item(2, 2)->text(), QStringLiteral("m"));
    QCOMPARE(table->item(1, 4)->text(), QStringLiteral("Lâmina d'água"));
    QCOMPARE(table->item(0, 4)->text(), QStringLiteral("Bacia sedimentar"));
}

QTEST_MAIN(TstAttributeTemplateFiles)
#include "tst_attributeTemplateFiles.moc"
