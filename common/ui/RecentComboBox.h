#pragma once

#include <QComboBox>
#include <string>

// An edit combo box of recently used entries. The owner fills it from its own profile key
// (SetComboList) and stores GetRecentList there when it closes. Ctrl+E opens an editor for
// the list.
class CRecentComboBox : public QComboBox
{
    Q_OBJECT
public:
    static constexpr int kMaxOtherEntries = 15;

    explicit CRecentComboBox(QWidget* parent = nullptr);

    // Remembers the key "COMBO_" + name and the list shown by the editor while the combo is
    // empty.
    void SetProfileName(const std::string& name, const std::string& fallbackList = std::string());
    const std::string& ProfileKey() const { return m_profileKey; }
    const std::string& FallbackList() const { return m_fallbackList; }

    // The trimmed edit text first, then up to 15 entries that differ from it, joined by "|".
    std::string GetRecentList() const;

public slots:
    // Edits the list in a dialog; on OK the combo takes the new list.
    void EditList();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool IsEditShortcut(const QEvent* event) const;

    std::string m_profileKey;
    std::string m_fallbackList;
};

// The recent list of the combo box with that control id in a dialog, "" without one.
std::string GetRecentListOf(const QWidget* dialog, int id);
