#pragma once

#include "trelmo/editors/GrundBaseModel.h"

#include <map>

// The basic data of a railway-ballast record (dialog 525): the sampling particulars as four
// choices with their texts, report number, year, weather, blast pile and the print option.
class GrunddatenGSModel : public GrundBaseModel
{
public:
    bool InTrack = false;       // part 1: sampling in the track
    std::string ReportNumber;   // part 30
    std::string Year;           // part 31
    int PlaceChoice = -1;       // part 32: 0 works/RC plant, 1 rail loading, 2 lorry loading, 3 other
    std::string PlaceOther;     // part 33
    int CleaningChoice = -1;    // part 35: 0 with, 1 without
    int LoadingChoice = -1;     // part 37: 0 wheel loader, 1 other
    std::string StockpileOther; // part 38
    int StockpileChoice = -1;   // part 40: 0 silo, 1 conveyor, 2 belt, 3 open stockpile, 4 other
    std::string LoadingOther;   // part 41
    std::string Weather;        // part 43
    std::string BlastPile;      // part 44
    int PrintOption = 0;        // part 45
    std::string CustomerText;   // the customer's name, for the take-over by name

    void Load(const CVersuch& record) override;
    void Accept() override;
    // Whether the material id holds "-GS-" (the first place is then "im Werk").
    bool WorksMaterial() const { return m_worksMaterial; }
    // Whether OK changes the sampling-in-the-track flag the record had.
    bool TrackFlagChanged() const { return InTrack != m_storedInTrack; }

    // The texts stored beside the choices (parts 34, 36, 39, 42), in the current language.
    std::string PlaceText() const;
    std::string CleaningText() const;
    std::string LoadingText() const;
    std::string StockpileText() const;

protected:
    std::vector<std::string> TakeOverValues() const override;
    void PutTakeOverValues(const std::vector<std::string>& values) override;
    void StoreOwnParts(CVersuch& record) const override;

private:
    // Stored texts this editor cannot show as they are: the matching choice, else "other"
    // with the text; one that neither can show is kept as long as its choice stays.
    void ShowStoredTexts(const CVersuch& record);
    // The text to store for a choice: the kept one while the choice is the one it was kept for.
    std::string StoredText(int part, int choice, const std::string& text) const;

    std::map<int, std::pair<int, std::string>> m_keptTexts; // text part -> (choice, text)
    bool m_worksMaterial = false;
    bool m_storedInTrack = false;
};
