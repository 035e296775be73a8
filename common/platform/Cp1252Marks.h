#pragma once

// Separator characters of the data files, in the form texts have inside the programs (UTF-8).
// On disk (cp1252) each is a single byte, but a text read through the codec never holds that
// byte alone: writers and readers compare with these, never with the byte.
struct Cp1252Marks
{
    // "¿", byte 0xBF: the items of one part (the grain classes of a crushed-surfaces
    // requirement, name and share of a recycled constituent, the values of a take-over file,
    // the lines of a material-definition cell).
    static constexpr char InvertedQuestion[] = "\xC2\xBF";
    // "°", byte 0xB0: key and value of a settings map.
    static constexpr char Degree[] = "\xC2\xB0";
    // "€", byte 0x80: the entries of a settings map.
    static constexpr char Euro[] = "\xE2\x82\xAC";
};
