#pragma once

// The main window of the program on a fresh copy of the sample data folder, with the state a
// test must not inherit from the one before (program state, customers) reset and a runtime
// folder of its own for the lock and the copy-data channel.
#include "common/platform/FileIo.h"
#include "tests/support/HangLimit.h"
#include "tests/support/SampleData.h"
#include "tests/support/StoredRecords.h"
#include "tests/support/UiTestApp.h"
#include "trelmo/records/CustomerMap.h"
#include "trelmo/shell/MainProgramState.h"
#include "trelmo/shell/QaloDoc.h"
#include "trelmo/ui/ExListCtrl.h"
#include "trelmo/ui/Form1View.h"
#include "trelmo/ui/MainFrame.h"
#include "trelmo/ui/RecordTableModel.h"

#include <QApplication>
#include <QDialog>
#include <QItemSelectionModel>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

// Lets queued events and timers of the window run.
// Runs `act` on the modal dialog that opens next (a sheet after the armourstone choice), then
// closes it when `act` left it open.
inline void OnNextDialog(const std::function<void(QDialog&)>& act)
{
    QTimer::singleShot(50, [act] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            act(*dialog);
            if (dialog->isVisible())
                dialog->reject();
        }
    });
}

inline void Settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(3));
    }
}

class SampleDataWindowTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        MainState() = MainProgramState();
        CustomerMap().clear();
        m_data = m_app.Folder() / "data";
        CopySampleData(m_data);
        const std::filesystem::path run = m_app.Folder() / "run";
        setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
        std::filesystem::create_directories(run);
        std::filesystem::permissions(run, std::filesystem::perms::owner_all);
    }
    void TearDown() override
    {
        m_frame.reset();
        m_doc.reset();
    }

    // Loads the copy into a new document and makes its window, not shown yet.
    void CreateDocumentAndWindow()
    {
        m_frame.reset();
        m_doc = std::make_unique<CQaloDoc>();
        EXPECT_TRUE(m_doc->OnNewDocument(m_data, MainState()));
        m_frame = std::make_unique<CMainFrame>(*m_doc, m_data);
        EXPECT_TRUE(m_frame->Create());
    }
    CMainFrame& ShowWindow()
    {
        m_frame->resize(1400, 860);
        m_frame->show();
        Settle();
        return *m_frame;
    }
    CMainFrame& OpenWindow()
    {
        CreateDocumentAndWindow();
        return ShowWindow();
    }

    CForm1View& View() { return *m_frame->View(); }
    CRecordTableModel& Model() { return *View().Model(); }
    std::string NumberAt(int row) { return Model().Record(row)->GetFieldPart(Fld::Basic, Basic::TestNumber); }
    // The list row of the test number, -1 when none.
    int RowOfNumber(const std::string& number)
    {
        for (int row = 0; row < Model().rowCount(); ++row) {
            if (NumberAt(row) == number)
                return row;
        }
        return -1;
    }
    // Selects the test number's row alone, with the focus on it, as a click does.
    void SelectNumber(const std::string& number)
    {
        const int row = RowOfNumber(number);
        ASSERT_GE(row, 0) << number;
        View().List()->selectionModel()->setCurrentIndex(
            Model().index(row, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        View().OnSelectionTimer();
    }
    // Selects the rows as the user does, the focus on row `focus` (none when negative), and
    // lets the view take the selection as its timer would.
    void Select(const std::vector<int>& rows, int focus = -1)
    {
        QItemSelectionModel* selection = View().List()->selectionModel();
        selection->clearSelection();
        for (int row : rows)
            selection->select(Model().index(row, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
        if (focus >= 0)
            selection->setCurrentIndex(Model().index(focus, 0), QItemSelectionModel::NoUpdate);
        View().OnSelectionTimer();
        Settle();
    }

    // The store as it lies on disk.
    std::string StoreBytes() const
    {
        std::string bytes;
        FileIo::ReadAll(m_data / "data.db", bytes);
        return bytes;
    }
    std::vector<CVersuch> StoredRecords() const { return stored_records::Load(m_data); }
    CVersuch StoredRecord(const std::string& number) const { return stored_records::Record(m_data, number); }

    UiTestApp m_app;
    std::filesystem::path m_data;
    std::unique_ptr<CQaloDoc> m_doc;
    std::unique_ptr<CMainFrame> m_frame;
};
