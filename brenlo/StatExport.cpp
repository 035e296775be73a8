/*
 * Turns listing lines into tab-separated text, adapts that text to the target file and writes it.
 * The cells come from the drawer that also paints the listing, run without a device. Write calls
 * ForFile itself, so it takes the text with its tabs still in place.
 */
#include "brenlo/StatExport.h"

#include "brenlo/BrenloTextIds.h"
#include "brenlo/StatLineDrawer.h"
#include "brenlo/StatZeichner.h"
#include "common/Translate.h"
#include "common/WriteFailureReason.h"
#include "common/platform/Cp1252.h"
#include "common/platform/FileIo.h"

#include <cerrno>

std::string StatExport::BuildExportText(const std::string& title, const std::vector<std::string>& lines,
                                        const StatZeichner& zeichner)
{
    std::string text = "qalo Statistik Verwaltung - " + title + "\r\n";
    const StatLineDrawer drawer(zeichner);
    for (const std::string& line : lines) {
        drawer.DrawLine(nullptr, Rect{}, line, &text);
        text += "\r\n";
    }
    return text;
}

std::string StatExport::ForFile(const std::string& text, const std::filesystem::path& path)
{
    const std::string name = path.filename().string();
    // The length test keeps the subtraction from wrapping for names shorter than four characters.
    if (name.size() < 4 || name.compare(name.size() - 4, 4, ".csv") != 0)
        return text;
    // A cell holding ";" or a quote is quoted, so that it stays one field.
    std::string out;
    std::string cell;
    auto flush = [&out, &cell] {
        if (cell.find_first_of(";\"") != std::string::npos) {
            out += '"';
            // Quotes inside a quoted cell are doubled: a;"b" becomes "a;""b""".
            for (char c : cell)
                out += c == '"' ? std::string("\"\"") : std::string(1, c);
            out += '"';
        } else {
            out += cell;
        }
        cell.clear();
    };
    for (char c : text) {
        if (c == '\t') {
            flush();
            out += ';';
        } else if (c == '\r' || c == '\n') {
            // At CR LF the second flush finds an empty cell and adds nothing.
            flush();
            out += c;
        } else {
            cell += c;
        }
    }
    // Text that ends without a separator still has its last cell pending here.
    flush();
    return out;
}

bool StatExport::Write(const std::filesystem::path& path, const std::string& text, std::string& message)
{
    std::string error;
    if (FileIo::WriteAll(path, Utf8ToCp1252(ForFile(text, path)), &error))
        return true;
    // Taken at once, because building the message may change errno.
    const int err = errno;
    message = TranslatedText(kTextExportNotWritten, "Datei kann nicht geschrieben werden: %s");
    const std::size_t at = message.find("%s");
    if (at != std::string::npos)
        message.replace(at, 2, path.string());
    else
        message += " " + path.string();
    message += "\n" + WriteFailureReason(err);
    return false;
}
