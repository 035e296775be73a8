/*
 * Lists the mix files of a folder, sorts the rows and copies, moves or deletes single files. List
 * reads each file, finds its summary line and has MakeItem turn it into a row with separate texts
 * for showing and for sorting; Duplicate returns its new row by the same path. The functions share
 * no state, and changes to the disk go through the FileOps passed in. Duplicate and Move never
 * replace an existing file, and system error numbers are saved before further calls can overwrite
 * them.
 */
#include "trelmo/records/MixFileFolder.h"

#include "common/Numbers.h"
#include "common/StoredText.h"
#include "common/StringTool.h"
#include "common/kurve/BuiltInMaterialText.h"
#include "common/platform/AtomicFile.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"
#include "common/platform/FileOps.h"
#include "common/platform/FileSystem.h"
#include "trelmo/records/MixFileKey.h"
#include "trelmo/records/TimestampId.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

// Case folded the way the list compares: lower case, then cp1252 bytes.
std::string Folded(std::string text)
{
    CStringTool::MakeLower(text);
    return Cp1252::FromUtf8(text);
}

bool IsMixFile(const fs::path& path)
{
    std::string extension = path.extension().string();
    CStringTool::MakeLower(extension);
    return extension == ".qlm";
}

std::string SystemText(int err)
{
    return std::strerror(err);
}

} // namespace

bool CMixFileFolder::FindSummary(const std::vector<std::string>& lines, std::string& summary)
{
    for (const std::string& line : lines) {
        if (MixFileKey::Is(line, "LISTCTRLDATEN")) {
            // Value leaves its output alone when the brackets are missing, so the text is cleared
            // first. Such a line still counts as found, with an empty summary.
            summary.clear();
            MixFileKey::Value(line, "LISTCTRLDATEN", summary);
            return true;
        }
    }
    return false;
}

CMixFileFolder::Item CMixFileFolder::MakeItem(const fs::path& path, const std::string& summary)
{
    const std::array<std::string, 4> parts = MixFileKey::SummaryParts(summary);
    const auto part = [&parts](std::size_t n) { return parts[n]; };
    Item item;
    item.path = path;
    // The default name and a built-in requirement's name are stored German and shown in the
    // window's words; they sort as stored.
    item.texts = {std::string(), ShownWord(part(0), {&kTextUnnamedMix}), part(1),
                  part(2),       ShownBuiltInMaterialText(part(3)),      path.string()};
    // Sort texts 0 and 6 to 9 stay empty, so sorting by one of them leaves the rows as they are.
    item.sortTexts[1] = part(0);
    const long long count = qnum::ScanInt(part(1)).value;
    // The leading zero makes text order match number order up to 99: "07" comes before "12".
    item.sortTexts[2] = (count >= 0 && count < 10 ? "0" : "") + std::to_string(count);
    // dd.mm.yyyy sorts as yyyymmdd.
    const std::string date = part(2);
    // "05.03.2024" becomes "20240305". Five characters are the least that let all three pieces be
    // cut out; shorter texts sort as they stand.
    if (date.size() >= 5)
        item.sortTexts[3] = date.substr(date.size() - 4) + date.substr(3, 2) + date.substr(0, 2);
    else
        item.sortTexts[3] = date;
    item.sortTexts[4] = part(3);
    item.sortTexts[5] = path.string();
    return item;
}

std::vector<CMixFileFolder::Item> CMixFileFolder::List(const fs::path& folder)
{
    std::vector<fs::path> files;
    std::error_code ec;
    // The error code forms keep the iteration from throwing: a folder that cannot be opened gives
    // an empty list, and a failing step ends the loop with the files found so far.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (it->is_regular_file(ec) && IsMixFile(it->path())
            && it->path().string().find("tmp.qlm") == std::string::npos)
            files.push_back(it->path());
    }
    std::sort(files.begin(), files.end(),
              [](const fs::path& a, const fs::path& b) { return Folded(a.string()) < Folded(b.string()); });
    std::vector<Item> items;
    for (const fs::path& file : files) {
        std::vector<std::string> lines;
        std::string summary;
        if (!FileIo::ReadTextLines(file, lines) || !FindSummary(lines, summary))
            continue;
        // Inserting at the front turns the ascending name order round: files a, b, c are listed as
        // c, b, a.
        items.insert(items.begin(), MakeItem(file, summary));
    }
    return items;
}

void CMixFileFolder::Sort(std::vector<Item>& items, int key)
{
    // Key 103 means column 3 descending, and key 12 is limited to column 9. The key must not be
    // negative, since the column is used as an index.
    const bool descending = key >= 100;
    const std::size_t column = static_cast<std::size_t>(std::min(key % 100, kSortTextCount - 1));
    std::stable_sort(items.begin(), items.end(), [&](const Item& a, const Item& b) {
        const std::string x = Folded(a.sortTexts[column]);
        const std::string y = Folded(b.sortTexts[column]);
        // Bytes are compared as unsigned values; when one text is the beginning of the other, the
        // shorter comes first.
        const int order = std::memcmp(x.data(), y.data(), std::min(x.size(), y.size()));
        const int compared = order != 0 ? order : (x.size() < y.size() ? -1 : (x.size() > y.size() ? 1 : 0));
        // Descending order turns the comparison round, not the sorted result, so equal rows keep
        // their order both ways.
        return descending ? compared > 0 : compared < 0;
    });
}

std::vector<std::string> CMixFileFolder::CopyLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> copy;
    for (const std::string& line : lines) {
        if (MixFileKey::Is(line, "BEZEICHNUNG")) {
            std::string designation;
            MixFileKey::Value(line, "BEZEICHNUNG", designation);
            // Stored with the empty line after it that the mix-design program ignores.
            copy.push_back("BEZEICHNUNG=[KOPIE VON " + designation + "]");
            copy.emplace_back();
        } else if (line.rfind("LISTCTRLDATEN=[", 0) == 0) {
            // The prefix goes in right after the bracket and the rest is kept:
            // "[Mix|3|05.03.2024|X]" becomes "[KOPIE VON Mix|3|05.03.2024|X]".
            copy.push_back("LISTCTRLDATEN=[KOPIE VON " + line.substr(std::strlen("LISTCTRLDATEN=[")));
        } else {
            copy.push_back(line);
        }
    }
    return copy;
}

bool CMixFileFolder::Duplicate(const fs::path& source, std::time_t now, Item& copy, std::string* error, FileOps& ops)
{
    std::vector<std::string> lines;
    if (!FileIo::ReadTextLines(source, lines, error))
        return false;
    const std::vector<std::string> copied = CopyLines(lines);
    const std::string bytes = FileIo::EncodeTextLines(copied);
    std::string summary;
    FindSummary(copied, summary);
    // A name already in use takes the next second's stamp.
    for (std::time_t t = now; t < now + 3; ++t) {
        const fs::path target = source.parent_path() / (MakeTimestampId(t) + ".qlm");
        if (FileSystem::Exists(target))
            continue;
        AtomicFile file(target, ops);
        if (!file.Open(error) || !file.Write(bytes, error))
            return false;
        if (file.CommitNoReplace(error)) {
            copy = MakeItem(target, summary);
            return true;
        }
        // The name may have been taken since the check above. If the target exists now, the next
        // stamp is tried; otherwise the commit failed for another reason, and its error text
        // stands.
        if (!FileSystem::Exists(target))
            return false;
    }
    if (error)
        *error = "no free file name";
    return false;
}

bool CMixFileFolder::Move(const fs::path& source, const fs::path& targetFolder, fs::path& target, std::string* error,
                          FileOps& ops)
{
    target = targetFolder / source.filename();
    if (ops.RenameNoReplace(source.string(), target.string()) == 0) {
        ops.SyncFolder(targetFolder.string());
        return true;
    }
    const int err = errno;
    // Only a move across file systems goes on to the copy; any other error, such as a name already
    // in use, ends here with the source in place.
    if (err != EXDEV) {
        if (error)
            *error = SystemText(err);
        return false;
    }
    // Another file system: a complete copy first, then the original goes.
    std::string bytes;
    if (!FileIo::ReadAll(source, bytes, error))
        return false;
    AtomicFile file(target, ops);
    if (!file.Open(error) || !file.Write(bytes, error) || !file.CommitNoReplace(error))
        return false;
    // If the original cannot be removed, the new copy is taken back so that the mix does not end
    // up in both folders. The first error number is kept, as the second Remove may change errno.
    if (ops.Remove(source.string()) != 0) {
        const int removeErr = errno;
        ops.Remove(target.string());
        if (error)
            *error = SystemText(removeErr);
        return false;
    }
    return true;
}

bool CMixFileFolder::Delete(const fs::path& path, std::string* error, FileOps& ops)
{
    if (ops.Remove(path.string()) == 0)
        return true;
    const int err = errno;
    if (err == ENOENT)
        return true;
    if (error)
        *error = SystemText(err);
    return false;
}
