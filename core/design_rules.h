// The rules that decide which parts of a design are calculated, act and are reported: the
// earth-pressure method, the seismic state, the toe slab, the front ground and the soil on the
// toe, the residual water and the buoyancy of a state, the passive resistance and its zone, the
// shear key, a state's allowable bearing capacity, and what the trial wedges take from the
// input (Pe, cut slope, surcharge). Beside them, what the design says without being a field of
// it: the base width, the stem's foot, the back top corner, the wall height, a state's water
// levels and kH, the embankment codes, and the allowable concrete stresses of a design strength.
// The calculation, every chapter, every figure and every window decide by these functions, never
// by a test or a sum of their own on the inputs or the results. Lengths m, intensities kN/m²,
// forces kN; heights up from the base, x from the toe.
#pragma once

#include <optional>

#include "core/input_model.h"

// The earth-pressure method of a design, for the wall and the stem alike.
enum class EarthPressureMethod {
  TrialWedge,        // Method 1, Bunpu 1 or 2: gSpTry, gSpAnt
  TenSlices,         // Method 1, Bunpu above 2: gSpTry, gSpTryXPhi, gSpTryXInp
  UserDistribution,  // any other Method: gSpInp (from CInpSp)
};

// SpMethodDispatch: Method 1 with Bunpu not above 2 is the trial wedge, Method 1 with a larger
// Bunpu the ten slices, any other Method the user distribution.
EarthPressureMethod SpMethodDispatch(const CInpSpMethod& method);

// The user's earth-pressure distributions are entered (their buttons and dialogs open) only for
// Method 2, the method dialog's "指定した土圧分布を用いる"; a code the dialog does not offer (0, 3
// from a file) opens neither, although the calculation takes it as the user distribution.
bool EntersUserDistribution(const CInpSpMethod& method);

// The trial wedge with Bunpu 1 takes its earth-pressure coefficient from the soil weight alone;
// with any other Bunpu, and in the ten slices, the surcharge enters the coefficient too.
bool CoefficientIncludesSurcharge(const CInpSpMethod& method);

// Pe 1 with a trial-wedge method (the trial wedge or the ten slices): the seismic earth pressure
// is the normal one without surcharge (kh 0, the normal δ and back water level). The user
// distribution has a seismic distribution of its own and ignores Pe.
bool SeismicEarthPressureAsNormal(const CInpSpMethod& method);

// A surcharge on the backfill acts, and the embankment figure draws it, when its intensity is
// above the presence tolerance; one of no more is none.
bool SurchargeActs(double q);

// The cut slope (KiridoSW not 0) shapes the trial wedges; the user distribution ignores it.
bool CutSlopeConsidered(const CInpSpMethod& method);

// Whether the design has a 件名 of its own: a title with more than blanks that is not the new
// design's "(未定義)". A report made of it is titled by it (its PDF), else by its file.
bool HasDesignTitle(const CInpJyoken& jyoken);

// The seismic state: its stability cases, its stem case, its seismic distribution input and
// every seismic section of the report exist only for kH above the presence tolerance (kH 0.001
// is not seismic).
bool HasSeismicCases(const CInpJyoken& jyoken);
bool HasSeismicCases(double kH);

// HasToeSlab: the toe slab is designed only when H1 and B1 are both above the presence tolerance.
bool HasToeSlab(const CInpKeijyo& keijyo);

// Soil stands on the toe slab, deeper (Hs − H1) and wider (B1) than the presence tolerance: it is
// weighed block by block, is a load of every stability case and is drawn on the block figure.
bool HasFrontSoil(const CInpKeijyo& keijyo);

// The front ground stands above the toe slab's top (Hs > H1), by however little: the soil there
// is a load of the toe slab, and the front water stands on its surface. No presence tolerance:
// the slab carries whatever soil stands on it, and the water's level follows the surface without
// a step. Where the layer is no deeper than the tolerance, HasFrontSoil passes over it: the
// stability cases weigh no soil while the slab carries its weight, at most 0.001·γsat kN/m².
bool FrontGroundAboveToeSlab(const CInpKeijyo& keijyo);

// Ground stands in front of the wall (Hs at least the presence tolerance): its soil and water
// can differ between the states, so the weight tables print the normal state apart from the
// seismic one.
bool HasFrontGround(const CInpKeijyo& keijyo);

// The residual water of a state acts when its head difference DH = back level − front level is
// at least the presence tolerance (the back level the higher): it then has a distribution, a
// load row and a report table; a lower back level applies nothing, whatever |DH|·γw gives.
bool ResidualWaterActs(double DH);

// The buoyancy of a state acts when its net upward force p (kN) is at least the presence
// tolerance: the state then has a case with buoyancy ignored and one with it considered, and
// the report shows its distribution; otherwise one case and the report says it does not act.
bool BuoyancyActs(double p);

// The passive resistance of the front soil is calculated, added to the sliding resistance and
// reported only when the design considers it (IsPp 2); any other code leaves it out.
bool ConsidersPassiveResistance(const CInpJyoken& jyoken);

// The passive zone runs from D below the front ground surface down to the base: it has depth only
// when Hs − D is above the presence tolerance; otherwise no front soil resists and there is no
// passive resistance to show.
bool PassiveZoneHasDepth(const CInpJyoken& jyoken, const CInpKeijyo& keijyo);

// The passive resistance of the front soil resists sliding: the design considers it and its zone
// has depth. Only then is Pp added to the sliding resistance and printed in the sliding check.
bool PassiveResistanceActs(const CInpJyoken& jyoken, const CInpKeijyo& keijyo);

// A shear key is calculated, drawn, reported and charted only when the design provides one
// (IsTokki 1); any other code means none.
bool HasShearKey(const CInpTokki& tokki);

// The form in which a trial-wedge thrust is worked and shown: a search whose seismic angle
// θ = atan(kh) reaches 0.001 degree balances We = (W − U)/cos θ at θ (the seismic form); below
// that it balances W − U (the normal form), also in a seismic state whose search reused the
// normal one (kh 0).
bool WedgeSearchIsSeismic(double searchKh);

// The ten-slice report shows the seismic state only for kH of at least 0.01 (compared exactly): a
// kH above 0.001 and below 0.01 makes seismic stability cases but no seismic slice table.
bool TenSliceReportShowsSeismic(const CInpJyoken& jyoken);

// A state's allowable bearing capacity qa (kN/m²) counts when it is at least the presence
// tolerance: only then has the ground reaction a margin to chart.
bool HasAllowableBearingCapacity(double qa);

// A resultant has a point of action (a lever arm) only when its force is beyond the presence
// tolerance; a smaller force, parts that cancel included, is placed nowhere.
bool ResultantHasLeverArm(double force);

// The stem is always calculated, but its checks are reported apart from the wall (summary section,
// results tab, print-menu chapter) only when a footing lies below it: H1 above the presence
// tolerance.
bool StemChecksAreReported(const CInpKeijyo& keijyo);

// The shape of the backfill surface behind the wall.
enum class EmbankmentShape {
  Level,
  ConstantSlope,  // the gradient 1:N from the wall top
  Trapezoid,      // berm X1, slope Ho over X2, then level
};

// The codes of the shapes as CInpMorido::Morido stores them, a file holds them and the backfill
// dialog's buttons are numbered.
inline constexpr long kEmbankmentLevel = 1;
inline constexpr long kEmbankmentConstantSlope = 2;
inline constexpr long kEmbankmentTrapezoid = 3;

// The shape of a design's embankment: the one place its code is read. None for any other code (a
// hand-edited file), which the input checks refuse before a run; a reader that meets one anyway
// says what it makes of it.
std::optional<EmbankmentShape> EmbankmentShapeOf(const CInpMorido& morido);

// The base width B = B1 + B2 + B3 − B4: from the toe to the heel, under the leaning back face.
double BaseWidth(const CInpKeijyo& keijyo);

// The reach of the wall from the toe to its back top corner B1 + B2 + B3: the width of its
// drawing, beyond the heel by B4 when the back face leans over it.
double BackTopCornerX(const CInpKeijyo& keijyo);

// The stem's thickness at its foot B2 + B3 − B4, the width of the section above the footing.
double StemBaseWidth(const CInpKeijyo& keijyo);

// The wall height H = H1 + H2: from the base to the top of the wall body.
double WallHeight(const CInpKeijyo& keijyo);

// The water levels above the base of a LoadState: the normal state's Hwf and Hwb, any other
// state's Hwfe and Hwbe.
double FrontWaterLevel(const CInpKeijyo& keijyo, int state);
double BackWaterLevel(const CInpKeijyo& keijyo, int state);

// The horizontal seismic coefficient of a LoadState: 0 in the normal state, the design's kH in
// any other.
double SeismicCoefficient(const CInpJyoken& jyoken, int state);

// The allowable concrete stresses a design strength σck (N/mm²) gives a LoadState, N/mm²: the
// seismic ones 1.5 times the normal, the limits applying before the factor and each value rounded
// half up to 2 decimals once, after it:
//   σca = f·min(σck / 4, 5.5),  σcat = f·min(σck / 80, 0.3),  τca = (σck / 100 + 0.15)·f
// The materials dialog proposes them whenever σck changes; the calculation takes the six as
// entered.
struct ConcreteAllowables {
  double Sca = 0;   // bending compression
  double Scat = 0;  // bending tension, a positive number
  double Tca = 0;   // shear
};
ConcreteAllowables ConcreteAllowablesOf(double sck, int state);
