/*
 * Ties the session's record, the models and the four pages of the form together. The session's
 * IsDrySieving picks the mode page, whose model serves the entries, saving and printing. A command
 * typically takes the mass still being typed, changes model or record, computes, and then
 * refreshes the pages from that shared state. The curve editor differs in writing its masses into
 * both sieving models. OnInitialUpdate has to follow construction, because it starts the models.
 */
#include "grano/ui/GranoView.h"
#include "common/ui/TranslateUi.h"

#include "common/NumberText.h"
#include "common/Numbers.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "common/ui/FocusChain.h"
#include "common/ui/PageChange.h"
#include "grano/CurveBackConversion.h"
#include "grano/DrySievingModel.h"
#include "grano/GranoSession.h"
#include "grano/ValuesPageModel.h"
#include "grano/WetSievingModel.h"
#include "grano/ui/Eing2StufDlg.h"
#include "grano/ui/GranoPrinter.h"
#include "grano/ui/Eing3SiebDlg.h"
#include "grano/ui/OptionenDlg.h"
#include "grano/ui/PropPage1.h"
#include "grano/ui/PropPage2.h"
#include "grano/ui/PropPage4.h"
#include "grano/ui/PropPageNass.h"
#include "grano/ui/Spalten4Dlg.h"
#include "grano/ui/VseDlg.h"
#include "trelmo/records/RecordFields.h"
#include "common/kurve/BuiltInMaterialText.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

enum EntryKind { FourColumns, TwoStages, ThreeSievings };

// Takes what a two-stage or a three-sievings entry hands over: its raw entries (field 27,
// the given part) and its method into the record, its masses and the sample masses into the
// page.
template <class Entry>
void TakeEntry(const Entry& e, int part, CVersuch& r, SievingPageModel& page, DrySievingModel* dry,
               WetSievingModel* wet)
{
    r.SetFieldPart(Fld::SievingResults, part, e.RawEntries());
    r.SetFieldPart(Fld::SievingResults, SieveRes::Method, e.Method());
    page.SetMassesFromList(e.Result());
    // RunEntry passes exactly one of dry and wet as non-null, and the else branch relies on that.
    if (dry) {
        dry->SampleMass = e.SampleMass();
    } else {
        wet->DryMassBefore = e.WashedM1();
        wet->DryMassAfter = e.WashedM2();
    }
}

// The blanks even out the widths of the tabs: 11 + 14 + 11 for the German "Trockensiebung" and 15
// + 6 + 15 for "Grafik" both give 36 characters.
QString Padded(int id, const char* german, int before, int after)
{
    return ToQ(std::string(static_cast<std::size_t>(before), ' ') + TranslatedText(id, german)
               + std::string(static_cast<std::size_t>(after), ' '));
}

} // namespace

CGranoView::CGranoView(GranoSession& session, QWidget* parent) : QWidget(parent), m_session(session)
{
    // Built first because both sieving models are given a reference to it; declared before them,
    // it is also destroyed after them.
    m_values = std::make_unique<ValuesPageModel>(session);
    m_dry = std::make_unique<DrySievingModel>(session, *m_values);
    m_wet = std::make_unique<WetSievingModel>(session, *m_values);

    // Below 700 x 500 the pages are laid out as if the window had that size.
    setMinimumSize(700, 500);
    auto* layout = new QVBoxLayout(this);
    m_tabs = new QTabWidget(this);
    ControlIds::Set(m_tabs, IdTabs);
    m_dryPage = new CPropPage1(*m_dry, m_tabs);
    m_wetPage = new CPropPageNass(*m_wet, m_tabs);
    m_chartPage = new CPropPage2(session, *m_values, m_tabs);
    m_valuesPage = new CPropPage4(*m_values, m_tabs);
    // The order of the tabs counts: OnInitialUpdate opens index 0 for a dry sieving and index 1
    // for a washed one.
    m_tabs->addTab(m_dryPage, Padded(7210, "Trockensiebung", 11, 11));
    m_tabs->addTab(m_wetPage, Padded(5403, "Nasssiebung", 13, 12));
    m_tabs->addTab(m_chartPage, Padded(7211, "Grafik", 15, 15));
    m_tabs->addTab(m_valuesPage, Padded(7212, "Kennwerte und Anforderungen", 4, 4));
    layout->addWidget(m_tabs, 1);

    auto* buttons = new QHBoxLayout;
    m_threeSievings = new QPushButton(QStringLiteral("Eingabe mit &3 Siebungen"), this);
    ControlIds::Set(m_threeSievings, IdThreeSievings);
    m_twoStages = new QPushButton(QStringLiteral("Eingabe in &2 Stufen"), this);
    ControlIds::Set(m_twoStages, IdTwoStages);
    buttons->addWidget(m_threeSievings);
    buttons->addWidget(m_twoStages);
    buttons->addStretch();
    layout->addLayout(buttons);
    // The entry buttons are the view's own controls; its pages translate themselves.
    TranslateDialog(this, kTemplateId);

    // The page is left as a command starts: a mass still being typed is taken first, and its
    // refusal keeps the page.
    CPageChange::Install(
        m_tabs, [this](int) { return ModePageWidget()->TakeFields(); }, [this](int) { OnTabChanged(); });
    connect(m_threeSievings, &QPushButton::clicked, this, &CGranoView::OnEntryThreeSievings);
    connect(m_twoStages, &QPushButton::clicked, this, &CGranoView::OnEntryTwoStages);
    // Both sieving pages share these slots. A request for the four columns works on the mode page,
    // whichever page sent it.
    for (CSievingPage* page : {static_cast<CSievingPage*>(m_dryPage), static_cast<CSievingPage*>(m_wetPage)}) {
        connect(page, &CSievingPage::Computed, this, &CGranoView::RefreshAll);
        connect(page, &CSievingPage::FourColumnsRequested, this, &CGranoView::OnEntryFourColumns);
    }
    connect(m_chartPage, &CPropPage2::EditCurveRequested, this, &CGranoView::OnEditCurve);
    connect(m_valuesPage, &CPropPage4::PrintKeysChanged, this, [this] {
        m_dry->ComputeSieving();
        m_wet->ComputeSieving();
        RefreshAll();
    });
}

// The unique_ptr members are destroyed before the QWidget base deletes its children, so for a
// moment the tab control and its pages outlive the models.
CGranoView::~CGranoView()
{
    // The models go before the tab control: a page change while it is taken down finds none.
    CPageChange::Stop(m_tabs);
}

// Decided by the session's mode and not by the tab shown: with the chart in front, a save still
// works on the sieving of the mode.
SievingPageModel& CGranoView::ModePage()
{
    if (m_session.IsDrySieving)
        return *m_dry;
    return *m_wet;
}

CSievingPage* CGranoView::ModePageWidget() const
{
    if (m_session.IsDrySieving)
        return m_dryPage;
    return m_wetPage;
}

bool CGranoView::TakeEditedField()
{
    return ModePageWidget()->TakeEditedField();
}

bool CGranoView::OnInitialUpdate(std::string& message)
{
    // Comes first, and a failure leaves both sieving models unstarted and the pages unfilled.
    if (!m_values->Start(message))
        return false;
    m_dry->Start();
    m_wet->Start();
    if (m_session.IsBallast) {
        m_threeSievings->hide();
        m_twoStages->hide();
    }
    for (CSievingPage* page : {static_cast<CSievingPage*>(m_dryPage), static_cast<CSievingPage*>(m_wetPage)})
        ShowDlgItem(page, 1310, m_session.IsBallast);
    ShowDlgItem(m_dryPage, 1083, m_session.IsCumulativeEntry);
    ShowDlgItem(m_wetPage, 1083, m_session.IsCumulativeEntry);
    UpdateEntryButtons();
    RefreshAll();
    m_tabs->setCurrentIndex(m_session.IsDrySieving ? 0 : 1);
    // The first key typed goes into the first mass.
    if (QLineEdit* first = ModePageWidget()->MassField(0); first && !first->isReadOnly())
        first->setFocus();
    return true;
}

std::string CGranoView::FrameTitle() const
{
    const CVersuch& r = m_session.Record();
    return TranslatedText(7213, "Prüfnummer") + ": " + std::string(r.KnownTestNumber()) + "     "
        + TranslatedText(7214, "Material") + ": "
        + ShownBuiltInMaterialText(r.GetFieldPart(Fld::MaterialTexts, Marks::Designation));
}

void CGranoView::RefreshAll()
{
    m_dryPage->Refresh();
    m_wetPage->Refresh();
    CSievingPage* mode =
        m_session.IsDrySieving ? static_cast<CSievingPage*>(m_dryPage) : static_cast<CSievingPage*>(m_wetPage);
    mode->ShowRequirementCounts(*m_values);
    m_valuesPage->Refresh();
    m_chartPage->update();
}

void CGranoView::OnTabChanged()
{
    // QTabWidget hands the focus on to its tab bar, so the arrow keys can go on changing pages.
    m_tabs->setFocus();
}

// The entry method stored in the record decides which button can be used. 0, and likewise 5 or
// more, leaves both enabled; 2 leaves only the two stages; every other value leaves only the three
// sievings. For a ballast session the buttons are hidden and nothing is decided.
void CGranoView::UpdateEntryButtons()
{
    if (m_session.IsBallast)
        return;
    int method = qnum::ToInt(m_session.Record().GetFieldPart(Fld::SievingResults, SieveRes::Method));
    if (method >= 5)
        method = 0;
    m_threeSievings->setEnabled(method != 2);
    m_twoStages->setEnabled(method == 0 || method == 2);
}

bool CGranoView::OnSave()
{
    // A refused mass stops the save: the user typed it to be saved, not the previous value.
    if (!TakeEditedField())
        return false;
    // HasUnsavedChanges has to stay the left operand below: behind a set IsModified it would be
    // skipped, and with it the computing that StoreIntoRecord builds on.
    SievingPageModel& page = ModePage();
    // Computes the page as well.
    if (page.HasUnsavedChanges() || m_session.IsModified)
        m_session.GradingEdited();
    page.StoreIntoRecord();
    std::string message;
    if (!m_session.WriteTransferFile(message)) {
        ShowMessage(message, GranoSession::AppTitle(), MsgOk | MsgIconError);
        RefreshAll();
        return false;
    }
    // A failed write has returned before this point, so the snapshot is renewed and the flag
    // cleared only for data that reached the transfer file.
    page.TakeSnapshot();
    m_session.IsModified = false;
    RefreshAll();
    return true;
}

bool CGranoView::HasUnsavedChanges()
{
    TakeEditedField();
    // Changed options settle the answer without computing. Otherwise the mode page's model
    // compares its entries, and the refresh shows what was computed on the way.
    if (m_session.IsModified)
        return true;
    const bool changed = ModePage().HasUnsavedChanges();
    RefreshAll();
    return changed;
}

bool CGranoView::SaveOnClose()
{
    TakeEditedField();
    SievingPageModel& page = ModePage();
    if (page.HasUnsavedChanges() || m_session.IsModified)
        m_session.GradingEdited();
    // Storing and writing happen even without a change; only the call of GradingEdited above
    // depends on one.
    page.StoreIntoRecord();
    std::string message;
    if (!m_session.WriteTransferFile(message)) {
        ShowMessage(message, GranoSession::AppTitle(), MsgOk | MsgIconError);
        return false;
    }
    page.TakeSnapshot();
    return true;
}

void CGranoView::OnOptions()
{
    if (!TakeEditedField())
        return;
    const CVersuch& r = m_session.Record();
    // The dialog works with indexes where the session holds flags: 0 stands for the smooth curve
    // and for dry sieving, and ApplyOptions reads them back the same way.
    COptionenDlg dialog(m_session.IsSmoothCurve ? 0 : 1, m_session.IsDrySieving ? 0 : 1, r.GetMixCurveFlag(),
                        m_session.IsBallast, this);
    if (dialog.DoModal() == IDOK)
        ApplyOptions(dialog.Curve(), dialog.Sieving(), dialog.Decimals());
}

void CGranoView::ApplyOptions(int curve, int sieving, int decimals)
{
    CVersuch& r = m_session.Record();
    m_session.IsSmoothCurve = curve == 0;
    m_session.IsDrySieving = sieving == 0;
    // The two options are stored in opposite senses: decimals 1 becomes "1", but curve 0, the
    // smooth one, becomes "1" as well.
    r.SetFieldPart(Fld::SievingOptions, Sieving::InMixes, decimals == 1 ? "1" : "0");
    r.SetFieldPart(Fld::SievingOptions, Sieving::CurveKind, m_session.IsSmoothCurve ? "1" : "0");
    r.SetDrySieving(m_session.IsDrySieving);
    // Set without comparing old and new values, so confirming unchanged options also counts as a
    // change to be saved.
    m_session.IsModified = true;
    m_dry->SetPassingDecimals(decimals);
    m_wet->SetPassingDecimals(decimals);
    RefreshAll();
    // The page left by the switch makes its masses read-only: the keyboard goes where typing
    // is taken, on the page shown.
    QWidget* focus = window()->focusWidget();
    const auto* line = qobject_cast<const QLineEdit*>(focus);
    // A visible field that still takes typing keeps the focus. A hidden or read-only one gives it
    // to the first field of the page shown, or to the tab control when that page has none.
    if (focus && (!focus->isVisible() || (line && line->isReadOnly()))) {
        if (QWidget* first = FocusChain::FirstField(m_tabs->currentWidget()))
            first->setFocus(Qt::OtherFocusReason);
        else
            m_tabs->setFocus(Qt::OtherFocusReason);
    }
}

void CGranoView::RunEntry(int kind)
{
    if (!TakeEditedField())
        return;
    SievingPageModel& page = ModePage();
    CVersuch& r = m_session.Record();
    // The dialogs get the sieve sizes as one text with a semicolon after each: the labels "63" and
    // "31.5" become "63;31.5;".
    std::string tower;
    for (const std::string& size : page.SieveLabels)
        tower += size + ";";
    const bool dry = m_session.IsDrySieving;
    auto* dryModel = dry ? m_dry.get() : nullptr;
    auto* wetModel = dry ? nullptr : m_wet.get();
    // Each kind of entry keeps its raw entries in its own part of the sieving results: 3 for four
    // columns, 6 for two stages, 5 for three sievings. The dialog starts from that part, and a
    // cancelled one returns before record or page is touched. Four columns hand over masses only,
    // neither a method nor sample masses.
    if (kind == FourColumns) {
        C4SpaltenDlg dialog(r.GetFieldPart(Fld::SievingResults, 3), tower, dry, this);
        dialog.SetPageHoldsMasses(page.HoldsMasses());
        if (dialog.DoModal() != IDOK)
            return;
        r.SetFieldPart(Fld::SievingResults, 3, dialog.Entry().RawEntries());
        page.SetMassesFromList(dialog.Entry().Result());
    } else if (kind == TwoStages) {
        CEing2StufDlg dialog(r.GetFieldPart(Fld::SievingResults, 6), tower, dry, this);
        dialog.SetPageHoldsMasses(page.HoldsMasses());
        if (dialog.DoModal() != IDOK)
            return;
        TakeEntry(dialog.Entry(), 6, r, page, dryModel, wetModel);
    } else {
        CEing3SiebDlg dialog(r.GetFieldPart(Fld::SievingResults, 5), tower, dry, this);
        dialog.SetPageHoldsMasses(page.HoldsMasses());
        if (dialog.DoModal() != IDOK)
            return;
        TakeEntry(dialog.Entry(), 5, r, page, dryModel, wetModel);
    }
    page.ComputeSieving();
    RefreshAll();
    // Comes after the entry was taken, because TakeEntry may have stored another method, on which
    // the buttons depend.
    UpdateEntryButtons();
}

void CGranoView::OnEntryThreeSievings()
{
    RunEntry(ThreeSievings);
}

void CGranoView::OnEntryTwoStages()
{
    RunEntry(TwoStages);
}

void CGranoView::OnEntryFourColumns()
{
    RunEntry(FourColumns);
}

void CGranoView::OnEditCurve()
{
    if (!TakeEditedField() || m_session.IsCumulativeEntry)
        return;
    SievingPageModel& page = ModePage();
    std::string masses, pcts, passingValues, sum, pctTotal, total, withLoss;
    page.Sieving().GetResultLists(masses, pcts, passingValues, sum, pctTotal, total, withLoss);
    // The curve starts from the masses of the mode page, not from the points of an earlier edit.
    const std::string passings = CurveBackConversion::PassingFromMasses(masses);
    // Without any mass there is no curve to edit.
    if (passings.empty())
        return;
    std::string points;
    const int n = static_cast<int>(page.SieveLabels.size());
    // Labels and passings run in opposite directions, and field 0 of the passings is left out.
    // With n = 3, the first point joins SieveLabels[2] with field 1, the second SieveLabels[1]
    // with field 2 and the last SieveLabels[0] with field 3.
    for (int i = 0; i < n; ++i) {
        points += "[" + page.SieveLabels[static_cast<std::size_t>(n - 1 - i)] + ";"
            + CStringTool::GetField(passings, ';', i + 1) + ";1]";
    }
    CVseDlg::Input input;
    input.pointText = points;
    input.axisMinimum = m_session.IsBallast ? 20.0 : 0.02;
    input.smooth = m_session.IsSmoothCurve;
    input.ballast = m_session.IsBallast;
    input.showIncoming = page.Sieving().HasEnoughRows();
    input.requirements = &m_values->Requirements();
    input.targetCurves = m_session.Record().GetSollkurven(true);
    CVseDlg editor(input, this);
    if (editor.DoModal() != IDOK)
        return;
    // The points are turned back into masses with the sum read before the editor opened, so
    // editing changes how the mass is spread over the sieves and takes no new total.
    const std::vector<std::string> rows = CurveBackConversion::MassesFromPoints(editor.PointText(), sum);
    // Both models get the same masses, so the edited curve is still there after the options switch
    // between dry and washed sieving. kRows bounds the writing, and rows for which no mass came
    // back keep the one they had.
    for (SievingPageModel* model :
         {static_cast<SievingPageModel*>(m_dry.get()), static_cast<SievingPageModel*>(m_wet.get())}) {
        for (std::size_t i = 0; i < rows.size() && i < static_cast<std::size_t>(SievingPageModel::kRows); ++i)
            model->Masses[i] = rows[i];
        model->ComputeSieving();
    }
    RefreshAll();
}

bool CGranoView::PrepareRecordForPrinting()
{
    // The report pages are built from the record, so the page's values have to be stored there
    // before a job starts. Only the record in memory changes; the transfer file is not written. A
    // refused mass leaves the record as it was, and nothing is printed.
    if (!TakeEditedField())
        return false;
    // The report shows what the page shows, also for a washed sieving.
    ModePage().ComputeSieving();
    ModePage().StoreIntoRecord();
    return true;
}

void CGranoView::Print(QPrinter& printer)
{
    // The CGranoPrinter is a temporary that lives until Print returns; it holds a reference to the
    // session's record, not a copy.
    if (PrepareRecordForPrinting())
        CGranoPrinter(m_session.Record()).Print(printer, this);
}

void CGranoView::Preview(QPrinter& printer)
{
    if (PrepareRecordForPrinting())
        CGranoPrinter(m_session.Record()).Preview(printer, this);
}

bool CGranoView::PrintToPdf(const std::string& file)
{
    // After a refused mass the && ends here with false, before a printer object exists or the file
    // is touched.
    return PrepareRecordForPrinting() && CGranoPrinter(m_session.Record()).PrintToPdf(ToQ(file));
}
