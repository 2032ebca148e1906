// A fresh program with the keep record writer registered, keeping through
// the dialog seam into a temporary folder and reading back what was written.
#pragma once

#include "support/plot_fixture.h"

#include <QString>
#include <QTemporaryDir>
#include <optional>

// The activity-correction lines a record writes for a series at ionic
// strength 0.1 with the Davies f of charges 1 to 5.
extern const QString correctionsAtTenthMolar;

class KeepFixture : public PlotFixture {
protected:
    void SetUp() override;

    // Presses keep for a kind, choosing `file` in the save dialog (an empty
    // name cancels it), and returns the file's text, or nothing when no file
    // is there.
    std::optional<QString> keep(int kind, const QString &file = QStringLiteral("record.txt"));

    QString pathOf(const QString &file) const;

    // Keeps a kind and compares the file, line by line, with the expected text.
    void expectRecord(int kind, const QString &expected);

    QTemporaryDir folder;
    // What the save dialog was asked, when it was asked.
    std::optional<QString> proposedName;
    QString fileType;
};
