#pragma once

#include "common/AppSettings.h"
#include "common/ui/QlDialog.h"

#include <array>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;

// "Allgemeine Einstellungen" (dialog 515): the data and archive folders, the logo and backup
// reminder switches, and colour, width and line style of the chart line layouts (layout 1 is
// not offered). Works on its own copy of the settings; the caller saves it after OK.
class CEinstellungenAllgDlg : public CqlDialog
{
    Q_OBJECT
public:
    static constexpr int kTemplateId = 515;
    static constexpr int kDataFolderId = 1236;
    static constexpr int kArchiveFolderId = 1235;

    CEinstellungenAllgDlg(const AppSettings& settings, QWidget* parent = nullptr);
    ~CEinstellungenAllgDlg() override;

    AppSettings Settings;

    // The control ids of a layout's swatch, button, width and style combos (0 for layout 1).
    static int SwatchId(int layout) { return 1537 + layout; }
    static int ButtonId(int layout) { return 1066 + layout; }
    static int WidthComboId(int layout);
    static int StyleComboId(int layout);
    QComboBox* WidthCombo(int layout) const { return m_width[static_cast<size_t>(layout)]; }
    QComboBox* StyleCombo(int layout) const { return m_style[static_cast<size_t>(layout)]; }

protected:
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ChooseColour(int layout);
    void PaintSwatch(int layout);
    void ChooseArchiveFolder();
    void ChooseDataFolder();

    std::array<QLabel*, AppSettings::LayoutCount> m_swatch{};
    std::array<QComboBox*, AppSettings::LayoutCount> m_width{};
    std::array<QComboBox*, AppSettings::LayoutCount> m_style{};
    QLineEdit* m_dataFolder;
    QLineEdit* m_archiveFolder;
    QCheckBox* m_logo;
    QCheckBox* m_noReminder;
};
