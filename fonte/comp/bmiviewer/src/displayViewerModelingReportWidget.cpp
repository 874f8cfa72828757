/*
 * Shows one modelling report as read-only, fixed-pitch text and lets the user save it to a text
 * file. The constructor finds the object that holds the report through the model name of the curve
 * group, shows its text and connects the signals: a newly added report attribute replaces the
 * text, removal of the group from the project empties the view, and the toolbar action starts the
 * save. The group handle m_group is the shared state: once it is cleared, the title has no name
 * and the save action does nothing.
 */
#include "displayViewerModelingReportWidget.h"

#include "pdmCurveGroup.h"
#include "pdmProject.h"
#include "platformSaveFile.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMenu>
#include <QMessageBox>
#include <QSaveFile>
#include <QTextEdit>
#include "qtTextTabs.h"
#include <QTextStream>
#include <QToolBar>
#include <QVBoxLayout>

DisplayViewerModelingReportWidget::DisplayViewerModelingReportWidget(const PdmSharedProject &project,
                                                                     const PdmSharedCurveGroup &group,
                                                                     const QString &modelNameKey,
                                                                     const QString &reportGroupPrefix,
                                                                     const QString &reportKey, QWidget *parent)
    : DisplayViewerWidget(parent),
      m_modelNameKey(modelNameKey),
      m_reportKey(reportKey),
      m_group(group)
{
    m_text = new QTextEdit(this);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    // Without a group there is just the bare text view; the toolbar, the title and the signal
    // connections below are skipped.
    if (!m_group)
        return;
    const QString modelName = m_group->objectAttribute(m_modelNameKey).toString();
    // The holder is looked up by the prefix followed by the model name, so prefix "R_" and model
    // "M1" ask for "R_M1". Without a project it stays null.
    const QSharedPointer<PdmBaseObject> holder =
        project ? project->objectAttributeGroup(reportGroupPrefix + modelName) : QSharedPointer<PdmBaseObject>();
    QFont font(QStringLiteral("Courier New"), 10);
    // Where that family is missing the system's fixed-pitch font stands in.
    if (!QFontInfo(font).fixedPitch()) {
        // The system font brings its own size, so the 10 points have to be set again.
        font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
        font.setPointSize(10);
    }
    m_text->setFont(font);
    // The engine prints its values separated by tabs.
    qtSetTerminalTabStops(m_text);
    m_text->setLineWrapMode(QTextEdit::NoWrap);
    m_text->setReadOnly(true);
    // A missing holder or attribute shows as empty text, not as an error.
    showText(holder ? holder->objectAttribute(m_reportKey).toString() : QString());
    if (holder)
        connect(holder.data(), &PdmBaseObject::objectAttributeAdded, this, &DisplayViewerModelingReportWidget::reloadReport);
    if (project)
        connect(project.data(), &PdmProject::curveGroupRemoved, this,
                &DisplayViewerModelingReportWidget::groupRemovedFromProject);
    menu()->setObjectName(QStringLiteral("reportDisplayMenu"));
    auto *bar = new QToolBar(tr("Relatório de análise"), this);
    bar->setObjectName(QStringLiteral("reportDisplayToolBar"));
    setToolBar(bar);
    auto *save = new QAction(QIcon(QStringLiteral(":/Report/displayViewer_icons/displayViewerReportSave.png")),
                             tr("Salvar relatório..."), bar);
    connect(save, &QAction::triggered, this, &DisplayViewerModelingReportWidget::saveReport);
    addViewerAction(save);
    updateTitle();
}

DisplayViewerModelingReportWidget::~DisplayViewerModelingReportWidget() = default;

QTextEdit *DisplayViewerModelingReportWidget::textView() const
{
    return m_text;
}

void DisplayViewerModelingReportWidget::showText(const QString &text)
{
    // One layout of the whole text: an insert into the cleared document laid it out several times.
    m_text->setPlainText(text);
    m_text->moveCursor(QTextCursor::Start);
}

// Reads the model name from the group at each call, so a cleared group gives an empty name. The
// signal comes last, when the properties it announces are already set.
void DisplayViewerModelingReportWidget::updateTitle()
{
    const QString name = m_group ? m_group->objectAttribute(m_modelNameKey).toString() : QString();
    setClassNameProperty(QStringLiteral("DisplayViewerModelingReportWidget"));
    setSoloProperty(name);
    setSharedProperty(name);
    setTipProperty(tr("Relatório de modelagem. Modelo: %1").arg(name));
    emit updateDisplayName(this);
}

void DisplayViewerModelingReportWidget::reloadReport(const QString &attr, const QVariant &value)
{
    // An attribute added under another key leaves text and title alone.
    if (attr != m_reportKey)
        return;
    showText(value.toString());
    updateTitle();
}

void DisplayViewerModelingReportWidget::groupRemovedFromProject(const PdmCurveGroupHandle &group)
{
    if (!m_group)
        return;
    // Removal of another group leaves the text as it is. For the shown group the handle is cleared
    // before updateTitle() runs, which then finds no name.
    if (group.data() == m_group) {
        m_group.clear();
        if (toolBar())
            toolBar()->setEnabled(false);
        m_text->clear();
    }
    updateTitle();
}

void DisplayViewerModelingReportWidget::saveReport()
{
    if (!m_group)
        return;
    // The dialog returns an empty name when the user cancels, and then nothing is written.
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Salvar relatório"), QDir::homePath(),
                                                          tr("Arquivos texto (*.txt)"));
    if (!fileName.isEmpty())
        saveReportTo(fileName);
}

// Saves the text as displayed, not the attribute it came from. Blank space at both ends is
// dropped, so a report that ends in empty lines is saved without them. Failure is shown to the
// user and also returned.
bool DisplayViewerModelingReportWidget::saveReportTo(const QString &fileName)
{
    // Written whole or not at all.
    const QString text = m_text->toPlainText().trimmed();
    QString reason;
    const bool written = platformWriteFile(fileName, [&text](QIODevice *out) {
        QTextStream stream(out);
        stream << text;
        // The stream buffers its output; without the flush the status would be read before the
        // last characters had gone to the device.
        stream.flush();
        return stream.status() == QTextStream::Ok;
    }, &reason);
    // The reason stands on a second line of the message; trimmed() removes the loose line break
    // when there is no reason.
    if (!written)
        QMessageBox::warning(this, tr("Erro..."),
                             (tr("Erro criando arquivo %1").arg(QDir::toNativeSeparators(fileName)) + QLatin1Char('\n')
                              + reason).trimmed(),
                             QMessageBox::Ok);
    return written;
}
