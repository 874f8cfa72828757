/*
 * Draws the about picture with its version texts, shows it in a modal box and opens help files
 * with the desktop's default program. The picture is composed afresh for each box, from the icon
 * resource or a blank substitute. Opening help reports a missing file and a failed launch with
 * separate warnings, and returns true only when the launch was accepted.
 */
#include "helpAbout.h"

#include "callStack.h"
#include "pdmdb.h"
#include "pdmfmAppFolders.h"

#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QFileInfo>
#include <QLabel>
#include <QHBoxLayout>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

QString HelpAbout::versionLine()
{
    CALL_STACK_SCOPE("HelpAbout::versionLine");
    return tr("Versão %1").arg(QString::fromLatin1(buildVersion()));
}

QString HelpAbout::revisionLine()
{
    CALL_STACK_SCOPE("HelpAbout::revisionLine");
    // One arg() call fills all four places together, so a percent sign inside a value is not taken
    // for a placeholder. The two version macros must be string literals, as QStringLiteral accepts
    // nothing else.
    return tr("Revisão %1 (%2) - m%3/s%4")
        .arg(QString::fromLatin1(buildNumber()), QString::fromLatin1(buildDate()),
             QStringLiteral(APPLICATION_MODEL_VERSION), QStringLiteral(PDMDB_SCHEMA_VERSION));
}

QPixmap HelpAbout::aboutPicture()
{
    CALL_STACK_SCOPE("HelpAbout::aboutPicture");
    QPixmap picture(QStringLiteral(":/globals/icons/aboutLogo.png"));
    // Without the resource a blank picture is used, because a painter cannot draw on a null
    // pixmap. Its height of 536 leaves room for the lowest text, whose baseline is at 528.
    if (picture.isNull()) {
        picture = QPixmap(773, 536);
        picture.fill(Qt::white);
    }
    QPainter painter(&picture);
    painter.setPen(QColor(0, 0, 0));
    painter.setFont(QFont(QStringLiteral("Arial"), 16, QFont::Normal, false));
    // The coordinates are the left end of the text's baseline, in pixels, so they are tied to the
    // layout of the logo picture.
    painter.drawText(55, 192, versionLine());
    painter.setFont(QFont(QStringLiteral("Arial"), 10, QFont::Normal, false));
    painter.drawText(55, 216, QString::fromLatin1(buildDay()));
    painter.setPen(QColor(128, 128, 128));
    painter.drawText(55, 504, tr("Zorna: dados de poços para geociências do petróleo. Distribuído com Qt, Lua, GDAL, UDUNITS-2 e SQLite."));
    painter.drawText(55, 528, revisionLine());
    return picture;
}

// appFolders must not be null. Cleaning the path also removes the double slash that arises when
// the help folder ends with one.
QUrl HelpAbout::helpDocumentUrl(PdmfmAppFolders *appFolders, const QString &fileName)
{
    CALL_STACK_SCOPE("HelpAbout::helpDocumentUrl");
    // From the local path: a Unix folder already starts with "/", and "file:///" before it would
    // make the folder's first name a host.
    return QUrl::fromLocalFile(QDir::cleanPath(appFolders->helpDir() + QLatin1Char('/') + fileName));
}

void showAboutBox()
{
    CALL_STACK_SCOPE("showAboutBox");
    // The dialog lives on the stack and owns its label, layouts and button, so they all go when
    // the function returns.
    QDialog dialog(nullptr, Qt::SplashScreen | Qt::WindowStaysOnTopHint);
    dialog.setObjectName(QStringLiteral("aboutBox"));
    QLabel *label = new QLabel(&dialog);
    label->setStyleSheet(QStringLiteral("QLabel { border-width: 2px; border-style: solid; border-color: black; }"));
    label->setPixmap(HelpAbout::aboutPicture());
    QVBoxLayout *layout = new QVBoxLayout(&dialog);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    // The frameless box has no title bar: a button closes it, as Escape does.
    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(6, 6, 6, 6);
    // The stretch takes the free width and pushes the button to the right edge.
    buttons->addStretch(1);
    // A free function has no tr() of its own, so the class's translation context is borrowed.
    auto *close = new QPushButton(HelpAbout::tr("Fechar"), &dialog);
    close->setObjectName(QStringLiteral("closeBtn"));
    close->setDefault(true);
    QObject::connect(close, &QPushButton::clicked, &dialog, &QDialog::accept);
    buttons->addWidget(close);
    layout->addLayout(buttons);
    dialog.exec();
}

bool openHelpDocument(PdmfmAppFolders *appFolders, const QString &fileName, QWidget *parent)
{
    CALL_STACK_SCOPE("openHelpDocument");
    const QUrl url = HelpAbout::helpDocumentUrl(appFolders, fileName);
    const QString path = QDir::toNativeSeparators(url.toLocalFile());
    // Checked first so that a missing file gets its own message; the native separators in path
    // serve only for display.
    if (!QFileInfo::exists(url.toLocalFile())) {
        QMessageBox::warning(parent, HelpAbout::tr("Erro..."),
                             HelpAbout::tr("O arquivo de ajuda %1 não foi encontrado.").arg(path));
        return false;
    }
    // Success means that the system accepted the request, not that the other program managed to
    // show the file.
    if (!QDesktopServices::openUrl(url)) {
        QMessageBox::warning(parent, HelpAbout::tr("Erro..."),
                             HelpAbout::tr("Não foi possível abrir o arquivo de ajuda %1.").arg(path));
        return false;
    }
    return true;
}
