#ifndef PDMSEMANTICICONINFO_H
#define PDMSEMANTICICONINFO_H

#include "pdmstyleExport.h"

#include "pdm.h"

#include <QMap>
#include <QString>
#include <QVariant>

namespace PdmStyleUtils {

// The icon a semantic keeps among its free attributes ("pdmSIcon", a file name relative to a
// folder of the caller's, and "pdmSIconShowInterface"), copied when built.
class PDMSTYLE_EXPORT SemanticIconInfo
{
public:
    static QString iconKey();
    static QString showInterfaceKey();

    explicit SemanticIconInfo(const PdmSharedSemantic &semantic);
    ~SemanticIconInfo();

    bool hasIcon() const;
    bool hasIconShowInterface() const;
    // Empty when absent.
    QString icon() const;
    // False when absent.
    bool showIconInInterface() const;

private:
    QMap<QString, QVariant> m_attributes;
};

} // namespace PdmStyleUtils

#endif
