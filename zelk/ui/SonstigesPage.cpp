/*
 * Edits the mix's texts, print options and target tower, writing straight into the session's mix.
 * Refresh() copies the mix into the widgets, and the Store methods copy back one group at a time.
 * They run when a text edit loses the focus, when a check box toggles, and from Commit() for texts
 * that still differ from the mix. m_refreshing keeps the check boxes from taking Refresh() for
 * user input. The tower goes to the session by its own path, and TowerChanged() lets the owner
 * recompute.
 */
#include "zelk/ui/SonstigesPage.h"

#include "common/StoredText.h"
#include "common/Translate.h"
#include "common/kurve/ui/SiebturmAuswahlDlg.h"
#include "common/ui/ControlIds.h"
#include "common/ui/TextInputGuard.h"
#include "zelk/MixProgramWords.h"
#include "zelk/MixRemark.h"
#include "zelk/ZelkPageTextIds.h"
#include "zelk/ZelkSession.h"
#include "zelk/ZelkTextIds.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QString Text(int id, const char* german)
{
    return QString::fromStdString(TranslatedText(id, german));
}

QLabel* Label(int id, const char* german)
{
    auto* label = new QLabel(Text(id, german));
    ControlIds::Set(label, id);
    return label;
}

} // namespace

CSonstigesPage::CSonstigesPage(CZelkSession& session, std::filesystem::path dataFolder, QWidget* parent)
    : QWidget(parent), m_session(session), m_dataFolder(std::move(dataFolder))
{
    // Writes the tower only on OK; on Cancel the caller's string stays as it was.
    ChooseTower = [this](std::string& tower) {
        CSiebturmAuswahlDlg dialog(m_dataFolder, this);
        if (dialog.DoModal() != IDOK)
            return false;
        tower = dialog.Result();
        return true;
    };

    auto* grid = new QGridLayout(this);
    m_designation = new QLineEdit;
    ControlIds::Set(m_designation, 1018);
    m_remark = new QPlainTextEdit;
    m_remark->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Tab moves on to the next field instead of entering a tab character, and leaving the field is
    // what stores the remark.
    m_remark->setTabChangesFocus(true);
    const int lineHeight = m_remark->fontMetrics().lineSpacing();
    // Room for three lines plus frame and margin: with a line spacing of 16 and a frame width of 1
    // that is 48 + 2 + 10 = 60 pixels.
    m_remark->setFixedHeight(3 * lineHeight + 2 * m_remark->frameWidth() + 10);
    ControlIds::Set(m_remark, 1019);
    // The limits and the break mark come from CMixRemark, which also converts the text in
    // StoreRemark, so typing and storing go by the same constants.
    TextInputRule remarkRule;
    remarkRule.MaxLength = static_cast<int>(CMixRemark::kMaxLineChars);
    remarkRule.MaxLines = static_cast<int>(CMixRemark::kMaxLines);
    remarkRule.BreakMark = QString::fromLatin1(CMixRemark::kBreak);
    TextInputGuard::SetRule(m_remark, remarkRule);
    m_tower = new QLineEdit;
    m_tower->setReadOnly(true);
    ControlIds::Set(m_tower, 1016);
    m_change = new QPushButton(Text(kTextChangeTower, "Ä&ndern"));
    ControlIds::Set(m_change, 1001);
    m_headerLeft = new QLineEdit;
    ControlIds::Set(m_headerLeft, 1021);
    m_headerRight = new QLineEdit;
    ControlIds::Set(m_headerRight, 1013);

    grid->addWidget(Label(3000, "Bezeichnung der Zelkung:"), 0, 0);
    grid->addWidget(m_designation, 0, 1, 1, 2);
    grid->addWidget(Label(3001, "Bemerkung (erscheint im Ausdruck):"), 1, 0, Qt::AlignTop);
    grid->addWidget(m_remark, 1, 1, 1, 2);
    grid->addWidget(Label(3002, "Siebe des Siebturms:"), 2, 0);
    grid->addWidget(m_tower, 2, 1);
    grid->addWidget(m_change, 2, 2);
    grid->addWidget(Label(3003, "Kopftext im Druck, links:"), 3, 0);
    grid->addWidget(m_headerLeft, 3, 1, 1, 2);
    auto* right = new QVBoxLayout;
    right->addWidget(Label(3004, "Kopftext im Druck, rechts:"));
    right->addWidget(Label(3005, "(nur, wenn Firmenlogo nicht gedruckt wird)"));
    grid->addLayout(right, 4, 0);
    grid->addWidget(m_headerRight, 4, 1, 1, 2, Qt::AlignTop);

    // Ids, captions and the option arrays in Refresh and StoreOptions belong together by position.
    // An option moved in one must move in all of them.
    const int ids[4] = {1017, 1026, 1028, 1580};
    const QString captions[4] = {Text(kTextPrintAllCurves, "Kornsummenlinie der einzelnen Materialien drucken"),
                                 Text(kTextPrintTable, "Materialtabelle drucken"),
                                 Text(kTextPrintPath, "Dateipfad drucken"), Text(kTextPrintLogo, "Firmenlogo drucken")};
    for (int i = 0; i < 4; ++i) {
        m_options[i] = new QCheckBox(captions[i]);
        ControlIds::Set(m_options[i], ids[i]);
        grid->addWidget(m_options[i], 5 + i, 1, 1, 2);
        connect(m_options[i], &QCheckBox::toggled, this, [this]() { StoreOptions(); });
    }
    grid->setColumnStretch(1, 1);
    // The options fill rows 5 to 8; the empty row 9 takes the spare height and keeps the fields
    // together at the top.
    grid->setRowStretch(9, 1);

    // Only these four are watched. The read-only tower edit must stay out, since eventFilter takes
    // any widget other than designation and remark for a header.
    for (QWidget* edit : {static_cast<QWidget*>(m_designation), static_cast<QWidget*>(m_remark),
                          static_cast<QWidget*>(m_headerLeft), static_cast<QWidget*>(m_headerRight)})
        edit->installEventFilter(this);
    connect(m_change, &QPushButton::clicked, this, &CSonstigesPage::OnChangeTower);
    Refresh();
}

// Overwrites all edits with the mix's values, so text typed but not yet stored is lost; call
// Commit() first where it matters.
void CSonstigesPage::Refresh()
{
    // setChecked emits toggled when the state changes. Without the flag, checking box 0 would run
    // StoreOptions, which would write the still unchecked box 1 as "0" over a "1" in the mix
    // before the loop reads it.
    m_refreshing = true;
    const CMixFile& mix = m_session.Mix();
    m_designation->setText(QString::fromStdString(CMixProgramWords::Shown(mix.designation, kTextUnnamedMix)));
    m_remark->setPlainText(QString::fromStdString(CMixRemark::ForEdit(mix.remark)));
    m_tower->setText(QString::fromStdString(m_session.TowerDisplay()));
    m_headerLeft->setText(QString::fromStdString(CMixProgramWords::Shown(mix.headerLeft, kTextMixHeading)));
    m_headerRight->setText(QString::fromStdString(mix.headerRight));
    const std::string* options[4] = {&mix.printAllCurves, &mix.printMaterialTable, &mix.printFilePath, &mix.printLogo};
    // Only "1" counts as set; an empty or other value shows as unchecked.
    for (int i = 0; i < 4; ++i)
        m_options[i]->setChecked(*options[i] == "1");
    m_refreshing = false;
}

// Stores the text of the edit being left. A focus loss also comes when the window is deactivated,
// so one text may be stored several times. The event is passed on, so the edit still handles it
// itself.
bool CSonstigesPage::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        m_session.SetModified();
    } else if (event->type() == QEvent::FocusOut) {
        if (watched == m_designation)
            StoreDesignation();
        else if (watched == m_remark)
            StoreRemark();
        else
            StoreHeaders();
    }
    return QWidget::eventFilter(watched, event);
}

void CSonstigesPage::StoreDesignation()
{
    m_session.Mix().designation = CMixProgramWords::Stored(m_designation->text().toStdString(), kTextUnnamedMix);
    m_session.SetModified();
    emit DesignationChanged();
}

void CSonstigesPage::StoreHeaders()
{
    m_session.Mix().headerLeft = CMixProgramWords::Stored(m_headerLeft->text().toStdString(), kTextMixHeading);
    m_session.Mix().headerRight = m_headerRight->text().toStdString();
    m_session.SetModified();
}

// Stores the remark and shows it in its normalised form. The edit is rewritten only if the text
// differs, as setPlainText resets the cursor and the undo history.
void CSonstigesPage::StoreRemark()
{
    const std::string typed = m_remark->toPlainText().toStdString();
    const QString shown = QString::fromStdString(CMixRemark::Normalised(typed));
    if (m_remark->toPlainText() != shown)
        m_remark->setPlainText(shown);
    m_session.Mix().remark = CMixRemark::ForFile(typed);
    m_session.SetModified();
}

// Writes all four options whichever box was toggled, so the boxes must match the mix beforehand.
void CSonstigesPage::StoreOptions()
{
    if (m_refreshing)
        return;
    CMixFile& mix = m_session.Mix();
    std::string* options[4] = {&mix.printAllCurves, &mix.printMaterialTable, &mix.printFilePath, &mix.printLogo};
    for (int i = 0; i < 4; ++i)
        *options[i] = m_options[i]->isChecked() ? "1" : "0";
    m_session.SetModified();
}

// Calls a Store method only where the text differs, because each of them marks the mix as
// modified.
void CSonstigesPage::Commit()
{
    // Compared as shown: a program word shown in the window's language is no change.
    const CMixFile& mix = m_session.Mix();
    if (m_designation->text().toStdString() != CMixProgramWords::Shown(mix.designation, kTextUnnamedMix))
        StoreDesignation();
    if (m_headerLeft->text().toStdString() != CMixProgramWords::Shown(mix.headerLeft, kTextMixHeading)
        || m_headerRight->text().toStdString() != mix.headerRight)
        StoreHeaders();
    const std::string typed = m_remark->toPlainText().toStdString();
    // The mix's remark makes the same trip through ForEdit and ForFile as the text in the edit, so
    // a difference that comes from the conversion alone does not count as a change.
    if (CMixRemark::ForFile(typed) != CMixRemark::ForFile(CMixRemark::ForEdit(mix.remark)))
        StoreRemark();
}

// A cancelled choice changes nothing and emits nothing. After OK the edit shows the session's
// display form, not the string chosen.
void CSonstigesPage::OnChangeTower()
{
    std::string tower;
    if (!ChooseTower(tower))
        return;
    // A tower is a setting of the workstation, not of the file: the mix stays unmodified.
    m_session.SetTower(tower);
    m_tower->setText(QString::fromStdString(m_session.TowerDisplay()));
    emit TowerChanged();
}
