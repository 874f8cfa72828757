#ifndef ENGLISHSESSION_H
#define ENGLISHSESSION_H

// The program's English translations, as an English session installs them: every
// translations/*_en.qm beside the test program, for the object's life.

#include "platformOwnedPtr.h"
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTranslator>

#include <memory>
#include <vector>

class EnglishSession
{
public:
    EnglishSession()
    {
        const QDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/translations"));
        const QFileInfoList files = dir.entryInfoList({QStringLiteral("*_en.qm")}, QDir::Files, QDir::Name);
        for (const QFileInfo &file : files) {
            auto translator = std::make_unique<QTranslator>();
            if (translator->load(file.absoluteFilePath()) && QCoreApplication::installTranslator(translator.get()))
                m_translators.push_back(std::move(translator));
        }
    }
    ~EnglishSession()
    {
        for (const auto &translator : m_translators)
            QCoreApplication::removeTranslator(translator.get());
    }
    EnglishSession(const EnglishSession &) = delete;
    EnglishSession &operator=(const EnglishSession &) = delete;

    // How many files were installed: a test checks it is not 0.
    int count() const { return int(m_translators.size()); }

private:
    std::vector<OwnedPtr<QTranslator>> m_translators;
};

#endif
