#pragma once

#include "common/ui/RefusalNotice.h"
#include "common/ui/TypedNumberField.h"

#include <gtest/gtest.h>

#include <optional>

// A slip typed into a table cell of the window, refused while the cell is closed: the refusal
// ("abc" in "Länge") waits for as long as the hold lives.
struct WaitingRefusal
{
    explicit WaitingRefusal(QWidget* window)
    {
        hold.emplace();
        EXPECT_FALSE(CTypedNumberField::TakeText("abc", "31.0", TypedNumber::Field(), "Länge", window));
    }
    void LetGo() { hold.reset(); }
    std::optional<CRefusalNotice::Hold> hold;
};
