/*
 * Checks the limits and step typed for a chart axis before they are used. The tests run in a fixed
 * order and stop at the first failure, so the user gets one message at a time. Automatic limits or
 * an automatic step skip their own tests.
 */
#include "pdmvAxisPageCheck.h"

#include "callStack.h"
#include "platformUtils.h"

#include <QCoreApplication>

namespace {

// Always returns false, so a failed test can report and leave in one statement. The context given
// here has to match the one in QT_TRANSLATE_NOOP, or the translation is not found. The message may
// be null, and a page that passes leaves it untouched.
bool axisPageRefuse(const char *text, QString *message)
{
    if (message)
        *message = QCoreApplication::translate("PdmvDisplayConfigWgt", text);
    return false;
}

} // namespace

bool pdmvCheckAxisPage(const PdmvAxisPage &page, QString *message)
{
    CALL_STACK_SCOPE("pdmvCheckAxisPage");
    if (!page.autoLimits) {
        const QString firstText = page.firstField.trimmed();
        const QString lastText = page.lastField.trimmed();
        if (firstText.isEmpty())
            return axisPageRefuse(QT_TRANSLATE_NOOP("PdmvDisplayConfigWgt",
                                                    "Campo \"Limites: Esquerda / Topo\" não preenchido."),
                                  message);
        if (lastText.isEmpty())
            return axisPageRefuse(QT_TRANSLATE_NOOP("PdmvDisplayConfigWgt",
                                                    "Campo \"Limites: Direita / Base\" não preenchido."),
                                  message);
        bool ok = false;
        const double first = readShownNumber(firstText, &ok);
        if (!ok)
            return axisPageRefuse(QT_TRANSLATE_NOOP("PdmvDisplayConfigWgt",
                                                    "Campo \"Limites: Esquerda / Topo\" inválido."),
                                  message);
        const double last = readShownNumber(lastText, &ok);
        if (!ok)
            return axisPageRefuse(QT_TRANSLATE_NOOP("PdmvDisplayConfigWgt",
                                                    "Campo \"Limites: Direita / Base\" inválido."),
                                  message);
        // Compares the numbers, not the texts, so two spellings of one value are refused as well.
        // The order tests below can then use strict comparisons.
        if (first == last)
            return axisPageRefuse(
                QT_TRANSLATE_NOOP("PdmvDisplayConfigWgt",
                                  "Campo \"Limites: Esquerda / Topo\" deve ser diferente do campo "
                                  "\"Limite: Direita / Base\""),
                message);
        // When the page offers inversion, either order is accepted. Otherwise the order must agree
        // with the inverted flag: values grow to the right on a horizontal axis and upwards on a
        // vertical one. Left 10 with right 5 passes only if inverted, and so does top 0 with base
        // 3000.
        if (!page.inversionOffered) {
            if (!page.vertical && !page.inverted && last < first)
                return axisPageRefuse(QT_TRANSLATE_NOOP("PdmvDisplayConfigWgt",
                                                        "Campo \"Limites: Esquerda\" deve ser inferior "
                                                        "ao campo \"Limite: Direita\""),
                                      message);
            if (!page.vertical && page.inverted && last > first)
                return axisPageRefuse(QT_TRANSLATE_NOOP("PdmvDisplayConfigWgt",
                                                        "Campo \"Limites: Esquerda\" deve ser superior "
                                                        "ao campo \"Limite: Direita\""),
                                      message);
            if (page.vertical && !page.inverted && last > first)
                return axisPageRefuse(QT_TRANSLATE_NOOP("PdmvDisplayConfigWgt",
                                                        "Campo \"Limites: Topo\" deve ser superior ao "
                                                        "campo \"Limite: Base\""),
                                      message);
            if (page.vertical && page.inverted && last < first)
                return axisPageRefuse(QT_TRANSLATE_NOOP("PdmvDisplayConfigWgt",
                                                        "Campo \"Limites: Topo\" deve ser inferior ao "
                                                        "campo \"Limite: Base\""),
                                      message);
        }
    }
    // A logarithmic axis takes no fixed step, so the field is not read.
    if (!page.autoStep && !page.logarithmic) {
        bool ok = false;
        const double step = readShownNumber(page.majorStep, &ok);
        // Written as a negated comparison so that a NaN is refused along with zero and negative
        // steps.
        if (!ok || !(step > 0.0))
            return axisPageRefuse(QT_TRANSLATE_NOOP("PdmvDisplayConfigWgt",
                                                    "Campo \"Intervalo\" não preenchido."),
                                  message);
    }
    return true;
}
