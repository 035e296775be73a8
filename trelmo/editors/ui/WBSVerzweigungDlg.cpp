/*
 * Offers two tests as buttons and hands the pick back in Choice. Each of the two stores its number
 * and ends the dialog with IDOK, while the cancel button is given no handler here and so leaves
 * Choice alone.
 */
#include "trelmo/editors/ui/WBSVerzweigungDlg.h"

#include "common/ui/ControlIds.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

CWBSVerzweigungDlg::CWBSVerzweigungDlg(QWidget* parent) : CqlDialog(kTemplateId, parent)
{
    setWindowTitle(QStringLiteral("Wasserbausteine"));
    auto* question = new QLabel(QStringLiteral("Geprüft werden soll auf ..."), this);
    ControlIds::Set(question, IdQuestion);
    auto* buttons = new QHBoxLayout;
    const struct
    {
        int id;
        const char* text;
        int choice;
    } choices[] = {{IdSize, "&Größenverteilung", 1}, {IdMass, "&Massenverteilung", 2}};
    for (const auto& c : choices) {
        QPushButton* button = MakeButton(c.id, QString::fromUtf8(c.text));
        // Copied by value because the click comes after the constructor has returned, when the
        // local array is gone.
        const int choice = c.choice;
        connect(button, &QPushButton::clicked, this, [this, choice] {
            Choice = choice;
            EndDialog(IDOK);
        });
        buttons->addWidget(button);
    }
    buttons->addWidget(MakeButton(IDCANCEL, QStringLiteral("Abbrechen")));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addLayout(buttons);
}
