#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class CVersuch;

// The columns of the record list and their saved layout (widths, display order).
class CRecordListLayout
{
public:
    static constexpr int kColumnCount = 17;
    static constexpr int kStatusColumn = 1;
    static constexpr int kMaterialColumn = 4;
    static constexpr int kSievingColumn = 16;
    // Wider than the narrow fonts the layout was first made for: the status column holds the
    // strip and its statistics, colour and remark marks, and the creation column a date with time.
    static constexpr const char* kDefaultWidths = "83;185;67;76;200;96;77;77;74;66;69;81;68;75;190;75;75";
    static constexpr const char* kDefaultOrder = "0;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16";

    struct Column
    {
        int textId;
        const char* header; // German
        int width;          // default, pixels
    };
    static const std::array<Column, kColumnCount>& Columns();
    // The translated header of a column.
    static std::string Header(int column);

    // The text of a cell: columns 0..15 the record's cached list texts (field 30), column 16
    // the sieving mode ("Nass", "Trocken" or empty). The two sieving texts are passed in, as
    // translated once by the caller. The view points into the record or into those texts and
    // is valid until either changes.
    static std::string_view CellText(const CVersuch& record, int column, std::string_view wetText,
                                     std::string_view dryText);

    // What the saved texts ask for. widths: the widths of columns 0, 1, ... as far as given
    // (a widths text shorter than 34 characters gives the defaults; the list stops at the
    // first empty part). order: the display order, only when the text names every column
    // exactly once. reset takes the default order and widths.
    struct Parsed
    {
        std::vector<int> widths;
        std::optional<std::array<int, kColumnCount>> order;
    };
    static Parsed Parse(const std::string& widths, const std::string& order, bool reset);

    // "w0;w1;...;w16;" and "c0;c1;...;c16", as the settings keep them.
    static std::string FormatWidths(const std::array<int, kColumnCount>& widths);
    static std::string FormatOrder(const std::array<int, kColumnCount>& order);
};
