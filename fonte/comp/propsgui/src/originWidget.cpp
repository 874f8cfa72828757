/*
 * Shows where data came from (source type, file, user, date, operations) for one or more origins,
 * and lets the user edit the comment. The form has two views, the current origins and their
 * fathers, and showOrigins fills it for either one. Both views share one comment field, so the
 * toggle slot saves the text of the view being left and restores that of the other. apply stores
 * the visible text in the same way, then queues comment commands on the undo command given to the
 * constructor.
 */
#include "originWidget.h"

#include "callStack.h"
#include "pdmOrigin.h"
#include "pdmuOriginControl.h"
#include "pdmuTexts.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QSpacerItem>

namespace {
// Used for the text fields to reduce the values of all origins to one text. The values are made
// non-null before they go to PdmuCommonValueText.
QString originCommon(const QSet<QString> &values)
{
    // A null text equals an empty one.
    QSet<QString> plain;
    for (const QString &v : values)
        plain.insert(v.isNull() ? QString(QLatin1String("")) : v);
    return PdmuCommonValueText(plain);
}
} // namespace

OriginWidget::OriginWidget(const QList<PdmSharedOrigin> &origins, PdmuUndoCommand *command, QWidget *parent,
                           Qt::WindowFlags flags)
    : QWidget(parent, flags), m_origins(origins), m_command(command)
{
    CALL_STACK_SCOPE("OriginWidget::OriginWidget");
    buildForm();
    // The radio buttons in these two boxes display values and are not for input, so the boxes stay
    // disabled.
    sourceTypeGrb->setEnabled(false);
    modifiedGrb->setEnabled(false);
    // A father shared by several items is listed once, so its comment is written once.
    for (const PdmSharedOrigin &origin : m_origins) {
        const PdmSharedOrigin father = origin ? origin->father().data() : PdmSharedOrigin();
        if (father && !m_fathers.contains(father))
            m_fathers.append(father);
    }
    // Counts origins that have a father, not distinct fathers. If three origins have fathers and
    // two share one, m_fathers has 2 entries but withFather is 3, which matches the origins and
    // keeps the view switch visible.
    int withFather = 0;
    for (const PdmSharedOrigin &origin : m_origins)
        withFather += origin && origin->father().data() ? 1 : 0;
    showOrigins(m_origins);
    showCurrentOriginRdb->setChecked(true);
    // The switch to the father view is offered when each origin has a father; otherwise that view
    // would cover just part of the selection.
    if (withFather != m_origins.size() || m_origins.isEmpty()) {
        originInfoLbl->hide();
        originInfoGrb->hide();
    }
    // Connected after setChecked, so the slot does not run during construction and the comment
    // saved there starts from a user's action.
    connect(showCurrentOriginRdb, &QRadioButton::toggled, this, &OriginWidget::showCurrentOriginToggled);
}

OriginWidget::~OriginWidget()
{
    CALL_STACK_SCOPE("OriginWidget::~OriginWidget");
}

// Creates the widgets and their layout without any origin data. It has to run first in the
// constructor, because the code after it uses these members.
void OriginWidget::buildForm()
{
    CALL_STACK_SCOPE("OriginWidget::buildForm");
    setObjectName(QStringLiteral("OriginWidget"));
    setWindowTitle(tr("Form"));
    resize(441, 475);
    auto *grid = new QGridLayout(this);
    // Sets the object name and returns the widget with its own type, so creation, naming and
    // assignment fit in one expression.
    auto named = [](auto *w, const char *name) {
        w->setObjectName(QLatin1String(name));
        return w;
    };
    // Labels go in column 0 and fields in column 2 of the same row. Both helpers also add the
    // widget to the grid, so the callers just keep the pointer.
    auto labelAt = [&](int row, const char *name, const QString &text) {
        QLabel *l = named(new QLabel(text, this), name);
        grid->addWidget(l, row, 0);
        return l;
    };
    auto lineAt = [&](int row, const char *name) {
        QLineEdit *e = named(new QLineEdit(this), name);
        e->setReadOnly(true);
        grid->addWidget(e, row, 2);
        return e;
    };
    labelAt(0, "label", tr("Tipo da fonte:"))
        ->setWhatsThis(tr("<html><head/><body><p>Fonte dos dados</p></body></html>"));
    auto *typeRow = new QHBoxLayout();
    multipleTypesLbl = named(new QLabel(PdmuDifferentValuesText(), this), "multipleTypesLbl");
    // Radio buttons exclude each other among those with the same parent. Giving each set its own
    // group box keeps source type, modified state and view choice independent.
    sourceTypeGrb = named(new QGroupBox(this), "sourceTypeGrb");
    auto *typeGrid = new QGridLayout(sourceTypeGrb);
    unknownRdb = named(new QRadioButton(tr("Desconhecido"), sourceTypeGrb), "unknownRdb");
    importedRdb = named(new QRadioButton(tr("Importado"), sourceTypeGrb), "importedRdb");
    userRdb = named(new QRadioButton(tr("Inserido por usuário"), sourceTypeGrb), "userRdb");
    processedRdb = named(new QRadioButton(tr("Processado"), sourceTypeGrb), "processedRdb");
    unknownRdb->setWhatsThis(tr("<html><head/><body><p>Fonte dos dados desconhecida</p></body></html>"));
    importedRdb->setWhatsThis(tr("<html><head/><body><p>Dados foram importados</p></body></html>"));
    userRdb->setWhatsThis(tr("<html><head/><body><p>Dados foram inseridos pelo usuário</p></body></html>"));
    processedRdb->setWhatsThis(
        tr("<html><head/><body><p>Dados foram originados por processamento de outros dados</p></body></html>"));
    typeGrid->addWidget(unknownRdb, 0, 0);
    typeGrid->addWidget(importedRdb, 0, 1);
    typeGrid->addWidget(userRdb, 1, 0);
    typeGrid->addWidget(processedRdb, 1, 1);
    typeRow->addWidget(multipleTypesLbl);
    typeRow->addWidget(sourceTypeGrb);
    grid->addLayout(typeRow, 0, 2);
    fileLbl = labelAt(2, "fileLbl", tr("Arquivo:"));
    fileLed = lineAt(2, "fileLed");
    fileLed->setWhatsThis(tr("<html><head/><body><p>Nome do arquivo que foi importado</p></body></html>"));
    mappingLbl = labelAt(3, "mappingLbl", tr("Mapeamento:"));
    mappingLed = lineAt(3, "mappingLed");
    mappingCurveLbl = labelAt(4, "mappingCurveLbl", tr("Curva original:"));
    mappingCurveLed = lineAt(4, "mappingCurveLed");
    curveGroupLbl = labelAt(5, "curveGroupLbl", tr("Grupo de curvas:"));
    curveGroupLed = lineAt(5, "curveGroupLed");
    curveGroupLed->setWhatsThis(tr("<html><head/><body><p>Nome do grupo de curvas que foi importado</p></body></html>"));
    labelAt(6, "label_2", tr("Usuário:"));
    userLed = lineAt(6, "userLed");
    userLed->setWhatsThis(
        tr("<html><head/><body><p>Usuário responsável pela inclusão dos dados no projeto</p></body></html>"));
    labelAt(7, "label_3", tr("Data/hora:"));
    dateTimeLed = lineAt(7, "dateTimeLed");
    dateTimeLed->setWhatsThis(
        tr("<html><head/><body><p>Data e hora em que a fonte de dados foi incorporada ao projeto</p></body></html>"));
    labelAt(8, "label_5", tr("Comentário:"));
    commentTed = named(new QPlainTextEdit(this), "commentTed");
    commentTed->setMaximumHeight(85);
    commentTed->setWhatsThis(tr("<html><head/><body><p>Comentários sobre a origem dos dados</p></body></html>"));
    grid->addWidget(commentTed, 8, 2);
    labelAt(9, "label_6", tr("Últimas operações:"));
    lastOperationsTed = named(new QPlainTextEdit(this), "lastOperationsTed");
    lastOperationsTed->setReadOnly(true);
    lastOperationsTed->setMaximumHeight(85);
    lastOperationsTed->setWhatsThis(
        tr("<html><head/><body><p>Últimas operações executadas sobre o objeto referente a esta origem.</p><p>A "
           "lista está ordenada. A primeira operação é a mais antiga e a última a mais recente.</p></body></html>"));
    grid->addWidget(lastOperationsTed, 9, 2);
    labelAt(10, "label_4", tr("Modificado:"));
    auto *modifiedRow = new QHBoxLayout();
    multipleModifiedLbl = named(new QLabel(PdmuDifferentValuesText(), this), "multipleModifiedLbl");
    modifiedGrb = named(new QGroupBox(this), "modifiedGrb");
    const QString modifiedHelp =
        tr("<html><head/><body><p>Indica se os dados foram modificados em relação a sua inclusão original</p></body></html>");
    multipleModifiedLbl->setWhatsThis(modifiedHelp);
    modifiedGrb->setWhatsThis(modifiedHelp);
    auto *modifiedLayout = new QHBoxLayout(modifiedGrb);
    modifiedNoRdb = named(new QRadioButton(tr("Não"), modifiedGrb), "modifiedNoRdb");
    modifiedYesRdb = named(new QRadioButton(tr("Sim"), modifiedGrb), "modifiedYesRdb");
    modifiedLayout->addWidget(modifiedNoRdb);
    modifiedLayout->addWidget(modifiedYesRdb);
    modifiedRow->addWidget(multipleModifiedLbl);
    modifiedRow->addWidget(modifiedGrb);
    grid->addLayout(modifiedRow, 10, 2);
    originInfoLbl = labelAt(11, "originInfoLbl", tr("Exibir informações:"));
    originInfoGrb = named(new QGroupBox(this), "originInfoGrb");
    auto *infoLayout = new QHBoxLayout(originInfoGrb);
    showCurrentOriginRdb = named(new QRadioButton(tr("Estado atual"), originInfoGrb), "showCurrentOriginRdb");
    showFatherOriginRdb = named(new QRadioButton(tr("Aquisição dos dados"), originInfoGrb), "showFatherOriginRdb");
    showCurrentOriginRdb->setWhatsThis(
        tr("<html><head/><body><p>Selecione esta opção para exibir informações sobre a origem dos dados, "
           "considerando o estado atual do objeto.</p></body></html>"));
    showFatherOriginRdb->setWhatsThis(
        tr("<html><head/><body><p>Selecione esta opção para exibir informações sobre a origem dos dados, "
           "considerando o momento em que o objeto foi inserido no projeto.</p></body></html>"));
    infoLayout->addWidget(showCurrentOriginRdb);
    infoLayout->addWidget(showFatherOriginRdb);
    grid->addWidget(originInfoGrb, 11, 2);
    grid->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding), 12, 2);
}

// Refills the whole form from the given list, replacing the comment text too, so a caller that
// needs an unsaved comment must save it first. Null origins are skipped. Each property is gathered
// in a set, and the size or common value of that set decides what is shown.
void OriginWidget::showOrigins(const QList<PdmSharedOrigin> &origins)
{
    CALL_STACK_SCOPE("OriginWidget::showOrigins");
    // The file and curve group fields get a text just for imported data, so without clearing they
    // would keep the value of the view shown before.
    for (QLineEdit *e : {fileLed, mappingLed, curveGroupLed, userLed, dateTimeLed})
        e->clear();
    commentTed->clear();
    lastOperationsTed->clear();
    QSet<QString> files, mappings, mappingCurves, groups, users, dates, comments, operations;
    QSet<int> types;
    QSet<bool> modified;
    bool someWithoutMapping = false, someWithoutMappingCurve = false;
    for (const PdmSharedOrigin &origin : origins) {
        if (!origin)
            continue;
        files.insert(PdmuOriginControl::importedFile(origin));
        const QString mapping = PdmuOriginControl::mappingName(origin);
        const QString mappingCurve = PdmuOriginControl::lithologyMappingCurve(origin);
        // A single origin without a mapping hides the mapping row for the whole selection; the
        // mapping curve has its own flag and follows the same rule.
        someWithoutMapping |= mapping.isEmpty();
        someWithoutMappingCurve |= mappingCurve.isEmpty();
        mappings.insert(mapping);
        mappingCurves.insert(mappingCurve);
        groups.insert(PdmuOriginControl::importedCurveGroup(origin));
        users.insert(origin->user());
        dates.insert(origin->date().toString(Qt::ISODate));
        comments.insert(PdmuOriginControl::comment(origin));
        operations.insert(PdmuOriginControl::lastOperations(origin));
        types.insert(origin->srcType());
        modified.insert(origin->modified());
    }
    // Hidden first, and shown again below when all origins are imported. The casts give the list
    // one element type, which the range loop needs to deduce it.
    for (QWidget *w : {static_cast<QWidget *>(fileLbl), static_cast<QWidget *>(fileLed),
                       static_cast<QWidget *>(curveGroupLbl), static_cast<QWidget *>(curveGroupLed)})
        w->hide();
    mappingLbl->setVisible(!someWithoutMapping);
    mappingLed->setVisible(!someWithoutMapping);
    mappingCurveLbl->setVisible(!someWithoutMappingCurve);
    mappingCurveLed->setVisible(!someWithoutMappingCurve);
    // The set holds distinct types, so two imported origins give size 1 and one radio button is
    // checked. An imported and a processed one give size 2, and the label for different values
    // replaces the box. An empty set takes that path too.
    if (types.size() == 1) {
        multipleTypesLbl->hide();
        sourceTypeGrb->show();
        switch (*types.cbegin()) {
        case 0: unknownRdb->setChecked(true); break;
        case 2: userRdb->setChecked(true); break;
        case 3: processedRdb->setChecked(true); break;
        case 1: {
            importedRdb->setChecked(true);
            fileLbl->show();
            fileLed->show();
            fileLed->setText(originCommon(files));
            const QString group = originCommon(groups);
            // Imported data need not have a curve group, and the row stays hidden if the common
            // text is empty.
            if (!group.isEmpty()) {
                curveGroupLbl->show();
                curveGroupLed->show();
                curveGroupLed->setText(group);
            }
            break;
        }
        default: break;
        }
    } else {
        multipleTypesLbl->show();
        sourceTypeGrb->hide();
    }
    mappingLed->setText(originCommon(mappings));
    mappingCurveLed->setText(originCommon(mappingCurves));
    userLed->setText(originCommon(users));
    dateTimeLed->setText(originCommon(dates));
    commentTed->setPlainText(originCommon(comments));
    // Drops a line equal to the one just before it, while later repeats stay: the lines A, A, B, A
    // are shown as A, B, A. Since previous starts empty, an empty text shows nothing instead of a
    // blank line.
    QString shown, previous;
    for (const QString &part : originCommon(operations).split(QLatin1Char('\n'), Qt::KeepEmptyParts)) {
        if (part == previous)
            continue;
        shown += part + QLatin1Char('\n');
        previous = part;
    }
    lastOperationsTed->setPlainText(shown);
    // Works like the source type: one common value checks its button, while mixed values or no
    // origins show the label instead.
    if (modified.size() == 1) {
        multipleModifiedLbl->hide();
        modifiedGrb->show();
        (*modified.cbegin() ? modifiedYesRdb : modifiedNoRdb)->setChecked(true);
    } else {
        multipleModifiedLbl->show();
        modifiedGrb->hide();
    }
}

// Receives the state of the current-origin button, so false means the father view was chosen. The
// comment must be saved before showOrigins, which overwrites the field. If the user types "x" and
// switches to the fathers and back, "x" is kept in m_currentComment and shown again.
void OriginWidget::showCurrentOriginToggled(bool checked)
{
    CALL_STACK_SCOPE("OriginWidget::showCurrentOriginToggled");
    if (!checked) {
        m_currentComment = commentTed->toPlainText();
        showOrigins(m_fathers);
        // On the first visit the text loaded by showOrigins stays in place, as nothing has been
        // saved yet. On later visits the text the user left there replaces it.
        if (m_fatherShown)
            commentTed->setPlainText(m_fatherComment);
        m_fatherShown = true;
    } else {
        m_fatherComment = commentTed->toPlainText();
        showOrigins(m_origins);
        commentTed->setPlainText(m_currentComment);
    }
}

// Queues comment commands for the origins, and for the fathers if their view was opened. It does
// not check whether the text was edited; just the text for different values is held back.
void OriginWidget::apply()
{
    CALL_STACK_SCOPE("OriginWidget::apply");
    // The toggle slot saves a comment when its view is left, so the one still on screen has to be
    // fetched here.
    if (showFatherOriginRdb->isChecked())
        m_fatherComment = commentTed->toPlainText();
    else
        m_currentComment = commentTed->toPlainText();
    const QString different = PdmuDifferentValuesText();
    // The text for different values means the origins have different comments and none was typed.
    // Writing it would replace each of them with that placeholder.
    if (m_currentComment != different) {
        for (const PdmSharedOrigin &origin : m_origins)
            PdmuOriginControl::makeCommentCommand(origin, m_currentComment, m_command);
    }
    // Until the father view has been opened, m_fatherComment has no loaded text, and writing it
    // would wipe the fathers' comments. Each father is in the list once, so a shared one gets one
    // command.
    if (m_fatherShown && m_fatherComment != different) {
        for (const PdmSharedOrigin &origin : m_fathers)
            PdmuOriginControl::makeCommentCommand(origin, m_fatherComment, m_command);
    }
}
