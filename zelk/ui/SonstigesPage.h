#pragma once

#include <QWidget>

#include <filesystem>
#include <functional>
#include <string>

class CZelkSession;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

// Further settings of the mix: designation, remark, the report's header texts and print
// options, and the target tower with the button that changes it. The texts are taken when an
// edit loses the focus; entering one already counts as a change of the mix.
class CSonstigesPage : public QWidget
{
    Q_OBJECT
public:
    CSonstigesPage(CZelkSession& session, std::filesystem::path dataFolder, QWidget* parent = nullptr);
    void Refresh();
    // Takes over what the edits hold, as leaving them would; before a save or close, which
    // do not move the focus.
    void Commit();

    QLineEdit* Designation() const { return m_designation; }
    QPlainTextEdit* Remark() const { return m_remark; }
    QLineEdit* TowerEdit() const { return m_tower; }
    QPushButton* ChangeTower() const { return m_change; }
    QCheckBox* Option(int i) const { return m_options[i]; }

    // The target tower choice: true on OK with the chosen tower (";"-joined). A test replaces it.
    std::function<bool(std::string& tower)> ChooseTower;

signals:
    void DesignationChanged();
    // A new target tower was chosen: the mixture and the chart follow.
    void TowerChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StoreDesignation();
    void StoreHeaders();
    void StoreRemark();
    void StoreOptions();
    void OnChangeTower();

    CZelkSession& m_session;
    std::filesystem::path m_dataFolder;
    QLineEdit* m_designation = nullptr;
    QPlainTextEdit* m_remark = nullptr;
    QLineEdit* m_tower = nullptr;
    QPushButton* m_change = nullptr;
    QLineEdit* m_headerLeft = nullptr;
    QLineEdit* m_headerRight = nullptr;
    QCheckBox* m_options[4] = {};
    bool m_refreshing = false;
};
