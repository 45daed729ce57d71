/*
 * Gives each test a freshly loaded window and its list, and works them through simulated mouse
 * clicks. The folder member is constructed before SetUp() runs, so the window loads with the
 * temporary folder as the current one, and TearDown() destroys the windows while that folder still
 * exists.
 */
#pragma once

#include "support/Printers.h"
#include "support/TestFolder.h"
#include "support/WindowFinder.h"

#include "forms/Form2.h"
#include "toolkit/ListBox.h"

#include <gtest/gtest.h>

#include <QPointer>
#include <QPushButton>
#include <QTest>

// A main window loaded and showing, as the tool opens it, in an empty add-on
// folder.
class MainWindowFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        window = Form::load<Form2>();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window));
        list = control<ListBox>(window, "List1");
        ASSERT_TRUE(list);
    }
    void TearDown() override { closeAllWindows(); }

    void select(const QString &label)
    {
        const QList<QListWidgetItem *> found = list->findItems(label, Qt::MatchExactly);
        ASSERT_EQ(found.size(), 1) << label.toStdString();
        // The click goes to the viewport because visualItemRect() answers in viewport coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(found.constFirst()).center());
        ASSERT_EQ(list->text(), label);
    }

    void click(const char *name)
    {
        QWidget *target = control<QWidget>(window, name);
        ASSERT_TRUE(target) << name;
        QTest::mouseClick(target, Qt::LeftButton);
    }

    TestFolder folder;
    // A form deletes itself when closed; QPointer then turns null instead of dangling.
    QPointer<Form2> window;
    QPointer<ListBox> list;
};
