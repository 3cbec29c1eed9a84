#pragma once
// Test fixture of the launcher: a temporary program folder with the four support folders and a Sample folder,
// installed as the program folder while it lives.
#include "frame/project/connections.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace gv {

class TestProgramFolder {
public:
    TestProgramFolder()
    {
        m_previous = ProgramFolder();
        for (const char *name : {"BrandList", "TextEdition", "imagefirstshow", "Sample"})
            QDir(m_dir.path()).mkpath(QString::fromLatin1(name));
        setProgramFolder(m_dir.path());
    }
    ~TestProgramFolder() { setProgramFolder(m_previous); }
    // The folder with its trailing "/".
    QString path() const { return withTrailingSlash(m_dir.path()); }
    QString sample() const { return path() + QStringLiteral("Sample"); }
    // Writes a file of the given bytes; returns its path.
    static QString writeFile(const QString &path, const QByteArray &bytes)
    {
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(bytes);
        return path;
    }
    static QByteArray readFile(const QString &path)
    {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

private:
    QTemporaryDir m_dir;
    QString m_previous;
};

} // namespace gv
