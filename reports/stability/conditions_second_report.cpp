#include "reports/stability/conditions_second_report.h"

#include "core/checked.h"
#include "core/input_model.h"
#include "core/run_time_error.h"
#include "core/tools_std.h"
#include "earth_pressure/wedge_setup.h"

namespace basResOutJyoken2 {
namespace {

using chapter_frame::Section;

// The other-load name is centred as in the load rows of the stability chapter (12 columns); the
// table's field is as wide as a name may be (24 bytes), so a long name is printed whole.
constexpr const char* kNameCentring = "&          &";

std::string AppliesText(long tekiyou) {
  switch (tekiyou) {
    case 0:
      return "  常    時";
    case 1:
      return "  地 震 時";
    case 2:
      return "常時･地震時";
    default:
      return "";  // a code the input offers no way to enter
  }
}

void WriteBearingCapacity(chapter_frame::ReportRun& run, const DesignConditions2ReportData& d) {
  Section s(run, "設計条件_許容支持力度(1)");
  s.Blank();
  for (long line = 1; line <= 4; ++line) s.Verbatim(line);
  s.Filled(5, {d.Qa});
  s.Verbatim(6);
  s.Filled(7, {d.Qae});
  s.Verbatim(8);
  s.Close();
}

void WritePassive(chapter_frame::ReportRun& run, const DesignConditions2ReportData& d) {
  Section s(run, "設計条件_受働抵抗");
  s.NewPage();
  s.Verbatim(1);
  s.Blank();
  if (!d.PassiveConsidered) {
    s.Verbatim(2);
  } else {
    s.Filled(3, {d.D});
    s.Blank();
    s.Verbatim(4);
    if (!d.PassiveZone) {
      s.Blank();
      s.Filled(5, {d.Hs});
    }
  }
  s.Close();
}

void WriteMaterials(chapter_frame::ReportRun& run, const DesignConditions2ReportData& d) {
  Section s(run, "設計条件_材料");
  s.Blank();
  for (long line = 1; line <= 4; ++line) s.Verbatim(line);
  for (long r = 1; r <= 5; ++r) {
    s.Filled(2 * r + 3, {d.Soil[r][1], d.Soil[r][2]});
    s.Verbatim(2 * r + 4);
  }
  s.Blank();
  s.Verbatim(15);
  s.Blank();
  s.Filled(16, {d.Gc});
  s.Blank();
  s.Filled(17, {d.Sck});
  s.Blank();
  for (long line = 18; line <= 20; ++line) s.Verbatim(line);
  for (long r = 1; r <= 3; ++r) {
    s.Filled(2 * r + 19, {d.Allowable[r][kNormalState], d.Allowable[r][kSeismicState]});
    s.Verbatim(2 * r + 20);
  }
  s.Blank();
  s.Verbatim(27);
  s.Blank();
  s.Filled(28, {d.Gw});
  s.Close();
}

// The trial-wedge method: its distribution, and δ of each state as the earth pressure uses it.
void WriteWedgeMethod(Section& s, const DesignConditions2ReportData& d) {
  const long distribution = d.Method == EarthPressureMethod::TenSlices ? 33
                            : d.CoefficientWithSurcharge               ? 32
                                                                       : 31;
  if (d.StandardDelta) {
    s.Verbatim(2);
    s.Verbatim(distribution);
    s.Blank();
    for (long line = 3; line <= 5; ++line) s.Verbatim(line);
    s.Filled(6, {d.Fai, d.Delta[kNormalState]});
    s.Verbatim(7);
  } else {
    s.Verbatim(10);
    s.Verbatim(distribution);
    s.Blank();
    s.Verbatim(11);
    s.Blank();
    for (long line = 12; line <= 14; ++line) s.Verbatim(line);
    s.Filled(15, {d.Delta[kNormalState]});
    s.Verbatim(16);
  }
  if (d.SeismicAsNormal) {
    s.Filled(26, {d.Delta[kSeismicState]});
  } else if (d.StandardDelta) {
    s.Filled(8, {d.Fai, d.Delta[kSeismicState]});
  } else {
    s.Filled(17, {d.Delta[kSeismicState]});
  }
  s.Verbatim(d.StandardDelta ? 9 : 18);
  if (d.SeismicAsNormal) {
    s.Blank();
    s.Verbatim(19);
  }
}

void WriteEarthPressureMethod(chapter_frame::ReportRun& run, const DesignConditions2ReportData& d) {
  Section s(run, "設計条件_適用土圧公式");
  s.Blank();
  s.Verbatim(1);
  s.Blank();
  if (d.Method == EarthPressureMethod::UserDistribution) {
    s.Verbatim(21);
  } else {
    WriteWedgeMethod(s, d);
  }
  if (d.CutSlope) {
    s.Blank();
    s.Verbatim(22);
    s.Blank();
    s.Filled(23, {d.KiridoX});
    s.Blank();
    s.Filled(24, {d.KiridoTHT});
    s.Blank();
    s.Filled(25, {d.KiridoFai});
  }
  s.Close();
}

void WriteOtherLoads(chapter_frame::ReportRun& run, const DesignConditions2ReportData& d) {
  if (d.OtherLoads.empty()) return;
  Section s(run, "設計条件_その他外力");
  s.NewPage();
  s.Verbatim(1);
  s.Blank();
  for (long line = 3; line <= 7; ++line) s.Verbatim(line);
  const long count = static_cast<long>(d.OtherLoads.size());
  for (long i = 1; i <= count; ++i) {
    const OtherLoadRow& r = d.OtherLoads[i - 1];
    s.Filled(8, {static_cast<double>(i), r.Pv, r.Ph, r.X, r.y}, {r.Name, r.Applies});
    if (i < count) s.Verbatim(9);
  }
  s.Verbatim(10);
  s.Close();
}

void WriteStressCheck(chapter_frame::ReportRun& run) {
  Section s(run, "設計条件_応力度照査");
  s.NewPage();
  s.Verbatim(1);
  s.Blank();
  s.Verbatim(2);
  s.Blank();
  for (long line = 3; line <= 5; ++line) s.Verbatim(line);
  s.Blank();
  for (long line = 6; line <= 8; ++line) s.Verbatim(line);
  for (long line = 9; line <= 17; ++line) {
    s.Blank();
    s.Verbatim(line);
  }
  s.Close();
}

}  // namespace

DesignConditions2ReportData GatherDesignConditions2(const InputDesign& design) {
  const CInpZairyo& z = design.Zairyo;
  const CInpSpMethod& m = design.SpMethod;
  DesignConditions2ReportData d;
  d.Qa = design.Qa.Qa;
  d.Qae = design.Qa.Qae;
  d.PassiveConsidered = ConsidersPassiveResistance(design.Jyoken);
  d.PassiveZone = PassiveZoneHasDepth(design.Jyoken, design.Keijyo);
  d.D = design.Jyoken.D;
  d.Hs = design.Keijyo.Hs;
  const double soil[6][3] = {{},
                             {0, z.Gs, z.Gsf},
                             {0, z.Gsat, z.Gsatf},
                             {0, z.Gsd, z.Gsdf},
                             {0, z.Fai, z.Faif},
                             {0, z.C, z.Cf}};
  for (long r = 1; r <= 5; ++r) {
    for (long c = 1; c <= 2; ++c) d.Soil[r][c] = soil[r][c];
  }
  d.Gc = z.Gc;
  d.Sck = z.Sck;
  const double allowable[4][3] = {{}, {0, z.Sca, z.Scae}, {0, z.Scat, z.Scate}, {0, z.Tca, z.Tcae}};
  for (long r = 1; r <= 3; ++r) {
    for (long s = 1; s <= 2; ++s) d.Allowable[r][s] = allowable[r][s];
  }
  d.Gw = z.Gw;
  d.Method = SpMethodDispatch(m);
  d.StandardDelta = m.DeltaSW == 1;
  d.SeismicAsNormal = SeismicEarthPressureAsNormal(m);
  d.CoefficientWithSurcharge = CoefficientIncludesSurcharge(m);
  d.Fai = z.Fai;
  if (d.Method != EarthPressureMethod::UserDistribution) {
    const wedge_setup::SolverInputs wedge =
        wedge_setup::Derive(design, wedge_setup::Frame::Stability);
    d.Delta[kNormalState] = wedge.State[kNormalState].Delta;
    d.Delta[kSeismicState] = wedge.State[kSeismicState].Delta;
  }
  d.CutSlope = CutSlopeConsidered(m);
  d.KiridoX = m.X;
  d.KiridoTHT = m.THT;
  d.KiridoFai = m.Fai;
  const colInpSonota& loads = design.Sonota.Gairyoku;
  if (loads.Count() > kMaxOtherLoads) {
    throw RunTimeError(kErrSubscriptOutOfRange, "more other loads than the table holds");
  }
  for (const auto& load : loads) {
    d.OtherLoads.push_back({basToolsStd::PadByWidth(load->Name, kNameCentring), load->Pv, load->Ph,
                            load->X, load->y, AppliesText(load->Tekiyou)});
  }
  return d;
}

void WriteDesignConditions2(chapter_frame::ReportRun& run,
                            const DesignConditions2ReportData& data) {
  WriteBearingCapacity(run, data);
  WritePassive(run, data);
  WriteMaterials(run, data);
  WriteEarthPressureMethod(run, data);
  WriteOtherLoads(run, data);
  WriteStressCheck(run);
}

bool PrintDesignConditions2(chapter_frame::ReportRun& run) {
  return chapter_frame::RunWriter(run, chapter_frame::kConditionLinesPerPage, [&] {
    WriteDesignConditions2(run, GatherDesignConditions2(*checked::Present(run.Design())));
  });
}

}  // namespace basResOutJyoken2
