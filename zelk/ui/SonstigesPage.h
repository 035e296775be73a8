#pragma once

#include <QWidget>

class CZelkSession;
class QCheckBox;
class QLineEdit;
class QPlainTextEdit;

// Further settings of the mix: designation, remark, header texts, print options and the
// target tower shown.
class CSonstigesPage : public QWidget
{
    Q_OBJECT
public:
    explicit CSonstigesPage(CZelkSession& session, QWidget* parent = nullptr);
    void Refresh();

    // Three lines at most, each trimmed and up to 250 characters, joined for the file.
    static std::string RemarkForFile(const QString& text);

signals:
    void DesignationChanged();

private:
    void Store();

    CZelkSession& m_session;
    QLineEdit* m_designation = nullptr;
    QPlainTextEdit* m_remark = nullptr;
    QLineEdit* m_tower = nullptr;
    QLineEdit* m_headerLeft = nullptr;
    QLineEdit* m_headerRight = nullptr;
    QCheckBox* m_options[4] = {};
    bool m_refreshing = false;
};
