// A new design: the defaults of every input object and the replacement of the current design.
#include "core/input_model.h"

#include <gtest/gtest.h>

#include "core/global_data.h"
#include "core/number_text.h"

using namespace incPublicDataAP;

TEST(CreateInputData, GivesTheDefaultDesign) {
  ASSERT_TRUE(basIO::CreateInputData());
  for (bool flag : {gInpJyoken->InpFlg, gInpQa->InpFlg, gInpZairyo->InpFlg, gInpKeijyo->InpFlg,
                    gInpMorido->InpFlg, gInpTokki->InpFlg, gInpSpMethod->InpFlg, gInpSp[1]->InpFlg,
                    gInpSp[2]->InpFlg, gInpSonota->InpFlg}) {
    EXPECT_FALSE(flag) << "no input is confirmed in a new design";
  }
  EXPECT_EQ(gInpJyoken->Title, "(未定義)");
  EXPECT_EQ(gInpSp[1]->Pa.Count(), 0);
  EXPECT_EQ(gInpSp[2]->Pa.Count(), 0);
  EXPECT_EQ(gInpSonota->Gairyoku.Count(), 0);
  EXPECT_EQ(gInpQa->Siji, 1);
  EXPECT_EQ(gInpKeijyo->H2, 1);
  EXPECT_EQ(gInpKeijyo->B1 + gInpKeijyo->B2 + gInpKeijyo->B3 - gInpKeijyo->B4, 1)
      << "the default base is 1 m wide and has no toe slab";
}

TEST(CreateInputData, SeismicAllowablesAreOneAndAHalfTimesTheNormalOnes) {
  const CInpZairyo z;
  EXPECT_EQ(z.Scae, 6.75);
  EXPECT_EQ(number_text::General(z.Scate), "0.345") << "at 15 significant digits";
  EXPECT_EQ(number_text::General(z.Tcae), "0.495");
}

TEST(CreateInputData, KeepsTheSurchargeAndKeyDefaults) {
  const CInpMorido m;
  EXPECT_EQ(m.Q, 10);
  EXPECT_EQ(m.Q3, 10);
  EXPECT_EQ(m.Qe + m.Q1e + m.Q2e + m.Q3e, 0) << "no seismic surcharge by default";
  const CInpSpMethod s;
  EXPECT_EQ(s.THT, 35);
  EXPECT_EQ(s.Fai, 40);
  const CInpTokki t;
  EXPECT_EQ(t.X, 0.3);
  EXPECT_EQ(t.B, 0.3);
  EXPECT_EQ(t.H, 0.3);
}

TEST(CreateInputData, ReplacesTheDesignAndKeepsTheTwoDistributionsApart) {
  basIO::CreateInputData();
  auto old = gInpJyoken;
  old->Title = "old wall";
  gInpSp[1]->Pa.Add({1.5, 0, 10, 20});
  EXPECT_EQ(gInpSp[2]->Pa.Count(), 0)
      << "the normal and seismic distributions are distinct objects";
  basIO::CreateInputData();
  EXPECT_EQ(gInpJyoken->Title, "(未定義)");
  EXPECT_EQ(old->Title, "old wall") << "a holder of the old object keeps it";
  EXPECT_EQ(gInpSp[1]->Pa.Count(), 0);
}
