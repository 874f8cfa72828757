#ifndef PROJECTWARNING_H
#define PROJECTWARNING_H

#include "projectExport.h"

#include <QString>

#include <functional>

// Warnings of the project component reach the user through the sink the application installs;
// without one they go to the log.
typedef std::function<void(const QString &title, const QString &text)> ProjectWarningSink;
PROJECT_EXPORT void projectSetWarningSink(const ProjectWarningSink &sink);
PROJECT_EXPORT void projectWarn(const QString &title, const QString &text);

#endif
