/*
 * Builds a small dialog and checks that a lookup by id reaches nested widgets, and that a widget
 * without an id is neither found nor listed.
 */
#include "common/ui/ControlIds.h"

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(ControlIds, FindsNestedControlsByIdInTemplateOrder)
{
    QDialog dialog;
    auto* ok = new QPushButton("OK", &dialog);
    auto* inner = new QWidget(&dialog);
    auto* edit = new QLineEdit(inner);
    new QLineEdit(&dialog); // carries no id
    ControlIds::Set(ok, 1);
    ControlIds::Set(edit, 1001);

    EXPECT_EQ(ControlIds::Find(&dialog, 1), ok);
    EXPECT_EQ(ControlIds::Find(&dialog, 1001), edit);
    EXPECT_EQ(ControlIds::Find(&dialog, 1002), nullptr);
    EXPECT_EQ(ControlIds::Find(&dialog, ControlIds::None), nullptr);
    // The button stands before the nested edit, as they were created.
    EXPECT_EQ(ControlIds::All(&dialog), (QList<QWidget*>{ok, edit}));
    EXPECT_EQ(ControlIds::Get(inner), ControlIds::None);
}
