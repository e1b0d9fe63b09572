// The value-type unit: conversion helpers shared by the bound fields.
#pragma once
#include <string>

// Amount text times factor, written with the decimals and ","; an empty text
// stays empty and a text that is no number comes back unchanged.
std::string Valutaconversie(const std::string& bedrag, int decimalen, long double factor);
std::string EuroNaarGulden(const std::string& bedrag, int decimalen);
std::string GuldenNaarEuro(const std::string& bedrag, int decimalen);
