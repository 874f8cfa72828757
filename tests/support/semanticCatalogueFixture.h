/*
 * Fills the semantic manager of the given data manager with a fixed set of entries. The builder
 * makes one call of the adding helper per entry, and the helper creates, links and registers it. A
 * father is added before its children, because they need the shared pointer that its call returns.
 * Nothing is cleared first, so the entries join whatever the manager already holds.
 */
#ifndef SEMANTICCATALOGUEFIXTURE_H
#define SEMANTICCATALOGUEFIXTURE_H

// A small semantic catalogue for the semantic tree and chooser tests (units must be set up):
//   logdata (no type)          gammaray (number, gAPI), sonic (number, us/ft)
//   depth (number, m)
//   datetime (date), lithology (text)
//   internal (system use)      internalchild (number)
//   attrnumber (number, association type 0)

#include "pdmDataManager.h"
#include "pdmSemantic.h"
#include "pdmSemanticManager.h"
#include "unit.h"

#include <QString>

inline PdmSharedSemantic semanticCatalogueAdd(PdmDataManager *dm, const QString &name, int type, const QString &tag,
                                              const QString &unit = QString(),
                                              const PdmSharedSemantic &father = PdmSharedSemantic(),
                                              bool systemUse = false, int association = 1)
{
    const PdmSharedSemantic semantic =
        dm->createShared(new PdmSemantic(name, type, tag, systemUse, false, association, PdmId()));
    // One string serves twice: "us/ft" becomes both the unit category and the default unit. With
    // an empty one, both stay as the constructor left them.
    if (!unit.isEmpty()) {
        semantic->setUnitCategory(unit);
        semantic->setDefaultUnit(Unit(unit));
    }
    // The father is linked before the semantic is registered, so the manager receives it with its
    // place in the tree already set.
    if (father)
        semantic->setFather(father, semantic);
    dm->semanticManager()->addSemantic(semantic);
    return semantic;
}

inline void buildSemanticCatalogueFixture(PdmDataManager *dm)
{
    const PdmSharedSemantic logdata =
        semanticCatalogueAdd(dm, QStringLiteral("Dados de perfil"), PdmSemantic::Undefined, QStringLiteral("logdata"));
    semanticCatalogueAdd(dm, QStringLiteral("Raios gama"), PdmSemantic::Number, QStringLiteral("gammaray"),
                         QStringLiteral("gAPI"), logdata);
    semanticCatalogueAdd(dm, QStringLiteral("Sônico"), PdmSemantic::Number, QStringLiteral("sonic"),
                         QStringLiteral("us/ft"), logdata);
    semanticCatalogueAdd(dm, QStringLiteral("Profundidade"), PdmSemantic::Number, QStringLiteral("depth"),
                         QStringLiteral("m"));
    semanticCatalogueAdd(dm, QStringLiteral("Data"), PdmSemantic::Date, QStringLiteral("datetime"));
    semanticCatalogueAdd(dm, QStringLiteral("Litologia"), PdmSemantic::Text, QStringLiteral("lithology"));
    // Only this father is created with system use true; its child below takes the default false,
    // so the two flags differ within one branch.
    const PdmSharedSemantic internal = semanticCatalogueAdd(dm, QStringLiteral("Interna"), PdmSemantic::Number,
                                                            QStringLiteral("internal"), QString(), {}, true);
    semanticCatalogueAdd(dm, QStringLiteral("Filha interna"), PdmSemantic::Number, QStringLiteral("internalchild"),
                         QString(), internal);
    // The empty unit and father and the false are spelled out only to reach the last parameter, 0
    // instead of the default 1.
    semanticCatalogueAdd(dm, QStringLiteral("Atributo numérico"), PdmSemantic::Number, QStringLiteral("attrnumber"),
                         QString(), {}, false, 0);
}

#endif
