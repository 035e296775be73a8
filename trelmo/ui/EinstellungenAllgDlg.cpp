/*
 * Edits a copy of the settings: folders, two switches, and the colour, width and pen style of each
 * line layout. OnInitDialog fills the controls from Settings and OnOK reads them back. Colours and
 * a browsed archive folder enter Settings at once, so the caller should take Settings over only
 * after OK. A new data folder goes another way: it is written to a pointer file, the dialog is
 * cancelled and the main window closed. Layout 1 has no controls, so every loop over the layouts
 * must skip it.
 */
#include "trelmo/ui/EinstellungenAllgDlg.h"

#include "common/OwnTextIds.h"
#include "common/Translate.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"
#include "trelmo/shell/DataFolderChoice.h"
#include "trelmo/shell/ShellHelpers.h"
#include "common/ui/HilfeDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Indexed by layout, 0 to 16. The entry at 1 is not shown and only keeps the later labels at their
// index. The "&" marks the letter that reaches the row's button.
const char* const kLayoutLabels[AppSettings::LayoutCount] = {
    "&Diagrammgitter:",
    "",
    "WBS &obere Grenzwertkurve:",
    "WBS &Untere Grenzwertkurve:",
    "Daten&kurve:",
    "&Sieblinie:",
    "&Werktypische Sieblinie:",
    "Grenzwerte def. &Mat. (Pfeile):",
    "Grenzwerte Ko&rngezelke:",
    "Grenzwerte &Gleisschotter:",
    "Sollwerte SD&V:",
    "Grenzw. Linie &1",
    "Grenzw. Linie &2",
    "Grenzw. Linie &3",
    "Grenzw. Linie &4",
    "Grenzw. Linie &5",
    "Grenzw. Linie &6",
};

// The labels carry ids of their own so that the language file can translate them.
constexpr int kDataFolderLabelId = 3000;
// The layout's index is added, giving 3010 to 3026. The other labels use 3000 to 3005, and the two
// ranges must stay apart.
constexpr int kLayoutLabelId = 3010;

QLabel* Label(const QString& text, int id, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    ControlIds::Set(label, id);
    return label;
}

QColor ToColor(COLORREF c)
{
    // A COLORREF keeps red in its lowest byte, the reverse of Qt's packed form, so the channels
    // are passed one by one.
    return QColor(ColorRed(c), ColorGreen(c), ColorBlue(c));
}

} // namespace

int CEinstellungenAllgDlg::WidthComboId(int layout)
{
    // The ids follow three patterns: 1021 for layout 0 and 1023 to 1027 for 2 to 6; then steps of
    // two, 1035 to 1041 for 7 to 10 and 1043 to 1053 for 11 to 16. Layout 1 and values out of
    // range give 0.
    if (layout == 0)
        return 1021;
    if (layout >= 2 && layout <= 6)
        return 1021 + layout;
    if (layout >= 7 && layout <= 10)
        return 1035 + 2 * (layout - 7);
    if (layout >= 11 && layout <= 16)
        return 1043 + 2 * (layout - 11);
    return 0;
}

int CEinstellungenAllgDlg::StyleComboId(int layout)
{
    // Up to layout 6 the styles have their own block, 1028 and 1030 to 1034. From 7 on each style
    // id follows its width id, which is why those go in steps of two: layout 7 has 1035 and 1036.
    if (layout == 0)
        return 1028;
    if (layout >= 2 && layout <= 6)
        return 1028 + layout;
    if (layout >= 7 && layout <= 16)
        return WidthComboId(layout) + 1;
    return 0;
}

CEinstellungenAllgDlg::CEinstellungenAllgDlg(const AppSettings& settings, QWidget* parent)
    : CqlDialog(kTemplateId, parent), Settings(settings), m_dataFolder(new QLineEdit(this)),
      m_archiveFolder(new QLineEdit(this)),
      m_logo(new QCheckBox(QStringLiteral("1. Seite mit Firmenlogo drucken:"), this)),
      m_noReminder(new QCheckBox(QStringLiteral("Erinnerung für Datensicherung verbergen:"), this))
{
    setWindowTitle(QStringLiteral("Allgemeine Einstellungen"));
    // Settings of the workstation, not of the records: editable in the view-only program too.
    SetAlwaysEditable(true);
    ControlIds::Set(m_dataFolder, kDataFolderId);
    // The data folder changes only through ChooseDataFolder, since a new one ends the program; the
    // archive folder may be typed in.
    m_dataFolder->setReadOnly(true);
    ControlIds::Set(m_archiveFolder, kArchiveFolderId);
    ControlIds::Set(m_logo, 1580);
    ControlIds::Set(m_noReminder, 1581);

    auto* folders = new QGridLayout;
    folders->addWidget(Label(QStringLiteral("Datenordner:"), kDataFolderLabelId, this), 0, 0);
    folders->addWidget(m_dataFolder, 0, 1);
    QPushButton* dataButton = MakeButton(1183, QStringLiteral("..."));
    folders->addWidget(dataButton, 0, 2);
    folders->addWidget(Label(QStringLiteral("Archivordner:"), kDataFolderLabelId + 1, this), 1, 0);
    folders->addWidget(m_archiveFolder, 1, 1);
    QPushButton* archiveButton = MakeButton(1182, QStringLiteral("..."));
    folders->addWidget(archiveButton, 1, 2);
    // The data folder's help: how to back it up.
    auto* backupHelp = new QPushButton(QStringLiteral("?"), this);
    backupHelp->setObjectName(QStringLiteral("backupHelp"));
    backupHelp->setFixedWidth(28);
    folders->addWidget(backupHelp, 0, 3);
    connect(backupHelp, &QPushButton::clicked, this, [this] {
        CHilfeDlg help(this);
        help.Topic = "backup";
        help.DoModal();
    });
    folders->addWidget(m_logo, 2, 1);
    folders->addWidget(m_noReminder, 3, 1);
    folders->setColumnStretch(1, 1);
    connect(dataButton, &QPushButton::clicked, this, &CEinstellungenAllgDlg::ChooseDataFolder);
    connect(archiveButton, &QPushButton::clicked, this, &CEinstellungenAllgDlg::ChooseArchiveFolder);

    auto* lines = new QGroupBox(QStringLiteral("Farb und Strichstärke"), this);
    ControlIds::Set(lines, kDataFolderLabelId + 2);
    auto* grid = new QGridLayout(lines);
    grid->addWidget(Label(QStringLiteral("Farbe"), kDataFolderLabelId + 3, lines), 0, 1, 1, 2);
    grid->addWidget(Label(QStringLiteral("Strichstärke"), kDataFolderLabelId + 4, lines), 0, 3);
    grid->addWidget(Label(QStringLiteral("Linienart"), kDataFolderLabelId + 5, lines), 0, 4);
    // Counted apart from i because layout 1 takes no row: layout 0 stands in row 1 and layout 2 in
    // row 2, with no gap between them.
    int gridRow = 1;
    for (int i = 0; i < AppSettings::LayoutCount; ++i) {
        if (i == 1)
            continue;
        const size_t k = static_cast<size_t>(i);
        QLabel* label = Label(QString::fromUtf8(kLayoutLabels[k]), kLayoutLabelId + i, lines);
        grid->addWidget(label, gridRow, 0);
        m_swatch[k] = new QLabel(lines);
        m_swatch[k]->setFixedSize(40, 16);
        // PaintSwatch shows the colour through the palette's window colour, which a label paints
        // only with this switched on.
        m_swatch[k]->setAutoFillBackground(true);
        m_swatch[k]->setFrameShape(QFrame::Box);
        ControlIds::Set(m_swatch[k], SwatchId(i));
        grid->addWidget(m_swatch[k], gridRow, 1);
        auto* change = new QPushButton(QStringLiteral("ändern"), lines);
        ControlIds::Set(change, ButtonId(i));
        // Every row's button says "ändern": the row's name carries the letter that reaches it.
        label->setBuddy(change);
        grid->addWidget(change, gridRow, 2);
        connect(change, &QPushButton::clicked, this, [this, i] { ChooseColour(i); });
        m_width[k] = new QComboBox(lines);
        ControlIds::Set(m_width[k], WidthComboId(i));
        grid->addWidget(m_width[k], gridRow, 3);
        m_style[k] = new QComboBox(lines);
        ControlIds::Set(m_style[k], StyleComboId(i));
        grid->addWidget(m_style[k], gridRow, 4);
        // Wider pens are drawn solid: the style is offered only for the thin one.
        connect(m_width[k], qOverload<int>(&QComboBox::currentIndexChanged), this,
                [this, k](int index) { m_style[k]->setEnabled(index == 0); });
        ++gridRow;
    }

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(folders);
    layout->addWidget(lines);
    layout->addLayout(MakeOkCancelRow());
}

CEinstellungenAllgDlg::~CEinstellungenAllgDlg() = default;

bool CEinstellungenAllgDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    m_dataFolder->setText(ToQ(Settings.DataFolder));
    m_archiveFolder->setText(ToQ(Settings.ArchiveFolder));
    m_logo->setChecked(Settings.PrintLogo != 0);
    m_noReminder->setChecked(Settings.NoDatasaveInfo != 0);
    for (int i = 0; i < AppSettings::LayoutCount; ++i) {
        if (i == 1)
            continue;
        const size_t k = static_cast<size_t>(i);
        // The factor counts from 1 and the value passed here from 0, so factor 1 is passed as 0.
        FillLineWidthCombo(m_width[k], Settings.LineWidthFactor[k] - 1);
        FillPenStyleCombo(m_style[k], Settings.LinePenStyle[k]);
        // The signal connected in the constructor comes only when the index changes, so the
        // starting state is set here.
        m_style[k]->setEnabled(m_width[k]->currentIndex() == 0);
        PaintSwatch(i);
    }
    return true;
}

void CEinstellungenAllgDlg::PaintSwatch(int layout)
{
    QLabel* swatch = m_swatch[static_cast<size_t>(layout)];
    QPalette palette = swatch->palette();
    palette.setColor(QPalette::Window, ToColor(Settings.LineColor[static_cast<size_t>(layout)]));
    swatch->setPalette(palette);
}

void CEinstellungenAllgDlg::ChooseColour(int layout)
{
    const size_t k = static_cast<size_t>(layout);
    // QColorDialog keeps its custom colours for the whole program run.
    const QColor chosen = QColorDialog::getColor(ToColor(Settings.LineColor[k]), this);
    // Cancelling the colour dialog returns an invalid colour, and the old one stays.
    if (!chosen.isValid())
        return;
    Settings.LineColor[k] = MakeColorref(chosen.red(), chosen.green(), chosen.blue());
    PaintSwatch(layout);
}

void CEinstellungenAllgDlg::ChooseArchiveFolder()
{
    const QString folder = QFileDialog::getExistingDirectory(this, QString(), m_archiveFolder->text());
    if (folder.isEmpty())
        return;
    // OnOK reads the edit again, so text typed after browsing replaces this folder.
    Settings.ArchiveFolder = FromQ(folder);
    m_archiveFolder->setText(folder);
}

void CEinstellungenAllgDlg::ChooseDataFolder()
{
    const QString filter = ToQ(TranslatedText(5410, "Qalo Datenbankdatei")) + QStringLiteral(" (data.db)");
    // The user picks the database file, not a folder; FolderOfChosenStore turns that choice into
    // the folder, and an empty result ends the change without a message.
    const QString chosen = QFileDialog::getOpenFileName(
        this, ToQ(TranslatedText(5411, "Bitte den Datenordner mit der Datei data.db auswählen")),
        ToQ(Settings.DataFolder), filter);
    if (chosen.isEmpty())
        return;
    const std::string folder = DataFolderChoice::FolderOfChosenStore(FromQ(chosen), Settings.DataFolder);
    if (folder.empty())
        return;
    if (ShowMessage(TranslatedText(5412, "Neuen Datenpfad einstellen und Programm beenden ?"), "qalo",
                    MsgYesNo | MsgIconQuestion)
        != MsgResult::Yes)
        return;
    std::filesystem::path programFolder;
    std::string error;
    // The file is written before anything is closed, so a failure leaves the dialog open with its
    // other edits intact. Settings.DataFolder is not touched here.
    if (!GetProgramFolder(programFolder) || !DataFolderChoice::WritePointerFile(programFolder, folder, &error)) {
        // The program stays open with the old folder; the user must know the change did not take.
        ShowMessage(TranslatedText(kTextDataFolderFileNotWritten, "Der neue Datenpfad kann nicht gespeichert werden:")
                        + "\n\n" + error,
                    "qalo", MsgOk | MsgIconError);
        return;
    }
    // The program ends (saving its records) and the next start uses the new folder.
    CqlDialog::OnCancel();
    // Queued, so that the main window closes from the event loop and not from inside this dialog's
    // button handler. The base OnCancel has already dropped the dialog's other edits.
    if (QWidget* main = parentWidget() ? parentWidget()->window() : nullptr)
        QMetaObject::invokeMethod(main, "close", Qt::QueuedConnection);
}

void CEinstellungenAllgDlg::OnOK()
{
    Settings.ArchiveFolder = FromQ(m_archiveFolder->text());
    Settings.PrintLogo = m_logo->isChecked() ? 1 : 0;
    Settings.NoDatasaveInfo = m_noReminder->isChecked() ? 1 : 0;
    for (int i = 0; i < AppSettings::LayoutCount; ++i) {
        if (i == 1)
            continue;
        const size_t k = static_cast<size_t>(i);
        // The values come from the entries' data, not their positions. The style is stored even
        // while its box is disabled, so it is kept for when the line is made thin again.
        Settings.LineWidthFactor[k] = m_width[k]->currentData().toInt();
        Settings.LinePenStyle[k] = m_style[k]->currentData().toInt();
    }
    // Called last, so that Settings is complete when the dialog ends.
    CqlDialog::OnOK();
}
