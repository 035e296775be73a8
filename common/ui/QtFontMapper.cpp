#include "common/ui/QtFontMapper.h"

#include "common/platform/SymbolEncoding.h"

#include <QFontDatabase>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <tuple>

namespace {

std::string Lower(const std::string& s)
{
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

using FaceKey = std::tuple<std::string, int, bool, bool>;

std::mutex g_mutex;
std::map<FaceKey, std::unique_ptr<QtFontMapper::Face>>& Cache()
{
    static std::map<FaceKey, std::unique_ptr<QtFontMapper::Face>> cache;
    return cache;
}

} // namespace

QStringList QtFontMapper::FamiliesFor(const std::string& faceName)
{
    const std::string face = Lower(faceName);
    if (face == "arial" || face.empty())
        return {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans")};
    if (face == "times new roman" || face == "times")
        return {QStringLiteral("Liberation Serif"), QStringLiteral("Tinos"), QStringLiteral("DejaVu Serif")};
    if (face == "courier new" || face == "courier")
        return {QStringLiteral("Liberation Mono"), QStringLiteral("Cousine"), QStringLiteral("DejaVu Sans Mono")};
    // The Symbol face has serif Greek; the Liberation faces miss a few of its signs (such
    // as U+2200), which DejaVu has.
    if (SymbolEncoding::IsSymbolFace(faceName))
        return {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
    // Any other face is used when installed, else the sans-serif twin stands in.
    return {QString::fromStdString(faceName), QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
}

const QtFontMapper::Face& QtFontMapper::Resolve(const Font& font)
{
    const int weight = font.weight <= 0 ? 400 : std::clamp(font.weight, 1, 1000);
    const bool symbol = SymbolEncoding::IsSymbolFace(font.faceName);
    FaceKey key{symbol ? std::string("symbol") : Lower(font.faceName), weight, font.italic, font.underline};

    std::lock_guard<std::mutex> lock(g_mutex);
    auto& cache = Cache();
    auto it = cache.find(key);
    if (it != cache.end())
        return *it->second;

    QFont qfont;
    qfont.setFamilies(FamiliesFor(font.faceName));
    qfont.setPixelSize(kReferencePixels);
    qfont.setWeight(static_cast<QFont::Weight>(weight));
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    // Windows draws text as the sum of the glyph advances: no kerning, no hinting of
    // widths, so measured widths scale with the size.
    qfont.setKerning(false);
    qfont.setHintingPreference(QFont::PreferNoHinting);
    qfont.setStyleStrategy(QFont::PreferOutline);

    auto face = std::make_unique<Face>();
    face->font = qfont;
    face->metrics = QFontMetricsF(qfont);
    face->ascent = face->metrics.ascent();
    face->descent = face->metrics.descent();
    face->averageCharWidth = face->metrics.averageCharWidth();
    if (face->Cell() <= 0) {
        // A broken font file: keep the usual proportions so that nothing divides by zero.
        face->ascent = kReferencePixels * 0.9;
        face->descent = kReferencePixels * 0.2;
    }
    if (face->averageCharWidth <= 0)
        face->averageCharWidth = kReferencePixels * 0.45;
    face->symbol = symbol;
    const Face& result = *face;
    cache.emplace(key, std::move(face));
    return result;
}

QString QtFontMapper::DisplayText(const Face& face, const std::string& utf8)
{
    return QString::fromStdString(face.symbol ? SymbolEncoding::ToUnicode(utf8) : utf8);
}

double QtFontMapper::Advance(const Face& face, const QString& text)
{
    return text.isEmpty() ? 0.0 : face.metrics.horizontalAdvance(text);
}
