/*
 * Checks a grading curve against the material's requirements and limit curves and prepares the
 * characteristic values for display and print. Start loads the requirements and print keys and has
 * to succeed before EvaluateCurve is used. EvaluateCurve builds the curve, has every evaluated
 * requirement counted as met or not met, writes the results into the session's record and
 * refreshes the rows that the getters return. Curve, counts and status live in one shared Impl,
 * which ResetValues puts back to the state before an evaluation.
 */
#include "grano/ValuesPageModel.h"

#include "common/NumberText.h"
#include "common/QaloApp.h"
#include "common/StoredText.h"
#include "common/StringTool.h"
#include "common/Translate.h"
#include "common/kurve/DiaAchse.h"
#include "common/kurve/GradingCharacteristics.h"
#include "common/kurve/PolygonMonoton.h"
#include "common/kurve/RequirementSet.h"
#include "common/kurve/RequirementToken.h"
#include "common/kurve/SplineMonoton.h"
#include "grano/GranoSession.h"
#include "common/SizeText.h"
#include "grano/PrintKeyChoice.h"
#include "trelmo/records/BallastTolerance.h"
#include "trelmo/records/RecordFields.h"

#include <cmath>

namespace {

// Turns a limit token into readable text: the operator code becomes a sign and the part before the
// first underscore the number, so "15_LE" gives "<= 15". A token without an underscore or code,
// such as "0-5", comes back unchanged.
std::string FormatLimitText(const std::string& token)
{
    std::string sign;
    if (token.find("LT") != std::string::npos)
        sign = "< ";
    else if (token.find("LE") != std::string::npos)
        sign = "<= ";
    else if (token.find("GT") != std::string::npos)
        sign = "> ";
    else if (token.find("GE") != std::string::npos)
        sign = ">= ";
    else if (token.find("EQ") != std::string::npos)
        sign = "= ";
    return sign + token.substr(0, token.find('_'));
}

} // namespace

// Working state of the page. Measured and limit curves are both built in the device units of these
// two axes, which is what makes them comparable and lets them be intersected.
struct ValuesPageModel::Impl
{
    explicit Impl(GranoSession& s) : session(s)
    {
        // The size axis is logarithmic, so its range has to start above zero.
        xAxis.Init(10000, 0.001, 100, CDiaAchse::Logarithmic);
        yAxis.Init(10000, 0, 100, CDiaAchse::Linear);
    }

    GranoSession& session;
    CDiaAchse xAxis;
    CDiaAchse yAxis;
    RequirementSet requirements;
    CSplineMonoton curveSpline;
    CPolygonMonoton curvePolyline;
    // Points at curveSpline or curvePolyline, so it is never deleted; null while there is no
    // usable curve.
    CKurve* curve = nullptr;
    GradingCharacteristics characteristics;
    std::string printKeys;
    // "0" before an evaluation, "1" evaluated with nothing counted, "8" all counted requirements
    // met, "9" at least one not met. SetStatusText can put in another value.
    std::string status = "0";
    std::vector<std::string> failing;
    std::vector<RequirementRow> rows;
    std::vector<std::string> characteristicRows;
    CPunktArray crossings;
    int met = 0;
    int notMet = 0;
    bool evaluated = false;
    bool crossing = false;
    bool alternativeRuleMet = false;

    CVersuch& Record() { return session.Record(); }
    int Decimals() { return Record().GetMixCurveFlag(); }

    // The functions capture this object, so the returned Axes must not outlive it.
    GradingCharacteristics::Axes Axes() const
    {
        GradingCharacteristics::Axes a;
        a.xToDevice = [this](double x) { return xAxis.MapAxisValue(x); };
        a.deviceToX = [this](int d) { return xAxis.DeviceToValue(d); };
        a.yToDevice = [this](double y) { return yAxis.MapAxisValue(y); };
        a.deviceToY = [this](int d) { return yAxis.DeviceToValue(d); };
        return a;
    }

    // The passing at a sieve size, when the curve has a value there.
    bool PassingAt(double size, double& passing) const
    {
        // Sizes of zero or less have no place on the logarithmic axis. On failure the caller's
        // passing stays untouched.
        if (!curve || size <= 0)
            return false;
        double y = 0;
        if (!curve->Interpolate(xAxis.MapAxisValue(size), y))
            return false;
        passing = yAxis.DeviceToValue(static_cast<int>(y));
        return true;
    }

    // Fills the list with the formatted characteristics and puts the grading number k from the
    // record last. A third field of "0" marks a row that is not to be printed, which
    // CheckRequirements reads when it collects the printed values.
    void FillCharacteristics(std::vector<std::string>& list)
    {
        list.clear();
        characteristics.FormatGradingCharacteristics(list, Decimals(), curve, Axes(), printKeys);
        std::string k = kTextGradingNumber.Text() + "|" + Record().GetFieldPart(Fld::SievingOptions, 12);
        if (printKeys.find("@Kziffer") == std::string::npos)
            k += "|0";
        list.push_back(k);
    }

    void CheckRequirements();
    bool FindLimitCurveCrossings(const std::string& targets);
};

// Evaluates each requirement row against the curve, then the U requirement, then the limit curves,
// and stores the outcome in the record. State 2 means met and 1 not met. A row without a measured
// value stays at 1 and so counts as not met.
void ValuesPageModel::Impl::CheckRequirements()
{
    CVersuch& r = Record();
    failing.clear();
    rows.clear();
    met = notMet = 0;
    BallastTolerance tolerance;
    const int dec = Decimals();
    // Size at the curve's highest point; from there upwards everything passes.
    const double top = curve ? xAxis.DeviceToValue(static_cast<int>(curve->GetMaxPunkt().x)) : 0.0;
    std::string items;
    for (int i = 0; i < requirements.GetSieveRowCount(); ++i) {
        std::string s1, s2, limit, name, text;
        bool retained = false, evaluate = false;
        int line = 0;
        if (!requirements.GetSieveRow(i, s1, s2, limit, name, retained, evaluate, text, line) || !evaluate)
            continue;
        // The ballast split sieve's limit is narrowed to "0-3" unless the record's basic part 1 is
        // "1". It must happen before the limit text is made and the check is done, so that both
        // use the same limit.
        if (name.find(kTextBallastSplitSieve.german) != std::string::npos && limit == "0-5"
            && r.GetFieldPart(Fld::Basic, 1) != "1")
            limit = "0-3";
        const std::string limitText = FormatLimitText(limit);
        const double x1 = TextToDouble(s1);
        std::string measured, marker;
        double y = 0;
        int state = 1;
        if (s2.empty()) {
            if (PassingAt(x1, y)) {
                // A requirement on what stays on the sieve reads the retained share.
                if (retained)
                    y = 100 - y;
                // Sieves up to 0.063 mm get one decimal whatever the record's setting; the small
                // margin keeps a parsed 0.063 inside the bound.
                measured = FormatDouble(y, x1 <= 0.063001 ? 1 : dec);
            } else if (x1 > 0 && x1 >= top) {
                // A sieve at or above the curve's top has no interpolated value, yet its result is
                // known: 100 passes and 0 is retained.
                y = retained ? 0 : 100;
                measured = FormatDouble(y, dec);
            }
        } else {
            // With two sizes the requirement concerns the share between them: passings of 20 at
            // the first and 85 at the second give 65. A size outside the curve counts as 100 from
            // the top upwards and as 0 otherwise.
            double y1 = 0, y2 = 0;
            const double x2 = TextToDouble(s2);
            if (!PassingAt(x1, y1))
                y1 = x1 >= top ? 100 : 0;
            if (!PassingAt(x2, y2))
                y2 = x2 >= top ? 100 : 0;
            measured = FormatDouble(y2 - y1, dec);
        }
        if (!measured.empty())
            state = IsRequirementMet(limit, measured) ? 2 : 1;
        if (r.IsRailwayMaterial()) {
            // The 0.5 mm sieve only sets the undersize note and its marker; the row's state stays
            // as checked.
            if (x1 == 0.5) {
                const bool under =
                    BallastTolerance::Undersize(limit, y, r.GetFieldPart(Fld::SievingOptions, Sieving::Dry) == "1");
                r.SetFieldPart(Fld::MaterialTexts, Marks::Undersize, under ? "1" : "0");
                if (under)
                    marker = "**";
            } else if (BallastTolerance::Covers(x1)) {
                // Take stands first in the condition so that the tolerance sees each covered
                // sieve, met or not. A failed row that it accepts is marked "*" and from here on
                // counts as met, so it also stays out of the failing sieves.
                if (tolerance.Take(x1, state == 2, measured) && state == 1) {
                    marker = "*";
                    state = 2;
                }
            }
        }
        (state == 2 ? met : notMet) += 1;
        // A program's requirement name is stored in German and shown in the window's language.
        RequirementRow row{ShownWord(name, kRequirementNames),
                           s2.empty() ? s1 : s1 + " - " + s2,
                           measured,
                           SizeText(limitText), // stored as written, shown with the window's mark
                           marker,
                           state,
                           text};
        // Whole per cents beside sieves above 0.09 mm unless the record shows one decimal.
        if (!row.measured.empty() && x1 > 0.09 && dec == 0)
            row.measured = FormatDouble(ParseDouble(row.measured), 0);
        rows.push_back(row);
        items += "{" + (name.empty() ? name : name + ": ") + "@" + (s2.empty() ? s1 : s1 + "-" + s2) + "@" + measured
            + "@" + limitText + "@" + std::to_string(state) + "@" + text + "}";
        if (state == 1) {
            // For a range both sizes are listed, as either sieve may be the cause.
            failing.push_back(s1);
            if (!s2.empty())
                failing.push_back(s2);
        }
    }
    // Uses the count of the sieve rows alone, because the U requirement is added to notMet only
    // further down.
    alternativeRuleMet = tolerance.Holds(session.IsBallastEN13450, notMet != 0);
    r.SetFieldPart(Fld::MaterialTexts, Marks::BallastTolerance, alternativeRuleMet ? "1" : "0");

    // The printed characteristic values: chosen by key, so that a translated label still prints.
    std::vector<std::string> all;
    FillCharacteristics(all);
    std::string chosen;
    const auto& keyRows = PrintKeyChoice::Rows();
    // Rows and keys are paired by position, so both lists have to keep the same order; the shorter
    // one ends the loop.
    for (std::size_t i = 0; i < all.size() && i < keyRows.size(); ++i) {
        const bool printed = CStringTool::GetField(all[i], '|', 2) != "0";
        if (printed && PrintKeyChoice::IsChosen(printKeys, keyRows[i].key))
            chosen += CStringTool::GetField(all[i], '|', 0) + "|" + CStringTool::GetField(all[i], '|', 1) + "|";
    }
    // Labels and values alternate in one "@" list: "d10 [mm]:|0.2|" becomes "d10 [mm]:@0.2" once
    // the last separator is removed.
    CStringTool::FindReplace(chosen, "|", "@", true);
    if (!chosen.empty())
        chosen.pop_back();
    r.SetFieldPart(Fld::GradingResults, Grading::Characteristics, chosen);

    const std::string uEntry = requirements.FindSecondaryRequirement("VA_UWERT");
    if (!uEntry.empty()) {
        const std::string limit = CStringTool::GetField(uEntry, '|', 1);
        std::string measured = "-";
        int state = 1;
        // A negative U means there is no value; the row then shows "-" and counts as not met.
        if (characteristics.m_U >= 0) {
            measured = characteristics.m_UText;
            state = IsRequirementMet(limit, measured) ? 2 : 1;
        }
        (state == 2 ? met : notMet) += 1;
        rows.push_back({TranslatedText(7245, "U-Wert"), "", measured, SizeText(FormatLimitText(limit)), "", state, ""});
        r.SetFieldPart(Fld::GradingResults, Grading::CharacteristicNote,
                       kTextNoteRequired.Text() + FormatLimitText(limit) + " "
                           + (state == 1 ? kTextNoteNot.Text() : std::string()) + kTextNoteMet.Text());
    }
    r.SetFieldPart(Fld::ShapeSettings, 0, items);
    r.SetFieldPart(Fld::ShapeSettings, 1, "");
    crossing = false;
    // FindLimitCurveCrossings only appends, so the points of the previous evaluation have to go
    // first.
    crossings.RemoveAll();
    if (!r.GetFieldPart(Fld::TargetCurves, 0).empty() && !r.IsGleisschotter())
        crossing = FindLimitCurveCrossings(r.GetSollkurven(false));
    // One unmet requirement outweighs any number of met ones. With nothing counted the status
    // stays as the caller set it.
    if (notMet > 0)
        status = "9";
    else if (met > 0)
        status = "8";
}

// Intersects the measured curve with each limit curve in targets and adds the hits to crossings.
// The list has three "|" fields per curve: the points as "{size;passing}" groups, the kind, and a
// third that is not read here. The first empty point field ends the list.
bool ValuesPageModel::Impl::FindLimitCurveCrossings(const std::string& targets)
{
    bool found = false;
    if (!curve)
        return false;
    const CPunkt measuredEnd =
        curve->SupportPoints().GetAnz() > 0 ? curve->SupportPoints()[curve->SupportPoints().GetAnz() - 1] : CPunkt();
    for (int t = 0;; ++t) {
        const std::string pointText = CStringTool::GetField(targets, '|', t * 3);
        if (pointText.empty())
            break;
        const std::string kind = CStringTool::GetField(targets, '|', t * 3 + 1);
        CPunktArray points;
        for (int g = 0;; ++g) {
            const std::string group = CStringTool::GetDelimitedField(pointText, "{", "}", g);
            if (group.empty())
                break;
            points.Add(xAxis.MapAxisValue(TextToDouble(CStringTool::GetField(group, ';', 0))),
                       yAxis.MapAxisValue(TextToDouble(CStringTool::GetField(group, ';', 1))));
        }
        CSplineMonoton spline;
        CPolygonMonoton polygon;
        // Kind "1" is drawn as a spline, any other as straight segments. The reference picks one
        // of two locals that are new for each limit curve.
        CKurve& limit = kind == "1" ? static_cast<CKurve&>(spline) : static_cast<CKurve&>(polygon);
        // Points that give no curve skip this limit curve only; the others are still checked.
        if (!limit.CreateAndSet(10, points))
            continue;
        CPunktArray hits;
        curve->Intersect(&limit, hits);
        const CPunkt limitEnd = limit.SupportPoints()[limit.SupportPoints().GetAnz() - 1];
        // Curves that end together at the same sieve and passing only touch there: the measured
        // end was moved inside by a hundredth of a unit, which is no crossing.
        const bool sameEnd = std::fabs(limitEnd.x - std::round(measuredEnd.x)) < 0.5
            && std::fabs(yAxis.DeviceToValue(static_cast<int>(limitEnd.y))
                         - yAxis.DeviceToValue(static_cast<int>(std::lround(measuredEnd.y))))
                <= 0.01;
        // The shorter curve's end bounds the common range. When both end together, hits within one
        // device unit of it are dropped as mere contact.
        const double lastCommon = std::min(limitEnd.x, measuredEnd.x);
        for (const CPunkt& p : hits.Points()) {
            if (sameEnd && p.x >= lastCommon - 1.0)
                continue;
            crossings.Add(xAxis.DeviceToValue(static_cast<int>(p.x)), yAxis.DeviceToValue(static_cast<int>(p.y)));
            found = true;
        }
    }
    return found;
}

// Impl keeps a reference to the session, which therefore has to outlive this object.
ValuesPageModel::ValuesPageModel(GranoSession& session) : m_impl(new Impl(session)) { }

ValuesPageModel::~ValuesPageModel()
{
    delete m_impl;
}

// Loads the requirement set from the record and settles the print keys. If the set is not accepted
// it fills message and returns false before keys and values are touched.
bool ValuesPageModel::Start(std::string& message)
{
    CVersuch& r = m_impl->Record();
    m_impl->printKeys = r.GetFieldPart(Fld::SievingOptions, 5);
    if (!m_impl->requirements.Set(std::string(r.GetField(Fld::MaterialLine)),
                                  std::string(r.GetField(Fld::MaterialRecord)))) {
        message = "ERROR 7073\n" + m_impl->session.TransferPath() + "\n"
            + TranslatedText(7205, "Problem mit Anforderungsklasse\nSiebprogramm wird beendet.");
        return false;
    }
    m_impl->requirements.SetAlternative(r.GetFieldPart(Fld::Basic, 1) == "2");
    if (m_impl->printKeys.empty()) {
        // A record that already has masses but no print keys gets the defaults plus the K values
        // flagged in its material texts. A record without masses takes the keys from the user's
        // profile.
        if (!r.GetFieldPart(Fld::SievingOptions, Sieving::Masses).empty()) {
            std::string keys = PrintKeyChoice::DefaultKeys();
            if (r.GetFieldPart(Fld::MaterialTexts, 5) == "1")
                keys += "K (d10/U) @";
            if (r.GetFieldPart(Fld::MaterialTexts, 6) == "1")
                keys += "K (Hazen) @";
            // The two flags are emptied once taken over; the choice then lives in printKeys.
            r.SetFieldPart(Fld::MaterialTexts, 5, "");
            r.SetFieldPart(Fld::MaterialTexts, 6, "");
            m_impl->printKeys = keys;
        } else {
            CQaloApp* app = CQaloApp::Instance();
            std::string keys = app
                ? app->GetProfileString("Siebungen", "kennwerteDrucken", PrintKeyChoice::DefaultKeys())
                : PrintKeyChoice::DefaultKeys();
            // A material with a U requirement needs U in print even if the profile leaves it out.
            if (keys.find("@U ") == std::string::npos && HasURequirement())
                keys = "@U " + keys;
            m_impl->printKeys = keys;
        }
    }
    ResetValues();
    return true;
}

// Returns the page to the state before an evaluation, with dashes for values. The curve pointer is
// cleared too, so that no later step reads the previous sieving's curve.
void ValuesPageModel::ResetValues()
{
    m_impl->status = "0";
    m_impl->characteristicRows = {"U [-]:|-",
                                  "C [-]:|-",
                                  kTextShareTUS.Text() + "|-/-/-",
                                  kTextShareGX.Text() + "|-/-",
                                  "K (d10/U) [m/s]:|-",
                                  "K (Hazen) [m/s]:|-",
                                  "d10 [mm]:|-",
                                  "d15 [mm]:|-",
                                  "d30 [mm]:|-",
                                  "d50 [mm]:|-",
                                  "d60 [mm]:|-",
                                  "d85 [mm]:|-",
                                  kTextSoilGroup.Text() + "|-",
                                  "Kziffer|-"};
    m_impl->rows.clear();
    m_impl->met = m_impl->notMet = 0;
    m_impl->evaluated = false;
    m_impl->crossing = false;
    m_impl->crossings.RemoveAll();
    m_impl->curve = nullptr;
}

// Evaluates a new curve, as a spline when smooth is set and as straight segments otherwise. Status
// "1" is set first because CheckRequirements replaces it only if something was counted. Points
// that give no curve leave the pointer null, and the requirements are checked all the same.
void ValuesPageModel::EvaluateCurve(const CPunktArray& points, bool smooth)
{
    m_impl->status = "1";
    CKurve* curve = smooth ? static_cast<CKurve*>(&m_impl->curveSpline) : static_cast<CKurve*>(&m_impl->curvePolyline);
    m_impl->curve = curve->CreateAndSet(20, points) ? curve : nullptr;
    m_impl->CheckRequirements();
    m_impl->evaluated = true;
    // CheckRequirements formats into a list of its own, so the rows for the window are filled
    // here.
    m_impl->FillCharacteristics(m_impl->characteristicRows);
}

std::string ValuesPageModel::StatusText() const
{
    return m_impl->status;
}

// Holds until the next EvaluateCurve or ResetValues, which both set the status anew.
void ValuesPageModel::SetStatusText(const std::string& status)
{
    m_impl->status = status;
}

std::string ValuesPageModel::PrintKeys() const
{
    return m_impl->printKeys;
}

// Changes the key list only; the record's printed values and the rows follow at the next
// EvaluateCurve.
void ValuesPageModel::SetPrintKeys(const std::string& keys)
{
    m_impl->printKeys = keys;
}

// Sieve sizes as written in the requirements, without the U requirement, which has no sieve.
std::vector<std::string> ValuesPageModel::FailingSieves() const
{
    return m_impl->failing;
}

std::vector<std::string> ValuesPageModel::CharacteristicRows() const
{
    return m_impl->characteristicRows;
}

// The reference shows the live rows, which the next evaluation or reset replaces; copy them to
// keep them.
const std::vector<ValuesPageModel::RequirementRow>& ValuesPageModel::RequirementRows() const
{
    return m_impl->rows;
}

int ValuesPageModel::MetCount() const
{
    return m_impl->met;
}

int ValuesPageModel::NotMetCount() const
{
    return m_impl->notMet;
}

// Empty until a curve has been evaluated, so that "0" always means a real count.
std::string ValuesPageModel::MetCountText() const
{
    return m_impl->evaluated ? std::to_string(m_impl->met) : std::string();
}

std::string ValuesPageModel::NotMetCountText() const
{
    return m_impl->evaluated ? std::to_string(m_impl->notMet) : std::string();
}

bool ValuesPageModel::CrossesLimitCurve() const
{
    return m_impl->crossing;
}

bool ValuesPageModel::AlternativeRuleMet() const
{
    return m_impl->alternativeRuleMet;
}

// Read from the record instead of the last evaluation, so a note stored earlier shows as well.
bool ValuesPageModel::UndersizeNote() const
{
    return m_impl->Record().GetFieldPart(Fld::MaterialTexts, Marks::Undersize) == "1";
}

bool ValuesPageModel::HasURequirement() const
{
    return !m_impl->requirements.FindSecondaryRequirement("VA_UWERT").empty();
}

// Points are in sieve size and passing, already converted back from device units.
const CPunktArray& ValuesPageModel::CrossingPoints() const
{
    return m_impl->crossings;
}

const RequirementSet& ValuesPageModel::Requirements() const
{
    return m_impl->requirements;
}
