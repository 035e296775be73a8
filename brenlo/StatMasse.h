#pragma once

// Layout measures of the listing and its printout, 1/100 mm.
struct StatMasse
{
    int top = 200;    // page margin above the printout
    int bottom = 600; // page margin below it
    int third = 800;
    int left = 800;   // left margin
    int sieve = 1700; // width of a sieve column
};
