// A file written whole or not at all. The contents go to a temporary file
// beside the target, which takes the target's place only once every byte
// has reached it. On any failure the temporary file is removed and a file
// already at the target stays as it was.
#pragma once

#include <QSaveFile>
#include <QString>
#include <optional>

class QByteArray;

class WholeFile {
public:
    // Why writing failed; nothing while it goes well.
    using Failure = std::optional<QString>;

    explicit WholeFile(const QString &path);

    // Opens the temporary file. A target that exists and, links followed,
    // is no regular file (a folder, a pipe, a device) is refused, never
    // replaced.
    Failure open();
    // Writes all the bytes or fails; after a failure nothing more is
    // written and commit fails with the first reason.
    Failure write(const QByteArray &bytes);
    // Puts the file in place when every write succeeded; otherwise removes
    // the temporary file.
    Failure commit();

    // The contents written whole to path: open, write, commit.
    static Failure save(const QString &path, const QByteArray &contents);
    // What the user is told: "could not write <file>: <reason>".
    static QString failureMessage(const QString &path, const QString &reason);

    // Called once at start-up: a write beyond the process's file-size limit
    // then fails with "File too large", as on a full disk, where it would
    // otherwise end the program and lose all unsaved work.
    static void failPastSizeLimit();

private:
    QSaveFile file;
    Failure failed;
};
