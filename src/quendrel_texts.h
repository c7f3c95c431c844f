// The window's own words that both the layout and the handlers use, as
// Windows-1252 bytes.
#pragma once

#include <string>

namespace texts {

inline const std::string ToggleToGroups = "F\xFCnfer-Gruppen schalten";
inline const std::string ToggleToBlock = "Blocktext";
inline const std::string Encrypt = "Encrypt";
inline const std::string Decrypt = "Decrypt";
inline const std::string Unknown = "?";
inline const std::string EmptyInputWarning = "Die Eingabeseite darf nicht leer sein!";
inline const std::string WarningTitle = "Achtung";
// Followed by the longest length allowed and a full stop.
inline const std::string TooLongWarning =
    "Der Text ist zu lang. Eingabe und bereinigter Text d\xFCrfen h\xF6"
    "chstens so viele "
    "Zeichen haben: ";

} // namespace texts
