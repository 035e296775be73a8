/*
 * Installs itself as message handler for its lifetime, so that messages raised during the work
 * pass through it. Scopes must end in reverse order of their start, since each puts back the
 * handler it found.
 */
#include "trelmo/ui/PleaseWaitScope.h"

#include "trelmo/ui/QaloWinApp.h"

PleaseWaitScope::PleaseWaitScope(ShowFunction show) : m_show(std::move(show))
{
    if (!m_show) {
        m_show = [](bool visible) {
            if (CQaloWinApp* app = CQaloWinApp::Instance())
                app->ShowPleaseWait(visible);
        };
    }
    m_previous = IMessageBoxHandler::Installed();
    IMessageBoxHandler::Install(this);
    m_show(true);
}

PleaseWaitScope::~PleaseWaitScope()
{
    m_show(false);
    IMessageBoxHandler::Install(m_previous);
}

MsgResult PleaseWaitScope::ShowMessage(const std::string& text, const std::string& caption, unsigned flags)
{
    m_show(false);
    IMessageBoxHandler::Install(m_previous);
    // With the earlier handler back, this call cannot end up here again.
    const MsgResult answer = ::ShowMessage(text, caption, flags);
    IMessageBoxHandler::Install(this);
    m_show(true);
    return answer;
}
