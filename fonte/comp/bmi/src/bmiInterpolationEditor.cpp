/*
 * Holds one process-wide callback that edits map interpolation settings; without a callback or a
 * configuration, editing returns false and does nothing.
 */
#include "bmiInterpolationEditor.h"

namespace {
BmiInterpolationEditor &registeredEditor()
{
    static BmiInterpolationEditor editor;
    return editor;
}
} // namespace

void bmiSetInterpolationEditor(const BmiInterpolationEditor &editor)
{
    registeredEditor() = editor;
}

bool bmiEditInterpolation(MapConfigSet *config, QWidget *parent)
{
    const BmiInterpolationEditor &editor = registeredEditor();
    return config && editor && editor(config, parent);
}
