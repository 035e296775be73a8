/*
 * Shows a help file in a read-only browser: the file is found by topic and language, converted
 * from RTF to HTML and set as the browser's content. The constructor only builds the controls;
 * loading and placement wait for OnInitDialog, because both depend on Topic, which the caller sets
 * in between.
 */
#include "common/ui/HilfeDlg.h"
#include "common/Translate.h"
#include "common/MendTextIds.h"
#include "common/LanguageGlobals.h"

#include "common/RtfToHtml.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"
#include "common/platform/SystemInfo.h"
#include "common/ui/ControlIds.h"
#include "common/ui/DialogTools.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTextBrowser>
#include <QVBoxLayout>

CHilfeDlg::CHilfeDlg(QWidget* parent) : CqlDialog(kTemplateId, parent), m_text(new QTextBrowser(this))
{
    setWindowTitle(QStringLiteral("Tipps und Tricks"));
    SetAlwaysEditable(true);
    ControlIds::Set(m_text, kTextId);
    // A click on a link must not make the browser navigate away from the help text.
    m_text->setOpenLinks(false);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_text, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(MakeButton(IDOK, ToQ(TranslatedText(kTextCloseButton, "Schließen"))));
    layout->addLayout(buttons);
    resize(620, 520);
}

CHilfeDlg::~CHilfeDlg() = default;

std::filesystem::path CHilfeDlg::HelpFile(const std::filesystem::path& programFolder, const std::string& topic)
{
    // "<topic>-<code>.rtf" in the user's language; the German "<topic>.rtf" when there is none.
    const LanguageGlobals& language = Language();
    if (!language.IsGerman()) {
        std::filesystem::path translated = programFolder / "hlp" / (topic + "-" + language.LanguageCode + ".rtf");
        // With the error code a failed lookup counts as "not there" instead of throwing, and the
        // German file is used.
        std::error_code error;
        if (std::filesystem::is_regular_file(translated, error))
            return translated;
    }
    return programFolder / "hlp" / (topic + ".rtf");
}

bool CHilfeDlg::OnInitDialog()
{
    CqlDialog::OnInitDialog();
    LoadHelpFile();
    // Topic is part of the name, so each topic restores its own placement.
    m_resize.Attach(this, "Hlp" + Topic);
    return true;
}

bool CHilfeDlg::LoadHelpFile()
{
    // Cleared first, so a failed reload does not leave the previous topic's text standing.
    m_text->clear();
    std::filesystem::path folder;
    std::string bytes;
    if (!SystemInfo::ProgramFolder(folder) || !FileIo::ReadAll(HelpFile(folder, Topic), bytes))
        return false;
    // The file's bytes are taken as code page 1252 and made UTF-8 before the RTF is converted.
    m_text->setHtml(ToQ(RtfToHtml(Cp1252::ToUtf8(bytes))));
    return true;
}

void CHilfeDlg::done(int result)
{
    // Read before the base class handles the result, while the window still has the geometry the
    // user gave it.
    m_resize.SavePlacement(this);
    CqlDialog::done(result);
}
