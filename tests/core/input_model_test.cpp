// A new design: the defaults of every input object, and the design as a value whose copies are
// independent designs.
#include "core/input_model.h"

#include <gtest/gtest.h>

#include "core/number_text.h"

// Everything is read from one const, default-constructed object, so the values can only come from
// the member defaults. Sp is used at indexes 1 and 2 here, not from 0.
TEST(NewDesign, GivesTheDefaultDesign) {
  const InputDesign d;
  for (bool flag :
       {d.Jyoken.InpFlg, d.Qa.InpFlg, d.Zairyo.InpFlg, d.Keijyo.InpFlg, d.Morido.InpFlg,
        d.Tokki.InpFlg, d.SpMethod.InpFlg, d.Sp[1].InpFlg, d.Sp[2].InpFlg, d.Sonota.InpFlg}) {
    EXPECT_FALSE(flag) << "no input is confirmed in a new design";
  }
  EXPECT_EQ(d.Jyoken.Title, "(未定義)");
  EXPECT_EQ(d.Sp[1].Pa.Count(), 0);
  EXPECT_EQ(d.Sp[2].Pa.Count(), 0);
  EXPECT_EQ(d.Sonota.Gairyoku.Count(), 0);
  EXPECT_EQ(d.Qa.Siji, 1);
  EXPECT_EQ(d.Keijyo.H2, 1);
  EXPECT_EQ(d.Keijyo.B1 + d.Keijyo.B2 + d.Keijyo.B3 - d.Keijyo.B4, 1)
      << "the default base is 1 m wide and has no toe slab";
}

TEST(NewDesign, SeismicAllowablesAreOneAndAHalfTimesTheNormalOnes) {
  const CInpZairyo z;
  EXPECT_EQ(z.Scae, 6.75);
  // The exact comparison above works because 6.75 has an exact binary form. 0.345 has none, and a
  // computed 0.23 * 1.5 may differ from the literal in its last bit, so the rounded text is
  // compared instead.
  EXPECT_EQ(number_text::General(z.Scate), "0.345") << "at 15 significant digits";
  EXPECT_EQ(number_text::General(z.Tcae), "0.495");
}

TEST(NewDesign, KeepsTheSurchargeAndKeyDefaults) {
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

TEST(NewDesign, ReplacesTheDesignAndKeepsTheTwoDistributionsApart) {
  InputDesign design;
  design.Jyoken.Title = "old wall";
  // Taken before the row is added and before the reset, so it must keep the title through both.
  const InputDesign old = design;
  design.Sp[1].Pa.Add({1.5, 0, 10, 20});
  EXPECT_EQ(design.Sp[2].Pa.Count(), 0)
      << "the normal and seismic distributions are distinct objects";
  // Whole-object assignment has to clear edited scalars and collections alike: the title returns
  // to its default and the row added to Sp[1] is gone.
  design = InputDesign{};
  EXPECT_EQ(design.Jyoken.Title, "(未定義)");
  EXPECT_EQ(old.Jyoken.Title, "old wall") << "a holder of the old design keeps it";
  EXPECT_EQ(design.Sp[1].Pa.Count(), 0);
}

TEST(DesignCopy, EditingACopyLeavesTheOriginalUnchanged) {
  InputDesign original;
  original.Jyoken.KH = 0.2;
  original.Sp[1].Pa.Add({1.5, 0, 10, 20});
  original.Sonota.Gairyoku.Add({"防護柵", 5, 2, 1.0, 1.2, 2});
  // If copies shared their rows, this baseline would change along with the original and still
  // compare equal, which is why literal values are checked as well at the end.
  const InputDesign before = original;

  InputDesign copy = original;
  // Stops the test here on a mismatch, since the later inequality would prove nothing if the copy
  // had differed from the start.
  ASSERT_TRUE(copy == original);
  copy.Jyoken.KH = 0.3;
  copy.Sp[1].Pa.Item(1)->PL = 99;        // a row reached through the copy's collection
  copy.Sonota.Gairyoku.Item(1)->Pv = 7;  // would reach the original if the rows were shared
  copy.Sp[2].Pa.Add({2.0, 0, 1, 2});
  // Comes after the Pv edit, which needs the row. Removing it tests the collection itself: the
  // original must still have its Item(1).
  copy.Sonota.Gairyoku.Remove(1);

  EXPECT_TRUE(original == before) << "every edit of the copy stays in the copy";
  EXPECT_EQ(original.Jyoken.KH, 0.2);
  EXPECT_EQ(original.Sp[1].Pa.Item(1)->PL, 20);
  EXPECT_EQ(original.Sonota.Gairyoku.Item(1)->Pv, 5);
  EXPECT_EQ(original.Sp[2].Pa.Count(), 0);
  EXPECT_FALSE(copy == original);

  // Declared first and assigned afterwards so that copy assignment runs; the initialization of
  // copy above uses the copy constructor.
  InputDesign assigned;
  assigned = original;
  assigned.Sonota.Gairyoku.Item(1)->Name = "changed";
  EXPECT_EQ(original.Sonota.Gairyoku.Item(1)->Name, "防護柵") << "an assigned copy too";
}
