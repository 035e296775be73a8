#pragma once

#include "common/platform/DrawObjects.h"

#include <QFont>
#include <QFontMetricsF>
#include <QString>
#include <QStringList>

#include <string>

// Turns font requests of the drawing layer into Qt fonts. The Windows faces map to their
// metric twins (Liberation), the "Symbol" face to Unicode signs in a face that has them.
// Every face is measured once at a fixed reference size; a device context scales those
// figures to the requested cell height, so widths and line breaks do not depend on the
// device's resolution or hinting.
class QtFontMapper
{
public:
    // Pixel size of the reference fonts (the em).
    static constexpr int kReferencePixels = 512;

    struct Face
    {
        QFont font;        // at kReferencePixels
        double ascent = 0; // reference pixels
        double descent = 0;
        double averageCharWidth = 0;
        bool symbol = false; // texts go through the Symbol encoding
        QFontMetricsF metrics{QFont()};

        double Cell() const { return ascent + descent; }
    };

    // The families tried in order for a face name (case does not matter).
    static QStringList FamiliesFor(const std::string& faceName);
    // The reference font of a request, measured; cached for the life of the program.
    static const Face& Resolve(const Font& font);
    // The characters drawn for a text in that face.
    static QString DisplayText(const Face& face, const std::string& utf8);
    // Advance of the text in reference pixels.
    static double Advance(const Face& face, const QString& text);
};
