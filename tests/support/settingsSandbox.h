#ifndef SETTINGSSANDBOX_H
#define SETTINGSSANDBOX_H

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

// Keeps the user settings of a test program in a temporary folder, never in the real ones.
// Create it before the first QSettings object.
class TestSettingsSandbox
{
public:
    TestSettingsSandbox()
    {
        QStandardPaths::setTestModeEnabled(true);
        QCoreApplication::setOrganizationName(QStringLiteral("Xelvo Sistemas"));
        QCoreApplication::setApplicationName(QStringLiteral("Zorna"));
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, m_dir.path());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
        QSettings::setPath(QSettings::NativeFormat, QSettings::SystemScope, m_dir.path() + QStringLiteral("/system"));
        QSettings::setPath(QSettings::IniFormat, QSettings::SystemScope, m_dir.path() + QStringLiteral("/system"));
    }
    QString path() const { return m_dir.path(); }
    bool isValid() const { return m_dir.isValid(); }
    // True when the settings store lives under the temporary folder.
    bool holdsStore() const { return QSettings().fileName().startsWith(m_dir.path()); }

private:
    QTemporaryDir m_dir;
};

#endif
