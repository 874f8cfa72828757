#include "sectionWidget.h"

#include "callStack.h"
#include "pdmProject.h"
#include "pdmWell.h"
#include "sgBrush.h"
#include "sgDefs.h"
#include "sgStyle.h"
#include "sgStyleText.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <memory>

SectionWidget::SectionWidget(const PdmSharedProject &project, PdmDataManager *dataManager,
                             const PdmSectionVertexList &vertices, PdmuUndoCommand *command, QWidget *parent)
    : QWidget(parent), m_project(project), m_dataManager(dataManager), m_command(command),
      m_style(defaultSgStyleText(0))
{
    CALL_STACK_SCOPE("SectionWidget::SectionWidget");
    setObjectName(QStringLiteral("SectionWidget"));
    auto *layout = new QVBoxLayout(this);
    auto *form = new QFormLayout();
    nameLEd = new QLineEdit(this);
    nameLEd->setObjectName(QStringLiteral("nameLEd"));
    form->addRow(tr("Nome:"), nameLEd);
    descriptionTEd = new QPlainTextEdit(this);
    descriptionTEd->setObjectName(QStringLiteral("descriptionTEd"));
    descriptionTEd->setMaximumHeight(60);
    form->addRow(tr("Descrição:"), descriptionTEd);
    layout->addLayout(form);
    auto *wells = new QHBoxLayout();
    wellCmb = new QComboBox(this);
    wellCmb->setObjectName(QStringLiteral("wellCmb"));
    addWellBtn = new QPushButton(tr("Adicionar poço"), this);
    addWellBtn->setObjectName(QStringLiteral("addWellBtn"));
    wells->addWidget(wellCmb, 1);
    wells->addWidget(addWellBtn);
    layout->addLayout(wells);
    verticesTbl = new QTableWidget(0, 3, this);
    verticesTbl->setObjectName(QStringLiteral("verticesTbl"));
    verticesTbl->setHorizontalHeaderLabels({tr("Vértice"), tr("X"), tr("Y")});
    verticesTbl->horizontalHeader()->setStretchLastSection(true);
    verticesTbl->setEditTriggers(QAbstractItemView::NoEditTriggers);
    layout->addWidget(verticesTbl);
    if (m_project) {
        const QList<PdmWellHandle> handles = m_project->wells();
        for (const PdmWellHandle &handle : handles) {
            if (const PdmSharedWell well = handle.data())
                wellCmb->addItem(well->name(), QVariant::fromValue(well->id()));
        }
    }
    connect(addWellBtn, &QPushButton::clicked, this, [this]() {
        if (!m_project || wellCmb->currentIndex() < 0)
            return;
        const PdmSharedWell well = m_project->wellByName(wellCmb->currentText());
        if (well)
            addWellVertex(well);
    });
    for (const PdmSectionVertex &vertex : vertices)
        appendVertex(vertex);
}

void SectionWidget::appendVertex(const PdmSectionVertex &vertex)
{
    CALL_STACK_SCOPE("SectionWidget::appendVertex");
    m_vertices.append(vertex);
    const int row = verticesTbl->rowCount();
    verticesTbl->insertRow(row);
    verticesTbl->setItem(row, 0, new QTableWidgetItem(vertex.name));
    verticesTbl->setItem(row, 1, new QTableWidgetItem(QString::number(vertex.x, 'f', 2)));
    verticesTbl->setItem(row, 2, new QTableWidgetItem(QString::number(vertex.y, 'f', 2)));
}

SectionWidget::~SectionWidget()
{
    CALL_STACK_SCOPE("SectionWidget::~SectionWidget");
}

void SectionWidget::addWellVertex(const PdmSharedWell &well)
{
    CALL_STACK_SCOPE("SectionWidget::addWellVertex");
    if (!well)
        return;
    appendVertex(PdmSectionVertex(well->x(), well->y(), well->name(), well->projection(), PdmWellHandle(well)));
}

PdmSectionVertexList SectionWidget::vertexList() const
{
    CALL_STACK_SCOPE("SectionWidget::vertexList");
    return m_vertices;
}

bool SectionWidget::isNameUnique(const QString &name) const
{
    CALL_STACK_SCOPE("SectionWidget::isNameUnique");
    if (!m_project)
        return true;
    const QList<PdmSectionHandle> handles = m_project->sections();
    for (const PdmSectionHandle &handle : handles) {
        const PdmSharedSection section = handle.data();
        if (section && section->name() == name)
            return false;
    }
    return true;
}

QString SectionWidget::styleText() const
{
    CALL_STACK_SCOPE("SectionWidget::styleText");
    std::unique_ptr<SgStyle> style(sgStyleFromLua(m_style));
    if (!style)
        return m_style;
    if (SgBrush *brush = style->brush()) {
        brush->setFgColor(SgColor::white);
        brush->setFillStyle(FS_NOFILL);
    }
    return sgStyleToLua(style.get(), 255);
}
