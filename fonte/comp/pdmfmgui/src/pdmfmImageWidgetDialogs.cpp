/*
 * Runs the image selection dialog and a warning box for callers that hold just a manager and a
 * QObject, through one shared object.
 */
#include "pdmfmImageWidgetDialogs.h"

#include "callStack.h"
#include "pdmfmSelectImageDlg.h"

#include <QMessageBox>
#include <QWidget>

QString PdmfmImageWidgetDialogs::selectImage(PdmfmImageManager *manager, QString *imageId, const PdmSharedWell &well,
                                             bool infoMode, QObject *parent)
{
    CALL_STACK_SCOPE("PdmfmImageWidgetDialogs::selectImage");
    // A parent that is null or no widget casts to null, and the dialog then opens without a
    // parent.
    PdmfmSelectImageDlg dialog(manager->project(), manager->dataManager(), manager, well, infoMode,
                               qobject_cast<QWidget *>(parent), QStringList());
    if (dialog.exec() != QDialog::Accepted) {
        // Cancelling clears the id too, so a caller does not go on with an earlier one.
        if (imageId)
            imageId->clear();
        return QString();
    }
    if (imageId)
        *imageId = dialog.imageId();
    return dialog.filePath();
}

QStringList PdmfmImageWidgetDialogs::selectImages(PdmfmImageManager *manager, const PdmSharedWell &well,
                                                  bool infoMode, const QStringList &tickedIds, QObject *parent)
{
    CALL_STACK_SCOPE("PdmfmImageWidgetDialogs::selectImages");
    PdmfmSelectImageDlg dialog(manager->project(), manager->dataManager(), manager, well, infoMode,
                               qobject_cast<QWidget *>(parent), tickedIds);
    // Cancelling gives back the ids passed in, so the caller can store the result without asking
    // how the dialog ended.
    return dialog.exec() == QDialog::Accepted ? dialog.checkedImageIds() : tickedIds;
}

void PdmfmImageWidgetDialogs::warning(const QString &title, const QString &text)
{
    QMessageBox::warning(nullptr, title, text, QMessageBox::Ok);
}

PdmfmImageWidgetDialogs *PdmfmImageWidgetDialogs::instance()
{
    static PdmfmImageWidgetDialogs dialogs;
    return &dialogs;
}
