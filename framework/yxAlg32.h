// The framework's environment layer in one include: settings files and the
// layered settings class, stored folders, special folders, the error report
// and log, starting programs, versions.
#pragma once
#include "framework/core/Foutmelding.h"
#include "framework/core/HoofdvensterHaken.h"
#include "framework/core/Instellingen.h"
#include "framework/core/OpslagMappen.h"
#include "framework/Programmas.h"
#include "framework/core/SpecialeMappen.h"
#include "framework/core/Systeem.h"
#include "framework/core/TressomaIni.h"
