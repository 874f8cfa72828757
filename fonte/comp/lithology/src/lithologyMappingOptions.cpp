/*
 * Prepares the controls that choose a lithology mapping for an import and how its numeric indices
 * are read. Each widget pointer may be null, and its part is then skipped.
 */
#include "lithologyMappingOptions.h"

#include "callStack.h"
#include "lithologyManager.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QStringList>

void createLithologyMappingOptions(LithologyManager *manager, QComboBox *mapping,
                                   QWidget *modeLabel, QComboBox *mode)
{
    CALL_STACK_SCOPE("createLithologyMappingOptions");
    if (mapping) {
        // The blank first entry carries no data and stands for no mapping; it is the only entry
        // when manager is null.
        mapping->addItem(QString());
        QStringList names = manager ? manager->mappingNames() : QStringList();
        names.sort();
        for (const QString &name : names)
            mapping->addItem(name, name);
        mapping->setWhatsThis(QCoreApplication::translate(
            "LithologyManager",
            "Se algum mapeamento estiver selecionado, curvas associadas a semântica Litologia "
            "serão automaticamente mapeadas durante a importação. Ou seja, será criada uma nova "
            "curva de litologia."));
    }
    if (mode) {
        // The item data, 0 for tops and 1 for bases, identifies the choice whatever the translated
        // text says.
        mode->addItem(QCoreApplication::translate("LithologyManager", "Topos"), 0);
        mode->addItem(QCoreApplication::translate("LithologyManager", "Bases"), 1);
        mode->setWhatsThis(QCoreApplication::translate(
            "LithologyManager",
            "Esta opção define como devem ser tratados os índices numéricos durante um "
            "mapeamento de litologia. Se eles são topos, o último valor da curva será ignorado. "
            "Se eles são bases, o primeiro valor da curva será ignorado.\n\nObservação: esta "
            "opção não tem efeito para grupos de índice sequencial ou intervalado."));
        // The mode starts hidden, like its label, and nothing in this function shows either again.
        mode->hide();
    }
    if (modeLabel)
        modeLabel->hide();
}
