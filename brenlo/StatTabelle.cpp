/*
 * Works out which columns a statistics listing gets and in what order. Build first scans the test
 * lines to decide on the optional columns, then appends the basic, sieve, secondary, petrography
 * and composition blocks through AddColumn, which keeps widths, total and the three head lines in
 * step. StatBlock records where each block starts and how many columns it has, and the drawing
 * code relies on those indices. The fit flags compare the running total with the page, so each one
 * covers its own block and all blocks before it.
 */
#include "brenlo/StatTabelle.h"

#include "brenlo/BrenloTextIds.h"
#include "brenlo/StatAuswertung.h"
#include "brenlo/StatSecondaryColumns.h"
#include "brenlo/Statistik.h"
#include "brenlo/TestLine.h"
#include "common/Translate.h"
#include "common/UnitText.h"

#include <cstdio>

namespace {

std::string T(int id, const char* german)
{
    return TranslatedText(id, german);
}

std::string C(const std::string& text)
{
    return "#C" + text;
}

std::string Span(int count, const std::string& text)
{
    // Room for any int, so that no value can be cut (the compiler checks it at -O2).
    char prefix[16];
    // The count is padded to two digits: 8 gives "#08" and 12 gives "#12".
    std::snprintf(prefix, sizeof prefix, "#%02d", count);
    return prefix + text;
}

} // namespace

void StatTabelle::Reset()
{
    block = StatBlock();
    widths.clear();
    total = 0;
    for (std::string& head : heads)
        head.clear();
}

void StatTabelle::AddColumn(int width, const std::string& head1, const std::string& head2, const std::string& head3)
{
    if (width < 0)
        width = 2000;
    const std::string texts[3] = {head1, head2, head3};
    for (int i = 0; i < 3; ++i) {
        // The separator depends on the number of columns and not on the head text, because a head
        // may be empty. The first basic column has no second head, so after the second column that
        // line reads "|Datum" and the date still belongs to column 1. The width must therefore be
        // pushed only after this loop.
        if (!widths.empty())
            heads[i] += "|";
        heads[i] += texts[i];
    }
    widths.push_back(width);
    total += width;
}

std::array<std::string, 3> StatTabelle::HeadsNow(const CStatistik& statistik) const
{
    // Without a Build there are no remembered inputs to build from, so the heads are returned as
    // they stand.
    if (!m_built)
        return heads;
    // The texts do not change the columns: built again with the same inputs, only the words differ.
    StatTabelle fresh;
    // A separate table is built so that this one keeps its block, widths and heads. The caller has
    // to pass the statistic used for Build, or the heads may no longer match the columns.
    fresh.Build(statistik, m_pageRight, m_measures, m_printEmpty);
    return fresh.heads;
}

void StatTabelle::Build(const CStatistik& statistik, int pageRight, const StatMasse& measures, bool printEmpty)
{
    using test_line::Field;
    using test_line::Fields;
    using test_line::Group;
    // AddColumn only appends, so a second Build would otherwise add its columns behind the old
    // ones. Reset leaves the remembered inputs alone; they are set right after it.
    Reset();
    m_built = true;
    m_pageRight = pageRight;
    m_measures = measures;
    m_printEmpty = printEmpty;
    StatBlock& b = block;
    // Fits compares against this width, so it has to be set before the first fit test below.
    b.usable = pageRight - measures.left;
    b.type = statistik.GetType();
    b.petroShown = statistik.IsPetrographyRequired();
    b.compositionShown = statistik.IsCompositionRequired();
    b.railway = statistik.IsRailway();
    b.alkali = printEmpty;
    // With printEmpty the optional columns start switched on and the scan of the tests cannot add
    // more. Otherwise a column needs at least one test line with a value for it.
    b.secondary.fill(printEmpty);

    for (const std::string& line : statistik.GetTests()) {
        const std::vector<std::string> groups = test_line::Groups(line);
        // Field 6 of the first group counts as an alkali class only when it is longer than two
        // characters.
        if (Field(Fields(Group(groups, 0)), 6).size() > 2)
            b.alkali = true;
        const std::vector<std::string> secondary = Fields(Group(groups, 2));
        for (int i = 0; i < StatSecondaryColumns::Count(b.railway); ++i) {
            const int field = StatSecondaryColumns::Field(i, b.railway);
            if (!b.secondary[i] && !Field(secondary, static_cast<std::size_t>(field)).empty())
                b.secondary[i] = true;
        }
    }
    if (b.railway) {
        b.alkali = false;
        b.petroShown = b.compositionShown = false;
    } else {
        b.alkali = b.alkali && statistik.IsTestRequired("VA_ALKALI");
    }
    // Having values is not enough, the test must also be required. The range check comes before
    // Key because railway has only seven flags: 7 and 8 may have been set by printEmpty, are
    // cleared here, and have no key to ask for.
    for (int i = 0; i < StatSecondaryColumns::kMaxCount; ++i)
        b.secondary[i] = b.secondary[i] && i < StatSecondaryColumns::Count(b.railway)
            && statistik.IsTestRequired(StatSecondaryColumns::Key(i, b.railway));

    // Basic columns.
    AddColumn(3000, T(7359, "Prüf-Nr."), "", "");
    AddColumn(1600, T(kTextHeadSampling, "Entnahme-"), T(kTextHeadDate, "Datum"), "");
    AddColumn(1100, T(5404, "Siebung"), "", "");
    if (b.type != CStatistik::Material) {
        AddColumn(2500, T(7361, "Vorschrift"), "", "");
        AddColumn(4000, T(7362, "Material"), "", "");
    }
    if (b.alkali)
        AddColumn(1800, C(T(7455, "Alkali-")), C(T(7456, "empfindlichkeits-")), C(T(7457, "klasse")));
    // This column must stay the last basic one, since ConformityColumn() is basic - 1. The alkali
    // column, if there is one, must stay directly before it, where DrawTestLine expects it.
    AddColumn(1200, C(T(kTextHeadConforming1, "Anforde-")), C(T(kTextHeadConforming2, "rungs-")),
              C(T(7427, "gerecht")));
    b.basic = static_cast<int>(widths.size());

    // Sieve columns, split into head groups when they do not fit beside the others.
    const std::vector<std::string> sieves = StatAuswertung::TowerSieves(statistik.Value("SIEBTURM"));
    const int n = static_cast<int>(sieves.size());
    b.sieves = n;
    b.g1 = n;
    // The groups only decide where the spanning heads start. The sieves remain n columns in one
    // run, whatever the split.
    if (!b.Fits(measures.sieve * n + total)) {
        b.g2 = n / 2;
        b.g1 = n - b.g2;
        if (!b.Fits(measures.sieve * b.g2 + total)) {
            // Three groups share the sieves by integer division. With n = 11, 2 * n / 3 is 7, so
            // g1 and g2 are 4 and g3 is 7 - 4 = 3, which adds up to 11 again.
            b.g1 = b.g2 = n - (2 * n / 3);
            b.g3 = (2 * n / 3) - b.g1;
        }
    }
    const std::string passing = T(7364, "Siebkorn Durchgang");
    for (int i = 0; i < n; ++i) {
        // Stays 0 except at the first sieve of a group. The other sieves get empty first and third
        // heads, which DrawHeadRow skips because it advances by the span of the head before them.
        int group = 0;
        if (i == 0)
            group = b.g1;
        else if (b.g2 > 0 && i == b.g1)
            group = b.g2;
        else if (b.g3 > 0 && i == b.g1 + b.g2)
            group = b.g3;
        const std::string head1 = group > 0 ? Span(group, passing) : std::string();
        const std::string head3 = group > 0 ? Span(group, UnitText("[M.-%]")) : std::string();
        AddColumn(measures.sieve, head1, C(sieves[static_cast<std::size_t>(i)]), head3);
    }

    // Secondary tests.
    b.firstSecondary = static_cast<int>(widths.size());
    // The columns are added in rising flag order. DrawSecondaryCells walks the flags in the same
    // order with a running column number, so a change of order here has to be made there as well.
    if (b.railway) {
        const std::string pct = "#C[%]";
        if (b.secondary[0])
            AddColumn(2000, C(T(7406, "Kornform")), "", pct);
        if (b.secondary[1])
            AddColumn(2000, C(T(7413, "Plattigkeits-")), C(T(7414, "kennzahl")), pct);
        if (b.secondary[2])
            AddColumn(2000, C(T(7415, "Wasser-")), C(T(7416, "aufnahme")), pct);
        if (b.secondary[3])
            AddColumn(2000, C(T(7418, "Kristalli-")), C(T(7419, "sation")), pct);
        if (b.secondary[4])
            AddColumn(2000, C(T(kTextHeadGrains, "Körner")), C(T(kTextHeadLonger100, "länger 100mm")), pct);
        if (b.secondary[5])
            AddColumn(2000, "", C(T(5017, "Reinheit")), pct);
        if (b.secondary[6])
            AddColumn(2000, C(T(7420, "Umweltver-")), C(T(7421, "träglichkeit")),
                      C(T(kTextHeadAsRequired, "bedingungsgem.")));
        b.secondaryCount = static_cast<int>(widths.size()) - b.firstSecondary;
    } else {
        if (b.secondary[0])
            AddColumn(2000, C(T(7406, "Kornform")), "", "#C[%]");
        if (b.secondary[1])
            AddColumn(2000, C(T(7413, "Plattigkeits-")), C(T(7414, "kennzahl")), "#C[%]");
        if (b.secondary[2])
            AddColumn(2000, C(T(kTextHeadFlow, "Fließ-")), C(T(7424, "koeffizient")), "#C[s]");
        // Either crushed-faces flag brings in both columns, because the "#02" head spans the pair.
        if (b.secondary[3] || b.secondary[4]) {
            AddColumn(2000, "#02" + T(5006, "Bruchflächigkeit"), "#C> 50", UnitText("#C[M.-%]"));
            AddColumn(2000, "", "#C< 10", UnitText("#C[M.-%]"));
        }
        if (b.secondary[5])
            AddColumn(1800, C(T(kTextHeadWater, "Wasser-")), C(T(kTextHeadContent, "gehalt")), "#C[%]");
        if (b.secondary[6])
            AddColumn(2000, C(T(7437, "Stoffe organischen")), C(T(7438, "Ursprungs")), C(T(7439, "unbedenklich ?")));
        if (b.secondary[7])
            AddColumn(1800, C(T(5012, "Rohdichte")), "", "#C[g/cm³]");
        if (b.secondary[8])
            AddColumn(2000, C(T(kTextHeadGrains, "Körner")), C(T(kTextHeadLonger100, "länger 100mm")),
                      UnitText("#C[M.-%]"));
        b.secondaryCount = static_cast<int>(widths.size()) - b.firstSecondary;
        // Set only for non-railway listings; for railway the flag keeps the false from Reset.
        b.secondaryFits = b.Fits(total);
    }

    b.firstPetro = static_cast<int>(widths.size());
    if (!b.railway && b.petroShown) {
        // The "#08" must equal the number of columns added in this block, and the "#03" further
        // down covers the last three of them, CA, CB and CC.
        AddColumn(2000, "#08" + T(7430, "Petrographie"), C(T(7431, "Summe unbedenkl.")), C(T(7432, "Bestandteile")));
        AddColumn(2000, C(T(7433, "Summe")), C(T(7434, "Flint")), "");
        AddColumn(2000, "", "", "#CA1");
        AddColumn(2000, "", "", "#CA2");
        AddColumn(2000, "", "", "#CA3");
        AddColumn(2000, "", "#03" + T(kTextHeadPetroSum, "Summe"), "#CA");
        AddColumn(2000, "", "", "#CB");
        AddColumn(2000, "", "", "#CC");
        b.petroFits = b.Fits(total);
    }
    b.petroCount = static_cast<int>(widths.size()) - b.firstPetro;

    b.firstComposition = static_cast<int>(widths.size());
    if (!b.railway && b.compositionShown) {
        std::vector<std::string> names;
        const std::string list = statistik.Value("VA_RCZUS_MATERIALIEN");
        std::size_t start = 0;
        // Each name ends in '@': "Sand@@Kies@" gives Sand and Kies. Empty names are dropped, and
        // so is text behind the last '@'.
        for (std::size_t at = list.find('@'); at != std::string::npos; at = list.find('@', start)) {
            const std::string name = list.substr(start, at - start);
            if (!name.empty())
                names.push_back(name);
            start = at + 1;
        }
        for (std::size_t j = 0; j < names.size(); ++j) {
            std::string first = names[j];
            std::string second;
            if (first.size() > 15) {
                // A long name breaks at the first blank from index 12 on. "Kalkstein grau
                // gebrochen" has blanks at 9 and 14, so it becomes "Kalkstein grau" and
                // "gebrochen". With no blank there the name stays whole, and DrawHeadText shrinks
                // it if it is too wide.
                const std::size_t blank = first.find(' ', 12);
                if (blank != std::string::npos) {
                    second = first.substr(blank + 1);
                    first = first.substr(0, blank);
                }
            }
            const std::string head1 =
                j == 0 ? Span(static_cast<int>(names.size()), T(6148, "Stoffliche Zusammensetzung")) : std::string();
            AddColumn(2000, head1, C(first), C(second));
        }
        // An empty list adds no columns and leaves compositionFits false.
        if (!names.empty())
            b.compositionFits = b.Fits(total);
    }
    b.compositionCount = static_cast<int>(widths.size()) - b.firstComposition;
}
