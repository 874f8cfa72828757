#ifndef SGRENDERSCENES_H
#define SGRENDERSCENES_H

#include <QImage>
#include <QString>
#include <QStringList>

// Named scenes drawn through the toolkit's painter at 96 dpi, for the sg_render tool and the
// golden-image tests. Needs a QApplication.
namespace SgRenderScenes {

QStringList names();
// Renders the scene; false with a message for an unknown name.
bool render(const QString &name, QImage *image, QString *message);

}

#endif
