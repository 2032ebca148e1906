/*
 * Resets the stores around each test and answers modal dialogs without a user, so no test waits
 * for input; message texts gather in `messages`.
 */
#include "store_fixture.h"

#include "process_stores.h"
#include "state/messages.h"

#include <QApplication>
#include <QPrinter>

void StoreFixture::SetUp()
{
    resetProcessStores();
    Dialogs::Answers replies;
    replies.message = [this](const QString &text) { messages << text; };
    replies.choice = [](const QString &, const QString &, const QString &, const QString &,
                        const QString &) { return 1; };
    replies.saveFile = [](const QString &, const QString &) { return QString(); };
    replies.pageSetup = [](QPrinter &) { return false; };
    replies.print = [](QPrinter &) { return false; };
    answers = std::make_unique<Dialogs::ScopedAnswers>(replies);
    Messages::setPresenter(Dialogs::message);
}

void StoreFixture::TearDown()
{
    resetProcessStores();
    // Events still pending after the reset are handled while the dialog answers are in place,
    // which is why those go last.
    QApplication::processEvents();
    answers.reset();
}
