// Saving a well or multi-well display as a template file with an optional thumbnail, both
// registered in the project's file registry.

#include "dataActions.h"

#include "callStack.h"
#include "dataActionDialogs.h"
#include "displayTemplateAnswer.h"
#include "displayTemplateViewer.h"
#include "pdmfmFileManager.h"
#include "platformSaveFile.h"
#include "project.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QPixmap>
#include <QRegion>
#include <QWidget>

namespace {
// "well_template", else the first free "well_template_N" from 1: a name is taken by its
// template file, or by its thumbnail when one is wanted.
QString freeTemplateBase(const QString &folder, bool thumbnail)
{
    const QString base = QStringLiteral("well_template");
    QString name = base;
    for (int n = 1;; ++n) {
        const QString stem = folder + QLatin1Char('/') + name;
        if (!QFileInfo::exists(stem + QStringLiteral(".lua")) &&
            !(thumbnail && QFileInfo::exists(stem + QStringLiteral(".png"))))
            return stem;
        // The name is rebuilt from the base each time so that suffixes do not pile up. If
        // "well_template" and "well_template_1" are taken, the third pass tests "well_template_2".
        name = QStringLiteral("%1_%2").arg(base).arg(n);
    }
}

// The base well's column of a multi-well display over the thumbnail file. The column's rows
// come upwards from the painter; widget rows grow downwards, so they are flipped.
void saveBaseColumnThumbnail(DisplayTemplateViewer *viewer, const QString &path, const QString &name,
                             QString *error)
{
    QWidget *drawing = nullptr;
    int left = 0, right = 0, bottom = 0, top = 0;
    // Without a base column the function leaves the file alone, so the picture of the whole viewer
    // written earlier remains the thumbnail.
    if (!viewer->templateBaseColumn(&drawing, &left, &right, &bottom, &top) || !drawing)
        return;
    DataActionDialogs *dialogs = DataActionDialogs::instance();
    int x1 = right;
    int x2 = left;
    const int width = drawing->width();
    // Edges outside the widget are pulled to its border. With a width of 800, a column from 700 to
    // 950 becomes 700 to 800.
    if (x1 < 0 || x1 > width || x2 < 0 || x2 > width) {
        dialogs->warning(QCoreApplication::translate("DataActions", "Atenção!"),
                         QCoreApplication::translate("DataActions", "Parte do poço esta fora do visualizador, isso pode afetar a imagem gerada para "
                                      "o template."));
        x1 = qBound(0, x1, width);
        x2 = qBound(0, x2, width);
    }
    // A column wholly outside collapses to no width: 850 and 900 both become 800. The earlier
    // viewer picture is then kept.
    if (x1 == x2) {
        dialogs->critical(QCoreApplication::translate("DataActions", "Atenção!"),
                          QCoreApplication::translate("DataActions", "O poço selecionado esta fora do visualizador, será gerada uma imagem do "
                                       "visualizador."));
        return;
    }
    const int lastRow = drawing->height() - 1;
    // The larger painter row becomes the upper widget row. With a height of 600, bottom 100 and
    // top 500, lastRow is 599 and firstRow is 99, and the region is 405 rows high with its 5 extra
    // pixels.
    const int firstRow = lastRow - qMax(bottom, top);
    const QRect region(qMin(x1, x2), firstRow, qAbs(x1 - x2) + 5, qAbs(top - bottom) + 5);
    QPixmap column(region.size());
    column.fill(Qt::transparent);
    drawing->render(&column, QPoint(), QRegion(region), QWidget::DrawWindowBackground | QWidget::DrawChildren);
    if (!platformWriteFile(path, [&column](QIODevice *out) { return column.save(out, "PNG"); }, nullptr))
        *error += QCoreApplication::translate("DataActions", "Erro salvando miniatura do template (%1).\n").arg(name);
}

// Shared by both save actions. The order matters: the thumbnail is written and registered first
// because its tag is stored in the template, then the template is saved, and last the template
// itself is registered.
void saveTemplateOf(Project *project, const QtActionData &data, bool multiWell)
{
    // If the action's source is not a display template viewer the cast gives null and nothing is
    // saved.
    auto *viewer = qobject_cast<DisplayTemplateViewer *>(data.source);
    PdmfmFileManager *files = project ? project->fileManager() : nullptr;
    if (!viewer || !files)
        return;
    DataActionDialogs *dialogs = DataActionDialogs::instance();
    DisplayTemplateAnswer answer;
    // Project and user locations.
    dialogs->saveDisplayAsTemplate(viewer->templateViewerWidget(), files, QStringLiteral("WellTemplate"), 3, &answer);
    // An empty folder is taken as no answer from the dialog, so no file is touched.
    if (answer.folder.isEmpty())
        return;
    const bool thumbnail = answer.useViewerPicture || !answer.pictureFile.isEmpty();
    const QString stem = freeTemplateBase(answer.folder, thumbnail);
    const QString templatePath = stem + QStringLiteral(".lua");
    const QString thumbnailPath = stem + QStringLiteral(".png");
    QString error;
    QString thumbnailTag;
    bool thumbnailWritten = false;
    if (thumbnail) {
        QPixmap picture;
        if (answer.useViewerPicture) {
            QWidget *widget = viewer->templateViewerWidget();
            picture = QPixmap(widget->size());
            widget->render(&picture, QPoint(), QRegion(), QWidget::DrawWindowBackground | QWidget::DrawChildren);
        } else {
            // A picture that cannot be loaded leaves the pixmap null, which leads to the thumbnail
            // error below while the template is still saved without a tag.
            picture.load(answer.pictureFile);
        }
        // Fits the picture inside 150 by 150 and keeps its shape, so 1200 by 600 becomes 150 by
        // 75. The null test avoids scaling a picture that was never loaded.
        if (!picture.isNull())
            picture = picture.scaled(150, 150, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        if (!picture.isNull() && platformWriteFile(thumbnailPath, [&picture](QIODevice *out) { return picture.save(out, "PNG"); }, nullptr)) {
            thumbnailWritten = true;
            QString registration;
            thumbnailTag = files->registerFile(thumbnailPath, QStringLiteral("WellTemplateThumb"), &registration, true);
            error += registration;
        } else {
            error += QCoreApplication::translate("DataActions", "Erro salvando miniatura do template (%1).\n").arg(answer.name);
        }
    }
    const bool written = viewer->saveTemplate(answer.name, templatePath, answer.description, thumbnailTag,
                                              answer.groups);
    // Overwrites the thumbnail under the same path, so the tag already stored in the template
    // stays valid. The column keeps its own size here and is not scaled to 150.
    if (multiWell && written && thumbnail)
        saveBaseColumnThumbnail(viewer, thumbnailPath, answer.name, &error);
    if (written) {
        QString registration;
        files->registerFile(templatePath, QStringLiteral("WellTemplate"), &registration, true);
        error += registration;
    } else {
        error += QCoreApplication::translate("DataActions", "Erro ao criar o arquivo de template");
    }
    // Messages from all steps gather in one string, so a registration message alone is enough to
    // withdraw the thumbnail and show the warning.
    if (!error.isEmpty()) {
        // The registry deletes only files it copied in; the thumbnail made here goes too.
        if (!thumbnailTag.isEmpty())
            files->removeFile(thumbnailTag, true);
        // Depends on the file having been written, not on the tag, so a thumbnail whose
        // registration gave no tag is deleted too.
        if (thumbnailWritten)
            QFile::remove(thumbnailPath);
        // A template that could not be saved must not look saved.
        dialogs->warning(QCoreApplication::translate("DataActions", "Erro..."), error.trimmed());
    }
}
}

void DataActions::saveDisplayAsTemplateTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::saveDisplayAsTemplateTriggered");
    saveTemplateOf(m_project, data, false);
}

void DataActions::saveMultiDisplayAsTemplateTriggered(const QtActionData &data, bool)
{
    CALL_STACK_SCOPE("DataActions::saveMultiDisplayAsTemplateTriggered");
    saveTemplateOf(m_project, data, true);
}
