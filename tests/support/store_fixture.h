// Every process-wide store at its start for each test, and every modal
// dialog answered by the test: messages are collected, choices take the
// first button, save and print dialogs are cancelled.
#pragma once

#include "services/dialogs.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <memory>

class StoreFixture : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    QStringList messages;
    std::unique_ptr<Dialogs::ScopedAnswers> answers;
};
