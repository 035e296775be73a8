/*
 * Joins the Qt application, the core application base and the UiContext that the dialogs query
 * into one object. The constructor installs it as the current context together with the
 * application-wide input helpers; Run then drives InitInstance, the event loop and ExitInstance.
 * Profile and permission queries arriving through UiContext are passed on to the core base.
 */
#include "common/ui/QaloQtApp.h"

#include "common/LanguageGlobals.h"
#include "common/ui/QtFileDialogHandler.h"
#include "common/ui/QtTranslations.h"
#include "common/ui/QtMessageBoxHandler.h"
#include "common/ui/ReadOnlyLook.h"
#include "common/ui/ContextMenuKey.h"
#include "common/ui/MnemonicLetters.h"
#include "common/ui/TextInputGuard.h"
#include "common/ui/VersionInfoReader.h"

CQaloQtApp::CQaloQtApp(int& argc, char** argv) : QApplication(argc, argv)
{
    setOrganizationName(QString::fromUtf8(MakerName));
    setApplicationVersion(QString::fromStdString(VersionInfoReader::OwnFileVersion()));
    UiContext::Install(this);
    ReadOnlyLook::Install();
    TextInputGuard::Install();
    ContextMenuKey::Install();
    MnemonicLetters::Install();
}

CQaloQtApp::~CQaloQtApp()
{
    // The handlers put back what was installed before them, in reverse order.
    m_fileDialogs.reset();
    m_messageBoxes.reset();
    // Withdraws the context only if it is still this object, so one installed later stays in
    // place.
    if (&UiContext::Current() == this)
        UiContext::Install(nullptr);
}

CQaloQtApp* CQaloQtApp::Instance()
{
    return qobject_cast<CQaloQtApp*>(QCoreApplication::instance());
}

bool CQaloQtApp::InitAppBase()
{
    // The core's messages and choosers appear as Qt dialogs from here on, the data-folder
    // message of the start-up included.
    if (!m_messageBoxes)
        m_messageBoxes = std::make_unique<QtMessageBoxHandler>();
    if (!m_fileDialogs)
        m_fileDialogs = std::make_unique<QtFileDialogHandler>();
    // Qt's dialogs speak German until the settings name another language.
    QtTranslations::Apply(Language().LanguageCode);
    // The call is qualified to reach the core's start-up rather than this method again. The
    // language is applied once more afterwards, because the settings read there may have changed
    // it.
    const bool ok = CQaloApp::InitAppBase();
    QtTranslations::Apply(Language().LanguageCode);
    return ok;
}

bool CQaloQtApp::InitInstance()
{
    return InitAppBase();
}

int CQaloQtApp::ExitInstance()
{
    return 0;
}

// ExitInstance also runs after a failed InitInstance, so an override must cope with a start-up
// that stopped halfway.
int CQaloQtApp::Run()
{
    if (!InitInstance()) {
        ExitInstance();
        return 1;
    }
    const int loop = exec();
    const int exitCode = ExitInstance();
    // A non-zero code from ExitInstance wins over the loop's: 0 and 3 give 3, while 2 and 3 give
    // 2.
    return exitCode != 0 ? exitCode : loop;
}

bool CQaloQtApp::TestPartEditable() const
{
    return Permission.TestPartEditable;
}

bool CQaloQtApp::EditGranted() const
{
    return Permission.EditGranted;
}

std::string CQaloQtApp::GetProfileString(const std::string& section, const std::string& key,
                                         const std::string& defaultValue)
{
    // Without the qualifier this would call the override itself and recurse without end; the same
    // holds for the three methods below.
    return CQaloApp::GetProfileString(section, key, defaultValue);
}

int CQaloQtApp::GetProfileInt(const std::string& section, const std::string& key, int defaultValue)
{
    return CQaloApp::GetProfileInt(section, key, defaultValue);
}

bool CQaloQtApp::WriteProfileString(const std::string& section, const std::string& key, const std::string& value)
{
    return CQaloApp::WriteProfileString(section, key, value);
}

bool CQaloQtApp::WriteProfileInt(const std::string& section, const std::string& key, int value)
{
    return CQaloApp::WriteProfileInt(section, key, value);
}
