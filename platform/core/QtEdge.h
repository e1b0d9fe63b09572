// The Qt edge: conversion of the system's Windows-1252 texts to and from
// Qt's Unicode strings. Only platform/ includes this header.
#pragma once
#include <QString>
#include <string>
#include <string_view>

namespace platform {

QString QStr(std::string_view cp1252);
std::string StdStr(const QString& s);

}  // namespace platform
