#ifndef BMIKINETICSCREATION_H
#define BMIKINETICSCREATION_H

#include "bmiguiExport.h"

class PdmuUndoCommand;
class QWidget;

// Pushes a creation of a kinetic model or a template on the application's undo stack. When its
// builder refused (the command stayed inert), the command leaves the stack again and the warning
// "Erro na criação" shows the builder's text; false then.
BMIGUI_EXPORT bool bmiKineticsPushCreation(PdmuUndoCommand *command, QWidget *parent);

#endif
