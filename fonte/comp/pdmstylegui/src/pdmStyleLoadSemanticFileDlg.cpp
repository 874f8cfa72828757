/*
 * Lets the user pick a semantics file and merges it into the target project. openSemanticFile()
 * checks the first line of the file against the expected header and only then enables the options
 * and Ok. okRequested() reads the file into a temporary manager, lists the unit scripts that the
 * import brings in, merges, and shows the collected log.
 */
#include "pdmStyleLoadSemanticFileDlg.h"

#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "pdmStyleGuiPrompts.h"
#include "pdmuMergeSemanticManagers.h"

#include <QCheckBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <memory>

// okRequested() dereferences merger and target, so both must be non-null and outlive the dialog's
// use.
PdmStyleLoadSemanticFileDlg::PdmStyleLoadSemanticFileDlg(PdmuMergeSemanticManagers *merger, PdmDataManager *target,
                                                         QString startFolder, QString versionHeader,
                                                         QString fileFilter, QWidget *parent, Qt::WindowFlags f)
    : QDialog(parent, f), m_merger(merger), m_target(target), m_startFolder(startFolder),
      m_versionHeader(versionHeader), m_fileFilter(fileFilter)
{
    setObjectName(QStringLiteral("PdmStyleLoadSemanticFileDlg"));
    setWindowTitle(tr("Importação de semânticas"));
    resize(552, 177);
    auto *layout = new QVBoxLayout(this);
    auto *fileRow = new QHBoxLayout();
    fileRow->addWidget(new QLabel(tr("Arquivo:"), this));
    fileNameLed = new QLineEdit(this);
    fileNameLed->setObjectName(QStringLiteral("fileNameLed"));
    fileNameLed->setReadOnly(true);
    fileRow->addWidget(fileNameLed);
    openFileBtn = new QPushButton(QIcon(QStringLiteral(":/files/pdmStyle_icons/openFile.png")), QString(), this);
    openFileBtn->setObjectName(QStringLiteral("openFileBtn"));
    fileRow->addWidget(openFileBtn);
    layout->addLayout(fileRow);
    importOptionsGrb =
        new QGroupBox(tr("Marque as opções que desejar para atualização das semânticas do projeto"), this);
    importOptionsGrb->setObjectName(QStringLiteral("importOptionsGrb"));
    auto *options = new QVBoxLayout(importOptionsGrb);
    addNewSemanticsChk =
        new QCheckBox(tr("Adicionar semânticas presentes no arquivo, mas ausentes no projeto."), importOptionsGrb);
    removeOldSemanticsChk =
        new QCheckBox(tr("Remover semânticas presentes no projeto, mas ausentes no arquivo."), importOptionsGrb);
    updateSemanticsChk = new QCheckBox(
        tr("Atualizar semânticas presentes no arquivo e no projeto, sobrescrevendo o valor de campos alterados."),
        importOptionsGrb);
    // With all three ticked by default, an import adds, removes and overwrites unless the user
    // narrows it.
    for (QCheckBox *check : {addNewSemanticsChk, removeOldSemanticsChk, updateSemanticsChk}) {
        check->setChecked(true);
        options->addWidget(check);
    }
    // The options stay disabled, as Ok does below, until openSemanticFile() has accepted a file.
    importOptionsGrb->setEnabled(false);
    layout->addWidget(importOptionsGrb);
    auto *buttons = new QHBoxLayout();
    buttons->addStretch();
    okBtn = new QPushButton(tr("Ok"), this);
    okBtn->setObjectName(QStringLiteral("okBtn"));
    okBtn->setEnabled(false);
    cancelBtn = new QPushButton(tr("Cancelar"), this);
    cancelBtn->setObjectName(QStringLiteral("cancelBtn"));
    buttons->addWidget(okBtn);
    buttons->addWidget(cancelBtn);
    layout->addLayout(buttons);
    connect(openFileBtn, &QPushButton::clicked, this, &PdmStyleLoadSemanticFileDlg::openSemanticFile);
    connect(okBtn, &QPushButton::clicked, this, &PdmStyleLoadSemanticFileDlg::okRequested);
    connect(cancelBtn, &QPushButton::clicked, this, &PdmStyleLoadSemanticFileDlg::reject);
}

PdmStyleLoadSemanticFileDlg::~PdmStyleLoadSemanticFileDlg() = default;

void PdmStyleLoadSemanticFileDlg::openSemanticFile()
{
    PdmStyleGuiPrompts *prompts = PdmStyleGuiPrompts::instance();
    const QString name = prompts->openFileName(this, tr("Abrir arquivo"), m_startFolder, m_fileFilter);
    // Cancelling gives an empty name; a file accepted earlier stays selected.
    if (name.isEmpty())
        return;
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        prompts->warning(this, tr("Erro"), tr("Não foi possível abrir o arquivo."));
        return;
    }
    // The size bound keeps a large file without line breaks from being read whole. Text mode has
    // already turned CRLF into LF, so removing one character is enough.
    QByteArray first = file.readLine(256);
    if (first.endsWith('\n'))
        first.chop(1);
    // The match is exact: a different version or even an extra space refuses the file and leaves
    // the fields as they were.
    if (QString::fromUtf8(first) != m_versionHeader) {
        prompts->warning(this, tr("Erro"),
                         tr("Arquivo selecionado não contém uma árvore de semânticas ou possui versão incompatível."));
        return;
    }
    // Set only after the header matched. okRequested() takes the path from this read-only field,
    // so it gets a name that passed the check.
    fileNameLed->setText(name);
    okBtn->setEnabled(true);
    importOptionsGrb->setEnabled(true);
}

void PdmStyleLoadSemanticFileDlg::okRequested()
{
    PdmStyleGuiPrompts *prompts = PdmStyleGuiPrompts::instance();
    // With every option off there is nothing to merge; the dialog stays open for another choice.
    if (!addNewSemanticsChk->isChecked() && !removeOldSemanticsChk->isChecked() && !updateSemanticsChk->isChecked()) {
        prompts->warning(this, tr("Aviso"), tr("Marque ao menos uma opção de atualização."));
        return;
    }
    QString log;
    // The temporary manager belongs to this pointer and is freed when the method ends. The log can
    // hold warnings even when reading succeeded.
    std::unique_ptr<PdmDataManager> read(PdmSemanticManager::createTempManager(fileNameLed->text(), &log));
    if (read) {
        if (!log.isEmpty())
            log = tr("Ao menos um aviso foi emitido durante a leitura do arquivo:\n\n%1").arg(log);
        // Scripts arriving with a file run at later imports: name every new or changed one.
        PdmSemanticManager *target = m_target->semanticManager();
        // This loop has to run before the merge: afterwards the project could already hold the new
        // scripts and the comparison would find no difference.
        for (const PdmSharedSemantic &semantic : read->semanticManager()->semanticMap()) {
            if (semantic->unitAdjustScript().isEmpty())
                continue;
            const PdmSharedSemantic existing = target->semanticByTag(semantic->tag());
            // A tag missing from the project is listed only if adding is ticked. A tag present in
            // both is listed only if updating is ticked and the scripts differ, so an identical
            // script gives no line.
            const bool added = !existing && addNewSemanticsChk->isChecked();
            const bool changed = existing && updateSemanticsChk->isChecked()
                                 && existing->unitAdjustScript() != semantic->unitAdjustScript();
            if (added || changed)
                log += tr("Script de ajuste de unidades novo ou alterado: %1 (%2)\n")
                           .arg(semantic->name(), semantic->tag());
        }
        // The merge gets the same three choices as the listing above and the same log, so one box
        // reports everything.
        m_merger->merge(read.get(), m_target, nullptr, addNewSemanticsChk->isChecked(),
                        removeOldSemanticsChk->isChecked(), updateSemanticsChk->isChecked(), &log);
    }
    if (!log.isEmpty())
        prompts->information(this, tr("Resultado da importação"), log);
    accept();
}
