#pragma once

#include <QWidget>

#include <memory>
#include <string>

class CPropPage1;
class CPropPage2;
class CPropPage4;
class CPropPageNass;
class CSievingPage;
class DrySievingModel;
class GranoSession;
class QPrinter;
class QPushButton;
class QTabWidget;
class SievingPageModel;
class ValuesPageModel;
class WetSievingModel;

// The form of the sieve analysis: the four pages on a tab control (dry sieving, washed
// sieving, chart, characteristic values and requirements), the two special entry buttons,
// saving, the options and printing of the record's report pages.
class CGranoView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 521;
    enum ControlId { IdTabs = 1583, IdThreeSievings = 1307, IdTwoStages = 1308 };

    CGranoView(GranoSession& session, QWidget* parent = nullptr);
    ~CGranoView() override;

    // The pages read the record and compute; the mode's page is shown. False with a message
    // when the material's requirements cannot be used.
    bool OnInitialUpdate(std::string& message);
    // "Prüfnummer: ...     Material: ..."
    std::string FrameTitle() const;

    // The mode page computes, stores and writes the transfer file; false after the error
    // message was shown.
    bool OnSave();
    void OnOptions();
    void ApplyOptions(int curve, int sieving, int decimals);
    void OnEntryThreeSievings();
    void OnEntryTwoStages();
    void OnEntryFourColumns();
    void OnEditCurve();
    void UpdateEntryButtons();

    // Unsaved options or entries of the mode page.
    bool HasUnsavedChanges();
    // The print choice stored and the mode page written; false keeps the program open.
    bool SaveOnClose();

    // The record's report pages, stored from the mode page first.
    void Print(QPrinter& printer);
    void Preview(QPrinter& printer);
    bool PrintToPdf(const std::string& file);

    QTabWidget* Tabs() const { return m_tabs; }
    CPropPage1* DryPage() const { return m_dryPage; }
    CPropPageNass* WetPage() const { return m_wetPage; }
    CPropPage2* ChartPage() const { return m_chartPage; }
    CPropPage4* ValuesPage() const { return m_valuesPage; }
    SievingPageModel& ModePage();
    ValuesPageModel& Values() { return *m_values; }
    // Takes the value still being typed into the mode page, so that saving, closing,
    // printing, the options and the curve editor work from what the user sees; false when it
    // was refused, and then none of them goes ahead: the user typed the value for it, not the
    // previous one put back.
    bool TakeEditedField();

private:
    void OnTabChanged();
    void RefreshAll();
    CSievingPage* ModePageWidget() const;
    // False when a mass still being typed was refused.
    bool PrepareRecordForPrinting();
    void RunEntry(int kind);

    GranoSession& m_session;
    std::unique_ptr<ValuesPageModel> m_values;
    std::unique_ptr<DrySievingModel> m_dry;
    std::unique_ptr<WetSievingModel> m_wet;
    QTabWidget* m_tabs;
    CPropPage1* m_dryPage;
    CPropPageNass* m_wetPage;
    CPropPage2* m_chartPage;
    CPropPage4* m_valuesPage;
    QPushButton* m_threeSievings;
    QPushButton* m_twoStages;
};
