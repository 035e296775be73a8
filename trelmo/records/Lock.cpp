#include "trelmo/records/Lock.h"

#include "common/OwnTextIds.h"
#include "common/QaloApp.h"
#include "common/StringTool.h"
#include "common/ProgramWordTextIds.h"
#include "common/Translate.h"
#include "common/WriteFailureReason.h"
#include "common/platform/AtomicFile.h"
#include "common/platform/Cp1252.h"
#include "common/platform/ErrorText.h"
#include "common/platform/FileIo.h"
#include "common/platform/FileOps.h"
#include "common/platform/MessageBoxHandler.h"
#include "common/platform/SystemInfo.h"

#include <cerrno>
#include <ctime>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kLockFileName = "lock.lck";
// Rounds of "exists / just vanished / replaced meanwhile" before giving up.
constexpr int kAttempts = 20;

std::string NowText()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[128];
    const size_t n = std::strftime(buffer, sizeof buffer, "%x %X", &local);
    return std::string(buffer, n);
}

// A text as it reads back from the cp1252 file, so that our own identity compares equal to
// the one we wrote even when a name holds characters the code page lacks.
std::string AsStored(const std::string& text)
{
    return Cp1252::ToUtf8(Cp1252::FromUtf8(text));
}

std::string FirstLine(const std::string& bytes)
{
    const std::vector<std::string> lines = FileIo::SplitLines(bytes);
    return lines.empty() ? std::string() : lines.front();
}

bool SameFile(int fd, const std::string& path)
{
    struct stat open
    {
    };
    struct stat named
    {
    };
    return ::fstat(fd, &open) == 0 && ::stat(path.c_str(), &named) == 0 && open.st_dev == named.st_dev
        && open.st_ino == named.st_ino;
}

bool SameHolder(const LockHolder& a, const LockHolder& b)
{
    // Exact, case-sensitive: another path to the same program is another holder.
    return a.computer == b.computer && a.user == b.user && a.programPath == b.programPath;
}

} // namespace

CLock::CLock() : m_ops(&FileOps::System()) { }

CLock::~CLock()
{
    Unlock();
}

void CLock::SetIdentity(const std::string& computer, const std::string& user, const std::string& programPath)
{
    m_hasIdentity = true;
    m_identity.computer = computer;
    m_identity.user = user;
    m_identity.programPath = programPath;
}

std::string CLock::FormatLine(const LockHolder& holder)
{
    return "[" + holder.computer + "][" + holder.user + "][" + holder.startTime + "][" + holder.programPath + "]";
}

LockHolder CLock::ParseLine(const std::string& line)
{
    LockHolder holder;
    holder.computer = CStringTool::GetDelimitedField(line, "[", "]", 0);
    holder.user = CStringTool::GetDelimitedField(line, "[", "]", 1);
    holder.startTime = CStringTool::GetDelimitedField(line, "[", "]", 2);
    holder.programPath = CStringTool::GetDelimitedField(line, "[", "]", 3);
    return holder;
}

bool CLock::Lock()
{
    const CQaloApp* app = CQaloApp::Instance();
    if (!app || app->Settings.DataFolder.empty())
        return RunWithoutLock(TranslatedText(kTextLockNoFolder, "kein Daten-Ordner bekannt"));
    return Lock(app->Settings.DataFolder);
}

bool CLock::Lock(const std::filesystem::path& dataFolder)
{
    Unlock();
    m_noLockReason.clear();
    m_holderComputer.clear();
    m_holderUser.clear();
    m_holderStartTime.clear();
    m_holderProgramPath.clear();
    m_heldByOwnRun = false;
    m_lockFilePath = (dataFolder / kLockFileName).string();

    LockHolder self;
    if (m_hasIdentity) {
        self = m_identity;
    } else {
        SystemInfo::ComputerName(self.computer);
        SystemInfo::UserName(self.user);
        std::filesystem::path program;
        if (SystemInfo::ExecutablePath(program))
            self.programPath = program.string();
    }
    if (self.computer.empty() || self.user.empty())
        return RunWithoutLock(TranslatedText(kTextLockNoNames, "Rechner- oder Benutzername unbekannt"));
    self.computer = AsStored(self.computer);
    self.user = AsStored(self.user);
    self.programPath = AsStored(self.programPath);
    self.startTime = AsStored(NowText());
    m_ownLine = Cp1252::FromUtf8(FormatLine(self));
    return TakeOver(self);
}

bool CLock::TakeOver(const LockHolder& self)
{
    LockHolder holder;
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        std::string error;
        // Exclusive creation of a complete file: of two programs starting at once, one wins.
        const Create created = WriteLockFile(m_ownLine, false, error);
        if (created == Create::Done) {
            m_owns = true;
            return true;
        }
        if (created == Create::Failed)
            return RunWithoutLock(error, m_writeError);

        std::string bytes;
        bool notFound = false;
        if (!FileIo::ReadAll(m_lockFilePath, bytes, &error, &notFound)) {
            if (notFound)
                continue; // released meanwhile
            return RunWithoutLock(error);
        }
        holder = ParseLine(Cp1252::ToUtf8(FirstLine(bytes)));
        if (!SameHolder(holder, self))
            return Refuse(holder);

        // Our own program, user and computer: left behind by a crash, unless that program
        // still runs here and holds the file's flock. Opened read-write where possible: over
        // NFS an exclusive flock needs a file open for writing.
        int fd = ::open(m_lockFilePath.c_str(), O_RDWR | O_CLOEXEC);
        if (fd < 0 && (errno == EACCES || errno == EROFS || errno == EPERM))
            fd = ::open(m_lockFilePath.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            if (errno == ENOENT)
                continue;
            return RunWithoutLock("Cannot read \"" + m_lockFilePath + "\": " + ErrnoText(errno));
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            const int err = errno;
            if (err == EWOULDBLOCK) {
                ::close(fd);
                Refuse(holder);
                m_heldByOwnRun = true;
                return false;
            }
            // A file system without flock cannot tell; the file is taken over as before.
        } else if (!SameFile(fd, m_lockFilePath)) {
            ::close(fd); // replaced while we looked: look again
            continue;
        }
        // The stale file stays flocked until ours has replaced it, so a second program that
        // found the same stale file cannot take it over as well.
        const Create replaced = WriteLockFile(m_ownLine, true, error);
        ::close(fd);
        if (replaced == Create::Done) {
            m_owns = true;
            return true;
        }
        return RunWithoutLock(error, m_writeError);
    }
    return Refuse(holder);
}

CLock::Create CLock::WriteLockFile(const std::string& line, bool replace, std::string& error)
{
    std::filesystem::path folder = std::filesystem::path(m_lockFilePath).parent_path();
    if (folder.empty())
        folder = ".";
    // Named as an atomic write names it, so that the holder's start deletes it when a crash
    // left it behind.
    const std::string temp = AtomicFile::TemporaryPath(m_lockFilePath).string();
    const int fd = m_ops->CreateNew(temp, 0666);
    if (fd < 0) {
        m_writeError = errno;
        error = "Cannot create a file in \"" + folder.string() + "\": " + ErrnoText(m_writeError);
        return Create::Failed;
    }
    auto fail = [&](const std::string& what, int err) {
        m_writeError = err;
        error = what + " \"" + m_lockFilePath + "\": " + ErrnoText(err);
        m_ops->Close(fd);
        m_ops->Remove(temp);
        return Create::Failed;
    };
    std::string_view rest(line);
    while (!rest.empty()) {
        const ssize_t n = m_ops->Write(fd, rest.data(), rest.size());
        if (n <= 0)
            return fail("Cannot write", n < 0 ? errno : ENOSPC);
        rest.remove_prefix(static_cast<size_t>(n));
    }
    if (m_ops->Sync(fd) != 0)
        return fail("Cannot flush", errno);
    // Held from before the file appears under its name until we release it.
    (void)::flock(fd, LOCK_EX | LOCK_NB);
    const int rc = replace ? m_ops->Rename(temp, m_lockFilePath) : m_ops->RenameNoReplace(temp, m_lockFilePath);
    if (rc != 0) {
        const int err = errno;
        m_ops->Close(fd);
        m_ops->Remove(temp);
        // Gone before the rename: another workstation's start that took the lock meanwhile
        // deleted it with the files that crashes left. The lock is looked at again.
        if (!replace && (err == EEXIST || err == ENOENT))
            return Create::Exists;
        m_writeError = err;
        error = "Cannot create \"" + m_lockFilePath + "\": " + ErrnoText(err);
        return Create::Failed;
    }
    (void)m_ops->SyncFolder(folder.string());
    CloseFile();
    m_fd = fd;
    return Create::Done;
}

void CLock::Unlock()
{
    if (m_owns) {
        m_owns = false;
        // Only our own file: after a manual deletion another workstation may hold the folder.
        std::string bytes;
        if (FileIo::ReadAll(m_lockFilePath, bytes) && bytes == m_ownLine
            && (m_fd < 0 || SameFile(m_fd, m_lockFilePath)))
            m_ops->Remove(m_lockFilePath);
    }
    CloseFile();
}

void CLock::CloseFile()
{
    if (m_fd >= 0) {
        m_ops->Close(m_fd);
        m_fd = -1;
    }
}

bool CLock::RunWithoutLock(const std::string& reason, int err)
{
    m_noLockReason = reason;
    const std::string why = err != 0 ? m_lockFilePath + "\n\n" + WriteFailureReason(err, reason) : reason;
    const std::string text = TranslatedText(kTextNoLock, "Der Daten-Ordner kann nicht gesperrt werden:") + "\n" + why
        + "\n\n"
        + TranslatedText(kTextNoLockAdvice,
                         "Das Programm läuft ohne Sperre weiter. Arbeiten Sie bitte "
                         "nicht gleichzeitig an einem anderen Rechner mit diesen Daten.");
    ShowMessage(text, "qalo", MsgOk | MsgIconWarning);
    return true;
}

bool CLock::Refuse(const LockHolder& holder)
{
    m_holderComputer = holder.computer;
    m_holderUser = holder.user;
    m_holderStartTime = holder.startTime;
    m_holderProgramPath = holder.programPath;
    return false;
}

bool CLock::GetHolderInfo(std::string& computer, std::string& user, std::string& startTime, std::string& programPath,
                          std::string& lockFilePath) const
{
    computer = m_holderComputer;
    user = m_holderUser;
    startTime = m_holderStartTime;
    programPath = m_holderProgramPath;
    lockFilePath = m_lockFilePath;
    return true;
}
