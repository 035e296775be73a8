/*
 * Passes requests for a file, folder or colour to the one handler installed for the whole process.
 */
#include "common/platform/FileDialogHandler.h"

#include <atomic>

namespace {

// Only the pointer is atomic: a handler must stay alive until calls already running on it have
// returned.
std::atomic<IFileDialogHandler*> g_handler{nullptr};

} // namespace

void IFileDialogHandler::Install(IFileDialogHandler* handler)
{
    g_handler.store(handler);
}

IFileDialogHandler* IFileDialogHandler::Installed()
{
    return g_handler.load();
}

bool AskOpenFile(const FileDialogRequest& request, std::string& path)
{
    // Loaded once, so the null test and the call see the same handler even if Install runs in
    // between.
    IFileDialogHandler* handler = g_handler.load();
    return handler != nullptr && handler->OpenFile(request, path);
}

bool AskSaveFile(const FileDialogRequest& request, std::string& path)
{
    IFileDialogHandler* handler = g_handler.load();
    return handler != nullptr && handler->SaveFile(request, path);
}

bool AskFolder(const std::string& title, std::string& folder)
{
    IFileDialogHandler* handler = g_handler.load();
    return handler != nullptr && handler->ChooseFolder(title, folder);
}

bool AskColor(COLORREF& color)
{
    IFileDialogHandler* handler = g_handler.load();
    return handler != nullptr && handler->ChooseColor(color);
}
