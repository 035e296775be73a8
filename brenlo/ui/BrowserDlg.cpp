/*
 * Lists the statistics files of a folder and lets the user choose, delete or move them between the
 * data folder and the archive. One class serves both sides: m_dearchive swaps the listed folder
 * and the target, and the browser of the data folder opens a second, modal one for the archive.
 * Row i of the list widget stands for m_rows[i]; filling, sorting and removing change both
 * together, since a selected row leads to its path by that index. Files are moved and deleted at
 * once, so closing the dialog undoes nothing.
 */
#include "brenlo/ui/BrowserDlg.h"

#include "brenlo/BrenloTextIds.h"
#include "brenlo/ui/BrowserRowDelegate.h"
#include "common/Translate.h"
#include "common/ui/FocusChain.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/platform/ProfileFile.h"

#include <QGridLayout>
#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>

namespace {

// One direction for every column, kept for the program's run; the first click sorts down.
bool& Descending()
{
    static bool descending = false;
    return descending;
}

const char kLayout[] = "LayoutStatistikBrowser";

QString Q(const std::string& text)
{
    return QString::fromStdString(text);
}

} // namespace

CBrowserDlg::CBrowserDlg(const std::filesystem::path& dataFolder, const std::filesystem::path& archiveFolder,
                         bool dearchive, QWidget* parent, const std::filesystem::path& settingsFile)
    : QDialog(parent), m_dataFolder(dataFolder), m_archiveFolder(archiveFolder), m_dearchive(dearchive),
      m_settingsFile(settingsFile)
{
    // In the archive browser the two folders change places, so MoveSelected can serve both
    // directions without asking which one it is.
    m_listed = dearchive ? archiveFolder : dataFolder / "stat";
    m_target = dearchive ? dataFolder / "stat" : archiveFolder;
    setWindowTitle(Q(dearchive ? TranslatedText(kTextBrowserDearchive, "Statistiken Dearchivieren")
                               : TranslatedText(kTextBrowserTitle, "Statistik Auswahl")));
    m_list = new QTreeWidget(this);
    m_list->setRootIsDecorated(false);
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setItemDelegate(new BrowserRowDelegate(m_list));
    // The part of a selected row right of the last column in the colour of its cells.
    QPalette palette = m_list->palette();
    palette.setColor(QPalette::Highlight, BrowserRowDelegate::RowColor(true));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    palette.setColor(QPalette::Base, BrowserRowDelegate::RowColor(false));
    m_list->setPalette(palette);
    struct Column
    {
        int id;
        const char* german;
        int width;
    };
    // The first and last columns have no text id and get an empty heading. A width of 0 hides a
    // column unless the stored widths give it one.
    static const Column columns[StatBrowser::kColumns] = {{0, "", 0},
                                                          {7270, "Art", 50},
                                                          {7271, "Tag", 70},
                                                          {7272, "von - bis", 120},
                                                          {7273, "Material", 150},
                                                          {7274, "Materialart", 100},
                                                          {7275, "erstellt am", 90},
                                                          {7276, "Betreiber/Werk", 100},
                                                          {7277, "Kunde", 80},
                                                          {7278, "Prüfart", 50},
                                                          {7279, "Datei", 0},
                                                          {0, "", 0}};
    QStringList heads;
    for (const Column& c : columns)
        heads << (c.id ? Q(TranslatedText(c.id, c.german)) : QString());
    m_list->setHeaderLabels(heads);
    std::array<int, StatBrowser::kColumns> widths{};
    // Half as wide again as the table says, in whole numbers: 70 becomes 105, and 0 stays 0.
    for (int i = 0; i < StatBrowser::kColumns; ++i)
        widths[static_cast<std::size_t>(i)] = columns[i].width * 3 / 2;
    if (!m_settingsFile.empty())
        StatBrowser::ApplyWidths(ProfileFile::GetString(m_settingsFile, kLayout, "Spaltenbreiten", ""), widths);
    // A narrow column stays a strip that can be dragged open again; only a column that was
    // never given a width is left out.
    m_list->header()->setMinimumSectionSize(1);
    for (int i = 0; i < StatBrowser::kColumns; ++i) {
        m_list->setColumnWidth(i, widths[static_cast<std::size_t>(i)]);
        m_list->setColumnHidden(i, widths[static_cast<std::size_t>(i)] == 0);
    }
    // Without this the header would not report clicks, and SortBy would not run.
    m_list->header()->setSectionsClickable(true);
    connect(m_list->header(), &QHeaderView::sectionClicked, this, &CBrowserDlg::SortBy);
    connect(m_list, &QTreeWidget::itemDoubleClicked, this, [this] { OnOK(); });

    auto* open = new QPushButton(Q(TranslatedText(kTextBrowserOpen, "Statistik ö&ffnen")), this);
    auto* quit = new QPushButton(Q(TranslatedText(kTextBrowserQuit, "Be&enden")), this);
    auto* remove = new QPushButton(Q(TranslatedText(kTextBrowserDelete, "&Löschen")), this);
    auto* archive = new QPushButton(Q(TranslatedText(kTextBrowserArchive, "&Archivieren")), this);
    auto* back = new QPushButton(Q(TranslatedText(kTextBrowserRestore, "&Dearchivieren")), this);
    open->setDefault(true);
    open->setEnabled(!dearchive);
    archive->setEnabled(!dearchive);
    connect(open, &QPushButton::clicked, this, &CBrowserDlg::OnOK);
    connect(quit, &QPushButton::clicked, this, &QDialog::reject);
    connect(remove, &QPushButton::clicked, this, &CBrowserDlg::OnDelete);
    connect(archive, &QPushButton::clicked, this, &CBrowserDlg::MoveSelected);
    // One button, two tasks: in the archive browser it moves the selected files back, in the other
    // it opens the archive browser.
    connect(back, &QPushButton::clicked, this, [this] { m_dearchive ? MoveSelected() : OnDearchive(); });
    auto* grid = new QGridLayout(this);
    grid->addWidget(m_list, 0, 0, 1, 4);
    grid->addWidget(remove, 1, 0);
    grid->addWidget(open, 1, 3);
    grid->addWidget(archive, 2, 0);
    grid->addWidget(back, 2, 1);
    grid->addWidget(quit, 2, 3);
    // Column 2 holds no button and takes the spare width, which keeps the buttons at the left and
    // right edges.
    grid->setColumnStretch(2, 1);
    // Tab as laid out, from the first field.
    FocusChain::Order(this);
    FocusChain::FocusFirstField(this);
    resize(960, 520);
    if (!m_settingsFile.empty()) {
        // The archive browser opens over its parent and reads the same rectangle, so it is shifted
        // by 60: a stored corner at 100, 80 becomes 160, 140, and the size stays.
        const int shift = m_dearchive ? 60 : 0;
        const int left = ProfileFile::GetInt(m_settingsFile, kLayout, "rect_left", -999);
        const int top = ProfileFile::GetInt(m_settingsFile, kLayout, "rect_top", -999);
        const int right = ProfileFile::GetInt(m_settingsFile, kLayout, "rect_right", -999);
        const int bottom = ProfileFile::GetInt(m_settingsFile, kLayout, "rect_bottom", -999);
        // With no stored left edge the value is -999, the test fails and the size set by resize
        // stays.
        if (left >= 0 && right > left && bottom > top)
            setGeometry(left + shift, top + shift, right - left, bottom - top);
    }
    Fill();
}

CBrowserDlg::~CBrowserDlg()
{
    // Only the browser of the statistics folder keeps its layout.
    if (m_dearchive || m_settingsFile.empty())
        return;
    std::array<int, StatBrowser::kColumns> widths{};
    // A hidden column is written as 0, so that the next dialog hides it again.
    for (int i = 0; i < StatBrowser::kColumns; ++i)
        widths[static_cast<std::size_t>(i)] = m_list->isColumnHidden(i) ? 0 : m_list->columnWidth(i);
    // The right and bottom edges are written as start plus size, because QRect::right() is one
    // less: left 100 and width 960 give 1060, not 1059. The constructor subtracts again, so the
    // size survives the round trip.
    const QRect r = geometry();
    ProfileFile::WriteStrings(m_settingsFile,
                              {{kLayout, "Spaltenbreiten", StatBrowser::FormatWidths(widths)},
                               {kLayout, "rect_left", std::to_string(r.left())},
                               {kLayout, "rect_top", std::to_string(r.top())},
                               {kLayout, "rect_right", std::to_string(r.left() + r.width())},
                               {kLayout, "rect_bottom", std::to_string(r.top() + r.height())}});
}

void CBrowserDlg::Fill()
{
    // Reads the folder anew, so an earlier sort and the selection are gone afterwards.
    m_rows = StatBrowser::BrowseStatistics(m_listed);
    m_list->clear();
    for (const StatBrowser::Row& row : m_rows) {
        QStringList texts;
        for (const std::string& text : row.shown)
            texts << Q(text);
        m_list->addTopLevelItem(new QTreeWidgetItem(texts));
    }
}

void CBrowserDlg::SortBy(int column)
{
    // The direction turns with each click, whatever the column: after a descending sort by one
    // column, a click on another sorts ascending.
    Descending() = !Descending();
    // The rows are sorted first and the items rebuilt from them; sorting inside the widget would
    // break the match of row and index.
    StatBrowser::Sort(m_rows, column, Descending());
    m_list->clear();
    for (const StatBrowser::Row& row : m_rows) {
        QStringList texts;
        for (const std::string& text : row.shown)
            texts << Q(text);
        m_list->addTopLevelItem(new QTreeWidgetItem(texts));
    }
}

std::vector<int> CBrowserDlg::SelectedRows() const
{
    std::vector<int> rows;
    // Walking the list from the top gives ascending indices, which the move and delete loops
    // depend on when they run backwards.
    for (int i = 0; i < m_list->topLevelItemCount(); ++i)
        if (m_list->topLevelItem(i)->isSelected())
            rows.push_back(i);
    return rows;
}

void CBrowserDlg::OnOK()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        ShowMessage(TranslatedText(7280, "Es muss mindestens eine Statistik ausgewählt sein!"),
                    TranslatedText(7281, "Statistik"), MsgOk | MsgIconWarning);
        return;
    }
    m_chosen.clear();
    for (int r : rows)
        m_chosen.push_back(m_rows[static_cast<std::size_t>(r)].path);
    accept();
}

void CBrowserDlg::MoveSelected()
{
    const std::vector<int> rows = SelectedRows();
    std::error_code ec;
    std::filesystem::create_directories(m_target, ec);
    // From the last row up, so removals do not shift rows still to come. With 1 and 3 selected, 3
    // goes first and 1 stays valid; the other way round, the old 3 would have become 2.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        std::string message;
        if (!StatBrowser::MoveFile(m_rows[static_cast<std::size_t>(*it)].path, m_target, message)) {
            ShowMessage(message, "", MsgOk | MsgIconError);
            continue;
        }
        m_rows.erase(m_rows.begin() + *it);
        // takeTopLevelItem hands the item over to the caller, so it has to be deleted here.
        delete m_list->takeTopLevelItem(*it);
    }
}

void CBrowserDlg::OnDelete()
{
    const std::vector<int> rows = SelectedRows();
    if (rows.empty()) {
        ShowMessage(TranslatedText(7280, "Es muss mindestens eine Statistik ausgewählt sein!"),
                    TranslatedText(7286, "Statistik"), MsgOk | MsgIconWarning);
        return;
    }
    if (ShowMessage(TranslatedText(7287, "Sollen die markierten Statistiken wirklich gelöscht werden?"),
                    TranslatedText(7288, "Statistiken löschen"), MsgYesNoCancel | MsgIconQuestion)
        != MsgResult::Yes)
        return;
    // Backwards as in MoveSelected; a row goes only when its file was deleted, and after a failure
    // the others are still tried.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        std::string message;
        if (!StatBrowser::DeleteFile(m_rows[static_cast<std::size_t>(*it)].path, message)) {
            ShowMessage(message, "", MsgOk | MsgIconError);
            continue;
        }
        m_rows.erase(m_rows.begin() + *it);
        delete m_list->takeTopLevelItem(*it);
    }
}

void CBrowserDlg::OnDearchive()
{
    CBrowserDlg archive(m_dataFolder, m_archiveFolder, true, this, m_settingsFile);
    archive.exec();
    // Runs whatever exec() returned, because the archive browser moves files while it is open,
    // also when it is left with its quit button.
    Fill();
}
