// The framework's environment layer in one include: settings files and the
// layered settings class, stored folders, special folders, the error report
// and log, starting programs, versions.
#pragma once
#include "framework/Foutmelding.h"
#include "framework/HoofdvensterHaken.h"
#include "framework/Instellingen.h"
#include "framework/OpslagMappen.h"
#include "framework/Programmas.h"
#include "framework/SpecialeMappen.h"
#include "framework/Systeem.h"
#include "framework/TressomaIni.h"
