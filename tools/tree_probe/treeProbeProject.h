#ifndef TREEPROBEPROJECT_H
#define TREEPROBEPROJECT_H

// The probe's work on a project file: a demo project written to SQLite, and the tree data
// operations run on a file as the program runs them, with the questions answered from the
// command line and printed.

#include <QStringList>

// tree_probe --make-demo FILE | --project FILE [operations, in order]
int treeProbeProjectMain(const QStringList &args);

#endif
