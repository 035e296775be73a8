#include "common/kurve/BuiltInMaterialText.h"

#include "common/SizeText.h"
#include "common/Translate.h"
#include "common/kurve/BuiltInMaterials.h"

#include <set>

namespace {

struct Phrase
{
    int id;
    const char* german;
};

// The captions' texts between their "====" marks.
const Phrase kCaptions[] = {
    {24100, "Gleisschotter, neu"},       {24101, "Gleisschotter, aufbereitet"},
    {24102, "Korngezelke Brechkorn"},    {24103, "Korngezelke Rundkorn"},
    {24104, "Korngezelke RC"},           {24105, "Korngezelke Brechkorn alt"},
    {24106, "Korngezelke Rundkorn alt"}, {24107, "Korngezelke RC alt"},
};

// The words of the names, longer ones first where one holds another.
const Phrase kNameParts[] = {
    {24110, "Gleisschotter (neu)"},
    {24111, "Gleisschotter (aufbereitet)"},
    {5403, "Nasssiebung"},
    {7210, "Trockensiebung"},
    {24112, "nach dem Zv"},
    {24113, "n.d.Zv."},
    {24114, "ohne Schlämmanalyse"},
    {24115, "eingeb. Zust."},
    {24116, "-bes.A."},
};

const StoredText* const kDerived[] = {
    &kTextKindBallast, &kTextKindCrushed, &kTextKindRounded, &kTextKindRecycled, &kTextFactoryControl,
};

// The names of the built-in definitions, as listed and as a record keeps them (without the
// edition, which the derivation moves to the regulation).
const std::set<std::string>& BuiltInNames()
{
    static const std::set<std::string> names = [] {
        std::set<std::string> set;
        for (const std::string& line : BuiltInMaterialLines(true)) {
            const std::size_t start = line.find("}{");
            if (line.empty() || line[0] != '{' || start == std::string::npos)
                continue;
            const std::size_t bar = line.find('|', start);
            const std::size_t end = line.find('|', bar + 1);
            if (bar == std::string::npos || end == std::string::npos)
                continue;
            const std::string name = line.substr(bar + 1, end - bar - 1);
            set.insert(name);
            const std::size_t edition = name.find('*', 1);
            if (edition != std::string::npos)
                set.insert(name.substr(0, edition));
        }
        return set;
    }();
    return names;
}

std::string ShownCaption(const std::string& stored, bool printing)
{
    const std::size_t open = stored.find("====");
    const std::size_t close = stored.rfind("====");
    if (open == std::string::npos || close <= open)
        return stored;
    const std::size_t first = stored.find_first_not_of(' ', open + 4);
    const std::size_t last = stored.find_last_not_of(' ', close - 1);
    if (first == std::string::npos || last < first)
        return stored;
    const std::string inner = stored.substr(first, last - first + 1);
    for (const Phrase& caption : kCaptions) {
        if (inner == caption.german)
            return stored.substr(0, first) + TranslatedText(caption.id, caption.german, printing)
                + stored.substr(last + 1);
    }
    return stored;
}

std::string ShownName(const std::string& stored, bool printing)
{
    std::string text = stored;
    for (const Phrase& part : kNameParts) {
        const std::string shown = TranslatedText(part.id, part.german, printing);
        for (std::size_t at = text.find(part.german); at != std::string::npos;
             at = text.find(part.german, at + shown.size())) {
            text.replace(at, std::string(part.german).size(), shown);
        }
    }
    return SizeText(text, printing);
}

} // namespace

std::string ShownBuiltInMaterialText(const std::string& stored, bool printing)
{
    // A text written with blanks around it (a requirement's summary) keeps them.
    const std::size_t first = stored.find_first_not_of(' ');
    const std::size_t last = stored.find_last_not_of(' ');
    if (first != std::string::npos && (first > 0 || last + 1 < stored.size()))
        return stored.substr(0, first) + ShownBuiltInMaterialText(stored.substr(first, last - first + 1), printing)
            + stored.substr(last + 1);
    for (const StoredText* word : kDerived) {
        if (stored == word->german)
            return printing ? word->Printed() : word->Word();
    }
    if (BuiltInNames().count(stored))
        return ShownName(stored, printing);
    if (stored.find("====") != std::string::npos)
        return ShownCaption(stored, printing);
    return stored;
}

std::string KeptBuiltInMaterialWord(const std::string& text)
{
    return KeptWord(text, kDerived);
}

std::string ShownMaterialEntryText(const std::string& stored, bool printing)
{
    // "<test number>   <designation> (<material kind>)": the test number stays as written.
    const std::size_t gap = stored.find("   ");
    const std::size_t start = gap == std::string::npos ? 0 : stored.find_first_not_of(' ', gap);
    if (start == std::string::npos)
        return stored;
    const std::string prefix = stored.substr(0, start);
    const std::string rest = stored.substr(start);
    const std::string whole = ShownBuiltInMaterialText(rest, printing);
    if (whole != rest)
        return prefix + whole;
    const std::size_t open = rest.rfind(" (");
    if (open == std::string::npos || rest.back() != ')')
        return stored;
    const std::string kind = rest.substr(open + 2, rest.size() - open - 3);
    return prefix + ShownBuiltInMaterialText(rest.substr(0, open), printing) + " ("
        + ShownBuiltInMaterialText(kind, printing) + ")";
}
