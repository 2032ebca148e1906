#include "whole_file.h"

#include <QByteArray>
#include <QFile>
#include <csignal>
#include <filesystem>
#include <system_error>

namespace {

// A pipe or a device would be replaced by a plain file, a folder cannot be.
bool existsAsOtherThanFile(const QString &path)
{
    std::error_code unknown;
    const std::filesystem::file_status status =
        std::filesystem::status(QFile::encodeName(path).toStdString(), unknown);
    return std::filesystem::exists(status) && !std::filesystem::is_regular_file(status);
}

} // namespace

WholeFile::WholeFile(const QString &path) : file(path) {}

WholeFile::Failure WholeFile::open()
{
    if (existsAsOtherThanFile(file.fileName()))
        failed = QStringLiteral("Not a regular file");
    // Unbuffered, every write reaches the temporary file before it returns:
    // none is left to fail unseen while the file is put in place.
    else if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        failed = file.errorString();
    return failed;
}

WholeFile::Failure WholeFile::write(const QByteArray &bytes)
{
    // A write cut short (a full disk, a file-size limit) is tried again
    // with the rest, which meets the cause.
    qint64 done = 0;
    while (!failed && done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            failed = file.errorString();
        else
            done += written;
    }
    return failed;
}

WholeFile::Failure WholeFile::commit()
{
    if (!failed) {
        if (!file.commit())
            failed = file.errorString();
        return failed;
    }
    // Committing a cancelled file removes the temporary file.
    if (file.isOpen()) {
        file.cancelWriting();
        file.commit();
    }
    return failed;
}

WholeFile::Failure WholeFile::save(const QString &path, const QByteArray &contents)
{
    WholeFile whole(path);
    if (!whole.open())
        whole.write(contents);
    return whole.commit();
}

QString WholeFile::failureMessage(const QString &path, const QString &reason)
{
    return QStringLiteral("could not write ") + path + QStringLiteral(": ") + reason;
}

void WholeFile::failPastSizeLimit()
{
#ifdef SIGXFSZ
    std::signal(SIGXFSZ, SIG_IGN);
#endif
}
