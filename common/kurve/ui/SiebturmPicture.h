#pragma once

#include <QWidget>

#include <string>
#include <vector>

// The sieve stack of a tower: the pan at the bottom, a sieve per size from the smallest up,
// a lid on top.
class SiebturmPicture : public QWidget
{
    Q_OBJECT
public:
    explicit SiebturmPicture(QWidget* parent = nullptr);
    // Sizes largest first, as the editor's selection holds them.
    void SetSizes(const std::vector<std::string>& sizes);
    QSize sizeHint() const override { return {180, 320}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<std::string> m_sizes;
};
