/*
 * Carries one sieving from the transfer file into m_record and back, and settles what is reported
 * on closing. The path must be set before reading or writing. Reading also derives the mode flags
 * and sets the damaged lines aside in m_damagedLines, which writing puts back. A successful write
 * sets m_wasSaved, and CloseRequest uses it to choose the result when later edits are dropped.
 */
#include "grano/GranoSession.h"

#include "common/MessageTextIds.h"
#include "common/Translate.h"
#include "common/WriteFailureReason.h"
#include "common/platform/FileIo.h"
#include "common/platform/MessageBoxHandler.h"
#include "grano/GranoTextIds.h"
#include "trelmo/records/RecordFields.h"
#include "trelmo/records/SiebTransferFile.h"
#include "trelmo/records/StoreDamage.h"

#include <algorithm>
#include <cerrno>

namespace {

std::string ErrorFrame(const char* head, const std::string& path, const std::string& text)
{
    return std::string(head) + "[" + path + "] " + text;
}

} // namespace

void GranoSession::SetTransferPath(const std::string& argument)
{
    m_transferPath = argument;
    // Quotation marks are removed wherever they stand, because the rest is used directly as a file
    // path.
    m_transferPath.erase(std::remove(m_transferPath.begin(), m_transferPath.end(), '"'), m_transferPath.end());
}

std::string GranoSession::AppTitle()
{
    return TranslatedText(57344, "qalo Sieblinie");
}

bool GranoSession::ReadTransferFile(std::string& message)
{
    bool readOnly = false;
    SiebTransferFile::HandOverFindings findings;
    switch (SiebTransferFile::ReadHandOver(m_transferPath, m_record, readOnly, &findings)) {
    case SiebTransferFile::ReadStatus::Read:
        IsReadOnly = readOnly;
        m_damagedLines.clear();
        // The text of each damaged field is remembered by its number, so that WriteTransferFile
        // can put it back raw.
        for (int field : findings.damagedFields)
            m_damagedLines[field] = m_record.GetField(field);
        // The flags come from the record just read, so this runs only after a successful read.
        DeriveModeFlags();
        TellReadFindings(findings.damagedFields, findings.reencoded);
        return true;
    case SiebTransferFile::ReadStatus::CannotOpen:
        message = ErrorFrame("ERROR 7071\n\n", m_transferPath,
                             TranslatedText(7203, "konnte nicht geöffnet werden.\nSiebprogramm wird beendet."));
        return false;
    default: {
        // The text leaves a gap for the file's name.
        std::string text = TranslatedText(7204, "Inhalt von  konnte nicht gelesen werden.");
        // Two blanks in a row mark the gap: "Inhalt von  konnte" becomes "Inhalt von [path]
        // konnte". A translation without such a gap gets the path in front instead.
        const std::size_t gap = text.find("  ");
        if (gap != std::string::npos)
            text.replace(gap, 2, " [" + m_transferPath + "] ");
        else
            text = "[" + m_transferPath + "] " + text;
        message = "ERROR 7072\n\n" + text + "\n"
            + TranslatedText(kTextFileDamaged, "Die Datei ist beschädigt oder abgeschnitten.");
        return false;
    }
    }
}

void GranoSession::TellReadFindings(const std::vector<int>& damagedFields, bool reencoded) const
{
    // Both findings share one message box, and a file without either is read silently.
    if (damagedFields.empty() && !reencoded)
        return;
    std::string text = "[" + m_transferPath + "]";
    if (!damagedFields.empty()) {
        text += "\n"
            + TranslatedText(kTextGranoDamagedLines,
                             "Die Übergabedatei ist beschädigt. Diese Zeilen können so in keinem Feld stehen:");
        text += " " + StoreDamage::LineNumbers(damagedFields) + "\n"
            + TranslatedText(kTextGranoDamagedLinesKept,
                             "Sie werden unverändert zurückgeschrieben, solange die Siebung nicht geändert wird.");
    }
    if (reencoded)
        text += "\n"
            + TranslatedText(kTextGranoReadAsUtf8,
                             "Ein anderes Programm hat die Datei im Zeichensatz UTF-8 gespeichert. Sie wurde so "
                             "gelesen. Beim nächsten Speichern wird sie wieder im Zeichensatz Windows-1252 "
                             "geschrieben.");
    ShowMessage(text, AppTitle(), MsgOk | MsgIconWarning);
}

bool GranoSession::CheckSieveTower(std::string& message) const
{
    if (!m_record.GetFieldPart(Fld::SieveTower, Tower::Sizes).empty())
        return true;
    message = TranslatedText(kTextGranoNoSieveTower,
                             "Das Material dieser Prüfung hat keinen Siebturm. "
                             "Die Siebung kann nicht eingegeben werden.");
    return false;
}

bool GranoSession::WriteTransferFile(std::string& message)
{
    // The damaged lines go into a copy, so m_record itself stays as it is.
    CVersuch written = m_record;
    for (const auto& [field, text] : m_damagedLines)
        written.SetFieldRaw(field, text);
    if (SiebTransferFile::WriteHandBack(m_transferPath, written)) {
        // The file counts as saved from here on, even if reading it back fails; then
        // m_savedHandBack is merely empty.
        m_wasSaved = true;
        // As it lies on disk, to be recognised there or in a copy kept aside.
        if (!FileIo::ReadAll(m_transferPath, m_savedHandBack))
            m_savedHandBack.clear();
        return true;
    }
    // errno must be taken before the message is built, since the calls made for that may overwrite
    // it.
    const int err = errno;
    message = ErrorFrame("ERROR 8118\n\n", m_transferPath,
                         TranslatedText(kTextFileNotWritten, "konnte nicht geschrieben werden.") + "\n\n"
                             + WriteFailureReason(err));
    return false;
}

void GranoSession::DeriveModeFlags()
{
    IsBallast = m_record.IsGleisschotter();
    // The standard matters only together with ballast; for other material the flag stays false
    // whatever the record says.
    IsBallastEN13450 = IsBallast && m_record.IsNormEN13450();
    IsDrySieving = m_record.GetFieldPart(Fld::SievingOptions, Sieving::Dry) == "1";
    // This is the default by material: smooth except for ballast. A stored "0" or "1" overrides it
    // below, and any other text leaves it alone.
    IsSmoothCurve = !IsBallast;
    const std::string curve = m_record.GetFieldPart(Fld::SievingOptions, Sieving::CurveKind);
    if (curve == "0")
        IsSmoothCurve = false;
    else if (curve == "1")
        IsSmoothCurve = true;
    IsCumulativeEntry = m_record.GetFieldPart(Fld::SievingOptions, Sieving::RunningTotals) == "1";
}

// Returns false when the program must stay open; handBack is then left untouched. save is called
// only after a Yes to the question, so neither an unchanged nor a read-only sieving is written
// here.
bool GranoSession::CloseRequest(bool changed, const std::function<bool()>& save, std::string& handBack)
{
    // A transfer file saved earlier in this run stays the result when later edits are
    // dropped: the main program takes it over.
    const char* dropped = m_wasSaved ? Saved : NotSaved;
    if (!changed) {
        handBack = dropped;
        return true;
    }
    const std::string caption = TranslatedText(7231, "Beenden");
    if (IsReadOnly) {
        // In read-only mode the user can only accept the loss of the changes or go back to them.
        if (ShowMessage(TranslatedText(7454, "Änderungen werden nicht gespeichert"), caption,
                        MsgOkCancel | MsgIconQuestion)
            != MsgResult::Ok)
            return false;
        handBack = NotSaved;
        return true;
    }
    switch (ShowMessage(TranslatedText(7230, "Änderungen speichern?"), caption, MsgYesNoCancel | MsgIconQuestion)) {
    case MsgResult::Yes:
        // A failed save cancels the closing, so the edits are still there for another try.
        if (!save())
            return false;
        handBack = Saved;
        return true;
    case MsgResult::No:
        handBack = dropped;
        return true;
    // Cancel, or any answer other than Yes and No, keeps the program open.
    default:
        return false;
    }
}
