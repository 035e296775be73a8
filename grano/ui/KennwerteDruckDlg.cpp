/*
 * Shows the printable values as rows to tick and turns the ticks into a key text. The constructor
 * ticks the rows whose keys are in the given text; OnOK reads the ticks back by position and
 * replaces m_keys. Until then, and after a cancel, Keys() returns the text passed in.
 */
#include "grano/ui/KennwerteDruckDlg.h"
#include "common/ui/DialogTools.h"
#include "common/StoredText.h"

#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/ControlIds.h"
#include "grano/PrintKeyChoice.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

CKennwerteDruckDlg::CKennwerteDruckDlg(const std::string& keys, bool hasURequirement, QWidget* parent)
    : CqlDialog(kTemplateId, parent), m_keys(keys), m_hasURequirement(hasURequirement)
{
    setWindowTitle(QStringLiteral("Druckoptionen"));
    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(QStringLiteral("Bitte die Kennwerte auswählen, die gedruckt werden sollen"), this);
    ControlIds::Set(prompt, IdPrompt);
    layout->addWidget(prompt);

    m_list = new QListWidget(this);
    ControlIds::Set(m_list, IdList);
    m_list->setToolTip(QString::fromStdString(TranslatedText(7221, "Kennwert")));
    for (const auto& row : PrintKeyChoice::Rows()) {
        // The soil group and the grading number have names in words; the others are symbols.
        std::string shown = row.shown;
        // Only the label is exchanged; the tick below still goes by row.key, so the wording has no
        // influence on the choice.
        if (shown == kTextSoilGroup.german)
            shown = kTextSoilGroup.Word();
        else if (shown == kTextGradingNumber.german)
            shown = kTextGradingNumber.Word();
        auto* item = new QListWidgetItem(ToQ(shown), m_list);
        // Without ItemIsEditable the label cannot be changed, only the tick.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsUserCheckable);
        item->setCheckState(PrintKeyChoice::IsChosen(m_keys, row.key) ? Qt::Checked : Qt::Unchecked);
    }
    m_list->setMinimumSize(220, 300);
    layout->addWidget(m_list);

    m_remember = new QCheckBox(QStringLiteral("als Voreinstellung für neue Prüfnummern merken"), this);
    ControlIds::Set(m_remember, IdRemember);
    layout->addWidget(m_remember);
    layout->addLayout(MakeOkCancelRow());
}

bool CKennwerteDruckDlg::Remember() const
{
    return m_remember->isChecked();
}

void CKennwerteDruckDlg::OnOK()
{
    // BuildKeys gets bare ticks without keys, so the list has to keep the order of
    // PrintKeyChoice::Rows(); sorting it would assign ticks to the wrong values.
    std::vector<bool> ticked;
    for (int i = 0; i < m_list->count(); ++i)
        ticked.push_back(m_list->item(i)->checkState() == Qt::Checked);
    // Tells whether BuildKeys put in the U value although its row was not ticked; the user then
    // hears of it before the dialog closes.
    bool uAdded = false;
    m_keys = PrintKeyChoice::BuildKeys(ticked, m_hasURequirement, uAdded);
    if (uAdded) {
        ShowMessage(TranslatedText(7220, "Da es eine Anforderung für den U-Wert gibt, wird er auch gedruckt."),
                    windowTitle().toStdString(), MsgOk | MsgIconWarning);
    }
    CqlDialog::OnOK();
}
