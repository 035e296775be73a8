/*
 * Builds the XML text of a list of records, reads such a text back into records, and moves it to
 * and from disk. On the way out the document is made in UTF-8 and then turned into code page 1252.
 * On the way in ReadFile hands the bytes to Parse, which checks size and encoding, converts to
 * UTF-8, lets pugixml parse and passes the text of each record element to ParseRecordText. No
 * state is kept between calls. Format only returns bytes, so a caller passes them to WriteFile to
 * store them.
 */
#include "trelmo/records/ExchangeDocument.h"

#include "common/MessageTextIds.h"
#include "common/Translate.h"
#include "common/platform/AtomicFile.h"
#include "common/platform/Cp1252.h"
#include "common/platform/ErrorText.h"
#include "common/platform/FileIo.h"
#include "common/platform/FileOps.h"
#include "trelmo/records/ArchiveTextIds.h"

#include <pugixml.hpp>

#include <array>
#include <cerrno>
#include <cstring>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

// Put in front by hand because pugixml saves as UTF-8 here and the bytes are converted afterwards.
// It is plain ASCII and needs no conversion itself.
constexpr const char* kDeclaration = "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n\r\n";

// Field 7 holding "abc" becomes the line "07~abc". The leading line break keeps field 0 off the
// line of the opening tag, and ParseRecordText skips the blank line this makes.
std::string FieldLines(const CVersuch& record)
{
    std::string text = "\r\n";
    char number[8];
    for (int i = 0; i < CVersuch::FieldCount; ++i) {
        std::snprintf(number, sizeof number, "%02d~", i);
        text += number;
        text += record.GetField(i);
        text += "\r\n";
    }
    return text;
}

std::string Lower(std::string text)
{
    // Only A to Z change, so the result does not depend on the locale.
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c + 32);
    }
    return text;
}

// The encoding a declaration names; "" without a declaration or without the attribute.
std::string DeclaredEncoding(std::string_view bytes)
{
    if (bytes.compare(0, 5, "<?xml") != 0)
        return std::string();
    // Without a closing "?>" the search runs over all the bytes.
    const std::size_t end = bytes.find("?>");
    const std::string_view declaration = bytes.substr(0, end);
    const std::size_t at = declaration.find("encoding");
    if (at == std::string_view::npos)
        return std::string();
    const std::size_t quote = declaration.find_first_of("\"'", at);
    // "?" is no accepted name, so a declaration whose encoding cannot be read is refused, while
    // the "" of a missing one is accepted.
    if (quote == std::string_view::npos)
        return "?";
    const std::size_t close = declaration.find(declaration[quote], quote + 1);
    if (close == std::string_view::npos)
        return "?";
    return Lower(std::string(declaration.substr(quote + 1, close - quote - 1)));
}

bool IsSingleByteDocument(std::string_view bytes)
{
    // A byte-order mark or a NUL byte: UTF-8 with a mark, UTF-16 or UTF-32, not code page 1252.
    if (bytes.size() >= 2 && ((bytes[0] == '\xFF' && bytes[1] == '\xFE') || (bytes[0] == '\xFE' && bytes[1] == '\xFF')))
        return false;
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0)
        return false;
    if (std::memchr(bytes.data(), '\0', bytes.size()))
        return false;
    const std::string encoding = DeclaredEncoding(bytes);
    // The ISO names are let in beside the Windows ones because all are decoded as code page 1252.
    // The two sets differ only from 0x80 to 0x9F, where 1252 has characters such as the euro sign.
    static const std::set<std::string> kAccepted = {"", "iso-8859-1", "iso8859-1", "latin1", "windows-1252", "cp1252"};
    return kAccepted.count(encoding) > 0;
}

std::string TooLarge()
{
    return TranslatedText(kTextExchangeTooLarge, "Die Datei oder eines ihrer Felder ist zu groß.");
}

} // namespace

// Format writes this name and Parse demands it, so a change here makes files already written
// unreadable.
const char* ExchangeDocument::RootName(Kind kind)
{
    return kind == Kind::Archive ? "QALO_ARCHIV" : "QALO_TRANSFER";
}

std::string ExchangeDocument::Format(Kind kind, const RecordRefs& records, const std::string& created,
                                     const std::string& originalFile)
{
    pugi::xml_document document;
    pugi::xml_node root = document.append_child(RootName(kind));
    root.append_attribute("version") = "0.0.1";
    root.append_child("ERSTELLUNGSZEITPUNKT").text().set(created.c_str());
    if (kind == Kind::Transfer)
        root.append_child("ORIGINAL_DATEI").text().set(originalFile.c_str());
    pugi::xml_node list = root.append_child("PRUEFUNGSLISTE");
    for (const CVersuch* record : records) {
        pugi::xml_node element = list.append_child("PRUEFUNG");
        // A copy of the ID in field 0. Parse refuses a record in which the two differ.
        element.append_attribute("ID") = record->GetFieldPart(Fld::Id, IdField::Id).c_str();
        element.append_attribute("NR") = record->GetFieldPart(Fld::Basic, Basic::TestNumber).c_str();
        element.text().set(FieldLines(*record).c_str());
    }
    std::ostringstream out;
    document.save(out, "\t", pugi::format_indent | pugi::format_no_declaration, pugi::encoding_utf8);
    // Every character comes from a record read from code page 1252, so each has its byte.
    return kDeclaration + Utf8ToCp1252(out.str());
}

// Fields are gathered in local arrays, and record stays untouched until all of them were found. If
// SetField then refuses one, record is left partly filled, so a caller must drop it on false.
bool ExchangeDocument::ParseRecordText(std::string_view text, CVersuch& record, std::string* error)
{
    std::array<bool, CVersuch::FieldCount> found{};
    std::array<std::string, CVersuch::FieldCount> fields;
    std::size_t start = 0;
    // At most 100 lines are looked at, blank ones included; Format's text needs 34, the blank
    // first line and 33 fields. After a last line without a line feed, start is size + 1 and ends
    // the loop.
    for (int lineNo = 0; lineNo < 100 && start <= text.size(); ++lineNo) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos)
            end = text.size();
        std::string_view line = text.substr(start, end - start);
        start = end + 1;
        // The writer ends each line with CR LF; blanks before the number are layout.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        const std::size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos)
            continue;
        line.remove_prefix(first);
        // The number needs both digits: "07~x" is read, "7~x" is skipped as no field line.
        if (line.size() < 3 || line[2] != '~')
            continue;
        const char tens = line[0];
        const char ones = line[1];
        if (tens < '0' || tens > '9' || ones < '0' || ones > '9')
            continue;
        // "32" gives 3 * 10 + 2 = 32, the last field; "33" and above are passed over.
        const int index = (tens - '0') * 10 + (ones - '0');
        if (index >= CVersuch::FieldCount)
            continue;
        if (line.size() - 3 > kMaxFieldBytes)
            return Fail(error, TooLarge());
        // A character reference may name what code page 1252 cannot hold; the record keeps
        // what the store will, so that the record reads the same after its next save.
        fields[static_cast<std::size_t>(index)] = Cp1252ToUtf8(Utf8ToCp1252(line.substr(3)));
        // Set for an empty field such as "07~" too, so empty and missing stay distinct. A number
        // that comes twice keeps its later text.
        found[static_cast<std::size_t>(index)] = true;
        // The last field ends the record: fields before it may come in another order, but one that
        // follows it counts as missing.
        if (index == CVersuch::FieldCount - 1)
            break;
    }
    for (bool present : found) {
        if (!present)
            return Fail(error,
                        TranslatedText(kTextExchangeIncomplete, "Einem Datensatz fehlen Felder (erwartet: 33)."));
    }
    record = CVersuch();
    for (int i = 0; i < CVersuch::FieldCount; ++i) {
        if (!record.SetField(i, std::move(fields[static_cast<std::size_t>(i)])))
            return Fail(error, TooLarge());
    }
    return true;
}

bool ExchangeDocument::Parse(std::string_view bytes, Kind kind, std::vector<Entry>& entries, std::string* error)
{
    entries.clear();
    if (bytes.size() > kMaxFileBytes)
        return Fail(error, TooLarge());
    if (!IsSingleByteDocument(bytes))
        return Fail(error,
                    TranslatedText(kTextExchangeEncoding,
                                   "Die Datei ist nicht im Zeichensatz ISO-8859-1 (Windows-1252) geschrieben."));
    const std::string utf8 = Cp1252ToUtf8(bytes);
    // The converted text still declares ISO-8859-1. Naming UTF-8 explicitly keeps pugixml from
    // going by that declaration and decoding the text a second time.
    pugi::xml_document document;
    // Line ends stay as written: the fields' lines are split here, not by the parser.
    const pugi::xml_parse_result parsed = document.load_buffer(
        utf8.data(), utf8.size(), (pugi::parse_default | pugi::parse_doctype) & ~pugi::parse_eol, pugi::encoding_utf8);
    if (!parsed)
        return Fail(error, TranslatedText(kTextFileDamaged, "Die Datei ist beschädigt oder abgeschnitten."));
    // Our documents declare no document type; one that does may define entities to be
    // expanded, which this reader never does, and is no file of ours.
    for (pugi::xml_node node = document.first_child(); node; node = node.next_sibling()) {
        if (node.type() == pugi::node_doctype)
            return Fail(error,
                        TranslatedText(kTextExchangeDoctype,
                                       "Die Datei enthält eine Dokumenttyp-Deklaration (DOCTYPE) und ist "
                                       "keine Archiv- oder Transferdatei."));
    }
    const pugi::xml_node root = document.document_element();
    // Without a root element pugixml gives a null node whose name is "", so this comparison
    // refuses that case too.
    if (std::strcmp(root.name(), RootName(kind)) != 0)
        return Fail(error,
                    kind == Kind::Archive ? TranslatedText(kTextNoArchiveFile, "Die Datei ist keine Archivdatei.")
                                          : TranslatedText(kTextNoTransferFile, "Die Datei ist keine Transferdatei."));
    const pugi::xml_node list = root.child("PRUEFUNGSLISTE");
    if (!list)
        return Fail(error, TranslatedText(kTextFileDamaged, "Die Datei ist beschädigt oder abgeschnitten."));
    // Filled apart from entries, so that a failure at a late record leaves the caller's list
    // empty, not half filled. A list element without records succeeds with no entries.
    std::vector<Entry> read;
    for (pugi::xml_node element = list.child("PRUEFUNG"); element; element = element.next_sibling("PRUEFUNG")) {
        Entry entry;
        entry.id = element.attribute("ID").value();
        entry.number = element.attribute("NR").value();
        std::string why;
        if (!ParseRecordText(element.text().get(), entry.record, &why))
            return Fail(error, why + " (ID \"" + entry.id + "\")");
        // The attribute decides what counts as present; it must name the record it carries.
        if (entry.id.empty() || entry.record.GetFieldPart(Fld::Id, IdField::Id) != entry.id)
            return Fail(
                error,
                TranslatedText(kTextExchangeIdMismatch, "Die ID eines Datensatzes passt nicht zu seinen Feldern.")
                    + " (ID \"" + entry.id + "\")");
        read.push_back(std::move(entry));
    }
    entries = std::move(read);
    return true;
}

bool ExchangeDocument::ReadFile(const fs::path& file, Kind kind, std::vector<Entry>& entries, std::string* error,
                                std::string* bytesRead)
{
    entries.clear();
    std::error_code ec;
    // Looked at first so that an oversized file is not loaded. An error here is passed over, as
    // ReadAll then supplies the reason; Parse checks the size again on the bytes really read.
    const std::uintmax_t size = fs::file_size(file, ec);
    if (!ec && size > kMaxFileBytes)
        return Fail(error, TooLarge());
    std::string bytes;
    std::string why;
    if (!FileIo::ReadAll(file, bytes, &why))
        return Fail(error, why);
    if (!Parse(bytes, kind, entries, error))
        return false;
    // Reached only on success; after a refusal bytesRead keeps what it held.
    if (bytesRead)
        *bytesRead = std::move(bytes);
    return true;
}

bool ExchangeDocument::WriteFile(const fs::path& file, const std::string& bytes, bool noReplace, FileOps& ops,
                                 std::string* error)
{
    int err = 0;
    {
        // The chain stops at the first step that fails. EIO stands in when no error number was
        // recorded, because err == 0 means success below.
        AtomicFile out(file, ops);
        if (!out.Open(error) || !out.Write(bytes, error)
            || !(noReplace ? out.CommitNoReplace(error) : out.Commit(error)))
            err = out.Error() != 0 ? out.Error() : EIO;
    }
    // The commit is done by now, so a failed comparison returns false but does not take the new
    // file away.
    std::string back;
    if (err == 0 && !FileIo::ReadAll(file, back, error))
        err = EIO;
    if (err == 0 && back != bytes) {
        Fail(error, file.string() + ": " + ErrnoText(EIO));
        err = EIO;
    }
    // Left for the caller's message, once the temporary file is gone.
    errno = err;
    return err == 0;
}
