/*
 * Offers four picture buttons and ends with the index of the one clicked. The constructor numbers
 * the buttons from kFirstButtonId; OnInitDialog finds them again by those ids to add the pictures,
 * and a click runs Choose, which stores the index before closing.
 */
#include "common/ui/StatusSortierungDlg.h"

#include "common/ui/ResourcePictures.h"

#include <QPushButton>
#include <QVBoxLayout>

CStatusSortierungDlg::CStatusSortierungDlg(QWidget* parent) : CqlDialog(kTemplateId, parent)
{
    setWindowTitle(QStringLiteral("Sortierung nach Status"));
    auto* layout = new QVBoxLayout(this);
    for (int i = 0; i < 4; ++i) {
        QPushButton* button = MakeButton(kFirstButtonId + i, QString());
        // Otherwise Enter could press a picture button and so choose a sort.
        button->setAutoDefault(false);
        connect(button, &QPushButton::clicked, this, [this, i] { Choose(i); });
        layout->addWidget(button);
    }
    layout->addLayout(MakeOkCancelRow());
}

CStatusSortierungDlg::~CStatusSortierungDlg() = default;

bool CStatusSortierungDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    for (int i = 0; i < 4; ++i)
        if (auto* button = qobject_cast<QPushButton*>(GetDlgItem(kFirstButtonId + i))) {
            const QPixmap picture = ResourcePictures::Bitmap(kFirstBitmapId + i);
            button->setIcon(QIcon(picture));
            // Without this the icon is scaled down to the style's default size.
            button->setIconSize(picture.size());
        }
    return true;
}

void CStatusSortierungDlg::Choose(int sort)
{
    // Closes as OK does, even while OK itself is disabled in view-only mode: choosing a sort
    // changes no data.
    m_sort = sort;
    EndDialog(IDOK);
}
