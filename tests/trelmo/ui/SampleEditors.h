#pragma once

// Every test-part editor the sample data open, and opening one as the test-part list does.
#include "common/ui/ControlIds.h"
#include "tests/trelmo/ui/SampleDataWindow.h"
#include "trelmo/ui/TestPartDispatch.h"

#include <QDialog>
#include <QPushButton>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

struct SampleEditor
{
    const char* key;
    const char* number; // the record the editor opens for
    int choice;         // armourstone: the kind chosen first (control id), 0 for none
    bool numbers;       // it has a field for a typed number
};

inline const std::vector<SampleEditor>& SampleEditors()
{
    static const std::vector<SampleEditor> editors = {
        {"VA_GRUND", "12-3-25004", 0, false},        {"VA_GRUND", "12-3-25026", 0, false},
        {"VA_KORNF", "12-3-25016", 0, true},         {"VA_PLATT", "12-3-25005", 0, true},
        {"VA_ORGAN", "12-3-25004", 0, false},        {"VA_BRUCH", "12-3-25009", 0, true},
        {"VA_BRUCH", "12-3-25033", 0, true},         {"VA_PETRO", "12-3-25031", 0, true},
        {"VA_RCZUS", "12-3-25050", 0, true},         {"VA_RCZUS", "12-3-25019", 0, true},
        {"VA_WASSERG", "12-3-25004", 0, true},       {"VA_SANDEQ", "12-3-25004", 0, true},
        {"VA_FLIESSK", "12-3-25004", 0, true},       {"VA_ALKALI", "12-3-25031", 0, true},
        {"VA_ROHDI", "12-3-25005", 0, true},         {"VA_WBS", "12-3-25012", 1439, true},
        {"VA_WBS", "12-3-25041", 1438, true},        {"VA_100MM", "12-3-25004", 0, true},
        {"VA_GS_KORNFORM", "12-3-25052", 0, true},   {"VA_GS_KORNFORM", "12-3-25019", 0, true},
        {"VA_GS_UMWELT", "12-3-25052", 0, false},    {"VA_GS_WASSER", "12-3-25052", 0, true},
        {"VA_GS_KRISTALL", "12-3-25052", 0, true},   {"VA_GS_PLATTIGKEIT", "12-3-25052", 0, true},
        {"VA_GS_LAENGER100", "12-3-25052", 0, true}, {"VA_GS_REINHEIT", "12-3-25052", 0, true},
    };
    return editors;
}

// Opens the editor of its record (selected by the caller): `act` runs on it once it is shown,
// `choose` on the armourstone choice before it; each is cancelled afterwards when still open.
// Whether the editor was shown.
inline bool OpenEditor(CTestPartDispatch& dispatch, const SampleEditor& editor,
                       const std::function<void(QDialog&)>& act, const std::function<void(QDialog&)>& choose = nullptr)
{
    bool shown = false;
    const auto run = [&](QDialog& dialog) {
        act(dialog);
        shown = true;
    };
    OnNextDialog([&](QDialog& dialog) {
        if (editor.choice == 0) {
            run(dialog);
            return;
        }
        if (choose)
            choose(dialog);
        auto* button = qobject_cast<QPushButton*>(ControlIds::Find(&dialog, editor.choice));
        ASSERT_NE(button, nullptr) << "no choice of the armourstone test";
        OnNextDialog(run);
        button->click();
    });
    EXPECT_TRUE(dispatch.Open(editor.key));
    for (const hang::Deadline deadline; !shown && !deadline.Passed();)
        Settle();
    return shown;
}
