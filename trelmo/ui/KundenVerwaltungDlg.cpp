#include "trelmo/ui/KundenVerwaltungDlg.h"

#include "common/OwnTextIds.h"
#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "trelmo/records/CustomerMap.h"
#include "trelmo/ui/KundeNeuAendernDlg.h"

#include <QHBoxLayout>
#include <algorithm>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

constexpr int kTextColumnName = 5240;
constexpr int kTextSaveChanges = 5241;
constexpr int kTextCustomer = 5242;
constexpr int kTextReallyDelete = 5243;
constexpr int kTextDeleteCaption = 5244;
constexpr int kTextRenameCaption = 5245;
constexpr int kTextNewCaption = 5246;

} // namespace

CKundenVerwaltungDlg::CKundenVerwaltungDlg(const std::filesystem::path& dataFolder, const std::string& operatorNumber,
                                           const std::string& plantNumber, QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_model(dataFolder, operatorNumber, plantNumber)
{
    setWindowTitle(QStringLiteral("Kundenverwaltung"));
    m_list = new QTreeWidget(this);
    ControlIds::Set(m_list, IdList);
    m_list->setColumnCount(2);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->header()->setSectionsClickable(false);
    m_list->setMinimumSize(340, 260);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { OnRenameCustomer(); });

    auto* buttons = new QVBoxLayout;
    const std::pair<int, QString> commands[] = {
        {IdNew, QStringLiteral("&Neuer Kunde")},
        {IdRename, QStringLiteral("Kundenname &ändern")},
        {IdDelete, QStringLiteral("&Löschen")},
        {IdSave, QStringLiteral("&Speichern")},
    };
    for (const auto& [id, text] : commands) {
        QPushButton* button = MakeButton(id, text);
        buttons->addWidget(button);
        connect(button, &QPushButton::clicked, this, [this, id = id] {
            switch (id) {
            case IdNew:
                OnNewCustomer();
                break;
            case IdRename:
                OnRenameCustomer();
                break;
            case IdDelete:
                OnDeleteCustomer();
                break;
            default:
                OnSaveCustomers();
                break;
            }
        });
    }
    buttons->addStretch(1);
    buttons->addWidget(MakeButton(IDOK, QStringLiteral("OK")));
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_list, 1);
    layout->addLayout(buttons);
}

bool CKundenVerwaltungDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    m_list->setHeaderLabels({ToQ(TranslatedText(kTextColumnName, "Kundenbezeichung")), QStringLiteral("ID")});
    m_list->setColumnWidth(0, 300);
    m_list->setColumnHidden(1, true);
    m_model.Load();
    Fill(-1);
    const std::string unread = m_model.UnreadMessage();
    if (!unread.empty())
        ShowMessage(unread, "qalo", MsgOk | MsgIconWarning);
    return true;
}

void CKundenVerwaltungDlg::Fill(int selectRow)
{
    m_list->clear();
    for (int row = 0; row < m_model.RowCount(); ++row)
        new QTreeWidgetItem(m_list, {ToQ(m_model.Row(row).name), ToQ(m_model.Row(row).id)});
    if (selectRow >= 0 && selectRow < m_list->topLevelItemCount())
        m_list->setCurrentItem(m_list->topLevelItem(selectRow));
}

int CKundenVerwaltungDlg::FocusedRow() const
{
    QTreeWidgetItem* item = m_list->currentItem();
    return item ? m_list->indexOfTopLevelItem(item) : -1;
}

bool CKundenVerwaltungDlg::AskName(const std::string& caption, std::string& name)
{
    CKundeNeuAendernDlg dialog(this);
    dialog.m_caption = caption;
    dialog.m_name = name;
    if (dialog.DoModal() != IDOK)
        return false;
    name = dialog.m_name;
    return true;
}

void CKundenVerwaltungDlg::OnNewCustomer()
{
    std::string name;
    if (!AskName(TranslatedText(kTextNewCaption, "neuer Kunde"), name))
        return;
    const int row = m_model.AddNew(name);
    if (row >= 0)
        Fill(row);
}

void CKundenVerwaltungDlg::OnRenameCustomer()
{
    int row = FocusedRow();
    if (row < 0)
        return;
    std::string name = m_model.Row(row).name;
    if (!AskName(TranslatedText(kTextRenameCaption, "Kundenbezeichung ändern"), name))
        return;
    if (m_model.Rename(row, name))
        Fill(row);
}

void CKundenVerwaltungDlg::OnDeleteCustomer()
{
    const int row = FocusedRow();
    if (row < 0)
        return;
    const std::string question = TranslatedText(kTextCustomer, "Kunde") + " '" + m_model.Row(row).name + "' "
        + TranslatedText(kTextReallyDelete, "wirklich löschen?");
    if (ShowMessage(question, TranslatedText(kTextDeleteCaption, "Kunde löschen"), MsgYesNoCancel | MsgIconQuestion)
        != MsgResult::Yes)
        return;
    m_model.Remove(row);
    Fill(std::min(row, m_model.RowCount() - 1));
}

bool CKundenVerwaltungDlg::OnSaveCustomers()
{
    std::string why;
    if (m_model.Save(&why))
        return true;
    // Reported, and the changes stay in the list to be saved again.
    ShowMessage(TranslatedText(kTextCustomerFileNotWritten, "Die Kundendatei kann nicht geschrieben werden:") + "\n"
                    + why,
                "qalo", MsgOk | MsgIconError);
    return false;
}

void CKundenVerwaltungDlg::CloseAsked()
{
    if (m_model.Changed()) {
        const std::string question = TranslatedText(kTextSaveChanges, "Änderungen speichern?");
        const MsgResult answer = ShowMessage(question, question, MsgYesNoCancel | MsgIconQuestion);
        if (answer == MsgResult::Cancel)
            return;
        if (answer == MsgResult::Yes && !OnSaveCustomers())
            return; // not closed over changes that were not written
    }
    EndDialog(IDOK);
}

void CKundenVerwaltungDlg::OnOK()
{
    CloseAsked();
}

void CKundenVerwaltungDlg::OnCancel()
{
    CloseAsked();
}

void CKundenVerwaltungDlg::Run(const std::filesystem::path& dataFolder, const std::string& operatorNumber,
                               const std::string& plantNumber, int iconCommandId, QWidget* parent)
{
    CKundenVerwaltungDlg dialog(dataFolder, operatorNumber, plantNumber, parent);
    dialog.SetIconId(iconCommandId);
    dialog.DoModal();
    LoadCustomerMap(CustomerMap(), dataFolder);
}
