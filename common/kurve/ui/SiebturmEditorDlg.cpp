/*
 * Lets the user build a tower by ticking sizes in lists, with a name field and a picture of the
 * stack beside them. The model holds the ticks and the combined selection, and Fill redraws the
 * lists and the picture from it. A tick goes through OnListChanged into the model and comes back
 * through Fill, while m_filling keeps that redraw from counting as new input. Name, sieves and
 * ShowName have to be set before the dialog opens, as OnInitDialog reads them; OnOK stores the
 * results for the getters.
 */
#include "common/kurve/ui/SiebturmEditorDlg.h"

#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/ControlIds.h"
#include "common/ui/TextInputGuard.h"
#include "common/kurve/ui/IndiSiebEditorDlg.h"
#include "common/kurve/ui/SiebturmPicture.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTabBar>

namespace {

// The three tables are indexed by set number, so their order must match the sets of
// SiebturmEditorModel.
const int kListIds[SiebturmEditorModel::SetCount] = {1585, 1586, 1587, 1588};
const char* const kCaptions[SiebturmEditorModel::SetCount] = {"Brechkorn", "Rundkorn", "", "Individuell"};
const int kCaptionIds[SiebturmEditorModel::SetCount] = {3000, 3001, 1010, 3002};

void ReportStoreError(const std::string& error)
{
    ShowMessage(error, "", MsgOk | MsgIconError);
}

} // namespace

CSiebturmEditorDlg::CSiebturmEditorDlg(std::filesystem::path dataFolder, QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_dataFolder(std::move(dataFolder)), m_nameEdit(new QLineEdit(this)),
      m_picture(new SiebturmPicture(this))
{
    setWindowTitle(QStringLiteral("Siebturm-Editor"));
    auto* layout = new QGridLayout(this);
    m_nameLabel = new QLabel(QStringLiteral("Bezeichnung:"), this);
    ControlIds::Set(m_nameLabel, 3004);
    ControlIds::Set(m_nameEdit, 1584);
    // The field uses the same CleanName as OnOK, so typing and storing follow one rule.
    TextInputGuard::SetRule(m_nameEdit, TextInputRule::FromWriter(SiebturmEditorModel::CleanName));
    layout->addWidget(m_nameLabel, 0, 0);
    layout->addWidget(m_nameEdit, 0, 1, 1, 3);
    auto* box = new QGroupBox(QStringLiteral("die Siebe"), this);
    ControlIds::Set(box, 3003);
    auto* lists = new QGridLayout(box);
    for (int s = 0; s < SiebturmEditorModel::SetCount; ++s) {
        auto* caption = new QLabel(QString::fromUtf8(kCaptions[s]), box);
        ControlIds::Set(caption, kCaptionIds[s]);
        auto* list = new QListWidget(box);
        ControlIds::Set(list, kListIds[s]);
        list->setSelectionMode(QAbstractItemView::MultiSelection);
        m_lists[static_cast<std::size_t>(s)] = list;
        lists->addWidget(caption, 0, s);
        lists->addWidget(list, 1, s);
        // s is captured by value, as the loop variable is gone when the signal arrives.
        connect(list, &QListWidget::itemSelectionChanged, this, [this, s] { OnListChanged(s); });
        list->installEventFilter(this);
        // Set 2 gets a list as well, so that the loops over m_lists need no exception, but it
        // stays hidden along with its empty caption.
        if (s == 2) {
            caption->hide();
            list->hide();
        }
    }
    QPushButton* edit = MakeButton(1589, QStringLiteral("&bearbeiten"));
    lists->addWidget(edit, 2, 3);
    ControlIds::Set(m_picture, 1590);
    lists->addWidget(m_picture, 0, 4, 3, 1);
    layout->addWidget(box, 1, 0, 1, 4);
    layout->addLayout(MakeOkCancelRow(), 2, 0, 1, 4);
    connect(edit, &QPushButton::clicked, this, &CSiebturmEditorDlg::OnEditIndividual);
}

bool CSiebturmEditorDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    m_nameEdit->setVisible(m_showName);
    m_nameLabel->setVisible(m_showName);
    // The test of m_tabs keeps a second opening from adding another bar.
    if (m_showName && !m_tabs) {
        // The mix design's editor keeps a tab of its sieves that is never shown.
        m_tabs = new QTabBar(this);
        ControlIds::Set(m_tabs, 1583);
        m_tabs->addTab(ToQ(TranslatedText(5333, "die Siebe")));
        m_tabs->hide();
    }
    m_nameEdit->setText(ToQ(m_name));
    // Has to be loaded before Open below, which is handed the store.
    m_store.Load(m_dataFolder / "SiebeUndTuerme.db");
    // Said once: a refused save while opening gives the same text.
    const std::string unread = m_store.UnreadMessage();
    if (!unread.empty())
        ShowMessage(unread, "", MsgOk | MsgIconWarning);
    std::string error;
    if (!m_model.Open(m_sieves, m_store, &error) && error != unread)
        ReportStoreError(error);
    // Short sizes begin with a blank, which lines them up only in a font of fixed width.
    for (QListWidget* list : m_lists)
        list->setFont(MakeFixedFont(font()));
    Fill();
    return true;
}

void CSiebturmEditorDlg::Fill()
{
    // setSelected below emits itemSelectionChanged. Without the flag OnListChanged would store the
    // ticks of a half-filled list and call Fill again from within itself.
    m_filling = true;
    for (int s = 0; s < SiebturmEditorModel::SetCount; ++s) {
        QListWidget* list = m_lists[static_cast<std::size_t>(s)];
        // A tick in one list changes the others: each keeps its keyboard row and scroll
        // position, so that the next Down and Space go on from the size the user is at.
        const QString current = list->currentItem() ? list->currentItem()->text() : QString();
        const int scrolled = list->verticalScrollBar()->value();
        list->clear();
        const std::vector<std::string> sizes = m_model.Sizes(s);
        const std::vector<bool> ticks = m_model.Ticks(s);
        // Sizes and Ticks run in parallel: ticks[i] belongs to sizes[i].
        for (std::size_t i = 0; i < sizes.size(); ++i) {
            auto* item = new QListWidgetItem(ToQ(SiebturmEditorModel::EntryText(sizes[i])), list);
            item->setSelected(ticks[i]);
            // The entry is found again by its text, as its row may have moved when sizes were
            // added or removed. NoUpdate moves the keyboard row without changing a tick.
            if (item->text() == current)
                list->setCurrentItem(item, QItemSelectionModel::NoUpdate);
        }
        // Waits until the items are back, since a scroll bar limits the value to its current
        // range.
        list->verticalScrollBar()->setValue(scrolled);
    }
    m_filling = false;
    std::vector<std::string> selection;
    const std::string& text = m_model.Selection();
    // Empty fields are dropped: "16;;8" would give the picture 16 and 8, and an empty selection
    // gives it no sieve.
    for (int i = 0; i < CStringTool::GetFieldCount(text, ';'); ++i) {
        if (!CStringTool::GetField(text, ';', i).empty())
            selection.push_back(CStringTool::GetField(text, ';', i));
    }
    m_picture->SetSizes(selection);
}

void CSiebturmEditorDlg::OnListChanged(int set)
{
    if (m_filling)
        return;
    QListWidget* list = m_lists[static_cast<std::size_t>(set)];
    std::vector<bool> ticks;
    // Reads the whole list in row order, the order in which Fill laid out the sizes of this set.
    for (int i = 0; i < list->count(); ++i)
        ticks.push_back(list->item(i)->isSelected());
    m_model.SetTicks(set, ticks);
    Fill();
}

bool CSiebturmEditorDlg::eventFilter(QObject* watched, QEvent* event)
{
    // The list's own Space also searches for the next entry beginning with a blank, which
    // every size of up to two digits does: the keyboard row would jump on and tick that size.
    auto* list = qobject_cast<QListWidget*>(watched);
    if (list && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Space && key->modifiers() == Qt::NoModifier) {
            // setSelected leads through OnListChanged to Fill, which clears the list and deletes
            // this item; it must not be used afterwards.
            if (QListWidgetItem* item = list->currentItem())
                item->setSelected(!item->isSelected());
            // The key is swallowed even without a current entry, so the list's own search does not
            // see it.
            return true;
        }
    }
    return CqlDialog::eventFilter(watched, event);
}

void CSiebturmEditorDlg::OnEditIndividual()
{
    CIndiSiebEditorDlg dlg(m_model.SetText(SiebturmEditorModel::IndividualSet), this);
    if (dlg.DoModal() != IDOK)
        return;
    std::string error;
    if (!m_model.SetIndividualSieves(dlg.SieveList(), m_store, &error))
        ReportStoreError(error);
    // Runs after a failed store as well, so that the lists show what the model now holds.
    Fill();
}

void CSiebturmEditorDlg::OnOK()
{
    // Also runs when the name field is hidden; it then cleans the name that OnInitDialog put
    // there.
    m_name = SiebturmEditorModel::CleanName(FromQ(m_nameEdit->text()));
    m_nameEdit->setText(ToQ(m_name));
    m_sieves = m_model.Selection();
    CqlDialog::OnOK();
}
