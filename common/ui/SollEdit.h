#pragma once

#include <QLineEdit>

// The edit of a requirement token: it holds the raw token ("5,0_LE") and, while it is not
// being edited, shows its display text ("<= 5.0") centred on one line.
class CSollEdit : public QLineEdit
{
    Q_OBJECT
public:
    explicit CSollEdit(QWidget* parent = nullptr);

    // The text painted in place of the token.
    QString DisplayText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};
