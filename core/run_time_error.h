// The one run-time error of the calculation and file code: an exception carrying the error number
// that a Calc stores in its Error member or a procedure hands back. Thrown only by the checked::
// helpers and the few platform routines that report a numbered failure; caught at each Calc and
// each procedure that returns true/false.
#pragma once

#include <stdexcept>
#include <string>

// Error numbers. 0 means success everywhere.
inline constexpr int kErrInvalidCall = 5;  // invalid argument: sqrt of a negative, asin(2), …
inline constexpr int kErrOverflow = 6;     // a result beyond the range of a double (inf)
inline constexpr int kErrOutOfMemory = 7;  // memory ran out while a file was read
inline constexpr int kErrSubscriptOutOfRange = 9;  // an index outside a fixed bound
inline constexpr int kErrDivisionByZero = 11;      // a divisor of zero, or 0/0
inline constexpr int kErrTypeMismatch = 13;        // a text that is not of the expected type
inline constexpr int kErrInternal = 51;            // a fault of the program itself, not of data
inline constexpr int kErrBadFileName = 52;         // a file name or number that cannot be used
inline constexpr int kErrFileNotFound = 53;        // the file does not exist
inline constexpr int kErrDiskFull = 61;            // the file could not be written out whole
inline constexpr int kErrInputPastEnd = 62;        // a read past the end of a file or section
inline constexpr int kErrPathAccess = 75;          // the path exists but cannot be used
inline constexpr int kErrPathNotFound = 76;        // the folder does not exist
inline constexpr int kErrObjectMissing = 91;       // use of a missing object (an absent list item)
inline constexpr int kErrKeyExists = 457;          // a key already present in a keyed collection
inline constexpr int kErrNoPlaneBeforeCutFace = 997;  // a cut face that leaves no soil in front
inline constexpr int kErrUnboundedThrust = 998;       // an active thrust that grows without end
inline constexpr int kErrNoResult = 999;  // a calculation that found no admissible result

class RunTimeError : public std::runtime_error {
 public:
  explicit RunTimeError(int number, const std::string& what = "run-time error")
      : std::runtime_error(what), number_(number) {}
  int Number() const { return number_; }

 private:
  int number_;
};
