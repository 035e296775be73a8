#pragma once

#include <QColor>
#include <QCursor>
#include <QLabel>

class QTimer;

// Lights of a status label. These are the label's own codes (1 met, 2 not met, 7 met in
// dark green), not the test statuses stored in records: editors map their verdicts to them.
enum class LabelLight : int { None = -1, Neutral = 0, Green = 1, Red = 2, DarkGreen = 7 };

// A static text with its own colours, font, flashing, link modes, 3D and rotated text, and
// the status lights of the editors. Every setter repaints and returns the label.
class CLabel : public QLabel
{
    Q_OBJECT
public:
    enum class FlashMode { None, Text, Background };
    enum class LinkMode { None, Web, Mail };
    enum class Text3DDirection { DownRight, UpLeft };

    explicit CLabel(QWidget* parent = nullptr);
    ~CLabel() override;

    // With gradient: a horizontal blend from colour to second instead of a plain colour.
    CLabel& SetBkColor(const QColor& colour, const QColor& second = QColor(), bool gradient = false);
    CLabel& SetTextColor(const QColor& colour);
    CLabel& SetText(const QString& text);
    CLabel& SetFontBold(bool bold);
    CLabel& SetFontName(const QString& face);
    CLabel& SetFontUnderline(bool on);
    CLabel& SetFontItalic(bool on);
    CLabel& SetFontSize(int points);
    CLabel& SetSunken(bool on);
    CLabel& SetBorder(bool on);
    CLabel& SetTransparent(bool on);
    CLabel& FlashText(bool on);
    CLabel& FlashBackground(bool on);
    CLabel& SetLink(bool on, bool notify);
    CLabel& SetLinkCursor(const QCursor& cursor);
    CLabel& SetText3D(bool on, Text3DDirection direction = Text3DDirection::DownRight);
    CLabel& SetRotationAngle(int degrees, bool rotate);
    CLabel& SetText3DHiliteColor(const QColor& colour);
    CLabel& SetFont(const QFont& font);
    CLabel& SetMailLink(bool on, bool notify);
    // The address opened instead of the text.
    CLabel& SetLinkText(const QString& link);

    // Background by light (green, red, dark green, else the button face); the light's
    // picture is drawn in the top-left corner.
    CLabel& SetStatus(LabelLight status);
    LabelLight Status() const { return m_status; }
    // 139, 140 or 142 for the lights, 0 without one.
    int StatusPictureId() const;

    // The colour the background is filled with now (without gradient).
    QColor BackgroundColor() const;

signals:
    // A click while the notify flag is set.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    void StartFlash(FlashMode mode, bool on);
    void UpdateFrame();
    QColor ButtonFace() const;

    QColor m_textColour;
    QColor m_hiliteColour = QColor(255, 255, 255);
    QColor m_bkColour; // invalid: the button face
    QColor m_gradientColour;
    bool m_gradient = false;
    bool m_flashOn = true;
    FlashMode m_flashMode = FlashMode::None;
    QTimer* m_flashTimer;
    LinkMode m_linkMode = LinkMode::None;
    bool m_notify = false;
    bool m_transparent = false;
    bool m_text3D = false;
    Text3DDirection m_3DDirection = Text3DDirection::DownRight;
    bool m_rotate = false;
    int m_angle = 0;
    bool m_sunken = false;
    bool m_border = false;
    QString m_linkText;
    LabelLight m_status = LabelLight::None;
};
