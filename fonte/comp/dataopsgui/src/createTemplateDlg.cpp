/*
 * Writes a Lua template describing an existing curve group, either to the user's folder or to the
 * project's. On Ok, create() picks the folder, templateText() builds the whole text in memory,
 * writeNewFile() stores it under an unused name, and the file manager then registers it. These
 * steps append their problems to one error text, shown once at the end, so a file may be written
 * and an error still be reported.
 */
#include "createTemplateDlg.h"

#include "callStack.h"
#include "dataActionDialogs.h"
#include "luaQuote.h"
#include "pdmCurve.h"
#include "pdmCurveGroup.h"
#include "pdmIndex.h"
#include "pdmSemantic.h"
#include "pdmfmAppFolders.h"
#include "pdmfmFileManager.h"
#include "platformSaveFile.h"
#include "project.h"
#include "unit.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>
#include <QSaveFile>

namespace {

// Every value as a Lua long string that reads back exactly ("]]" inside included).
QString ctValue(const QString &text)
{
    return LuaQuote::longBracket(text);
}

// NA values with 17 significant digits: they read back to the same double.
QString ctNumber(double value)
{
    // For example, 0.1 becomes 0.10000000000000001, while -999.25 stays as it is.
    return ctValue(QString::number(value, 'g', 17));
}

// One attribute of a curve line: two blanks, ", key = value".
QString ctAttribute(const char *key, const QString &value)
{
    // The two-argument arg() fills both places in one pass, so a value that itself contains "%1"
    // is left untouched.
    return QStringLiteral("  , %1 = %2").arg(QLatin1String(key), value);
}

// A null semantic gives an empty tag. Callers rely on this: a non-empty result also proves that
// the semantic pointer may be dereferenced.
QString ctSemanticTag(const PdmSharedSemantic &semantic)
{
    return semantic ? semantic->tag() : QString();
}

// Attempts at a free file name before giving up.
constexpr int ctNameAttempts = 100000;

} // namespace

createTemplateDlg::createTemplateDlg(const PdmSharedCurveGroup &group, Project *project, QWidget *parent,
                                     Qt::WindowFlags flags)
    : QDialog(parent, flags), m_group(group), m_project(project)
{
    CALL_STACK_SCOPE("createTemplateDlg::createTemplateDlg");
    setObjectName(QStringLiteral("createTemplateDlg"));
    setWindowTitle(tr("Gerar template"));
    setToolTip(tr("Gera template a partir de um grupo de curvas já existente"));
    resize(263, 147);
    auto *layout = new QGridLayout(this);
    layout->setObjectName(QStringLiteral("gridLayout_2"));
    auto *box = new QGroupBox(this);
    box->setObjectName(QStringLiteral("groupBox"));
    auto *boxLayout = new QGridLayout(box);
    boxLayout->setObjectName(QStringLiteral("gridLayout"));
    auto *label = new QLabel(tr("Seu template pode ser guardado na sua pasta<br> de configuraçao ou ser "
                                "compartilhado com as<br> pessoas que utilizam o mesmo projeto,<br> onde deseja "
                                "salvar? "),
                             box);
    label->setObjectName(QStringLiteral("label"));
    label->setTextFormat(Qt::RichText);
    m_userRadio = new QRadioButton(tr("Usuário"), box);
    m_userRadio->setObjectName(QStringLiteral("userRadio"));
    // Radio buttons with the same parent exclude each other, and one starts checked, so create()
    // needs to test only this one.
    m_userRadio->setChecked(true);
    m_projectRadio = new QRadioButton(tr("Projeto"), box);
    m_projectRadio->setObjectName(QStringLiteral("projectRadio"));
    boxLayout->addWidget(label, 0, 0, 1, 2);
    boxLayout->addWidget(m_userRadio, 1, 0);
    boxLayout->addWidget(m_projectRadio, 1, 1);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttons->setObjectName(QStringLiteral("createTemplateButton"));
    layout->addWidget(box, 0, 0, 1, 2);
    layout->addWidget(buttons, 1, 0, 1, 2);
    // Qt calls slots in the order they were connected, so the dialog is already accepted and
    // hidden when create() runs. An error there is shown in a message box and does not bring the
    // dialog back.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttons, &QDialogButtonBox::accepted, this, &createTemplateDlg::create);
    connect(buttons, &QDialogButtonBox::rejected, this, &createTemplateDlg::cancel);
}

createTemplateDlg::~createTemplateDlg()
{
    CALL_STACK_SCOPE("createTemplateDlg::~createTemplateDlg");
}

void createTemplateDlg::cancel()
{
    CALL_STACK_SCOPE("createTemplateDlg::cancel");
}

// Builds the text line by line without touching the disk. Both pointers must be valid: create()
// checks the group beforehand, and errorText is appended to, not replaced. Types that are not
// recognised add a message but do not stop the text, so the result is never empty.
QString createTemplateDlg::templateText(const PdmSharedCurveGroup &group, QString *errorText)
{
    CALL_STACK_SCOPE("createTemplateDlg::templateText");
    const QString rule(45, QLatin1Char('-'));
    const QString name = group->name();
    const PdmSharedIndex index = group->index();
    QStringList lines;
    lines << rule << QStringLiteral("-- ") + tr("Arquivo de template gerado automaticamente") << rule << QString()
          << QStringLiteral("templateList = {") << QStringLiteral("  {")
          << QStringLiteral("    shortTitle = %1,").arg(ctValue(name))
          << QStringLiteral("    title = %1,").arg(ctValue(name));
    // A group without an index gets none of the index keys; the titles and fields are still
    // written.
    if (index) {
        if (!index->description().isEmpty())
            lines << QStringLiteral("    description = %1,").arg(ctValue(index->description()));
        lines << QStringLiteral("    indexName = %1,").arg(ctValue(index->name()));
        switch (index->kind()) {
        case PdmIndex::NumericKind:
            lines << QStringLiteral("    indexType = [[numeric]],");
            break;
        case PdmIndex::SequentialKind:
            lines << QStringLiteral("    indexType = [[sequential]],");
            break;
        case PdmIndex::IntervalKind:
            lines << QStringLiteral("    indexType = [[interval]],");
            break;
        // Only indexType is left out here. The name, description and semantic tag of the index are
        // still written.
        default:
            *errorText += tr("O tipo do índice do grupo de curvas (%1) não pode ser reconhecido.\ntipo do indice: %2")
                              .arg(name)
                              .arg(index->kind());
            break;
        }
        if (const auto numeric = pdmCast<PdmNumericIndex>(index)) {
            if (!numeric->unit().symbol().isEmpty())
                lines << QStringLiteral("    indexUnit = %1,").arg(ctValue(numeric->unit().symbol()));
        }
        if (!ctSemanticTag(index->semantic()).isEmpty())
            lines << QStringLiteral("    indexSemanticTag = %1,").arg(ctValue(index->semantic()->tag()));
    }
    // With no curves the fields key is omitted altogether rather than written as an empty table.
    if (group->curveCount() > 0) {
        lines << QStringLiteral("    fields = {");
        for (const PdmSharedCurve &curve : group->curves()) {
            QString line = QStringLiteral("      { name = %1").arg(ctValue(curve->name()));
            QString dimensions;
            // The first cast that succeeds decides the curve type and its own attributes. The
            // semantic tag and description are common to the recognised types and are added after
            // the chain.
            if (const auto numeric = pdmCast<PdmNumericCurve>(curve)) {
                line += ctAttribute("curveType", QStringLiteral("[[numeric]]"));
                if (!numeric->unit().symbol().isEmpty())
                    line += ctAttribute("unit", ctValue(numeric->unit().symbol()));
                // naValue is written only when the curve has one, so a missing key means no NA
                // value, not an NA value of zero.
                if (numeric->hasNa())
                    line += ctAttribute("naValue", ctNumber(numeric->naValue()));
            } else if (const auto text = curve.dynamicCast<PdmTextCurve>()) {
                line += ctAttribute("curveType", QStringLiteral("[[text]]"));
                if (text->hasNa())
                    line += ctAttribute("naValue", ctValue(text->naValue()));
            } else if (const auto scripted = pdmCast<PdmScriptedNumericCurve>(curve)) {
                line += ctAttribute("curveType", QStringLiteral("[[scripted]]"));
                if (!scripted->unit().symbol().isEmpty())
                    line += ctAttribute("unit", ctValue(scripted->unit().symbol()));
                if (scripted->hasNa())
                    line += ctAttribute("naValue", ctNumber(scripted->naValue()));
            } else if (const auto multiple = pdmCast<PdmMultipleNumericCurve>(curve)) {
                line += ctAttribute("curveType", QStringLiteral("[[multipleNumeric]]"));
                line += ctAttribute("dimensions", ctValue(QString::number(multiple->dimensions())));
                // Kept apart from line so that dimData comes last in the entry, after the semantic
                // tag and description. For the other curve types this string stays empty and adds
                // nothing.
                dimensions = QStringLiteral("  ,\n        dimData = {");
                for (int d = 0; d < multiple->dimensions(); ++d) {
                    dimensions += QStringLiteral(" {  name = %1").arg(ctValue(multiple->dimName(d)));
                    if (!multiple->unit(d).symbol().isEmpty())
                        dimensions += ctAttribute("unit", ctValue(multiple->unit(d).symbol()));
                    if (multiple->hasNa(d))
                        dimensions += ctAttribute("naValue", ctNumber(multiple->naValue(d)));
                    // Each dimension closes with its own comma, the last one too, since Lua allows
                    // a trailing comma in a table. Two dimensions thus give "dimData = { {  name =
                    // ...  }, {  name = ...  },  },".
                    dimensions += QStringLiteral("  },");
                }
                dimensions += QStringLiteral("  },");
            } else {
                *errorText += tr("O tipo de índice de curva (%1) não foi reconhecido.\n").arg(curve->name());
                // An unrecognised curve still gets an entry with just its name, so fields keeps
                // one entry per curve in group order. The continue skips the semantic tag and
                // description.
                lines << line + QStringLiteral("},");
                continue;
            }
            if (!ctSemanticTag(curve->semantic()).isEmpty())
                line += ctAttribute("semanticTag", ctValue(curve->semantic()->tag()));
            if (!curve->description().isEmpty())
                line += ctAttribute("description", ctValue(curve->description()));
            lines << line + dimensions + QStringLiteral("},");
        }
        lines << QStringLiteral("    },");
    }
    lines << QStringLiteral("  },") << QStringLiteral("}");
    return lines.join(QLatin1Char('\n'));
}

// Returns the path of the finished file, or an empty string after appending the reason to
// errorText.
QString createTemplateDlg::writeNewFile(const QString &folder, const QString &text, QString *errorText)
{
    CALL_STACK_SCOPE("createTemplateDlg::writeNewFile");
    // mkpath() also succeeds when the folder already exists, so only a real failure ends here.
    if (!QDir().mkpath(folder)) {
        *errorText += tr("Não foi possível criar a pasta \"%1\".").arg(folder);
        return QString();
    }
    // The name is taken by creating the file (NewOnly fails when it exists), so a file that
    // appears meanwhile is never replaced; the text then goes in whole or not at all.
    QString path;
    // The first try has no number. If group_template.lua and group_template_1.lua exist, the pass
    // with n = 2 creates group_template_2.lua, and the non-empty path ends the loop.
    for (int n = 0; n < ctNameAttempts && path.isEmpty(); ++n) {
        const QString name = n == 0 ? QStringLiteral("group_template") : QStringLiteral("group_template_%1").arg(n);
        const QString candidate = folder + QLatin1Char('/') + name + QStringLiteral(".lua");
        QFile reserve(candidate);
        // A failed open with the file present means the name is taken, so the next number is
        // tried. A failure with no such file has another cause, such as a folder without write
        // permission, and further names would not help.
        if (reserve.open(QIODevice::WriteOnly | QIODevice::NewOnly))
            path = candidate;
        else if (!reserve.exists())
            break;
    }
    if (path.isEmpty()) {
        *errorText += tr("Não foi possível criar um arquivo de template em \"%1\".").arg(folder);
        return QString();
    }
    // The reserved file is still empty at this point. QSaveFile writes to a temporary file and
    // puts it in place of the reserved one only on commit.
    QSaveFile file(path);
    QString reason;
    // The conditions run in order and stop at the first failure. If open or write fails, the
    // commit is not reached, reason stays empty and the message uses the file's own error string.
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !platformCommitSaveFile(file, &reason)) {
        *errorText += tr("Não foi possível gravar o arquivo \"%1\": %2")
                          .arg(path, reason.isEmpty() ? file.errorString() : reason);
        // Removes the empty file that reserved the name; otherwise a failed attempt would leave a
        // blank template behind and use up that number.
        QFile::remove(path);
        return QString();
    }
    return path;
}

void createTemplateDlg::create()
{
    CALL_STACK_SCOPE("createTemplateDlg::create");
    // Both results are reset first, so they describe this run alone.
    m_errorText.clear();
    m_writtenFile.clear();
    PdmfmAppFolders *folders = m_project ? m_project->appFolders() : nullptr;
    PdmfmFileManager *files = m_project ? m_project->fileManager() : nullptr;
    const int location = m_userRadio->isChecked() ? PdmfmAppFolders::UserLocation : PdmfmAppFolders::ProjectLocation;
    // The folder can be non-empty only when both folders and files exist. The check below
    // therefore also covers the later use of files, which has no null test of its own.
    const QString folder = folders && files ? folders->locationDir(QStringLiteral("CurveGroupTemplate"), location,
                                                                   files->projectDir, false)
                                            : QString();
    if (!m_group || folder.isEmpty()) {
        DataActionDialogs::instance()->critical(tr("Erro de geração."),
                                                tr("A pasta de templates não está disponível."));
        return;
    }
    const QString text = templateText(m_group, &m_errorText);
    // Runs even if templateText() reported unknown types: the partial template is saved and the
    // messages are shown afterwards.
    m_writtenFile = writeNewFile(folder, text, &m_errorText);
    if (!m_writtenFile.isEmpty()) {
        QString registryError;
        // An empty return is taken as failure. The written file stays on disk and m_writtenFile
        // keeps its path; only the error is added.
        if (files->registerFile(QFileInfo(m_writtenFile).absoluteFilePath(), QStringLiteral("CurveGroupTemplate"),
                                &registryError, true)
                .isEmpty())
            m_errorText += registryError;
    }
    if (!m_errorText.isEmpty())
        DataActionDialogs::instance()->critical(tr("Erro de geração."), m_errorText);
}
