// The three-button question: which buttons show and what each answers.
#include "services/dialogs.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Presses the button with that caption in the dialog once it is up, and
// records the captions of the buttons it shows.
int answerWith(const QString &press, QStringList &shown, const QString &alternate,
               const QString &cancel)
{
    QTimer::singleShot(0, [&] {
        auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->icon(), QMessageBox::Warning);
        for (QAbstractButton *button : box->buttons())
            shown << button->text();
        for (QAbstractButton *button : box->buttons()) {
            if (button->text() == press)
                button->click();
        }
    });
    return Dialogs::choice("Save changes?", "They will be lost.", "Save", alternate, cancel);
}

} // namespace

TEST(ChoiceDialog, ButtonsShowByCaptionAndAnswerByPlace)
{
    struct Row { QString alternate, cancel, press; int answer; QStringList shown; };
    const Row rows[] = {
        {"", "Cancel", "Cancel", 3, {"Save", "Cancel"}},
        {"", "", "Save", 1, {"Save"}},
        {"Discard", "Cancel", "Discard", 2, {"Save", "Discard", "Cancel"}},
    };
    for (const Row &row : rows) {
        QStringList shown;
        EXPECT_EQ(answerWith(row.press, shown, row.alternate, row.cancel), row.answer);
        shown.sort();
        QStringList expected = row.shown;
        expected.sort();
        EXPECT_EQ(shown, expected);
    }
}
