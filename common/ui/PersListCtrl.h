#pragma once

#include <QStringList>
#include <QTreeWidget>
#include <string>

// A report list whose column widths are kept in the settings file under a section and key
// that the owner names; they are stored again when the list is destroyed.
class CPersListCtrl : public QTreeWidget
{
    Q_OBJECT
public:
    explicit CPersListCtrl(QWidget* parent = nullptr);
    ~CPersListCtrl() override;

    // Remembers section and key and sets the widths from the stored "w0;w1;..." text (or
    // the default text), up to the first empty field. A width of 0 hides the column.
    void LoadColumnWidths(const std::string& section, const std::string& key, const std::string& defaultText);
    // While the widths are the default ones: widens the column so that its caption and each
    // of the texts show whole in the list's font. Widths from the settings stay as they are.
    void FitDefaultWidth(int column, const QStringList& texts = {});
    // While the widths are the default ones: asks the layout for the width the columns take
    // together, with room for a vertical scroll bar, so that the last one is not cut.
    void RequestWidthOfDefaultColumns();
    // Writes "%d;" for every column; nothing until section and key are known.
    bool SaveColumnWidths();

    // The widths text as it is stored.
    std::string ColumnWidthsText() const;
    void ApplyColumnWidthsText(const std::string& text);

private:
    std::string m_section;
    std::string m_key;
    bool m_widthsStored = false;
};
