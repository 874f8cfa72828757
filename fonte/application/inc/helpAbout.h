#ifndef HELPABOUT_H
#define HELPABOUT_H

#include "zornaBuildInfo.h"
#include "zornaappExport.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QString>
#include <QUrl>

class PdmfmAppFolders;

class ZORNAAPP_EXPORT HelpAbout
{
    Q_DECLARE_TR_FUNCTIONS(HelpAbout)

public:
    // The about picture with the version, release date, notice and revision painted on it.
    static QPixmap aboutPicture();
    static QString versionLine();
    static QString revisionLine();
    static QUrl helpDocumentUrl(PdmfmAppFolders *appFolders, const QString &fileName);
};

ZORNAAPP_EXPORT void showAboutBox();
class QWidget;
// Opens a document of the help folder; a missing file or one that cannot be opened is named in
// a message box.
ZORNAAPP_EXPORT bool openHelpDocument(PdmfmAppFolders *appFolders, const QString &fileName, QWidget *parent = nullptr);

#endif
