#ifndef DISPLAYORG_H
#define DISPLAYORG_H

// The display organiser as the main window reaches it.
#include "displayOrgDisplay.h"
#include "displayOrgFloatDlg.h"
#include "displayOrgManager.h"
#include "displayOrgPage.h"
#include "displayOrgPlaceholder.h"
#include "displayOrgRegistry.h"
#include "displayOrgTab.h"
#include "displayOrgTypesDock.h"

#endif
