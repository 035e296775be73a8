#pragma once

// One sieve of the mixture: size (mm), passing and retained fraction (M.-%).
struct CSiebPunkt
{
    double size = 0.0;
    double passing = 0.0;
    double retained = 0.0;
};
