// A fresh form per test, shown and active, so that real input reaches it.
#pragma once

#include "vcl/TForm.h"

#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

class FormFixture : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>();
        form->SetBounds(50, 50, 400, 300);
    }

    // Shows the form and waits until it can take keys.
    void ShowForm() {
        form->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Handle()));
        QApplication::setActiveWindow(form->Handle());
        ASSERT_TRUE(QTest::qWaitForWindowActive(form->Handle()));
    }

    std::unique_ptr<TForm> form;
};
