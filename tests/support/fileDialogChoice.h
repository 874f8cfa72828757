#pragma once

#include <QFileDialog>
#include <QLineEdit>
#include <QString>

// Puts path in a file dialog's name field, as a user who typed it. QFileDialog::selectFile
// leaves the field as it is while the field has the focus, which on a busy machine the dialog
// may already have given it when a test's handler runs: the dialog then accepted nothing, or
// stayed open and the test waited on it for ever.
inline void tstChooseFile(QFileDialog *files, const QString &path)
{
    if (auto *name = files->findChild<QLineEdit *>(QStringLiteral("fileNameEdit")))
        name->clearFocus();
    files->selectFile(path);
}
