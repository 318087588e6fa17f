// Stress check of one rectangular concrete section (a strip B wide, H deep) under an axial force,
// a bending moment and a shear force, against the allowable compressive, tensile and shear
// stresses. Forces kN, moments kN·m, section sizes mm, stresses N/mm²; compression positive.
// Stresses are kept unrounded; margins are rounded to 2 decimals.
#pragma once

class CInpZairyo;

class CStress {
 public:
  // Decimals of N/mm² to which a stress is judged against its allowable, as the report prints it.
  static constexpr int kStressDecimals = 3;

  int Error = 0;  // run-time error number of the last Calc, 0 = success

  // Inputs, stored as given.
  double N = 0;     // axial force, kN, compression positive
  double M = 0;     // bending moment, kN·m; positive compresses the Sc face
  double S = 0;     // shear force, kN (either sign)
  double H = 500;   // depth of the section, mm
  double B = 1000;  // width of the section, mm
  double Sca = 0;   // allowable bending compressive stress, N/mm²
  double Scat = 0;  // allowable bending tensile stress, N/mm² (a positive number)
  double Tca = 0;   // allowable shear stress, N/mm²

  // Results of Calc; all 0 / false until it runs and after it fails.
  double A = 0;           // area B·H, mm²
  double Z = 0;           // section modulus B·H²/6, mm³
  double Sc = 0;          // edge stress N/A + M/Z, N/mm² (the face M compresses)
  double Sct = 0;         // edge stress N/A − M/Z, N/mm² (the opposite face; negative = tension)
  double Tc = 0;          // mean shear stress S/A, N/mm²
  bool HanteiSc = false;  // the larger compressive stress of the two faces is within Sca
  bool HanteiSct = false;  // the larger tensile stress of the two faces is within Scat
  bool HanteiTc = false;   // |Tc| is within Tca
  double Fsc = 0;          // margin Sca / governing compressive stress; 999.99 without compression
  double Fsct = 0;         // margin Scat / governing tensile stress; 999.99 without tension
  double Ftc = 0;          // margin Tca / |Tc|; 999.99 without shear

  // Computes every result from the inputs; a section of zero area or depth ends with Error set.
  void Calc();

  // Whether a stress in the sense of its check (the compression, the tension as a positive
  // number, |τ|) is one to check: at least 0.001 N/mm². Below it the check passes with the margin
  // 999.99.
  static bool HasStress(double stress);

  // Results and Error to 0, inputs kept: an owner that clears its own results clears its
  // section's with them.
  void ClearResults();
};

// Sets the three allowables of a section for a load state: Sca, Scat, Tca of the materials in the
// normal state (kNormalState), Scae, Scate, Tcae in the seismic one.
void SetAllowables(CStress& stress, const CInpZairyo& zairyo, long state);
