/*
 * Asks for the designation of a mix and reports the choice as the dialog's result. The stored text
 * is turned into the shown one when the edit is filled, and Designation turns the edited text
 * back, both with the same text id. The caller runs the dialog first, then reads Designation.
 */
#include "zelk/ui/NeuesGezelkDlg.h"

#include "common/StoredText.h"
#include "common/Translate.h"
#include "common/ui/FocusChain.h"
#include "zelk/MixProgramWords.h"
#include "zelk/ZelkTextIds.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

CNeuesGezelkDlg::CNeuesGezelkDlg(const QString& designation, bool offerDontSave, QWidget* parent) : QDialog(parent)
{
    setWindowTitle(QString::fromStdString(TranslatedText(kTextNewMixCaption, "Neues Gezelk speichern")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QString::fromStdString(TranslatedText(kTextDesignation, "Bezeichnung:"))));
    m_edit = new QLineEdit(QString::fromStdString(CMixProgramWords::Shown(designation.toStdString(), kTextUnnamedMix)));
    m_edit->setMinimumWidth(320);
    layout->addWidget(m_edit);
    auto* buttons = new QDialogButtonBox;
    auto* save =
        buttons->addButton(QString::fromStdString(TranslatedText(7128, "Speichern")), QDialogButtonBox::AcceptRole);
    if (offerDontSave) {
        auto* dontSave = buttons->addButton(QString::fromStdString(TranslatedText(kTextDontSave, "N&icht speichern")),
                                            QDialogButtonBox::DestructiveRole);
        // A button with the destructive role triggers neither accepted nor rejected, so it ends
        // the dialog itself. Its result 7 differs from Accepted (1) and Rejected (0).
        connect(dontSave, &QPushButton::clicked, this, [this]() { done(kDontSave); });
    }
    buttons->addButton(QString::fromStdString(TranslatedText(kTextCancel, "&Abbrechen")), QDialogButtonBox::RejectRole);
    // Enter saves.
    save->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    // Tab as laid out, from the first field.
    FocusChain::Order(this);
    FocusChain::FocusFirstField(this);
}

QString CNeuesGezelkDlg::Designation() const
{
    // Reads the edit as it stands, whichever button ended the dialog.
    return QString::fromStdString(CMixProgramWords::Stored(m_edit->text().toStdString(), kTextUnnamedMix));
}
